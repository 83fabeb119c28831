// Thrustmaster SOL-R 2 HOSAS: a right-handed and a left-handed SOL-R stick.
export default {
  id: 'solr2',
  api: 'HVSOLR2',
  name: 'Thrustmaster SOL-R 2 HOSAS',
  page: 'starcitizen2.html',
  about: 'Two SOL-R flightsticks, right and left, each with its hat, switches, base lever and twist.',
  devices: [
    { device: 'solr', slot: 'js1', prefix: 'R_', role: 'right stick', model: 'SOL-R flightstick (right-handed)' },
    { device: 'solr', slot: 'js2', prefix: 'L_', role: 'left stick', model: 'SOL-R flightstick (left-handed)' },
  ],
  forms: [{ key: 'solr2', path: 'downloads/starcitizen/solr2/Halvorn-SOLR2-StarCitizen-BlankForm.pdf', label: 'blank form' }],
};
