// The generator engine shared by every kit. The store's build joins the
// engine's modules and one kit's data in a function scope of their own (see
// compose.js), so nothing declared here reaches the page: each generator
// script defines exactly one global object.
//
// makeGenerator(DATA, TABLES) gives that object: DATA (controls and
// choices), review (typed text to choices, match/; TABLES: the matcher's
// tables as the build worked them out), cleanName, build (rows to a layout
// file) and mappingsPath (layout.js).
import { makeMatcher } from './match/score.js';
import { makeLayout } from './layout.js';

export function makeGenerator(DATA, TABLES) {
  var matcher = makeMatcher(DATA, TABLES);
  var layout = makeLayout(DATA);
  return {
    DATA: DATA,
    review: matcher.review,
    cleanName: layout.cleanName,
    build: layout.build,
    mappingsPath: layout.mappingsPath,
  };
}
