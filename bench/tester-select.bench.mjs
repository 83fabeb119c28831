// Time the page is blocked by the two things that rebuild the stick maps,
// in headless Chromium at a device pixel ratio of 2 with two standard pads
// of two sticks each: selecting a pad (a click on its tab), and one step of
// a window resize. Goal: at most 16 ms each (one frame at 60 Hz).
//
// Figures come from Chromium's own trace, as in tester-frame.bench.mjs: the
// click or resize event's dispatch plus the page's next animation frame
// (which draws the rebuilt maps), as thread CPU time and as wall time.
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
  window.kvnBench = {
    start() {
      for (const gp of list) { const e = new Event('gamepadconnected'); e.gamepad = gp; window.dispatchEvent(e); }
    },
  };
}

// Each traced event of the given type, with the first animation frame
// after it: CPU and wall times summed, in milliseconds.
function stepTimes(trace, type) {
  const events = trace.traceEvents.filter((e) => e.ph === 'X').sort((a, b) => a.ts - b.ts);
  const out = [];
  for (const e of events) {
    if (e.name !== 'EventDispatch' || e.args?.data?.type !== type) continue;
    const frame = events.find((f) => f.name === 'FireAnimationFrame' && f.ts > e.ts + e.dur);
    if (!frame) continue;
    out.push({ tdur: (e.tdur + frame.tdur) / 1000, dur: (e.dur + frame.dur) / 1000 });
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
await browser.startTracing(page, { categories: ['devtools.timeline'] });
for (let k = 0; k < STEPS; k++) {
  await page.setViewportSize({ width: k % 2 ? 1500 : 1460, height: 1000 });
  await page.waitForTimeout(100);
}
const resize = stepTimes(JSON.parse((await browser.stopTracing()).toString()), 'resize');
await browser.close();

console.log(`stick maps rebuilt: ${setup.sticks} sticks, device pixel ratio 2, bitmaps ${setup.bitmap} px; ` +
  `${select.length} selections, ${resize.length} resize steps`);
console.log(`  selecting a pad, script CPU (tab click and next frame): ${stats(select.map((f) => f.tdur))}   goal <= 16 ms`);
console.log(`  selecting a pad, wall time:                             ${stats(select.map((f) => f.dur))}`);
console.log(`  one resize step, script CPU (resize event and next frame): ${stats(resize.map((f) => f.tdur))}   goal <= 16 ms`);
console.log(`  one resize step, wall time:                                ${stats(resize.map((f) => f.dur))}`);
