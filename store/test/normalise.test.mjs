// How a wording is read before it is matched: hints, pairs, clipped words
// and slips, on the matcher's own modules.
import test from 'node:test';
import assert from 'node:assert/strict';
import { clippedFrom, compact, fold, plainWords, slipLimit, splitHints } from '../src/match/normalise.js';
import { CLEAR_MARKS, CLEAR_TEXTS, GLOSSARY } from '../src/match/glossary.js';

test('hints: device words are dropped, a setting is kept, other words are read with the main ones', () => {
  const cases = [
    // typed, main words, setting, hinted
    ['Yaw (twist)', 'Yaw', '', false],
    ['Strafe - left hat', 'Strafe', '', false],
    ['pitch - stick fwd/bk', 'pitch', '', false],
    ['twist = yaw', 'yaw', '', false],
    ['lights (ground vehicle)', 'lights', 'vehicle', true],
    ['Fire (hold)', 'Fire hold', '', true],
    ['Cycle Lock - Hostiles - Back', 'Cycle Lock Hostiles Back', '', false],
    // nothing but device words: the text means itself
    ['twist', 'twist', '', false],
    // a modifier held with the control, in brackets, after a colon or joined by "+"
    ['fire missiles [mod]', 'fire missiles', '', false],
    ['shift: next hostile', 'next hostile', '', false],
    ['shift + fire missiles', 'fire missiles', '', false],
    ['scan + modifier', 'scan', '', false],
    ['power +', 'power +', '', false],
  ];
  for (const [typed, main, setting, hinted] of cases) {
    const h = splitHints(typed);
    assert.deepEqual([plainWords(h.main), h.setting, h.hinted], [plainWords(main), setting, hinted], typed);
  }
});

test('clipped words keep their start or most of their consonants; slips only in longer words', () => {
  for (const [short, long, yes] of [
    ['trgt', 'target', true], ['shld', 'shield', true], ['misl', 'missile', true], ['prev', 'previous', true],
    ['wpn', 'weapon', true], ['src', 'selfdestruct', false], ['acc', 'acceleration', false], ['gear', 'gear', false],
    ['ms', 'missile', false],
  ]) assert.equal(clippedFrom(short, long), yes, `${short} ${long}`);
  assert.deepEqual(['gear', 'roll', 'brake', 'quantom', 'misssiles'].map(slipLimit), [0, 0, 1, 1, 2]);
});

test('folding and the glossary: accents, other alphabets\' letters, what "chaff" and a dash mean', () => {
  assert.equal(fold('Ça Gêne Straße'), 'ca gene strasse');
  assert.equal(plainWords('grp2 + mobi glass'), 'grp 2 plus mobiglas');
  assert.deepEqual(['E.S.P. toggle', 'Q.T', 'v0.5'].map(plainWords), ['esp toggle', 'qt', 'v 0 5']);
  // Chaff is the noise countermeasure; the decoys are the flares.
  assert.deepEqual([GLOSSARY.chaff, GLOSSARY.flares], ['noise', 'decoy']);
  for (const t of ['-', '—', '--', '...', 'x']) assert.equal(CLEAR_MARKS.test(t), t !== 'x', t);
  for (const t of ['none', 'unbound', 'nothing', 'free']) assert.ok(CLEAR_TEXTS.includes(t), t);
});

test('the quick compact form of a text is its whole reading\'s, for every action\'s text and signs read as words', async () => {
  const { kitChoices } = await import('../src/kitdata.js');
  const texts = ['Shield power +', 'Speed -', 'Zoom in (3rd person view)', 'Hold & Release', 'mobi glass', 'Mobi Glass',
    'E.S.P. toggle', 'Pitch/Yaw', 'Ça va', 'fwd/bk', "Pilot's seat"];
  for (const ch of kitChoices()) texts.push(ch.label, ch.action || '', ch.game || '', ...(ch.alias || []));
  for (const t of texts) assert.equal(compact(t), plainWords(t).replace(/[^a-z0-9]+/g, ''), t);
});

test('the tables the store\'s build ships read back as the matcher works them out', async () => {
  const { loadKits, generatorData } = await import('../src/kitdata.js');
  const { matchTables, makeMatcher } = await import('../src/match/score.js');
  const kit = (await loadKits()).find((k) => k.id === 'x56');
  const data = generatorData(kit);
  const shipped = JSON.parse(JSON.stringify(matchTables(data)));
  const values = { [Object.keys(data.controls)[0]]: 'prev trgt', [Object.keys(data.controls)[1]]: 'quantom drive' };
  assert.deepEqual(makeMatcher(data, shipped).review(values), makeMatcher(data).review(values));
});
