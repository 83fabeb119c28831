// The generator engine shared by every kit. The store's build joins the
// engine's modules and one kit's data in a function scope of their own (see
// compose.js), so nothing declared here reaches the page: each generator
// script defines exactly one global object.
//
// makeGenerator(DATA, TABLES) gives that object: DATA (controls and
// choices), review (typed text to choices, match/; TABLES: the matcher's
// tables as the build worked them out), cleanName, build (rows to a layout
// file) and mappingsPath (layout.js). A script gives DATA's larger parts
// as JSON text read when first used (readLater).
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

// Sets DATA's parts that the JSON text `later` holds as properties read
// from it when first used: the page loads every kit's generator to know a
// form by its boxes (DATA.controls) but reviews it with one.
export function readLater(DATA, later) {
  var parts = null;
  function read() { return parts || (parts = JSON.parse(later)); }
  var names = ['choices', 'defaults', 'words'];
  for (var i = 0; i < names.length; i++) {
    (function (name) {
      Object.defineProperty(DATA, name, {
        enumerable: true,
        configurable: true,
        get: function () { return read()[name]; },
        set: function (v) { Object.defineProperty(DATA, name, { value: v, enumerable: true, writable: true, configurable: true }); },
      });
    })(names[i]);
  }
  return DATA;
}
