// Korvane.exe under Wine (1 MiB thread stacks, as on Windows) against the
// requests that once crashed the host: each is answered, the host lives and
// "/ping" answers after it. Run by scripts/windows-test.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { PORT, ROOT, waitForPing } from '../host.mjs';
import { crashCases, rawExchange, timePing } from '../hostile.mjs';

const WINE = process.env.WINE || '/usr/lib/wine/wine64';
const exe = path.join(ROOT, 'dist', 'Korvane.exe');
const headless = new Set(['binary garbage', 'TLS hello']);

let host, token;
before(async () => {
  assert.ok(process.env.WINEPREFIX && fs.existsSync(process.env.WINEPREFIX), 'run through scripts/windows-test');
  assert.ok(!(await waitForPing(PORT, 300)), `port ${PORT} is held by another Korvane`);
  host = spawn(WINE, [exe], { stdio: 'ignore' });
  assert.ok(await waitForPing(PORT, 60000), 'Korvane.exe answers /ping');
  const page = await (await fetch(`http://127.0.0.1:${PORT}/`)).text();
  token = (page.match(/<meta name="kvn-token" content="([0-9a-f]{48})">/) || [])[1];
});
after(() => host?.kill('SIGKILL'));

test('Korvane.exe answers every crash case and lives', async () => {
  for (const [name, bytes] of Object.entries(crashCases({ port: PORT, token }))) {
    const answer = await rawExchange(bytes, { halfClose: true });
    assert.equal(host.exitCode, null, `${name}: Korvane.exe ended`);
    if (!headless.has(name)) assert.match(answer, /^HTTP\/1\.1 \d{3} /, name);
    assert.notEqual(await timePing({ limitMs: 20000 }), null, `${name}: "/ping" did not answer`);
  }
});
