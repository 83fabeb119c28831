// The live controller view: the tags on the device picture, the chips of
// buttons not on it, the numbered grid and the side panels.
import { btnName } from '../profiles/match.js';
import { escText } from '../shell/esc.js';
import { ringHandle, setRing } from '../shell/ring.js';
import { buildAxes } from './axes.js';
import { showDriftResult } from './drift.js';
import { decorateInGame, showPressedInGame } from './ingame.js';
import { pictureWidth, tagButtons, tagTitle } from './pictures.js';
import { HATV, LAST_BUTTON, hatAxis, hatDir, isDown, progressOf } from './session.js';
import { $, ui } from './state.js';
import { buildSticks } from './stick-lab.js';

// Class names per cell state, so the frame loop only assigns constants.
const CELL = { dot: ['bd', 'bd t', 'bd d'], arm: ['arm', 'arm t', 'arm d'], key: ['key', 'key t', 'key d'], pov: ['pv', 'pv t', 'pv d'] };
const TAG_CLS = ['tag idle', 'tag ok', 'tag on'];
const CHIP_CLS = ['chip', 'chip t', 'chip d', 'chip bn', 'chip t bn', 'chip d bn'];
const GRID_CLS = ['gc', 'gc tested', 'gc down', 'gc chat', 'gc tested chat', 'gc down chat'];
const POV_LAYOUT = [['UL', 'U', 'UR'], ['L', '', 'R'], ['DL', 'D', 'DR']];
const NO_DIRECTIONS = new Set();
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

export function buildUI(gp, s) {
  ui.built = { index: ui.cur, tags: [], chips: [], cells: [], names: [] };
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
        ui.built.tags.push({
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
  for (const el of $('otherChips').querySelectorAll('.chip')) ui.built.chips.push({ el, i: Number(el.dataset.b) - 1, st: 0 });

  let grid = '';
  for (let n = 1; n <= s.nb; n++) grid += `<div class="gc"><b>${escText(n)}</b><small>0</small></div>`;
  const gridBox = $('btnGrid');
  gridBox.innerHTML = grid;
  let i = 0;
  for (const el of gridBox.children) ui.built.cells.push({ el, count: el.lastChild.firstChild, i: i++, st: 0, p: 0, bn: 0 });

  buildSticks(gp, s);
  buildAxes(gp, s);
  showDriftResult(s);
  ui.built.lastSeq = -1;
  ui.built.done = -1;
  ui.built.n = -1;
  ui.built.bounceSum = -1;
  ui.built.ring = ringHandle($('progRing'), true);
  const lastp = $('lastp');
  lastp.innerHTML = '-<small>waiting</small>';
  ui.built.lastName = lastp.firstChild;
  ui.built.lastDetail = lastp.lastChild.firstChild;
  ui.built.bounceEl = $('bounceTxt');
  ui.built.bounceEl.textContent = 'None';
  ui.built.bounceTxt = ui.built.bounceEl.firstChild;
  drawPanel(s, typeof performance === 'object' ? performance.now() : 0);
  decorateInGame();
}

// Frame update of the tags on the picture.
export function updateTags(gp, s) {
  const buttons = gp.buttons;
  const axes = gp.axes;
  const tags = ui.built.tags;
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
      // the session records the directions (every hat, every pad)
      const seen = a >= 0 ? s.povSeen[a] : NO_DIRECTIONS;
      if (d) held = true;
      for (let m = 0; m < HATV.length; m++) {
        const name = HATV[m][1];
        const c = h.pov[name];
        const st = name === d ? 2 : seen.has(name) ? 1 : 0;
        if (st !== c.st) { c.st = st; c.el.className = CELL.pov[st]; }
      }
      const done = seen.has('U') && seen.has('R') && seen.has('D') && seen.has('L');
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

export function updateChips(gp, s) {
  const buttons = gp.buttons;
  const chips = ui.built.chips;
  for (let k = 0; k < chips.length; k++) {
    const c = chips[k];
    const st = (isDown(buttons[c.i]) ? 2 : s.tested[c.i] ? 1 : 0) + (s.bounces[c.i] ? 3 : 0);
    if (st !== c.st) { c.st = st; c.el.className = CHIP_CLS[st]; }
  }
  const cells = ui.built.cells;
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

export function drawPanel(s, t) {
  s.panelAt = t;
  const [done, n] = progressOf(s);
  let bounceSum = 0;
  for (let i = 0; i < s.nb; i++) bounceSum += s.bounces[i];
  if (done !== ui.built.done || n !== ui.built.n) {
    ui.built.done = done;
    ui.built.n = n;
    const full = n > 0 && done === n;
    setRing(ui.built.ring, n ? done / n : 0, full ? '#39e08a' : '#ff8a1f', n ? Math.round(done / n * 100) + '%' : '-');
    $('progTxt').textContent = done + ' / ' + n;
    $('progSub').textContent = full ? 'Every button works'
      : (n - done) + ' still to press' + (s.mode.size ? ' - mode switch positions not counted' : '');
  }
  if (bounceSum !== ui.built.bounceSum) {
    ui.built.bounceSum = bounceSum;
    let bounced = '';
    for (let i = 0; i < s.nb; i++) {
      if (s.bounces[i]) bounced += (bounced ? ', ' : '') + (ui.built.names[i] ??= btnName(s, i)) + ' (' + s.bounces[i] + 'x)';
    }
    ui.built.bounceTxt.data = bounced || 'None';
    ui.built.bounceEl.classList.toggle('bad', !!bounced);
  }
  if (s.lastKind && s.lastSeq !== ui.built.lastSeq) {
    ui.built.lastSeq = s.lastSeq;
    showPressedInGame(s);
    if (s.lastKind === LAST_BUTTON) {
      ui.built.lastName.data = ui.built.names[s.lastIndex] ??= btnName(s, s.lastIndex);
      ui.built.lastDetail.data = 'Button ' + (s.lastIndex + 1) + ' - pressed ' + s.lastValue + 'x';
    } else {
      const last = s.last;
      ui.built.lastName.data = last.name;
      ui.built.lastDetail.data = last.detail;
    }
  }
}

export function drawTabRing(s, h) {
  const [done, n] = progressOf(s);
  setRing(h.ring, n ? done / n : 0, n > 0 && done === n ? '#39e08a' : '#ff8a1f', '');
}
