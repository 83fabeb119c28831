// Thrustmaster T.16000M, two sticks: one set right-handed, one left-handed.
export default {
  id: 't16-hosas',
  api: 'HVT16',
  name: 'Thrustmaster T.16000M dual sticks',
  page: 'starcitizen8.html',
  family: 'Thrustmaster T.16000M',
  about: 'Two T.16000M sticks, right and left: triggers, hats, the sixteen buttons of each, twist and base wheel.',
  devices: [
    { device: 't16', slot: 'js1', prefix: 'R_', role: 'right stick', model: 'T.16000M (right-handed)' },
    { device: 't16', slot: 'js2', prefix: 'L_', role: 'left stick', model: 'T.16000M (left-handed)' },
  ],
  forms: [{ key: 't16-hosas', path: 'downloads/starcitizen/t16000m/Halvorn-T16000M-Dual-StarCitizen-BlankForm.pdf', label: 'blank form' }],
};
