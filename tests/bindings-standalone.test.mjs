// The bindings view of the built page served unchanged by a plain static
// web server, without the host: pdf-lib comes from the public CDN (checked
// by its integrity hash) and the generators and forms from the store. Both
// addresses are answered from node_modules/pdf-lib/dist and store/dist
// through the browser's request routing, as neither is reachable here.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { DIST, fillWithPdfLib, giveFile, launch, message, openView, reviewRows } from './bindings-session.mjs';
import { ROOT } from './host.mjs';

const PAGE = path.join(ROOT, 'build', 'native', 'page', 'index.html');
const PDF_LIB_DIST = path.join(ROOT, 'node_modules', 'pdf-lib', 'dist');
const CDN = 'https://cdn.jsdelivr.net/npm/pdf-lib@1.17.1/dist/';
const STORE = 'https://halvorn.com/';

const s = {};
before(async () => {
  s.server = http.createServer((req, res) => {
    if (req.url === '/' || req.url === '/index.html') {
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      res.end(fs.readFileSync(PAGE));
    } else {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((r) => s.server.listen(0, '127.0.0.1', r));
  s.url = `http://127.0.0.1:${s.server.address().port}/`;
  s.browser = await launch();
});
after(async () => {
  await s.browser?.close();
  await new Promise((r) => s.server.close(r));
});

const fromFolder = (folder, prefix, { tamper = false } = {}) => async (route) => {
  const rel = decodeURIComponent(new URL(route.request().url()).pathname).slice(new URL(prefix).pathname.length);
  const file = path.join(folder, rel);
  if (!file.startsWith(folder + path.sep) || !fs.existsSync(file)) return route.fulfill({ status: 404, body: 'not found' });
  let body = fs.readFileSync(file);
  if (tamper) body = Buffer.concat([body, Buffer.from('\n;')]);
  const type = file.endsWith('.js') ? 'text/javascript' : file.endsWith('.pdf') ? 'application/pdf' : 'text/html';
  return route.fulfill({ status: 200, body, headers: { 'Content-Type': type, 'Access-Control-Allow-Origin': '*' } });
};

// A browser context whose CDN and store answer (or fail) as asked; every
// request the page makes is recorded.
async function context({ cdn = 'up', store = 'up' } = {}) {
  const ctx = await s.browser.newContext({ viewport: { width: 1400, height: 1000 } });
  const requests = [];
  ctx.on('request', (r) => requests.push(r.url()));
  await ctx.route(CDN + '**', cdn === 'down' ? (r) => r.abort('internetdisconnected') : fromFolder(PDF_LIB_DIST, CDN, { tamper: cdn === 'tampered' }));
  await ctx.route(STORE + '**', store === 'down' ? (r) => r.abort('internetdisconnected') : fromFolder(DIST, STORE));
  ctx.requests = requests;
  return ctx;
}

test('stand-alone: the form is read with pdf-lib from the CDN and a generator from the store; what needs the app says so', async () => {
  const ctx = await context();
  const page = await openView(s.browser, s.url, { context: ctx });
  assert.equal(await page.evaluate(() => HAS_API), false);
  assert.deepEqual(await page.$$eval('#scInstallRows tr td', (tds) => tds.map((td) => [td.colSpan, td.textContent])), [[5,
    'Finding your install, installing layouts and backups need the Windows app (Korvane.exe). In this browser version, save the XML and copy it into StarCitizen\\LIVE\\user\\client\\0\\controls\\mappings.']]);
  assert.deepEqual(await page.evaluate(() => ['scAddRow', 'scFolderBtns', 'scNoBackup', 'scNoInstall'].map((id) => document.getElementById(id).hidden)), [true, true, true, true]);
  assert.equal(await page.$$eval('#scBackupRows tr', (l) => l.length), 0);

  await giveFile(page, 'vp.pdf', await fillWithPdfLib('vp-hotas', { S_B1: 'Fire guns group 1' }));
  assert.equal(await message(page), null);
  assert.equal(await page.textContent('#scKitName'), 'VIRPIL CDT-AeroMax + VMAX Prime');
  assert.equal((await reviewRows(page)).length, 1);
  const script = await page.$eval('script[src^="https://cdn.jsdelivr.net/"]', (e) => [e.src, e.integrity, e.crossOrigin]);
  assert.deepEqual(script.slice(0, 1), [CDN + 'pdf-lib.min.js']);
  assert.match(script[1], /^sha384-[A-Za-z0-9+/]{64}$/);
  assert.equal(script[2], 'anonymous');
  assert.deepEqual(await page.$$eval('#scTarget option', (o) => o.map((e) => e.textContent)), ["Save the XML and copy it into the game's folder"]);
  assert.deepEqual(await page.evaluate(() => ['scInstall', 'scOpen', 'scSave'].map((id) => document.getElementById(id).hidden)), [true, true, false]);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#scSave')]);
  assert.match(download.suggestedFilename(), /^layout_\w+\.xml$/);

  // Forms and kit pages open from the store in new tabs.
  for (const [selector, url] of [
    ['#scKits .scKit[data-kit="gpro"] button[data-form]', STORE + 'downloads/starcitizen/gpro/Halvorn-GProYoke-StarCitizen-BlankForm.pdf'],
    ['#scKits .scKit[data-kit="vp-hosas"] button[data-page]', STORE + 'starcitizen11.html'],
  ]) {
    const [tab] = await Promise.all([ctx.waitForEvent('page'), page.click(selector)]);
    await tab.waitForLoadState('commit').catch(() => {});
    assert.equal(tab.url(), url);
    await tab.close();
  }
  const own = new URL(s.url).origin;
  // Besides the page and its heartbeat, nothing went to the page's server.
  assert.deepEqual(ctx.requests.filter((u) => u.startsWith(own) && u !== s.url && u !== s.url + 'ping'), []);
  assert.ok(ctx.requests.some((u) => u === STORE + 'assets/js/sc-x56-generator.js'));
  assert.deepEqual(page.kvnErrors, []);
  await ctx.close();
});

test('stand-alone without network, or with a pdf-lib whose bytes do not match its hash, says the PDF reader could not load', async () => {
  const reader = "The PDF reader couldn't load. The browser version needs an internet connection for it; the Windows app has it built in.";
  for (const [cdn, store, want] of [
    ['down', 'down', reader],
    ['tampered', 'up', reader],
    ['up', 'down', "The XML generators couldn't be loaded. Connect to the internet once so Korvane can fetch them from halvorn.com (it keeps a copy for next time)."],
  ]) {
    const ctx = await context({ cdn, store });
    const page = await openView(s.browser, s.url, { context: ctx });
    await giveFile(page, 'x56.pdf', await fillWithPdfLib('x56', { S_TRG: 'boost' }));
    assert.deepEqual(await message(page), [want, 'bad'], `${cdn}/${store}`);
    await ctx.close();
  }
});
