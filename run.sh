#!/usr/bin/env bash
# Builds the game and starts it in a window.
# With --web it builds the browser version instead and serves it on
# 127.0.0.1 (see scripts/web.sh).
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
  scripts/web.sh build
  exec scripts/web.sh serve
fi
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target manor assets
exec build/manor "$@"
