// Korvane's controller tester and the page frame it shares with the other
// views. Names declared here are page-wide; the bindings and settings views
// (views.js) reach the tester only through `pads` and `detect`.
// Pure logic sits in plain functions that Node tests load directly; the
// start block at the bottom only runs in a browser.
'use strict';

const VERSION = '1.5.0';
// The host writes its run token over this placeholder when it serves the page.
const KVN_TOKEN = '@KVNTOKEN@';
// Inside the app exactly when the placeholder was replaced.
const HAS_API = !KVN_TOKEN.includes('@');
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

function newStick(x, y) {
  return { x, y, trail: [], bins: new Array(STICK_SECTORS).fill(0), gaugeAt: NEVER };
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

// Hooks of the stick lab, the axis panels, the drift test and the summary.
function buildSticks(gp, s) {}
function buildAxes(gp, s) {}
function drawStick(gp, s, st, n) {}
function updAxes(gp, s) {}
function driftSample(gp, t) {}
function renderSummary(gp, s) {}
function renderDrift(s, rows) { return ''; }

// ---------------------------------------------------------------- devices

function refreshDevices() {
  const list = pads();
  if (!list.length) {
    cur = null;
    built = null;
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
  if (!gp || !s) return;
  buildProfSel(s);
  const vp = vidpid(s.id);
  $('devMeta').textContent = cleanName(s.id) + ' - ' + s.nb + ' buttons, ' + s.na + ' axes' + (vp ? ' - USB ' + vp : '');
  buildUI(gp, s);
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
  };
} else {
  startTester();
}
