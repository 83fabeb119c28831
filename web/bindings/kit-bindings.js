// Between a kit's form and the game's bindings: the chart of a reviewed
// form drawn on the player's devices, and a form's boxes filled from the
// bindings an install plays with. Pure: pads, profiles and the generator
// come in as arguments, so Node tests call it too.
import { MODES, modeOfMap } from '../chart/chart.js';
import { KVN_PROFILES } from '../profiles/table.js';
import { kindsOf, misfit, optionText } from './review.js';

// The device profile (picture) of a kit's game device: one the player has
// plugged in (`have`: profile keys), else the kit's first for that device.
export function slotProfile(kit, slot, have = new Set()) {
  const keys = (kit.slots && kit.slots[slot]) || [];
  const key = keys.find((k) => have.has(k)) || keys[0];
  return KVN_PROFILES.find((p) => p.key === key) || null;
}

// The chart's devices for a reviewed form: each control's chosen action
// on its device's input, in the mode of each action map it binds.
export function previewDevices(kit, gen, rows, have = new Set()) {
  const choices = new Map(gen.DATA.choices.map((c) => [String(c.label), c]));
  const kinds = kindsOf(gen);
  const devices = gen.DATA.devices.map((d) => {
    const prof = slotProfile(kit, d.slot, have);
    return { slot: d.slot, title: (prof ? prof.name : d.name) + ' (' + d.slot + ')', prof, isPad: d.type === 'gamepad', inputs: {} };
  });
  for (const row of rows) {
    const choice = choices.get(String(row.label));
    const control = gen.DATA.controls[row.key];
    if (!choice || !choice.actionmap || !control || misfit(row, kinds)) continue;
    const dev = devices.find((d) => d.slot === control.device);
    if (!dev) continue;
    const maps = [choice.actionmap, ...(choice.also || []).map((id) => id.split('/')[0])];
    const list = dev.inputs[control.input] || (dev.inputs[control.input] = []);
    for (const mode of new Set(maps.map(modeOfMap))) {
      list.push({ action: choice.action, map: choice.actionmap, label: optionText(choice.label), kind: choice.kind, mode });
    }
  }
  return devices;
}

// "vvvv:pppp" of a Product text's "{PPPPVVVV-...}", or ''.
export function vidPidOfProduct(product) {
  const m = /\{([0-9a-f]{4})([0-9a-f]{4})-/i.exec(String(product || ''));
  return m ? (m[2] + ':' + m[1]).toLowerCase() : '';
}

// Which device of the bindings file is each of the kit's devices: the
// gamepad is the file's gamepad; a stick or throttle is the file's device
// with its USB id, known from the kit or from a plugged-in pad shown as one
// of its pictures (`pads`: [{vidpid, prof}]); else the device in the same
// slot. Kit slot to the file's slot, or null.
export function matchKitDevices(kit, kitDevices, fileDevices, pads = []) {
  const taken = new Set();
  const out = {};
  for (const d of kitDevices) {
    const free = fileDevices.filter((f) => !taken.has(f.slot) && f.type === d.type);
    let hit = null;
    if (d.type === 'gamepad') hit = free[0] || null;
    else {
      const keys = (kit.slots && kit.slots[d.slot]) || [];
      const ids = [vidPidOfProduct(d.product), ...pads.filter((p) => keys.includes(p.prof)).map((p) => p.vidpid)].filter(Boolean);
      hit = free.find((f) => f.vidpid && ids.includes(f.vidpid)) || free.find((f) => f.slot === d.slot && !f.vidpid) || null;
      if (!hit && !ids.length) hit = free.find((f) => f.slot === d.slot) || null;
    }
    if (hit) taken.add(hit.slot);
    out[d.slot] = hit ? hit.slot : null;
  }
  return out;
}

// The actions a form box may take from the bindings of its input, each
// with its rank (lower first): a plain press (no modifier held, no tap
// count) of an action the kit offers for the box's kind; the player's own
// before the game's defaults, then by mode.
function candidates(list, kind, byAction) {
  const out = [];
  list.forEach((b, i) => {
    if (b.modifier || (b.multiTap && b.multiTap !== '1') || b.activation === 'double_tap') return;
    const choice = byAction.get(b.map + '/' + b.action);
    if (!choice || (choice.kind !== kind && choice.kind !== 'both')) return;
    const mode = MODES.indexOf(b.mode);
    out.push({ choice, rank: (b.default ? 1e6 : 0) + (mode < 0 ? MODES.length : mode) * 1e3 + i });
  });
  return out;
}

// Each box of the kit's form that has an action in the bindings, with the
// name of that action in the form's own list (which the form reader reads
// back as that action). An action goes into one box only, as a layout
// binds it once per device kind: the best-ranked claim keeps it (the
// game's defaults stand on every joystick the file names), and a box whose
// action went elsewhere takes its next. `fileDevices`: the host's devices
// with their inputs; `slots`: matchKitDevices' answer.
export function formValues(gen, fileDevices, slots) {
  const byAction = new Map();
  for (const c of gen.DATA.choices) {
    if (!c.actionmap || c.invert) continue;
    for (const id of [c.actionmap + '/' + c.action, ...(c.also || [])]) if (!byAction.has(id)) byAction.set(id, c);
  }
  const claims = [];
  Object.entries(gen.DATA.controls).forEach(([key, control], order) => {
    const fileSlot = slots[control.device];
    const dev = fileSlot ? fileDevices.find((f) => f.slot === fileSlot) : null;
    const list = dev && dev.inputs && Object.prototype.hasOwnProperty.call(dev.inputs, control.input) ? dev.inputs[control.input] : [];
    for (const c of candidates(list, control.kind, byAction)) claims.push({ key, label: c.choice.label, rank: c.rank, order });
  });
  claims.sort((a, b) => a.rank - b.rank || a.order - b.order);
  const values = {};
  const used = new Set();
  for (const c of claims) {
    if (Object.prototype.hasOwnProperty.call(values, c.key) || used.has(c.label)) continue;
    values[c.key] = c.label;
    used.add(c.label);
  }
  // in form order
  const ordered = {};
  for (const key of Object.keys(gen.DATA.controls)) if (Object.prototype.hasOwnProperty.call(values, key)) ordered[key] = values[key];
  return ordered;
}
