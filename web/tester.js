// Korvane's controller tester and the page frame it shares with the other
// views. Names declared here are page-wide; the bindings and settings views
// (views.js) reach the tester only through `pads` and `detect`.
// Pure logic sits in plain functions that Node tests load directly; the
// start block at the bottom only runs in a browser.
'use strict';

const VERSION = '1.5.0';
// The host writes its run token over this placeholder when it serves the page.
const KVN_TOKEN = '@KVNTOKEN@';
// Inside the app exactly when the placeholder was replaced.
const HAS_API = !KVN_TOKEN.includes('@');
const HEARTBEAT_MS = 5000;

// ---------------------------------------------------------------- shared

// The browser's gamepads, empty slots dropped, in index order.
function pads() {
  if (typeof navigator === 'undefined' || typeof navigator.getGamepads !== 'function') return [];
  let list;
  try { list = navigator.getGamepads() || []; } catch (e) { return []; }
  const out = [];
  for (let i = 0; i < list.length; i++) if (list[i]) out.push(list[i]);
  out.sort((a, b) => a.index - b.index);
  return out;
}

// Inner markup of a progress ring in an 80x80 view box.
function ringSVG(fraction, color, text) {
  const f = Math.min(1, Math.max(0, Number(fraction) || 0));
  const circ = 2 * Math.PI * 32;
  let svg = '<circle cx="40" cy="40" r="32" fill="none" stroke="#1c3158" stroke-width="7"/>' +
    `<circle cx="40" cy="40" r="32" fill="none" stroke="${color}" stroke-width="7" stroke-linecap="round"` +
    ` stroke-dasharray="${circ}" stroke-dashoffset="${circ * (1 - f)}" transform="rotate(-90 40 40)"` +
    ' style="transition:stroke-dashoffset .3s"/>';
  if (text !== undefined && text !== null && text !== '') {
    svg += '<text x="40" y="45" text-anchor="middle" fill="#e8eefa" font-size="15" font-weight="800"' +
      ` font-family="'Segoe UI',sans-serif">${escText(text)}</text>`;
  }
  return svg;
}

function escText(v) {
  return String(v ?? '').replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
}

// Browser storage that never fails: a blocked storage reads as empty.
function lsGet(key) {
  try { return window.localStorage.getItem(key); } catch (e) { return null; }
}
function lsSet(key, value) {
  try { window.localStorage.setItem(key, value); } catch (e) { /* storage refused */ }
}

// ---------------------------------------------------------------- views

const VIEW_IDS = { test: 'testView', sc: 'scView', set: 'setView' };

function showView(name) {
  for (const b of document.querySelectorAll('.views button')) b.classList.toggle('on', b.dataset.view === name);
  for (const [view, id] of Object.entries(VIEW_IDS)) document.getElementById(id).hidden = view !== name;
  document.getElementById('testButtons').hidden = name !== 'test';
  // The bindings and settings views refresh themselves on this event.
  document.dispatchEvent(new CustomEvent('kvnview', { detail: name }));
}

// ---------------------------------------------------------------- heartbeat

// Pings the host every 5 s while the page is open. The timer runs in a
// dedicated worker because browsers slow a hidden page's own timers to once
// a minute, which the host's idle rule would take for a closed window.
function startHeartbeat() {
  if (location.protocol !== 'http:') return;
  const url = location.origin + '/ping';
  const ping = () => { fetch(url, { cache: 'no-store' }).catch(() => {}); };
  try {
    const code = `const u=${JSON.stringify(url)};` +
      'const p=()=>fetch(u,{cache:"no-store"}).catch(()=>{});' +
      `p();setInterval(p,${HEARTBEAT_MS});`;
    const worker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
    worker.onerror = () => { worker.terminate(); ping(); setInterval(ping, HEARTBEAT_MS); };
  } catch (e) {
    ping();
    setInterval(ping, HEARTBEAT_MS);
  }
}

// ---------------------------------------------------------------- start

function startTester() {
  for (const b of document.querySelectorAll('.views button')) b.addEventListener('click', () => showView(b.dataset.view));
  if (typeof navigator.getGamepads !== 'function') {
    document.getElementById('waiting').innerHTML =
      '<h2>This browser does not support controllers</h2><p>Use a current version of Chrome, Edge or Firefox.</p>';
  }
  startHeartbeat();
}

if (typeof module === 'object' && module.exports) {
  module.exports = { VERSION, pads, ringSVG, lsGet, lsSet };
} else {
  startTester();
}
