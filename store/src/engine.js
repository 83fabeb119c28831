// The generator engine shared by every kit. The store's build wraps this file
// and one kit's data in a function scope of its own, so nothing declared here
// reaches the page: each generator script defines exactly one global object.
//
// makeGenerator(DATA) gives that object: DATA (controls and choices), review
// (typed text to choices), cleanName, build (rows to a layout file) and
// mappingsPath.

// Texts that mean "leave this control alone".
var UNBOUND_TEXTS = ['', 'unbound', 'none', '-', '--', 'n/a', '\u2014', '\u2013'];
// Fuzzy matches at or below this score are not offered.
var GUESS_THRESHOLD = 0.55;
var DEFAULT_NAME = 'MyLayout';
var DEFAULT_INSTALL = 'C:\\Program Files\\Roberts Space Industries\\StarCitizen';

function fits(choiceKind, controlKind) {
  return choiceKind === 'both' || choiceKind === controlKind;
}

// Lower case, accents dropped, every run of other characters one blank.
function words(text) {
  return String(text == null ? '' : text)
    .normalize('NFD').replace(/[\u0300-\u036f]/g, '')
    .toLowerCase().replace(/[^a-z0-9]+/g, ' ').trim();
}
function compact(text) {
  return words(text).replace(/ /g, '');
}

// A text prepared for fuzzy matching: its words, the words run together,
// the letter pairs of that, and its numbers.
function prepare(text) {
  var w = words(text), c = w.replace(/ /g, ''), pairs = [];
  for (var i = 0; i < c.length - 1; i++) pairs.push(c.slice(i, i + 2));
  return { w: w, c: c, pairs: pairs, nums: (w.match(/\d+/g) || []).join(' ') };
}
// Dice coefficient of the letter pairs of two texts.
function dice(a, b) {
  if (a.c === b.c) return 1;
  if (!a.pairs.length || !b.pairs.length) return 0;
  var rest = b.pairs.slice(), hit = 0;
  for (var i = 0; i < a.pairs.length; i++) {
    var j = rest.indexOf(a.pairs[i]);
    if (j >= 0) { hit++; rest[j] = ''; }
  }
  return (2 * hit) / (a.pairs.length + b.pairs.length);
}
// 1 - edit distance / length, counting a swap of neighbours as one edit.
// Three rolling rows, kept between calls.
var editRows = [[], [], []];
function editScore(a, b) {
  var n = a.length, m = b.length;
  if (!n || !m) return 0;
  var prev2 = editRows[0], prev = editRows[1], cur = editRows[2], i, j;
  for (j = 0; j <= m; j++) prev[j] = j;
  for (i = 1; i <= n; i++) {
    cur[0] = i;
    for (j = 1; j <= m; j++) {
      var v = Math.min(prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a.charCodeAt(i - 1) === b.charCodeAt(j - 1) ? 0 : 1));
      if (i > 1 && j > 1 && a.charCodeAt(i - 1) === b.charCodeAt(j - 2) && a.charCodeAt(i - 2) === b.charCodeAt(j - 1)) {
        v = Math.min(v, prev2[j - 2] + 1);
      }
      cur[j] = v;
    }
    var t = prev2; prev2 = prev; prev = cur; cur = t;
  }
  return 1 - prev[m] / Math.max(n, m);
}
// Share of words the two texts have in common; a word of three letters or
// more also counts when it starts the other ("grp" does not, "targ" does).
function wordScore(a, b) {
  var wa = a.split(' '), wb = b.split(' '), used = [], hit = 0;
  for (var i = 0; i < wa.length; i++) {
    for (var j = 0; j < wb.length; j++) {
      if (used[j]) continue;
      var x = wa[i], y = wb[j];
      if (x === y || (x.length >= 3 && y.length >= 3 && (y.indexOf(x) === 0 || x.indexOf(y) === 0))) {
        hit++; used[j] = true; break;
      }
    }
  }
  return (2 * hit) / (wa.length + wb.length);
}
// How alike a typed text and a key are, from 0 to 1; only scores above
// `floor` count, which lets the costly edit distance be skipped.
function similarity(typed, key, floor) {
  // Numbers must agree: "group 2" is never a fair guess for "group 1".
  if (typed.nums && key.nums && typed.nums !== key.nums) return 0;
  var pairs = dice(typed, key);
  var best = Math.max(pairs, wordScore(typed.w, key.w));
  var longest = Math.max(typed.c.length, key.c.length);
  // A typo leaves most letter pairs in place; texts with few in common are
  // not worth the edit distance.
  if ((pairs >= 0.3 || longest <= 6) && 1 - Math.abs(typed.c.length - key.c.length) / longest > Math.max(best, floor)) {
    best = Math.max(best, editScore(typed.c, key.c));
  }
  return best;
}

function makeGenerator(DATA) {
  var controls = DATA.controls;
  var keys = Object.keys(controls);
  var choices = DATA.choices;
  var byLabel = {};
  var byName = {};
  for (var c = 0; c < choices.length; c++) byLabel[choices[c].label] = choices[c];
  for (var k = 0; k < keys.length; k++) byName[controls[keys[k]].name] = keys[k];

  // Per choice: the texts that match it exactly (compact) and the texts
  // that fuzzy matching compares against (as words).
  var index = [];
  for (c = 1; c < choices.length; c++) {
    var ch = choices[c];
    var name = ch.label.replace(/^[A-Za-z]+: /, '');
    var texts = [ch.label, name, ch.action].concat(ch.alias || []);
    index.push({
      choice: ch,
      numbers: (words(ch.label).match(/\d+/g) || []).join(' '),
      exact: texts.map(compact),
      fuzzy: [name, ch.label].concat(ch.alias || []).map(prepare),
    });
  }

  function matchText(typed, kind) {
    var exact = compact(typed);
    var prepared = prepare(typed);
    var best = null, bestScore = 0, i, j;
    for (i = 0; i < index.length; i++) {
      if (!fits(index[i].choice.kind, kind)) continue;
      if (index[i].exact.indexOf(exact) >= 0) return { choice: index[i].choice, status: 'exact' };
    }
    for (i = 0; i < index.length; i++) {
      if (!fits(index[i].choice.kind, kind)) continue;
      // "group 7" is no fair guess for "group 1", whatever the short forms say.
      if (prepared.nums && index[i].numbers && prepared.nums !== index[i].numbers) continue;
      for (j = 0; j < index[i].fuzzy.length; j++) {
        var s = similarity(prepared, index[i].fuzzy[j], Math.max(bestScore, GUESS_THRESHOLD));
        if (s > bestScore) { bestScore = s; best = index[i].choice; }
      }
    }
    if (best && bestScore > GUESS_THRESHOLD) return { choice: best, status: 'guess' };
    return null;
  }

  function review(values) {
    var rows = [], seen = {};
    values = values && typeof values === 'object' ? values : {};
    for (var i = 0; i < keys.length; i++) {
      var key = keys[i], control = controls[key];
      var typed = '';
      try { typed = values[key] == null ? '' : String(values[key]).trim(); } catch (e) { /* unreadable: blank */ }
      var row = { key: key, name: control.name, typed: typed, kind: control.kind, label: '', status: 'unmatched' };
      if (UNBOUND_TEXTS.indexOf(typed.toLowerCase()) >= 0) {
        row.label = 'Unbound';
        row.status = 'unbound';
      } else {
        // The same text on many boxes is matched once per kind.
        var memo = control.kind + '\n' + typed;
        var m = Object.prototype.hasOwnProperty.call(seen, memo) ? seen[memo] : (seen[memo] = matchText(typed, control.kind));
        if (m) { row.label = m.choice.label; row.status = m.status; }
      }
      rows.push(row);
    }
    return rows;
  }

  // A profile name the game and the host both accept: letters, digits and
  // "_" only, at most 80 of them, never empty.
  function cleanName(text) {
    var s;
    try { s = String(text == null ? '' : text); } catch (e) { s = ''; }
    s = s
      .normalize('NFD').replace(/[\u0300-\u036f]/g, '')
      .replace(/[\s\-]+/g, '_')
      .replace(/[^A-Za-z0-9_]/g, '')
      .replace(/_+/g, '_')
      .replace(/^_+|_+$/g, '');
    s = s.slice(0, 80).replace(/_+$/, '');
    return s || DEFAULT_NAME;
  }

  function attr(v) {
    return String(v).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
      .replace(/"/g, '&quot;').replace(/'/g, '&apos;');
  }

  function controlOf(row) {
    if (row.key && Object.prototype.hasOwnProperty.call(controls, row.key)) return controls[row.key];
    if (typeof row.name === 'string' && Object.prototype.hasOwnProperty.call(byName, row.name)) return controls[byName[row.name]];
    return null;
  }

  function layoutXml(name, bound) {
    var out = [];
    out.push('<ActionMaps version="1" optionsVersion="2" rebindVersion="2" profileName="' + attr(name) + '">');
    out.push(' <CustomisationUIHeader label="' + attr(name) + '" description="" image="">');
    out.push('  <devices>');
    out.push('   <keyboard instance="1"/>');
    out.push('   <mouse instance="1"/>');
    for (var d = 0; d < DATA.devices.length; d++) {
      out.push('   <' + DATA.devices[d].type + ' instance="' + DATA.devices[d].instance + '"/>');
    }
    out.push('  </devices>');
    out.push(' </CustomisationUIHeader>');
    for (d = 0; d < DATA.devices.length; d++) {
      var dev = DATA.devices[d];
      out.push(' <options type="' + dev.type + '" instance="' + dev.instance + '"' +
        (dev.product ? ' Product="' + attr(dev.product) + '"' : '') + '/>');
    }
    out.push(' <modifiers />');
    // Action maps and actions in the order of the choice list, so the same
    // bindings always give the same file.
    var maps = [], perMap = {};
    for (var c = 0; c < choices.length; c++) {
      var entry = bound[choices[c].label];
      if (!entry) continue;
      var map = choices[c].actionmap;
      if (!perMap[map]) { perMap[map] = []; maps.push(map); }
      perMap[map].push(entry);
    }
    for (var m = 0; m < maps.length; m++) {
      out.push(' <actionmap name="' + attr(maps[m]) + '">');
      for (var a = 0; a < perMap[maps[m]].length; a++) {
        var e = perMap[maps[m]][a];
        out.push('  <action name="' + attr(e.choice.action) + '">');
        out.push('   <rebind input="' + attr(e.control.device + '_' + e.control.input) + '"/>');
        out.push('  </action>');
      }
      out.push(' </actionmap>');
    }
    out.push('</ActionMaps>');
    return out.join('\n') + '\n';
  }

  // Never throws: the page calls it after every keystroke, also while rows
  // are still unmatched. Rows without a usable action are left out.
  function build(rows, profileName) {
    try {
      return buildLayout(rows, profileName);
    } catch (e) {
      var name = DEFAULT_NAME;
      try { name = cleanName(profileName); } catch (e2) { /* keep the default */ }
      return { fileName: 'layout_' + name + '.xml', command: 'pp_rebindkeys layout_' + name, xml: layoutXml(name, {}), conflicts: [] };
    }
  }

  function buildLayout(rows, profileName) {
    var name = cleanName(profileName);
    var fileName = 'layout_' + name + '.xml';
    var bound = {}, kept = {}, conflicts = [];
    var list = Array.isArray(rows) ? rows : [];
    for (var i = 0; i < list.length; i++) {
      var row = list[i];
      if (!row || typeof row !== 'object' || row.status === 'unmatched' || row.status === 'unbound') continue;
      var control = controlOf(row);
      var choice = Object.prototype.hasOwnProperty.call(byLabel, row.label) ? byLabel[row.label] : null;
      if (!control || !choice || !choice.action || !fits(choice.kind, control.kind)) continue;
      var id = choice.actionmap + '/' + choice.action;
      if (Object.prototype.hasOwnProperty.call(kept, id)) {
        conflicts.push({ action: id + '/' + choice.label, dropped: control.name, kept: kept[id] });
        continue;
      }
      kept[id] = control.name;
      bound[choice.label] = { choice: choice, control: control };
    }
    return {
      fileName: fileName,
      command: 'pp_rebindkeys ' + fileName.slice(0, -4),
      xml: layoutXml(name, bound),
      conflicts: conflicts,
    };
  }

  // The game's mappings folder of a channel below an install folder.
  function mappingsPath(folder, channel) {
    var base = String(folder == null ? '' : folder).replace(/[\\\/]+$/, '') || DEFAULT_INSTALL;
    var ch = String(channel == null ? '' : channel) || 'LIVE';
    return base + '\\' + ch + '\\user\\client\\0\\controls\\mappings';
  }

  return {
    DATA: DATA,
    review: review,
    cleanName: cleanName,
    build: build,
    mappingsPath: mappingsPath,
  };
}
