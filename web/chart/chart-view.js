// The bindings chart on screen, in print and as an SVG file: a sheet per
// page over the page, with its print (the browser's print to PDF) and its
// download. Built once; each chart replaces the sheets.
import { CHART_KEY, chartPages, chartSVG, figureSVG, pageTitle, pictureDefs } from './chart.js';

const esc = (s) => String(s).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
const PRINTING = 'kvnPrintChart';
const DOWNLOAD_RELEASE_MS = 1500;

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
// Answers with the pages drawn, none when nothing is bound.
export function showChart({ subject, devices, fileName, hint = '' }) {
  if (!box) build();
  const pages = chartPages(devices);
  current = { subject, pages, fileName };
  box.querySelector('#chartTitle').textContent = 'Bindings chart - ' + subject;
  box.querySelector('#chartHint').textContent = pages.length
    ? (hint ? hint + ' ' : '') + 'One page per mode. Print it on A4 or Letter, or save it as a PDF from the print window.'
    : 'Nothing is bound on these devices, so there is no chart to draw.';
  box.querySelector('#chartPrint').disabled = !pages.length;
  box.querySelector('#chartSvg').disabled = !pages.length;
  box.querySelector('#chartDefs').innerHTML = pictureDefs(pages);
  let html = '';
  for (const page of pages) {
    html += `<section class="chartPage"><h3>${esc(pageTitle(page, subject))}</h3>`;
    for (const { fig, mm } of page.figs) html += `<div class="chartFig" style="width:${mm.toFixed(1)}mm">${figureSVG(fig)}</div>`;
    html += `<p class="chartKey">${esc(CHART_KEY)}</p></section>`;
  }
  box.querySelector('#chartPages').innerHTML = html;
  box.hidden = false;
  box.scrollTop = 0;
  document.documentElement.classList.add('chartOpen');
  box.querySelector('#chartClose').focus();
  return pages.length;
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
  document.documentElement.classList.add(PRINTING);
  window.print();
}

function downloadChart() {
  if (!current) return;
  const url = URL.createObjectURL(new Blob([chartSVG(current.pages, current.subject)], { type: 'image/svg+xml' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = current.fileName;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), DOWNLOAD_RELEASE_MS);
}

// A file name from a subject: letters, digits and dashes.
export function chartFileName(subject) {
  const base = String(subject).replace(/\.xml$/i, '').replace(/[^A-Za-z0-9]+/g, '-').replace(/^-+|-+$/g, '');
  return 'bindings-chart-' + (base || 'korvane') + '.svg';
}
