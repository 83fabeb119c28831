// The tester's pure logic in Node: detection, names, hat directions, press
// and bounce counting, progress and report counting.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PROFILE_KEY, axisName, btnName, cleanName, detect, vidpid } from '../profiles/match.js';
import { KVN_PROFILES } from '../profiles/table.js';
import { pictureWidth, tagTitle } from '../tester/pictures.js';
import { HATV, carrySession, countReport, hatAxes, hatDir, newSession, newStick, progressOf, track } from '../tester/session.js';

// Browser storage stand-in for the stored "Shown as" choices.
const store = new Map();
globalThis.window = { localStorage: { getItem: (k) => (store.has(k) ? store.get(k) : null), setItem: (k, v) => store.set(k, String(v)) } };

const gamepad = (id, mapping = '', nb = 4, na = 2) => ({
  id, mapping, index: 0, timestamp: 1,
  buttons: Array.from({ length: nb }, () => ({ pressed: false, value: 0 })),
  axes: new Array(na).fill(0),
});
const key = (gp) => (detect(gp) || { key: null }).key;

test('detection: vendor and product, name patterns, standard mapping', () => {
  const cases = [
    ['Logitech X56 Throttle (Vendor: 0738 Product: 2221)', '', 'x56stick'],
    ['some stick (vendor:0738 product:2221)', '', 'x56stick'],
    ['0738-a221-Saitek Pro Flight X-56 Rhino', '', 'x56throttle'],
    ['Saitek X-56 Rhino Stick', '', 'x56stick'],
    ['Xbox 360 Controller (XInput STANDARD GAMEPAD)', 'standard', 'xbox'],
    ['Generic pad (STANDARD GAMEPAD Vendor: 1234 Product: 5678)', 'standard', 'xbox'],
    ['Wireless Controller (STANDARD GAMEPAD Vendor: 054c Product: 0ce6)', 'standard', 'ps5'],
    ['Pad 054c', 'standard', 'ps5'],
    ['Xbox Wireless Controller', '', null],
    ['T.16000M (Vendor: 044f Product: b10a)', '', 't16r'],
    ['t16000m', '', 't16r'],
    ['T 16000M joystick', '', 't16r'],
    ['Thrustmaster TWCS Throttle (Vendor: 044f Product: b687)', '', 'twcs'],
    ['SOL-R (Vendor: 044f Product: 0422)', '', 'solrR'],
    ['SOL-R (Vendor: 044f Product: 042A)', '', 'solrL'],
    ['044f-0447-SOL-R 6', '', 'solr6'],
    ['Logitech G Pro Flight Yoke System', '', 'gpro'],
    ['Pad (Vendor: 06a3 Product: 0bac)', '', 'gpro'],
    ['L-VPC Stick CDT-AeroMax', '', 'vpAeroL'],
    ['VPC Stick CDT-AeroMax L', '', 'vpAeroL'],
    ['VPC Stick CDT-AeroMax R', '', 'vpAeroR'],
    ['VPC Stick CDT-AeroMax', '', 'vpAeroR'],
    ['Stick (Vendor: 3344 Product: 44c4)', '', 'vpAeroR'],
    ['VPC Stick CDT-AEROMAX RZ', '', 'vpAeroRZ'],
    ['VPC Stick CDT-Aero-Max-RZ', '', 'vpAeroRZ'],
    ['VPC Stick CDT-AeroMax LZ', '', 'vpAeroLZ'],
    ['VPC VMAX Prime Throttle', '', 'vmax'],
    ['Throttle (Vendor: 3344 Product: 8196)', '', 'vmax'],
    ['Unknown stick (Vendor: 1234 Product: 5678)', '', null],
  ];
  for (const [id, mapping, want] of cases) assert.equal(key(gamepad(id, mapping)), want, id);
});

test('detection: a stored choice comes first', () => {
  const id = 'Logitech X56 Stick (Vendor: 0738 Product: 2221)';
  const cases = [['none', null], ['t16l', 't16l'], ['no-such-profile', null]];
  for (const [stored, want] of cases) {
    store.set(PROFILE_KEY + id, stored);
    assert.equal(key(gamepad(id)), want, stored);
  }
  store.delete(PROFILE_KEY + id);
  assert.equal(key(gamepad(id)), 'x56stick');
});

test('vidpid and cleanName', () => {
  const ids = [
    ['Logitech X56 (Vendor: 0738 Product: 2221)', '0738:2221', 'Logitech X56'],
    ['Pad (vendor:0738 product:A221)', '0738:a221', 'Pad'],
    ['Wireless Controller (STANDARD GAMEPAD Vendor: 054c Product: 09cc)  ', '054c:09cc', 'Wireless Controller'],
    ['0738-a221-Saitek X56', '0738:a221', 'Saitek X56'],
    ['Xbox 360 Controller (XInput STANDARD GAMEPAD)', '', 'Xbox 360 Controller (XInput STANDARD GAMEPAD)'],
    ['Pad (Vendor: 12 Product: 3456)', '', 'Pad'],
    ['(Vendor: 0738 Product: 2221)', '0738:2221', '(Vendor: 0738 Product: 2221)'],
  ];
  for (const [id, vp, name] of ids) {
    assert.equal(vidpid(id), vp, id);
    assert.equal(cleanName(id), name, id);
  }
});

test('button and axis names', () => {
  const sess = (id, mapping, nb = 20, na = 13) => newSession(gamepad(id, mapping, nb, na));
  const x56 = sess('X56 (Vendor: 0738 Product: 2221)', '');
  const t16 = sess('T.16000M', '');
  const plain = sess('Plain pad', '');
  const std = sess('Plain pad', 'standard');
  store.set(PROFILE_KEY + 'Generic std', 'none');
  const stdNone = sess('Generic std', 'standard');
  store.delete(PROFILE_KEY + 'Generic std');
  const buttons = [[x56, 7, 'H1 (8)'], [x56, 0, 'TRG'], [x56, 14, 'Button 15'], [t16, 8, '5-10 (9)'], [plain, 2, 'Button 3']];
  for (const [s, i, want] of buttons) assert.equal(btnName(s, i), want);
  const axes = [[x56, 5, 'Twist'], [x56, 2, 'Z (2)'], [std, 1, 'Left stick Y'], [std, 4, 'Axis 4'], [stdNone, 2, 'Right X'],
    [stdNone, 5, 'Axis 5'], [plain, 5, 'Rz (5)'], [plain, 9, 'Hat (9)'], [plain, 12, 'Axis (12)']];
  for (const [s, i, want] of axes) assert.equal(axisName(s, i), want);
});

test('hat directions on the table values and at the edges', () => {
  for (const [v, d] of HATV) {
    assert.equal(hatDir(v), d);
    for (const near of [v - 0.079, v + 0.079]) if (Math.abs(near) <= 1.05) assert.equal(hatDir(near), d, String(near));
  }
  const edges = [[1.05, 'UL'], [1.051, null], [-1.051, null], [3.2857, null], [0, null], [-6 / 7, null], [1 / 7 + 0.09, null], [-0.92, 'U']];
  for (const [v, want] of edges) assert.equal(hatDir(v), want, String(v));
});

test('presses, double presses and the last input', () => {
  const gp = gamepad('Logitech X56 Throttle (Vendor: 0738 Product: a221)', '', 36, 2);
  const s = newSession(gp);
  const poll = (t, b, down, value) => {
    gp.buttons[b].pressed = value === undefined ? down : false;
    gp.buttons[b].value = value === undefined ? (down ? 1 : 0) : value;
    track(gp, s, t, true);
  };
  poll(5, 6, true); // first press: never a bounce
  assert.deepEqual([s.presses[6], s.bounces[6], s.tested[6]], [1, 0, true]);
  assert.deepEqual(s.last, { name: 'SW1 (7)', detail: 'Button 7 - pressed 1x' });
  poll(100, 6, false);
  poll(134, 6, true); // 34 ms after the release
  poll(200, 6, false);
  poll(235, 6, true); // 35 ms after the release
  assert.deepEqual([s.presses[6], s.bounces[6]], [3, 1]);
  assert.equal(s.last.detail, 'Button 7 - pressed 3x');
  poll(300, 0, false, 0.4);
  assert.equal(s.presses[0], 0);
  poll(316, 0, false, 0.6); // an analogue value past half travel
  assert.equal(s.presses[0], 1);
  poll(400, 33, true); // mode position 34: counted, never the last input
  assert.deepEqual([s.tested[33], s.last.name], [true, 'E']);
  assert.deepEqual(progressOf(s), [2, 33]);
});

test('hat axes are found on the fly and named as the last input', () => {
  const gp = gamepad('Pad', '', 2, 3);
  gp.axes[2] = 3.2857;
  const s = newSession(gp);
  assert.deepEqual(hatAxes(s), [2]);
  gp.axes[1] = -1.2;
  track(gp, s, 16, true);
  assert.deepEqual(hatAxes(s), [1, 2]);
  gp.axes[1] = 5 / 7;
  track(gp, s, 32, true);
  assert.deepEqual(s.last, { name: 'Hat L', detail: 'POV on axis 1' });
  assert.equal(s.hist[1].length, 0, 'a hat axis records no values');
  assert.equal(s.hist[0].length, 2);
});

test('sessions: default sticks, carried results and a pad without buttons', () => {
  const sticks = (na, id = 'Pad') => newSession(gamepad(id, '', 0, na)).sticks.map((st) => [st.x, st.y]);
  assert.deepEqual(sticks(4), [[0, 1], [2, 3]]);
  assert.deepEqual(sticks(3), [[0, 1]]);
  assert.deepEqual(sticks(1), []);
  assert.deepEqual(sticks(8, 'SOL-R 6 (Vendor: 044f Product: 0447)'), [[0, 1], [2, 3]]);
  assert.deepEqual(sticks(8, 'X56 (Vendor: 0738 Product: a221)'), [[3, 4]]);
  const empty = newSession(gamepad('Pad', '', 0, 2));
  assert.deepEqual(progressOf(empty), [0, 0]);

  const gp = gamepad('Pad', '', 3, 2);
  const old = newSession(gp);
  old.tested[1] = true; old.presses[1] = 2; old.bounces[1] = 1; old.rate = 120; old.drift = [];
  old.hist[0].push(0.5); old.povSeen[0].add('U'); old.lastKind = 1;
  const s = carrySession(old, gp);
  assert.deepEqual([s.tested, s.presses, s.bounces, s.rate, s.drift], [old.tested, old.presses, old.bounces, 120, old.drift]);
  assert.deepEqual([s.hist[0], s.povSeen[0].size, s.last], [[], 0, null]);
});

test('a report counts only when the timestamp and some value changed', () => {
  const gp = gamepad('Pad', '', 2, 2);
  const s = newSession(gp);
  const steps = [
    [() => {}, false], // same timestamp
    [() => { gp.timestamp++; }, false], // new timestamp, same values: the browser's own poll
    [() => { gp.timestamp++; gp.axes[0] = 0.25; }, true],
    [() => { gp.axes[0] = 0.5; }, false], // a value without a new timestamp
    [() => { gp.timestamp++; gp.buttons[1].value = 1; }, true],
    [() => { gp.timestamp++; }, false],
  ];
  for (const [change, counted] of steps) {
    change();
    assert.equal(countReport(s, gp), counted);
  }
  assert.equal(s.tsCount, 2);
});

test('picture boxes and tag hover texts', () => {
    const views = (k) => KVN_PROFILES.find((p) => p.key === k).views;
  const widths = (k) => views(k).map((v) => pictureWidth(v, views(k).length));
  assert.deepEqual([widths('x56stick'), widths('vmax'), widths('ps5'), widths('solr6')], [[437], [879], [900], [495, 432]]);
  const s = newSession(gamepad('Logitech X56 Stick (Vendor: 0738 Product: 2221)', '', 17, 6));
  const titles = views('x56stick')[0].spots.map((spot) => tagTitle(spot, s));
  assert.deepEqual(titles.slice(0, 6), ['POV - hat / POV', 'A - button 2', 'H1 - buttons 7, 8, 9, 10', 'H2 - buttons 11, 12, 13, 14',
    'B - button 3', 'STK - button 4 - axes 3 / 4']);
  const t16 = newSession(gamepad('T.16000M', '', 16, 7));
  assert.deepEqual(views('t16r')[0].spots.slice(5, 8).map((spot) => tagTitle(spot, t16)),
    ['Rz twist - Twist', 'Wheel - Base wheel', '5-10 - buttons 5, 6, 7, 10, 9, 8']);
});

test('a stick whose axis turns out to be a hat moves to the next axis that is none', () => {
  const cases = [
    // axes at connection, sticks [x, y] set before, axis that turns into a hat, sticks after
    [5, [[0, 1], [2, 3]], 3, [[0, 1], [2, 4]]],
    [5, [[0, 1], [2, 4]], 4, [[0, 1], [2, 0]]],
    [4, [[0, 1], [2, 3]], 0, [[2, 1], [2, 3]]],
    [2, [[0, 1]], 1, [[0, 1]]], // no axis left: the stick keeps its axes
  ];
  for (const [na, before, hat, after] of cases) {
    const gp = gamepad('Pad', '', 1, na);
    const s = newSession(gp);
    s.sticks = before.map(([x, y]) => newStick(x, y));
    for (const st of s.sticks) st.bins[0] = 1;
    gp.axes[hat] = 3.2857;
    assert.equal(track(gp, s, 1000, true), true);
    assert.deepEqual(s.sticks.map((st) => [st.x, st.y]), after, `${before} with axis ${hat} a hat`);
    s.sticks.forEach((st, k) => {
      const moved = st.x !== before[k][0] || st.y !== before[k][1];
      assert.equal(st.bins[0], moved ? 0 : 1, 'a moved stick starts afresh');
    });
  }
});
