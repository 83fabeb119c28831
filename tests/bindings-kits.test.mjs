// "Your controllers": which kits the plugged-in pads belong to, and the blank
// form and kit page buttons, against a real host and the project's store.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { bindingsSession, openView } from './bindings-session.mjs';

const s = bindingsSession();

const ALL = ['Logitech X56 HOTAS', 'Thrustmaster SOL-R 2 HOSAS', 'Thrustmaster SOL-R 4 HOTAS', 'Logitech G PRO Flight Yoke',
  'Xbox or PS5 controller', 'Thrustmaster T.16000M dual sticks', 'Thrustmaster T.16000M + TWCS throttle',
  'VIRPIL CDT-AeroMax + VMAX Prime', 'VIRPIL CDT-AeroMax dual sticks'];

// The cards as [name, found, second line, buttons].
const cards = (page) => page.$$eval('#scKits .scKit', (els) => els.map((el) => [
  el.querySelector('.scKitHead b').textContent,
  el.classList.contains('found') && !!el.querySelector('.pill.ok'),
  el.querySelector('.scKitSub').textContent,
  [...el.querySelectorAll('button')].map((b) => b.textContent),
]));
const found = async (page) => (await cards(page)).filter((c) => c[1]).map((c) => c[0]);

test('with no pad every kit is listed in order with its second line, and the note asks for a button', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  const list = await cards(page);
  assert.deepEqual(list.map((c) => c[0]), ALL);
  assert.ok(list.every((c) => !c[1]));
  assert.equal(list[1][2], 'Two SOL-R flight sticks');
  assert.equal(list[0][2], '');
  assert.deepEqual(list[4][3], ['Get Xbox form', 'Get PS5 form', 'Kit page']);
  assert.deepEqual(list[0][3], ['Get blank form', 'Kit page']);
  assert.equal(await page.textContent('#scKitNote'), 'Press a button on each controller so Korvane can see it. Every kit is listed below.');
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

// profile keys plugged in -> kits found, in table order
const OVERLAPS = [
  [['x56throttle'], ['Logitech X56 HOTAS']],
  [['solrR', 'solr6'], ['Thrustmaster SOL-R 4 HOTAS']],
  [['solrR', 'solr6', 'solrL'], ['Thrustmaster SOL-R 2 HOSAS', 'Thrustmaster SOL-R 4 HOTAS']],
  [['t16r', 'twcs'], ['Thrustmaster T.16000M + TWCS throttle']],
  [['t16r', 't16l', 'twcs'], ['Thrustmaster T.16000M dual sticks', 'Thrustmaster T.16000M + TWCS throttle']],
  [['vpAeroRZ', 'vmax'], ['VIRPIL CDT-AeroMax + VMAX Prime']],
  [['vpAeroRZ', 'vpAeroL', 'vmax'], ['VIRPIL CDT-AeroMax + VMAX Prime', 'VIRPIL CDT-AeroMax dual sticks']],
  [['gpro', 'x56stick'], ['Logitech X56 HOTAS', 'Logitech G PRO Flight Yoke']],
];

test('plugged-in pads find their kits, with the three overlaps settled, found kits first', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  for (const [keys, want] of OVERLAPS) {
    await page.evaluate((k) => window.scPads.set(k), keys);
    await page.waitForFunction((n) => document.querySelectorAll('#scKits .scKit.found').length === n, want.length);
    const list = await cards(page);
    assert.deepEqual(await found(page), want, keys.join('+'));
    assert.deepEqual(list.slice(0, want.length).map((c) => c[0]), want, 'found first');
    assert.deepEqual(list.map((c) => c[0]).sort(), [...ALL].sort());
    const n = want.length;
    assert.equal(await page.textContent('#scKitNote'),
      `Found ${n} kit${n > 1 ? 's' : ''} for what's plugged in. Every kit is listed, so you can still pick another.`);
  }
  await page.evaluate(() => window.scPads.set(['x56throttle']));
  await page.waitForFunction(() => document.querySelectorAll('#scKits .scKit.found').length === 1);
  assert.deepEqual((await cards(page))[0].slice(0, 3), ['Logitech X56 HOTAS', true, 'Seen: Logitech X56 Throttle']);
  await page.close();
});

test('the gamepad card offers the forms of the pads seen', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  for (const [keys, buttons] of [[['ps5'], ['Get PS5 form']], [['xbox', 'ps5'], ['Get Xbox form', 'Get PS5 form']]]) {
    await page.evaluate((k) => window.scPads.set(k), keys);
    // In the app a plugged-in kit's form can also be filled from the game's bindings.
    const all = [...buttons, 'Kit page', 'Fill the form from my bindings'];
    await page.waitForFunction((n) => document.querySelectorAll('#scKits .scKit.found button').length === n, all.length);
    const [card] = await cards(page);
    assert.deepEqual(card.slice(0, 1), ['Xbox or PS5 controller']);
    assert.deepEqual(card[3], all);
  }
  await page.close();
});

test('a blank form is fetched from the store into the Forms folder; the button shows its progress', async () => {
  // The page's clock moves only when the test runs it.
  const page = await openView(s.browser, s.host.base + '/', { t0: Date.UTC(2026, 0, 5, 10, 0, 0) });
  const button = page.locator('#scKits .scKit[data-kit="solr4"] button[data-form]');
  let release;
  const held = new Promise((r) => { release = r; });
  await page.route('**/api/form', async (route) => { await held; await route.continue(); });
  await button.click();
  assert.equal(await button.textContent(), 'Getting it…');
  assert.equal(await button.isDisabled(), true);
  release();
  await page.waitForFunction(() => !document.getElementById('scMsg').hidden);
  const saved = path.join(s.sandbox.env.USERPROFILE, 'Documents', 'Korvane', 'Forms', 'Halvorn-SOLR4-StarCitizen-BlankForm.pdf');
  assert.equal(await page.textContent('#scMsg'), `Saved and opened ${saved}. Fill it in, save it, then drop it below.`);
  assert.equal(await page.getAttribute('#scMsg', 'class'), 'scLine ok');
  assert.equal(await button.textContent(), 'Opened');
  assert.equal(fs.readFileSync(saved).subarray(0, 4).toString(), '%PDF');
  // A tick of the kit timer (every 1.5 s) does not redraw the cards while
  // nothing changed; the button reads as before 1.8 s after the answer.
  await page.clock.runFor(1600);
  assert.equal(await button.textContent(), 'Opened');
  await page.clock.runFor(200);
  assert.equal(await button.textContent(), 'Get blank form');
  assert.equal(await button.isDisabled(), false);

  // The kit page opens through the host without a message; a host refusal is shown as the host wrote it.
  await page.evaluate(() => { document.getElementById('scMsg').hidden = true; });
  const site = page.waitForResponse('**/api/site');
  await page.click('#scKits .scKit[data-kit="t16-hotas"] button[data-page]');
  assert.equal((await site).status(), 200);
  assert.deepEqual(JSON.parse(await (await site).text()).opened.endsWith('/starcitizen8.html'), true);
  assert.equal(await page.isHidden('#scMsg'), true);
  await page.unroute('**/api/form');
  await page.route('**/api/form', (route) => route.fulfill({ status: 400, contentType: 'application/json',
    body: JSON.stringify({ error: 'Could not get the blank form: "><img src=x onerror=alert(1)>' }) }));
  await page.click('#scKits .scKit[data-kit="x56"] button[data-form]');
  await page.waitForFunction(() => document.getElementById('scMsg').classList.contains('bad'));
  assert.equal(await page.textContent('#scMsg'), 'Could not get the blank form: "><img src=x onerror=alert(1)>');
  assert.equal(await page.$$eval('#scView img', (l) => l.length), 0);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});
