// Small pure pieces of the page in Node: the system words of both systems,
// whether bytes hold a PDF, the drift test's verdict on frame rates, and
// fitting the app window to the screen's work area.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { WORDS, words } from '../api/system.js';
import { hasPdfHeader } from '../bindings/pdf-header.js';
import { fitWindow } from '../shell/window-fit.js';
import { frameVerdict } from '../tester/measures.js';

test('each system has every text, and the Linux ones name no Windows program or place', () => {
  assert.deepEqual(Object.keys(WORDS.linux).sort(), Object.keys(WORDS.windows).sort());
  for (const [key, text] of Object.entries(WORDS.linux)) {
    assert.doesNotMatch(text, /Windows|Edge|Acrobat|OneDrive|D:\\/, key);
    assert.notEqual(text, WORDS.windows[key], key);
  }
  // without a host's answer, the Windows texts stand
  assert.equal(words(), WORDS.windows);
});

test('a PDF is known by "%PDF-" within its first 1024 bytes', () => {
  const bytes = (text) => new TextEncoder().encode(text);
  const cases = [
    ['%PDF-1.7\n', true],
    ['\n\n  %PDF-1.4', true],
    [' '.repeat(1019) + '%PDF-', true],
    [' '.repeat(1020) + '%PDF-', false],
    ['%PDF 1.7', false],
    ['hello', false],
    ['', false],
  ];
  for (const [text, want] of cases) assert.equal(hasPdfHeader(bytes(text)), want, JSON.stringify(text.slice(0, 12)));
  assert.equal(hasPdfHeader(bytes('%PDF-1.7').buffer), true, 'an ArrayBuffer too');
  assert.equal(hasPdfHeader(null), false);
});

test('frame rates of a drift run: fast is silent, slow gets a note, too few frames stop it', () => {
  const cases = [
    // frames, span ms, longest gap ms, stop, note
    [300, 5000, 34, false, null],
    [100, 5000, 60, false, null],
    [99, 5000, 120, false, /^Frames came slowly during the test \(about 20 a second, up to 120 ms apart\), so each axis was read only 99 times/],
    [11, 5284, 950, false, /^Frames came slowly during the test \(about 2 a second, up to 950 ms apart\), so each axis was read only 11 times and short twitches may be missed\. Close other programs \(the game too, if it runs\) and keep Korvane in front, then run the test again for a surer result\.$/],
    [4, 6000, 1500, true, /^Drift test stopped: frames came too slowly to judge the axes \(fewer than one a second, up to 1500 ms apart\)\. Close other programs/],
  ];
  for (const [frames, span, gap, stops, note] of cases) {
    const v = frameVerdict(frames, span, gap);
    const what = `${frames} frames in ${span} ms`;
    assert.equal(Boolean(v.stop), stops, what);
    if (stops) assert.match(v.stop, note, what);
    else if (note) assert.match(v.note, note, what);
    else assert.equal(v.note, '', what);
  }
});

test('the app window is fitted into the work area only when it is larger', () => {
  const win = (w, h, aw, ah) => {
    const calls = [];
    return {
      calls, outerWidth: w, outerHeight: h,
      screen: { availWidth: aw, availHeight: ah, availLeft: 0, availTop: 32 },
      moveTo: (x, y) => calls.push(['moveTo', x, y]), resizeTo: (x, y) => calls.push(['resizeTo', x, y]),
    };
  };
  const small = win(1420, 960, 1280, 768);
  assert.equal(fitWindow(small), true);
  assert.deepEqual(small.calls, [['moveTo', 0, 32], ['resizeTo', 1280, 768]]);
  const tall = win(1200, 960, 1920, 800);
  fitWindow(tall);
  assert.deepEqual(tall.calls, [['moveTo', 0, 32], ['resizeTo', 1200, 800]]);
  for (const fits of [win(1420, 960, 1920, 1040), win(0, 0, 1280, 768), win(1420, 960, 0, 0)]) {
    assert.equal(fitWindow(fits), false);
    assert.deepEqual(fits.calls, []);
  }
});
