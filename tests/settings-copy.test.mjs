// The settings view without a shared folder: a copy saved on PC A is added
// on PC B and ends up chosen; values from backups and folders render as
// text; stand-alone the view is inert.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { ROOT } from './host.mjs';
import { addGame, backupList, launch, openView, shot, startPc, textOf, waitText } from './settings-pcs.mjs';

const FILES = {
  'user/client/0/Profiles/default/actionmaps.xml': '<ActionMaps version="1"/>',
  'user.cfg': 'r_DisplayInfo = 0\n',
};
// Markup in values that come from backups, PC names and folders.
const MARKUP_PC = '<img src=x onerror="window.pwned=1">';
const MARKUP_NAME = '<i>A</i> & "B"';
const MARKUP_FOLDER = 'R&D <b>"Games"</b>';

let browser, tmp;
before(async () => {
  browser = await launch();
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-copy-'));
});
after(async () => {
  await browser?.close();
  fs.rmSync(tmp, { recursive: true, force: true });
});

// A settings backup zip as another program would hand it over, whose
// metadata carries markup.
function markupZip() {
  const file = path.join(tmp, 'SC-LIVE-20300101-100000-settings.zip');
  const meta = JSON.stringify({ kind: 'settings', channel: 'LIVE', pc: MARKUP_PC, computer: '<b>rig</b>', note: 'settings', when: '2030-01-01T10:00:00Z' });
  execFileSync('/usr/bin/python3', ['-c', `
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('korvane.json', sys.argv[2])
    z.writestr('user.cfg', 'r_DisplayInfo = 2\\n')
`, file, meta]);
  return file;
}

async function noInjectedMarkup(page) {
  assert.equal(await page.$$eval('#setView img, #setView i, #setView script', (els) => els.length), 0);
  assert.equal(await page.evaluate(() => window.pwned), undefined);
}

test('a copy saved on PC A is added on PC B and ends up chosen; values render as text', async () => {
  let copy, copyName;
  const a = await startPc('pc-a-host');
  try {
    await addGame(a, FILES);
    await a.api('/api/sc/settings/config', { pcName: MARKUP_NAME });
    const context = await browser.newContext({ acceptDownloads: true });
    const page = await openView(context, a);
    assert.equal(await textOf(page, '#setPcName'), MARKUP_NAME);
    assert.equal(await textOf(page, '#setBackup'), 'Back up ' + MARKUP_NAME);
    await page.click('#setBackup');
    await waitText(page, '#setAMsg', /^Backed up/);
    assert.equal(await textOf(page, '#setAMsg'), `Backed up ${MARKUP_NAME} (LIVE): bindings (1), user.cfg (1). It is saved on this PC only. ` +
      'Click "Save a copy" in the list below and move the zip to the other PC, then use "Add a backup file" there.');
    await page.waitForSelector('#setRows button[data-copy]');
    copyName = await page.getAttribute('#setRows button[data-copy]', 'data-copy');
    assert.equal(await textOf(page, '#setRows tr td:nth-child(5)'), 'This PC');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#setRows button[data-copy]')]);
    assert.equal(download.suggestedFilename(), copyName);
    copy = path.join(tmp, copyName);
    await download.saveAs(copy);
    assert.ok(fs.readFileSync(copy).equals(fs.readFileSync(path.join(a.local, copyName))));
    await waitText(page, '#setTMsg', /^Saved /);
    assert.equal(await textOf(page, '#setTMsg'), `Saved ${copyName} to your Downloads. Copy it to the other PC and use "Add a backup file" there.`);
    await noInjectedMarkup(page);
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    await a.stop();
  }

  const b = await startPc('pc-b-host');
  try {
    const game = await addGame(b, FILES, MARKUP_FOLDER);
    await b.api('/api/sc/settings/config', { pcName: 'PC B' });
    await b.api('/api/sc/settings/backup', { path: game.installs[0].path });
    const context = await browser.newContext();
    const page = await openView(context, b);
    const ownName = await page.inputValue('#setBList');

    // An import shows the backup's PC as text and chooses it; while it
    // runs, "Add a backup file" shows that it works and cannot be pressed.
    let release;
    const held = new Promise((r) => { release = r; });
    await page.route('**/api/sc/settings/import?*', async (route) => { await held; await route.continue().catch(() => {}); });
    await page.setInputFiles('#setImportFile', markupZip());
    await page.waitForSelector('#setImport.busy:disabled');
    release();
    await page.unroute('**/api/sc/settings/import?*');
    await waitText(page, '#setTMsg', /^Added the backup from /);
    assert.equal(await textOf(page, '#setTMsg'), `Added the backup from ${MARKUP_PC}. It is selected under Restore onto this PC.`);
    await page.waitForFunction(() => document.getElementById('setBList').value === 'SC-LIVE-20300101-100000-settings.zip');

    // A's copy is older than the markup backup, so only the import's own
    // choice picks it; that holds even when the reload is slow.
    await page.selectOption('#setBList', ownName);
    await page.route('**/api/sc/settings/state', async (route) => {
      await new Promise((r) => setTimeout(r, 1500));
      await route.continue().catch(() => {});
    });
    await page.setInputFiles('#setImportFile', copy);
    await waitText(page, '#setTMsg', new RegExp('^Added the backup from ' + MARKUP_NAME.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')));
    // Chosen by the PC it was made on: A's backup and B's own may share a
    // name (made in the same second), and then the import renames the copy.
    await page.waitForFunction((label) => {
      const chosen = document.getElementById('setBList').selectedOptions[0];
      return chosen && chosen.parentElement.label === label;
    }, 'Made on ' + MARKUP_NAME);
    await page.unroute('**/api/sc/settings/state');
    assert.equal(await page.inputValue('#setImportFile'), '');

    const groups = await backupList(page);
    assert.deepEqual(groups.map((g) => g.label), [`Made on ${MARKUP_PC}`, `Made on ${MARKUP_NAME}`, 'Made on PC B (this PC)']);
    const rows = await page.$$eval('#setRows tr', (trs) => trs.map((tr) => tr.cells[0].innerText.replace(/\s+/g, ' ').trim()));
    assert.deepEqual(rows.sort(), [`${MARKUP_NAME} other PC`, `${MARKUP_PC} other PC`, 'PC B this PC'].sort());
    assert.match(await textOf(page, '#setBInstall'), new RegExp('LIVE {3}.*' + 'R&D <b>"Games"</b>'.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&')));

    await page.click(`#setRows button[data-restore="SC-LIVE-20300101-100000-settings.zip"]`);
    assert.equal(await page.inputValue('#setBList'), 'SC-LIVE-20300101-100000-settings.zip');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'setReview');
    await page.click('#setReview');
    await page.waitForSelector('#setRestoreNow');
    assert.match(await textOf(page, '.setFromTo'), new RegExp('^FROM\\s+' + MARKUP_PC.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&')));
    assert.match(await page.getAttribute('.setFiles code', 'title'), /R&D <b>"Games"<\/b>/);
    await noInjectedMarkup(page);
    await shot(page, 'view-markup');
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    await b.stop();
  }
});

test('stand-alone, the view says it needs the app and every control is disabled', async () => {
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (r) => { if (!r.url().startsWith('file:') && !r.url().startsWith('data:')) requests.push(r.url()); });
  await page.goto('file://' + path.join(ROOT, 'build', 'native', 'page', 'index.html'));
  await page.click('.views button[data-view="set"]');
  assert.equal(await textOf(page, '#setAlone'), 'Backing up and restoring settings needs the Windows app (Korvane.exe).');
  const enabled = await page.$$eval('#setView button, #setView select, #setView input', (els) => els.filter((e) => !e.disabled).map((e) => e.id || e.value));
  assert.deepEqual(enabled, []);
  await shot(page, 'view-standalone');
  assert.equal(await page.locator('#setRunning').isVisible(), false);
  assert.deepEqual(requests, []);
  await page.close();
});
