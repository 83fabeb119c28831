// Scores the player wordings against the built generators: each form
// reviewed whole, each row counted as right, wrong (exact or guess) or
// asked ("Pick one").
import { loadGenerator } from './helpers.mjs';
import { WORDINGS } from './wordings.mjs';

export function scoreWordings() {
  const gens = {};
  const out = { total: 0, right: 0, exact: 0, asked: 0, wrong: [], wrongExact: [], askedRows: [] };
  for (const form of WORDINGS) {
    const gen = gens[form.kit] ||= loadGenerator(form.kit);
    const byLabel = Object.fromEntries(gen.DATA.choices.map((c) => [c.label, c]));
    const values = Object.fromEntries(form.rows.map((r) => [r.box, r.typed]));
    const rows = gen.review(values);
    for (const want of form.rows) {
      const row = rows.find((r) => r.key === want.box);
      if (!row) throw new Error(`${form.kit}: no box ${want.box}`);
      out.total++;
      const where = `${form.kit} ${want.box} "${want.typed}"`;
      if (row.status === 'unmatched') {
        out.asked++;
        if (!want.want.includes('?')) out.askedRows.push(where);
        continue;
      }
      const ch = byLabel[row.label];
      const got = ch ? [`${ch.actionmap}/${ch.action}`, ...(ch.also || [])] : [];
      const ok = want.want.some((w) => got.includes(w)) && !!(ch && ch.invert) === want.invert;
      if (ok) {
        out.right++;
        if (row.status === 'exact') out.exact++;
      } else {
        const line = `${where} -> ${row.status} ${row.label}`;
        out.wrong.push(line);
        if (row.status === 'exact') out.wrongExact.push(line);
      }
    }
  }
  return out;
}

export function figures(s) {
  const pct = (n) => `${((100 * n) / s.total).toFixed(1)} %`;
  return [
    `player wordings: ${s.total} in ${WORDINGS.length} forms`,
    `right ${s.right} (${pct(s.right)}; ${s.exact} of them exact), asked ${s.asked} (${pct(s.asked)}), ` +
      `wrong ${s.wrong.length} (${pct(s.wrong.length)}), wrong and marked exact ${s.wrongExact.length}`,
    ...s.wrong.map((w) => `  wrong: ${w}`),
    ...s.askedRows.map((w) => `  asked: ${w}`),
  ].join('\n');
}

if (process.argv[1] && process.argv[1].endsWith('wordings-score.mjs')) console.log(figures(scoreWordings()));
