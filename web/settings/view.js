// The settings backup view: moves a whole Star Citizen setup between PCs.
// The host does all the work through the settings routes; this module
// shows the state, keeps the user's choices across reloads and sends them.
import { call, esc, say } from '../api/call.js';
import { HAS_API } from '../api/run.js';
import { learnSystem, words } from '../api/system.js';
import { backedUpText, fmtWhen, latestOwnBackup, madeOn, pickBackup, restoredText } from './labels.js';
import { FRAME } from './markup.js';
import { reviewMarkup } from './review.js';
import { backupOptions, installOptions, tableRows } from './table.js';
import { importBackupFile, saveBackupCopy } from './transfer.js';

const $ = (id) => document.getElementById(id);

// The last state answer; both lists empty until the first one.
let ST = { pc: {}, share: {}, local: '', installs: [], running: false, backups: [] };
// The review on show: {name, path, parts, backup, pc, channel}, or null.
let rsPlan = null;
// Bumped whenever the review is dropped, so a preview answer that arrives
// after side B's choices changed is thrown away instead of shown.
let reviewGen = 0;
// Bumped per state request: only the newest answer is drawn.
let loadGen = 0;
let latestLoad = Promise.resolve();
// Set by an import: the next draw picks side B's backup afresh.
let forgetBackup = false;

// A button is usable when the view's state allows it and no request of its
// own is running; a running request also marks it busy.
function allow(btn, ok) {
  btn.dataset.allowed = ok ? '1' : '0';
  btn.disabled = !ok || btn.classList.contains('busy');
}

function busy(btn, on) {
  btn.classList.toggle('busy', on);
  btn.setAttribute('aria-busy', on ? 'true' : 'false');
  btn.disabled = on || btn.dataset.allowed === '0';
}

function failText(e) {
  return e && e.message ? e.message : String(e);
}

function selectValue(select, value) {
  if (value && [...select.options].some((o) => o.value === value)) select.value = value;
}

function chosenInstall(select) {
  return ST.installs.find((i) => i.path === select.value) || null;
}

function drawThisPc() {
  const pc = ST.pc;
  $('setPcName').textContent = pc.name || '';
  $('setComputer').textContent = words().computerName + (pc.computer || '') +
    (pc.custom ? '' : ' (used as the name until you set one)');
  const field = $('setNameIn');
  if (document.activeElement !== field) field.value = pc.custom || '';
}

function drawShare() {
  const share = ST.share;
  const line = $('setShareState');
  line.classList.remove('ok', 'bad', 'mute');
  if (!share.dir) {
    line.textContent = 'Not set. Backups stay on this PC and you move them by hand.';
    line.classList.add('mute');
  } else if (share.ok) {
    line.textContent = 'Backups are saved to and read from this folder.';
    line.classList.add('ok');
  } else {
    line.textContent = words().shareUnreachable;
    line.classList.add('bad');
  }
  $('setShareOpen').hidden = !share.ok;
  const field = $('setShareIn');
  if (document.activeElement !== field) field.value = share.dir || '';
}

function drawSideA(remembered) {
  const list = $('setAInstall');
  const has = ST.installs.length > 0;
  list.innerHTML = installOptions(ST.installs);
  selectValue(list, remembered);
  list.hidden = !has;
  $('setANone').hidden = has;
  const btn = $('setBackup');
  btn.textContent = 'Back up ' + (ST.pc.name || '');
  allow(btn, has);
  $('setDest').textContent = ST.share.ok ? 'Saves to the shared folder: ' + ST.share.dir : 'Saves on this PC: ' + ST.local;
  const latest = latestOwnBackup(ST.backups);
  $('setLatest').innerHTML = latest
    ? `Latest backup of this PC: <b>${esc(fmtWhen(latest.when))}</b> (${esc(latest.channel)})`
    : 'This PC has not been backed up yet.';
}

function drawSideB(rememberedInstall, rememberedBackup) {
  const list = $('setBList');
  list.innerHTML = backupOptions(ST.backups);
  list.value = pickBackup(ST.backups, rememberedBackup);
  list.hidden = ST.backups.length === 0;
  $('setBNone').hidden = ST.backups.length > 0;

  const installs = $('setBInstall');
  installs.innerHTML = installOptions(ST.installs);
  const keep = rememberedInstall && ST.installs.some((i) => i.path === rememberedInstall);
  if (keep) {
    installs.value = rememberedInstall;
  } else {
    const backup = ST.backups.find((b) => b.name === list.value);
    const sameChannel = backup && ST.installs.find((i) => i.channel === backup.channel);
    if (sameChannel) installs.value = sameChannel.path;
  }
  installs.hidden = ST.installs.length === 0;
  allow($('setReview'), ST.installs.length > 0 && ST.backups.length > 0);
}

function drawTable() {
  $('setRows').innerHTML = tableRows(ST.backups);
  $('setTableWrap').hidden = ST.backups.length === 0;
  $('setTNone').hidden = ST.backups.length > 0;
}

// A reload that changed side B's choice makes the review on show stale;
// one that found the game running disables "Restore now".
function keepReviewHonest() {
  if (!rsPlan) return;
  if ($('setBList').value !== rsPlan.name || $('setBInstall').value !== rsPlan.path) {
    hideReview();
    return;
  }
  const warn = $('setReviewRunning');
  if (warn) warn.hidden = !ST.running;
  const now = $('setRestoreNow');
  if (now) allow(now, !ST.running);
}

function draw(answer) {
  const rememberedA = $('setAInstall').value;
  const rememberedBInstall = $('setBInstall').value;
  const rememberedBackup = forgetBackup ? '' : $('setBList').value;
  forgetBackup = false;
  ST = {
    pc: answer.pc || {},
    share: answer.share || {},
    local: answer.local || '',
    installs: Array.isArray(answer.installs) ? answer.installs : [],
    running: answer.running === true,
    backups: Array.isArray(answer.backups) ? answer.backups : [],
  };
  $('setRunning').hidden = !ST.running;
  drawThisPc();
  drawShare();
  drawSideA(rememberedA);
  drawSideB(rememberedBInstall, rememberedBackup);
  drawTable();
  keepReviewHonest();
}

async function load() {
  const gen = ++loadGen;
  let answer;
  try {
    answer = await call('/api/sc/settings/state');
  } catch (e) {
    if (gen === loadGen) say('setAMsg', failText(e), 'bad');
    return;
  }
  if (gen === loadGen) draw(answer);
}

// Stand-alone: the view says it needs the app and stays inert.
function standAlone() {
  $('setAlone').hidden = false;
  for (const el of $('setView').querySelectorAll('button, select, input')) {
    el.dataset.allowed = '0';
    el.disabled = true;
  }
}

function hideReview() {
  rsPlan = null;
  reviewGen++;
  const box = $('setReviewBox');
  box.hidden = true;
  box.innerHTML = '';
}

function tickedParts() {
  return [...document.querySelectorAll('#setParts input[name="setPart"]:checked')].map((i) => i.value);
}

async function saveName() {
  const btn = $('setNameSave');
  busy(btn, true);
  try {
    await call('/api/sc/settings/config', { pcName: $('setNameIn').value });
    $('setNameIn').blur();
    say('setAMsg', '');
    await setRefresh();
  } catch (e) {
    say('setAMsg', failText(e), 'bad');
  } finally {
    busy(btn, false);
  }
}

async function useFolder() {
  const btn = $('setShareUse');
  busy(btn, true);
  try {
    await call('/api/sc/settings/config', { shareDir: $('setShareIn').value });
    $('setShareIn').blur();
    say('setAMsg', '');
    hideReview();
    await setRefresh();
  } catch (e) {
    say('setAMsg', failText(e), 'bad');
  } finally {
    busy(btn, false);
  }
}

async function openFolder(what, line) {
  try {
    await call('/api/open', { what });
  } catch (e) {
    say(line, failText(e), 'bad');
  }
}

async function backUp() {
  const install = chosenInstall($('setAInstall'));
  if (!install) return;
  const btn = $('setBackup');
  busy(btn, true);
  try {
    const answer = await call('/api/sc/settings/backup', { path: install.path });
    say('setAMsg', backedUpText(answer.backup || {}, install.channel, answer.running === true), 'ok');
    await setRefresh();
  } catch (e) {
    say('setAMsg', failText(e), 'bad');
  } finally {
    busy(btn, false);
  }
}

async function review() {
  say('setBMsg', '');
  const name = $('setBList').value;
  const install = chosenInstall($('setBInstall'));
  if (!name || !install) return;
  const parts = tickedParts();
  if (!parts.length) {
    say('setBMsg', 'Tick at least one thing to restore.', 'bad');
    return;
  }
  hideReview();
  const gen = reviewGen;
  const btn = $('setReview');
  busy(btn, true);
  try {
    const answer = await call('/api/sc/settings/preview', { name, path: install.path, parts });
    if (gen !== reviewGen) return;
    rsPlan = {
      name, path: install.path, parts,
      backup: answer.backup || {},
      pc: answer.pc || ST.pc.name || '',
      channel: (answer.install && answer.install.channel) || install.channel,
    };
    const box = $('setReviewBox');
    box.innerHTML = reviewMarkup(answer);
    box.hidden = false;
    allow($('setRestoreNow'), answer.running !== true);
  } catch (e) {
    if (gen === reviewGen) say('setBMsg', failText(e), 'bad');
  } finally {
    busy(btn, false);
  }
}

async function restoreNow() {
  const plan = rsPlan;
  if (!plan) return;
  const btn = $('setRestoreNow');
  busy(btn, true);
  try {
    const answer = await call('/api/sc/settings/restore', { name: plan.name, path: plan.path, parts: plan.parts });
    const count = Array.isArray(answer.restored) ? answer.restored.length : 0;
    if (rsPlan === plan) hideReview();
    say('setBMsg', restoredText(count, plan.backup, plan.pc, plan.channel, answer.safety), 'ok');
    await setRefresh();
  } catch (e) {
    // The review no longer offers "Restore now" as if nothing happened: the
    // player reviews again, against lists that now show the safety backup.
    busy(btn, false);
    if (rsPlan === plan) hideReview();
    say('setBMsg', failText(e), 'bad');
    await setRefresh();
  }
}

function restoreThis(name) {
  const list = $('setBList');
  selectValue(list, name);
  const backup = ST.backups.find((b) => b.name === name);
  const install = backup && ST.installs.find((i) => i.channel === backup.channel);
  if (install) $('setBInstall').value = install.path;
  hideReview();
  list.scrollIntoView({ behavior: 'smooth', block: 'center' });
  $('setReview').focus({ preventScroll: true });
}

async function saveCopy(name, btn) {
  busy(btn, true);
  try {
    await saveBackupCopy(name);
    say('setTMsg', 'Saved ' + name + ' to your Downloads. Copy it to the other PC and use "Add a backup file" there.', 'ok');
  } catch (e) {
    say('setTMsg', failText(e), 'bad');
  } finally {
    busy(btn, false);
  }
}

async function importPicked() {
  const chooser = $('setImportFile');
  const file = chooser.files && chooser.files[0];
  chooser.value = '';
  if (!file) return;
  const btn = $('setImport');
  busy(btn, true);
  try {
    const answer = await importBackupFile(file);
    const backup = answer.backup || {};
    say('setTMsg', 'Added the backup from ' + madeOn(backup, 'another PC') + '. It is selected under Restore onto this PC.', 'ok');
    forgetBackup = true;
    await setRefresh();
    await new Promise((r) => setTimeout(r, 400));
    selectValue($('setBList'), backup.name);
    hideReview();
  } catch (e) {
    say('setTMsg', failText(e), 'bad');
  } finally {
    busy(btn, false);
  }
}

function wire() {
  $('setNameSave').addEventListener('click', saveName);
  $('setNameIn').addEventListener('keydown', (e) => { if (e.key === 'Enter') saveName(); });
  $('setShareUse').addEventListener('click', useFolder);
  $('setShareOpen').addEventListener('click', () => openFolder('shared', 'setAMsg'));
  $('setBackup').addEventListener('click', backUp);
  $('setReview').addEventListener('click', review);
  for (const id of ['setBList', 'setBInstall', 'setParts']) $(id).addEventListener('change', hideReview);
  $('setReviewBox').addEventListener('click', (e) => {
    if (e.target.id === 'setRestoreNow') restoreNow();
    else if (e.target.id === 'setCancel') hideReview();
  });
  $('setRows').addEventListener('click', (e) => {
    const btn = e.target.closest('button');
    if (!btn) return;
    if (btn.dataset.restore !== undefined) restoreThis(btn.dataset.restore);
    else if (btn.dataset.copy !== undefined) saveCopy(btn.dataset.copy, btn);
  });
  $('setImport').addEventListener('click', () => $('setImportFile').click());
  $('setImportFile').addEventListener('change', importPicked);
  $('setOpenLocal').addEventListener('click', () => openFolder('backups', 'setTMsg'));
}

// Builds the view's markup once, at page start.
export function start() {
  const view = $('setView');
  if (!view) return;
  view.innerHTML = FRAME;
  wire();
  if (!HAS_API) standAlone();
}

// `setRefresh`: called each time the view is shown and after every change
// made here. Resolves once the newest state requested so far has been drawn.
export async function setRefresh() {
  if (!HAS_API) {
    standAlone();
    return;
  }
  // the computer's line names the system's own words
  await learnSystem();
  let mine = load();
  latestLoad = mine;
  await mine;
  while (latestLoad !== mine) {
    mine = latestLoad;
    await mine;
  }
}

// The views' entry calls each view's refresh.
export { setRefresh as refresh };
