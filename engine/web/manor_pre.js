// Runs before the game's main: lays out the site's files in the game's file
// system (each fetched only when first needed), fills the save folder from
// the browser's storage and fetches the text font, then lets main start.

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // Files of the site appear under /site/<url>; a file's bytes arrive when
  // it is fetched ahead (fetchAhead) or, if the game reads it first, by a
  // synchronous request then.
  var files = {
    byPath: {},
    inFlight: 0,
    syncLoads: 0,
    arrived: null,  // told after each fetch ends, once the game runs

    url: function (path) { return path.startsWith('/site/') ? path.substring(6) : null; },

    node: function (path) {
      var n = files.byPath[path];
      if (n) return n;
      // The fonts are reached through a link, so resolve the path first.
      try {
        var real = FS.lookupPath(path, { follow: true }).path;
        return files.byPath[real] || null;
      } catch (e) {
        return null;
      }
    },

    loadNow: function (node) {
      if (node.contents) return;
      ++files.syncLoads;
      var xhr = new XMLHttpRequest();
      xhr.open('GET', node.url, false);
      xhr.overrideMimeType('text/plain; charset=x-user-defined');
      xhr.send(null);
      if (!(xhr.status >= 200 && xhr.status < 300)) throw new FS.ErrnoError(29);
      var text = xhr.responseText, bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
      node.contents = bytes;
    },

    // Starts fetching a file; the returned promise settles when it is in.
    fetchAhead: function (path) {
      var node = files.node(path);
      if (!node) return Promise.resolve(false);
      if (node.contents) return Promise.resolve(true);
      if (node.arriving) return node.arriving;
      ++files.inFlight;
      node.arriving = fetch(node.url).then(function (r) {
        if (!r.ok) throw new Error(r.status + ' for ' + node.url);
        return r.arrayBuffer();
      }).then(function (buf) {
        if (!node.contents) node.contents = new Uint8Array(buf);
        return true;
      }, function () {
        // Left unfetched: a read tries again and fails as a missing file would.
        return false;
      }).finally(function () {
        --files.inFlight;
        node.arriving = null;
        if (files.arrived) files.arrived();
      });
      return node.arriving;
    },

    pending: function (path) {
      var node = files.node(path);
      return !!(node && node.arriving);
    },

    add: function (url, size) {
      var path = '/site/' + url;
      var slash = path.lastIndexOf('/');
      FS.mkdirTree(path.substring(0, slash));
      var node = FS.createFile(path.substring(0, slash), path.substring(slash + 1), {}, true, false);
      node.url = url;
      node.contents = null;
      node.knownSize = size;
      Object.defineProperties(node, {
        usedBytes: { get: function () { return this.contents ? this.contents.length : this.knownSize; } }
      });
      var ops = {};
      Object.keys(node.stream_ops).forEach(function (key) { ops[key] = node.stream_ops[key]; });
      ops.read = function (stream, buffer, offset, length, position) {
        files.loadNow(stream.node);
        var contents = stream.node.contents;
        if (position >= contents.length) return 0;
        var size = Math.min(contents.length - position, length);
        buffer.set(contents.subarray(position, position + size), offset);
        return size;
      };
      node.stream_ops = ops;
      files.byPath[path] = node;
    }
  };
  Module['manorFiles'] = files;

  addRunDependency('manor-files');
  var documents = '/documents';
  FS.mkdir(documents);

  // The saves are kept in IndexedDB, one record per file of the documents
  // folder, all written in one transaction. The transaction starts at once
  // (the database is open from the start), so a save made while the page is
  // going away still reaches it, and the stored line is the old or the new
  // one, whole.
  var saves = {
    db: null,
    stored: {},  // the names of the records in the database
    keep: function () {
      if (!saves.db) return;
      var tx;
      try {
        tx = saves.db.transaction('documents', 'readwrite');
      } catch (e) {
        console.error('Cannot keep the saved game: ' + e);
        return;
      }
      var store = tx.objectStore('documents');
      var names = FS.readdir(documents).filter(function (n) {
        return n !== '.' && n !== '..' && FS.isFile(FS.stat(documents + '/' + n).mode);
      });
      Object.keys(saves.stored).forEach(function (n) {
        if (names.indexOf(n) < 0) store.delete(n);
      });
      saves.stored = {};
      names.forEach(function (n) {
        store.put(FS.readFile(documents + '/' + n), n);
        saves.stored[n] = true;
      });
      tx.onerror = function () { console.error('Cannot keep the saved game: ' + tx.error); };
      // Committed now rather than when the page next idles, which a page
      // going away may never do.
      if (tx.commit) tx.commit();
    }
  };
  Module['manorSaves'] = saves;
  var saved = new Promise(function (resolve) {
    var request;
    try {
      request = indexedDB.open('manor', 1);
    } catch (e) {
      console.error('No storage for the saved game: ' + e);
      resolve();
      return;
    }
    request.onupgradeneeded = function () { request.result.createObjectStore('documents'); };
    request.onerror = function () {
      console.error('No storage for the saved game: ' + request.error);
      resolve();
    };
    request.onsuccess = function () {
      saves.db = request.result;
      var store = saves.db.transaction('documents', 'readonly').objectStore('documents');
      var keys = store.getAllKeys();
      var values = store.getAll();
      values.onsuccess = function () {
        keys.result.forEach(function (name, i) {
          saves.stored[name] = true;
          if (/^[A-Za-z0-9._-]+$/.test(name)) FS.writeFile(documents + '/' + name, new Uint8Array(values.result[i]));
        });
        resolve();
      };
      values.onerror = function () {
        console.error('Cannot read the saved game: ' + values.error);
        resolve();
      };
    };
  });

  var listed = fetch('files.txt').then(function (r) {
    if (!r.ok) throw new Error('files.txt: ' + r.status);
    return r.text();
  }).then(function (text) {
    text.split('\n').forEach(function (line) {
      var space = line.lastIndexOf(' ');
      if (space <= 0) return;
      files.add(line.substring(0, space), parseInt(line.substring(space + 1), 10));
    });
    // The game names its fonts by their system paths.
    FS.mkdirTree('/usr/share/fonts/truetype');
    FS.symlink('/site/fonts', '/usr/share/fonts/truetype/dejavu');
    return files.fetchAhead('/site/fonts/DejaVuSansCondensed.ttf');
  });
  // Asked once; the browser may keep the saves even when it says no.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  Promise.all([listed, saved]).then(function () {
    removeRunDependency('manor-files');
  }, function (err) {
    console.error('Cannot start the game: ' + err);
  });
});
