// Device sessions in the real page served by the real host: connecting and
// disconnecting, the "Shown as" choice, "Reset session", the report-rate
// pill and where every tag lands on every picture.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { pads, testerSession } from './tester-pads.mjs';

const T0 = Date.UTC(2026, 0, 5, 10, 0, 0);
const XBOX = { id: 'Xbox 360 Controller (XInput STANDARD GAMEPAD)', mapping: 'standard', buttons: 17, axes: 4 };
const X56T = { id: 'Saitek X56 Throttle (Vendor: 0738 Product: a221)', buttons: 36, axes: 8 };

const session = testerSession();

const tap = async (p, index, b) => {
  await p.button(index, b, true); await p.frames();
  await p.button(index, b, false); await p.frames();
};

test('connecting keeps sessions, disconnecting drops them, the first remaining pad is selected', async () => {
  const page = await session.open({ t0: T0 });
  const p = pads(page);
  assert.equal(await page.locator('#waiting').isVisible(), true);
  await p.add({ ...XBOX, index: 0 });
  await tap(p, 0, 0);
  await p.add({ ...X56T, index: 1 });
  await p.frames();
  const tabs = page.locator('#tabs .tab');
  assert.deepEqual(await tabs.locator('small').allTextContents(), ['Detected - #1', 'Detected - #2']);
  assert.deepEqual(await tabs.locator('b').allTextContents(), ['Xbox Controller', 'Logitech X56 Throttle']);
  assert.equal(await tabs.first().getAttribute('class'), 'tab on');
  assert.equal(await p.tag('A').getAttribute('class'), 'tag ok');

  await tabs.nth(1).click();
  await p.frames();
  assert.equal(await p.tag('MD').count(), 1);
  await tap(p, 0, 1); // the pad in the background keeps being recorded
  await tabs.nth(0).click();
  await p.frames();
  assert.equal(await p.tag('A').getAttribute('class'), 'tag ok');
  assert.equal(await p.tag('B').getAttribute('class'), 'tag ok');

  await p.remove(0);
  await p.frames();
  assert.deepEqual(await tabs.locator('b').allTextContents(), ['Logitech X56 Throttle']);
  assert.equal(await tabs.first().getAttribute('class'), 'tab on');
  assert.equal(await p.tag('MD').count(), 1);

  await p.add({ ...XBOX, index: 0 });
  await tabs.nth(0).click();
  await p.frames();
  assert.equal(await p.tag('A').getAttribute('class'), 'tag idle', 'a pad that came back starts afresh');

  await p.remove(0);
  await p.remove(1);
  assert.equal(await page.locator('#waiting').isVisible(), true);
  assert.equal(await page.locator('#app').isVisible(), false);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('"Shown as" picks a profile and keeps the results; "Reset session" clears them', async () => {
  const page = await session.open({ t0: T0 });
  const p = pads(page);
  const id = 'Mystery stick (Vendor: 1234 Product: 5678)';
  await p.add({ id, buttons: 20, axes: 2 });
  await p.frames();
  // in the app the line ends with where the figures come from
  assert.equal(await p.text('#devMeta'), 'Mystery stick - 20 buttons, 2 axes - USB 1234:5678 - browser');
  assert.equal(await p.text('#tabs .tab b'), 'Mystery stick');
  assert.equal(await page.locator('#otherChips .chip').count(), 20);
  const options = await page.locator('#profSel option').allTextContents();
  assert.deepEqual(options.slice(0, 3), ['Auto detect', 'Generic (no picture)', 'Logitech X56 Stick']);
  assert.equal(options.length, 18);

  await p.button(0, 0, true); await p.frames();
  await p.button(0, 0, false); await p.frames();
  await p.button(0, 0, true); await p.frames(); // 16 ms after the release: a double press
  await p.button(0, 0, false);
  await p.axis(0, 0, 0.7);
  await p.frames(3);
  assert.equal(await p.cls('#otherChips .chip'), 'chip t bn');

  await page.selectOption('#profSel', 't16r');
  await p.frames(10);
  assert.equal(await p.text('#tabs .tab b'), 'T.16000M (right-handed)');
  assert.equal(await p.text('#tabs .tab small'), 'Detected - #1');
  assert.equal(await p.tag('1').getAttribute('class'), 'tag ok');
  assert.equal(await p.text('#bounceTxt'), '1 (1x)');
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), 'kvn.profile.' + id), 't16r');
  assert.deepEqual(await page.evaluate(() => [sess().max[0], sess().presses[0]]), [0.7, 2]);

  await page.selectOption('#profSel', '');
  await p.frames();
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), 'kvn.profile.' + id), null);
  assert.match(await p.text('#stage'), /^No picture for this device yet\./);
  assert.equal(await p.cls('#otherChips .chip'), 'chip t bn');

  await page.click('#btnReset');
  await p.frames(10);
  assert.equal(await p.cls('#otherChips .chip'), 'chip');
  assert.equal(await p.text('#bounceTxt'), 'None');
  assert.equal(await p.text('#progTxt'), '0 / 20');
  await page.close();
});

test('a stored choice that names no profile shows as "Auto detect", the pad without a picture', async () => {
  const page = await session.open({ t0: T0 });
  const p = pads(page);
  const id = 'Xbox Wireless Controller (STANDARD GAMEPAD Vendor: 045e Product: 0b13)';
  await page.evaluate((k) => localStorage.setItem(k, 'a-profile-since-removed'), 'kvn.profile.' + id);
  await p.add({ id, mapping: 'standard', buttons: 17, axes: 4 });
  await p.frames();
  assert.equal(await page.locator('#profSel').inputValue(), '');
  assert.equal(await page.locator('#profSel option:checked').textContent(), 'Auto detect');
  assert.equal(await p.text('#tabs .tab small'), 'Generic device - #1');
  assert.match(await p.text('#stage'), /^No picture for this device yet\./);
  await page.close();
});

test('the report-rate pill stays silent for an untouched pad and measures a moving one', async () => {
  const page = await session.open({ t0: T0 });
  const p = pads(page);
  await p.add({ id: 'Controller (XBOX 360 For Windows)', buttons: 10, axes: 5 });
  // Like Chromium with such pads: a new timestamp on every 4 ms poll, moving or not.
  await page.evaluate(() => {
    window.wiggle = 0;
    let n = 0;
    setInterval(() => {
      const gp = kvnPads.get(0);
      gp.timestamp += 4;
      n++;
      if (window.wiggle && n % window.wiggle === 0) gp.axes[0] = gp.axes[0] > 0 ? -0.2 : 0.2;
    }, 4);
  });
  const pill = () => Promise.all([p.text('#devRate'), p.cls('#devRate')]);
  await page.clock.runFor(1100);
  assert.deepEqual(await pill(), ['Report rate: wiggle a stick', 'pill']);
  await page.evaluate(() => { window.wiggle = 2; });
  await page.clock.runFor(2100);
  assert.deepEqual(await pill(), ['Report rate ~125 Hz (peak 125 Hz)', 'pill ok']);
  await page.evaluate(() => { window.wiggle = 0; });
  await page.clock.runFor(1100); // the window that saw the last moves
  const last = await pill();
  await page.clock.runFor(1100);
  assert.deepEqual(await pill(), last, 'a still pad leaves the pill as it was');
  await page.close();
});

test('every tag of every profile is centred on its anchor', async () => {
  const page = await session.open();
  await pads(page).add({ id: 'Picture pad', buttons: 60, axes: 8 });
  const keys = await page.evaluate(() => KVN_PROFILES.map((q) => q.key));
  assert.equal(keys.length, 16);
  for (const key of keys) {
    await page.selectOption('#profSel', key);
    const worst = await page.evaluate((k) => {
      const prof = KVN_PROFILES.find((q) => q.key === k);
      const boxes = [...document.querySelectorAll('#stage .picBox')];
      let off = 0;
      prof.views.forEach((view, v) => {
        const img = boxes[v].querySelector('img');
        if (img.naturalWidth !== view.w || img.naturalHeight !== view.h) off = Infinity;
        const r = img.getBoundingClientRect();
        const tags = boxes[v].querySelectorAll('.tag');
        view.spots.forEach((spot, i) => {
          const t = tags[i].getBoundingClientRect();
          off = Math.max(off, Math.abs(t.left + t.width / 2 - (r.left + spot.x * r.width)), Math.abs(t.top + 10 - (r.top + spot.y * r.height)));
        });
      });
      return off;
    }, key);
    assert.ok(worst < 1, `${key}: a tag sits ${worst} px off its anchor`);
  }
  await page.close();
});
