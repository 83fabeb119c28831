// "Save report": the text report of every connected pad as a download.
import { pads } from './gamepads.js';
import { reportName, reportText } from './report.js';
import { sessions } from './state.js';

export function saveReport() {
  const list = [];
  const native = new Set();
  for (const gp of pads()) {
    const s = sessions.get(gp.index);
    if (!s) continue;
    list.push(s);
    if (gp.native) native.add(s);
  }
  const now = new Date();
  const text = reportText(list, now.toLocaleString(), native);
  const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = reportName(now);
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 2000);
}
