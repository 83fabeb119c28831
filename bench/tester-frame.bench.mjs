// JavaScript time per animation frame of the controller test in headless
// Chromium: two simulated pads (a VMAX Prime throttle selected, an X56
// throttle in the background) with every button toggling on every frame.
// Goal: under 0.5 ms per frame. A second run also sweeps every axis, so the
// same frame draws the stick maps and axis panels; that heavier frame is
// reported next to the goal's.
//
// Figures come from Chromium's own trace: each animation-frame callback's
// thread CPU time (what the page's script cost, unaffected by other
// processes on a busy machine) and its wall time.
import fs from 'node:fs';
import path from 'node:path';

import { ROOT } from '../tests/host.mjs';
import { launch } from '../tests/tester-pads.mjs';
import { frameTimes, stats } from './frame-trace.mjs';

const SECONDS = 8;
const pageFile = process.env.KVN_PAGE || path.join(ROOT, 'build', 'native', 'page', 'index.html');
if (!fs.existsSync(pageFile)) {
  console.error('build the page first (make build)');
  process.exit(1);
}

// Runs before the page: the two pads, toggled by a frame loop of its own
// (a separate callback, so the page's frame is measured alone).
function harness(moveAxes) {
  const mk = (id, index, nb, na) => ({
    id, index, mapping: '', connected: true, timestamp: 0,
    buttons: Array.from({ length: nb }, () => ({ pressed: false, touched: false, value: 0 })),
    axes: new Array(na).fill(0), vibrationActuator: null,
  });
  const list = [mk('VPC VMAX Prime Throttle (Vendor: 3344 Product: 8196)', 0, 51, 8),
    mk('Saitek X56 Throttle (Vendor: 0738 Product: a221)', 1, 36, 8)];
  Object.defineProperty(Navigator.prototype, 'getGamepads', { configurable: true, value: () => [list[0], list[1], null, null] });
  let n = 0;
  const toggle = (t) => {
    n++;
    for (const gp of list) {
      for (const b of gp.buttons) { b.pressed = !b.pressed; b.value = b.pressed ? 1 : 0; }
      if (moveAxes) for (let a = 0; a < gp.axes.length; a++) gp.axes[a] = Math.sin(n / 20 + a) * 0.9;
      gp.timestamp = t;
    }
    requestAnimationFrame(toggle);
  };
  window.kvnBench = {
    start() {
      requestAnimationFrame(toggle);
      for (const gp of list) { const e = new Event('gamepadconnected'); e.gamepad = gp; window.dispatchEvent(e); }
    },
  };
}

async function measure(moveAxes) {
  const browser = await launch();
  try {
    const page = await browser.newPage({ viewport: { width: 1500, height: 1000 } });
    await page.addInitScript(harness, moveAxes);
    await page.goto('file://' + pageFile);
    await page.evaluate(() => kvnBench.start());
    await page.waitForTimeout(1000); // warm-up
    const selected = await page.evaluate(() => [sess().prof.key, sessions.get(1).prof.key]);
    await browser.startTracing(page, { categories: ['devtools.timeline'] });
    await page.waitForTimeout(SECONDS * 1000);
    const trace = JSON.parse((await browser.stopTracing()).toString());
    return { selected, frames: frameTimes(trace) };
  } finally {
    await browser.close();
  }
}

const buttons = await measure(false);
console.log(`tester frame: ${buttons.selected[0]} selected, ${buttons.selected[1]} behind, all buttons toggling every frame; ${buttons.frames.length} frames in ${SECONDS} s`);
console.log(`  script CPU per frame: ${stats(buttons.frames.map((f) => f.tdur))}   goal < 0.5 ms`);
console.log(`  wall time per frame:  ${stats(buttons.frames.map((f) => f.dur))}`);
const axes = await measure(true);
console.log(`tester frame, every axis sweeping as well (stick maps and axis panels redrawn); ${axes.frames.length} frames in ${SECONDS} s`);
console.log(`  script CPU per frame: ${stats(axes.frames.map((f) => f.tdur))}`);
console.log(`  wall time per frame:  ${stats(axes.frames.map((f) => f.dur))}`);
