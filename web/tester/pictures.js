// The tags on a device picture: which buttons a tag stands for, its hover
// text and the room a picture takes. No page access.
import { axisName } from '../profiles/match.js';

export function tagButtons(spot) {
  if (spot.grid) return spot.grid.flat();
  return spot.b ? spot.b.slice() : [];
}

// Hover text of a tag.
export function tagTitle(spot, s) {
  const parts = [];
  if (spot.b && spot.b.length) parts.push((spot.b.length > 1 ? 'buttons ' : 'button ') + spot.b.join(', '));
  if (spot.grid) parts.push('buttons ' + spot.grid.flat().join(', '));
  if (spot.pov !== undefined) parts.push('hat / POV');
  if (spot.stick) parts.push('axes ' + spot.stick[0] + ' / ' + spot.stick[1]);
  if (spot.ax !== undefined) parts.push(axisName(s, spot.ax));
  return spot.t + (parts.length ? ' - ' + parts.join(' - ') : '');
}

// Box width of a picture: one picture may take more room than each of two.
export function pictureWidth(view, count) {
  const k = count > 1 ? 0.75 : 1;
  const H = count > 1 ? 440 : 620;
  return Math.round(Math.min(view.w * k, H * view.w / view.h));
}
