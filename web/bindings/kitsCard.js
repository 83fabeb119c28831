// The introduction card and "Your controllers": the kit cards, which kits the
// connected pads belong to, and the blank form and kit page buttons.
import { HAS_API } from '../api/run.js';
import { call, esc, say } from '../api/call.js';
import { WORDS } from '../api/system.js';
import { fillFromBindings, fillFromMarkup, wireFillFrom } from './fillForm.js';
import { shared } from './state.js';
import { FORM_URL, SITE, foundKits, formsToOffer, kitById, kitOrder, kitsNote } from './kits.js';

const TICK_MS = 1500;
const FORM_BUTTON_RESET_MS = 1800;

export function introMarkup() {
  const steps = [
    ['1. Get the form', 'Press a button on each controller, then get the blank form of the kit that lights up below.'],
    ['2. Fill it in', WORDS.windows.fillIn, 'fillIn'],
    ['3. Make the XML', 'Drop the saved form here, check the matches, then install it or save the file.'],
    ['4. Load it in game', 'Press ~ in Star Citizen and run the command shown, or pick the profile under Options, Keybindings, Control Profiles.'],
  ];
  return '<div class="card scIntro">' +
    '<div class="cardHead"><h3>Star Citizen bindings</h3></div>' +
    '<p class="note">Get the right blank form for your controllers, fill it in, and Korvane turns it into a Star Citizen layout file and installs it into the game. It also backs up your bindings and restores them.</p>' +
    '<ol class="scSteps">' + steps.map(([t, d, key]) => '<li><b>' + esc(t) + '</b><span' + (key ? ' data-words="' + esc(key) + '"' : '') + '>' + esc(d) + '</span></li>').join('') + '</ol>' +
    '</div>';
}

export function kitsMarkup() {
  return '<div class="card">' +
    '<div class="cardHead"><h3>Your controllers</h3><span class="hint" id="scKitNote"></span></div>' +
    '<div class="scKits" id="scKits"></div>' + fillFromMarkup() +
    '</div>';
}

let lastSignature = null;

function kitCard(kit, found) {
  const seen = found.kits[kit.id];
  const line = seen ? 'Seen: ' + seen.join(', ') : kit.sub || '';
  const buttons = formsToOffer(kit, found).map(([key, label]) =>
    '<button type="button" class="primary" data-form="' + esc(key) + '" data-label="' + esc('Get ' + label) + '">' + esc('Get ' + label) + '</button>',
  ).join('');
  return '<div class="scKit' + (seen ? ' found' : '') + '" data-kit="' + esc(kit.id) + '">' +
    '<div class="scKitHead"><b>' + esc(kit.name) + '</b>' + (seen ? '<span class="pill ok">Plugged in</span>' : '') + '</div>' +
    '<div class="scKitSub">' + esc(line) + '</div>' +
    '<div class="scKitBtns">' + buttons + '<button type="button" data-page="' + esc(kit.page) + '">Kit page</button>' +
    // the game's bindings are read from its files: only in the app
    (seen && HAS_API ? '<button type="button" data-fill="' + esc(kit.id) + '">Fill the form from my bindings</button>' : '') + '</div>' +
    '</div>';
}

// Redraws the kit cards when the kits found for the connected pads changed,
// so a button's "Getting it…" or "Opened" survives the ticks.
export function renderKits() {
  const box = document.getElementById('scKits');
  if (!box) return;
  const found = foundKits();
  const count = Object.keys(found.kits).length;
  // the choice of bindings goes with the kits' "Fill the form from my bindings"
  document.getElementById('scFillFrom').hidden = !(HAS_API && count && shared.installs.length);
  const signature = JSON.stringify(found.kits);
  if (signature === lastSignature && box.firstChild) return;
  lastSignature = signature;
  document.getElementById('scKitNote').textContent = kitsNote(count);
  box.innerHTML = kitOrder(found).map((kit) => kitCard(kit, found)).join('');
}

async function getForm(button) {
  const key = button.dataset.form;
  if (!HAS_API) {
    window.open(SITE + FORM_URL[key], '_blank', 'noopener');
    return;
  }
  const label = button.dataset.label;
  button.disabled = true;
  button.textContent = 'Getting it…';
  try {
    const answer = await call('/api/form', { kit: key });
    button.textContent = 'Opened';
    say('scMsg', 'Saved and opened ' + answer.saved + '. Fill it in, save it, then drop it below.', 'ok');
  } catch (e) {
    say('scMsg', e.message, 'bad');
  }
  setTimeout(() => {
    button.disabled = false;
    button.textContent = label;
  }, FORM_BUTTON_RESET_MS);
}

async function openPage(button) {
  const page = button.dataset.page;
  if (!HAS_API) {
    window.open(SITE + page, '_blank', 'noopener');
    return;
  }
  button.disabled = true;
  try {
    await call('/api/site', { page });
  } catch (e) {
    say('scMsg', e.message, 'bad');
  }
  button.disabled = false;
}

export function wireKits() {
  document.getElementById('scKits').addEventListener('click', (e) => {
    const button = e.target.closest('button');
    if (!button || button.disabled) return;
    if (button.dataset.form && FORM_URL[button.dataset.form]) getForm(button);
    else if (button.dataset.page) openPage(button);
    else if (button.dataset.fill && kitById(button.dataset.fill)) fillFromBindings(kitById(button.dataset.fill), button);
  });
  wireFillFrom();
  const shown = () => !document.getElementById('scView').hidden;
  setInterval(() => { if (shown()) renderKits(); }, TICK_MS);
  window.addEventListener('gamepadconnected', () => renderKits());
}
