// The tester's measures on inputs only the host reads, in the real page with
// a driven clock: the test build of the host reads SDL virtual joysticks (a
// VMAX Prime throttle of 51 buttons, 8 axes and 2 hats that the browser does
// not see, and a stick of 20 axes that the browser shows with 16). Each host
// change is awaited in the page's own view of the device before the driven
// clock runs the frames that record it, so the times the measures see are
// the clock's alone. With KVN_SHOTS set to a folder, the host-only device's
// card is saved there as a picture.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { startHost } from './host.mjs';
import { driftSecond, launch, openPage, pads } from './tester-pads.mjs';

const T0 = Date.UTC(2026, 0, 5, 10, 0, 0);
const VMAX = 'VPC VMAX Prime Throttle';
const WIDE = { id: 'Wide Stick (Vendor: 1234 Product: 00aa)', buttons: 4, axes: 16 };

let host, browser;
before(async () => {
  host = await startHost({ binary: 'korvane_virtualpads', stdin: 'pipe' });
  browser = await launch();
  // pad 0 and pad 1 of the host, for every test of this file
  await send(`attach ${VMAX.replaceAll(' ', '_')} 3344 8196 51 8 2`, 'attach Wide_Stick 1234 00aa 4 20 0');
});
after(async () => {
  await browser?.close();
  await host?.stop();
});

const send = (...lines) => new Promise((resolve) => host.child.stdin.write(lines.join('\n') + '\n', resolve));
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Polled from here: the page's own timers wait for the driven clock. The
// limit only keeps a broken page from hanging.
async function until(page, fn, arg) {
  for (let k = 0; k < 2000; k++) {
    if (await page.evaluate(fn, arg)) return;
    await pause(10);
  }
  throw new Error('the page never showed ' + fn);
}

// The device as the page's frame loop reads it.
function device(name) {
  return pads().find((g) => g.id.startsWith(name)) || null;
}

async function open() {
  const page = await openPage(browser, host.base + '/', { t0: T0, viewport: { width: 1500, height: 1400 } });
  const p = pads(page);
  await until(page, `(${device})(${JSON.stringify(VMAX)}) && (${device})('Wide Stick')`);
  await p.frames(2);
  return { page, p };
}

async function select(page, p, name) {
  await page.locator('#tabs .tab', { has: page.locator('b', { hasText: name }) }).click();
  await p.frames();
}

// One host command per entry; returns once the page's view of the device
// reads `want` (button: true or false; axis and hat: the value), then runs a
// frame.
async function hostInput(page, p, name, [kind, pad, i, want]) {
  await send(`${kind} ${pad} ${i} ${typeof want === 'boolean' ? Number(want) : want}`);
  await until(page, ([n, k, index, w]) => {
    const g = pads().find((x) => x.id.startsWith(n));
    if (!g) return false;
    if (k === 'button') return g.buttons[index].pressed === w;
    if (k === 'axis') return Math.abs(g.axes[index] - w) < 1e-3;
    return g.native.hats[index] === w;
  }, [name, kind, i, want]);
  await p.frames();
}

test('switch bounce on a button past 32 of a device only the host sees', async () => {
  const { page, p } = await open();
  // devices only the host reads have no browser slot to number
  assert.deepEqual(await page.locator('#tabs .tab small').allTextContents(), ['Detected - native', 'Generic device - native']);
  await select(page, p, 'VMAX');
  // a release and a new press one frame (16 ms) apart: a double press
  for (const down of [true, false, true, false]) await hostInput(page, p, VMAX, ['button', 0, 40, down]);
  await p.frames(10); // the side panel redraws at most every 150 ms
  assert.equal(await p.text('#bounceTxt'), '41 (1x)');
  assert.equal(await p.cls('#btnGrid .gc:nth-child(41)'), 'gc tested chat');
  assert.equal(await p.text('#btnGrid .gc:nth-child(41) small'), '2 / 1x');
  assert.equal(await p.text('#lastp'), '41Button 41 - pressed 2x');
  assert.equal(await p.tag('41').getAttribute('class'), 'tag ok');
  const shots = process.env.KVN_SHOTS;
  if (shots) await page.locator('#devMeta').locator('xpath=..').screenshot({ path: path.join(shots, 'native-host-only.png') });
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

const panel = (page, k) => page.locator('#sticks .stickP').nth(k);
const tiles = (page, k) => panel(page, k).locator('.tile b').allTextContents();

test('axis panels and the stick lab read axes only the host has: past the browser\'s 16, and every axis of a host-only device', async () => {
  const cases = [
    // device, the browser's own gamepad or none, host pad, the two axes a stick shows, the axis panel's name
    { name: 'Wide Stick', tab: 'Wide Stick', browserPad: WIDE, pad: 1, x: 18, y: 19, head: 'Axis (19)' },
    { name: VMAX, tab: 'VMAX', browserPad: null, pad: 0, x: 6, y: 7, head: 'Dial DL' },
  ];
  for (const c of cases) {
    const { page, p } = await open();
    if (c.browserPad) await p.add(c.browserPad);
    await select(page, p, c.tab);
    assert.match(await page.locator('#devMeta').textContent(), / - native$/, c.name);
    const stick = panel(page, 0);
    await stick.locator('select').nth(0).selectOption(String(c.x));
    await stick.locator('select').nth(1).selectOption(String(c.y));
    await p.frames();
    for (const v of [-1, 1, 0.5]) {
      await hostInput(page, p, c.name, ['axis', c.pad, c.x, -v]);
      await hostInput(page, p, c.name, ['axis', c.pad, c.y, v]);
    }
    assert.deepEqual((await tiles(page, 0)).slice(0, 2), ['-0.500', '+0.500'], c.name);
    await p.frames(15); // the axis figures follow at most every 200 ms
    const axisPanel = page.locator('#axes .axisP').filter({ has: page.locator('.axisHead b', { hasText: new RegExp(`^${c.head.replace(/[()]/g, '\\$&')}$`) }) });
    assert.deepEqual(await axisPanel.locator('.axisFigs b').evaluateAll((els) => els.slice(0, 2).map((e) => e.textContent)), ['-1.00 to 1.00', '100%'], c.name);
    assert.deepEqual(page.kvnErrors, [], c.name);
    for (const a of [c.x, c.y]) await hostInput(page, p, c.name, ['axis', c.pad, a, 0]);
    await page.close();
  }
});


test('a drift test on the stick of a device only the host sees, and the saved report with every button and axis of both devices', async () => {
  const { page, p } = await open();
  await p.add(WIDE);
  await select(page, p, 'VMAX');
  await hostInput(page, p, VMAX, ['axis', 0, 0, 0.1]);
  await hostInput(page, p, VMAX, ['axis', 0, 3, -1]);
  await hostInput(page, p, VMAX, ['button', 0, 50, true]);
  await hostInput(page, p, VMAX, ['button', 0, 50, false]);
  await hostInput(page, p, VMAX, ['hat', 0, 1, 2]);
  await hostInput(page, p, VMAX, ['hat', 0, 1, 0]);
  await page.click('#btnDrift');
  for (let k = 0; k < 8; k++) await driftSecond(page, p);
  assert.equal(await page.locator('#overlay').getAttribute('class'), 'overlay');
  const rows = await page.locator('#driftResult tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
  assert.deepEqual(rows.map((r) => [r[0], r[1], r[4], r[5]]), [
    ['Mini-stick X', '0.100', 'Drift', '12%'],
    ['Mini-stick Y', '0.000', 'Clean', '2%'],
    ['Z (2)', '0.000', 'Clean', '2%'],
    ['Left lever (RX)', '-1.000', 'At end stop - skipped', '-'],
    ['Right lever (RY)', '0.000', 'Clean', '2%'],
    ['Aux lever (RZ)', '0.000', 'Clean', '2%'],
    ['Dial SR', '0.000', 'Clean', '2%'],
    ['Dial DL', '0.000', 'Clean', '2%'],
  ]);

  await hostInput(page, p, 'Wide Stick', ['axis', 1, 19, 1]);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#btnReport')]);
  const lines = fs.readFileSync(await download.path(), 'utf8').split('\r\n');
  const section = (name) => lines.slice(lines.indexOf('DEVICE: ' + name), lines.indexOf('', lines.indexOf('STICKS', lines.indexOf('DEVICE: ' + name))));
  const vmax = section('VIRPIL VPC VMAX Prime Throttle');
  assert.deepEqual(vmax.slice(1, 3), [
    `Reported as: ${VMAX} (Vendor: 3344 Product: 8196)`,
    'Buttons: 51  Axes: 10  Mapping: none  Source: native',
  ]);
  assert.equal(vmax.filter((l) => /^ {2}[ \d]{3} {2}/.test(l)).length, 51, 'a line per button');
  assert.ok(vmax.includes('   51  mode switch position'));
  assert.ok(vmax.includes('   41  NOT HIT  ' + '41'.padEnd(22) + ' presses 0'));
  assert.ok(vmax.includes('  Hat / POV on axis 9 directions seen: R'));
  assert.ok(vmax.includes('  ' + 'Dial DL'.padEnd(18) + ' min 0.000  max 0.000  travel 0%  jitter 0.0000  steps 1'));
  assert.ok(vmax.includes('  axis 8  hat / POV'));
  assert.ok(vmax.includes('  ' + 'Mini-stick X'.padEnd(18) + ' rest 0.100  worst 0.100  wander 0.000  DRIFT  suggested deadzone 12%'));
  const wide = section('Wide Stick');
  assert.equal(wide[2], 'Buttons: 4  Axes: 20  Mapping: none  Source: native');
  assert.match(wide.find((l) => l.startsWith('  Axis (19)')), /^ {2}Axis \(19\) +min 0\.000 {2}max 1\.000 {2}travel 50%/);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});
