import { mergePads } from './native.js';

// The browser's gamepads, empty slots dropped, in index order; in app mode
// merged with the controllers the host reads itself.
export function pads() {
  if (typeof navigator === 'undefined' || typeof navigator.getGamepads !== 'function') return [];
  let list;
  try { list = navigator.getGamepads() || []; } catch (e) { return []; }
  const out = [];
  for (let i = 0; i < list.length; i++) if (list[i]) out.push(list[i]);
  out.sort((a, b) => a.index - b.index);
  return mergePads(out);
}
