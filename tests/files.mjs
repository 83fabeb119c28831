// The Node test files of a run, by what they need (scripts/test, scripts/check):
//
//   node tests/files.mjs side-by-side   files that may run at the same time as others
//   node tests/files.mjs alone          files that need the shipped program's port
//                                       (47815): run alone, in a network namespace
//   node tests/files.mjs no-browser     files that start no Chromium (make check)
//
// A file needs a browser when anything it imports, however deep, imports
// playwright-core. The Windows files (tests/windows) belong to
// scripts/windows-test.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const FOLDERS = ['web/test', 'tests', 'store/test'];
// The tests of the port itself and of the hand-over (the rest of their file
// runs with them).
const ALONE = ['tests/host.test.mjs'];

function testFiles() {
  return FOLDERS.flatMap((dir) => fs.readdirSync(path.join(ROOT, dir))
    .filter((name) => name.endsWith('.test.mjs'))
    .map((name) => `${dir}/${name}`))
    .sort();
}

const IMPORT = /(?:^|\n)\s*import\s[^;]*?from\s*'([^']+)'|\bimport\(\s*'([^']+)'\s*\)/g;
const seen = new Map();

function usesBrowser(file) {
  if (seen.has(file)) return seen.get(file);
  seen.set(file, false); // an import cycle adds nothing
  const text = fs.readFileSync(file, 'utf8');
  let found = false;
  for (const m of text.matchAll(IMPORT)) {
    const name = m[1] || m[2];
    if (name === 'playwright-core') found = true;
    else if (name.startsWith('.')) found = usesBrowser(path.resolve(path.dirname(file), name));
    if (found) break;
  }
  seen.set(file, found);
  return found;
}

const groups = {
  'side-by-side': (f) => !ALONE.includes(f),
  alone: (f) => ALONE.includes(f),
  'no-browser': (f) => !usesBrowser(path.join(ROOT, f)),
};
const pick = groups[process.argv[2]];
if (!pick) {
  console.error(`usage: node tests/files.mjs ${Object.keys(groups).join('|')}`);
  process.exit(2);
}
for (const f of testFiles().filter(pick)) console.log(f);
