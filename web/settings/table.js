// Rows of the "All settings backups" table and the entries of the view's
// lists, as markup with every value escaped.
import { esc } from '../api/call.js';
import { backupOptionText, fmtWhen, groupBackups, isSafety, partTags } from './labels.js';

function row(b) {
  const safety = isSafety(b) ? '<small class="setMute">before a restore</small>' : '';
  const where = b.thisPC ? '<span class="setPc own">this PC</span>' : '<span class="setPc other">other PC</span>';
  const files = Array.isArray(b.files) ? b.files.join('\n') : '';
  return `<tr>
<td><b>${esc(b.pc || b.computer || '?')}</b> ${where}${safety}</td>
<td>${esc(fmtWhen(b.when))}<small class="setMute setName">${esc(b.name)}</small></td>
<td>${esc(b.channel || '?')}</td>
<td title="${esc(files)}">${partTags(b.parts)}</td>
<td class="setStored">${b.where === 'shared' ? 'Shared folder' : 'This PC'}</td>
<td class="setActs"><button type="button" data-restore="${esc(b.name)}">Restore this</button><button type="button" data-copy="${esc(b.name)}">Save a copy</button></td>
</tr>`;
}

export function tableRows(backups) {
  return backups.map(row).join('');
}

// Install entries: channel, three blanks, folder; the value is the folder.
export function installOptions(installs) {
  return installs.map((i) => `<option value="${esc(i.path)}">${esc(i.channel)}\u00a0\u00a0\u00a0${esc(i.path)}</option>`).join('');
}

// Side B's backup list: one group per PC, headed "Made on" + its label.
export function backupOptions(backups) {
  return groupBackups(backups).map((g) => `<optgroup label="${esc('Made on ' + g.label)}">${
    g.backups.map((b) => `<option value="${esc(b.name)}">${esc(backupOptionText(b))}</option>`).join('')}</optgroup>`).join('');
}
