// The session summary card, rewritten at most twice a second.
import { SUMMARY_MS, summaryHTML } from './report.js';
import { NEVER } from './session.js';
import { $ } from './state.js';

let summaryAt = NEVER;
let summaryShown = '';  // the summary markup on screen

export function renderSummary(gp, s) {
  const now = performance.now();
  if (now - summaryAt <= SUMMARY_MS) return;
  summaryAt = now;
  // Markup that has not changed is not parsed and laid out again.
  const html = summaryHTML(s);
  if (html === summaryShown) return;
  summaryShown = html;
  $('summary').innerHTML = html;
}
