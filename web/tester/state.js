// The tester's page state, in memory for the life of the page: one device
// session per gamepad index, the selected index, what was rendered for it
// and the drift run in progress. Kept on one record so every page module
// reads and writes the same values.
import { pads } from './gamepads.js';

export const sessions = new Map();

export const ui = {
  cur: null,          // index of the selected gamepad, or null
  built: null,        // element handles rendered for the selected gamepad
  driftRun: null,     // the drift test in progress
  driftNote: '',      // why the last run stopped early, shown above the result
  tabEls: new Map(),  // gamepad index to its tab's element handles
  rateWindowStart: 0, // start of the current one-second report-rate window
};

export const $ = (id) => document.getElementById(id);

// The selected gamepad, read afresh from the browser's list (and the host's).
export function pad() {
  if (ui.cur === null) return null;
  const list = pads();
  for (let i = 0; i < list.length; i++) if (list[i].index === ui.cur) return list[i];
  return null;
}

export function sess() {
  return ui.cur === null ? null : sessions.get(ui.cur) || null;
}
