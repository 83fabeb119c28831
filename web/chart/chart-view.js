// The bindings chart on screen, in print and as an SVG file: a sheet per
// page over the page, with its print (the browser's print to PDF) and its
// download. Built once; each chart replaces the sheets.
import { CHART_KEY, chartModes, chartPages, chartPictures, chartSVG, figureSVG, pageTitle, pictureSymbol } from './chart.js';
import { saveFile } from '../api/save-file.js';

const esc = (s) => String(s).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
const PRINTING = 'kvnPrintChart';

let box = null;
let current = null;

function build() {
  box = document.createElement('div');
  box.id = 'chartBox';
  box.className = 'chartBox';
  box.hidden = true;
  box.setAttribute('role', 'dialog');
  box.setAttribute('aria-modal', 'true');
  box.setAttribute('aria-labelledby', 'chartTitle');
  box.innerHTML = '<div class="chartBar"><h2 id="chartTitle"></h2>' +
    '<button type="button" class="primary" id="chartPrint">Print or save as PDF</button>' +
    '<button type="button" id="chartSvg">Download SVG</button>' +
    '<button type="button" id="chartClose">Close</button></div>' +
    '<p class="chartHint" id="chartHint"></p>' +
    '<svg class="chartDefs" width="0" height="0" aria-hidden="true" id="chartDefs"></svg>' +
    '<div class="chartPages" id="chartPages"></div>';
  document.body.appendChild(box);
  box.querySelector('#chartClose').addEventListener('click', closeChart);
  box.querySelector('#chartPrint').addEventListener('click', printChart);
  box.querySelector('#chartSvg').addEventListener('click', downloadChart);
  box.addEventListener('keydown', (e) => { if (e.key === 'Escape') closeChart(); });
  window.addEventListener('afterprint', () => document.documentElement.classList.remove(PRINTING));
}

// Shows the chart of `devices` ({title, prof, isPad, inputs}) about
// `subject` (the file or form it comes from); `fileName` names the SVG.
// The click shows the box alone: the sheets are laid out and drawn after
// it, a sheet a frame, so that it answers within a frame however many
// modes and devices the chart has. Answers with the number of modes to draw,
// none when nothing is bound.
export function showChart({ subject, devices, fileName, hint = '' }) {
  if (!box) build();
  const modes = chartModes(devices);
  const chart = { subject, devices, fileName, left: modes.slice(), ready: [], pages: [], pictures: new Set() };
  current = chart;
  box.querySelector('#chartTitle').textContent = 'Bindings chart - ' + subject;
  box.querySelector('#chartHint').textContent = modes.length
    ? (hint ? hint + ' ' : '') + 'One page per mode. Print it on A4 or Letter, or save it as a PDF from the print window.'
    : 'Nothing is bound on these devices, so there is no chart to draw.';
  box.querySelector('#chartPrint').disabled = !modes.length;
  box.querySelector('#chartSvg').disabled = !modes.length;
  box.querySelector('#chartDefs').innerHTML = '';
  const sheets = box.querySelector('#chartPages');
  sheets.innerHTML = '';
  if (modes.length) {
    sheets.setAttribute('aria-busy', 'true');
    requestAnimationFrame(() => { if (current === chart) drawSheet(); });
  } else sheets.removeAttribute('aria-busy');
  box.hidden = false;
  box.scrollTop = 0;
  document.documentElement.classList.add('chartOpen');
  box.querySelector('#chartClose').focus();
  return modes.length;
}

function sheetHTML(page, subject) {
  let html = `<section class="chartPage"><h3>${esc(pageTitle(page, subject))}</h3>`;
  for (const { fig, mm } of page.figs) html += `<div class="chartFig" style="width:${mm.toFixed(1)}mm">${figureSVG(fig)}</div>`;
  return html + `<p class="chartKey">${esc(CHART_KEY)}</p></section>`;
}

// Draws the next sheet of the chart shown, laying out the next mode's
// sheets when none is ready (a mode whose devices fill more than a page has
// its continuations), and asks for a frame for the one after; `all` does
// every sheet left at once (before a print or a download). The sheets' box
// is busy while any is left.
function drawSheet(all = false) {
  const chart = current;
  if (!chart) return;
  const sheets = box.querySelector('#chartPages');
  let html = '';
  let symbols = '';
  do {
    if (!chart.ready.length && chart.left.length) {
      const pages = chartPages(chart.devices, [chart.left.shift()]);
      chart.ready.push(...pages);
      chart.pages.push(...pages);
    }
    const page = chart.ready.shift();
    if (!page) break;
    for (const [id, view] of chartPictures([page])) {
      if (chart.pictures.has(id)) continue;
      chart.pictures.add(id);
      symbols += pictureSymbol(id, view);
    }
    html += sheetHTML(page, chart.subject);
  } while (all);
  // each picture once in the document, before the first sheet that shows it
  if (symbols) box.querySelector('#chartDefs').insertAdjacentHTML('beforeend', symbols);
  if (html) sheets.insertAdjacentHTML('beforeend', html);
  if (chart.ready.length || chart.left.length) {
    requestAnimationFrame(() => { if (current === chart) drawSheet(); });
  } else sheets.removeAttribute('aria-busy');
}

export function closeChart() {
  if (!box || box.hidden) return;
  box.hidden = true;
  box.querySelector('#chartPages').innerHTML = '';
  box.querySelector('#chartDefs').innerHTML = '';
  document.documentElement.classList.remove('chartOpen', PRINTING);
  current = null;
}

// The print shows the sheets alone (the print style sheet hides the rest).
function printChart() {
  if (!current) return;
  drawSheet(true);
  document.documentElement.classList.add(PRINTING);
  window.print();
}

// The pictures as PNG: the page carries them as WebP, which programs that
// open SVG files (drawing programs, printers' tools) often cannot show.
async function portablePictures(pages) {
  const out = {};
  for (const [id, view] of chartPictures(pages)) {
    try {
      const img = new Image();
      img.src = view.src;
      await img.decode();
      const canvas = document.createElement('canvas');
      canvas.width = img.naturalWidth;
      canvas.height = img.naturalHeight;
      canvas.getContext('2d').drawImage(img, 0, 0);
      out[id] = canvas.toDataURL('image/png');
    } catch (e) { /* the picture as it is */ }
  }
  return out;
}

async function downloadChart() {
  const chart = current;
  if (!chart) return;
  drawSheet(true);
  const button = box.querySelector('#chartSvg');
  button.disabled = true;
  let hrefs = {};
  try { hrefs = await portablePictures(chart.pages); } finally { button.disabled = false; }
  saveFile(new Blob([chartSVG(chart.pages, chart.subject, hrefs)], { type: 'image/svg+xml' }), chart.fileName);
}

// A file name from a subject: letters, digits and dashes.
export function chartFileName(subject) {
  const base = String(subject).replace(/\.xml\b/gi, '').replace(/[^A-Za-z0-9]+/g, '-').replace(/^-+|-+$/g, '');
  return 'bindings-chart-' + (base || 'korvane') + '.svg';
}
