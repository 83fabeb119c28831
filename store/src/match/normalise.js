// A wording taken apart the same way as the actions' texts: folded to plain
// lower-case letters, its hints set apart from its main words ("Yaw
// (twist)", "Strafe - left hat"), its axis pairs read as pairs ("L/R",
// "fwd/bk"), two names of one thing apart ("throttle / thrust"), and each
// word brought to the word the actions use: the glossary's, its base form,
// a word of the same meaning (the store's word table, `DATA.words`), a
// word of another language, a slip of the pen or a clipped word. Each step
// is noted, since only the actions' own words and the glossary's may make
// an exact match.
import {
  SENSES, VERTICAL_TOO, PAIR_LETTERS, BOTH_ENDS, SETTING_WORDS, POINTERS, INVERT_WORDS, STOP, FILLER, DEVICE_WORDS, NUMBERS,
  JOINED, GLOSSARY, GLOSSARY_SLIPS, ENDINGS, MOTIONS, DEVICE_PARTS, DOING, NOTE_WORDS,
} from './glossary.js';

// How sure a word's reading is, as a share of a word the action has.
var SURE = 1;
var SAME_MEANING = 0.8;
var WIDER_MEANING = 0.65;
// A kind of the thing an action names ("chair" for seat).
var KIND_OF = 0.65;
// A thing of the same kind ("dump" for jettison: both discard).
var SAME_KIND = 0.6;
// A word of what the action's word is or does, in WordNet's description
// of it ("overboard" for jettison, "see" for vision).
var DESCRIBES = 0.55;
// The word table's marks of how a word is related to the action's word.
var RELATED_BY = { 2: SAME_MEANING, 1: WIDER_MEANING, k: KIND_OF, s: SAME_KIND, d: DESCRIBES };
// A word of our own vocabulary of another language is the action's word:
// such a reading is never exact (the form's language, or the word's, keeps
// it a guess), so it need not also weigh less.
var FOREIGN = 1;
// One slip in a longer word that no English word explains is nearly as
// sure as the word; such a reading is never exact.
var SLIP = 0.9;
var FAR_SLIP = 0.7;
var CLIPPED = 0.72;
var ONE_CLIPPED = 0.85;
// A verb written as a noun or a gerund ("deployment", "toggling") is the
// verb; such a reading is never exact.
var DERIVED = 0.95;
// Kinds of sense that a verb of doing says, and so its nouns and gerunds
// too: switching, opening, locking, pinning, turning.
var DOING_SENSES = /^(sw|oc|lk|pin|rot)$/;

// Lower case, accents dropped, the letters of other alphabets spelt out.
export function fold(text) {
  text = String(text == null ? '' : text);
  // Most texts are plain ASCII: no accents to take off.
  if (!/[^\x00-\x7f]/.test(text)) return text.toLowerCase();
  return text
    .replace(/\u00df/g, 'ss').replace(/[\u0141\u0142]/g, 'l').replace(/[\u0153\u0152]/g, 'oe')
    .replace(/[\u00e6\u00c6]/g, 'ae')
    .normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}
// Letters and digits only: the form in which names are compared outright.
// Most texts (every action's, on the first review) are plain words, whose
// letters and digits are all there is to read: only a sign read as a word
// ("+", "&", a last "-"), an ordinal's ending, a letter to fold or the
// glossary's "mobi glass" needs the whole reading.
var PLAIN_TEXT = /^[A-Za-z0-9 ,:_'().\/-]*$/;
export function compact(text) {
  text = String(text == null ? '' : text);
  if (PLAIN_TEXT.test(text) && !/-\s*$|\d(st|nd|rd|th)\b|glass/i.test(text)) return text.toLowerCase().replace(/[^a-z0-9]+/g, '');
  return plainWords(text).replace(/[^a-z0-9]+/g, '');
}

// Damerau edit distance of two short words, stopping early above `limit`.
export function editDistance(a, b, limit) {
  var n = a.length, m = b.length;
  if (Math.abs(n - m) > limit) return limit + 1;
  var prev2 = [], prev = [], cur = [], i, j;
  for (j = 0; j <= m; j++) prev[j] = j;
  for (i = 1; i <= n; i++) {
    cur = [i];
    var low = i;
    for (j = 1; j <= m; j++) {
      var v = Math.min(prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1));
      if (i > 1 && j > 1 && a[i - 1] === b[j - 2] && a[i - 2] === b[j - 1]) v = Math.min(v, prev2[j - 2] + 1);
      cur[j] = v;
      if (v < low) low = v;
    }
    if (low > limit) return limit + 1;
    prev2 = prev; prev = cur;
  }
  return prev[m];
}

// The edits a slip may take: none under five letters, one from five, two
// from eight. A short word with a slip is another word.
export function slipLimit(word) {
  return word.length >= 8 ? 2 : word.length >= 5 ? 1 : 0;
}

// Whether `short` is a clipped form of `long`: its first letter, then the
// rest of its letters in order, at least three of them; either the start
// of the word (a third of it at least: "prev") or nearly all its
// consonants ("trgt", "misl", "shld"; "src" is no "selfdestruct").
export function clippedFrom(short, long) {
  if (short.length < 3 || long.length <= short.length || short[0] !== long[0]) return false;
  if (long.indexOf(short) === 0) return short.length * 3 >= long.length;
  if (short.slice(1).replace(/[^aeiou]/g, '').length > 1) return false;
  if (short.length < long.replace(/[aeiou]/g, '').length * 0.6) return false;
  var at = 1;
  for (var i = 1; i < short.length; i++) {
    at = long.indexOf(short[i], at) + 1;
    if (!at) return false;
  }
  return true;
}

// The words of a text, with "+" and a free "-" as more and less, letters
// and digits apart ("grp2"), and the actions' joined words joined.
var plainMemo = {}, plainCount = 0;
export function plainWords(text) {
  text = String(text == null ? '' : text);
  var known = plainMemo[text];
  if (known !== undefined) return known;
  // The actions' texts are read more than once; a page's forms are few.
  if (++plainCount > 20000) { plainMemo = {}; plainCount = 0; }
  return (plainMemo[text] = plainOf(text));
}
function plainOf(text) {
  // Letters with dots between them are one word: "E.S.P.", "Q.T.".
  var t = ' ' + fold(text).replace(/\b[a-z](?:\.[a-z])+\.?(?![a-z])/g, function (m) { return m.replace(/\./g, ''); }) + ' ';
  // "+/-", "-/+", "+-" and "\u00b1": both ends of an amount.
  t = t.replace(/\+\s*\/?\s*-|-\s*\/?\s*\+|\u00b1/g, ' plus/minus ');
  t = t.replace(/\+/g, ' plus ').replace(/\s-\s*$/, ' minus ').replace(/&/g, ' and ')
    .replace(/(\d)(st|nd|rd|th)\b/g, '$1').replace(/([a-z])(\d)/g, '$1 $2').replace(/(\d)([a-z])/g, '$1 $2');
  // "l-r", "up-dn": two ends of a direction joined by a dash are a pair,
  // as with a slash; any other dash only parts words.
  t = t.replace(/\b([a-z]{1,5})-([a-z]{1,5})\b/g, function (m, a, b) { return endsOfPair(a, b) ? a + '/' + b : m; });
  t = t.replace(/[^a-z0-9\/]+/g, ' ');
  return t.replace(JOINED, function (m) { return m.replace(' ', '').replace(/glass$/, 'glas'); }).trim();
}

// Whether two words are the opposite ends of one direction ("l", "r").
function endsOfPair(a, b) {
  var x = senseOf(a), y = senseOf(b);
  return !!(x && y && x[0] === y[0] && x[1] !== y[1] && /^(fb|ud|lr|amt|io)$/.test(x[0]));
}

// What stands for both ends of an amount among a wording's words.
var BOTH_MARK = 'both.';

// Letters that join the parts of a compound word.
var LINKS = ['s', 'es', 'n', 'en', 'e'];

// Letters of a side or an end that stand alone at the end of a wording.
var LONE_ENDS = { l: 1, r: 1, u: 1, d: 1 };

// The most words of a wording that are read.
var MOST_WORDS = 16;

// Verbs that with "on" or "off" mean only that ("turn the lights on").
var PHRASAL = { turn: 1, switch: 1, flip: 1, flick: 1 };

// A sense word, a pair letter or a clipped direction, as [class, value].
function senseOf(word) {
  return SENSES[word] || SENSES[PAIR_LETTERS[word] || GLOSSARY[word]] || null;
}

// The parts of a text that are hints: brackets, and pieces after a dash,
// a colon or "=". A hint of device words only ("twist", "left hat") says
// where the control is and is dropped; one of setting words only ("ground
// vehicle") gives the setting; any other is read with the main words.
// placed(word): whether the actions have the word (a note of words no
// action has, after a dash or a colon, is as one in brackets).
export function splitHints(text, placed) {
  var hints = [];
  var main = unchorded(text).replace(/\(([^)]*)\)?|\[([^\]]*)\]?/g, function (m, a, b) {
    hints.push(a != null ? a : b || '');
    return ' ';
  });
  var parts = main.split(/\s[-\u2010-\u2015]+\s|\s*[:=|;>\u2192]+\s*|\s-+>\s*/);
  var content = [], core = [], devices = 0, settings = [], bracketed = false;
  for (var i = 0; i < parts.length + hints.length; i++) {
    var inBrackets = i >= parts.length;
    var part = inBrackets ? hints[i - parts.length] : parts[i];
    var role = roleOf(part);
    if (role === 'empty') continue;
    // "Boost - double tap": a note of pressing or of the player after a
    // dash is as one in brackets.
    // So is a remark in words no action has: "Boost - when in trouble".
    if (!inBrackets && i > 0 && role === 'content' && (noteOnly(part) || placed && remarkOnly(part, placed))) inBrackets = true;
    if (role === 'device') { devices++; continue; }
    if (role === 'setting') { settings.push(part); continue; }
    if (inBrackets) bracketed = true;
    else core.push(part);
    content.push(part);
  }
  // Nothing but device or setting words: the text means itself ("twist").
  if (!content.length) return { main: main + ' ' + hints.join(' '), core: '', setting: '', hinted: false, dropped: 0 };
  var setting = '';
  for (i = 0; i < settings.length; i++) setting = setting || settingOf(settings[i]);
  // With words in brackets, the words before them are also read alone;
  // so are the first words before a dash or a colon, with the rest, which
  // may only add to them (the matcher checks).
  var lead = !bracketed && core.length > 1;
  return { main: content.join(' '), core: bracketed ? core.join(' ') : lead ? core[0] : '', rest: lead ? core.slice(1).join(' ') : '',
    setting: setting, hinted: bracketed || settings.length > 0, dropped: devices };
}

// "shift + fire missiles", "fire missiles + mod": a modifier or a button
// held with the control, joined by "+", is a note of where, as in brackets.
export function unchorded(text) {
  var held = function (m, a) { return DEVICE_WORDS[fold(a)] ? ' (' + a + ') ' : m; };
  return String(text == null ? '' : text).replace(/^\s*([A-Za-z0-9]+)\s*\+\s*(?=[A-Za-z])/, held).replace(/\s\+\s*([A-Za-z0-9]+)\s*$/, held);
}

// Whether a part is a note of how the control is pressed or of what the
// player thinks of it, with any device words.
function noteOnly(part) {
  var list = plainWords(part).replace(/\//g, ' ').split(' '), notes = 0;
  for (var i = 0; i < list.length; i++) {
    var w = list[i];
    if (!w || STOP[w] || /^\d+$/.test(w) || DEVICE_WORDS[w] && !NOTE_WORDS[w]) continue;
    if (!NOTE_WORDS[w]) return false;
    notes++;
  }
  return notes > 0;
}

// Whether a part is a remark: small words, notes and words no action has
// ("when in trouble" has a word of sense: it is read).
function remarkOnly(part, placed) {
  var list = plainWords(part).replace(/\//g, ' ').split(' '), other = 0;
  for (var i = 0; i < list.length; i++) {
    var w = list[i];
    if (!w || STOP[w] || FILLER[w] || NOTE_WORDS[w] || DEVICE_WORDS[w] && !SENSES[w]) continue;
    // "in trouble", "out of combat": "in" and "out" before words are small words.
    if ((w === 'in' || w === 'out') && i < list.length - 1) continue;
    if (SENSES[w] || NUMBERS[w] || /^\d+$/.test(w) || SETTING_WORDS[w] || INVERT_WORDS[w] || placed(w)) return false;
    other++;
  }
  return other > 0;
}

function roleOf(part) {
  var list = plainWords(part).replace(/\//g, ' ').split(' ').filter(Boolean);
  if (!list.length) return 'empty';
  var device = 0, setting = 0, other = 0;
  for (var i = 0; i < list.length; i++) {
    var w = list[i];
    if (/^\d+$/.test(w) || STOP[w]) continue;
    if (SETTING_WORDS[w]) setting++;
    else if (DEVICE_WORDS[w] || PAIR_LETTERS[w] || senseOf(w) && /^(fb|ud|lr)$/.test(senseOf(w)[0])) device++;
    else other++;
  }
  if (other) return 'content';
  if (setting && !device) return 'setting';
  // Sides alone ("left") are content: "Strafe - left".
  for (i = 0; i < list.length; i++) if (DEVICE_WORDS[list[i]] && !senseOf(list[i]) && !PAIR_LETTERS[list[i]]) return 'device';
  return 'content';
}

function settingOf(part) {
  var list = plainWords(part).split(' ');
  for (var i = 0; i < list.length; i++) if (SETTING_WORDS[list[i]]) return SETTING_WORDS[list[i]];
  return '';
}

// A pair of directions written with "/" or "-" between them ("L/R",
// "up-dn", "fwd/back") becomes the two sense words.
function readPairs(text) {
  // "roll left / roll right": the same words but for opposite ends.
  var halves = text.split('/');
  if (halves.length === 2) {
    var a = halves[0].trim().split(' '), b = halves[1].trim().split(' '), odd = -1;
    for (var i = 0; a.length === b.length && i < a.length; i++) {
      if (a[i] === b[i]) continue;
      if (odd >= 0) { odd = -2; break; }
      odd = i;
    }
    if (odd >= 0 && a.length > 1) return a.slice(0, odd).concat(a[odd] + '/' + b[odd], a.slice(odd + 1)).join(' ').replace(/\b([a-z]+)\s*[\/]\s*([a-z]+)\b/g, pair);
  }
  return text.replace(/\b([a-z]+)\s*[\/]\s*([a-z]+)\b/g, pair).replace(/\b([a-z]{1,5})-([a-z]{1,5})\b/g, pair);
  function pair(m, a, b) {
    var x = senseOf(a), y = senseOf(b);
    if (x && y && x[0] === y[0] && x[1] !== y[1] && /^(fb|ud|lr)$/.test(x[0])) {
      return ' ' + (PAIR_LETTERS[a] || GLOSSARY[a] || a) + ' ' + (PAIR_LETTERS[b] || GLOSSARY[b] || b) + ' ';
    }
    // "zoom in/out", "convergence near/far": both ends of an amount are
    // the whole range, which is the thing itself, and neither end alone.
    if (x && y && x[0] === y[0] && x[1] !== y[1] && /^(amt|io)$/.test(x[0])) return ' ' + BOTH_MARK + x[0] + ' ';
    return m;
  }
}

// makeReader(words) reads wordings with the store's word table; `known`
// (surface word -> the action's word) is set once the actions are read.
export function makeReader(words) {
  words = words || {};
  var lemma = words.lemma || {}, syn = words.syn || {}, foreign = words.foreign || {}, derived = words.derived || {};
  // The languages of our own vocabulary, in the order they are tried.
  var LANGS = Object.keys(foreign);
  // English words a slip of the pen would take for an action's word:
  // "around" is no slip for "ground".
  var real = setOf(words.real);
  var known = {}, surfaces = [], memo = {};

  // The base form of a word: the table's, else the word less an ending
  // when that gives a word the reader knows.
  function baseOf(w) {
    if (lemma[w]) return lemma[w];
    if (known[w] || syn[w]) return w;
    var endings = ENDINGS.en;
    for (var i = 0; i < endings.length; i++) {
      var e = endings[i];
      if (w.length - e.length < 3 || w.slice(-e.length) !== e) continue;
      var stem = w.slice(0, -e.length);
      var tries = e === 'ies' ? [stem + 'y'] : e === 'ing' || e === 'ed' || e === 'er'
        ? [stem, stem + 'e', stem.slice(-1) === stem.slice(-2, -1) ? stem.slice(0, -1) : stem] : [stem];
      for (var j = 0; j < tries.length; j++) {
        var t = tries[j];
        if (known[t]) return known[t];
        if (lemma[t]) return lemma[t];
        if (syn[t]) return t;
      }
    }
    return w;
  }

  // The words of another language that a word stands for, or null.
  function foreignOf(w, lang) {
    var langs = lang ? [lang] : LANGS;
    for (var i = 0; i < langs.length; i++) {
      var table = foreign[langs[i]] && foreign[langs[i]].words;
      if (!table) continue;
      if (table['=' + w]) return [table['=' + w], langs[i]];
      if (table[w]) return [table[w], langs[i]];
      var endings = ENDINGS[langs[i]];
      for (var j = 0; j < endings.length; j++) {
        var e = endings[j];
        if (w.length - e.length >= 4 && w.slice(-e.length) === e && table[w.slice(0, -e.length)]) return [table[w.slice(0, -e.length)], langs[i]];
      }
    }
    return null;
  }
  // A word of two known words of the language, as German writes them
  // ("Landeanfrage", "Quantensprung").
  // The parts may be joined by a linking letter or two ("Geschwindigkeits-
  // begrenzer"), the last may be a compound too, and one of them an
  // English word of the actions ("Bergbaulaser").
  function compoundOf(w, lang, inner) {
    if (w.length < 8 || w.length > 40) return null;
    for (var i = 4; i <= w.length - 4; i++) {
      var head = w.slice(0, i), a = foreignOf(head, lang), own = false;
      if (!a && lang && known[head]) { a = [known[head], lang]; own = true; }
      if (!a) continue;
      var rest = w.slice(i), tails = [rest];
      for (var k = 0; k < LINKS.length; k++) if (rest.indexOf(LINKS[k]) === 0 && rest.length - LINKS[k].length >= 4) tails.push(rest.slice(LINKS[k].length));
      for (var t = 0; t < tails.length; t++) {
        var b = foreignOf(tails[t], a[1]) || !own && tails[t].length >= 4 && known[tails[t]] && [known[tails[t]], a[1]] ||
          !inner && compoundOf(tails[t], a[1], true);
        if (b) return [a[0] + ' ' + b[0], a[1]];
      }
    }
    return null;
  }

  // The word of sense a noun or a gerund of a verb of doing stands for
  // ("deployment", "toggling", "activated"), or ''.
  function doneOf(w) {
    var tries = derived[w] ? [derived[w]] : [], m = /^([a-z]{3,}?)(ing|ed|s)$/.exec(w);
    if (m) tries.push(m[1], m[1] + 'e', m[1].replace(/(.)\1$/, '$1'));
    for (var i = 0; i < tries.length; i++) if (SENSES[tries[i]] && DOING_SENSES.test(SENSES[tries[i]][0])) return tries[i];
    return '';
  }

  // The actions' words near a word the reader does not know: a slip of the
  // pen (by the word's length), else a clipped form.
  function nearOf(w) {
    var key = 'n' + w;
    if (!memo[key]) memo[key] = nearWords(w);
    return memo[key];
  }
  function nearWords(w) {
    var out = [], limit = real[w] ? 0 : slipLimit(w), i, s;
    if (limit) {
      for (i = 0; i < surfaces.length; i++) {
        s = surfaces[i];
        if (Math.abs(s.length - w.length) > limit || Math.min(s.length, w.length) < 5) continue;
        var d = editDistance(w, s, limit);
        if (d <= limit) out.push([known[s], d === 1 ? SLIP : FAR_SLIP, 'slip']);
      }
      for (s in SENSES) {
        if (s.length >= 5 && Math.abs(s.length - w.length) <= 1 && editDistance(w, s, 1) <= 1) return [[s, SLIP, 'slip']];
      }
    }
    if (out.length) return out;
    // A word in common use is no clipped form ("pad", "big").
    if (/^[a-z]{3,}$/.test(w) && !real[w]) {
      var seen = {};
      for (i = 0; i < surfaces.length; i++) {
        s = surfaces[i];
        // A clip of a glossary word is what the glossary says ("nrst": closest).
        var to = GLOSSARY[s] && GLOSSARY[s].indexOf(' ') < 0 ? GLOSSARY[s] : known[s];
        if (!seen[to] && clippedFrom(w, s)) { seen[to] = 1; out.push([to, CLIPPED, 'clipped']); }
      }
      // A clip that only one word fits ("gmbl") is nearly as sure as the word.
      if (out.length === 1) out[0][1] = ONE_CLIPPED;
      // A clipped word of sense ("ptch", "prvs") when it is the only one.
      if (!out.length) for (s in SENSES) if (s.length >= 4 && clippedFrom(w, s)) out.push([s, CLIPPED, 'clipped']);
      // A clip of many words ("mod") is left to the other words to decide.
      if (out.length > 8) return [];
    }
    return out;
  }

  // One word to its readings: [[action word, how sure, how read]].
  function readingsOf(w, strict) {
    var key = (strict ? 's' : 'l') + w;
    if (memo[key]) return memo[key];
    var out;
    var base = baseOf(w);
    if (!strict && !known[w] && derived[w] && known[derived[w]]) {
      out = [[known[derived[w]], DERIVED, 'derived']];
    } else if (strict || known[base] || known[w]) {
      out = [[known[w] || base, SURE, 'own']];
    } else {
      out = [[base, SURE, 'own']];
      var alike = syn[base] ? syn[base].split(' ') : [];
      // A word that is one slip from an action's word is that word before
      // it is a word of like meaning of its stripped form: "lazer" is no
      // "laze", "operater" no "operate".
      if (base !== w && alike.length && !syn[w]) {
        var slips = nearOf(w).filter(function (r) { return r[2] === 'slip' && r[1] === SLIP; });
        if (slips.length) { alike = []; out = out.concat(slips); }
      }
      for (var i = 0; i < alike.length; i++) {
        var weight = RELATED_BY[alike[i].slice(-1)] || WIDER_MEANING;
        out.push([alike[i].slice(0, -1), weight, 'alike']);
      }
      if (!alike.length) out = out.concat(nearOf(w));
    }
    return (memo[key] = out);
  }

  // A wording's words of the tables (senses, the glossary, verbs of doing,
  // motion and filler) written in another form ("closes", "switches",
  // "toggled", "turning") as the tables write them; the actions' own words
  // stay as written.
  function inflectedRead(text) {
    var list = text.split(' '), changed = false;
    for (var i = 0; i < list.length; i++) {
      var w = list[i];
      if (w.length < 5 || known[w] || tableWord(w) || /\//.test(w)) continue;
      var m = /^([a-z]{3,}?)(ies|es|s|ing|ed|d)$/.exec(w);
      if (!m) continue;
      var stem = m[1], tries = m[2] === 'ies' ? [stem + 'y'] : m[2] === 'es' ? [stem + 'e', stem] : m[2] === 'ing' || m[2] === 'ed'
        ? [stem, stem + 'e', stem.replace(/(.)\1$/, '$1')] : [stem];
      for (var j = 0; j < tries.length; j++) {
        if (tableWord(tries[j]) && !known[w]) { list[i] = tries[j]; changed = true; break; }
      }
    }
    return changed ? list.join(' ') : text;
  }
  function tableWord(w) {
    return !!(SENSES[w] ? DOING_SENSES.test(SENSES[w][0]) : FILLER[w] || DOING[w] || PHRASAL[w] || STOP[w]);
  }

  // Whether the actions have a word, as written, in its base form or
  // through the glossary.
  function placed(w) {
    return !!(known[w] || known[baseOf(w)] || GLOSSARY[w]);
  }

  // One text (a wording, or an action's text with `strict`) taken apart.
  // lang: the form's language, when it is not English.
  function analyse(text, strict, lang) {
    var hints = strict ? { main: String(text), core: '', setting: '', hinted: false, dropped: 0 } : splitHints(text, placed);
    var main = plainWords(hints.main);
    var out = { variants: [], setting: hints.setting, invert: false, hinted: hints.hinted, foreign: '', loose: false,
      device: hints.dropped > 0 };
    if (!strict) {
      // Phrases of another language go first ("train d'atterrissage").
      var langs = lang ? [lang] : LANGS;
      for (var l = 0; l < langs.length; l++) {
        var phrases = foreign[langs[l]] && foreign[langs[l]].phrases;
        for (var p in phrases || {}) {
          var at = (' ' + main + ' ').indexOf(' ' + p + ' ');
          if (at >= 0) { main = (' ' + main + ' ').replace(' ' + p + ' ', ' ' + phrases[p] + ' ').trim(); out.foreign = langs[l]; }
        }
      }
      main = readPairs(main);
      // "closes the doors", "turns on the lights", "raises the gear": a
      // verb of the tables in another form is read as the verb.
      var plain = lang ? main : inflectedRead(main);
      if (plain !== main) { main = plain; out.loose = true; }
    }
    // Two names of one thing: each alone, and both together.
    var alts = main.split('/');
    var texts = [alts.join(' ')], roles = ['whole'];
    if (alts.length > 1 && !strict) for (var a = 0; a < alts.length; a++) if (alts[a].trim()) { texts.push(alts[a]); roles.push('alt'); }
    if (hints.core.trim()) { texts.push(readPairs(plainWords(hints.core)).replace(/\//g, ' ')); roles.push(hints.rest ? 'lead' : 'core'); }
    for (var t = 0; t < texts.length; t++) {
      out.variants.push(variant(texts[t], strict, lang, out));
      out.variants[t].role = roles[t];
      if (out.loose && !strict) out.variants[t].canon = '';
    }
    // What follows the first words: an action read from them alone must
    // have all of it that the actions have.
    if (hints.rest && !strict) out.rest = variant(readPairs(plainWords(hints.rest)).replace(/\//g, ' '), strict, lang, {});
    // "turn the ship left and right", "fly forwards and backwards": a verb
    // of motion with a direction is also read as the motion it makes.
    var moved = strict ? '' : motionOf(texts[0], out.variants[0].senses);
    if (moved) {
      out.variants.push(variant(moved, strict, lang, out));
      out.variants[out.variants.length - 1].role = 'motion';
    }
    // The setting the wording speaks of, in a hint or in its words.
    out.said = out.setting || out.variants[0].setting;
    return out;
  }

  function variant(text, strict, lang, out) {
    // A wording of more words than this is read as far as that.
    var list = text.split(' ').slice(0, strict ? undefined : MOST_WORDS), toks = [], senses = {}, nums = [], setting = '', canon = [];
    var sure = true, taken = {}, doing = '', upDown = false;
    var vertical = '';
    if (!strict) {
      // A sentence's small words say little ("put the wheels down"), and
      // "turn ... on" is "on"; but a wording of small words only keeps them.
      // "group one" is a number; "the one I'm aiming at" is not.
      var kept = list.filter(function (w, at) {
        var counted = NUMBERS[w] && at > 0 && !FILLER[list[at - 1]] && !STOP[list[at - 1]] &&
          // "the next one", "hostile one": "one" after a word the actions
          // never number is the thing itself.
          (w !== 'one' || !numberedSet || numberedSet[baseOf(list[at - 1])] || numberedSet[GLOSSARY[list[at - 1]]]);
        // A part of the device among the words ("twist yaw") says where, not what.
        var part = DEVICE_PARTS[w] && !known[w] && !lemma[w];
        if (part) out.device = true;
        return w && (!FILLER[w] || counted) && !part && !(PHRASAL[w] && /\b(on|off)\b/.test(text));
      });
      if (kept.length && kept.length < list.filter(Boolean).length) { list = kept; sure = false; }
      // A wording that ends on a small word ("lights of") lost its last
      // letters or words: never exact.
      var words = list.filter(Boolean);
      if (words.length > 1 && STOP[words[words.length - 1]]) sure = false;
    }
    for (var i = 0; i < list.length; i++) {
      var w = list[i];
      if (!w) continue;
      var foreignWords = null;
      if (!strict && lang) foreignWords = foreignOf(w, lang);
      if (!foreignWords && !strict && !isKnown(w)) foreignWords = foreignOf(w, '') || compoundOf(w, lang);
      // "lean l", "steer r": a side's letter after the words is that side.
      var lone = !strict && !lang && LONE_ENDS[w] && i === list.length - 1 && i > 0;
      if (lone) foreignWords = null;
      var glossed = lone ? PAIR_LETTERS[w] : !foreignWords && GLOSSARY[w];
      if (foreignWords || glossed) {
        var more = plainWords(foreignWords ? foreignWords[0] : glossed).split(' ');
        if (foreignWords) { out.foreign = out.foreign || foreignWords[1]; sure = false; }
        // A misspelling the glossary knows is still a slip: never exact.
        if (glossed && GLOSSARY_SLIPS[w]) sure = false;
        // A clipped word that clips another of the actions' words too ("dec":
        // decrease, decoupled or decoy) may be read as the glossary says,
        // but only as a guess.
        if (glossed && !lone && clipsOther(w, glossed)) out.shared = true;
        // "landing gear": the glossary's "gear" adds no second "landing".
        for (var k = 0; k < more.length; k++) {
          if (more.length > 1 && taken[baseOf(more[k])]) continue;
          take(more[k], foreignWords ? FOREIGN : SURE);
        }
        continue;
      }
      if (i === 0 && !strict && DOING[w] && list.length > 1) {
        // Read as itself, never as a clip of another word ("send").
        doing = baseOf(w);
        canon.push(doing);
        taken[doing] = true;
        toks.push({ w: doing, opts: [[doing, SURE, 'own']] });
        continue;
      }
      take(w, SURE);
    }
    function take(word, share) {
      if (!word || STOP[word]) return;
      if (NUMBERS[word]) word = NUMBERS[word];
      if (/^\d+$/.test(word)) { nums.push(String(Number(word))); canon.push(String(Number(word))); return; }
      // Inverting is a sense too: "throttle fwd/back" is not the game's
      // button that inverts the throttle.
      if (word.indexOf(BOTH_MARK) === 0) { senses.ends = {}; senses.ends[word.slice(BOTH_MARK.length)] = true; return; }
      if (INVERT_WORDS[word]) { out.invert = true; canon.push('inverted'); (senses.inv = senses.inv || {})['+'] = true; return; }
      var sense = SENSES[word];
      // A slip in a word of sense ("rigth") or a clipped one ("frnt",
      // "unlk"), when every near word says the same.
      if (!sense && !strict && !known[word] && !GLOSSARY[word]) {
        var near = !syn[baseOf(word)] && !known[baseOf(word)] ? nearOf(word) : [];
        sense = near.length ? oneSense(near) : null;
        if (sense) sure = false;
      }
      // "deployment", "toggling", "locked": the verb's sense.
      if (!sense && !strict && !known[word]) {
        var verb = doneOf(word);
        if (verb) { sense = SENSES[verb]; sure = false; }
      }
      if (VERTICAL_TOO[word]) vertical = VERTICAL_TOO[word];
      if (word === 'up' || word === 'down') upDown = true;
      if (sense) {
        (senses[sense[0]] = senses[sense[0]] || {})[sense[1]] = true;
        canon.push(word);
        return;
      }
      if (SETTING_WORDS[word]) setting = SETTING_WORDS[word];
      if (POINTERS[word]) { canon.push(word); return; }
      var readings = readingsOf(word, strict);
      if (share < 1) readings = readings.map(function (r) { return [r[0], r[1] * share, r[2]]; });
      if (readings[0][2] !== 'own' || !known[readings[0][0]] && !strict) sure = false;
      if (readings.length > 1 && readings[0][2] === 'own' && !known[readings[0][0]]) readings = readings.slice(1);
      // "lights" is "light", but "landing" is not "land", nor "locked" the
      // verb: a word read as another form than its plural is never exact.
      if (!strict && readings[0][0] !== word && !pluralOf(readings[0][0], word)) sure = false;
      // A word said twice ("gear landing": the glossary's gear is the
      // landing gear) is read once.
      if (!strict && taken[readings[0][0]]) return;
      canon.push(readings[0][0]);
      taken[readings[0][0]] = true;
      // A word the reader cannot place at all.
      var unknown = !strict && readings.length === 1 && readings[0][2] === 'own' && !known[readings[0][0]];
      toks.push({ w: readings[0][0], opts: readings, unknown: unknown, vertical: !!VERTICAL_TOO[word], at: i,
        aside: (unknown || loosely(readings)) && asideAt(list, i) });
    }
    // An unknown word before a known one says which of it ("the big guns",
    // "distortion guns"): it may name another thing than the actions' own.
    for (var u = 0; u + 1 < toks.length; u++) {
      if (toks[u].unknown && !toks[u + 1].unknown && toks[u + 1].at === toks[u].at + 1) toks[u].modifier = true;
    }
    // A verb of doing that opens the wording says to do what follows.
    if (doing && toks.length > 1 && toks[0].w === doing) {
      toks[0].doing = true;
      toks[0].modifier = false;
    }
    if (!strict) joinCompounds(toks, canon);
    var folded = {};
    for (var cls in senses) {
      var vals = Object.keys(senses[cls]).sort();
      if (cls === 'rot' || vals.length === 1) { folded[cls] = vals.join(','); continue; }
      // Both ends: a whole axis, or a toggle between the two.
      if (BOTH_ENDS[cls]) { folded.ori = BOTH_ENDS[cls]; continue; }
      folded[cls] = 't';
    }
    if (folded.sw === 'on,off') folded.sw = 't';
    // "Gimbal lock toggle": a lock that is toggled is locked and unlocked.
    if (folded.sw === 't' && folded.lk) folded.lk = 't';
    if (vertical && !folded.ud) folded.vud = vertical;
    if (upDown && folded.ud) folded.upDown = true;
    // "pitch up/down", "roll L/R": the ends of a rotation are that rotation.
    if (folded.rot && folded.rot.length === 1 && folded.ori && !strict) delete folded.ori;
    if (!sure) out.loose = true;
    return { toks: toks, senses: folded, nums: nums.sort().join(' '), setting: setting, canon: sure ? canon.join(' ') : '' };
  }

  // Two words the actions write as one ("spc brk": spacebrake; "look
  // freely": freelook) are one.
  function joinCompounds(toks, canon) {
    for (var i = 0; i + 1 < toks.length; i++) {
      var whole = toks[i].w + toks[i + 1].w;
      if (!known[whole]) whole = toks[i + 1].w + toks[i].w;
      if (!known[whole] || whole.length < 6) continue;
      var share = Math.min(toks[i].opts[0][1], toks[i + 1].opts[0][1]);
      var at = canon.indexOf(toks[i].w);
      if (at >= 0 && canon[at + 1] === toks[i + 1].w) canon.splice(at, 2, known[whole]);
      toks.splice(i, 2, { w: known[whole], opts: [[known[whole], share, share < 1 ? 'joined' : 'own']] });
    }
  }

  function pluralOf(one, w) {
    return w === one + 's' || w === one + 'es' || /y$/.test(one) && w === one.slice(0, -1) + 'ies';
  }

  function isKnown(w) {
    return !!(known[w] || known[baseOf(w)] || lemma[w] || syn[w] || syn[baseOf(w)] || GLOSSARY[w] || SENSES[w] || STOP[w] ||
      FILLER[w] || NUMBERS[w] || INVERT_WORDS[w] || SETTING_WORDS[w] || /^\d+$/.test(w));
  }

  // Whether a glossary word is also a clipped form of an action's word
  // other than the words the glossary reads it as.
  function clipsOther(w, glossed) {
    var key = 'c' + w;
    if (memo[key] !== undefined) return memo[key];
    var mine = {}, parts = glossed.split(' '), i;
    for (i = 0; i < parts.length; i++) { mine[parts[i]] = 1; mine[baseOf(parts[i])] = 1; }
    var other = false;
    for (i = 0; i < surfaces.length && !other; i++) {
      var s = surfaces[i];
      if (mine[s] || mine[known[s]] || mine[GLOSSARY[s]] || partOfWord(s, parts)) continue;
      other = clippedFrom(w, s);
    }
    return (memo[key] = other);
  }
  function partOfWord(s, parts) {
    for (var i = 0; i < parts.length; i++) if (parts[i].length >= 4 && (s.indexOf(parts[i]) >= 0 || parts[i].indexOf(s) >= 0)) return true;
    return false;
  }

  // The actions' words, each under its own spelling and its base form.
  function learn(list) {
    for (var i = 0; i < list.length; i++) {
      var w = list[i];
      if (!w || /^\d+$/.test(w) || SENSES[w] || STOP[w]) continue;
      var base = lemma[w] || w;
      if (!known[w]) { known[w] = base; surfaces.push(w); }
      if (!known[base]) { known[base] = base; surfaces.push(base); }
    }
    memo = {};
  }

  // The form's language: one whose words fill a good part of its boxes.
  function languageOf(texts) {
    var count = {}, filled = 0;
    for (var c = 0; c < LANGS.length; c++) count[LANGS[c]] = 0;
    for (var i = 0; i < texts.length; i++) {
      if (!texts[i]) continue;
      filled++;
      var list = plainWords(texts[i]).replace(/\//g, ' ').split(' '), hit = {};
      for (var j = 0; j < list.length; j++) {
        var w = list[j];
        if (!w || known[w] && !FILLER[w] || SENSES[w]) continue;
        for (var lang in count) {
          var f = foreignOf(w, lang);
          if (f && (!isKnown(w) || foreignOnly(w, lang))) hit[lang] = true;
        }
      }
      for (lang in hit) count[lang]++;
    }
    var best = '', most = 0;
    for (lang in count) if (count[lang] > most) { best = lang; most = count[lang]; }
    return most >= 2 && most >= filled * 0.2 ? best : '';
  }
  // A word only that language writes: its short words ("an", "de") are
  // English ones too and count only there.
  function foreignOnly(w, lang) {
    var table = lang && foreign[lang] && foreign[lang].words;
    return !!(table && table['=' + w] && !STOP[w] && w.length > 2);
  }

  // The words the actions write a number after ("group", "pin", "module").
  var numberedSet = null;
  function numbered(list) {
    numberedSet = {};
    for (var i = 0; i < list.length; i++) numberedSet[list[i]] = true;
    memo = {};
  }

  return { analyse: analyse, learn: learn, languageOf: languageOf, numbered: numbered };
}

// Words that open a phrase of where, at whom or for what ("honk at people",
// "talk with the crew"): a word no action has after one is a remark.
var ASIDE = { at: 1, with: 1, for: 1, from: 1, without: 1, about: 1, towards: 1, toward: 1, around: 1, near: 1 };
var ARTICLES = { the: 1, a: 1, an: 1, my: 1, your: 1, some: 1, all: 1 };
// Whether every reading of a word is a loose one: a wider sense, a kind.
function loosely(readings) {
  for (var i = 0; i < readings.length; i++) if (readings[i][2] !== 'alike' || readings[i][1] >= SAME_MEANING) return false;
  return readings.length > 0;
}
function asideAt(list, i) {
  for (var j = i - 1; j >= 0 && j >= i - 3; j--) {
    if (ASIDE[list[j]]) return true;
    if (!ARTICLES[list[j]]) return false;
  }
  return false;
}

// A wording's verb of motion put as the motion it makes along the
// direction the wording gives ("tilt ... sideways": roll), or ''.
var AXIS_OF = { lr: 'h', ud: 'v', fb: 'l' };
function motionOf(text, senses) {
  var list = text.split(' ');
  // "point the nose up": the motion is said already; the verb says nothing more.
  if (senses.rot) {
    for (var k = 0; k < list.length; k++) if (MOTIONS[list[k]]) return list.slice(0, k).concat(list.slice(k + 1)).join(' ');
    return '';
  }
  var axis = senses.ori;
  for (var cls in AXIS_OF) if (senses[cls] && senses[cls].length === 1) axis = axis || AXIS_OF[cls];
  if (!axis) return '';
  for (var i = 0; i < list.length; i++) {
    var motion = MOTIONS[list[i]] && MOTIONS[list[i]][axis];
    if (motion) return list.slice(0, i).concat(motion, list.slice(i + 1)).join(' ');
  }
  return '';
}

// The one sense all near words of a word say, or null.
function oneSense(near) {
  var first = SENSES[near[0][0]];
  for (var i = 0; first && i < near.length; i++) {
    var s = SENSES[near[i][0]];
    if (!s || s[0] !== first[0] || s[1] !== first[1]) return null;
  }
  return first;
}

function setOf(text) {
  var out = {}, list = String(text || '').split(' ');
  for (var i = 0; i < list.length; i++) if (list[i]) out[list[i]] = true;
  return out;
}

// Whether senses name one end of a direction ("up", "next", "more").
export function oneEnd(senses) {
  return !!(senses.lr || senses.ud || senses.fb || senses.amt && senses.amt !== 't');
}

// Opposite single ends of one family: "left" against "left / right".
var END_OF = { lr: 'h', ud: 'v', fb: 'l' };
// Senses of a wording (a) and a key (b) compared: null when they disagree,
// else the number of classes both speak of, those only the wording and
// only the key speaks of, whether the key's alone is a toggle, and how
// many of the wording's alone say how the control is pressed.
export function senseAgreement(a, b, literal) {
  // A player's "up" can mean "increase" ("throttle up"); "more" never
  // means a direction. But "up" alone is no "Increase".
  if (literal) a = a.vud ? Object.assign({}, a, { vud: undefined }) : a;
  else if (a.ud && !a.amt && b.amt && !b.ud) a = Object.assign({}, a, { amt: a.ud === 'u' ? '+' : '-', ud: undefined });
  // And an action's "power up" is more power: "laser pwr +" (but its
  // "bottom" is a place).
  else if (a.amt && a.amt !== 't' && !a.ud && b.ud && !b.amt && !b.ori && b.upDown) b = Object.assign({}, b, { amt: b.ud === 'u' ? '+' : '-', ud: undefined });
  // "lower the landing gear": a word of less that also says down.
  else if (a.vud && b.ud && !b.amt) a = Object.assign({}, a, { ud: a.vud, amt: undefined, vud: undefined });
  if (a.vud) a = Object.assign({}, a, { vud: undefined });
  // An action that raises or lowers a level ("Raise front") gives more or
  // less of it: "shields front, more".
  if (a.amt && a.amt !== 't' && !a.ud && b.vud && !b.amt && !b.ud) b = Object.assign({}, b, { amt: b.vud === 'u' ? '+' : '-', vud: undefined });
  // An action that inverts something is never one the player did not ask
  // to invert.
  if (b.inv && !a.inv) return null;
  // Both ends written: never one end alone.
  if (a.ends && b[a.ends] && b[a.ends] !== 't') return null;
  var agree = 0, lone = 0, loneB = 0, toggle = 0, press = 0, cls;
  for (cls in a) {
    // (The wish to invert an axis is granted apart: the axis's twin.)
    if (a[cls] === undefined || cls === 'upDown' || cls === 'ends' || cls === 'inv' && b[cls] === undefined) continue;
    if (b[cls] === undefined) {
      if (END_OF[cls] && b.ori === END_OF[cls]) return null;
      // "lights on and off": a toggle of a thing that has no on or off
      // is the thing.
      if (a[cls] === 't' && (cls === 'sw' || cls === 'lk' || cls === 'oc')) toggle++;
      else { lone++; if (cls === 'pr') press++; }
    } else if (a[cls] !== b[cls]) {
      return null;
    } else {
      agree++;
    }
  }
  for (cls in b) {
    if (b[cls] === undefined || a[cls] !== undefined || cls === 'upDown') continue;
    if (END_OF[cls] && a.ori === END_OF[cls]) return null;
    // A thing named without a word of on or off is toggled ("landing gear",
    // "gimbal": the gimbal lock toggle).
    if (b[cls] === 't' && (cls === 'sw' || cls === 'lk' || cls === 'oc')) toggle++;
    else loneB++;
  }
  // (Of the wording's own, how many say how the control is pressed: "hold
  // to talk" speaks of the pressing, not of the action.)
  return [agree, lone, loneB, toggle, press];
}
