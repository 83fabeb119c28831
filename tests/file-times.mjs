// A node:test reporter that lists, once the run is over, each test file with
// the time it took from start to end (its process, hooks and tests), the
// slowest first: where a run's time went (scripts/node-tests).
import path from 'node:path';

export default async function* fileTimes(source) {
  const times = [];
  for await (const { type, data } of source) {
    // A file's own entry carries its path as its name.
    if (type === 'test:complete' && data.file && data.name === data.file) times.push([data.file, data.details.duration_ms]);
  }
  if (!times.length) return;
  times.sort((a, b) => b[1] - a[1]);
  yield 'time per test file:\n';
  for (const [file, ms] of times) yield `  ${(ms / 1000).toFixed(1).padStart(7)} s  ${path.relative(process.cwd(), file)}\n`;
}
