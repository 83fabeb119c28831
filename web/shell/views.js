// The view bar: one button per view; the chosen one is marked `on` and
// pressed, its container shown, the others hidden.
const VIEW_IDS = { test: 'testView', sc: 'scView', set: 'setView' };

function showView(name) {
  for (const b of document.querySelectorAll('.views button')) {
    b.classList.toggle('on', b.dataset.view === name);
    b.setAttribute('aria-pressed', String(b.dataset.view === name));
  }
  for (const [view, id] of Object.entries(VIEW_IDS)) document.getElementById(id).hidden = view !== name;
  document.getElementById('testButtons').hidden = name !== 'test';
  // The bindings and settings views refresh themselves on this event.
  document.dispatchEvent(new CustomEvent('kvnview', { detail: name }));
}

export function startViews() {
  for (const b of document.querySelectorAll('.views button')) {
    b.setAttribute('aria-pressed', String(b.classList.contains('on')));
    b.addEventListener('click', () => showView(b.dataset.view));
  }
}
