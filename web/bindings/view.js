// The Star Citizen bindings view: kits and blank forms, filled form to
// layout file, installs and bindings backups.
import { introMarkup, kitsMarkup, renderKits, wireKits } from './kitsCard.js';
import { formMarkup, wireForm } from './formCard.js';
import { installsMarkup, refreshBackups, refreshInstalls, wireInstalls } from './installsCard.js';

// Builds the view's markup once, at page start.
export function start() {
  const view = document.getElementById('scView');
  if (!view) return;
  view.innerHTML = introMarkup() + kitsMarkup() + formMarkup() + installsMarkup();
  wireKits();
  wireForm();
  wireInstalls();
}

// Called each time the view is shown.
export function refresh() {
  renderKits();
  refreshInstalls();
  refreshBackups();
}
