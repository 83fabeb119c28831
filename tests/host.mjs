// Starts a real Korvane host in a sandbox for end-to-end tests: a temporary
// HOME, the Windows folder variables pointed into it, and a PATH without
// browsers, so nothing opens on the machine and nothing outside is touched.
//
// Tests run the test builds (korvane_anyport and the others next to it in
// build/): they take a port the system picks and say which on standard
// output, so test files run side by side. Only the tests of the port itself
// and of the hand-over run build/korvane, the shipped program, on 47815; they
// run alone, in a network namespace of their own (scripts/test).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
// The shipped program's port.
export const PORT = 47815;
// How long a wait for a state may last before the test gives up: long
// enough for a machine busy with other work, short of the runner's limit.
export const PATIENCE_MS = 60000;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A sandbox folder tree and the environment that points a host into it.
export function makeSandbox(name = 'korvane-e2e-') {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), name));
  const bin = path.join(dir, 'bin');
  fs.mkdirSync(bin, { recursive: true });
  const env = {
    // Only the sandbox's own bin: no browser, no xdg-open unless a test puts one there.
    PATH: bin,
    HOME: path.join(dir, 'home'),
    LOCALAPPDATA: path.join(dir, 'Local'),
    USERPROFILE: path.join(dir, 'Profile'),
    APPDATA: path.join(dir, 'Roaming'),
    TZ: 'UTC',
    // Read by the test builds only: a port the system picks.
    KVN_TEST_PORT: '0',
  };
  return { dir, bin, env, cleanup: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

// Polls `check` (sync or async) until it gives a truthy value, and returns
// that value. The limit only keeps a broken product from hanging the run.
export async function waitFor(check, what = 'the awaited state', { limitMs = PATIENCE_MS, everyMs = 25 } = {}) {
  const until = Date.now() + limitMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > until) throw new Error(`gave up waiting for ${what}`);
    await sleep(everyMs);
  }
}

export async function waitForPing(port = PORT, timeoutMs = PATIENCE_MS) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    try {
      const r = await fetch(`http://127.0.0.1:${port}/ping`);
      if ((await r.text()) === 'korvane') return true;
    } catch { /* not up yet */ }
    await sleep(50);
  }
  return false;
}

export async function waitForExit(child, timeoutMs = PATIENCE_MS) {
  if (child.exitCode !== null || child.signalCode !== null) return child.exitCode;
  return new Promise((resolve) => {
    const t = setTimeout(() => resolve(undefined), timeoutMs);
    child.once('exit', (code) => { clearTimeout(t); resolve(code); });
  });
}

// The port a test build (or a process that runs one with its standard
// output) wrote on its standard output; `child` must have been spawned with
// its stdout piped. Fails when the process ends first.
export function announcedPort(child, limitMs = PATIENCE_MS) {
  return new Promise((resolve, reject) => {
    let text = '';
    const done = (fn, value) => {
      clearTimeout(timer);
      child.stdout.off('data', onData);
      child.off('exit', onExit);
      child.stdout.resume(); // nothing more is read; never let it block
      fn(value);
    };
    const onData = (chunk) => {
      text += chunk;
      const m = text.match(/^http:\/\/127\.0\.0\.1:(\d+)\/$/m);
      if (m) done(resolve, Number(m[1]));
    };
    const onExit = (code, signal) => done(reject, new Error(`the host ended (${code ?? signal}) before it served`));
    const timer = setTimeout(() => done(reject, new Error('the host never said its address')), limitMs);
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', onData);
    child.once('exit', onExit);
  });
}

// The first child process of `pid`, once it has one (a process started
// through unshare or nsenter).
export function childOf(pid) {
  return waitFor(() => {
    try {
      const kids = fs.readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8').trim();
      if (kids) return Number(kids.split(' ')[0]);
    } catch { /* not there yet */ }
    if (gone(pid)) throw new Error(`process ${pid} ended without a child`);
    return 0;
  }, `a child of process ${pid}`);
}

// Whether process `pid` has ended (a zombie counts as ended).
export function gone(pid) {
  try {
    return /^State:\s+Z/m.test(fs.readFileSync(`/proc/${pid}/status`, 'utf8'));
  } catch {
    return true;
  }
}

// A copy of sleep named like the game, started inside the process namespace
// of the host `hostPid` when given (else on the machine), and running under
// that name when this returns, so that the host's process check sees it.
export async function startGame(sandbox, hostPid = null) {
  const exe = path.join(sandbox.bin, 'StarCitizen.exe');
  fs.copyFileSync('/bin/sleep', exe);
  fs.chmodSync(exe, 0o755);
  const child = hostPid
    ? spawn('/usr/bin/nsenter', ['-t', String(hostPid), '-p', '-m', exe, '120'], { stdio: 'ignore' })
    : spawn(exe, ['120'], { stdio: 'ignore' });
  const game = hostPid ? await childOf(child.pid) : child.pid;
  const running = () => {
    try {
      return fs.readFileSync(`/proc/${game}/comm`, 'utf8').trim() === 'StarCitizen.exe';
    } catch {
      return false;
    }
  };
  await waitFor(running, 'the game to start');
  return {
    async stop() {
      // Only while it still runs: its number may be another process's later.
      if (running()) process.kill(game, 'SIGKILL');
      await waitForExit(child);
      await waitFor(() => gone(game), 'the game to end');
    },
  };
}

// The page of the host at `base`: its text and its token.
export async function fetchPage(base) {
  const page = await (await fetch(base + '/')).text();
  const token = (page.match(/<meta name="kvn-token" content="([0-9a-f]{48})">/) || [])[1];
  return { page, token };
}

// Starts build/<binary> in a sandbox and waits for its "/ping". Returns the
// child, the host's process id, the sandbox, the address and the page's
// token. A test build (the default) takes a port the system picks;
// build/korvane, the shipped program, 47815. `stdin: 'pipe'` keeps the
// child's standard input open for the test to write (the virtual joysticks
// of korvane_virtualpads). As root, the host runs in process and mount
// namespaces of its own: its check for a running game then sees only the
// games its test starts with `startGame`, never those of tests running
// beside it (which would make it refuse a restore).
export async function startHost({ binary = 'korvane_anyport', sandbox = makeSandbox(), stdin = 'ignore' } = {}) {
  const shipped = binary === 'korvane';
  const program = path.join(ROOT, 'build', binary);
  const isolated = process.getuid() === 0;
  const stdio = [stdin, shipped ? 'ignore' : 'pipe', 'ignore'];
  const child = isolated
    ? spawn('/usr/bin/unshare', ['--pid', '--fork', '--kill-child', '--mount-proc', program], { env: sandbox.env, stdio })
    : spawn(program, [], { env: sandbox.env, stdio });
  const fail = async (why) => {
    child.kill('SIGKILL');
    await waitForExit(child, 5000);
    throw new Error(why);
  };
  const pid = isolated ? await childOf(child.pid).catch((e) => fail(e.message)) : child.pid;
  let port = PORT;
  if (!shipped) port = await announcedPort(child).catch((e) => fail(e.message));
  if (!(await waitForPing(port)) || child.exitCode !== null) await fail('the host did not answer /ping');
  if (shipped) {
    // A host that handed over to another instance has ended by now.
    await sleep(100);
    if (child.exitCode !== null) throw new Error(`port ${port} is held by another Korvane`);
  }
  const base = `http://127.0.0.1:${port}`;
  const { page, token } = await fetchPage(base);
  return {
    child, pid, sandbox, port, base, token, page,
    startGame: () => startGame(sandbox, isolated ? pid : null),
    async stop() {
      child.kill('SIGKILL');
      await waitForExit(child, 5000);
      if (isolated) await waitFor(() => gone(pid), 'the host to end');
      sandbox.cleanup();
    },
  };
}
