// The axis panels: a track per axis with its range band, and the figures
// range, travel, jitter and steps.
import { axisName } from '../profiles/match.js';
import { escText } from '../shell/esc.js';
import { jitterClass, jitterOf, signedText, stepsText, travelOf } from './measures.js';
import { NEVER } from './session.js';
import { $, ui } from './state.js';

const TRACK = Array.from({ length: 1001 }, (_, k) => (k / 10) + '%');

function trackPos(v) {
  return Math.round((Math.min(1, Math.max(-1, v)) + 1) * 500);
}

export function buildAxes(gp, s) {
  if (!ui.built || typeof document === 'undefined') return;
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
  ui.built.axes = new Array(s.na).fill(null);
  for (const el of box.querySelectorAll('.axisP')) {
    const figs = el.querySelectorAll('.axisFigs b');
    ui.built.axes[Number(el.dataset.i)] = {
      el, val: el.querySelector('.axisVal').firstChild, knob: el.querySelector('.knob').style, band: el.querySelector('.band').style,
      range: figs[0], travel: figs[1], jitter: figs[2], steps: figs[3],
      v: NaN, pos: -1, lo: -1, hi: -1,
    };
  }
  s.axesAt = NEVER;
}

// Moves the knobs and range bands and writes the values; the figures at
// most every 200 ms.
export function updAxes(gp, s) {
  const list = ui.built.axes;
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
