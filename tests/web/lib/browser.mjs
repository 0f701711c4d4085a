// Debian's chromium, headless, driven through the DevTools protocol by playwright-core
// (which never downloads a browser of its own here: it is given the installed one).
import { accessSync, constants } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

export function findChromium() {
  const named = process.env.COUNT_ALONG_CHROMIUM;
  if (named) return named;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const full = path.join(dir, name);
      try { accessSync(full, constants.X_OK); return full; } catch { /* next */ }
    }
  }
  throw new Error('no chromium on PATH (set COUNT_ALONG_CHROMIUM to its path)');
}

// The flags that keep chromium off this machine's closed network and its first-run pages.
export const ARGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];

export async function launch() {
  return chromium.launch({ executablePath: findChromium(), headless: true, args: ARGS });
}

// A browser with a profile of its own in a folder (some judgements, installability among
// them, are made only there, never in an off-the-record context); returns its one context.
export async function launchWithProfile(folder, { width = 1280, height = 768 } = {}) {
  return chromium.launchPersistentContext(folder, {
    executablePath: findChromium(), headless: true, args: ARGS, viewport: { width, height }, deviceScaleFactor: 1,
  });
}

// A fresh profile with a landscape tablet-like screen: touch, a device pixel ratio of one
// (so a shot has the canvas's pixel size), and the given languages.
export async function newContext(browser, { width = 1280, height = 768, locale = 'en-US', ...rest } = {}) {
  return browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1, hasTouch: true, locale, ...rest });
}

// Opens a page that records every console error, uncaught exception and failed request.
export async function openPage(context) {
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`exception: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()} ${r.failure() && r.failure().errorText}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`); });
  const cdp = await context.newCDPSession(page);
  return { page, cdp, problems };
}
