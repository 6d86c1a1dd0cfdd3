#!/usr/bin/env bash
# The browser build.
#   scripts/web.sh build [OUTDIR]   builds the site into OUTDIR (default build-web/site)
#   scripts/web.sh serve [OUTDIR]   serves it on 127.0.0.1 (port MANOR_WEB_PORT, default 8080)
# The site is a static folder: put it on any web server as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

command=${1:-}
out=${2:-build-web/site}
jobs=${MANOR_JOBS:-5}

build() {
  scripts/setup.sh web
  # The pictures and sounds are generated natively, as for the desktop.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$jobs" --target assets
  # Emscripten's optimiser needs Debian's acorn, which this node finds only here.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-web -j"$jobs" --target manor-web

  # Only an empty folder or an earlier site is replaced.
  if [ -d "$out" ] && [ -n "$(ls -A "$out")" ] && [ ! -f "$out/files.txt" -o ! -f "$out/manor.wasm" ]; then
    echo "$out holds something else than a site built here: give another OUTDIR" >&2
    exit 1
  fi
  rm -rf "$out"
  mkdir -p "$out/assets" "$out/fonts"
  out=$(cd "$out" && pwd)
  cp tools/manor-web/index.html tools/manor-web/manifest.webmanifest tools/manor-web/icon.svg \
     build-web/manor.js build-web/manor.wasm "$out/"
  (cd build/assets && find . -type f ! -name '*.key' -print0 | cpio -0 -pdm --quiet "$out/assets")
  cp /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
     "$out/fonts/"
  # The list of the files the game may read, with their sizes: the game
  # sees every file at once and fetches each only when it needs it.
  (cd "$out" && find assets fonts -type f -printf '%p %s\n' | LC_ALL=C sort > files.txt)
  version=$(cat "$out/manor.wasm" "$out/manor.js" "$out/files.txt" "$out/index.html" | sha256sum | cut -c1-16)
  sed "s/@VERSION@/$version/" tools/manor-web/sw.js > "$out/sw.js"
  echo "Built the site into $out ($(du -sh "$out" | cut -f1))"
}

serve() {
  if [ ! -f "$out/index.html" ]; then
    echo "No site in $out: run scripts/web.sh build first" >&2
    exit 1
  fi
  port=${MANOR_WEB_PORT:-8080}
  echo "Serving the game at http://127.0.0.1:$port/"
  exec python3 - "$out" "$port" <<'PY'
import functools, http.server, sys
folder, port = sys.argv[1], int(sys.argv[2])
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.js': 'text/javascript', '.svg': 'image/svg+xml', '.mp3': 'audio/mpeg',
                      '.wav': 'audio/wav', '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8'}
    def log_message(self, *args):
        pass
http.server.ThreadingHTTPServer(('127.0.0.1', port), functools.partial(Handler, directory=folder)).serve_forever()
PY
}

case "$command" in
  build) build ;;
  serve) serve ;;
  *) echo "usage: scripts/web.sh build|serve [OUTDIR]" >&2; exit 2 ;;
esac
