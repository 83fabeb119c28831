// The results as text: the drift table, the session summary and the saved
// report. No page access: Node tests use them as is.
import { axisName, btnName, cleanName } from '../profiles/match.js';
import { escText } from '../shell/esc.js';
import { VERSION } from '../shell/version.js';
import { GAUGE_MIN, driftCounts, jitterOf, roundnessOf, travelOf } from './measures.js';
import { hatAxes, progressOf } from './session.js';

const axesWord = (n) => n + (n === 1 ? ' axis' : ' axes');
const DRIFT_PILLS = { moved: ['', 'Moved - run again'], ok: ['ok', 'Clean'], warn: ['warn', 'Slight drift'], bad: ['bad', 'Drift'] };
const DRIFT_NOTE = 'Rest = average resting value (0.000 is perfect centre). Worst = furthest it strayed. ' +
  'Wander = movement while untouched. The suggested deadzone just covers the worst value plus a small margin, ' +
  'and is drawn on the stick maps.';

// Markup of a drift result: the head pills, the table and the note.
export function renderDrift(s, rows) {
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

// The session summary and the saved report.

export const SUMMARY_MS = 500;
const SUMMARY_NAMES = 18;
const FULL_TRAVEL = 0.95;
const MOVED_AXIS = 0.3;

// The facts of the session summary, as texts; renderSummary dresses them.
export function summaryOf(s) {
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

export function summaryHTML(s) {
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
// Sessions in `native` have figures the host read itself, which their
// "Buttons:" line says.
export function reportText(list, generated, native = new Set()) {
  const out = ['Korvane ' + VERSION + ' report', 'Generated: ' + generated, ''];
  for (const s of list) {
    const [t, n] = progressOf(s);
    out.push(REPORT_RULE, 'DEVICE: ' + (s.prof ? s.prof.name : cleanName(s.id)), 'Reported as: ' + s.id,
      'Buttons: ' + s.nb + '  Axes: ' + s.na + '  Mapping: ' + (s.mapping || 'none') + (native.has(s) ? '  Source: native' : ''),
      s.rate ? 'Peak report rate seen: ~' + Math.round(s.rate) + ' Hz' : 'Report rate: not measured',
      '', 'BUTTONS (' + t + '/' + n + ' confirmed)');
    for (let i = 0; i < s.nb; i++) {
      const num = '  ' + String(i + 1).padStart(3) + '  ';
      if (s.mode.has(i + 1)) { out.push(num + 'mode switch position'); continue; }
      out.push(num + (s.tested[i] ? 'OK     ' : 'NOT HIT') + '  ' + btnName(s, i).padEnd(22) + ' presses ' + s.presses[i] +
        (s.bounces[i] ? '  DOUBLE PRESSES ' + s.bounces[i] : ''));
    }
    // one line per hat; the axis is named only when there are several
    const hats = hatAxes(s);
    for (const i of hats) {
      const seen = s.povSeen[i];
      out.push('  Hat / POV' + (hats.length > 1 ? ' on axis ' + i : '') + ' directions seen: ' + (seen.size ? [...seen].join(' ') : 'none'));
    }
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
export function reportName(date) {
  return 'controller-report-' + date.toISOString().slice(0, 19).replace(/[T:]/g, '-') + '.txt';
}
