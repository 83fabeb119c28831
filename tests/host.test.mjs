// The host as a process: single instance, hand-over, idle exit, and the
// guard probed from outside with a real client.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { test } from 'node:test';

import { makeSandbox, PORT, ROOT, startHost, waitFor, waitForExit, waitForPing } from './host.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A stand-in program in the sandbox's bin that logs its arguments and ends.
function fakeProgram(sandbox, name) {
  const log = path.join(sandbox.dir, `${name}.log`);
  const file = path.join(sandbox.bin, name);
  fs.writeFileSync(file, `#!/bin/sh\nprintf '%s\\n' "$@" >> '${log}'\n`, { mode: 0o755 });
  return log;
}

// A stand-in browser that logs its arguments and stays open until the test
// closes it, so that the host's grace check never races the machine's speed.
function fakeWindow(sandbox) {
  const log = path.join(sandbox.dir, 'chromium.log');
  const closed = path.join(sandbox.dir, 'window-closed');
  const file = path.join(sandbox.bin, 'chromium');
  fs.writeFileSync(file, `#!/bin/sh\nprintf '%s\\n' "$@" >> '${log}'\n`
    // Also ends once the sandbox is gone, so a failed test leaves nothing behind.
    + `while [ -d '${sandbox.dir}' ] && [ ! -e '${closed}' ]; do sleep 0.05; done\n`, { mode: 0o755 });
  return {
    log,
    close: () => fs.writeFileSync(closed, ''),
    reopenable: () => fs.rmSync(closed, { force: true }),
  };
}

function readLog(log) {
  return fs.existsSync(log) ? fs.readFileSync(log, 'utf8') : '';
}

// Raw request, so that Host and method are exactly what the test says.
function rawRequest({ method = 'GET', pathname = '/', headers = {}, body, port = PORT }) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, method, path: pathname, headers, setHost: false }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    if (body !== undefined) req.write(body);
    req.end();
  });
}

// The tests of the port itself and of the hand-over run the shipped program
// on 47815 (alone, in a network namespace of their own: scripts/test); so do
// the short-timing build's tests that read its address.
function onPreferredPort(sandbox) {
  delete sandbox.env.KVN_TEST_PORT;
  return sandbox;
}

test('a second start hands over to the running instance and ends with code 0', async () => {
  const host = await startHost({ binary: 'korvane' });
  try {
    const second = makeSandbox();
    const opened = fakeProgram(second, 'xdg-open');
    const child = spawn(path.join(ROOT, 'build', 'korvane'), [], { env: second.env, stdio: 'ignore' });
    assert.equal(await waitForExit(child), 0);
    // The opener outlives the ended process.
    await waitFor(() => readLog(opened).endsWith('\n'), 'the opener to log');
    assert.equal(readLog(opened).trim(), `http://127.0.0.1:${PORT}/`);
    // The first instance still serves, with the same token.
    const page = await (await fetch(host.base + '/')).text();
    assert.ok(page.includes(host.token));
    second.cleanup();
  } finally {
    await host.stop();
  }
});

test('with 47815 taken by another program the host serves on a port of its own', async () => {
  const other = http.createServer((req, res) => res.end('someone else'));
  await new Promise((r) => other.listen(PORT, '127.0.0.1', r));
  const sandbox = makeSandbox();
  const opened = fakeProgram(sandbox, 'xdg-open');
  const child = spawn(path.join(ROOT, 'build', 'korvane'), [], { env: sandbox.env, stdio: 'ignore' });
  try {
    const url = (await waitFor(() => readLog(opened).endsWith('\n') && readLog(opened), 'the opener to log')).trim();
    const m = url.match(/^http:\/\/127\.0\.0\.1:(\d+)\/$/);
    assert.ok(m, `opened ${url}`);
    assert.notEqual(Number(m[1]), PORT);
    assert.ok(await waitForPing(Number(m[1])));
  } finally {
    child.kill('SIGKILL');
    await waitForExit(child, 5000);
    await new Promise((r) => other.close(r));
    sandbox.cleanup();
  }
});

test('the idle loop ends the host once the pings stop', async () => {
  // Short-timing build: checks every 0.5 s, idle limit 3 s.
  const host = await startHost({ binary: 'korvane_shorttime' });
  try {
    for (let i = 0; i < 8; i++) {
      await sleep(500);
      await fetch(host.base + '/ping');
    }
    assert.equal(host.child.exitCode, null, 'still running while pinged');
    // Rejected and unguarded requests are no activity.
    const ended = waitForExit(host.child);
    for (let i = 0; i < 6; i++) {
      await rawRequest({ pathname: '/api/sc/installs', headers: { Host: `127.0.0.1:${host.port}` }, port: host.port }).catch(() => {});
      await fetch(host.base + '/').catch(() => {});
      await sleep(400);
    }
    assert.equal(await ended, 0);
  } finally {
    await host.stop();
  }
});

test('after the app window closes the host ends at the grace check', async () => {
  const sandbox = onPreferredPort(makeSandbox());
  const window = fakeWindow(sandbox);
  const browserLog = window.log;
  const child = spawn(path.join(ROOT, 'build', 'korvane_shorttime'), [], { env: sandbox.env, stdio: 'ignore' });
  try {
    // The page called once, then the window closed.
    assert.ok(await waitForPing());
    window.close();
    assert.equal(await waitForExit(child), 0);
    const args = readLog(browserLog).trim().split('\n');
    assert.match(args[0], /^--app=http:\/\/127\.0\.0\.1:47815\/$/);
    assert.equal(args[1], `--user-data-dir=${path.join(sandbox.env.LOCALAPPDATA, 'Korvane', 'WebView')}`);
    assert.deepEqual(args.slice(2), ['--window-size=1420,960', '--no-first-run', '--no-default-browser-check']);
    // The token never reaches the command line.
    assert.doesNotMatch(readLog(browserLog), /[0-9a-f]{48}/);
    // Once the profile remembers the window the player sized, that size is named.
    const prefs = path.join(sandbox.env.LOCALAPPDATA, 'Korvane', 'WebView', 'Default', 'Preferences');
    fs.mkdirSync(path.dirname(prefs), { recursive: true });
    const place = { left: 10, top: 10, right: 1010, bottom: 710, maximized: false };
    fs.writeFileSync(prefs, JSON.stringify({ browser: { app_window_placement: { 127: { 0: { 0: { '1_/': place } } } } } }));
    fs.rmSync(browserLog);
    window.reopenable();
    const again = spawn(path.join(ROOT, 'build', 'korvane_shorttime'), [], { env: sandbox.env, stdio: 'ignore' });
    assert.ok(await waitForPing());
    window.close();
    assert.equal(await waitForExit(again), 0);
    assert.deepEqual(readLog(browserLog).trim().split('\n').slice(2), ['--window-size=1000,700', '--no-first-run', '--no-default-browser-check']);
  } finally {
    child.kill('SIGKILL');
    await waitForExit(child, 5000);
    sandbox.cleanup();
  }
});

test('a window that never showed is reported on stderr and in the desktop\'s message box', async () => {
  for (const desktop of [false, true]) {
    const sandbox = onPreferredPort(makeSandbox());
    // A browser that ends at once without ever loading the page.
    fakeProgram(sandbox, 'chromium');
    const dialog = fakeProgram(sandbox, 'zenity');
    const env = desktop ? { ...sandbox.env, DISPLAY: ':97' } : sandbox.env;
    const child = spawn(path.join(ROOT, 'build', 'korvane_shorttime'), [], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (c) => { stderr += c; });
    try {
      assert.equal(await waitForExit(child), 1);
      assert.match(stderr, /^Korvane: Korvane could not show its window: no browser opened http:\/\/127\.0\.0\.1:47815\/\. /);
      if (desktop) {
        const args = readLog(dialog).trim().split('\n');
        assert.deepEqual(args.slice(0, 2), ['--error', '--title=Korvane']);
        assert.match(args[2], /^--text=Korvane could not show its window/);
      } else {
        assert.equal(readLog(dialog), '', 'no dialog without a display');
      }
    } finally {
      child.kill('SIGKILL');
      await waitForExit(child, 5000);
      sandbox.cleanup();
    }
  }
});

test('a page that lives on after its browser process keeps the host through the grace check', async () => {
  const sandbox = onPreferredPort(makeSandbox());
  const window = fakeWindow(sandbox);
  const child = spawn(path.join(ROOT, 'build', 'korvane_shorttime'), [], { env: sandbox.env, stdio: 'ignore' });
  try {
    assert.ok(await waitForPing());
    // The browser process ends while its page keeps calling. Pings far closer
    // together than the grace check's idle limit (650 ms), so that a busy
    // machine does not stretch a gap past it.
    window.close();
    for (let i = 0; i < 30; i++) {
      await sleep(100);
      await fetch(`http://127.0.0.1:${PORT}/ping`);
    }
    assert.equal(child.exitCode, null);
    assert.equal(await waitForExit(child), 0);
  } finally {
    child.kill('SIGKILL');
    await waitForExit(child, 5000);
    sandbox.cleanup();
  }
});

test('the page, the library and the guard seen from outside', async () => {
  const host = await startHost();
  const { port } = host;
  const addr = `127.0.0.1:${port}`;
  try {
    assert.match(host.token, /^[0-9a-f]{48}$/);
    assert.equal(host.page.split(host.token).length, 2, 'token exactly once');
    assert.ok(!host.page.includes('@KVNTOKEN@'));

    const lib = await rawRequest({ pathname: '/lib/pdf-lib.min.js', headers: { Host: 'x' }, port });
    assert.equal(lib.status, 200);
    assert.ok(lib.body.equals(fs.readFileSync(path.join(ROOT, 'node_modules/pdf-lib/dist/pdf-lib.min.js'))));

    const cases = [
      { what: 'page with localhost', pathname: '/', headers: { Host: `localhost:${port}` }, status: 403, body: 'forbidden\n' },
      { what: 'unknown path', pathname: '/favicon.ico', headers: { Host: addr }, status: 404, body: '404 page not found\n' },
      { what: 'api without token', pathname: '/api/sc/installs', headers: { Host: addr }, status: 403, body: 'forbidden\n' },
      { what: 'api from another site', pathname: '/api/sc/installs', headers: { Host: addr, Origin: 'https://evil.example', 'X-KVN-Token': host.token }, status: 403, body: 'forbidden\n' },
      { what: 'DELETE with token', method: 'DELETE', pathname: '/gen/x56.js', headers: { Host: addr, 'X-KVN-Token': host.token }, status: 405, body: 'method not allowed\n' },
      { what: 'DELETE without token', method: 'DELETE', pathname: '/gen/x56.js', headers: { Host: addr }, status: 403, body: 'forbidden\n' },
      { what: 'unclean path', pathname: '/lib//pdf-lib.min.js', headers: { Host: addr }, status: 301 },
      { what: 'ping from anywhere', method: 'POST', pathname: '/ping', headers: { Host: 'evil.example' }, status: 200, body: 'korvane' },
    ];
    for (const c of cases) {
      // `body` is the expected answer here, not something to send.
      const res = await rawRequest({ ...c, body: undefined, port });
      assert.equal(res.status, c.status, c.what);
      if (c.body !== undefined) assert.equal(res.body.toString(), c.body, c.what);
    }
  } finally {
    await host.stop();
  }
});
