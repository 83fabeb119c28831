// "Show in-game bindings" and the check after a game update, end to end: the
// real host reads a game-written actionmaps.xml (the C++ tests' fixture) and
// a layout of the mappings folder; the tester's picture, grid and pressed
// panel show them on simulated X56 stick and throttle and an Xbox pad.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { gameTree, startBindingsHost } from './bindings-session.mjs';
import { ROOT, makeSandbox } from './host.mjs';
import { launch, openPage, pads } from './tester-pads.mjs';

// One fixture for both suites: the raw string of the C++ tests' header.
const header = fs.readFileSync(path.join(ROOT, 'host', 'games', 'game_bindings_fixture.h'), 'utf8');
const ACTIONMAPS = header.slice(header.indexOf('R"xml(') + 6, header.lastIndexOf(')xml"'));

const STICK = { id: 'Saitek X56 Stick (Vendor: 0738 Product: 2221)', buttons: 17, axes: 6 };
const THROTTLE = { id: 'Saitek X56 Throttle (Vendor: 0738 Product: a221)', buttons: 36, axes: 8 };
const XBOX = { id: 'Xbox 360 Controller (XInput STANDARD GAMEPAD)', mapping: 'standard', buttons: 17, axes: 4 };

const s = {};
before(async () => {
  s.sandbox = makeSandbox('korvane-ingame-');
  s.game = gameTree(s.sandbox.dir, 'Games', ['LIVE']);
  const profile = path.join(s.game.live, 'user', 'client', '0', 'Profiles', 'default');
  fs.writeFileSync(path.join(profile, 'actionmaps.xml'), ACTIONMAPS);
  const mappings = path.join(s.game.live, 'user', 'client', '0', 'controls', 'mappings');
  fs.mkdirSync(mappings, { recursive: true });
  fs.writeFileSync(path.join(mappings, 'layout_Broken.xml'), '<ActionMaps><actionmap name="x"><action name="a"><rebind input="js1_');
  s.host = await startBindingsHost({ games: [s.game.parent], sandbox: s.sandbox });
  s.browser = await launch();
});
after(async () => {
  await s.browser?.close();
  await s.host?.stop();
});

async function opened() {
  const page = await openPage(s.browser, s.host.base + '/');
  const p = pads(page);
  await p.add({ ...XBOX, index: 0 });
  await p.add({ ...STICK, index: 1 });
  await p.add({ ...THROTTLE, index: 2 });
  await page.locator('#tabs .tab').nth(1).click();
  await page.click('#btnInGame');
  await page.waitForFunction(() => document.querySelectorAll('#igMode option').length > 0);
  return { page, p };
}

test('the stick shows its in-game actions for the mode, every mode when pressed, and doubles are marked', async () => {
  const { page, p } = await opened();
  // Matched by USB id, whatever order the browser numbers them in.
  const match = (await page.evaluate(() => inGameState())).match;
  assert.deepEqual(match.map((m) => [m.slot, m.pad, m.sure]), [['js1', 1, true], ['js2', 2, true], ['gp1', 0, true]]);
  assert.deepEqual(await page.locator('#igMode option').allTextContents(), ['Flight', 'Mining', 'Salvage', 'Turret', 'Vehicle', 'On foot', 'EVA']);

  // The trigger: the file's guns, on top of the defaults still on button1.
  const trg = p.tag('TRG').locator('.ig');
  assert.match(await trg.textContent(), /^2x Weapon Presets - Fire Guns Group 1/);
  assert.equal(await trg.getAttribute('class'), 'ig dbl');
  // A chord reads with its held control by the tester's name.
  assert.match(await p.tag('A').locator('.ig').textContent(), /E\.S\.P\. - Toggle On \/ Off \(Press\) \(hold LVR\)/);
  // An action the game no longer has reads as words, marked so.
  assert.match(await p.tag('A').locator('.ig').textContent(), /Attack 1 group 1 \(no longer in the game\)/);
  // The stick's axes and twist on their dials: the game's defaults.
  for (const [tag, action] of [['X', 'Yaw'], ['Y', 'Pitch'], ['Twist', 'Roll']]) {
    assert.match(await p.tag(tag).locator('.ig').textContent(), new RegExp(action), tag);
  }
  // The grid has the same.
  assert.match(await page.locator('#btnGrid .gc').nth(0).locator('.igc').textContent(), /Fire Guns Group 1/);

  // Another mode, other labels.
  await page.selectOption('#igMode', 'Mining');
  assert.match(await trg.textContent(), /Mining Laser/);
  assert.equal(await trg.getAttribute('class'), 'ig');

  // Pressing the trigger lists it in every mode.
  await p.button(1, 0, true);
  await page.waitForFunction(() => /Mining/.test(document.querySelector('#igPressed .igList').textContent));
  const lines = await page.locator('#igPressed .igList div').allTextContents();
  assert.ok(lines.some((l) => /^Flight Weapon Presets - Fire Guns Group 1/.test(l)), lines.join('\n'));
  assert.ok(lines.some((l) => /^Salvage /.test(l)), lines.join('\n'));
  await p.button(1, 0, false);

  // The throttle: its boost from the file, its double-bound doors marked.
  await page.locator('#tabs .tab').nth(2).click();
  await page.selectOption('#igMode', 'Flight');
  await page.waitForFunction(() => /Boost/.test(document.querySelector('#stage').textContent));
  const cell = page.locator('#btnGrid .gc').nth(20).locator('.igc');
  assert.match(await cell.textContent(), /^2x .*Open All Doors.*Close All Doors/);
  assert.deepEqual(page.kvnErrors, []);
  await page.close();
});

test('two identical devices cannot be told apart: said plainly, and the player picks', async () => {
  const { page, p } = await opened();
  await p.add({ ...STICK, id: 'Saitek X56 Stick (Vendor: 0738 Product: 2221)', index: 3 });
  await page.waitForFunction(() => document.querySelectorAll('.igDev.unsure').length === 1);
  assert.match(await page.locator('.igDev.unsure .note').textContent(), /cannot tell which one is js1/);
  await page.selectOption('.igDev select[data-slot="js1"]', '3');
  await page.waitForFunction(() => !document.querySelector('.igDev.unsure'));
  assert.equal((await page.evaluate(() => inGameState())).match[0].pad, 3);
  // The stick at #2 is no longer js1: its tags carry no in-game labels.
  await page.locator('#tabs .tab').nth(1).click();
  assert.equal(await page.locator('#stage .ig').count(), 0);
  // "not plugged in" for a device that is: the match puts it back, and says so.
  await page.selectOption('.igDev select[data-slot="js2"]', '');
  assert.equal(await page.locator('.igDev select[data-slot="js2"]').inputValue(), '2');
  await page.close();
});

test('the check lists what an update broke in every file, with what to do', async () => {
  const { page, p } = await opened();
  await p.remove(0); // the gamepad leaves
  await page.click('#btnIgCheck');
  await page.waitForFunction(() => /layout_Broken/.test(document.getElementById('igCheck').textContent));
  const kinds = await page.locator('#igCheck li').evaluateAll((lis) => lis.map((li) => li.className));
  for (const kind of ['f-gone', 'f-double', 'f-default', 'f-unplugged']) assert.ok(kinds.includes(kind), kind);
  const text = await page.textContent('#igCheck');
  assert.match(text, /spaceship_weapons\/v_attack1_group1/);
  assert.match(text, /gp1 \(Controller \(Gamepad\)\) is not plugged in/);
  assert.match(text, /layout_Broken\.xml.*cut short or damaged/);
  // Reading only: the files are as they were.
  const profile = path.join(s.game.live, 'user', 'client', '0', 'Profiles', 'default', 'actionmaps.xml');
  assert.equal(fs.readFileSync(profile, 'utf8'), ACTIONMAPS);
  await page.close();
});

test('a file of the mappings folder is read instead, and bad requests get clear errors', async () => {
  const post = (route, body) => fetch(s.host.base + route, {
    method: 'POST', headers: { 'X-KVN-Token': s.host.token, 'Content-Type': 'application/json' }, body: JSON.stringify(body),
  }).then(async (r) => [r.status, await r.json()]);
  const [ok, data] = await post('/api/sc/gamebindings', { Path: s.game.live, File: '' });
  assert.equal(ok, 200);
  assert.deepEqual(data.layouts, ['layout_Broken.xml']);
  // each action once, each binding naming it by its place
  const [first] = data.devices[0].inputs.button1;
  assert.deepEqual(data.actions[first[0]].slice(2, 6), ['Weapon Presets - Fire Guns Group 1', 'button', 'Flight', 1]);
  assert.equal(new Set(data.actions.map((a) => a[0] + '/' + a[1])).size, data.actions.length);
  // The files to choose from, none of them read.
  assert.deepEqual(await post('/api/sc/gamelayouts', { Path: s.game.live }), [200, { hasActionmaps: true, layouts: ['layout_Broken.xml'] }]);
  assert.deepEqual(await post('/api/sc/gamelayouts', { Path: '/nowhere' }), [400, { error: (await post('/api/sc/gamebindings', { Path: '/nowhere' }))[1].error }]);
  const cases = [
    [{ Path: s.game.live, File: 'layout_Broken.xml' }, /layout_Broken\.xml: The bindings file is cut short/],
    [{ Path: s.game.live, File: '../../../../etc/passwd' }, /no longer in the mappings folder/],
    [{ Path: '/nowhere', File: '' }, /isn't on the list/],
  ];
  for (const [body, want] of cases) {
    const [status, answer] = await post('/api/sc/gamebindings', body);
    assert.equal(status, 400);
    assert.match(answer.error, want);
  }
});
