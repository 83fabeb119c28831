// HTML-escapes &, <, > and " of a value put into markup; a missing value
// gives empty text.
export function escText(v) {
  return String(v ?? '').replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
}
