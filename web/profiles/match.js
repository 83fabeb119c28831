// Matching a gamepad to its device profile, and the display names of its
// buttons and axes.
import { lsGet } from '../shell/storage.js';
import { KVN_PROFILES as PROFILES } from './table.js';

export const PROFILE_KEY = 'kvn.profile.';
// Axis names of a gamepad without profile or standard mapping.
export const AXN = ['X', 'Y', 'Z', 'Rx', 'Ry', 'Rz', 'Slider', 'Dial', 'Wheel', 'Hat'];
const STD_AXES = ['Left X', 'Left Y', 'Right X', 'Right Y'];

const patternCache = new Map();
function pattern(src) {
  let re = patternCache.get(src);
  if (!re) { re = new RegExp(src, 'i'); patternCache.set(src, re); }
  return re;
}

// USB vendor and product id of a gamepad id, "vvvv:pppp", or "".
export function vidpid(id) {
  const s = String(id ?? '');
  let m = /Vendor:\s*([0-9a-f]{4}).*?Product:\s*([0-9a-f]{4})/i.exec(s);
  if (!m) m = /^([0-9a-f]{4})-([0-9a-f]{4})-/i.exec(s);
  return m ? (m[1] + ':' + m[2]).toLowerCase() : '';
}

// Display name of a gamepad id without the browser's vendor/product dressing.
export function cleanName(id) {
  const s = String(id ?? '');
  const name = s.replace(/\s*\((?:STANDARD GAMEPAD\s*)?Vendor:[^)]*\)\s*$/i, '')
    .replace(/^[0-9a-f]{4}-[0-9a-f]{4}-/i, '')
    .trim();
  return name || s;
}

function profileByKey(key) {
  for (const p of PROFILES) if (p.key === key) return p;
  return null;
}

// The profile of a gamepad: the stored "Shown as" choice, else the vendor and
// product id, else a name pattern, else the standard-mapping fallback.
export function detect(gp) {
  const id = String(gp && gp.id || '');
  const stored = lsGet(PROFILE_KEY + id);
  if (stored !== null && stored !== undefined) return stored === 'none' ? null : profileByKey(stored);
  const vp = vidpid(id);
  if (vp) {
    for (const p of PROFILES) if (p.match && p.match.vidpid && p.match.vidpid.includes(vp)) return p;
  }
  for (const p of PROFILES) {
    if (p.match && p.match.name && !p.match.standard && pattern(p.match.name).test(id)) return p;
  }
  if (gp && gp.mapping === 'standard') {
    const xbox = profileByKey('xbox');
    const ps5 = profileByKey('ps5');
    if (xbox && pattern(xbox.match.name).test(id)) return xbox;
    if (ps5 && pattern(ps5.match.name).test(id)) return ps5;
    return xbox;
  }
  return null;
}

// Display name of button i (0-based): the tag that holds it, else "Button n".
export function btnName(s, i) {
  const n = i + 1;
  const prof = s && s.prof;
  if (prof) {
    for (const view of prof.views) {
      for (const spot of view.spots) {
        if (spot.b && spot.b.includes(n)) return spot.b.length > 1 ? spot.t + ' (' + n + ')' : spot.t;
        if (spot.grid && spot.grid.some((row) => row.includes(n))) return spot.t + ' (' + n + ')';
      }
    }
  }
  return 'Button ' + n;
}

// Display name of axis i (0-based).
export function axisName(s, i) {
  const prof = s && s.prof;
  if (prof && prof.axes && Object.prototype.hasOwnProperty.call(prof.axes, String(i))) return prof.axes[String(i)];
  if (s && s.mapping === 'standard') return i < 4 ? STD_AXES[i] : 'Axis ' + i;
  return (i < AXN.length ? AXN[i] : 'Axis') + ' (' + i + ')';
}
