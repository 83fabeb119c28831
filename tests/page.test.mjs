// The real page in headless Chromium, served by the real host.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';

import { ROOT, startHost, waitFor } from './host.mjs';

export const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--no-first-run', '--disable-sync'];

let host, browser;
before(async () => {
  host = await startHost();
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS });
});
after(async () => {
  await browser?.close();
  await host?.stop();
});

test('the page loads, knows it runs in the app, switches views and pings', async () => {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  const pings = [];
  page.on('request', (r) => { if (r.url().endsWith('/ping')) pings.push(r.method()); });
  await page.goto(host.base + '/');
  assert.equal(await page.title(), 'Korvane - Halvorn');
  assert.equal(await page.evaluate(() => HAS_API), true);
  assert.equal(await page.evaluate(() => VERSION), '1.5.0');

  const visible = () => page.evaluate(() => ['testView', 'scView', 'setView', 'testButtons']
    .filter((id) => !document.getElementById(id).hidden));
  assert.deepEqual(await visible(), ['testView', 'testButtons']);
  assert.equal(await page.locator('#waiting').isVisible(), true);
  assert.equal(await page.locator('#overlay').isVisible(), false);

  await page.click('.views button[data-view="sc"]');
  assert.deepEqual(await visible(), ['scView']);
  assert.equal(await page.getAttribute('.views button[data-view="sc"]', 'class'), 'on');
  await page.click('.views button[data-view="set"]');
  assert.deepEqual(await visible(), ['setView']);
  await page.click('.views button[data-view="test"]');
  assert.deepEqual(await visible(), ['testView', 'testButtons']);

  // The heartbeat runs in a worker; its requests still pass through the page.
  await waitFor(() => pings.length > 0, 'a /ping');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a page error while the tester starts does not stop the heartbeat', async () => {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  const pings = [];
  page.on('request', (r) => { if (r.url().endsWith('/ping')) pings.push(r.method()); });
  // the device tabs' container vanishes before the tester's script runs
  await page.addInitScript(() => {
    new MutationObserver((_, obs) => {
      const tabs = document.getElementById('tabs');
      if (tabs) { tabs.remove(); obs.disconnect(); }
    }).observe(document, { childList: true, subtree: true });
  });
  await page.goto(host.base + '/');
  await waitFor(() => pings.length > 0, 'a /ping');
  assert.equal(errors.length, 1, errors.join('; '));
  await page.close();
});

test('pictures are inlined and the page stands alone without the host', async () => {
  const page = await browser.newPage();
  const file = path.join(ROOT, 'build', 'native', 'page', 'index.html');
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await page.goto('file://' + file);
  assert.equal(await page.evaluate(() => HAS_API), false);
  const sizes = await page.evaluate(() => [...document.querySelectorAll('img')].map((i) => [i.naturalWidth, i.naturalHeight]));
  assert.ok(sizes.every(([w, h]) => w > 0 && h > 0), JSON.stringify(sizes));
  await page.waitForTimeout(300);
  assert.deepEqual(requests.filter((u) => !u.startsWith('file:') && !u.startsWith('data:')), []);
  assert.ok(fs.existsSync(file));
  await page.close();
});
