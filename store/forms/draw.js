// Drawings of the devices for the blank forms: each device's outline (from
// anchors.js) with a mark on every control, hats as crosses, buttons as
// dots and axes as rings, so a leader line from each box ends on its own
// control. Coordinates come in a 0..1 box with y down; PDF pages count y
// up, so every point goes through `to`.
import { rgb } from 'pdf-lib';
import { DRAWINGS } from './anchors.js';

const LINE = rgb(0.16, 0.22, 0.36);
const FILL = rgb(0.9, 0.93, 0.98);
const MARK = rgb(0.85, 0.42, 0.12);
const AXIS = rgb(0.1, 0.3, 0.62);

// The control positions of a device, for a form variant (the PS5 pad has
// its d-pad and left stick the other way round from the Xbox pad).
// A left-handed stick is the right-handed one mirrored.
export function anchorsOf(device, variant = 0, mirror = false) {
  const at = { ...DRAWINGS[device].at };
  if (mirror) {
    for (const k of Object.keys(at)) at[k] = [1 - at[k][0], at[k][1]];
    // A hat's right is still its right.
    for (const [r, l] of DRAWINGS[device].pairs) [at[r], at[l]] = [at[l], at[r]];
  }
  if (device === 'gamepad' && variant === 1) {
    // The d-pad goes up where the Xbox pad has its left stick, and back.
    const dx = 0.25 - 0.35, dy = 0.45 - 0.58;
    for (const k of ['DPAD_UP', 'DPAD_RIGHT', 'DPAD_DOWN', 'DPAD_LEFT']) at[k] = [at[k][0] + dx, at[k][1] + dy];
    for (const k of ['LS_PRESS', 'LS_X', 'LS_Y']) at[k] = [at[k][0] + 0.13, at[k][1] + 0.15];
  }
  return at;
}

// Draws the device into the box { x, y, w, h } of a page (y the bottom)
// and returns a function from a control's box suffix to its page point.
export function drawDevice(page, device, box, controls, variant = 0, mirror = false) {
  const to = ([u, v]) => ({ x: box.x + u * box.w, y: box.y + (1 - v) * box.h });
  for (const [kind, ...q] of DRAWINGS[device].shapes) {
    const p = !mirror ? q : kind === 'box' || kind === 'grip' ? [1 - q[0] - q[2], ...q.slice(1)] : [1 - q[0], ...q.slice(1)];
    if (kind === 'box' || kind === 'grip') {
      const [x, y, w, h] = p, a = to([x, y + h]);
      if (kind === 'box') {
        page.drawRectangle({ x: a.x, y: a.y, width: w * box.w, height: h * box.h, borderColor: LINE, borderWidth: 1.2, color: FILL });
      } else {
        const c = to([x + w / 2, y + h / 2]);
        page.drawEllipse({ x: c.x, y: c.y, xScale: (w * box.w) / 2, yScale: (h * box.h) / 2, borderColor: LINE, borderWidth: 1.2, color: FILL });
      }
    } else if (kind === 'stem') {
      const [x, y0, y1] = p;
      page.drawLine({ start: to([x, y0]), end: to([x, y1]), thickness: 6, color: LINE });
    } else if (kind === 'lever') {
      const [x, y0, y1] = p;
      page.drawLine({ start: to([x, y0 + 0.2]), end: to([x, y1]), thickness: 5, color: LINE });
      const c = to([x, y0 + 0.1]);
      page.drawEllipse({ x: c.x, y: c.y, xScale: box.w * 0.13, yScale: box.h * 0.115, borderColor: LINE, borderWidth: 1.2, color: FILL });
    } else if (kind === 'pad') {
      // Two grips joined by the body, the shoulder buttons above it.
      for (const cx of [0.27, 0.73]) {
        const c = to([cx, 0.5]);
        page.drawEllipse({ x: c.x, y: c.y, xScale: box.w * 0.2, yScale: box.h * 0.22, borderColor: LINE, borderWidth: 1.2, color: FILL });
      }
      const a = to([0.27, 0.6]);
      page.drawRectangle({ x: a.x, y: a.y, width: box.w * 0.46, height: box.h * 0.3, color: FILL });
      page.drawLine({ start: to([0.27, 0.3]), end: to([0.73, 0.3]), thickness: 1.2, color: LINE });
      for (const cx of [0.25, 0.75]) {
        const r = to([cx - 0.07, 0.29]);
        page.drawRectangle({ x: r.x, y: r.y, width: box.w * 0.14, height: box.h * 0.05, borderColor: LINE, borderWidth: 1, color: FILL });
      }
    }
  }
  const at = anchorsOf(device, variant, mirror);
  const kinds = Object.fromEntries(controls.map((c) => [c.suffix, c.kind]));
  // Hats: one cross per hat, at the middle of its four directions.
  const hats = {};
  for (const c of controls) {
    const m = /^(.*)_(UP|RIGHT|DOWN|LEFT)$/.exec(c.suffix);
    if (m && at[c.suffix]) (hats[m[1]] = hats[m[1]] || []).push(at[c.suffix]);
  }
  for (const points of Object.values(hats)) {
    if (points.length !== 4) continue;
    const cx = points.reduce((s, p) => s + p[0], 0) / 4, cy = points.reduce((s, p) => s + p[1], 0) / 4;
    page.drawLine({ start: to([cx - 0.04, cy]), end: to([cx + 0.04, cy]), thickness: 2.2, color: LINE });
    page.drawLine({ start: to([cx, cy - 0.03]), end: to([cx, cy + 0.03]), thickness: 2.2, color: LINE });
  }
  for (const [suffix, point] of Object.entries(at)) {
    if (!kinds[suffix]) continue;
    const p = to(point);
    if (kinds[suffix] === 'axis') page.drawCircle({ x: p.x, y: p.y, size: 3.2, borderColor: AXIS, borderWidth: 1.3 });
    else page.drawCircle({ x: p.x, y: p.y, size: 2.2, color: MARK });
  }
  return (suffix) => (at[suffix] ? to(at[suffix]) : null);
}
