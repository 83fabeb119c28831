// The nine generator scripts in one page next to the controller tester, in
// headless Chromium: they add exactly their nine globals and leave the
// page's own names (pads, detect, cleanName, KVN_PROFILES, ...) as they were.
import test from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { ROOT, DIST, KITS, genPath } from './helpers.mjs';

const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--no-first-run'];
// Names the page shares between its scripts; some are lexical (const), so
// they are read through the global scope rather than as window properties.
const PAGE_NAMES = ['pads', 'detect', 'cleanName', 'KVN_PROFILES', 'btnName', 'axisName', 'vidpid', 'VERSION', 'HAS_API', 'lsGet'];

test('all nine generators next to the tester add nine globals and break nothing', async (t) => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS });
  t.after(() => browser.close());
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));

  // The page itself, with its profile table, tester and views.
  // The page as the program serves it (scripts/build makes it).
  await page.goto(pathToFileURL(path.join(ROOT, 'build', 'native', 'page', 'index.html')).href);
  const present = await page.evaluate((names) => {
    window.__kvnBefore = {};
    const out = [];
    for (const n of names) {
      try { window.__kvnBefore[n] = (0, eval)(n); out.push(n); } catch { /* not on this page */ }
    }
    return out;
  }, PAGE_NAMES);
  for (const n of ['pads', 'detect', 'cleanName', 'KVN_PROFILES']) assert.ok(present.includes(n), `the page has ${n}`);
  const before = await page.evaluate(() => Object.getOwnPropertyNames(window));

  for (const kit of KITS) await page.addScriptTag({ url: pathToFileURL(path.join(DIST, genPath(kit.id))).href });

  const after = await page.evaluate(() => Object.getOwnPropertyNames(window));
  assert.deepEqual(after.filter((n) => !before.includes(n)).sort(), KITS.map((k) => k.api).sort());
  assert.deepEqual(before.filter((n) => !after.includes(n)), []);
  const changed = await page.evaluate((names) => names.filter((n) => (0, eval)(n) !== window.__kvnBefore[n]), present);
  assert.deepEqual(changed, []);

  // The tester still answers as before, and every generator works in the page.
  const checks = await page.evaluate((kits) => ({
    pads: Array.isArray(pads()),
    detect: detect({ id: 'Saitek Pro Flight X-56 Rhino Throttle (Vendor: 0738 Product: a221)', mapping: '', index: 0 })?.key,
    cleanName: cleanName('Logitech X56 Stick (Vendor: 0738 Product: 2221)'),
    gens: kits.map((k) => {
      const g = window[k.api];
      const first = Object.keys(g.DATA.controls)[0];
      const out = g.build(g.review({ [first]: 'Unbound' }), 'Test');
      return [k.api, out.fileName, out.xml.startsWith('<ActionMaps'), g.DATA.choices[0].label];
    }),
  }), KITS);
  assert.equal(checks.pads, true);
  assert.equal(checks.detect, 'x56throttle');
  assert.equal(checks.cleanName, 'Logitech X56 Stick');
  assert.deepEqual(checks.gens, KITS.map((k) => [k.api, 'layout_Test.xml', true, 'Unbound']));
  assert.deepEqual(errors, []);
});
