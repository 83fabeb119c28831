// "Star Citizen on this PC" and "Backups" end to end against the real host
// with a fixture game tree (its folder name holding markup) and a fake game
// process.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { XSS, gameTree, launch, message, openView, reloaded, startBindingsHost } from './bindings-session.mjs';
import { makeSandbox } from './host.mjs';

const s = {};
before(async () => {
  s.sandbox = makeSandbox('korvane-sc-');
  // The folder name holds markup: it must show as text.
  s.game = gameTree(s.sandbox.dir, XSS, ['LIVE', 'PTU']);
  const ptuProfile = path.join(s.game.root, 'PTU', 'user', 'client', '0', 'Profiles', 'default');
  fs.mkdirSync(ptuProfile, { recursive: true });
  fs.writeFileSync(path.join(ptuProfile, 'actionmaps.xml'), '<ActionMaps version="1"></ActionMaps>\n');
  s.other = gameTree(s.sandbox.dir, 'Other Games', ['EPTU']);
  s.host = await startBindingsHost({ games: [s.game.parent], sandbox: s.sandbox });
  s.browser = await launch();
});
after(async () => {
  await s.browser?.close();
  await s.host?.stop();
});

const installRows = (page) => page.$$eval('#scInstallRows tr', (trs) => trs.map((tr) =>
  [...tr.cells].slice(0, 4).map((td) => td.textContent)));
const backupRows = (page) => page.$$eval('#scBackupRows tr', (trs) => trs.map((tr) => ({
  name: tr.querySelector('.scName').textContent,
  from: tr.cells[1].textContent,
  files: tr.cells[2].textContent,
  tip: tr.cells[2].getAttribute('title'),
  target: tr.querySelector('select') ? tr.querySelector('select').selectedOptions[0].textContent : tr.cells[3].textContent,
  button: tr.querySelector('button')?.textContent ?? null,
})));
const backMsg = (page) => message(page, '#scBackMsg');
async function waitMsg(page, pattern, line = 'scBackMsg') {
  await page.waitForFunction(([p, id]) => new RegExp(p).test(document.getElementById(id).textContent), [pattern.source, line]);
  return message(page, '#' + line);
}

test('installs are listed as text, backed up one file or two, and the empty note goes once there are backups', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  await page.waitForFunction(() => document.querySelectorAll('#scInstallRows tr').length === 2);
  assert.deepEqual(await installRows(page), [
    ['LIVE', s.game.live, 'Saved', '0'],
    ['PTU', path.join(s.game.root, 'PTU'), 'Saved', '0'],
  ]);
  const backups = path.join(s.sandbox.env.USERPROFILE, 'Documents', 'Korvane', 'Backups');
  assert.equal(await page.textContent('#scBackupNote'), 'Saved in ' + backups);
  assert.equal(await page.isVisible('#scNoBackup'), true);
  assert.equal(await page.isHidden('#scNoInstall'), true);
  assert.equal(await page.isHidden('#scRunning'), true);

  await page.click('#scInstallRows tr:nth-child(1) button[data-backup]');
  const [one] = await waitMsg(page, /^Backed up/);
  assert.match(one, /^Backed up LIVE: SC-[\w-]+-\d{8}-\d{6}\.zip \(1 file\)\.$/);
  // a layout makes two files
  const mappings = path.join(s.game.live, 'user', 'client', '0', 'controls', 'mappings');
  fs.mkdirSync(mappings, { recursive: true });
  fs.writeFileSync(path.join(mappings, 'layout_A.xml'), '<ActionMaps/>');
  await page.waitForTimeout(1100); // backup names carry the second
  await page.click('#scInstallRows tr:nth-child(1) button[data-backup]');
  const [two] = await waitMsg(page, /2 files/);
  assert.match(two, /^Backed up LIVE: SC-[\w-]+\.zip \(2 files\)\.$/);
  await page.waitForFunction(() => document.querySelectorAll('#scBackupRows tr').length === 2);
  const rows = await backupRows(page);
  assert.deepEqual(rows.map((r) => [r.from, r.files, r.target, r.button]), [['LIVE', '2', 'LIVE', 'Restore'], ['LIVE', '1', 'LIVE', 'Restore']]);
  assert.equal(rows[0].tip, 'user/client/0/Profiles/default/actionmaps.xml\nuser/client/0/controls/mappings/layout_A.xml');
  assert.equal(await page.isHidden('#scNoBackup'), true);

  // A settings backup in the same folder stays out of this table.
  const settings = await page.evaluate(async ([base, token, p]) => (await fetch(base + '/api/sc/settings/backup', {
    method: 'POST', headers: { 'X-KVN-Token': token, 'Content-Type': 'application/json' }, body: JSON.stringify({ path: p }),
  })).status, [s.host.base, s.host.token, s.game.live]);
  assert.equal(settings, 200);
  assert.ok(fs.readdirSync(backups).length === 3);
  await reloaded(page, () => page.click('#scRefresh'));
  assert.equal((await backupRows(page)).length, 2);

  // The folder buttons ask the host and say nothing on success.
  for (const id of ['#scOpenBackups', '#scOpenForms', '#scInstallRows tr:nth-child(2) button[data-open]']) {
    const opened = page.waitForResponse('**/api/open');
    await page.click(id);
    assert.equal((await opened).status(), 200, id);
  }
  assert.equal(await page.$$eval('#scView img', (l) => l.length), 0);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('restore takes a second click within 4 s; arming another disarms the first; the restore reports its safety backup', async () => {
  const page = await openView(s.browser, s.host.base + '/', { t0: Date.UTC(2026, 0, 5, 10, 0, 0) });
  await page.waitForFunction(() => document.querySelectorAll('#scBackupRows tr button').length === 2);
  // From here the page's time moves only when the test moves it, however
  // slowly a busy machine runs the steps between.
  await page.clock.pauseAt(await page.evaluate(() => Date.now()) + 500);
  const restore = (n) => page.locator(`#scBackupRows tr:nth-child(${n}) button[data-restore]`);
  const look = async (n) => [await restore(n).textContent(), (await restore(n).getAttribute('class')) || ''];

  await restore(1).click();
  assert.deepEqual(await look(1), ['Click again to restore', 'primary']);
  await page.clock.fastForward(3900);
  assert.deepEqual(await look(1), ['Click again to restore', 'primary']);
  await page.clock.fastForward(200);
  assert.deepEqual(await look(1), ['Restore', '']);

  await restore(1).click();
  await restore(2).click();
  assert.deepEqual([await look(1), await look(2)], [['Restore', ''], ['Click again to restore', 'primary']]);

  // restore the older (one-file) backup into PTU
  await page.locator('#scBackupRows tr:nth-child(2) select').selectOption({ label: 'PTU' });
  await restore(2).click();
  const [text, kind] = await waitMsg(page, /^Restored/);
  assert.equal(kind, 'ok');
  assert.match(text, /^Restored 1 file into PTU\. What was there before is saved as SC-[\w-]+-before-restore\.zip\. Start Star Citizen to use them\.$/);
  await page.waitForFunction(() => document.querySelectorAll('#scBackupRows tr').length === 3);
  assert.equal((await backupRows(page))[0].from, 'PTU (before a restore)');
  // the PTU backup preselects PTU
  assert.equal((await backupRows(page))[0].target, 'PTU');
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('a running game shows the warning, which stays after adding a folder; a restore is refused with the host words', async () => {
  const game = await s.host.startGame();
  try {
    const page = await openView(s.browser, s.host.base + '/');
    await page.waitForFunction(() => !document.getElementById('scRunning').hidden);
    assert.equal(await page.textContent('#scRunning'), 'Star Citizen is running. Close it before restoring a backup: the game rewrites its bindings when it exits.');

    await page.click('#scAdd'); // empty field: nothing happens
    await page.fill('#scFolderIn', path.join(s.sandbox.dir, 'nowhere'));
    await page.click('#scAdd');
    // said beside the field, in the words for this system
    const [refused, bad] = await waitMsg(page, /^No StarCitizen folder there/, 'scAddMsg');
    assert.equal(bad, 'bad');
    assert.equal(refused, "No StarCitizen folder there. Pick the game's Wine prefix (the folder that holds drive_c) or a folder inside it, such as the one that holds StarCitizen or the LIVE folder itself.");
    assert.equal(await page.isHidden('#scBackMsg'), true);
    await page.fill('#scFolderIn', '  ' + s.other.parent + '  ');
    await page.click('#scAdd');
    assert.deepEqual(await waitMsg(page, /^Folder added/, 'scAddMsg'), ['Folder added.', 'ok']);
    assert.equal(await page.inputValue('#scFolderIn'), '');
    assert.deepEqual((await installRows(page)).map((r) => r[0]).sort(), ['EPTU', 'LIVE', 'PTU']);
    assert.equal(await page.isVisible('#scRunning'), true);
    // the newest backup's row; the host refuses while the game runs
    const restore = page.locator('#scBackupRows tr:nth-child(1) button[data-restore]');
    await restore.click();
    await restore.click();
    assert.deepEqual(await waitMsg(page, /^Close Star Citizen/), ['Close Star Citizen first. The game rewrites its bindings when it exits, which would undo the restore.', 'bad']);
    assert.deepEqual([await restore.textContent(), await restore.isDisabled()], ['Restore', false]);
    assert.deepEqual(page.kvnErrors, []);
    await page.close();
  } finally {
    await game.stop();
  }
});

test('backup records with markup show as text; a channel without install preselects the first install', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  await page.route('**/api/sc/backups', (route) => route.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify({
    folder: '/b',
    backups: [
      { name: XSS, kind: 'bindings', when: '2026-12-01T10:00:00+00:00', channel: XSS, note: '', files: [XSS, 'b'] },
      { name: 'SC-PC-20261201-100000.zip', kind: 'bindings', when: '2026-12-01T10:00:00+00:00', channel: 'HOTFIX', note: 'before-install', files: ['a'] },
      { name: 'SC-PC-20261201-100001-settings.zip', kind: 'settings', when: '2026-12-01T10:00:01+00:00', channel: 'LIVE', note: '', files: ['a'] },
    ],
  }) }));
  await page.click('#scRefresh');
  await page.waitForFunction(() => document.querySelectorAll('#scBackupRows tr').length === 2);
  const rows = await backupRows(page);
  assert.deepEqual(rows.map((r) => [r.name, r.from, r.files, r.tip, r.target]), [
    [XSS, XSS, '2', XSS + '\nb', 'LIVE'],
    ['SC-PC-20261201-100000.zip', 'HOTFIX (before an install)', '1', 'a', 'LIVE'],
  ]);
  assert.equal(await page.$$eval('#scView img', (l) => l.length), 0);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('a restore that fails part-way changes nothing, says so, and the list shows its safety backup at once', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  await page.waitForFunction(() => document.querySelectorAll('#scBackupRows tr button').length > 0);
  const made = await page.evaluate(async ([base, token, p]) => (await fetch(base + '/api/sc/backup', {
    method: 'POST', headers: { 'X-KVN-Token': token, 'Content-Type': 'application/json' }, body: JSON.stringify({ path: p }),
  })).json(), [s.host.base, s.host.token, s.game.live]);
  const actionmaps = path.join(s.game.live, 'user', 'client', '0', 'Profiles', 'default', 'actionmaps.xml');
  const layout = path.join(s.game.live, 'user', 'client', '0', 'controls', 'mappings', 'layout_A.xml');
  const kept = fs.readFileSync(layout);
  // Changed since the backup; and a folder where the layout goes, so the
  // layout's move fails after the actionmaps file was moved in.
  fs.writeFileSync(actionmaps, '<ActionMaps changed="1"/>');
  fs.rmSync(layout);
  fs.mkdirSync(layout);
  try {
    await page.click('#scRefresh');
    await page.waitForFunction((n) => document.querySelector('#scBackupRows tr .scName')?.textContent === n, made.backup.name);
    const rows = (await backupRows(page)).length;
    const restore = page.locator('#scBackupRows tr:nth-child(1) button[data-restore]');
    await restore.click();
    await restore.click();
    assert.deepEqual(await waitMsg(page, /^could not write/), [`could not write ${layout}: Is a directory; nothing was changed`, 'bad']);
    assert.equal(fs.readFileSync(actionmaps, 'utf8'), '<ActionMaps changed="1"/>');
    // The safety backup the restore made is listed without a refresh.
    await page.waitForFunction((n) => document.querySelectorAll('#scBackupRows tr').length === n, rows + 1);
    assert.match((await backupRows(page))[0].name, /-before-restore\.zip$/);
    assert.equal((await backupRows(page))[0].from, 'LIVE (before a restore)');
    assert.deepEqual(page.kvnErrors, []);
    await page.close();
  } finally {
    fs.rmdirSync(layout);
    fs.writeFileSync(layout, kept);
  }
});

test('a Wine prefix typed with ~ is taken: the game is found a few folders down in its drive_c', async () => {
  const prefix = path.join(s.sandbox.env.HOME, 'Prefixes', 'star citizen');
  const hotfix = path.join(prefix, 'drive_c', 'Program Files', 'Roberts Space Industries', 'StarCitizen', 'HOTFIX');
  fs.mkdirSync(path.join(hotfix, 'Bin64'), { recursive: true });
  fs.mkdirSync(path.join(prefix, 'drive_c', 'windows', 'system32'), { recursive: true });
  const page = await openView(s.browser, s.host.base + '/');
  await page.fill('#scFolderIn', '~/Prefixes/star citizen');
  await page.click('#scAdd');
  assert.deepEqual(await waitMsg(page, /^Folder added/, 'scAddMsg'), ['Folder added.', 'ok']);
  await page.waitForFunction(() => [...document.querySelectorAll('#scInstallRows tr')].some((tr) => tr.cells[0].textContent === 'HOTFIX'));
  assert.deepEqual((await installRows(page)).find((r) => r[0] === 'HOTFIX'), ['HOTFIX', hotfix, 'Not yet', '0']);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});
