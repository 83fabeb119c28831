// The Star Citizen bindings view and the settings backup view, bundled into
// one enclosed script. They reach the tester only through the page-wide
// `pads` and `detect`, after checking that they exist.
import * as bindings from '../bindings/view.js';
import { learnSystem } from '../api/system.js';
import * as settings from '../settings/view.js';

bindings.start();
settings.start();
learnSystem();

// The view bar (tester side) sends this event after it switched views.
document.addEventListener('kvnview', (e) => {
  if (e.detail === 'sc') bindings.refresh();
  else if (e.detail === 'set') settings.refresh();
});
