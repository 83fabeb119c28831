// Logitech G PRO Flight Yoke with its throttle quadrant, seen as one device.
export default {
  id: 'gpro',
  api: 'HVGPRO',
  name: 'Logitech G PRO Flight Yoke',
  page: 'starcitizen3.html',
  about: 'The yoke and its three-lever quadrant: yoke axes, POV hat, rockers and the black, blue and red levers.',
  devices: [{ device: 'gpro', slot: 'js1', prefix: 'Y_', role: 'yoke' }],
  forms: [{ key: 'gpro', path: 'downloads/starcitizen/gpro/Halvorn-GProYoke-StarCitizen-BlankForm.pdf', label: 'blank form' }],
};
