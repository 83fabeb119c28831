// Logitech X56 HOTAS: the stick and the throttle, two USB devices.
export default {
  id: 'x56',
  api: 'HVX56',
  name: 'Logitech X56 HOTAS',
  page: 'starcitizen.html',
  about: 'The X56 stick and throttle, with every button, hat, toggle and knob on one form: two pages, one per device.',
  devices: [
    { device: 'x56stick', slot: 'js1', prefix: 'S_', role: 'stick' },
    { device: 'x56throttle', slot: 'js2', prefix: 'T_', role: 'throttle' },
  ],
  forms: [{ key: 'x56', path: 'downloads/starcitizen/Halvorn-X56-StarCitizen-BlankForm.pdf', label: 'blank form' }],
};
