// Runs before the game's main: lays out the site's files in the game's file
// system (each fetched only when first needed), mounts the save folder from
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
  FS.mount(IDBFS, {}, documents);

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
  var saved = new Promise(function (resolve) {
    FS.syncfs(true, function (err) {
      if (err) console.error('Cannot read the saved game: ' + err);
      resolve();
    });
  });
  // Asked once; the browser may keep the saves even when it says no.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  Promise.all([listed, saved]).then(function () {
    removeRunDependency('manor-files');
  }, function (err) {
    console.error('Cannot start the game: ' + err);
  });
});
