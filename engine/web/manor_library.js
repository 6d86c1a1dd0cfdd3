// The browser's side of the web backend: the page (canvas, pointer, page
// visibility, full screen), the fetched files, the saves' storage, links and
// sound through Web Audio. Called from engine/web/*.cpp.

mergeInto(LibraryManager.library, {
  $manorPage: {
    canvas: null,
    pointerId: null,
    firstTouchDone: false,
    fullScreenAsked: false,
    presents: 0,

    // Canvas pixels of a pointer event (device pixels of the canvas's box).
    pixels: function (e) {
      var c = manorPage.canvas, r = c.getBoundingClientRect();
      var x = r.width > 0 ? (e.clientX - r.left) * c.width / r.width : 0;
      var y = r.height > 0 ? (e.clientY - r.top) * c.height / r.height : 0;
      return [x, y];
    },

    // Once the title is up the offline worker is started and may fetch the
    // whole site in the background; a few seconds later, so that neither
    // the title's files nor the first screens' pictures wait behind it.
    titleShown: function () {
      if (!navigator.serviceWorker || location.protocol === 'file:') return;
      setTimeout(function () {
        navigator.serviceWorker.register('sw.js').then(function () {
          return navigator.serviceWorker.ready;
        }).then(function (registration) {
          if (registration.active) registration.active.postMessage('keep-every-file');
        }).catch(function () {});
      }, 5000);
    },

    // The first touch of the page may start sound and go full screen: the
    // browser allows both only in answer to one.
    firstTouch: function () {
      if (manorPage.firstTouchDone) return;
      manorPage.firstTouchDone = true;
      manorAudio.unlock();
      if (manorPage.fullScreenAsked) {
        var root = document.documentElement;
        if (root.requestFullscreen && !document.fullscreenElement) {
          root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
            if (screen.orientation && screen.orientation.lock)
              return screen.orientation.lock('landscape');
          }).catch(function () {});
        }
      }
    }
  },

  manor_page_install__deps: ['$manorPage', '$manorAudio', 'malloc', 'free'],
  manor_page_install: function () {
    var c = document.getElementById('canvas');
    manorPage.canvas = c;
    var phase = { down: 0, move: 1, up: 2, cancel: 3 };
    function send(p, e) {
      var xy = manorPage.pixels(e);
      _manor_web_pointer(p, xy[0], xy[1]);
    }
    // Touch, pen and mouse as one stream of pointers; only the first of
    // several at once is followed.
    c.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (manorPage.pointerId !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      manorPage.pointerId = e.pointerId;
      try { c.setPointerCapture(e.pointerId); } catch (err) {}
      send(phase.down, e);
    });
    c.addEventListener('pointermove', function (e) {
      if (e.pointerId !== manorPage.pointerId) return;
      send(phase.move, e);
    });
    c.addEventListener('pointerup', function (e) {
      if (e.pointerId !== manorPage.pointerId) return;
      manorPage.pointerId = null;
      send(phase.up, e);
      manorPage.firstTouch();
    });
    c.addEventListener('pointercancel', function (e) {
      if (e.pointerId !== manorPage.pointerId) return;
      manorPage.pointerId = null;
      send(phase.cancel, e);
    });
    // A touch ending counts as the page's first touch too (some browsers
    // allow sound only from a touchend).
    c.addEventListener('touchend', function () { manorPage.firstTouch(); });
    ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'].forEach(function (name) {
      document.addEventListener(name, function (e) { e.preventDefault(); });
    });
    // A hidden page is an app in the background: it saves and falls silent.
    document.addEventListener('visibilitychange', function () {
      var hidden = document.visibilityState === 'hidden';
      _manor_web_app_event(hidden ? 0 : 1);
      manorAudio.hold(hidden);
    });
    window.addEventListener('pagehide', function () { _manor_web_app_event(2); });
    // A page brought back from the browser's page cache after it ended the
    // game starts it again.
    window.addEventListener('pageshow', function (e) { if (e.persisted) location.reload(); });

    // A screen held for its pictures is drawn as soon as the last is in.
    Module['manorFiles'].arrived = function () { _manor_web_file_arrived(); };

    window['manorProbe'] = Object.freeze({
      get presents() { return manorPage.presents; },
      get screen() { return UTF8ToString(_manor_web_probe_screen()); },
      get pendingPictures() { return Module['manorFiles'].inFlight; },
      readFile: function (name) {
        name = String(name);
        if (!/^[A-Za-z0-9._-]+$/.test(name)) return null;
        try {
          return FS.readFile('/documents/' + name, { encoding: 'utf8' });
        } catch (e) {
          return null;
        }
      },
      field: function (name) {
        name = String(name);
        var size = lengthBytesUTF8(name) + 1, at = _malloc(size);
        stringToUTF8(name, at, size);
        var got = _manor_web_probe_field(at);
        _free(at);
        return got ? UTF8ToString(got) : null;
      }
    });
  },

  // The canvas's box in device pixels, and the canvas made that size.
  manor_page_measure__deps: ['$manorPage'],
  manor_page_measure: function (out) {
    var c = manorPage.canvas, r = c.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(r.width * ratio)), h = Math.max(1, Math.round(r.height * ratio));
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
    }
    HEAP32[out >> 2] = w;
    HEAP32[(out >> 2) + 1] = h;
  },

  // Shows w x h RGBA pixels on the canvas.
  manor_page_present__deps: ['$manorPage'],
  manor_page_present: function (pixels, w, h) {
    var c = manorPage.canvas;
    if (c.width !== w || c.height !== h) return;
    var ctx = c.getContext('2d', { alpha: false });
    // Straight from the wasm memory, without a copy (the view is made anew
    // each time: the memory may have grown since).
    ctx.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, w * h * 4), w, h), 0, 0);
    if (++manorPage.presents === 1) manorPage.titleShown();
  },

  manor_page_want_full_screen__deps: ['$manorPage'],
  manor_page_want_full_screen: function () { manorPage.fullScreenAsked = true; },

  manor_page_sync_documents: function () { Module['manorSaves'].keep(); },

  manor_page_language: function (out, size) {
    var langs = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    stringToUTF8(String(langs[0] || ''), out, size);
  },

  manor_page_open_link: function (url) {
    var text = UTF8ToString(url), parsed;
    try {
      parsed = new URL(text);
    } catch (e) {
      return 0;
    }
    if (parsed.protocol !== 'http:' && parsed.protocol !== 'https:') return 0;
    // The new tab gets no handle on this page, nor its address.
    window.open(parsed.href, '_blank', 'noopener,noreferrer');
    return 1;
  },

  manor_files_fetch_ahead: function (path) { Module['manorFiles'].fetchAhead(UTF8ToString(path)); },
  manor_files_pending: function (path) { return Module['manorFiles'].pending(UTF8ToString(path)) ? 1 : 0; },

  // ---- Sound ----
  // Whole sounds are fetched and decoded into buffers, each played through a
  // gain of its channel; the one music stream is a media element through its
  // own gain. The browser starts sound only after a touch: until then each
  // channel keeps what it should play, and the first touch starts the
  // music that should be playing by then.
  $manorAudio: {
    ctx: null,
    sounds: {},  // handle -> {url, stream, bytes, buffer, decoding}
    next: 1,
    channels: {}, // channel -> {source, gain, handle, loops, endsAt, volume}
    music: null,  // {handle, channel, element, gain, node, volume, loops}

    unlock: function () {
      if (manorAudio.ctx) {
        if (manorAudio.ctx.state === 'suspended') manorAudio.ctx.resume().catch(function () {});
        return;
      }
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      manorAudio.ctx = new Ctx();
      manorAudio.ctx.resume().catch(function () {});
      if (manorAudio.music) manorAudio.startMusic(manorAudio.music);
    },

    // Silences everything while the page is hidden, and plays on after.
    hold: function (silent) {
      var ctx = manorAudio.ctx, m = manorAudio.music;
      if (!ctx) return;
      if (silent) {
        ctx.suspend().catch(function () {});
        if (m && m.element) m.element.pause();
      } else {
        ctx.resume().catch(function () {});
        if (m && m.element && !m.done) m.element.play().catch(function () {});
      }
    },

    decoded: function (s) {
      if (s.buffer) return Promise.resolve(s.buffer);
      if (!s.decoding) {
        s.decoding = fetch(s.url).then(function (r) {
          if (!r.ok) throw new Error(r.status);
          return r.arrayBuffer();
        }).then(function (bytes) {
          return new Promise(function (resolve, reject) {
            manorAudio.ctx.decodeAudioData(bytes, resolve, reject);
          });
        }).then(function (buffer) {
          s.buffer = buffer;
          return buffer;
        });
        s.decoding.catch(function () { s.decoding = null; });
      }
      return s.decoding;
    },

    startMusic: function (m) {
      var ctx = manorAudio.ctx, s = manorAudio.sounds[m.handle];
      if (!ctx || !s || m.element) return;
      var el = new Audio();
      el.src = s.url;
      el.loop = m.loops < 0;
      var left = m.loops;
      el.addEventListener('ended', function () {
        if (left > 0) {
          --left;
          el.currentTime = 0;
          el.play().catch(function () {});
        } else {
          m.done = true;
        }
      });
      m.element = el;
      m.node = ctx.createMediaElementSource(el);
      m.gain = ctx.createGain();
      m.gain.gain.value = m.volume;
      m.node.connect(m.gain).connect(ctx.destination);
      el.play().catch(function () {});
    },

    stopMusic: function () {
      var m = manorAudio.music;
      manorAudio.music = null;
      if (!m || !m.element) return;
      m.element.pause();
      m.element.removeAttribute('src');
      m.node.disconnect();
      m.gain.disconnect();
    },

    stopChannel: function (channel) {
      var c = manorAudio.channels[channel];
      delete manorAudio.channels[channel];
      if (!c || !c.source) return;
      try { c.source.stop(); } catch (e) {}
      c.source.disconnect();
      c.gain.disconnect();
    }
  },

  manor_audio_load__deps: ['$manorAudio'],
  manor_audio_load: function (path, stream) {
    var url = Module['manorFiles'].url(UTF8ToString(path));
    if (!url) return 0;
    var handle = manorAudio.next++;
    manorAudio.sounds[handle] = { url: url, stream: !!stream };
    return handle;
  },

  manor_audio_unload__deps: ['$manorAudio'],
  manor_audio_unload: function (handle) { delete manorAudio.sounds[handle]; },

  manor_audio_play__deps: ['$manorAudio'],
  manor_audio_play: function (channel, handle, stream, loops, fadeInMs, volume) {
    if (stream) {
      manorAudio.stopMusic();
      var m = { handle: handle, channel: channel, loops: loops, volume: volume };
      manorAudio.music = m;
      manorAudio.startMusic(m);
      if (m.gain && fadeInMs > 0) {
        var t = manorAudio.ctx.currentTime;
        m.gain.gain.setValueAtTime(0, t);
        m.gain.gain.linearRampToValueAtTime(volume, t + fadeInMs / 1000);
      }
      return;
    }
    manorAudio.stopChannel(channel);
    var ctx = manorAudio.ctx, s = manorAudio.sounds[handle];
    // Before the first touch a whole sound is over before it could start.
    if (!ctx || !s) return;
    var c = { handle: handle, volume: volume, pending: true };
    manorAudio.channels[channel] = c;
    manorAudio.decoded(s).then(function (buffer) {
      if (manorAudio.channels[channel] !== c) return;
      c.pending = false;
      c.source = ctx.createBufferSource();
      c.source.buffer = buffer;
      c.gain = ctx.createGain();
      c.gain.gain.value = c.volume;
      if (fadeInMs > 0) {
        c.gain.gain.setValueAtTime(0, ctx.currentTime);
        c.gain.gain.linearRampToValueAtTime(c.volume, ctx.currentTime + fadeInMs / 1000);
      }
      c.source.connect(c.gain).connect(ctx.destination);
      c.source.onended = function () { if (manorAudio.channels[channel] === c) delete manorAudio.channels[channel]; };
      if (loops < 0) {
        c.source.loop = true;
        c.source.start();
      } else if (loops > 0) {
        c.source.loop = true;
        c.source.start(0, 0, buffer.duration * (loops + 1));
      } else {
        c.source.start();
      }
    }, function () {
      if (manorAudio.channels[channel] === c) delete manorAudio.channels[channel];
    });
  },

  manor_audio_stop__deps: ['$manorAudio'],
  manor_audio_stop: function (channel, stream) {
    if (stream) manorAudio.stopMusic();
    else manorAudio.stopChannel(channel);
  },

  manor_audio_volume__deps: ['$manorAudio'],
  manor_audio_volume: function (channel, stream, volume) {
    var c = stream ? manorAudio.music : manorAudio.channels[channel];
    if (!c) return;
    c.volume = volume;
    if (c.gain) c.gain.gain.value = volume;
  },

  manor_audio_playing__deps: ['$manorAudio'],
  manor_audio_playing: function (channel, stream) {
    if (stream) return manorAudio.music && !manorAudio.music.done ? 1 : 0;
    return manorAudio.channels[channel] ? 1 : 0;
  }
});
