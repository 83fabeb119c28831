// Builds the store as a static site in store/dist: the nine generator
// scripts (shared engine + one kit's data each), the ten blank forms, the kit
// pages and the index. The site is made in a fresh folder next to dist and
// swapped in whole, so a failed build never leaves half a site behind.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadKits } from './src/kitdata.js';
import { engineText, generatorPath, generatorScript } from './src/compose.js';
import { buildForm } from './forms/form.js';
import { sitePages, STYLE_PATH } from './pages/pages.js';

const STORE = path.dirname(fileURLToPath(import.meta.url));
const DIST = path.join(STORE, 'dist');

function write(root, rel, content) {
  const file = path.join(root, rel);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, content);
}

export async function buildSite(out = DIST) {
  const kits = await loadKits();
  const engine = engineText();
  const tmp = out + '.new';
  fs.rmSync(tmp, { recursive: true, force: true });
  fs.mkdirSync(tmp, { recursive: true });

  try {
    for (const kit of kits) write(tmp, generatorPath(kit.id), generatorScript(kit, engine));
    for (const kit of kits) {
      for (const form of kit.forms) write(tmp, form.path, await buildForm(kit, form));
    }
    for (const [rel, html] of sitePages(kits)) write(tmp, rel, html);
    write(tmp, STYLE_PATH, fs.readFileSync(path.join(STORE, 'pages', 'store.css')));
  } catch (e) {
    fs.rmSync(tmp, { recursive: true, force: true });
    throw e;
  }

  const old = out + '.old';
  fs.rmSync(old, { recursive: true, force: true });
  if (fs.existsSync(out)) fs.renameSync(out, old);
  fs.renameSync(tmp, out);
  fs.rmSync(old, { recursive: true, force: true });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  buildSite().catch((e) => {
    console.error('build-store: ' + (e && e.stack ? e.stack : e));
    process.exit(1);
  });
}
