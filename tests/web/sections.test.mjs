// Taps on the menu open the numbers section and the game host, and each asks for the
// sounds the desktop's headless player plays after the same taps.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, newContext, openPage } from './lib/browser.mjs';
import { firstGameOfClass, runHeadless } from './lib/desktop.mjs';
import { centre, find, gameOf, openMenu, picture, tagged, tapOn, waitForClass, waitForSound } from './lib/game.mjs';
import { serve } from './lib/site.mjs';

const EPOCH = 1700000000;
let site;
let browser;
before(async () => { site = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); await site?.stop(); });

const tapLines = (taps) => taps.map(([x, y], i) => `${(3.5 + i).toFixed(2)} tap ${x.toFixed(4)} ${y.toFixed(4)}`);

const SECTIONS = [
  {
    name: 'the numbers section', buttons: [picture('menu/main_button_1.png'), tagged(1771)], scene: 'LearnNumbersLayer',
    // The section speaks its first number, whatever the clock.
    expected: (taps) => runHeadless([...tapLines(taps), '8 quit'], [], { epoch: EPOCH }).sounds[0],
  },
  {
    name: 'the game host', buttons: [picture('menu/main_button_3.png')], scene: 'GameMapLayer',
    // The game is drawn at random: the task the desktop speaks when its first game is this one.
    expected: (taps, screen) => firstGameOfClass(gameOf(screen), tapLines(taps), EPOCH).sounds[0],
  },
];

for (const section of SECTIONS) {
  test(`taps open ${section.name} and ask for the sounds the desktop plays`, async () => {
    const context = await newContext(browser);
    try {
      const view = await openPage(context);
      await openMenu(view, `${site.url}?epoch=${EPOCH}`);
      const taps = [];
      for (const button of section.buttons) {
        const at = await tapOn(view, button);
        taps.push(centre(at, find(at, ...button)));
      }
      const screen = await waitForClass(view.page, section.scene);
      const expected = section.expected(taps, screen);
      assert.ok(expected, 'the desktop played nothing after these taps');
      const heard = await waitForSound(view.page, 0, (p) => p === expected);
      assert.ok(heard.every((p) => p.startsWith('sounds/en/')), JSON.stringify(heard));
      assert.deepEqual(view.problems, []);
    } finally {
      await context.close();
    }
  });
}
