// Native input's cost: the host's CPU with two devices reporting 1000 times a
// second while the page listens (goal: under 2 % of one core), the host's CPU
// idle with no page (no device is read at all), and the page's script time
// per frame with the host's stream merged in (the tester's frame goal,
// < 0.5 ms). The devices are the test build's SDL virtual joysticks; run in
// a network namespace of its own, like every bench that starts a host.
import fs from 'node:fs';

import { startHost } from '../tests/host.mjs';
import { launch } from '../tests/tester-pads.mjs';
import { frameTimes, stats } from './frame-trace.mjs';

const SECONDS = 8;
const RATE = 1000;

const ticks = (pid) => {
  const f = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(f[11]) + Number(f[12]); // utime + stime, in 1/100 s
};
async function cpuPercent(pid, seconds) {
  const a = ticks(pid);
  const t = Date.now();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return ((ticks(pid) - a) / 100) / ((Date.now() - t) / 1000) * 100;
}

const host = await startHost({ binary: 'korvane_virtualpads', stdin: 'pipe' });
const send = (...lines) => new Promise((r) => host.child.stdin.write(lines.join('\n') + '\n', r));
const browser = await launch();
try {
  await send('attach VPC_VMAX_Prime_Throttle 3344 8196 51 8 2', 'attach Saitek_X56_Throttle 0738 a221 36 8 0',
    `reports 0 ${RATE}`, `reports 1 ${RATE}`);
  const idle = await cpuPercent(host.pid, 5);

  const page = await browser.newPage({ viewport: { width: 1500, height: 1000 } });
  // The stream's handlers run outside the frame callback: timed here, their
  // time spread over the frames belongs to the page's cost per frame.
  await page.addInitScript(() => {
    window.kvnHandlers = { ms: 0, n: 0 };
    const add = EventSource.prototype.addEventListener;
    EventSource.prototype.addEventListener = function (type, fn, ...rest) {
      return add.call(this, type, (e) => {
        const t = performance.now();
        try { fn(e); } finally { kvnHandlers.ms += performance.now() - t; kvnHandlers.n++; }
      }, ...rest);
    };
  });
  await page.goto(host.base + '/');
  await page.waitForFunction(() => document.querySelectorAll('#tabs .tab').length === 2, null, { timeout: 20000 });
  await page.waitForTimeout(2500); // warm-up: a full rate window
  const rates = await page.evaluate(() => [...pads()].map((p) => p.native && p.native.rate));
  await browser.startTracing(page, { categories: ['devtools.timeline'] });
  const before = await page.evaluate(() => ({ ...kvnHandlers }));
  const busy = await cpuPercent(host.pid, SECONDS);
  const after = await page.evaluate(() => ({ ...kvnHandlers }));
  const trace = JSON.parse((await browser.stopTracing()).toString());
  const frames = frameTimes(trace);
  const handlers = { length: after.n - before.n };
  const handlerMs = after.ms - before.ms;
  const frameMs = frames.reduce((s, f) => s + f.tdur, 0) / frames.length;

  console.log(`native input: two devices at ${RATE} reports a second (measured by the host: ${rates.join(' and ')} Hz)`);
  console.log(`  host CPU, no page listening: ${idle.toFixed(2)} % of one core   goal: nothing read`);
  console.log(`  host CPU, page listening:    ${busy.toFixed(2)} % of one core   goal < 2 %`);
  console.log(`  page script CPU per frame:   ${stats(frames.map((f) => f.tdur))} (${frames.length} frames)`);
  console.log(`  stream handlers: ${handlers.length} events, ${(handlerMs / frames.length).toFixed(3)} ms per frame; frame plus handlers ${(frameMs + handlerMs / frames.length).toFixed(3)} ms mean   goal < 0.5 ms`);
} finally {
  await browser.close();
  await host.stop();
}
