// Texts that name the system's own programs, places and paths, side by
// side: the Linux host's page uses the Linux words; the same page told by
// its host that it runs on Windows, and the stand-alone page, keep the
// Windows words (the Windows suite checks Korvane.exe's own answers).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launch, openView, startBindingsHost } from './bindings-session.mjs';
import { ROOT } from './host.mjs';

const PAGE = path.join(ROOT, 'build', 'native', 'page', 'index.html');

const WINDOWS = {
  fill: 'Open the PDF in Edge or Acrobat, write an action into each box you want to use, and save it.',
  folder: 'For example D:\\Games\\Roberts Space Industries',
  computer: /^Windows computer name: /,
  share: 'Paste a Dropbox or OneDrive folder path',
  shareNote: /^Set the same Dropbox or OneDrive folder on every PC\./,
  order: 'Windows numbers controllers in the order it finds them',
};
const LINUX = {
  fill: 'Open the PDF in a program that fills in forms, such as Okular or Document Viewer (Evince), write an action into each box you want to use, and save it.',
  folder: 'For example ~/Games/star-citizen/drive_c/Program Files/Roberts Space Industries',
  computer: /^Computer name: \S+ \(used as the name until you set one\)$/,
  share: 'Paste a Dropbox or Nextcloud folder path',
  shareNote: /^Set the same synced folder \(Dropbox, Nextcloud, Syncthing\) on every PC\./,
  order: 'The game numbers controllers in the order it finds them',
};

// The texts as the page shows them, once its host's answer was applied.
async function texts(page, { app = true } = {}) {
  const out = await page.evaluate(() => ({
    fill: document.querySelector('.scSteps [data-words="fillIn"]').textContent,
    folder: document.getElementById('scFolderIn').placeholder,
    share: document.getElementById('setShareIn').placeholder,
    shareNote: document.querySelector('[data-words="shareNote"]').textContent,
    order: document.querySelector('[data-words="deviceOrder"]').textContent,
  }));
  if (app) {
    await page.click('.views button[data-view="set"]');
    await page.waitForFunction(() => document.getElementById('setComputer').textContent !== '');
    out.computer = await page.textContent('#setComputer');
  }
  return out;
}

function check(got, want, what) {
  for (const [key, value] of Object.entries(want)) {
    if (got[key] === undefined) continue;
    if (value instanceof RegExp) assert.match(got[key], value, `${what}: ${key}`);
    else assert.equal(got[key], value, `${what}: ${key}`);
  }
}

const s = {};
before(async () => {
  s.host = await startBindingsHost();
  s.browser = await launch();
  s.server = http.createServer((req, res) => {
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    res.end(fs.readFileSync(PAGE));
  });
  await new Promise((r) => s.server.listen(0, '127.0.0.1', r));
});
after(async () => {
  await s.browser?.close();
  await s.host?.stop();
  await new Promise((r) => s.server.close(r));
});

test('the host names its system; the page words follow it: Linux here, Windows when the host says so or is not there', async () => {
  const res = await fetch(s.host.base + '/api/system', { headers: { 'X-KVN-Token': s.host.token } });
  assert.deepEqual(await res.json(), { system: 'linux' });
  // like every route behind the guard, not without the token
  assert.equal((await fetch(s.host.base + '/api/system')).status, 403);

  const linux = await openView(s.browser, s.host.base + '/');
  await linux.waitForFunction(() => document.getElementById('scFolderIn').placeholder.startsWith('For example ~/'));
  check(await texts(linux), LINUX, 'Linux host');
  assert.deepEqual(linux.kvnErrors, []);
  await linux.close();

  const context = await s.browser.newContext({ viewport: { width: 1400, height: 1000 } });
  await context.route('**/api/system', (route) => route.fulfill({ status: 200, contentType: 'application/json', body: '{"system":"windows"}' }));
  const windows = await openView(s.browser, s.host.base + '/', { context });
  check(await texts(windows), WINDOWS, 'host on Windows');
  await context.close();

  const alone = await openView(s.browser, `http://127.0.0.1:${s.server.address().port}/`);
  check(await texts(alone, { app: false }), WINDOWS, 'stand-alone');
  assert.deepEqual(alone.kvnErrors, []);
  await alone.close();
});
