// VIRPIL CDT-AeroMax stick with the VMAX Prime throttle.
export default {
  id: 'vp-hotas',
  api: 'HVVPH',
  name: 'VIRPIL CDT-AeroMax + VMAX Prime',
  page: 'starcitizen11.html',
  family: 'VIRPIL CDT-AeroMax',
  lay: 'VIRPIL_HOTAS',
  about: 'The AeroMax stick with the VMAX Prime throttle, numbered as VIRPIL\'s configurator numbers them.',
  devices: [
    { device: 'aeromax', slot: 'js1', prefix: 'S_', role: 'stick' },
    { device: 'vmax', slot: 'js2', prefix: 'T_', role: 'throttle' },
  ],
  forms: [{ key: 'vp-hotas', path: 'downloads/starcitizen/virpil/Halvorn-VIRPIL-HOTAS-StarCitizen-BlankForm.pdf', label: 'blank form' }],
};
