// The drift test: a countdown, then five seconds of samples of every axis
// of the selected pad, and the result table.
import { escText } from '../shell/esc.js';
import { setOverlay, showOverlay } from '../shell/overlay.js';
import { DRIFT_COUNT, DRIFT_MS, NO_FRAMES_MS, addDriftSample, driftRow, frameVerdict, newDriftSamples } from './measures.js';
import { renderDrift } from './report.js';
import { $, pad, sess, ui } from './state.js';

const STOP_GONE = 'Drift test stopped: the controller under test was disconnected or another one was selected. Run it again.';
const STOP_HIDDEN = 'Drift test stopped: the window was hidden while measuring. Keep Korvane in view and run it again.';

const pageHidden = () => typeof document !== 'undefined' && document.visibilityState === 'hidden';

// The countdown before a run: the pad it belongs to and its timer.
let driftWait = null;

export function startDrift() {
  const gp = pad();
  if (!gp || !sess() || driftWait || ui.driftRun) return;
  setOverlay('Let go of the controller', '3', 'Starting in...');
  showOverlay(true);
  const wait = { index: gp.index, id: gp.id, na: gp.axes.length, left: DRIFT_COUNT, timer: 0 };
  wait.timer = setInterval(() => {
    wait.left--;
    if (wait.left > 0) { $('ovCount').textContent = String(wait.left); return; }
    clearInterval(wait.timer);
    driftWait = null;
    const now = pad();
    if (!now || now.index !== wait.index || now.id !== wait.id) { abandonDrift(STOP_GONE); return; }
    const start = performance.now();
    ui.driftRun = { index: wait.index, id: wait.id, start, last: start, dur: DRIFT_MS, samples: [], shown: -1, frames: 0, maxGap: 0 };
    for (let i = 0; i < wait.na; i++) ui.driftRun.samples.push(newDriftSamples());
    setOverlay('Measuring - hands off', '5', 'seconds left');
  }, 1000);
  driftWait = wait;
}

// One frame of samples of the selected pad; ends the run after 5 s.
export function driftSample(gp, t) {
  const run = ui.driftRun;
  if (gp.index !== run.index || gp.id !== run.id) { abandonDrift(STOP_GONE); return; }
  const dt = t - run.start;
  if (dt < 0) return;
  const gap = t - run.last;
  // Hidden is what the page's visibility says, or frames that stopped
  // altogether; slow frames are no hidden window (see frameVerdict).
  if (pageHidden() || gap > NO_FRAMES_MS) { abandonDrift(STOP_HIDDEN); return; }
  if (gap > run.maxGap) run.maxGap = gap;
  run.last = t;
  run.frames++;
  const axes = gp.axes;
  const n = Math.min(axes.length, run.samples.length);
  for (let i = 0; i < n; i++) addDriftSample(run.samples[i], axes[i]);
  if (dt < run.dur) {
    const left = Math.ceil((run.dur - dt) / 1000);
    if (left !== run.shown) { run.shown = left; $('ovCount').textContent = String(left); }
    return;
  }
  const frames = frameVerdict(run.frames, dt, run.maxGap);
  if (frames.stop) { abandonDrift(frames.stop); return; }
  const s = sess();
  ui.driftRun = null;
  ui.driftNote = '';
  showOverlay(false, $('btnDrift'));
  if (!s) return;
  s.drift = run.samples.map((a, i) => (s.hat[i] ? null : driftRow(i, a)));
  s.driftSlow = frames.note;
  showDriftResult(s);
}

// The page was hidden: a countdown or a run in progress stops at once.
export function onPageVisibility() {
  if (pageHidden() && driftTarget()) abandonDrift(STOP_HIDDEN);
}

// The drift card's result: why the last run stopped, if it did, above the
// selected pad's own stored result, with how slowly frames came for it.
export function showDriftResult(s) {
  const stop = ui.driftNote ? '<p class="driftStop">' + escText(ui.driftNote) + '</p>' : '';
  const slow = s && s.drift && s.driftSlow ? '<p class="driftSlow">' + escText(s.driftSlow) + '</p>' : '';
  $('driftResult').innerHTML = stop + slow + (s && s.drift ? renderDrift(s, s.drift) : '');
}

// The run measures the pad that was selected at the click: when that pad
// goes away or another one is selected, the run can neither finish nor
// measure the right pad, so it stops and says so.
function driftTarget() {
  return ui.driftRun || driftWait;
}
function abandonDrift(why) {
  if (driftWait) clearInterval(driftWait.timer);
  driftWait = null;
  ui.driftRun = null;
  ui.driftNote = why;
  showOverlay(false, $('btnDrift'));
  showDriftResult(sess());
}
export function checkDriftTarget() {
  const run = driftTarget();
  if (!run) return;
  const gp = pad();
  if (ui.cur !== run.index || !gp || gp.id !== run.id) abandonDrift(STOP_GONE);
}
