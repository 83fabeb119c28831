// Pure pieces of the form review: which kit a form belongs to, the action
// choices of a row, tags, counts and the texts built from them. No DOM, so
// Node tests call them too.
import { esc } from '../api/call.js';

// Matches over the union of the form's field names and the kit's boxes; 0
// when nothing matches.
export function unionScore(fieldNames, controls) {
  let n = 0;
  for (const name of fieldNames) if (Object.prototype.hasOwnProperty.call(controls, name)) n++;
  if (n === 0) return 0;
  return n / (fieldNames.length + Object.keys(controls).length - n);
}

// The best kit for the field names among `loaded` ({kit, gen}, in kit table
// order): a later kit must score strictly higher. Null when none scores.
export function bestKit(fieldNames, loaded) {
  let best = null;
  let bestScore = 0;
  for (const entry of loaded) {
    const controls = entry.gen && entry.gen.DATA && entry.gen.DATA.controls;
    if (!controls || typeof controls !== 'object') continue;
    const score = unionScore(fieldNames, controls);
    if (score > bestScore) { best = entry; bestScore = score; }
  }
  return best ? { ...best, score: bestScore } : null;
}

const PLAIN_GROUP = /^[A-Za-z]+: /;

// An action's text in the list: its label without a group of plain letters.
export function optionText(label) {
  return String(label).replace(PLAIN_GROUP, '');
}

// The choice list of a row as <option> markup: a disabled placeholder first
// while the row has no label yet, choices without a group ("Unbound", "Clear
// (no action)") on their own, every other choice in a group named before its
// first ":" (groups in order of first appearance).
// The groups of one kind are built once per generator (`cache`, a Map); the
// row's label is selected on the element afterwards.
export function optionsFor(gen, kind, label, cache) {
  let body = cache ? cache.get(kind) : undefined;
  if (body === undefined) {
    body = groupedMarkup(gen.DATA.choices, kind);
    if (cache) cache.set(kind, body);
  }
  return (label ? '' : '<option value="" disabled selected>Choose an action…</option>') + body;
}

function groupedMarkup(choices, kind) {
  const order = [];
  const groups = new Map();
  for (const choice of choices) {
    if (choice.kind !== kind && choice.kind !== 'both') continue;
    const label = String(choice.label);
    // "Unbound" and "Clear (no action)" stand on their own, before the groups.
    if (label.indexOf(':') < 0) { order.push({ alone: label }); continue; }
    const cut = label.indexOf(':');
    const name = cut >= 0 ? label.slice(0, cut) : label;
    if (!groups.has(name)) { groups.set(name, []); order.push({ group: name }); }
    groups.get(name).push(label);
  }
  let out = '';
  for (const item of order) {
    if (item.alone) { out += '<option value="' + esc(item.alone) + '">' + esc(item.alone) + '</option>'; continue; }
    out += '<optgroup label="' + esc(item.group) + '">';
    for (const label of groups.get(item.group)) {
      out += '<option value="' + esc(label) + '">' + esc(optionText(label)) + '</option>';
    }
    out += '</optgroup>';
  }
  return out;
}

// Each choice's kind by its label, made once per generator.
const kindMaps = new WeakMap();
export function kindsOf(gen) {
  let map = kindMaps.get(gen);
  if (!map) {
    map = new Map();
    for (const c of (gen && gen.DATA && gen.DATA.choices) || []) map.set(String(c.label), c.kind);
    kindMaps.set(gen, map);
  }
  return map;
}

// Whether the row's action is of a kind its control cannot drive (a button
// action on an axis): the layout leaves such a row out, so the player picks.
export function misfit(row, kinds) {
  if (row.fixed || !row.label || !kinds) return false;
  const kind = kinds.get(String(row.label));
  return kind !== undefined && kind !== 'both' && kind !== row.kind;
}

// The row's state as the review shows and counts it: a misfit is one to pick.
export function stateOf(row, kinds) {
  if (row.fixed) return 'fixed';
  return misfit(row, kinds) ? 'unmatched' : row.status;
}

// The tag of a row: its text and colour class.
export function tagOf(row, kinds) {
  if (row.fixed) return ['Confirmed', 'ok'];
  switch (stateOf(row, kinds)) {
    case 'exact': return ['Exact', 'ok'];
    case 'guess': return ['Check this', 'warn'];
    case 'unmatched': return ['Pick one', 'bad'];
    default: return ['Unbound', ''];
  }
}

// A row is listed unless it is unbound with nothing typed.
export function shown(row) {
  return !(row.status === 'unbound' && !String(row.typed || '').trim());
}

// Rows by status; with the choices' kinds, a misfit counts as one to pick.
export function countRows(rows, kinds) {
  const c = { exact: 0, guess: 0, unmatched: 0, unbound: 0 };
  for (const row of rows) {
    const state = misfit(row, kinds) ? 'unmatched' : row.status;
    if (Object.prototype.hasOwnProperty.call(c, state)) c[state]++;
  }
  return c;
}

// A misfit's action as its list shows it: what the player named, and why
// it cannot stay.
export function misfitText(label, kind) {
  return optionText(label) + ' (' + (kind === 'axis' ? 'an axis action' : 'a button action') + ', not for this control)';
}

export function summaryText(c) {
  return c.exact + ' exact, ' + c.guess + ' to check, ' + c.unmatched + ' to pick, ' + c.unbound + ' unbound';
}

// A choice made by the user for a row.
export function choose(row, label) {
  row.label = label;
  row.status = label === 'Unbound' ? 'unbound' : 'exact';
  row.fixed = true;
}

// The warning about actions bound twice, or '' when there are none.
export function conflictText(conflicts) {
  if (!conflicts || !conflicts.length) return '';
  const items = conflicts.map((c) => {
    const parts = String(c.action).split('/');
    return parts[1] + ' on ' + c.dropped + ' (kept on ' + c.kept + ')';
  });
  return 'The same action is on two controls, so the second one is skipped: ' + items.join('; ');
}

// The base of the suggested profile name for a kit.
export function profileBase(kit) {
  if (kit.lay) return kit.lay;
  if (kit.id === 'gamepad') return 'MyGamepad';
  return kit.name.replace(/^(Logitech|Thrustmaster) /, '').split(' ')[0];
}

// The value read from a form field: a selection's last entry that is not
// blank, else the text of a text box; '' for anything else or on failure.
export function fieldValue(field) {
  try {
    if (typeof field.getSelected === 'function') {
      const sel = field.getSelected();
      if (Array.isArray(sel)) {
        for (let i = sel.length - 1; i >= 0; i--) if (String(sel[i] ?? '').trim() !== '') return String(sel[i]);
        return '';
      }
      return sel == null ? '' : String(sel);
    }
    if (typeof field.getText === 'function') {
      const text = field.getText();
      return text == null ? '' : String(text);
    }
  } catch (e) { /* an unreadable box counts as blank */ }
  return '';
}
