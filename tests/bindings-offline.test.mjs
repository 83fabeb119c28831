// The form card without the store: generators the host cached earlier still
// read a form; without any cached generator the page says how to get them. A
// PC without Star Citizen gets the empty notes and no install button.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { fillWithPdfLib, giveFile, launch, message, openView, reviewRows, startBindingsHost, startStore } from './bindings-session.mjs';
import { makeSandbox } from './host.mjs';

const FORM = { S_TRG: 'Weapons: Fire guns group 1' };

// One Chromium for the file.
let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

test('generators cached while the store was up read a form once it is gone; no install: notes and no install button', async () => {
  const sandbox = makeSandbox('korvane-sc-');
  const store = await startStore(sandbox.dir);
  const host = await startBindingsHost({ store, sandbox });
  try {
    let page = await openView(browser, host.base + '/');
    assert.equal(await page.isVisible('#scNoInstall'), true);
    assert.equal(await page.isVisible('#scNoBackup'), true);
    await giveFile(page, 'x56.pdf', await fillWithPdfLib('x56', FORM));
    assert.equal(await page.textContent('#scKitName'), 'Logitech X56 HOTAS');
    assert.deepEqual(await page.$$eval('#scTarget option', (o) => o.map((e) => [e.value, e.textContent])),
      [['', 'No install found: save the XML instead, or add your folder below']]);
    assert.deepEqual(await page.evaluate(() => ['scInstall', 'scOpen', 'scSave'].map((id) => document.getElementById(id).hidden)), [true, true, false]);
    assert.equal(await page.textContent('#scFolder'), 'C:\\Program Files\\Roberts Space Industries\\StarCitizen\\LIVE\\user\\client\\0\\controls\\mappings');
    await page.close();

    await store.stop();
    page = await openView(browser, host.base + '/');
    await giveFile(page, 'x56.pdf', await fillWithPdfLib('x56', FORM));
    assert.equal(await message(page), null);
    assert.deepEqual((await reviewRows(page)).map((r) => r.slice(2)), [['Weapons: Fire guns group 1', 'Exact']]);
    assert.deepEqual(page.kvnErrors, []);
    await page.close();
  } finally {
    await host.stop();
    await store.stop();
  }
});

test('with the store gone and nothing cached the page says how to get the generators', async () => {
  const sandbox = makeSandbox('korvane-sc-');
  const store = await startStore(sandbox.dir);
  await store.stop(); // its address now leads nowhere
  const host = await startBindingsHost({ store, sandbox });
  try {
    const page = await openView(browser, host.base + '/');
    await giveFile(page, 'x56.pdf', await fillWithPdfLib('x56', FORM));
    assert.deepEqual(await message(page), ["The XML generators couldn't be loaded. Connect to the internet once so Korvane can fetch them from halvorn.com (it keeps a copy for next time).", 'bad']);
    assert.equal(await page.isHidden('#scReview'), true);
    assert.deepEqual(page.kvnErrors, []);
    await page.close();
  } finally {
    await host.stop();
  }
});
