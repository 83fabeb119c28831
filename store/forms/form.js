// Builds a kit's blank form: one printable page per device with a schematic
// of it and one fillable text box per control, named exactly as the
// generator's control keys, then a page listing the actions one can write.
// pdf-lib's standard fonts take WinAnsi text only, so every text here is
// plain: no arrows, no check marks.
import { PDFDocument, StandardFonts, rgb } from 'pdf-lib';
import { DEVICES } from '../src/devices.js';
import { kitControls, kitDevices, kitChoices } from '../src/kitdata.js';
import { drawDevice } from './draw.js';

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
    '1. Write one Star Citizen action in each box, as listed at the end of this form, for example "Flight: Pitch" or ' +
      '"Weapons: Fire guns group 1" (the part before the colon may be left out). Leave a box empty, or write unbound, ' +
      'to keep the game\'s default.',
    '2. Blue boxes are axes and take axis actions (pitch, yaw, throttle); white boxes are buttons and hat directions.',
    '3. Save the PDF and drop it into Korvane. It checks every box, makes the layout file and installs it.',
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

function devicePage(doc, fonts, kit, form, dev, controls, pageNo, pages) {
  const { font, bold } = fonts;
  const page = doc.addPage([W, H]);
  const model = kit.devices.length === 1 && form.model ? form.model : dev.name;
  let y = H - M - 14;
  page.drawText('Halvorn Star Citizen layout form', { x: M, y, size: 16, font: bold, color: INK });
  if (pages > 1) page.drawText(`Device ${pageNo} of ${pages}`, { x: W - M - 60, y, size: 9, font, color: GREY });
  y -= 18;
  page.drawText(`${kit.name}: ${model} (the game's ${dev.slot})`, { x: M, y, size: 11, font: bold, color: INK });
  y -= 16;

  // how-to on the left, the device's schematic on the right
  const textW = 300;
  let ty = y;
  for (const para of howTo(kit)) ty = drawLines(page, wrap(para, font, 8, textW), M, ty, font, 8) - 3;
  const box = { x: M + textW + 22, y: y - 150, w: W - 2 * M - textW - 22, h: 150 };
  drawDevice(page, DEVICES[dev.device].shape, { x: box.x + 10, y: box.y + 34, w: box.w - 20, h: box.h - 40 });
  const callouts = DEVICES[dev.device].callouts.join(', ');
  drawLines(page, wrap(callouts, font, 7, box.w - 24), box.x, box.y + 22, font, 7, GREY, 8.5);
  y = Math.min(ty, box.y - 12) - 6;

  page.drawLine({ start: { x: M, y }, end: { x: W - M, y }, thickness: 0.6, color: BOX_BORDER });
  y -= 6;

  // the boxes, two columns
  const perCol = Math.ceil(controls.length / 2);
  const rowH = Math.min(26, (y - M) / perCol);
  const colW = (W - 2 * M - 16) / 2;
  const labelW = colW * 0.5;
  const fieldH = Math.min(17, rowH - 3);
  controls.forEach((c, i) => {
    const col = i < perCol ? 0 : 1;
    const row = i % perCol;
    const x = M + col * (colW + 16);
    const top = y - row * rowH;
    const axis = c.kind === 'axis';
    const label = c.labels[form.variant || 0] + (axis ? ' (axis)' : '');
    const size = fitSize(label, font, 8, labelW - 4);
    page.drawText(label, { x, y: top - fieldH + 4, size, font, color: axis ? AXIS_INK : INK });
    const field = fonts.form.createTextField(c.key);
    field.addToPage(page, {
      x: x + labelW, y: top - fieldH, width: colW - labelW, height: fieldH,
      font, textColor: INK, borderColor: BOX_BORDER, borderWidth: 0.8,
      backgroundColor: axis ? AXIS_FILL : rgb(1, 1, 1),
    });
    field.setFontSize(8);
  });
}

// The actions of the kit in four columns, on as many pages as they need.
function actionsPages(doc, fonts, kit) {
  const { font, bold } = fonts;
  const cols = 4, colW = (W - 2 * M) / cols, lead = 8.2, size = 6.8;
  let page, top, y, col;
  const newPage = () => {
    page = doc.addPage([W, H]);
    y = H - M - 14;
    page.drawText('Actions you can write', { x: M, y, size: 16, font: bold, color: INK });
    y -= 14;
    page.drawText('Write the text after the colon, or all of it. Axis actions go in the blue boxes; "button or axis" fits either.',
      { x: M, y, size: 8, font, color: GREY });
    y -= 16;
    top = y;
    col = 0;
  };
  newPage();
  let group = '';
  const next = (need) => {
    if (y - need < M) { col++; y = top; }
    if (col >= cols) newPage();
  };
  for (const c of kitChoices(kit)) {
    if (!c.action) continue;
    const [g, name] = c.label.split(': ');
    if (g !== group) {
      next(lead * 3);
      if (group) y -= 3;
      group = g;
      page.drawText(g, { x: M + col * colW, y, size: 8, font: bold, color: INK });
      y -= lead + 1;
    }
    next(lead);
    const tag = c.kind === 'axis' ? ' (axis)' : c.kind === 'both' ? ' (button or axis)' : '';
    page.drawText(name + tag, { x: M + col * colW + 6, y, size, font, color: c.kind === 'axis' ? AXIS_INK : INK });
    y -= lead;
  }
}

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
