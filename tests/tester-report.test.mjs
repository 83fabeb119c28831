// The session summary, rumble and "Save report" in the real page served by
// the real host, with simulated gamepads and a driven clock.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { pads, testerSession } from './tester-pads.mjs';

const T0 = Date.UTC(2026, 0, 5, 10, 0, 0);
const XBOX = { id: 'Xbox 360 Controller (XInput STANDARD GAMEPAD)', mapping: 'standard', buttons: 17, axes: 4 };

const session = testerSession();

async function open(...descs) {
  const page = await session.open({ t0: T0 });
  const p = pads(page);
  for (const d of descs) await p.add(d);
  await p.frames(2);
  return { page, p };
}

test('the summary names the first 18 buttons not yet pressed, then " ..."', async () => {
  const { page, p } = await open({ id: 'Button box', buttons: 20, axes: 2 });
  await p.button(0, 0, true); await p.frames(); await p.button(0, 0, false);
  await page.evaluate(() => { kvnPads.axis(0, 1, 0.6); });
  await p.frames(40); // the summary follows at most every 500 ms
  const lines = await page.locator('#summary > div').allTextContents();
  assert.deepEqual(lines, [
    'Device: Button box',
    'Buttons: 1/20 confirmed - not yet pressed: ' + Array.from({ length: 18 }, (_, k) => 'Button ' + (k + 2)).join(', ') + ' ...',
    'Double presses: none',
    'Axes not reaching full travel: Y (1)',
    'Drift test: not run yet',
  ]);
  assert.equal(await page.locator('#summary b').first().textContent(), 'Button box');
  await page.close();
});

test('rumble: the effect asked of the actuator, its end, its failure, and a pad without one', async () => {
  const { page, p } = await open(XBOX);
  const click = async (mode) => {
    await page.click(`[data-rumble="${mode}"]`);
    await p.frames();
    return page.locator('#rumbleMsg').textContent();
  };
  assert.equal(await click('both'), 'This device does not report rumble support.');
  await page.evaluate(() => {
    window.rumbles = [];
    kvnPads.get(0).vibrationActuator = {
      type: 'dual-rumble',
      playEffect(type, params) {
        rumbles.push([type, params]);
        return params.weakMagnitude && params.strongMagnitude ? Promise.reject(new DOMException('The effect was refused.', 'NotAllowedError')) : Promise.resolve('complete');
      },
    };
  });
  assert.equal(await click('weak'), 'Done. Did you feel it?');
  await page.evaluate(() => { document.getElementById('rumbleMsg').textContent = ''; });
  assert.equal(await click('strong'), 'Done. Did you feel it?');
  assert.equal(await click('both'), 'Rumble failed: The effect was refused.');
  assert.deepEqual(await page.evaluate(() => rumbles), [
    ['dual-rumble', { duration: 900, strongMagnitude: 0, weakMagnitude: 1 }],
    ['dual-rumble', { duration: 900, strongMagnitude: 1, weakMagnitude: 0 }],
    ['dual-rumble', { duration: 900, strongMagnitude: 1, weakMagnitude: 1 }],
  ]);
  await page.close();
});

test('Save report: every connected pad, CR LF lines, named after the UTC time', async () => {
  const { page, p } = await open({ ...XBOX, index: 0 }, { id: 'Button box', buttons: 2, axes: 0, index: 1 });
  // a local time zone far from UTC: the name still carries the UTC time
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setTimezoneOverride', { timezoneId: 'Pacific/Kiritimati' });
  await p.button(0, 0, true); await p.frames(); await p.button(0, 0, false); await p.frames();
  const now = await page.evaluate(() => {
    window.revoked = [];
    const revoke = URL.revokeObjectURL;
    URL.revokeObjectURL = (u) => { revoked.push(u); revoke.call(URL, u); };
    return Date.now();
  });
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#btnReport')]);
  const iso = new Date(now).toISOString();
  assert.equal(download.suggestedFilename(), `controller-report-${iso.slice(0, 10)}-${iso.slice(11, 13)}-${iso.slice(14, 16)}-${iso.slice(17, 19)}.txt`);
  const text = fs.readFileSync(await download.path(), 'utf8');
  const lines = text.split('\r\n');
  assert.ok(!/[^\r]\n/.test(text), 'CR LF line ends');
  assert.deepEqual(lines.slice(0, 1), ['Korvane 1.5.0 report']);
  assert.match(lines[1], /^Generated: \S/);
  assert.deepEqual(lines.filter((l) => l.startsWith('DEVICE: ')), ['DEVICE: Xbox Controller', 'DEVICE: Button box']);
  assert.ok(lines.includes('BUTTONS (1/17 confirmed)'));
  assert.ok(lines.includes('    1  OK       A                      presses 1'));
  assert.ok(lines.includes('Buttons: 2  Axes: 0  Mapping: none'));
  assert.equal(lines[lines.length - 1], 'Korvane by Halvorn, makers of flight controls and printable binding kits.');
  // the object address is released 2 s later
  const released = () => page.evaluate(() => revoked.length);
  assert.equal(await released(), 0);
  await page.clock.fastForward(1900);
  assert.equal(await released(), 0);
  await page.clock.fastForward(100);
  assert.equal(await released(), 1);
  await page.close();
});
