// The settings view's texts and choices, worked out in Node.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  backedUpText, backupOptionText, groupBackups, isSafety, partTags, pcLabel, pickBackup, restoredText,
} from '../settings/labels.js';

const backup = (name, extra = {}) => ({ name, channel: 'LIVE', when: '2025-03-14T21:15:02+01:00', files: ['user.cfg'], ...extra });

test('PC labels and safety backups', () => {
  const cases = [
    [{ pc: 'Rig', computer: 'DESKTOP-1', thisPC: true }, 'Rig (this PC)'],
    [{ computer: 'DESKTOP-1' }, 'DESKTOP-1'],
    [{}, 'Unknown PC'],
  ];
  for (const [b, label] of cases) assert.equal(pcLabel(b), label);
  assert.equal(isSafety({ note: 'settings-before-restore', name: 'SC-LIVE-20250314-211502-settings.zip' }), true);
  assert.equal(isSafety({ note: 'settings', name: 'SC-LIVE-20250314-211502-settings-before-restore.zip' }), false);
  assert.equal(isSafety({ note: '', name: 'SC-LIVE-20250314-211502-settings-before-restore.zip' }), true);
});

test('side B groups other PCs first and picks the newest backup from another PC', () => {
  const list = [
    backup('own-new', { pc: 'B', thisPC: true }),
    backup('safety', { pc: 'A', note: 'settings-before-restore' }),
    backup('a-new', { pc: 'A' }),
    backup('c', { pc: 'C' }),
  ];
  assert.deepEqual(groupBackups(list).map((g) => [g.label, g.backups.map((b) => b.name)]),
    [['A', ['safety', 'a-new']], ['C', ['c']], ['B (this PC)', ['own-new']]]);
  const picks = [
    [list, '', 'a-new'],
    [list, 'c', 'c'],
    [list, 'gone', 'a-new'],
    [[list[0]], '', 'own-new'],
    [[], '', ''],
  ];
  for (const [backups, remembered, chosen] of picks) assert.equal(pickBackup(backups, remembered), chosen);
});

test('texts: list entries, part tags, backup and restore messages', () => {
  const text = backupOptionText(backup('x', { pc: 'A', note: 'settings-before-restore', files: ['a', 'b'] }));
  assert.match(text, /^A:\u00a0{3}.+\u00a0{3}LIVE\u00a0{3}\(before a restore\)\u00a0{3}2 files$/);
  assert.match(backupOptionText(backup('y', { pc: 'A' })), /\u00a0{3}1 file$/);
  assert.equal(partTags({ usercfg: 1, bindings: 3 }), '<span class="setTag">Bindings 3</span> <span class="setTag">USER.cfg 1</span>');
  assert.equal(partTags(null), '<span class="setMute">nothing</span>');
  assert.equal(backedUpText({ pc: 'A', where: 'local', parts: { options: 2 } }, 'PTU', true),
    'Backed up A (PTU): game options (2). It is saved on this PC only. Click "Save a copy" in the list below and move the zip ' +
    'to the other PC, then use "Add a backup file" there. Star Citizen is running, so close it and back up again to catch your latest changes.');
  const counts = [[0, 'Restored 0 files'], [1, 'Restored 1 file '], [2, 'Restored 2 files']];
  for (const [n, words] of counts) assert.ok(restoredText(n, { computer: 'X' }, 'B', 'LIVE', '').includes(words), words);
  assert.equal(restoredText(1, {}, 'B', 'LIVE', ''), 'Done. Restored 1 file from the backup into B (LIVE). ' +
    'Start Star Citizen and log in. If the stick and throttle are swapped, see the note at the bottom.');
});
