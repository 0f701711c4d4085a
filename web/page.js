// Starts the game in the canvas, keeps the loading picture's bar moving until the
// game draws its splash, then hands the page to the game. After the splash, asks
// the service worker to keep every file this device plays with, for offline play.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const loader = document.getElementById('loader');
  const fill = document.getElementById('loader-fill');
  const page = (window.countAlongPage = { offlineReady: false, started: performance.now() });

  // The bar never stands still nor reaches the end before the splash: the share
  // downloaded moves it, and it creeps while nothing is reported.
  let shown = 0.06;
  let reported = 0;
  function showProgress() {
    if (!fill) return;
    shown = Math.min(0.95, Math.max(shown, reported));
    fill.style.width = (shown * 100).toFixed(1) + '%';
    loader.setAttribute('aria-valuenow', String(Math.round(shown * 100)));
  }
  const creep = setInterval(function () { shown += (0.95 - shown) * 0.04; showProgress(); }, 250);
  window.addEventListener('countalong:progress', function (e) {
    const d = e.detail || {};
    if (d.total > 0) reported = Math.min(1, d.loaded / d.total);
    showProgress();
  });

  window.addEventListener('countalong:splash', function () {
    clearInterval(creep);
    if (fill) fill.style.width = '100%';
    loader.classList.add('gone');
    setTimeout(function () { loader.remove(); }, 400);
    canvas.focus({ preventScroll: true });
    keepForOffline();
  }, { once: true });

  // A Russian-speaking browser installs the game under its Russian name.
  const langs = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
  if (String(langs[0]).toLowerCase().startsWith('ru')) {
    document.querySelector('link[rel="manifest"]').href = 'manifest-ru.webmanifest';
    document.documentElement.lang = 'ru';
  }

  // The asset sets and languages this device fetched so far, so the worker keeps those
  // and not the others. The splash's logo is in the language the game speaks.
  function inUse(pattern) {
    const found = new Set();
    for (const r of performance.getEntriesByType('resource')) {
      const m = pattern.exec(r.name);
      if (m) found.add(m[1] || m[2]);
    }
    return Array.from(found);
  }
  const setsInUse = () => inUse(/\/assets\/(small|medium)\//);
  const languagesInUse = () => inUse(/\/assets\/(?:sounds\/([a-z]+)\/|[a-z]+\/splashscreen\/logo_([a-z]+)\.png$)/);

  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    let keepAll = null;  // asks for the other languages' voices, once the ones spoken are in
    navigator.serviceWorker.addEventListener('message', function (e) {
      if (!e.data || e.data.type !== 'kept') return;
      page.kept = e.data;
      page.offlineReady = true;
      if (e.data.languages && e.data.languages.length === 0) page.keptEveryLanguage = true;
      else if (keepAll) keepAll();
    });
    // Registered once the splash is up, so the worker's own downloads never slow the first paint.
    navigator.serviceWorker.register('sw.js').then(function () {
      return navigator.serviceWorker.ready;
    }).then(function (reg) {
      const keep = function (languages) {
        reg.active.postMessage({ type: 'keep', sets: setsInUse(), languages: languages });
      };
      // The voices of the language spoken come first; those of the others behind them, so
      // that a language switched to without a network still speaks every task.
      keepAll = function () {
        keepAll = null;
        keep([]);
      };
      // The game fetches its set while the splash shows: ask once it has begun.
      setTimeout(function () { keep(languagesInUse()); }, 1500);
    }).catch(function (err) {
      console.warn('Count Along will not play offline here:', err && err.message);
    });
  }

  if (typeof createCountAlong !== 'function') {
    console.error('Count Along: the game script did not load');
    return;
  }
  Promise.resolve(createCountAlong({ canvas: canvas })).catch(function (err) {
    console.error('Count Along could not start:', err && err.message);
  });
})();
