// The selected gamepad's report rate, counted by a 1 ms timer over
// one-second windows; for a device the host reads, the host's count of the
// device's own reports.
import { countReport } from './session.js';
import { $, pad, sess, ui } from './state.js';

// Report rate of the selected gamepad, over one-second windows.
export function rateTick() {
  const gp = pad();
  const s = sess();
  if (!gp || !s) return;
  if (!gp.native) countReport(s, gp);
  const now = performance.now();
  const elapsed = now - ui.rateWindowStart;
  if (elapsed < 1000) return;
  const hz = gp.native ? gp.native.rate : s.tsCount * 1000 / elapsed;
  s.tsCount = 0;
  ui.rateWindowStart = now;
  if (hz > 5) {
    s.rate = Math.max(s.rate || 0, hz);
    const pill = $('devRate');
    pill.textContent = 'Report rate ~' + Math.round(hz) + ' Hz (peak ' + Math.round(s.rate) + ' Hz)';
    pill.className = 'pill ok';
  }
}
