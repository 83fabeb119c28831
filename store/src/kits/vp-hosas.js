// VIRPIL CDT-AeroMax, two sticks: R and L (or RZ and LZ).
export default {
  id: 'vp-hosas',
  api: 'HVVPS',
  name: 'VIRPIL CDT-AeroMax dual sticks',
  page: 'starcitizen11.html',
  family: 'VIRPIL CDT-AeroMax',
  lay: 'VIRPIL_HOSAS',
  about: 'Two AeroMax sticks, right and left (R and L, or RZ and LZ), numbered as VIRPIL\'s configurator numbers them.',
  devices: [
    { device: 'aeromax', slot: 'js1', prefix: 'R_', role: 'right stick', model: 'VIRPIL CDT-AeroMax R or RZ' },
    { device: 'aeromax', slot: 'js2', prefix: 'L_', role: 'left stick', model: 'VIRPIL CDT-AeroMax L or LZ' },
  ],
  forms: [{ key: 'vp-hosas', path: 'downloads/starcitizen/virpil/Halvorn-VIRPIL-HOSAS-StarCitizen-BlankForm.pdf', label: 'blank form' }],
};
