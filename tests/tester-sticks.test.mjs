// The stick lab and the axis panels in the real page served by the real
// host, with simulated gamepads and a driven clock: a stick rolled around
// its limit, the tiles, the axis figures, the panel buttons and an axis
// that turns out to be a hat. With KVN_SHOTS set to a folder, the stick map
// after the roll is saved there as a picture.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';

import { pads, testerSession } from './tester-pads.mjs';

const T0 = Date.UTC(2026, 0, 5, 10, 0, 0);
const XBOX = { id: 'Xbox 360 Controller (XInput STANDARD GAMEPAD)', mapping: 'standard', buttons: 17, axes: 4 };

const session = testerSession();

async function open(desc) {
  const page = await session.open({ t0: T0, viewport: { width: 1500, height: 1400 } });
  const p = pads(page);
  await p.add(desc);
  await p.frames(2);
  const stick = (x, y, index = 0) => page.evaluate(([i, a, b]) => { kvnPads.axis(i, 0, a); kvnPads.axis(i, 1, b); }, [index, x, y]);
  return { page, p, stick };
}

const panel = (page, k = 0) => page.locator('#sticks .stickP').nth(k);
const tiles = async (page, k = 0) => panel(page, k).locator('.tile b').allTextContents();
const gauge = async (page, k = 0) => [await panel(page, k).locator('.gauge text').textContent(),
  await panel(page, k).locator('.gauge circle').nth(1).getAttribute('stroke'),
  ...(await panel(page, k).locator('.gaugeCap > *').allTextContents())];

test('a stick rolled around its limit gets a roundness verdict; tiles and axis figures follow', async () => {
  const { page, p, stick } = await open(XBOX);
  assert.deepEqual(await tiles(page), ['+0.000', '+0.000', '0%', '-', '0%']);
  assert.deepEqual(await gauge(page), ['-', '#5f7499', 'Roundness', 'roll the stick to measure']);

  // one point in the middle of each 4-degree sector, clockwise on screen from the left
  const roll = async (from, to, r = 1) => {
    for (let b = from; b < to; b++) {
      const a = ((b % 90) + 0.5) / 90 * 2 * Math.PI - Math.PI;
      await stick(r * Math.cos(a), r * Math.sin(a));
      await p.frames();
    }
  };
  await roll(0, 40);
  await p.frames(16); // the gauge follows at most every 250 ms
  assert.deepEqual(await gauge(page), ['44%', '#5f7499', 'Coverage', 'keep rolling']);
  await roll(40, 100);
  await stick(0, -1); // pushed straight up
  await p.frames(16);
  assert.deepEqual(await tiles(page), ['+0.000', '-1.000', '100%', '90°', '100%']);
  assert.deepEqual(await gauge(page), ['100', '#39e08a', 'Roundness score', 'avg error 0.0% - good']);
  const shots = process.env.KVN_SHOTS;
  if (shots) await panel(page).screenshot({ path: path.join(shots, 'stick-rolled.png') });

  const angles = [[-1, 0, '180°'], [0, 1, '270°'], [0.1, 0.1, '-'], [0.15, 0, '-'], [0.151, 0, '0°'], [-0.5, -0.25, '153°']];
  for (const [x, y, want] of angles) {
    await stick(x, y);
    await p.frames();
    assert.equal((await tiles(page))[3], want, `angle at ${x}, ${y}`);
  }
  assert.deepEqual((await tiles(page)).slice(0, 3), ['-0.500', '-0.250', '56%']);

  await p.frames(80); // the axis figures follow at most every 200 ms; jitter covers the last 60 polls
  const figures = (i) => page.locator('#axes .axisP').nth(i).locator('.axisFigs b');
  assert.deepEqual(await figures(0).allTextContents(), ['-1.00 to 1.00', '100%', '0.0000', '50 (~6-bit)']);
  assert.equal(await figures(0).nth(1).getAttribute('class'), 'ok');
  assert.equal(await figures(0).nth(2).getAttribute('class'), 'ok', 'held still, the jitter is green');
  assert.deepEqual(await figures(2).allTextContents(), ['0.00 to 0.00', '0%', '0.0000', '-']);
  assert.equal(await figures(2).nth(1).getAttribute('class'), '');
  assert.deepEqual(await page.locator('#axes .axisP').nth(0).locator('.axisHead').allInnerTexts(), ['Left stick X\naxis 0\n-0.500']);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('stick panels: Clear, another axis, + Stick; an axis that turns out to be a hat leaves the choices', async () => {
  const { page, p, stick } = await open({ id: 'Generic stick', buttons: 2, axes: 5 });
  assert.equal(await page.locator('#sticks .stickP').count(), 2, 'sticks on axes 0/1 and 2/3');
  assert.deepEqual(await panel(page).locator('select').first().locator('option').allTextContents(), ['X (0)', 'Y (1)', 'Z (2)', 'Rx (3)', 'Ry (4)']);
  assert.equal(await panel(page, 0).locator('[data-act="add"]').count(), 0);
  assert.equal(await panel(page, 1).locator('[data-act="add"]').getAttribute('title'), 'Add another stick view');

  const sweep = async () => {
    for (let b = 0; b < 30; b++) { await stick(Math.cos(b / 5), Math.sin(b / 5)); await p.frames(); }
  };
  await sweep();
  assert.notEqual((await tiles(page))[4], '0%');
  await panel(page).getByRole('button', { name: 'Clear' }).click();
  await stick(0, 0);
  await p.frames();
  assert.equal((await tiles(page))[4], '0%');
  await sweep();
  await panel(page).locator('select').nth(1).selectOption('4');
  await stick(0, 0);
  await p.frames();
  assert.equal((await tiles(page))[4], '0%', 'a new axis starts the stick afresh');
  await page.evaluate(() => kvnPads.axis(0, 4, -0.8));
  await p.frames();
  assert.deepEqual((await tiles(page)).slice(0, 2), ['+0.000', '-0.800']);

  await panel(page, 1).getByRole('button', { name: '+ Stick' }).click();
  await p.frames();
  assert.equal(await page.locator('#sticks .stickP').count(), 3);
  assert.deepEqual(await panel(page, 2).locator('select').evaluateAll((els) => els.map((e) => e.value)), ['0', '1']);
  assert.equal(await panel(page, 1).locator('[data-act="add"]').count(), 0, '+ Stick moves to the last panel');
  assert.equal(await page.evaluate(() => document.activeElement.closest('.stickP').dataset.k + ' ' + document.activeElement.dataset.act), '2 add',
    'focus stays on + Stick');

  await page.evaluate(() => kvnPads.axis(0, 3, 3.2857));
  await p.frames(2);
  assert.deepEqual(await panel(page).locator('select').first().locator('option').allTextContents(), ['X (0)', 'Y (1)', 'Z (2)', 'Ry (4)']);
  assert.deepEqual(await page.locator('#axes .axisHead b').allTextContents(), ['X (0)', 'Y (1)', 'Z (2)', 'Ry (4)']);
  // the second stick lost its Y axis to the hat: it reads the next axis
  assert.deepEqual(await panel(page, 1).locator('select').evaluateAll((els) => els.map((e) => e.value)), ['2', '4']);
  assert.deepEqual((await tiles(page, 1)).slice(0, 3), ['+0.000', '-0.800', '80%']);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});
