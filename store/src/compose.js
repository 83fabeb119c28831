// Composes a kit's generator script from the shared engine and the kit's data.
import { generatorData } from './kitdata.js';

export function generatorPath(kitId) {
  return `assets/js/sc-${kitId}-generator.js`;
}

// One self-contained script: a function scope holding the engine and the
// kit's data, which sets only the kit's global object on the page.
export function generatorScript(kit, engineText) {
  const data = generatorData(kit);
  return [
    `// Star Citizen layout generator for the ${kit.name}: defines ${kit.api} and nothing else.`,
    '// Built from the store\'s shared generator engine and this kit\'s data.',
    '(function (root) {',
    '\'use strict\';',
    engineText.trimEnd(),
    '',
    `var DATA = ${JSON.stringify(data)};`,
    `root.${kit.api} = makeGenerator(DATA);`,
    '})(typeof globalThis !== \'undefined\' ? globalThis : this);',
    '',
  ].join('\n');
}
