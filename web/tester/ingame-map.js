// The game's names of a device's controls, and which connected device is
// which device of a bindings file. Plain functions: the page and the Node
// tests call the same code.
//
// A stick's button n (1-based, as the tester numbers it) is the game's
// "buttonn", its axes in report order are x y z rotx roty rotz slider1
// slider2 and its first hat is hat1. A gamepad with the standard mapping
// reports its buttons and sticks in the order below.

export const PAD_BUTTONS = ['a', 'b', 'x', 'y', 'shoulderl', 'shoulderr', 'triggerl_btn', 'triggerr_btn',
  'back', 'start', 'thumbl', 'thumbr', 'dpad_up', 'dpad_down', 'dpad_left', 'dpad_right'];
export const PAD_AXES = ['thumblx', 'thumbly', 'thumbrx', 'thumbry'];
export const STICK_AXES = ['x', 'y', 'z', 'rotx', 'roty', 'rotz', 'slider1', 'slider2'];
const HAT_DIRS = ['up', 'right', 'down', 'left'];

// The game's input of button i (0-based) or axis i, or '' when it has none.
export function buttonInput(isPad, i) {
  return isPad ? PAD_BUTTONS[i] || '' : 'button' + (i + 1);
}
export function axisInput(isPad, i) {
  return (isPad ? PAD_AXES[i] : STICK_AXES[i]) || '';
}

// Every game input a tag of the picture stands for: its buttons, its hat's
// four directions, its stick's or dial's axes.
export function spotInputs(spot, isPad) {
  const out = [];
  const add = (input) => { if (input && !out.includes(input)) out.push(input); };
  for (const n of spot.b || []) add(buttonInput(isPad, n - 1));
  for (const row of spot.grid || []) for (const n of row) add(buttonInput(isPad, n - 1));
  if (spot.pov !== undefined && !isPad) for (const d of HAT_DIRS) add('hat1_' + d);
  for (const a of spot.stick || []) add(axisInput(isPad, a));
  if (spot.ax !== undefined) add(axisInput(isPad, spot.ax));
  return out;
}

// The host's bindings answer with each binding as a record: the answer
// names every action once ("actions") and each binding by its place there,
// with flags 1 (the game's default) and 2 (one press, two actions). Each
// record: {action, map, label, kind, mode, modifier, activation, multiTap,
// default, known, double}; an action's fields are shared, not copied.
export function expandBindings(data) {
  const actions = (data.actions || []).map(([map, action, label, kind, mode, known]) => ({ map, action, label, kind, mode, known: !!known }));
  const devices = (data.devices || []).map((d) => {
    const inputs = {};
    for (const input of Object.keys(d.inputs || {})) {
      inputs[input] = d.inputs[input].map(([a, modifier, activation, multiTap, flags]) => {
        const act = actions[a] || { map: '', action: '', label: '', kind: '', mode: '', known: false };
        return {
          action: act.action, map: act.map, label: act.label, kind: act.kind, mode: act.mode,
          modifier, activation, multiTap, default: !!(flags & 1), known: act.known, double: !!(flags & 2),
        };
      });
    }
    return { ...d, inputs };
  });
  return { ...data, devices };
}

// The bindings of some inputs of a device in one mode ('' for every mode).
export function actionsOn(device, inputs, mode) {
  const out = [];
  if (!device || !device.inputs) return out;
  for (const input of inputs) {
    const list = Object.prototype.hasOwnProperty.call(device.inputs, input) ? device.inputs[input] : [];
    for (const b of list) if (!mode || b.mode === mode) out.push({ input, ...b });
  }
  return out;
}

const ACTIVATION = { press: 'press', tap: 'tap', double_tap: 'double tap', hold: 'hold', delayed_press: 'long press',
  delayed_press_medium: 'long press', delayed_press_long: 'long press', hold_no_retrigger: 'hold', all: '' };

// How a binding reads on a tag: its label, the modifier held first, and a
// tap count or activation mode when it has one.
export function bindingText(b, inputName = (x) => x) {
  let t = b.label || b.action;
  const notes = [];
  if (b.modifier) notes.push('hold ' + inputName(b.modifier));
  if (b.multiTap && b.multiTap !== '1') notes.push(b.multiTap === '2' ? 'double tap' : b.multiTap + ' taps');
  else if (b.activation && ACTIVATION[b.activation] !== '') notes.push(ACTIVATION[b.activation] || b.activation.replace(/_/g, ' '));
  if (notes.length) t += ' (' + notes.join(', ') + ')';
  return t;
}

// Which connected device is each device of the file. `pads`: [{index,
// vidpid, name, standard}] as the tester sees them; `chosen`: slot to pad
// index, the player's own picks, which always win. Each answer: {slot,
// name, pad (index or null), sure, note}: not sure when two identical
// devices are plugged in, when the file does not say which device it
// means, or when the device is not plugged in.
export function matchDevices(fileDevices, pads, chosen = {}) {
  const taken = new Set();
  const out = [];
  for (const d of fileDevices) {
    const pick = Object.prototype.hasOwnProperty.call(chosen, d.slot) ? chosen[d.slot] : undefined;
    if (pick !== undefined && pads.some((p) => p.index === pick)) {
      taken.add(pick);
      out.push({ slot: d.slot, name: d.name, pad: pick, sure: true, note: '' });
    }
  }
  const picked = new Set(out.map((m) => m.slot));
  const pickedPads = new Set(out.map((m) => m.pad));
  for (const d of fileDevices) {
    if (picked.has(d.slot)) continue;
    const name = d.name || (d.type === 'gamepad' ? 'Gamepad' : d.slot);
    const fits = d.type === 'gamepad' ? (p) => p.standard : (p) => !!d.vidpid && p.vidpid === d.vidpid;
    const free = pads.filter((p) => fits(p) && !taken.has(p.index));
    if (d.type !== 'gamepad' && !d.vidpid) {
      out.push({ slot: d.slot, name, pad: null, sure: false, note: "The file doesn't say which device " + d.slot + ' is. Pick it.' });
      continue;
    }
    if (!free.length) {
      out.push({ slot: d.slot, name, pad: null, sure: false, note: name + ' (' + d.slot + ') is not plugged in.' });
      continue;
    }
    // Doubt only among what the player left open: a pick settles its twin.
    const twins = fileDevices.filter((o) => !picked.has(o.slot) && o.type === d.type && (d.type === 'gamepad' || o.vidpid === d.vidpid)).length;
    const alike = pads.filter((p) => fits(p) && !pickedPads.has(p.index)).length;
    taken.add(free[0].index);
    const sure = twins === 1 && alike === 1;
    out.push({
      slot: d.slot, name, pad: free[0].index, sure,
      note: sure ? '' : 'Two devices of this kind are plugged in, so Korvane cannot tell which one is ' + d.slot +
        '. It guessed; pick it if the labels are wrong (i_DumpDeviceInformation in the game\'s console lists the order).',
    });
  }
  const order = new Map(fileDevices.map((d, i) => [d.slot, i]));
  return out.sort((a, b) => order.get(a.slot) - order.get(b.slot));
}

// The USB ids of the connected devices, as the check wants them: "vvvv:pppp",
// and "gamepad" when a standard-mapped pad is there.
export function pluggedIds(pads) {
  const out = [];
  for (const p of pads) {
    if (p.vidpid && !out.includes(p.vidpid)) out.push(p.vidpid);
    if (p.standard && !out.includes('gamepad')) out.push('gamepad');
  }
  return out;
}
