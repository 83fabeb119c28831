// The animation-frame loop: every gamepad polled on every frame, the
// selected one drawn.
import { updAxes } from './axes.js';
import { driftSample } from './drift.js';
import { pads } from './gamepads.js';
import { drawPanel, drawTabRing, updateChips, updateTags } from './live-view.js';
import { isActive, track } from './session.js';
import { sess, sessions, ui } from './state.js';
import { buildSticks, drawStick, sizeSticksIfResized } from './stick-lab.js';
import { renderSummary } from './summary.js';

export function tick(t) {
  try {
    sizeSticksIfResized();
    const list = pads();
    let selected = null;
    for (let k = 0; k < list.length; k++) {
      const gp = list[k];
      if (gp.index === ui.cur) selected = gp;
      const s = sessions.get(gp.index);
      if (!s) continue;
      const active = isActive(gp, s);
      const h = ui.tabEls.get(gp.index);
      if (active !== s.active) {
        s.active = active;
        if (h) h.dot.className = active ? 'dot on' : 'dot';
      }
      if (gp.index !== ui.cur) track(gp, s, t, false);
      if (h && t - s.ringAt > 500) { s.ringAt = t; drawTabRing(s, h); }
    }
    const gp = selected;
    const s = sess();
    if (gp && s && ui.built && ui.built.index === ui.cur) {
      if (track(gp, s, t, true)) buildSticks(gp, s);
      updateTags(gp, s);
      updateChips(gp, s);
      if (t - s.panelAt > 150) drawPanel(s, t);
      for (let k = 0; k < s.sticks.length; k++) drawStick(gp, s, s.sticks[k], k + 1);
      updAxes(gp, s);
      if (ui.driftRun) driftSample(gp, t);
      renderSummary(gp, s);
    }
  } finally {
    requestAnimationFrame(tick);
  }
}
