// Thrustmaster T.16000M stick with the TWCS throttle.
export default {
  id: 't16-hotas',
  api: 'HVT16T',
  name: 'Thrustmaster T.16000M + TWCS throttle',
  page: 'starcitizen8.html',
  family: 'Thrustmaster T.16000M',
  about: 'The T.16000M stick with the TWCS throttle: stick buttons and hat, throttle, mini-stick, rocker and antenna wheel.',
  devices: [
    { device: 't16', slot: 'js1', prefix: 'S_', role: 'stick' },
    { device: 'twcs', slot: 'js2', prefix: 'T_', role: 'throttle' },
  ],
  forms: [{ key: 't16-hotas', path: 'downloads/starcitizen/t16000m/Halvorn-T16000M-TWCS-StarCitizen-BlankForm.pdf', label: 'blank form' }],
};
