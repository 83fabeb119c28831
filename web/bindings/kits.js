// The controller kits for which the maker publishes a Star Citizen form and
// generator, and which of them the connected pads belong to. Pure: the pads
// and the profile lookup come in as arguments, so Node tests call it too.

// The maker's store, used by the page itself only when it runs without the app.
export const STORE_HOST = 'halvorn.com';
export const SITE = 'https://' + STORE_HOST + '/';

// `slots`: the game device (js1, js2, gp1) of each of the kit's devices and
// the device profiles (pictures) it may be, the first when none is seen.
// Order matters: display order, and the tie-break when two kits read a form
// equally well.
export const KITS = [
  { id: 'x56', name: 'Logitech X56 HOTAS', sub: '', gen: 'x56', api: 'HVX56', page: 'starcitizen.html',
    forms: [['x56', 'blank form']], prof: ['x56stick', 'x56throttle'],
    slots: { js1: ['x56stick'], js2: ['x56throttle'] } },
  { id: 'solr2', name: 'Thrustmaster SOL-R 2 HOSAS', sub: 'Two SOL-R flight sticks', gen: 'solr2', api: 'HVSOLR2',
    page: 'starcitizen2.html', forms: [['solr2', 'blank form']], prof: ['solrR', 'solrL'],
    slots: { js1: ['solrR'], js2: ['solrL'] } },
  { id: 'solr4', name: 'Thrustmaster SOL-R 4 HOTAS', sub: 'SOL-R stick and SOL-R 6 throttle', gen: 'solr4', api: 'HVSOLR4',
    page: 'starcitizen4.html', forms: [['solr4', 'blank form']], prof: ['solr6'],
    slots: { js1: ['solrR', 'solrL'], js2: ['solr6'] } },
  { id: 'gpro', name: 'Logitech G PRO Flight Yoke', sub: '', gen: 'gpro', api: 'HVGPRO', page: 'starcitizen3.html',
    forms: [['gpro', 'blank form']], prof: ['gpro'], slots: { js1: ['gpro'] } },
  { id: 'gamepad', name: 'Xbox or PS5 controller', sub: '', gen: 'gamepad', api: 'HVPAD', page: 'starcitizen5.html',
    forms: [['xbox', 'Xbox form'], ['ps5', 'PS5 form']], prof: ['xbox', 'ps5'],
    slots: { gp1: ['xbox', 'ps5'] } },
  { id: 't16-hosas', name: 'Thrustmaster T.16000M dual sticks', sub: 'HOSAS, optional TFRP pedals', gen: 't16-hosas',
    api: 'HVT16', page: 'starcitizen8.html', forms: [['t16-hosas', 'blank form']], prof: ['t16r', 't16l'],
    slots: { js1: ['t16r'], js2: ['t16l'] } },
  { id: 't16-hotas', name: 'Thrustmaster T.16000M + TWCS throttle', sub: 'HOTAS, optional TFRP pedals', gen: 't16-hotas',
    api: 'HVT16T', page: 'starcitizen8.html', forms: [['t16-hotas', 'blank form']], prof: ['twcs'],
    slots: { js1: ['t16r', 't16l'], js2: ['twcs'] } },
  { id: 'vp-hotas', name: 'VIRPIL CDT-AeroMax + VMAX Prime', sub: 'HOTAS: AeroMax stick and VMAX Prime throttle',
    gen: 'vp-hotas', api: 'HVVPH', page: 'starcitizen11.html', forms: [['vp-hotas', 'blank form']], prof: ['vmax'],
    lay: 'VIRPIL_HOTAS', slots: { js1: ['vpAeroR', 'vpAeroRZ', 'vpAeroL', 'vpAeroLZ'], js2: ['vmax'] } },
  { id: 'vp-hosas', name: 'VIRPIL CDT-AeroMax dual sticks', sub: 'HOSAS: AeroMax R and L (or RZ and LZ)',
    gen: 'vp-hosas', api: 'HVVPS', page: 'starcitizen11.html', forms: [['vp-hosas', 'blank form']],
    prof: ['vpAeroR', 'vpAeroL', 'vpAeroRZ', 'vpAeroLZ'], lay: 'VIRPIL_HOSAS',
    slots: { js1: ['vpAeroR', 'vpAeroRZ'], js2: ['vpAeroL', 'vpAeroLZ'] } },
];

// Form key to the blank form's path on the store.
export const FORM_URL = {
  'x56': 'downloads/starcitizen/Halvorn-X56-StarCitizen-BlankForm.pdf',
  'solr2': 'downloads/starcitizen/solr2/Halvorn-SOLR2-StarCitizen-BlankForm.pdf',
  'gpro': 'downloads/starcitizen/gpro/Halvorn-GProYoke-StarCitizen-BlankForm.pdf',
  'solr4': 'downloads/starcitizen/solr4/Halvorn-SOLR4-StarCitizen-BlankForm.pdf',
  'xbox': 'downloads/starcitizen/gamepad/Halvorn-Xbox-StarCitizen-BlankForm.pdf',
  'ps5': 'downloads/starcitizen/gamepad/Halvorn-PS5-StarCitizen-BlankForm.pdf',
  't16-hosas': 'downloads/starcitizen/t16000m/Halvorn-T16000M-Dual-StarCitizen-BlankForm.pdf',
  't16-hotas': 'downloads/starcitizen/t16000m/Halvorn-T16000M-TWCS-StarCitizen-BlankForm.pdf',
  'vp-hotas': 'downloads/starcitizen/virpil/Halvorn-VIRPIL-HOTAS-StarCitizen-BlankForm.pdf',
  'vp-hosas': 'downloads/starcitizen/virpil/Halvorn-VIRPIL-HOSAS-StarCitizen-BlankForm.pdf',
};

export function kitById(id) {
  return KITS.find((k) => k.id === id) || null;
}

// The kits that the profiles of the given pads point to: `kits` maps a kit id
// to the profile names seen for it (in the kit's `prof` order), `have` is the
// set of profile keys seen. `profileOf` may return null for an unknown pad.
export function kitsFor(padList, profileOf) {
  const have = new Set();
  const names = {};
  for (const pad of padList) {
    let prof = null;
    try { prof = profileOf(pad); } catch (e) { prof = null; }
    if (!prof || !prof.key) continue;
    have.add(prof.key);
    names[prof.key] = prof.name;
  }
  const kits = {};
  for (const kit of KITS) {
    const seen = kit.prof.filter((key) => have.has(key));
    if (seen.length) kits[kit.id] = seen.map((key) => names[key]);
  }
  // One stick with the matching throttle is the HOTAS kit, not also the
  // two-stick kit that shares the stick's profile.
  if (kits.solr4 && kits.solr2 && !have.has('solrL')) delete kits.solr2;
  if (kits['t16-hotas'] && kits['t16-hosas'] && !(have.has('t16r') && have.has('t16l'))) delete kits['t16-hosas'];
  const right = have.has('vpAeroR') || have.has('vpAeroRZ');
  const left = have.has('vpAeroL') || have.has('vpAeroLZ');
  if (kits['vp-hotas'] && kits['vp-hosas'] && !(right && left)) delete kits['vp-hosas'];
  return { kits, have };
}

// The connected pads and their profiles, through the tester's page-wide
// `pads` and `detect`; without either, no pad is seen.
export function foundKits() {
  const g = globalThis;
  if (typeof g.pads !== 'function' || typeof g.detect !== 'function') return { kits: {}, have: new Set() };
  let list = [];
  try { list = g.pads() || []; } catch (e) { list = []; }
  return kitsFor(list, (pad) => g.detect(pad));
}

// The forms a kit's card offers: for the gamepad kit, when found, only the
// forms of the pads seen (both when that leaves none).
export function formsToOffer(kit, found) {
  if (kit.id !== 'gamepad' || !found.kits[kit.id]) return kit.forms;
  const seen = kit.forms.filter(([key]) => found.have.has(key));
  return seen.length ? seen : kit.forms;
}

// The note beside the card's title.
export function kitsNote(count) {
  if (count === 0) return 'Press a button on each controller so Korvane can see it. Every kit is listed below.';
  return 'Found ' + count + ' kit' + (count > 1 ? 's' : '') + " for what's plugged in. Every kit is listed, so you can still pick another.";
}

// Found kits first, then the rest, each group in table order.
export function kitOrder(found) {
  return KITS.filter((k) => found.kits[k.id]).concat(KITS.filter((k) => !found.kits[k.id]));
}
