// The button test in the real page served by the real host, with simulated
// gamepads and a driven clock: tags, double presses, triggers, mode
// switches, chips, hats, axis rings and a pad without buttons.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { pads, testerSession } from './tester-pads.mjs';

const T0 = Date.UTC(2026, 0, 5, 10, 0, 0);
const XBOX = { id: 'Xbox 360 Controller (XInput STANDARD GAMEPAD)', mapping: 'standard', buttons: 17, axes: 4 };
const X56T = { id: 'Saitek X56 Throttle (Vendor: 0738 Product: a221)', buttons: 36, axes: 8 };
const HAT_REST = 3.2857;

const session = testerSession();

async function open(desc) {
  const page = await session.open({ t0: T0 });
  const p = pads(page);
  await p.add(desc);
  await p.frames(2);
  return { page, p };
}

test('a held button lights its tag, a tested one turns green, a quick second press is a double press', async () => {
  const { page, p } = await open(XBOX);
  const tap = async (b, gapFrames) => {
    await p.button(0, b, true); await p.frames();
    await p.button(0, b, false); await p.frames(gapFrames);
  };
  await p.button(0, 0, true);
  await p.frames();
  assert.equal(await p.tag('A').getAttribute('class'), 'tag on');
  await p.frames(10); // the side panel redraws at most every 150 ms
  assert.equal(await p.text('#lastp'), 'AButton 1 - pressed 1x');
  await p.button(0, 0, false);
  await p.frames(10);
  assert.equal(await p.tag('A').getAttribute('class'), 'tag ok');
  assert.equal(await p.text('#bounceTxt'), 'None', 'the first press is never a double press');

  // Frames come every 16 ms: a press seen two frames after the release
  // poll is 32 ms later, three frames 48 ms.
  await tap(1, 2);
  await p.button(0, 1, true); await p.frames(); await p.button(0, 1, false); await p.frames();
  await tap(3, 3);
  await p.button(0, 3, true); await p.frames(); await p.button(0, 3, false); await p.frames(10);
  assert.equal(await p.text('#bounceTxt'), 'B (1x)');
  assert.equal(await p.cls('#btnGrid .gc:nth-child(2)'), 'gc tested chat');
  assert.equal(await p.text('#btnGrid .gc:nth-child(2) small'), '2 / 1x');
  assert.equal(await p.text('#btnGrid .gc:nth-child(4) small'), '2');

  // The 35 ms limit itself, on polls at exact times.
  const pressGaps = await page.evaluate(() => {
    const gp = pad(); const s = sess();
    const out = [];
    for (const [b, gap] of [[4, 34], [5, 35]]) {
      let t = 100000;
      for (const down of [true, false]) { kvnPads.button(0, b, down); track(gp, s, t, true); t += 50; }
      t += gap - 50;
      kvnPads.button(0, b, true); track(gp, s, t, true);
      kvnPads.button(0, b, false); track(gp, s, t + 50, true);
      out.push([s.presses[b], s.bounces[b]]);
    }
    return out;
  });
  assert.deepEqual(pressGaps, [[2, 1], [2, 0]]);

  // An analogue trigger counts from just past half travel, without lighting the tab's dot.
  await p.button(0, 6, false, 0.4);
  await p.frames();
  assert.equal(await p.tag('LT').getAttribute('class'), 'tag idle');
  await p.button(0, 6, false, 0.6);
  await p.frames();
  assert.equal(await p.tag('LT').getAttribute('class'), 'tag on');
  assert.equal(await page.locator('#stage .tag .abar i').first().evaluate((e) => e.style.width), '60%');
  assert.equal(await p.cls('#tabs .tab .dot'), 'dot');
  await p.button(0, 0, true);
  await p.frames();
  assert.equal(await p.cls('#tabs .tab .dot'), 'dot on');
  await p.button(0, 0, false);
  await p.frames(10);
  assert.equal(await p.text('#progTxt'), '6 / 17');
  assert.equal(await p.text('#progSub'), '11 still to press');
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('mode switch positions: never held, never the last input, not counted, green once all seen', async () => {
  const { page, p } = await open(X56T);
  await p.button(0, 0, true); await p.frames(); await p.button(0, 0, false); await p.frames();
  for (const b of [33, 34, 35]) {
    await p.button(0, b, true);
    await p.frames(10);
    assert.equal(await p.tag('MD').getAttribute('class'), b === 35 ? 'tag ok' : 'tag idle');
    await p.button(0, b, false);
  }
  await p.frames(10);
  assert.equal(await p.text('#lastp'), 'EButton 1 - pressed 1x');
  assert.equal(await p.text('#progTxt'), '1 / 33');
  assert.equal(await p.text('#progSub'), '32 still to press - mode switch positions not counted');
  assert.equal(await page.locator('#otherWrap').isVisible(), false, 'every button sits on the picture');
  await page.close();
});

test('buttons off the picture become chips; mode positions read M15 to M17', async () => {
  const { page, p } = await open({ id: 'Logitech X56 Stick (Vendor: 0738 Product: 2221)', buttons: 17, axes: 6 });
  const chips = page.locator('#otherChips .chip');
  assert.deepEqual(await chips.allTextContents(), ['M15', 'M16', 'M17']);
  assert.equal(await chips.first().getAttribute('title'), 'Mode switch position (always one held)');
  await p.button(0, 14, true);
  await p.frames();
  assert.equal(await chips.first().getAttribute('class'), 'chip d');
  await p.button(0, 14, false);
  await p.frames();
  assert.equal(await chips.first().getAttribute('class'), 'chip t');
  assert.equal(await p.tag('STK').getAttribute('title'), 'STK - button 4 - axes 3 / 4');
  await page.close();
});

test('hat tags: the four main directions make a hat green; the SOL-R "40" also through its button', async () => {
  const dirs = { U: -1, UR: -5 / 7, R: -3 / 7, D: 1 / 7, L: 5 / 7 };
  const point = async (p, axis, names) => {
    for (const d of names) { await p.axis(0, axis, dirs[d]); await p.frames(); }
    await p.axis(0, axis, HAT_REST); await p.frames();
  };
  const twcs = await open({ id: 'Thrustmaster TWCS Throttle', buttons: 14, axes: 10, axisValues: [0, 0, 0, 0, 0, 0, 0, 0, 0, HAT_REST] });
  await twcs.p.axis(0, 9, dirs.U);
  await twcs.p.frames();
  assert.equal(await twcs.p.tag('POV').getAttribute('class'), 'tag on');
  await twcs.p.frames(10);
  assert.equal(await twcs.p.text('#lastp'), 'Hat UPOV on axis 9');
  await point(twcs.p, 9, ['UR', 'R', 'D']);
  assert.equal(await twcs.p.tag('POV').getAttribute('class'), 'tag idle');
  assert.equal(await twcs.page.locator('#stage .pv[data-d="UR"]').getAttribute('class'), 'pv t');
  await point(twcs.p, 9, ['L']);
  assert.equal(await twcs.p.tag('POV').getAttribute('class'), 'tag ok');
  await twcs.page.close();

  const solr = { id: 'SOL-R (Vendor: 044f Product: 0422)', buttons: 40, axes: 8, axisValues: [0, 0, 0, 0, 0, 0, 0, HAT_REST] };
  const byButton = await open(solr);
  await byButton.p.button(0, 39, true); await byButton.p.frames();
  await byButton.p.button(0, 39, false); await byButton.p.frames();
  assert.equal(await byButton.p.tag('40').getAttribute('class'), 'tag ok');
  await byButton.page.click('#btnReset');
  await byButton.p.frames();
  assert.equal(await byButton.p.tag('40').getAttribute('class'), 'tag idle', 'reset forgets the button');
  await point(byButton.p, 7, ['U', 'R', 'D', 'L']);
  assert.equal(await byButton.p.tag('40').getAttribute('class'), 'tag ok');
  await byButton.page.close();
});

test('an axis ring turns green once the axis covered more than 1.8 of its range; a missing axis never counts', async () => {
  const { page, p } = await open({ id: 'VPC Stick CDT-AeroMax R', buttons: 36, axes: 6 });
  await p.axis(0, 0, -0.95);
  await p.frames();
  await p.axis(0, 0, 0.85);
  await p.frames();
  assert.equal(await p.tag('X').getAttribute('class'), 'tag idle');
  await p.axis(0, 0, 0.9);
  await p.frames();
  assert.equal(await p.tag('X').getAttribute('class'), 'tag ok');
  assert.equal(await p.tag('X').locator('.arc').getAttribute('stroke-dashoffset'), '4.7');
  assert.equal(await p.tag('SL').getAttribute('class'), 'tag idle');
  assert.equal(await p.tag('SL').locator('.arc').getAttribute('stroke-dashoffset'), '94.2');
  await page.close();
});

test('a pad without buttons and without a profile', async () => {
  const { page } = await open({ id: 'Rudder pedals (Vendor: 1234 Product: 0001)', buttons: 0, axes: 3 });
  const p = pads(page);
  assert.equal(await p.text('#progTxt'), '0 / 0');
  assert.equal(await p.text('#progRing text'), '-');
  assert.equal(await p.text('#progSub'), '0 still to press');
  assert.equal(await p.text('#stage'), 'No picture for this device yet.Pick the matching controller in Shown as above, or use the button chips on the right.');
  assert.equal(await p.text('#credit'), '');
  assert.equal(await page.locator('#otherWrap').isVisible(), false);
  assert.equal(await p.text('#tabs .tab small'), 'Generic device - #1');
  await page.close();
});
