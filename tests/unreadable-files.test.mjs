// Files that discovery reads on every listing, put there as no regular file
// or far too large: FIFOs (named pipes, which block whoever opens them to
// read until a writer comes) as a Lutris game configuration, Steam's
// libraryfolders.vdf, user-dirs.dirs and the settings file; then the
// settings file as a link to /dev/zero and as a sparse file of 300 MB. The
// real host answers every call, finds the game all the same, stays small,
// and "/ping" answers after many calls.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { makeSandbox, startHost } from './host.mjs';
import { residentMB, timePing } from './hostile.mjs';

// A limit only against a hanging host: a call that waits on a FIFO never
// returns at all.
const CALL_LIMIT_MS = 60000;

async function installs(host) {
  const res = await fetch(host.base + '/api/sc/installs', {
    headers: { 'X-KVN-Token': host.token }, signal: AbortSignal.timeout(CALL_LIMIT_MS),
  });
  assert.equal(res.status, 200);
  return res.json();
}

test('FIFOs, an endless device and a huge file where discovery reads', async () => {
  const sandbox = makeSandbox();
  // As on a Linux desktop: the Documents folder comes from user-dirs.dirs.
  delete sandbox.env.USERPROFILE;
  const home = sandbox.env.HOME;
  const prefix = path.join(home, 'Games', 'star-citizen');
  const live = path.join(prefix, 'drive_c', 'Program Files', 'Roberts Space Industries', 'StarCitizen', 'LIVE');
  fs.mkdirSync(path.join(live, 'user'), { recursive: true });
  const settings = path.join(sandbox.env.LOCALAPPDATA, 'Korvane', 'settings.json');
  const fifos = [
    path.join(home, '.config', 'lutris', 'games', 'star-citizen-1700000000.yml'),
    path.join(home, '.local', 'share', 'Steam', 'steamapps', 'libraryfolders.vdf'),
    path.join(home, '.config', 'user-dirs.dirs'),
    settings,
  ];
  for (const fifo of fifos) {
    fs.mkdirSync(path.dirname(fifo), { recursive: true });
    execFileSync('/usr/bin/mkfifo', [fifo]);
  }
  const host = await startHost({ sandbox });
  let peak = 0;
  const sampler = setInterval(() => {
    try { peak = Math.max(peak, residentMB(host.pid)); } catch { /* ended: caught below */ }
  }, 50);
  try {
    // Each call that waited on a FIFO would hold one of the server's
    // threads for ever; after a few hundred, nothing answered.
    const answers = await Promise.all(Array.from({ length: 40 }, () => installs(host)));
    for (const answer of answers) {
      assert.deepEqual(answer.installs.map((i) => i.path), [live]);
      assert.equal(answer.backups, path.join(home, 'Documents', 'Korvane', 'Backups'));
    }
    assert.notEqual(await timePing({ port: host.port }), null, '"/ping" did not answer after the FIFOs');

    // The settings file as a link to an endless device, then as 300 MB of
    // nothing (sparse): neither is read.
    fs.rmSync(settings);
    fs.symlinkSync('/dev/zero', settings);
    assert.deepEqual((await installs(host)).installs.map((i) => i.path), [live]);
    fs.rmSync(settings);
    fs.writeFileSync(settings, '{"pcName":"Den"}');
    fs.truncateSync(settings, 300 * 1024 * 1024);
    for (let i = 0; i < 5; i++) assert.deepEqual((await installs(host)).installs.map((i) => i.path), [live]);
    assert.notEqual(await timePing({ port: host.port }), null, '"/ping" did not answer after the large files');
    assert.ok(host.child.exitCode === null && host.child.signalCode === null, 'the host ended');
    assert.ok(peak > 0 && peak < 64, `resident memory peaked at ${peak.toFixed(1)} MB`);
  } finally {
    clearInterval(sampler);
    await host.stop();
  }
});
