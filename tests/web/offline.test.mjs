// After one visit the game plays with the network cut: the service worker answers the
// page, the game's script, its pictures and its voices from what it kept.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, newContext, openPage } from './lib/browser.mjs';
import { picture, sounds, tagged, tapOn, waitForClass, waitForHook, waitForSound } from './lib/game.mjs';
import { serve } from './lib/site.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

test('after one visit, a reload with the network cut still plays', async () => {
  const site = await serve();
  const context = await newContext(browser);
  try {
    const view = await openPage(context);
    await view.page.goto(site.url);
    await waitForHook(view.page);
    await waitForClass(view.page, 'MenuLayer');
    await view.page.waitForFunction(() => window.countAlongPage.offlineReady, null, { timeout: 60000 });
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
