// The app window as the host opens it, in Debian's Chromium: a headless
// window on a 1280 x 800 screen whose work area is 1280 x 760 (a task bar
// of 40 px). The first window fits the work area; a size the player gives
// the window is the size of the next one (Chromium records it in the
// profile, and the host reads the record).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { chromium } from 'playwright-core';

import { makeSandbox, ROOT, startHost, waitForExit } from './host.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The sandbox's "chromium": logs the host's arguments, then starts the real
// one headless on the small screen, reachable over the DevTools protocol.
function browserOnASmallScreen(sandbox) {
  const log = path.join(sandbox.dir, 'chromium.log');
  fs.writeFileSync(path.join(sandbox.bin, 'chromium'), `#!/bin/sh
export PATH=/usr/bin:/bin
printf '%s\\n' "$@" >> '${log}'
printf -- '--\\n' >> '${log}'
exec /usr/bin/chromium --headless=new --no-sandbox --disable-gpu --disable-background-networking \\
  --disable-component-update --screen-info='{1280x800 workAreaBottom=40}' --remote-debugging-port=0 "$@"
`, { mode: 0o755 });
  return () => fs.readFileSync(log, 'utf8').split('--\n').filter(Boolean).map((run) => run.trim().split('\n'));
}

// The window the host opened, once its page has fitted it.
async function appWindow(profile) {
  const portFile = path.join(profile, 'DevToolsActivePort');
  for (let i = 0; i < 600 && !fs.existsSync(portFile); i++) await sleep(50);
  const port = fs.readFileSync(portFile, 'utf8').split('\n')[0];
  const browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`);
  let page;
  for (let i = 0; i < 600 && !page; i++) {
    page = browser.contexts().flatMap((c) => c.pages()).find((p) => p.url().startsWith('http://127.0.0.1'));
    if (!page) await sleep(50);
  }
  await page.waitForFunction(() => document.readyState === 'complete');
  const cdp = await page.context().newCDPSession(page);
  const { windowId } = await cdp.send('Browser.getWindowForTarget');
  const bounds = async () => (await cdp.send('Browser.getWindowBounds', { windowId })).bounds;
  return { browser, page, cdp, windowId, bounds };
}

test('a first window fits a small screen; the size the player gives it is kept', async () => {
  const sandbox = makeSandbox();
  const runs = browserOnASmallScreen(sandbox);
  const profile = path.join(sandbox.env.LOCALAPPDATA, 'Korvane', 'WebView');
  let host;
  try {
    host = await startHost({ binary: 'korvane_shorttime', sandbox });
    let win = await appWindow(profile);
    assert.ok(runs()[0].includes('--window-size=1420,960'), 'a first window asks for the usual size');
    await win.page.waitForFunction(() => outerWidth <= screen.availWidth && outerHeight <= screen.availHeight);
    assert.deepEqual(await win.page.evaluate(() => [screen.availWidth, screen.availHeight]), [1280, 760]);
    const fitted = await win.bounds();
    assert.deepEqual([fitted.width, fitted.height], [1280, 760]);
    // "Save report" is in view
    const report = await win.page.locator('#btnReport').boundingBox();
    assert.ok(report.x + report.width <= 1280 && report.y + report.height <= 760, JSON.stringify(report));

    // The player makes the window smaller, then closes it: the host ends.
    await win.cdp.send('Browser.setWindowBounds', { windowId: win.windowId, bounds: { width: 1000, height: 700 } });
    await win.page.waitForFunction(() => outerWidth === 1000 && outerHeight === 700);
    const closing = (await win.browser.newBrowserCDPSession()).send('Browser.close').catch(() => {});
    await closing;
    assert.equal(await waitForExit(host.child, 30000), 0);

    // The next start names the size Chromium kept for the window, and it comes back as the player left it.
    fs.rmSync(path.join(profile, 'DevToolsActivePort'), { force: true });
    host = await startHost({ binary: 'korvane_shorttime', sandbox });
    win = await appWindow(profile);
    assert.equal(runs()[1].find((a) => a.startsWith('--window-size=')), '--window-size=1000,700', runs()[1].join(' '));
    const again = await win.bounds();
    assert.deepEqual([again.width, again.height], [1000, 700]);
    await (await win.browser.newBrowserCDPSession()).send('Browser.close').catch(() => {});
    assert.equal(await waitForExit(host.child, 30000), 0);
  } finally {
    host?.child.kill('SIGKILL');
    await endBrowser(profile);
    sandbox.cleanup();
  }
});

// A browser the host started may outlive a killed host (a host in a
// process namespace of its own takes it along): it is ended by the process
// id its profile's lock names, once that process is seen to be it.
async function endBrowser(profile) {
  let pid;
  try {
    pid = Number(fs.readlinkSync(path.join(profile, 'SingletonLock')).split('-').pop());
    if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(profile)) return;
  } catch {
    return;
  }
  try { process.kill(pid, 'SIGKILL'); } catch { return; }
  for (let i = 0; i < 200; i++) {
    try { process.kill(pid, 0); } catch { return; }
    await sleep(50);
  }
}
