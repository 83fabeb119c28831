// A gamepad id is text from outside: markup, quotes and ampersands in it
// show as text in every place the page writes it (tab, device line,
// summary, drift table, saved report) and never become elements.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { cleanName } from '../web/profiles/match.js';
import { pads, testerSession } from './tester-pads.mjs';

const T0 = Date.UTC(2026, 0, 5, 10, 0, 0);
const IDS = [
  '<img src=x onerror="window.kvnInjected=1">Evil & "Co" pad',
  'Pad "quoted" & <b>bold</b> \'single\' (Vendor: 1234 Product: 5678)',
  '<script>window.kvnInjected=2</script>&amp; &lt;i&gt; <svg onload="window.kvnInjected=3"></svg>',
];

const session = testerSession();

// One second of the driven clock, in 200 ms steps while a drift run measures.
async function second(page, p) {
  const steps = (await page.evaluate(() => driftRun !== null)) ? 5 : 1;
  for (let k = 0; k < steps; k++) {
    await page.clock.fastForward(steps > 1 ? 184 : 1000);
    await p.frames();
  }
}

test('a hostile device id shows as text everywhere the page writes it', async () => {
  for (const id of IDS) {
    const page = await session.open({ t0: T0 });
    const p = pads(page);
    await p.add({ id, buttons: 4, axes: 2 });
    await p.button(0, 0, true); await p.frames(); await p.button(0, 0, false);
    await page.click('#btnDrift');
    for (let k = 0; k < 8; k++) await second(page, p);
    await p.frames(40);
    const name = cleanName(id);
    const places = {
      tab: [await page.locator('#tabs .tab b').textContent(), name],
      'device line': [(await page.locator('#devMeta').textContent()).startsWith(name + ' - 4 buttons, 2 axes'), true],
      summary: [await page.locator('#summary b').first().textContent(), name],
      'drift table': [await page.locator('#driftResult tbody td:first-child').allTextContents(), ['X (0)', 'Y (1)']],
    };
    for (const [place, [got, want]] of Object.entries(places)) assert.deepEqual(got, want, `${place}: ${id}`);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#btnReport')]);
    const lines = fs.readFileSync(await download.path(), 'utf8').split('\r\n');
    assert.ok(lines.includes('DEVICE: ' + name) && lines.includes('Reported as: ' + id), `report: ${id}`);
    const injected = await page.evaluate(() => [window.kvnInjected,
      document.querySelectorAll('#app img:not(.hero), #app script, #app svg [onload], #tabs i:not(.dot), #app b b').length]);
    assert.deepEqual(injected, [undefined, 0], `no element from the id: ${id}`);
    assert.deepEqual(page.kvnErrors, []);
    await page.close();
  }
});
