// The settings view's texts and choices worked out from plain records, with
// no document: the page and Node tests both call these.
import { esc } from '../api/call.js';

// The five parts in their fixed order: key, check box text, short label.
export const PARTS = [
  ['bindings', 'Bindings and saved layouts', 'Bindings'],
  ['options', 'Game options (graphics, audio, FOV)', 'Game options'],
  ['characters', 'Character presets', 'Characters'],
  ['interface', 'Menu and inventory settings', 'Menus'],
  ['usercfg', 'USER.cfg', 'USER.cfg'],
];
export const PART_NAMES = Object.fromEntries(PARTS.map(([key, , short]) => [key, short]));

// Option texts collapse runs of ordinary blanks, so the wide gaps between
// the pieces of a list entry are no-break spaces.
const GAP = '\u00a0\u00a0\u00a0';

// The PC a backup was made on, or `fallback` when it names none.
export function madeOn(b, fallback = 'Unknown PC') {
  return (b && (b.pc || b.computer)) || fallback;
}

export function pcLabel(b) {
  return madeOn(b) + (b && b.thisPC ? ' (this PC)' : '');
}

// A backup that a restore made of what was there before.
export function isSafety(b) {
  if (!b) return false;
  if (b.note) return String(b.note).includes('before-restore');
  return String(b.name || '').includes('before-restore');
}

// "Mar 14, 2025 9:15 PM" in the browser's own language.
export function fmtWhen(when) {
  const d = new Date(when);
  if (Number.isNaN(d.getTime())) return String(when || '?');
  const day = d.toLocaleDateString(undefined, { month: 'short', day: 'numeric', year: 'numeric' });
  const time = d.toLocaleTimeString(undefined, { hour: 'numeric', minute: '2-digit' });
  return day + ' ' + time;
}

function partCount(parts, key) {
  const n = Number(parts && parts[key]);
  return Number.isFinite(n) ? n : 0;
}

// [key, short label, count] of every part the backup holds, in table order.
export function heldParts(parts) {
  return PARTS.filter(([key]) => partCount(parts, key) !== 0).map(([key, , short]) => [key, short, partCount(parts, key)]);
}

// Markup: one tag per part held, or a muted "nothing".
export function partTags(parts) {
  const held = heldParts(parts);
  if (!held.length) return '<span class="setMute">nothing</span>';
  return held.map(([, short, n]) => `<span class="setTag">${esc(short)} ${esc(n)}</span>`).join(' ');
}

export function fileCount(b) {
  return Array.isArray(b && b.files) ? b.files.length : 0;
}

// One entry of side B's backup list.
export function backupOptionText(b) {
  return madeOn(b) + (b.thisPC ? ' (this PC)' : '') + ':' + GAP + fmtWhen(b.when) + GAP + (b.channel || '?') +
    (isSafety(b) ? GAP + '(before a restore)' : '') + GAP + fileCount(b) + (fileCount(b) === 1 ? ' file' : ' files');
}

// Backups grouped by PC label in order of first appearance, this PC's
// group after the others': [{ label, backups }].
export function groupBackups(backups) {
  const groups = new Map();
  for (const b of backups) {
    const label = pcLabel(b);
    if (!groups.has(label)) groups.set(label, []);
    groups.get(label).push(b);
  }
  const all = [...groups].map(([label, list]) => ({ label, backups: list }));
  const own = (g) => g.label.endsWith('(this PC)');
  return [...all.filter((g) => !own(g)), ...all.filter(own)];
}

// Side B's choice: the one chosen before if it is still there, else the
// newest backup made on another PC that is not a safety backup, else the
// newest. `backups` is newest first.
export function pickBackup(backups, remembered) {
  if (remembered && backups.some((b) => b.name === remembered)) return remembered;
  const fromElsewhere = backups.find((b) => !b.thisPC && !isSafety(b));
  if (fromElsewhere) return fromElsewhere.name;
  return backups.length ? backups[0].name : '';
}

// The newest backup of this PC that a restore did not make.
export function latestOwnBackup(backups) {
  return backups.find((b) => b.thisPC && !isSafety(b)) || null;
}

export function backedUpText(backup, channel, running) {
  const list = heldParts(backup.parts).map(([, short, n]) => `${short.toLowerCase()} (${n})`).join(', ');
  let text = 'Backed up ' + backup.pc + ' (' + channel + '): ' + list + '.';
  if (backup.where === 'shared') {
    text += ' It is in the shared folder, so it will show up on your other PCs under "' + backup.pc + '".';
  } else {
    text += ' It is saved on this PC only. Click "Save a copy" in the list below and move the zip to the other PC, then use "Add a backup file" there.';
  }
  if (running) text += ' Star Citizen is running, so close it and back up again to catch your latest changes.';
  return text;
}

export function restoredText(count, backup, thisPc, channel, safety) {
  let text = 'Done. Restored ' + count + ' file' + (count === 1 ? '' : 's') + ' from ' + madeOn(backup, 'the backup') +
    ' into ' + thisPc + ' (' + channel + ').';
  if (safety) text += ' What was here before is saved as a "before a restore" backup.';
  return text + ' Start Star Citizen and log in. If the stick and throttle are swapped, see the note at the bottom.';
}

// Preview rows counted by status.
export function countByStatus(files) {
  const counts = { add: 0, replace: 0, same: 0 };
  for (const f of files) if (Object.prototype.hasOwnProperty.call(counts, f.status)) counts[f.status]++;
  return counts;
}
