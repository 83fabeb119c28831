// "Save a copy" of a settings backup (the download route) for backups of
// 512 MiB and 1 GiB: the host's peak resident memory (VmHWM) while it sends
// them. Goal: under 64 MB for any size.
import fs from 'node:fs';
import path from 'node:path';

import { startHost } from '../tests/host.mjs';

const megabytes = (pid, key) => {
  const m = fs.readFileSync(`/proc/${pid}/status`, 'utf8').match(new RegExp(`^${key}:\\s+(\\d+) kB`, 'm'));
  return m ? Number(m[1]) / 1024 : NaN;
};

const host = await startHost({ binary: 'korvane' });
try {
  const folder = path.join(host.sandbox.env.USERPROFILE, 'Documents', 'Korvane', 'Backups');
  fs.mkdirSync(folder, { recursive: true });
  console.log(`idle: peak resident ${megabytes(host.pid, 'VmHWM').toFixed(1)} MB`);
  for (const [i, size] of [512 << 20, 1 << 30].entries()) {
    // Sparse: the host reads every byte, the disk holds none. The route
    // does not look inside the file.
    const name = `SC-LIVE-2025031${i}-211502-settings.zip`;
    const file = path.join(folder, name);
    fs.writeFileSync(file, '');
    fs.truncateSync(file, size);
    const started = performance.now();
    const res = await fetch(`${host.base}/api/sc/settings/download?name=${name}`, { headers: { 'X-KVN-Token': host.token } });
    let got = 0;
    for await (const chunk of res.body) got += chunk.length;
    const seconds = (performance.now() - started) / 1000;
    if (res.status !== 200 || got !== size) throw new Error(`download of ${name}: status ${res.status}, ${got} of ${size} bytes`);
    console.log(`${size >> 20} MiB backup: sent in ${seconds.toFixed(1)} s; host peak resident ${megabytes(host.pid, 'VmHWM').toFixed(1)} MB (goal < 64 MB)`);
    fs.rmSync(file);
  }
} finally {
  await host.stop();
}
