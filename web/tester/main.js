// Entry of the page's second script: the controller tester and the page
// frame it shares with the other views. The names other scripts, the views
// and the browser tests use are put on the page explicitly below; the
// bindings and settings views reach the tester only through `pads` and
// `detect`.
import { HAS_API } from '../api/run.js';
import { axisName, btnName, cleanName, detect, vidpid } from '../profiles/match.js';
import { startHeartbeat } from '../shell/heartbeat.js';
import { ringSVG } from '../shell/ring.js';
import { lsGet, lsSet } from '../shell/storage.js';
import { VERSION, showVersion } from '../shell/version.js';
import { startViews } from '../shell/views.js';
import { fitWindow } from '../shell/window-fit.js';
import { onProfileChange, refreshDevices, resetSession, selectPad } from './devices.js';
import { onPageVisibility, startDrift } from './drift.js';
import { inGameState, startInGame } from './ingame.js';
import { tick } from './frame-loop.js';
import { pads } from './gamepads.js';
import { startNative } from './native.js';
import { rateTick } from './report-rate.js';
import { rumble } from './rumble.js';
import { saveReport } from './save-report.js';
import { track } from './session.js';
import { $, pad, sess, sessions, ui } from './state.js';
import { onStickChange, onStickClick } from './stick-lab.js';

// First: a page error further on must not leave the host without its ping.
startHeartbeat();
// Only the app's own window: a browser tab is the player's to size.
// A window not shown yet may report no size: then again once loaded.
if (HAS_API && !fitWindow()) window.addEventListener('load', () => fitWindow(), { once: true });

Object.assign(globalThis, {
  VERSION, HAS_API, pads, ringSVG, lsGet, lsSet,
  detect, vidpid, cleanName, btnName, axisName,
  sessions, pad, sess, track, inGameState,
});
// the run in progress, read live
Object.defineProperty(globalThis, 'driftRun', { configurable: true, get: () => ui.driftRun });

function startTester() {
  startViews();
  showVersion();
  $('profSel').addEventListener('change', onProfileChange);
  $('btnReset').addEventListener('click', resetSession);
  $('tabs').addEventListener('click', (e) => {
    const tab = e.target.closest('.tab');
    if (tab) selectPad(Number(tab.dataset.index));
  });
  $('sticks').addEventListener('change', onStickChange);
  $('sticks').addEventListener('click', onStickClick);
  $('btnDrift').addEventListener('click', startDrift);
  document.addEventListener('visibilitychange', onPageVisibility);
  for (const b of document.querySelectorAll('[data-rumble]')) b.addEventListener('click', () => rumble(b.dataset.rumble));
  $('btnReport').addEventListener('click', saveReport);
  startInGame();
  window.addEventListener('gamepadconnected', refreshDevices);
  window.addEventListener('gamepaddisconnected', refreshDevices);
  ui.rateWindowStart = performance.now();
  setInterval(rateTick, 1);
  if (typeof navigator.getGamepads !== 'function') {
    $('waiting').innerHTML =
      '<h2>This browser does not support controllers</h2><p>Use a current version of Chrome, Edge or Firefox.</p>';
  } else {
    startNative(refreshDevices);
    refreshDevices();
    requestAnimationFrame(tick);
  }
}

startTester();
