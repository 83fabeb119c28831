// Controllers read by the host itself (app mode only): the host streams every
// button, axis and hat and each device's report rate; this merges them with
// the browser's gamepads. The browser's gamepad stays the source of what it
// shows; the host adds the buttons and axes past the browser's caps and the
// report rate, and a device the browser does not see comes from the host
// alone.
import { HAS_API, TOKEN } from '../api/run.js';
import { vidpid } from '../profiles/match.js';

// Host-only devices take indices from here on, clear of the browser's.
export const NATIVE_INDEX = 1000;
// Past these the browser shows no more of a device.
const BROWSER_BUTTONS = 32;
const BROWSER_AXES = 16;
// A host hat (bits: 1 up, 2 right, 4 down, 8 left) as the one-axis value the
// browser gives a hat; centred lies past 1.05, so the axis reads as a hat.
const HAT_VALUE = new Map([[0, 9 / 7], [1, -1], [3, -5 / 7], [2, -3 / 7], [6, -1 / 7], [4, 1 / 7], [12, 3 / 7], [8, 5 / 7], [9, 1]]);

export const native = {
  started: false, // the stream was opened (app mode)
  on: false,      // the host reads devices
  why: '',        // why native input is off, or empty
  devices: new Map(), // host id to device
};

let onList = null;

function newDevice(d) {
  const vp = d.vidpid ? d.vidpid.split(':') : null;
  const id = vp ? `${d.name} (Vendor: ${vp[0]} Product: ${vp[1]})` : d.name;
  const dev = {
    id: d.id, name: d.name, vidpid: d.vidpid || '', gamepad: !!d.gamepad,
    nb: d.buttons, na: d.axes, nh: d.hats,
    buttons: Array.from({ length: d.buttons }, () => ({ pressed: false, touched: false, value: 0 })),
    axes: new Array(d.axes).fill(0),
    hats: new Array(d.hats).fill(0),
    rate: 0,
    ts: 0,
    // the device as a gamepad of its own, for when the browser does not see it
    alone: { id, index: NATIVE_INDEX + d.id, mapping: '', connected: true, timestamp: 0, buttons: null, axes: new Array(d.axes + d.hats).fill(0), vibrationActuator: null, native: null },
  };
  dev.alone.buttons = dev.buttons;
  dev.alone.native = dev;
  for (let i = 0; i < d.hats; i++) dev.alone.axes[d.axes + i] = HAT_VALUE.get(0);
  return dev;
}

function onStatus(e) {
  const st = JSON.parse(e.data);
  native.on = !!st.on;
  native.why = st.why || '';
  const next = new Map();
  for (const d of st.devices || []) {
    const old = native.devices.get(d.id);
    next.set(d.id, old && old.nb === d.buttons && old.na === d.axes && old.nh === d.hats ? old : newDevice(d));
  }
  native.devices = next;
  showWhy();
  if (onList) onList();
}

function onInput(e) {
  const now = performance.now();
  for (const d of JSON.parse(e.data).devices || []) {
    const dev = native.devices.get(d.id);
    if (!dev) continue;
    const b = d.b || '';
    for (let i = 0; i < dev.nb && i < b.length; i++) {
      const down = b.charCodeAt(i) === 49;
      const btn = dev.buttons[i];
      btn.pressed = down;
      btn.touched = down;
      btn.value = down ? 1 : 0;
    }
    for (let i = 0; i < dev.na && i < d.a.length; i++) dev.axes[i] = dev.alone.axes[i] = d.a[i];
    for (let i = 0; i < dev.nh && i < d.h.length; i++) {
      dev.hats[i] = d.h[i];
      const v = HAT_VALUE.get(d.h[i]);
      dev.alone.axes[dev.na + i] = v === undefined ? HAT_VALUE.get(0) : v;
    }
    dev.rate = d.rate;
    dev.ts = dev.alone.timestamp = now;
  }
}

// The device card's line on native input: why it is off, or nothing.
function showWhy() {
  const el = document.getElementById('devNative');
  if (!el) return;
  const text = native.why ? 'Native input is off: ' + native.why : '';
  el.textContent = text;
  el.hidden = !text;
}

// Opens the host's stream (app mode only); `refresh` runs whenever the
// host's device list changes.
export function startNative(refresh) {
  if (!HAS_API || typeof EventSource !== 'function') return;
  native.started = true;
  onList = refresh;
  const meta = document.getElementById('devMeta');
  if (meta && !document.getElementById('devNative')) {
    const line = document.createElement('span');
    line.id = 'devNative';
    line.className = 'meta';
    line.hidden = true;
    // a line of its own below the device line and the rate (style.css)
    meta.parentNode.appendChild(line);
  }
  const stream = new EventSource('/api/input/stream?t=' + encodeURIComponent(TOKEN));
  stream.addEventListener('status', onStatus);
  stream.addEventListener('input', onInput);
  stream.addEventListener('error', () => {
    // EventSource tries again by itself; until then the host adds nothing.
    if (stream.readyState === EventSource.OPEN) return;
    const had = native.devices.size > 0;
    native.on = false;
    native.why = 'the host does not answer';
    native.devices = new Map();
    showWhy();
    if (had && onList) onList();
  });
}

// --- merging, allocation-free once the views exist -------------------------

const merged = [];
const used = new Set();
const views = new Map(); // browser index to its merged view
const idVidpid = new Map();

function vidpidOf(id) {
  let v = idVidpid.get(id);
  if (v === undefined) { v = vidpid(id); idVidpid.set(id, v); }
  return v;
}

// The host device that is this browser gamepad: the first unused one with
// its vendor and product id; for an id without them (a standard-mapped pad),
// the first unused host device that is a game controller.
function partner(gp) {
  const vp = vidpidOf(gp.id);
  for (const d of native.devices.values()) {
    if (used.has(d.id)) continue;
    if (vp ? d.vidpid === vp : gp.mapping === 'standard' && d.gamepad) return d;
  }
  return null;
}

function viewOf(gp, d) {
  let v = views.get(gp.index);
  if (!v) {
    v = { id: '', index: gp.index, mapping: '', connected: true, timestamp: 0, buttons: [], axes: [], vibrationActuator: null, native: null };
    views.set(gp.index, v);
  }
  v.id = gp.id;
  v.mapping = gp.mapping;
  v.vibrationActuator = gp.vibrationActuator;
  v.native = d;
  v.timestamp = Math.max(gp.timestamp, d.ts);
  const nb = gp.buttons.length;
  const nbAll = nb >= BROWSER_BUTTONS ? Math.max(nb, d.nb) : nb;
  v.buttons.length = nbAll;
  for (let i = 0; i < nb; i++) v.buttons[i] = gp.buttons[i];
  for (let i = nb; i < nbAll; i++) v.buttons[i] = d.buttons[i];
  const na = gp.axes.length;
  const naAll = na >= BROWSER_AXES ? Math.max(na, d.na) : na;
  v.axes.length = naAll;
  for (let i = 0; i < na; i++) v.axes[i] = gp.axes[i];
  for (let i = na; i < naAll; i++) v.axes[i] = d.axes[i];
  return v;
}

// The browser's gamepads (in index order) merged with the host's devices.
// Without the stream (stand-alone mode) the browser's list as it is.
export function mergePads(list) {
  if (!native.started) return list;
  merged.length = 0;
  used.clear();
  for (const gp of list) {
    const d = partner(gp);
    if (!d) { merged.push(gp); continue; }
    used.add(d.id);
    merged.push(viewOf(gp, d));
  }
  for (const d of native.devices.values()) if (!used.has(d.id)) merged.push(d.alone);
  return merged;
}
