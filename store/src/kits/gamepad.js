// Xbox or PS5 controller: one generator, two forms with the same boxes.
export default {
  id: 'gamepad',
  api: 'HVPAD',
  name: 'Xbox or PS5 controller',
  page: 'starcitizen5.html',
  about: 'Flying, fighting and walking on one controller. The Xbox and PS5 forms have the same boxes, so either one works with the same generator.',
  devices: [{ device: 'gamepad', slot: 'gp1', prefix: 'GP_', role: 'controller' }],
  forms: [
    { key: 'xbox', path: 'downloads/starcitizen/gamepad/Halvorn-Xbox-StarCitizen-BlankForm.pdf', label: 'Xbox form', variant: 0, model: 'Xbox Controller' },
    { key: 'ps5', path: 'downloads/starcitizen/gamepad/Halvorn-PS5-StarCitizen-BlankForm.pdf', label: 'PS5 form', variant: 1, model: 'PS5 DualSense' },
  ],
};
