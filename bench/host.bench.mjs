// Host figures: start-up to the first "/ping" answer, resident and
// proportional (PSS: shared library pages divided among the processes that
// map them) memory when idle, and the size of the binary (page and pdf-lib
// included). Goals: under 50 ms, at most 6 MB resident, under 8 MB.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

import { makeSandbox, PORT, ROOT, waitForExit } from '../tests/host.mjs';

const binary = path.join(ROOT, 'build', 'korvane');
const agent = new http.Agent({ keepAlive: false });

function pingOnce() {
  return new Promise((resolve) => {
    const req = http.get({ host: '127.0.0.1', port: PORT, path: '/ping', agent }, (res) => {
      let body = '';
      res.on('data', (c) => { body += c; });
      res.on('end', () => resolve(body === 'korvane'));
    });
    req.on('error', () => resolve(false));
  });
}

async function startupMs() {
  const sandbox = makeSandbox('korvane-bench-');
  const t0 = process.hrtime.bigint();
  const child = spawn(binary, [], { env: sandbox.env, stdio: 'ignore' });
  while (!(await pingOnce())) { /* poll as fast as the loop allows */ }
  const ms = Number(process.hrtime.bigint() - t0) / 1e6;
  return { ms, child, sandbox };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const times = [];
let rssKb = 0;
let pssKb = 0;
for (let i = 0; i < 15; i++) {
  const { ms, child, sandbox } = await startupMs();
  times.push(ms);
  if (i === 0) {
    await new Promise((r) => setTimeout(r, 2000));
    const status = fs.readFileSync(`/proc/${child.pid}/status`, 'utf8');
    rssKb = Number(status.match(/VmRSS:\s+(\d+)/)[1]);
    pssKb = Number(fs.readFileSync(`/proc/${child.pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+)/m)[1]);
  }
  child.kill('SIGKILL');
  await waitForExit(child, 5000);
  sandbox.cleanup();
}
const size = fs.statSync(binary).size;
console.log(`start-up to first /ping: median ${median(times).toFixed(1)} ms (min ${Math.min(...times).toFixed(1)}, max ${Math.max(...times).toFixed(1)}) goal < 50 ms`);
console.log(`idle resident memory: ${(rssKb / 1024).toFixed(1)} MB (PSS ${(pssKb / 1024).toFixed(1)} MB) goal <= 6 MB`);
console.log(`binary size: ${(size / 1048576).toFixed(2)} MB goal < 8 MB`);
