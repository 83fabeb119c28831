import assert from 'node:assert/strict';
import { test } from 'node:test';
import { KVN_PROFILES } from '../profiles/table.js';
import { actionsOn, bindingText, expandBindings, matchDevices, pluggedIds, spotInputs } from '../tester/ingame-map.js';

const STICK = { slot: 'js1', type: 'joystick', name: 'Saitek Pro Flight X-56 Rhino Stick', vidpid: '0738:2221' };
const THROTTLE = { slot: 'js2', type: 'joystick', name: 'Saitek Pro Flight X-56 Rhino Throttle', vidpid: '0738:a221' };
const PAD = { slot: 'gp1', type: 'gamepad', name: 'Controller (Gamepad)', vidpid: '' };
const T16 = (slot) => ({ slot, type: 'joystick', name: 'T.16000M', vidpid: '044f:b10a' });

test('devices of the file are matched to connected devices by USB id, and doubt is said plainly', () => {
  const cases = [
    {
      what: 'stick, throttle and pad all there, in another order',
      file: [STICK, THROTTLE, PAD],
      pads: [{ index: 0, vidpid: '045e:02ea', standard: true }, { index: 1, vidpid: '0738:a221' }, { index: 2, vidpid: '0738:2221' }],
      want: [['js1', 2, true], ['js2', 1, true], ['gp1', 0, true]],
    },
    {
      what: 'throttle not plugged in',
      file: [STICK, THROTTLE],
      pads: [{ index: 0, vidpid: '0738:2221' }],
      want: [['js1', 0, true], ['js2', null, false, /not plugged in/]],
    },
    {
      what: 'two identical sticks: a guess in order, said so',
      file: [T16('js1'), T16('js2')],
      pads: [{ index: 3, vidpid: '044f:b10a' }, { index: 5, vidpid: '044f:b10a' }],
      want: [['js1', 3, false, /cannot tell/], ['js2', 5, false, /cannot tell/]],
    },
    {
      what: 'the player picks which is which',
      file: [T16('js1'), T16('js2')],
      pads: [{ index: 3, vidpid: '044f:b10a' }, { index: 5, vidpid: '044f:b10a' }],
      chosen: { js1: 5 },
      want: [['js1', 5, true], ['js2', 3, true]],
    },
    {
      what: 'a joystick without an id in the file',
      file: [{ slot: 'js1', type: 'joystick', name: '', vidpid: '' }],
      pads: [{ index: 0, vidpid: '0738:2221' }],
      want: [['js1', null, false, /doesn't say/]],
    },
  ];
  for (const c of cases) {
    const got = matchDevices(c.file, c.pads, c.chosen);
    assert.equal(got.length, c.want.length, c.what);
    c.want.forEach(([slot, pad, sure, note], i) => {
      assert.equal(got[i].slot, slot, c.what);
      assert.equal(got[i].pad, pad, c.what + ' ' + slot);
      assert.equal(got[i].sure, sure, c.what + ' ' + slot);
      if (note) assert.match(got[i].note, note, c.what);
    });
  }
  assert.deepEqual(pluggedIds([{ vidpid: '0738:2221' }, { vidpid: '045e:02ea', standard: true }]), ['0738:2221', '045e:02ea', 'gamepad']);
});

test('a tag stands for its buttons, hat directions and axes as the game names them', () => {
  const stick = KVN_PROFILES.find((p) => p.key === 'x56stick');
  const spot = (t) => stick.views[0].spots.find((s) => s.t === t);
  assert.deepEqual(spotInputs(spot('H1'), false), ['button7', 'button8', 'button9', 'button10']);
  assert.deepEqual(spotInputs(spot('POV'), false), ['hat1_up', 'hat1_right', 'hat1_down', 'hat1_left']);
  assert.deepEqual(spotInputs(spot('STK'), false), ['button4', 'rotx', 'roty']);
  assert.deepEqual(spotInputs({ b: [1, 5], stick: [0, 1] }, true), ['a', 'shoulderl', 'thumblx', 'thumbly']);
  // the stick's axes and twist on dials of their own
  assert.deepEqual(['X', 'Y', 'Twist'].map((t) => spotInputs(spot(t), false)), [['x'], ['y'], ['rotz']]);
});

test('the host\'s answer, each action named once, reads as one record per binding', () => {
  const data = expandBindings({
    profile: 'default', file: 'actionmaps.xml', modes: ['Flight'],
    actions: [['spaceship_movement', 'v_pitch', 'Pitch', 'axis', 'Flight', 1], ['spaceship_weapons', 'v_attack1_group1', 'Attack 1 group 1 (no longer in the game)', '', 'Flight', 0]],
    devices: [{ slot: 'js1', type: 'joystick', vidpid: '0738:2221', inputs: { y: [[0, '', '', '', 1]], button2: [[1, 'button6', 'press', '2', 2], [7, '', '', '', 0]] } }],
  });
  assert.equal(data.file, 'actionmaps.xml');
  assert.equal(data.devices[0].vidpid, '0738:2221');
  assert.deepEqual(data.devices[0].inputs.y, [{ action: 'v_pitch', map: 'spaceship_movement', label: 'Pitch', kind: 'axis', mode: 'Flight',
    modifier: '', activation: '', multiTap: '', default: true, known: true, double: false }]);
  const [gone, stray] = data.devices[0].inputs.button2;
  assert.deepEqual([gone.label, gone.known, gone.default, gone.double, gone.modifier, gone.multiTap], ['Attack 1 group 1 (no longer in the game)', false, false, true, 'button6', '2']);
  // a place the list does not have reads as nothing, not as a fault
  assert.deepEqual([stray.action, stray.label, stray.known], ['', '', false]);
});

test('the actions of a control in one mode or all, and how they read', () => {
  const dev = {
    inputs: {
      button1: [{ label: 'Fire Guns', mode: 'Flight' }, { label: 'Firearm - Attack', mode: 'On foot' }],
      button3: [{ label: 'Pin Selected Target', mode: 'Flight', multiTap: '2' }, { label: 'Lock', mode: 'Flight', modifier: 'button6', activation: 'delayed_press' }],
    },
  };
  assert.deepEqual(actionsOn(dev, ['button1'], 'Flight').map((b) => b.label), ['Fire Guns']);
  assert.equal(actionsOn(dev, ['button1'], '').length, 2);
  assert.deepEqual(actionsOn(dev, ['toString', '__proto__'], ''), []);
  const [pin, lock] = actionsOn(dev, ['button3'], 'Flight');
  assert.equal(bindingText(pin), 'Pin Selected Target (double tap)');
  assert.equal(bindingText(lock, (x) => x.replace('button', 'B')), 'Lock (hold B6, long press)');
});
