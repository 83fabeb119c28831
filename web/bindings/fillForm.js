// "Fill the form from my bindings": the blank form of a kit whose devices
// are plugged in, filled in the page with the action each control has in
// the game's bindings of an install, and saved as a download. The player
// can start the form road from what they play with today.
import { TOKEN } from '../api/run.js';
import { call, readAnswer, say } from '../api/call.js';
import { FORM_URL, formsToOffer, foundKits } from './kits.js';
import { formValues, matchKitDevices } from './kit-bindings.js';
import { generator, pdfLib } from './loaders.js';
import { expandBindings } from '../tester/ingame-map.js';
import { shared } from './state.js';
import { saveFile } from '../api/save-file.js';


// The install whose bindings fill the form: LIVE when there is one.
function sourceInstall() {
  const list = shared.installs || [];
  return list.find((i) => i.channel === 'LIVE') || list[0] || null;
}

// The connected pads as the kit matching wants them: USB id and picture.
function padList() {
  const g = globalThis;
  if (typeof g.pads !== 'function' || typeof g.detect !== 'function') return [];
  const out = [];
  for (const pad of g.pads() || []) {
    let prof = null;
    try { prof = g.detect(pad); } catch (e) { prof = null; }
    const m = /Vendor:\s*([0-9a-f]{4}).*?Product:\s*([0-9a-f]{4})/i.exec(pad.id) || /^([0-9a-f]{4})-([0-9a-f]{4})-/i.exec(pad.id);
    out.push({ vidpid: m ? (m[1] + ':' + m[2]).toLowerCase() : '', prof: prof ? prof.key : '' });
  }
  return out;
}

async function blankForm(key) {
  let res;
  try {
    res = await fetch('/api/blankform', {
      method: 'POST', cache: 'no-store',
      headers: { 'X-KVN-Token': TOKEN, 'Content-Type': 'application/json' },
      body: JSON.stringify({ kit: key }),
    });
  } catch (e) {
    throw new Error("Korvane didn't answer (no connection).");
  }
  if (!res.ok || !/pdf/.test(res.headers.get('Content-Type') || '')) await readAnswer(res);
  return new Uint8Array(await res.arrayBuffer());
}

function download(bytes, name) {
  saveFile(new Blob([bytes], { type: 'application/pdf' }), name);
}

// Fills and saves the kit's form; says what it did in the view's message line.
export async function fillFromBindings(kit, button) {
  const inst = sourceInstall();
  if (!inst) {
    say('scMsg', 'No Star Citizen install found, so there are no bindings to fill the form from. Add your game folder under Installs below.', 'warn');
    return;
  }
  const label = button.textContent;
  button.disabled = true;
  button.textContent = 'Filling…';
  say('scMsg', 'Reading the bindings of ' + inst.channel + '…');
  try {
    const [data, gen, lib] = await Promise.all([call('/api/sc/gamebindings', { Path: inst.path, File: '' }).then(expandBindings), generator(kit), pdfLib()]);
    const slots = matchKitDevices(kit, gen.DATA.devices, data.devices || [], padList());
    if (!Object.values(slots).some(Boolean)) {
      say('scMsg', 'The bindings of ' + inst.channel + ' (' + data.file + ') name none of the ' + kit.name + "'s devices, so there is nothing to fill in.", 'warn');
      return;
    }
    const values = formValues(gen, data.devices, slots);
    const filled = Object.keys(values).length;
    if (!filled) {
      say('scMsg', 'No control of the ' + kit.name + ' has an action in the bindings of ' + inst.channel + ', so there is nothing to fill in.', 'warn');
      return;
    }
    const key = formsToOffer(kit, foundKits())[0][0];
    const doc = await lib.PDFDocument.load(await blankForm(key), { updateMetadata: false });
    const form = doc.getForm();
    for (const [name, text] of Object.entries(values)) form.getTextField(name).setText(text);
    const bytes = await doc.save();
    const name = FORM_URL[key].split('/').pop().replace('BlankForm', 'MyBindings');
    download(bytes, name);
    const missing = Object.entries(slots).filter(([, f]) => !f).map(([slot]) => slot);
    say('scMsg', 'Saved ' + name + ' to your Downloads: ' + filled + ' of its ' + Object.keys(gen.DATA.controls).length +
      ' boxes hold the action each control has in ' + inst.channel + ' (' + data.file + ').' +
      (missing.length ? ' The bindings name no device for ' + missing.join(' and ') + ', so its boxes are blank.' : '') +
      ' Change what you like, save it, and drop it below.', 'ok');
  } catch (e) {
    say('scMsg', (e && e.message) || 'Could not fill the form.', 'bad');
  } finally {
    button.disabled = false;
    button.textContent = label;
  }
}
