// The system the host runs on, asked once at page start: the few texts that
// name the system's own programs, places and paths follow it. Until the
// answer comes, and in the stand-alone page, the Windows texts stand.
import { call } from './call.js';
import { HAS_API } from './run.js';

// Each text under the key its element carries in `data-words` (its text) or
// `data-words-placeholder` (its placeholder).
export const WORDS = {
  windows: {
    fillIn: 'Open the PDF in Edge or Acrobat, write an action into each box you want to use, and save it.',
    folderExample: 'For example D:\\Games\\Roberts Space Industries',
    computerName: 'Windows computer name: ',
    shareExample: 'Paste a Dropbox or OneDrive folder path',
    shareNote: 'Set the same Dropbox or OneDrive folder on every PC. A backup made on one PC then shows up on the others by itself. Leave empty to keep backups only on this PC.',
    shareUnreachable: "Set, but this PC can't reach it right now. Check the path, or that Dropbox / OneDrive is running.",
    deviceOrder: 'Windows numbers controllers in the order it finds them',
  },
  linux: {
    fillIn: 'Open the PDF in a program that fills in forms, such as Okular or Document Viewer (Evince), write an action into each box you want to use, and save it.',
    folderExample: 'For example ~/Games/star-citizen/drive_c/Program Files/Roberts Space Industries',
    computerName: 'Computer name: ',
    shareExample: 'Paste a Dropbox or Nextcloud folder path',
    shareNote: 'Set the same synced folder (Dropbox, Nextcloud, Syncthing) on every PC. A backup made on one PC then shows up on the others by itself. Leave empty to keep backups only on this PC.',
    shareUnreachable: "Set, but this PC can't reach it right now. Check the path, or that your sync program (Dropbox, Nextcloud, Syncthing) is running.",
    deviceOrder: 'The game numbers controllers in the order it finds them',
  },
};

let system = '';
let learnt = null;

// "linux", "windows", or '' while unknown and in the stand-alone page.
export function hostSystem() {
  return system;
}

export function words() {
  return system === 'linux' ? WORDS.linux : WORDS.windows;
}

// Puts the texts of the host's system into every element that names one.
export function applyWords(root = document) {
  const w = words();
  for (const el of root.querySelectorAll('[data-words]')) {
    const text = w[el.dataset.words];
    if (text !== undefined && el.textContent !== text) el.textContent = text;
  }
  for (const el of root.querySelectorAll('[data-words-placeholder]')) {
    const text = w[el.dataset.wordsPlaceholder];
    if (text !== undefined) el.placeholder = text;
  }
}

// Asks the host once; resolves when the answer was applied (or failed, which
// leaves the Windows texts).
export function learnSystem() {
  if (!learnt) {
    learnt = !HAS_API ? Promise.resolve() : call('/api/system').then((answer) => {
      if (answer && (answer.system === 'linux' || answer.system === 'windows')) system = answer.system;
      applyWords();
    }).catch(() => { /* an older host: the Windows texts stay */ });
  }
  return learnt;
}
