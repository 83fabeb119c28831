// The matcher: every box's wording of a form to one of the kit's choices,
// with how sure it is. Exact for an action's own name, label or action
// name, or a short form only one action has; a guess for a close wording
// that scores well and clearly beats the next action; otherwise the
// player picks.
import { fits } from '../choice.js';
import { UNBOUND_TEXTS, INVERT_WORDS } from './glossary.js';
import { words, compact, analyse, wordSim, oneEnd, senseAgreement } from './normalise.js';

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

export function makeMatcher(DATA) {
  var controls = DATA.controls;
  var keys = Object.keys(controls);
  var choices = DATA.choices;
  var byLabel = {};
  for (var c = 0; c < choices.length; c++) byLabel[choices[c].label] = choices[c];
  var has = function (o, key) { return Object.prototype.hasOwnProperty.call(o, key); };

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
    for (c = 0; c < choices.length; c++) {
      var ch = choices[c];
      if (!ch.action) continue;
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

  return { review: review };
}
