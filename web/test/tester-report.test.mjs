// The session summary and the saved report in Node: a fixed session's
// report compared line by line with fixtures/report.txt, the file name in
// UTC, and the summary's list of buttons not yet pressed.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { driftRows } from '../tester/measures.js';
import { reportName, reportText, summaryHTML, summaryOf } from '../tester/report.js';
import { newSession, track } from '../tester/session.js';

globalThis.window = { localStorage: { getItem: () => null, setItem: () => {} } };

const gamepad = (id, mapping, nb, axes) => ({
  id, mapping, index: 0, timestamp: 1,
  buttons: Array.from({ length: nb }, () => ({ pressed: false, value: 0 })),
  axes: axes.slice(),
});

// An X56 stick after some testing: presses and a double press, a hat, swept
// axes, a drift result and one measured stick.
function x56Session() {
  const gp = gamepad('Logitech X56 Stick (Vendor: 0738 Product: 2221)', '', 17, [0, 0, 0, 0, 0, 0, 3.2857]);
  const s = newSession(gp);
  let t = 1000;
  const press = (b) => {
    gp.buttons[b].pressed = true; track(gp, s, t += 50, true);
    gp.buttons[b].pressed = false; track(gp, s, t += 16, true);
  };
  for (const b of [0, 0, 1, 3, 14]) press(b);
  press(6);
  // a second press of button 7 seen 16 ms after its release poll: a double press
  gp.buttons[6].pressed = true; track(gp, s, t += 16, true);
  gp.buttons[6].pressed = false; track(gp, s, t += 16, true);
  // the hat on axis 6 pressed up, right, down-left
  for (const v of [-1, -3 / 7, 3 / 7]) { gp.axes[6] = v; track(gp, s, t += 16, true); }
  for (let k = 0; k <= 100; k++) {
    gp.axes[0] = -1 + k / 50; // swept end to end in 101 steps
    gp.axes[1] = 0.5 * Math.sin(k / 10);
    gp.axes[5] = 0.001 * (k % 3);
    track(gp, s, t += 16, true);
  }
  s.rate = 249.6;
  s.drift = driftRows([[0.01, 0.012, 0.011], [-0.04, -0.035], [-1, -1], [0, 0.3], [0.2], [0.001, -0.001], [0]], s.hat);
  for (let b = 0; b < 90; b++) s.sticks[0].bins[b] = b % 3 ? 1.02 : 0.98;
  return s;
}

// A generic pad on standard mapping, untouched.
function plainSession() {
  return newSession(gamepad('Generic USB Joystick (STANDARD GAMEPAD Vendor: 1234 Product: abcd)', 'standard', 2, [0, 0]));
}

test('the report of two sessions, line by line', () => {
  window.localStorage.getItem = (k) => (k.endsWith('abcd)') ? 'none' : null);
  const text = reportText([x56Session(), plainSession()], '31/01/2026, 23:59:59');
  const want = fs.readFileSync(new URL('./fixtures/report.txt', import.meta.url), 'utf8').replace(/\n$/, '').split('\n');
  assert.ok(!/[^\r]\n/.test(text), 'every line ends with CR LF');
  const got = text.split('\r\n');
  for (let k = 0; k < Math.max(got.length, want.length); k++) assert.equal(got[k], want[k], `line ${k + 1}`);
});

test('a report without gamepads holds the header and the closing line', () => {
  assert.deepEqual(reportText([], 'now').split('\r\n'),
    ['Korvane 1.5.0 report', 'Generated: now', '', 'Korvane by Halvorn, makers of flight controls and printable binding kits.']);
});

test('the file name carries the UTC time', () => {
  assert.equal(reportName(new Date(Date.UTC(2025, 0, 31, 23, 59, 59, 900))), 'controller-report-2025-01-31-23-59-59.txt');
  assert.equal(reportName(new Date('2026-07-04T01:02:03+09:00')), 'controller-report-2026-07-03-16-02-03.txt');
});

test('summary: buttons not yet pressed, double presses, short axes and the drift verdict', () => {
  const cases = [
    // buttons, tested, expected list
    [17, 0, 'Button 1, Button 2, Button 3, Button 4, Button 5, Button 6, Button 7, Button 8, Button 9, Button 10, Button 11, Button 12, Button 13, Button 14, Button 15, Button 16, Button 17'],
    [18, 0, Array.from({ length: 18 }, (_, k) => 'Button ' + (k + 1)).join(', ')],
    [20, 0, Array.from({ length: 18 }, (_, k) => 'Button ' + (k + 1)).join(', ') + ' ...'],
    [21, 1, Array.from({ length: 18 }, (_, k) => 'Button ' + (k + 2)).join(', ') + ' ...'],
    [3, 3, ''],
  ];
  for (const [nb, tested, want] of cases) {
    const s = newSession(gamepad('Pad', '', nb, [0, 0, 0]));
    for (let i = 0; i < tested; i++) s.tested[i] = true;
    const f = summaryOf(s);
    assert.deepEqual([f.buttons, f.untested], [tested + '/' + nb, want], `${nb} buttons`);
  }
  const s = x56Session();
  const f = summaryOf(s);
  assert.deepEqual([f.device, f.bounced, f.short, f.drift], ['Logitech X56 Stick', 'H1 (7) (1x)', 'Stick Y', ['bad', 'drift found']]);
  const html = summaryHTML(s);
  assert.match(html, /^<div>Device: <b>Logitech X56 Stick<\/b><\/div><div>Buttons: <b>4\/14<\/b> confirmed - not yet pressed: B, D, LVR, H1 \(8\), H1 \(9\)/);
  assert.match(html, /<div>Double presses: <span class="bad">H1 \(7\) \(1x\)<\/span><\/div>/);
  assert.match(html, /<div>Drift test: <span class="bad">drift found<\/span><\/div>$/);
  s.drift = driftRows([[-1], [0, 0.5]]);
  assert.deepEqual(summaryOf(s).drift, ['ok', 'clean'], 'only parked and moved axes');
  const plain = summaryHTML(plainSession());
  assert.match(plain, /Double presses: none<\/div><div>Axes not reaching full travel: none so far<\/div><div>Drift test: not run yet<\/div>$/);
});

test('hat directions are reported per hat for any device, selected or not', () => {
  window.localStorage.getItem = () => null;
  const cases = [
    // name, axis values at connection, polls of [axis, value], the report's hat lines
    ['a generic device with one hat', [0, 0, 3.2857], [[2, -1], [2, 3.2857], [2, -3 / 7]],
      ['  Hat / POV directions seen: U R']],
    ['a hat never pressed', [0, 0, 3.2857], [], ['  Hat / POV directions seen: none']],
    ['an axis found to be a hat later, then pressed', [0, 0, 0], [[2, 3.2857], [2, 1 / 7]],
      ['  Hat / POV directions seen: D']],
    ['two hats', [3.2857, 0, 3.2857], [[0, 5 / 7], [2, -1], [2, 1]],
      ['  Hat / POV on axis 0 directions seen: L', '  Hat / POV on axis 2 directions seen: U UL']],
  ];
  for (const [name, axes, polls, want] of cases) {
    for (const selected of [true, false]) {
      const gp = gamepad('Generic USB Joystick (Vendor: 1234 Product: abcd)', '', 2, axes);
      const s = newSession(gp);
      let t = 1000;
      for (const [a, v] of polls) { gp.axes[a] = v; track(gp, s, t += 16, selected); }
      const lines = reportText([s], 'now').split('\r\n').filter((l) => l.startsWith('  Hat / POV'));
      assert.deepEqual(lines, want, `${name}, ${selected ? 'selected' : 'in the background'}`);
    }
  }
});
