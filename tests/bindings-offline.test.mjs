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
    // a blank form: what happened and what to do first, the transfer's own line after it
    await getForm(page);
    const [said, kind] = await message(page);
    assert.equal(kind, 'bad');
    const [words, details] = said.split('\n');
    assert.equal(words, `Could not get the blank form: Korvane can't reach the store (${store.storeHost}). Check the internet ` +
      'connection, then try again. Once a form has come, Korvane keeps a copy and opens that when the store can\'t be reached.');
    assert.match(details, new RegExp(`^Details: GET https://${store.storeHost.replace(/\./g, '\\.')}/downloads/starcitizen/Halvorn-X56-StarCitizen-BlankForm\\.pdf: `));
    assert.deepEqual(page.kvnErrors, []);
    await page.close();
  } finally {
    await host.stop();
  }
});

// Clicks the X56 kit's "Get blank form" and waits for its message: one that
// says good or bad and is not the line shown before the click.
async function getForm(page) {
  const before = await page.textContent('#scMsg');
  await page.click('#scKits .scKit[data-kit="x56"] button[data-form]');
  await page.waitForFunction((old) => {
    const msg = document.getElementById('scMsg');
    return (msg.classList.contains('bad') || msg.classList.contains('ok')) && msg.textContent !== old;
  }, before);
}

test('a store that sends something other than the form: try again later, with what it sent', async () => {
  const sandbox = makeSandbox('korvane-sc-');
  const store = await startStore(sandbox.dir, { mode: 'html' });
  const host = await startBindingsHost({ store, sandbox });
  const browser = await launch();
  try {
    const page = await openView(browser, host.base + '/');
    await getForm(page);
    assert.deepEqual(await message(page), [`Could not get the blank form: the store (${store.storeHost}) sent something other ` +
      `than the form, so nothing was saved. Try again later.\nDetails: ${store.storeHost} did not send a PDF`, 'bad']);
    // the details stand on a line of their own
    assert.equal(await page.$eval('#scMsg', (el) => getComputedStyle(el).whiteSpace), 'pre-line');
    assert.deepEqual(page.kvnErrors, []);
    await page.close();
  } finally {
    await browser.close();
    await host.stop();
    await store.stop();
  }
});
