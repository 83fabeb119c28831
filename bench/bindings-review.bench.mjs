// From a filled form dropped on the bindings view to its review on screen,
// in headless Chromium against the real host and the project's store: the
// largest kit's form (VIRPIL HOTAS, 95 boxes, every box filled, so every row
// is listed with its action list).
// Cold: a fresh browser context, pdf-lib and the nine generators not loaded
// yet (the host fetches the generators from the store). Goal: at most 500 ms.
// Warm: the same form dropped again on the same page. Goal: at most 100 ms.
// Measured in the page: from the drop event to the first frame painted after
// the review's rows are in place (wall time, which on a loaded machine is
// mostly waiting for a core), and from Chromium's trace the CPU time of the
// page's main thread over the same span (the page's own cost).
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

import { DIST, fillWithPdfLib, gameTree, launch, openView, startBindingsHost, startStore } from '../tests/bindings-session.mjs';
import { makeSandbox } from '../tests/host.mjs';

const COLD_RUNS = 5;
const WARM_RUNS = 15;

// Every box of the kit filled with the name of an action of its kind.
function fullForm() {
  const ctx = {};
  vm.createContext(ctx);
  vm.runInContext(fs.readFileSync(path.join(DIST, 'assets/js/sc-vp-hotas-generator.js'), 'utf8'), ctx);
  const { controls, choices } = ctx.HVVPH.DATA;
  const values = {};
  let i = 1;
  for (const [key, control] of Object.entries(controls)) {
    const fitting = choices.filter((c) => c.label !== 'Unbound' && (c.kind === control.kind || c.kind === 'both'));
    values[key] = fitting[(i++ * 7) % fitting.length].label;
  }
  return values;
}

// Drops the file and resolves with the milliseconds until the review's
// first painted frame.
function dropAndTime(b64) {
  return new Promise((resolve) => {
    const rows = document.getElementById('scRows');
    const data = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const dt = new DataTransfer();
    dt.items.add(new File([data], 'filled.pdf', { type: 'application/pdf' }));
    const observer = new MutationObserver(() => {
      if (!rows.children.length || document.getElementById('scReview').hidden) return;
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(() => {
        performance.mark('kvn-shown');
        // when the last generator script had arrived, if any was fetched
        const gens = performance.getEntriesByType('resource').filter((e) => e.name.includes('/gen/') && e.startTime >= t0);
        const genDone = gens.length ? Math.max(...gens.map((e) => e.responseEnd)) - t0 : 0;
        resolve([performance.now() - t0, genDone]);
      }, 0));
    });
    observer.observe(rows, { childList: true });
    rows.innerHTML = '';
    performance.mark('kvn-drop');
    const t0 = performance.now();
    document.getElementById('scDrop').dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
  });
}

// Main-thread CPU between the two marks: the difference of the thread
// clock ("tts") that Chromium stamps on each.
function mainThreadCpu(trace) {
  const ev = trace.traceEvents;
  const drop = ev.find((e) => e.name === 'kvn-drop');
  const shown = ev.find((e) => e.name === 'kvn-shown' && e.tid === drop.tid);
  return (shown.tts - drop.tts) / 1000;
}

async function timed(page, pdf, cpu) {
  await page.context().browser().startTracing(page, { categories: ['blink.user_timing'] });
  const [wall, genDone] = await page.evaluate(dropAndTime, pdf);
  if (genDone) genWaits.push(genDone);
  const trace = JSON.parse((await page.context().browser().stopTracing()).toString());
  await page.evaluate(() => performance.clearMarks());
  cpu.push(mainThreadCpu(trace));
  return wall;
}

const genWaits = [];
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const fmt = (xs) => `median ${median(xs).toFixed(0)} ms, max ${Math.max(...xs).toFixed(0)} ms (${xs.length} runs)`;

const sandbox = makeSandbox('korvane-bench-');
const store = await startStore(sandbox.dir);
const game = gameTree(sandbox.dir);
const host = await startBindingsHost({ store, games: [game.parent], sandbox });
const browser = await launch();
try {
  const pdf = (await fillWithPdfLib('vp-hotas', fullForm())).toString('base64');
  const cold = [];
  const warm = [];
  const coldCpu = [];
  const warmCpu = [];
  let rows = 0;
  for (let run = 0; run < COLD_RUNS; run++) {
    const page = await openView(browser, host.base + '/');
    cold.push(await timed(page, pdf, coldCpu));
    if (run === COLD_RUNS - 1) {
      for (let w = 0; w < WARM_RUNS; w++) warm.push(await timed(page, pdf, warmCpu));
      rows = await page.$$eval('#scRows tr', (l) => l.length);
    }
    await page.context().close();
  }
  console.log(`review of the VIRPIL HOTAS form (${rows} rows listed)`);
  console.log(`cold (pdf-lib and generators loaded first): ${fmt(cold)}   goal <= 500 ms`);
  console.log(`  main-thread CPU:                            ${fmt(coldCpu)}`);
  console.log(`  last of the nine generators arrived after:  ${fmt(genWaits)}`);
  console.log(`warm (everything loaded):                   ${fmt(warm)}   goal <= 100 ms`);
  console.log(`  main-thread CPU:                            ${fmt(warmCpu)}`);
} finally {
  await browser.close();
  await host.stop();
  await store.stop();
}
