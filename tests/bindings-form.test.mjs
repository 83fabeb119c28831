// "Turn your filled form into a layout" end to end: forms filled with pdf-lib
// and with pdftk, read in Chromium, recognised, reviewed, fixed and installed
// into a fixture game folder through the real host and the project's store.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import { PDFDocument } from 'pdf-lib';

import { DIST, XSS, bindingsSession, blankForm, fillWithPdfLib, fillWithPdftk, giveFile, message, openView, reloaded, reviewRows } from './bindings-session.mjs';

const s = bindingsSession({ channels: ['LIVE', 'PTU'] });
const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const PICK_FIRST = 'Pick an action for every row marked “Pick one” first.';

const X56 = {
  S_TRG: 'Weapons: Fire guns group 1', // exact
  S_Y: 'pitch', // exact, short form
  S_A: 'Lauch misiles', // a typo: a guess
  S_B: 'pizza delivery', // nothing close: pick one
};

async function buttonsState(page) {
  return page.evaluate(() => ['scInstall', 'scSave'].map((id) => {
    const b = document.getElementById(id);
    return [b.disabled, b.getAttribute('title')];
  }));
}

test('the layout road: a pdf-lib form is dropped, reviewed, fixed and installed twice; the console command is shown', async () => {
  const context = await s.browser.newContext({ viewport: { width: 1400, height: 1000 } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: s.host.base });
  const page = await openView(s.browser, s.host.base + '/', { context });
  await page.waitForFunction(() => document.querySelectorAll('#scTarget option').length === 2);

  await giveFile(page, 'my-x56.pdf', await fillWithPdfLib('x56', X56), { drop: true });
  assert.equal(await message(page), null);
  assert.equal(await page.textContent('#scKitName'), 'Logitech X56 HOTAS');
  assert.equal(await page.textContent('#scSummary'), '2 exact, 1 to check, 1 to pick, 60 unbound');
  const rows = await reviewRows(page);
  assert.equal(rows.length, 4);
  assert.equal(rows[0][0], 'Stick: Trigger TRG (1)');
  assert.deepEqual(rows.map((r) => r.slice(1)), [
    ['Weapons: Fire guns group 1', 'Weapons: Fire guns group 1', 'Exact'],
    ['Lauch misiles', 'Missiles: Launch missiles', 'Check this'],
    ['pizza delivery', '', 'Pick one'],
    ['pitch', 'Flight: Pitch', 'Exact'],
  ]);
  // the unmatched row offers a placeholder and only button actions
  const pick = page.locator('#scRows tr', { hasText: 'pizza delivery' }).locator('select');
  // a row's list is filled when it is opened
  assert.equal(await pick.locator('option').count(), 1);
  await pick.focus();
  assert.ok(await pick.locator('option').count() > 50);
  assert.equal(await pick.locator('option[disabled]').textContent(), 'Choose an action…');
  assert.equal(await pick.locator('option[value="Flight: Pitch"]').count(), 0);
  assert.deepEqual(await buttonsState(page), [[true, PICK_FIRST], [true, PICK_FIRST]]);
  await page.addScriptTag({ path: AXE });
  const findings = await page.evaluate(async () => (await axe.run('#scView')).violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical').map((v) => v.id));
  assert.deepEqual(findings, []);

  // output lines: name from the kit, LIVE chosen
  assert.equal(await page.inputValue('#scProfile'), 'X56_Layout');
  assert.equal(await page.textContent('#scFileName'), 'layout_X56_Layout.xml');
  assert.equal(await page.textContent('#scCommand'), 'pp_rebindkeys layout_X56_Layout');
  const mappings = path.join(s.game.live, 'user', 'client', '0', 'controls', 'mappings');
  assert.equal(await page.textContent('#scFolder'), mappings);

  await pick.selectOption('Weapons: Fire guns group 2');
  assert.equal(await page.evaluate(() => document.activeElement.closest('tr').cells[1].textContent), 'pizza delivery', 'focus stays on the row');
  const fixed = (await reviewRows(page))[2];
  assert.deepEqual(fixed.slice(1), ['pizza delivery', 'Weapons: Fire guns group 2', 'Confirmed']);
  assert.deepEqual(await buttonsState(page), [[false, null], [false, null]]);
  assert.equal(await page.textContent('#scSummary'), '3 exact, 1 to check, 0 to pick, 60 unbound');

  // typing renames file and command at once
  await page.fill('#scProfile', 'My Sticks');
  assert.equal(await page.textContent('#scFileName'), 'layout_My_Sticks.xml');
  assert.equal(await page.textContent('#scCommand'), 'pp_rebindkeys layout_My_Sticks');

  await page.click('#scCopy');
  await page.waitForFunction(() => document.getElementById('scCopy').textContent === 'Copied');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'pp_rebindkeys layout_My_Sticks');

  await page.click('#scInstall');
  await page.waitForFunction(() => !document.getElementById('scResult').hidden);
  const target = path.join(mappings, 'layout_My_Sticks.xml');
  assert.deepEqual(await message(page, '#scResult'), [`Installed ${target}. In game, press ~ and run pp_rebindkeys layout_My_Sticks, or pick it under Options, Keybindings, Control Profiles.`, 'ok']);
  const xml = fs.readFileSync(target, 'utf8');
  assert.match(xml, /^<ActionMaps /);
  for (const input of ['js1_button1', 'js1_button2', 'js1_button3']) assert.ok(xml.includes(`input="${input}"`), input);
  await page.waitForFunction(() => document.querySelector('#scInstallRows tr td:nth-child(4)')?.textContent === '1');

  await page.click('#scInstall');
  await page.waitForFunction(() => document.getElementById('scResult').textContent.includes('backed up'));
  const [text, kind] = await message(page, '#scResult');
  const backup = text.match(/The old file was backed up first \((.+?-before-install\.zip)\)\./)[1];
  assert.equal(kind, 'ok');
  assert.equal(text, `Installed ${target}. The old file was backed up first (${backup}). In game, press ~ and run pp_rebindkeys layout_My_Sticks, or pick it under Options, Keybindings, Control Profiles.`);
  await page.waitForFunction((name) => [...document.querySelectorAll('#scBackupRows .scName')].some((e) => e.textContent === name), backup);
  const row = page.locator('#scBackupRows tr', { hasText: backup });
  assert.equal(await row.locator('td').nth(1).textContent(), 'LIVE (before an install)');

  // Save XML file downloads what build gave, and says where to copy it.
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#scSave')]);
  assert.equal(download.suggestedFilename(), 'layout_My_Sticks.xml');
  assert.equal(fs.readFileSync(await download.path(), 'utf8'), xml);
  assert.deepEqual(await message(page, '#scResult'), [`Saved layout_My_Sticks.xml to your Downloads. Copy it into ${mappings}, then run pp_rebindkeys layout_My_Sticks in the game console.`, 'ok']);

  // "Open that folder" asks the host, which opens it without a word.
  const opened = page.waitForResponse('**/api/open');
  await page.click('#scOpen');
  assert.equal((await opened).status(), 200);
  assert.deepEqual(page.kvnErrors, []);
  await context.close();
});

test('a pdftk form is recognised as its kit; the typed profile name is kept; the install list keeps its position', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  await page.waitForFunction(() => document.querySelectorAll('#scTarget option').length === 2);
  await giveFile(page, 'x.pdf', await fillWithPdfLib('x56', { S_TRG: 'boost' }));
  await page.fill('#scProfile', 'Kept_Name');
  const pdf = fillWithPdftk('t16-hotas', { S_B1: 'Fire guns group 1', S_B2: 'boots' }, s.sandbox.dir);
  await giveFile(page, 'T16.PDF', pdf, { type: '' });
  assert.equal(await page.textContent('#scKitName'), 'Thrustmaster T.16000M + TWCS throttle');
  assert.deepEqual((await reviewRows(page)).map((r) => r.slice(1)), [
    ['Fire guns group 1', 'Weapons: Fire guns group 1', 'Exact'],
    ['boots', 'Flight: Boost', 'Check this'],
  ]);
  assert.equal(await page.inputValue('#scProfile'), 'Kept_Name');
  assert.equal(await page.textContent('#scFileName'), 'layout_Kept_Name.xml');
  // choosing PTU shows its folder; a refresh of the installs keeps PTU
  assert.deepEqual(await page.$$eval('#scTarget option', (o) => o.map((e) => e.textContent)),
    [`LIVE — ${s.game.live}`, `PTU — ${path.join(s.game.root, 'PTU')}`]);
  await page.selectOption('#scTarget', '1');
  const ptu = path.join(s.game.root, 'PTU', 'user', 'client', '0', 'controls', 'mappings');
  assert.equal(await page.textContent('#scFolder'), ptu);
  await reloaded(page, () => page.click('#scRefresh'));
  assert.equal(await page.textContent('#scFolder'), ptu);
  // Choosing "Unbound" for a typed row keeps it listed; Clear drops the review.
  await page.locator('#scRows select').first().focus();
  await page.locator('#scRows select').first().selectOption('Unbound');
  assert.deepEqual((await reviewRows(page))[0].slice(2), ['Unbound', 'Confirmed']);
  await page.click('#scClear');
  assert.equal(await page.isHidden('#scReview'), true);
  assert.deepEqual(await message(page), ['Cleared. Your form was never uploaded and nothing was kept.', 'ok']);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('a button action written on an axis waits for a pick; "none" clears a control, and the layout takes the game\'s defaults off it', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  await page.waitForFunction(() => document.querySelectorAll('#scTarget option').length === 2);
  await giveFile(page, 'x.pdf', await fillWithPdfLib('x56', { S_TRG: 'fire guns', S_A: 'none', S_X: 'boost' }));
  assert.deepEqual((await reviewRows(page)).map((r) => r.slice(1)), [
    ['fire guns', 'Weapons: Fire guns group 1', 'Exact'],
    ['none', 'Clear (no action)', 'Exact'],
    ['boost', '', 'Pick one'],
  ]);
  const axis = page.locator('#scRows tr', { hasText: 'boost' }).locator('select');
  assert.equal(await axis.locator('option:checked').textContent(), 'Boost (a button action, not for this control)');
  assert.equal(await page.textContent('#scSummary'), '2 exact, 0 to check, 1 to pick, 61 unbound');
  assert.deepEqual(await buttonsState(page), [[true, PICK_FIRST], [true, PICK_FIRST]]);
  // Its list offers axes only, with what the player named shown first.
  await axis.focus();
  assert.equal(await axis.locator('option[value="Flight: Boost"]').count(), 0);
  assert.equal(await axis.locator('option').first().textContent(), 'Boost (a button action, not for this control)');
  await axis.selectOption('Flight: Roll');
  assert.deepEqual((await reviewRows(page))[2].slice(2), ['Flight: Roll', 'Confirmed']);
  assert.deepEqual(await buttonsState(page), [[false, null], [false, null]]);
  // "Clear (no action)" stands alone in every list, like "Unbound".
  const cleared = page.locator('#scRows tr', { hasText: 'none' }).locator('select');
  await cleared.focus();
  assert.deepEqual(await cleared.locator(':scope > option').evaluateAll((o) => o.map((e) => e.value)), ['Unbound', 'Clear (no action)']);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#scSave')]);
  const xml = fs.readFileSync(await download.path(), 'utf8');
  assert.match(xml, /<action name="v_roll">\s*<rebind input="js1_x"\/>/);
  assert.match(xml, /<action name="v_weapon_cycle_missile_fwd">\s*<rebind input="js1_ "\/>/);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

// A form whose fields are none of any kit's boxes.
async function foreignForm() {
  const doc = await PDFDocument.create();
  const page = doc.addPage();
  const field = doc.getForm().createTextField('Name');
  field.setText('Flight: Pitch');
  field.addToPage(page, { x: 20, y: 20 });
  return Buffer.from(await doc.save());
}

test('forms that give no review say why; an earlier review stays (a file that is no PDF: the next test)', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  await giveFile(page, 'x.pdf', await fillWithPdfLib('x56', { S_TRG: 'boost' }));
  assert.equal(await page.isVisible('#scReview'), true);

  const encrypted = path.join(s.sandbox.dir, 'encrypted.pdf');
  const plain = path.join(s.sandbox.dir, 'plain.pdf');
  fs.writeFileSync(plain, await fillWithPdfLib('xbox', { GP_A_CROSS: 'boost' }));
  execFileSync('pdftk', [plain, 'output', encrypted, 'owner_pw', 'secret', 'allow', 'printing'], { stdio: 'pipe' });
  const noBoxes = 'This PDF has no Halvorn Star Citizen layout boxes in it. Get the blank form above, fill it in, save it, and try again.';
  const cases = [
    ['blank X56 form', 'blank.pdf', blankForm('x56'), 'application/pdf',
      ['This Logitech X56 HOTAS form is still blank. Pick or type an action in its boxes, save the PDF, then drop it here again.', 'warn']],
    ['form of another program', 'other.pdf', await foreignForm(), 'application/pdf', [noBoxes, 'bad']],
    ['PDF without a form', 'plain.pdf', Buffer.from(await (await PDFDocument.create()).save()), 'application/pdf', [noBoxes, 'bad']],
  ];
  for (const [what, name, bytes, type, want] of cases) {
    await giveFile(page, name, bytes, { type });
    assert.deepEqual(await message(page), want, what);
    assert.equal(await page.textContent('#scKitName'), 'Logitech X56 HOTAS', what);
  }
  // An encrypted form loads (pdf-lib reads it without decrypting), but its
  // box names are encrypted strings: no kit knows them.
  await giveFile(page, 'encrypted.pdf', fs.readFileSync(encrypted));
  assert.deepEqual(await message(page), [noBoxes, 'bad']);
  assert.equal(await page.textContent('#scKitName'), 'Logitech X56 HOTAS');
  // A damaged file is refused with an error.
  await giveFile(page, 'damaged.pdf', Buffer.from('%PDF-1.7\n' + 'garbage '.repeat(40)));
  const [damaged, kind] = await message(page);
  assert.equal(kind, 'bad');
  assert.ok(damaged.length > 0 && damaged !== 'Reading your form…', damaged);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('a file that is no PDF form says so in the words for its system and retires the review before it', async () => {
  const NOT_PDF = /^“notes\.pdf” isn't a PDF form, whatever its name says\. Drop the Halvorn form you filled in and saved from your PDF program\.\nDetails: Failed to parse PDF document .*No PDF header found$/s;
  const cases = [
    // system the host names, file name, bytes, type, message
    ['linux', 'notes.pdf', Buffer.from('hello'), 'application/pdf', NOT_PDF],
    ['windows', 'notes.pdf', Buffer.from('hello'), 'application/pdf', /^Failed to parse PDF document .*No PDF header found$/s],
    ['linux', 'notes.txt', Buffer.from('hello'), 'text/plain', /^That isn't a PDF\. Drop the filled-in Halvorn form\.$/],
  ];
  for (const [system, name, bytes, type, want] of cases) {
    const what = `${system}, ${name}`;
    const context = await s.browser.newContext({ viewport: { width: 1400, height: 1000 } });
    if (system === 'windows') {
      await context.route('**/api/system', (route) => route.fulfill({ status: 200, contentType: 'application/json', body: '{"system":"windows"}' }));
    }
    const page = await openView(s.browser, s.host.base + '/', { context });
    await page.waitForFunction(() => document.querySelectorAll('#scTarget option').length === 2);
    await giveFile(page, 'x.pdf', await fillWithPdfLib('x56', { S_TRG: 'boost' }));
    assert.equal(await page.isEnabled('#scInstall'), true, what);
    await giveFile(page, name, bytes, { type });
    const [text, kind] = await message(page);
    assert.match(text, want, what);
    assert.equal(kind, 'bad', what);
    // nothing of the earlier form is left to install
    assert.equal(await page.isHidden('#scReview'), true, what);
    assert.equal(await page.textContent('#scKitName'), '', what);
    assert.equal(await page.evaluate(() => document.getElementById('scRows').children.length), 0, what);
    // the message line sits above the drop zone
    assert.ok(await page.$eval('#scMsg', (m) => m.getBoundingClientRect().bottom <= document.getElementById('scDrop').getBoundingClientRect().top), what);
    assert.deepEqual(page.kvnErrors, [], what);
    await context.close();
  }
});

test('a box value and a host error with markup in them render as text; a conflict is named', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  await page.waitForFunction(() => document.querySelectorAll('#scTarget option').length === 2);
  await giveFile(page, 'x.pdf', await fillWithPdfLib('x56', { S_TRG: XSS, S_A: 'boost', S_B: 'Flight: Boost' }));
  const rows = await reviewRows(page);
  assert.deepEqual(rows[0].slice(1), [XSS, '', 'Pick one']);
  assert.deepEqual(await message(page, '#scConflicts'),
    ['The same action is on two controls, so the second one is skipped: Boost on Stick: Button B (3) (kept on Stick: Button A (2))', 'warn']);
  await page.locator('#scRows select').first().focus();
  await page.locator('#scRows select').first().selectOption('Unbound');
  // The row set to Unbound keeps showing what was typed.
  assert.equal((await reviewRows(page))[0][3], 'Confirmed');
  await page.route('**/api/sc/install', (route) => route.fulfill({ status: 400, contentType: 'application/json', body: JSON.stringify({ error: XSS }) }));
  // A failed install refreshes the lists too: it may have left a safety backup.
  const listed = Promise.all(['**/api/sc/installs', '**/api/sc/backups'].map((url) => page.waitForRequest(url)));
  await page.click('#scInstall');
  await page.waitForFunction(() => document.getElementById('scResult').classList.contains('bad'));
  assert.deepEqual(await message(page, '#scResult'), [XSS, 'bad']);
  await listed;
  assert.equal(await page.$$eval('#scView img', (l) => l.length), 0);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('two kits that read a form equally well: the earlier kit in the table wins', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  // The SOL-R 2 generator made to know exactly the X56 boxes.
  const x56 = fs.readFileSync(path.join(DIST, 'assets/js/sc-x56-generator.js'), 'utf8');
  await page.route('**/gen/solr2.js*', (route) => route.fulfill({ status: 200, contentType: 'text/javascript',
    body: x56.replaceAll('HVX56', 'HVSOLR2') }));
  await giveFile(page, 'x.pdf', await fillWithPdfLib('x56', { S_TRG: 'boost' }));
  assert.equal(await page.textContent('#scKitName'), 'Logitech X56 HOTAS');
  assert.equal(await page.evaluate(() => Object.keys(HVSOLR2.DATA.controls).join() === Object.keys(HVX56.DATA.controls).join()), true);
  await page.close();
});

test('a list box with two selections, the second blank, reads as the first', async () => {
  const doc = await PDFDocument.create();
  const pdfPage = doc.addPage();
  const list = doc.getForm().createOptionList('S_TRG');
  list.addOptions(['Flight: Boost', ' ']);
  list.enableMultiselect();
  list.select(['Flight: Boost', ' ']);
  list.addToPage(pdfPage, { x: 20, y: 20 });
  const page = await openView(s.browser, s.host.base + '/');
  await giveFile(page, 'list.pdf', Buffer.from(await doc.save()));
  assert.equal(await page.textContent('#scKitName'), 'Logitech X56 HOTAS');
  assert.deepEqual(await reviewRows(page), [['Stick: Trigger TRG (1)', 'Flight: Boost', 'Flight: Boost', 'Exact']]);
  await page.close();
});
