// From a filled form to a layout file: real forms filled with pdf-lib, the
// built generator scripts, xmllint on every layout, and the game's action
// table as the judge of every rebind.
import test from 'node:test';
import assert from 'node:assert/strict';
import {
  KITS, loadGenerator, gameDefaults, readForm, fillForm, readFields, gameActions, xmllint, rebinds, inputKind,
  LAYOUT_NAME, hostAcceptsLayout,
} from './helpers.mjs';
import { LAYOUTS, typedValues } from './layouts.mjs';

const GAME = gameActions();
const DEFAULTS = gameDefaults();
// A pad stick's axis and its four pushes are one stick.
const STICK_PUSHES = {
  thumblx: ['thumbl_left', 'thumbl_right'], thumbly: ['thumbl_up', 'thumbl_down'],
  thumbrx: ['thumbr_left', 'thumbr_right'], thumbry: ['thumbr_up', 'thumbr_down'],
};

// The form's values for every box of the kit, as the page builds them.
function valueMap(gen, fields) {
  return Object.fromEntries(Object.keys(gen.DATA.controls).map((k) => [k, fields[k] ?? '']));
}

// Checks what holds for every layout: well-formed, installable, only game
// actions, inputs of the game's form on a declared device, kinds that fit,
// and every cleared default one the game really has on an input the layout
// uses. Returns the rebinds to real inputs.
function checkLayout(gen, out) {
  assert.equal(xmllint(out.xml), '', 'xmllint accepts the layout');
  assert.match(out.fileName, LAYOUT_NAME);
  assert.equal(out.command, 'pp_rebindkeys ' + out.fileName.replace(/\.xml$/, ''));
  assert.ok(hostAcceptsLayout(out.xml), 'the host takes it as a layout');
  assert.ok(out.xml.startsWith('<ActionMaps '), 'no declaration before the root');
  const all = rebinds(out.xml);
  const found = all.filter((r) => !r.input.endsWith('_ '));
  for (const { map, action, input } of found) {
    const id = `${map}/${action}`;
    assert.ok(GAME.has(id), `${id} is an action of the game`);
    const kind = inputKind(input);
    assert.ok(kind, `${input} is a game input`);
    if (GAME.get(id) !== 'both') assert.equal(kind, GAME.get(id), `${id} (${GAME.get(id)}) on ${input}`);
    const [, dev, n] = /^(js|gp)(\d)_/.exec(input);
    const tag = dev === 'js' ? `<joystick instance="${n}"/>` : `<gamepad instance="${n}"/>`;
    assert.ok(out.xml.includes(tag), `${input}'s device is declared`);
  }
  const bound = new Set(found.map((r) => `${r.map}/${r.action}`));
  for (const { map, action, input } of all.filter((r) => r.input.endsWith('_ '))) {
    const id = `${map}/${action}`;
    assert.ok(GAME.has(id), `cleared ${id} is an action of the game`);
    assert.ok(!bound.has(id), `${id} is bound and cleared at once`);
    const family = input.slice(0, 2);
    const used = found.filter((r) => r.input.startsWith(input.slice(0, 3))).map((r) => r.input.slice(4));
    const pressed = (DEFAULTS.get(id) || {})[family] || '';
    assert.ok(pressed && used.some((u) => u === pressed || STICK_PUSHES[u]?.includes(pressed)),
      `${id} is cleared on ${input}: its default "${pressed}" is an input the layout uses (${used.join(' ')})`);
  }
  return found;
}

for (const kit of KITS) {
  test(`${kit.id}: a realistic filled form gives a layout with each action on its control`, async () => {
    const gen = loadGenerator(kit.id);
    assert.ok(LAYOUTS[kit.id].length >= 20);
    const filled = await fillForm(readForm(kit.forms[0]), typedValues(kit.id));
    const rows = gen.review(valueMap(gen, await readFields(filled)));
    for (const r of LAYOUTS[kit.id]) {
      const row = rows.find((x) => x.key === r.box);
      assert.ok(row && (row.status === 'exact' || row.status === 'guess'), `${r.box} "${r.typed}" is matched`);
    }
    const out = gen.build(rows, 'My Layout');
    assert.equal(out.fileName, 'layout_My_Layout.xml');
    assert.deepEqual(out.conflicts, []);
    // Every action on its control; a choice that binds the same action in
    // further maps (mobiGlas on foot and in a seat) adds those on the same input.
    const found = checkLayout(gen, out);
    const want = LAYOUTS[kit.id].map((r) => `${r.action} ${r.input}`);
    const got = new Set(found.map((f) => `${f.action} ${f.input}`));
    for (const w of want) assert.ok(got.has(w), `${w} is in the layout`);
    const wantedInputs = new Set(LAYOUTS[kit.id].map((r) => r.input));
    assert.deepEqual(found.filter((f) => !wantedInputs.has(f.input)), []);

    // The same form read again by a freshly loaded generator: the same bytes.
    const again = loadGenerator(kit.id);
    const rows2 = again.review(valueMap(again, await readFields(filled)));
    assert.equal(again.build(rows2, 'My Layout').xml, out.xml);
  });
}

test('every control of every kit binds to an input of the game\'s form for its device and kind', () => {
  for (const kit of KITS) {
    const gen = loadGenerator(kit.id);
    const { controls, choices } = gen.DATA;
    const used = new Set();
    const rows = Object.entries(controls).map(([key, c]) => {
      // A different action for every control, of a kind that fits it.
      const choice = choices.find((ch) => ch.action && !ch.also && !ch.invert && !used.has(ch.label) &&
        (ch.kind === c.kind || (ch.kind === 'both' && c.kind === 'button')) ) ||
        choices.find((ch) => ch.action && !ch.also && !used.has(ch.label) && ch.kind === 'both');
      assert.ok(choice, `${kit.id} ${key} has an action left`);
      used.add(choice.label);
      return { key, name: c.name, typed: choice.label, kind: c.kind, label: choice.label, status: 'exact' };
    });
    const out = gen.build(rows, kit.id);
    const found = checkLayout(gen, out);
    assert.equal(found.length, rows.length, `${kit.id}: one rebind per control`);
    for (const [key, c] of Object.entries(controls)) {
      assert.equal(inputKind(`${c.device}_${c.input}`), c.kind, `${kit.id} ${key}: ${c.device}_${c.input} is a ${c.kind}`);
    }
    assert.equal(new Set(found.map((f) => f.input)).size, found.length, `${kit.id}: no two controls share an input`);
  }
});

// [rows typed (box, wording), rows the page then fixed (box, label),
// expected conflicts as (the action's name as the page shows it, dropped
// box, kept box), the inputs kept]
const PRECEDENCE = [
  // Two exact matches: the first control keeps the action.
  [[['S_TRG', 'Fire guns group 1'], ['S_A', 'fire guns'], ['S_X', 'Roll']], [],
    [['Fire guns group 1', 'S_A', 'S_TRG']], { v_weapon_preset_fire_guns0: 'js1_button1', v_roll: 'js1_x' }],
  // A guess earlier on the form gives way to an exact match further down.
  [[['S_A', 'boots'], ['T_E', 'boost']], [],
    [['Boost', 'S_A', 'T_E']], { v_afterburner: 'js2_button1' }],
  // The player's own pick beats an exact match and a guess.
  [[['S_TRG', 'Launch missiles'], ['S_A', 'lauch misiles'], ['S_B', 'Boost']], [['S_B', 'Missiles: Launch missiles']],
    [['Launch missiles', 'S_TRG', 'S_B'], ['Launch missiles', 'S_A', 'S_B']], { v_weapon_launch_missile: 'js1_button3' }],
  // An axis and its inverted twin are one action of the game.
  [[['S_Y', 'pitch'], ['T_MINI_Y', 'pitch inverted']], [],
    [['Pitch (inverted)', 'T_MINI_Y', 'S_Y']], { v_pitch: 'js1_y' }],
  // One action in two maps is two actions: no conflict.
  [[['S_Y', 'pitch'], ['T_MINI_Y', 'Vehicle pitch']], [], [], { v_pitch: 'js1_y' }],
];

test('when two controls claim one action, the firmer row keeps it: fixed, then exact, then guess', () => {
  const gen = loadGenerator('x56');
  const names = (k) => gen.DATA.controls[k].name;
  for (const [typed, fixed, conflicts, inputs] of PRECEDENCE) {
    const rows = gen.review(Object.fromEntries(typed));
    for (const [box, label] of fixed) Object.assign(rows.find((r) => r.key === box), { label, status: 'exact', fixed: true });
    const out = gen.build(rows, 'dup');
    assert.deepEqual(out.conflicts.map((c) => [c.action.split('/')[1], c.dropped, c.kept]),
      conflicts.map(([a, d, k]) => [a, names(d), names(k)]), JSON.stringify(typed));
    const got = checkLayout(gen, out).filter((r) => r.map !== 'vehicle_driver');
    for (const [action, input] of Object.entries(inputs)) {
      assert.deepEqual(got.filter((r) => r.action === action).map((r) => r.input), [input], `${action} in ${JSON.stringify(typed)}`);
    }
  }
});

test('build never throws and always names an installable file', () => {
  const gen = loadGenerator('t16-hotas');
  const rows = gen.review({ S_B1: 'fire guns', S_B2: 'xyzzy plugh', S_X: 'roll', T_B1: '' });
  assert.equal(rows.find((r) => r.key === 'S_B2').status, 'unmatched');
  const oddRows = [...rows, null, 7, {}, { status: 'exact', label: 'Nope: Nothing', key: 'S_B3' },
    { status: 'exact', label: 'Flight: Pitch', key: 'S_B4' }, { status: 'guess', label: 'Weapons: Fire guns group 2', name: 'nobody' }];
  const names = ['', 'x'.repeat(60), 'Éloïse à l\'aéroport', '!!!@@@###$$$', '   ', '名前だけ', 'a/b\\c:d*?"<>|', null, undefined, 42, { toString() { throw new Error('no'); } }];
  for (const name of names) {
    for (const r of [rows, oddRows, undefined, 'rows']) {
      const out = gen.build(r, name);
      assert.match(out.fileName, LAYOUT_NAME);
      assert.ok(hostAcceptsLayout(out.xml));
    }
  }
  // Unmatched, unknown and wrong-kind rows are left out; the rest is built.
  const out = gen.build(oddRows, 'Éloïse à l\'aéroport');
  assert.equal(out.fileName, 'layout_Eloise_a_laeroport.xml');
  assert.deepEqual(checkLayout(gen, out).map((r) => r.action).sort(), ['v_roll', 'v_weapon_preset_fire_guns0']);
  assert.equal(gen.build([], 'x'.repeat(60)).fileName, `layout_${'x'.repeat(60)}.xml`);
  assert.equal(gen.build([], '!!!').fileName, 'layout_MyLayout.xml');
});

test('cleanName keeps letters, digits and single underscores', () => {
  const gen = loadGenerator('x56');
  for (const [typed, clean] of [
    ['X56_Layout', 'X56_Layout'], ['T.16000M_Layout', 'T16000M_Layout'], ['SOL-R_Layout', 'SOL_R_Layout'],
    ['VIRPIL_HOTAS_Layout', 'VIRPIL_HOTAS_Layout'], ['  my  sticks -- v2 ', 'my_sticks_v2'], ['Ça va, Zoë?', 'Ca_va_Zoe'],
    ['', 'MyLayout'], ['%$#', 'MyLayout'], ['___', 'MyLayout'], ['a'.repeat(100), 'a'.repeat(80)],
  ]) {
    assert.equal(gen.cleanName(typed), clean, typed);
  }
});

test('mappingsPath names the channel\'s mappings folder', () => {
  const gen = loadGenerator('gpro');
  assert.equal(gen.mappingsPath('D:\\Games\\StarCitizen\\', 'PTU'), 'D:\\Games\\StarCitizen\\PTU\\user\\client\\0\\controls\\mappings');
  assert.match(gen.mappingsPath('', 'LIVE'), /\\LIVE\\user\\client\\0\\controls\\mappings$/);
});

// The defaults a layout must clear, worked out from the defaults table:
// every action of the game with a default on an input the layout uses
// (the pressed part of a chord counts; a pad stick's axis covers its
// pushes), unless the layout binds that action itself.
function expectedClears(found, family) {
  // input -> the first device using it (js1 before js2)
  const used = new Map();
  for (const r of [...found].sort((a, b) => a.input.localeCompare(b.input))) {
    if (!used.has(r.input.slice(4))) used.set(r.input.slice(4), r.input.slice(0, 3));
  }
  const bound = new Set(found.map((r) => `${r.map}/${r.action}`));
  const out = new Map();
  for (const [id, d] of DEFAULTS) {
    if (!GAME.has(id) || bound.has(id) || !d[family]) continue;
    for (const [input, slot] of used) {
      if (d[family] === input || STICK_PUSHES[input]?.includes(d[family])) { if (!out.has(id)) out.set(id, `${slot}_ `); }
    }
  }
  return out;
}

for (const [kitId, family] of [['gamepad', 'gp'], ['x56', 'js']]) {
  test(`${kitId}: the game's defaults on every input the layout uses are cleared, and nothing else`, () => {
    const gen = loadGenerator(kitId);
    const out = gen.build(gen.review(typedValues(kitId)), 'Defaults');
    const found = checkLayout(gen, out);
    const cleared = rebinds(out.xml).filter((r) => r.input.endsWith('_ '));
    const want = expectedClears(found, family);
    assert.ok(want.size >= (kitId === 'gamepad' ? 25 : 10), `${want.size} defaults to clear`);
    assert.deepEqual(new Map(cleared.map((r) => [`${r.map}/${r.action}`, r.input])), want);
    // A default the player kept on its own input is not cleared.
    const keep = gen.build(gen.review({ ...typedValues(kitId), ...(kitId === 'gamepad' ? { GP_B_CIRCLE: 'Decoupled mode toggle' } : { S_TRG: 'Engage quantum drive' }) }), 'Keep');
    const id = kitId === 'gamepad' ? 'v_ifcs_vector_decoupling_toggle' : 'v_toggle_qdrive_engagement';
    assert.deepEqual(rebinds(keep.xml).filter((r) => r.action === id).map((r) => r.input), [kitId === 'gamepad' ? 'gp1_b' : 'js1_button1']);
  });
}

test('an inverted axis writes the game\'s invert option for its group on its own device', () => {
  const gen = loadGenerator('x56');
  const rows = gen.review({ S_Y: 'pitch inverted', S_X: 'roll', T_LEFT_LEVER: 'throttle reversed', T_MINI_X: 'look left right' });
  assert.deepEqual(rows.filter((r) => r.typed).map((r) => r.label),
    ['Flight: Roll', 'Flight: Pitch (inverted)', 'Throttle: Forward / back (inverted)', 'View: Look left / right']);
  const out = gen.build(rows, 'Inverted');
  checkLayout(gen, out);
  const options = [...out.xml.matchAll(/<options type="joystick" instance="(\d)"[^>]*?(?:\/>|>([\s\S]*?)<\/options>)/g)]
    .map((m) => [m[1], [...(m[2] || '').matchAll(/<(\w+) invert="1"\/>/g)].map((x) => x[1])]);
  assert.deepEqual(options, [['1', ['flight_move_pitch']], ['2', ['flight_move_strafe_longitudinal']]]);
  assert.deepEqual(rebinds(out.xml).filter((r) => r.map === 'spaceship_movement' && r.action === 'v_pitch').map((r) => r.input), ['js1_y']);
});

test('a control set to "Clear (no action)" binds nothing and takes the game\'s defaults off its input', () => {
  for (const [kitId, box, family] of [['gamepad', 'GP_A_CROSS', 'gp'], ['x56', 'S_TRG', 'js']]) {
    const gen = loadGenerator(kitId);
    const ctl = gen.DATA.controls[box];
    const rows = gen.review({ [box]: '' });
    const row = rows.find((r) => r.key === box);
    const plain = rebinds(gen.build(rows, 'Clear').xml);
    assert.deepEqual(plain, [], 'an unbound control leaves the game\'s defaults alone');
    Object.assign(row, { label: 'Clear (no action)', status: 'exact', fixed: true });
    const cleared = rebinds(gen.build(rows, 'Clear').xml);
    const want = [...DEFAULTS].filter(([id, d]) => GAME.has(id) && d[family] === ctl.input).map(([id]) => id).sort();
    assert.ok(want.length >= 1, `${kitId}: the game has a default on ${ctl.input}`);
    assert.deepEqual(cleared.map((r) => `${r.map}/${r.action}`).sort(), want);
    assert.ok(cleared.every((r) => r.input === `${ctl.device}_ `));
  }
});
