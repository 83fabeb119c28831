// The in-game bindings on the page, with the real host and a 1 MiB
// game-written actionmaps.xml naming a VIRPIL AeroMax R (js1) and a VMAX
// Prime throttle (js2, the device with the most controls), both plugged in
// (simulated), every control of both bound in six modes:
//  - reading the file and drawing the labelled picture of the VMAX: from
//    the file chosen in the tester to its tags labelled and the next frame
//    (goal 100 ms); the runs switch between actionmaps.xml and a layout of
//    the mappings folder of the same size that binds other actions, so each
//    run relabels every tag;
//  - the chart of every mode of the two devices: from the click to the
//    sheets laid out and the next frame (goal 1 s), and the click's own
//    task (goal: within a frame, 16 ms).
// Wall time in the page (performance.now), the median of several runs.
import fs from 'node:fs';
import path from 'node:path';

import { gameTree, startBindingsHost } from '../tests/bindings-session.mjs';
import { makeSandbox } from '../tests/host.mjs';
import { launch, openPage, pads } from '../tests/tester-pads.mjs';

const RUNS = 9;
const MAPS = [['spaceship_weapons', 'v_weapon_preset_fire_guns'], ['spaceship_mining', 'v_mining_use_consumable'],
  ['player', 'jump_'], ['vehicle_driver', 'v_horn_'], ['turret_movement', 'turret_'], ['zero_gravity_eva', 'eva_']];

// About `size` bytes in the game's shape: the two devices' options, every
// button and axis of both bound once in each of six modes, then keyboard
// rebinds of a long-played install (old action names kept) until the
// size is met.
function bigActionmaps(size, shift = 0) {
  let out = '<ActionMaps>\n <ActionProfiles version="1" optionsVersion="2" rebindVersion="2" profileName="default">\n' +
    '  <options type="joystick" instance="1" Product="VPC Stick WarBRD  {44C43344-0000-0000-0000-504944564944}"/>\n' +
    '  <options type="joystick" instance="2" Product="VPC VMAX Prime Throttle  {81963344-0000-0000-0000-504944564944}"/>\n' +
    '  <modifiers />\n';
  const axes = ['x', 'y', 'z', 'rotx', 'roty', 'rotz', 'slider1', 'slider2'];
  let n = 0;
  for (const [map, stem] of MAPS.slice(shift).concat(MAPS.slice(0, shift))) {
    out += `  <actionmap name="${map}">\n`;
    for (const [js, buttons] of [[1, 36], [2, 51]]) {
      for (let b = 1; b <= buttons; b++, n++) out += `   <action name="${stem}${n}">\n    <rebind input="js${js}_button${b}"/>\n   </action>\n`;
      for (const a of axes) out += `   <action name="${stem}axis${n++}">\n    <rebind input="js${js}_${a}"/>\n   </action>\n`;
    }
    out += '  </actionmap>\n';
  }
  while (out.length < size) {
    out += '  <actionmap name="player">\n';
    for (let k = 0; k < 50; k++, n++) {
      out += `   <action name="old_action_${n}">\n    <rebind input="kb1_lalt+f${1 + (n % 12)}" activationMode="press"/>\n   </action>\n`;
    }
    out += '  </actionmap>\n';
  }
  return out + ' </ActionProfiles>\n</ActionMaps>\n';
}

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (ms) => ms.toFixed(1) + ' ms';

const sandbox = makeSandbox('korvane-chart-bench-');
const game = gameTree(sandbox.dir, 'Games', ['LIVE']);
const file = bigActionmaps(1 << 20);
fs.writeFileSync(path.join(game.live, 'user', 'client', '0', 'Profiles', 'default', 'actionmaps.xml'), file);
const mappings = path.join(game.live, 'user', 'client', '0', 'controls', 'mappings');
fs.mkdirSync(mappings, { recursive: true });
fs.writeFileSync(path.join(mappings, 'layout_other.xml'), bigActionmaps(1 << 20, 1));
const host = await startBindingsHost({ games: [game.parent], sandbox });
const browser = await launch();
try {
  const page = await openPage(browser, host.base + '/');
  page.on('pageerror', (e) => console.error('page error:', e.message));
  const p = pads(page);
  await p.add({ id: 'VPC VMAX Prime Throttle (Vendor: 3344 Product: 8196)', index: 0, buttons: 51, axes: 8 });
  await p.add({ id: 'VPC Stick WarBRD (Vendor: 3344 Product: 44c4)', index: 1, buttons: 36, axes: 8 });
  await page.locator('#tabs .tab').nth(0).click();
  await page.click('#btnInGame');
  await page.waitForFunction(() => !document.getElementById('btnIgChart').disabled && document.querySelector('#stage .ig'));

  const reads = [];
  for (let i = 0; i < RUNS; i++) {
    reads.push(await page.evaluate((name) => new Promise((resolve) => {
      const stage = document.getElementById('stage');
      const t0 = performance.now();
      // done when the first tag's label is the other file's
      const label = () => (stage.querySelector('.ig') || {}).textContent;
      const before = label();
      const seen = new MutationObserver(() => {
        if (!label() || label() === before) return;
        seen.disconnect();
        const labelled = performance.now() - t0;
        // the answer's arrival, from the browser's own record of the request
        const answer = performance.getEntriesByType('resource').filter((e) => /gamebindings/.test(e.name)).pop();
        requestAnimationFrame(() => resolve({ ms: performance.now() - t0, answer: answer.responseEnd - t0, labelled, bytes: answer.encodedBodySize }));
      });
      seen.observe(stage, { subtree: true, childList: true });
      const choice = document.getElementById('igFile');
      choice.value = name;
      choice.dispatchEvent(new Event('change'));
    }), i % 2 ? 'actionmaps.xml' : 'layout_other.xml'));
  }
  const parts = reads.map((r) => ({ host: r.answer, page: r.labelled - r.answer, frame: r.ms - r.labelled }));
  const bytes = reads[0].bytes;
  reads.splice(0, reads.length, ...reads.map((r) => r.ms));
  const tags = await page.locator('#stage .ig').count();
  const modes = await page.locator('#igMode option').count();

  const charts = [];
  const clicks = [];
  const gaps = [];
  let sheets = 0;
  for (let i = 0; i < RUNS; i++) {
    const [ms, n, click, gap] = await page.evaluate(() => new Promise((resolve) => {
      const t0 = performance.now();
      document.getElementById('btnIgChart').click();
      const sheets = document.getElementById('chartPages');
      const first = performance.now() - t0;
      // a sheet a frame: done when none is left, laid out, and shown; the
      // longest span between two frames meanwhile is the longest frame
      let last = performance.now();
      let longest = 0;
      const wait = () => {
        const now = performance.now();
        longest = Math.max(longest, now - last);
        last = now;
        if (sheets.hasAttribute('aria-busy')) { requestAnimationFrame(wait); return; }
        sheets.getBoundingClientRect();
        requestAnimationFrame(() => resolve([performance.now() - t0, document.querySelectorAll('.chartPage').length, first, longest]));
      };
      requestAnimationFrame(wait);
    }));
    charts.push(ms);
    clicks.push(click);
    gaps.push(gap);
    sheets = n;
    await page.click('#chartClose');
  }
  console.log(`bindings-chart: ${(file.length / 1048576).toFixed(2)} MiB actionmaps.xml, ${modes} modes, ${tags} labelled tags on the VMAX`);
  console.log(`  read the file and label the VMAX's picture: ${fmt(median(reads))} median (${fmt(Math.min(...reads))} to ${fmt(Math.max(...reads))}), goal 100 ms`);
  console.log(`    of which: the host's answer (${(bytes / 1024).toFixed(0)} KiB as sent) ${fmt(median(parts.map((x) => x.host)))} median, ` +
    `the page reading it and labelling ${fmt(median(parts.map((x) => x.page)))}, the next frame ${fmt(median(parts.map((x) => x.frame)))}`);
  console.log(`  chart of every mode, two devices (${sheets} sheets): ${fmt(median(charts))} median (${fmt(Math.min(...charts))} to ${fmt(Math.max(...charts))}), goal 1000 ms`);
  console.log(`    of which the click's own task (showing the box; the sheets follow a sheet a frame): ${fmt(median(clicks))} median, ${fmt(Math.max(...clicks))} max`);
  console.log(`    the longest frame while the sheets come: ${fmt(median(gaps))} median, ${fmt(Math.max(...gaps))} max`);
  await page.close();
} finally {
  await browser.close();
  await host.stop();
}
