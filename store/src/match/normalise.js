// Typed text taken apart the same way as the actions' names: words, senses
// (direction, on/off, ...), numbers, the setting named, inversion; and how
// alike two words or two sets of senses are.
import { SENSES, BOTH_ENDS, SETTING_WORDS, POINTERS, INVERT_WORDS, STOP, SAME } from './glossary.js';

// Lower case, accents dropped, every run of other characters one blank;
// "group1" is "group 1", "on foot" one word.
export function words(text) {
  return String(text == null ? '' : text)
    .normalize('NFD').replace(/[\u0300-\u036f]/g, '')
    .toLowerCase().replace(/([a-z])(\d)/g, '$1 $2')
    // "+" and a "-" at the end say more and less ("shields -"); the game's
    // labels use " - " between their parts.
    .replace(/\+/g, ' plus ').replace(/\s-\s*$/, ' minus ').replace(/[^a-z0-9]+/g, ' ')
    .replace(/\bon foot\b/g, 'onfoot').replace(/\bzero g\b/g, 'zerog').replace(/\bsub target/g, 'subtarget')
    .replace(/\bfree look\b/g, 'freelook').replace(/\bspace brake\b/g, 'spacebrake').replace(/\bstar map\b/g, 'starmap')
    .replace(/\bhead light/g, 'headlight').replace(/\bmobi glas+\b/g, 'mobiglas').trim();
}
export function compact(text) {
  return String(text == null ? '' : text)
    .normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase().replace(/[^a-z0-9]+/g, '');
}
export function stem(w) {
  if (w.length > 4 && /ies$/.test(w)) return w.slice(0, -3) + 'y';
  if (w.length > 4 && /[^s]s$/.test(w)) return w.slice(0, -1);
  return w;
}

// A sense word of five letters or more with one letter wrong ("rigth").
function senseTypo(w) {
  if (w.length < 5 || SAME[w]) return null;
  for (var s in SENSES) {
    if (s.length >= 5 && Math.abs(s.length - w.length) <= 1 && editDistance(w, s, 1) <= 1) return SENSES[s];
  }
  return null;
}

// A text taken apart (a typed one with the actions' words `vocab`, which
// lets a misspelt sense word count): content words, senses (class -> sorted values),
// numbers, the setting it names and whether it asks for inversion.
export function analyse(text, vocab) {
  var list = words(text).split(' '), toks = [], senses = {}, nums = [], setting = '', invert = false;
  for (var i = 0; i < list.length; i++) {
    var w = list[i];
    if (!w || STOP[w]) continue;
    if (INVERT_WORDS[w]) { invert = true; continue; }
    if (/^\d+$/.test(w)) { nums.push(String(Number(w))); continue; }
    var sense = SENSES[w] || SENSES[stem(w)] || (vocab && !vocab[w] && !vocab[stem(w)] ? senseTypo(w) : null);
    if (sense) {
      var s = sense;
      (senses[s[0]] = senses[s[0]] || {})[s[1]] = true;
      continue;
    }
    var st = stem(w);
    if (SETTING_WORDS[w] || SETTING_WORDS[st]) setting = SETTING_WORDS[w] || SETTING_WORDS[st];
    if (POINTERS[w] || POINTERS[st]) continue;
    toks.push(stem(SAME[w] || w));
  }
  var out = {};
  for (var cls in senses) {
    var vals = Object.keys(senses[cls]).sort();
    if (cls === 'rot' || vals.length === 1) { out[cls] = vals.join(','); continue; }
    // Both ends: a whole axis, or a toggle between the two.
    if (BOTH_ENDS[cls]) { out.ori = BOTH_ENDS[cls]; continue; }
    out[cls] = 't';
  }
  if (out.sw === 'on,off') out.sw = 't';
  return { toks: toks, senses: out, nums: nums.sort().join(' '), setting: setting, invert: invert };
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
// How alike two words are. Words under four letters must be equal: a
// fuzzy "scm" could be anything.
var simCache = {};
export function wordSim(a, b) {
  if (a === b) return 1;
  if (a.length < 4 || b.length < 4) return 0;
  var key = a + ' ' + b;
  var known = simCache[key];
  if (known === undefined) known = simCache[key] = wordSimOf(a, b);
  return known;
}
function wordSimOf(a, b) {
  var short = a.length < b.length ? a : b, long = a.length < b.length ? b : a;
  if (long.indexOf(short) === 0) return 0.85;
  var limit = short.length >= 7 ? 2 : 1;
  var d = editDistance(a, b, limit);
  return d > limit ? 0 : d === 1 ? 0.85 : 0.7;
}

// Whether senses name one end of a direction ("up", "next", "more").
export function oneEnd(senses) {
  return !!(senses.lr || senses.ud || senses.fb || senses.amt && senses.amt !== 't');
}

// Opposite single ends of one family: "left" against "left / right".
var END_OF = { lr: 'h', ud: 'v', fb: 'l' };
// Senses of a wording (a) and a key (b) compared: null when they disagree,
// else the number of classes both speak of, and those only the wording
// and only the key speaks of.
export function senseAgreement(a, b) {
  // A player's "up" can mean "increase" ("throttle up"); "more" never
  // means a direction.
  if (a.ud && !a.amt && b.amt && !b.ud) a = Object.assign({}, a, { amt: a.ud === 'u' ? '+' : '-', ud: undefined });
  var agree = 0, lone = 0, loneB = 0, cls;
  for (cls in a) {
    if (a[cls] === undefined) continue;
    if (b[cls] === undefined) {
      if (END_OF[cls] && b.ori === END_OF[cls]) return null;
      lone++;
    } else if (a[cls] !== b[cls]) {
      return null;
    } else {
      agree++;
    }
  }
  for (cls in b) {
    if (b[cls] === undefined || a[cls] !== undefined) continue;
    if (END_OF[cls] && a.ori === END_OF[cls]) return null;
    loneB++;
  }
  return [agree, lone, loneB];
}
