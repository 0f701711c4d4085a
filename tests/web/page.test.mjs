// The page as a child first meets it: the loading picture at once, then the game's
// splash and menu, with nothing going wrong on the way.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, newContext, openPage } from './lib/browser.mjs';
import { runHeadless } from './lib/desktop.mjs';
import { classes, find, openMenu, tree, waitForClass, waitForHook } from './lib/game.mjs';
import { differingShare } from './lib/pictures.mjs';
import { serve } from './lib/site.mjs';

let site;
let browser;
before(async () => { site = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); await site?.stop(); });

test('the loading picture and its bar show before any script runs', async () => {
  const context = await newContext(browser, { javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(site.url);
  for (const part of ['#loader', '#loader .ladder', '#loader .track', '#loader-fill']) {
    const box = await page.locator(part).boundingBox();
    assert.ok(box && box.width > 0 && box.height > 0, `${part} is not shown`);
  }
  const look = await page.evaluate(() => {
    const s = getComputedStyle(document.getElementById('loader'));
    return { image: s.backgroundImage, opacity: s.opacity };
  });
  assert.match(look.image, /gradient/);
  assert.equal(look.opacity, '1');
  await context.close();
});

test('the page loads with no console error, shows the splash, then the menu', async () => {
  const context = await newContext(browser);
  const view = await openPage(context);
  await view.page.goto(site.url);
  await waitForHook(view.page);
  const first = await tree(view.page);
  assert.ok(classes(first).has('SplashscreenLayer') || classes(first).has('MenuLayer'),
    `the first scene holds ${[...classes(first)].join(', ')}`);
  await waitForClass(view.page, 'MenuLayer');
  await view.page.waitForFunction(() => !document.getElementById('loader'));
  assert.deepEqual(view.problems, []);
  await context.close();
});

// On a slow link the wasm comes after the splash's files the page preloads: each of them is
// still fetched once, and the first launch finds them all (no further asking for one).
test('on a slow link each of the splash\'s files is fetched once, all before the splash', async () => {
  const context = await newContext(browser);
  const view = await openPage(context);
  await view.cdp.send('Network.enable');
  await view.cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
  const requested = [];
  view.page.on('request', (r) => requested.push(new URL(r.url()).pathname.replace(/^\//, '')));
  const preloaded = [];
  view.page.on('domcontentloaded', async () => {
    preloaded.push(...await view.page.evaluate(() => [...document.querySelectorAll('link[rel="preload"][href^="assets/"]')]
      .map((l) => l.getAttribute('href'))));
  });
  await view.page.goto(site.url);
  await waitForHook(view.page, 60000);
  const atSplash = requested.slice();
  await waitForClass(view.page, 'MenuLayer');
  assert.ok(preloaded.length > 0, 'the page preloads the splash\'s files');
  for (const file of preloaded) {
    assert.equal(requested.filter((p) => p === file).length, 1, `${file} is fetched once`);
    assert.ok(atSplash.includes(file), `${file} came before the splash`);
  }
  assert.deepEqual(view.problems, []);
  await context.close();
});

// At 800 x 480 (the small set) the browser draws some pictures half a pixel off the
// desktop's, and its linear filtering softens their edges (3.4 % of the pixels): there the
// shots are compared as averages of 4 x 4 squares, which softness leaves alike (0.03 %)
// and the smallest missing picture, the language button, does not (3.2 %).
const SHOTS = [
  { size: [1280, 768], block: 1, most: 0.03 },
  { size: [800, 480], block: 4, most: 0.01 },
];

for (const { size, block, most } of SHOTS) {
  test(`the menu looks as the desktop draws it at ${size.join('x')}`, async () => {
    const desktop = runHeadless(['4 shot {work}/menu.png', '4.1 quit'], ['menu.png'], { size }).files['menu.png'];
    const context = await newContext(browser, { width: size[0], height: size[1] });
    const view = await openPage(context);
    const menu = await openMenu(view, site.url);
    assert.deepEqual(menu.visibleSize, size);
    find(menu, (n) => n.picture === 'menu/main_button_1.png');
    await view.page.waitForTimeout(1500);  // the buttons have landed
    const shot = await view.page.screenshot();
    const share = differingShare(desktop, shot, { block });
    assert.ok(share < most, `${(share * 100).toFixed(1)} % of the pixels differ from the desktop's shot`);
    await context.close();
  });
}
