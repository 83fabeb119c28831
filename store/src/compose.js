// Composes a kit's generator script from the shared engine and the kit's data.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { generatorData } from './kitdata.js';
import { matchTables } from './match/score.js';

const SRC = path.dirname(fileURLToPath(import.meta.url));
const IMPORT = /^import\s+[^;]*?\s+from\s+'(\.[^']+)';[ \t]*\n/gm;

export function generatorPath(kitId) {
  return `assets/js/sc-${kitId}-generator.js`;
}

// The engine's modules as one plain script: each module after the ones it
// imports, its import lines, "export" words and lines of comment taken out. Every module
// shares the script's one scope, so two modules must not declare the same
// top-level name; a page runs the script as it is, with no loader.
export function engineText(entry = path.join(SRC, 'engine.js')) {
  const done = new Set();
  const parts = [];
  const names = new Map();
  const visit = (file) => {
    if (done.has(file)) return;
    done.add(file);
    const text = fs.readFileSync(file, 'utf8');
    for (const m of text.matchAll(IMPORT)) visit(path.resolve(path.dirname(file), m[1]));
    const body = text.replace(IMPORT, '').replace(/^export (?=(var|function|const|let) )/gm, '');
    if (/^\s*(import|export)\b/m.test(body)) throw new Error(`${path.relative(SRC, file)}: an import or export the composer cannot take out`);
    for (const m of body.matchAll(/^(?:var|function|const|let) ([A-Za-z_$][\w$]*)/gm)) {
      if (names.has(m[1])) throw new Error(`${m[1]} is declared in ${names.get(m[1])} and ${path.relative(SRC, file)}`);
      names.set(m[1], path.relative(SRC, file));
    }
    // Lines of comment stay in the sources: the page loads nine of these.
    const code = body.split('\n').filter((l) => !/^\s*\/\//.test(l)).join('\n');
    parts.push(`// ---- ${path.relative(SRC, file).split(path.sep).join('/')}\n` + code.trim());
  };
  visit(entry);
  return parts.join('\n\n') + '\n';
}

// One self-contained script: a function scope holding the engine and the
// kit's data, which sets only the kit's global object on the page.
export function generatorScript(kit, engine = engineText()) {
  const data = generatorData(kit);
  const { choices, defaults, words, ...first } = data;
  const later = { choices, defaults, words };
  // As JSON text, which a page's script engine reads faster than the same
  // data written as script; in single quotes, which JSON's own quotes need
  // not be escaped in.
  const text = (v) => "'" + JSON.stringify(v).replace(/\\/g, '\\\\').replace(/'/g, "\\'")
    .replace(/\u2028/g, '\\u2028').replace(/\u2029/g, '\\u2029') + "'";
  const json = (v) => `JSON.parse(${text(v)})`;
  return [
    `// Star Citizen layout generator for the ${kit.name}: defines ${kit.api} and nothing else.`,
    '// Built from the store\'s shared generator engine and this kit\'s data.',
    '(function (root) {',
    '\'use strict\';',
    engine.trimEnd(),
    '',
    `var DATA = readLater(${json(first)}, ${text(later)});`,
    `root.${kit.api} = makeGenerator(DATA, ${json(matchTables(data))});`,
    '})(typeof globalThis !== \'undefined\' ? globalThis : this);',
    '',
  ].join('\n');
}
