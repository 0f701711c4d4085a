#!/usr/bin/env node
// The browser page's loading and frame figures, in Debian's chromium headless on
// loopback with the DevTools network held to a 10 Mbit/s link of 40 ms each way.
//
//   node bench/web/bench.mjs [--runs N] [--site DIR] [--json]
//
// Per run, a fresh profile: the first visit (the loading picture's first paint, the
// game's splash, the bytes that came before it), a tap on the menu and the first frame
// drawn after it, 10 s at rest on the menu counting frames, then a second visit answered
// by the service worker. Sizes are read from the built site as the server sends them
// (gzip where it compresses), with the voices of one language as the worker keeps them first.
// Medians over the runs are printed; figures, not limits.
import { gzipSync } from 'node:zlib';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { launch, newContext, openPage } from '../../tests/web/lib/browser.mjs';
import { centre, find, picture, tap, tree, waitForClass, waitForHook } from '../../tests/web/lib/game.mjs';
import { SITE_DIR, serve } from '../../tests/web/lib/site.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : fallback; };
const RUNS = Number(option('--runs', 5));
const SITE = option('--site', SITE_DIR);
const LINK = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };
const COMPRESSED = /\.(html|m?js|css|json|webmanifest|wasm|svg|fnt|txt)$/;

// When the game drew its frames: the test hook's frames() where the game has it, else
// every WebGL or 2D canvas draw call stamped here (the calls of one animation frame make
// one frame). The page's own loading picture draws into no canvas, so it is not counted.
function stampDraws() {
  window.__draws = [];
  const stamp = () => { window.__draws.push(performance.now()); };
  for (const proto of [window.WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean).map((c) => c.prototype)) {
    for (const name of ['drawArrays', 'drawElements', 'clear']) {
      const original = proto[name];
      proto[name] = function (...a) { stamp(); return original.apply(this, a); };
    }
  }
  const c2d = CanvasRenderingContext2D.prototype;
  for (const name of ['putImageData', 'drawImage', 'fillRect']) {
    const original = c2d[name];
    c2d[name] = function (...a) { stamp(); return original.apply(this, a); };
  }
  window.__splashAt = null;
  addEventListener('countalong:splash', () => { window.__splashAt = performance.now(); }, { once: true });
  window.__releases = [];
  addEventListener('touchend', (e) => window.__releases.push(e.timeStamp), true);
}

async function firstVisit(browser, url, size) {
  const context = await newContext(browser, { width: size[0], height: size[1] });
  await context.addInitScript(stampDraws);
  const view = await openPage(context);
  await view.cdp.send('Network.enable');
  await view.cdp.send('Network.emulateNetworkConditions', LINK);
  await view.page.goto(url, { waitUntil: 'commit' });
  await view.page.waitForFunction(() => window.__splashAt !== null, null, { timeout: 60000 });
  const load = await view.page.evaluate(() => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    const splash = window.__splashAt;
    const nav = performance.getEntriesByType('navigation')[0];
    let bytes = nav.transferSize;
    for (const r of performance.getEntriesByType('resource')) if (r.responseEnd <= splash) bytes += r.transferSize;
    return { picture: paint ? paint.startTime : NaN, splash, bytesBeforeSplash: bytes };
  });
  return { context, view, load };
}

// A tap on a menu button at rest, and the first frame drawn after the finger lifts.
async function tapToFrame(view, button) {
  const menu = await waitForClass(view.page, 'MenuLayer');
  const at = centre(menu, find(menu, ...picture(button)));
  await tap(view, at);
  await view.page.waitForTimeout(500);
  return view.page.evaluate(() => {
    const release = window.__releases[window.__releases.length - 1];
    const hook = window.countAlongTest;
    const stamps = hook && hook.frames ? hook.frames() : window.__draws;
    const after = stamps.filter((t) => t >= release);
    return after.length ? after[0] - release : NaN;
  });
}

// Frames drawn in 10 s on the menu at rest, once its buttons have landed.
async function framesAtRest(view) {
  await waitForClass(view.page, 'MenuLayer');
  await view.page.waitForTimeout(3000);
  const from = await view.page.evaluate(() => performance.now());
  await view.page.waitForTimeout(10000);
  return view.page.evaluate((t0) => {
    const hook = window.countAlongTest;
    if (hook && hook.frames) return hook.frames().filter((t) => t >= t0).length;
    const frames = [];
    for (const t of window.__draws.filter((x) => x >= t0)) {
      if (frames.length === 0 || t - frames[frames.length - 1] > 4) frames.push(t);
    }
    return frames.length;
  }, from);
}

async function secondVisit(context, url) {
  const view = await openPage(context);
  await view.cdp.send('Network.enable');
  await view.cdp.send('Network.emulateNetworkConditions', LINK);
  await view.page.goto(url, { waitUntil: 'commit' });
  await view.page.waitForFunction(() => window.__splashAt !== null, null, { timeout: 60000 });
  const at = await view.page.evaluate(() => ({
    splash: window.__splashAt,
    fromWorker: performance.getEntriesByType('navigation')[0].workerStart > 0,
  }));
  await view.page.close();
  return at;
}

// Sizes as served: gzip for what the server compresses, the file itself for the rest.
function servedSizes(site) {
  const listing = JSON.parse(readFileSync(path.join(site, 'files.json'), 'utf8'));
  const files = Array.isArray(listing) ? listing : listing.files;
  const served = (p) => {
    const bytes = readFileSync(path.join(site, p));
    return COMPRESSED.test(p) ? gzipSync(bytes, { level: 6 }).length : bytes.length;
  };
  // What a device on the small set keeps first: everything but the medium pictures and the
  // voices of the language it does not speak (the larger of the two languages); those come after.
  const languages = [...new Set(files.map((f) => /^assets\/sounds\/([^/]+)\//.exec(f.path)?.[1]).filter(Boolean))];
  const forLanguage = (l) => files.filter((f) => !f.path.startsWith('assets/medium/') &&
    !languages.some((o) => o !== l && f.path.startsWith(`assets/sounds/${o}/`)));
  const sum = (list, size) => list.reduce((n, f) => n + size(f), 0);
  const small = languages.map(forLanguage).sort((a, b) => sum(b, (f) => f.size) - sum(a, (f) => f.size))[0] || files;
  const bothLanguages = files.filter((f) => !f.path.startsWith('assets/medium/'));
  return {
    scriptAndWasm: served('count-along.js') + served('count-along.wasm'),
    smallSetRaw: sum(small, (f) => f.size),
    smallSetServed: sum(small, (f) => served(f.path)),
    smallSetBothLanguagesServed: sum(bothLanguages, (f) => served(f.path)),
  };
}

const median = (xs) => { const s = xs.filter(Number.isFinite).sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : NaN; };

async function main() {
  const site = await serve(SITE);
  const browser = await launch();
  const runs = [];
  try {
    for (let i = 0; i < RUNS; i++) {
      const size = [1280, 768];
      const { context, view, load } = await firstVisit(browser, site.url, size);
      const restFrames = await framesAtRest(view);
      const tapMs = await tapToFrame(view, 'menu/main_button_1.png');
      // Back to the menu, at rest again, and into the games: the screen that builds the most.
      await view.page.keyboard.press('Escape');
      await waitForClass(view.page, 'MenuLayer');
      await view.page.waitForTimeout(3000);
      const gamesTapMs = await tapToFrame(view, 'menu/main_button_3.png');
      await view.page.waitForFunction(() => window.countAlongPage.offlineReady, null, { timeout: 120000 });
      await view.page.close();
      const second = await secondVisit(context, site.url);
      await context.close();
      runs.push({ ...load, tapMs, gamesTapMs, restFrames, secondSplash: second.splash, secondFromWorker: second.fromWorker });
      process.stderr.write(`run ${i + 1}: ${JSON.stringify(runs[runs.length - 1])}\n`);
    }
  } finally {
    await browser.close();
    await site.stop();
  }
  const sizes = servedSizes(SITE);
  const figures = {
    loadingPictureMs: median(runs.map((r) => r.picture)),
    splashMs: median(runs.map((r) => r.splash)),
    bytesBeforeSplash: median(runs.map((r) => r.bytesBeforeSplash)),
    smallSetBytesServed: sizes.smallSetServed,
    smallSetBytesRaw: sizes.smallSetRaw,
    smallSetBothLanguagesBytesServed: sizes.smallSetBothLanguagesServed,
    scriptAndWasmGzipBytes: sizes.scriptAndWasm,
    tapToFrameMs: median(runs.map((r) => r.tapMs)),
    gamesTapToFrameMs: median(runs.map((r) => r.gamesTapMs)),
    framesIn10sAtRest: median(runs.map((r) => r.restFrames)),
    secondVisitSplashMs: median(runs.map((r) => r.secondSplash)),
    secondVisitFromWorker: runs.every((r) => r.secondFromWorker),
    runs: runs.length,
  };
  if (args.includes('--json')) { console.log(JSON.stringify(figures, null, 2)); return; }
  const mb = (n) => `${(n / 1e6).toFixed(2)} MB`;
  const ms = (n) => `${n.toFixed(0)} ms`;
  console.log(`Browser page, headless chromium, 10 Mbit/s 40 ms link, medians of ${figures.runs} runs`);
  console.log(`  loading picture (first paint)   ${ms(figures.loadingPictureMs)}`);
  console.log(`  game's splash                   ${ms(figures.splashMs)}`);
  console.log(`  bytes before the splash         ${mb(figures.bytesBeforeSplash)}`);
  console.log(`  everything for the small set    ${mb(figures.smallSetBytesServed)} as served (${mb(figures.smallSetBytesRaw)} of files), one language's voices`);
  console.log(`                                  ${mb(figures.smallSetBothLanguagesBytesServed)} as served with both languages' voices`);
  console.log(`  script and wasm, gzip           ${mb(figures.scriptAndWasmGzipBytes)}`);
  console.log(`  tap to the first new frame      ${ms(figures.tapToFrameMs)}`);
  console.log(`  the same, games button          ${ms(figures.gamesTapToFrameMs)}`);
  console.log(`  frames in 10 s at rest (menu)   ${figures.framesIn10sAtRest}`);
  console.log(`  second visit to the splash      ${ms(figures.secondVisitSplashMs)}${figures.secondVisitFromWorker ? ' (from the service worker)' : ''}`);
}

main().catch((err) => { console.error(`bench/web: ${err.message}`); process.exit(1); });
