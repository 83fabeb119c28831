// The bindings view's end-to-end setup: the project's store server over HTTPS
// serving store/dist, a real host in a sandbox that trusts it and knows a
// fixture game folder, and Chromium with simulated pads.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before } from 'node:test';

import { makeSandbox, PATIENCE_MS, ROOT, startHost, waitFor } from './host.mjs';
import { drivenClock, launch } from './tester-pads.mjs';

export const DIST = path.join(ROOT, 'store', 'dist');
export const XSS = '"><img src=x onerror=alert(1)>';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function startStore(dir, { mode = 'serve' } = {}) {
  const ready = path.join(dir, `store-${Date.now()}.ready`);
  const child = spawn(path.join(ROOT, 'scripts', 'store-server'),
    ['--root', DIST, '--port', '0', '--mode', mode, '--ready-file', ready], { stdio: 'ignore' });
  await waitFor(() => fs.existsSync(ready), 'the store server to start');
  const values = Object.fromEntries(fs.readFileSync(ready, 'utf8').trim().split('\n').map((l) => l.split('=')));
  const exited = new Promise((r) => child.once('exit', r));
  let stopped = false;
  return {
    ...values,
    stop: async () => { if (!stopped) { stopped = true; child.kill(); } await exited; },
  };
}

// A game folder under <sandbox>/<games>/StarCitizen with the given channels;
// the first holds bindings. Returns the folder to add (the parent of
// StarCitizen), the game root and the LIVE folder.
export function gameTree(dir, games = 'Games', channels = ['LIVE']) {
  const parent = path.join(dir, games);
  const root = path.join(parent, 'StarCitizen');
  for (const ch of channels) fs.mkdirSync(path.join(root, ch, 'Bin64'), { recursive: true });
  const profile = path.join(root, channels[0], 'user', 'client', '0', 'Profiles', 'default');
  fs.mkdirSync(profile, { recursive: true });
  fs.writeFileSync(path.join(profile, 'actionmaps.xml'), '<ActionMaps version="1"></ActionMaps>\n');
  return { parent, root, live: path.join(root, 'LIVE') };
}

// A host whose settings name the store and the game folder.
export async function startBindingsHost({ store, games = [], sandbox = makeSandbox('korvane-sc-') } = {}) {
  const appData = path.join(sandbox.env.LOCALAPPDATA, 'Korvane');
  fs.mkdirSync(appData, { recursive: true });
  const settings = { libraries: games.length ? games : null, pcName: '', shareDir: '' };
  if (store) {
    settings.storeHost = store.storeHost;
    sandbox.env.SSL_CERT_FILE = store.SSL_CERT_FILE;
  }
  fs.writeFileSync(path.join(appData, 'settings.json'), JSON.stringify(settings));
  return startHost({ sandbox });
}

// Runs in the page before its scripts: a gamepad list the test sets through
// window.scPads.set(ids), each pad's profile chosen by key as "Shown as"
// stores it (profile keys double as pad ids here).
function simulatedPads() {
  // The API answers the page has read, by path: the page draws an answer in
  // the same turn as it reads it, so a count that went up means drawn.
  window.kvnAnswers = {};
  const json = Response.prototype.json;
  Response.prototype.json = async function () {
    try {
      return await json.call(this);
    } finally {
      const p = new URL(this.url).pathname;
      window.kvnAnswers[p] = (window.kvnAnswers[p] || 0) + 1;
    }
  };
  let list = [];
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true,
    value() { return list; },
  });
  window.scPads = {
    set(keys) {
      list = keys.map((key, index) => {
        localStorage.setItem('kvn.profile.' + key, key);
        return { id: key, index, mapping: '', connected: true, timestamp: 0, axes: [0, 0],
          buttons: [{ pressed: false, touched: false, value: 0 }], vibrationActuator: null };
      });
      for (const gp of list) {
        const e = new Event('gamepadconnected');
        e.gamepad = gp;
        window.dispatchEvent(e);
      }
    },
  };
}

// With `t0`, the page's clock is a driven one (tester-pads.mjs): it starts at
// t0 and moves only when the test runs it.
export async function openView(browser, url, { context = null, t0 = null } = {}) {
  const ctx = context || await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  if (t0 !== null) await drivenClock(ctx, t0);
  const page = await ctx.newPage();
  if (!context) page.on('close', () => ctx.close().catch(() => {}));
  page.setDefaultTimeout(PATIENCE_MS);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('dialog', (d) => { errors.push('dialog: ' + d.message()); d.dismiss(); });
  await page.addInitScript(simulatedPads);
  await page.goto(url);
  const app = await page.evaluate(() => !document.querySelector('meta[name="kvn-token"]').content.includes('@'));
  // In the app, showing the view loads the installs and the backups: wait
  // until both answers were drawn, so no later redraw meets the test.
  const show = () => page.click('.views button[data-view="sc"]');
  if (app) await reloaded(page, show);
  else await show();
  page.kvnErrors = errors;
  return page;
}

// Runs `action`, which makes the view load the installs and the backups, and
// waits until the page has read and drawn both answers.
export async function reloaded(page, action) {
  const before = await page.evaluate(() => ({ ...window.kvnAnswers }));
  await action();
  await page.waitForFunction((b) => ['/api/sc/installs', '/api/sc/backups']
    .every((p) => (window.kvnAnswers[p] || 0) > (b[p] || 0)), before);
}

// One store, one host with a fixture game and one browser for a test file.
export function bindingsSession({ channels = ['LIVE'] } = {}) {
  const s = {};
  before(async () => {
    s.sandbox = makeSandbox('korvane-sc-');
    s.store = await startStore(s.sandbox.dir);
    s.game = gameTree(s.sandbox.dir, 'Games', channels);
    s.host = await startBindingsHost({ store: s.store, games: [s.game.parent], sandbox: s.sandbox });
    s.browser = await launch();
  });
  after(async () => {
    await s.browser?.close();
    await s.host?.stop();
    await s.store?.stop();
  });
  return s;
}

export { launch, sleep };

// ---------------------------------------------------------------- forms

export const FORMS = {
  'x56': 'downloads/starcitizen/Halvorn-X56-StarCitizen-BlankForm.pdf',
  't16-hotas': 'downloads/starcitizen/t16000m/Halvorn-T16000M-TWCS-StarCitizen-BlankForm.pdf',
  'xbox': 'downloads/starcitizen/gamepad/Halvorn-Xbox-StarCitizen-BlankForm.pdf',
  'vp-hotas': 'downloads/starcitizen/virpil/Halvorn-VIRPIL-HOTAS-StarCitizen-BlankForm.pdf',
};

export const blankForm = (key) => fs.readFileSync(path.join(DIST, FORMS[key]));

// A blank form's boxes filled with pdf-lib, as a PDF program would save it.
export async function fillWithPdfLib(key, values) {
  const { PDFDocument } = await import('pdf-lib');
  const doc = await PDFDocument.load(blankForm(key));
  const form = doc.getForm();
  for (const [name, text] of Object.entries(values)) form.getTextField(name).setText(text);
  return Buffer.from(await doc.save());
}

const xmlText = (v) => String(v).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// The same with pdftk and an XFDF file of the values.
export function fillWithPdftk(key, values, dir) {
  const xfdf = path.join(dir, `fill-${key}.xfdf`);
  const blank = path.join(DIST, FORMS[key]);
  const out = path.join(dir, `filled-${key}-pdftk.pdf`);
  fs.writeFileSync(xfdf, '<?xml version="1.0" encoding="UTF-8"?>\n<xfdf xmlns="http://ns.adobe.com/xfdf/"><fields>' +
    Object.entries(values).map(([k, v]) => `<field name="${xmlText(k)}"><value>${xmlText(v)}</value></field>`).join('') +
    '</fields></xfdf>\n');
  execFileSync('pdftk', [blank, 'fill_form', xfdf, 'output', out], { stdio: 'pipe' });
  return fs.readFileSync(out);
}

// Hands a file to the form card, dropped on the drop zone or through the
// file chooser, and waits until it was read (review shown or a message).
export async function giveFile(page, name, bytes, { drop = false, type = 'application/pdf' } = {}) {
  if (drop) {
    await page.evaluate(([n, b64, t]) => {
      const data = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const dt = new DataTransfer();
      dt.items.add(new File([data], n, { type: t }));
      const zone = document.getElementById('scDrop');
      zone.dispatchEvent(new DragEvent('dragover', { dataTransfer: dt, bubbles: true, cancelable: true }));
      zone.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
    }, [name, Buffer.from(bytes).toString('base64'), type]);
  } else {
    await page.setInputFiles('#scFile', { name, mimeType: type, buffer: Buffer.from(bytes) });
  }
  await page.waitForFunction(() => {
    const msg = document.getElementById('scMsg');
    return msg.hidden || ['ok', 'bad', 'warn'].some((k) => msg.classList.contains(k));
  });
}

// The review table as [control, you wrote, chosen action, tag].
export const reviewRows = (page) => page.$$eval('#scRows tr', (trs) => trs.map((tr) => {
  const sel = tr.querySelector('select');
  return [tr.cells[0].textContent, tr.cells[1].textContent, sel.value, tr.querySelector('.pill').textContent];
}));

export const message = (page, id = '#scMsg') => page.evaluate((sel) => {
  const el = document.querySelector(sel);
  return el.hidden ? null : [el.textContent, ['ok', 'bad', 'warn'].find((k) => el.classList.contains(k)) || ''];
}, id);
