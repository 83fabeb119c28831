// The bindings view's pure logic in Node: kits of the plugged-in profiles,
// kit recognition by field names, the choice lists, tags and texts of the
// review, form field values read with the real pdf-lib, and esc.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PDFDocument } from 'pdf-lib';

import { esc } from '../api/call.js';
import { FORM_URL, KITS, formsToOffer, kitOrder, kitsFor } from '../bindings/kits.js';
import { bestKit, conflictText, countRows, fieldValue, kindsOf, misfit, misfitText, optionsFor, profileBase, shown, summaryText, tagOf, unionScore } from '../bindings/review.js';

const profile = (key) => ({ key, name: 'Name of ' + key });
const find = (keys) => kitsFor(keys, profile);

test('kits of the plugged-in profiles, with the three overlaps', () => {
  const cases = [
    [[], []],
    [['x56throttle'], ['x56']],
    [['solrR', 'solr6'], ['solr4']],
    [['solrR', 'solr6', 'solrL'], ['solr2', 'solr4']],
    [['t16r', 'twcs'], ['t16-hotas']],
    [['t16l', 'twcs'], ['t16-hotas']],
    [['t16r', 't16l', 'twcs'], ['t16-hosas', 't16-hotas']],
    [['vpAeroRZ', 'vmax'], ['vp-hotas']],
    [['vpAeroRZ', 'vpAeroL', 'vmax'], ['vp-hotas', 'vp-hosas']],
    [['vpAeroR', 'vpAeroRZ', 'vmax'], ['vp-hotas']],
    [['vpAeroL'], ['vp-hosas']],
    [['solrL'], ['solr2']],
  ];
  for (const [keys, want] of cases) assert.deepEqual(Object.keys(find(keys).kits), want, keys.join('+'));
  assert.deepEqual(find(['x56throttle', 'x56stick']).kits.x56, ['Name of x56stick', 'Name of x56throttle']);
  // an unknown pad, or a lookup that throws, is no pad
  assert.deepEqual(kitsFor([1, 2], (p) => { if (p === 1) throw new Error('x'); return null; }).kits, {});
  assert.deepEqual(kitOrder(find(['vmax', 'x56stick'])).map((k) => k.id).slice(0, 3), ['x56', 'vp-hotas', 'solr2']);
});

test('the gamepad card offers the forms of the pads seen, both when none of them is seen', () => {
  const pad = KITS.find((k) => k.id === 'gamepad');
  assert.deepEqual(formsToOffer(pad, find(['ps5'])).map((f) => f[0]), ['ps5']);
  assert.deepEqual(formsToOffer(pad, find(['ps5', 'xbox'])).map((f) => f[0]), ['xbox', 'ps5']);
  assert.deepEqual(formsToOffer(pad, find([])).map((f) => f[0]), ['xbox', 'ps5']);
  assert.equal(Object.keys(FORM_URL).length, 10);
  for (const kit of KITS) for (const [key] of kit.forms) assert.ok(FORM_URL[key], key);
});

test('the kit with the best score over the union wins; on a tie the earlier kit', () => {
  const gen = (...keys) => ({ DATA: { controls: Object.fromEntries(keys.map((k) => [k, {}])) } });
  assert.equal(unionScore(['a', 'b'], gen('a', 'b').DATA.controls), 1);
  assert.equal(unionScore(['a', 'x'], gen('a', 'b').DATA.controls), 1 / 3);
  assert.equal(unionScore(['x'], gen('a').DATA.controls), 0);
  const loaded = [
    { kit: { id: 'one' }, gen: gen('a', 'b', 'c', 'd') },
    { kit: { id: 'two' }, gen: gen('a', 'b') },
    { kit: { id: 'three' }, gen: gen('a', 'b') },
    { kit: { id: 'broken' }, gen: {} },
  ];
  assert.equal(bestKit(['a', 'b'], loaded).kit.id, 'two');
  assert.equal(bestKit(['a', 'b', 'c', 'd'], loaded).kit.id, 'one');
  assert.equal(bestKit(['zz'], loaded), null);
});

test('a row offers "Unbound", "Clear (no action)" and the choices of its kind, grouped by first appearance', () => {
  const gen = { DATA: { choices: [
    { label: 'Unbound', kind: 'both' },
    { label: 'Clear (no action)', kind: 'both' },
    { label: 'Flight: Pitch', kind: 'axis' },
    { label: 'Flight: Boost', kind: 'button' },
    { label: 'Mining Mode: Fire', kind: 'button' },
    { label: 'Flight: Strafe up', kind: 'both' },
    { label: 'Odd "group": <x>', kind: 'button' },
  ] } };
  assert.equal(optionsFor(gen, 'button', 'Flight: Boost'),
    '<option value="Unbound">Unbound</option><option value="Clear (no action)">Clear (no action)</option>' +
    '<optgroup label="Flight"><option value="Flight: Boost">Boost</option><option value="Flight: Strafe up">Strafe up</option></optgroup>' +
    '<optgroup label="Mining Mode"><option value="Mining Mode: Fire">Mining Mode: Fire</option></optgroup>' +
    '<optgroup label="Odd &quot;group&quot;"><option value="Odd &quot;group&quot;: &lt;x&gt;">Odd &quot;group&quot;: &lt;x&gt;</option></optgroup>');
  assert.ok(optionsFor(gen, 'axis', '').startsWith('<option value="" disabled selected>Choose an action…</option><option value="Unbound">'));
  const cache = new Map();
  assert.equal(optionsFor(gen, 'axis', 'x', cache), optionsFor(gen, 'axis', 'y', cache));
  assert.equal(cache.size, 1);
});

test('a row whose action its control cannot drive is one to pick until the player chooses', () => {
  const gen = { DATA: { choices: [
    { label: 'Unbound', kind: 'both' }, { label: 'Flight: Pitch', kind: 'axis' }, { label: 'Flight: Boost', kind: 'button' },
    { label: 'Flight: Strafe up', kind: 'both' },
  ] } };
  const kinds = kindsOf(gen);
  assert.equal(kindsOf(gen), kinds);
  const rows = [
    { kind: 'axis', label: 'Flight: Boost', status: 'guess' }, // a button action on an axis
    { kind: 'button', label: 'Flight: Pitch', status: 'unmatched' }, // an axis action on a button
    { kind: 'axis', label: 'Flight: Strafe up', status: 'exact' }, // "both" fits an axis
    { kind: 'axis', label: 'Flight: Boost', status: 'exact', fixed: true },
    { kind: 'button', label: 'Unbound', status: 'unbound', typed: 'x' },
  ];
  assert.deepEqual(rows.map((r) => misfit(r, kinds)), [true, true, false, false, false]);
  assert.deepEqual(rows.map((r) => tagOf(r, kinds)[0]), ['Pick one', 'Pick one', 'Exact', 'Confirmed', 'Unbound']);
  assert.equal(summaryText(countRows(rows, kinds)), '2 exact, 0 to check, 2 to pick, 1 unbound');
  // without the kinds, as before
  assert.equal(summaryText(countRows(rows)), '2 exact, 1 to check, 1 to pick, 1 unbound');
  assert.equal(misfitText('Flight: Boost', 'button'), 'Boost (a button action, not for this control)');
  assert.equal(misfitText('Flight: Pitch', 'axis'), 'Pitch (an axis action, not for this control)');
});

test('tags, counts, the summary, conflicts and the profile name base', () => {
  assert.deepEqual([{ fixed: true, status: 'guess' }, { status: 'exact' }, { status: 'guess' }, { status: 'unmatched' }, { status: 'unbound' }].map(tagOf),
    [['Confirmed', 'ok'], ['Exact', 'ok'], ['Check this', 'warn'], ['Pick one', 'bad'], ['Unbound', '']]);
  const rows = [{ status: 'exact' }, { status: 'exact' }, { status: 'guess' }, { status: 'unbound', typed: '' }, { status: 'unbound', typed: 'none' }];
  assert.equal(summaryText(countRows(rows)), '2 exact, 1 to check, 0 to pick, 2 unbound');
  assert.deepEqual(rows.map(shown), [true, true, true, false, true]);
  assert.equal(conflictText([]), '');
  assert.equal(conflictText([{ action: 'spaceship_weapons/v_attack1/Weapons: Fire', dropped: 'B', kept: 'A' }, { action: 'm/boost', dropped: 'D', kept: 'C' }]),
    'The same action is on two controls, so the second one is skipped: v_attack1 on B (kept on A); boost on D (kept on C)');
  // The generators put the action's name there, its own slashes written as division slashes.
  assert.equal(conflictText([{ action: 'Flight/Strafe up \u2215 down/spaceship_movement/v_strafe_vertical', dropped: 'B', kept: 'A' }]),
    'The same action is on two controls, so the second one is skipped: Strafe up \u2215 down on B (kept on A)');
  assert.deepEqual(KITS.map(profileBase), ['X56', 'SOL-R', 'SOL-R', 'G', 'MyGamepad', 'T.16000M', 'T.16000M', 'VIRPIL_HOTAS', 'VIRPIL_HOSAS']);
});

test('form values: a list box with a blank second selection gives the first; text boxes their text', async () => {
  const doc = await PDFDocument.create();
  const page = doc.addPage();
  const form = doc.getForm();
  const list = form.createOptionList('L');
  list.addOptions(['Boost', ' ', 'Pitch']);
  list.enableMultiselect();
  list.addToPage(page, { x: 10, y: 10 });
  list.select(['Boost', ' ']);
  const text = form.createTextField('T');
  text.setText('Flight: Roll');
  text.addToPage(page, { x: 10, y: 200 });
  const empty = form.createTextField('E');
  empty.addToPage(page, { x: 10, y: 300 });
  const drop = form.createDropdown('D');
  drop.addOptions(['One', 'Two']);
  drop.select('Two');
  drop.addToPage(page, { x: 10, y: 400 });
  const box = form.createCheckBox('C');
  box.addToPage(page, { x: 10, y: 500 });
  const read = await PDFDocument.load(await doc.save());
  const values = Object.fromEntries(read.getForm().getFields().map((f) => [f.getName(), fieldValue(f)]));
  assert.deepEqual(values, { L: 'Boost', T: 'Flight: Roll', E: '', D: 'Two', C: '' });
  assert.equal(fieldValue({ getText() { throw new Error('broken'); } }), '');
});

test('esc escapes & < > " and keeps 0 and \'', () => {
  assert.equal(esc('"><img src=x onerror=alert(1)>'), '&quot;&gt;&lt;img src=x onerror=alert(1)&gt;');
  assert.deepEqual([esc(0), esc(null), esc(undefined), esc("it's & ok")], ['0', '', '', "it's &amp; ok"]);
});
