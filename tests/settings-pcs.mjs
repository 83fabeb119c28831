// Two PCs for the settings view's browser tests: each a real host in a
// sandbox of its own with its own computer name (a UTS namespace, so the
// host's "this PC" rule tells them apart), a fixture game folder, and the
// page in headless Chromium.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

import {
  PATIENCE_MS, ROOT, announcedPort, childOf, fetchPage, gone, makeSandbox, startGame as startSharedGame, waitFor, waitForExit,
  waitForPing,
} from './host.mjs';

export const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--no-first-run', '--disable-sync'];

export function launch() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS });
}

// A folder standing in for a cloud-synced one that both PCs use.
export function sharedFolder() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-Dropbox-'));
  return { dir, cleanup: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

function waitGone(pid) {
  return waitFor(() => gone(pid), `process ${pid} to end`);
}

// Starts the program (its test build) under the computer name `computer`,
// in process and mount namespaces of its own as well: its game check then
// sees only the fake game of its own test, not those of other tests on the
// machine.
export async function startPc(computer) {
  const sandbox = makeSandbox('korvane-pc-');
  const child = spawn('/usr/bin/unshare',
    ['--uts', '--pid', '--fork', '--kill-child', '--mount-proc',
      '/bin/sh', '-c', '/bin/hostname "$1" && exec "$2"', 'sh', computer, path.join(ROOT, 'build', 'korvane_anyport')],
    { env: sandbox.env, stdio: ['ignore', 'pipe', 'ignore'] });
  const hostPid = await childOf(child.pid).catch((e) => {
    if (child.exitCode === null) throw e;
    throw new Error(`unshare ended with ${child.exitCode}: these tests need the rights to make UTS, PID and mount namespaces (root)`);
  });
  const stop = async () => {
    child.kill('SIGKILL');
    await waitForExit(child, 5000);
    await waitGone(hostPid);
  };
  const port = await announcedPort(child).catch(() => null);
  if (!port || !(await waitForPing(port))) {
    await stop();
    sandbox.cleanup();
    throw new Error('the host did not answer /ping');
  }
  const base = `http://127.0.0.1:${port}`;
  const { token } = await fetchPage(base);
  const api = async (route, body) => {
    const res = await fetch(base + route, {
      method: body === undefined ? 'GET' : 'POST',
      headers: { 'X-KVN-Token': token, 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = await res.json();
    if (!res.ok) throw new Error(`${route}: ${json.error}`);
    return json;
  };
  return {
    sandbox, base, token, api, hostPid,
    local: path.join(sandbox.env.USERPROFILE, 'Documents', 'Korvane', 'Backups'),
    async stop() {
      await stop();
      sandbox.cleanup();
    },
  };
}

// A StarCitizen folder with a LIVE channel holding `files` (entry name to
// content) and an empty PTU channel; added to the host's list. Answers the
// LIVE folder and the installs.
export async function addGame(pc, files, parent = 'Games') {
  const root = path.join(pc.sandbox.dir, parent, 'StarCitizen');
  const live = path.join(root, 'LIVE');
  for (const [rel, content] of Object.entries(files)) {
    const file = path.join(live, rel);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, content);
  }
  fs.mkdirSync(path.join(root, 'PTU', 'Bin64'), { recursive: true });
  const { installs } = await pc.api('/api/sc/addfolder', { folder: root });
  return { live, installs };
}

// A copy of sleep named like the game, started inside the PC's process
// namespace so that its host's process check sees it.
export function startGame(pc) {
  return startSharedGame(pc.sandbox, pc.hostPid);
}

// Opens the page on the settings view and waits for its first state.
export async function openView(context, pc) {
  const page = await context.newPage();
  page.setDefaultTimeout(PATIENCE_MS);
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  await page.goto(pc.base + '/');
  await page.click('.views button[data-view="set"]');
  await page.waitForFunction(() => document.getElementById('setPcName').textContent !== '…');
  return page;
}

// Text of an element with no-break spaces as blanks.
export async function textOf(page, selector) {
  return (await page.locator(selector).innerText()).replace(/\u00a0/g, ' ');
}

export function waitText(page, selector, pattern) {
  return page.waitForFunction(([sel, source]) => {
    const el = document.querySelector(sel);
    return el && !el.hidden && new RegExp(source).test(el.textContent.replace(/\u00a0/g, ' '));
  }, [selector, pattern.source]);
}

// Side B's backup list: [{label, options: [{value, text, selected}]}].
export function backupList(page) {
  return page.$$eval('#setBList optgroup', (groups) => groups.map((g) => ({
    label: g.label,
    options: [...g.querySelectorAll('option')].map((o) => ({
      value: o.value, text: o.textContent.replace(/\u00a0/g, ' '), selected: o.selected,
    })),
  })));
}

// With KVN_SHOTS set to a folder: a picture of the whole page, or of one
// element scrolled to the middle (clear of the sticky header), to look at.
export async function shot(page, name, selector) {
  const dir = process.env.KVN_SHOTS;
  if (!dir) return;
  if (!selector) {
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: `${dir}/${name}.png`, fullPage: true });
    return;
  }
  const el = page.locator(selector);
  await el.evaluate((e) => e.scrollIntoView({ block: 'center' }));
  await el.screenshot({ path: `${dir}/${name}.png` });
}
