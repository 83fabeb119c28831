// The bindings and settings views' one way to the host's JSON API, their
// notice lines, and the escaping every value put into markup goes through.
import { TOKEN } from './run.js';

// HTML-escapes &, <, > and ". Only null and undefined count as missing, so
// esc(0) is "0". It leaves ' alone: values never go into single-quoted
// attributes or inline handlers.
export function esc(value) {
  if (value === null || value === undefined) return '';
  return String(value).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
}

// Reads an answer as `call` does: JSON or "Korvane didn't answer", an error
// status or an "error" key as that error's text.
export async function readAnswer(res) {
  let data;
  try {
    data = await res.json();
  } catch (e) {
    throw new Error(`Korvane didn't answer (${res.status}).`);
  }
  const failed = !res.ok || (data !== null && typeof data === 'object' && Object.prototype.hasOwnProperty.call(data, 'error'));
  if (failed) {
    const text = data && typeof data === 'object' && data.error ? String(data.error) : 'Error ' + res.status;
    throw new Error(text);
  }
  return data;
}

// POST with the JSON text of `body`, or GET when there is none; never
// cached; the run token in "X-KVN-Token".
export async function call(path, body) {
  const init = {
    method: body === undefined || body === null ? 'GET' : 'POST',
    cache: 'no-store',
    headers: { 'X-KVN-Token': TOKEN, 'Content-Type': 'application/json' },
  };
  if (init.method === 'POST') init.body = JSON.stringify(body);
  let res;
  try {
    res = await fetch(path, init);
  } catch (e) {
    // the host is gone or the connection broke: no status to show
    throw new Error("Korvane didn't answer (no connection).");
  }
  return readAnswer(res);
}

// Puts `text` into the notice line and shows it, or hides the line when the
// text is empty; kind "ok", "bad" or "warn" colours it, no kind leaves it plain.
export function say(line, text, kind) {
  const el = typeof line === 'string' ? document.getElementById(line) : line;
  if (!el) return;
  el.classList.remove('ok', 'bad', 'warn');
  if (!text) {
    el.textContent = '';
    el.hidden = true;
    return;
  }
  el.textContent = text;
  if (kind === 'ok' || kind === 'bad' || kind === 'warn') el.classList.add(kind);
  el.hidden = false;
}
