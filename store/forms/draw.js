// Schematic drawings of the devices for the blank forms: plain outlines made
// of rectangles, ellipses and lines, with the device's control groups named
// beside them. Each function draws into the box (x, y, w, h) of a page.
import { rgb } from 'pdf-lib';

const LINE = rgb(0.16, 0.22, 0.36);
const FILL = rgb(0.9, 0.93, 0.98);
const ACCENT = rgb(0.85, 0.42, 0.12);

function outline(page, o) {
  page.drawRectangle({ borderColor: LINE, borderWidth: 1.2, color: FILL, ...o });
}
function blob(page, x, y, xs, ys, color = FILL) {
  page.drawEllipse({ x, y, xScale: xs, yScale: ys, borderColor: LINE, borderWidth: 1.2, color });
}
function dot(page, x, y, r = 3.5) {
  page.drawCircle({ x, y, size: r, color: ACCENT });
}
function cross(page, x, y, r) {
  page.drawLine({ start: { x: x - r, y }, end: { x: x + r, y }, thickness: 2.5, color: LINE });
  page.drawLine({ start: { x, y: y - r }, end: { x, y: y + r }, thickness: 2.5, color: LINE });
}

function stick(page, x, y, w, h) {
  const cx = x + w / 2;
  outline(page, { x: cx - 60, y, width: 120, height: 22 });
  outline(page, { x: cx - 7, y: y + 22, width: 14, height: h * 0.28 });
  blob(page, cx, y + h * 0.62, 30, h * 0.3);
  // trigger, hats and thumb buttons on the grip
  outline(page, { x: cx - 44, y: y + h * 0.62, width: 14, height: 22 });
  cross(page, cx - 10, y + h * 0.8, 7);
  cross(page, cx + 12, y + h * 0.8, 7);
  dot(page, cx, y + h * 0.9);
  dot(page, cx + 14, y + h * 0.62);
  dot(page, cx - 14, y + h * 0.62);
  dot(page, cx - 40, y + 11);
  dot(page, cx + 40, y + 11);
}

function throttle(page, x, y, w, h) {
  const cx = x + w / 2;
  outline(page, { x: cx - 75, y, width: 150, height: 40 });
  for (const dx of [-22, 22]) {
    page.drawLine({ start: { x: cx + dx, y: y + 40 }, end: { x: cx + dx * 1.4, y: y + h * 0.62 }, thickness: 8, color: LINE });
    blob(page, cx + dx * 1.4, y + h * 0.75, 22, h * 0.16);
  }
  cross(page, cx - 31, y + h * 0.8, 6);
  cross(page, cx + 31, y + h * 0.8, 6);
  for (let i = 0; i < 4; i++) dot(page, cx - 54 + i * 36, y + 20);
}

function yoke(page, x, y, w, h) {
  const cx = x + w / 2;
  outline(page, { x: cx - 12, y, width: 24, height: h * 0.45 });
  outline(page, { x: cx - 80, y: y + h * 0.45, width: 160, height: 18 });
  outline(page, { x: cx - 86, y: y + h * 0.45, width: 22, height: h * 0.45 });
  outline(page, { x: cx + 64, y: y + h * 0.45, width: 22, height: h * 0.45 });
  cross(page, cx - 75, y + h * 0.82, 6);
  dot(page, cx + 75, y + h * 0.82);
  dot(page, cx - 30, y + h * 0.45 + 9);
  dot(page, cx + 30, y + h * 0.45 + 9);
  // the three-lever quadrant beside the yoke
  outline(page, { x: x + 4, y, width: 44, height: 30 });
  for (let i = 0; i < 3; i++) {
    page.drawLine({ start: { x: x + 12 + i * 14, y: y + 30 }, end: { x: x + 12 + i * 14, y: y + 62 }, thickness: 4, color: LINE });
  }
}

function gamepad(page, x, y, w, h) {
  const cx = x + w / 2, cy = y + h * 0.45;
  blob(page, cx - 55, cy - 10, 38, 48);
  blob(page, cx + 55, cy - 10, 38, 48);
  outline(page, { x: cx - 60, y: cy - 18, width: 120, height: 56, borderWidth: 0 });
  page.drawLine({ start: { x: cx - 60, y: cy + 38 }, end: { x: cx + 60, y: cy + 38 }, thickness: 1.2, color: LINE });
  page.drawCircle({ x: cx - 30, y: cy - 18, size: 12, borderColor: LINE, borderWidth: 1.2, color: FILL });
  page.drawCircle({ x: cx + 30, y: cy - 18, size: 12, borderColor: LINE, borderWidth: 1.2, color: FILL });
  cross(page, cx - 62, cy + 12, 9);
  for (const [dx, dy] of [[0, 10], [10, 0], [0, -10], [-10, 0]]) dot(page, cx + 62 + dx, cy + 12 + dy, 4);
  dot(page, cx - 10, cy + 22, 2.5);
  dot(page, cx + 10, cy + 22, 2.5);
  outline(page, { x: cx - 90, y: cy + 40, width: 40, height: 10 });
  outline(page, { x: cx + 50, y: cy + 40, width: 40, height: 10 });
}

export const SHAPES = { stick, throttle, yoke, gamepad };

export function drawDevice(page, shape, box) {
  SHAPES[shape](page, box.x, box.y, box.w, box.h);
}
