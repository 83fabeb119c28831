// Rows of a wording set, one a line: box | what the player typed | the
// action or actions meant, joined with "," (a "?" among them: asking is
// right too; " (inverted)" at the end: the axis the other way round) |
// kind.
export const rows = (text) => text.trim().split('\n').map((l) => {
  const [box, typed, want, kind] = l.split('|').map((s) => s.trim());
  const invert = /\(inverted\)$/.test(want);
  return { box, typed, want: want.replace(/\s*\(inverted\)$/, '').split(',').map((s) => s.trim()), invert, kind };
});
