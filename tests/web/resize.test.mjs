// A window resized, a tablet turned or the page zoomed: once the size has rested, the game
// is laid out again for the new shape, with no input to wake it, and takes touches there.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, newContext, openPage } from './lib/browser.mjs';
import { nodes, openMenu, picture, tagged, tapOn, waitForSound, waitForTree } from './lib/game.mjs';
import { serve } from './lib/site.mjs';

let site;
let browser;
before(async () => { site = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); await site?.stop(); });

// Every page starts landscape at 1280x768 CSS pixels, a device pixel ratio of one: the
// medium set, laid out 1280x768. The visible size keeps the design height (768) and takes
// the new shape's width, down to the narrowest shape the game is laid out for (4:3).
const SHAPES = [
  { what: 'a narrower window', width: 1024, height: 768, ratio: 1, visible: [1024, 768] },
  { what: 'a wider, lower window', width: 1600, height: 800, ratio: 1, visible: [1536, 768] },
  { what: 'a tablet turned upright', width: 768, height: 1024, ratio: 1, visible: [1024, 768] },
  { what: 'a denser screen of another shape', width: 1024, height: 600, ratio: 2, visible: [1310.72, 768] },
];

async function resizeTo(view, { width, height, ratio }) {
  await view.cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: ratio, mobile: false });
}

const visibleIs = ([w, h]) => (t) => Math.abs(t.visibleSize[0] - w) < 0.5 && Math.abs(t.visibleSize[1] - h) < 0.5;

function buttonInside(t) {
  const [w, h] = t.visibleSize;
  return nodes(t).some((n) => n.class === 'MenuLayer') && nodes(t).some((n) => {
    if (n.picture !== 'menu/main_button_1.png' || !n.shown) return false;
    const [x, y, bw, bh] = n.box;
    return x >= 0 && y >= 0 && x + bw <= w && y + bh <= h;
  });
}

async function openWideMenu(view) {
  const menu = await openMenu(view, site.url);
  assert.deepEqual(menu.visibleSize, [1280, 768]);
}

for (const shape of SHAPES) {
  test(`the menu is laid out again for ${shape.what}`, async () => {
    const context = await newContext(browser);
    try {
      const view = await openPage(context);
      await openWideMenu(view);
      await resizeTo(view, shape);
      // The menu is made again for the new width: its first button stands inside it.
      await waitForTree(view.page, (t) => visibleIs(shape.visible)(t) && buttonInside(t),
        `a menu ${shape.visible.join('x')} with its first button inside, after the resize to ${shape.width}x${shape.height} at ${shape.ratio}x`);
      const canvas = await view.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
      assert.deepEqual(canvas, [shape.width * shape.ratio, shape.height * shape.ratio]);
      assert.deepEqual(view.problems, []);
    } finally {
      await context.close();
    }
  });
}

test('after a resize a tap lands where the new layout put the button', async () => {
  const context = await newContext(browser);
  try {
    const view = await openPage(context);
    await openWideMenu(view);
    await resizeTo(view, SHAPES[0]);
    await waitForTree(view.page, visibleIs(SHAPES[0].visible), 'the scene laid out for the narrower window');
    await tapOn(view, picture('menu/main_button_1.png'));
    await tapOn(view, tagged(1771));
    await waitForSound(view.page, 0, (p) => p === 'sounds/en/numbers/number_1.mp3');
    assert.deepEqual(view.problems, []);
  } finally {
    await context.close();
  }
});
