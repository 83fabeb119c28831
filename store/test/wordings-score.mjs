// Scores sets of player wordings against the built generators: each form
// reviewed whole, each row counted as right, wrong or asked ("Pick one").
// Right: the action meant, or a question where the set allows one ("?").
// Asked: a question where an action was meant. Wrong: any other action.
//
// Our own set (`wordings.mjs`), whose misses are printed line by line, and
// eight of players' wordings (`wordings-players.mjs`, `wordings-players-2.mjs`
// to `wordings-players-8.mjs`), each written by someone who never saw the
// matcher. Those are kept for measuring only: their figures are printed,
// never their lines, so that nobody tunes the matcher to them.
//
//   node store/test/wordings-score.mjs            our own and the first players' set
//   node store/test/wordings-score.mjs players    the first players' set only
//   node store/test/wordings-score.mjs players2   the second players' set only
//   node store/test/wordings-score.mjs players3   the third players' set only
//   node store/test/wordings-score.mjs players4   the fourth players' set only
//   node store/test/wordings-score.mjs players5   the fifth players' set only
//   node store/test/wordings-score.mjs players6   the sixth players' set only
//   node store/test/wordings-score.mjs players7   the seventh players' set only
//   node store/test/wordings-score.mjs players8   the eighth players' set only
import { loadGenerator } from './helpers.mjs';
import { CLEAR } from '../src/kitdata.js';
import { WORDINGS } from './wordings.mjs';
import { PLAYER_WORDINGS } from './wordings-players.mjs';
import { PLAYER_WORDINGS_2 } from './wordings-players-2.mjs';
import { PLAYER_WORDINGS_3 } from './wordings-players-3.mjs';
import { PLAYER_WORDINGS_4 } from './wordings-players-4.mjs';
import { PLAYER_WORDINGS_5 } from './wordings-players-5.mjs';
import { PLAYER_WORDINGS_6 } from './wordings-players-6.mjs';
import { PLAYER_WORDINGS_7 } from './wordings-players-7.mjs';
import { PLAYER_WORDINGS_8 } from './wordings-players-8.mjs';

const gens = {};
const generator = (kit) => (gens[kit] ||= loadGenerator(kit));

function tally() {
  return { total: 0, right: 0, exact: 0, askedRight: 0, asked: 0, wrong: 0, wrongExact: 0 };
}

// forms: [{ kit, lang?, rows: [{ box, typed, want, invert, kind? }] }]
export function scoreSet(forms) {
  const out = { forms: forms.length, ...tally(), wrongLines: [], wrongExactLines: [], askedLines: [], byKind: {}, byLang: {} };
  for (const form of forms) {
    const gen = generator(form.kit);
    const byLabel = Object.fromEntries(gen.DATA.choices.map((c) => [c.label, c]));
    const values = Object.fromEntries(form.rows.map((r) => [r.box, r.typed]));
    const rows = gen.review(values);
    for (const want of form.rows) {
      const row = rows.find((r) => r.key === want.box);
      if (!row) throw new Error(`${form.kit}: no box ${want.box}`);
      const where = `${form.kit} ${want.box} "${want.typed}"`;
      const askOk = want.want.includes('?');
      let verdict;
      if (row.status === 'unmatched') {
        verdict = askOk ? 'askedRight' : 'asked';
      } else if (row.label === CLEAR) {
        // A box that names no action is cleared: right wherever no action
        // was meant, wrong where one was.
        verdict = askOk ? 'right' : 'wrong';
      } else {
        const ch = byLabel[row.label];
        const got = ch && ch.action ? [`${ch.actionmap}/${ch.action}`, ...(ch.also || [])] : [];
        const ok = want.want.some((w) => got.includes(w)) && !!(ch && ch.invert) === want.invert;
        verdict = ok ? 'right' : 'wrong';
      }
      const exact = row.status === 'exact';
      const groups = [out, out.byKind[want.kind || '-'] ||= tally(), out.byLang[form.lang || 'en'] ||= tally()];
      for (const g of groups) {
        g.total++;
        if (verdict === 'askedRight') { g.right++; g.askedRight++; } else g[verdict]++;
        if (exact && verdict === 'right') g.exact++;
        if (exact && verdict === 'wrong') g.wrongExact++;
        if (exact && (form.lang || 'en') !== 'en') g.foreignExact = (g.foreignExact || 0) + 1;
      }
      if (verdict === 'wrong') {
        const line = `${where} -> ${row.status} ${row.label}`;
        out.wrongLines.push(line);
        if (exact) out.wrongExactLines.push(line);
      }
      if (verdict === 'asked') out.askedLines.push(where);
    }
  }
  return out;
}

const pct = (n, total) => `${((100 * n) / (total || 1)).toFixed(1)} %`;

function summary(g) {
  return `right ${g.right} (${pct(g.right, g.total)}; ${g.exact} exact, ${g.askedRight} asked where asking is right), ` +
    `wrong ${g.wrong} (${pct(g.wrong, g.total)}; ${g.wrongExact} marked exact), asked ${g.asked} (${pct(g.asked, g.total)})`;
}

// Our own set: the figures, then every wrong and asked row.
export function scoreWordings() {
  return scoreSet(WORDINGS);
}
export function figures(s) {
  return [
    `our own wordings: ${s.total} in ${s.forms} forms`,
    summary(s),
    ...s.wrongLines.map((w) => `  wrong: ${w}`),
    ...s.askedLines.map((w) => `  asked: ${w}`),
  ].join('\n');
}

// The players' sets: figures only, overall, per kind of wording and per language.
export function scorePlayers() {
  return scoreSet(PLAYER_WORDINGS);
}
export function scorePlayers2() {
  return scoreSet(PLAYER_WORDINGS_2);
}
export function scorePlayers3() {
  return scoreSet(PLAYER_WORDINGS_3);
}
export function scorePlayers4() {
  return scoreSet(PLAYER_WORDINGS_4);
}
export function scorePlayers5() {
  return scoreSet(PLAYER_WORDINGS_5);
}
export function scorePlayers6() {
  return scoreSet(PLAYER_WORDINGS_6);
}
export function scorePlayers7() {
  return scoreSet(PLAYER_WORDINGS_7);
}
export function scorePlayers8() {
  return scoreSet(PLAYER_WORDINGS_8);
}
export function playerFigures(s, title = "players' wordings (held out)") {
  const lines = [`${title}: ${s.total} in ${s.forms} forms`, summary(s)];
  for (const [name, table] of [['kind', s.byKind], ['language', s.byLang]]) {
    for (const key of Object.keys(table).sort()) {
      const g = table[key];
      lines.push(`  ${name} ${key} (${g.total}): ${summary(g)}` + (g.foreignExact ? `; ${g.foreignExact} marked exact` : ''));
    }
  }
  return lines.join('\n');
}

if (process.argv[1] && process.argv[1].endsWith('wordings-score.mjs')) {
  if (process.argv[2] === 'players2') {
    console.log(playerFigures(scorePlayers2(), "second players' wordings (held out)"));
  } else if (process.argv[2] === 'players3') {
    console.log(playerFigures(scorePlayers3(), "third players' wordings (held out)"));
  } else if (process.argv[2] === 'players4') {
    console.log(playerFigures(scorePlayers4(), "fourth players' wordings (held out)"));
  } else if (process.argv[2] === 'players5') {
    console.log(playerFigures(scorePlayers5(), "fifth players' wordings (held out)"));
  } else if (process.argv[2] === 'players6') {
    console.log(playerFigures(scorePlayers6(), "sixth players' wordings (held out)"));
  } else if (process.argv[2] === 'players7') {
    console.log(playerFigures(scorePlayers7(), "seventh players' wordings (held out)"));
  } else if (process.argv[2] === 'players8') {
    console.log(playerFigures(scorePlayers8(), "eighth players' wordings (held out)"));
  } else {
    if (process.argv[2] !== 'players') console.log(figures(scoreWordings()) + '\n');
    console.log(playerFigures(scorePlayers()));
  }
}
