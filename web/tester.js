// Korvane's controller tester and the page frame it shares with the other
// views. Names declared here are page-wide; the bindings and settings views
// (web/views/) reach the tester only through `pads` and `detect`.
// Pure logic sits in plain functions that Node tests load directly; the
// start block at the bottom only runs in a browser.
'use strict';

const VERSION = '1.5.0';
// The host writes its run token over the placeholder in the "kvn-token"
// meta element when it serves the page; inside the app exactly when it did.
const HAS_API = (() => {
  if (typeof document === 'undefined') return false;
  const meta = document.querySelector('meta[name="kvn-token"]');
  const token = meta ? meta.getAttribute('content') || '' : '';
  return token !== '' && !token.includes('@');
})();
const HEARTBEAT_MS = 5000;

// ---------------------------------------------------------------- shared

// The browser's gamepads, empty slots dropped, in index order.
function pads() {
  if (typeof navigator === 'undefined' || typeof navigator.getGamepads !== 'function') return [];
  let list;
  try { list = navigator.getGamepads() || []; } catch (e) { return []; }
  const out = [];
  for (let i = 0; i < list.length; i++) if (list[i]) out.push(list[i]);
  out.sort((a, b) => a.index - b.index);
  return out;
}

// Inner markup of a progress ring in an 80x80 view box.
function ringSVG(fraction, color, text) {
  const f = Math.min(1, Math.max(0, Number(fraction) || 0));
  const circ = 2 * Math.PI * 32;
  let svg = '<circle cx="40" cy="40" r="32" fill="none" stroke="#1c3158" stroke-width="7"/>' +
    `<circle cx="40" cy="40" r="32" fill="none" stroke="${escText(color)}" stroke-width="7" stroke-linecap="round"` +
    ` stroke-dasharray="${circ}" stroke-dashoffset="${circ * (1 - f)}" transform="rotate(-90 40 40)"` +
    ' style="transition:stroke-dashoffset .3s"/>';
  if (text !== undefined && text !== null && text !== '') {
    svg += '<text x="40" y="45" text-anchor="middle" fill="#e8eefa" font-size="15" font-weight="800"' +
      ` font-family="'Segoe UI',sans-serif">${escText(text)}</text>`;
  }
  return svg;
}

function escText(v) {
  return String(v ?? '').replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
}

// Browser storage that never fails: a blocked storage reads as empty.
function lsGet(key) {
  try { return window.localStorage.getItem(key); } catch (e) { return null; }
}
function lsSet(key, value) {
  try { window.localStorage.setItem(key, value); } catch (e) { /* storage refused */ }
}

// ---------------------------------------------------------------- views

const VIEW_IDS = { test: 'testView', sc: 'scView', set: 'setView' };

function showView(name) {
  for (const b of document.querySelectorAll('.views button')) b.classList.toggle('on', b.dataset.view === name);
  for (const [view, id] of Object.entries(VIEW_IDS)) document.getElementById(id).hidden = view !== name;
  document.getElementById('testButtons').hidden = name !== 'test';
  // The bindings and settings views refresh themselves on this event.
  document.dispatchEvent(new CustomEvent('kvnview', { detail: name }));
}

// ---------------------------------------------------------------- heartbeat

// Pings the host every 5 s while the page is open. The timer runs in a
// dedicated worker because browsers slow a hidden page's own timers to once
// a minute, which the host's idle rule would take for a closed window.
function startHeartbeat() {
  if (location.protocol !== 'http:') return;
  const url = location.origin + '/ping';
  const ping = () => { fetch(url, { cache: 'no-store' }).catch(() => {}); };
  try {
    const code = `const u=${JSON.stringify(url)};` +
      'const p=()=>fetch(u,{cache:"no-store"}).catch(()=>{});' +
      `p();setInterval(p,${HEARTBEAT_MS});`;
    const worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
    worker.onerror = () => { worker.terminate(); ping(); setInterval(ping, HEARTBEAT_MS); };
  } catch (e) {
    ping();
    setInterval(ping, HEARTBEAT_MS);
  }
}

// ---------------------------------------------------------------- profiles

// The profile table comes from profiles.js, loaded before this script; Node
// tests load it with require. A page without it simply knows no device.
const PROFILES = (typeof KVN_PROFILES !== 'undefined' && Array.isArray(KVN_PROFILES)) ? KVN_PROFILES
  : (typeof module === 'object' && module.exports ? require('./profiles.js').KVN_PROFILES : []);

const PROFILE_KEY = 'kvn.profile.';
// Axis names of a gamepad without profile or standard mapping.
const AXN = ['X', 'Y', 'Z', 'Rx', 'Ry', 'Rz', 'Slider', 'Dial', 'Wheel', 'Hat'];
const STD_AXES = ['Left X', 'Left Y', 'Right X', 'Right Y'];

const patternCache = new Map();
function pattern(src) {
  let re = patternCache.get(src);
  if (!re) { re = new RegExp(src, 'i'); patternCache.set(src, re); }
  return re;
}

// USB vendor and product id of a gamepad id, "vvvv:pppp", or "".
function vidpid(id) {
  const s = String(id ?? '');
  let m = /Vendor:\s*([0-9a-f]{4}).*?Product:\s*([0-9a-f]{4})/i.exec(s);
  if (!m) m = /^([0-9a-f]{4})-([0-9a-f]{4})-/i.exec(s);
  return m ? (m[1] + ':' + m[2]).toLowerCase() : '';
}

// Display name of a gamepad id without the browser's vendor/product dressing.
function cleanName(id) {
  const s = String(id ?? '');
  const name = s.replace(/\s*\((?:STANDARD GAMEPAD\s*)?Vendor:[^)]*\)\s*$/i, '')
    .replace(/^[0-9a-f]{4}-[0-9a-f]{4}-/i, '')
    .trim();
  return name || s;
}

function profileByKey(key) {
  for (const p of PROFILES) if (p.key === key) return p;
  return null;
}

// The profile of a gamepad: the stored "Shown as" choice, else the vendor and
// product id, else a name pattern, else the standard-mapping fallback.
function detect(gp) {
  const id = String(gp && gp.id || '');
  const stored = lsGet(PROFILE_KEY + id);
  if (stored !== null && stored !== undefined) return stored === 'none' ? null : profileByKey(stored);
  const vp = vidpid(id);
  if (vp) {
    for (const p of PROFILES) if (p.match && p.match.vidpid && p.match.vidpid.includes(vp)) return p;
  }
  for (const p of PROFILES) {
    if (p.match && p.match.name && !p.match.standard && pattern(p.match.name).test(id)) return p;
  }
  if (gp && gp.mapping === 'standard') {
    const xbox = profileByKey('xbox');
    const ps5 = profileByKey('ps5');
    if (xbox && pattern(xbox.match.name).test(id)) return xbox;
    if (ps5 && pattern(ps5.match.name).test(id)) return ps5;
    return xbox;
  }
  return null;
}

// Display name of button i (0-based): the tag that holds it, else "Button n".
function btnName(s, i) {
  const n = i + 1;
  const prof = s && s.prof;
  if (prof) {
    for (const view of prof.views) {
      for (const spot of view.spots) {
        if (spot.b && spot.b.includes(n)) return spot.b.length > 1 ? spot.t + ' (' + n + ')' : spot.t;
        if (spot.grid && spot.grid.some((row) => row.includes(n))) return spot.t + ' (' + n + ')';
      }
    }
  }
  return 'Button ' + n;
}

// Display name of axis i (0-based).
function axisName(s, i) {
  const prof = s && s.prof;
  if (prof && prof.axes && Object.prototype.hasOwnProperty.call(prof.axes, String(i))) return prof.axes[String(i)];
  if (s && s.mapping === 'standard') return i < 4 ? STD_AXES[i] : 'Axis ' + i;
  return (i < AXN.length ? AXN[i] : 'Axis') + ' (' + i + ')';
}

// ---------------------------------------------------------------- sessions

const BOUNCE_MS = 35;
// Hat switch reported on one axis: value to direction, 2/7 apart.
const HATV = [[-1, 'U'], [-5 / 7, 'UR'], [-3 / 7, 'R'], [-1 / 7, 'DR'], [1 / 7, 'D'], [3 / 7, 'DL'], [5 / 7, 'L'], [1, 'UL']];
const HAT_LIMIT = 1.05;
const HAT_TOLERANCE = 0.08;
const NOISE_WIN = 60;
const SEEN_MAX = 70000;
const STICK_SECTORS = 90;
const NEVER = -1e9;
const MAIN_DIRS = ['U', 'R', 'D', 'L'];

// Direction of a hat axis value, or null when centred or between entries.
function hatDir(v) {
  if (!(v <= HAT_LIMIT && v >= -HAT_LIMIT)) return null;
  let best = 0;
  let bestD = Infinity;
  for (let k = 0; k < HATV.length; k++) {
    const d = Math.abs(HATV[k][0] - v);
    if (d < bestD) { bestD = d; best = k; }
  }
  return bestD <= HAT_TOLERANCE ? HATV[best][1] : null;
}

function hatAxes(s) {
  const out = [];
  for (let i = 0; i < s.na; i++) if (s.hat[i]) out.push(i);
  return out;
}

// The k-th hat axis of a session, or -1; allocation-free for the frame loop.
function hatAxis(s, k) {
  for (let i = 0; i < s.na; i++) if (s.hat[i] && k-- === 0) return i;
  return -1;
}

function isDown(btn) {
  return !!btn && (btn.pressed || btn.value > 0.5);
}

// A stick of the stick lab on two axes. Its trail is a ring of the newest
// positions (x, y and time), written in place each frame.
function newStick(x, y) {
  const trail = { x: new Float64Array(TRAIL_MAX), y: new Float64Array(TRAIL_MAX), t: new Float64Array(TRAIL_MAX), head: TRAIL_MAX - 1, n: 0 };
  return { x, y, trail, bins: new Array(STICK_SECTORS).fill(0), gaugeAt: NEVER };
}

function newSession(gp) {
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
    povSeen: new Set(),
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
  fillRateVals(s, gp);
  Object.defineProperty(s, 'last', { enumerable: true, get: () => lastInput(s) });
  return s;
}

// A session for a new "Shown as" choice: the results carry over, the live
// state (samples, button states, sticks, hat marks) starts afresh.
function carrySession(old, gp) {
  const s = newSession(gp);
  for (const k of ['tested', 'presses', 'bounces', 'min', 'max', 'seen', 'drift', 'rate']) s[k] = old[k];
  return s;
}

const LAST_BUTTON = 1;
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

// Records one poll of a gamepad into its session at time t.
function track(gp, s, t, selected) {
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
      if (selected) buildSticks(gp, s);
    }
    if (s.hat[i]) {
      if (selected) {
        const d = hatDir(v);
        if (d) setLast(s, LAST_HAT, i, d);
      }
    } else {
      recordAxis(s, i, v);
    }
  }
}

// Whether a gamepad shows life for its tab's dot: a pressed flag, or an axis
// that moved against the second-newest recorded value.
function isActive(gp, s) {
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
function progressOf(s) {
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
function countReport(s, gp) {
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

// The buttons a tag stands for, in order: its key block or its `b`.
function tagButtons(spot) {
  if (spot.grid) return spot.grid.flat();
  return spot.b ? spot.b.slice() : [];
}

// Hover text of a tag.
function tagTitle(spot, s) {
  const parts = [];
  if (spot.b && spot.b.length) parts.push((spot.b.length > 1 ? 'buttons ' : 'button ') + spot.b.join(', '));
  if (spot.grid) parts.push('buttons ' + spot.grid.flat().join(', '));
  if (spot.pov !== undefined) parts.push('hat / POV');
  if (spot.stick) parts.push('axes ' + spot.stick[0] + ' / ' + spot.stick[1]);
  if (spot.ax !== undefined) parts.push(axisName(s, spot.ax));
  return spot.t + (parts.length ? ' - ' + parts.join(' - ') : '');
}

// Box width of a picture: one picture may take more room than each of two.
function pictureWidth(view, count) {
  const k = count > 1 ? 0.75 : 1;
  const H = count > 1 ? 440 : 620;
  return Math.round(Math.min(view.w * k, H * view.w / view.h));
}

// ---------------------------------------------------------------- measurements

// Stick lab: 90 sectors of 4 degrees hold the largest radius seen beyond half
// deflection; the gauge wants 15 filled sectors for a score and 81 (90 %)
// for a verdict.
const SECTOR_MIN_R = 0.5;
const TRAIL_MAX = 90;
const TRAIL_BANDS = 10;
const GAUGE_MIN = 15;
const VERDICT_COVERAGE = 0.9;
const OUTLINE_FULL = 86;
const ANGLE_MIN_R = 0.15;
const GAUGE_GREY = '#5f7499';
const GOOD = '#39e08a';
const FAIR = '#ffc53d';
const POOR = '#ff5a5a';

// Sector of a stick position: sector 0 begins at the left and the sectors
// follow clockwise on screen, where y grows downwards.
function stickSector(x, y) {
  return Math.floor((Math.atan2(y, x) + Math.PI) / (2 * Math.PI) * STICK_SECTORS) % STICK_SECTORS;
}

// Angle shown for a stick position, in degrees: 0 is right, 90 is up.
function stickAngle(x, y) {
  return (Math.atan2(-y, x) * 180 / Math.PI + 360) % 360;
}

// Records a position into the sectors; only radii beyond half deflection count.
function recordSector(bins, x, y) {
  const r = Math.sqrt(x * x + y * y);
  if (r <= SECTOR_MIN_R) return;
  const b = stickSector(x, y);
  if (r > bins[b]) bins[b] = r;
}

function filledSectors(bins) {
  let n = 0;
  for (let b = 0; b < bins.length; b++) if (bins[b] > 0) n++;
  return n;
}

// Roundness of the measured limit: the mean distance of the filled sectors
// from the unit circle, in percent, and the score that it costs.
function roundnessOf(bins) {
  let filled = 0;
  let sum = 0;
  for (let b = 0; b < bins.length; b++) {
    if (bins[b] > 0) { filled++; sum += Math.abs(bins[b] - 1); }
  }
  const error = filled ? sum / filled * 100 : 0;
  return { filled, error, score: Math.max(0, 100 - 4 * error), coverage: filled / STICK_SECTORS };
}

// The roundness gauge for a measurement: ring fraction, colour, ring text
// and the two caption lines (null: leave the caption as it is).
function gaugeOf(r) {
  if (r.filled < GAUGE_MIN) return { fraction: 0, color: GAUGE_GREY, text: '-', caption: null };
  if (r.coverage < VERDICT_COVERAGE) {
    return { fraction: r.score / 100, color: GAUGE_GREY, text: Math.round(r.coverage * 100) + '%', caption: ['Coverage', 'keep rolling'] };
  }
  const [verdict, color] = r.error < 6 ? ['good', GOOD] : r.error < 12 ? ['fair', FAIR] : ['poor', POOR];
  return {
    fraction: r.score / 100, color, text: String(Math.round(r.score)),
    caption: ['Roundness score', 'avg error ' + r.error.toFixed(1) + '% - ' + verdict],
  };
}

// "+0.123" for a value at or above zero, "-0.123" below.
function signed3(v) {
  return (v >= 0 ? '+' : '') + v.toFixed(3);
}

// Axis figures: travel in percent of the full range, jitter as the spread of
// the newest values, and the resolution from the distinct values seen.
function travelOf(min, max) {
  return Math.round((max - min) / 2 * 100);
}
function jitterOf(hist) {
  if (hist.length <= 5) return 0;
  let lo = Infinity;
  let hi = -Infinity;
  for (let k = 0; k < hist.length; k++) {
    if (hist[k] < lo) lo = hist[k];
    if (hist[k] > hi) hi = hist[k];
  }
  return hi - lo;
}
// Colour class of a jitter figure: '' is the normal colour.
function jitterClass(j) {
  return j < 0.005 ? 'ok' : j < 0.02 ? 'warn' : '';
}
function bitsOf(n) {
  return Math.ceil(Math.log2(n));
}
// "Steps" of an axis: '-' below 20 distinct values, the bit estimate from 90 % travel.
const NUMBER_FORMAT = new Intl.NumberFormat();
function stepsText(n, travel) {
  if (n < 20) return '-';
  return NUMBER_FORMAT.format(n) + (travel >= 90 ? ' (~' + bitsOf(n) + '-bit)' : '');
}

// Drift test: 3 s of countdown, then 5 s of samples of every axis.
const DRIFT_COUNT = 3;
const DRIFT_MS = 5000;
const END_STOP = 0.85;
const MOVED = 0.25;
const SLIGHT_DRIFT = 0.03;
const DRIFT = 0.08;
const DZ_MAX = 30;

// The samples of one axis during a run, kept as count, sum, smallest and
// largest: all the result needs, with nothing allocated per frame. Values
// are summed as offsets from the first one, so an axis that never moves
// has exactly its value as the mean.
function newDriftSamples() {
  return { n: 0, ref: 0, sum: 0, min: Infinity, max: -Infinity };
}
function addDriftSample(a, v) {
  if (a.n === 0) a.ref = v;
  a.n++;
  a.sum += v - a.ref;
  if (v < a.min) a.min = v;
  if (v > a.max) a.max = v;
}

// One drift row from an axis's samples, or null when there are none.
function driftRow(i, a) {
  if (!a || !a.n) return null;
  const mean = a.ref + a.sum / a.n;
  const wobble = a.max - a.min;
  const worst = Math.max(Math.abs(a.min), Math.abs(a.max));
  const parked = Math.abs(mean) > END_STOP;
  const moved = !parked && wobble > MOVED;
  let verdict = 'ok';
  if (moved) verdict = 'moved';
  else if (!parked) verdict = worst >= DRIFT ? 'bad' : worst >= SLIGHT_DRIFT ? 'warn' : 'ok';
  return { i, mean, wobble, worst, parked, verdict, dz: parked || moved ? null : driftDeadzone(worst) };
}

// Suggested deadzone in percent: the worst value rounded up, plus 2, at most
// 30. The product of a decimal and 100 can land a hair above the whole
// percent it stands for (0.07 * 100 = 7.000000000000001): that hair does not
// round up.
function driftDeadzone(worst) {
  return Math.min(DZ_MAX, Math.ceil(worst * 100 - 1e-9) + 2);
}

// Drift rows for a list of values per axis (hat axes: null entries).
function driftRows(values, hat) {
  return values.map((list, i) => {
    if (hat && hat[i]) return null;
    const a = newDriftSamples();
    for (const v of list || []) addDriftSample(a, v);
    return driftRow(i, a);
  });
}

// Counts of the verdicts of a result; parked rows count in none.
function driftCounts(rows) {
  const c = { bad: 0, warn: 0, moved: 0 };
  for (const r of rows || []) {
    if (!r || r.parked) continue;
    if (r.verdict in c) c[r.verdict]++;
  }
  return c;
}

// Suggested deadzone of a stick: the larger of its two axes' suggestions,
// as a fraction; 0 without a result.
function stickDeadzone(rows, st) {
  if (!rows) return 0;
  const a = rows[st.x] && rows[st.x].dz || 0;
  const b = rows[st.y] && rows[st.y].dz || 0;
  return Math.max(a, b) / 100;
}

const axesWord = (n) => n + (n === 1 ? ' axis' : ' axes');
const DRIFT_PILLS = { moved: ['', 'Moved - run again'], ok: ['ok', 'Clean'], warn: ['warn', 'Slight drift'], bad: ['bad', 'Drift'] };
const DRIFT_NOTE = 'Rest = average resting value (0.000 is perfect centre). Worst = furthest it strayed. ' +
  'Wander = movement while untouched. The suggested deadzone just covers the worst value plus a small margin, ' +
  'and is drawn on the stick maps.';

// Markup of a drift result: the head pills, the table and the note.
function renderDrift(s, rows) {
  const c = driftCounts(rows);
  const pill = (cls, text) => `<span class="pill${cls ? ' ' + cls : ''}">${escText(text)}</span>`;
  let head = '';
  if (c.bad) head += pill('bad', axesWord(c.bad) + ' with drift');
  if (c.warn) head += pill('warn', axesWord(c.warn) + ' with slight drift');
  if (!c.bad && !c.warn) head += pill('ok', 'No drift detected');
  if (c.moved) head += pill('', axesWord(c.moved) + ' moved - keep hands off and retry');
  let body = '';
  for (const r of rows || []) {
    if (!r) continue;
    const [cls, text] = r.parked ? ['', 'At end stop - skipped'] : DRIFT_PILLS[r.verdict];
    body += `<tr><td>${escText(axisName(s, r.i))}</td><td class="num">${escText(r.mean.toFixed(3))}</td>` +
      `<td class="num">${escText(r.worst.toFixed(3))}</td><td class="num">${escText(r.wobble.toFixed(3))}</td>` +
      `<td>${pill(cls, text)}</td><td class="num">${escText(r.dz === null ? '-' : r.dz + '%')}</td></tr>`;
  }
  return `<div class="driftHead">${head}</div>` +
    '<table class="driftTable"><thead><tr><th>Axis</th><th class="num">Rest</th><th class="num">Worst</th>' +
    `<th class="num">Wander</th><th>Result</th><th class="num">Deadzone</th></tr></thead><tbody>${body}</tbody></table>` +
    `<p class="driftNote">${escText(DRIFT_NOTE)}</p>`;
}

// ---------------------------------------------------------------- summary and report

const SUMMARY_MS = 500;
const SUMMARY_NAMES = 18;
const FULL_TRAVEL = 0.95;
const MOVED_AXIS = 0.3;

// The facts of the session summary, as texts; renderSummary dresses them.
function summaryOf(s) {
  const [t, n] = progressOf(s);
  const untested = [];
  for (let i = 0; i < s.nb; i++) if (!s.mode.has(i + 1) && !s.tested[i]) untested.push(i);
  const names = untested.slice(0, SUMMARY_NAMES).map((i) => btnName(s, i)).join(', ') + (untested.length > SUMMARY_NAMES ? ' ...' : '');
  const bounced = [];
  for (let i = 0; i < s.nb; i++) if (s.bounces[i]) bounced.push(btnName(s, i) + ' (' + s.bounces[i] + 'x)');
  const short = [];
  for (let i = 0; i < s.na; i++) {
    if (s.hat[i]) continue;
    if (s.max[i] - s.min[i] > MOVED_AXIS && (s.max[i] < FULL_TRAVEL || s.min[i] > -FULL_TRAVEL)) short.push(axisName(s, i));
  }
  let drift = null;
  if (s.drift) {
    const c = driftCounts(s.drift);
    drift = c.bad ? ['bad', 'drift found'] : c.warn ? ['warn', 'slight drift'] : ['ok', 'clean'];
  }
  return {
    device: s.prof ? s.prof.name : cleanName(s.id),
    buttons: t + '/' + n,
    untested: untested.length ? names : '',
    bounced: bounced.join(', '),
    short: short.join(', '),
    drift,
  };
}

function summaryHTML(s) {
  const f = summaryOf(s);
  return `<div>Device: <b>${escText(f.device)}</b></div>` +
    `<div>Buttons: <b>${escText(f.buttons)}</b> confirmed${f.untested ? escText(' - not yet pressed: ' + f.untested) : ''}</div>` +
    `<div>Double presses: ${f.bounced ? `<span class="bad">${escText(f.bounced)}</span>` : 'none'}</div>` +
    `<div>Axes not reaching full travel: ${escText(f.short || 'none so far')}</div>` +
    `<div>Drift test: ${f.drift ? `<span class="${escText(f.drift[0])}">${escText(f.drift[1])}</span>` : 'not run yet'}</div>`;
}

const REPORT_RULE = '='.repeat(64);
const REPORT_CREDIT = 'Korvane by Halvorn, makers of flight controls and printable binding kits.';
const DRIFT_WORDS = { ok: 'CLEAN', warn: 'SLIGHT DRIFT', bad: 'DRIFT', moved: 'MOVED DURING TEST' };

// The text report of the given sessions (in index order), lines joined by
// CR LF; `generated` is the local date and time as the browser writes it.
function reportText(list, generated) {
  const out = ['Korvane ' + VERSION + ' report', 'Generated: ' + generated, ''];
  for (const s of list) {
    const [t, n] = progressOf(s);
    out.push(REPORT_RULE, 'DEVICE: ' + (s.prof ? s.prof.name : cleanName(s.id)), 'Reported as: ' + s.id,
      'Buttons: ' + s.nb + '  Axes: ' + s.na + '  Mapping: ' + (s.mapping || 'none'),
      s.rate ? 'Peak report rate seen: ~' + Math.round(s.rate) + ' Hz' : 'Report rate: not measured',
      '', 'BUTTONS (' + t + '/' + n + ' confirmed)');
    for (let i = 0; i < s.nb; i++) {
      const num = '  ' + String(i + 1).padStart(3) + '  ';
      if (s.mode.has(i + 1)) { out.push(num + 'mode switch position'); continue; }
      out.push(num + (s.tested[i] ? 'OK     ' : 'NOT HIT') + '  ' + btnName(s, i).padEnd(22) + ' presses ' + s.presses[i] +
        (s.bounces[i] ? '  DOUBLE PRESSES ' + s.bounces[i] : ''));
    }
    if (hatAxes(s).length) out.push('  Hat / POV directions seen: ' + (s.povSeen.size ? [...s.povSeen].join(' ') : 'none'));
    out.push('', 'AXES');
    for (let i = 0; i < s.na; i++) {
      if (s.hat[i]) { out.push('  axis ' + i + '  hat / POV'); continue; }
      out.push('  ' + axisName(s, i).padEnd(18) + ' min ' + s.min[i].toFixed(3) + '  max ' + s.max[i].toFixed(3) +
        '  travel ' + travelOf(s.min[i], s.max[i]) + '%  jitter ' + jitterOf(s.hist[i]).toFixed(4) + '  steps ' + s.seen[i].size);
    }
    out.push('', 'DRIFT TEST');
    if (!s.drift) out.push('  not run');
    else {
      for (const r of s.drift) {
        if (!r) continue;
        out.push('  ' + axisName(s, r.i).padEnd(18) + ' rest ' + r.mean.toFixed(3) + '  worst ' + r.worst.toFixed(3) +
          '  wander ' + r.wobble.toFixed(3) + '  ' + (r.parked ? 'end stop (skipped)' : DRIFT_WORDS[r.verdict]) +
          (r.dz !== null ? '  suggested deadzone ' + r.dz + '%' : ''));
      }
    }
    out.push('', 'STICKS');
    s.sticks.forEach((st, k) => {
      const r = roundnessOf(st.bins);
      out.push('  Stick ' + (k + 1) + ' (' + axisName(s, st.x) + ' / ' + axisName(s, st.y) + '): ' +
        (r.filled >= GAUGE_MIN ? 'coverage ' + Math.round(r.coverage * 100) + '%  avg error ' + r.error.toFixed(1) + '%' : 'not measured'));
    });
    out.push('');
  }
  out.push(REPORT_CREDIT);
  return out.join('\r\n');
}

// File name of a report made at a time: its UTC date and time.
function reportName(date) {
  return 'controller-report-' + date.toISOString().slice(0, 19).replace(/[T:]/g, '-') + '.txt';
}

// ---------------------------------------------------------------- page state

const sessions = new Map();
let cur = null;
let built = null;
let driftRun = null;
let rateWindowStart = typeof performance === 'object' ? performance.now() : 0;
let tabEls = new Map();

const $ = (id) => document.getElementById(id);

// The selected gamepad, read afresh from the browser's list.
function pad() {
  if (cur === null || typeof navigator === 'undefined' || typeof navigator.getGamepads !== 'function') return null;
  let list;
  try { list = navigator.getGamepads(); } catch (e) { return null; }
  if (!list) return null;
  for (let i = 0; i < list.length; i++) if (list[i] && list[i].index === cur) return list[i];
  return null;
}
function sess() {
  return cur === null ? null : sessions.get(cur) || null;
}

// ---------------------------------------------------------------- devices

function refreshDevices() {
  const list = pads();
  if (!list.length) {
    cur = null;
    built = null;
    checkDriftTarget();
    $('waiting').hidden = false;
    $('app').hidden = true;
    sessions.clear();
    return;
  }
  $('waiting').hidden = true;
  $('app').hidden = false;
  const present = new Set();
  for (const gp of list) {
    present.add(gp.index);
    const s = sessions.get(gp.index);
    if (!s || s.id !== gp.id || s.nb !== gp.buttons.length || s.na !== gp.axes.length) sessions.set(gp.index, newSession(gp));
  }
  for (const i of [...sessions.keys()]) if (!present.has(i)) sessions.delete(i);
  if (cur === null || !present.has(cur)) cur = list[0].index;
  buildTabs();
  selectPad(cur);
}

function buildTabs() {
  let html = '';
  for (const gp of pads()) {
    const s = sessions.get(gp.index);
    if (!s) continue;
    const name = s.prof ? s.prof.name : cleanName(s.id);
    const kind = s.prof ? 'Detected' : 'Generic device';
    html += `<button type="button" class="tab${gp.index === cur ? ' on' : ''}" data-index="${escText(gp.index)}">` +
      '<svg class="tabRing" viewBox="0 0 80 80" width="34" height="34"></svg>' +
      `<span class="tabName"><b>${escText(name)}</b><small>${escText(kind)} - #${gp.index + 1}</small></span>` +
      '<i class="dot"></i></button>';
    s.ringAt = NEVER;
    s.active = false;
  }
  const box = $('tabs');
  box.innerHTML = html;
  tabEls = new Map();
  for (const el of box.querySelectorAll('.tab')) {
    tabEls.set(Number(el.dataset.index), { el, ring: ringHandle(el.querySelector('.tabRing'), false), dot: el.querySelector('.dot') });
  }
}

function buildProfSel(s) {
  let html = '<option value="">Auto detect</option><option value="none">Generic (no picture)</option>';
  for (const p of PROFILES) html += `<option value="${escText(p.key)}">${escText(p.name)}</option>`;
  const sel = $('profSel');
  sel.innerHTML = html;
  sel.value = lsGet(PROFILE_KEY + s.id) || '';
}

function selectPad(index) {
  cur = index;
  for (const [i, h] of tabEls) h.el.classList.toggle('on', i === index);
  const gp = pad();
  const s = sess();
  if (!gp || !s) { checkDriftTarget(); return; }
  buildProfSel(s);
  const vp = vidpid(s.id);
  $('devMeta').textContent = cleanName(s.id) + ' - ' + s.nb + ' buttons, ' + s.na + ' axes' + (vp ? ' - USB ' + vp : '');
  buildUI(gp, s);
  checkDriftTarget();
}

function onProfileChange() {
  const s = sess();
  const gp = pad();
  if (!s || !gp) return;
  const v = $('profSel').value;
  try {
    if (v) window.localStorage.setItem(PROFILE_KEY + s.id, v);
    else window.localStorage.removeItem(PROFILE_KEY + s.id);
  } catch (e) { /* storage refused: the choice lasts for this session only */ }
  sessions.set(cur, carrySession(s, gp));
  buildTabs();
  selectPad(cur);
}

function resetSession() {
  const gp = pad();
  if (!gp || !sess()) return;
  sessions.set(cur, newSession(gp));
  buildTabs();
  selectPad(cur);
}

// ---------------------------------------------------------------- view

// Class names per cell state, so the frame loop only assigns constants.
const CELL = { dot: ['bd', 'bd t', 'bd d'], arm: ['arm', 'arm t', 'arm d'], key: ['key', 'key t', 'key d'], pov: ['pv', 'pv t', 'pv d'] };
const TAG_CLS = ['tag idle', 'tag ok', 'tag on'];
const CHIP_CLS = ['chip', 'chip t', 'chip d', 'chip bn', 'chip t bn', 'chip d bn'];
const GRID_CLS = ['gc', 'gc tested', 'gc down', 'gc chat', 'gc tested chat', 'gc down chat'];
const POV_LAYOUT = [['UL', 'U', 'UR'], ['L', '', 'R'], ['DL', 'D', 'DR']];
const HAT4_LAYOUT = [-1, 0, -1, 3, -1, 1, -1, 2, -1]; // up, right, down, left in a 3x3 cross

function widgetHTML(spot, btns) {
  let html = '';
  if (spot.grid) {
    html += `<div class="keys" style="grid-template-columns:repeat(${escText(spot.grid[0].length)},18px)">`;
    for (const n of btns) html += `<i class="key" data-b="${escText(n)}">${escText(n)}</i>`;
    html += '</div>';
  } else if (spot.hat4) {
    html += '<div class="cross">';
    for (const k of HAT4_LAYOUT) html += k < 0 ? '<i></i>' : `<i class="arm" data-b="${escText(btns[k])}" title="Button ${escText(btns[k])}"></i>`;
    html += '</div>';
  } else if (spot.pov !== undefined) {
    html += '<div class="cross pov">';
    for (const row of POV_LAYOUT) for (const d of row) html += d ? `<i class="pv" data-d="${escText(d)}" title="${escText(d)}"></i>` : '<i></i>';
    html += '</div>';
  } else if (btns.length > 1) {
    html += '<div class="dots">';
    for (const n of btns) html += `<i class="bd" data-b="${escText(n)}" title="Button ${escText(n)}"></i>`;
    html += '</div>';
  }
  if (spot.stick) html += '<div class="stk"><i></i></div>';
  if (spot.ax !== undefined) {
    html += '<svg class="axr" viewBox="0 0 40 40" width="30" height="30"><circle cx="20" cy="20" r="15" fill="#0a1324" stroke="#1c3158" stroke-width="5"/>' +
      '<circle class="arc" cx="20" cy="20" r="15" fill="none" stroke="#ff8a1f" stroke-width="5" stroke-linecap="round" stroke-dasharray="94.2" stroke-dashoffset="94.2" transform="rotate(-90 20 20)"/></svg>';
  }
  if (spot.analog) html += '<div class="abar"><i></i></div>';
  return html;
}

function buildUI(gp, s) {
  built = { index: cur, tags: [], chips: [], cells: [], names: [] };
  const stage = $('stage');
  const prof = s.prof;
  const placed = new Set();
  if (prof) {
    let html = '';
    const count = prof.views.length;
    for (const view of prof.views) {
      html += `<div class="picBox" style="flex-basis:${escText(pictureWidth(view, count))}px;max-width:${escText(pictureWidth(view, count))}px">`;
      if (count > 1) html += `<div class="picName">${escText(view.name)}</div>`;
      html += `<img src="${escText(view.src)}" width="${escText(view.w)}" height="${escText(view.h)}" alt="${escText(prof.name + ' - ' + view.name)}">`;
      for (const spot of view.spots) {
        const btns = tagButtons(spot);
        for (const n of btns) placed.add(n);
        html += `<div class="tag idle" style="left:${escText(spot.x * 100)}%;top:${escText(spot.y * 100)}%" title="${escText(tagTitle(spot, s))}">` +
          `<span class="lbl">${escText(spot.t)}</span>${widgetHTML(spot, btns)}</div>`;
      }
      html += '</div>';
    }
    stage.innerHTML = html;
    $('credit').textContent = prof.credit || '';
    const tagEls = stage.querySelectorAll('.tag');
    let k = 0;
    for (const view of prof.views) {
      for (const spot of view.spots) {
        const el = tagEls[k++];
        const btns = tagButtons(spot).filter((n) => n <= s.nb);
        const cells = [];
        for (const c of el.querySelectorAll('[data-b]')) {
          const n = Number(c.dataset.b);
          if (n <= s.nb) cells.push({ el: c, i: n - 1, kind: c.classList.contains('key') ? CELL.key : c.classList.contains('arm') ? CELL.arm : CELL.dot, st: 0 });
        }
        const pov = {};
        for (const c of el.querySelectorAll('[data-d]')) pov[c.dataset.d] = { el: c, st: 0 };
        const arc = el.querySelector('.arc');
        built.tags.push({
          el, spot, st: 0,
          btns: btns.map((n) => n - 1),
          modeOnly: btns.length > 0 && btns.every((n) => s.mode.has(n)),
          cells,
          pov: spot.pov !== undefined ? pov : null,
          dot: el.querySelector('.stk i'), dx: NaN, dy: NaN,
          arc, arcV: NaN,
          bar: el.querySelector('.abar i'), barV: NaN,
        });
      }
    }
  } else {
    stage.innerHTML = '<div class="noPic">No picture for this device yet.<br>Pick the matching controller in <b>Shown as</b> above, or use the button chips on the right.</div>';
    $('credit').textContent = '';
  }

  let chips = '';
  for (let n = 1; n <= s.nb; n++) {
    if (placed.has(n)) continue;
    const mode = s.mode.has(n);
    chips += `<span class="chip" data-b="${escText(n)}" title="${escText(mode ? 'Mode switch position (always one held)' : 'Button ' + n)}">${mode ? 'M' : ''}${escText(n)}</span>`;
  }
  $('otherChips').innerHTML = chips;
  $('otherWrap').hidden = !chips;
  for (const el of $('otherChips').querySelectorAll('.chip')) built.chips.push({ el, i: Number(el.dataset.b) - 1, st: 0 });

  let grid = '';
  for (let n = 1; n <= s.nb; n++) grid += `<div class="gc"><b>${escText(n)}</b><small>0</small></div>`;
  const gridBox = $('btnGrid');
  gridBox.innerHTML = grid;
  let i = 0;
  for (const el of gridBox.children) built.cells.push({ el, count: el.lastChild.firstChild, i: i++, st: 0, p: 0, bn: 0 });

  buildSticks(gp, s);
  buildAxes(gp, s);
  $('driftResult').innerHTML = s.drift ? renderDrift(s, s.drift) : '';
  built.lastSeq = -1;
  built.done = -1;
  built.n = -1;
  built.bounceSum = -1;
  built.ring = ringHandle($('progRing'), true);
  const lastp = $('lastp');
  lastp.innerHTML = '-<small>waiting</small>';
  built.lastName = lastp.firstChild;
  built.lastDetail = lastp.lastChild.firstChild;
  built.bounceEl = $('bounceTxt');
  built.bounceEl.textContent = 'None';
  built.bounceTxt = built.bounceEl.firstChild;
  drawPanel(s, typeof performance === 'object' ? performance.now() : 0);
}

// Frame update of the tags on the picture.
function updateTags(gp, s) {
  const buttons = gp.buttons;
  const axes = gp.axes;
  const tags = built.tags;
  for (let k = 0; k < tags.length; k++) {
    const h = tags[k];
    const spot = h.spot;
    let held = false;
    let all = true;
    let counts = false;
    const btns = h.btns;
    for (let j = 0; j < btns.length; j++) {
      const i = btns[j];
      counts = true;
      if (isDown(buttons[i])) held = true;
      if (!s.tested[i]) all = false;
    }
    const cells = h.cells;
    for (let j = 0; j < cells.length; j++) {
      const c = cells[j];
      const st = isDown(buttons[c.i]) ? 2 : s.tested[c.i] ? 1 : 0;
      if (st !== c.st) { c.st = st; c.el.className = c.kind[st]; }
    }
    if (h.pov) {
      const a = hatAxis(s, spot.pov);
      const d = a >= 0 && a < axes.length ? hatDir(axes[a]) : null;
      if (d) { held = true; s.povSeen.add(d); }
      for (let m = 0; m < HATV.length; m++) {
        const name = HATV[m][1];
        const c = h.pov[name];
        const st = name === d ? 2 : s.povSeen.has(name) ? 1 : 0;
        if (st !== c.st) { c.st = st; c.el.className = CELL.pov[st]; }
      }
      const done = s.povSeen.has('U') && s.povSeen.has('R') && s.povSeen.has('D') && s.povSeen.has('L');
      all = btns.length ? all || done : done;
      counts = true;
    }
    if (h.dot) {
      const x = spot.stick[0] < axes.length ? axes[spot.stick[0]] : 0;
      const y = spot.stick[1] < axes.length ? axes[spot.stick[1]] : 0;
      if (x !== h.dx) { h.dx = x; h.dot.style.left = (50 + 38 * x) + '%'; }
      if (y !== h.dy) { h.dy = y; h.dot.style.top = (50 + 38 * y) + '%'; }
      if (Math.sqrt(x * x + y * y) > 0.35) held = true;
    }
    if (h.arc && spot.ax < axes.length) {
      const v = axes[spot.ax];
      // written with one decimal, and only when that decimal changes
      const tenths = Math.round(942 * (1 - (v + 1) / 2));
      if (tenths !== h.arcV) { h.arcV = tenths; h.arc.setAttribute('stroke-dashoffset', (tenths / 10).toFixed(1)); }
      if (!spot.b || !spot.b.length) {
        if (!spot.grid) { counts = true; all = s.max[spot.ax] - s.min[spot.ax] > 1.8; }
      }
    }
    if (h.bar && btns.length) {
      const v = buttons[btns[0]].value;
      if (v !== h.barV) { h.barV = v; h.bar.style.width = (v * 100) + '%'; }
    }
    if (h.modeOnly) {
      held = false;
      all = true;
      for (let j = 0; j < btns.length; j++) if (!s.tested[btns[j]]) all = false;
    }
    const st = held ? 2 : counts && all ? 1 : 0;
    if (st !== h.st) { h.st = st; h.el.className = TAG_CLS[st]; }
  }
}

function updateChips(gp, s) {
  const buttons = gp.buttons;
  const chips = built.chips;
  for (let k = 0; k < chips.length; k++) {
    const c = chips[k];
    const st = (isDown(buttons[c.i]) ? 2 : s.tested[c.i] ? 1 : 0) + (s.bounces[c.i] ? 3 : 0);
    if (st !== c.st) { c.st = st; c.el.className = CHIP_CLS[st]; }
  }
  const cells = built.cells;
  for (let k = 0; k < cells.length; k++) {
    const c = cells[k];
    const i = c.i;
    const st = (isDown(buttons[i]) ? 2 : s.tested[i] ? 1 : 0) + (s.bounces[i] ? 3 : 0);
    if (st !== c.st) { c.st = st; c.el.className = GRID_CLS[st]; }
    if (s.presses[i] !== c.p || s.bounces[i] !== c.bn) {
      c.p = s.presses[i];
      c.bn = s.bounces[i];
      c.count.data = c.bn ? c.p + ' / ' + c.bn + 'x' : String(c.p);
    }
  }
}

// A progress ring drawn once by ringSVG and then only moved: its arc's
// colour and dash offset, and its text.
const RING_CIRC = 2 * Math.PI * 32;
function ringHandle(svg, withText) {
  svg.innerHTML = ringSVG(0, '#ff8a1f', withText ? '-' : undefined);
  return { arc: svg.children[1], text: withText ? svg.children[2].firstChild : null, f: -1, color: '', label: '' };
}
function setRing(r, fraction, color, label) {
  const f = Math.min(1, Math.max(0, fraction));
  if (f !== r.f) { r.f = f; r.arc.setAttribute('stroke-dashoffset', String(RING_CIRC * (1 - f))); }
  if (color !== r.color) { r.color = color; r.arc.setAttribute('stroke', color); }
  if (r.text && label !== r.label) { r.label = label; r.text.data = label; }
}

function drawPanel(s, t) {
  s.panelAt = t;
  const [done, n] = progressOf(s);
  let bounceSum = 0;
  for (let i = 0; i < s.nb; i++) bounceSum += s.bounces[i];
  if (done !== built.done || n !== built.n) {
    built.done = done;
    built.n = n;
    const full = n > 0 && done === n;
    setRing(built.ring, n ? done / n : 0, full ? '#39e08a' : '#ff8a1f', n ? Math.round(done / n * 100) + '%' : '-');
    $('progTxt').textContent = done + ' / ' + n;
    $('progSub').textContent = full ? 'Every button works'
      : (n - done) + ' still to press' + (s.mode.size ? ' - mode switch positions not counted' : '');
  }
  if (bounceSum !== built.bounceSum) {
    built.bounceSum = bounceSum;
    let bounced = '';
    for (let i = 0; i < s.nb; i++) {
      if (s.bounces[i]) bounced += (bounced ? ', ' : '') + (built.names[i] ??= btnName(s, i)) + ' (' + s.bounces[i] + 'x)';
    }
    built.bounceTxt.data = bounced || 'None';
    built.bounceEl.classList.toggle('bad', !!bounced);
  }
  if (s.lastKind && s.lastSeq !== built.lastSeq) {
    built.lastSeq = s.lastSeq;
    if (s.lastKind === LAST_BUTTON) {
      built.lastName.data = built.names[s.lastIndex] ??= btnName(s, s.lastIndex);
      built.lastDetail.data = 'Button ' + (s.lastIndex + 1) + ' - pressed ' + s.lastValue + 'x';
    } else {
      const last = s.last;
      built.lastName.data = last.name;
      built.lastDetail.data = last.detail;
    }
  }
}

function drawTabRing(s, h) {
  const [done, n] = progressOf(s);
  setRing(h.ring, n ? done / n : 0, n > 0 && done === n ? '#39e08a' : '#ff8a1f', '');
}

// ---------------------------------------------------------------- stick lab

// Texts of the live figures that change every frame, made once, so that a
// moving stick allocates nothing: whole percents, whole degrees, and the
// track positions in tenths of a percent.
const PERCENT = Array.from({ length: 1000 }, (_, k) => k + '%');
const DEGREES = Array.from({ length: 361 }, (_, k) => k + '\u00b0');
const TRACK = Array.from({ length: 1001 }, (_, k) => (k / 10) + '%');
// "+0.123" for thousandths within the range a non-hat axis can report.
const SIGNED = Array.from({ length: 2101 }, (_, k) => signed3((k - 1050) / 1000));

// The text of signed3(v) out of the table: thousandths rounded half away
// from zero, as toFixed rounds, and "-0.000" for a hair below zero.
function signedText(v) {
  const k = v < 0 ? -Math.round(-v * 1000) : Math.round(v * 1000);
  if (k < -1050 || k > 1050) return signed3(v);
  return k === 0 && v < 0 ? '-0.000' : SIGNED[k + 1050];
}
function trackPos(v) {
  return Math.round((Math.min(1, Math.max(-1, v)) + 1) * 500);
}

// Trail colours for a trail of n points, made once per length.
const trailStyles = [];
function trailStyle(n, i) {
  let row = trailStyles[n];
  if (!row) {
    row = trailStyles[n] = [];
    for (let k = 0; k < n; k++) {
      const a = k / n;
      row.push('rgba(255,138,31,' + (a * a * 0.85).toFixed(3) + ')');
    }
  }
  return row[i];
}

// Tick marks of the bezel, every 5 degrees: cosine, sine and kind (2 at
// multiples of 45, 1 at other multiples of 15, 0 elsewhere).
const TICKS = Array.from({ length: 72 }, (_, k) => {
  const a = k * 5 * Math.PI / 180;
  return [Math.cos(a), Math.sin(a), k % 9 === 0 ? 2 : k % 3 === 0 ? 1 : 0];
});
const TICK_LEN = [0.03, 0.06, 0.10];
const RING_LABELS = [[0.25, '25%'], [0.5, '50%'], [0.75, '75%']];

function axisOptions(s, chosen) {
  let html = '';
  for (let i = 0; i < s.na; i++) {
    if (s.hat[i]) continue;
    html += `<option value="${escText(i)}"${i === chosen ? ' selected' : ''}>${escText(axisName(s, i))}</option>`;
  }
  return html;
}

function buildSticks(gp, s) {
  if (!built || typeof document === 'undefined') return;
  const box = $('sticks');
  let html = '';
  s.sticks.forEach((st, k) => {
    const last = k === s.sticks.length - 1;
    html += `<div class="stickP" data-k="${escText(k)}"><div class="stickHead"><span>Stick <b>${escText(k + 1)}</b></span>` +
      `<label>X <select data-xy="x">${axisOptions(s, st.x)}</select></label>` +
      `<label>Y <select data-xy="y">${axisOptions(s, st.y)}</select></label>` +
      '<button type="button" data-act="clear">Clear</button>' +
      (last ? '<button type="button" data-act="add" title="Add another stick view">+ Stick</button>' : '') +
      '</div><div class="stickBody"><canvas class="stickMap"></canvas><div class="stickSide"><div class="tiles">' +
      '<div class="tile"><span>X</span><b>0.000</b></div><div class="tile"><span>Y</span><b>0.000</b></div>' +
      '<div class="tile"><span>Reach</span><b>0%</b></div><div class="tile"><span>Angle</span><b>-</b></div>' +
      '<div class="tile wide"><span>Coverage</span><b>0%</b></div></div>' +
      '<div class="gauge"><svg viewBox="0 0 80 80" width="130" height="130"></svg>' +
      '<div class="gaugeCap"><b>Roundness</b><small>roll the stick to measure</small></div></div></div></div></div>';
  });
  box.innerHTML = html;
  built.sticks = [];
  for (const el of box.querySelectorAll('.stickP')) {
    const st = s.sticks[Number(el.dataset.k)];
    const tiles = el.querySelectorAll('.tile b');
    const cap = el.querySelector('.gaugeCap');
    const canvas = el.querySelector('canvas');
    const h = {
      st, canvas, ctx: canvas.getContext('2d'), W: 0, d: 1,
      tx: tiles[0].firstChild, ty: tiles[1].firstChild, reach: tiles[2].firstChild, angle: tiles[3].firstChild, cov: tiles[4].firstChild,
      kx: NaN, ky: NaN, kReach: -1, kAngle: -2, kCov: -1,
      ring: ringHandle(el.querySelector('.gauge svg'), true), capA: cap.firstChild.firstChild, capB: cap.lastChild.firstChild,
      dz: -1, dzText: '',
    };
    st.gaugeAt = NEVER;
    sizeCanvas(h);
    built.sticks.push(h);
  }
}

// Bitmap size of a stick canvas, matched to the screen's pixel ratio, and
// what depends on it: gradients and dash patterns, made once per size.
function sizeCanvas(h) {
  const d = window.devicePixelRatio || 1;
  const shown = h.canvas.clientWidth;
  const W = Math.round(Math.max(200, shown || 300) * d);
  if (W === h.W && d === h.d) return;
  h.canvas.width = W;
  h.canvas.height = W;
  h.W = W;
  h.d = d;
  const ctx = h.ctx;
  const C = W / 2;
  const R = 0.4 * W;
  h.bg = ctx.createRadialGradient(C, C, 0.1 * R, C, C, 0.72 * W);
  h.bg.addColorStop(0, '#12254a');
  h.bg.addColorStop(1, '#060d1d');
  h.fill = ctx.createRadialGradient(C, C, 0, C, C, 1.1 * R);
  h.fill.addColorStop(0, 'rgba(255,138,31,0)');
  h.fill.addColorStop(0.75, 'rgba(255,138,31,.10)');
  h.fill.addColorStop(1, 'rgba(255,176,103,.28)');
  // centred on the origin: drawn with the position as translation
  h.knob = ctx.createRadialGradient(0, 0, 0, 0, 0, 13 * d);
  h.knob.addColorStop(0, '#fff');
  h.knob.addColorStop(0.35, '#ffc27a');
  h.knob.addColorStop(1, '#ff8a1f');
  h.ringDash = [4 * d, 5 * d];
  h.projDash = [3 * d, 4 * d];
  h.noDash = [];
  h.font = (10 * d) + 'px "Segoe UI"';
  h.base = document.createElement('canvas');
  h.base.width = W;
  h.base.height = W;
  drawBase(h);
  // The unchanging part shows as the map's background, so a frame only
  // clears and draws what moves.
  h.canvas.style.backgroundImage = 'url(' + h.base.toDataURL() + ')';
  h.canvas.style.backgroundSize = '100% 100%';
}

function onResize() {
  if (!built || !built.sticks) return;
  for (const h of built.sticks) sizeCanvas(h);
}

// Records the stick's position and redraws its map and figures.
function drawStick(gp, s, st, n) {
  const h = built.sticks && built.sticks[n - 1];
  if (!h || h.st !== st) return;
  const axes = gp.axes;
  const x = st.x < axes.length ? axes[st.x] : 0;
  const y = st.y < axes.length ? axes[st.y] : 0;
  const now = performance.now();
  const tr = st.trail;
  tr.head = (tr.head + 1) % TRAIL_MAX;
  tr.x[tr.head] = x;
  tr.y[tr.head] = y;
  tr.t[tr.head] = now;
  if (tr.n < TRAIL_MAX) tr.n++;
  recordSector(st.bins, x, y);
  const r = Math.sqrt(x * x + y * y);
  // A stick at rest for a whole trail's length looks the same every frame:
  // redraw only when something on the map can have changed.
  if (x === h.restX && y === h.restY) h.restFrames++;
  else { h.restX = x; h.restY = y; h.restFrames = 0; }
  const dz = stickDeadzone(s.drift, st);
  const filledNow = filledSectors(st.bins);
  if (h.restFrames <= TRAIL_MAX || dz !== h.drawnDz || h.W !== h.drawnW || h.d !== h.drawnD ||
      filledNow !== h.drawnFilled || tr.n !== h.drawnTrail) {
    drawMap(h, s, st, x, y);
    h.drawnDz = dz; h.drawnW = h.W; h.drawnD = h.d; h.drawnFilled = filledNow; h.drawnTrail = tr.n;
  }

  if (x !== h.kx) { h.kx = x; h.tx.data = signedText(x); }
  if (y !== h.ky) { h.ky = y; h.ty.data = signedText(y); }
  const reach = Math.min(999, Math.round(r * 100));
  if (reach !== h.kReach) { h.kReach = reach; h.reach.data = PERCENT[reach]; }
  const angle = r > ANGLE_MIN_R ? Math.round(stickAngle(x, y)) : -1;
  if (angle !== h.kAngle) { h.kAngle = angle; h.angle.data = angle < 0 ? '-' : DEGREES[angle]; }
  const filled = filledNow;
  const cov = Math.round(filled / STICK_SECTORS * 100);
  if (cov !== h.kCov) { h.kCov = cov; h.cov.data = PERCENT[cov]; }

  if (now - st.gaugeAt > 250) {
    st.gaugeAt = now;
    const g = gaugeOf(roundnessOf(st.bins));
    setRing(h.ring, g.fraction, g.color, g.text);
    if (g.caption && g.caption[0] !== h.capA.data) h.capA.data = g.caption[0];
    if (g.caption && g.caption[1] !== h.capB.data) h.capB.data = g.caption[1];
  }
}

// The unchanging part of a stick map (background, bezel, ticks, rings and
// their labels), drawn once per bitmap size into a canvas of its own.
function drawBase(h) {
  const ctx = h.base.getContext('2d');
  const W = h.W;
  const d = h.d;
  const C = W / 2;
  const R = 0.4 * W;
  const TAU = 2 * Math.PI;
  ctx.clearRect(0, 0, W, W);
  ctx.fillStyle = h.bg;
  ctx.fillRect(0, 0, W, W);

  // bezel with its glow
  ctx.beginPath();
  ctx.arc(C, C, 1.12 * R, 0, TAU);
  ctx.strokeStyle = 'rgba(63,169,255,.55)';
  ctx.lineWidth = 2 * d;
  ctx.shadowColor = 'rgba(63,169,255,.45)';
  ctx.shadowBlur = 18 * d;
  ctx.stroke();
  ctx.shadowBlur = 0;

  // ticks, running inward from the bezel
  const rb = 1.12 * R;
  for (let major = 1; major >= 0; major--) {
    ctx.beginPath();
    for (let k = 0; k < TICKS.length; k++) {
      const tick = TICKS[k];
      if ((tick[2] === 2) !== (major === 1)) continue;
      const ri = rb - TICK_LEN[tick[2]] * R;
      ctx.moveTo(C + tick[0] * rb, C + tick[1] * rb);
      ctx.lineTo(C + tick[0] * ri, C + tick[1] * ri);
    }
    ctx.strokeStyle = major ? 'rgba(143,163,196,.75)' : 'rgba(95,116,153,.5)';
    ctx.lineWidth = major ? 2 * d : d;
    ctx.stroke();
  }

  // rings at a quarter, half and three quarters, the full circle, centre lines
  ctx.beginPath();
  for (let f = 1; f <= 3; f++) {
    ctx.moveTo(C + f * 0.25 * R, C);
    ctx.arc(C, C, f * 0.25 * R, 0, TAU);
  }
  ctx.setLineDash(h.ringDash);
  ctx.strokeStyle = 'rgba(58,84,135,.7)';
  ctx.lineWidth = d;
  ctx.stroke();
  ctx.setLineDash(h.noDash);
  ctx.beginPath();
  ctx.arc(C, C, R, 0, TAU);
  ctx.strokeStyle = 'rgba(120,150,200,.85)';
  ctx.lineWidth = 1.5 * d;
  ctx.stroke();
  ctx.beginPath();
  ctx.moveTo(C - rb, C); ctx.lineTo(C + rb, C);
  ctx.moveTo(C, C - rb); ctx.lineTo(C, C + rb);
  ctx.strokeStyle = 'rgba(58,84,135,.6)';
  ctx.lineWidth = d;
  ctx.stroke();

  ctx.font = h.font;
  ctx.textAlign = 'left';
  ctx.fillStyle = 'rgba(143,163,196,.75)';
  for (let k = 0; k < RING_LABELS.length; k++) {
    const f = RING_LABELS[k][0];
    ctx.fillText(RING_LABELS[k][1], C + 0.71 * f * R + 3 * d, C - 0.71 * f * R - 3 * d);
  }
}

// The stick map, drawn anew each frame: the unchanging base, then the
// deadzone, the measured outline, projection lines, trail and the current
// position.
function drawMap(h, s, st, x, y) {
  const ctx = h.ctx;
  const W = h.W;
  const d = h.d;
  const C = W / 2;
  const R = 0.4 * W;
  const TAU = 2 * Math.PI;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalCompositeOperation = 'source-over';
  ctx.shadowBlur = 0;
  ctx.setLineDash(h.noDash);
  ctx.lineCap = 'butt';
  ctx.clearRect(0, 0, W, W);

  // the deadzone the drift test suggests for this stick
  const dz = stickDeadzone(s.drift, st);
  if (dz > 0) {
    if (dz !== h.dz) { h.dz = dz; h.dzText = 'deadzone ' + Math.round(dz * 100) + '%'; }
    ctx.beginPath();
    ctx.arc(C, C, dz * R, 0, TAU);
    ctx.fillStyle = 'rgba(255,90,90,.16)';
    ctx.fill();
    ctx.strokeStyle = 'rgba(255,90,90,.7)';
    ctx.lineWidth = 1.5 * d;
    ctx.stroke();
    ctx.fillStyle = 'rgba(255,140,140,.9)';
    ctx.font = h.font;
    ctx.textAlign = 'left';
    ctx.fillText(h.dzText, C + dz * R + 4 * d, C + 12 * d);
  }

  // the measured outline; a full one fills its gaps from the neighbours
  const bins = st.bins;
  const filled = filledSectors(bins);
  if (filled > 3) {
    const full = filled >= OUTLINE_FULL;
    ctx.beginPath();
    let pen = false;
    for (let b = 0; b < STICK_SECTORS; b++) {
      let v = bins[b];
      if (!v && full) v = Math.max(bins[(b + STICK_SECTORS - 1) % STICK_SECTORS], bins[(b + 1) % STICK_SECTORS]);
      if (!v) { pen = false; continue; }
      const a = (b + 0.5) / STICK_SECTORS * TAU - Math.PI;
      const px = C + Math.cos(a) * v * R;
      const py = C + Math.sin(a) * v * R;
      if (pen) ctx.lineTo(px, py); else ctx.moveTo(px, py);
      pen = true;
    }
    if (full) {
      ctx.closePath();
      ctx.fillStyle = h.fill;
      ctx.fill();
    }
    ctx.strokeStyle = 'rgba(255,176,103,.95)';
    ctx.lineWidth = 2.2 * d;
    ctx.shadowColor = 'rgba(255,138,31,.9)';
    ctx.shadowBlur = 10 * d;
    ctx.stroke();
    ctx.shadowBlur = 0;
  }

  // projections of the position onto the centre lines
  const px = C + x * R;
  const py = C + y * R;
  ctx.beginPath();
  ctx.moveTo(px, C); ctx.lineTo(px, py);
  ctx.moveTo(C, py); ctx.lineTo(px, py);
  ctx.setLineDash(h.projDash);
  ctx.strokeStyle = 'rgba(255,138,31,.35)';
  ctx.lineWidth = d;
  ctx.stroke();
  ctx.setLineDash(h.noDash);

  // the trail, oldest first, brighter and wider towards the newest point
  const tr = st.trail;
  const n = tr.n;
  if (n > 1) {
    ctx.globalCompositeOperation = 'lighter';
    ctx.lineCap = 'round';
    ctx.lineJoin = 'round';
    const first = (tr.head - n + 1 + TRAIL_MAX) % TRAIL_MAX;
    // Segments in a few bands of one style each: one stroke per band
    // instead of one per segment keeps a moving stick cheap to draw.
    for (let b = 0; b < TRAIL_BANDS; b++) {
      const i0 = 1 + Math.floor((n - 1) * b / TRAIL_BANDS);
      const i1 = 1 + Math.floor((n - 1) * (b + 1) / TRAIL_BANDS);
      if (i1 <= i0) continue;
      let k = (first + i0 - 1) % TRAIL_MAX;
      ctx.beginPath();
      ctx.moveTo(C + tr.x[k] * R, C + tr.y[k] * R);
      for (let i = i0; i < i1; i++) {
        k = (first + i) % TRAIL_MAX;
        ctx.lineTo(C + tr.x[k] * R, C + tr.y[k] * R);
      }
      const mid = Math.round((i0 + i1 - 1) / 2);
      ctx.strokeStyle = trailStyle(n, mid);
      ctx.lineWidth = (1 + 4 * mid / n) * d;
      ctx.stroke();
    }
    ctx.globalCompositeOperation = 'source-over';
    ctx.lineCap = 'butt';
    ctx.lineJoin = 'miter';
  }

  // the current position
  ctx.translate(px, py);
  ctx.beginPath();
  ctx.arc(0, 0, 11 * d, 0, TAU);
  ctx.fillStyle = h.knob;
  ctx.shadowColor = '#ff8a1f';
  ctx.shadowBlur = 24 * d;
  ctx.fill();
  ctx.shadowBlur = 0;
  ctx.beginPath();
  ctx.arc(0, 0, 15 * d, 0, TAU);
  ctx.strokeStyle = 'rgba(255,255,255,.9)';
  ctx.lineWidth = 1.5 * d;
  ctx.stroke();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
}

// A stick panel's selectors and buttons, for every stick of the selected pad.
function onStickChange(e) {
  const sel = e.target.closest('select[data-xy]');
  const panel = e.target.closest('.stickP');
  const s = sess();
  if (!sel || !panel || !s) return;
  const st = s.sticks[Number(panel.dataset.k)];
  if (!st) return;
  st[sel.dataset.xy] = Number(sel.value);
  clearStick(st);
}
function onStickClick(e) {
  const btn = e.target.closest('button[data-act]');
  const panel = e.target.closest('.stickP');
  const s = sess();
  const gp = pad();
  if (!btn || !panel || !s || !gp) return;
  if (btn.dataset.act === 'clear') {
    const st = s.sticks[Number(panel.dataset.k)];
    if (st) clearStick(st);
  } else if (btn.dataset.act === 'add') {
    s.sticks.push(newStick(0, Math.min(1, s.na - 1)));
    buildSticks(gp, s);
  }
}
function clearStick(st) {
  st.trail.n = 0;
  st.bins.fill(0);
  st.gaugeAt = NEVER;
}

// ---------------------------------------------------------------- axes

function buildAxes(gp, s) {
  if (!built || typeof document === 'undefined') return;
  const box = $('axes');
  let html = '';
  for (let i = 0; i < s.na; i++) {
    if (s.hat[i]) continue;
    html += `<div class="axisP" data-i="${escText(i)}"><div class="axisHead"><b>${escText(axisName(s, i))}</b>` +
      `<small>axis ${escText(i)}</small><span class="axisVal">0.000</span></div>` +
      '<div class="axisTrack"><i class="band"></i><i class="tk" style="left:10%"></i><i class="tk" style="left:20%"></i>' +
      '<i class="tk" style="left:30%"></i><i class="tk" style="left:40%"></i><i class="mid"></i><i class="tk" style="left:60%"></i>' +
      '<i class="tk" style="left:70%"></i><i class="tk" style="left:80%"></i><i class="tk" style="left:90%"></i><i class="knob"></i></div>' +
      '<div class="axisFigs"><span>Range <b>-</b></span><span>Travel <b>0%</b></span><span>Jitter <b>-</b></span><span>Steps <b>-</b></span></div></div>';
  }
  box.innerHTML = html;
  built.axes = new Array(s.na).fill(null);
  for (const el of box.querySelectorAll('.axisP')) {
    const figs = el.querySelectorAll('.axisFigs b');
    built.axes[Number(el.dataset.i)] = {
      el, val: el.querySelector('.axisVal').firstChild, knob: el.querySelector('.knob').style, band: el.querySelector('.band').style,
      range: figs[0], travel: figs[1], jitter: figs[2], steps: figs[3],
      v: NaN, pos: -1, lo: -1, hi: -1,
    };
  }
  s.axesAt = NEVER;
}

// Moves the knobs and range bands and writes the values; the figures at
// most every 200 ms.
function updAxes(gp, s) {
  const list = built.axes;
  if (!list) return;
  const axes = gp.axes;
  const now = performance.now();
  const figures = now - s.axesAt > 200;
  if (figures) s.axesAt = now;
  const na = Math.min(list.length, axes.length);
  for (let i = 0; i < na; i++) {
    const h = list[i];
    if (!h) continue;
    if (s.hat[i]) { h.el.remove(); list[i] = null; continue; }
    const v = axes[i];
    if (v !== h.v) {
      h.v = v;
      h.val.data = signedText(v);
      const p = trackPos(v);
      if (p !== h.pos) { h.pos = p; h.knob.left = TRACK[p]; }
    }
    const lo = trackPos(s.min[i]);
    const hi = trackPos(s.max[i]);
    if (lo !== h.lo || hi !== h.hi) {
      h.lo = lo;
      h.hi = hi;
      h.band.left = TRACK[lo];
      h.band.width = TRACK[hi - lo];
    }
    if (figures) axisFigures(h, s, i);
  }
}

function axisFigures(h, s, i) {
  const tr = travelOf(s.min[i], s.max[i]);
  const j = jitterOf(s.hist[i]);
  h.range.textContent = s.min[i].toFixed(2) + ' to ' + s.max[i].toFixed(2);
  h.travel.textContent = tr + '%';
  h.travel.className = tr >= 97 ? 'ok' : '';
  h.jitter.textContent = j.toFixed(4);
  h.jitter.className = jitterClass(j);
  h.steps.textContent = stepsText(s.seen[i].size, tr);
}

// ---------------------------------------------------------------- drift test

// The countdown before a run: the pad it belongs to and its timer.
let driftWait = null;

function startDrift() {
  const gp = pad();
  if (!gp || !sess() || driftWait || driftRun) return;
  setOverlay('Let go of the controller', '3', 'Starting in...');
  showOverlay(true);
  const wait = { index: gp.index, id: gp.id, na: gp.axes.length, left: DRIFT_COUNT, timer: 0 };
  wait.timer = setInterval(() => {
    wait.left--;
    if (wait.left > 0) { $('ovCount').textContent = String(wait.left); return; }
    clearInterval(wait.timer);
    driftWait = null;
    const now = pad();
    if (!now || now.index !== wait.index || now.id !== wait.id) { abandonDrift(); return; }
    driftRun = { index: wait.index, id: wait.id, start: performance.now(), dur: DRIFT_MS, samples: [], shown: -1 };
    for (let i = 0; i < wait.na; i++) driftRun.samples.push(newDriftSamples());
    setOverlay('Measuring - hands off', '5', 'seconds left');
  }, 1000);
  driftWait = wait;
}

// While the overlay is up, the page behind it takes neither clicks nor
// keyboard focus.
function showOverlay(on) {
  $('overlay').classList.toggle('on', on);
  for (const sel of ['header.top', 'main']) {
    const el = document.querySelector(sel);
    if (el) el.inert = on;
  }
}

function setOverlay(title, count, sub) {
  $('ovTitle').textContent = title;
  $('ovCount').textContent = count;
  $('ovSub').textContent = sub;
}

// One frame of samples of the selected pad; ends the run after 5 s.
function driftSample(gp, t) {
  const run = driftRun;
  if (gp.index !== run.index || gp.id !== run.id) { abandonDrift(); return; }
  const dt = t - run.start;
  if (dt < 0) return;
  const axes = gp.axes;
  const n = Math.min(axes.length, run.samples.length);
  for (let i = 0; i < n; i++) addDriftSample(run.samples[i], axes[i]);
  if (dt < run.dur) {
    const left = Math.ceil((run.dur - dt) / 1000);
    if (left !== run.shown) { run.shown = left; $('ovCount').textContent = String(left); }
    return;
  }
  const s = sess();
  driftRun = null;
  showOverlay(false);
  if (!s) return;
  s.drift = run.samples.map((a, i) => (s.hat[i] ? null : driftRow(i, a)));
  $('driftResult').innerHTML = renderDrift(s, s.drift);
}

// The run measures the pad that was selected at the click: when that pad
// goes away or another one is selected, the run can neither finish nor
// measure the right pad, so it stops and says so.
function driftTarget() {
  return driftRun || driftWait;
}
function abandonDrift() {
  if (driftWait) clearInterval(driftWait.timer);
  driftWait = null;
  driftRun = null;
  showOverlay(false);
  $('driftResult').innerHTML = '<p class="driftStop">' +
    escText('Drift test stopped: the controller under test was disconnected or another one was selected. Run it again.') + '</p>';
}
function checkDriftTarget() {
  const run = driftTarget();
  if (!run) return;
  const gp = pad();
  if (cur !== run.index || !gp || gp.id !== run.id) abandonDrift();
}

// ---------------------------------------------------------------- summary

let summaryAt = NEVER;
let summaryShown = '';  // the summary markup on screen

function renderSummary(gp, s) {
  const now = performance.now();
  if (now - summaryAt <= SUMMARY_MS) return;
  summaryAt = now;
  // Markup that has not changed is not parsed and laid out again.
  const html = summaryHTML(s);
  if (html === summaryShown) return;
  summaryShown = html;
  $('summary').innerHTML = html;
}

// ---------------------------------------------------------------- vibration

const RUMBLE_MS = 900;

function rumble(mode) {
  const msg = $('rumbleMsg');
  const gp = pad();
  const act = gp && gp.vibrationActuator;
  if (!act || typeof act.playEffect !== 'function') {
    msg.textContent = 'This device does not report rumble support.';
    return;
  }
  let effect;
  try {
    effect = act.playEffect('dual-rumble', {
      duration: RUMBLE_MS,
      strongMagnitude: mode === 'weak' ? 0 : 1,
      weakMagnitude: mode === 'strong' ? 0 : 1,
    });
  } catch (e) {
    effect = Promise.reject(e);
  }
  Promise.resolve(effect).then(
    () => { msg.textContent = 'Done. Did you feel it?'; },
    (e) => { msg.textContent = 'Rumble failed: ' + (e && e.message !== undefined ? e.message : String(e)); });
}

// ---------------------------------------------------------------- report

function saveReport() {
  const list = [];
  for (const gp of pads()) {
    const s = sessions.get(gp.index);
    if (s) list.push(s);
  }
  const now = new Date();
  const text = reportText(list, now.toLocaleString());
  const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = reportName(now);
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 2000);
}

// ---------------------------------------------------------------- loops

function tick(t) {
  try {
    const list = navigator.getGamepads() || [];
    let selected = null;
    for (let k = 0; k < list.length; k++) {
      const gp = list[k];
      if (!gp) continue;
      if (gp.index === cur) selected = gp;
      const s = sessions.get(gp.index);
      if (!s) continue;
      const active = isActive(gp, s);
      const h = tabEls.get(gp.index);
      if (active !== s.active) {
        s.active = active;
        if (h) h.dot.className = active ? 'dot on' : 'dot';
      }
      if (gp.index !== cur) track(gp, s, t, false);
      if (h && t - s.ringAt > 500) { s.ringAt = t; drawTabRing(s, h); }
    }
    const gp = selected;
    const s = sess();
    if (gp && s && built && built.index === cur) {
      track(gp, s, t, true);
      updateTags(gp, s);
      updateChips(gp, s);
      if (t - s.panelAt > 150) drawPanel(s, t);
      for (let k = 0; k < s.sticks.length; k++) drawStick(gp, s, s.sticks[k], k + 1);
      updAxes(gp, s);
      if (driftRun) driftSample(gp, t);
      renderSummary(gp, s);
    }
  } finally {
    requestAnimationFrame(tick);
  }
}

// Report rate of the selected gamepad, over one-second windows.
function rateTick() {
  const gp = pad();
  const s = sess();
  if (!gp || !s) return;
  countReport(s, gp);
  const now = performance.now();
  const elapsed = now - rateWindowStart;
  if (elapsed < 1000) return;
  const hz = s.tsCount * 1000 / elapsed;
  s.tsCount = 0;
  rateWindowStart = now;
  if (hz > 5) {
    s.rate = Math.max(s.rate || 0, hz);
    const pill = $('devRate');
    pill.textContent = 'Report rate ~' + Math.round(hz) + ' Hz (peak ' + Math.round(s.rate) + ' Hz)';
    pill.className = 'pill ok';
  }
}

// ---------------------------------------------------------------- start

function startTester() {
  for (const b of document.querySelectorAll('.views button')) b.addEventListener('click', () => showView(b.dataset.view));
  $('profSel').addEventListener('change', onProfileChange);
  $('btnReset').addEventListener('click', resetSession);
  $('tabs').addEventListener('click', (e) => {
    const tab = e.target.closest('.tab');
    if (tab) selectPad(Number(tab.dataset.index));
  });
  $('sticks').addEventListener('change', onStickChange);
  $('sticks').addEventListener('click', onStickClick);
  $('btnDrift').addEventListener('click', startDrift);
  for (const b of document.querySelectorAll('[data-rumble]')) b.addEventListener('click', () => rumble(b.dataset.rumble));
  $('btnReport').addEventListener('click', saveReport);
  window.addEventListener('resize', onResize);
  // canvases built while another view was shown got the fallback size
  document.addEventListener('kvnview', onResize);
  window.addEventListener('gamepadconnected', refreshDevices);
  window.addEventListener('gamepaddisconnected', refreshDevices);
  rateWindowStart = performance.now();
  setInterval(rateTick, 1);
  if (typeof navigator.getGamepads !== 'function') {
    $('waiting').innerHTML =
      '<h2>This browser does not support controllers</h2><p>Use a current version of Chrome, Edge or Firefox.</p>';
  } else {
    refreshDevices();
    requestAnimationFrame(tick);
  }
  startHeartbeat();
}

if (typeof module === 'object' && module.exports) {
  module.exports = {
    VERSION, pads, ringSVG, lsGet, lsSet, escText,
    BOUNCE_MS, HATV, AXN, PROFILE_KEY,
    vidpid, cleanName, detect, btnName, axisName,
    hatDir, hatAxes, isDown, newSession, newStick, carrySession, track, recordAxis, isActive,
    progressOf, countReport, tagButtons, tagTitle, pictureWidth,
    stickSector, stickAngle, recordSector, roundnessOf, gaugeOf, signed3, signedText, travelOf, jitterOf, jitterClass,
    bitsOf, stepsText, newDriftSamples, addDriftSample, driftRow, driftRows, driftDeadzone, driftCounts, stickDeadzone,
    renderDrift, summaryOf, summaryHTML, reportText, reportName,
  };
} else {
  startTester();
}
