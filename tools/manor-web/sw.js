// Keeps the game playable offline: the page, the script, the wasm and the
// file list are kept when the worker installs; once the page tells that
// its title is up, every file of the list is kept in the background (not
// before: the title's own files come first); every request is answered
// from what is kept first. A new build has a new version and replaces the
// lot.
var VERSION = 'manor-@VERSION@';
var SHELL = ['./', 'index.html', 'manor.js', 'manor.wasm', 'files.txt', 'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(VERSION).then(function (cache) { return cache.addAll(SHELL); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n !== VERSION; }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('message', function (event) {
  if (event.data === 'keep-every-file') event.waitUntil(keepEveryFile());
});

// Every file of the site's list that is not kept yet, a few at a time.
function keepEveryFile() {
  return caches.open(VERSION).then(function (cache) {
    return cache.match('files.txt').then(function (r) { return r ? r.text() : ''; }).then(function (text) {
      var urls = text.split('\n').map(function (line) { return line.substring(0, line.lastIndexOf(' ')); })
        .filter(function (url) { return url.length > 0; });
      var next = 0;
      function worker() {
        if (next >= urls.length) return Promise.resolve();
        var url = urls[next++];
        return cache.match(url).then(function (hit) {
          return hit ? null : cache.add(url).catch(function () {});
        }).then(worker);
      }
      // Two at a time, so that the game's own fetches still get through.
      return Promise.all([worker(), worker()]);
    });
  });
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(VERSION).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (hit) {
      if (hit) return hit;
      return fetch(request).then(function (response) {
        // Only whole answers are kept (a sound's range request gets a part).
        if (response.status === 200) cache.put(request, response.clone()).catch(function () {});
        return response;
      });
    });
  }));
});
