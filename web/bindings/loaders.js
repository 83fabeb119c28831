// Scripts the form card loads on demand: pdf-lib and the kits' generators,
// each at most once at a time (concurrent callers share the pending load), a
// failed load forgotten so the next form tries again.
import { HAS_API, TOKEN } from '../api/run.js';
import { KITS, SITE, STORE_HOST } from './kits.js';
import { bestKit, fieldValue } from './review.js';

// The stand-alone page takes pdf-lib from a public CDN, pinned by its
// integrity hash (the npm package's dist/pdf-lib.min.js, version 1.17.1).
export const PDF_LIB_CDN = 'https://cdn.jsdelivr.net/npm/pdf-lib@1.17.1/dist/pdf-lib.min.js';
export const PDF_LIB_INTEGRITY = 'sha384-weMABwrltA6jWR8DDe9Jp5blk+tZQh7ugpCsF3JwSA53WZM9/14PjS5LAJNHNjAI';
const PDF_LIB_APP = '/lib/pdf-lib.min.js';

// Adds a script element; fails without the query, so the run token in a
// generator's address is never shown. `first`: fetched ahead of the other
// scripts under way (the browser opens only six connections to the host).
export function loadScript(src, integrity, first = false) {
  return new Promise((resolve, reject) => {
    const el = document.createElement('script');
    if (integrity) {
      el.integrity = integrity;
      el.crossOrigin = 'anonymous';
    }
    if (first) el.fetchPriority = 'high';
    el.onload = () => resolve();
    el.onerror = () => {
      el.remove();
      reject(new Error('Could not load ' + src.split('?')[0]));
    };
    el.src = src;
    document.head.appendChild(el);
  });
}

let pdfPending = null;

export function pdfLib() {
  if (globalThis.PDFLib) return Promise.resolve(globalThis.PDFLib);
  if (!pdfPending) {
    // The form is read with it while the generators are still coming, so
    // it goes first.
    const load = HAS_API ? loadScript(PDF_LIB_APP, '', true) : loadScript(PDF_LIB_CDN, PDF_LIB_INTEGRITY, true);
    pdfPending = load.then(() => {
      if (!globalThis.PDFLib) throw new Error('missing');
      return globalThis.PDFLib;
    }).catch(() => {
      pdfPending = null;
      throw new Error("The PDF reader couldn't load. The browser version needs an internet connection for it; the Windows app has it built in.");
    });
  }
  return pdfPending;
}

const genPending = new Map();

export function generatorSource(kit) {
  if (HAS_API) return '/gen/' + kit.gen + '.js?t=' + encodeURIComponent(TOKEN);
  return SITE + 'assets/js/sc-' + kit.gen + '-generator.js';
}

// The kit's generator object, loading its script when it is not there yet.
export function generator(kit) {
  const ready = globalThis[kit.api];
  if (ready) return Promise.resolve(ready);
  let pending = genPending.get(kit.gen);
  if (!pending) {
    pending = loadScript(generatorSource(kit)).then(() => {
      const gen = globalThis[kit.api];
      if (!gen) throw new Error('The ' + kit.name + " generator didn't load.");
      return gen;
    });
    pending.catch(() => genPending.delete(kit.gen));
    genPending.set(kit.gen, pending);
  }
  return pending;
}

// Field name to the text read from it, for every box of the PDF's form.
// Encrypted files are read anyway; the document is not changed.
export async function readFields(bytes) {
  const lib = await pdfLib();
  // parseSpeed: pdf-lib otherwise yields to the event loop every 100
  // objects, which triples the time a form takes to read.
  const doc = await lib.PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false, parseSpeed: lib.ParseSpeeds.Fastest });
  const values = {};
  for (const field of doc.getForm().getFields()) {
    let name;
    try { name = field.getName(); } catch (e) { continue; }
    values[name] = fieldValue(field);
  }
  return values;
}

// Starts every kit's generator load that is not done or under way; whichKit
// joins them. Called as a form comes in, so the loads run while it is read.
export function startGenerators() {
  for (const kit of KITS) generator(kit).catch(() => { /* counted by whichKit */ });
}

// The kit whose generator knows the form's boxes best, with its generator.
export async function whichKit(fieldNames) {
  const results = await Promise.allSettled(KITS.map((kit) => generator(kit)));
  const loaded = [];
  results.forEach((r, i) => { if (r.status === 'fulfilled') loaded.push({ kit: KITS[i], gen: r.value }); });
  const best = bestKit(fieldNames, loaded);
  if (best) return best;
  if (loaded.length === 0) {
    throw new Error("The XML generators couldn't be loaded. Connect to the internet once so Korvane can fetch them from " +
      STORE_HOST + ' (it keeps a copy for next time).');
  }
  throw new Error('This PDF has no Halvorn Star Citizen layout boxes in it. Get the blank form above, fill it in, save it, and try again.');
}
