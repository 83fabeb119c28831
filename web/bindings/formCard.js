// "Turn your filled form into a layout": the drop zone, reading the form,
// the review of every control against the action the kit's generator
// matched, and the layout's install, download or folder.
import { HAS_API } from '../api/run.js';
import { hostSystem } from '../api/system.js';
import { call, esc, say } from '../api/call.js';
import { formReader, readFields, startGenerators, whichKit } from './loaders.js';
import { choose, conflictText, countRows, kindsOf, misfit, misfitText, optionText, optionsFor, profileBase, shown, stateOf, summaryText, tagOf } from './review.js';
import { hasPdfHeader } from './pdf-header.js';
import { chartFileName, showChart } from '../chart/chart-view.js';
import { previewDevices } from './kit-bindings.js';
import { foundKits } from './kits.js';
import { filesChanged, on, shared } from './state.js';
import { saveFile } from '../api/save-file.js';

const PICK_FIRST = 'Pick an action for every row marked “Pick one” first.';
const COPIED_MS = 1400;

// The review on screen: kit, generator, rows; null when there is none.
let current = null;
// Per generator: the option markup of each control kind.
const optionCache = new WeakMap();
let nameTouched = false;
let installing = false;

const $ = (id) => document.getElementById(id);

export function formMarkup() {
  return '<div class="card">' +
    '<div class="cardHead"><h3>Turn your filled form into a layout</h3><span class="hint">The PDF is read on this PC. Nothing is uploaded.</span></div>' +
    // the message line sits above the drop zone: its texts point down at it
    '<div class="scLine" id="scMsg" hidden></div>' +
    '<div class="scDrop" id="scDrop" role="button" tabindex="0">' +
      '<div><b>Drop your filled-in form here</b> or click to choose it</div>' +
      '<small>Any Halvorn Star Citizen form: X56, SOL-R 2, SOL-R 4, G PRO yoke, Xbox, PS5, T.16000M, VIRPIL</small>' +
      '<input type="file" id="scFile" accept=".pdf,application/pdf" hidden>' +
    '</div>' +
    '<div class="scReview" id="scReview" hidden>' +
      '<div class="scReviewHead"><b id="scKitName"></b><span class="hint" id="scSummary"></span>' +
        '<button type="button" id="scClear">Clear</button></div>' +
      '<div class="scTableBox"><table class="scTable"><thead><tr><th>Control</th><th>You wrote</th><th>Star Citizen action</th><th><span class="scSr">Match</span></th></tr></thead>' +
        '<tbody id="scRows"></tbody></table></div>' +
      '<div class="scLine warn" id="scConflicts" hidden></div>' +
      '<div class="scOut">' +
        '<label for="scProfile">Profile name</label><input type="text" id="scProfile" maxlength="60" value="MyLayout" spellcheck="false">' +
        '<span>File</span><code id="scFileName"></code>' +
        '<label for="scTarget">Install into</label><select id="scTarget"></select>' +
        '<span>Folder</span><code id="scFolder"></code>' +
        '<span>Game console</span><div class="scCmd"><code id="scCommand"></code><button type="button" id="scCopy">Copy</button></div>' +
      '</div>' +
      '<div class="scActions">' +
        '<button type="button" class="primary" id="scInstall">Install into Star Citizen</button>' +
        '<button type="button" id="scSave">Save XML file</button>' +
        '<button type="button" id="scOpen">Open that folder</button>' +
        '<button type="button" id="scPreview">Preview on my devices</button>' +
      '</div>' +
      '<div class="scLine" id="scResult" hidden></div>' +
    '</div>' +
    '</div>';
}

// The install chosen in the list, or null.
function chosenInstall() {
  const v = $('scTarget').value;
  if (v === '') return null;
  return shared.installs[Number(v)] || null;
}

// A row's action list holds only its current choice until the user opens it:
// a hundred lists of two hundred actions each cost seconds of layout.
function rowMarkup(row, i, kinds) {
  const [tag, colour] = tagOf(row, kinds);
  const typed = String(row.typed || '').trim() ? row.typed : '—';
  const only = row.label ? chosenOption(row, kinds) : '<option value="" disabled selected>Choose an action…</option>';
  return '<tr class="' + esc(stateOf(row, kinds)) + '">' +
    '<td>' + esc(row.name) + '</td>' +
    '<td class="typed">' + esc(typed) + '</td>' +
    '<td><select data-i="' + i + '" aria-label="Star Citizen action for ' + esc(row.name) + '">' + only + '</select></td>' +
    '<td><span class="pill' + (colour ? ' ' + colour : '') + '">' + esc(tag) + '</span></td>' +
    '</tr>';
}

// The option of the row's current action. An action its control cannot
// drive is shown for what the player named, but cannot be chosen again.
function chosenOption(row, kinds) {
  if (misfit(row, kinds)) {
    return '<option value="" disabled selected>' + esc(misfitText(row.label, kinds.get(row.label))) + '</option>';
  }
  return '<option value="' + esc(row.label) + '" selected>' + esc(optionText(row.label)) + '</option>';
}

// Puts the row's whole choice list into its select, once.
function fillChoices(sel) {
  if (!current || sel.dataset.full) return;
  const row = current.rows[Number(sel.dataset.i)];
  if (!row) return;
  const kinds = kindsOf(current.gen);
  if (misfit(row, kinds)) {
    sel.innerHTML = chosenOption(row, kinds) + optionsFor(current.gen, row.kind, row.label, optionCache.get(current.gen));
  } else {
    sel.innerHTML = optionsFor(current.gen, row.kind, row.label, optionCache.get(current.gen));
    if (row.label) sel.value = row.label;
  }
  sel.dataset.full = '1';
}

// Draws the review table, the summary and the state of Install and Save.
export function renderRows() {
  if (!current) return;
  const rows = current.rows;
  if (!optionCache.has(current.gen)) optionCache.set(current.gen, new Map());
  const kinds = kindsOf(current.gen);
  let html = '';
  rows.forEach((row, i) => { if (shown(row)) html += rowMarkup(row, i, kinds); });
  $('scRows').innerHTML = html;
  const counts = countRows(rows, kinds);
  $('scSummary').textContent = summaryText(counts);
  const blocked = counts.unmatched > 0;
  for (const id of ['scInstall', 'scSave']) {
    const b = $(id);
    b.disabled = blocked || (id === 'scInstall' && installing);
    if (blocked) b.title = PICK_FIRST;
    else b.removeAttribute('title');
  }
  refreshOut();
}

// The file, folder, command and conflict lines for the review as it stands.
export function refreshOut() {
  if (!current) return;
  const built = current.gen.build(current.rows, $('scProfile').value);
  $('scFileName').textContent = built.fileName;
  $('scCommand').textContent = built.command;
  const target = chosenInstall();
  $('scFolder').textContent = target ? target.mappings : current.gen.mappingsPath('', 'LIVE');
  const conflicts = conflictText(built.conflicts);
  say('scConflicts', conflicts, 'warn');
  $('scInstall').hidden = !HAS_API || shared.installs.length === 0;
  $('scOpen').hidden = !HAS_API || !target;
  return built;
}

// Refills the install list after the installs were loaded, keeping the
// position chosen before.
export function fillTargets() {
  const list = $('scTarget');
  const before = list.value;
  const installs = shared.installs;
  let html = '';
  if (!installs.length) {
    html = '<option value="">' + esc(HAS_API ? 'No install found: save the XML instead, or add your folder below'
      : "Save the XML and copy it into the game's folder") + '</option>';
  }
  installs.forEach((inst, i) => {
    html += '<option value="' + i + '">' + esc(inst.channel + ' — ' + inst.path) + '</option>';
  });
  list.innerHTML = html;
  if (before !== '' && installs[Number(before)]) list.value = before;
  else {
    const live = installs.findIndex((inst) => inst.channel === 'LIVE');
    if (live >= 0) list.value = String(live);
  }
  refreshOut();
}

async function handleFile(file) {
  if (!file) return;
  if (!/\.pdf$/i.test(file.name || '') && file.type !== 'application/pdf') {
    dropReview();
    say('scMsg', "That isn't a PDF. Drop the filled-in Halvorn form.", 'bad');
    return;
  }
  say('scMsg', 'Reading your form…');
  $('scFile').value = '';
  try {
    // pdf-lib is asked for before the generators: the form is read with it
    // while they come.
    const reader = formReader();
    reader.catch(() => { /* said below */ });
    startGenerators();
    const bytes = await file.arrayBuffer();
    // A reader that cannot load says so in its own words, before any file
    // is judged.
    await reader;
    let fields;
    try {
      fields = await readFields(bytes);
    } catch (e) {
      // Whatever it was, it is not the form under review: that review goes,
      // so nothing of it can be installed by mistake.
      dropReview();
      throw unreadable(e, file, bytes);
    }
    const { kit, gen } = await whichKit(Object.keys(fields));
    const values = {};
    let filled = 0;
    for (const key of Object.keys(gen.DATA.controls)) {
      const v = Object.prototype.hasOwnProperty.call(fields, key) ? fields[key] : '';
      values[key] = v;
      if (String(v).trim()) filled++;
    }
    if (!filled) {
      say('scMsg', 'This ' + kit.name + ' form is still blank. Pick or type an action in its boxes, save the PDF, then drop it here again.', 'warn');
      return;
    }
    current = { kit, gen, rows: gen.review(values) };
    $('scKitName').textContent = kit.name;
    if (!nameTouched) $('scProfile').value = gen.cleanName(profileBase(kit) + '_Layout');
    say('scMsg', '');
    say('scResult', '');
    $('scReview').hidden = false;
    renderRows();
    scrollToReview();
  } catch (e) {
    say('scMsg', (e && e.message) || 'Could not read that PDF.', 'bad');
  }
}

// A file pdf-lib could not read. On Windows pdf-lib's own words, as they
// always were; elsewhere what it means for the player, with pdf-lib's line
// after it for a bug report.
function unreadable(e, file, bytes) {
  const technical = (e && e.message) || '';
  if (hostSystem() !== 'linux') return new Error(technical || 'Could not read that PDF.');
  const name = file && file.name ? '“' + file.name + '”' : 'That file';
  const said = hasPdfHeader(bytes)
    ? name + " is a PDF that Korvane can't read: it may be damaged or only partly saved. Save the form again from your PDF program and drop it here."
    : name + " isn't a PDF form, whatever its name says. Drop the Halvorn form you filled in and saved from your PDF program.";
  return new Error(technical ? said + '\nDetails: ' + technical : said);
}

// Smoothly to the review's top, just below the sticky header (which wraps to
// two rows in a narrow window).
function scrollToReview() {
  const header = document.querySelector('header');
  const below = header ? header.getBoundingClientRect().height + 12 : 0;
  const top = $('scReview').getBoundingClientRect().top + window.scrollY - below;
  window.scrollTo({ top: Math.max(0, top), behavior: 'smooth' });
}

function dropReview() {
  current = null;
  $('scReview').hidden = true;
  $('scRows').innerHTML = '';
  $('scKitName').textContent = '';
}

function clearReview() {
  dropReview();
  say('scMsg', 'Cleared. Your form was never uploaded and nothing was kept.', 'ok');
}

async function copyCommand() {
  const button = $('scCopy');
  try {
    if (!navigator.clipboard) return;
    await navigator.clipboard.writeText($('scCommand').textContent);
  } catch (e) {
    return;
  }
  button.textContent = 'Copied';
  setTimeout(() => { button.textContent = 'Copy'; }, COPIED_MS);
}

function saveXml() {
  if (!current) return;
  const built = refreshOut();
  saveFile(new Blob([built.xml], { type: 'application/xml' }), built.fileName);
  say('scResult', 'Saved ' + built.fileName + ' to your Downloads. Copy it into ' + $('scFolder').textContent +
    ', then run ' + built.command + ' in the game console.', 'ok');
}

async function install() {
  if (!current) return;
  const target = chosenInstall();
  if (!target) {
    say('scResult', 'Pick a Star Citizen install first.', 'bad');
    return;
  }
  const built = refreshOut();
  const button = $('scInstall');
  installing = true;
  button.disabled = true;
  try {
    const answer = await call('/api/sc/install', { path: target.path, fileName: built.fileName, xml: built.xml });
    let text = 'Installed ' + answer.saved + '.';
    if (answer.backup) text += ' The old file was backed up first (' + answer.backup + ').';
    text += ' In game, press ~ and run ' + built.command + ', or pick it under Options, Keybindings, Control Profiles.';
    if (answer.running) text += ' Star Citizen is running: the console command loads it now.';
    say('scResult', text, 'ok');
  } catch (e) {
    say('scResult', e.message, 'bad');
  } finally {
    // Failed or not: a failed install keeps its safety backup, listed.
    filesChanged();
    installing = false;
    button.disabled = !!current && countRows(current.rows, kindsOf(current.gen)).unmatched > 0;
  }
}

// The chart of the layout under review, drawn on the pictures of the
// devices plugged in, before anything is installed.
function preview() {
  if (!current) return;
  const devices = previewDevices(current.kit, current.gen, current.rows, foundKits().have);
  const subject = current.kit.name + ' form';
  showChart({ subject, devices, fileName: chartFileName(subject), hint: 'What this form binds, before you install it.' });
}

async function openFolder() {
  const target = chosenInstall();
  if (!target) return;
  const button = $('scOpen');
  button.disabled = true;
  try {
    await call('/api/open', { what: 'mappings', path: target.path });
  } catch (e) {
    say('scResult', e.message, 'bad');
  }
  button.disabled = false;
}

// The scripts a form needs start loading as soon as one is on its way: a
// file dragged over the drop zone, or the file chooser opened.
function warmUp() {
  formReader().catch(() => { /* said when a form is read */ });
  startGenerators();
}

export function wireForm() {
  const drop = $('scDrop');
  const chooser = $('scFile');
  drop.addEventListener('click', (e) => { if (e.target !== chooser) { warmUp(); chooser.click(); } });
  drop.addEventListener('dragenter', warmUp);
  drop.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); chooser.click(); }
  });
  drop.addEventListener('dragover', (e) => { e.preventDefault(); drop.classList.add('over'); });
  drop.addEventListener('dragleave', () => drop.classList.remove('over'));
  drop.addEventListener('drop', (e) => {
    e.preventDefault();
    drop.classList.remove('over');
    const files = e.dataTransfer && e.dataTransfer.files;
    handleFile(files && files[0]);
  });
  chooser.addEventListener('change', () => handleFile(chooser.files && chooser.files[0]));
  // mousedown comes before the list opens; focusin covers the keyboard
  for (const type of ['mousedown', 'focusin']) {
    $('scRows').addEventListener(type, (e) => {
      const sel = e.target.closest && e.target.closest('select[data-i]');
      if (sel) fillChoices(sel);
    });
  }
  $('scRows').addEventListener('change', (e) => {
    const sel = e.target.closest('select[data-i]');
    if (!sel || !current) return;
    const row = current.rows[Number(sel.dataset.i)];
    if (!row) return;
    choose(row, sel.value);
    renderRows();
    // the redraw replaced the list: keep the keyboard on the same row
    const again = $('scRows').querySelector('select[data-i="' + sel.dataset.i + '"]');
    if (again) again.focus();
  });
  $('scProfile').addEventListener('input', () => { nameTouched = true; refreshOut(); });
  $('scTarget').addEventListener('change', () => refreshOut());
  $('scClear').addEventListener('click', clearReview);
  $('scCopy').addEventListener('click', copyCommand);
  $('scSave').addEventListener('click', saveXml);
  $('scInstall').addEventListener('click', install);
  $('scOpen').addEventListener('click', openFolder);
  $('scPreview').addEventListener('click', preview);
  on('installs', fillTargets);
  fillTargets();
}
