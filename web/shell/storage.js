// Browser storage that never fails: a missing or blocked storage reads as
// empty, and writes and removals then do nothing.
export function lsGet(key) {
  try { return window.localStorage.getItem(key); } catch (e) { return null; }
}
export function lsSet(key, value) {
  try { window.localStorage.setItem(key, value); } catch (e) { /* storage refused */ }
}
export function lsRemove(key) {
  try { window.localStorage.removeItem(key); } catch (e) { /* storage refused */ }
}
