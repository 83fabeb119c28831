import assert from 'node:assert/strict';
import { test } from 'node:test';

import { kitChoices, kitControls, kitDevices, loadKits } from '../../store/src/kitdata.js';
import { formValues, matchKitDevices, previewDevices, vidPidOfProduct } from '../bindings/kit-bindings.js';
import { KITS } from '../bindings/kits.js';
import { KVN_PROFILES } from '../profiles/table.js';
import { FONT, PAGE, chartModes, chartPages, chartSVG, layoutDevice, spotControls, textWidth } from '../chart/chart.js';

// Every control of a profile bound in Flight (long texts on some, two
// actions on one), one more in Mining.
function boundEverywhere(prof) {
  const isPad = !!prof.standard;
  const inputs = {};
  for (const view of prof.views) {
    for (const spot of view.spots) {
      for (const c of spotControls(spot, prof, isPad)) {
        const long = c.input.length % 2 === 0;
        inputs[c.input] = [{ label: long ? 'Target the nearest hostile in front (' + c.input + ')' : 'Boost', mode: 'Flight', double: false }];
      }
    }
  }
  const first = Object.keys(inputs)[0];
  inputs[first].push({ label: 'Second action', mode: 'Flight', double: true }, { label: 'Mining laser', mode: 'Mining' });
  inputs.button99 = [{ label: 'Far off', mode: 'Flight' }];
  return { title: prof.name, prof, isPad, inputs };
}

const overlap = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

test('every device fully bound: labels never overlap each other or the picture, and each line fits its box', () => {
  for (const prof of KVN_PROFILES) {
    const dev = boundEverywhere(prof);
    const fig = layoutDevice(dev, 'Flight');
    const want = new Set();
    for (const view of prof.views) for (const spot of view.spots) for (const c of spotControls(spot, prof, dev.isPad)) want.add(c.input);
    const labelled = new Set();
    for (const b of fig.blocks) {
      const pic = b.pic;
      b.labels.forEach((l, i) => {
        labelled.add(l.input);
        assert.ok(l.y >= 0 && l.y + l.h <= b.H + 0.01, `${prof.key} ${l.name} inside the figure`);
        assert.ok(!overlap(l, pic), `${prof.key} ${l.name} off the picture`);
        for (const m of b.labels.slice(i + 1)) assert.ok(!overlap(l, m), `${prof.key}: ${l.name} and ${m.name} overlap`);
        l.lines.forEach((line, k) => {
          const head = k === 0 ? textWidth(l.name + '  ', FONT, true) : 0;
          assert.ok(head + textWidth(line.text) <= l.w - 9, `${prof.key} ${l.name}: "${line.text}" fits`);
        });
        // the leader line ends on the control
        assert.ok(l.ax >= pic.x && l.ax <= pic.x + pic.w && l.ay >= pic.y && l.ay <= pic.y + pic.h, `${prof.key} ${l.name} anchor`);
      });
    }
    assert.deepEqual([...labelled].sort(), [...want].sort(), prof.key + ': every bound control labelled once');
    assert.match(fig.extraLines.map((l) => l.text).join('\n'), /Button 99: Far off/);
  }
});

test('one page per mode with bindings; a page keeps its text readable or the next device goes on', () => {
  const vmax = boundEverywhere(KVN_PROFILES.find((p) => p.key === 'vmax'));
  const stick = boundEverywhere(KVN_PROFILES.find((p) => p.key === 'x56stick'));
  assert.deepEqual(chartModes([vmax, stick]), ['Flight', 'Mining']);
  const pages = chartPages([stick, vmax]);
  assert.deepEqual(pages.map((p) => [p.mode, p.more, p.figs.map((f) => f.fig.title)]), [
    ['Flight', false, ['Logitech X56 Stick']],
    ['Flight', true, ['VIRPIL VPC VMAX Prime Throttle']],
    ['Mining', false, ['Logitech X56 Stick', 'VIRPIL VPC VMAX Prime Throttle']],
  ]);
  for (const page of pages) {
    let h = 0;
    for (const { fig, mm } of page.figs) {
      assert.ok(mm <= PAGE.wMm);
      assert.ok(FONT * mm / fig.W >= PAGE.minFontMm, 'text of at least ' + PAGE.minFontMm + ' mm');
      h += mm * fig.H / fig.W;
    }
    assert.ok(h <= PAGE.hMm - PAGE.headMm);
  }
  const svg = chartSVG(pages, 'actionmaps.xml <LIVE>');
  assert.match(svg, /^<\?xml/);
  assert.match(svg, /Flight \(continued\) - actionmaps\.xml &lt;LIVE&gt;/);
  // each picture once, used on every page that shows it
  assert.equal(svg.split('<symbol ').length - 1, 2);
  assert.equal(svg.split('<use href="#kvnPic-vmax-0"').length - 1, 2);
});

// A kit's generator data as the store builds it, without the word table.
async function kitGen(id) {
  const kit = (await loadKits()).find((k) => k.id === id);
  const controls = {};
  for (const c of kitControls(kit)) controls[c.key] = { name: c.name, device: c.device, input: c.input, kind: c.kind };
  return { DATA: { devices: kitDevices(kit), controls, choices: kitChoices(kit) } };
}

test('a form review becomes the chart of its devices, each action in the modes of its maps', async () => {
  const gen = await kitGen('vp-hotas');
  const kit = KITS.find((k) => k.id === 'vp-hotas');
  const rows = [
    { key: 'S_B1', label: 'Weapons: Fire guns group 1', kind: 'button', status: 'exact' },
    { key: 'T_B3', label: 'Systems: Open all doors', kind: 'button', status: 'guess' },
    { key: 'T_B4', label: '', kind: 'button', status: 'unmatched' },
    { key: 'T_LEFT_LEVER', label: 'Weapons: Fire guns group 1', kind: 'axis', status: 'unmatched' },
  ];
  const devices = previewDevices(kit, gen, rows, new Set(['vpAeroRZ']));
  assert.deepEqual(devices.map((d) => [d.slot, d.prof.key]), [['js1', 'vpAeroRZ'], ['js2', 'vmax']]);
  assert.deepEqual(devices[0].inputs.button1.map((b) => [b.label, b.mode]), [['Fire guns group 1', 'Flight']]);
  assert.deepEqual(devices[1].inputs.button3.map((b) => b.mode), ['Flight', 'Vehicle']);
  assert.deepEqual(Object.keys(devices[1].inputs), ['button3']);
});

test('the bindings fill a kit form: a plain press of an action the kit offers, the player\'s own first', async () => {
  const gen = await kitGen('x56');
  const kit = KITS.find((k) => k.id === 'x56');
  assert.equal(vidPidOfProduct(gen.DATA.devices[1].product), '0738:a221');
  const b = (map, action, mode, more = {}) => ({ map, action, mode, modifier: '', multiTap: '', activation: '', default: false, ...more });
  const file = [
    { slot: 'js1', type: 'joystick', vidpid: '0738:a221', inputs: {
      button1: [b('spaceship_general', 'v_open_all_doors', 'Flight')],
      button2: [b('spaceship_general', 'v_close_all_doors', 'Flight', { default: true })],
    } },
    {
      slot: 'js2', type: 'joystick', vidpid: '0738:2221', inputs: {
        button1: [b('spaceship_mining', 'v_toggle_mining_laser_fire', 'Mining'), b('spaceship_weapons', 'v_weapon_preset_fire_guns0', 'Flight', { default: true }),
          b('spaceship_weapons', 'v_weapon_preset_fire_guns1', 'Flight')],
        button2: [b('spaceship_missiles', 'v_weapon_launch_missile', 'Flight', { modifier: 'button6' })],
        button3: [b('spaceship_weapons', 'v_weapon_preset_fire_guns0', 'Flight', { multiTap: '2' })],
        x: [b('spaceship_movement', 'v_roll', 'Flight')],
        button4: [b('spaceship_general', 'v_close_all_doors', 'Flight', { default: true })],
        y: [b('spaceship_weapons', 'v_weapon_preset_fire_guns0', 'Flight')],
        button9: [b('nowhere', 'gone', 'General')],
        // a default the stick has too: the stick's own box keeps it
        button10: [b('spaceship_general', 'v_open_all_doors', 'Flight', { default: true })],
      },
    },
    { slot: 'gp1', type: 'gamepad', vidpid: '', inputs: { a: [b('spaceship_general', 'v_open_all_doors', 'Flight')] } },
  ];
  // The file has the throttle first: USB ids tell.
  const slots = matchKitDevices(kit, gen.DATA.devices, file);
  assert.deepEqual(slots, { js1: 'js2', js2: 'js1' });
  // One box per action: the player's own doors on the throttle's E, so not
  // on the stick's button 10 too; a default on both devices, the first box.
  assert.deepEqual(formValues(gen, file, slots), {
    S_TRG: 'Weapons: Fire guns group 2',
    S_STK: 'Systems: Close all doors',
    S_X: 'Flight: Roll',
    T_E: 'Systems: Open all doors',
  });
  // Without USB ids in the file, the picture of a plugged-in pad tells.
  const bare = file.map((f) => ({ ...f, vidpid: '' }));
  assert.deepEqual(matchKitDevices(kit, gen.DATA.devices, bare), { js1: 'js1', js2: 'js2' });
});
