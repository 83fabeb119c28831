// 200 simultaneous settings changes, folder additions, backups and layout
// installs from parallel clients against the real host: afterwards the
// settings file is valid JSON holding every field a request set, every
// backup zip opens and every installed layout is whole.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { test } from 'node:test';

import { startHost } from './host.mjs';

test('200 simultaneous changes, backups and installs', async () => {
  const host = await startHost();
  // The page's heartbeat: without it the host ends itself while busy.
  const heartbeat = setInterval(() => fetch(host.base + '/ping').catch(() => {}), 1000);
  try {
    const dir = host.sandbox.dir;
    const mk = (file, text) => {
      fs.mkdirSync(path.dirname(file), { recursive: true });
      fs.writeFileSync(file, text);
    };
    const live = path.join(dir, 'Games', 'StarCitizen', 'LIVE');
    mk(path.join(live, 'user/client/0/Profiles/default/actionmaps.xml'), '<ActionMaps/>');
    mk(path.join(live, 'user/client/0/Profiles/default/attributes.xml'), '<Attributes/>');
    mk(path.join(live, 'user.cfg'), 'r_DisplayInfo = 0\n');
    // Each request is a client of its own: its own connection, closed after it.
    const call = (route, body) => new Promise((resolve, reject) => {
      const data = JSON.stringify(body);
      const req = http.request(host.base + route, {
        method: 'POST',
        agent: false,
        headers: { 'X-KVN-Token': host.token, 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(data) },
      }, (res) => {
        let text = '';
        res.setEncoding('utf8');
        res.on('data', (c) => { text += c; });
        res.on('end', () => resolve({ status: res.statusCode, json: JSON.parse(text) }));
      });
      req.on('error', reject);
      req.end(data);
    });
    const first = await call('/api/sc/addfolder', { folder: path.dirname(live) });
    assert.equal(first.status, 200);

    const roots = Array.from({ length: 20 }, (_, i) => {
      const root = path.join(dir, `Library${i}`, 'StarCitizen');
      fs.mkdirSync(path.join(root, 'PTU', 'user'), { recursive: true });
      return root;
    });
    const shares = Array.from({ length: 4 }, (_, i) => {
      const s = path.join(dir, `Share${i}`);
      fs.mkdirSync(s);
      return s;
    });
    const names = Array.from({ length: 60 }, (_, i) => `PC ${i}`);
    const layouts = Array.from({ length: 50 }, (_, i) => [`layout_P${i}.xml`, `<ActionMaps profileName="P${i}">${'x'.repeat(5000 + i)}</ActionMaps>`]);

    const requests = [
      ...names.map((pcName) => ['/api/sc/settings/config', { pcName }]),
      ...Array.from({ length: 20 }, (_, i) => ['/api/sc/settings/config', { shareDir: shares[i % shares.length] }]),
      ...roots.map((folder) => ['/api/sc/addfolder', { folder }]),
      ...Array.from({ length: 25 }, () => ['/api/sc/backup', { path: live }]),
      ...Array.from({ length: 25 }, () => ['/api/sc/settings/backup', { path: live }]),
      ...layouts.map(([fileName, xml]) => ['/api/sc/install', { path: live, fileName, xml }]),
    ];
    assert.equal(requests.length, 200);
    const answers = await Promise.all(requests.map(([route, body]) => call(route, body))).catch((e) => { throw new Error(`${e.message}; host exit ${host.child.exitCode} ${host.child.signalCode}`); });
    for (const [i, a] of answers.entries()) assert.equal(a.status, 200, `${requests[i][0]}: ${JSON.stringify(a.json)}`);

    const settings = JSON.parse(fs.readFileSync(path.join(host.sandbox.env.LOCALAPPDATA, 'Korvane', 'settings.json'), 'utf8'));
    for (const root of [path.dirname(live), ...roots]) assert.ok(settings.libraries.includes(root), `${root} was lost`);
    assert.equal(settings.libraries.length, 21);
    assert.ok(names.includes(settings.pcName), settings.pcName);
    assert.ok(shares.includes(settings.shareDir), settings.shareDir);

    const backups = answers.filter((a) => a.json.backup && typeof a.json.backup === 'object').map((a) => a.json.backup);
    assert.equal(backups.length, 50);
    // Fifty zips, none replacing another (the shared folder changed meanwhile,
    // so one name may stand in two shared folders), and every one opens.
    const local = path.join(host.sandbox.env.USERPROFILE, 'Documents', 'Korvane', 'Backups');
    const zips = [local, ...shares].flatMap((d) => fs.readdirSync(d).filter((n) => /^SC-.*\.zip$/.test(n)).map((n) => path.join(d, n)));
    assert.equal(zips.length, 50);
    for (const zip of zips) execFileSync('unzip', ['-tqq', zip]);
    for (const [fileName, xml] of layouts)
      assert.equal(fs.readFileSync(path.join(live, 'user/client/0/controls/mappings', fileName), 'utf8'), xml);
  } finally {
    clearInterval(heartbeat);
    await host.stop();
  }
});
