// The store's static pages: one page per kit page name (two kits share the
// T.16000M page and two the VIRPIL page), the Korvane page and the index.
// Plain HTML with one shared style sheet; every inserted value is escaped.
import { kitControls, kitDevices } from '../src/kitdata.js';
import { generatorPath } from '../src/compose.js';

export const STYLE_PATH = 'assets/css/store.css';
export const KORVANE_PAGE = 'korvane.html';

export function esc(v) {
  return String(v ?? '').replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
}

function layout(title, body) {
  return `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${esc(title)} | Halvorn</title>
<link rel="stylesheet" href="${STYLE_PATH}">
</head>
<body>
<header class="top"><a class="brand" href="index.html">Halvorn</a><nav><a href="index.html">Star Citizen forms</a><a href="${KORVANE_PAGE}">Korvane</a></nav></header>
<main>
${body}
</main>
<footer>Halvorn Star Citizen forms. Star Citizen is a trademark of Cloud Imperium; device names belong to their makers.</footer>
</body>
</html>
`;
}

const STEPS = `<ol class="steps">
<li><strong>Get the form.</strong> Download the blank form of your kit below, or let Korvane fetch it for you.</li>
<li><strong>Fill it in.</strong> Write a Star Citizen action beside each control in Edge, Acrobat or any PDF program, and save it.</li>
<li><strong>Make the XML.</strong> Drop the saved form into Korvane: it reads the boxes on your PC, shows what it matched, and installs the layout.</li>
<li><strong>Load it in game.</strong> Press ~ and run the command Korvane shows, or pick the profile under Options, Keybindings, Control Profiles.</li>
</ol>`;

function kitSection(kit) {
  const devs = kitDevices(kit);
  const controls = kitControls(kit);
  const forms = kit.forms.map((f) =>
    `<a class="button" href="${esc(f.path)}" download>Get ${esc(f.label)}</a>`).join(' ');
  const deviceRows = devs.map((d) => {
    const n = controls.filter((c) => c.device === d.slot).length;
    return `<tr><td>${esc(d.slot)}</td><td>${esc(d.name)}</td><td>${esc(d.role)}</td><td>${n}</td></tr>`;
  }).join('\n');
  const order = devs.length > 1
    ? `<p>The game numbers joysticks in the order it finds them. The form takes the ${esc(devs[0].role)} as js1 and the ${esc(devs[1].role)} as js2. ` +
      'If they come out swapped, press ~ in the game and run <code>pp_resortdevices joystick 1 2</code>, ' +
      'or choose which device is which when you load the profile in the game\'s Control Profiles.</p>'
    : '';
  return `<section class="kit" id="${esc(kit.id)}">
<h2>${esc(kit.name)}</h2>
<p>${esc(kit.about)}</p>
<p class="get">${forms}</p>
<table class="devices">
<thead><tr><th>Game device</th><th>Device</th><th>Role</th><th>Boxes</th></tr></thead>
<tbody>
${deviceRows}
</tbody>
</table>
${order}
<p class="small">Korvane turns the form into a layout with this kit's generator, <a href="${esc(generatorPath(kit.id))}">${esc(generatorPath(kit.id).split('/').pop())}</a>.</p>
</section>`;
}

function kitPage(pageName, kits) {
  // A page of several kits is named after their family.
  const title = kits.length === 1 ? kits[0].name : kits[0].family;
  const body = `<h1>${esc(title)}: Star Citizen form</h1>
${STEPS}
${kits.map(kitSection).join('\n')}`;
  return [pageName, layout(title, body)];
}

function korvanePage() {
  const body = `<h1>Korvane</h1>
<p>Korvane is a free desktop tool for people who fly Star Citizen with gamepads, sticks, throttles and pedals.</p>
<ul>
<li>It tests your controllers: every button, switch bounce, stick roundness, axis jitter, drift with a suggested deadzone, rumble and report rate.</li>
<li>It turns a filled-in Halvorn form into a Star Citizen layout file and installs it, with a backup of what was there.</li>
<li>It finds your game installs and backs up and restores their bindings.</li>
<li>It moves your whole Star Citizen setup to another PC through settings backups.</li>
</ul>
<p>The forms are read on your PC; nothing is uploaded. Pick your kit on the <a href="index.html">forms page</a>.</p>`;
  return [KORVANE_PAGE, layout('Korvane', body)];
}

function indexPage(kits) {
  const items = kits.map((k) => `<li><a href="${esc(k.page)}#${esc(k.id)}">${esc(k.name)}</a> ${k.forms.map((f) =>
    `<a class="small" href="${esc(f.path)}" download>${esc(f.label)}</a>`).join(' ')}</li>`).join('\n');
  const body = `<h1>Star Citizen forms</h1>
<p>Print or fill the blank form of your controller kit, drop it into <a href="${KORVANE_PAGE}">Korvane</a>, and fly with your own layout.</p>
${STEPS}
<ul class="kits">
${items}
</ul>`;
  return ['index.html', layout('Star Citizen forms', body)];
}

// Every page of the site as [path, html], in a fixed order.
export function sitePages(kits) {
  const byPage = new Map();
  for (const k of kits) {
    if (!byPage.has(k.page)) byPage.set(k.page, []);
    byPage.get(k.page).push(k);
  }
  const out = [indexPage(kits)];
  for (const [page, list] of byPage) out.push(kitPage(page, list));
  out.push(korvanePage());
  return out;
}
