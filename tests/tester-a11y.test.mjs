// Accessibility of the controller test with a pad connected, in the real
// page served by the real host: axe-core finds nothing serious or critical,
// the view bar and the device tabs say which one is selected, "Shown as"
// labels its selector, and the countdown and the drift result are live
// regions.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import { pads, testerSession } from './tester-pads.mjs';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const XBOX = { id: 'Xbox 360 Controller (XInput STANDARD GAMEPAD)', mapping: 'standard', buttons: 17, axes: 4 };

const session = testerSession();

test('the test view with a pad connected: no serious or critical axe finding', async () => {
  const page = await session.open();
  const p = pads(page);
  await p.add({ ...XBOX, index: 0 });
  await p.add({ id: 'Generic stick', buttons: 12, axes: 6, index: 1 });
  await p.button(0, 0, true);
  await page.waitForFunction(() => document.querySelectorAll('#tabs .tab').length === 2 && document.querySelector('#btnGrid .gc.down'));
  await page.addScriptTag({ path: AXE });
  const found = await page.evaluate(async () => {
    const r = await axe.run({ include: [['header'], ['#testView'], ['footer']] }, { resultTypes: ['violations'] });
    return r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id} (${v.impact}): ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`);
  });
  assert.deepEqual(found, []);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('selected view and tab, the labelled selector and the live regions', async () => {
  const page = await session.open();
  const p = pads(page);
  await p.add({ ...XBOX, index: 0 });
  await p.add({ id: 'Generic stick', buttons: 12, axes: 6, index: 1 });
  await page.waitForFunction(() => document.querySelectorAll('#tabs .tab').length === 2);
  const pressed = () => page.locator('.views button').evaluateAll((els) => els.map((e) => e.getAttribute('aria-pressed')));
  const selected = () => page.locator('#tabs .tab').evaluateAll((els) => els.map((e) => e.getAttribute('aria-selected')));
  assert.deepEqual(await pressed(), ['true', 'false', 'false']);
  await page.click('.views button[data-view="set"]');
  assert.deepEqual(await pressed(), ['false', 'false', 'true']);
  await page.click('.views button[data-view="test"]');
  assert.deepEqual(await selected(), ['true', 'false']);
  await page.getByRole('tab', { name: /Generic stick/ }).click();
  assert.deepEqual(await selected(), ['false', 'true']);
  assert.equal(await page.getByLabel('Shown as').evaluate((e) => e.id), 'profSel');
  assert.deepEqual(await page.evaluate(() => ['ovCount', 'driftResult'].map((id) => document.getElementById(id).getAttribute('aria-live'))),
    ['polite', 'polite']);
  await page.close();
});
