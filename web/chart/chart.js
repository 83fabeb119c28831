// The bindings chart: each device's picture with every bound control
// labelled by its action, one page per mode. Labels stand in a column on
// each side of the picture, stacked so that none overlaps another, with a
// leader line to their control: tags on the picture itself overlapped on
// crowded devices. Pure: the page, its print and its SVG download, and the
// Node tests all lay it out with this code.
import { PAD_AXES, STICK_AXES, actionsOn, axisInput, bindingText, buttonInput } from '../tester/ingame-map.js';

// The modes in the order the host lists them, and where each action map
// acts (the host's table of the same name; the form review has no host
// to ask when the page runs without the app).
export const MODES = ['Flight', 'Mining', 'Salvage', 'Turret', 'Vehicle', 'On foot', 'EVA', 'General'];
const MAP_MODES = {
  spaceship_movement: 'Flight', spaceship_general: 'Flight', spaceship_view: 'Flight', spaceship_quantum: 'Flight',
  spaceship_docking: 'Flight', spaceship_targeting: 'Flight', spaceship_targeting_advanced: 'Flight',
  spaceship_target_hailing: 'Flight', spaceship_radar: 'Flight', spaceship_scanning: 'Flight', spaceship_weapons: 'Flight',
  spaceship_missiles: 'Flight', spaceship_defensive: 'Flight', spaceship_power: 'Flight', spaceship_hud: 'Flight',
  seat_general: 'Flight', lights_controller: 'Flight', vehicle_mfd: 'Flight', spaceship_mining: 'Mining',
  spaceship_salvage: 'Salvage', turret_movement: 'Turret', turret_advanced: 'Turret', vehicle_general: 'Vehicle',
  vehicle_driver: 'Vehicle', player: 'On foot', prone: 'On foot', tractor_beam: 'On foot', incapacitated: 'On foot',
  mining: 'On foot', player_choice: 'On foot', player_input_optical_tracking: 'On foot', zero_gravity_eva: 'EVA',
  zero_gravity_traversal: 'EVA',
};
export function modeOfMap(map) {
  return Object.prototype.hasOwnProperty.call(MAP_MODES, map) ? MAP_MODES[map] : 'General';
}

// Sizes in the chart's own units; a printed page scales them (see PAGE).
export const FONT = 13;
const LINE = 16;
const PAD = 5;
const COL_W = 270;
const GAP = 36;
const STACK_GAP = 5;
const TITLE_H = 28;
const HAT_DIRS = ['up', 'right', 'down', 'left'];
const HAT_SHIFT = { up: [0, -1], right: [1, 0], down: [0, 1], left: [-1, 0] };

// Widths of characters in em, on the wide side of common sans-serif faces
// (DejaVu Sans, Verdana), so that a line measured here fits in any of them.
function charEm(c) {
  if (c === ' ') return 0.33;
  if ('il.,:;\'|!`'.includes(c)) return 0.3;
  if ('fjrt()[]-/'.includes(c)) return 0.42;
  if ('mw'.includes(c)) return 0.92;
  if ('MW'.includes(c)) return 1.0;
  if (c >= 'A' && c <= 'Z') return 0.74;
  if (c >= '0' && c <= '9') return 0.64;
  return 0.62;
}
export function textWidth(text, size = FONT, bold = false) {
  let em = 0;
  for (const c of String(text)) em += charEm(c);
  return em * size * (bold ? 1.1 : 1);
}

// Words into lines of at most `width` units; the first line starts `indent`
// units in. A word too long for a line is cut.
export function wrap(text, width, indent = 0) {
  const lines = [];
  let line = '';
  let room = width - indent;
  for (const word of String(text).split(/\s+/).filter(Boolean)) {
    const next = line ? line + ' ' + word : word;
    if (textWidth(next) <= room) { line = next; continue; }
    if (line) { lines.push(line); line = ''; room = width; }
    let rest = word;
    while (textWidth(rest) > room) {
      let k = rest.length - 1;
      while (k > 1 && textWidth(rest.slice(0, k)) > room) k--;
      lines.push(rest.slice(0, k));
      rest = rest.slice(k);
      room = width;
    }
    line = rest;
  }
  if (line || !lines.length) lines.push(line);
  return lines;
}

// Each input a tag stands for, with its name on the chart and the nudge of
// its leader line's end (a hat's four directions point at four sides).
const PAD_CROSS = { Up: 'D-pad up', Down: 'D-pad down', Left: 'D-pad left', Right: 'D-pad right' };

export function spotControls(spot, prof, isPad) {
  const out = [];
  // a pad's cross is named by its directions alone on the picture
  if (isPad && PAD_CROSS[spot.t]) spot = { ...spot, t: PAD_CROSS[spot.t] };
  const add = (input, name, dir) => { if (input && !out.some((c) => c.input === input)) out.push({ input, name, dir }); };
  const axes = (prof && prof.axes) || {};
  if (spot.b) {
    spot.b.forEach((n, k) => {
      const name = spot.hat4 ? spot.t + ' ' + HAT_DIRS[k] : spot.b.length > 1 ? spot.t + ' (' + n + ')' : spot.t;
      add(buttonInput(isPad, n - 1), name, spot.hat4 ? HAT_DIRS[k] : '');
    });
  }
  for (const row of spot.grid || []) for (const n of row) add(buttonInput(isPad, n - 1), spot.t + ' (' + n + ')', '');
  if (spot.pov !== undefined && !isPad) HAT_DIRS.forEach((d) => add('hat1_' + d, spot.t + ' ' + d, d));
  (spot.stick || []).forEach((a, k) => add(axisInput(isPad, a), axes[a] || spot.t + (k ? ' Y' : ' X'), ''));
  if (spot.ax !== undefined) add(axisInput(isPad, spot.ax), axes[spot.ax] || spot.t, '');
  return out;
}

// The chart's name of a device's input: its tag's, else the game's own.
export function controlName(prof, isPad, input) {
  for (const view of (prof && prof.views) || []) {
    for (const spot of view.spots) {
      const hit = spotControls(spot, prof, isPad).find((c) => c.input === input);
      if (hit) return hit.name;
    }
  }
  const b = /^button(\d+)$/.exec(input);
  if (b) return 'Button ' + b[1];
  const hat = /^hat(\d+)_([a-z]+)$/.exec(input);
  if (hat) return 'Hat ' + hat[1] + ' ' + hat[2];
  const axis = (isPad ? PAD_AXES : STICK_AXES).indexOf(input);
  const axes = (prof && prof.axes) || {};
  return axis >= 0 && axes[axis] ? axes[axis] : input;
}

// The modes in which any of the devices has a binding, in mode order.
export function chartModes(devices) {
  const seen = new Set();
  for (const d of devices) for (const list of Object.values(d.inputs || {})) for (const b of list) seen.add(b.mode);
  return MODES.filter((m) => seen.has(m)).concat([...seen].filter((m) => !MODES.includes(m)).sort());
}

// A labelled control: its lines of text (the first begins with the
// control's name, in bold), and whether a press fires two actions.
// More actions than this on one control in one mode are counted, not
// listed: a label stays within a page whatever a file holds.
const MAX_ITEMS = 6;

function labelOf(name, list, nameOf) {
  const items = list.slice(0, MAX_ITEMS).map((b) => ({ text: bindingText(b, nameOf), double: !!b.double, dflt: !!b.default }));
  if (list.length > MAX_ITEMS) items.push({ text: '+ ' + (list.length - MAX_ITEMS) + ' more', double: false, dflt: false });
  const head = name + '  ';
  const lines = [];
  items.forEach((it, k) => {
    const parts = wrap((it.double ? '2x ' : '') + it.text, COL_W - 2 * PAD, k === 0 ? textWidth(head, FONT, true) : 0);
    for (const p of parts) lines.push({ text: p, item: k });
  });
  return { name, items, lines, double: items.some((i) => i.double), h: 2 * PAD + LINE * lines.length };
}

// Stacks boxes (sorted by `want`, the centre each would like) in [0, H]
// without overlap, each as near its wish as the others let it.
function stack(boxes, H) {
  let y = 0;
  for (const b of boxes) {
    b.y = Math.max(b.want - b.h / 2, y);
    y = b.y + b.h + STACK_GAP;
  }
  let limit = H;
  for (let i = boxes.length - 1; i >= 0; i--) {
    const b = boxes[i];
    if (b.y + b.h > limit) b.y = limit - b.h;
    limit = b.y - STACK_GAP;
  }
}

// One picture of a device in one mode: where the picture sits, every
// label's box and leader line, and the bound inputs no tag stands for.
// `device`: {title, prof, isPad, inputs}; null when nothing is bound there.
export function layoutView(device, view, mode) {
  const { prof, isPad } = device;
  const nameOf = (input) => controlName(prof, isPad, input);
  const labels = [];
  const done = new Set();
  for (const spot of view.spots) {
    for (const c of spotControls(spot, prof, isPad)) {
      // a stick's axes may have a dial of their own too: one label each
      if (done.has(c.input)) continue;
      done.add(c.input);
      const list = actionsOn(device, [c.input], mode);
      if (!list.length) continue;
      const l = labelOf(c.name, list, nameOf);
      const [dx, dy] = HAT_SHIFT[c.dir] || [0, 0];
      l.input = c.input;
      l.fx = spot.x + dx * 0.018;
      l.fy = spot.y + dy * 0.018 * (view.w / view.h);
      labels.push(l);
    }
  }
  if (!labels.length) return null;
  const r = view.h / view.w;
  // A long column of labels gets a larger picture, so that its leader
  // lines stay short; the width stays within what a page prints readably.
  const rough = labels.reduce((s, l) => s + l.h + STACK_GAP, 0) / 2;
  const pw = Math.round(Math.min(r > 1 ? 340 : 520, Math.max(r > 1 ? 300 : 400, (0.7 * rough) / r)));
  const ph = pw * r;
  // Leftmost controls on the left until that side holds half the text.
  const byX = labels.slice().sort((a, b) => a.fx - b.fx || a.fy - b.fy);
  const total = labels.reduce((s, l) => s + l.h + STACK_GAP, 0);
  const left = [];
  const right = [];
  let acc = 0;
  for (const l of byX) {
    if (acc + l.h / 2 < total / 2) { left.push(l); acc += l.h + STACK_GAP; } else right.push(l);
  }
  const need = (col) => col.reduce((s, l) => s + l.h + STACK_GAP, 0) - STACK_GAP;
  const H = Math.max(ph, need(left), need(right));
  const px = COL_W + GAP;
  const py = (H - ph) / 2;
  for (const [col, side] of [[left, 'left'], [right, 'right']]) {
    for (const l of col) {
      l.side = side;
      l.ax = px + l.fx * pw;
      l.ay = py + l.fy * ph;
      l.want = l.ay;
    }
    col.sort((a, b) => a.ay - b.ay || a.ax - b.ax);
    stack(col, H);
    for (const l of col) {
      l.x = side === 'left' ? 0 : px + pw + GAP;
      l.w = COL_W;
    }
  }
  return { view, W: 2 * COL_W + 2 * GAP + pw, H, pic: { x: px, y: py, w: pw, h: ph }, labels: left.concat(right) };
}

// The inputs of a device bound in `mode` that no tag of its picture stands
// for, as lines of text.
export function offPicture(device, mode) {
  const covered = new Set();
  for (const view of (device.prof && device.prof.views) || []) {
    for (const spot of view.spots) for (const c of spotControls(spot, device.prof, device.isPad)) covered.add(c.input);
  }
  const nameOf = (input) => controlName(device.prof, device.isPad, input);
  const out = [];
  for (const input of Object.keys(device.inputs || {})) {
    if (covered.has(input)) continue;
    const list = actionsOn(device, [input], mode);
    if (list.length) out.push(nameOf(input) + ': ' + list.map((b) => (b.double ? '2x ' : '') + bindingText(b, nameOf)).join(' · '));
  }
  return out;
}

// A device in one mode: a block per picture with bindings, then the
// off-picture lines; null when nothing of it is bound in the mode.
export function layoutDevice(device, mode) {
  const views = [];
  for (const view of (device.prof && device.prof.views) || []) {
    const v = layoutView(device, view, mode);
    if (v) views.push(v);
  }
  const extra = offPicture(device, mode);
  if (!views.length && !extra.length) return null;
  const W = Math.max(2 * COL_W + 2 * GAP + 400, ...views.map((v) => v.W));
  let y = TITLE_H;
  const blocks = [];
  for (const v of views) {
    const several = device.prof.views.length > 1;
    const top = y + (several ? LINE + 4 : 0);
    const picId = 'kvnPic-' + device.prof.key + '-' + device.prof.views.indexOf(v.view);
    blocks.push({ ...v, x: (W - v.W) / 2, y: top, name: several ? v.view.name : '', picId });
    y = top + v.H + 10;
  }
  const extraLines = [];
  if (extra.length) {
    extraLines.push({ text: views.length ? 'Not on the picture' : 'No picture for this device', bold: true });
    for (const t of extra) for (const line of wrap(t, W - 2 * PAD)) extraLines.push({ text: line });
    y += 4;
  }
  const extraY = y;
  y += extraLines.length * LINE;
  return { title: device.title, mode, W, H: y + 6, blocks, extraLines, extraY };
}

// --------------------------------------------------------------- SVG text

const xml = (s) => String(s).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
const n1 = (v) => String(Math.round(v * 10) / 10);

const STYLE = 'font-family:"Segoe UI",Arial,"DejaVu Sans",sans-serif';

// The SVG elements of a laid-out device, its top left at (0, 0).
export function deviceSVG(fig) {
  let out = `<text x="0" y="${n1(FONT + 6)}" font-size="${FONT + 4}" font-weight="700" fill="#111">${xml(fig.title)}</text>`;
  for (const b of fig.blocks) {
    out += `<g transform="translate(${n1(b.x)} ${n1(b.y)})">`;
    if (b.name) out += `<text x="${n1(b.pic.x + b.pic.w / 2)}" y="${n1(-6)}" font-size="${FONT}" text-anchor="middle" fill="#444">${xml(b.name)}</text>`;
    // each picture once per document (pictureDefs), however many pages show it
    out += `<use href="#${xml(b.picId)}" x="${n1(b.pic.x)}" y="${n1(b.pic.y)}" width="${n1(b.pic.w)}" height="${n1(b.pic.h)}"/>`;
    for (const l of b.labels) {
      const edge = l.side === 'left' ? l.x + l.w : l.x;
      const bend = l.side === 'left' ? edge + GAP * 0.5 : edge - GAP * 0.5;
      const cy = l.y + l.h / 2;
      const colour = l.double ? '#c62828' : '#1f4e9c';
      out += `<polyline class="lead" points="${n1(edge)},${n1(cy)} ${n1(bend)},${n1(cy)} ${n1(l.ax)},${n1(l.ay)}" fill="none" stroke="${colour}" stroke-width="1.1" stroke-opacity=".8"/>`;
      out += `<circle cx="${n1(l.ax)}" cy="${n1(l.ay)}" r="2.6" fill="${colour}"/>`;
      out += `<g class="lbl" data-input="${xml(l.input)}"><rect x="${n1(l.x)}" y="${n1(l.y)}" width="${n1(l.w)}" height="${n1(l.h)}" rx="4" fill="${l.double ? '#fdecea' : '#fff'}" stroke="${colour}" stroke-width="1"/>`;
      l.lines.forEach((line, k) => {
        const item = l.items[line.item];
        const y = l.y + PAD + LINE * k + FONT - 1;
        const fill = item.double ? '#b71c1c' : item.dflt ? '#555' : '#111';
        out += `<text x="${n1(l.x + PAD)}" y="${n1(y)}" font-size="${FONT}" fill="${fill}"${item.dflt ? ' font-style="italic"' : ''}>`;
        if (k === 0) out += `<tspan font-weight="700" fill="${colour}">${xml(l.name)}</tspan>${xml('  ')}`;
        out += `${xml(line.text)}</text>`;
      });
      out += '</g>';
    }
    out += '</g>';
  }
  fig.extraLines.forEach((line, k) => {
    out += `<text x="0" y="${n1(fig.extraY + LINE * k + FONT)}" font-size="${FONT}" fill="#111"${line.bold ? ' font-weight="700"' : ''}>${xml(line.text)}</text>`;
  });
  return out;
}

// The pictures the pages show, each once, as symbols their figures use.
// `hrefs`: picture id to the address to use instead of the picture's own.
export function chartPictures(pages) {
  const seen = new Map();
  for (const page of pages) for (const { fig } of page.figs) for (const b of fig.blocks) seen.set(b.picId, b.view);
  return seen;
}
export function pictureSymbol(id, view, href = view.src) {
  return `<symbol id="${xml(id)}" viewBox="0 0 ${view.w} ${view.h}"><image href="${xml(href)}" width="${view.w}" height="${view.h}"/></symbol>`;
}
export function pictureDefs(pages, hrefs = {}) {
  const seen = chartPictures(pages);
  let out = '';
  for (const [id, view] of seen) out += pictureSymbol(id, view, Object.prototype.hasOwnProperty.call(hrefs, id) ? hrefs[id] : view.src);
  return '<defs>' + out + '</defs>';
}

// One SVG of a device in one mode, sized by its own units.
export function figureSVG(fig) {
  // a margin for the strokes of the boxes at the edges
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="-2 -2 ${n1(fig.W + 4)} ${n1(fig.H + 4)}" style='${STYLE}'>${deviceSVG(fig)}</svg>`;
}

// ---------------------------------------------------------------- pages

// A printed page's room, for A4 and Letter alike: the narrower width and
// the shorter height of the two, less the margins and the page's heading.
export const PAGE = { wMm: 186, hMm: 240, headMm: 14, gapMm: 6, minFontMm: 2.1 };

// The chart's pages: one per mode with bindings, each with the devices
// bound in it, scaled to the page width; devices that would print their
// text smaller than `minFontMm` to share a page move on to a page of their
// own, marked as a continuation. Each figure: {fig, mm} (its printed width).
export function chartPages(devices, modes = chartModes(devices)) {
  const pages = [];
  for (const mode of modes) {
    const figs = devices.map((d) => layoutDevice(d, mode)).filter(Boolean);
    let page = null;
    let used = 0;
    for (const fig of figs) {
      const full = Math.min(PAGE.wMm, (PAGE.hMm - PAGE.headMm) * fig.W / fig.H);
      const h = full * fig.H / fig.W;
      if (!page || used + PAGE.gapMm + h > PAGE.hMm - PAGE.headMm) {
        page = { mode, more: !!page, figs: [] };
        pages.push(page);
        used = 0;
      }
      page.figs.push({ fig, mm: full });
      used += (page.figs.length > 1 ? PAGE.gapMm : 0) + h;
    }
  }
  return pages;
}

// The heading of a page.
export function pageTitle(page, subject) {
  return page.mode + (page.more ? ' (continued)' : '') + ' - ' + subject;
}

const KEY = '2x: one press fires two actions in this mode. Grey italics: the game\'s default, not in your file.';

// The whole chart as one SVG document for the download: the pages one
// below the other, each with its heading and the key.
export function chartSVG(pages, subject, hrefs = {}) {
  const W = Math.max(800, ...pages.flatMap((p) => p.figs.map((f) => f.fig.W))) + 40;
  let y = 20;
  let body = '';
  for (const page of pages) {
    body += `<g class="page"><text x="20" y="${n1(y + 22)}" font-size="24" font-weight="700" fill="#111">${xml(pageTitle(page, subject))}</text>`;
    y += 40;
    for (const { fig } of page.figs) {
      body += `<g transform="translate(20 ${n1(y)})">${deviceSVG(fig)}</g>`;
      y += fig.H + 20;
    }
    body += `<text x="20" y="${n1(y + 4)}" font-size="${FONT - 1}" fill="#555">${xml(KEY)}</text></g>`;
    y += 40;
    body += `<line x1="0" x2="${n1(W)}" y1="${n1(y - 12)}" y2="${n1(y - 12)}" stroke="#bbb" stroke-dasharray="6 4"/>`;
  }
  return `<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="${n1(W)}" height="${n1(y)}" viewBox="0 0 ${n1(W)} ${n1(y)}" style='${STYLE}'>` +
    `${pictureDefs(pages, hrefs)}<rect width="100%" height="100%" fill="#fff"/>${body}</svg>\n`;
}

export { KEY as CHART_KEY };
