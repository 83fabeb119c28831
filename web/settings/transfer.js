// Backup zips in and out of the program as files: the two requests that
// carry raw bytes instead of JSON, with the same token and no cache.
import { readAnswer } from '../api/call.js';
import { TOKEN } from '../api/run.js';
import { saveFile } from '../api/save-file.js';

async function send(url, init) {
  try {
    return await fetch(url, { cache: 'no-store', ...init });
  } catch (e) {
    throw new Error("Korvane didn't answer (no connection).");
  }
}

// Sends the picked file; answers {backup} or fails with the host's text.
export async function importBackupFile(file) {
  const res = await send('/api/sc/settings/import?name=' + encodeURIComponent(file.name), {
    method: 'POST',
    headers: { 'X-KVN-Token': TOKEN, 'Content-Type': 'application/zip' },
    body: file,
  });
  return readAnswer(res);
}

// Fetches a backup's bytes and hands them to the browser as a download.
export async function saveBackupCopy(name) {
  const res = await send('/api/sc/settings/download?name=' + encodeURIComponent(name), {
    headers: { 'X-KVN-Token': TOKEN },
  });
  if (!res.ok) throw new Error('Could not read that backup (' + res.status + ').');
  saveFile(await res.blob(), name);
}
