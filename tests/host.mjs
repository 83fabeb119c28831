// Starts a real Korvane host in a sandbox for end-to-end tests: a temporary
// HOME, the Windows folder variables pointed into it, and a PATH without
// browsers, so nothing opens on the machine and nothing outside is touched.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const PORT = 47815;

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
  };
  return { dir, bin, env, cleanup: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

export async function waitForPing(port = PORT, timeoutMs = 10000) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    try {
      const r = await fetch(`http://127.0.0.1:${port}/ping`);
      if ((await r.text()) === 'korvane') return true;
    } catch { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 50));
  }
  return false;
}

export async function waitForExit(child, timeoutMs) {
  if (child.exitCode !== null || child.signalCode !== null) return child.exitCode;
  return new Promise((resolve) => {
    const t = setTimeout(() => resolve(undefined), timeoutMs);
    child.once('exit', (code) => { clearTimeout(t); resolve(code); });
  });
}

// Starts build/korvane (or the short-timing build) in a sandbox and waits
// for its "/ping". Returns the child, the sandbox and the page's token.
// `stdin: 'pipe'` keeps the child's standard input open for the test to write
// (the virtual joysticks of korvane_virtualpads).
export async function startHost({ binary = 'korvane', sandbox = makeSandbox(), port = PORT, stdin = 'ignore' } = {}) {
  const child = spawn(path.join(ROOT, 'build', binary), [], { env: sandbox.env, stdio: [stdin, 'ignore', 'ignore'] });
  if (!(await waitForPing(port)) || child.exitCode !== null) {
    child.kill('SIGKILL');
    await waitForExit(child, 5000);
    throw new Error('the host did not answer /ping');
  }
  // A host that handed over to another instance has ended by now.
  await new Promise((r) => setTimeout(r, 100));
  if (child.exitCode !== null) throw new Error(`port ${port} is held by another Korvane`);
  const base = `http://127.0.0.1:${port}`;
  const page = await (await fetch(base + '/')).text();
  const token = (page.match(/<meta name="kvn-token" content="([0-9a-f]{48})">/) || [])[1];
  return {
    child, sandbox, base, token, page,
    async stop() {
      child.kill('SIGKILL');
      await waitForExit(child, 5000);
      sandbox.cleanup();
    },
  };
}
