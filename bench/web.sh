#!/usr/bin/env bash
# Measures the browser build on an emulated phone (844x390 at 3 device pixels
# per point, touch) in headless chromium, served from the loopback by a plain
# static server: navigation to the first complete title frame, the bytes sent
# before it, the script's and wasm's sizes compressed, idle CPU on a still
# screen and in the fog, and touch-to-first-frame on changes of screen.
# Not part of CI.
#
#   bench/web.sh [site-dir]      (default build-web/site; IDLE_SECONDS=10)
#
# The site is built first when there is none (scripts/web.sh build). For the
# desktop window's figures beside these, run bench/window.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
SITE=${1:-build-web/site}
scripts/setup.sh web-tests
[ -f "$SITE/index.html" ] || scripts/web.sh build "$SITE"
MANOR_WEB_SITE=$SITE exec node bench/web.mjs
