// "Fill the form from my bindings": the blank form of a kit whose devices
// are plugged in, filled in the page with the action each control has in
// the game's bindings of an install, and saved as a download. The player
// can start the form road from what they play with today.
import { TOKEN } from '../api/run.js';
import { call, esc, readAnswer, say } from '../api/call.js';
import { FORM_URL, formsToOffer, foundKits } from './kits.js';
import { formValues, matchKitDevices } from './kit-bindings.js';
import { generator, pdfLib } from './loaders.js';
import { expandBindings } from '../tester/ingame-map.js';
import { on, shared } from './state.js';
import { saveFile } from '../api/save-file.js';


// Which bindings fill the forms: an install (LIVE unless the player picks
// another) and its actionmaps.xml or a layout of its mappings folder.
export function fillFromMarkup() {
  return '<div class="scFillFrom" id="scFillFrom" hidden>' +
    '<label>Fill forms from the bindings of <select id="scFillInstall"></select></label>' +
    '<label>File <select id="scFillFile"><option value="">actionmaps.xml</option></select></label></div>';
}

function defaultInstall(list) {
  return list.find((i) => i.channel === 'LIVE') || list[0] || null;
}

function sourceInstall() {
  const list = shared.installs || [];
  const sel = document.getElementById('scFillInstall');
  return (sel && list.find((i) => i.path === sel.value)) || defaultInstall(list);
}

// The files of the chosen install: its actionmaps.xml when the game wrote
// one, then its layouts; the choice stays when the file is still there.
async function listFiles() {
  const inst = sourceInstall();
  const sel = document.getElementById('scFillFile');
  if (!inst || !sel) return;
  const was = sel.value;
  let answer = { hasActionmaps: true, layouts: [] };
  try { answer = await call('/api/sc/gamelayouts', { Path: inst.path }); } catch (e) { /* actionmaps.xml alone */ }
  if (sourceInstall() !== inst) return;
  const files = [...(answer.hasActionmaps ? [['', 'actionmaps.xml']] : []), ...(answer.layouts || []).map((f) => [f, f])];
  if (!files.length) files.push(['', 'actionmaps.xml']);
  const html = files.map(([v, t]) => `<option value="${esc(v)}">${esc(t)}</option>`).join('');
  if (sel.innerHTML !== html) sel.innerHTML = html;
  sel.value = files.some(([v]) => v === was) ? was : files[0][0];
}

function showInstalls(list) {
  const sel = document.getElementById('scFillInstall');
  if (!sel) return;
  const was = sel.value;
  sel.innerHTML = list.map((i) => `<option value="${esc(i.path)}">${esc(i.channel)}</option>`).join('');
  const keep = list.find((i) => i.path === was) || defaultInstall(list);
  if (keep) sel.value = keep.path;
  listFiles();
}

export function wireFillFrom() {
  const sel = document.getElementById('scFillInstall');
  if (!sel) return;
  sel.addEventListener('change', listFiles);
  // a layout saved since shows up when the player goes to pick one
  document.getElementById('scFillFile').addEventListener('focus', listFiles);
  on('installs', showInstalls);
  on('filesChanged', listFiles);
  if (shared.installs.length) showInstalls(shared.installs);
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
    const file = (document.getElementById('scFillFile') || {}).value || '';
    const [data, gen, lib] = await Promise.all([call('/api/sc/gamebindings', { Path: inst.path, File: file }).then(expandBindings), generator(kit), pdfLib()]);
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
