// The matcher: every box's wording of a form to one of the kit's choices,
// with how sure it is.
//
// - Exact: the wording names the action: its name, label or action name,
//   one of its short forms that no other action has, or the same read
//   through the glossary ("prev trgt", "strafe L/R"). Never a reading that
//   took a slip, a word of like meaning, a hint or another language.
// - Guess ("Check this"): the words fit one action well and clearly better
//   than any other, weighed by how rare each word is, with the senses
//   (next/back, up/down, on/off ...) agreeing, the control's kind and the
//   form's setting taken into account.
// - Otherwise the player picks: a wrong "exact" is worse than a question.
import { fits } from '../choice.js';
import { UNBOUND_TEXTS, CLEAR_TEXTS, CLEAR_MARKS, SENSES, POINTERS, STOP, GLOSSARY, FEATURES, BOTH_ENDS, DEVICE_WORDS } from './glossary.js';
import { makeReader, plainWords, compact, oneEnd, senseAgreement, unchorded } from './normalise.js';

// A wording must reach this score to be offered as a guess, and beat the
// next different action by this margin; otherwise the player picks.
var ACCEPT = 0.68;
var MARGIN = 0.07;
// What the words alone must reach, before the form's setting adds its part.
var WORDS_ACCEPT = 0.64;
// What they must reach when only one action has all of them.
var SOLE_ACCEPT = 0.4;
// How much the form's setting (ship, on foot, ...) adds to a candidate.
var SETTING_BONUS = 0.12;
// How far behind the same action in the form's own setting may be and
// still go first.
var SAME_THING = 0.2;
// What the words before a bracket score alone is worth next to the whole.
var CORE_SHARE = 0.92;
// What a verb of motion read as its motion ("turn left": yaw) is worth
// next to the words as written.
var MOTION_SHARE = 0.9;
// What a whole axis gains over a half axis on an axis box.
var AXIS_PREFERENCE = 0.08;
// The least a typed word weighs.
var TYPED_FLOOR = 4;
// What a word of an action's group is worth next to a word of its name.
var MENU_SHARE = 0.6;
// What a verb of doing that opens a wording weighs.
var DOING_WEIGHT = 1.5;
// What a word no action has weighs in a phrase of where, at whom or for
// what ("at people").
var ASIDE_WEIGHT = 2;
// What a word no action has weighs.
var UNKNOWN_WEIGHT = 5.5;
// A reading through the word table below this share (a wider sense, a
// kind, a doing of the same kind) is a loose one.
var LOOSE_READING = 0.7;
// Weight of one agreeing sense (direction, on/off, ...) and of a number.
var SENSE_WEIGHT = 2.2;
// What a word of pressing ("hold", "tap") weighs against an action that
// does not speak of it, as a share of a sense.
var PRESS_LONE = 1.2;
// The most of a box's text that is read, in characters.
var LONGEST = 120;
// The choice that binds nothing and clears the game's defaults.
var CLEAR = 'Clear (no action)';

// The matcher's tables of a kit's choices, which the store's build works
// out and writes into the generator, so that a page need not read every
// action's texts before its first review: the words the actions use, each
// action's texts as read (packText), one line per action, and each
// action's words, one line per action ("!" first when one of its texts is
// of senses alone).
export function matchTables(DATA) {
  var choices = DATA.choices, reader = makeReader(DATA.words);
  var c, t, words = [], vocab = [], had = {}, lines = [], wordLines = [], numbered = {}, firsts = [];
  for (c = 0; c < choices.length; c++) {
    if (!choices[c].action) continue;
    var all = textsOf(choices[c]).all;
    for (t = 0; t < all.length; t++) words.push.apply(words, plainWords(unlocked(all[t])).split(' '));
  }
  for (t = 0; t < words.length; t++) if (words[t] && !had[words[t]]) { had[words[t]] = 1; vocab.push(words[t]); }
  reader.learn(vocab);
  for (c = 0; c < choices.length; c++) {
    if (!choices[c].action) continue;
    var texts = textsOf(choices[c]).all, own = null, packed = [], ownWords = [], bareSenses = false;
    for (t = 0; t < texts.length; t++) {
      // A short form means what the name means: "cycle hostiles" is still
      // the forward one.
      var an = reader.analyse(unlocked(texts[t]), true).variants[0];
      an.words = an.toks.map(function (tok) { return tok.w; });
      if (!own) {
        own = Object.assign({}, an.senses);
        firsts.push({ words: an.words.slice().sort().join(' '), senses: own, ctx: choices[c].ctx || '' });
      }
      var canonWords = an.canon.split(' ');
      for (var cw = 1; cw < canonWords.length; cw++) if (/^\d+$/.test(canonWords[cw]) && !/^\d+$/.test(canonWords[cw - 1])) numbered[canonWords[cw - 1]] = 1;
      var bare = Object.assign({}, an.senses), copied = false;
      for (var sn in own) if (an.senses[sn] === undefined) { an.senses[sn] = own[sn]; copied = true; }
      // The game's label that names the other end than the action's name
      // ("Headlights (Enable)" of the headlights off) is the game's slip:
      // it is read with the name's sense and names nothing.
      for (sn in own) {
        if (t === texts.length - 1 && choices[c].game && an.senses[sn] !== own[sn] && an.senses[sn] !== 't' && own[sn] !== 't') {
          an.senses[sn] = own[sn];
          an.canon = '';
        }
      }
      packed.push(packText(an));
      if (!an.words.length) bareSenses = true;
      for (var k = 0; k < an.words.length; k++) if (ownWords.indexOf(an.words[k]) < 0) ownWords.push(an.words[k]);
      // The short form as it stands, too, for a wording of just its
      // words ("Energie auf Waffen": power to weapons).
      if (copied && t >= 2 && an.words.length) {
        packed.push(packText({ words: an.words, senses: bare, nums: an.nums, canon: '', setting: '', bare: true }));
      }
    }
    lines.push(packed.join('|'));
    wordLines.push((bareSenses ? '!' : '') + ownWords.join(' '));
  }
  return { vocab: vocab.join(' '), texts: lines.join('\n'), words: wordLines.join('\n'), numbered: Object.keys(numbered).join(' '),
    idle: idleSenses(firsts).join(' ') };
}

// A sense of an action's name that no action of the same words and
// setting answers with another ("Deploy noise": nothing retracts the
// noise) is its verb, not one of two ends: a wording without it loses
// nothing ("noise", "launch noise"). As "action:class=value", the action
// by its place among the actions.
function idleSenses(firsts) {
  var groups = {}, out = [], i, j, cls;
  for (i = 0; i < firsts.length; i++) (groups[firsts[i].ctx + ':' + firsts[i].words] = groups[firsts[i].ctx + ':' + firsts[i].words] || []).push(i);
  for (i = 0; i < firsts.length; i++) {
    var own = firsts[i].senses, list = groups[firsts[i].ctx + ':' + firsts[i].words];
    for (cls in own) {
      if (!/^(sw|oc)$/.test(cls) || own[cls] === 't') continue;
      var twin = false;
      for (j = 0; j < list.length && !twin; j++) if (list[j] !== i && firsts[list[j]].senses[cls] !== own[cls]) twin = true;
      if (!twin) out.push(i + ':' + cls + '=' + own[cls]);
    }
  }
  return out;
}

// An action's text as read, as one line of the tables, and back: its
// reading, senses, words, numbers, setting and whether it is a short form
// as it stands, with the words and numbers left out when the reading
// gives them. A line that would not read back the same stops the build.
function packText(an) {
  var senses = [];
  for (var s in an.senses) if (an.senses[s] !== undefined) senses.push(s + '=' + (an.senses[s] === true ? '!' : an.senses[s]));
  var from = unpackText(an.canon || '');
  var out = [an.canon || '', senses.join(';'), from.words.join(' ') === an.words.join(' ') ? '' : an.words.join(' ') || '.',
    from.nums === an.nums ? '' : an.nums || '.', an.setting || '', an.bare ? '1' : ''];
  while (out.length > 1 && !out[out.length - 1]) out.pop();
  var line = out.join('/'), back = unpackText(line);
  var same = function (a, b) { return JSON.stringify(a) === JSON.stringify(b); };
  if (/[|\/\n]/.test(out.slice(0, 5).join('')) || !same(back.words, an.words) || back.nums !== an.nums ||
    !same(back.senses, JSON.parse(JSON.stringify(an.senses))) || back.setting !== (an.setting || '')) {
    throw new Error('the matcher cannot pack the text "' + an.canon + '"');
  }
  return line;
}
function unpackText(line) {
  var f = line.split('/'), canon = f[0], an = { canon: canon, senses: {}, setting: f[4] || '' }, i;
  var words = [], nums = [], list = canon ? canon.split(' ') : [];
  for (i = 0; i < list.length; i++) {
    var w = list[i];
    if (/^\d+$/.test(w)) nums.push(w);
    else if (!SENSES[w] && !POINTERS[w] && w !== 'inverted') words.push(w);
  }
  an.words = !f[2] ? words : f[2] === '.' ? [] : f[2].split(' ');
  an.nums = !f[3] ? nums.sort().join(' ') : f[3] === '.' ? '' : f[3];
  var senses = f[1] ? f[1].split(';') : [];
  for (i = 0; i < senses.length; i++) {
    var at = senses[i].indexOf('='), v = senses[i].slice(at + 1);
    an.senses[senses[i].slice(0, at)] = v === '!' ? true : v;
  }
  if (f[5]) an.bare = true;
  return an;
}

// The game's "Cycle Lock" locks nothing.
function unlocked(text) {
  return String(text).replace(/^Cycle Lock\b/i, 'Cycle');
}

function textsOf(ch) {
  var group = ch.label.replace(/: .*$/, '');
  var name = ch.label.slice(group.length + 2);
  return { name: name, all: [name, group + ' ' + name].concat(ch.alias || [], ch.game ? [ch.game] : []) };
}

// TABLES: matchTables(DATA) as the store's build made it, or null to work
// them out here.
export function makeMatcher(DATA, TABLES) {
  var controls = DATA.controls;
  var keys = Object.keys(controls);
  var has = function (o, key) { return Object.prototype.hasOwnProperty.call(o, key); };
  // The choices and the word table are read on the first review (prepare).
  var choices = null, byLabel = {}, reader = null;

  // Per choice: the texts that name it outright, in two tiers (its own
  // name, label and action name; then short forms and the game's label),
  // both as written and as read, and its texts analysed for scoring. The
  // store's build works these out once (matchTables) and ships them with
  // the generator; they are put in place on the first review, not on load:
  // the page loads every kit's generator to recognise a form but reviews
  // with one.
  var index = [], firstTier = {}, secondTier = {}, df = {}, entryOf = {}, generic = {}, variants = {};
  var carriers = {}, senseOnly = [], total = 0, prepared = false;
  // A reading's words in any order: "power shields" and "shield power" are
  // two actions, and "pwr shld" reads as both.
  function bagOf(canon) { return canon.split(' ').sort().join(' '); }
  // The initials of the choices' words, two or three in a row, and the
  // words they stand for: "mm" is the master mode, and the mining mode too.
  // (Made when a wording first has such a word, not on the first review.)
  var initials = null;
  function initialsOfAll() {
    initials = {};
    var keys = [firstTier, secondTier];
    for (var t = 0; t < keys.length; t++) for (var k in keys[t]) if (k.charAt(0) === '~') noteInitials(k.slice(1));
  }
  function noteInitials(canon) {
    var list = canon.split(' ');
    for (var i = 0; i + 1 < list.length; i++) {
      for (var n = 2; n <= 3 && i + n <= list.length; n++) {
        var part = list.slice(i, i + n), abbr = part.map(function (w) { return w.charAt(0); }).join('');
        (initials[abbr] = initials[abbr] || {})[part.join(' ')] = 1;
      }
    }
  }
  // Whether a wording has a glossary word of initials ("mm", "qd") that
  // are also the initials of other words of the choices than the
  // glossary's.
  function otherInitials(text) {
    var list = plainWords(text).split(' ');
    for (var i = 0; i < list.length; i++) {
      var w = list[i], meant = GLOSSARY[w];
      if (!meant || w.length > 3) continue;
      if (!initials) initialsOfAll();
      if (!initials[w]) continue;
      for (var words in initials[w]) {
        var part = words.split(' '), mine = true;
        for (var j = 0; j < part.length; j++) if ((' ' + meant + ' ').indexOf(' ' + part[j] + ' ') < 0) mine = false;
        if (!mine) return true;
      }
    }
    return false;
  }

  function prepare() {
    if (prepared) return;
    prepared = true;
    choices = DATA.choices;
    for (c = 0; c < choices.length; c++) byLabel[choices[c].label] = choices[c];
    reader = makeReader(DATA.words);
    var tables = TABLES || matchTables(DATA), lines = tables.texts.split('\n'), wordLines = tables.words.split('\n');
    var c, t, w, n = 0;
    reader.learn(tables.vocab.split(' '));
    function note(table, key, entry) {
      if (!key) return;
      (table[key] = table[key] || []);
      if (table[key].indexOf(entry) < 0) table[key].push(entry);
    }
    for (c = 0; c < choices.length; c++) {
      var ch = choices[c];
      if (!ch.action) continue;
      // An entry's texts are read when it is first weighed (ownTexts).
      var entry = { choice: ch, packed: lines[n], own: null, texts: null, words: wordLines[n++] }, name = textsOf(ch).name;
      note(firstTier, compact(ch.label), entry);
      note(firstTier, compact(name), entry);
      // An action name in several maps (v_pitch) stands for the first: the ship's.
      // A one-word action name ("zoom", the on-foot aim) is a word like
      // any other, read with the rest: only a name of several words names
      // the action.
      if (!ch.invert && /_/.test(ch.action) && !firstTier[compact(ch.action)]) note(firstTier, compact(ch.action), entry);
      var alias = ch.alias || [];
      for (var a = 0; a < alias.length; a++) note(secondTier, compact(alias[a]), entry);
      if (ch.game) note(secondTier, compact(ch.game), entry);
      // Its readings name it too: of its name and label in the first tier.
      var packed = entry.packed.split('|');
      for (t = 0, w = -1; t < packed.length; t++) {
        var f = packed[t].split('/');
        if (f[5]) continue;
        w++;
        if (f[0]) note(w < 2 ? firstTier : secondTier, '~' + f[0], entry);
      }
      // "!" before the words: a text of senses alone ("Pitch").
      entry.senseOnly = entry.words.charAt(0) === '!';
      entry.words = entry.words.replace(/^!/, '').split(' ').filter(Boolean);
      for (var k = 0; k < entry.words.length; k++) df[entry.words[k]] = (df[entry.words[k]] || 0) + 1;
      index.push(entry);
    }
    reader.numbered(tables.numbered.split(' '));
    var idle = tables.idle ? tables.idle.split(' ') : [];
    for (t = 0; t < idle.length; t++) {
      var at = idle[t].indexOf(':'), eq = idle[t].indexOf('=');
      var one = index[Number(idle[t].slice(0, at))];
      (one.idle = one.idle || {})[idle[t].slice(at + 1, eq)] = idle[t].slice(eq + 1);
    }
    // An action of another setting also answers to the wordings of the one
    // it is like; the form's setting then tells them apart.
    for (c = 0; c < index.length; c++) entryOf[index[c].choice.label] = index[c];
    // Actions that others are like say nothing about the form's setting.
    for (c = 0; c < index.length; c++) {
      var like = index[c].choice.like && entryOf[index[c].choice.like];
      if (like) {
        index[c].like = like;
        generic[like.choice.label] = true;
        if (index[c].choice.ctx) (variants[like.choice.label] = variants[like.choice.label] || {})[index[c].choice.ctx] = true;
      }
    }
    // Which entries carry each word, and those with a text of senses alone
    // ("Pitch"): the only ones a wording can fit.
    for (c = 0; c < index.length; c++) {
      var mine = {}, lists = index[c].like ? [index[c].words, index[c].like.words] : [index[c].words];
      if (index[c].senseOnly || index[c].like && index[c].like.senseOnly) senseOnly.push(c);
      for (t = 0; t < lists.length; t++) {
        for (w = 0; w < lists[t].length; w++) {
          if (mine[lists[t][w]]) continue;
          mine[lists[t][w]] = 1;
          (carriers[lists[t][w]] = carriers[lists[t][w]] || []).push(c);
        }
      }
    }
    total = index.length;
  }

  // An entry's texts as read, its own then those of the action it is like.
  function textsOfEntry(entry) {
    if (!entry.texts) entry.texts = entry.like ? ownTexts(entry).concat(ownTexts(entry.like)) : ownTexts(entry);
    return entry.texts;
  }
  function ownTexts(entry) {
    if (entry.own) return entry.own;
    var all = textsOf(entry.choice).all, packed = entry.packed.split('|'), out = [];
    for (var t = 0, w = -1; t < packed.length; t++) {
      var an = unpackText(packed[t]);
      // A short form as it stands follows its text.
      if (!an.bare) w++;
      an.key = compact(all[w]);
      an.at = w;
      if (entry.idle) an.idle = entry.idle;
      // The group's words (the "Weapons" of "Weapons: Cycle aim mode")
      // say which menu, not what the action does.
      if (w === 1 && !an.bare) {
        an.menu = {};
        for (var m = 0; m < an.words.length; m++) if (out[0].words.indexOf(an.words[m]) < 0) an.menu[an.words[m]] = 1;
      }
      out.push(an);
    }
    return (entry.own = out);
  }

  function candidates(typed) {
    var seen = {}, out = [], i, j, k;
    for (i = 0; i < senseOnly.length; i++) { seen[senseOnly[i]] = 1; out.push(senseOnly[i]); }
    for (i = 0; i < typed.toks.length; i++) {
      var opts = typed.toks[i].opts;
      for (j = 0; j < opts.length; j++) {
        var list = carriers[opts[j][0]] || [];
        for (k = 0; k < list.length; k++) if (!seen[list[k]]) { seen[list[k]] = 1; out.push(list[k]); }
      }
    }
    return out;
  }

  // Rare words weigh more than common ones; a word no action has weighs
  // the most.
  var weights = {};
  function weight(word) {
    var w = weights[word];
    if (w === undefined) w = weights[word] = Math.log(1 + total / (df[word] || 0.5));
    return w;
  }

  function typedWeight(tok) {
    var wt = TYPED_FLOOR;
    // A word no action has and no table knows ("galaxy", "freely") is
    // a description's colour: it costs what a common word costs.
    // Unless it says which of a thing: "the big guns" are not the guns.
    if (tok.modifier) return weight(tok.w);
    if (tok.doing) return DOING_WEIGHT;
    // "honk at people": a word no action has in a phrase of where or whom.
    if (tok.aside) return ASIDE_WEIGHT;
    for (var k = 0; k < tok.opts.length; k++) {
      var o = tok.opts[k], ow = df[o[0]] ? weight(o[0]) : UNKNOWN_WEIGHT;
      // A word read only loosely as a rare word of the actions ("area" as
      // "orbit") is no rarer for it than a word no action has.
      if (o[2] === 'alike' && o[1] < LOOSE_READING) ow = Math.min(ow, UNKNOWN_WEIGHT);
      wt = Math.max(wt, ow);
    }
    return wt;
  }

  // How well an analysed wording fits an analysed text of an action, 0 to 1.
  function fit(typed, key) {
    if (typed.nums !== key.nums) {
      // A number the key lacks, or another number: never.
      if (typed.nums) return 0;
    }
    // Words of sense alone ("up") are read as written.
    var keySenses = key.senses;
    if (key.idle) {
      for (var cls in key.idle) {
        if (typed.senses[cls] !== undefined || keySenses[cls] !== key.idle[cls]) continue;
        if (keySenses === key.senses) keySenses = Object.assign({}, key.senses);
        delete keySenses[cls];
      }
    }
    var senses = senseAgreement(typed.senses, keySenses, !typed.toks.length);
    if (!senses || key.bare && senses[1]) return 0;
    var num = 0, den = 0, used = [], last = -1, i, j, k;
    for (i = 0; i < typed.toks.length; i++) {
      // A word of the player's that the key lacks always costs: "select
      // missile" is not "missile". It weighs as the rarest of its readings.
      // "raise the landing gear": the word of height said the direction.
      if (typed.toks[i].vertical && key.senses.ud && !key.senses.amt && typed.senses.vud) continue;
      var opts = typed.toks[i].opts, wt = typedWeight(typed.toks[i]), best = 0, at = -1;
      den += wt;
      for (j = 0; j < key.words.length; j++) {
        if (used[j]) continue;
        for (k = 0; k < opts.length; k++) {
          if (opts[k][0] === key.words[j] && opts[k][1] > best) { best = opts[k][1]; at = j; }
        }
      }
      // A short form as it stands is read in its own order.
      if (key.bare && (at < 0 || at < last)) return 0;
      last = at;
      if (at >= 0) {
        used[at] = true;
        if (key.menu && key.menu[key.words[at]]) best *= MENU_SHARE;
        num += best * (wt + weight(key.words[at]));
      }
    }
    for (j = 0; j < key.words.length; j++) {
      if (key.bare && !used[j]) return 0;
      den += weight(key.words[j]);
    }
    if (key.nums && !typed.nums) den += SENSE_WEIGHT;
    if (typed.nums && typed.nums === key.nums) { num += 2 * SENSE_WEIGHT; den += 2 * SENSE_WEIGHT; }
    num += 2 * SENSE_WEIGHT * senses[0];
    // A sense the player wrote and the action lacks weighs more than the
    // other way round: the player chose that word.
    // (How the player presses, which the action does not say, weighs less.)
    den += 2 * SENSE_WEIGHT * senses[0] + 2.5 * SENSE_WEIGHT * (senses[1] - senses[4]) + PRESS_LONE * SENSE_WEIGHT * senses[4] +
      1.2 * SENSE_WEIGHT * senses[2] +
      0.2 * SENSE_WEIGHT * senses[3];
    // Senses alone make a match only with a key of senses alone ("Pitch").
    if (num === 2 * SENSE_WEIGHT * senses[0] && key.words.length && !(typed.nums && typed.nums === key.nums)) return 0;
    return den ? num / den : 0;
  }

  // How much the form's setting favours a choice: the share of the
  // form's sure matches made in its setting (related settings count in
  // part).
  var RELATED = { ship: { turret: 0.25 }, turret: { ship: 0.5 }, eva: { foot: 0.25 }, foot: { eva: 0.25 } };
  function affinity(ch, setting) {
    // An action for every setting, unless the form's setting has its own.
    if (!ch.ctx) return variants[ch.label] && variants[ch.label][mainSetting(setting)] ? 0 : 0.5;
    var v = setting[ch.ctx] || 0, rel = RELATED[ch.ctx] || {};
    for (var r in rel) v += rel[r] * (setting[r] || 0);
    return Math.min(1, v);
  }
  // The setting the form is strongly about, if any.
  // On foot and EVA go together, as do ship and turret: a form mostly
  // about the pair is about the larger of the two.
  var FAMILY = { ship: 'turret', turret: 'ship', foot: 'eva', eva: 'foot' };
  function mainSetting(setting) {
    for (var s in setting) {
      var pair = setting[s] + (FAMILY[s] ? setting[FAMILY[s]] || 0 : 0);
      if (pair >= 0.6 && setting[s] >= (setting[FAMILY[s]] || 0)) return s;
    }
    return '';
  }

  // The choices a wording fits, best first, with their scores; `kind` ''
  // for choices of every kind.
  function ranked(analysis, kind, setting, wantInvert) {
    // Per variant (the whole wording, then each of two names given for one
    // thing), each candidate's best fit over its texts.
    var scores = [], order = [], seen = {}, v, n;
    for (v = 0; v < analysis.variants.length; v++) {
      var typed = analysis.variants[v], which = candidates(typed), mine = scores[v] = {};
      for (n = 0; n < which.length; n++) {
        var i = which[n], ch = index[i].choice;
        if (kind && !fits(ch.kind, kind)) continue;
        // Asked to invert: the inverted twins, and the axes the game cannot
        // invert (then taken as they are).
        if (!!ch.invert !== wantInvert && !(wantInvert && !byLabel[ch.label + ' (inverted)'])) continue;
        var score = 0;
        var texts = textsOfEntry(index[i]);
        for (var j = 0; j < texts.length; j++) {
          var s = fit(typed, texts[j]);
          if (s > score) score = s;
        }
        mine[i] = score;
        if (!seen[i]) { seen[i] = 1; order.push(i); }
      }
    }
    var out = [];
    for (var k = 0; k < order.length; k++) {
      // "throttle / thrust": the action both names fit, on average; "boost
      // (hold)": the words before the brackets, a little less sure alone.
      var sc = scores[0][order[k]] || 0, sum = 0, alts = 0;
      for (v = 1; v < scores.length; v++) {
        var one = scores[v][order[k]] || 0;
        if (analysis.variants[v].role === 'core') sc = Math.max(sc, one * CORE_SHARE);
        else if (analysis.variants[v].role === 'lead') { if (one && addsTo(analysis.rest, index[order[k]])) sc = Math.max(sc, one * CORE_SHARE); }
        else if (analysis.variants[v].role === 'motion') sc = Math.max(sc, one * MOTION_SHARE);
        else { sum += one; alts++; }
      }
      if (alts) sc = Math.max(sc, sum / alts);
      if (sc <= 0.3) continue;
      var pick = index[order[k]].choice;
      if (analysis.said && pick.ctx && pick.ctx !== analysis.said) sc *= 0.8;
      // On an axis, a wording with no single direction means the whole axis.
      if (kind === 'axis' && pick.kind === 'axis' && !oneEnd(analysis.variants[0].senses)) sc += AXIS_PREFERENCE;
      // A wording that says where ("boost (ground vehicle)") decides it.
      var near = !analysis.said ? affinity(pick, setting) : !pick.ctx ? 0.5 : pick.ctx === analysis.said ? 1 : 0;
      out.push({ choice: pick, score: sc + SETTING_BONUS * near, near: near, words: sc });
    }
    out.sort(function (x, y) { return y.score - x.score; });
    return out;
  }

  // Whether the words after a dash or colon only add to an action read
  // from the words before: every word of theirs that an action has is one
  // of its words, every sense one of its senses.
  function addsTo(rest, entry) {
    if (!rest) return false;
    var texts = textsOfEntry(entry), i, j, k;
    for (i = 0; i < rest.toks.length; i++) {
      var tok = rest.toks[i], found = tok.unknown;
      for (j = 0; !found && j < texts.length; j++) {
        for (k = 0; k < tok.opts.length && !found; k++) if (texts[j].words.indexOf(tok.opts[k][0]) >= 0) found = true;
      }
      if (!found) return false;
    }
    for (var cls in rest.senses) {
      if (rest.senses[cls] === undefined || cls === 'upDown') continue;
      for (j = 0, found = false; j < texts.length && !found; j++) found = texts[j].senses[cls] === rest.senses[cls];
      if (!found) return false;
    }
    return true;
  }

  // Whether two choices are one action in two settings (the ship's pitch
  // and the turret's): the form's setting tells them apart, not the words.
  function oneThing(a, b) {
    return a.like === b.label || b.like === a.label || !!a.like && a.like === b.like;
  }

  function fitting(list, kind) {
    var out = [];
    for (var i = 0; list && i < list.length; i++) if (fits(list[i].choice.kind, kind)) out.push(list[i].choice);
    return out;
  }

  // The one choice a wording names outright (`key`: compact, or "~" and
  // its reading), or null. An action's own name always counts, unless
  // another setting has the same action and the form is plainly about
  // that setting; a short form counts only when the form is not plainly
  // about another setting. Either way the wording must not speak of a
  // sense the action lacks ("shield power +").
  function exactly(key, kind, typed, main, setting) {
    var sure = fitting(firstTier[key], kind), own = sure.length === 1;
    if (!own) sure = fitting(secondTier[key], kind);
    // A name reached through the glossary ("torch") is as a short form.
    if (key[0] === '~') own = false;
    if (sure.length !== 1) return null;
    var one = sure[0];
    // An inverted axis is its axis, in every setting it has.
    var plain = byLabel[one.label.replace(/ \(inverted\)$/, '')] || one;
    var texts = textsOfEntry(entryOf[one.label]), named = texts[0];
    for (var i = 0; i < texts.length; i++) if (texts[i].key === key || '~' + texts[i].canon === key) { named = texts[i]; break; }
    // typed: the wording's reading, or null when it is the text named.
    var senses = typed ? senseAgreement(typed.senses, named.senses) : [0, 0, 0, 0];
    if (!senses || senses[1]) return null;
    // A hint that names another setting: "boost (vehicle)" is not the ship's.
    if (setting && one.ctx && one.ctx !== setting) return null;
    // A short form of an action that other settings have too ("move fwd/back"
    // walks on foot, drives a buggy and flies the ship) names it only on a
    // form about its setting.
    // So is an action's own name when the form's setting is not plain: a
    // pad's "look left / right" may be the head on foot.
    var said = typed ? typed.setting : named.setting;
    if ((!own || !DATA.setting) && one.ctx && (plain.like || generic[plain.label]) && !said && !setting && main !== one.ctx) return null;
    // Headlights are for every setting, but on foot there is the flashlight.
    var elsewhere = main && !setting && !said && one.ctx !== main &&
      (one.ctx ? !(RELATED[main] && RELATED[main][one.ctx]) : !!(variants[plain.label] && variants[plain.label][main]));
    return !elsewhere || own && !generic[plain.label] ? one : null;
  }

  // The choice the wording names outright, read or as written, or null.
  function named(text, analysis, kind, main) {
    var whole = analysis.variants[0];
    var one = exactly(compact(text), kind, whole, main, analysis.setting);
    // "mining power +/-": a name and both ends of its amount, which the
    // wording's senses carry.
    if (!one && whole.senses.ends) one = exactly(compact(text.replace(/[+]\s*\/?\s*-|-\s*\/?\s*[+]/g, ' ')), kind, whole, main, analysis.setting);
    if (one || analysis.loose || analysis.hinted && !analysis.setting) return one;
    if (whole.canon) one = exactly('~' + whole.canon, kind, whole, main, analysis.setting);
    if (one) return one;
    // "boost / afterburner": every name given names the same action.
    for (var v = 1; v < analysis.variants.length; v++) {
      var part = analysis.variants[v];
      if (part.role !== 'alt') continue;
      var each = part.canon ? exactly('~' + part.canon, kind, part, main, analysis.setting) : null;
      if (!each || one && each !== one) return null;
      one = each;
    }
    return one;
  }

  // A wording to a choice: { choice, status } or null when the player
  // should pick. lang: the form's language when it is not English; such a
  // form is never matched exactly.
  function matchText(text, kind, setting, lang, end) {
    var got = matchWording(text, kind, setting, lang);
    return end && kind === 'button' && (!got || got.status === 'unmatched') ? atEnd(text, kind, setting, lang, end) || got : got;
  }

  // A button that is one end of a hat or a switch ("Hat 1 left"), given a
  // wording of both ends of its direction ("strafe L/R") that names no
  // action as it stands: the wording read at that end, as a guess. (A
  // wording of no direction is not given the box's: "pips to shields" on
  // a hat's top is power, not the top shield.)
  function atEnd(text, kind, setting, lang, end) {
    if (text.length > LONGEST) text = text.slice(0, LONGEST);
    var analysis = reader.analyse(unlocked(text), false, lang), whole = analysis.variants[0], s = whole.senses;
    // Or of no direction, when it says it is on a hat or a rocker
    // ("Strafe - left hat").
    var axis = BOTH_ENDS[end[0]], none = analysis.device && !s.ori && !s.lr && !s.ud && !s.fb && !s.amt && !s.ends;
    // "mining power +/-" on a hat's top: the more.
    var amount = s.ends === 'amt' && end[0] === 'ud';
    if (s.ori !== axis && !none && !amount || !whole.toks.length || analysis.invert) return null;
    var moved = { variants: [], said: analysis.said, setting: analysis.setting, invert: false };
    for (var v = 0; v < analysis.variants.length; v++) {
      var one = Object.assign({}, analysis.variants[v]), senses = one.senses = Object.assign({}, one.senses);
      if (senses.ori === axis || none && !senses.ori) { delete senses.ori; senses[end[0]] = end[1]; }
      if (amount && senses.ends === 'amt') { delete senses.ends; senses.amt = end[1] === 'u' ? '+' : '-'; }
      moved.variants.push(one);
    }
    var main = mainSetting(setting);
    var pick = inSetting(decide(ranked(moved, kind, setting, false), moved.variants[0].senses), main, analysis.said, kind);
    if (!pick || main && pick.ctx && pick.ctx !== main && !analysis.said && !(RELATED[main] && RELATED[main][pick.ctx])) return null;
    return { choice: pick, status: 'guess' };
  }

  // The end of a direction a button stands for, by the last word of its
  // name ("Stick: Hat 1 left", "D-pad up"), as [class, value], or null.
  function endOf(control) {
    var last = String(control.name || '').replace(/\([^)]*\)/g, ' ').trim().split(/\s+/).pop().toLowerCase();
    var sense = SENSES[last];
    return sense && (sense[0] === 'lr' || sense[0] === 'ud') ? sense : null;
  }

  function matchWording(text, kind, setting, lang) {
    var main = mainSetting(setting);
    // Nobody writes more in a box: a longer text is read as far as this.
    if (text.length > LONGEST) text = text.slice(0, LONGEST);
    // A box holding an action's own text, as the form's list prints it, is
    // that action, read no further.
    // ("+" and "-" say more and less, which the compact form drops.)
    var key = compact(text), own = !/[+]|-\s*$/.test(text) && (firstTier[key] || secondTier[key]) && exactly(key, kind, null, main, '');
    // (An action's own name is that action: "Jump".)
    var feature = !firstTier[key] && featureOnly(text);
    if (own) return { choice: own, status: lang || feature || byOther(own, key) || borrowed(own, key) || astray(own, text, main) ? 'guess' : 'exact' };
    var analysis = reader.analyse(unlocked(text), false, lang);
    // Both ends of an amount ("missiles +/-") on a button: one end of a
    // rocker, but which the box does not say.
    if (analysis.variants[0].senses.ends && kind !== 'axis') return null;
    var one = named(text, analysis, kind, main);
    // (A reading that is not sure has no canon: only the text as written counts.)
    var canon = analysis.variants[0].canon;
    var sure = !lang && !analysis.foreign && !analysis.shared && !feature && !otherInitials(text) && !(one && astray(one, text, main)) && !(one && (byOther(one, key) || canon && byOther(one, '~' + canon)));
    var wantInvert = analysis.invert && kind === 'axis';
    if (one && wantInvert && !one.invert) {
      // "Pitch inverted": the axis named outright, then its inverted twin.
      var twin0 = byLabel[one.label + ' (inverted)'];
      one = twin0 || null;
    }
    // A wording shortened or put in its own order ("pwr shld") whose words
    // are those of another action too is a guess.
    if (one && sure && !firstTier[key] && !secondTier[key] && canon && !smallWords(text) && twoOrders(one, canon, kind)) sure = false;
    if (one && (!analysis.invert || one.invert || kind !== 'axis')) return { choice: one, status: sure ? 'exact' : 'guess' };
    if (!one && wantInvert) {
      var plain = reader.analyse(unlocked(text).replace(/\b(invert(ed)?|inverse|reversed|flipped|inv)\b/gi, ' '), false, lang);
      var base = named(text.replace(/\b(invert(ed)?|inverse|reversed|flipped|inv)\b/gi, ' '), plain, kind, main);
      if (base && !base.invert) {
        var twin1 = byLabel[base.label + ' (inverted)'];
        return twin1 ? { choice: twin1, status: sure ? 'exact' : 'guess' } : { choice: base, status: 'guess' };
      }
    }
    var whole = analysis.variants[0];
    // Words of direction alone ("go up") fit too many actions to guess.
    if (!whole.toks.length && !whole.senses.rot) return null;
    var list = ranked(analysis, kind, setting, false);
    var pick = inSetting(decide(list, whole.senses), main, analysis.said, kind) || soleCarrier(whole, kind, list);
    if (!pick) {
      // An action of another kind that the wording plainly names ("boost"
      // on an axis) is shown for the player to replace.
      var any = decide(ranked(analysis, '', setting, false));
      return any && !fits(any.kind, kind) ? { choice: any, status: 'unmatched' } : null;
    }
    // A guess in a setting the form is not about, which the wording does
    // not name either ("primary weapons" on a pilot's stick: the on-foot
    // weapon), is shown for the player to confirm.
    // (One it names, "torch" for the flashlight, stays a guess.)
    if (main && pick.ctx && pick.ctx !== main && !analysis.said && !(RELATED[main] && RELATED[main][pick.ctx]) &&
      !namesIt(pick, text, whole)) {
      return { choice: pick, status: 'unmatched' };
    }
    if (wantInvert) {
      // The inverted twin of the axis, when the game has an invert option for it.
      var twin = byLabel[pick.label + ' (inverted)'];
      if (twin) pick = twin;
    }
    return { choice: pick, status: 'guess' };
  }

  // Whether a wording names a choice only by one of its short forms that
  // is in other words than its name ("get up", "change view",
  // "accelerate"): players use such words for other actions too, so it is
  // a guess, never exact. (A part of one of its words is its word:
  // "lights", "headlights".)
  function byOther(ch, key) {
    if (firstTier[key] && fitting(firstTier[key], ch.kind).indexOf(ch) >= 0 || !entryOf[ch.label]) return false;
    var texts = ownTexts(entryOf[ch.label]), aliases = (ch.alias || []).length, own = {}, i, j;
    for (i = 0; i < texts.length; i++) if (texts[i].at < 2) for (j = 0; j < texts[i].words.length; j++) own[texts[i].words[j]] = 1;
    for (i = 0; i < texts.length; i++) {
      var t = texts[i];
      if (t.bare || t.at < 2 || t.at >= 2 + aliases || t.key !== key && '~' + t.canon !== key || !t.words.length) continue;
      for (j = 0; j < t.words.length; j++) {
        var w = t.words[j];
        if (own[w]) return false;
        if (partOfOne(w, own)) return false;
      }
      return true;
    }
    return false;
  }

  // Whether a wording names a choice by one of its short forms that has a
  // word of another action's name, which is not in its own name, group or
  // game label ("precision mode": "mode" is the flight modes' word):
  // players mean the other action by such words too, so it is a guess.
  function borrowed(ch, key) {
    if (firstTier[key] && fitting(firstTier[key], ch.kind).indexOf(ch) >= 0 || !entryOf[ch.label]) return false;
    var entry = entryOf[ch.label], texts = ownTexts(entry), aliases = (ch.alias || []).length, mine = {}, i, j, k;
    for (i = 0; i < texts.length; i++) if (texts[i].at < 2 || texts[i].at >= 2 + aliases) for (j = 0; j < texts[i].words.length; j++) mine[texts[i].words[j]] = 1;
    for (i = 0; i < texts.length; i++) {
      var t = texts[i];
      if (t.bare || t.at < 2 || t.at >= 2 + aliases || t.key !== key) continue;
      for (j = 0; j < t.words.length; j++) {
        var w = t.words[j], list = carriers[w] || [];
        if (mine[w] || partOfOne(w, mine)) continue;
        for (k = 0; k < list.length; k++) {
          var other = index[list[k]];
          if (other === entry || other === entry.like || other.like === entry) continue;
          if (ownTexts(other)[0].words.indexOf(w) >= 0) return true;
        }
      }
    }
    return false;
  }

  // Whether a word is a part of one of some words, or one of them a part
  // of it ("lights", "headlights").
  function partOfOne(w, words) {
    for (var o in words) if (w.length >= 4 && o.indexOf(w) >= 0 || o.length >= 4 && w.indexOf(o) >= 0) return true;
    return false;
  }

  // The one choice of the control's kind whose texts have every word of
  // a short wording, each read as written ("emp": the game's "Set EMPs"),
  // when it is also the one the ranking puts first: a long game label
  // dilutes the fit of its one rare word.
  function soleCarrier(typed, kind, list) {
    if (!typed.toks.length || typed.toks.length > 2 || !list.length || list[0].words < SOLE_ACCEPT) return null;
    var common = null, i, j;
    for (i = 0; i < typed.toks.length; i++) {
      var tok = typed.toks[i];
      if (tok.opts[0][2] !== 'own' || tok.unknown) return null;
      var mine = carriers[tok.w] || [], next = [];
      for (j = 0; j < mine.length; j++) {
        var ch = index[mine[j]].choice;
        if (!ch.invert && fits(ch.kind, kind) && (!common || common.indexOf(mine[j]) >= 0)) next.push(mine[j]);
      }
      common = next;
    }
    return common && common.length === 1 && index[common[0]].choice === list[0].choice ? list[0].choice : null;
  }

  // Whether a wording names only a feature of the game that has several
  // actions ("QT", "CM", "power"), with no word of sense or number that
  // says which: then it is never an exact match.
  function featureOnly(text) {
    var list = plainWords(unchorded(text)).replace(/\//g, ' ').split(' '), n = 0;
    for (var i = 0; i < list.length; i++) {
      // (Where the control is, or the modifier held with it, says nothing of which.)
      if (!list[i] || STOP[list[i]] || DEVICE_WORDS[list[i]] && !FEATURES[list[i]] && !SENSES[list[i]]) continue;
      var read = (GLOSSARY[list[i]] || list[i]).split(' ');
      for (var j = 0; j < read.length; j++) {
        if (!FEATURES[read[j]]) return false;
        n++;
      }
    }
    return n > 0;
  }

  // Whether a wording has small words ("power to shields"), which keep
  // its words in their order.
  function smallWords(text) {
    var list = plainWords(text).split(' ');
    for (var i = 0; i < list.length; i++) if (STOP[list[i]]) return true;
    return false;
  }

  // Whether a reading's words, in any order, are also a text of another
  // action than the one named.
  function twoOrders(one, canon, kind) {
    var bag = bagOf(canon), list = carriers[canon.split(' ')[0]] || [];
    for (var i = 0; i < list.length; i++) {
      var ch = index[list[i]].choice;
      if (ch === one || ch.invert || !fits(ch.kind, kind) || oneThing(ch, one) || ch.label + ' (inverted)' === one.label) continue;
      var texts = ownTexts(index[list[i]]);
      for (var t = 0; t < texts.length; t++) if (texts[t].canon && bagOf(texts[t].canon) === bag) return true;
    }
    return false;
  }

  // Whether a choice of another setting than the form's is named by words
  // that an action of the form's setting has too: on a pilot's form,
  // "jump" may be the quantum jump, not the jump on foot.
  var namedOnForm = 0;
  function astray(ch, text, main) {
    // (A form of one box or so shows no setting but the kit's leaning.)
    if (namedOnForm < 2) return false;
    if (!main || !ch.ctx || ch.ctx === main || RELATED[main] && RELATED[main][ch.ctx]) return false;
    // (Its label, as the form's list prints it, names it outright.)
    if (compact(text) === compact(ch.label)) return false;
    var list = plainWords(text).split(' ');
    for (var i = 0; i < list.length; i++) {
      var mine = carriers[list[i]] || [];
      for (var j = 0; j < mine.length; j++) if (index[mine[j]].choice.ctx === main) return true;
    }
    return false;
  }

  // Whether a wording, as written or as read, is one of a choice's names.
  function namesIt(ch, text, whole) {
    var lists = [firstTier[compact(text)], secondTier[compact(text)]];
    if (whole.canon) lists.push(firstTier['~' + whole.canon], secondTier['~' + whole.canon]);
    for (var i = 0; i < lists.length; i++) {
      for (var j = 0; lists[i] && j < lists[i].length; j++) if (lists[i][j].choice === ch) return true;
    }
    return false;
  }

  // A guess of an action in another setting than the form's, when the
  // form's setting has the same action, becomes that one: on a ship's
  // form, "move left/right" strafes.
  // (Only one that fits the control: the buggy's brake is no axis.)
  function inSetting(pick, main, said, kind) {
    if (!pick || !main || said || pick.ctx === main || !pick.ctx && !(variants[pick.label] && variants[pick.label][main])) return pick;
    for (var i = 0; i < index.length; i++) {
      var other = index[i].choice;
      if (other.ctx === main && !other.invert === !pick.invert && oneThing(other, pick) && fits(other.kind, kind)) return other;
    }
    return pick;
  }

  // The best of a ranked list when it scores well and clearly beats the next.
  function decide(list, senses) {
    // The words must fit well enough by themselves: the form's setting
    // chooses between settings, it does not make a weak fit a guess.
    if (!list.length || list[0].score < ACCEPT || list[0].words < WORDS_ACCEPT) return null;
    // The same action in the setting the form is about goes first when its
    // words fit nearly as well: on a ship's form, "fire weapons" is the
    // ship's guns.
    var best = list[0], i;
    for (i = 1; i < list.length && list[0].score - list[i].score < SAME_THING; i++) {
      if (oneThing(best.choice, list[i].choice) && list[i].near > best.near) best = list[i];
    }
    // A sequence named without a direction goes forward: "cycle the
    // hostiles" is the next one, as the short forms say.
    for (i = 0; senses && !senses.fb && i < list.length && best.score - list[i].score < MARGIN; i++) {
      if (forwardTwin(list[i].choice, best.choice)) best = list[i];
    }
    for (i = 0; i < list.length; i++) {
      var other = list[i];
      if (other === best || best.score - other.score >= MARGIN) continue;
      // The same action in a setting the form is less about gives way.
      if (oneThing(best.choice, other.choice) && best.near > other.near) continue;
      if (senses && !senses.fb && forwardTwin(best.choice, other.choice)) continue;
      return null;
    }
    return best.choice;
  }

  // Whether `a` is the forward one of two actions that differ only in
  // going forward or back ("Next hostile", "Previous hostile").
  function forwardTwin(a, b) {
    var x = entryOf[a.label] && textsOfEntry(entryOf[a.label])[0], y = entryOf[b.label] && textsOfEntry(entryOf[b.label])[0];
    if (!x || !y || x.senses.fb !== 'f' || y.senses.fb !== 'b' || x.words.join(' ') !== y.words.join(' ') || x.nums !== y.nums) return false;
    for (var cls in x.senses) if (cls !== 'fb' && x.senses[cls] !== y.senses[cls]) return false;
    for (cls in y.senses) if (cls !== 'fb' && x.senses[cls] !== y.senses[cls]) return false;
    return a.ctx === b.ctx && a.kind === b.kind;
  }

  // The setting of the form: how its sure matches spread over ship,
  // turret, vehicle, EVA and on foot, with the kit's own leaning as two
  // matches' worth.
  function formSetting(sure) {
    var count = {}, n = 0, s;
    for (var i = 0; i < sure.length; i++) {
      if (!sure[i].ctx) continue;
      // "Boost" could be said of a vehicle too: it counts half.
      var w = generic[sure[i].label] ? 0.5 : 1;
      count[sure[i].ctx] = (count[sure[i].ctx] || 0) + w;
      n += w;
    }
    if (DATA.setting) { count[DATA.setting] = (count[DATA.setting] || 0) + 2; n += 2; }
    var out = {};
    for (s in count) out[s] = count[s] / n;
    return out;
  }

  // Whether a box says "no action here": a word for nothing, or only dashes.
  function saysNothing(text) {
    return CLEAR_MARKS.test(text) || CLEAR_TEXTS.indexOf(plainWords(text).replace(/\//g, ' ').replace(/\s+/g, ' ')) >= 0;
  }

  // What a form is about: its language, and its setting from the
  // wordings that name one action outright; every wording is then weighed
  // with that. typedOf: the text of each box, in form order.
  function formContext(typedOf) {
    typedOf = typedOf.map(function (t) { return t.length > LONGEST ? t.slice(0, LONGEST) : t; });
    var sure = [];
    for (var i = 0; i < keys.length; i++) {
      var t = typedOf[i] || '', k = compact(t);
      if (!t || saysNothing(t)) continue;
      var list = fitting(firstTier[k], controls[keys[i]].kind);
      if (list.length !== 1) list = fitting(secondTier[k], controls[keys[i]].kind);
      if (list.length === 1) sure.push(list[0]);
    }
    return { lang: reader.languageOf(typedOf), setting: formSetting(sure), named: sure.length };
  }

  function review(values) {
    prepare();
    var rows = [], typedOf = [], i;
    values = values && typeof values === 'object' ? values : {};
    for (i = 0; i < keys.length; i++) {
      var typed = '';
      try { typed = values[keys[i]] == null ? '' : String(values[keys[i]]).trim(); } catch (e) { /* unreadable: blank */ }
      typedOf.push(typed);
    }
    var context = formContext(typedOf);
    rows = matchAll(typedOf, context);
    // A form that names few actions outright (in another language, in
    // plain words) shows its setting in its guesses: read it again with
    // them.
    if (context.named < 2 && !DATA.setting) {
      var guessed = [];
      for (i = 0; i < rows.length; i++) if (rows[i].status === 'guess') guessed.push(byLabel[rows[i].label]);
      if (guessed.length >= 2) rows = matchAll(typedOf, { lang: context.lang, setting: formSetting(guessed) });
    }
    return rows;
  }

  function matchAll(typedOf, context) {
    var rows = [], memo = {};
    namedOnForm = context.named || 0;
    for (var i = 0; i < keys.length; i++) {
      var key = keys[i], control = controls[key], text = typedOf[i];
      var row = { key: key, name: control.name, typed: text, kind: control.kind, label: '', status: 'unmatched' };
      if (UNBOUND_TEXTS.indexOf(text) >= 0) {
        row.label = 'Unbound';
        row.status = 'unbound';
      } else if (saysNothing(text) && byLabel[CLEAR]) {
        row.label = CLEAR;
        row.status = 'exact';
      } else {
        // The same text on many boxes is matched once per kind.
        var end = control.kind === 'button' ? endOf(control) : null;
        var m = control.kind + '\n' + (end ? end.join('') : '') + '\n' + text;
        if (!has(memo, m)) memo[m] = matchText(text, control.kind, context.setting, context.lang, end);
        if (memo[m]) { row.label = memo[m].choice.label; row.status = memo[m].status; }
      }
      rows.push(row);
    }
    return rows;
  }

  // What the matcher made of a wording on a control of a kind: its
  // reading and the best choices with their scores. For tests and tuning.
  // values: the form's other boxes, as review takes them.
  function explain(text, kind, values) {
    prepare();
    var context = formContext(keys.map(function (k) { return values && values[k] ? String(values[k]) : ''; }));
    var lang = context.lang, setting = context.setting;
    var analysis = reader.analyse(unlocked(text), false, lang);
    return {
      analysis: analysis,
      context: { lang: lang, setting: setting, main: mainSetting(setting) },
      ranked: ranked(analysis, kind, setting, analysis.invert && kind === 'axis').slice(0, 5)
        .map(function (r) { return [r.choice.label, Math.round(r.score * 1000) / 1000]; }),
      match: matchText(text, kind, setting, lang),
    };
  }

  return { review: review, explain: explain };
}
