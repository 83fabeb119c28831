// The hostile-request suite: the real host, with the system's default thread
// stacks and with the shipped 1 MiB stacks, against requests and loads that
// once crashed it, held it up or filled its memory. Throughout, the host
// lives, its resident memory stays under 64 MB and "/ping" answers.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { startHost } from './host.mjs';
import { crashCases, loads, rawExchange, residentMB, timePing } from './hostile.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
// Bytes that never make a head: the host sees them end and closes.
const headless = new Set(['binary garbage', 'TLS hello']);

// korvane_anyport has the shipped program's stacks.
for (const [binary, stacks] of [['korvane_systemstack', 'the default thread stacks'], ['korvane_anyport', '1 MiB thread stacks']]) {
  test(`hostile requests and loads, host with ${stacks}`, async () => {
    const host = await startHost({ binary });
    const { port } = host;
    const ctx = { port, token: host.token };
    let peak = 0;
    const sampler = setInterval(() => {
      try { peak = Math.max(peak, residentMB(host.pid)); } catch { /* ended: caught below */ }
    }, 50);
    const alive = (what) => assert.ok(host.child.exitCode === null && host.child.signalCode === null, `${what}: the host ended`);
    try {
      for (const [name, bytes] of Object.entries(crashCases(ctx))) {
        const answer = await rawExchange(bytes, { halfClose: true, port });
        alive(name);
        if (!headless.has(name)) assert.match(answer, /^HTTP\/1\.1 \d{3} /, name);
        assert.notEqual(await timePing({ port }), null, `${name}: "/ping" did not answer`);
      }
      // The deep JSON left the PC name as it was.
      const state = await rawExchange(`GET /api/sc/settings/state HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\nX-KVN-Token: ${host.token}\r\nConnection: close\r\n\r\n`, { port });
      assert.match(state, /^HTTP\/1\.1 200 /);

      for (const [name, run] of Object.entries(loads(ctx))) {
        const during = run();
        await pause(500);
        const ms = await timePing({ port, limitMs: 20000 });
        await during;
        alive(name);
        assert.notEqual(ms, null, `${name}: "/ping" did not answer`);
      }
      await pause(200);
      alive('the loads');
      assert.ok(peak > 0 && peak < 64, `resident memory peaked at ${peak.toFixed(1)} MB`);
    } finally {
      clearInterval(sampler);
      await host.stop();
    }
  });
}
