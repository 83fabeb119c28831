// A device session: everything recorded about one gamepad (presses,
// bounces, axis extremes and values, hats, the report rate), and the
// recording of one poll into it. No page access: Node tests use it as is.
import { btnName, detect } from '../profiles/match.js';
import { STICK_SECTORS, TRAIL_MAX } from './measures.js';

export const BOUNCE_MS = 35;
// Hat switch reported on one axis: value to direction, 2/7 apart.
export const HATV = [[-1, 'U'], [-5 / 7, 'UR'], [-3 / 7, 'R'], [-1 / 7, 'DR'], [1 / 7, 'D'], [3 / 7, 'DL'], [5 / 7, 'L'], [1, 'UL']];
const HAT_LIMIT = 1.05;
const HAT_TOLERANCE = 0.08;
const NOISE_WIN = 60;
const SEEN_MAX = 70000;
export const NEVER = -1e9;

// Direction of a hat axis value, or null when centred or between entries.
export function hatDir(v) {
  if (!(v <= HAT_LIMIT && v >= -HAT_LIMIT)) return null;
  let best = 0;
  let bestD = Infinity;
  for (let k = 0; k < HATV.length; k++) {
    const d = Math.abs(HATV[k][0] - v);
    if (d < bestD) { bestD = d; best = k; }
  }
  return bestD <= HAT_TOLERANCE ? HATV[best][1] : null;
}

export function hatAxes(s) {
  const out = [];
  for (let i = 0; i < s.na; i++) if (s.hat[i]) out.push(i);
  return out;
}

// The k-th hat axis of a session, or -1; allocation-free for the frame loop.
export function hatAxis(s, k) {
  for (let i = 0; i < s.na; i++) if (s.hat[i] && k-- === 0) return i;
  return -1;
}

export function isDown(btn) {
  return !!btn && (btn.pressed || btn.value > 0.5);
}

// A stick of the stick lab on two axes. Its trail is a ring of the newest
// positions (x, y and time), written in place each frame.
export function newStick(x, y) {
  const trail = { x: new Float64Array(TRAIL_MAX), y: new Float64Array(TRAIL_MAX), t: new Float64Array(TRAIL_MAX), head: TRAIL_MAX - 1, n: 0 };
  return { x, y, trail, bins: new Array(STICK_SECTORS).fill(0), gaugeAt: NEVER };
}

export function newSession(gp) {
  const nb = gp.buttons ? gp.buttons.length : 0;
  const na = gp.axes ? gp.axes.length : 0;
  const prof = detect(gp);
  const axes = Array.from(gp.axes || []);
  const s = {
    id: String(gp.id || ''),
    mapping: String(gp.mapping || ''),
    nb, na, prof,
    tested: new Array(nb).fill(false),
    presses: new Array(nb).fill(0),
    bounces: new Array(nb).fill(0),
    wasDown: new Array(nb).fill(false),
    lastUp: new Array(nb).fill(NEVER),
    min: axes.slice(),
    max: axes.slice(),
    hist: axes.map(() => []),
    hat: axes.map((v) => Math.abs(v) > HAT_LIMIT),
    seen: axes.map(() => new Set()),
    lastTs: gp.timestamp,
    tsCount: 0,
    rate: null,
    // The last input, kept as numbers so a press costs no text; `last`
    // below turns it into its name and detail.
    lastKind: 0,
    lastIndex: 0,
    lastValue: 0,
    lastSeq: 0,
    drift: null,
    driftSlow: '', // how slowly frames came for that result
    // directions seen per hat axis, in the order first seen
    povSeen: axes.map(() => new Set()),
    sticks: [],
    mode: new Set(prof && prof.mode ? prof.mode : []),
    // The values of the last sample counted by the report-rate timer.
    rateVals: new Float64Array(nb + na),
    ringAt: NEVER,
    panelAt: NEVER,
    axesAt: NEVER,
    active: false,
  };
  const pairs = prof && prof.sticks && prof.sticks.length ? prof.sticks : [[0, 1], [2, 3]];
  for (const [x, y] of pairs) if (x < na && y < na) s.sticks.push(newStick(x, y));
  if (!s.sticks.length && na >= 2) s.sticks.push(newStick(0, 1));
  rebindSticks(s);
  fillRateVals(s, gp);
  Object.defineProperty(s, 'last', { enumerable: true, get: () => lastInput(s) });
  return s;
}

// A stick whose axis turned out to be a hat moves that axis to the next
// one that is no hat and not the stick's other axis, and starts afresh;
// without such an axis it keeps its axes.
export function rebindSticks(s) {
  for (const st of s.sticks) {
    for (const key of ['x', 'y']) {
      if (!s.hat[st[key]]) continue;
      const other = key === 'x' ? st.y : st.x;
      for (let k = 1; k < s.na; k++) {
        const a = (st[key] + k) % s.na;
        if (!s.hat[a] && a !== other) { st[key] = a; clearStick(st); break; }
      }
    }
  }
}

// Forgets a stick's trail, sectors and gauge.
export function clearStick(st) {
  st.trail.n = 0;
  st.bins.fill(0);
  st.gaugeAt = NEVER;
}

// A session for a new "Shown as" choice: the results carry over, the live
// state (samples, button states, sticks, hat marks) starts afresh.
export function carrySession(old, gp) {
  const s = newSession(gp);
  for (const k of ['tested', 'presses', 'bounces', 'min', 'max', 'seen', 'drift', 'driftSlow', 'rate']) s[k] = old[k];
  return s;
}

export const LAST_BUTTON = 1;
const LAST_HAT = 2;

function setLast(s, kind, index, value) {
  if (s.lastKind === kind && s.lastIndex === index && s.lastValue === value) return;
  s.lastKind = kind;
  s.lastIndex = index;
  s.lastValue = value;
  s.lastSeq++;
}

// The last input as name and detail texts, or null.
function lastInput(s) {
  if (s.lastKind === LAST_BUTTON) {
    return { name: btnName(s, s.lastIndex), detail: 'Button ' + (s.lastIndex + 1) + ' - pressed ' + s.lastValue + 'x' };
  }
  if (s.lastKind === LAST_HAT) return { name: 'Hat ' + s.lastValue, detail: 'POV on axis ' + s.lastIndex };
  return null;
}

// Axis recording for the stick lab and axis panels: extremes, the newest
// values and the distinct values.
function recordAxis(s, i, v) {
  if (v < s.min[i]) s.min[i] = v;
  if (v > s.max[i]) s.max[i] = v;
  const h = s.hist[i];
  h.push(v);
  if (h.length > NOISE_WIN) h.shift();
  if (s.seen[i].size < SEEN_MAX) s.seen[i].add(Math.round(v * 1e6));
}

// Records one poll of a gamepad into its session at time t; true when an
// axis turned out to be a hat on this poll.
export function track(gp, s, t, selected) {
  let newHat = false;
  const buttons = gp.buttons;
  const nb = Math.min(s.nb, buttons.length);
  for (let i = 0; i < nb; i++) {
    const down = isDown(buttons[i]);
    if (down && !s.wasDown[i]) {
      s.presses[i]++;
      s.tested[i] = true;
      if (t - s.lastUp[i] < BOUNCE_MS) s.bounces[i]++;
      if (!s.mode.has(i + 1)) setLast(s, LAST_BUTTON, i, s.presses[i]);
    } else if (!down && s.wasDown[i]) {
      s.lastUp[i] = t;
    }
    s.wasDown[i] = down;
  }
  const axes = gp.axes;
  const na = Math.min(s.na, axes.length);
  for (let i = 0; i < na; i++) {
    const v = axes[i];
    if (!s.hat[i] && Math.abs(v) > HAT_LIMIT) {
      s.hat[i] = true;
      newHat = true;
      rebindSticks(s);
    }
    if (s.hat[i]) {
      const d = hatDir(v);
      if (d) {
        s.povSeen[i].add(d);
        if (selected) setLast(s, LAST_HAT, i, d);
      }
    } else {
      recordAxis(s, i, v);
    }
  }
  return newHat;
}

// Whether a gamepad shows life for its tab's dot: a pressed flag, or an axis
// that moved against the second-newest recorded value.
export function isActive(gp, s) {
  const buttons = gp.buttons;
  for (let i = 0; i < buttons.length; i++) if (buttons[i].pressed) return true;
  const na = Math.min(s.na, gp.axes.length);
  for (let i = 0; i < na; i++) {
    if (s.hat[i]) continue;
    const h = s.hist[i];
    if (h.length > 2 && Math.abs(gp.axes[i] - h[h.length - 2]) > 0.01) return true;
  }
  return false;
}

// Buttons confirmed and countable: every button but the mode positions.
export function progressOf(s) {
  let t = 0;
  let n = 0;
  for (let i = 0; i < s.nb; i++) {
    if (s.mode.has(i + 1)) continue;
    n++;
    if (s.tested[i]) t++;
  }
  return [t, n];
}

function fillRateVals(s, gp) {
  const v = s.rateVals;
  const nb = Math.min(s.nb, gp.buttons ? gp.buttons.length : 0);
  const na = Math.min(s.na, gp.axes ? gp.axes.length : 0);
  for (let i = 0; i < nb; i++) v[i] = gp.buttons[i].value;
  for (let i = 0; i < na; i++) v[s.nb + i] = gp.axes[i];
}

// One report-rate poll: true when the gamepad brought a new report. Chromium
// renews the timestamp of some pads on every one of its own polls whether or
// not the device sent anything, so a report counts only when the timestamp
// changed and some button or axis value differs from the last counted one.
export function countReport(s, gp) {
  if (gp.timestamp === s.lastTs) return false;
  s.lastTs = gp.timestamp;
  const v = s.rateVals;
  const nb = Math.min(s.nb, gp.buttons.length);
  const na = Math.min(s.na, gp.axes.length);
  let changed = false;
  for (let i = 0; i < nb && !changed; i++) if (v[i] !== gp.buttons[i].value) changed = true;
  for (let i = 0; i < na && !changed; i++) if (v[s.nb + i] !== gp.axes[i]) changed = true;
  if (!changed) return false;
  fillRateVals(s, gp);
  s.tsCount++;
  return true;
}
