// The forms and the page's device profiles describe the same devices: each
// button, hat and axis that a profile shows is a box on the form, under the
// same number, and the form has nothing the profile does not know, except
// the few cases listed here.
import test from 'node:test';
import assert from 'node:assert/strict';
import { KVN_PROFILES } from '../../web/profiles/table.js';
import { DEVICES, GAME_AXES } from '../src/devices.js';

const profile = (key) => KVN_PROFILES.find((p) => p.key === key);

// Buttons the device has but its picture leaves off (tested as chips).
const UNTAGGED_BUTTONS = { twcs: [2, 3, 4, 5, 6] };
// Axes of a profile that are not on the device's form: the AeroMax's SL and
// DL belong to an optional throttle module.
const AXES_NOT_ON_FORM = { aeromax: [6, 7] };
// Form axes that the profile does not name: the SOL-R 6 lever reports as Z.
const AXES_NOT_NAMED = { solr6: [2] };
// The standard gamepad mapping: button n (1-based) to the game's input.
const STANDARD = ['a', 'b', 'x', 'y', 'shoulderl', 'shoulderr', 'triggerl_btn', 'triggerr_btn', 'back', 'start',
  'thumbl', 'thumbr', 'dpad_up', 'dpad_down', 'dpad_left', 'dpad_right'];

function tagsOf(p) {
  const buttons = new Set(), axes = new Set(Object.keys(p.axes || {}).map(Number));
  let pov = false;
  for (const view of p.views) {
    for (const s of view.spots) {
      for (const n of [...(s.b || []), ...(s.grid || []).flat()]) buttons.add(n);
      if (s.pov !== undefined) pov = true;
      if (s.ax !== undefined) axes.add(s.ax);
    }
  }
  for (const n of p.mode || []) buttons.delete(n);
  return { buttons, axes, pov };
}

test('every joystick form matches its device profiles button for button and axis for axis', () => {
  for (const [id, dev] of Object.entries(DEVICES)) {
    if (dev.type !== 'joystick') continue;
    const mine = { buttons: new Set(), axes: new Set(), hat: [] };
    for (const [, , input] of dev.controls) {
      const b = /^button(\d+)$/.exec(input);
      if (b) mine.buttons.add(Number(b[1]));
      else if (input.startsWith('hat1_')) mine.hat.push(input);
      else mine.axes.add(GAME_AXES.indexOf(input));
    }
    assert.ok(!mine.axes.has(-1), `${id}: axes are game axes`);
    for (const key of dev.profiles) {
      const p = profile(key);
      assert.ok(p, `profile ${key}`);
      const tags = tagsOf(p);
      const untagged = UNTAGGED_BUTTONS[id] || [];
      assert.deepEqual([...tags.buttons].filter((n) => !mine.buttons.has(n)), [], `${key}: tagged buttons missing on the ${id} form`);
      assert.deepEqual([...mine.buttons].filter((n) => !tags.buttons.has(n) && !untagged.includes(n)), [], `${id}: buttons ${key} does not show`);
      assert.equal(mine.hat.length, tags.pov ? 4 : 0, `${id}: hat as in ${key}`);
      const offForm = AXES_NOT_ON_FORM[id] || [], unnamed = AXES_NOT_NAMED[id] || [];
      assert.deepEqual([...tags.axes].filter((i) => !mine.axes.has(i) && !offForm.includes(i)), [], `${key}: axes missing on the ${id} form`);
      assert.deepEqual([...mine.axes].filter((i) => !tags.axes.has(i) && !unnamed.includes(i)), [], `${id}: axes ${key} does not name`);
    }
  }
});

test('the gamepad forms name each standard button as the Xbox and PS5 profiles do', () => {
  const dev = DEVICES.gamepad;
  dev.profiles.forEach((key, variant) => {
    const p = profile(key);
    for (const s of p.views.flatMap((v) => v.spots)) {
      const n = (s.b || [])[0];
      if (!n || n > STANDARD.length) continue;
      const control = dev.controls.find(([, , input]) => input === STANDARD[n - 1]);
      assert.ok(control, `${key} button ${n}`);
      assert.ok(control[1][variant].toLowerCase().includes(s.t.toLowerCase()), `${key}: "${control[1][variant]}" shows ${s.t}`);
    }
    assert.deepEqual(Object.keys(p.axes).map(Number).map((i) => dev.controls.find(([, , input]) =>
      input === ['thumblx', 'thumbly', 'thumbrx', 'thumbry'][i])?.[1][variant]),
    ['Left stick X', 'Left stick Y', 'Right stick X', 'Right stick Y']);
  });
});
