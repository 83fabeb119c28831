// A layout install whose write fails (the host under the injected-failure
// shim of tests/failing-io): the page says why, and lists the safety backup
// the host made before the write, as it lists every backup.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { fillWithPdfLib, gameTree, giveFile, launch, message, openView, startBindingsHost, startStore } from './bindings-session.mjs';
import { makeSandbox, ROOT } from './host.mjs';

const SHIM = path.join(ROOT, 'build', 'native', 'libkvn_fail_shim.so');

test('a failed install says why and lists the "before an install" backup it left', async () => {
  const sandbox = makeSandbox('korvane-sc-');
  const store = await startStore(sandbox.dir);
  const game = gameTree(sandbox.dir);
  const mappings = path.join(game.live, 'user', 'client', '0', 'controls', 'mappings');
  fs.mkdirSync(mappings, { recursive: true });
  // a layout of that name is there already, so the host backs up first
  fs.writeFileSync(path.join(mappings, 'layout_X56_Layout.xml'), '<ActionMaps profileName="old"/>');
  // every write into the mappings folder fails, as in a folder the player may not write
  Object.assign(sandbox.env, { LD_PRELOAD: SHIM, KVN_FAIL_OP: 'write', KVN_FAIL_AT: '1', KVN_FAIL_TIMES: '0',
    KVN_FAIL_ERRNO: 'EACCES', KVN_FAIL_MATCH: `${path.sep}mappings${path.sep}` });
  const host = await startBindingsHost({ store, games: [game.parent], sandbox });
  const browser = await launch();
  try {
    const page = await openView(browser, host.base + '/');
    await page.waitForFunction(() => document.querySelectorAll('#scTarget option[value="0"]').length === 1);
    assert.equal(await page.isVisible('#scNoBackup'), true);
    await giveFile(page, 'x56.pdf', await fillWithPdfLib('x56', { S_TRG: 'Weapons: Fire guns group 1' }));
    await page.click('#scInstall');
    await page.waitForFunction(() => document.getElementById('scResult').classList.contains('bad'));
    const [said] = await message(page, '#scResult');
    assert.match(said, /^Could not save it there: could not write .*: Permission denied.* Save the XML and copy it in instead\.$/);
    await page.waitForFunction(() => document.querySelectorAll('#scBackupRows tr').length === 1);
    assert.match(await page.textContent('#scBackupRows .scName'), /^SC-LIVE-\d{8}-\d{6}-before-install\.zip$/);
    assert.equal(await page.textContent('#scBackupRows td:nth-child(2)'), 'LIVE (before an install)');
    assert.equal(fs.readFileSync(path.join(mappings, 'layout_X56_Layout.xml'), 'utf8'), '<ActionMaps profileName="old"/>');
    assert.deepEqual(page.kvnErrors, []);
    await page.close();
  } finally {
    await browser.close();
    await host.stop();
    await store.stop();
  }
});
