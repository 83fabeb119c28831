// The view bar: one button per view; the chosen one is marked `on` and
// pressed, its container shown, the others hidden. Each view keeps its own
// scroll position: one view's place on the page means nothing in another.
const VIEW_IDS = { test: 'testView', sc: 'scView', set: 'setView' };

const scrolled = {};
let shown = 'test';

function showView(name) {
  for (const b of document.querySelectorAll('.views button')) {
    b.classList.toggle('on', b.dataset.view === name);
    b.setAttribute('aria-pressed', String(b.dataset.view === name));
  }
  const switched = name !== shown;
  if (switched) scrolled[shown] = window.scrollY;
  for (const [view, id] of Object.entries(VIEW_IDS)) document.getElementById(id).hidden = view !== name;
  document.getElementById('testButtons').hidden = name !== 'test';
  if (switched) {
    shown = name;
    window.scrollTo({ top: scrolled[name] || 0, left: 0, behavior: 'instant' });
  }
  // The bindings and settings views refresh themselves on this event.
  document.dispatchEvent(new CustomEvent('kvnview', { detail: name }));
}

export function startViews() {
  for (const b of document.querySelectorAll('.views button')) {
    b.setAttribute('aria-pressed', String(b.classList.contains('on')));
    b.addEventListener('click', () => showView(b.dataset.view));
  }
}
