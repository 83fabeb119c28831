// The matcher's word table, worked out when the store is built and shipped
// in every generator's data (`DATA.words`), so that the page carries a small
// table rather than a dictionary:
//
// - lemma: the base form of each word of the actions' texts ("missiles" ->
//   "missile", "targeting" -> "target"), from an English lemmatizer;
// - syn: words a player may write for a word of the actions' texts, from
//   WordNet: words of the same sense ("halt" -> "stop") at weight 2, words
//   of a wider sense ("stop" -> "brake": to brake is to stop) at weight 1;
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
import { senses, linked, lemmas, common } from './wordnet.js';
import { LANGUAGES } from './languages.js';
import { GLOSSARY, SENSES, STOP, FILLER, PAIR_LETTERS, DEVICE_WORDS, SETTING_WORDS, INVERT_WORDS } from './glossary.js';
import { fold, slipLimit, editDistance, clippedFrom } from './normalise.js';

// Snowball has no Polish: its words stand as written, endings taken off
// by the matcher.
const STEMMERS = { de: 'german', fr: 'french', es: 'spanish', it: 'italian', pt: 'portuguese', nl: 'dutch', pl: '' };
// A word of WordNet that stands for more actions' words than this says
// too little to be worth a place.
const MOST_TARGETS = 3;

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
export function buildLexicon(texts) {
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
    if ((entry.get(target) || 0) < weight) entry.set(target, weight);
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
  const syn = {};
  for (const [word, targets] of [...found].sort((a, b) => (a[0] < b[0] ? -1 : 1))) {
    if (targets.size > MOST_TARGETS) continue;
    syn[word] = [...targets].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1)).map(([t, n]) => t + n).join(' ');
  }
  return { lemma, syn, derived: derivedForms(vocab), foreign: foreignTables(), real: realWords(words, vocab, syn) };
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
