// The service worker: answers every request of the site from its cache first, so a
// second visit starts without waiting for the network and a visit without one still
// plays. The page and the game's script are kept when the worker installs; the rest
// (the pictures of the asset set this device uses, the voices of the languages it
// plays in, fonts and texts) when the page asks, once its splash is up, on every visit;
// the other languages' voices when the page asks again behind that. files.json, written
// by the build, lists every file with a hash: a file whose hash changed since the last
// visit is fetched anew (so the visit after a new build runs it), one that left the
// build is dropped. Nothing is fetched behind the game while it starts.
'use strict';

const CACHE = 'count-along';
const LIST = 'files.json';
const SHELL = ['index.html', 'page.js', 'count-along.js', 'count-along.wasm',
  'manifest.webmanifest', 'manifest-ru.webmanifest', 'icons/count-along.svg', 'icons/count-along-32.png'];
const SETS = ['small', 'medium'];
// One program in two files: a new one is kept only once both have come.
const PROGRAM = ['count-along.js', 'count-along.wasm'];
const PARALLEL = 6;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(SHELL.map((path) =>
    fetch(path, { cache: 'no-cache' }).then((r) => (r.ok ? cache.put(path, r) : null)).catch(() => null))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const req = event.request;
  if (req.method !== 'GET') return;
  const url = new URL(req.url);
  if (url.origin !== self.location.origin || !url.pathname.startsWith(scopePath())) return;
  event.respondWith(answer(req, url));
});

self.addEventListener('message', (event) => {
  const msg = event.data || {};
  if (msg.type !== 'keep') return;
  const client = event.source;
  event.waitUntil(keep(Array.isArray(msg.sets) ? msg.sets : [], Array.isArray(msg.languages) ? msg.languages : [])
    .then((kept) => client && client.postMessage(Object.assign({ type: 'kept', languages: msg.languages || [] }, kept)))
    .catch((err) => client && client.postMessage({ type: 'keep-failed', message: String(err && err.message) })));
});

function scopePath() {
  return new URL(self.registration.scope).pathname;
}

// The site-relative path of a URL: the key the cache keeps it under.
function keyOf(url) {
  const path = url.pathname.slice(scopePath().length);
  return path === '' || path.endsWith('/') ? path + 'index.html' : path;
}

async function answer(req, url) {
  const cache = await caches.open(CACHE);
  const key = req.mode === 'navigate' ? 'index.html' : keyOf(url);
  const hit = await cache.match(key);
  if (hit) return req.headers.has('range') ? slice(hit, req.headers.get('range')) : hit;
  const res = await fetch(req);
  // A partial answer (a range of a sound) cannot be kept; the whole file is kept by keep().
  if (res.ok && res.status === 200 && !req.headers.has('range')) await cache.put(key, res.clone());
  return res;
}

// The bytes a Range header asks for, out of a whole kept answer.
async function slice(whole, range) {
  const m = /^bytes=(\d*)-(\d*)$/.exec(range.trim());
  const body = await whole.arrayBuffer();
  const size = body.byteLength;
  let start = m && m[1] !== '' ? Number(m[1]) : NaN;
  let end = m && m[2] !== '' ? Number(m[2]) : size - 1;
  if (m && m[1] === '' && m[2] !== '') { start = Math.max(0, size - Number(m[2])); end = size - 1; }
  if (!m || !(start >= 0) || start >= size || end < start) {
    return new Response(null, { status: 416, headers: { 'Content-Range': `bytes */${size}` } });
  }
  end = Math.min(end, size - 1);
  const headers = new Headers(whole.headers);
  headers.set('Content-Range', `bytes ${start}-${end}/${size}`);
  headers.set('Content-Length', String(end - start + 1));
  return new Response(body.slice(start, end + 1), { status: 206, headers });
}

// files.json as a map from site path to hash. The build writes a list of
// {path, size, hash}; a map from path to {size, hash} is read as well.
function filesOf(listing) {
  const entries = Array.isArray(listing) ? listing : (listing && (listing.files || listing));
  const out = new Map();
  if (Array.isArray(entries)) {
    for (const e of entries) if (e && typeof e.path === 'string') out.set(e.path.replace(/^\.?\//, ''), String(e.hash || e.size));
  } else if (entries && typeof entries === 'object') {
    for (const [path, e] of Object.entries(entries)) out.set(path.replace(/^\.?\//, ''), String((e && (e.hash || e.size)) || e));
  }
  return out;
}

// The voices' languages of the build: the folders of assets/sounds/.
function languagesOf(paths) {
  const found = new Set();
  for (const p of paths) {
    const m = /^assets\/sounds\/([^/]+)\//.exec(p);
    if (m) found.add(m[1]);
  }
  return [...found];
}

// Keeps every file of the build this device may play with: all but the asset sets it
// does not use and the voices of languages it does not speak (all of them when that is
// not known yet).
async function keep(sets, languages) {
  const cache = await caches.open(CACHE);
  const fresh = await fetch(LIST, { cache: 'no-cache' });
  if (!fresh.ok) throw new Error(`${LIST}: HTTP ${fresh.status}`);
  const listing = await fresh.clone().json();
  const now = filesOf(listing);
  const old = await cache.match(LIST);
  const before = old ? filesOf(await old.json().catch(() => null)) : new Map();
  const skip = SETS.filter((s) => sets.length > 0 && !sets.includes(s)).map((s) => `assets/${s}/`)
    .concat(languagesOf(now.keys()).filter((l) => languages.length > 0 && !languages.includes(l))
      .map((l) => `assets/sounds/${l}/`));

  let failed = 0;
  // A new program replaces the old one whole, never half.
  const programChanged = PROGRAM.some((p) => before.size > 0 && before.get(p) !== now.get(p));
  const programMissing = (await Promise.all(PROGRAM.map((p) => cache.match(p)))).some((r) => !r);
  if (programChanged || programMissing) {
    try {
      const got = await Promise.all(PROGRAM.map((p) => fetch(p, { cache: 'no-cache' })));
      if (got.every((r) => r.ok)) await Promise.all(PROGRAM.map((p, i) => cache.put(p, got[i])));
      else failed++;
    } catch (err) {
      failed++;
    }
  }
  // Any other file that changed or left the build goes, and is fetched below if still wanted.
  for (const [path, hash] of before) {
    if (!PROGRAM.includes(path) && now.get(path) !== hash) await cache.delete(path);
  }
  const wanted = [...now.keys()].filter((p) => !skip.some((s) => p.startsWith(s)) && p !== 'sw.js' &&
    !PROGRAM.includes(p));
  const missing = [];
  for (const path of wanted) if (!(await cache.match(path))) missing.push(path);
  let bytes = 0;
  let next = 0;
  async function worker() {
    while (next < missing.length) {
      const path = missing[next++];
      // The game may have fetched it meanwhile (answer() keeps what it fetches).
      if (await cache.match(path)) continue;
      try {
        const r = await fetch(path, { cache: 'no-cache' });
        if (!r.ok) { failed++; continue; }
        const blob = await r.clone().blob();
        bytes += blob.size;
        await cache.put(path, r);
      } catch (err) {
        failed++;
      }
    }
  }
  await Promise.all(Array.from({ length: PARALLEL }, worker));
  if (failed === 0) await cache.put(LIST, fresh);
  return { files: wanted.length, fetched: missing.length - failed, failed, bytes };
}
