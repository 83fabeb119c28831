// Builds a kit's blank form: one printable page per device with a schematic
// of it and one fillable text box per control, named exactly as the
// generator's control keys, then a page listing the actions one can write.
// pdf-lib's standard fonts take WinAnsi text only, so every text here is
// plain: no arrows, no check marks.
import { PDFDocument, StandardFonts, rgb } from 'pdf-lib';
import { DEVICES } from '../src/devices.js';
import { kitControls, kitDevices, kitChoices } from '../src/kitdata.js';
import { drawDevice, anchorsOf } from './draw.js';
import { NUMBERED, MIRRORED } from './anchors.js';

const W = 612, H = 792, M = 36;
const INK = rgb(0.1, 0.12, 0.18);
const GREY = rgb(0.4, 0.43, 0.5);
const AXIS_INK = rgb(0.1, 0.3, 0.62);
const BOX_BORDER = rgb(0.55, 0.6, 0.7);
const AXIS_FILL = rgb(0.92, 0.95, 1);

// Splits a text into lines that fit a width.
export function wrap(text, font, size, width) {
  const lines = [];
  for (const para of String(text).split('\n')) {
    let line = '';
    for (const word of para.split(/\s+/).filter(Boolean)) {
      const next = line ? line + ' ' + word : word;
      if (line && font.widthOfTextAtSize(next, size) > width) {
        lines.push(line);
        line = word;
      } else {
        line = next;
      }
    }
    lines.push(line);
  }
  return lines;
}

function orderText(kit) {
  const devs = kitDevices(kit);
  if (devs[0].type === 'gamepad') {
    return 'The game sees your controller as gamepad 1 (gp1), so there is nothing to swap.';
  }
  if (devs.length === 1) {
    return `The game will see the ${devs[0].role} as js1. If another joystick is plugged in and the game finds it first, ` +
      'the yoke is js2 and nothing moves: press ~ in the game and run pp_resortdevices joystick 1 2 to swap them ' +
      '(i_DumpDeviceInformation prints the order), or unplug the other device.';
  }
  return `The game will see the ${devs[0].role} as js1 and the ${devs[1].role} as js2 (it numbers joysticks in the order it finds them). ` +
    `If in the game the ${devs[0].role} does what you wrote for the ${devs[1].role}, they are swapped: press ~ and run ` +
    'pp_resortdevices joystick 1 2 (i_DumpDeviceInformation prints the order), or pick which device is which when you load ' +
    'the profile under Options, Keybindings, Control Profiles.';
}

function howTo(kit) {
  return [
    '1. Write one Star Citizen action in each box, as listed on these pages, for example "Pitch" or ' +
      '"Fire guns group 1". Your own words work too; Korvane shows what it understood and asks when unsure. ' +
      'Leave a box empty to keep the game\'s default on that control; write none to clear it.',
    '2. Blue boxes are axes and take axis actions (blue, with a ring below); white boxes are buttons and hat ' +
      'directions. To invert an axis, add "inverted", for example "Pitch inverted".',
    '3. Save the PDF and drop it into Korvane. It checks every box, makes the layout file and installs it. ' +
      'The game\'s own bindings on the controls you fill are cleared, so one press does one thing.',
    '4. ' + orderText(kit),
  ];
}

function drawLines(page, lines, x, y, font, size, color = INK, lead = size + 2.5) {
  for (const line of lines) {
    page.drawText(line, { x, y, size, font, color });
    y -= lead;
  }
  return y;
}

// Fits a label into a width by lowering its size, never below 6 points.
function fitSize(text, font, size, width) {
  while (size > 6 && font.widthOfTextAtSize(text, size) > width) size -= 0.5;
  return size;
}

// Height over width of each device's drawing.
// Height over width of a drawing that must not fill the page's height.
const ASPECT = { gamepad: 0.75 };
const LEADER = rgb(0.55, 0.58, 0.66);

// Splits the device's boxes into a left and a right column beside the
// drawing, each in the order of its controls from top to bottom, so that
// leader lines run as straight as they can.
function columns(controls, where, perColumn) {
  const placed = controls.map((c) => ({ c, p: where(c.suffix) || [0.5, 1] }));
  const left = placed.filter((e) => e.p[0] < 0.5), right = placed.filter((e) => e.p[0] >= 0.5);
  // Too many on one side: those nearest the middle move across.
  const move = (from, to) => {
    from.sort((a, b) => Math.abs(a.p[0] - 0.5) - Math.abs(b.p[0] - 0.5));
    while (from.length > perColumn || from.length > to.length + 1 && from.length > Math.ceil(placed.length / 2)) to.push(from.shift());
  };
  if (left.length > right.length) move(left, right); else move(right, left);
  const byY = (a, b) => a.p[1] - b.p[1] || a.p[0] - b.p[0];
  return [left.sort(byY).map((e) => e.c), right.sort(byY).map((e) => e.c)];
}

// Row tops for boxes wanted at the given heights (highest first): each as
// near its control as it can be, at least `pitch` apart, all between
// `top` and `bottom`.
function placeRows(wanted, top, bottom, pitch) {
  const out = [];
  let y = top + pitch;
  for (const w of wanted) { y = Math.min(w, y - pitch, top - out.length * 0); out.push(y); }
  // Pushed below the bottom: lift the tail, keeping the spacing.
  let floor = bottom + pitch;
  for (let i = out.length - 1; i >= 0; i--) {
    if (out[i] < floor) out[i] = floor;
    floor = out[i] + pitch;
  }
  return out.map((v) => Math.min(v, top));
}

function devicePage(doc, fonts, kit, form, dev, controls, pageNo, pages) {
  const { font, bold } = fonts;
  const page = doc.addPage([W, H]);
  const model = kit.devices.length === 1 && form.model ? form.model : dev.name;
  let y = H - M - 12;
  page.drawText('Halvorn Star Citizen layout form', { x: M, y, size: 14, font: bold, color: INK });
  if (pages > 1) page.drawText(`Device ${pageNo} of ${pages}`, { x: W - M - 60, y, size: 9, font, color: GREY });
  y -= 16;
  page.drawText(`${kit.name}: ${model} (the game's ${dev.slot})`, { x: M, y, size: 10.5, font: bold, color: INK });
  y -= 12;
  const note = [
    'Write an action from the list at the end of this form in each box; blue boxes are axes (add "inverted" to invert one). ' +
      'Leave a box empty to keep the game\'s default.',
    NUMBERED.has(dev.device)
      ? 'The buttons of this device carry numbers, not names: each box gives the button\'s number. ' +
        'Korvane\'s controller test shows a button\'s number when you press it.'
      : dev.type === 'gamepad' ? 'Boxes carry the names printed on the controller\'s buttons.'
        : 'Boxes carry the labels printed on the device (TRG, H1, SW1 ...), with the button number in brackets.',
  ].join(' ');
  y = drawLines(page, wrap(note, font, 7.5, W - 2 * M), M, y, font, 7.5, GREY, 9.5) - 4;

  // The drawing in the middle, the boxes in a column on each side.
  const top = y, bottom = M + 4;
  const gap = 14, drawW = dev.device === 'gamepad' ? 270 : 210;
  const colW = (W - 2 * M - drawW - 2 * gap) / 2;
  const rowH = 23;
  const perColumn = Math.floor((top - bottom) / rowH);
  const drawH = Math.min(top - bottom - 30, drawW * (ASPECT[dev.device] || 9));
  const box = { x: M + colW + gap, y: bottom + 24 + (top - bottom - 24 - drawH) / 2, w: drawW, h: drawH };
  // The left-handed SOL-R and AeroMax are mirror images of the right-handed
  // ones; the T.16000M is the same stick in either hand.
  const mirror = /\bleft\b/.test(dev.role) && MIRRORED.has(dev.device);
  const at = anchorsOf(dev.device, form.variant || 0, mirror);
  const pointOf = drawDevice(page, dev.device, box, controls, form.variant || 0, mirror);
  // The caption under the drawing, clear of it.
  const caption = `${model}, seen from the front`;
  page.drawText(caption, { x: box.x + (box.w - font.widthOfTextAtSize(caption, 7)) / 2, y: box.y - 14, size: 7, font, color: GREY });

  const [left, right] = columns(controls, (s) => at[s], perColumn);
  [left, right].forEach((list, side) => {
    const x = side === 0 ? M : W - M - colW;
    const rows = placeRows(list.map((c) => (pointOf(c.suffix) || { y: bottom }).y + 14), top, bottom, rowH);
    list.forEach((c, i) => {
      const rowTop = rows[i], pitch = rowH;
      const axis = c.kind === 'axis';
      const label = c.labels[form.variant || 0] + (axis ? ' (axis)' : '');
      const size = fitSize(label, font, 7.5, colW);
      page.drawText(label, { x, y: rowTop - 7.5, size, font: bold, color: axis ? AXIS_INK : INK });
      const fieldH = Math.min(13, pitch - 10);
      const fy = rowTop - 9.5 - fieldH;
      const field = fonts.form.createTextField(c.key);
      field.addToPage(page, {
        x, y: fy, width: colW, height: fieldH,
        font, textColor: INK, borderColor: BOX_BORDER, borderWidth: 0.8,
        backgroundColor: axis ? AXIS_FILL : rgb(1, 1, 1),
      });
      field.setFontSize(8);
      const target = pointOf(c.suffix);
      if (target) {
        const start = { x: side === 0 ? x + colW : x, y: fy + fieldH / 2 };
        page.drawLine({ start, end: target, thickness: 0.45, color: LEADER });
        page.drawCircle({ x: start.x, y: start.y, size: 1.2, color: LEADER });
      }
    });
  });
}

// Every action of the kit, grouped, in three columns on as many pages as
// they need, after the instructions. Each line is exactly the name that
// finds the action, so it can be copied into a box as it stands; axis
// actions are blue with a ring, "button or axis" blue with a dot.
function actionsPages(doc, fonts, kit) {
  const { font, bold } = fonts;
  const cols = 3, colW = (W - 2 * M) / cols, lead = 7.9, size = 6.8;
  const groups = new Map();
  for (const c of kitChoices(kit)) {
    if (!c.action || c.invert) continue;
    const g = c.label.slice(0, c.label.indexOf(': '));
    if (!groups.has(g)) groups.set(g, []);
    groups.get(g).push(c);
  }
  let page, top, y, col = 0, first = true;
  const newPage = () => {
    page = doc.addPage([W, H]);
    y = H - M - 12;
    page.drawText(first ? 'How to fill this form, and the actions you can write' : 'Actions you can write (continued)',
      { x: M, y, size: 13, font: bold, color: INK });
    y -= 14;
    if (first) {
      for (const para of howTo(kit)) y = drawLines(page, wrap(para, font, 7.5, W - 2 * M), M, y, font, 7.5, INK, 9.3) - 2;
      y -= 2;
    }
    const legendY = y;
    page.drawCircle({ x: M + 3, y: legendY + 2.3, size: 2.4, borderColor: AXIS_INK, borderWidth: 1 });
    page.drawText('axis action (blue boxes)', { x: M + 9, y: legendY, size: 7, font, color: AXIS_INK });
    page.drawCircle({ x: M + 113, y: legendY + 2.3, size: 1.8, color: AXIS_INK });
    page.drawText('button or axis', { x: M + 119, y: legendY, size: 7, font, color: AXIS_INK });
    page.drawText('others: buttons and hat directions. Group names may be left out.', { x: M + 180, y: legendY, size: 7, font, color: GREY });
    y -= 14;
    top = y;
    col = 0;
    first = false;
  };
  newPage();
  const fitsHere = (need) => y - need >= M;
  const nextColumn = () => {
    col++;
    y = top;
    if (col >= cols) newPage();
  };
  for (const [g, list] of groups) {
    if (!fitsHere(lead * 3)) nextColumn();
    if (y !== top) y -= 4;
    page.drawText(GROUP_TITLES[g] || g, { x: M + col * colW, y, size: 7.8, font: bold, color: INK });
    y -= lead + 1.5;
    for (const c of list) {
      if (!fitsHere(lead)) nextColumn();
      const name = c.label.slice(g.length + 2);
      const x = M + col * colW + 7;
      const blue = c.kind !== 'button';
      if (c.kind === 'axis') page.drawCircle({ x: x - 4.5, y: y + 2.2, size: 2.1, borderColor: AXIS_INK, borderWidth: 0.9 });
      if (c.kind === 'both') page.drawCircle({ x: x - 4.5, y: y + 2.2, size: 1.5, color: AXIS_INK });
      page.drawText(name, { x, y, size: fitSize(name, font, size, colW - 10), font, color: blue ? AXIS_INK : INK });
      y -= lead;
    }
  }
}

// What each group is about, as the list's headings say it.
const GROUP_TITLES = {
  Flight: 'Flight (ship movement)', Throttle: 'Throttle and speed', Quantum: 'Quantum travel', Docking: 'Docking',
  Weapons: 'Ship weapons', Missiles: 'Missiles and bombs', Defense: 'Countermeasures', Shields: 'Shields',
  Targeting: 'Targeting', Scanning: 'Radar and scanning', Power: 'Power and engineering', Systems: 'Ship systems',
  Modes: 'Seat and operator modes', Mining: 'Mining', Salvage: 'Salvage and tractor beam', View: 'View, head tracking and VR',
  Comms: 'Voice', Turret: 'Turrets', Vehicle: 'Ground vehicles', EVA: 'EVA (zero gravity)', OnFoot: 'On foot',
  Screens: 'Cockpit screens (MFD)',
};

// The blank form of one of the kit's forms, as PDF bytes. The same kit data
// always gives the same bytes: no dates, no random identifiers.
export async function buildForm(kit, form) {
  const doc = await PDFDocument.create({ updateMetadata: false });
  doc.setTitle(`${kit.name}: Star Citizen blank form`);
  doc.setAuthor('Halvorn');
  doc.setSubject('Write a Star Citizen action beside each control, save, and drop the PDF into Korvane.');
  doc.setCreator('Korvane store build');
  doc.setProducer('pdf-lib');
  const font = await doc.embedFont(StandardFonts.Helvetica);
  const bold = await doc.embedFont(StandardFonts.HelveticaBold);
  const fonts = { font, bold, form: doc.getForm() };
  const controls = kitControls(kit);
  const devs = kitDevices(kit);
  devs.forEach((dev, i) => {
    devicePage(doc, fonts, kit, form, dev, controls.filter((c) => c.device === dev.slot), i + 1, devs.length);
  });
  actionsPages(doc, fonts, kit);
  fonts.form.updateFieldAppearances(font);
  return doc.save({ useObjectStreams: false });
}
