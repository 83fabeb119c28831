// Korvane.exe itself under Wine: it serves, guards, starts its controller
// reader (Wine has no controllers), backs up a fixture install named by a
// Windows path, restores a bindings backup that the Linux build made, and a
// second start hands over.
// Run by scripts/windows-test, which sets up the Wine prefix.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { makeSandbox, PORT, ROOT, startHost, waitForExit, waitForPing } from '../host.mjs';

const WINE = process.env.WINE || '/usr/lib/wine/wine64';
const prefix = process.env.WINEPREFIX;
const exe = path.join(ROOT, 'dist', 'Korvane.exe');
const driveC = prefix && path.join(prefix, 'drive_c');
const base = `http://127.0.0.1:${PORT}`;

// A bindings backup made by the Linux build of a game whose folders Wine
// spelled USER/Client/0, in the community's default prefix.
async function linuxBackup() {
  const sandbox = makeSandbox();
  const live = path.join(sandbox.env.HOME, 'Games', 'star-citizen', 'drive_c', 'Program Files',
    'Roberts Space Industries', 'StarCitizen', 'LIVE');
  const client = path.join(live, 'USER', 'Client', '0');
  fs.mkdirSync(path.join(client, 'Profiles', 'default'), { recursive: true });
  fs.mkdirSync(path.join(client, 'Controls', 'Mappings'), { recursive: true });
  fs.writeFileSync(path.join(client, 'Profiles', 'default', 'actionmaps.xml'), '<ActionMaps linux="1"/>');
  fs.writeFileSync(path.join(client, 'Controls', 'Mappings', 'layout_FromLinux.xml'), '<ActionMaps profileName="FromLinux"/>');
  const linux = await startHost({ sandbox });
  try {
    const headers = { 'X-KVN-Token': linux.token, 'Content-Type': 'application/json' };
    const installs = await (await fetch(linux.base + '/api/sc/installs', { headers })).json();
    const found = (installs.installs || installs).find((i) => i.path === live);
    assert.ok(found, `the Linux host finds ${live}: ${JSON.stringify(installs)}`);
    const made = await (await fetch(linux.base + '/api/sc/backup', {
      method: 'POST', headers, body: JSON.stringify({ path: live }),
    })).json();
    assert.ok(made.backup, JSON.stringify(made));
    const folder = (await (await fetch(linux.base + '/api/sc/backups', { headers })).json()).folder;
    return { name: made.backup.name, bytes: fs.readFileSync(path.join(folder, made.backup.name)) };
  } finally {
    await linux.stop();
  }
}

const wineLog = path.join(ROOT, 'build', 'windows', 'smoke-wine.log');

// What Wine said and which of its programs run, for a failure's message.
function wineState() {
  const said = fs.existsSync(wineLog) ? fs.readFileSync(wineLog, 'utf8').split('\n').slice(-30).join('\n') : '';
  const running = fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p)).map((p) => {
    try { return fs.readFileSync(`/proc/${p}/cmdline`, 'utf8').replaceAll('\0', ' ').trim(); } catch { return ''; }
  }).filter((c) => /\.exe\b/i.test(c));
  return `Wine's programs:\n${running.join('\n')}\nKorvane.exe's Wine errors:\n${said}`;
}

let host, token, fromLinux;
before(async () => {
  assert.ok(prefix && fs.existsSync(driveC), 'run through scripts/windows-test');
  assert.ok(!(await waitForPing(PORT, 300)), `port ${PORT} is held by another Korvane`);
  fromLinux = await linuxBackup();
  // Wine's own errors go to a log that a failure below shows.
  host = spawn(WINE, [exe], {
    stdio: ['ignore', 'ignore', fs.openSync(wineLog, 'w')],
    env: { ...process.env, WINEDEBUG: '-all,err+all' },
  });
  assert.ok(await waitForPing(PORT, 60000), 'Korvane.exe answers /ping');
  const page = await (await fetch(base + '/')).text();
  token = (page.match(/<meta name="kvn-token" content="([0-9a-f]{48})">/) || [])[1];
});
after(async () => {
  host?.kill('SIGKILL');
  fs.rmSync(path.join(driveC, 'KvnSmoke'), { recursive: true, force: true });
});

test('serves its page with the token and refuses a wrong Host', async () => {
  assert.match(token, /^[0-9a-f]{48}$/);
  const status = (headers) => new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port: PORT, path: '/api/sc/installs', headers, setHost: false },
      (res) => { res.resume(); resolve(res.statusCode); });
    req.on('error', reject);
    req.end();
  });
  assert.equal(await status({ Host: `localhost:${PORT}`, 'X-KVN-Token': token }), 403);
  assert.equal(await status({ Host: `127.0.0.1:${PORT}` }), 403);
  assert.equal(await status({ Host: `127.0.0.1:${PORT}`, 'X-KVN-Token': token }), 200);
});

test('the input stream answers: SDL starts under Wine, which has no controllers', async () => {
  const res = await fetch(`${base}/api/input/stream?t=${token}`);
  assert.equal(res.status, 200);
  const reader = res.body.getReader();
  const decoder = new TextDecoder();
  // The reader's first pass settles the status: its devices, or why none.
  let text = '', status;
  while (!status) {
    const { value, done } = await reader.read();
    assert.ok(!done, `the stream ended before the status settled: ${text}`);
    text += decoder.decode(value, { stream: true });
    for (const [, data] of text.matchAll(/event: status\ndata: (.*)\n\n/g)) {
      const s = JSON.parse(data);
      if (s.devices.length || s.why) status = s;
    }
  }
  await reader.cancel();
  if (status.devices.length) assert.equal(status.on, true, JSON.stringify(status));
  else assert.deepEqual(status, { on: false, why: 'the host finds no controller', devices: [] },
    `${JSON.stringify(status)}\n${wineState()}`);
});

test('backs up a fixture install named by a Windows path', async () => {
  const live = path.join(driveC, 'KvnSmoke', 'Jörg Games', 'StarCitizen', 'LIVE');
  const maps = path.join(live, 'user', 'client', '0', 'Profiles', 'default');
  fs.mkdirSync(maps, { recursive: true });
  fs.writeFileSync(path.join(maps, 'actionmaps.xml'), '<ActionMaps/>');
  const call = async (route, body) => {
    const res = await fetch(base + route, {
      method: 'POST',
      headers: { 'X-KVN-Token': token, 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
    });
    return { status: res.status, json: await res.json() };
  };
  const added = await call('/api/sc/addfolder', { folder: 'C:\\KvnSmoke\\Jörg Games\\StarCitizen' });
  assert.equal(added.status, 200, JSON.stringify(added.json));
  const install = added.json.installs.find((i) => i.channel === 'LIVE');
  assert.equal(install.path, 'C:\\KvnSmoke\\Jörg Games\\StarCitizen\\LIVE');
  const made = await call('/api/sc/backup', { path: install.path.toLowerCase() });
  assert.equal(made.status, 200, JSON.stringify(made.json));
  assert.match(made.json.backup.name, /^SC-LIVE-\d{8}-\d{6}\.zip$/);
  const folder = (await (await fetch(base + '/api/sc/backups', { headers: { 'X-KVN-Token': token } })).json()).folder;
  assert.match(folder, /^C:\\users\\[^\\]+\\(My )?Documents\\Korvane\\Backups$/i);
});

test('restores a bindings backup made by the Linux build', async () => {
  const live = path.join(driveC, 'KvnSmoke', 'FromLinux', 'StarCitizen', 'LIVE');
  fs.mkdirSync(path.join(live, 'user', 'client', '0'), { recursive: true });
  const headers = { 'X-KVN-Token': token, 'Content-Type': 'application/json' };
  const post = async (route, body) => {
    const res = await fetch(base + route, { method: 'POST', headers, body: JSON.stringify(body) });
    return { status: res.status, json: await res.json() };
  };
  const added = await post('/api/sc/addfolder', { folder: 'C:\\KvnSmoke\\FromLinux\\StarCitizen' });
  assert.equal(added.status, 200, JSON.stringify(added.json));
  const install = added.json.installs.find((i) => i.path.includes('FromLinux'));
  // Into the Windows side's Documents\Korvane\Backups, as a user would copy it.
  const folder = (await (await fetch(base + '/api/sc/backups', { headers })).json()).folder;
  const here = path.join(driveC, ...folder.split('\\').slice(1));
  fs.writeFileSync(path.join(here, fromLinux.name), fromLinux.bytes);
  const listed = (await (await fetch(base + '/api/sc/backups', { headers })).json()).backups
    .find((b) => b.name === fromLinux.name);
  assert.deepEqual(listed.files, ['user/client/0/Profiles/default/actionmaps.xml',
    'user/client/0/controls/mappings/layout_FromLinux.xml']);
  const restored = await post('/api/sc/restore', { name: fromLinux.name, path: install.path });
  assert.equal(restored.status, 200, JSON.stringify(restored.json));
  assert.deepEqual(restored.json.restored, [
    `${install.path}\\user\\client\\0\\Profiles\\default\\actionmaps.xml`,
    `${install.path}\\user\\client\\0\\controls\\mappings\\layout_FromLinux.xml`,
  ]);
  assert.equal(fs.readFileSync(path.join(live, 'user', 'client', '0', 'controls', 'mappings', 'layout_FromLinux.xml'), 'utf8'),
    '<ActionMaps profileName="FromLinux"/>');
});

test('keeps the words of Windows: the system it names, a folder refused, a blank form out of reach', async () => {
  const headers = { 'X-KVN-Token': token, 'Content-Type': 'application/json' };
  const post = async (route, body) => {
    const res = await fetch(base + route, { method: 'POST', headers, body: JSON.stringify(body) });
    return { status: res.status, json: await res.json() };
  };
  assert.deepEqual(await (await fetch(base + '/api/system', { headers })).json(), { system: 'windows' });
  const refused = await post('/api/sc/addfolder', { folder: 'C:\\KvnSmoke\\Nowhere' });
  assert.deepEqual(refused, { status: 400, json: { error: 'No StarCitizen folder there. Pick the folder that holds ' +
    'StarCitizen (usually Roberts Space Industries), or the LIVE folder itself.' } });
  // No store answers here: the prefix, then the transfer's own words, on one line.
  const form = await post('/api/form', { kit: 'x56' });
  assert.equal(form.status, 400);
  assert.match(form.json.error, /^Could not get the blank form: [^\n]+$/);
  assert.doesNotMatch(form.json.error, /Details|internet connection/);
});

test('a second start ends with code 0', async () => {
  const second = spawn(WINE, [exe], { stdio: 'ignore' });
  assert.equal(await waitForExit(second, 60000), 0);
  assert.equal(host.exitCode, null, 'the first instance still runs');
});
