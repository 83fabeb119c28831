// "Show in-game bindings": the game's bindings of an install, read by the
// host, shown on the live picture's tags and the button grid for one mode,
// every mode's actions of the control last pressed, and the check after a
// game update. The file's devices are matched to the connected ones by USB
// id; where that cannot tell, the player picks.
import { call, esc, say } from '../api/call.js';
import { HAS_API } from '../api/run.js';
import { btnName, cleanName, vidpid } from '../profiles/match.js';
import { KVN_PROFILES } from '../profiles/table.js';
import { chartFileName, showChart } from '../chart/chart-view.js';
import { pads } from './gamepads.js';
import { actionsOn, bindingText, buttonInput, expandBindings, matchDevices, pluggedIds, spotInputs } from './ingame-map.js';
import { $, sess, sessions, ui } from './state.js';

const PAD_NAMES = { a: 'A', b: 'B', x: 'X', y: 'Y', shoulderl: 'LB', shoulderr: 'RB', triggerl_btn: 'LT', triggerr_btn: 'RT',
  back: 'View', start: 'Menu', thumbl: 'LS', thumbr: 'RS', dpad_up: 'D-pad up', dpad_down: 'D-pad down',
  dpad_left: 'D-pad left', dpad_right: 'D-pad right' };

const ig = {
  on: false,
  installs: [],
  data: null,     // the host's answer for the chosen file
  mode: '',
  chosen: {},     // slot -> pad index, the player's picks
  match: [],
  lastSeq: -1,
  loads: 0,       // reads asked for, so that only the last one's answer shows
};

// The markup last written into a box, so that an answer like the last one
// leaves the page as it is.
const shown = new WeakMap();

function padList() {
  return pads().map((gp) => ({ index: gp.index, vidpid: vidpid(gp.id), name: cleanName(gp.id), standard: gp.mapping === 'standard' }));
}

// The file's device shown for the selected pad, or null.
function deviceOfCurrent() {
  if (!ig.on || !ig.data || ui.cur === null) return null;
  const m = ig.match.find((x) => x.pad === ui.cur);
  return m ? ig.data.devices.find((d) => d.slot === m.slot) || null : null;
}

function inputName(s, isPad, input) {
  if (isPad) return PAD_NAMES[input] || input;
  const b = /^button(\d+)$/.exec(input);
  return b ? btnName(s, Number(b[1]) - 1) : input;
}

function shortList(list, s, isPad) {
  return list.map((b) => bindingText(b, (x) => inputName(s, isPad, x)));
}

// The note `key` of a tag or grid cell (its in-game actions): made once,
// then changed in place, and only where its text or look changed, so that
// a new file or mode redraws only the notes that differ.
function setNote(holder, key, place, text, cls, title) {
  let el = holder[key];
  if (!text) {
    if (el) { el.remove(); holder[key] = null; }
    return;
  }
  if (!el || !el.isConnected) { el = place(); holder[key] = el; }
  if (el.className !== cls) el.className = cls;
  if (el.textContent !== text) el.textContent = text;
  if (el.title !== title) el.title = title;
}

// Puts the chosen mode's actions on every tag and grid cell of the picture
// the tester has just built (or takes them off).
export function decorateInGame() {
  if (!ui.built) return;
  const dev = deviceOfCurrent();
  const s = sess();
  const isPad = !!dev && dev.type === 'gamepad';
  for (const h of ui.built.tags) {
    if (!h.igInputs || h.igPad !== isPad) { h.igInputs = spotInputs(h.spot, isPad); h.igPad = isPad; }
    const list = dev && s ? actionsOn(dev, h.igInputs, ig.mode) : [];
    if (!list.length) { setNote(h, 'ig', null, ''); continue; }
    const texts = shortList(list, s, isPad);
    const twice = list.some((b) => b.double);
    const title = list.map((b, k) => inputName(s, isPad, b.input) + ': ' + texts[k] + (b.double ? ' - one press fires two actions in ' + b.mode : '') + (b.default ? ' (game default)' : '')).join('\n');
    setNote(h, 'ig', () => h.el.appendChild(document.createElement('span')), (twice ? '2x ' : '') + texts.join(' · '), twice ? 'ig dbl' : 'ig', title);
  }
  for (const c of ui.built.cells) {
    const list = dev && s ? actionsOn(dev, [buttonInput(isPad, c.i)], ig.mode) : [];
    if (!list.length) { setNote(c, 'ig', null, ''); continue; }
    const twice = list.some((b) => b.double);
    const text = (twice ? '2x ' : '') + shortList(list, s, isPad).join(' · ');
    setNote(c, 'ig', () => c.el.insertBefore(document.createElement('i'), c.el.lastChild), text, twice ? 'igc dbl' : 'igc', text);
  }
}

// Every mode's actions of the button last pressed.
export function showPressedInGame(s) {
  const box = $('igPressed');
  if (!box) return;
  const dev = deviceOfCurrent();
  box.hidden = !dev;
  if (!dev || s.lastSeq === ig.lastSeq) return;
  ig.lastSeq = s.lastSeq;
  const isPad = dev.type === 'gamepad';
  const input = s.lastIndex >= 0 ? buttonInput(isPad, s.lastIndex) : '';
  const list = input ? actionsOn(dev, [input], '') : [];
  const body = box.querySelector('.igList');
  if (!input) { body.textContent = 'Press a button.'; return; }
  if (!list.length) { body.textContent = inputName(s, isPad, input) + ': nothing in the game.'; return; }
  let html = '';
  for (const b of list) {
    html += `<div class="${b.double ? 'dbl' : ''}"><b>${esc(b.mode)}</b> ${esc(bindingText(b, (x) => inputName(s, isPad, x)))}` +
      `${b.default ? ' <small>game default</small>' : ''}${b.double ? ' <small>one press, two actions</small>' : ''}</div>`;
  }
  body.innerHTML = html;
}

function rematch() {
  ig.match = ig.data ? matchDevices(ig.data.devices, padList(), ig.chosen) : [];
  drawMatch();
  ig.lastSeq = -1;
  decorateInGame();
}

function drawMatch() {
  const box = $('igDevices');
  const list = padList();
  let html = '';
  for (const m of ig.match) {
    let opts = `<option value="">not plugged in</option>`;
    for (const p of list) opts += `<option value="${esc(p.index)}"${p.index === m.pad ? ' selected' : ''}>${esc(p.name)}</option>`;
    html += `<div class="igDev${m.sure ? '' : ' unsure'}"><label>${esc(m.slot)} <small>${esc(m.name)}</small>` +
      ` is <select data-slot="${esc(m.slot)}">${opts}</select></label>${m.note ? `<span class="note">${esc(m.note)}</span>` : ''}</div>`;
  }
  if (shown.get(box) !== html) {
    box.innerHTML = html;
    shown.set(box, html);
    return;
  }
  // The same rows: a choice the player changed that the match put back
  // shows the match again.
  for (const sel of box.querySelectorAll('select[data-slot]')) {
    const m = ig.match.find((x) => x.slot === sel.dataset.slot);
    if (m) sel.value = m.pad === null ? '' : String(m.pad);
  }
}

// A choice's options, written again only when the list changed.
function setOptions(select, list, chosen) {
  const html = list.map((v) => `<option>${esc(v)}</option>`).join('');
  if (shown.get(select) !== html) { select.innerHTML = html; shown.set(select, html); }
  select.value = chosen;
}

// How long a read goes before the page says it is reading.
const SLOW_READ_MS = 300;

async function loadFile() {
  const path = $('igInstall').value;
  if (!path) return;
  // the last choice wins, whichever answer comes first
  const seq = ++ig.loads;
  // Said only when the reading takes a while: the line coming and going
  // moved everything below it twice for a read of a frame or two.
  const slow = setTimeout(() => { if (seq === ig.loads) say('igSay', 'Reading the bindings...'); }, SLOW_READ_MS);
  try {
    const data = expandBindings(await call('/api/sc/gamebindings', { Path: path, File: $('igFile').value }));
    if (seq !== ig.loads) return;
    ig.data = data;
    $('btnIgChart').disabled = false;
    setOptions($('igFile'), ['actionmaps.xml', ...(data.layouts || [])], data.file);
    const modes = data.modes || [];
    if (!modes.includes(ig.mode)) ig.mode = modes[0] || '';
    setOptions($('igMode'), modes, ig.mode);
    say('igSay', data.devices.length ? '' : 'This file names no joystick or gamepad.', 'warn');
    rematch();
  } catch (e) {
    if (seq !== ig.loads) return;
    ig.data = null;
    $('btnIgChart').disabled = true;
    rematch();
    say('igSay', e.message, 'bad');
  } finally {
    clearTimeout(slow);
  }
}

// The picture of a file's device: the one the tester shows for the pad it
// was matched to, else the profile of its USB id (a device not plugged in
// still gets its picture), else the standard pad's for a gamepad.
function profileOfFileDevice(d) {
  const m = ig.match.find((x) => x.slot === d.slot);
  const s = m && m.pad !== null ? sessions.get(m.pad) : null;
  if (s && s.prof) return s.prof;
  if (d.vidpid) {
    const hit = KVN_PROFILES.find((p) => p.match && p.match.vidpid && p.match.vidpid.includes(d.vidpid));
    if (hit) return hit;
  }
  return d.type === 'gamepad' ? KVN_PROFILES.find((p) => p.key === 'xbox') || null : null;
}

// "Chart to print": every device of the file, a page per mode.
function openChart() {
  if (!ig.data) return;
  const devices = ig.data.devices.map((d) => {
    const prof = profileOfFileDevice(d);
    return { title: (prof ? prof.name : d.name || d.slot) + ' (' + d.slot + ')', prof, isPad: d.type === 'gamepad', inputs: d.inputs };
  });
  const inst = ig.installs.find((i) => i.path === $('igInstall').value);
  const subject = (ig.data.file || 'actionmaps.xml') + (inst ? ', ' + inst.channel : '');
  showChart({ subject, devices, fileName: chartFileName(subject) });
}

async function runCheck() {
  const path = $('igInstall').value;
  if (!path) return;
  const out = $('igCheck');
  out.hidden = false;
  out.textContent = 'Checking...';
  try {
    const data = await call('/api/sc/bindingscheck', { Path: path, Plugged: pluggedIds(padList()) });
    let html = '';
    for (const f of data.files) {
      html += `<h4>${esc(f.file)}</h4>`;
      if (f.error) { html += `<p class="bad">${esc(f.error)}</p>`; continue; }
      if (!f.findings.length) { html += '<p class="ok">Nothing broken.</p>'; continue; }
      html += '<ul>';
      for (const x of f.findings) html += `<li class="f-${esc(x.kind)}">${esc(x.text)}<br><small>${esc(x.fix)}</small></li>`;
      html += '</ul>';
    }
    if (data.more) html += '<p>Only the first 200 layouts were checked.</p>';
    out.innerHTML = html || '<p>No bindings file and no layouts in this install.</p>';
  } catch (e) {
    out.textContent = e.message;
  }
}

async function open() {
  ig.on = !ig.on;
  $('igBar').hidden = !ig.on;
  $('btnInGame').setAttribute('aria-pressed', String(ig.on));
  if (!ig.on) { decorateInGame(); showPressedInGame(sess() || {}); return; }
  if (!HAS_API) {
    say('igSay', "In-game bindings are read from the game's files: open the tester in the Korvane app.", 'warn');
    return;
  }
  try {
    const data = await call('/api/sc/installs');
    ig.installs = data.installs || [];
  } catch (e) {
    say('igSay', e.message, 'bad');
    return;
  }
  if (!ig.installs.length) {
    say('igSay', 'No Star Citizen install found. Add its folder in the Bindings view.', 'warn');
    return;
  }
  $('igInstall').innerHTML = ig.installs.map((i) => `<option value="${esc(i.path)}">${esc(i.channel + ' - ' + i.path)}</option>`).join('');
  setOptions($('igFile'), ['actionmaps.xml'], 'actionmaps.xml');
  await loadFile();
}

// Builds the choice row once; the tester's own markup holds only its button.
export function startInGame() {
  const btn = $('btnInGame');
  if (!btn) return;
  const bar = $('igBar');
  bar.innerHTML = '<div class="igRow">' +
    '<label>Install <select id="igInstall"></select></label>' +
    '<label>File <select id="igFile"></select></label>' +
    '<label>Mode <select id="igMode"></select></label>' +
    '<button type="button" id="btnIgChart" disabled>Chart to print</button>' +
    '<button type="button" id="btnIgCheck">Check after a game update</button></div>' +
    '<div id="igDevices" class="igDevices"></div><div id="igSay" class="notice" hidden></div>' +
    '<div id="igCheck" class="igCheck" hidden></div>';
  const side = document.querySelector('#app .side');
  if (side) {
    const panel = document.createElement('div');
    panel.className = 'panel';
    panel.id = 'igPressed';
    panel.hidden = true;
    panel.innerHTML = '<div class="ptitle">In the game, every mode</div><div class="igList">Press a button.</div>';
    side.insertBefore(panel, side.children[1] || null);
  }
  btn.addEventListener('click', open);
  $('igInstall').addEventListener('change', () => { setOptions($('igFile'), ['actionmaps.xml'], 'actionmaps.xml'); $('igCheck').hidden = true; loadFile(); });
  $('igFile').addEventListener('change', loadFile);
  $('igMode').addEventListener('change', () => { ig.mode = $('igMode').value; decorateInGame(); });
  $('btnIgCheck').addEventListener('click', runCheck);
  $('btnIgChart').addEventListener('click', openChart);
  $('igDevices').addEventListener('change', (e) => {
    const sel = e.target.closest('select[data-slot]');
    if (!sel) return;
    const slot = sel.dataset.slot;
    if (sel.value === '') delete ig.chosen[slot];
    else {
      const index = Number(sel.value);
      // one device per slot: a pad picked here leaves the slot it had
      for (const k of Object.keys(ig.chosen)) if (ig.chosen[k] === index) delete ig.chosen[k];
      ig.chosen[slot] = index;
    }
    rematch();
  });
  window.addEventListener('gamepadconnected', () => { if (ig.on) rematch(); });
  window.addEventListener('gamepaddisconnected', () => { if (ig.on) rematch(); });
}

// For the browser tests: what the tester shows now.
export function inGameState() {
  return { on: ig.on, mode: ig.mode, match: ig.match.map((m) => ({ ...m })) };
}
