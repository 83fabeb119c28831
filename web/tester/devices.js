// The device card: one tab per gamepad, the "Shown as" selector, the device
// line, and the sessions made, carried over or reset as pads come and go.
import { PROFILE_KEY, cleanName, vidpid } from '../profiles/match.js';
import { KVN_PROFILES as PROFILES } from '../profiles/table.js';
import { escText } from '../shell/esc.js';
import { ringHandle } from '../shell/ring.js';
import { lsGet, lsRemove, lsSet } from '../shell/storage.js';
import { checkDriftTarget } from './drift.js';
import { pads } from './gamepads.js';
import { buildUI } from './live-view.js';
import { NATIVE_INDEX, native } from './native.js';
import { NEVER, carrySession, newSession } from './session.js';
import { $, pad, sess, sessions, ui } from './state.js';

export function refreshDevices() {
  const list = pads();
  if (!list.length) {
    ui.cur = null;
    ui.built = null;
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
    const s = sessions.get(gp.index) || fromHostAlone(gp);
    if (!s || s.id !== gp.id || s.nb !== gp.buttons.length || s.na !== gp.axes.length) sessions.set(gp.index, newSession(gp));
    else sessions.set(gp.index, s);
  }
  for (const i of [...sessions.keys()]) if (!present.has(i)) sessions.delete(i);
  if (ui.cur === null || !present.has(ui.cur)) ui.cur = list[0].index;
  buildTabs();
  selectPad(ui.cur);
}

// A device first seen by the host alone keeps its results when the browser
// starts showing it too (once pressed): its session moves to the browser's
// index when the counts agree.
function fromHostAlone(gp) {
  if (!gp.native || gp.index >= NATIVE_INDEX) return null;
  const at = NATIVE_INDEX + gp.native.id;
  const s = sessions.get(at);
  if (!s || s.nb !== gp.buttons.length || s.na !== gp.axes.length) return null;
  sessions.delete(at);
  s.id = gp.id;
  if (ui.cur === at) ui.cur = gp.index;
  return s;
}

function buildTabs() {
  let html = '';
  for (const gp of pads()) {
    const s = sessions.get(gp.index);
    if (!s) continue;
    const name = s.prof ? s.prof.name : cleanName(s.id);
    const kind = s.prof ? 'Detected' : 'Generic device';
    const on = gp.index === ui.cur;
    // a device only the host reads has no slot of the browser's to number
    const slot = gp.index >= NATIVE_INDEX ? 'native' : '#' + (gp.index + 1);
    html += `<button type="button" role="tab" aria-selected="${on}" class="tab${on ? ' on' : ''}" data-index="${escText(gp.index)}">` +
      '<svg class="tabRing" viewBox="0 0 80 80" width="34" height="34"></svg>' +
      `<span class="tabName"><b>${escText(name)}</b><small>${escText(kind)} - ${escText(slot)}</small></span>` +
      '<i class="dot"></i></button>';
    s.ringAt = NEVER;
    s.active = false;
  }
  const box = $('tabs');
  box.innerHTML = html;
  ui.tabEls = new Map();
  for (const el of box.querySelectorAll('.tab')) {
    ui.tabEls.set(Number(el.dataset.index), { el, ring: ringHandle(el.querySelector('.tabRing'), false), dot: el.querySelector('.dot') });
  }
}

function buildProfSel(s) {
  let html = '<option value="">Auto detect</option><option value="none">Generic (no picture)</option>';
  for (const p of PROFILES) html += `<option value="${escText(p.key)}">${escText(p.name)}</option>`;
  const sel = $('profSel');
  sel.innerHTML = html;
  // a stored choice that names no profile shows as "Auto detect"
  const stored = lsGet(PROFILE_KEY + s.id) || '';
  sel.value = [...sel.options].some((o) => o.value === stored) ? stored : '';
}

export function selectPad(index) {
  ui.cur = index;
  for (const [i, h] of ui.tabEls) {
    h.el.classList.toggle('on', i === index);
    h.el.setAttribute('aria-selected', String(i === index));
  }
  const gp = pad();
  const s = sess();
  if (!gp || !s) { checkDriftTarget(); return; }
  buildProfSel(s);
  const vp = vidpid(s.id);
  // In the app the line also says where the figures come from.
  const source = native.started ? (gp.native ? ' - native' : ' - browser') : '';
  $('devMeta').textContent = cleanName(s.id) + ' - ' + s.nb + ' buttons, ' + s.na + ' axes' + (vp ? ' - USB ' + vp : '') + source;
  buildUI(gp, s);
  checkDriftTarget();
}

export function onProfileChange() {
  const s = sess();
  const gp = pad();
  if (!s || !gp) return;
  const v = $('profSel').value;
  // storage refused: the choice lasts for this session only
  if (v) lsSet(PROFILE_KEY + s.id, v);
  else lsRemove(PROFILE_KEY + s.id);
  sessions.set(ui.cur, carrySession(s, gp));
  buildTabs();
  selectPad(ui.cur);
}

export function resetSession() {
  const gp = pad();
  if (!gp || !sess()) return;
  sessions.set(ui.cur, newSession(gp));
  buildTabs();
  selectPad(ui.cur);
}
