// The stick lab's, the axis panels' and the drift test's measurements in
// Node: sectors and angles, roundness and its gauge, travel, jitter and
// resolution, drift verdicts and deadzones, and the drift result's markup.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { driftDeadzone, driftRows, gaugeOf, jitterClass, jitterOf, recordSector, roundnessOf, signed3, signedText, stepsText, stickAngle, stickDeadzone, stickSector, travelOf } from '../tester/measures.js';
import { renderDrift } from '../tester/report.js';
import { newSession } from '../tester/session.js';

const close = (a, b, msg) => assert.ok(Math.abs(a - b) < 1e-6, `${msg}: ${a} != ${b}`);
// sectors filled at radius r: the first n, or every sector's own radius from f(b)
const bins = (n, r) => Array.from({ length: 90 }, (_, b) => (b < n ? (typeof r === 'function' ? r(b) : r) : 0));

test('sectors and angles of points in each quadrant', () => {
  const d = Math.SQRT1_2;
  // screen directions: y grows downwards; sector 0 starts at the left and runs clockwise
  const cases = [
    // x, y, sector, angle
    [-1, -1e-9, 0, 180], [-d, -d, 11, 135], [0, -1, 22, 90], [d, -d, 33, 45],
    [1, 0, 45, 0], [d, d, 56, 315], [0, 1, 67, 270], [-d, d, 78, 225], [-1, 1e-9, 89, 180],
  ];
  for (const [x, y, sector, angle] of cases) {
    assert.equal(stickSector(x, y), sector, `sector of ${x}, ${y}`);
    close(stickAngle(x, y), angle, `angle of ${x}, ${y}`);
  }
  const b = new Array(90).fill(0);
  recordSector(b, 0.3, 0.4); // radius 0.5: not beyond half deflection
  recordSector(b, 0, -0.9);
  recordSector(b, 0, -0.8); // smaller radius in the same sector: kept at 0.9
  assert.deepEqual(b.map((v, k) => [k, v]).filter(([, v]) => v), [[22, 0.9]]);
});

test('roundness error and score', () => {
  const square = (b) => { const a = (b + 0.5) / 90 * 2 * Math.PI; return 1 / Math.max(Math.abs(Math.cos(a)), Math.abs(Math.sin(a))); };
  const cases = [
    // sectors, expected error %, score
    [bins(90, 1), 0, 100],
    [bins(90, 0.9), 10, 60],
    [bins(90, 1.1), 10, 60],
    [bins(90, (b) => (b % 2 ? 0.9 : 1)), 5, 80],
    [bins(90, 1.3), 30, 0], // never below 0
  ];
  for (const [b, error, score] of cases) {
    const r = roundnessOf(b);
    close(r.error, error, 'error');
    close(r.score, score, 'score');
  }
  const sq = roundnessOf(bins(90, square));
  assert.ok(sq.error > 12 && sq.error < 20, `a square limit loses score in its corners (${sq.error})`);
  assert.deepEqual(gaugeOf(sq).caption[1].endsWith('poor'), true);
});

test('the gauge: 15 sectors for a score, 81 for a verdict, 6 % and 12 % for the colours', () => {
  const cases = [
    // sectors, radius, fraction, colour, ring text, caption
    [14, 1, 0, '#5f7499', '-', null],
    [15, 1, 1, '#5f7499', '17%', ['Coverage', 'keep rolling']],
    [80, 0.95, 0.8, '#5f7499', '89%', ['Coverage', 'keep rolling']],
    [81, 1, 1, '#39e08a', '100', ['Roundness score', 'avg error 0.0% - good']],
    [90, 1.0599, 0.7604, '#39e08a', '76', ['Roundness score', 'avg error 6.0% - good']],
    [90, 1.0601, 0.7596, '#ffc53d', '76', ['Roundness score', 'avg error 6.0% - fair']],
    [90, 0.8801, 0.5204, '#ffc53d', '52', ['Roundness score', 'avg error 12.0% - fair']],
    [90, 0.8799, 0.5196, '#ff5a5a', '52', ['Roundness score', 'avg error 12.0% - poor']],
  ];
  for (const [n, r, fraction, color, text, caption] of cases) {
    const g = gaugeOf(roundnessOf(bins(n, r)));
    const name = `${n} sectors at ${r}`;
    close(g.fraction, fraction, name);
    assert.deepEqual([g.color, g.text, g.caption], [color, text, caption], name);
  }
});

test('axis figures: travel, jitter, steps and the live value', () => {
  const travel = [[-1, 1, 100], [-0.94, 1, 97], [-0.93, 1, 97], [-0.92, 1, 96], [0, 0, 0], [-1.04, 1.04, 104]];
  for (const [min, max, want] of travel) assert.equal(travelOf(min, max), want, `${min}..${max}`);
  // the travel figure turns green from 97 %
  assert.deepEqual([travelOf(-0.94, 1) >= 97, travelOf(-0.92, 1) >= 97], [true, false]);

  const still = (spread, n = 60) => Array.from({ length: n }, (_, k) => (k % 2 ? spread : 0));
  const jitter = [[still(0.3, 5), 0, 'ok'], [still(0.0049), 0.0049, 'ok'], [still(0.005), 0.005, 'warn'],
    [still(0.0199), 0.0199, 'warn'], [still(0.02), 0.02, ''], [still(0.2, 6), 0.2, '']];
  for (const [hist, j, cls] of jitter) {
    close(jitterOf(hist), j, 'jitter');
    assert.equal(jitterClass(jitterOf(hist)), cls, String(j));
  }

  const steps = [[19, 100, '-'], [20, 100, '20 (~5-bit)'], [256, 90, '256 (~8-bit)'], [257, 90, '257 (~9-bit)'],
    [256, 89, '256'], [65536, 100, (65536).toLocaleString() + ' (~16-bit)']];
  for (const [n, tr, want] of steps) assert.equal(stepsText(n, tr), want, `${n} at ${tr} %`);

  for (const v of [0, 0.1234, -0.1234, 0.0625, -0.0625, -0.0004, 1, -1, 1.0499, 0.9995, -0.9995, 1.2]) {
    assert.equal(signedText(v), signed3(v), String(v));
  }
  assert.deepEqual([signed3(0.5), signed3(-0.5), signed3(0)], ['+0.500', '-0.500', '+0.000']);
});

test('drift rows: verdicts, end stops, moved axes and deadzones', () => {
  const row = (values) => driftRows([values])[0];
  const cases = [
    // samples, verdict, parked, deadzone
    [[0, 0, 0], 'ok', false, 2],
    [[0.004, -0.001], 'ok', false, 3],
    [[0.029, 0.02], 'ok', false, 5],
    [[0.03, 0.02], 'warn', false, 5],
    [[-0.05, -0.04], 'warn', false, 7],
    [[0.079, 0.07], 'warn', false, 10],
    [[0.07, 0.07], 'warn', false, 9],
    [[0.08, 0.07], 'bad', false, 10],
    [[0.5, 0.5], 'bad', false, 30],
    [[-1, -1, -1], 'ok', true, null],
    [[0.85, 0.85, 0.85], 'bad', false, 30],
    [[-0.85, -0.85, -0.85], 'bad', false, 30],
    [[-0.851, -0.851], 'ok', true, null],
    [[1, 1, 1, 0.7], 'ok', true, null], // parked wins over moved
    [[0, 0.25], 'bad', false, 27],
    [[0, 0.2501], 'moved', false, null],
  ];
  for (const [values, verdict, parked, dz] of cases) {
    const r = row(values);
    assert.deepEqual([r.verdict, r.parked, r.dz], [verdict, parked, dz], values.join(', '));
  }
  const r = row([0.01, -0.03, 0.02]);
  close(r.mean, 0, 'mean');
  close(r.wobble, 0.05, 'wander');
  close(r.worst, 0.03, 'worst');
  assert.equal(row([-0.85, -0.85, -0.85]).mean, -0.85, 'a still axis rests exactly at its value');
  assert.deepEqual(driftRows([[0.1], [], [0]], [false, false, true]).map((x) => x && x.i), [0, null, null]);
  assert.deepEqual([driftDeadzone(0), driftDeadzone(0.004), driftDeadzone(0.05), driftDeadzone(0.5)], [2, 3, 7, 30]);
});

test('drift result markup: head pills, table and the deadzone of a stick', () => {
  const s = newSession({ id: 'Xbox 360 Controller (XInput STANDARD GAMEPAD)', mapping: 'standard', timestamp: 0, buttons: [], axes: [0, 0, 0, 0, 0, 0] });
  const pills = (values) => {
    const html = renderDrift(s, driftRows(values));
    return [...html.match(/<div class="driftHead">(.*?)<\/div>/)[1].matchAll(/<span class="([^"]*)">([^<]*)<\/span>/g)].map((m) => [m[1], m[2]]);
  };
  assert.deepEqual(pills([[0], [0.01]]), [['pill ok', 'No drift detected']]);
  assert.deepEqual(pills([[0.1], [0.04], [0.05], [0, 0.3], [-1]]),
    [['pill bad', '1 axis with drift'], ['pill warn', '2 axes with slight drift'], ['pill', '1 axis moved - keep hands off and retry']]);
  assert.deepEqual(pills([[-1], [0, 0.3], [0.5, 0.9]]),
    [['pill ok', 'No drift detected'], ['pill', '2 axes moved - keep hands off and retry']]);

  const rows = driftRows([[-1], [0.01, 0.02], [], [0, 0.3], [0.1], [0.04]]);
  const cells = [...renderDrift(s, rows).matchAll(/<tr><td>(.*?)<\/tr>/g)].map((m) => m[0].replace(/<[^>]+>/g, '|').split('|').filter(Boolean));
  assert.deepEqual(cells, [
    ['Left stick X', '-1.000', '1.000', '0.000', 'At end stop - skipped', '-'],
    ['Left stick Y', '0.015', '0.020', '0.010', 'Clean', '4%'],
    ['Right stick Y', '0.150', '0.300', '0.300', 'Moved - run again', '-'],
    ['Axis 4', '0.100', '0.100', '0.000', 'Drift', '12%'],
    ['Axis 5', '0.040', '0.040', '0.000', 'Slight drift', '6%'],
  ]);
  const stick = (x, y) => stickDeadzone(rows, { x, y });
  assert.deepEqual([stick(0, 1), stick(4, 5), stick(2, 3), stickDeadzone(null, { x: 0, y: 1 })], [0.04, 0.12, 0, 0]);
});
