// The page in a narrow window (700 px) and on a small laptop screen
// (1280 x 800): a compact header, nothing wider than the window, the
// review's action lists wide enough to read, "Save report" in view, and
// each view keeping its own scroll position. With KVN_SHOTS set to a
// folder, every view at both sizes is saved there as a picture.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';

import { bindingsSession, fillWithPdfLib, giveFile, openView } from './bindings-session.mjs';

const s = bindingsSession({ channels: ['LIVE', 'PTU'] });
const SIZES = [[700, 744], [1280, 800]];
const X56 = { S_TRG: 'Weapons: Fire guns group 1', S_Y: 'pitch', S_A: 'Lauch misiles', S_B: 'pizza delivery' };

// A pad shown as an Xbox controller, so that the test view shows more than
// its waiting card.
const onePad = (page) => page.evaluate(() => window.scPads.set(['xbox']));

const view = (page, name) => page.click(`.views button[data-view="${name}"]`);
const overflow = (page) => page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);

test('a narrow window and a small screen: compact header, no sideways scrolling, readable action lists', async () => {
  const shots = process.env.KVN_SHOTS;
  for (const [width, height] of SIZES) {
    const context = await s.browser.newContext({ viewport: { width, height } });
    const page = await openView(s.browser, s.host.base + '/', { context });
    await onePad(page);
    await giveFile(page, 'x56.pdf', await fillWithPdfLib('x56', X56));
    await page.waitForSelector('#scReview:not([hidden])');
    const where = `${width} x ${height}`;

    // the review: each action list nearly as wide as the card at 700 px
    const lists = await page.$$eval('#scRows select', (els) => els.map((e) => e.getBoundingClientRect().width));
    const card = await page.$eval('#scReview', (e) => e.getBoundingClientRect().width);
    for (const w of lists) assert.ok(width > 800 ? w >= 250 : w >= card * 0.8, `${where}: an action list ${w} px wide in a review ${card} px wide`);
    await page.evaluate(() => window.scrollTo(0, 0));

    for (const name of ['sc', 'set', 'test']) {
      await view(page, name);
      await page.waitForTimeout(100);
      const header = await page.$eval('header.top', (e) => e.getBoundingClientRect().height);
      assert.ok(header <= 80, `${where}, ${name}: the header is ${header} px high`);
      assert.ok(await overflow(page) <= 0, `${where}, ${name}: the page is wider than the window`);
      if (shots) {
        await page.screenshot({ path: path.join(shots, `${name}-${width}.png`) });
        await page.screenshot({ path: path.join(shots, `${name}-${width}-full.png`), fullPage: true });
      }
    }
    const report = await page.locator('#btnReport').boundingBox();
    assert.ok(report.x + report.width <= width && report.y + report.height <= height, `${where}: "Save report" is in view`);
    assert.deepEqual(page.kvnErrors, []);
    await context.close();
  }
});

test('each view keeps its own scroll position', async () => {
  const context = await s.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await openView(s.browser, s.host.base + '/', { context });
  await onePad(page);
  await view(page, 'test');
  await page.waitForSelector('#app:not([hidden])');
  await page.evaluate(() => window.scrollTo(0, 900));
  const down = await page.evaluate(() => window.scrollY);
  assert.ok(down > 500, `the test view scrolls (${down})`);
  await view(page, 'set');
  assert.equal(await page.evaluate(() => window.scrollY), 0, 'another view opens at its top');
  await page.evaluate(() => window.scrollTo(0, 300));
  await view(page, 'test');
  assert.equal(await page.evaluate(() => window.scrollY), down, 'back where it was');
  await view(page, 'set');
  assert.equal(await page.evaluate(() => window.scrollY), 300);
  assert.deepEqual(page.kvnErrors, []);
  await context.close();
});
