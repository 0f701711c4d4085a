// The running game seen through the page's test hook (window.countAlongTest): its scene
// tree in the headless player's format, the sounds it asked for, and touches at places
// given, as in headless scripts, as fractions of the screen from its lower-left corner.

export async function waitForHook(page, timeout = 30000) {
  await page.waitForFunction(() => window.countAlongTest && window.countAlongTest.ready(), null, { timeout });
}

export async function tree(page) {
  return JSON.parse(await page.evaluate(() => window.countAlongTest.tree()));
}

export async function sounds(page) {
  return (await page.evaluate(() => window.countAlongTest.sounds())).map((s) => s.path);
}

// Every node of a tree, depth first; `shown` tells whether it and all above it are
// visible and it is not fully transparent.
export function nodes(t) {
  const out = [];
  (function walk(n, above) {
    n.shown = above && n.visible !== false && n.opacity !== 0;
    out.push(n);
    for (const c of n.children || []) walk(c, n.shown);
  })(t.root, true);
  return out;
}

export function classes(t) {
  return new Set(nodes(t).map((n) => n.class));
}

// Opens the page at url and waits until the game is at its menu; returns that tree.
export async function openMenu(view, url) {
  await view.page.goto(url);
  await waitForHook(view.page);
  return waitForClass(view.page, 'MenuLayer');
}

// Waits until the running scene holds a node of the class; returns that tree.
export async function waitForClass(page, name, timeout = 20000) {
  return waitForTree(page, (t) => classes(t).has(name), `a ${name}`, timeout);
}

// Waits until the running scene's tree passes the test; returns that tree.
export async function waitForTree(page, test, what, timeout = 20000) {
  const end = Date.now() + timeout;
  let last = null;
  while (Date.now() < end) {
    last = await tree(page);
    if (test(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`${what} did not come within ${timeout} ms; the scene holds ${last ? [...classes(last)].join(', ') : 'nothing'}`);
}

// Taps the node that passes the test, once it is on screen (and, for a button sliding in, at rest).
export async function tapOn(view, [test, what], settle = 600) {
  const t = await waitForTree(view.page, (x) => nodes(x).some(test), what);
  await view.page.waitForTimeout(settle);
  const now = await tree(view.page);
  await tap(view, centre(now, find(now, test, what)));
  return now;
}

// The centre of a node's box as fractions of the visible size, from the lower left.
export function centre(t, node) {
  const [w, h] = t.visibleSize;
  const [x, y, bw, bh] = node.box;
  return [(x + bw / 2) / w, (y + bh / 2) / h];
}

// The first node that passes the test; `what` names it in the error when there is none.
export function find(t, test, what = 'the node looked for') {
  const found = nodes(t).filter(test);
  if (found.length === 0) throw new Error(`${what} is not on screen (${[...classes(t)].join(', ')})`);
  return found[0];
}

export const picture = (name) => [(n) => n.picture === name && n.shown, name];
export const tagged = (tag) => [(n) => n.tag === tag && n.shown, `the node tagged ${tag}`];

// The class of the mini-game on a game host's screen.
const HOST_PARTS = new Set(['Scene', 'GameMapLayer', 'GameMenu', 'ImageButton', 'Label', 'Menu', 'Node', 'Sprite']);
export function gameOf(t) {
  const host = find(t, (n) => n.class === 'GameMapLayer', 'the game host');
  const game = (host.children || []).find((c) => !HOST_PARTS.has(c.class));
  if (!game) throw new Error('the game host holds no game');
  return game.class;
}

// The text of a node or of the first of its descendants that has one.
export function text(node) {
  if (node.text) return node.text;
  for (const c of node.children || []) {
    const t = text(c);
    if (t) return t;
  }
  return '';
}

async function toPage(page, [fx, fy]) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { x: b.left, y: b.top, w: b.width, h: b.height };
  });
  return { x: r.x + fx * r.w, y: r.y + (1 - fy) * r.h };
}

// A finger's tap.
export async function tap(view, at) {
  const p = await toPage(view.page, at);
  await view.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y, id: 1 }] });
  await view.page.waitForTimeout(60);
  await view.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// A finger pressed at one place, moved in frame-sized steps and lifted at another.
export async function drag(view, from, to, seconds = 0.4) {
  const a = await toPage(view.page, from);
  const b = await toPage(view.page, to);
  const steps = Math.max(2, Math.round(seconds * 60));
  await view.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: a.x, y: a.y, id: 1 }] });
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await view.page.waitForTimeout(1000 / 60);
    await view.cdp.send('Input.dispatchTouchEvent', {
      type: 'touchMove', touchPoints: [{ x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t, id: 1 }],
    });
  }
  await view.page.waitForTimeout(60);
  await view.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Waits until the sounds asked for since `before` (a count of earlier ones) include one
// that passes the test; returns the new sounds.
export async function waitForSound(page, before, test, timeout = 10000) {
  const end = Date.now() + timeout;
  let heard = [];
  while (Date.now() < end) {
    heard = (await sounds(page)).slice(before);
    if (heard.some(test)) return heard;
    await page.waitForTimeout(100);
  }
  throw new Error(`the sound waited for was not asked for; heard ${JSON.stringify(heard)}`);
}
