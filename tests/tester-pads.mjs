// Simulated gamepads for the tester's browser tests: the page's gamepad list
// is replaced by plain objects that the test drives through window.kvnPads.
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

import { PATIENCE_MS, startHost } from './host.mjs';

export const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--no-first-run'];

export function launch() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS });
}

// Runs in the page before its scripts.
function installPads() {
  const list = [];
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true,
    value() {
      const out = [null, null, null, null];
      for (const p of list) out[p.index] = p;
      return out;
    },
  });
  const fire = (type, gp) => {
    const e = new Event(type);
    e.gamepad = gp;
    window.dispatchEvent(e);
  };
  window.kvnPads = {
    list,
    add({ id = 'Test pad', index = 0, mapping = '', buttons = 4, axes = 2, axisValues = null }) {
      const gp = {
        id, index, mapping, connected: true, timestamp: 0,
        buttons: Array.from({ length: buttons }, () => ({ pressed: false, touched: false, value: 0 })),
        axes: axisValues ? axisValues.slice() : new Array(axes).fill(0),
        vibrationActuator: null,
      };
      const at = list.findIndex((p) => p.index === index);
      if (at >= 0) list.splice(at, 1);
      list.push(gp);
      fire('gamepadconnected', gp);
      return gp;
    },
    remove(index) {
      const at = list.findIndex((p) => p.index === index);
      if (at < 0) return;
      const [gp] = list.splice(at, 1);
      gp.connected = false;
      fire('gamepaddisconnected', gp);
    },
    get(index) { return list.find((p) => p.index === index); },
    // pressed with value 1, or released with value 0; a given value (an
    // analogue trigger) goes with the pressed flag as given
    button(index, b, down, value) {
      const gp = this.get(index);
      const btn = gp.buttons[b];
      btn.pressed = !!down;
      btn.value = value === undefined ? (down ? 1 : 0) : value;
      gp.timestamp += 1;
    },
    axis(index, a, v) {
      const gp = this.get(index);
      gp.axes[a] = v;
      gp.timestamp += 1;
    },
  };
}

// Installs a driven clock on a context that has no page yet: its pages start
// at `t0`, and their time moves only when the test runs the clock, never
// with the machine's. (Paused once a page is there, the clock would have to
// be paused at a time computed before, which a busy machine may have passed.)
export async function drivenClock(context, t0) {
  await context.clock.install({ time: t0 });
  await context.clock.pauseAt(t0);
}

// A page at url with simulated gamepads and, when t0 is given, a driven
// clock: loaded at t0, then moved on by half a second of the page's own time.
export async function openPage(browser, url, { t0 = null, viewport = { width: 1500, height: 1000 } } = {}) {
  const context = await browser.newContext({ viewport });
  if (t0 !== null) await drivenClock(context, t0);
  const page = await context.newPage();
  page.on('close', () => context.close().catch(() => {}));
  page.setDefaultTimeout(PATIENCE_MS);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.addInitScript(installPads);
  await page.goto(url);
  if (t0 !== null) await page.clock.fastForward(500);
  page.kvnErrors = errors;
  return page;
}

// Helpers on a page opened by openPage.
export function pads(page) {
  return {
    add: (desc) => page.evaluate((d) => { kvnPads.add(d); }, desc),
    remove: (index) => page.evaluate((i) => kvnPads.remove(i), index),
    button: (index, b, down, value) => page.evaluate(([i, n, d, v]) => kvnPads.button(i, n, d, v ?? undefined), [index, b, down, value ?? null]),
    axis: (index, a, v) => page.evaluate(([i, n, x]) => kvnPads.axis(i, n, x), [index, a, v]),
    // advances the driven clock by n animation frames
    frames: (n = 1) => page.clock.runFor(16 * n),
    cls: (selector) => page.locator(selector).first().getAttribute('class'),
    text: (selector) => page.locator(selector).first().textContent(),
    // the tag with this label on the picture
    tag: (label) => page.locator('#stage .tag').filter({ has: page.locator('.lbl', { hasText: new RegExp(`^${label.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`) }) }),
  };
}

// One real host and one browser for a test file: started before its tests,
// stopped after them. `open` gives a page of that host with simulated pads.
export function testerSession() {
  let host, browser;
  before(async () => {
    host = await startHost();
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    await host?.stop();
  });
  return { open: (options) => openPage(browser, host.base + '/', options) };
}

// One second of the driven clock. During the countdown it jumps: the
// countdown's timer fires once, then a frame runs. A run stops when frames
// stop for more than 250 ms, so while measuring it jumps 200 ms at a time.
// (Running every 16 ms frame and 1 ms timer of a whole run through the
// driven clock would take minutes.)
export async function driftSecond(page, p) {
  if (await page.evaluate(() => driftRun !== null)) {
    for (let k = 0; k < 5; k++) {
      await page.clock.fastForward(184);
      await p.frames();
    }
    return;
  }
  await page.clock.fastForward(1000);
  await p.frames();
}
