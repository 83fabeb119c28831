// JavaScript time per animation frame of the stick lab in headless
// Chromium: a standard gamepad's two sticks rolling in circles, drawn on
// canvases at a device pixel ratio of 2, while a drift test samples every
// axis. Goal: under 2 ms per frame.
//
// Figures come from Chromium's own trace, as in tester-frame.bench.mjs: each
// animation-frame callback's thread CPU time and its wall time, taken over
// the measuring seconds of two drift runs.
import fs from 'node:fs';
import path from 'node:path';

import { ROOT } from '../tests/host.mjs';
import { launch } from '../tests/tester-pads.mjs';
import { frameTimes, stats } from './frame-trace.mjs';

const RUNS = 2;
const pageFile = process.env.KVN_PAGE || path.join(ROOT, 'build', 'native', 'page', 'index.html');
if (!fs.existsSync(pageFile)) {
  console.error('build the page first (make build)');
  process.exit(1);
}

// Runs before the page: one standard gamepad whose sticks roll in circles,
// moved by a frame loop of its own (a separate callback, so the page's
// frame is measured alone).
function harness() {
  const gp = {
    id: 'Xbox Wireless Controller (STANDARD GAMEPAD Vendor: 045e Product: 0b13)', index: 0, mapping: 'standard',
    connected: true, timestamp: 0,
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    axes: [0, 0, 0, 0], vibrationActuator: null,
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads', { configurable: true, value: () => [gp, null, null, null] });
  let n = 0;
  const roll = (t) => {
    n++;
    const a = n / 25;
    gp.axes[0] = Math.cos(a) * 0.98; gp.axes[1] = Math.sin(a) * 0.98;
    gp.axes[2] = Math.cos(-a * 1.3) * 0.9; gp.axes[3] = Math.sin(-a * 1.3) * 0.9;
    gp.timestamp = t;
    requestAnimationFrame(roll);
  };
  window.kvnBench = {
    start() {
      requestAnimationFrame(roll);
      const e = new Event('gamepadconnected'); e.gamepad = gp; window.dispatchEvent(e);
    },
  };
}

const browser = await launch();
const page = await browser.newPage({ viewport: { width: 1500, height: 1000 }, deviceScaleFactor: 2 });
await page.addInitScript(harness);
await page.goto('file://' + pageFile);
await page.evaluate(() => kvnBench.start());
await page.waitForTimeout(1000); // warm-up: sectors fill, trails reach their length
const setup = await page.evaluate(() => ({
  dpr: window.devicePixelRatio,
  sticks: sess().sticks.length,
  bitmaps: [...document.querySelectorAll('#sticks canvas')].map((c) => c.width),
}));

// Two drift runs: after each 3 s countdown, trace the 5 s of measuring.
const traced = [];
for (let run = 0; run < RUNS; run++) {
  await page.click('#btnDrift');
  await page.waitForFunction(() => driftRun !== null, null, { timeout: 6000, polling: 50 });
  await page.waitForTimeout(100);
  await browser.startTracing(page, { categories: ['devtools.timeline'] });
  await page.waitForTimeout(4600);
  traced.push(JSON.parse((await browser.stopTracing()).toString()));
  await page.waitForFunction(() => driftRun === null, null, { timeout: 3000, polling: 50 });
}
// the verdict, or why the run stopped (frames that stop for more than
// 250 ms, as under heavy load, end a run)
const result = await page.locator('#driftResult > :first-child').textContent();
await browser.close();

const list = traced.flatMap(frameTimes);
console.log(`stick lab frame: ${setup.sticks} sticks rolling, device pixel ratio ${setup.dpr}, bitmaps ${setup.bitmaps.join(' and ')} px, ` +
  `drift test sampling; ${list.length} frames over ${RUNS} runs (result: ${result})`);
console.log(`  script CPU per frame: ${stats(list.map((f) => f.tdur))}   goal < 2 ms`);
console.log(`  wall time per frame:  ${stats(list.map((f) => f.dur))}`);
