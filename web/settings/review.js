// The review box: what a restore of the ticked parts would do on this PC,
// built from the preview answer. Every value from the host is escaped.
import { esc } from '../api/call.js';
import { countByStatus, fmtWhen, isSafety, madeOn } from './labels.js';

const STATUS = {
  add: ['Adds', 'ok'],
  replace: ['Replaces', 'warn'],
  same: ['Same, no change', 'mute'],
};

function shortPath(file) {
  return String(file || '').replace(/^user\/client\/0\//, '');
}

function fileLine(f) {
  const [word, kind] = STATUS[f.status] || [f.status, 'mute'];
  return `<li><span class="setSt ${kind}">${esc(word)}</span><code title="${esc(f.target)}">${esc(shortPath(f.file))}</code></li>`;
}

// `preview`: the answer {files, backup, install, pc, running}.
export function reviewMarkup(preview) {
  const b = preview.backup || {};
  const install = preview.install || {};
  const files = preview.files || [];
  const n = countByStatus(files);
  const from = fmtWhen(b.when) + ', ' + (b.channel || '?') + (isSafety(b) ? ', before a restore' : '');
  const ownWarning = b.thisPC && !isSafety(b)
    ? '<div class="setWarn">This backup was made on <b>this PC</b>. To move settings to a new PC, run this restore on the new PC instead.</div>'
    : '';
  return `
<div class="setFromTo">
  <div class="setEnd"><small>FROM</small><b>${esc(madeOn(b))}</b><span>${esc(from)}</span></div>
  <div class="setArrow" aria-hidden="true">&#10140;</div>
  <div class="setEnd"><small>TO (THIS PC)</small><b>${esc(preview.pc)}</b><span>${esc(install.channel)} at ${esc(install.path)}</span></div>
</div>
${ownWarning}
<div class="setWarn" id="setReviewRunning"${preview.running ? '' : ' hidden'}>Star Citizen is running on this PC. Close it before restoring.</div>
<div class="setCounts"><b>${files.length}</b> ${files.length === 1 ? 'file' : 'files'}: <span class="warn">${n.replace} replaced</span>, <span class="ok">${n.add} added</span>, <span class="mute">${n.same} already the same</span>. What is on this PC now is backed up first.</div>
<ul class="setFiles">${files.map(fileLine).join('')}</ul>
<div class="setRow">
  <button type="button" id="setRestoreNow" class="primary"${preview.running ? ' disabled' : ''}>Restore now</button>
  <button type="button" id="setCancel">Cancel</button>
</div>`;
}
