// The apps shelf's icon from a server: a JPEG is decoded by the browser and shown in its
// box on the menu; bytes that only pose as a JPEG are refused, the big ones before the
// browser's decoder sees them, and the menu plays on.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PNG } from 'pngjs';
import { launch, newContext, openPage } from './lib/browser.mjs';
import { nodes, openMenu, picture, tagged, tapOn, tree, waitForClass, waitForTree } from './lib/game.mjs';
import { serve } from './lib/site.mjs';

const ICON = 'shelf-icon.jpg';
const COLOUR = [200, 60, 30];  // three channels apart, so a swapped order shows
const SIZE = [180, 120];

let site;
let browser;
let jpeg;
before(async () => {
  site = await serve();
  browser = await launch();
  // A real JPEG, encoded by the browser (no decoder of the page's has made it).
  const context = await browser.newContext();
  const page = await context.newPage();
  jpeg = Buffer.from(await page.evaluate(async ([[w, h], [r, g, b]]) => {
    const canvas = new OffscreenCanvas(w, h);
    const c = canvas.getContext('2d');
    c.fillStyle = `rgb(${r}, ${g}, ${b})`;
    c.fillRect(0, 0, w, h);
    const blob = await canvas.convertToBlob({ type: 'image/jpeg', quality: 0.95 });
    return [...new Uint8Array(await blob.arrayBuffer())];
  }, [SIZE, COLOUR]));
  await context.close();
});
after(async () => { await browser?.close(); await site?.stop(); });

// The JPEG with its frame header saying width x height.
function claiming(bytes, width, height) {
  const out = Buffer.from(bytes);
  for (let i = 2; i + 9 < out.length; i++) {
    if (out[i] === 0xFF && out[i + 1] === 0xC0) {
      out.writeUInt16BE(height, i + 5);
      out.writeUInt16BE(width, i + 7);
      return out;
    }
  }
  throw new Error('the JPEG has no baseline frame header');
}

// A frame header saying 257 x 257, then an SVG that asks to be drawn 23200 pixels a side.
const svgBehindJpegHeader = () => Buffer.concat([Buffer.from([0xFF, 0xD8, 0xFF, 0xC0, 0x01, 0x01, 0x08, 0x01, 0x01, 0x01, 0x01]),
  Buffer.from('<svg width="23200" height="23200" xmlns="http://www.w3.org/2000/svg"><rect width="9" height="9"/></svg>')]);

const CASES = [
  { name: 'a JPEG is shown in the icon box', body: () => jpeg, shown: true, decoded: true },
  { name: 'an SVG behind a JPEG header is refused by the decoder', body: svgBehindJpegHeader, shown: false, decoded: true },
  { name: 'a JPEG saying 5000 x 5000 is refused before any decoder', body: () => claiming(jpeg, 5000, 5000), shown: false, decoded: false },
];

// A page whose shelf fetches its icon from the test server.
async function openWithIcon(body) {
  const context = await newContext(browser);
  const view = await openPage(context);
  const served = { icon: false };
  // On the context, not the page: the service worker fetches the icon once it has come.
  await context.route(/\/assets\/json\/en\.json$/, async (route) => {
    const table = await (await route.fetch()).json();
    table.APPS_SHELF_ICON_URL_ANDROID = `${site.url}${ICON}`;
    await route.fulfill({ json: table });
  });
  await context.route(new RegExp(`/${ICON}$`), async (route) => {
    await route.fulfill({ body, contentType: 'image/jpeg' });
    served.icon = true;
  });
  // Which bytes reached the browser's decoder.
  await view.page.addInitScript(() => {
    const decode = window.createImageBitmap;
    window.decodedPictures = [];
    window.createImageBitmap = function (source, ...rest) {
      window.decodedPictures.push(source instanceof Blob ? source.size : -1);
      return decode.call(this, source, ...rest);
    };
  });
  await openMenu(view, site.url);
  return { context, view, served };
}

const iconOf = (t) => nodes(t).find((n) => n.class === 'ImageButton' && n.shown && /img\.png$/.test(n.picture || ''));

for (const c of CASES) {
  test(`the shelf's icon: ${c.name}`, async () => {
    const body = c.body();
    const { context, view, served } = await openWithIcon(body);
    try {
      if (c.shown) {
        // In the lower-left corner, once the menu has come to rest.
        const t = await waitForTree(view.page, (x) => iconOf(x)?.box[0] === 0 && iconOf(x).box[1] === 0, 'the icon');
        const [, , w, h] = iconOf(t).box;
        const side = t.visibleSize[1] * 0.171875;  // the icon's box
        assert.ok(Math.abs(w - side) < 0.5 && Math.abs(h - side * SIZE[1] / SIZE[0]) < 0.5, `the icon is ${w}x${h}`);
        const shot = PNG.sync.read(await view.page.screenshot());
        const at = 4 * (Math.round(t.visibleSize[1] - h / 2) * shot.width + Math.round(w / 2));
        const seen = [...shot.data.subarray(at, at + 3)];
        assert.ok(seen.every((v, i) => Math.abs(v - COLOUR[i]) <= 12), `the icon's middle is ${seen}`);
      } else {
        const end = Date.now() + 10000;
        while (!served.icon && Date.now() < end) await view.page.waitForTimeout(100);
        assert.ok(served.icon, 'the icon was never asked for');
        await view.page.waitForTimeout(1500);  // time enough to decode and show it
        assert.equal(iconOf(await tree(view.page)), undefined, 'the refused icon is shown');
        // The menu plays on.
        await tapOn(view, picture('menu/main_button_1.png'));
        await tapOn(view, tagged(1771));
        await waitForClass(view.page, 'LearnNumbersLayer');
      }
      const decoded = await view.page.evaluate(() => window.decodedPictures);
      assert.deepEqual(decoded, c.decoded ? [body.length] : []);
      assert.deepEqual(view.problems, []);
    } finally {
      await context.close();
    }
  });
}
