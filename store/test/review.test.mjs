// review: what a player typed, matched to the kit's action choices.
import test from 'node:test';
import assert from 'node:assert/strict';
import { KITS, loadGenerator } from './helpers.mjs';

// [box of the X56 form, typed, status, label ('' for none)]
const CASES = [
  // exact: labels, names without the group, action names, short forms; case and spacing ignored
  ['S_Y', 'Flight: Pitch', 'exact', 'Flight: Pitch'],
  ['S_Y', '  flight:PITCH ', 'exact', 'Flight: Pitch'],
  ['S_Y', 'pitch', 'exact', 'Flight: Pitch'],
  ['S_Y', 'v_pitch', 'exact', 'Flight: Pitch'],
  ['T_LEFT_LEVER', 'Throttle', 'exact', 'Throttle: Forward / back'],
  ['T_LEFT_LEVER', 'v_strafe_longitudinal', 'exact', 'Throttle: Forward / back'],
  ['S_TRG', 'Weapons: Fire guns group 1', 'exact', 'Weapons: Fire guns group 1'],
  ['S_TRG', 'FireGuns Group 3', 'exact', 'Weapons: Fire guns group 3'],
  ['S_TRG', 'fire guns', 'exact', 'Weapons: Fire guns group 1'],
  ['S_TRG', 'v_weapon_preset_fire_guns0', 'exact', 'Weapons: Fire guns group 1'],
  ['S_LVR', 'flares', 'exact', 'Defense: Launch decoys'],
  ['S_D', 'QT', 'exact', 'Quantum: Engage quantum drive'],
  // a "both" action fits an axis as well as a button
  ['S_X', 'Strafe up', 'exact', 'Flight: Strafe up'],
  ['S_A', 'Strafe up', 'exact', 'Flight: Strafe up'],
  // typos: the best close match, to be checked
  ['S_A', 'Lauch misiles', 'guess', 'Missiles: Launch missiles'],
  ['S_A', 'boots', 'guess', 'Flight: Boost'],
  ['S_A', 'fire grp 1', 'guess', 'Weapons: Fire guns group 1'],
  ['S_A', 'cycle hostile fwd', 'guess', 'Targeting: Next hostile'],
  ['S_X', 'rol', 'guess', 'Flight: Roll'],
  // nothing close
  ['S_A', 'pizza delivery', 'unmatched', ''],
  ['S_A', 'xyzzy', 'unmatched', ''],
  ['S_A', 'fire guns group 7', 'unmatched', ''],
  // empty and explicit unbound
  ['S_A', '', 'unbound', 'Unbound'],
  ['S_A', '   ', 'unbound', 'Unbound'],
  ['S_A', 'unbound', 'unbound', 'Unbound'],
  ['S_A', 'None', 'unbound', 'Unbound'],
  ['S_A', '-', 'unbound', 'Unbound'],
];

test('review gives the expected status and choice for each typed text', () => {
  const gen = loadGenerator('x56');
  for (const [box, typed, status, label] of CASES) {
    const row = gen.review({ [box]: typed }).find((r) => r.key === box);
    assert.deepEqual([row.status, row.label], [status, label], `${box} "${typed}"`);
    assert.equal(row.typed, typed.trim());
    assert.equal(row.kind, gen.DATA.controls[box].kind);
    assert.equal(row.name, gen.DATA.controls[box].name);
  }
});

test('review never puts an axis action on a button or a button action on an axis', () => {
  const gen = loadGenerator('x56');
  const kindOf = Object.fromEntries(gen.DATA.choices.map((c) => [c.label, c.kind]));
  // Axis actions typed on a button, button actions typed on an axis.
  const typed = ['Flight: Pitch', 'v_roll', 'Throttle', 'Strafe up / down', 'Speed limiter',
    'Weapons: Fire guns group 1', 'v_afterburner', 'Launch missiles', 'Landing gear', 'Flight: Pitch up'];
  for (const box of ['S_A', 'S_H1_UP', 'S_POV_DOWN', 'S_X', 'T_SLIDER2']) {
    for (const t of typed) {
      const row = gen.review({ [box]: t }).find((r) => r.key === box);
      if (row.label) assert.ok([row.kind, 'both'].includes(kindOf[row.label]), `${box} "${t}" -> ${row.label}`);
      if (kindOf[row.label] !== undefined && !['both', row.kind].includes(kindOf[row.label])) assert.fail('kind mismatch');
    }
  }
  assert.equal(gen.review({ S_A: 'Flight: Pitch' }).find((r) => r.key === 'S_A').status, 'guess');
  assert.equal(gen.review({ S_X: 'Launch missiles' }).find((r) => r.key === 'S_X').status, 'unmatched');
});

test('every kit offers "Unbound" first, then labelled choices that review matches exactly', () => {
  for (const kit of KITS) {
    const gen = loadGenerator(kit.id);
    const [first, ...rest] = gen.DATA.choices;
    assert.deepEqual([first.label, first.kind], ['Unbound', 'both']);
    const controls = Object.entries(gen.DATA.controls);
    assert.ok(rest.length > 100);
    for (const c of rest) {
      assert.match(c.label, /^[A-Za-z]+: \S/);
      assert.ok(['button', 'axis', 'both'].includes(c.kind));
      // Typed as its own label on a control that fits, a choice finds itself.
      const [box] = controls.find(([, ctl]) => c.kind === 'both' || ctl.kind === c.kind);
      const row = gen.review({ [box]: c.label }).find((r) => r.key === box);
      assert.deepEqual([row.status, row.label], ['exact', c.label]);
    }
    // One row per control, in form order, even for an empty value map.
    assert.deepEqual(gen.review({}).map((r) => r.key), Object.keys(gen.DATA.controls));
    assert.ok(gen.review(undefined).every((r) => r.status === 'unbound'));
  }
});
