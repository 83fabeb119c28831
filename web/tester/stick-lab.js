// The stick lab: one panel per stick with its axis selectors, a map drawn
// on a canvas, live tiles and the roundness gauge.
import { axisName } from '../profiles/match.js';
import { escText } from '../shell/esc.js';
import { ringHandle, setRing } from '../shell/ring.js';
import { STICK_SECTORS, ANGLE_MIN_R, OUTLINE_FULL, TRAIL_BANDS, TRAIL_MAX, filledSectors, gaugeOf, recordSector, roundnessOf, signedText, stickAngle, stickDeadzone } from './measures.js';
import { NEVER, clearStick, newStick } from './session.js';
import { $, pad, sess, ui } from './state.js';

// Texts of the live figures that change every frame, made once, so that a
// moving stick allocates nothing: whole percents, whole degrees, and the
// track positions in tenths of a percent.
const PERCENT = Array.from({ length: 1000 }, (_, k) => k + '%');
const DEGREES = Array.from({ length: 361 }, (_, k) => k + '\u00b0');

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

// The control of the stick panels that has keyboard focus, as a selector
// that finds its counterpart after the panels are rebuilt ("+ Stick" moves
// to the last panel), or null.
function focusedControl(box) {
  const el = document.activeElement;
  if (!el || !box.contains(el)) return null;
  if (el.dataset.act === 'add') return '[data-act="add"]';
  const panel = el.closest('.stickP');
  const which = el.dataset.act ? `[data-act="${el.dataset.act}"]` : el.dataset.xy ? `[data-xy="${el.dataset.xy}"]` : null;
  return panel && which ? `.stickP[data-k="${panel.dataset.k}"] ${which}` : null;
}

export function buildSticks(gp, s) {
  if (!ui.built || typeof document === 'undefined') return;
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
  const refocus = focusedControl(box);
  // The maps' canvases outlive the panels: a rebuilt panel takes an old
  // canvas with its bitmap, gradients and size, as a fresh canvas would
  // cost a new bitmap (4 MB at a pixel ratio of 2) and a layout to size it.
  const old = maps;
  maps = [];
  box.innerHTML = html;
  if (refocus) {
    const el = box.querySelector(refocus);
    if (el) el.focus();
  }
  ui.built.sticks = [];
  for (const el of box.querySelectorAll('.stickP')) {
    const st = s.sticks[Number(el.dataset.k)];
    const tiles = el.querySelectorAll('.tile b');
    const cap = el.querySelector('.gaugeCap');
    let map = old[maps.length];
    if (map) el.querySelector('canvas').replaceWith(map.canvas);
    else map = newMap(el.querySelector('canvas'), maps.length ? maps[0].css : 0);
    maps.push(map);
    const h = {
      st, map,
      tx: tiles[0].firstChild, ty: tiles[1].firstChild, reach: tiles[2].firstChild, angle: tiles[3].firstChild, cov: tiles[4].firstChild,
      kx: NaN, ky: NaN, kReach: -1, kAngle: -2, kCov: -1,
      ring: ringHandle(el.querySelector('.gauge svg'), true), capA: cap.firstChild.firstChild, capB: cap.lastChild.firstChild,
      dz: -1, dzText: '',
    };
    st.gaugeAt = NEVER;
    ui.built.sticks.push(h);
  }
  for (let k = maps.length; k < old.length; k++) if (observer) observer.unobserve(old[k].canvas);
}

// The canvases of the stick maps on the page, in panel order, each with its
// bitmap size and what depends on it.
let maps = [];

// Canvas sizes follow the size shown, as a ResizeObserver reports it after
// layout: no script ever waits for a layout to size a map. Where there is
// none (tests in Node), sizes stay at the fallback.
const observer = typeof ResizeObserver === 'function' ? new ResizeObserver(onMapsResized) : null;
function onMapsResized(entries) {
  for (const e of entries) {
    const map = maps.find((m) => m.canvas === e.target);
    // a hidden view's maps measure 0: they keep their size until shown
    if (map && e.contentRect.width > 0) map.css = e.contentRect.width;
  }
}

// A new map on `canvas`; `like` is the shown width of a map beside it, the
// likely width of this one until the observer tells.
function newMap(canvas, like) {
  const map = { canvas, ctx: canvas.getContext('2d'), W: 0, d: 1, css: like || 0 };
  sizeCanvas(map);
  if (observer) observer.observe(canvas);
  return map;
}

// Bitmap size of a stick canvas, matched to the screen's pixel ratio, and
// what depends on it: gradients and dash patterns, made once per size. The
// size goes up in steps of SIZE_STEP px shown, the bitmap never smaller
// than the map on screen: a new bitmap is costly (tens of ms for 4 MB on a
// busy PC without a graphics card), so a window being resized makes one
// only when it crosses a step, and the page scales the bitmap down a little
// in between.
const SIZE_STEP = 64;
function bitmapWidth(map, d) {
  return Math.round(Math.ceil(Math.max(200, map.css || 300) / SIZE_STEP) * SIZE_STEP * d);
}
function sizeCanvas(map) {
  const d = window.devicePixelRatio || 1;
  const W = bitmapWidth(map, d);
  if (W === map.W && d === map.d) return false;
  map.canvas.width = W;
  map.canvas.height = W;
  map.W = W;
  map.d = d;
  const ctx = map.ctx;
  const C = W / 2;
  const R = 0.4 * W;
  map.fill = ctx.createRadialGradient(C, C, 0, C, C, 1.1 * R);
  map.fill.addColorStop(0, 'rgba(255,138,31,0)');
  map.fill.addColorStop(0.75, 'rgba(255,138,31,.10)');
  map.fill.addColorStop(1, 'rgba(255,176,103,.28)');
  // centred on the origin: drawn with the position as translation
  map.knob = ctx.createRadialGradient(0, 0, 0, 0, 0, 13 * d);
  map.knob.addColorStop(0, '#fff');
  map.knob.addColorStop(0.35, '#ffc27a');
  map.knob.addColorStop(1, '#ff8a1f');
  map.projDash = [3 * d, 4 * d];
  map.noDash = [];
  map.font = (10 * d) + 'px "Segoe UI"';
  // The unchanging part stays in an off-screen canvas that each drawing of
  // the map copies first: no image encoding when a map is built or resized.
  map.base = baseFor(Math.round(W / d));
  return true;
}

// Off-screen bases by size: every map of one size shares one, so selecting
// a pad or adding a stick draws none anew. A base is drawn at the size
// shown, not at the screen's pixel ratio: the background, bezel and rings
// lose nothing worth a bitmap four times the size, while the outline, trail
// and knob drawn over them keep the full resolution. The few newest sizes
// are kept.
const bases = new Map();
const BASES_KEPT = 4;
function baseFor(size) {
  let base = bases.get(size);
  if (!base) {
    base = document.createElement('canvas');
    base.width = size;
    base.height = size;
    drawBase(base, size);
    bases.set(size, base);
    if (bases.size > BASES_KEPT) bases.delete(bases.keys().next().value);
  }
  return base;
}

// Resizing a map costs a new bitmap and perhaps a new base: one map per
// frame, so a window being resized never holds up a frame with all of them.
// The others keep their old bitmap, scaled by the page, for a frame or two.
// The pixel ratio is read each frame: a window moved to another screen
// changes it without a change of the size shown.
export function sizeSticksIfResized() {
  const d = window.devicePixelRatio || 1;
  for (let k = 0; k < maps.length; k++) {
    const map = maps[k];
    if ((d !== map.d || bitmapWidth(map, d) !== map.W) && sizeCanvas(map)) return;
  }
}

// Records the stick's position and redraws its map and figures.
export function drawStick(gp, s, st, n) {
  const h = ui.built.sticks && ui.built.sticks[n - 1];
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
  const map = h.map;
  if (h.restFrames <= TRAIL_MAX || dz !== h.drawnDz || map.W !== h.drawnW || map.d !== h.drawnD ||
      filledNow !== h.drawnFilled || tr.n !== h.drawnTrail) {
    drawMap(h, s, st, x, y);
    h.drawnDz = dz; h.drawnW = map.W; h.drawnD = map.d; h.drawnFilled = filledNow; h.drawnTrail = tr.n;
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
// their labels), drawn once per size shown into a canvas of its own, one
// bitmap pixel per pixel shown (d = 1 in the line widths).
function drawBase(base, W) {
  const ctx = base.getContext('2d');
  const d = 1;
  const C = W / 2;
  const R = 0.4 * W;
  const TAU = 2 * Math.PI;
  const bg = ctx.createRadialGradient(C, C, 0.1 * R, C, C, 0.72 * W);
  bg.addColorStop(0, '#12254a');
  bg.addColorStop(1, '#060d1d');
  ctx.fillStyle = bg;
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
  ctx.setLineDash([4, 5]);
  ctx.strokeStyle = 'rgba(58,84,135,.7)';
  ctx.lineWidth = d;
  ctx.stroke();
  ctx.setLineDash([]);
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

  ctx.font = '10px "Segoe UI"';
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
  const map = h.map;
  const ctx = map.ctx;
  const W = map.W;
  const d = map.d;
  const C = W / 2;
  const R = 0.4 * W;
  const TAU = 2 * Math.PI;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalCompositeOperation = 'source-over';
  ctx.shadowBlur = 0;
  ctx.setLineDash(map.noDash);
  ctx.lineCap = 'butt';
  ctx.drawImage(map.base, 0, 0, W, W);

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
    ctx.font = map.font;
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
      ctx.fillStyle = map.fill;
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
  ctx.setLineDash(map.projDash);
  ctx.strokeStyle = 'rgba(255,138,31,.35)';
  ctx.lineWidth = d;
  ctx.stroke();
  ctx.setLineDash(map.noDash);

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
  ctx.fillStyle = map.knob;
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
export function onStickChange(e) {
  const sel = e.target.closest('select[data-xy]');
  const panel = e.target.closest('.stickP');
  const s = sess();
  if (!sel || !panel || !s) return;
  const st = s.sticks[Number(panel.dataset.k)];
  if (!st) return;
  st[sel.dataset.xy] = Number(sel.value);
  clearStick(st);
}
export function onStickClick(e) {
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
