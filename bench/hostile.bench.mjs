// "/ping" latency of the shipped host (1 MiB thread stacks) while each
// hostile load of tests/hostile.mjs runs, and its peak resident memory.
// Goal: "/ping" keeps answering under every load, memory under 64 MB.
import { startHost } from '../tests/host.mjs';
import { loads, residentMB, timePing } from '../tests/hostile.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function pingsWhile(promise) {
  let running = true;
  promise.finally(() => { running = false; });
  const times = [];
  let failed = 0;
  await pause(300);
  do {
    const ms = await timePing({ limitMs: 20000 });
    if (ms === null) failed++;
    else times.push(ms);
    await pause(100);
  } while (running);
  return { times, failed };
}

const host = await startHost({ binary: 'korvane' });
let peak = 0;
const sampler = setInterval(() => { peak = Math.max(peak, residentMB(host.pid)); }, 50);
try {
  const idle = [];
  for (let i = 0; i < 30; i++) idle.push(await timePing());
  console.log(`idle: /ping median ${median(idle).toFixed(2)} ms, max ${Math.max(...idle).toFixed(2)} ms`);
  for (const [name, run] of Object.entries(loads({ port: 47815, token: host.token }))) {
    // A load the host ends at once is sent again and again for 4 s.
    const repeated = (async () => {
      const until = Date.now() + 4000;
      do await run(); while (Date.now() < until);
    })();
    const { times, failed } = await pingsWhile(repeated);
    const summary = times.length
      ? `median ${median(times).toFixed(2)} ms, max ${Math.max(...times).toFixed(2)} ms over ${times.length} pings`
      : 'no ping answered';
    console.log(`${name}: /ping ${summary}${failed ? `, ${failed} failed` : ''}`);
  }
  console.log(`peak resident memory: ${peak.toFixed(1)} MB (goal < 64 MB)`);
} finally {
  clearInterval(sampler);
  await host.stop();
}
