// Native input off for real: the host runs in a mount namespace of its own
// where the SDL2 library is an empty file, or where /dev/input holds a
// joystick whose device file the host's user may not read (the host runs as
// nobody, since root reads any file). Its stream and the device card say
// why native input is off, and the page works from the browser's gamepads as
// before. With KVN_SHOTS set to a folder, the device card is saved there as a
// picture per case.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { ROOT, announcedPort, fetchPage, makeSandbox, waitForExit, waitForPing } from './host.mjs';
import { launch, openPage, pads } from './tester-pads.mjs';

const NOBODY = 65534;
const JOYSTICK = '/dev/input/by-id/usb-Test_Controls_Stick-event-joystick';

// Where the dynamic loader finds libSDL2-2.0.so.0 (the file the host opens).
function sdlLibrary() {
  const line = execFileSync('/sbin/ldconfig', ['-p'], { encoding: 'utf8' }).split('\n')
    .find((l) => l.trim().startsWith('libSDL2-2.0.so.0 ') && l.includes('x86-64'));
  return fs.realpathSync(line.split(' => ')[1].trim());
}

// Runs as root in the new mount namespace: one setup step, then the host as
// nobody. $1 step, $2 work folder, $3 host program, $4 the host's PATH,
// $5 the library or the joystick's by-id name.
const SCRIPT = `set -e
case "$1" in
  library)
    : > "$2/empty"
    mount --bind "$2/empty" "$5" ;;
  device)
    # a /dev of our own: the few nodes a program uses, and an input folder
    # whose joystick belongs to root alone, as without a udev rule for the user
    mkdir "$2/dev"
    mount --rbind /dev "$2/dev"
    mount -t tmpfs -o mode=755 tmpfs /dev
    for n in null zero full random urandom tty; do : > "/dev/$n"; mount --bind "$2/dev/$n" "/dev/$n"; done
    mkdir /dev/shm && mount --rbind "$2/dev/shm" /dev/shm
    mkdir -p /dev/input/by-id
    : > /dev/input/event7 && chmod 600 /dev/input/event7
    ln -s ../event7 "$5" ;;
esac
exec /usr/bin/setpriv --reuid=${NOBODY} --regid=${NOBODY} --clear-groups /usr/bin/env PATH="$4" "$3"`;

const CASES = [
  { step: 'library', arg: sdlLibrary, why: 'the SDL2 library is not installed (libSDL2-2.0.so.0)' },
  { step: 'device', arg: () => JOYSTICK, why: `this user may not read ${JOYSTICK} (permission refused)` },
];

// A host in its own mount namespace after `step`; stopped by the test.
async function startOffHost(step, arg) {
  const sandbox = makeSandbox('korvane-native-off-');
  // nobody may not reach the checkout (a private temporary folder, a home):
  // the program runs from a copy in the sandbox
  const program = path.join(sandbox.dir, 'korvane');
  fs.copyFileSync(path.join(ROOT, 'build', 'korvane_anyport'), program);
  fs.chmodSync(program, 0o755);
  execFileSync('/bin/chown', ['-R', `${NOBODY}:${NOBODY}`, sandbox.dir]);
  const child = spawn('/usr/bin/unshare', ['-m', '--propagation', 'private', '/bin/sh', '-c', SCRIPT, 'sh',
    step, sandbox.dir, program, sandbox.env.PATH, arg],
  { env: { ...sandbox.env, PATH: '/usr/sbin:/usr/bin:/sbin:/bin' }, stdio: ['ignore', 'pipe', 'ignore'] });
  const stop = async () => {
    child.kill('SIGKILL');
    await waitForExit(child, 5000);
    sandbox.cleanup();
  };
  const port = await announcedPort(child).catch(() => null);
  if (!port || !(await waitForPing(port)) || child.exitCode !== null) {
    await stop();
    throw new Error(`the host did not start after the "${step}" step`);
  }
  const base = `http://127.0.0.1:${port}`;
  const { token } = await fetchPage(base);
  return { base, token, stop };
}

// The first status event of the input stream that says why native input is
// off, read by a plain HTTP client.
async function offStatus(host) {
  const res = await fetch(`${host.base}/api/input/stream?t=${host.token}`);
  assert.equal(res.headers.get('content-type'), 'text/event-stream; charset=utf-8');
  const reader = res.body.getReader();
  const decoder = new TextDecoder();
  let text = '';
  try {
    for (;;) {
      const { value, done } = await reader.read();
      if (done) throw new Error('the stream ended: ' + text);
      text += decoder.decode(value, { stream: true });
      for (const m of text.matchAll(/^event: status\ndata: (.*)$/gm)) {
        const status = JSON.parse(m[1]);
        if (status.why) return status;
      }
    }
  } finally {
    await reader.cancel();
  }
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

test('a host that cannot read controllers itself says why, and the tester works from the browser', async (t) => {
  try {
    execFileSync('/usr/bin/unshare', ['-m', 'true'], { stdio: 'ignore' });
  } catch {
    t.skip('no mount namespaces here');
    return;
  }
  for (const { step, arg, why } of CASES) {
    const host = await startOffHost(step, arg());
    try {
      assert.deepEqual(await offStatus(host), { on: false, why, devices: [] }, step);
      const page = await openPage(browser, host.base + '/');
      const p = pads(page);
      await p.add({ id: 'Mystery stick (Vendor: 1234 Product: 5678)', buttons: 40, axes: 2 });
      await page.waitForFunction(() => document.getElementById('devNative')?.textContent !== '');
      assert.equal(await p.text('#devNative'), 'Native input is off: ' + why, step);
      assert.equal(await page.locator('#devNative').isVisible(), true, step);
      assert.equal(await p.text('#devMeta'), 'Mystery stick - 40 buttons, 2 axes - USB 1234:5678 - browser', step);
      // the browser's buttons work as ever, the 40th (past 32) too
      await p.button(0, 39, true);
      await page.waitForFunction(() => document.querySelectorAll('#btnGrid .gc')[39].className === 'gc down');
      await p.button(0, 39, false);
      await page.waitForFunction(() => document.getElementById('progTxt').textContent === '1 / 40');
      const shots = process.env.KVN_SHOTS;
      if (shots) await page.locator('#devMeta').locator('xpath=..').screenshot({ path: path.join(shots, `native-off-${step}.png`) });
      assert.deepEqual(page.kvnErrors, [], step);
      await page.close();
    } finally {
      await host.stop();
    }
  }
});
