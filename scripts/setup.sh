#!/usr/bin/env bash
# Makes sure every Debian package the build needs is installed.
# With the argument `web`, those of the browser build too.
# As root it installs what is missing (apt-get update once, then install);
# otherwise it prints the exact install line and fails.
# `scripts/setup.sh web-tests` adds what the browser tests need: chromium,
# node and npm where there is none, and then tests/web's npm packages.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev googletest libbenchmark-dev
  lame
  clang-14 libclang-rt-14-dev
)
if [ "${1:-}" = web-tests ]; then
  PACKAGES+=(chromium)
  command -v npm >/dev/null || PACKAGES+=(nodejs npm)
fi

# The browser tests' packages, exactly as package-lock.json pins them (no
# browser is downloaded: the tests drive the system's chromium).
web_test_packages() {
  [ "${1:-}" = web-tests ] || return 0
  local dir
  dir="$(dirname "$0")/../tests/web"
  if [ ! -f "$dir/node_modules/.package-lock.json" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    (cd "$dir" && npm ci --no-audit --no-fund)
  fi
}

# `scripts/setup.sh web` also checks what the browser build needs (the
# desktop never needs these).
if [ "${1:-}" = web ]; then
  PACKAGES+=(emscripten node-acorn libstb-dev python3 cpio)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  web_test_packages "$@"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y "${missing[@]}"
  web_test_packages "$@"
else
  echo "Missing Debian packages. Install them with:"
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi
