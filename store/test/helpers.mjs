// Shared pieces of the store tests: the store's tables as the host and the
// page know them, the built generators loaded the way a page runs them, PDF
// reading as the page does it, the union score, and real tools (xmllint,
// pdftk) run as processes.
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import http from 'node:http';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { PDFDocument } from 'pdf-lib';

export const STORE = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const ROOT = path.resolve(STORE, '..');
export const DIST = path.join(STORE, 'dist');
// The game's own action table (4.x), kept with the store's sources.
export const ACTIONS_TSV = path.join(ROOT, 'store', 'data', 'sc-actions.tsv');
// The game's default gamepad and joystick inputs (4.7).
export const DEFAULTS_TSV = path.join(ROOT, 'store', 'data', 'sc-defaults.tsv');

// Kit id, global name and form keys, in the page's kit order.
export const KITS = [
  { id: 'x56', api: 'HVX56', forms: ['x56'] },
  { id: 'solr2', api: 'HVSOLR2', forms: ['solr2'] },
  { id: 'solr4', api: 'HVSOLR4', forms: ['solr4'] },
  { id: 'gpro', api: 'HVGPRO', forms: ['gpro'] },
  { id: 'gamepad', api: 'HVPAD', forms: ['xbox', 'ps5'] },
  { id: 't16-hosas', api: 'HVT16', forms: ['t16-hosas'] },
  { id: 't16-hotas', api: 'HVT16T', forms: ['t16-hotas'] },
  { id: 'vp-hotas', api: 'HVVPH', forms: ['vp-hotas'] },
  { id: 'vp-hosas', api: 'HVVPS', forms: ['vp-hosas'] },
];

export const BLANK_FORMS = {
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

export const STORE_PAGES = ['starcitizen.html', 'starcitizen2.html', 'starcitizen3.html', 'starcitizen4.html',
  'starcitizen5.html', 'starcitizen8.html', 'starcitizen11.html', 'korvane.html'];

export const genPath = (id) => `assets/js/sc-${id}-generator.js`;
export const kitOfForm = (key) => KITS.find((k) => k.forms.includes(key));

const plain = (v) => (v === undefined ? v : JSON.parse(JSON.stringify(v)));

// Runs a built generator script in a fresh context, as a script element
// would. Returns its global object with results copied into this realm (so
// that deepEqual compares values, not realms); `raw` is the object itself.
export function loadGenerator(id) {
  const kit = KITS.find((k) => k.id === id);
  const ctx = vm.createContext({});
  vm.runInContext(fs.readFileSync(path.join(DIST, genPath(id)), 'utf8'), ctx, { filename: genPath(id) });
  const g = ctx[kit.api];
  return {
    raw: g,
    DATA: plain(g.DATA),
    review: (values) => plain(g.review(values)),
    build: (rows, name) => plain(g.build(rows, name)),
    cleanName: (t) => g.cleanName(t),
    mappingsPath: (f, c) => g.mappingsPath(f, c),
  };
}

export function loadGenerators() {
  const out = {};
  for (const k of KITS) out[k.id] = loadGenerator(k.id);
  return out;
}

export function readForm(key) {
  return fs.readFileSync(path.join(DIST, BLANK_FORMS[key]));
}

// The field names and values of a PDF form, read as the page reads them.
export async function readFields(bytes) {
  const doc = await PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false });
  const values = {};
  for (const field of doc.getForm().getFields()) {
    let v = '';
    try {
      if (typeof field.getSelected === 'function') {
        const sel = field.getSelected();
        v = Array.isArray(sel) ? ([...sel].reverse().find((s) => String(s).trim() !== '') ?? '') : (sel ?? '');
      } else if (typeof field.getText === 'function') {
        v = field.getText() ?? '';
      }
    } catch { v = ''; }
    values[field.getName()] = v;
  }
  return values;
}

// Fills a blank form's text boxes with pdf-lib and saves it, as a PDF
// program would.
export async function fillForm(bytes, values) {
  const doc = await PDFDocument.load(bytes);
  const form = doc.getForm();
  for (const [name, text] of Object.entries(values)) form.getTextField(name).setText(text);
  return Buffer.from(await doc.save());
}

// Matches over the union of both name sets: the page's way of telling
// which kit a form belongs to.
export function unionScore(fieldNames, controls) {
  const keys = new Set(Object.keys(controls));
  const n = fieldNames.filter((f) => keys.has(f)).length;
  return n === 0 ? 0 : n / (fieldNames.length + keys.size - n);
}

// (actionmap/action) -> kind, from the game's action table.
export function gameActions() {
  const out = new Map();
  for (const line of fs.readFileSync(ACTIONS_TSV, 'utf8').split('\n')) {
    if (!line || line.startsWith('#') || line.startsWith('actionmap\t')) continue;
    const [map, action, , kind] = line.split('\t');
    out.set(`${map}/${action}`, kind.trim());
  }
  return out;
}

// (actionmap/action) -> { gp, js }: the pressed input of each default
// binding (the last part of a chord), from the game's defaults table.
export function gameDefaults() {
  const out = new Map();
  for (const line of fs.readFileSync(DEFAULTS_TSV, 'utf8').split('\n')) {
    if (!line || line.startsWith('#') || line.startsWith('actionmap\t')) continue;
    const [map, action, gp = '', js = ''] = line.split('\t');
    out.set(`${map}/${action}`, { gp: gp.trim().split('+').pop(), js: js.trim().split('+').pop() });
  }
  return out;
}

// Runs xmllint on a text; returns its complaint, or '' when well-formed.
export function xmllint(xml) {
  try {
    execFileSync('xmllint', ['--noout', '-'], { input: xml, stdio: ['pipe', 'pipe', 'pipe'] });
    return '';
  } catch (e) {
    return String(e.stderr || e.message);
  }
}

// Every (actionmap, action, input) of a layout.
export function rebinds(xml) {
  const out = [];
  for (const m of xml.matchAll(/<actionmap name="([^"]+)">([\s\S]*?)<\/actionmap>/g)) {
    for (const a of m[2].matchAll(/<action name="([^"]+)">([\s\S]*?)<\/action>/g)) {
      for (const r of a[2].matchAll(/<rebind input="([^"]*)"/g)) out.push({ map: m[1], action: a[1], input: r[1] });
    }
  }
  return out;
}

// The game's input names: joysticks js1..js8, the gamepad gp1.
const JS_AXES = ['x', 'y', 'z', 'rotx', 'roty', 'rotz', 'slider1', 'slider2'];
const GP_AXES = ['thumblx', 'thumbly', 'thumbrx', 'thumbry', 'triggerl', 'triggerr'];
const GP_BUTTONS = ['a', 'b', 'x', 'y', 'back', 'start', 'shoulderl', 'shoulderr', 'thumbl', 'thumbr',
  'dpad_up', 'dpad_down', 'dpad_left', 'dpad_right', 'triggerl_btn', 'triggerr_btn'];

// 'axis', 'button', or '' when the text is not a game input.
export function inputKind(input) {
  let m = /^js([1-8])_(.+)$/.exec(input);
  if (m) {
    if (JS_AXES.includes(m[2])) return 'axis';
    const b = /^button(\d+)$/.exec(m[2]);
    if (b && Number(b[1]) >= 1 && Number(b[1]) <= 128 && !b[1].startsWith('0')) return 'button';
    if (/^hat1_(up|down|left|right)$/.test(m[2])) return 'button';
    return '';
  }
  m = /^gp1_(.+)$/.exec(input);
  if (m) return GP_AXES.includes(m[1]) ? 'axis' : GP_BUTTONS.includes(m[1]) ? 'button' : '';
  return '';
}

export const LAYOUT_NAME = /^layout_[A-Za-z0-9_]{1,80}\.xml$/;

// The host's test for an installable layout text.
export function hostAcceptsLayout(xml) {
  return xml.trim().startsWith('<ActionMaps') && Buffer.byteLength(xml) <= 2 * 1024 * 1024;
}

// Serves store/dist on an ephemeral loopback port, ignoring queries.
export async function serveDist() {
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(DIST, rel);
    if (!file.startsWith(DIST + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end('not found');
      return;
    }
    const type = { '.js': 'text/javascript', '.pdf': 'application/pdf', '.html': 'text/html', '.css': 'text/css' }[path.extname(file)];
    res.writeHead(200, { 'Content-Type': type || 'application/octet-stream' });
    res.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { base: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}
