// A game answered with the finger: in "compare the numbers" the child drags a sign onto
// the question mark and taps OK; a wrong sign is met with encouragement, the right one
// with praise.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, newContext, openPage } from './lib/browser.mjs';
import { firstGameOfClass, runHeadless } from './lib/desktop.mjs';
import { centre, drag, find, gameOf, nodes, openMenu, picture, sounds, tap, tapOn, text, tree, waitForClass, waitForSound, waitForTree } from './lib/game.mjs';
import { serve } from './lib/site.mjs';

const GAME = 'MaxOrMinNumber';
let site;
let browser;
before(async () => { site = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); await site?.stop(); });

// Opens the game host until its game is the one wanted: a start of the clock at which the
// desktop begins with it is tried first; when the page draws another, Back and in again.
async function openGame(view) {
  const games = picture('menu/main_button_3.png');
  const menu = JSON.parse(runHeadless(['3.5 tree {work}/menu.json', '3.6 quit'], ['menu.json']).files['menu.json']);
  const at = centre(menu, find(menu, ...games));
  const { epoch } = firstGameOfClass(GAME, [`3.5 tap ${at[0].toFixed(4)} ${at[1].toFixed(4)}`], 1700000000);
  await openMenu(view, `${site.url}?epoch=${epoch}`);
  for (let attempt = 0; attempt < 12; attempt++) {
    await tapOn(view, games);
    const host = await waitForTree(view.page, (t) => { try { return gameOf(t); } catch { return false; } }, 'a game');
    if (gameOf(host) === GAME) return;
    await view.page.keyboard.press('Escape');
    await waitForClass(view.page, 'MenuLayer');
  }
  throw new Error(`the game host never began with ${GAME}`);
}

test('a touch drag of a sign onto the question mark answers "compare the numbers"', async () => {
  const context = await newContext(browser);
  try {
    const view = await openPage(context);
    await openGame(view);
    // The game has landed once it speaks its task.
    await waitForSound(view.page, 0, (p) => p.startsWith('sounds/en/games/'));
    await view.page.waitForTimeout(300);
    const t = await tree(view.page);
    const cards = nodes(t).filter((n) => n.class === 'MaxOrMinNumberSignCard');
    const sign = (s) => {
      const card = cards.find((n) => text(n) === s);
      if (!card) throw new Error(`no ${s} card on screen`);
      return centre(t, card);
    };
    const numbers = cards.filter((n) => /^\d+$/.test(text(n))).sort((a, b) => a.box[0] - b.box[0]).map((n) => Number(text(n)));
    assert.equal(numbers.length, 2, 'two numbers to compare');
    const right = numbers[0] < numbers[1] ? '<' : numbers[0] > numbers[1] ? '>' : '=';
    const wrong = right === '<' ? '>' : '<';
    const ok = centre(t, find(t, (n) => n.picture === 'games/btn_ok_icon.png', 'the OK button'));
    const gap = sign('?');

    for (const [answer, reply] of [[wrong, '/phrases/wrong/'], [right, '/phrases/correct/']]) {
      await drag(view, sign(answer), gap, 0.4);
      await view.page.waitForTimeout(400);
      const before = (await sounds(view.page)).length;
      await tap(view, ok);
      await waitForSound(view.page, before, (p) => p.includes(reply));
      await view.page.waitForTimeout(1500);
    }
    assert.deepEqual(view.problems, []);
  } finally {
    await context.close();
  }
});
