// The generator engine shared by every kit. The store's build wraps this file
// and one kit's data in a function scope of its own, so nothing declared here
// reaches the page: each generator script defines exactly one global object.
//
// makeGenerator(DATA) gives that object: DATA (controls and choices), review
// (typed text to choices), cleanName, build (rows to a layout file) and
// mappingsPath.

// Texts that mean "leave this control alone".
var UNBOUND_TEXTS = ['', 'unbound', 'none', '-', '--', 'n/a', '\u2014', '\u2013'];
// A wording must reach this score to be offered as a guess, and beat the
// next different action by this margin; otherwise the player picks.
var ACCEPT = 0.68;
var MARGIN = 0.07;
// How much the form's setting (ship, on foot, ...) adds to a candidate.
var SETTING_BONUS = 0.12;
// What a whole axis gains over a half axis on an axis box.
var AXIS_PREFERENCE = 0.08;
// The least a typed word weighs.
var TYPED_FLOOR = 3;
// Weight of one agreeing sense (direction, on/off, ...) and of a number.
var SENSE_WEIGHT = 2.2;
var DEFAULT_NAME = 'MyLayout';
var DEFAULT_INSTALL = 'C:\\Program Files\\Roberts Space Industries\\StarCitizen';

// Words that decide direction or sense, as [class, value]. Two texts that
// both speak of a class must say the same in it: "next" never matches
// "back", "lock" never "unlock", "up" never "down".
var SENSES = {
  next: ['fb', 'f'], forward: ['fb', 'f'], forwards: ['fb', 'f'], fwd: ['fb', 'f'], front: ['fb', 'f'],
  previous: ['fb', 'b'], prev: ['fb', 'b'], back: ['fb', 'b'], backward: ['fb', 'b'], backwards: ['fb', 'b'],
  rear: ['fb', 'b'], reverse: ['fb', 'b'], behind: ['fb', 'b'],
  up: ['ud', 'u'], top: ['ud', 'u'], upward: ['ud', 'u'], down: ['ud', 'd'], bottom: ['ud', 'd'], downward: ['ud', 'd'],
  left: ['lr', 'l'], right: ['lr', 'r'],
  increase: ['amt', '+'], inc: ['amt', '+'], more: ['amt', '+'], plus: ['amt', '+'], higher: ['amt', '+'],
  bigger: ['amt', '+'], wider: ['amt', '+'], farther: ['amt', '+'], further: ['amt', '+'], faster: ['amt', '+'],
  decrease: ['amt', '-'], dec: ['amt', '-'], less: ['amt', '-'], fewer: ['amt', '-'], lower: ['amt', '-'],
  smaller: ['amt', '-'], narrower: ['amt', '-'], closer: ['amt', '-'], slower: ['amt', '-'], minus: ['amt', '-'],
  on: ['sw', 'on'], enable: ['sw', 'on'], enabled: ['sw', 'on'], deploy: ['sw', 'on'], extend: ['sw', 'on'],
  off: ['sw', 'off'], disable: ['sw', 'off'], disabled: ['sw', 'off'], retract: ['sw', 'off'], deactivate: ['sw', 'off'],
  toggle: ['sw', 't'], toggles: ['sw', 't'],
  open: ['oc', 'o'], close: ['oc', 'c'],
  lock: ['lk', '+'], locked: ['lk', '+'], unlock: ['lk', '-'], unlocked: ['lk', '-'],
  pin: ['pin', '+'], unpin: ['pin', '-'],
  in: ['io', 'i'], out: ['io', 'o'],
  max: ['mm', 'max'], maximum: ['mm', 'max'], min: ['mm', 'min'], minimum: ['mm', 'min'],
  pitch: ['rot', 'p'], yaw: ['rot', 'y'], roll: ['rot', 'r'],
  horizontal: ['ori', 'h'], lateral: ['ori', 'h'], sideways: ['ori', 'h'], vertical: ['ori', 'v'], longitudinal: ['ori', 'l'],
  hold: ['pr', 'h'], held: ['pr', 'h'], long: ['pr', 'h'], tap: ['pr', 's'], short: ['pr', 's'],
};
// Both ends of a direction make an axis: "left / right" is horizontal.
var BOTH_ENDS = { lr: 'h', ud: 'v', fb: 'l' };
// Words that name where an action is used, and that setting.
var SETTING_WORDS = {
  ship: 'ship', spaceship: 'ship', flight: 'ship', pilot: 'ship', turret: 'turret', gunner: 'turret',
  vehicle: 'vehicle', ground: 'vehicle', car: 'vehicle', rover: 'vehicle', buggy: 'vehicle', tank: 'vehicle',
  onfoot: 'foot', fps: 'foot', walking: 'foot', character: 'foot', eva: 'eva', spacewalk: 'eva', zerog: 'eva',
};
// Setting words that no action's name carries: they only point the way.
var POINTERS = { ship: 1, spaceship: 1, flight: 1, pilot: 1, onfoot: 1, fps: 1, walking: 1, character: 1, zerog: 1, spacewalk: 1 };
// Words that ask for an axis to be inverted.
var INVERT_WORDS = { invert: 1, inverted: 1, inverse: 1, reversed: 1, flipped: 1, inv: 1 };
// Words that carry no meaning of their own here.
var STOP = { the: 1, a: 1, an: 1, to: 1, of: 1, and: 1, or: 1, for: 1, with: 1, while: 1, press: 1, button: 1, axis: 1, key: 1, abs: 1, rel: 1 };
// Player shorthand and other spellings, to the word the actions use.
var SAME = {
  enemy: 'hostile', enemies: 'hostile', foe: 'hostile', foes: 'hostile', bandit: 'hostile', ally: 'friendly',
  allies: 'friendly', friend: 'friendly', friendlies: 'friendly', nearest: 'closest', tgt: 'target', targ: 'target',
  msl: 'missile', missle: 'missile', missles: 'missile', wpn: 'weapon', wpns: 'weapon', grp: 'group', pwr: 'power',
  flare: 'decoy', flares: 'decoy', chaff: 'decoy', countermeasure: 'decoy', countermeasures: 'decoy',
  recentre: 'recenter', centre: 'center', reset: 'reset', cam: 'camera', torch: 'flashlight', lights: 'light',
  headlight: 'headlight', hmd: 'vr', goggles: 'vr', thruster: 'thruster', engine: 'engine', engines: 'engine',
  shield: 'shield', shields: 'shield', subtargets: 'subtarget', attackers: 'attacker', hostiles: 'hostile',
  pinned: 'pinned', strafing: 'strafe', thrust: 'strafe', mobiglass: 'mobiglas', qd: 'quantum', quantom: 'quantum',
};

function fits(choiceKind, controlKind) {
  return choiceKind === 'both' || choiceKind === controlKind;
}

// Lower case, accents dropped, every run of other characters one blank;
// "group1" is "group 1", "on foot" one word.
function words(text) {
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
function compact(text) {
  return String(text == null ? '' : text)
    .normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase().replace(/[^a-z0-9]+/g, '');
}
function stem(w) {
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
function analyse(text, vocab) {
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
function editDistance(a, b, limit) {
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
function wordSim(a, b) {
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
function oneEnd(senses) {
  return !!(senses.lr || senses.ud || senses.fb || senses.amt && senses.amt !== 't');
}

// Opposite single ends of one family: "left" against "left / right".
var END_OF = { lr: 'h', ud: 'v', fb: 'l' };
// Senses of a wording (a) and a key (b) compared: null when they disagree,
// else the number of classes both speak of, and those only the wording
// and only the key speaks of.
function senseAgreement(a, b) {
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

function makeGenerator(DATA) {
  var controls = DATA.controls;
  var keys = Object.keys(controls);
  var choices = DATA.choices;
  var byLabel = {};
  var byName = {};
  for (var c = 0; c < choices.length; c++) byLabel[choices[c].label] = choices[c];
  for (var k = 0; k < keys.length; k++) byName[controls[keys[k]].name] = keys[k];
  var has = function (o, key) { return Object.prototype.hasOwnProperty.call(o, key); };

  // Every action a choice binds, as "actionmap/action".
  function targets(ch) {
    return [ch.actionmap + '/' + ch.action].concat(ch.also || []);
  }

  // Per choice: the texts that match it exactly, in two tiers (its own
  // name, label and action name; then short forms and the game's label),
  // and the texts that fuzzy matching compares against, analysed. Built on
  // the first review, not on load: the page loads every kit's generator to
  // recognise a form but reviews with one.
  var index = [], firstTier = {}, secondTier = {}, df = {}, entryOf = {}, generic = {}, variants = {};
  var carriers = {}, senseOnly = [], vocabulary = [], total = 0, prepared = false;
  function note(table, text, entry) {
    var key = compact(text);
    if (!key) return;
    (table[key] = table[key] || []);
    if (table[key].indexOf(entry) < 0) table[key].push(entry);
  }

  function prepare() {
    if (prepared) return;
    prepared = true;
    var c, t, w;
    for (c = 1; c < choices.length; c++) {
      var ch = choices[c];
      var group = ch.label.replace(/: .*$/, '');
      var name = ch.label.slice(group.length + 2);
      var entry = { choice: ch, texts: [] };
      note(firstTier, ch.label, entry);
      note(firstTier, name, entry);
      // An action name in several maps (v_pitch) stands for the first: the ship's.
      if (!ch.invert && !firstTier[compact(ch.action)]) note(firstTier, ch.action, entry);
      var alias = ch.alias || [];
      for (var a = 0; a < alias.length; a++) note(secondTier, alias[a], entry);
      if (ch.game) note(secondTier, ch.game, entry);
      var texts = [name, group + ' ' + name].concat(alias, ch.game ? [ch.game] : []);
      var seen = {}, own = analyse(name).senses;
      for (var t = 0; t < texts.length; t++) {
        // A short form means what the name means: "cycle hostiles" is still
        // the forward one. The game's "Cycle Lock" locks nothing.
        var an = analyse(texts[t].replace(/^Cycle Lock\b/, 'Cycle'));
        an.key = compact(texts[t]);
        for (var sn in own) if (an.senses[sn] === undefined) an.senses[sn] = own[sn];
        entry.texts.push(an);
        for (var w = 0; w < an.toks.length; w++) {
          if (!seen[an.toks[w]]) { seen[an.toks[w]] = 1; df[an.toks[w]] = (df[an.toks[w]] || 0) + 1; }
        }
      }
      index.push(entry);
    }
    // An action of another setting also answers to the wordings of the one
    // it is like; the form's setting then tells them apart.
    for (c = 0; c < index.length; c++) entryOf[index[c].choice.label] = index[c];
    // Actions that others are like say nothing about the form's setting.
    for (c = 0; c < index.length; c++) {
      var like = index[c].choice.like && entryOf[index[c].choice.like];
      if (like) {
        index[c].texts = index[c].texts.concat(like.texts);
        generic[like.choice.label] = true;
        if (index[c].choice.ctx) (variants[like.choice.label] = variants[like.choice.label] || {})[index[c].choice.ctx] = true;
      }
    }
    // Which entries carry each word, and those with a text of senses alone
    // ("Pitch"): the only ones a wording can fit.
    for (c = 0; c < index.length; c++) {
      var mine = {};
      for (t = 0; t < index[c].texts.length; t++) {
        var toks = index[c].texts[t].toks;
        if (!toks.length && senseOnly[senseOnly.length - 1] !== c) senseOnly.push(c);
        for (w = 0; w < toks.length; w++) {
          if (mine[toks[w]]) continue;
          mine[toks[w]] = 1;
          (carriers[toks[w]] = carriers[toks[w]] || []).push(c);
        }
      }
    }
    vocabulary = Object.keys(carriers);
    total = index.length;
  }

  function candidates(typed) {
    var seen = {}, out = [], i, j, k;
    for (i = 0; i < senseOnly.length; i++) { seen[senseOnly[i]] = 1; out.push(senseOnly[i]); }
    for (i = 0; i < typed.toks.length; i++) {
      for (j = 0; j < vocabulary.length; j++) {
        if (!wordSim(typed.toks[i], vocabulary[j])) continue;
        var list = carriers[vocabulary[j]];
        for (k = 0; k < list.length; k++) if (!seen[list[k]]) { seen[list[k]] = 1; out.push(list[k]); }
      }
    }
    return out.sort(function (x, y) { return x - y; });
  }

  // Rare words weigh more than common ones; a word no action has weighs
  // the most.
  var weights = {};
  function weight(tok) {
    var w = weights[tok];
    if (w === undefined) w = weights[tok] = Math.log(1 + total / (df[tok] || 0.5));
    return w;
  }

  // How well an analysed wording fits an analysed key, 0 to 1.
  function fit(typed, key) {
    if (typed.nums !== key.nums) {
      // A number the key lacks, or another number: never.
      if (typed.nums) return 0;
    }
    var senses = senseAgreement(typed.senses, key.senses);
    if (!senses) return 0;
    var num = 0, den = 0, used = [], i, j;
    for (i = 0; i < typed.toks.length; i++) {
      // A word of the player's that the key lacks always costs: "select missile" is not "missile".
      var wt = Math.max(weight(typed.toks[i]), TYPED_FLOOR), best = 0, at = -1;
      den += wt;
      for (j = 0; j < key.toks.length; j++) {
        if (used[j]) continue;
        var s = wordSim(typed.toks[i], key.toks[j]);
        if (s > best) { best = s; at = j; }
      }
      if (at >= 0) {
        used[at] = true;
        num += best * (wt + weight(key.toks[at]));
      }
    }
    for (j = 0; j < key.toks.length; j++) den += weight(key.toks[j]);
    if (key.nums && !typed.nums) den += SENSE_WEIGHT;
    if (typed.nums && typed.nums === key.nums) { num += 2 * SENSE_WEIGHT; den += 2 * SENSE_WEIGHT; }
    num += 2 * SENSE_WEIGHT * senses[0];
    // A sense the player wrote and the action lacks weighs more than the
    // other way round: the player chose that word.
    den += 2 * SENSE_WEIGHT * senses[0] + 2.5 * SENSE_WEIGHT * senses[1] + 1.2 * SENSE_WEIGHT * senses[2];
    // Senses alone make a match only with a key of senses alone ("Pitch").
    if (num === 2 * SENSE_WEIGHT * senses[0] && key.toks.length && !(typed.nums && typed.nums === key.nums)) return 0;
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

  // The choices a wording fits, best first, with their scores.
  function ranked(typed, kind, setting, wantInvert) {
    var out = [], which = candidates(typed);
    for (var n = 0; n < which.length; n++) {
      var i = which[n], ch = index[i].choice;
      if (!fits(ch.kind, kind) || !!ch.invert !== wantInvert) continue;
      var best = 0;
      for (var j = 0; j < index[i].texts.length; j++) {
        var s = fit(typed, index[i].texts[j]);
        if (s > best) best = s;
      }
      if (best <= 0.3) continue;
      if (typed.setting && ch.ctx && ch.ctx !== typed.setting) best *= 0.8;
      // On an axis, a wording with no single direction means the whole axis.
      if (kind === 'axis' && ch.kind === 'axis' && !oneEnd(typed.senses)) best += AXIS_PREFERENCE;
      out.push({ choice: ch, score: best + SETTING_BONUS * affinity(ch, setting) });
    }
    out.sort(function (x, y) { return y.score - x.score; });
    return out;
  }

  function fitting(list, kind) {
    var out = [];
    for (var i = 0; list && i < list.length; i++) if (fits(list[i].choice.kind, kind)) out.push(list[i].choice);
    return out;
  }

  // The one choice a compact wording names outright, or null. An action's
  // own name always counts, unless another setting has the same action and
  // the form is plainly about that setting; a short form counts only when
  // the form is not plainly about another setting. Either way the wording
  // must not speak of a sense the action lacks ("shield power +").
  function exactly(key, kind, typed, main) {
    var sure = fitting(firstTier[key], kind), own = sure.length === 1;
    if (!own) sure = fitting(secondTier[key], kind);
    if (sure.length !== 1) return null;
    var one = sure[0];
    var texts = entryOf[one.label].texts, named = texts[0];
    for (var i = 0; i < texts.length; i++) if (texts[i].key === key) { named = texts[i]; break; }
    var senses = senseAgreement(typed.senses, named.senses);
    if (!senses || senses[1]) return null;
    // Headlights are for every setting, but on foot there is the flashlight.
    var elsewhere = main && !typed.setting && one.ctx !== main &&
      (one.ctx ? !(RELATED[main] && RELATED[main][one.ctx]) : !!(variants[one.label] && variants[one.label][main]));
    return !elsewhere || own && !generic[one.label] ? one : null;
  }

  // A wording to a choice: { choice, status } or null when the player
  // should pick. Exact only for the choice's own name, label or action
  // name, or for a short form that only one action has, and only when
  // the form is not plainly about another setting.
  function matchText(text, kind, setting) {
    var key = compact(text);
    // The game's "Cycle Lock" locks nothing.
    var typed = analyse(text.replace(/^Cycle Lock\b/i, 'Cycle'), df);
    var main = mainSetting(setting);
    // An action's own name is always exact, unless another setting has the
    // same action and the form is plainly about that setting; a short form
    // is exact only when the form is not plainly about another setting.
    var one = exactly(key, kind, typed, main);
    if (one) return { choice: one, status: 'exact' };
    var wantInvert = typed.invert && kind === 'axis';
    if (wantInvert) {
      // "Pitch inverted": the axis named outright, then its inverted twin.
      var plain = compact(words(text).split(' ').filter(function (w) { return !INVERT_WORDS[w]; }).join(' '));
      var base = exactly(plain, kind, typed, main);
      if (base && !base.invert) {
        var twin0 = byLabel[base.label + ' (inverted)'];
        return twin0 ? { choice: twin0, status: 'exact' } : { choice: base, status: 'guess' };
      }
    }
    var list = ranked(typed, kind, setting, false);
    if (!list.length || list[0].score < ACCEPT) return null;
    if (list.length > 1 && list[0].score - list[1].score < MARGIN) return null;
    var pick = list[0].choice;
    if (wantInvert) {
      // The inverted twin of the axis, when the game has an invert option for it.
      var twin = byLabel[pick.label + ' (inverted)'];
      if (twin) pick = twin;
    }
    return { choice: pick, status: 'guess' };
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

  function review(values) {
    prepare();
    var rows = [], typedOf = [], i;
    values = values && typeof values === 'object' ? values : {};
    for (i = 0; i < keys.length; i++) {
      var typed = '';
      try { typed = values[keys[i]] == null ? '' : String(values[keys[i]]).trim(); } catch (e) { /* unreadable: blank */ }
      typedOf.push(typed);
    }
    // First the wordings that name one action outright: they tell what
    // the form is about. Then every wording, weighed with that.
    var sure = [];
    for (i = 0; i < keys.length; i++) {
      var t = typedOf[i], k = compact(t);
      if (!t || UNBOUND_TEXTS.indexOf(t.toLowerCase()) >= 0) continue;
      var list = fitting(firstTier[k], controls[keys[i]].kind);
      if (list.length !== 1) list = fitting(secondTier[k], controls[keys[i]].kind);
      if (list.length === 1) sure.push(list[0]);
    }
    var setting = formSetting(sure);
    var memo = {};
    for (i = 0; i < keys.length; i++) {
      var key = keys[i], control = controls[key], text = typedOf[i];
      var row = { key: key, name: control.name, typed: text, kind: control.kind, label: '', status: 'unmatched' };
      if (UNBOUND_TEXTS.indexOf(text.toLowerCase()) >= 0) {
        row.label = 'Unbound';
        row.status = 'unbound';
      } else {
        // The same text on many boxes is matched once per kind.
        var m = control.kind + '\n' + text;
        if (!has(memo, m)) memo[m] = matchText(text, control.kind, setting);
        if (memo[m]) { row.label = memo[m].choice.label; row.status = memo[m].status; }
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


  // How firmly a row holds its action: the player's own pick, then an
  // exact match, then a guess.
  function firmness(row) {
    return row.fixed ? 3 : row.status === 'exact' ? 2 : 1;
  }

  // The game's default actions on an input of a device: for a joystick or
  // gamepad input, those bound to it alone or pressed with it after a held
  // modifier ("shoulderl+a" fires when a is pressed). A stick axis also
  // covers the stick's four pushes ("thumbl_up").
  function defaultsOn(slot, input) {
    var table = (DATA.defaults || {})[slot.slice(0, 2)] || {};
    var names = [input];
    var stick = /^thumb([lr])([xy])$/.exec(input);
    if (stick) names = stick[2] === 'x' ? [input, 'thumb' + stick[1] + '_left', 'thumb' + stick[1] + '_right']
      : [input, 'thumb' + stick[1] + '_up', 'thumb' + stick[1] + '_down'];
    var out = [];
    for (var i = 0; i < names.length; i++) out = out.concat(table[names[i]] || []);
    return out;
  }

  function layoutXml(name, bound, cleared, inverted) {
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
      var head = ' <options type="' + dev.type + '" instance="' + dev.instance + '"' +
        (dev.product ? ' Product="' + attr(dev.product) + '"' : '');
      var flips = inverted[dev.slot] || [];
      if (!flips.length) { out.push(head + '/>'); continue; }
      out.push(head + '>');
      for (var f = 0; f < flips.length; f++) out.push('  <' + flips[f] + ' invert="1"/>');
      out.push(' </options>');
    }
    out.push(' <modifiers />');
    // Action maps and actions in the order of the choice list, so the same
    // bindings always give the same file; cleared defaults after them.
    var maps = [], perMap = {};
    function add(map, action, input) {
      if (!perMap[map]) { perMap[map] = []; maps.push(map); }
      perMap[map].push([action, input]);
    }
    for (var c = 0; c < choices.length; c++) {
      var entry = bound[choices[c].label];
      if (!entry) continue;
      var input = entry.control.device + '_' + entry.control.input;
      var ts = targets(choices[c]);
      for (var t = 0; t < ts.length; t++) add(ts[t].split('/')[0], ts[t].split('/')[1], input);
    }
    for (var i = 0; i < cleared.length; i++) add(cleared[i][0].split('/')[0], cleared[i][0].split('/')[1], cleared[i][1]);
    for (var m = 0; m < maps.length; m++) {
      out.push(' <actionmap name="' + attr(maps[m]) + '">');
      for (var a = 0; a < perMap[maps[m]].length; a++) {
        var e = perMap[maps[m]][a];
        out.push('  <action name="' + attr(e[0]) + '">');
        out.push('   <rebind input="' + attr(e[1]) + '"/>');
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
      return { fileName: 'layout_' + name + '.xml', command: 'pp_rebindkeys layout_' + name, xml: layoutXml(name, {}, [], {}), conflicts: [] };
    }
  }

  function buildLayout(rows, profileName) {
    var name = cleanName(profileName);
    var fileName = 'layout_' + name + '.xml';
    var list = Array.isArray(rows) ? rows : [];
    // The usable rows, firmest first, then in form order.
    var usable = [];
    for (var i = 0; i < list.length; i++) {
      var row = list[i];
      if (!row || typeof row !== 'object' || row.status === 'unmatched' || row.status === 'unbound') continue;
      var control = controlOf(row);
      var choice = has(byLabel, row.label) ? byLabel[row.label] : null;
      if (!control || !choice || !choice.action || !fits(choice.kind, control.kind)) continue;
      usable.push({ at: i, firm: firmness(row), control: control, choice: choice });
    }
    usable.sort(function (x, y) { return y.firm - x.firm || x.at - y.at; });
    // The game holds one joystick input and one gamepad input per action:
    // a second control on the same action is a conflict, and the firmer
    // row keeps it.
    var holder = {}, bound = {}, conflicts = [], inverted = {};
    for (i = 0; i < usable.length; i++) {
      var u = usable[i], ts = targets(u.choice), clash = null, t;
      for (t = 0; t < ts.length; t++) if (has(holder, ts[t])) { clash = ts[t]; break; }
      if (clash) {
        conflicts.push({ at: u.at, action: clash + '/' + u.choice.label, dropped: u.control.name, kept: holder[clash] });
        continue;
      }
      for (t = 0; t < ts.length; t++) holder[ts[t]] = u.control.name;
      bound[u.choice.label] = { choice: u.choice, control: u.control };
      if (u.choice.invert) {
        var flips = inverted[u.control.device] = inverted[u.control.device] || [];
        if (flips.indexOf(u.choice.invert) < 0) flips.push(u.choice.invert);
      }
    }
    conflicts.sort(function (x, y) { return x.at - y.at; });
    // The layout lands on top of the current bindings: the game's default
    // actions on every input it uses are cleared, unless the layout binds
    // them itself, so one press fires one action.
    var cleared = [], gone = {}, uses = [];
    for (var label in bound) uses.push(bound[label].control);
    // js1 before js2: a default is cleared on the first device using its input.
    uses.sort(function (x, y) { return x.device < y.device ? -1 : x.device > y.device ? 1 : 0; });
    for (var n = 0; n < uses.length; n++) {
      var ctl = uses[n];
      var defaults = defaultsOn(ctl.device, ctl.input);
      for (var d = 0; d < defaults.length; d++) {
        var id = defaults[d];
        if (has(holder, id) || has(gone, id)) continue;
        gone[id] = true;
        cleared.push([id, ctl.device + '_ ']);
      }
    }
    cleared.sort(function (x, y) { return x[0] < y[0] ? -1 : x[0] > y[0] ? 1 : 0; });
    return {
      fileName: fileName,
      command: 'pp_rebindkeys ' + fileName.slice(0, -4),
      xml: layoutXml(name, bound, cleared, inverted),
      conflicts: conflicts.map(function (c) { return { action: c.action, dropped: c.dropped, kept: c.kept }; }),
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
