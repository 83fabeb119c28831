// From a filled form to a layout file: real forms filled with pdf-lib, the
// built generator scripts, xmllint on every layout, and the game's action
// table as the judge of every rebind.
import test from 'node:test';
import assert from 'node:assert/strict';
import {
  KITS, loadGenerator, readForm, fillForm, readFields, gameActions, xmllint, rebinds, inputKind,
  LAYOUT_NAME, hostAcceptsLayout,
} from './helpers.mjs';
import { LAYOUTS, typedValues } from './layouts.mjs';

const GAME = gameActions();

// The form's values for every box of the kit, as the page builds them.
function valueMap(gen, fields) {
  return Object.fromEntries(Object.keys(gen.DATA.controls).map((k) => [k, fields[k] ?? '']));
}

// Checks what holds for every layout: well-formed, installable, only game
// actions, inputs of the game's form on a declared device, kinds that fit.
function checkLayout(gen, out) {
  assert.equal(xmllint(out.xml), '', 'xmllint accepts the layout');
  assert.match(out.fileName, LAYOUT_NAME);
  assert.equal(out.command, 'pp_rebindkeys ' + out.fileName.replace(/\.xml$/, ''));
  assert.ok(hostAcceptsLayout(out.xml), 'the host takes it as a layout');
  assert.ok(out.xml.startsWith('<ActionMaps '), 'no declaration before the root');
  const found = rebinds(out.xml);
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
    const found = checkLayout(gen, out).map((f) => `${f.action} ${f.input}`).sort();
    assert.deepEqual(found, LAYOUTS[kit.id].map((r) => `${r.action} ${r.input}`).sort());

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
      const choice = choices.find((ch) => ch.action && !used.has(ch.label) &&
        (ch.kind === c.kind || (ch.kind === 'both' && c.kind === 'button')) ) ||
        choices.find((ch) => ch.action && !used.has(ch.label) && ch.kind === 'both');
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

test('an action on two controls stays on the first and is reported for the second', () => {
  const gen = loadGenerator('x56');
  const rows = gen.review({ S_TRG: 'Fire guns group 1', S_A: 'fire guns', S_B: 'Boost', T_E: 'boost', S_X: 'Roll' });
  const out = gen.build(rows, 'dup');
  const names = (k) => gen.DATA.controls[k].name;
  assert.deepEqual(out.conflicts.map((c) => [c.action.split('/')[1], c.dropped, c.kept]), [
    ['v_weapon_preset_fire_guns0', names('S_A'), names('S_TRG')],
    ['v_afterburner', names('T_E'), names('S_B')],
  ]);
  const inputs = Object.fromEntries(rebinds(out.xml).map((r) => [r.action, r.input]));
  assert.deepEqual(inputs, { v_roll: 'js1_x', v_afterburner: 'js1_button3', v_weapon_preset_fire_guns0: 'js1_button1' });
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
