// The settings view end to end: PC A backs up into a shared folder, PC B
// sees it, reviews it and restores it; the review never runs a stale plan.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { waitFor } from './host.mjs';
import {
  addGame, backupList, launch, openView, sharedFolder, shot, startGame, startPc, textOf, waitText,
} from './settings-pcs.mjs';

const P = 'user/client/0/Profiles/default/';
// PC A's settings; PC B has the same bindings and menus, other options and
// USER.cfg, and neither the layout nor the character.
const A_FILES = {
  [P + 'actionmaps.xml']: '<ActionMaps version="1"><actionmap name="spaceship_movement"/></ActionMaps>',
  [P + 'attributes.xml']: '<Attributes><Attr name="FOV" value="95"/></Attributes>',
  'user/client/0/controls/mappings/layout_Sticks.xml': '<ActionMaps profileName="Sticks"/>',
  'user/client/0/customcharacters/Pilot.chf': Buffer.from([0, 1, 2, 3, 250, 251]),
  'user/client/0/frontend/Options.xml': '<Frontend/>',
  'user.cfg': 'r_DisplayInfo = 0\n',
};
const B_FILES = {
  [P + 'actionmaps.xml']: A_FILES[P + 'actionmaps.xml'],
  [P + 'attributes.xml']: '<Attributes><Attr name="FOV" value="70"/></Attributes>',
  'user/client/0/frontend/Options.xml': '<Frontend/>',
  'USER.cfg': 'r_DisplayInfo = 3\n',
};

let browser, shared;
before(async () => {
  browser = await launch();
  shared = sharedFolder();
});
after(async () => {
  await browser?.close();
  shared?.cleanup();
});

// Steps through the page on PC A: name, shared folder, backup.
async function backUpOnA() {
  const pc = await startPc('pc-a-host');
  try {
    const game = await addGame(pc, A_FILES);
    const context = await browser.newContext();
    const page = await openView(context, pc);
    assert.equal(await textOf(page, '#setPcName'), 'pc-a-host');
    assert.equal(await textOf(page, '#setComputer'), 'Computer name: pc-a-host (used as the name until you set one)');
    assert.equal(await textOf(page, '#setShareState'), 'Not set. Backups stay on this PC and you move them by hand.');
    assert.equal(await page.locator('#setShareOpen').isVisible(), false);
    assert.equal(await textOf(page, '#setLatest'), 'This PC has not been backed up yet.');

    await page.fill('#setNameIn', '  PC   A ');
    await page.click('#setNameSave');
    await waitText(page, '#setPcName', /^PC A$/);
    assert.equal(await textOf(page, '#setComputer'), 'Computer name: pc-a-host');
    assert.equal(await textOf(page, '#setBackup'), 'Back up PC A');

    await page.fill('#setShareIn', ` "${shared.dir}/" `);
    await page.click('#setShareUse');
    await waitText(page, '#setShareState', /^Backups are saved to and read from this folder\.$/);
    assert.equal(await page.getAttribute('#setShareState', 'class'), 'setShareState ok');
    assert.equal(await page.inputValue('#setShareIn'), shared.dir);
    assert.equal(await page.locator('#setShareOpen').isVisible(), true);
    assert.equal(await textOf(page, '#setDest'), 'Saves to the shared folder: ' + shared.dir);

    // "Open" and "Open this PC's backups folder" hand their folders to the shell.
    const opened = path.join(pc.sandbox.dir, 'opened.log');
    fs.writeFileSync(path.join(pc.sandbox.bin, 'xdg-open'), `#!/bin/sh\necho "$1" >> '${opened}'\n`, { mode: 0o755 });
    await page.click('#setShareOpen');
    await page.click('#setOpenLocal');
    const lines = () => (fs.existsSync(opened) ? fs.readFileSync(opened, 'utf8').trim().split('\n') : []);
    await waitFor(() => lines().length >= 2, 'both folders to be opened');
    assert.deepEqual(lines().sort(), [shared.dir, pc.local].sort());
    assert.equal(await page.locator('#setTMsg').isVisible(), false);

    // While the backup runs its button shows that it works and cannot be pressed again.
    let release;
    const held = new Promise((r) => { release = r; });
    await page.route('**/api/sc/settings/backup', async (route) => { await held; await route.continue().catch(() => {}); });
    await page.click('#setBackup');
    await page.waitForSelector('#setBackup.busy[aria-busy="true"]:disabled');
    release();
    await page.waitForSelector('#setBackup:not(.busy):enabled');
    await page.unroute('**/api/sc/settings/backup');
    await waitText(page, '#setAMsg', /^Backed up/);
    assert.equal(fs.readdirSync(shared.dir).length, 1);
    assert.equal(await textOf(page, '#setAMsg'), 'Backed up PC A (LIVE): bindings (2), game options (1), characters (1), ' +
      'menus (1), user.cfg (1). It is in the shared folder, so it will show up on your other PCs under "PC A".');
    await waitText(page, '#setLatest', /^Latest backup of this PC: .+ \(LIVE\)$/);
    await shot(page, 'view-a-backed-up');
    const made = fs.readdirSync(shared.dir);
    assert.equal(made.length, 1);
    assert.match(made[0], /^SC-LIVE-\d{8}-\d{6}-settings\.zip$/);
    assert.deepEqual(page.errors, []);
    await context.close();
    return { name: made[0], live: game.live };
  } finally {
    await pc.stop();
  }
}

test('PC A backs up into the shared folder and PC B restores it after a review', async (t) => {
  const fromA = await backUpOnA();
  const pc = await startPc('pc-b-host');
  const context = await browser.newContext();
  try {
    const game = await addGame(pc, B_FILES);
    await pc.api('/api/sc/settings/config', { shareDir: shared.dir });
    const page = await openView(context, pc);
    await page.fill('#setNameIn', 'PC B');
    await page.press('#setNameIn', 'Enter');
    await waitText(page, '#setPcName', /^PC B$/);

    await t.test('the backup shows under "Made on PC A" and is chosen', async () => {
      assert.deepEqual((await backupList(page)).map((g) => g.label), ['Made on PC A']);
      const [entry] = (await backupList(page))[0].options;
      assert.equal(entry.value, fromA.name);
      assert.equal(entry.selected, true);
      assert.match(entry.text, /^PC A: {3}.+ {3}LIVE {3}6 files$/);
      assert.equal(await page.$eval('#setBInstall', (s) => s.selectedOptions[0].textContent.split('\u00a0')[0]), 'LIVE');
      assert.equal(await textOf(page, '#setRows tr td:nth-child(5)'), 'Shared folder');
      assert.equal(await textOf(page, '#setRows tr td:first-child'), 'PC A other PC');
    });

    await t.test('own backups come after other PCs and do not change the choice', async () => {
      await page.click('#setBackup');
      await waitText(page, '#setAMsg', /^Backed up PC B \(LIVE\)/);
      await page.waitForFunction(() => document.querySelectorAll('#setBList optgroup').length === 2);
      const groups = await backupList(page);
      assert.deepEqual(groups.map((g) => g.label), ['Made on PC A', 'Made on PC B (this PC)']);
      assert.equal(await page.inputValue('#setBList'), fromA.name);
      // A review of this PC's own backup warns that it was made here.
      await page.selectOption('#setBList', groups[1].options[0].value);
      await page.click('#setReview');
      await waitText(page, '#setReviewBox', /This backup was made on this PC\. To move settings to a new PC, run this restore on the new PC instead\./);
    });

    await t.test('any change of side B drops the review, also one that arrives late', async () => {
      const reviewOf = async () => {
        await page.click('#setReview');
        await page.waitForSelector('#setRestoreNow');
      };
      const changes = [
        () => page.selectOption('#setBList', fromA.name),
        () => page.selectOption('#setBInstall', { index: 1 }),
        () => page.selectOption('#setBInstall', { index: 0 }),
        () => page.uncheck('#setParts input[value="characters"]'),
        () => page.check('#setParts input[value="characters"]'),
        () => page.click('#setCancel'),
      ];
      for (const change of changes) {
        await reviewOf();
        await change();
        assert.equal(await page.locator('#setReviewBox').isVisible(), false);
        assert.equal(await page.locator('#setRestoreNow').count(), 0);
      }
      // A preview answer that comes back after a box was unticked is not shown.
      let release;
      const held = new Promise((r) => { release = r; });
      await page.route('**/api/sc/settings/preview', async (route) => { await held; await route.continue().catch(() => {}); });
      await page.click('#setReview');
      await page.uncheck('#setParts input[value="usercfg"]');
      release();
      await page.waitForFunction(() => !document.getElementById('setReview').disabled);
      await page.unroute('**/api/sc/settings/preview');
      assert.equal(await page.locator('#setReviewBox').isVisible(), false);
      await page.check('#setParts input[value="usercfg"]');

      let sent = 0;
      page.on('request', (r) => { if (r.url().includes('/preview')) sent++; });
      for (const box of await page.$$('#setParts input')) await box.uncheck();
      await page.click('#setReview');
      assert.equal(await textOf(page, '#setBMsg'), 'Tick at least one thing to restore.');
      assert.equal(sent, 0);
      for (const box of await page.$$('#setParts input')) await box.check();
    });

    await t.test('while the game runs the review warns and "Restore now" is disabled', async () => {
      const running = await startGame(pc);
      try {
        await page.click('#setReview');
        await waitText(page, '#setReviewBox', /Star Citizen is running on this PC\. Close it before restoring\./);
        assert.equal(await page.isDisabled('#setRestoreNow'), true);
        await shot(page, 'review-running', '#setReviewBox');
        await page.click('.views button[data-view="test"]');
        await page.click('.views button[data-view="set"]');
        await page.waitForSelector('#setRunning', { state: 'visible' });
        assert.equal(await textOf(page, '#setRunning'), 'Star Citizen is running. Close it first: the game writes its settings ' +
          'when it exits, so a backup made now misses your latest changes and a restore would be undone.');
      } finally {
        await running.stop();
      }
      await page.click('.views button[data-view="test"]');
      await page.click('.views button[data-view="set"]');
      await page.waitForSelector('#setRunning', { state: 'hidden' });
      assert.equal(await page.isDisabled('#setRestoreNow'), false);
      assert.equal(await page.locator('#setReviewRunning').isVisible(), false);
    });

    await t.test('the review lists adds, replaces and sames, and the restore makes B equal A', async () => {
      await page.click('#setCancel');
      await page.click('#setReview');
      await page.waitForSelector('#setRestoreNow');
      assert.match(await textOf(page, '.setFromTo'), /^FROM\s+PC A\s+.+, LIVE\s+➜\s+TO \(THIS PC\)\s+PC B\s+LIVE at .+LIVE$/);
      assert.equal(await textOf(page, '.setCounts'), '6 files: 2 replaced, 2 added, 2 already the same. What is on this PC now is backed up first.');
      const lines = await page.$$eval('.setFiles li', (li) => li.map((l) => [l.querySelector('span').textContent, l.querySelector('code').textContent, l.querySelector('code').title]));
      // In byte order of the entry names: "user.cfg" before "user/".
      assert.deepEqual(lines.map(([word, file]) => word + ' ' + file), [
        'Replaces user.cfg',
        'Same, no change Profiles/default/actionmaps.xml',
        'Replaces Profiles/default/attributes.xml',
        'Adds controls/mappings/layout_Sticks.xml',
        'Adds customcharacters/Pilot.chf',
        'Same, no change frontend/Options.xml',
      ]);
      assert.equal(lines[0][2], path.join(game.live, 'USER.cfg'));
      await shot(page, 'review', '#setReviewBox');
      await shot(page, 'view-b-review');

      await page.click('#setRestoreNow');
      await waitText(page, '#setBMsg', /^Done\./);
      assert.equal(await textOf(page, '#setBMsg'), 'Done. Restored 6 files from PC A into PC B (LIVE). What was here before is ' +
        'saved as a "before a restore" backup. Start Star Citizen and log in. If the stick and throttle are swapped, see the note at the bottom.');
      assert.equal(await page.locator('#setReviewBox').isVisible(), false);
      for (const [rel, content] of Object.entries(A_FILES)) {
        const onB = path.join(game.live, rel === 'user.cfg' ? 'USER.cfg' : rel);
        assert.ok(fs.readFileSync(onB).equals(Buffer.from(content)), rel);
      }
      assert.ok(!fs.readdirSync(game.live).includes('user.cfg'), 'no second user.cfg');

      const safety = fs.readdirSync(pc.local).filter((n) => n.endsWith('-settings-before-restore.zip'));
      assert.equal(safety.length, 1);
      await page.waitForFunction((n) => !!document.querySelector(`#setBList option[value="${n}"]`), safety[0]);
      const own = (await backupList(page)).find((g) => g.label === 'Made on PC B (this PC)');
      assert.match(own.options.find((o) => o.value === safety[0]).text, /^PC B \(this PC\): .+ {3}LIVE {3}\(before a restore\) {3}4 files$/);
      const row = await page.locator('#setRows tr', { hasText: safety[0] }).innerText();
      assert.match(row, /before a restore/);
      // The safety backup is never the latest backup named on side A.
      assert.doesNotMatch(await textOf(page, '#setLatest'), /before/);
    });

    await t.test('a restore of one file says "file"', async () => {
      for (const box of await page.$$('#setParts input:not([value="usercfg"])')) await box.uncheck();
      await page.selectOption('#setBList', fromA.name);
      await page.click('#setReview');
      await waitText(page, '.setCounts', /^1 file: 0 replaced, 0 added, 1 already the same\./);
      await page.click('#setRestoreNow');
      await waitText(page, '#setBMsg', /^Done\. Restored 1 file from PC A into PC B \(LIVE\)\./);
      for (const box of await page.$$('#setParts input')) await box.check();
    });

    await t.test('a restore that fails part-way changes nothing, says so, drops its review and lists its safety backup', async () => {
      // A folder where the character goes: its move fails after USER.cfg and
      // the options were moved in, so those are put back.
      const cfg = path.join(game.live, 'USER.cfg');
      const chf = path.join(game.live, 'user/client/0/customcharacters/Pilot.chf');
      fs.writeFileSync(cfg, 'r_DisplayInfo = 2\n');
      fs.rmSync(chf);
      fs.mkdirSync(chf);
      const safeties = () => fs.readdirSync(pc.local).filter((n) => n.endsWith('-settings-before-restore.zip'));
      const before = safeties();
      try {
        await page.selectOption('#setBList', fromA.name);
        await page.click('#setReview');
        await page.waitForSelector('#setRestoreNow');
        await page.click('#setRestoreNow');
        await waitText(page, '#setBMsg', /^could not write /);
        // Linux words: the folder is writable, so no permission hint follows.
        assert.equal(await textOf(page, '#setBMsg'), `could not write ${chf}: Is a directory; nothing was changed`);
        assert.equal(await page.getAttribute('#setBMsg', 'class'), 'setMsg bad');
        assert.equal(fs.readFileSync(cfg, 'utf8'), 'r_DisplayInfo = 2\n');
        assert.equal(fs.readFileSync(path.join(game.live, P + 'attributes.xml'), 'utf8'), A_FILES[P + 'attributes.xml']);
        // No "Restore now" left to press as if nothing happened, and the new
        // safety backup is listed without a reload.
        assert.equal(await page.locator('#setReviewBox').isVisible(), false);
        assert.equal(await page.locator('#setRestoreNow').count(), 0);
        const made = safeties().filter((n) => !before.includes(n));
        assert.equal(made.length, 1);
        await page.waitForFunction((n) => !!document.querySelector(`#setBList option[value="${n}"]`), made[0]);
        assert.match(await page.locator('#setRows tr', { hasText: made[0] }).innerText(), /before a restore/);
      } finally {
        fs.rmdirSync(chf);
        fs.writeFileSync(chf, Buffer.from(A_FILES['user/client/0/customcharacters/Pilot.chf']));
      }
    });

    await t.test('a shared folder that disappears before the restore fails it and drops the review', async () => {
      await page.selectOption('#setBList', fromA.name);
      await page.click('#setReview');
      await page.waitForSelector('#setRestoreNow');
      const away = shared.dir + '-offline';
      fs.renameSync(shared.dir, away);
      try {
        await page.click('#setRestoreNow');
        await waitText(page, '#setBMsg', /^that backup is gone$/);
        assert.equal(await page.getAttribute('#setBMsg', 'class'), 'setMsg bad');
        // A failed restore leaves no "Restore now" to press again unreviewed.
        assert.equal(await page.locator('#setReviewBox').isVisible(), false);
        await page.click('.views button[data-view="test"]');
        await page.click('.views button[data-view="set"]');
        await waitText(page, '#setShareState', /^Set, but this PC can't reach it right now\. Check the path, or that your sync program \(Dropbox, Nextcloud, Syncthing\) is running\.$/);
        assert.equal(await page.getAttribute('#setShareState', 'class'), 'setShareState bad');
        assert.equal(await page.locator('#setShareOpen').isVisible(), false);
        await shot(page, 'view-b-share-gone');
        // The backup left the list with its folder, so its review went too.
        assert.equal(await page.locator(`#setBList option[value="${fromA.name}"]`).count(), 0);
        assert.equal(await page.locator('#setReviewBox').isVisible(), false);
      } finally {
        fs.renameSync(away, shared.dir);
      }
    });

    await t.test('clearing the shared folder shows "Not set" again', async () => {
      await page.fill('#setShareIn', '');
      await page.click('#setShareUse');
      await waitText(page, '#setShareState', /^Not set\. Backups stay on this PC and you move them by hand\.$/);
      assert.equal(await page.getAttribute('#setShareState', 'class'), 'setShareState mute');
      assert.match(await textOf(page, '#setDest'), /^Saves on this PC: /);
      assert.deepEqual(page.errors, []);
    });
  } finally {
    await context.close();
    await pc.stop();
  }
});
