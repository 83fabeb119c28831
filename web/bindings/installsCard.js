// "Star Citizen on this PC" and "Backups": the installs the host found, adding
// a folder, backing up an install, and restoring a bindings backup after a
// second click.
import { HAS_API } from '../api/run.js';
import { call, esc, say } from '../api/call.js';
import { WORDS } from '../api/system.js';
import { filesChanged, on, setInstalls, shared } from './state.js';

const ARM_MS = 4000;
const STANDALONE_NOTE = 'Finding your install, installing layouts and backups need the Windows app (Korvane.exe). ' +
  'In this browser version, save the XML and copy it into StarCitizen\\LIVE\\user\\client\\0\\controls\\mappings.';

let backups = [];
let running = false;
// The "Restore" button waiting for its confirming click, and its timer.
let armed = null;
let armTimer = null;

const $ = (id) => document.getElementById(id);
const plural = (n, word) => n + ' ' + word + (n > 1 ? 's' : '');

export function installsMarkup() {
  return '<div class="card">' +
    '<div class="cardHead"><h3>Star Citizen on this PC</h3><span class="hint">Found automatically. Add a folder if yours isn\'t listed.</span></div>' +
    '<div class="scLine warn" id="scRunning" hidden>Star Citizen is running. Close it before restoring a backup: the game rewrites its bindings when it exits.</div>' +
    '<table class="scTable scInstalls"><thead><tr><th>Channel</th><th>Folder</th><th>Bindings</th><th>Layouts</th><th><span class="scSr">Actions</span></th></tr></thead>' +
      '<tbody id="scInstallRows"></tbody></table>' +
    '<p class="note" id="scNoInstall" hidden>No Star Citizen install found yet. Add the folder that holds StarCitizen (usually Roberts Space Industries).</p>' +
    '<div class="scAddRow" id="scAddRow">' +
      '<input type="text" id="scFolderIn" placeholder="' + esc(WORDS.windows.folderExample) + '" data-words-placeholder="folderExample" spellcheck="false" aria-label="Star Citizen folder" aria-describedby="scAddMsg">' +
      '<button type="button" id="scAdd">Add folder</button><button type="button" id="scRefresh">Refresh</button>' +
    '</div>' +
    '<div class="scLine" id="scAddMsg" role="status" hidden></div>' +
    '</div>' +
    '<div class="card">' +
    '<div class="cardHead"><h3>Backups</h3><span class="hint" id="scBackupNote"></span></div>' +
    '<p class="note">A backup keeps your bindings (actionmaps.xml) and your saved layouts. Restoring always backs up what\'s there first, so you can undo it.</p>' +
    '<table class="scTable scBackups"><thead><tr><th>When</th><th>From</th><th>Files</th><th>Restore to</th><th><span class="scSr">Restore</span></th></tr></thead>' +
      '<tbody id="scBackupRows"></tbody></table>' +
    '<p class="note" id="scNoBackup" hidden>No backups yet. Use "Back up" next to an install above.</p>' +
    '<div class="scActions" id="scFolderBtns">' +
      '<button type="button" id="scOpenBackups">Open backups folder</button><button type="button" id="scOpenForms">Open forms folder</button>' +
    '</div>' +
    '<div class="scLine" id="scBackMsg" hidden></div>' +
    '</div>';
}

const fail = (e) => say('scBackMsg', e.message, 'bad');

export async function refreshInstalls() {
  if (!HAS_API) {
    $('scInstallRows').innerHTML = '<tr><td colspan="5" class="scStandalone">' + esc(STANDALONE_NOTE) + '</td></tr>';
    $('scAddRow').hidden = true;
    $('scFolderBtns').hidden = true;
    $('scNoInstall').hidden = true;
    setInstalls([]);
    return;
  }
  try {
    const answer = await call('/api/sc/installs');
    $('scBackupNote').textContent = 'Saved in ' + answer.backups;
    renderInstalls(answer.installs || [], !!answer.running);
  } catch (e) {
    fail(e);
  }
}

export function renderInstalls(list, isRunning) {
  running = isRunning;
  $('scRunning').hidden = !running;
  $('scInstallRows').innerHTML = list.map((inst, i) =>
    '<tr><td><b>' + esc(inst.channel) + '</b></td>' +
    '<td class="scPath">' + esc(inst.path) + '</td>' +
    '<td>' + (inst.hasActionmaps ? '<span class="pill ok">Saved</span>' : '<span class="pill">Not yet</span>') + '</td>' +
    '<td>' + esc(inst.layouts) + '</td>' +
    '<td class="scBtns"><button type="button" class="primary" data-backup="' + i + '">Back up</button>' +
      '<button type="button" data-open="' + i + '">Open</button></td></tr>',
  ).join('');
  $('scNoInstall').hidden = list.length > 0;
  setInstalls(list);
  renderBackups();
}

export async function refreshBackups() {
  if (!HAS_API) {
    $('scNoBackup').hidden = true;
    $('scBackupRows').innerHTML = '';
    backups = [];
    return;
  }
  try {
    const answer = await call('/api/sc/backups');
    backups = (answer.backups || []).filter((b) => b && b.kind !== 'settings');
    renderBackups();
  } catch (e) {
    fail(e);
  }
}

function whenText(when) {
  const d = new Date(when);
  return isNaN(d.getTime()) ? String(when ?? '') : d.toLocaleString();
}

function fromText(b) {
  const note = b.note === 'before-restore' ? ' (before a restore)' : b.note === 'before-install' ? ' (before an install)' : '';
  return (b.channel || '?') + note;
}

// The install a backup's "Restore to" list starts on: the last one of the
// backup's channel, else the first.
function preselect(b) {
  let at = 0;
  shared.installs.forEach((inst, i) => { if (inst.channel === b.channel) at = i; });
  return at;
}

export function renderBackups() {
  disarm();
  const installs = shared.installs;
  $('scBackupRows').innerHTML = backups.map((b, i) => {
    const files = Array.isArray(b.files) ? b.files : [];
    let target = '<span class="muted">no install</span>';
    let action = '';
    if (installs.length) {
      const pick = preselect(b);
      target = '<select data-target="' + i + '" aria-label="Restore to">' + installs.map((inst, j) =>
        '<option value="' + j + '"' + (j === pick ? ' selected' : '') + '>' + esc(inst.channel) + '</option>').join('') + '</select>';
      action = '<button type="button" data-restore="' + i + '">Restore</button>';
    }
    return '<tr><td>' + esc(whenText(b.when)) + '<small class="scName">' + esc(b.name) + '</small></td>' +
      '<td>' + esc(fromText(b)) + '</td>' +
      '<td title="' + esc(files.join('\n')) + '">' + esc(files.length) + '</td>' +
      '<td>' + target + '</td><td class="scBtns">' + action + '</td></tr>';
  }).join('');
  $('scNoBackup').hidden = !(HAS_API && backups.length === 0);
}

function disarm() {
  if (armTimer) clearTimeout(armTimer);
  armTimer = null;
  if (armed) {
    armed.textContent = 'Restore';
    armed.classList.remove('primary');
  }
  armed = null;
}

function arm(button) {
  disarm();
  armed = button;
  button.textContent = 'Click again to restore';
  button.classList.add('primary');
  armTimer = setTimeout(() => { if (armed === button) disarm(); }, ARM_MS);
}

async function restore(button) {
  if (armed !== button) {
    arm(button);
    return;
  }
  disarm();
  const i = Number(button.dataset.restore);
  const b = backups[i];
  const sel = button.closest('tr').querySelector('select[data-target]');
  const inst = b && sel ? shared.installs[Number(sel.value)] : null;
  if (!b || !inst) return;
  button.disabled = true;
  try {
    const answer = await call('/api/sc/restore', { name: b.name, path: inst.path });
    const n = Array.isArray(answer.restored) ? answer.restored.length : 0;
    let text = 'Restored ' + plural(n, 'file') + ' into ' + inst.channel + '.';
    if (answer.safety) text += ' What was there before is saved as ' + answer.safety + '.';
    text += ' Start Star Citizen to use them.';
    say('scBackMsg', text, 'ok');
  } catch (e) {
    fail(e);
  }
  // Failed or not: the lists show what is on disk now, with the safety
  // backup a failed restore keeps.
  filesChanged();
  button.disabled = false;
  button.textContent = 'Restore';
  button.classList.remove('primary');
}

async function backUp(button) {
  const inst = shared.installs[Number(button.dataset.backup)];
  if (!inst) return;
  button.disabled = true;
  try {
    const answer = await call('/api/sc/backup', { path: inst.path });
    const files = Array.isArray(answer.backup.files) ? answer.backup.files.length : 0;
    let text = 'Backed up ' + inst.channel + ': ' + answer.backup.name + ' (' + plural(files, 'file') + ').';
    if (answer.running) text += ' Star Citizen is running, so this is what it had saved when it last wrote its settings.';
    say('scBackMsg', text, 'ok');
    refreshBackups();
  } catch (e) {
    fail(e);
  }
  button.disabled = false;
}

async function openFolder(button, body) {
  button.disabled = true;
  try {
    await call('/api/open', body);
  } catch (e) {
    fail(e);
  }
  button.disabled = false;
}

async function addFolder() {
  const field = $('scFolderIn');
  const folder = field.value.trim();
  if (!folder) return;
  const button = $('scAdd');
  button.disabled = true;
  say('scAddMsg', '');
  try {
    const answer = await call('/api/sc/addfolder', { folder });
    field.value = '';
    renderInstalls(answer.installs || [], running);
    say('scAddMsg', 'Folder added.', 'ok');
  } catch (e) {
    // beside the field the player typed in
    say('scAddMsg', e.message, 'bad');
  }
  button.disabled = false;
}

export function wireInstalls() {
  on('filesChanged', () => { refreshInstalls(); refreshBackups(); });
  $('scInstallRows').addEventListener('click', (e) => {
    const button = e.target.closest('button');
    if (!button || button.disabled) return;
    if (button.dataset.backup !== undefined) backUp(button);
    else if (button.dataset.open !== undefined) {
      const inst = shared.installs[Number(button.dataset.open)];
      if (inst) openFolder(button, { what: 'mappings', path: inst.path });
    }
  });
  $('scBackupRows').addEventListener('click', (e) => {
    const button = e.target.closest('button[data-restore]');
    if (button && !button.disabled) restore(button);
  });
  $('scAdd').addEventListener('click', addFolder);
  $('scFolderIn').addEventListener('keydown', (e) => { if (e.key === 'Enter') addFolder(); });
  $('scRefresh').addEventListener('click', () => { refreshInstalls(); refreshBackups(); });
  $('scOpenBackups').addEventListener('click', (e) => openFolder(e.currentTarget, { what: 'backups' }));
  $('scOpenForms').addEventListener('click', (e) => openFolder(e.currentTarget, { what: 'forms' }));
}
