// After one visit the game plays with the network cut: the service worker answers the
// page, the game's script, its pictures and its voices from what it kept.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launch, newContext, openPage } from './lib/browser.mjs';
import { openMenu, picture, sounds, tagged, tapOn, waitForClass, waitForHook, waitForSound } from './lib/game.mjs';
import { SITE_DIR, serve } from './lib/site.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

test('after one visit, a reload with the network cut still plays', async () => {
  const site = await serve();
  const context = await newContext(browser);
  try {
    const view = await openPage(context);
    await openKept(view, site.url);
    const kept = await view.page.evaluate(() => window.countAlongPage.kept);
    assert.equal(kept.failed, 0);

    // The server goes away and the browser is told it is offline.
    await site.stop();
    await context.setOffline(true);
    view.problems.length = 0;
    await view.page.reload();
    await waitForHook(view.page);
    await waitForClass(view.page, 'MenuLayer');
    const before = (await sounds(view.page)).length;
    await tapOn(view, picture('menu/main_button_1.png'));
    await tapOn(view, tagged(1771));
    await waitForClass(view.page, 'LearnNumbersLayer');
    await waitForSound(view.page, before, (p) => p === 'sounds/en/numbers/number_1.mp3');
    assert.deepEqual(view.problems, []);
  } finally {
    await context.close();
    await site.stop();
  }
});

// Opens the page at its menu and waits until the service worker has kept the files it plays with.
async function openKept(view, url) {
  await openMenu(view, url);
  await view.page.waitForFunction(() => window.countAlongPage.offlineReady, null, { timeout: 60000 });
}

// The site paths the service worker keeps.
function keptPaths(page) {
  return page.evaluate(async () => (await (await caches.open('count-along')).keys())
    .map((r) => new URL(r.url).pathname.replace(/^\//, '')));
}

test('the worker keeps the voices of the language played, then the other\'s, so a switch made offline still speaks', async () => {
  const site = await serve();
  const context = await newContext(browser, { locale: 'en-US' });
  try {
    const view = await openPage(context);
    await openKept(view, site.url);
    let kept = await keptPaths(view.page);
    assert.ok(kept.includes('assets/sounds/en/numbers/number_2.mp3'), 'an English voice not played yet is kept');
    await view.page.waitForFunction(() => window.countAlongPage.keptEveryLanguage, null, { timeout: 60000 });
    kept = await keptPaths(view.page);
    assert.ok(kept.includes('assets/sounds/ru/numbers/number_2.mp3'), 'the Russian voices come behind');
    assert.equal((await view.page.evaluate(() => window.countAlongPage.kept)).failed, 0);

    // Offline, Russian chosen on the menu: its voices are answered from what was kept.
    await site.stop();
    await context.setOffline(true);
    const failedVoices = [];
    view.page.on('requestfailed', (r) => { if (r.url().includes('/sounds/')) failedVoices.push(r.url()); });
    await tapOn(view, picture('menu/en.png'));
    const before = (await sounds(view.page)).length;
    await tapOn(view, picture('menu/main_button_1.png'));
    await tapOn(view, tagged(1771));
    await waitForSound(view.page, before, (p) => p === 'sounds/ru/numbers/number_1.mp3');
    assert.deepEqual(failedVoices, []);
    assert.deepEqual(view.problems, []);
  } finally {
    await context.close();
    await site.stop();
  }
});

// A new build as the build writes it: changed files and their new hashes in files.json.
function rebuild(dir, changes) {
  const listing = JSON.parse(readFileSync(path.join(dir, 'files.json'), 'utf8'));
  for (const [file, extra] of Object.entries(changes)) {
    appendFileSync(path.join(dir, file), extra);
    const entry = listing.files.find((f) => f.path === file);
    const bytes = readFileSync(path.join(dir, file));
    entry.size = bytes.length;
    entry.hash = createHash('sha256').update(bytes).digest('hex').slice(0, 16);
  }
  writeFileSync(path.join(dir, 'files.json'), JSON.stringify(listing));
}

test('a new build is played from the visit after the one that finds it, page and program together', async () => {
  const dir = mkdtempSync(path.join(os.tmpdir(), 'count-along-site-'));
  cpSync(SITE_DIR, dir, { recursive: true });
  const site = await serve(dir);
  const context = await newContext(browser);
  const visit = async (view) => {
    await openKept(view, site.url);
    // What this visit runs, not what the worker keeps by now.
    return view.page.evaluate(() => ({
      page: new XMLSerializer().serializeToString(document).includes('second build'),
      program: window.secondBuild === true,
    }));
  };
  try {
    const view = await openPage(context);
    assert.deepEqual(await visit(view), { page: false, program: false });
    rebuild(dir, { 'index.html': '<!-- second build -->\n', 'count-along.js': '\nwindow.secondBuild = true;\n' });
    // This visit still runs what was kept, and finds the new build behind it ...
    assert.deepEqual(await visit(view), { page: false, program: false });
    // ... which the next one runs, both files of it.
    assert.deepEqual(await visit(view), { page: true, program: true });
    assert.deepEqual(view.problems, []);
  } finally {
    await context.close();
    await site.stop();
    rmSync(dir, { recursive: true, force: true });
  }
});
