// The store road through the real program: build/korvane with a settings
// file naming a local HTTPS store (scripts/store-server), trusting its test
// authority through SSL_CERT_FILE, as `make run` sets it up.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { makeSandbox, ROOT, startHost, waitFor } from './host.mjs';

async function startStore(sandbox, site) {
  const ready = path.join(sandbox.dir, 'store.ready');
  const child = spawn(path.join(ROOT, 'scripts', 'store-server'),
    ['--root', site, '--port', '0', '--ready-file', ready], { stdio: 'ignore' });
  await waitFor(() => fs.existsSync(ready), 'the store server to start');
  const values = Object.fromEntries(fs.readFileSync(ready, 'utf8').trim().split('\n').map((l) => l.split('=')));
  const exited = new Promise((r) => child.once('exit', r));
  return { ...values, stop: async () => { child.kill(); await exited; } };
}

test('a generator comes live from the store, then from the cache once the store is gone', async () => {
  const sandbox = makeSandbox('korvane-store-');
  const site = path.join(sandbox.dir, 'site');
  const script = '(function (root) { root.HVX56 = {}; })(this);\n';
  fs.mkdirSync(path.join(site, 'assets/js'), { recursive: true });
  fs.writeFileSync(path.join(site, 'assets/js/sc-x56-generator.js'), script);
  const store = await startStore(sandbox, site);
  const appData = path.join(sandbox.env.LOCALAPPDATA, 'Korvane');
  fs.mkdirSync(appData, { recursive: true });
  fs.writeFileSync(path.join(appData, 'settings.json'), JSON.stringify({ storeHost: store.storeHost }));
  sandbox.env.SSL_CERT_FILE = store.SSL_CERT_FILE;
  let host;
  try {
    host = await startHost({ sandbox });
    const gen = () => fetch(`${host.base}/gen/x56.js?t=${host.token}`);
    let res = await gen();
    assert.equal(res.status, 200);
    assert.equal(res.headers.get('x-kvn-source'), 'live');
    assert.equal(await res.text(), script);

    await store.stop();
    res = await gen();
    assert.equal(res.status, 200);
    assert.equal(res.headers.get('x-kvn-source'), 'cached');
    assert.equal(await res.text(), script);

    res = await fetch(`${host.base}/gen/solr2.js?t=${host.token}`);
    assert.equal(res.status, 502);
    assert.match(await res.text(), /^The XML generator could not be loaded: GET https:\/\//);
  } finally {
    // Stopped on every path, or the server would keep the test run alive.
    await store.stop().catch(() => {});
    if (host) await host.stop();
    else sandbox.cleanup();
  }
});
