// The countdown overlay over the whole window (only the drift test uses it).
const $ = (id) => document.getElementById(id);

// While the overlay is up, the page behind it takes neither clicks nor
// keyboard focus; when it closes, focus goes back to `returnTo`.
export function showOverlay(on, returnTo) {
  $('overlay').classList.toggle('on', on);
  for (const sel of ['header.top', 'main']) {
    const el = document.querySelector(sel);
    if (el) el.inert = on;
  }
  if (!on && returnTo) returnTo.focus();
}

export function setOverlay(title, count, sub) {
  $('ovTitle').textContent = title;
  $('ovCount').textContent = count;
  $('ovSub').textContent = sub;
}
