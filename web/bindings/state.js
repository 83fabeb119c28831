// What the bindings view's cards share: the installs last loaded, and the
// news one card gives the others, so that no card imports another.
export const shared = {
  installs: [],
};

const listeners = { installs: [], filesChanged: [] };

// `what`: "installs" (the list was loaded again) or "filesChanged" (an
// install or a restore wrote into the game's folders).
export function on(what, fn) {
  listeners[what].push(fn);
}

export function setInstalls(list) {
  shared.installs = list;
  for (const fn of listeners.installs) fn(list);
}

export function filesChanged() {
  for (const fn of listeners.filesChanged) fn();
}
