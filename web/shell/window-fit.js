// The app window fits the screen's work area. The host opens a first window
// at 1420 x 960, which is more than a small laptop screen holds; Chromium
// does not shrink a size given on its command line, so the page does, once,
// at start. Chromium keeps the size the player gives the window in its
// profile, and the host then names no size at all.
export function fitWindow(win = window) {
  const scr = win.screen;
  const w = win.outerWidth;
  const h = win.outerHeight;
  const aw = scr && scr.availWidth;
  const ah = scr && scr.availHeight;
  if (!w || !h || !aw || !ah || (w <= aw && h <= ah)) return false;
  const left = scr.availLeft || 0;
  const top = scr.availTop || 0;
  win.moveTo(left, top);
  win.resizeTo(Math.min(w, aw), Math.min(h, ah));
  return true;
}
