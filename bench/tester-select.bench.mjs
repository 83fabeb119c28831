// Time the page is blocked by the two things that rebuild the stick maps,
// in headless Chromium at a device pixel ratio of 2 with two standard pads
// of two sticks each: selecting a pad (a click on its tab), and one step of
// a window resize. Goal: at most 16 ms each (one frame at 60 Hz).
//
// Figures come from Chromium's own trace, as in tester-frame.bench.mjs, as
// thread CPU time and as wall time. The page may spread the work over
// frames (a resized map gets its new bitmap in the frame after the layout
// that sized it, one map a frame), so each step is measured over every task
// the page runs in the 90 ms after the click or resize event: the event's
// dispatch, the animation frames and the resize observer's callbacks. The
// longest of those tasks is the figure held to the goal; their sum is
// reported beside it, and so is the event with its next frame alone (the
// figure of earlier baselines).
import fs from 'node:fs';
import path from 'node:path';

import { ROOT } from '../tests/host.mjs';
import { launch } from '../tests/tester-pads.mjs';
import { stats } from './frame-trace.mjs';

const STEPS = 20;
const pageFile = process.env.KVN_PAGE || path.join(ROOT, 'build', 'native', 'page', 'index.html');
if (!fs.existsSync(pageFile)) {
  console.error('build the page first (make build)');
  process.exit(1);
}

// Runs before the page: two standard pads with their sticks off centre.
function harness() {
  const mk = (id, index) => ({
    id, index, mapping: 'standard', connected: true, timestamp: 0,
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    axes: [0.3, -0.2, 0.1, 0.4], vibrationActuator: null,
  });
  const list = [mk('Xbox Wireless Controller (STANDARD GAMEPAD Vendor: 045e Product: 0b13)', 0),
    mk('DualSense Wireless Controller (STANDARD GAMEPAD Vendor: 054c Product: 0ce6)', 1)];
  Object.defineProperty(Navigator.prototype, 'getGamepads', { configurable: true, value: () => [list[0], list[1], null, null] });
  // the trace holds an event's dispatch only when something listens
  window.addEventListener('resize', () => {});
  window.kvnBench = {
    start() {
      for (const gp of list) { const e = new Event('gamepadconnected'); e.gamepad = gp; window.dispatchEvent(e); }
    },
  };
}

// Each traced event of the given type, with what the page ran because of
// it: { next: event and the first animation frame after it, longest: the
// longest task in the 90 ms after the event, all: their sum }, in
// milliseconds of thread CPU (and `Wall` of wall time).
const SETTLE_US = 90000;
function stepTimes(trace, type) {
  const events = trace.traceEvents.filter((e) => e.ph === 'X').sort((a, b) => a.ts - b.ts);
  const inside = (e, p) => p !== e && p.tid === e.tid && p.ts <= e.ts && p.ts + p.dur >= e.ts + e.dur;
  // script run straight by the page's thread: frames, and callbacks such as
  // the resize observer's that no other traced task encloses
  const tasks = events.filter((e) => e.name === 'FireAnimationFrame' ||
    (e.name === 'FunctionCall' && !events.some((p) => p.name !== 'v8.callFunction' && p.name !== 'AsyncTask Run' && inside(e, p))));
  const out = [];
  for (const e of events) {
    if (e.name !== 'EventDispatch' || e.args?.data?.type !== type) continue;
    const frame = events.find((f) => f.name === 'FireAnimationFrame' && f.ts > e.ts + e.dur);
    if (!frame) continue;
    const after = tasks.filter((t) => t.tid === e.tid && t.ts > e.ts + e.dur && t.ts < e.ts + SETTLE_US);
    // a frame and the callbacks that follow it before the next frame are one frame's work
    const frames = [{ tdur: e.tdur, dur: e.dur }];
    for (const t of after) {
      if (t.name === 'FireAnimationFrame' || frames.length === 1) frames.push({ tdur: 0, dur: 0 });
      frames[frames.length - 1].tdur += t.tdur;
      frames[frames.length - 1].dur += t.dur;
    }
    const ms = (v) => v / 1000;
    out.push({
      next: ms(e.tdur + frame.tdur), nextWall: ms(e.dur + frame.dur),
      longest: ms(Math.max(...frames.map((f) => f.tdur))), longestWall: ms(Math.max(...frames.map((f) => f.dur))),
      all: ms(frames.reduce((a, f) => a + f.tdur, 0)),
    });
  }
  return out;
}

const browser = await launch();
const page = await browser.newPage({ viewport: { width: 1500, height: 1000 }, deviceScaleFactor: 2 });
await page.addInitScript(harness);
await page.goto('file://' + pageFile);
await page.evaluate(() => kvnBench.start());
await page.waitForTimeout(500);
const setup = await page.evaluate(() => ({
  sticks: document.querySelectorAll('#sticks canvas').length,
  bitmap: document.querySelector('#sticks canvas').width,
}));

await browser.startTracing(page, { categories: ['devtools.timeline'] });
for (let k = 0; k < STEPS; k++) {
  await page.click('#tabs .tab:not(.on)');
  await page.waitForTimeout(100);
}
const select = stepTimes(JSON.parse((await browser.stopTracing()).toString()), 'click');
// Two kinds of resize step: within one step of the maps' bitmap sizes
// (1460 and 1500 px wide windows show maps of 491 and 511 px: one 1024 px
// bitmap serves both), and across steps (1300 and 1500 px: 448 and 512 px
// shown, new bitmaps each time).
async function resizeSteps(narrow) {
  await browser.startTracing(page, { categories: ['devtools.timeline'] });
  for (let k = 0; k < STEPS; k++) {
    await page.setViewportSize({ width: k % 2 ? 1500 : narrow, height: 1000 });
    await page.waitForTimeout(100);
  }
  return stepTimes(JSON.parse((await browser.stopTracing()).toString()), 'resize');
}
const resize = await resizeSteps(1460);
const crossing = await resizeSteps(1300);
await browser.close();

console.log(`stick maps rebuilt: ${setup.sticks} sticks, device pixel ratio 2, bitmaps ${setup.bitmap} px; ` +
  `${select.length} selections, ${resize.length} and ${crossing.length} resize steps`);
for (const [what, steps] of [['selecting a pad', select], ['one resize step', resize], ['one resize step across sizes', crossing]]) {
  console.log(`  ${what}, longest frame of script CPU in the 90 ms after: ${stats(steps.map((f) => f.longest))}   goal <= 16 ms`);
  console.log(`  ${what}, longest frame, wall time:                      ${stats(steps.map((f) => f.longestWall))}`);
  console.log(`  ${what}, script CPU of all those frames:               ${stats(steps.map((f) => f.all))}`);
  console.log(`  ${what}, script CPU of the event and its next frame:   ${stats(steps.map((f) => f.next))}`);
}
