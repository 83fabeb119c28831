// The device profile table against its pictures: order, sizes, tag counts,
// and every tag anchor sitting on the control its picture marks for it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { KVN_PROFILES } from '../profiles/table.js';

const WEB = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

// key, name, vidpid list, pictures as [name, w, h, tags]
const TABLE = [
  ['x56stick', 'Logitech X56 Stick', ['0738:2221'], [['Stick', 760, 1078, 12]]],
  ['x56throttle', 'Logitech X56 Throttle', ['0738:a221'], [['Throttle', 900, 710, 19]]],
  ['xbox', 'Xbox Controller', null, [['Controller', 900, 630, 17]]],
  ['ps5', 'PS5 DualSense', null, [['Controller', 900, 539, 17]]],
  ['t16r', 'T.16000M (right-handed)', null, [['Stick', 640, 920, 9]]],
  ['t16l', 'T.16000M (left-handed)', null, [['Stick', 650, 920, 9]]],
  ['twcs', 'TWCS Throttle', null, [['Throttle', 780, 840, 5]]],
  ['solrR', 'SOL-R flightstick (right-handed)', ['044f:0422'], [['Flightstick', 900, 1309, 21]]],
  ['solrL', 'SOL-R flightstick (left-handed)', ['044f:042a'], [['Flightstick', 900, 1309, 21]]],
  ['solr6', 'SOL-R 6 Throttle', ['044f:0447'], [['Thumb side', 670, 595, 4], ['Other side', 576, 504, 5]]],
  ['gpro', 'Logitech G PRO Flight Yoke', ['06a3:0bac'], [['Yoke + quadrant', 900, 507, 12]]],
  ['vpAeroL', 'VIRPIL CDT-AeroMax L', null, [['Flightstick', 900, 636, 32]]],
  ['vpAeroR', 'VIRPIL CDT-AeroMax R', ['3344:44c4'], [['Flightstick', 900, 636, 32]]],
  ['vpAeroRZ', 'VIRPIL CDT-AeroMax RZ (omni)', null, [['Flightstick', 900, 635, 30]]],
  ['vpAeroLZ', 'VIRPIL CDT-AeroMax LZ (omni)', null, [['Flightstick', 900, 635, 30]]],
  ['vmax', 'VIRPIL VPC VMAX Prime Throttle', ['3344:8196'], [['Throttle', 900, 635, 58]]],
];

test('the table holds the sixteen profiles in order with their pictures', () => {
  assert.deepEqual(KVN_PROFILES.map((p) => p.key), TABLE.map((r) => r[0]));
  for (const [key, name, vidpid, views] of TABLE) {
    const p = KVN_PROFILES.find((q) => q.key === key);
    assert.equal(p.name, name);
    assert.deepEqual(p.match.vidpid, vidpid ?? undefined, key);
    assert.deepEqual(p.views.map((v) => [v.name, v.w, v.h, v.spots.length]), views, key);
    assert.ok(p.credit, key);
  }
});

test('no button stands in two tags of one profile', () => {
  for (const p of KVN_PROFILES) {
    const seen = new Set();
    for (const v of p.views) {
      for (const s of v.spots) {
        for (const n of [...(s.b || []), ...(s.grid || []).flat()]) {
          assert.ok(!seen.has(n), `${p.key}: button ${n} twice`);
          seen.add(n);
        }
      }
    }
  }
});

// Controls in a picture: <g data-tag="LABEL" data-box="x0 y0 x1 y1">.
function controls(svg) {
  const out = new Map();
  for (const m of svg.matchAll(/<g data-tag="([^"]+)" data-box="([^"]+)">/g)) out.set(m[1], m[2].split(' ').map(Number));
  return out;
}

test('each picture has the table size and every tag anchor sits on its control', () => {
  for (const p of KVN_PROFILES) {
    for (const v of p.views) {
      const m = /^img\/([A-Za-z0-9_-]+)\.webp$/.exec(v.src);
      assert.ok(m, `${p.key}: ${v.src}`);
      const svg = fs.readFileSync(path.join(WEB, 'img', m[1] + '.svg'), 'utf8');
      const size = /<svg[^>]*\bwidth="(\d+)" height="(\d+)"/.exec(svg);
      assert.deepEqual([Number(size[1]), Number(size[2])], [v.w, v.h], m[1]);
      const boxes = controls(svg);
      assert.deepEqual([...boxes.keys()].sort(), v.spots.map((s) => s.t).sort(), m[1]);
      for (const s of v.spots) {
        const [x0, y0, x1, y1] = boxes.get(s.t);
        const x = s.x * v.w;
        const y = s.y * v.h;
        assert.ok(x >= x0 && x <= x1 && y >= y0 && y <= y1, `${m[1]} ${s.t}: (${x}, ${y}) off its control`);
      }
    }
  }
});

// One line per tag: label, then its buttons, then its kinds.
function describe(s) {
  const parts = [s.t];
  if (s.b && s.b.length) parts.push(s.b.join(','));
  if (s.grid) parts.push('keys ' + s.grid.map((r) => r.join(',')).join('/'));
  if (s.hat4) parts.push('4way');
  if (s.pov !== undefined) parts.push('hat' + (s.pov ? s.pov : ''));
  if (s.stick) parts.push('stick ' + s.stick.join('/'));
  if (s.ax !== undefined) parts.push('ring ' + s.ax);
  if (s.analog) parts.push('bar');
  if (s.pair) parts.push('pair');
  if (s.modesw) parts.push('mode');
  return parts.join(' ');
}

const aeroTags = (module) => [
  ...Array.from({ length: 12 }, (_, k) => `${13 + k}/${25 + k} ${13 + k},${25 + k}`),
  ...Array.from({ length: 12 }, (_, k) => (k === 5 ? '6 6 stick 3/4' : `${k + 1} ${k + 1}`)),
  'X ring 0', 'Y ring 1', 'Z ring 2', 'RX ring 3', 'RY ring 4', 'RZ ring 5', ...(module ? ['SL ring 6', 'DL ring 7'] : []),
];
const solrTags = ['30 30', '40 40 hat', '29 29', '35 35', '39 39', '36-38 36,37,38', '1/2 1,2', '3/4 3,4', '5 5', '6 6',
  '7 7', '8 8', '9-11 9,10,11', '14/15 14,15', '12/13 12,13', '17 17', '16 16', '19 19', '18 18', '20-23 20,21,22,23', 'Z ring 2'];
const t16Tags = ['1 1', 'Hat hat', '3 3', '4 4', '2 2', 'Rz twist ring 5', 'Wheel ring 6'];
const TAGS = {
  x56stick: [['POV hat', 'A 2', 'H1 7,8,9,10 4way', 'H2 11,12,13,14 4way', 'B 3', 'STK 4 stick 3/4', 'TRG 1', 'D 5', 'LVR 6', 'X ring 0', 'Y ring 1', 'Twist ring 5']],
  x56throttle: [['MD 34,35,36 mode', 'SW1 6,7 pair', 'SW2 8,9 pair', 'SW3 10,11 pair', 'LL 28,29,30,31', 'F 2', 'G 3', 'SLD 33', 'E 1',
    'H3 20,21,22,23 4way', 'H4 24,25,26,27 4way', 'STK 32 stick 3/4', 'H·I 5,4', 'T1 12,13 pair', 'T2 14,15 pair', 'T3 16,17 pair',
    'T4 18,19 pair', 'R3 ring 2', 'R4 ring 5']],
  xbox: [['Up 13', 'Left 15', 'Right 16', 'Down 14', 'Y 4', 'X 3', 'B 2', 'A 1', 'LS 11 stick 0/1', 'RS 12 stick 2/3', 'View 9',
    'Menu 10', 'LB 5', 'RB 6', 'LT 7 bar', 'RT 8 bar', 'Xbox 17']],
  ps5: [['Up 13', 'Left 15', 'Right 16', 'Down 14', 'Triangle 4', 'Square 3', 'Circle 2', 'Cross 1', 'L3 11 stick 0/1', 'R3 12 stick 2/3',
    'Create 9', 'Options 10', 'L1 5', 'R1 6', 'L2 7 bar', 'R2 8 bar', 'PS 17']],
  t16r: [[...t16Tags, '5-10 keys 5,6,7/10,9,8', '11-16 keys 13,12,11/14,15,16']],
  t16l: [[...t16Tags, '11-16 keys 11,12,13/16,15,14', '5-10 keys 7,6,5/8,9,10']],
  twcs: [['POV hat', '7-10 7,8,9,10 4way', '11-14 11,12,13,14 4way', '1 1', 'Z ring 2']],
  solrR: [solrTags],
  solrL: [solrTags],
  solr6: [['PoV hat', '7-10 7,8,9,10 4way', '11-14 11,12,13,14 4way', '1 1'], ['6 6', '4/5 4,5', '3 3', '2 2', 'Sl1 ring 6']],
  gpro: [['POV hat', '3/4 3,4', '1 (back) 1', '2 2', '5/6 5,6', '7/8 7,8', 'Z ring 2', 'Rx ring 3', 'Ry ring 4', '15/16 15,16',
    '17/18 17,18', '19/20 19,20']],
  vpAeroL: [aeroTags(true)],
  vpAeroR: [aeroTags(true)],
  vpAeroRZ: [aeroTags(false)],
  vpAeroLZ: [aeroTags(false)],
  vmax: [[...Array.from({ length: 46 }, (_, k) => (k === 14 ? '15 15 stick 0/1' : `${k + 1} ${k + 1}`)),
    'Mode I 47', 'Mode II 48', 'Mode III 49', 'Mode IV 50', 'Mode V 51',
    'X ring 0', 'Y ring 1', 'RX ring 3', 'RY ring 4', 'RZ ring 5', 'SR ring 6', 'DL ring 7']],
};

test('every picture carries its listed tags', () => {
  for (const p of KVN_PROFILES) {
    assert.deepEqual(p.views.map((v) => v.spots.map(describe)), TAGS[p.key], p.key);
  }
});

test('modes, sticks and axis names', () => {
  const get = (k) => KVN_PROFILES.find((p) => p.key === k);
  assert.deepEqual(get('x56stick').mode, [15, 16, 17]);
  assert.deepEqual(get('x56throttle').mode, [34, 35, 36]);
  assert.deepEqual(get('vmax').mode, [47, 48, 49, 50, 51]);
  assert.deepEqual(KVN_PROFILES.filter((p) => p.mode).map((p) => p.key), ['x56stick', 'x56throttle', 'vmax']);
  assert.deepEqual(get('solr6').sticks, []);
  assert.deepEqual(get('vpAeroLZ').sticks, [[0, 1], [3, 4]]);
  assert.deepEqual(get('x56throttle').axes, { 0: 'Left lever', 1: 'Right lever', 2: 'Knob R3', 3: 'Mini-stick X', 4: 'Mini-stick Y', 5: 'Knob R4', 6: 'Slider 1', 7: 'Slider 2' });
  assert.deepEqual(get('solr6').axes, { 5: 'Rudder (twist)', 6: 'Antenna knob' });
  assert.equal(get('vpAeroRZ').axes[7], 'Throttle module DL');
  assert.deepEqual(KVN_PROFILES.filter((p) => p.standard).map((p) => p.key), ['xbox', 'ps5']);
});
