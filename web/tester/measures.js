// Measurements of the stick lab, the axes and the drift test: pure
// functions of recorded values. No page access: Node tests use them as is.

// Stick lab: 90 sectors of 4 degrees hold the largest radius seen beyond half
// deflection; the gauge wants 15 filled sectors for a score and 81 (90 %)
// for a verdict.
export const STICK_SECTORS = 90;
const SECTOR_MIN_R = 0.5;
export const TRAIL_MAX = 90;
export const TRAIL_BANDS = 10;
export const GAUGE_MIN = 15;
const VERDICT_COVERAGE = 0.9;
export const OUTLINE_FULL = 86;
export const ANGLE_MIN_R = 0.15;
const GAUGE_GREY = '#5f7499';
const GOOD = '#39e08a';
const FAIR = '#ffc53d';
const POOR = '#ff5a5a';

// Sector of a stick position: sector 0 begins at the left and the sectors
// follow clockwise on screen, where y grows downwards.
export function stickSector(x, y) {
  return Math.floor((Math.atan2(y, x) + Math.PI) / (2 * Math.PI) * STICK_SECTORS) % STICK_SECTORS;
}

// Angle shown for a stick position, in degrees: 0 is right, 90 is up.
export function stickAngle(x, y) {
  return (Math.atan2(-y, x) * 180 / Math.PI + 360) % 360;
}

// Records a position into the sectors; only radii beyond half deflection count.
export function recordSector(bins, x, y) {
  const r = Math.sqrt(x * x + y * y);
  if (r <= SECTOR_MIN_R) return;
  const b = stickSector(x, y);
  if (r > bins[b]) bins[b] = r;
}

export function filledSectors(bins) {
  let n = 0;
  for (let b = 0; b < bins.length; b++) if (bins[b] > 0) n++;
  return n;
}

// Roundness of the measured limit: the mean distance of the filled sectors
// from the unit circle, in percent, and the score that it costs.
export function roundnessOf(bins) {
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
export function gaugeOf(r) {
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
export function signed3(v) {
  return (v >= 0 ? '+' : '') + v.toFixed(3);
}

// Axis figures: travel in percent of the full range, jitter as the spread of
// the newest values, and the resolution from the distinct values seen.
export function travelOf(min, max) {
  return Math.round((max - min) / 2 * 100);
}
export function jitterOf(hist) {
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
export function jitterClass(j) {
  return j < 0.005 ? 'ok' : j < 0.02 ? 'warn' : '';
}
function bitsOf(n) {
  return Math.ceil(Math.log2(n));
}
// "Steps" of an axis: '-' below 20 distinct values, the bit estimate from 90 % travel.
const NUMBER_FORMAT = new Intl.NumberFormat();
export function stepsText(n, travel) {
  if (n < 20) return '-';
  return NUMBER_FORMAT.format(n) + (travel >= 90 ? ' (~' + bitsOf(n) + '-bit)' : '');
}

// Drift test: 3 s of countdown, then 5 s of samples of every axis.
export const DRIFT_COUNT = 3;
export const DRIFT_MS = 5000;
const END_STOP = 0.85;
const MOVED = 0.25;
const SLIGHT_DRIFT = 0.03;
const DRIFT = 0.08;
const DZ_MAX = 30;

// The samples of one axis during a run, kept as count, sum, smallest and
// largest: all the result needs, with nothing allocated per frame. Values
// are summed as offsets from the first one, so an axis that never moves
// has exactly its value as the mean.
export function newDriftSamples() {
  return { n: 0, ref: 0, sum: 0, min: Infinity, max: -Infinity };
}
export function addDriftSample(a, v) {
  if (a.n === 0) a.ref = v;
  a.n++;
  a.sum += v - a.ref;
  if (v < a.min) a.min = v;
  if (v > a.max) a.max = v;
}

// One drift row from an axis's samples, or null when there are none.
export function driftRow(i, a) {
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
export function driftDeadzone(worst) {
  return Math.min(DZ_MAX, Math.ceil(worst * 100 - 1e-9) + 2);
}

// How fast frames came during a run. The page samples once a frame: on a
// busy PC (the game running, say) frames can come 100 ms to a second apart
// while the window is in plain view. That is no hidden window, but fewer
// samples, which the player is told about. Frames that stop for longer than
// NO_FRAMES_MS are taken for a window that was hidden.
export const NO_FRAMES_MS = 2000;
const SLOW_RATE = 20; // frames a second
const TOO_FEW_RATE = 1; // below this, too few samples to judge anything

// For `frames` samples over `spanMs` with the longest gap `maxGapMs`:
// `stop` when too few came to judge anything, else `note`, empty when the
// frames came fast enough. Texts say the rate seen and what to do.
export function frameVerdict(frames, spanMs, maxGapMs) {
  const rate = spanMs > 0 ? frames * 1000 / spanMs : 0;
  if (rate >= SLOW_RATE) return { stop: '', note: '' };
  const seen = '(' + (rate < 1 ? 'fewer than one' : 'about ' + Math.round(rate)) + ' a second, up to ' +
    Math.round(maxGapMs) + ' ms apart)';
  const cure = 'Close other programs (the game too, if it runs) and keep Korvane in front';
  if (rate < TOO_FEW_RATE) {
    return {
      stop: 'Drift test stopped: frames came too slowly to judge the axes ' + seen + '. ' + cure + ', then run it again.',
      note: '',
    };
  }
  return {
    stop: '',
    note: 'Frames came slowly during the test ' + seen + ', so each axis was read only ' + frames +
      ' times and short twitches may be missed. ' + cure + ', then run the test again for a surer result.',
  };
}

// Drift rows for a list of values per axis (hat axes: null entries).
export function driftRows(values, hat) {
  return values.map((list, i) => {
    if (hat && hat[i]) return null;
    const a = newDriftSamples();
    for (const v of list || []) addDriftSample(a, v);
    return driftRow(i, a);
  });
}

// Counts of the verdicts of a result; parked rows count in none.
export function driftCounts(rows) {
  const c = { bad: 0, warn: 0, moved: 0 };
  for (const r of rows || []) {
    if (!r || r.parked) continue;
    if (r.verdict in c) c[r.verdict]++;
  }
  return c;
}

// Suggested deadzone of a stick: the larger of its two axes' suggestions,
// as a fraction; 0 without a result.
export function stickDeadzone(rows, st) {
  if (!rows) return 0;
  const a = rows[st.x] && rows[st.x].dz || 0;
  const b = rows[st.y] && rows[st.y].dz || 0;
  return Math.max(a, b) / 100;
}

// "+0.123" for thousandths within the range a non-hat axis can report.
const SIGNED = Array.from({ length: 2101 }, (_, k) => signed3((k - 1050) / 1000));

// The text of signed3(v) out of the table: thousandths rounded half away
// from zero, as toFixed rounds, and "-0.000" for a hair below zero.
export function signedText(v) {
  const k = v < 0 ? -Math.round(-v * 1000) : Math.round(v * 1000);
  if (k < -1050 || k > 1050) return signed3(v);
  return k === 0 && v < 0 ? '-0.000' : SIGNED[k + 1050];
}
