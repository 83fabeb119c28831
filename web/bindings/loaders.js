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

// Field name to the text read from it, for every box of the PDF's form,
// with pdf-lib `lib` and `valueOf` (fieldValue). Encrypted files are read
// anyway; the document is not changed. Self-contained: the form reader's
// worker runs its source too.
async function valuesOf(lib, bytes, valueOf) {
  // parseSpeed: pdf-lib otherwise yields to the event loop every 100
  // objects, which triples the time a form takes to read.
  const doc = await lib.PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false, parseSpeed: lib.ParseSpeeds.Fastest });
  const values = {};
  for (const field of doc.getForm().getFields()) {
    let name;
    try { name = field.getName(); } catch (e) { continue; }
    values[name] = valueOf(field);
  }
  return values;
}

// In the app a dropped form is read in a worker: pdf-lib is compiled and
// run and the file parsed there, while the page's own thread takes the
// generators as they arrive. The page's copy of pdf-lib (pdfLib) is then
// only loaded to fill forms in. The worker is given pdf-lib's bytes,
// fetched by the page ahead of the generators.
const READER_SOURCE = 'let lib = null;\n' +
  'const valuesOf = ' + valuesOf.toString() + ';\n' +
  'const fieldValue = ' + fieldValue.toString() + ';\n' +
  'onmessage = async (e) => {\n' +
  '  const m = e.data;\n' +
  '  if (m.lib !== undefined) {\n' +
  '    try { (0, eval)(new TextDecoder().decode(m.lib)); lib = self.PDFLib || null; } catch (err) { lib = null; }\n' +
  '    postMessage({ ready: !!lib });\n' +
  '    return;\n' +
  '  }\n' +
  '  try { postMessage({ id: m.id, values: await valuesOf(lib, m.bytes, fieldValue) }); }\n' +
  '  catch (err) { postMessage({ id: m.id, error: (err && err.message) || \'\' }); }\n' +
  '};\n';

let reader = null;

function startReader() {
  let worker;
  try {
    worker = new Worker(URL.createObjectURL(new Blob([READER_SOURCE], { type: 'text/javascript' })));
  } catch (e) {
    return null;
  }
  const r = { worker, pending: new Map(), next: 1 };
  r.ready = new Promise((resolve, reject) => {
    worker.onmessage = (e) => {
      const m = e.data;
      if (m.ready !== undefined) {
        if (m.ready) resolve();
        else reject(new Error('missing'));
        return;
      }
      const waiting = r.pending.get(m.id);
      if (!waiting) return;
      r.pending.delete(m.id);
      if (m.error !== undefined) waiting.reject(new Error(m.error));
      else waiting.resolve(m.values);
    };
    worker.onerror = () => {
      reject(new Error('missing'));
      for (const waiting of r.pending.values()) waiting.reject(new Error(''));
      r.pending.clear();
    };
    // the bytes are handed over as they came: the worker decodes them
    fetch(PDF_LIB_APP, { priority: 'high' })
      .then((res) => (res.ok ? res.arrayBuffer() : Promise.reject(new Error('missing'))))
      .then((lib) => worker.postMessage({ lib }, [lib]), reject);
  });
  r.ready.catch(() => {
    worker.terminate();
    if (reader === r) reader = null;
  });
  return r;
}

// Resolves once the form can be read; fails in the player's words when the
// PDF reader cannot load.
export function formReader() {
  if (!HAS_API) return pdfLib();
  if (!reader) reader = startReader();
  if (!reader) return pdfLib();
  return reader.ready.catch(() => {
    throw new Error("The PDF reader couldn't load. The browser version needs an internet connection for it; the Windows app has it built in.");
  });
}

// Field name to the text read from it, for every box of the PDF's form.
export async function readFields(bytes) {
  await formReader();
  const r = reader;
  if (!HAS_API || !r) return valuesOf(await pdfLib(), bytes, fieldValue);
  return new Promise((resolve, reject) => {
    const id = r.next++;
    r.pending.set(id, { resolve, reject });
    r.worker.postMessage({ id, bytes });
  });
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
