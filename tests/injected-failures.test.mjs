// Writes that fail part-way, folders that turn read-only or vanish, an
// unreadable settings file: the real host under an LD_PRELOAD shim of our
// own (tests/failing-io) and on a small tmpfs in a mount namespace. After
// each failure every player file is its old version or its new one, the
// answer names the path and the system's reason, and no half-written zip
// carries a real backup name.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { ROOT, announcedPort, fetchPage, makeSandbox, startHost, waitFor, waitForExit, waitForPing } from './host.mjs';

const SHIM = path.join(ROOT, 'build', 'native', 'libkvn_fail_shim.so');
const OLD = { actionmaps: '<ActionMaps old="1"/>', layout: '<ActionMaps profileName="old"/>', cfg: 'old = 1\n' };
const NEW = { actionmaps: '<ActionMaps new="1"/>', layout: '<ActionMaps profileName="new"/>', cfg: 'new = 1\n' };

// A LIVE channel whose files hold `v`, listed in the settings file.
function channel(sandbox, v) {
  const root = path.join(sandbox.dir, 'Games', 'StarCitizen');
  const live = path.join(root, 'LIVE');
  const files = {
    actionmaps: path.join(live, 'user/client/0/Profiles/default/actionmaps.xml'),
    layout: path.join(live, 'user/client/0/controls/mappings/layout_old.xml'),
    cfg: path.join(live, 'user.cfg'),
  };
  for (const [k, file] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, v[k]);
  }
  const settings = path.join(sandbox.env.LOCALAPPDATA, 'Korvane', 'settings.json');
  fs.mkdirSync(path.dirname(settings), { recursive: true });
  fs.writeFileSync(settings, JSON.stringify({ libraries: [root], pcName: 'Den', shareDir: '' }, null, 2));
  return { root, live, files, settings, backups: path.join(sandbox.env.USERPROFILE, 'Documents', 'Korvane', 'Backups') };
}

function api(host) {
  return async (route, body) => {
    const res = await fetch(host.base + route, {
      method: 'POST',
      headers: { 'X-KVN-Token': host.token, 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
    });
    return { status: res.status, json: await res.json() };
  };
}

function read(file) {
  try { return fs.readFileSync(file, 'utf8'); } catch { return '<missing>'; }
}

// Every player file whole (old or new), no temporary file left, every zip
// under a backup name complete.
function assertWhole(game, folders = [game.backups]) {
  for (const [k, file] of Object.entries(game.files))
    assert.ok([OLD[k], NEW[k]].includes(read(file)), `${file} is cut off: ${read(file)}`);
  for (const dir of [game.live, ...folders]) {
    if (!fs.existsSync(dir)) continue;
    const all = fs.readdirSync(dir, { recursive: true }).map(String);
    assert.deepEqual(all.filter((n) => n.endsWith('.tmp')), [], `temporary files left in ${dir}`);
    for (const zip of all.filter((n) => /(^|\/)SC-[^/]*\.zip$/.test(n)))
      execFileSync('unzip', ['-tqq', path.join(dir, zip)]);  // throws on a broken zip
  }
}

async function withHost(fail, run) {
  const sandbox = makeSandbox();
  const game = channel(sandbox, OLD);
  const env = sandbox.env;
  const host = await startHost({ sandbox });
  try {
    // Backups to restore (bindings and settings), taken before the failure
    // is armed.
    const call = api(host);
    const made = await call('/api/sc/backup', { path: game.live });
    assert.equal(made.status, 200, JSON.stringify(made.json));
    const settings = await call('/api/sc/settings/backup', { path: game.live });
    assert.equal(settings.status, 200, JSON.stringify(settings.json));
    for (const [k, file] of Object.entries(game.files)) fs.writeFileSync(file, NEW[k]);
    host.child.kill('SIGKILL');
    await waitForExit(host.child, 5000);
    Object.assign(env, { LD_PRELOAD: SHIM, ...fail(game) });
    const failing = await startHost({ sandbox });
    try {
      await run(api(failing), game, { bindings: made.json.backup.name, settings: settings.json.backup.name });
    } finally {
      await failing.stop();
    }
  } finally {
    sandbox.cleanup();
  }
}

const reasons = { ENOSPC: 'No space left on device', EACCES: 'Permission denied' };

// Linux words: the failures here are injected, so the folders' owner and mode
// allow the write and no permission hint applies.
const RESTORE_HINT = '';
const INSTALL_HINT = '. Save the XML and copy it in instead.';

// A restore or an install that fails at any step changes nothing: every
// target keeps the version it had (NEW), the answer names the failing path
// and the reason and says "nothing was changed", and the safety backup stays.
// A bindings restore stages actionmaps.xml, then the layout; a settings
// restore user.cfg, actionmaps.xml, then the layout; then each moves them
// into place in the same order.
const allOrNothing = [
  { label: 'a bindings restore whose second staged write fails', route: '/api/sc/restore', op: 'write', at: '2', errno: 'ENOSPC', failing: 'layout' },
  { label: 'a bindings restore whose second move into place fails', route: '/api/sc/restore', op: 'rename', at: '2', errno: 'EACCES', failing: 'layout' },
  { label: 'a settings restore whose second staged write fails', route: '/api/sc/settings/restore', op: 'write', at: '2', errno: 'ENOSPC', failing: 'actionmaps', hint: RESTORE_HINT },
  { label: 'a settings restore whose third move into place fails', route: '/api/sc/settings/restore', op: 'rename', at: '3', errno: 'EACCES', failing: 'layout', hint: RESTORE_HINT },
];
for (const c of allOrNothing) {
  test(`${c.label} changes nothing and says so`, async () => {
    await withHost(
      (g) => ({ KVN_FAIL_OP: c.op, KVN_FAIL_AT: c.at, KVN_FAIL_ERRNO: c.errno, KVN_FAIL_MATCH: g.live }),
      async (call, game, names) => {
        const settings = c.route.includes('settings');
        const body = settings ? { name: names.settings, path: game.live, parts: ['bindings', 'usercfg'] } : { name: names.bindings, path: game.live };
        const safeties = () => fs.readdirSync(game.backups).filter((n) => n.endsWith('before-restore.zip'));
        const r = await call(c.route, body);
        assert.equal(r.status, 400);
        assert.equal(r.json.error, `could not write ${game.files[c.failing]}: ${reasons[c.errno]}; nothing was changed${c.hint || ''}`);
        for (const [k, file] of Object.entries(game.files)) assert.equal(read(file), NEW[k], k);
        assert.equal(safeties().length, 1);
        assertWhole(game);
      });
  });
}

// Only when putting back fails too does the answer name the safety backup
// and say how to restore it; that backup holds what was there.
test('a restore that cannot put back what it replaced names the safety backup', async () => {
  await withHost(
    (g) => ({ KVN_FAIL_OP: 'rename', KVN_FAIL_AT: '2', KVN_FAIL_TIMES: '0', KVN_FAIL_ERRNO: 'EACCES', KVN_FAIL_MATCH: g.live }),
    async (call, game, names) => {
      const r = await call('/api/sc/restore', { name: names.bindings, path: game.live });
      assert.equal(r.status, 400);
      const safety = fs.readdirSync(game.backups).find((n) => n.endsWith('-before-restore.zip'));
      assert.ok(safety);
      assert.equal(r.json.error, `could not write ${game.files.layout}: ${reasons.EACCES}; ${game.files.actionmaps} could not be put back: ` +
        `${reasons.EACCES}. What was there before is in the safety backup ${safety}: to put it back, pick it under Backups on the bindings page and press Restore`);
      assert.equal(read(game.files.actionmaps), OLD.actionmaps);
      assert.equal(read(game.files.layout), NEW.layout);
      assert.equal(execFileSync('unzip', ['-p', path.join(game.backups, safety), 'user/client/0/Profiles/default/actionmaps.xml'], { encoding: 'utf8' }), NEW.actionmaps);
      assertWhole(game);
    });
});

test('a settings restore that cannot rename answers with the path, the reason and the hint', async () => {
  await withHost(
    (g) => ({ KVN_FAIL_OP: 'rename', KVN_FAIL_AT: '1', KVN_FAIL_ERRNO: 'EACCES', KVN_FAIL_MATCH: g.live }),
    async (call, game) => {
      const made = await call('/api/sc/settings/backup', { path: game.live });
      assert.equal(made.status, 200);
      const r = await call('/api/sc/settings/restore', { name: made.json.backup.name, path: game.live, parts: ['usercfg'] });
      assert.equal(r.status, 400);
      assert.equal(r.json.error, `could not write ${game.files.cfg}: ${reasons.EACCES}; nothing was changed${RESTORE_HINT}`);
      assert.equal(read(game.files.cfg), NEW.cfg);
      assertWhole(game);
    });
});

test('an install whose write fails part-way keeps the old layout and its safety backup, and says so', async () => {
  await withHost(
    (g) => ({ KVN_FAIL_OP: 'write', KVN_FAIL_AT: '1', KVN_FAIL_ERRNO: 'ENOSPC', KVN_FAIL_MATCH: path.join(g.live, 'user/client/0/controls') }),
    async (call, game) => {
      const r = await call('/api/sc/install', { path: game.live, fileName: 'layout_old.xml', xml: '<ActionMaps x="1"/>'.repeat(1000) });
      assert.equal(r.status, 400);
      assert.equal(r.json.error, `Could not save it there: could not write ${game.files.layout}: ${reasons.ENOSPC}; nothing was changed${INSTALL_HINT}`);
      assert.equal(read(game.files.layout), NEW.layout);
      assert.equal(fs.readdirSync(game.backups).filter((n) => n.endsWith('-before-install.zip')).length, 1);
      assertWhole(game);
    });
});

// A missing mappings folder whose parent cannot be written: the answer gives
// the system's reason for the folder, not the "No such file" of the write
// after it, and leaves no folder behind.
test('an install into a mappings folder that cannot be made says why', async () => {
  let mappings;
  await withHost(
    (g) => {
      mappings = path.dirname(g.files.layout);
      fs.rmSync(mappings, { recursive: true });
      return { KVN_FAIL_OP: 'mkdir', KVN_FAIL_AT: '1', KVN_FAIL_TIMES: '0', KVN_FAIL_ERRNO: 'EACCES', KVN_FAIL_MATCH: 'controls/mappings' };
    },
    async (call, game) => {
      const r = await call('/api/sc/install', { path: game.live, fileName: 'layout_New.xml', xml: '<ActionMaps/>' });
      assert.equal(r.status, 400);
      assert.equal(r.json.error, `Could not save it there: could not write ${path.join(mappings, 'layout_New.xml')}: ${reasons.EACCES}; nothing was changed${INSTALL_HINT}`);
      assert.equal(fs.existsSync(mappings), false);
    });
});

test('a backup whose zip cannot be written leaves no zip under a backup name', async () => {
  await withHost(
    (g) => ({ KVN_FAIL_OP: 'write', KVN_FAIL_AT: '1', KVN_FAIL_TIMES: '0', KVN_FAIL_ERRNO: 'ENOSPC', KVN_FAIL_MATCH: g.backups }),
    async (call, game) => {
      const before = fs.readdirSync(game.backups);
      for (const route of ['/api/sc/backup', '/api/sc/settings/backup']) {
        const r = await call(route, { path: game.live });
        assert.equal(r.status, 400);
        assert.match(r.json.error, new RegExp(`^could not write ${game.backups}/SC-LIVE-\\d{8}-\\d{6}(-settings)?\\.zip: ${reasons.ENOSPC}$`));
      }
      // The safety backups before a restore and an install fail the same way,
      // named, and nothing is written.
      const restore = await call('/api/sc/restore', { name: before.find((n) => n.startsWith('SC-')), path: game.live });
      assert.equal(restore.status, 400);
      assert.match(restore.json.error, new RegExp(`^the safety backup before this restore could not be made, so nothing was restored: could not write ${game.backups}/SC-LIVE-\\d{8}-\\d{6}-before-restore\\.zip: ${reasons.ENOSPC}$`));
      const install = await call('/api/sc/install', { path: game.live, fileName: 'layout_old.xml', xml: '<ActionMaps/>' });
      assert.equal(install.status, 400);
      assert.match(install.json.error, new RegExp(`^The safety backup of the layouts there could not be made, so nothing was installed: could not write ${game.backups}/SC-LIVE-\\d{8}-\\d{6}-before-install\\.zip: ${reasons.ENOSPC}$`));
      assert.equal(read(game.files.layout), NEW.layout);
      assert.equal(read(game.files.actionmaps), NEW.actionmaps);
      assert.deepEqual(fs.readdirSync(game.backups), before);
      assertWhole(game);
    });
});

test('a shared folder that disappears mid-backup leaves no zip under a backup name', async () => {
  let shared;
  await withHost(
    (g) => {
      shared = path.join(path.dirname(g.root), 'Shared');
      fs.mkdirSync(shared);
      const s = JSON.parse(read(g.settings));
      fs.writeFileSync(g.settings, JSON.stringify({ ...s, shareDir: shared }));
      return { KVN_FAIL_OP: 'write', KVN_FAIL_AT: '1', KVN_FAIL_MATCH: shared, KVN_FAIL_MOVE: shared };
    },
    async (call, game) => {
      const r = await call('/api/sc/settings/backup', { path: game.live });
      assert.equal(r.status, 400);
      assert.match(r.json.error, new RegExp(`^could not write ${shared}/SC-LIVE-\\d{8}-\\d{6}-settings\\.zip: No such file or directory$`));
      assert.ok(fs.existsSync(shared + '.gone'));
      assert.deepEqual(fs.readdirSync(shared + '.gone').filter((n) => n.startsWith('SC-')), []);
      assertWhole(game);
    });
});

test('settings that cannot be saved or read are reported, never claimed saved', async () => {
  await withHost(
    () => ({ KVN_FAIL_OP: 'write', KVN_FAIL_AT: '1', KVN_FAIL_ERRNO: 'ENOSPC', KVN_FAIL_MATCH: '/Local/Korvane/' }),
    async (call, game) => {
      const before = read(game.settings);
      const r = await call('/api/sc/settings/config', { pcName: 'Attic' });
      assert.equal(r.status, 400);
      assert.equal(r.json.error, `The setting was not saved: could not write ${game.settings}: ${reasons.ENOSPC}`);
      assert.equal(read(game.settings), before);
    });
  await withHost(
    () => ({ KVN_FAIL_OP: 'open', KVN_FAIL_AT: '1', KVN_FAIL_TIMES: '0', KVN_FAIL_ERRNO: 'EACCES', KVN_FAIL_MATCH: 'settings.json' }),
    async (call, game) => {
      const before = read(game.settings);
      const r = await call('/api/sc/settings/config', { pcName: 'Attic' });
      assert.equal(r.status, 400);
      assert.equal(r.json.error, `The setting was not saved: could not read ${game.settings}: ${reasons.EACCES}`);
      assert.equal(read(game.settings), before);  // its libraries are not lost
    });
});

// A host in a mount namespace of its own, its backups folder on a small
// tmpfs that fills up, then turns read-only.
test('a full disk and a backups folder that turns read-only (tmpfs)', async (t) => {
  try {
    execFileSync('/usr/bin/unshare', ['-m', 'true'], { stdio: 'ignore' });
  } catch {
    t.skip('no mount namespaces here');
    return;
  }
  const sandbox = makeSandbox();
  const game = channel(sandbox, OLD);
  fs.mkdirSync(game.backups, { recursive: true });
  // A layout that does not compress, larger than the tmpfs.
  fs.writeFileSync(path.join(path.dirname(game.files.layout), 'layout_big.xml'), Buffer.from(Array.from({ length: 3 << 20 }, () => Math.random() * 256)));
  const flip = path.join(sandbox.dir, 'flip');
  const script = `mount -t tmpfs -o size=2m tmpfs "$1" || exit 1
    PATH="$4" "$2" & echo $! > "$3.pid"
    while [ ! -e "$3" ]; do sleep 0.05; done
    mount -o remount,ro "$1" && touch "$3.done"
    wait`;
  // The shell finds its tools; the host keeps the sandbox's PATH (no browser).
  const child = spawn('/usr/bin/unshare', ['-m', '--propagation', 'private', 'sh', '-c', script, 'sh', game.backups,
    path.join(ROOT, 'build', 'korvane_anyport'), flip, sandbox.env.PATH], { env: { ...sandbox.env, PATH: '/usr/sbin:/usr/bin:/sbin:/bin' }, stdio: ['ignore', 'pipe', 'ignore'] });
  try {
    const port = await announcedPort(child);
    assert.ok(await waitForPing(port));
    const base = `http://127.0.0.1:${port}`;
    const { token } = await fetchPage(base);
    const call = api({ base, token });
    const full = await call('/api/sc/backup', { path: game.live });
    assert.equal(full.status, 400);
    assert.match(full.json.error, new RegExp(`^could not write ${game.backups}/SC-LIVE-\\d{8}-\\d{6}\\.zip: No space left on device$`));
    assertWhole(game);
    fs.rmSync(path.join(path.dirname(game.files.layout), 'layout_big.xml'));
    fs.writeFileSync(flip, '');
    await waitFor(() => fs.existsSync(flip + '.done'), 'the backups folder to turn read-only');
    const ro = await call('/api/sc/settings/backup', { path: game.live });
    assert.equal(ro.status, 400);
    assert.match(ro.json.error, new RegExp(`^could not write ${game.backups}/SC-LIVE-\\d{8}-\\d{6}-settings\\.zip: Read-only file system$`));
    assertWhole(game);
  } finally {
    // The host first (by its own id), then the namespace's shell.
    try { process.kill(Number(fs.readFileSync(flip + '.pid', 'utf8')), 'SIGKILL'); } catch { /* gone */ }
    if (!fs.existsSync(flip)) fs.writeFileSync(flip, '');
    await waitForExit(child, 5000);
    child.kill('SIGKILL');
    sandbox.cleanup();
  }
});
