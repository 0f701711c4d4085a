// The language the child picks on the menu is the one the page starts with after a reload.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, newContext, openPage } from './lib/browser.mjs';
import { nodes, openMenu, picture, tagged, tapOn, waitForHook, waitForSound, waitForTree } from './lib/game.mjs';
import { serve } from './lib/site.mjs';

let site;
let browser;
before(async () => { site = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); await site?.stop(); });

const shows = (name) => (t) => nodes(t).some((n) => n.picture === name && n.shown);

test('the language chosen on the menu survives a reload', async () => {
  const context = await newContext(browser, { locale: 'en-US' });
  try {
    const view = await openPage(context);
    await openMenu(view, site.url);
    await tapOn(view, picture('menu/en.png'));
    await waitForTree(view.page, shows('menu/ru.png'), 'the Russian language button');

    await view.page.reload();
    await waitForHook(view.page);
    await waitForTree(view.page, shows('menu/ru.png'), 'the Russian language button after the reload');
    await tapOn(view, picture('menu/main_button_1.png'));
    await tapOn(view, tagged(1771));
    await waitForSound(view.page, 0, (p) => p === 'sounds/ru/numbers/number_1.mp3');
    assert.deepEqual(view.problems, []);
  } finally {
    await context.close();
  }
});

test('the first start speaks the browser\'s language', async () => {
  const context = await newContext(browser, { locale: 'ru-RU' });
  try {
    const view = await openPage(context);
    await view.page.goto(site.url);
    await waitForHook(view.page);
    await waitForTree(view.page, shows('menu/ru.png'), 'the Russian language button');
    assert.equal(await view.page.evaluate(() => document.querySelector('link[rel="manifest"]').getAttribute('href')),
      'manifest-ru.webmanifest');
    assert.deepEqual(view.problems, []);
  } finally {
    await context.close();
  }
});
