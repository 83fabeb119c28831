// Native input in the real page: the test build of the host reads SDL
// virtual joysticks driven through its standard input, the page merges them
// with the browser's (simulated) gamepads.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { ROOT, startHost } from './host.mjs';
import { launch, openPage, pads } from './tester-pads.mjs';

const VMAX_NAME = 'VPC VMAX Prime Throttle';
const VMAX_BROWSER = { id: `${VMAX_NAME} (Vendor: 3344 Product: 8196)`, buttons: 32, axes: 10 };
const RATE = 250;

let host, browser;
before(async () => {
  host = await startHost({ binary: 'korvane_virtualpads', stdin: 'pipe' });
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await host?.stop();
});

// One command line per entry to the host's virtual joysticks.
const send = (...lines) => new Promise((resolve) => host.child.stdin.write(lines.join('\n') + '\n', resolve));
const range = (n) => Array.from({ length: n }, (_, i) => i);
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
// Waits for a page condition; the limit only keeps a broken page from hanging.
const until = (page, fn, arg) => page.waitForFunction(fn, arg);
const tabNames = (page) => page.locator('#tabs .tab b').allTextContents();

async function selectTab(page, name) {
  await page.locator('#tabs .tab', { has: page.locator('b', { hasText: name }) }).click();
}

// Host input reaches the page at most once per frame: each step waits for
// the page to show it before the next.
async function step(page, lines, fn, arg) {
  await send(...lines);
  await until(page, fn, arg);
}

test('without readable devices the page works from the browser and says why native input is off', async () => {
  const page = await openPage(browser, host.base + '/');
  const p = pads(page);
  await p.add({ id: 'Mystery stick (Vendor: 1234 Product: 5678)', buttons: 20, axes: 2 });
  await until(page, () => document.getElementById('devNative')?.textContent !== '');
  assert.equal(await p.text('#devNative'), 'Native input is off: the host finds no controller');
  assert.equal(await p.text('#devMeta'), 'Mystery stick - 20 buttons, 2 axes - USB 1234:5678 - browser');
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('a 51-button, 8-axis, 2-hat device that only the host sees is fully testable', async () => {
  await send(`attach ${VMAX_NAME.replaceAll(' ', '_')} 3344 8196 51 8 2`, 'attach Rate_Pad 1234 5678 4 0 0');
  const page = await openPage(browser, host.base + '/');
  await until(page, () => document.querySelectorAll('#tabs .tab').length === 2);
  assert.deepEqual(await tabNames(page), ['VIRPIL VPC VMAX Prime Throttle', 'Rate Pad']);
  await selectTab(page, 'VMAX');
  const p = pads(page);
  // 8 axes and one axis per hat, as the browser gives hats
  assert.equal(await p.text('#devMeta'), `${VMAX_NAME} - 51 buttons, 10 axes - USB 3344:8196 - native`);
  assert.equal(await page.locator('#devNative').isHidden(), true);

  await step(page, range(51).map((i) => `button 0 ${i} 1`),
    () => [...document.querySelectorAll('#btnGrid .gc')].every((c) => c.className === 'gc down'));
  assert.equal(await page.locator('#btnGrid .gc').count(), 51);
  await step(page, range(51).map((i) => `button 0 ${i} 0`),
    () => [...document.querySelectorAll('#btnGrid .gc')].every((c) => c.className === 'gc tested'));
  for (const v of [-1, 1, 0]) {
    await step(page, range(8).map((i) => `axis 0 ${i} ${v}`),
      (want) => sess().hist[7].at(-1) === want, v);
  }
  for (const [bits, dir] of [[1, 'U'], [2, 'R'], [4, 'D'], [8, 'L']]) {
    await step(page, [`hat 0 0 ${bits}`], (d) => document.getElementById('lastp').textContent.startsWith('Hat ' + d), dir);
  }
  await until(page, () => document.getElementById('progSub').textContent === 'Every button works');
  assert.equal(await p.text('#progTxt'), '46 / 46');
  const tags = await page.locator('#stage .tag').evaluateAll((els) => els.map((e) => [e.querySelector('.lbl').textContent, e.className]));
  assert.equal(tags.length, 58);
  assert.deepEqual(tags.filter(([, cls]) => cls !== 'tag ok'), [], 'every tag lit and confirmed');
  assert.equal(await page.locator('#btnGrid .gc').nth(50).getAttribute('class'), 'gc tested');
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('a device that both the browser and the host see shows once, with the host adding what the browser cannot show', async () => {
  const page = await openPage(browser, host.base + '/');
  const p = pads(page);
  await until(page, () => document.querySelectorAll('#tabs .tab').length === 2);
  await p.add({ ...VMAX_BROWSER, index: 0 });
  await until(page, () => document.querySelectorAll('#tabs .tab').length === 2 && document.querySelector('#tabs .tab small').textContent.endsWith('#1'));
  assert.deepEqual(await tabNames(page), ['VIRPIL VPC VMAX Prime Throttle', 'Rate Pad']);
  assert.equal(await p.text('#devMeta'), `${VMAX_NAME} - 51 buttons, 10 axes - USB 3344:8196 - native`);
  // button 3 from the browser, button 40 from the host
  await p.button(0, 2, true);
  await until(page, () => document.querySelectorAll('#btnGrid .gc')[2].className === 'gc down');
  await step(page, ['button 0 39 1'], () => document.querySelectorAll('#btnGrid .gc')[39].className === 'gc down');
  await step(page, ['button 0 39 0'], () => document.querySelectorAll('#btnGrid .gc')[39].className === 'gc tested');
  assert.equal(await p.tag('40').getAttribute('class'), 'tag ok');
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('the report rate is the host\'s count of the device\'s own reports', async () => {
  const page = await openPage(browser, host.base + '/');
  await until(page, () => document.querySelectorAll('#tabs .tab').length === 2);
  await selectTab(page, 'Rate Pad');
  await send(`reports 1 ${RATE}`);
  await until(page, (rate) => {
    const m = /^Report rate ~(\d+) Hz/.exec(document.getElementById('devRate').textContent);
    return m && Math.abs(Number(m[1]) - rate) <= rate * 0.05;
  }, RATE);
  await send('reports 1 0');
  await page.close();
});

test('stand-alone, the page opens no stream and its device line is as before', async () => {
  const page = await openPage(browser, 'file://' + path.join(ROOT, 'build', 'native', 'page', 'index.html'));
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  const p = pads(page);
  await p.add({ ...VMAX_BROWSER, index: 0 });
  await until(page, () => document.getElementById('devMeta').textContent !== '');
  assert.equal(await p.text('#devMeta'), `${VMAX_NAME} - 32 buttons, 10 axes - USB 3344:8196`);
  assert.equal(await page.locator('#devNative').count(), 0);
  assert.equal(await page.locator('#btnGrid .gc').count(), 32);
  await pause(300);
  assert.deepEqual(requests.filter((u) => u.includes('/api/')), []);
  await page.close();
});
