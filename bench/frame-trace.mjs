// Reads per-frame script time out of a Chromium trace ('devtools.timeline').

// Two callbacks run per frame, microseconds apart: the bench's own driver
// (tiny) and the page's loop. The larger of the two in each frame is the
// page's. Times in milliseconds: `tdur` script CPU, `dur` wall time.
export function frameTimes(trace) {
  const events = trace.traceEvents.filter((e) => e.name === 'FireAnimationFrame' && e.ph === 'X').sort((a, b) => a.ts - b.ts);
  const frames = [];
  for (const e of events) {
    const last = frames[frames.length - 1];
    if (last && e.ts - last.ts < 3000) {
      if (e.tdur > last.tdur) Object.assign(last, { tdur: e.tdur, dur: e.dur });
    } else {
      frames.push({ ts: e.ts, tdur: e.tdur, dur: e.dur });
    }
  }
  return frames.map((f) => ({ tdur: f.tdur / 1000, dur: f.dur / 1000 }));
}

export function stats(vals) {
  vals.sort((a, b) => a - b);
  const q = (f) => vals[Math.min(vals.length - 1, Math.floor(f * vals.length))];
  return `median ${q(0.5).toFixed(3)} ms, mean ${(vals.reduce((s, v) => s + v, 0) / vals.length).toFixed(3)} ms, p95 ${q(0.95).toFixed(3)} ms`;
}
