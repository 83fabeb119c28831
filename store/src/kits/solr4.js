// Thrustmaster SOL-R 4 HOTAS: a SOL-R stick and the SOL-R 6 throttle.
export default {
  id: 'solr4',
  api: 'HVSOLR4',
  name: 'Thrustmaster SOL-R 4 HOTAS',
  page: 'starcitizen4.html',
  about: 'One SOL-R flightstick with the SOL-R 6 throttle: stick buttons, hats and twist, throttle lever, rudder twist and antenna knob.',
  devices: [
    { device: 'solr', slot: 'js1', prefix: 'S_', role: 'stick' },
    { device: 'solr6', slot: 'js2', prefix: 'T_', role: 'throttle' },
  ],
  forms: [{ key: 'solr4', path: 'downloads/starcitizen/solr4/Halvorn-SOLR4-StarCitizen-BlankForm.pdf', label: 'blank form' }],
};
