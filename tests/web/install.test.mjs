// Adding the game to a tablet's home screen: the manifests name it in both languages,
// ask for full screen in landscape and point at the desktop's own icons; the browser
// finds nothing that keeps the page from being installed.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { PNG } from 'pngjs';
import { launchWithProfile } from './lib/browser.mjs';
import { ROOT, serve } from './lib/site.mjs';

let site;
before(async () => { site = await serve(); });
after(async () => { await site?.stop(); });

async function get(file) {
  const res = await fetch(new URL(file, site.url));
  assert.equal(res.status, 200, `${file}: HTTP ${res.status}`);
  return res;
}

const MANIFESTS = [
  { file: 'manifest.webmanifest', lang: 'en', name: 'Count Along', other: 'Считаем вместе' },
  { file: 'manifest-ru.webmanifest', lang: 'ru', name: 'Считаем вместе', other: 'Count Along' },
];

for (const m of MANIFESTS) {
  test(`${m.file} names the game in both languages and asks for full screen in landscape`, async () => {
    const res = await get(m.file);
    assert.equal(res.headers.get('content-type'), 'application/manifest+json');
    const manifest = await res.json();
    assert.equal(manifest.lang, m.lang);
    assert.equal(manifest.name, m.name);
    assert.equal(manifest.short_name, m.name);
    const otherLang = m.lang === 'en' ? 'ru' : 'en';
    assert.equal(manifest.name_localized[otherLang], m.other);
    assert.equal(manifest.translations[otherLang].name, m.other);
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'landscape');
    assert.equal(manifest.id, './');
    for (const icon of manifest.icons) {
      const bytes = Buffer.from(await (await get(icon.src)).arrayBuffer());
      if (icon.type === 'image/svg+xml') {
        assert.deepEqual(bytes, readFileSync(path.join(ROOT, 'desktop/icons/hicolor/scalable/apps/count-along.svg')));
        continue;
      }
      const png = PNG.sync.read(bytes);
      assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
      assert.deepEqual(bytes, readFileSync(path.join(ROOT, `desktop/icons/hicolor/${icon.sizes}/apps/count-along.png`)), icon.src);
    }
  });
}

test('the browser finds the page installable once its service worker runs', async () => {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'count-along-profile-'));
  const context = await launchWithProfile(profile);
  try {
    const page = context.pages()[0] || await context.newPage();
    await page.goto(site.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null || window.countAlongPage?.offlineReady,
      null, { timeout: 30000 });
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { url, data } = await cdp.send('Page.getAppManifest');
    assert.equal(new URL(url).pathname, '/manifest.webmanifest');
    assert.ok(data.includes('"fullscreen"'));
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});
