// The bindings chart and the form filled from the bindings, end to end: the
// real host reads a game-written actionmaps.xml (the C++ tests' fixture);
// the tester draws its chart, printed to PDF by Chromium and rendered with
// pdftoppm, and saved as SVG; a form's review draws its own; a kit's blank
// form from the project's store is filled from the bindings and read back
// by the page's form reader.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { PDFDocument } from 'pdf-lib';

import { bindingsSession, fillWithPdfLib, giveFile, openView, reviewRows } from './bindings-session.mjs';
import { ROOT } from './host.mjs';
import { openPage, pads } from './tester-pads.mjs';

const header = fs.readFileSync(path.join(ROOT, 'host', 'games', 'game_bindings_fixture.h'), 'utf8');
const ACTIONMAPS = header.slice(header.indexOf('R"xml(') + 6, header.lastIndexOf(')xml"'));

const STICK = { id: 'Saitek X56 Stick (Vendor: 0738 Product: 2221)', buttons: 17, axes: 6 };
const THROTTLE = { id: 'Saitek X56 Throttle (Vendor: 0738 Product: a221)', buttons: 36, axes: 8 };

const s = bindingsSession();
// The game's file, written in each test: the session's game folder comes
// with an empty one.
function gameFile() {
  fs.writeFileSync(path.join(s.game.live, 'user', 'client', '0', 'Profiles', 'default', 'actionmaps.xml'), ACTIONMAPS);
}

// What the chart on screen shows: per page its heading and figure titles;
// and any label box that overlaps another or whose text runs out of it, in
// the browser's own fonts.
function chartState(page) {
  return page.evaluate(() => {
    const pages = [...document.querySelectorAll('#chartPages .chartPage')].map((p) => ({
      title: p.querySelector('h3').textContent,
      figs: [...p.querySelectorAll('.chartFig svg > text:first-of-type')].map((t) => t.textContent),
      labels: p.querySelectorAll('.lbl').length,
    }));
    const faults = [];
    // every sheet rendered, those below the fold too, so each box measures
    for (const sheet of document.querySelectorAll('#chartPages .chartPage')) sheet.style.contentVisibility = 'visible';
    for (const svg of document.querySelectorAll('#chartPages svg')) {
      const boxes = [...svg.querySelectorAll('.lbl')].map((g) => {
        const r = g.querySelector('rect').getBBox();
        if (!(r.width > 0 && r.height > 0)) faults.push('not measured: ' + g.dataset.input);
        for (const t of g.querySelectorAll('text')) {
          const b = t.getBBox();
          if (b.x + b.width > r.x + r.width + 0.5) faults.push('runs out: ' + t.textContent);
        }
        return r;
      });
      boxes.forEach((a, i) => boxes.slice(i + 1).forEach((b) => {
        if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height) faults.push('overlap');
      }));
    }
    return { pages, faults, title: document.getElementById('chartTitle').textContent };
  });
}

// Opens the chart with a click and waits until every sheet is drawn (one a frame).
async function openChart(page, button) {
  await page.click(button);
  await page.waitForFunction(() => !document.getElementById('chartBox').hidden && !document.getElementById('chartPages').hasAttribute('aria-busy'));
  return chartState(page);
}

test('the tester\'s chart: a page per mode, every label clear of the others, printed on A4 and Letter and saved as SVG', async () => {
  gameFile();
  const page = await openPage(s.browser, s.host.base + '/');
  const p = pads(page);
  await p.add({ ...STICK, index: 0 });
  await p.add({ ...THROTTLE, index: 1 });
  await page.click('#btnInGame');
  await page.waitForFunction(() => !document.getElementById('btnIgChart').disabled);
  const modes = await page.locator('#igMode option').allTextContents();
  const chart = await openChart(page, '#btnIgChart');
  assert.equal(chart.title, 'Bindings chart - actionmaps.xml, LIVE');
  assert.deepEqual(chart.faults, []);
  // Every mode with bindings, a continuation where two devices do not fit one sheet.
  assert.deepEqual([...new Set(chart.pages.map((pg) => pg.title.replace(/ \(continued\)/, '')))], modes.map((m) => m + ' - actionmaps.xml, LIVE'));
  const flight = chart.pages.filter((pg) => pg.title.startsWith('Flight'));
  // The file's gamepad too: not plugged in, drawn as the standard pad.
  assert.deepEqual(flight.flatMap((pg) => pg.figs), ['Logitech X56 Stick (js1)', 'Logitech X56 Throttle (js2)', 'Xbox Controller (gp1)']);
  const trigger = await page.locator('#chartPages .chartPage').first().locator('.lbl[data-input="button1"]').first().textContent();
  assert.match(trigger, /^TRG {2}2x Weapon Presets - Fire Guns ?Group 1/);
  // The escape key closes it; the button opens it again.
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#chartBox').isHidden(), true);
  // The click shows the box alone; the sheets follow, a sheet a frame.
  const atClick = await page.evaluate(() => {
    document.getElementById('btnIgChart').click();
    const sheets = document.getElementById('chartPages');
    return [document.getElementById('chartBox').hidden, sheets.children.length, sheets.getAttribute('aria-busy')];
  });
  assert.deepEqual(atClick, [false, 0, 'true']);
  // The stick's axes and twist stand on the picture, not under it.
  const stick = page.locator('#chartPages .chartPage').first().locator('.chartFig').first();
  assert.match(await stick.locator('.lbl[data-input="rotz"]').textContent(), /^Twist {2}Roll/);
  assert.doesNotMatch(await stick.textContent(), /Not on the picture/);

  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#chartSvg')]);
  assert.equal(download.suggestedFilename(), 'bindings-chart-actionmaps-LIVE.svg');
  const svgFile = path.join(s.sandbox.dir, 'chart.svg');
  await download.saveAs(svgFile);
  execFileSync('xmllint', ['--noout', svgFile]);
  const svg = fs.readFileSync(svgFile, 'utf8');
  assert.equal(svg.split('<g class="page">').length - 1, chart.pages.length);
  // rendered by another program than the browser, it shows the pictures
  execFileSync('rsvg-convert', ['-w', '600', '-o', path.join(s.sandbox.dir, 'chart-svg.png'), svgFile]);

  // The print: the chart's sheets alone, one page per sheet, on both papers.
  await page.evaluate(() => { window.print = () => {}; });
  for (const format of ['A4', 'Letter']) {
    // each print ends with the page as it was ("afterprint")
    await page.click('#chartPrint');
    const pdf = path.join(s.sandbox.dir, `chart-${format}.pdf`);
    await page.pdf({ path: pdf, format, printBackground: true });
    execFileSync('pdftoppm', ['-png', '-r', '50', pdf, path.join(s.sandbox.dir, `chart-${format}`)]);
    if (process.env.KVN_KEEP_CHART) fs.cpSync(s.sandbox.dir, process.env.KVN_KEEP_CHART, { recursive: true });
    const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
    assert.equal(Number(/Pages:\s+(\d+)/.exec(info)[1]), chart.pages.length, format);
    const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
    assert.doesNotMatch(text, /Live controller view|Show in-game bindings/);
    const pageTexts = text.split('\f');
    chart.pages.forEach((pg, i) => assert.ok(pageTexts[i].includes(pg.title), `${format} page ${i + 1}: ${pg.title}`));
  }
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('a form\'s review draws the chart of what it binds, on the devices plugged in, before installing', async () => {
  const page = await openView(s.browser, s.host.base + '/');
  await page.evaluate(() => window.scPads.set(['x56stick', 'x56throttle']));
  await giveFile(page, 'my-x56.pdf', await fillWithPdfLib('x56', {
    S_TRG: 'Weapons: Fire guns group 1', S_Y: 'pitch', T_E: 'open all doors', T_SW1_UP: 'pizza delivery',
  }));
  const chart = await openChart(page, '#scPreview');
  assert.equal(chart.title, 'Bindings chart - Logitech X56 HOTAS form');
  assert.deepEqual(chart.faults, []);
  // The doors act in ships and ground vehicles alike; the row still to
  // pick is not drawn; the main stick's axis is labelled on its dial.
  assert.deepEqual(chart.pages.map((pg) => [pg.title, pg.figs, pg.labels]), [
    ['Flight - Logitech X56 HOTAS form', ['Logitech X56 Stick (js1)', 'Logitech X56 Throttle (js2)'], 3],
    ['Vehicle - Logitech X56 HOTAS form', ['Logitech X56 Throttle (js2)'], 1],
  ]);
  const first = page.locator('#chartPages .chartPage').first();
  assert.equal(await first.locator('.lbl[data-input="y"]').textContent(), 'Stick Y  Pitch');
  assert.doesNotMatch(await first.textContent(), /Not on the picture/);
  await page.click('#chartClose');
  assert.equal(await page.locator('#scInstall').isVisible(), true);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('the form filled from the bindings is read back as its kit, every box with the action it holds', async () => {
  gameFile();
  const page = await openView(s.browser, s.host.base + '/');
  await page.evaluate(() => window.scPads.set(['x56stick', 'x56throttle']));
  const fill = page.locator('.scKit[data-kit="x56"] button[data-fill]');
  assert.equal(await fill.textContent(), 'Fill the form from my bindings');
  // A kit not plugged in offers no filling.
  assert.equal(await page.locator('.scKit[data-kit="gpro"] button[data-fill]').count(), 0);
  const [download] = await Promise.all([page.waitForEvent('download'), fill.click()]);
  assert.equal(download.suggestedFilename(), 'Halvorn-X56-StarCitizen-MyBindings.pdf');
  const bytes = fs.readFileSync(await download.path());
  await page.waitForFunction(() => document.getElementById('scMsg').classList.contains('ok'));
  assert.match(await page.textContent('#scMsg'), /^Saved Halvorn-X56-StarCitizen-MyBindings\.pdf to your Downloads: \d+ of its 64 boxes/);

  // What the PDF holds, read by another reader than the page's.
  const form = (await PDFDocument.load(bytes)).getForm();
  const filled = Object.fromEntries(form.getFields().map((f) => [f.getName(), f.getText() || '']).filter(([, v]) => v));
  // The file's own rebinds before the game's defaults; a chord, a double
  // tap and an action the game no longer has are no box's action.
  assert.equal(filled.S_TRG, 'Weapons: Fire guns group 1');
  assert.equal(filled.T_I, 'Flight: Boost');
  assert.equal(filled.T_RIGHT_LEVER, 'Throttle: Forward / back');
  const held = Object.values(filled);
  assert.ok(!held.includes('Flight: ESP toggle') && !held.includes('Targeting: Pin selected target'), held.join(', '));
  assert.ok(Object.keys(filled).length > 5, JSON.stringify(filled));

  // Another file of the install: a layout of its mappings folder, picked
  // for the next form.
  assert.equal(await page.locator('#scFillInstall option:checked').textContent(), 'LIVE');
  const mappings = path.join(s.game.live, 'user', 'client', '0', 'controls', 'mappings');
  fs.mkdirSync(mappings, { recursive: true });
  fs.writeFileSync(path.join(mappings, 'layout_Mine.xml'), '<ActionMaps><ActionProfiles profileName="mine">' +
    '<options type="joystick" instance="1" Product="Saitek Pro Flight X-56 Rhino Stick  {22210738-0000-0000-0000-504944564944}"/>' +
    '<actionmap name="spaceship_movement"><action name="v_afterburner"><rebind input="js1_button1"/></action></actionmap>' +
    '</ActionProfiles></ActionMaps>');
  await page.focus('#scFillFile');
  await page.waitForFunction(() => document.querySelector('#scFillFile option[value="layout_Mine.xml"]'));
  await page.selectOption('#scFillFile', 'layout_Mine.xml');
  const [mine] = await Promise.all([page.waitForEvent('download'), fill.click()]);
  await page.waitForFunction(() => /layout_Mine/.test(document.getElementById('scMsg').textContent));
  assert.match(await page.textContent('#scMsg'), /in LIVE \(layout_Mine\.xml\)/);
  const mineForm = (await PDFDocument.load(fs.readFileSync(await mine.path()))).getForm();
  assert.equal(mineForm.getTextField('S_TRG').getText(), 'Flight: Boost');

  await giveFile(page, 'Halvorn-X56-StarCitizen-MyBindings.pdf', bytes);
  assert.equal(await page.textContent('#scKitName'), 'Logitech X56 HOTAS');
  const rows = await reviewRows(page);
  assert.equal(rows.length, Object.keys(filled).length);
  for (const [, typed, chosen, tag] of rows) assert.deepEqual([chosen, tag], [typed, 'Exact']);
  assert.deepEqual(rows.map((r) => r[1]).sort(), Object.values(filled).sort());
  // one box per action, as the layout binds it: nothing skipped
  assert.equal(await page.locator('#scConflicts').isHidden(), true);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});
