// The bindings view's end-to-end setup: the project's store server over HTTPS
// serving store/dist, a real host in a sandbox that trusts it and knows a
// fixture game folder, and Chromium with simulated pads.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before } from 'node:test';

import { makeSandbox, ROOT, startHost } from './host.mjs';
import { launch } from './tester-pads.mjs';

export const DIST = path.join(ROOT, 'store', 'dist');
export const XSS = '"><img src=x onerror=alert(1)>';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function startStore(dir, { mode = 'serve' } = {}) {
  const ready = path.join(dir, `store-${Date.now()}.ready`);
  const child = spawn(path.join(ROOT, 'scripts', 'store-server'),
    ['--root', DIST, '--port', '0', '--mode', mode, '--ready-file', ready], { stdio: 'ignore' });
  for (let i = 0; i < 400 && !fs.existsSync(ready); i++) await sleep(25);
  const values = Object.fromEntries(fs.readFileSync(ready, 'utf8').trim().split('\n').map((l) => l.split('=')));
  const exited = new Promise((r) => child.once('exit', r));
  let stopped = false;
  return {
    ...values,
    stop: async () => { if (!stopped) { stopped = true; child.kill(); } await exited; },
  };
}

// A game folder under <sandbox>/<games>/StarCitizen with the given channels;
// LIVE holds bindings. Returns the folder to add (the parent of StarCitizen).
export function gameTree(dir, games = 'Games', channels = ['LIVE']) {
  const parent = path.join(dir, games);
  const root = path.join(parent, 'StarCitizen');
  for (const ch of channels) fs.mkdirSync(path.join(root, ch, 'Bin64'), { recursive: true });
  const profile = path.join(root, 'LIVE', 'user', 'client', '0', 'Profiles', 'default');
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

export async function openView(browser, url, { context = null } = {}) {
  const ctx = context || await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  const page = await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('dialog', (d) => { errors.push('dialog: ' + d.message()); d.dismiss(); });
  await page.addInitScript(simulatedPads);
  await page.goto(url);
  await page.click('.views button[data-view="sc"]');
  page.kvnErrors = errors;
  return page;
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
