import { escText } from './esc.js';

// Inner markup of a progress ring in an 80x80 view box.
export function ringSVG(fraction, color, text) {
  const f = Math.min(1, Math.max(0, Number(fraction) || 0));
  const circ = 2 * Math.PI * 32;
  let svg = '<circle cx="40" cy="40" r="32" fill="none" stroke="#1c3158" stroke-width="7"/>' +
    `<circle cx="40" cy="40" r="32" fill="none" stroke="${escText(color)}" stroke-width="7" stroke-linecap="round"` +
    ` stroke-dasharray="${circ}" stroke-dashoffset="${circ * (1 - f)}" transform="rotate(-90 40 40)"` +
    ' style="transition:stroke-dashoffset .3s"/>';
  if (text !== undefined && text !== null && text !== '') {
    svg += '<text x="40" y="45" text-anchor="middle" fill="#e8eefa" font-size="15" font-weight="800"' +
      ` font-family="'Segoe UI',sans-serif">${escText(text)}</text>`;
  }
  return svg;
}

// A progress ring drawn once by ringSVG and then only moved: its arc's
// colour and dash offset, and its text.
const RING_CIRC = 2 * Math.PI * 32;
export function ringHandle(svg, withText) {
  svg.innerHTML = ringSVG(0, '#ff8a1f', withText ? '-' : undefined);
  return { arc: svg.children[1], text: withText ? svg.children[2].firstChild : null, f: -1, color: '', label: '' };
}
export function setRing(r, fraction, color, label) {
  const f = Math.min(1, Math.max(0, fraction));
  if (f !== r.f) { r.f = f; r.arc.setAttribute('stroke-dashoffset', String(RING_CIRC * (1 - f))); }
  if (color !== r.color) { r.color = color; r.arc.setAttribute('stroke', color); }
  if (r.text && label !== r.label) { r.label = label; r.text.data = label; }
}
