// The drift test in the real page served by the real host, with simulated
// gamepads and a driven clock: the overlay's countdown, the result's pills
// and table, the deadzone on the stick map and the summary's verdict, and a
// run that stops when its pad goes away. With KVN_SHOTS set to a folder,
// the stick map with its deadzone is saved there as a picture.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';

import { driftSecond, pads, testerSession } from './tester-pads.mjs';

const T0 = Date.UTC(2026, 0, 5, 10, 0, 0);
const PAD = { id: 'Generic stick', buttons: 4, axes: 6 };

const session = testerSession();

async function open(...descs) {
  const page = await session.open({ t0: T0, viewport: { width: 1500, height: 1400 } });
  const p = pads(page);
  for (const d of descs) await p.add(d);
  await p.frames(2);
  return { page, p };
}


const overlay = async (page) => [await page.locator('#overlay').getAttribute('class'),
  ...(await page.locator('#overlay .ovBox > div').allTextContents())];

test('countdown 3, 2, 1 then 5 seconds of samples; verdicts, pills, deadzone and summary', async () => {
  const { page, p } = await open({ ...PAD, axisValues: [0.02, -0.05, -1, 0, 0.1, 0] });
  await page.click('#btnDrift');
  assert.deepEqual(await overlay(page), ['overlay on', 'Let go of the controller', '3', 'Starting in...']);
  const counts = [await page.locator('#ovCount').textContent()];
  let measuring = null;
  for (let k = 1; k <= 8; k++) {
    await driftSecond(page, p);
    if (k === 3) measuring = await overlay(page);
    // the fourth axis wanders while measuring
    if (k >= 4 && k <= 6) await page.evaluate((v) => kvnPads.axis(0, 3, v), k % 2 ? 0.15 : -0.15);
    if ((await page.locator('#overlay').getAttribute('class')) === 'overlay on') counts.push(await page.locator('#ovCount').textContent());
  }
  assert.deepEqual(counts, ['3', '2', '1', '5', '4', '3', '2', '1']);
  assert.deepEqual(measuring, ['overlay on', 'Measuring - hands off', '5', 'seconds left']);
  assert.equal(await page.locator('#overlay').getAttribute('class'), 'overlay');

  const head = page.locator('#driftResult .driftHead .pill');
  assert.deepEqual(await head.allTextContents(), ['1 axis with drift', '1 axis with slight drift', '1 axis moved - keep hands off and retry']);
  assert.deepEqual(await head.evaluateAll((els) => els.map((e) => e.className)), ['pill bad', 'pill warn', 'pill']);
  assert.deepEqual(await page.locator('#driftResult th').allTextContents(), ['Axis', 'Rest', 'Worst', 'Wander', 'Result', 'Deadzone']);
  const rows = await page.locator('#driftResult tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
  assert.equal(rows.length, 6);
  assert.deepEqual(rows.map((r) => [r[0], r[1], r[2], r[4], r[5]]), [
    ['X (0)', '0.020', '0.020', 'Clean', '4%'],
    ['Y (1)', '-0.050', '0.050', 'Slight drift', '7%'],
    ['Z (2)', '-1.000', '1.000', 'At end stop - skipped', '-'],
    ['Rx (3)', rows[3][1], rows[3][2], 'Moved - run again', '-'],
    ['Ry (4)', '0.100', '0.100', 'Drift', '12%'],
    ['Rz (5)', '0.000', '0.000', 'Clean', '2%'],
  ]);
  assert.match(await page.locator('#driftResult .driftNote').textContent(), /^Rest = average resting value \(0\.000 is perfect centre\)\./);

  await page.evaluate(() => { kvnPads.axis(0, 3, 0); kvnPads.axis(0, 0, 0.6); kvnPads.axis(0, 1, -0.3); });
  await p.frames(40);
  assert.equal(await page.locator('#summary div').last().textContent(), 'Drift test: drift found');
  assert.equal(await page.locator('#summary div:last-child span').getAttribute('class'), 'bad');
  const shots = process.env.KVN_SHOTS;
  if (shots) await page.locator('#sticks .stickP').first().screenshot({ path: path.join(shots, 'stick-deadzone.png') });
  // the first stick's deadzone disc (7 %, the larger of 4 and 7) tints its centre red;
  // the second stick's axes got no suggestion (an end stop and a moved axis)
  const reds = await page.locator('#sticks canvas').evaluateAll((cs) => cs.map((c) => {
    const C = c.width / 2; const off = 0.035 * 0.4 * c.width;
    return c.getContext('2d').getImageData(Math.round(C - off), Math.round(C + off), 1, 1).data[0];
  }));
  assert.ok(reds[0] > reds[1] + 20, `the deadzone disc tints the centre red (${reds})`);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('a run stops, says so and lets go of the page when its pad goes away', async () => {
  const cases = [
    // what happens, after how many ms from the click
    // name, seconds after the click
    ['the selected pad is unplugged during the countdown', 1],
    ['the selected pad is unplugged while measuring', 5],
  ];
  for (const [name, at] of cases) {
    const { page, p } = await open({ ...PAD, index: 0 }, { ...PAD, id: 'Other stick', index: 1 });
    await page.click('#btnDrift');
    for (let k = 0; k < at; k++) await driftSecond(page, p);
    assert.equal(await page.locator('#overlay').getAttribute('class'), 'overlay on', name);
    // the page behind takes no keyboard focus either
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => Boolean(document.activeElement.closest('main, header'))), false, name);
    await p.remove(0);
    await p.frames(2);
    assert.equal(await page.locator('#overlay').getAttribute('class'), 'overlay', name);
    assert.match(await page.locator('#driftResult').textContent(), /^Drift test stopped: /, name);
    assert.deepEqual(await page.evaluate(() => [document.querySelector('main').inert, document.querySelector('header').inert]), [false, false], name);
    assert.deepEqual(await page.locator('#tabs .tab b').allTextContents(), ['Other stick'], name);
    for (let k = 0; k < 9; k++) await driftSecond(page, p);
    assert.equal(await page.locator('#overlay').getAttribute('class'), 'overlay', name);
    assert.equal(await page.evaluate(() => sess().drift), null, name);
    // the page answers clicks again: a new run on the remaining pad finishes
    await page.click('#btnDrift');
    for (let k = 0; k < 8; k++) await driftSecond(page, p);
    assert.equal(await page.locator('#driftResult .driftHead .pill').first().textContent(), 'No drift detected', name);
    assert.deepEqual(page.kvnErrors, [], name);
    await page.close();
  }
});

// Frames of the driven clock that come `gaps` ms apart: a jump fires the
// one frame that was due, at its end.
async function slowFrames(page, gaps) {
  for (const gap of gaps) await page.clock.fastForward(gap);
}

const hidePage = (page, hidden) => page.evaluate((h) => {
  if (h) Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
  else delete document.visibilityState;
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

test('hidden means the page was hidden or its frames stopped; a new run then finishes', async () => {
  const HIDDEN = 'Drift test stopped: the window was hidden while measuring. Keep Korvane in view and run it again.';
  const cases = [
    // name, what happens 2 s into measuring
    ['no frames for 3 s while the clock runs on', (page) => slowFrames(page, [3000])],
    ['the page reports itself hidden', (page) => hidePage(page, true)],
    ['the page is hidden during the countdown', null],
  ];
  for (const [name, hide] of cases) {
    const { page, p } = await open(PAD);
    await page.click('#btnDrift');
    if (hide) {
      for (let k = 0; k < 5; k++) await driftSecond(page, p); // the countdown, then 2 s of samples
      assert.equal(await page.locator('#overlay').getAttribute('class'), 'overlay on', name);
      await hide(page, p);
    } else {
      await driftSecond(page, p);
      await hidePage(page, true);
    }
    // stopped at once, without waiting for a frame
    assert.equal(await page.locator('#overlay').getAttribute('class'), 'overlay', name);
    assert.equal(await page.locator('#driftResult').textContent(), HIDDEN, name);
    assert.equal(await page.evaluate(() => sess().drift), null, name);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'btnDrift', `${name}: focus goes back to the button`);
    await hidePage(page, false);
    await page.click('#btnDrift');
    for (let k = 0; k < 8; k++) await driftSecond(page, p);
    assert.equal(await page.locator('#driftResult .driftHead .pill').first().textContent(), 'No drift detected', name);
    assert.equal(await page.locator('#driftResult .driftStop').count(), 0, `${name}: a finished run clears the stop message`);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'btnDrift', name);
    assert.deepEqual(page.kvnErrors, [], name);
    await page.close();
  }
});

test('slow frames in plain view are no hidden window: the result comes with the frame rate seen', async () => {
  const { page, p } = await open({ ...PAD, axisValues: [0.02, 0, 0, 0, 0, 0] });
  await page.click('#btnDrift');
  for (let k = 0; k < 3; k++) await driftSecond(page, p);
  // a busy PC: frames 117 to 950 ms apart for the five seconds
  await slowFrames(page, [117, 950, 300, 600, 117, 950, 450, 800, 700, 300]);
  assert.equal(await page.locator('#overlay').getAttribute('class'), 'overlay');
  const note = await page.locator('#driftResult .driftSlow').textContent();
  const m = /^Frames came slowly during the test \(about (\d+) a second, up to (\d+) ms apart\), so each axis was read only (\d+) times and short twitches may be missed\. Close other programs \(the game too, if it runs\) and keep Korvane in front, then run the test again for a surer result\.$/.exec(note);
  assert.ok(m, note);
  assert.equal(Number(m[1]), 2);
  assert.ok(Number(m[2]) >= 950 && Number(m[2]) < 970, note);
  assert.equal(await page.locator('#driftResult .driftStop').count(), 0);
  assert.deepEqual((await page.locator('#driftResult tbody tr').first().locator('td').allTextContents()).slice(0, 2), ['X (0)', '0.020']);

  // Frames so rare that too few samples came: the run stops and says why.
  await page.click('#btnDrift');
  for (let k = 0; k < 3; k++) await driftSecond(page, p);
  await slowFrames(page, [1900, 1900, 1900]);
  assert.equal(await page.locator('#overlay').getAttribute('class'), 'overlay');
  assert.match(await page.locator('#driftResult .driftStop').textContent(),
    /^Drift test stopped: frames came too slowly to judge the axes \(fewer than one a second, up to 19\d\d ms apart\)\. Close other programs/);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('when the pad under test is unplugged, the stop message and the next pad\'s own result show together', async () => {
  const { page, p } = await open({ ...PAD, index: 0 }, { ...PAD, id: 'Other stick', index: 1, axisValues: [0.1, 0, 0, 0, 0, 0] });
  await page.locator('#tabs .tab').nth(1).click();
  await page.click('#btnDrift');
  for (let k = 0; k < 8; k++) await driftSecond(page, p);
  await page.locator('#tabs .tab').nth(0).click();
  await page.click('#btnDrift');
  await driftSecond(page, p);
  await p.remove(0);
  await p.frames(2);
  assert.match(await page.locator('#driftResult .driftStop').textContent(), /^Drift test stopped: the controller under test was disconnected/);
  assert.deepEqual(await page.locator('#driftResult .driftHead .pill').allTextContents(), ['1 axis with drift']);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});
