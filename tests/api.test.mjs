// The bindings, folder and settings routes over HTTP, against the real host
// in a sandbox with a fixture game tree.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { makeSandbox, startHost, waitFor } from './host.mjs';

const ACTIONMAPS = '<ActionMaps version="1"><actionmap name="spaceship_movement"/></ActionMaps>';

// A StarCitizen folder with LIVE (bindings, a layout, options) and PTU.
function gameTree(sandbox) {
  const root = path.join(sandbox.dir, 'Games', 'Roberts Space Industries', 'StarCitizen');
  const live = path.join(root, 'LIVE');
  const write = (rel, text) => {
    const file = path.join(live, rel);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, text);
  };
  write('user/client/0/Profiles/default/actionmaps.xml', ACTIONMAPS);
  write('user/client/0/Profiles/default/attributes.xml', '<Attributes/>');
  write('user/client/0/controls/mappings/layout_old.xml', '<ActionMaps profileName="old"/>');
  write('user.cfg', 'r_DisplayInfo = 0\n');
  fs.mkdirSync(path.join(root, 'PTU', 'Bin64'), { recursive: true });
  return { root, live, parent: path.dirname(root) };
}

function client(host) {
  return async (route, body, { method, query = '' } = {}) => {
    const init = {
      method: method || (body === undefined ? 'GET' : 'POST'),
      headers: { 'X-KVN-Token': host.token, 'Content-Type': 'application/json' },
      cache: 'no-store',
    };
    if (body !== undefined) init.body = typeof body === 'string' || body instanceof Uint8Array ? body : JSON.stringify(body);
    const res = await fetch(host.base + route + query, init);
    const text = await res.text();
    let json;
    try { json = JSON.parse(text); } catch { json = undefined; }
    return { status: res.status, json, text, headers: res.headers };
  };
}

test('installs, layout install with safety backup, backups, restore and folders', async () => {
  const host = await startHost();
  const call = client(host);
  const game = gameTree(host.sandbox);
  try {
    const empty = await call('/api/sc/installs');
    assert.equal(empty.status, 200);
    assert.deepEqual(Object.keys(empty.json), ['backups', 'forms', 'installs', 'running']);
    assert.equal(empty.json.installs, null);
    assert.equal(empty.json.running, false);
    assert.ok(fs.statSync(empty.json.backups).isDirectory());
    assert.equal(empty.json.forms, path.join(host.sandbox.env.USERPROFILE, 'Documents', 'Korvane', 'Forms'));

    const nowhere = await call('/api/sc/addfolder', { folder: path.join(host.sandbox.dir, 'nothing') });
    assert.equal(nowhere.status, 400);
    assert.match(nowhere.json.error, /^No StarCitizen folder there\./);

    // Everything after a NUL would be invisible to the system's checks.
    const cut = await call('/api/sc/addfolder', { folder: `${game.parent}\u0000/elsewhere` });
    assert.equal(cut.status, 400);
    assert.match(cut.json.error, /^No StarCitizen folder there\./);
    assert.equal((await call('/api/sc/installs')).json.installs, null);

    const added = await call('/api/sc/addfolder', { FOLDER: game.parent });
    assert.equal(added.status, 200);
    assert.deepEqual(added.json.installs.map((i) => i.channel), ['LIVE', 'PTU']);
    const live = added.json.installs[0];
    assert.deepEqual(Object.keys(live), ['channel', 'path', 'mappings', 'actionmaps', 'hasActionmaps', 'layouts']);
    assert.equal(live.layouts, 1);
    const settingsFile = path.join(host.sandbox.env.LOCALAPPDATA, 'Korvane', 'settings.json');
    const settingsBefore = fs.readFileSync(settingsFile, 'utf8');
    assert.equal(JSON.parse(settingsBefore).libraries.length, 1);
    // The LIVE folder leads to the same root, which is not added twice.
    const again = await call('/api/sc/addfolder', { folder: game.live });
    assert.equal(again.status, 200);
    assert.equal(fs.readFileSync(settingsFile, 'utf8'), settingsBefore);

    // The checks, in their order.
    const layout = '\n\n<ActionMaps version="1" profileName="Mine"></ActionMaps>';
    const refusals = [
      [{ path: '/elsewhere', fileName: 'layout_A.xml', xml: layout }, "That Star Citizen folder isn't on the list any more. Refresh and pick it again."],
      ...['layout_.xml', 'layout-x.xml', 'Layout_x.xml', 'layout_x.XML', `layout_${'a'.repeat(81)}.xml`, '../layout_x.xml']
        .map((fileName) => [{ path: live.path, fileName, xml: layout }, 'The file name must look like layout_Name.xml (letters, numbers and _ only).']),
      [{ path: live.path, fileName: 'layout_A.xml', xml: '<?xml version="1.0"?><ActionMaps/>' }, "That isn't a Star Citizen layout."],
      [{ path: live.path, fileName: 'layout_A.xml', xml: '<ActionMaps>' + ' '.repeat(2 << 20) }, "That isn't a Star Citizen layout."],
    ];
    for (const [body, error] of refusals) {
      const r = await call('/api/sc/install', body);
      assert.equal(r.status, 400, body.fileName);
      assert.equal(r.json.error, error, body.fileName);
    }
    for (const route of ['/api/sc/install', '/api/sc/backup', '/api/sc/restore', '/api/sc/addfolder', '/api/open']) {
      const r = await call(route);
      assert.deepEqual([r.status, r.json], [400, { error: 'bad request' }], route);
    }

    const first = await call('/api/sc/install', { path: live.path, fileName: 'layout_My_Sticks.xml', xml: layout });
    assert.equal(first.status, 200, first.text);
    assert.deepEqual(Object.keys(first.json), ['backup', 'running', 'saved']);
    assert.equal(first.json.backup, '');
    assert.equal(first.json.saved, path.join(live.mappings, 'layout_My_Sticks.xml'));
    assert.equal(fs.readFileSync(first.json.saved, 'utf8'), layout);

    const sleeper = await host.startGame();
    try {
      const second = await call('/api/sc/install', { path: live.path, fileName: 'layout_My_Sticks.xml', xml: layout + '\n' });
      assert.equal(second.status, 200, second.text);
      assert.match(second.json.backup, /^SC-LIVE-\d{8}-\d{6}-before-install\.zip$/);
      assert.equal(second.json.running, true);
      const refused = await call('/api/sc/restore', { name: second.json.backup, path: live.path });
      assert.equal(refused.json.error, 'Close Star Citizen first. The game rewrites its bindings when it exits, which would undo the restore.');
    } finally {
      await sleeper.stop();
    }

    const backup = await call('/api/sc/backup', { path: live.path });
    assert.equal(backup.status, 200, backup.text);
    assert.equal(backup.json.running, false);
    assert.match(backup.json.backup.name, /^SC-LIVE-\d{8}-\d{6}\.zip$/);
    const listed = await call('/api/sc/backups');
    assert.ok(listed.json.backups.some((b) => b.name === backup.json.backup.name));
    assert.equal(listed.json.folder, empty.json.backups);

    fs.writeFileSync(live.actionmaps, '<ActionMaps changed="1"/>');
    const restored = await call('/api/sc/restore', { name: backup.json.backup.name, path: live.path });
    assert.equal(restored.status, 200, restored.text);
    assert.ok(restored.json.restored.includes(live.actionmaps));
    assert.match(restored.json.safety, /-before-restore\.zip$/);
    assert.equal(fs.readFileSync(live.actionmaps, 'utf8'), ACTIONMAPS);

    const opened = path.join(host.sandbox.dir, 'opened.log');
    fs.writeFileSync(path.join(host.sandbox.bin, 'xdg-open'), `#!/bin/sh\necho "$1" >> '${opened}'\n`, { mode: 0o755 });
    const opens = [
      [{ what: 'forms' }, 200, empty.json.forms],
      [{ what: 'backups' }, 200, empty.json.backups],
      [{ what: 'mappings', path: live.path }, 200, live.mappings],
      [{ what: 'Backups' }, 400, 'unknown folder'],
      [{ what: 'mappings', path: '/nope' }, 400, 'unknown folder'],
      [{ what: 'shared' }, 400, 'No shared backup folder is set yet.'],
    ];
    for (const [body, status, answer] of opens) {
      const r = await call('/api/open', body);
      assert.equal(r.status, status, body.what);
      assert.equal(status === 200 ? r.json.opened : r.json.error, answer, body.what);
    }
    await waitFor(() => fs.existsSync(opened) && fs.readFileSync(opened, 'utf8').split('\n').length >= 4, 'the three folders to be opened');
    assert.deepEqual(fs.readFileSync(opened, 'utf8').trim().split('\n').sort(), [empty.json.forms, empty.json.backups, live.mappings].sort());
  } finally {
    await host.stop();
  }
});

test('settings: PC name, shared folder, import and download', async () => {
  const host = await startHost();
  const call = client(host);
  try {
    const names = [
      [{ pcName: '  Intel \t  rig  ' }, 200, 'Intel rig'],
      [{ pcName: 'Den\u0000\u0007\u001b[2J\u007f\u0085\nrig' }, 200, 'Den[2J rig'],
      [{ pcName: '\u2029Den\u2028rig\u2028\u2029' }, 200, 'Den rig'],
      [{ pcName: 'é'.repeat(40) }, 200, 'é'.repeat(40)],
      [{ pcName: 'x'.repeat(41) }, 400, 'Keep the PC name to 40 characters or fewer.'],
      [{}, 200, 'é'.repeat(40)],
      [{ pcName: '' }, 200, ''],
    ];
    for (const [body, status, custom] of names) {
      const r = await call('/api/sc/settings/config', body);
      assert.equal(r.status, status, JSON.stringify(body));
      if (status === 400) assert.equal(r.json.error, custom);
      else {
        assert.deepEqual(r.json, { ok: true });
        const state = await call('/api/sc/settings/state');
        assert.equal(state.json.pc.custom, custom);
        assert.equal(state.json.pc.name, custom || state.json.pc.computer);
      }
    }

    const share = path.join(host.sandbox.dir, 'Dropbox', 'SC');
    fs.mkdirSync(share, { recursive: true });
    const dirs = [
      [{ shareDir: `  "${share}/"  ` }, 200, share],
      [{ shareDir: 'relative/path' }, 400, null],
      [{ shareDir: `${share}\u0000/x` }, 400, null],
      [{ shareDir: path.join(host.sandbox.dir, 'missing') }, 400, null],
      [{ shareDir: '' }, 200, ''],
    ];
    for (const [body, status, stored] of dirs) {
      const r = await call('/api/sc/settings/config', body);
      assert.equal(r.status, status, body.shareDir);
      const state = await call('/api/sc/settings/state');
      if (status === 400) assert.match(r.json.error, /^That folder doesn't exist on this PC\./);
      else assert.equal(state.json.share.dir, stored);
      assert.ok(!fs.existsSync(path.join(share, '.kvn-write-test')));
    }

    // Import a zip written by Python's zipfile, then download it byte for byte.
    const zipFile = path.join(host.sandbox.dir, 'picked.zip');
    execFileSync('/usr/bin/python3', ['-c', `
import zipfile, sys
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('user/client/0/Profiles/default/attributes.xml', '<Attributes/>')
    z.writestr('user.cfg', 'r_DisplayInfo = 1\\n')
`, zipFile]);
    const bytes = fs.readFileSync(zipFile);
    assert.deepEqual((await call('/api/sc/settings/import')).json, { error: 'bad request' });
    assert.equal((await call('/api/sc/settings/import', '', { method: 'POST' })).json.error, 'That file is empty or too big for a settings backup.');
    const imported = await call('/api/sc/settings/import', bytes, { query: '?name=' + encodeURIComponent('C:\\Users\\x\\Downloads\\SC-LIVE-20250314-211502-settings.zip') });
    assert.equal(imported.status, 200, imported.text);
    const name = imported.json.backup.name;
    assert.equal(name, 'SC-LIVE-20250314-211502-settings.zip');
    const down = await fetch(`${host.base}/api/sc/settings/download?name=${name}`, { headers: { 'X-KVN-Token': host.token } });
    assert.equal(down.status, 200);
    assert.equal(down.headers.get('content-type'), 'application/zip');
    assert.equal(down.headers.get('content-disposition'), `attachment; filename="${name}"`);
    assert.ok(Buffer.from(await down.arrayBuffer()).equals(bytes));
    const bad = await call('/api/sc/settings/download', undefined, { query: '?name=' + encodeURIComponent('..\\x.zip') });
    assert.deepEqual([bad.status, bad.text], [400, 'not a Korvane backup\n']);
    const gone = await call('/api/sc/settings/download', undefined, { query: '?name=SC-LIVE-20200101-000000-settings.zip' });
    assert.deepEqual([gone.status, gone.text], [404, 'that backup is gone\n']);
  } finally {
    await host.stop();
  }
});

test('a settings backup made into a shared folder is restored on a second PC', async () => {
  const shared = makeSandbox('korvane-shared-');
  let name;
  const pcA = await startHost();
  try {
    const call = client(pcA);
    const game = gameTree(pcA.sandbox);
    const live = (await call('/api/sc/addfolder', { folder: game.root })).json.installs[0];
    assert.equal((await call('/api/sc/settings/config', { pcName: 'Den', shareDir: shared.dir })).status, 200);
    const made = await call('/api/sc/settings/backup', { path: live.path });
    assert.equal(made.status, 200, made.text);
    name = made.json.backup.name;
    assert.match(name, /-settings\.zip$/);
    assert.equal(made.json.backup.where, 'shared');
    assert.ok(fs.existsSync(path.join(shared.dir, name)));
  } finally {
    await pcA.stop();
  }

  const pcB = await startHost();
  try {
    const call = client(pcB);
    const game = gameTree(pcB.sandbox);
    fs.writeFileSync(path.join(game.live, 'user.cfg'), 'r_DisplayInfo = 3\n');
    const live = (await call('/api/sc/addfolder', { folder: game.root })).json.installs[0];
    await call('/api/sc/settings/config', { pcName: 'Attic', shareDir: shared.dir });
    const state = await call('/api/sc/settings/state');
    const listed = state.json.backups.find((b) => b.name === name);
    assert.ok(listed, 'listed on the second PC');
    assert.equal(listed.pc, 'Den');
    assert.equal(listed.where, 'shared');

    const preview = await call('/api/sc/settings/preview', { name, path: live.path, parts: ['usercfg', 'options'] });
    assert.equal(preview.status, 200, preview.text);
    assert.deepEqual(Object.keys(preview.json), ['backup', 'files', 'install', 'pc', 'running']);
    const byFile = Object.fromEntries(preview.json.files.map((f) => [f.file, f.status]));
    assert.equal(byFile['user.cfg'], 'replace');
    assert.equal(preview.json.pc, 'Attic');

    const restored = await call('/api/sc/settings/restore', { name, path: live.path, parts: ['usercfg'] });
    assert.equal(restored.status, 200, restored.text);
    assert.equal(fs.readFileSync(path.join(game.live, 'user.cfg'), 'utf8'), 'r_DisplayInfo = 0\n');
    assert.match(restored.json.safety, /before-restore/);
  } finally {
    await pcB.stop();
    shared.cleanup();
  }
});

// A Wine prefix in ~/Games whose folder name is not UTF-8 (bytes FF FE):
// the install is listed with each such byte as U+F7xx, and every route that
// takes a path finds it under that name, and works on the real folder.
test('an install under a folder whose name is not UTF-8 is backed up, installed into, opened and restored', async () => {
  const sandbox = makeSandbox();
  const home = sandbox.env.HOME;
  const raw = (...parts) => Buffer.concat(parts.map((p) => (typeof p === 'string' ? Buffer.from(p) : p)));
  const prefix = raw(home, '/Games/star-', Buffer.from([0xff, 0xfe]), '-citizen');
  const shown = `${home}/Games/star-\uF7FF\uF7FE-citizen`;
  const liveRaw = raw(prefix, '/drive_c/Program Files/Roberts Space Industries/StarCitizen/LIVE');
  const profile = raw(liveRaw, '/user/client/0/Profiles/default');
  fs.mkdirSync(profile, { recursive: true });
  fs.writeFileSync(raw(profile, '/actionmaps.xml'), ACTIONMAPS);
  const host = await startHost({ sandbox });
  const call = client(host);
  try {
    const listed = await call('/api/sc/installs');
    assert.equal(listed.status, 200);
    const [inst] = listed.json.installs;
    const live = `${shown}/drive_c/Program Files/Roberts Space Industries/StarCitizen/LIVE`;
    assert.equal(inst.path, live);
    assert.equal(inst.mappings, live + '/user/client/0/controls/mappings');

    const backup = await call('/api/sc/backup', { path: inst.path });
    assert.equal(backup.status, 200, backup.text);
    assert.equal(backup.json.backup.source, live);
    const installed = await call('/api/sc/install', { path: inst.path, fileName: 'layout_Odd.xml', xml: '<ActionMaps/>' });
    assert.equal(installed.status, 200, installed.text);
    assert.equal(installed.json.saved, inst.mappings + '/layout_Odd.xml');
    assert.equal(fs.readFileSync(raw(liveRaw, '/user/client/0/controls/mappings/layout_Odd.xml'), 'utf8'), '<ActionMaps/>');

    const opened = path.join(sandbox.dir, 'opened.log');
    fs.writeFileSync(path.join(sandbox.bin, 'xdg-open'), `#!/bin/sh\nprintf '%s|' "$1" > '${opened}'\n`, { mode: 0o755 });
    const open = await call('/api/open', { what: 'mappings', path: inst.path });
    assert.equal(open.status, 200, open.text);
    assert.equal(open.json.opened, inst.mappings);
    const got = () => (fs.existsSync(opened) ? fs.readFileSync(opened) : Buffer.alloc(0));
    await waitFor(() => got().toString('latin1').endsWith('|'), 'the opener to log');
    assert.deepEqual(got(), raw(liveRaw, '/user/client/0/controls/mappings|'));

    fs.writeFileSync(raw(profile, '/actionmaps.xml'), '<ActionMaps changed="1"/>');
    const restored = await call('/api/sc/restore', { name: backup.json.backup.name, path: inst.path });
    assert.equal(restored.status, 200, restored.text);
    assert.deepEqual(restored.json.restored, [live + '/user/client/0/Profiles/default/actionmaps.xml']);
    assert.equal(fs.readFileSync(raw(profile, '/actionmaps.xml'), 'utf8'), ACTIONMAPS);
    const settings = await call('/api/sc/settings/backup', { path: inst.path });
    assert.equal(settings.status, 200, settings.text);
    const preview = await call('/api/sc/settings/preview', { name: settings.json.backup.name, path: inst.path, parts: ['bindings'] });
    assert.equal(preview.status, 200, preview.text);
    assert.deepEqual(preview.json.files.map((f) => f.status), ['same', 'same']);
  } finally {
    await host.stop();
  }
});
