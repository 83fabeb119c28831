// Puts a kit's devices, controls and action choices together into the data
// object that its generator script carries, and lists the kits in the order
// the page shows them.
import fs from 'node:fs';
import { ACTIONS, MAP_GROUPS, GROUP_SETTING, LEFT_OUT, LIKE } from './actions.js';
import { DEVICES } from './devices.js';
import { buildLexicon } from './match/lexicon.js';
import { GLOSSARY } from './match/glossary.js';
import { plainWords } from './match/normalise.js';

const TABLE = new URL('../data/sc-actions.tsv', import.meta.url);
const DEFAULTS = new URL('../data/sc-defaults.tsv', import.meta.url);

export const KIT_IDS = ['x56', 'solr2', 'solr4', 'gpro', 'gamepad', 't16-hosas', 't16-hotas', 'vp-hotas', 'vp-hosas'];

export async function loadKits() {
  const kits = [];
  for (const id of KIT_IDS) kits.push((await import(`./kits/${id}.js`)).default);
  return kits;
}

const cap = (s) => s[0].toUpperCase() + s.slice(1);

// The devices of a kit as the layout names them: slot (js1, js2, gp1), the
// game's device type and instance, and the product text when it is known.
export function kitDevices(kit) {
  return kit.devices.map((d) => {
    const dev = DEVICES[d.device];
    const slot = d.slot;
    return {
      slot,
      type: dev.type,
      instance: Number(slot.slice(2)),
      role: d.role,
      name: d.model || dev.name,
      product: dev.product || '',
      device: d.device,
      prefix: d.prefix,
    };
  });
}

// The pad forms print one label per pad (Xbox, PS5): the same label is said
// once, and one that differs only in brackets once with both ("Left stick
// press (LS / L3)").
function padName(labels) {
  const [a, b] = labels;
  if (b === undefined || a === b) return a;
  const x = /^(.*) \((.*)\)$/.exec(a), y = /^(.*) \((.*)\)$/.exec(b);
  if (x && y && x[1] === y[1]) return `${x[1]} (${x[2]} / ${y[2]})`;
  return `${a} / ${b}`;
}

// Every box of the kit's form, in form order: key, label (per form variant
// for the gamepad), device slot, input and kind.
export function kitControls(kit) {
  const out = [];
  for (const d of kitDevices(kit)) {
    const several = kit.devices.length > 1;
    for (const [suffix, label, input, kind] of DEVICES[d.device].controls) {
      const labels = Array.isArray(label) ? label : [label];
      out.push({
        key: d.prefix + suffix,
        suffix,
        labels,
        name: (several ? cap(d.role) + ': ' : '') + padName(labels),
        device: d.slot,
        input,
        kind,
      });
    }
  }
  return out;
}

// The game's action table: [actionmap, action, label, kind] rows.
export function gameTable() {
  const rows = [];
  for (const line of fs.readFileSync(TABLE, 'utf8').split('\n')) {
    if (!line || line.startsWith('#') || line.startsWith('actionmap\t')) continue;
    const [map, action, label, kind] = line.split('\t');
    rows.push([map, action, label, kind.trim()]);
  }
  return rows;
}

// Action maps that share a group with another, as the game's menus name them.
const MAP_TITLES = { zero_gravity_traversal: 'zero-g traversal', zero_gravity_eva: 'EVA', prone: 'prone',
  incapacitated: 'incapacitated', tractor_beam: 'tractor beam', mining: 'mining tool', spaceship_target_hailing: 'hailing' };

const compactText = (t) => t.toLowerCase().replace(/[^a-z0-9]+/g, '');
// The game's label made readable on a form: our own notes dropped.
const gameName = (label) => label.replace(/\s*\(DERIVED\)/, '').replace(/\s+/g, ' ').trim();

// Every action a kit offers: the rows of actions.js with our names and
// short forms, then every other action of the game's table that a stick,
// throttle, pedal or pad can drive (not the mouse's), under the group of
// its action map. An axis with an invert option also comes as an
// "(inverted)" choice. Built once: the same for every kit.
let allChoices = null;
export function allActionChoices() {
  if (allChoices) return allChoices;
  const table = gameTable();
  const gameLabel = new Map(table.map(([m, a, l]) => [`${m}/${a}`, gameName(l)]));
  const out = [];
  const taken = new Set();
  const names = new Set();
  for (const [group, name, map, action, kind, ...rest] of ACTIONS) {
    const alias = rest.filter((r) => typeof r === 'string');
    const extra = Object.assign({}, ...rest.filter((r) => typeof r === 'object'));
    const also = extra.also || [];
    const choice = {
      label: `${group}: ${name}`, kind, actionmap: map, action, alias,
      game: gameLabel.get(`${map}/${action}`) || '', ctx: GROUP_SETTING[group] ?? '',
    };
    if (also.length) choice.also = also;
    out.push(choice);
    if (extra.invert) {
      out.push({ ...choice, label: `${group}: ${name} (inverted)`, alias: alias.map((a) => a + ' inverted'), game: '', invert: extra.invert });
    }
    for (const id of [`${map}/${action}`, ...also]) taken.add(id);
    // Our short forms too: "strafe forward" stays the throttle's.
    for (const t of [name, ...alias]) names.add(compactText(t));
  }
  for (const [map, action, label, kind] of table) {
    const id = `${map}/${action}`;
    if (taken.has(id) || LEFT_OUT.has(id) || /_mouse$/.test(action)) continue;
    const group = MAP_GROUPS[map];
    if (!group) continue;
    let name = gameName(label);
    // A name another action already has gets its group to tell them apart,
    // then the game's name of its action map; never the action's own id,
    // which means nothing to a player.
    if (names.has(compactText(name))) name = `${name} (${group === 'OnFoot' ? 'on foot' : group.toLowerCase()})`;
    if (names.has(compactText(name))) name = `${gameName(label)} (${MAP_TITLES[map] || map.replace(/_/g, ' ')})`;
    for (let n = 2; names.has(compactText(name)); n++) name = `${gameName(label)} (${group.toLowerCase()} ${n})`;
    names.add(compactText(name));
    taken.add(id);
    out.push({ label: `${group}: ${name}`, kind, actionmap: map, action, alias: [], game: '', ctx: GROUP_SETTING[group] ?? '' });
  }
  for (const c of out) {
    const like = LIKE[`${c.actionmap}/${c.action}`];
    if (like && !c.invert) c.like = like;
  }
  allChoices = out;
  return out;
}

// The two choices that bind no action: "Unbound" leaves the control to the
// game (its defaults stay), "Clear (no action)" takes the game's defaults
// off it too.
export const UNBOUND = 'Unbound';
export const CLEAR = 'Clear (no action)';

// The choices offered on a kit: "Unbound", "Clear (no action)", then every action.
export function kitChoices() {
  return [{ label: UNBOUND, kind: 'both' }, { label: CLEAR, kind: 'both', clear: true }, ...allActionChoices()];
}

// The game's default inputs, per device family ('js' joystick, 'gp'
// gamepad): input -> the actions bound to it, alone or as the pressed part
// of a chord ("shoulderl+a" under "a"). Only actions the game still has.
export function gameDefaults() {
  const known = new Set(gameTable().map(([m, a]) => `${m}/${a}`));
  const out = { js: {}, gp: {} };
  for (const line of fs.readFileSync(DEFAULTS, 'utf8').split('\n')) {
    if (!line || line.startsWith('#') || line.startsWith('actionmap\t')) continue;
    const [map, action, pad, stick] = line.split('\t').map((s) => (s || '').trim());
    const id = `${map}/${action}`;
    if (!known.has(id)) continue;
    for (const [family, input] of [['gp', pad], ['js', stick]]) {
      if (!input) continue;
      const pressed = input.split('+').pop();
      (out[family][pressed] = out[family][pressed] || []).push(id);
    }
  }
  return out;
}

// The matcher's word table, from the words of every action's texts and
// of the glossary. Built once: the same for every kit.
let lexicon = null;
export function matchWords() {
  if (lexicon) return lexicon;
  const texts = [];
  // Each action's words with those of its setting's map and its action
  // name ("seat_general", "v_emergency_exit"): what the action is about,
  // which tells the sense of each of its words.
  const about = [];
  const split = (t) => plainWords(t).replace(/\//g, ' ').split(' ').filter(Boolean);
  for (const c of allActionChoices()) {
    const group = c.label.replace(/: .*$/, '');
    const own = [c.label.slice(group.length + 2), group, ...c.alias, ...(c.game ? [c.game] : [])];
    texts.push(...own);
    about.push([...own, String(c.actionmap || '').replace(/_/g, ' '), String(c.action || '').replace(/^v_/, '').replace(/_/g, ' ')].flatMap(split));
  }
  texts.push(...Object.values(GLOSSARY));
  lexicon = buildLexicon(texts.map(split), about);
  return lexicon;
}

// The data object of the kit's generator script.
export function generatorData(kit) {
  const controls = {};
  const models = Object.fromEntries(kitDevices(kit).map((d) => [d.slot, d.name]));
  for (const c of kitControls(kit)) {
    controls[c.key] = { name: c.name, device: c.device, deviceName: models[c.device], input: c.input, kind: c.kind };
  }
  return {
    kit: kit.id,
    name: kit.name,
    devices: kitDevices(kit).map(({ slot, type, instance, name, product }) => ({ slot, type, instance, name, product })),
    controls,
    choices: kitChoices(kit),
    defaults: gameDefaults(),
    words: matchWords(),
    setting: kit.devices.some((d) => DEVICES[d.device].type === 'gamepad') ? '' : 'ship',
  };
}
