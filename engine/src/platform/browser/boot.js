// The browser platform's side in JavaScript, run inside the module before the program:
// it lists the asset tree from the site's files.json (every file an empty placeholder
// until the program asks for it), brings files, plays sounds through Web Audio, keeps a
// history entry for the Back button, frames pages of the site, fetches for the HTTP
// client, and gives the page its hooks. The program names them after itself when it starts
// (Module.engineName): a program named "word-game" gets the events wordgame:splash and
// wordgame:progress on window, and window.wordGameTest and window.wordGameFullScreen.

(function () {
  var progress = {loaded: 0, total: 0};
  var names = {events: 'engine', globals: 'engine'};

  Module.engineName = function (name) {
    names.events = name.replace(/[^A-Za-z0-9]/g, '').toLowerCase();
    names.globals = name.replace(/[^A-Za-z0-9]+([A-Za-z0-9])/g, function (all, first) { return first.toUpperCase(); });
    window[names.globals + 'FullScreen'] = function () { Module['_engineFullScreen'](); };
    window[names.globals + 'Test'] = {
      sounds: function () { return audio.log.slice(); },
      tree: function () { return UTF8ToString(Module['_engineTree']()); },
      ready: function () { return ready; },
      // When each of the last frames was drawn, on the page's clock (performance.now()).
      frames: function () { return frames.slice(); }
    };
  };

  function tellProgress() {
    window.dispatchEvent(new CustomEvent(names.events + ':progress', {detail: {loaded: progress.loaded, total: progress.total}}));
  }

  // ---- the asset tree ----
  var pending = new Set();  // full paths listed and not yet here
  var sizes = {};
  var bringing = {};  // full path -> promise of its arrival

  // A file's bytes go into the tree only once the wasm's memory is there (the file system
  // writes through it); the tree's folders and placeholders may be made before.
  Module['preRun'] = [].concat(Module['preRun'] || []);
  var memoryReady = new Promise(function (resolve) { Module['preRun'].push(resolve); });

  function bringOne(full) {
    if (!pending.has(full)) return Promise.resolve();
    if (bringing[full]) return bringing[full];
    var url = full.substring(1);  // the site holds the tree at assets/
    var attempt = function (left) {
      return fetch(url).then(function (response) {
        if (!response.ok) throw new Error(url + ': ' + response.status);
        return response.arrayBuffer();
      }).then(function (buffer) {
        return memoryReady.then(function () { return buffer; });
      }).then(function (buffer) {
        FS.writeFile(full, new Uint8Array(buffer));
        pending.delete(full);
        progress.loaded += buffer.byteLength;
        tellProgress();
      }).catch(function (error) {
        if (left > 0) return attempt(left - 1);
        console.error(String(error));
      });
    };
    bringing[full] = attempt(2).then(function () { delete bringing[full]; });
    return bringing[full];
  }

  // At most a few at once, so the first ones arrive soon.
  function bringAll(paths) {
    var queue = paths.slice();
    var workers = [];
    var next = function () {
      var path = queue.shift();
      return path === undefined ? Promise.resolve() : bringOne(path).then(next);
    };
    for (var i = 0; i < 6; ++i) workers.push(next());
    return Promise.all(workers);
  }

  function arrived(batch) {
    // In a later turn, never inside the program's own call.
    setTimeout(function () { Module['_engineAssetsArrived'](batch); }, 0);
  }

  Module.engineAssets = {
    pending: pending,
    bring: function (paths, batch) {
      progress.total += paths.reduce(function (sum, p) { return sum + (pending.has(p) ? sizes[p] || 0 : 0); }, 0);
      bringAll(paths).then(function () { arrived(batch); });
    },
    bringFolders: function (folders, batch) {
      // Not before the first frame is drawn: starting the downloads takes the page's time too.
      if (!ready) { afterFirstFrame.push(function () { Module.engineAssets.bringFolders(folders, batch); }); return; }
      var paths = [];
      pending.forEach(function (full) {
        if (/\.mp3$/.test(full)) return;
        for (var i = 0; i < folders.length; ++i) {
          if (full.indexOf(folders[i]) === 0) { paths.push(full); break; }
        }
      });
      progress.total += paths.reduce(function (sum, p) { return sum + (sizes[p] || 0); }, 0);
      tellProgress();
      bringAll(paths).then(function () { arrived(batch); });
    }
  };

  // Each folder made once: the tree has a thousand files in a few dozen folders.
  var folders = new Set(['']);
  function makeFolder(path) {
    if (folders.has(path)) return;
    makeFolder(path.substring(0, path.lastIndexOf('/')));
    FS.mkdir(path);
    folders.add(path);
  }

  // The asset files the page asked the browser to fetch beside this script (the first
  // screen's, as the page guesses them): brought before the program starts, so its first
  // launch finds them instead of asking for them one round at a time.
  function preloadedAssets() {
    var paths = [];
    document.querySelectorAll('link[rel="preload"][href^="assets/"]').forEach(function (link) {
      var full = '/' + link.getAttribute('href');
      if (pending.has(full)) paths.push(full);
    });
    return paths;
  }

  // The tree is laid out while the wasm compiles (a later turn: the file system is made by
  // then), not after it: the program's start waits for it only if it comes later.
  var tree = fetch('files.json').then(function (response) {
    if (!response.ok) throw new Error('files.json: ' + response.status);
    return response.json();
  }).then(function (list) {
    var files = Array.isArray(list) ? list : list.files;
    files.forEach(function (file) {
      var full = '/' + file.path;
      if (file.path.indexOf('assets/') !== 0 || pending.has(full)) return;
      makeFolder(full.substring(0, full.lastIndexOf('/')));
      FS.create(full);
      pending.add(full);
      sizes[full] = file.size || 0;
    });
    var first = preloadedAssets();
    progress.total += first.reduce(function (sum, p) { return sum + sizes[p]; }, 0);
    return bringAll(first);
  }).catch(function (error) {
    console.error('the list of files did not come: ' + error);
  });

  Module['preRun'].push(function () {
    addRunDependency('countalong-files');
    tree.then(function () {
      removeRunDependency('countalong-files');
    });
    // The first start speaks the browser's language when the game has it.
    var language = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
    ENV['LANG'] = language.replace('-', '_') + '.UTF-8';
  });

  // ---- frames ----
  var ready = false;
  var frames = [];
  Module.engineFramePresented = function () {
    frames.push(performance.now());
    if (frames.length > 2000) frames.splice(0, 1000);
  };
  var afterFirstFrame = [];
  Module.engineFirstFrame = function () {
    if (ready) return;
    ready = true;
    window.dispatchEvent(new CustomEvent(names.events + ':splash'));
    setTimeout(function () { afterFirstFrame.splice(0).forEach(function (start) { start(); }); }, 0);
  };

  // ---- sound ----
  // One voice at a time. Until the first gesture the browser keeps audio shut: a sound
  // asked for meanwhile waits, counted as playing, and plays from its start at that tap.
  var audio = {
    context: null, source: null, token: 0, playing: false, waiting: null, log: [], buffers: {}
  };
  function audioContext() {
    if (!audio.context) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      audio.context = new Context();
    }
    return audio.context;
  }
  function decoded(url) {
    if (!audio.buffers[url]) {
      audio.buffers[url] = fetch(url).then(function (response) {
        if (!response.ok) throw new Error(url + ': ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        return new Promise(function (resolve, reject) { audioContext().decodeAudioData(bytes, resolve, reject); });
      });
      audio.buffers[url].catch(function () { delete audio.buffers[url]; });
    }
    return audio.buffers[url];
  }
  function startSource(buffer, token) {
    var context = audioContext();
    if (token !== audio.token) return;
    if (context.state !== 'running') {
      audio.waiting = {buffer: buffer, token: token};
      return;
    }
    var source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.onended = function () {
      if (audio.source === source) { audio.source = null; audio.playing = false; }
    };
    audio.source = source;
    source.start();
  }
  function stopSource() {
    audio.waiting = null;
    if (audio.source) {
      var source = audio.source;
      audio.source = null;
      source.onended = null;
      try { source.stop(); } catch (e) {}
    }
  }
  function unlock() {
    var context = audioContext();
    if (!context || context.state === 'running' || audio.paused) return;
    context.resume().then(function () {
      var waiting = audio.waiting;
      audio.waiting = null;
      if (waiting && waiting.token === audio.token) startSource(waiting.buffer, waiting.token);
    });
  }
  ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function (name) {
    window.addEventListener(name, unlock, true);
  });
  Module.engineAudio = {
    log: audio.log,
    play: function (url, logged, time) {
      audio.log.push({time: time, path: logged});
      stopSource();
      var token = ++audio.token;
      audio.playing = true;
      if (!audioContext()) { audio.playing = false; return; }
      decoded(url).then(function (buffer) { startSource(buffer, token); }, function () {
        if (token === audio.token) audio.playing = false;  // a bad file plays nothing
      });
    },
    stop: function () {
      ++audio.token;
      stopSource();
      audio.playing = false;
    },
    isPlaying: function () { return audio.playing; },
    pause: function () {
      audio.paused = true;
      if (audio.context && audio.context.state === 'running') audio.context.suspend();
    },
    resume: function () {
      audio.paused = false;
      if (audio.context && audio.context.state === 'suspended' && navigator.userActivation &&
          navigator.userActivation.hasBeenActive) {
        audio.context.resume();
      }
    }
  };

  // ---- Back ----
  // An entry of the page's own history: the browser's Back pops it and becomes the game's
  // Back; the entry is put back while the game goes on.
  var back = {trapped: false, leaving: false};
  window.addEventListener('popstate', function () {
    if (!back.trapped || back.leaving) return;
    back.trapped = false;
    Module['_engineBack']();
    if (!back.leaving) Module.engineHistory.trap();
  });
  Module.engineHistory = {
    trap: function () {
      if (back.trapped) return;
      back.trapped = true;
      window.history.pushState({engineBack: true}, '');
    },
    // The game ended at its home screen: go where the browser's Back goes.
    leave: function () {
      back.leaving = true;
      var wasTrapped = back.trapped;
      back.trapped = false;
      if (wasTrapped) window.history.go(-2); else window.history.back();
      setTimeout(function () { back.leaving = false; }, 500);
    }
  };

  // ---- the device pixel ratio ----
  // A change of the ratio alone (the window taken to another screen) may come with no resize
  // of the window: a media query on the present ratio tells of it, and is made anew for the next.
  Module.engineWatchPixelRatio = function () {
    var query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    query.addEventListener('change', function () {
      Module['_engineCanvasResized']();
      Module.engineWatchPixelRatio();
    }, {once: true});
  };

  // ---- pages ----
  var pages = {next: 1, frames: {}};
  Module.enginePages = {
    show: function (url) {
      var address = new URL(url, window.location.href);
      if (address.origin !== window.location.origin) {
        window.open(address.href, '_blank', 'noopener');
        return 0;
      }
      var frame = document.createElement('iframe');
      frame.src = address.href;
      frame.style.cssText = 'position:fixed;border:0;left:0;top:0;width:0;height:0;background:#fff;z-index:10';
      frame.setAttribute('sandbox', 'allow-popups allow-popups-to-escape-sandbox');
      document.body.appendChild(frame);
      var id = pages.next++;
      pages.frames[id] = frame;
      return id;
    },
    place: function (id, x, y, w, h) {
      var frame = pages.frames[id];
      if (!frame) return;
      var box = Module['canvas'] ? Module['canvas'].getBoundingClientRect() : {left: 0, top: 0};
      frame.style.left = (box.left + x) + 'px';
      frame.style.top = (box.top + y) + 'px';
      frame.style.width = w + 'px';
      frame.style.height = h + 'px';
    },
    remove: function (id) {
      var frame = pages.frames[id];
      if (frame) frame.remove();
      delete pages.frames[id];
    }
  };

  // ---- HTTP ----
  var http = {controllers: {}};
  Module.engineHttp = {
    get: function (url, id, totalSeconds, maxBytes) {
      var controller = new AbortController();
      http.controllers[id] = controller;
      var timer = setTimeout(function () { controller.abort(); }, totalSeconds * 1000);
      var finish = function (status, bytes) {
        clearTimeout(timer);
        if (!http.controllers[id]) return;
        delete http.controllers[id];
        var pointer = 0;
        if (bytes) {
          pointer = _malloc(Math.max(1, bytes.length));
          HEAPU8.set(bytes, pointer);
        }
        Module['_engineHttpFinished'](id, status, pointer, bytes ? bytes.length : 0);
      };
      fetch(url, {signal: controller.signal, credentials: 'omit', redirect: 'follow'}).then(function (response) {
        return response.arrayBuffer().then(function (buffer) {
          if (buffer.byteLength > maxBytes) return finish(0, null);
          finish(response.status, new Uint8Array(buffer));
        });
      }).catch(function () { finish(0, null); });
    },
    cancel: function (id) {
      var controller = http.controllers[id];
      delete http.controllers[id];
      if (controller) controller.abort();
    }
  };

  // ---- pictures ----
  // The program has read the header (the format, a size within its cap) before it asks;
  // the pixels go back unpremultiplied and uncorrected, as its own decoders give them,
  // and it checks their size again.
  Module.enginePictures = {
    decode: function (id, bytes, type) {
      var options = {premultiplyAlpha: 'none', colorSpaceConversion: 'none'};
      Promise.resolve().then(function () {
        return createImageBitmap(new Blob([bytes], {type: type}), options);
      }).then(function (bitmap) {
        var w = bitmap.width, h = bitmap.height;
        var canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(w, h) : document.createElement('canvas');
        canvas.width = w;
        canvas.height = h;
        var context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        bitmap.close();
        var pixels = context.getImageData(0, 0, w, h).data;
        var pointer = _malloc(Math.max(1, pixels.length));
        if (pointer) HEAPU8.set(pixels, pointer);
        Module['_enginePictureDecoded'](id, pointer, w, h);
      }).catch(function () { Module['_enginePictureDecoded'](id, 0, 0, 0); });
    }
  };

})();
