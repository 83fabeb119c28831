// The matcher's word table, worked out when the store is built and shipped
// in every generator's data (`DATA.words`), so that the page carries a small
// table rather than a dictionary:
//
// - lemma: the base form of each word of the actions' texts ("missiles" ->
//   "missile", "targeting" -> "target"), from an English lemmatizer;
// - syn: words a player may write for a word of the actions' texts, from
//   WordNet: words of the same sense ("halt" -> "stop") at weight 2, words
//   of a wider sense ("stop" -> "brake": to brake is to stop) at weight 1,
//   and words whose commonest sense is a kind of the thing ("chair" ->
//   "seat", "cannon" -> "gun") marked k, and verbs of the same kind as
//   an action's verb ("dump" -> "jettison": both discard) marked s;
// - foreign: our own vocabulary of other languages (languages.js),
//   each word also under its stem (Snowball), which the matcher finds
//   again by taking endings off a typed word;
// - derived: verbs written as nouns ("deployment" -> "deploy"), from
//   WordNet's derivational links;
// - real: English words that a slip of the pen would take for one of the
//   actions' words, and words in common use that read as a clipped action
//   word ("pad" of "padlock", "big" of "bridge").
import lemmatizer from 'wink-lemmatizer';
import snowball from 'snowball-stemmers';
import { senses, linked, lemmas, common, synset } from './wordnet.js';
import { LANGUAGES } from './languages.js';
import { GLOSSARY, SENSES, STOP, FILLER, ENDINGS, PAIR_LETTERS, DEVICE_WORDS, SETTING_WORDS, INVERT_WORDS } from './glossary.js';
import { fold, slipLimit, editDistance, clippedFrom } from './normalise.js';

// Snowball has no Polish: its words stand as written, endings taken off
// by the matcher.
const STEMMERS = { de: 'german', fr: 'french', es: 'spanish', it: 'italian', pt: 'portuguese', nl: 'dutch', pl: '' };
// A word of WordNet that stands for more actions' words than this says
// too little to be worth a place.
const MOST_TARGETS = 3;

// How a word of the table is related to the action's word, each weighed
// by the matcher: 2 the same sense, 1 a wider sense ("stop" for brake),
// k a kind of the thing ("chair" for seat), s a doing of the same kind
// ("dump" for jettison).
const KIND = 'k';
const SIBLING = 's';
const DESCRIBED = 'd';
const RANK = { 2: 4, k: 3, 1: 2, s: 1, d: 0 };
// A word of a description that stands for more actions' words than this
// says too little.
const MOST_DESCRIBED = 2;
// Words of WordNet's descriptions that say nothing of a thing.
const GLOSS_STOP = new Set(('one ones someone something somebody person thing things cause make use used using usually especially ' +
  'often very also etc act action way part kind sort form state quality manner certain various another other others ' +
  'become give take get put set have being been into onto from with without within than that which what whose when ' +
  'where while such some any each every all more most less much many few the and for not but its his her their them ' +
  'they this these those upon over under about after before again done does doing did can could may might will would ' +
  'should must shall there here how who whom why time place instance example case condition process result').split(' '));
const MOST_KINDS = 20;
const KIND_SENSES = 4;
const MOST_SIBLINGS = 12;
const SIBLING_SENSES = 2;

// Words in common use whose commonest sense is a kind of a thing named by
// one of the actions' words: WordNet's hypernyms of a word's first sense,
// as word -> the actions' words.
function kindsOf(vocab) {
  const out = new Map();
  for (const pos of ['n', 'v']) {
    for (const raw of lemmas(pos)) {
      if (!/^[a-z]{3,}$/.test(raw) || vocab.has(raw) || reserved(raw) || !common(raw)) continue;
      for (const sense of senses(raw, pos).slice(0, 1)) {
        for (const wider of linked(sense, ['@', '@i'])) {
          // A sense of many kinds ("change", "person") says too little.
          if (wider.pointers.filter((p) => p.symbol === '~' || p.symbol === '~i').length > MOST_KINDS) continue;
          for (const w of wider.words) {
            if (!vocab.has(w) || reserved(w)) continue;
            // Only a sense of the action's word in common use ("seat" the
            // furniture, not "head" the chief).
            if (!senses(w, pos).slice(0, KIND_SENSES).some((s) => s.offset === wider.offset)) continue;
            (out.get(raw) || out.set(raw, new Set()).get(raw)).add(w);
          }
        }
      }
    }
  }
  return out;
}

// Verbs in common use whose commonest sense is of the same kind as a sense
// of an action's verb, under a narrow wider sense ("dump" and "jettison":
// both ways to discard), and not its opposite: as word -> the actions'
// words. (Nouns of the same kind are too far apart: a cow and a steer.)
function siblingsOf(vocab) {
  const out = new Map();
  for (const pos of ['v']) {
    for (const raw of lemmas(pos)) {
      if (!/^[a-z]{4,}$/.test(raw) || vocab.has(raw) || reserved(raw) || !common(raw)) continue;
      for (const sense of senses(raw, pos).slice(0, 1)) {
        const opposite = new Set(sense.pointers.filter((p) => p.symbol === '!').map((p) => p.offset));
        for (const wider of linked(sense, ['@'])) {
          const kinds = wider.pointers.filter((p) => p.symbol === '~');
          if (kinds.length > MOST_SIBLINGS) continue;
          for (const p of kinds) {
            if (p.offset === sense.offset || opposite.has(p.offset)) continue;
            const sibling = synset(p.pos, p.offset);
            if (sibling.pointers.some((q) => q.symbol === '!' && q.offset === sense.offset)) continue;
            for (const w of sibling.words) {
              if (!vocab.has(w) || reserved(w)) continue;
              if (!senses(w, pos).slice(0, SIBLING_SENSES).some((s) => s.offset === sibling.offset)) continue;
              (out.get(raw) || out.set(raw, new Set()).get(raw)).add(w);
            }
          }
        }
      }
    }
  }
  return out;
}

// Per action word, the WordNet senses it has in the actions it is in:
// those whose words, description and wider senses share most words with
// the rest of an action's words (its texts, map and action name), or, for
// a word of few senses, its commonest; and from those senses the words
// that say what it is or does: the description's own words and the words
// of the same root. As a player's word -> the actions' words.
function describedOf(vocab, about) {
  const out = new Map();
  const glossWords = (gloss) => gloss.split(/;|"/)[0].replace(/\([^)]*\)/g, ' ').toLowerCase().split(/[^a-z]+/)
    .filter((w) => w.length >= 3).map((w) => {
      const n = lemmatizer.noun(w);
      if (n !== w) return n;
      const v = lemmatizer.verb(w);
      return v;
    });
  const chosen = new Map();
  for (const words of about) {
    const context = new Set(words.map(lemmaOf));
    for (const w of new Set(words.map(lemmaOf))) {
      if (!/^[a-z]{3,}$/.test(w) || reserved(w) || !vocab.has(w)) continue;
      let best = 0;
      const picks = [];
      for (const pos of ['n', 'v']) {
        const list = senses(w, pos);
        list.slice(0, 4).forEach((sense, rank) => {
          const sign = new Set([...sense.words.flatMap((x) => x.split('_')), ...glossWords(sense.gloss),
            ...linked(sense, ['@', '@i']).flatMap((h) => h.words.flatMap((x) => x.split('_')))]);
          let shared = 0;
          for (const c of context) if (c !== w && c.length >= 3 && !GLOSS_STOP.has(c) && sign.has(c)) shared++;
          if (shared > best) { best = shared; picks.length = 0; }
          if (shared === best && (shared > 0 || rank === 0 && list.length <= 2)) picks.push(sense);
        });
      }
      const mine = chosen.get(w) || chosen.set(w, new Map()).get(w);
      for (const p of picks.slice(0, 2)) mine.set(p.offset + p.pos, p);
    }
  }
  for (const [w, picked] of chosen) {
    for (const sense of picked.values()) {
      const said = [...glossWords(sense.gloss), ...linked(sense, ['+']).flatMap((d) => d.words).filter((x) => /^[a-z]+$/.test(x))];
      for (const x of new Set(said)) {
        if (x === w || !/^[a-z]{3,}$/.test(x) || GLOSS_STOP.has(x) || vocab.has(x) || vocab.has(lemmaOf(x)) || reserved(x) || !common(x)) continue;
        (out.get(x) || out.set(x, new Set()).get(x)).add(w);
      }
    }
  }
  for (const [x, targets] of out) if (targets.size > MOST_DESCRIBED) out.delete(x);
  return out;
}

// The base form of an English word of the actions' texts, or the word.
export function lemmaOf(word) {
  if (SENSES[word] || STOP[word] || word.length < 4) return word;
  const noun = lemmatizer.noun(word);
  if (noun !== word) return noun;
  // A verb's base only for a word that looks inflected: "ground" is no
  // form of "grind" here.
  if (!/(ing|ed|s)$/.test(word)) return word;
  const verb = lemmatizer.verb(word);
  return SENSES[verb] ? word : verb;
}

// A word is one the matcher knows without the table: sense, stop and
// glossary words, and the like.
function reserved(word) {
  return !!(SENSES[word] || STOP[word] || FILLER[word] || GLOSSARY[word] || PAIR_LETTERS[word] || DEVICE_WORDS[word] ||
    SETTING_WORDS[word] || INVERT_WORDS[word]);
}

// texts: each of the actions' texts as the matcher splits it into words.
// about: per action, the words of its texts, its map and its action name.
export function buildLexicon(texts, about = []) {
  const words = [...new Set(texts.flat())].sort();
  const lemma = {};
  const vocab = new Set();
  for (const w of words) {
    const base = lemmaOf(w);
    if (base !== w) lemma[w] = base;
    vocab.add(base);
  }
  // WordNet: for each word of the actions, the words of its two commonest
  // senses, and of the senses just wider than those.
  const found = new Map();
  const offer = (word, target, weight) => {
    if (!/^[a-z]{3,}$/.test(word) || vocab.has(word) || vocab.has(lemmaOf(word)) || reserved(word)) return;
    const entry = found.get(word) || new Map();
    if (!entry.has(target) || RANK[entry.get(target)] < RANK[weight]) entry.set(target, weight);
    found.set(word, entry);
  };
  for (const w of vocab) {
    if (!/^[a-z]{3,}$/.test(w) || reserved(w)) continue;
    for (const pos of ['n', 'v', 'a']) {
      for (const sense of senses(w, pos).slice(0, 2)) {
        for (const s of sense.words) offer(s, w, 2);
        for (const wider of linked(sense, ['@', '@i'])) for (const s of wider.words) offer(s, w, 1);
      }
    }
  }
  // A player's word whose commonest senses are a kind of a thing the
  // actions name ("chair": a chair is a kind of seat; "cannon": a gun).
  // (A word of our own vocabulary of another language stays that word,
  // also as the matcher takes an English ending off it: "lancer" is to
  // launch, not a lance.)
  const foreign = foreignTables();
  const abroad = new Set();
  for (const table of Object.values(foreign)) for (const key of Object.keys(table.words)) for (const w of englishBases(key.replace(/^=/, ''))) abroad.add(w);
  for (const [word, targets] of kindsOf(vocab)) if (!abroad.has(word)) for (const t of targets) offer(word, t, KIND);
  for (const [word, targets] of siblingsOf(vocab)) if (!abroad.has(word)) for (const t of targets) offer(word, t, SIBLING);
  // What each action does, in the words WordNet says it with: a player's
  // word of the description of an action's word ("overboard" of
  // jettison, "see" of vision) reads as that word, weighed least.
  for (const [word, targets] of describedOf(vocab, about)) if (!found.has(word) && !abroad.has(word)) for (const t of targets) offer(word, t, DESCRIBED);
  const syn = {};
  for (const [word, targets] of [...found].sort((a, b) => (a[0] < b[0] ? -1 : 1))) {
    if (targets.size > MOST_TARGETS) continue;
    syn[word] = [...targets].sort((a, b) => RANK[b[1]] - RANK[a[1]] || (a[0] < b[0] ? -1 : 1)).map(([t, n]) => t + n).join(' ');
  }
  return { lemma, syn, derived: derivedForms(vocab), foreign, real: realWords(words, vocab, syn) };
}

// Verbs written as nouns or gerunds ("deployment", "activation",
// "toggling") stand for their verb: WordNet's derivational links from the
// verbs of the actions' texts and of the senses of switching, opening and
// locking, kept to the forms that are the verb with an ending of doing
// ("eject" + "ion"). A form that two verbs would claim says nothing and is
// left out.
const DOING_ENDS = /^(ment|ion|ation|ing|al|ance|ence|ure)$/;
const DOING_SENSES = /^(sw|oc|lk|pin|rot)$/;
function derivedForms(vocab) {
  const verbs = new Set([...vocab, ...Object.keys(SENSES).filter((w) => DOING_SENSES.test(SENSES[w][0]))]
    .filter((w) => /^[a-z]{4,}$/.test(w) && (SENSES[w] ? DOING_SENSES.test(SENSES[w][0]) : !reserved(w))));
  const found = new Map();
  for (const verb of verbs) {
    const stem = verb.replace(/e$/, '');
    for (const sense of senses(verb, 'v').slice(0, 3)) {
      for (const noun of linked(sense, ['+'])) {
        if (noun.pos !== 'n') continue;
        for (const w of noun.words) {
          if (![verb, stem].some((v) => w.startsWith(v) && DOING_ENDS.test(w.slice(v.length)))) continue;
          if (vocab.has(w) || vocab.has(lemmaOf(w)) || reserved(w)) continue;
          (found.get(w) || found.set(w, new Set()).get(w)).add(verb);
        }
      }
    }
  }
  const out = {};
  for (const [w, targets] of [...found].sort((a, b) => (a[0] < b[0] ? -1 : 1))) if (targets.size === 1) out[w] = [...targets][0];
  return out;
}

// English words that a slip of the pen or a clipping would take for one of
// the actions' words: real words are read as themselves.
function realWords(words, vocab, syn) {
  const surfaces = new Set([...words, ...vocab].filter((w) => /^[a-z]{5,}$/.test(w)));
  // Every word less one letter, as the "deletes" of a near-word search.
  const near = new Map();
  for (const w of surfaces) {
    for (const d of [w, ...deletes(w)]) (near.get(d) || near.set(d, []).get(d)).push(w);
  }
  const out = new Set();
  const byFirst = new Map();
  for (const w of new Set([...words, ...vocab])) {
    if (/^[a-z]{4,}$/.test(w)) (byFirst.get(w[0]) || byFirst.set(w[0], []).get(w[0])).push(w);
  }
  for (const pos of ['n', 'v', 'a', 'r']) {
    for (const word of lemmas(pos)) {
      if (!/^[a-z]{3,}$/.test(word) || vocab.has(word) || vocab.has(lemmaOf(word)) || syn[word] || GLOSSARY[word] || !common(word)) continue;
      if ((byFirst.get(word[0]) || []).some((w) => clippedFrom(word, w))) out.add(word);
    }
  }
  for (const pos of ['n', 'v', 'a', 'r']) {
    for (const word of lemmas(pos)) {
      if (!/^[a-z]{5,}$/.test(word) || surfaces.has(word) || vocab.has(word) || syn[word] || reserved(word)) continue;
      const limit = slipLimit(word);
      for (const d of [word, ...deletes(word)]) {
        if ((near.get(d) || []).some((w) => editDistance(word, w, limit) <= limit)) { out.add(word); break; }
      }
    }
  }
  return [...out].sort().join(' ');
}

// A word and what it may be less an English ending, as the matcher tries.
function englishBases(word) {
  const out = [word];
  for (const e of ENDINGS.en) {
    if (word.length - e.length < 3 || !word.endsWith(e)) continue;
    const stem = word.slice(0, -e.length);
    if (e === 'ies') out.push(stem + 'y');
    else out.push(stem, stem + 'e', stem.replace(/(.)\1$/, '$1'));
  }
  return out;
}

function english(word) {
  return ['n', 'v', 'a', 'r'].some((pos) => senses(word, pos).length > 0);
}

function deletes(word) {
  const out = [];
  for (let i = 0; i < word.length; i++) out.push(word.slice(0, i) + word.slice(i + 1));
  return out;
}

// Per language: its phrases (several words), and every word under itself
// ("=word" for one that stands only for itself) and its stem.
function foreignTables() {
  const out = {};
  for (const [lang, text] of Object.entries(LANGUAGES)) {
    const stemmer = STEMMERS[lang] ? snowball.newStemmer(STEMMERS[lang]) : { stem: (w) => w };
    const words = {};
    const phrases = {};
    for (const line of text.trim().split('\n')) {
      const [left, right] = line.split(':').map((s) => s.trim());
      for (const raw of left.split(',').map((s) => s.trim())) {
        const only = raw.startsWith('=');
        const key = fold(only ? raw.slice(1) : raw).replace(/[^a-z0-9 ]+/g, ' ').replace(/\s+/g, ' ').trim();
        if (!key) continue;
        if (key.includes(' ')) { phrases[key] = right; continue; }
        if (only) { words['=' + key] = right; continue; }
        // The matcher takes endings off a typed word until it meets a key;
        // a stem that is an English word ("spar" of "sparare") would take
        // that word ("spare") for this one.
        for (const k of [key, fold(stemmer.stem(key))]) {
          if (k === key || k.length >= 4 && !english(k)) words[k] ??= right;
        }
      }
    }
    out[lang] = { words, phrases };
  }
  return out;
}
