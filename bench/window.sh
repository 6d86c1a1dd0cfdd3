#!/usr/bin/env bash
# Runs the real window in a virtual display through a walk of the built
# screens and prints, for each stretch, what the game measures with
# MANOR_FRAME_STATS=1: presents per second, CPU of the whole process (GL
# rasteriser included) as a share of one core, the longest gap before a
# present and peak memory. The idle stretches sit on one screen for
# IDLE_SECONDS (default 10). Not part of CI; as root it installs Xvfb and
# xdotool when they are missing.
#
#   bench/window.sh [build-dir]       MANOR_PAINTER=own|renderer to force a painter
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
IDLE=${IDLE_SECONDS:-10}
GAME="$BUILD/manor"
[ -x "$GAME" ] || { echo "no $GAME: build it first (cmake --build $BUILD --target manor assets)"; exit 1; }

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y xvfb xdotool >/dev/null
  else
    echo "needs Xvfb and xdotool: sudo apt-get install -y xvfb xdotool"; exit 1
  fi
fi

WORK=$(mktemp -d)
# A display number nobody holds (a server just stopped may still hold its own).
N=97
while [ -e "/tmp/.X$N-lock" ]; do N=$((N + 1)); done
DISPLAY_NUM=${WINDOW_BENCH_DISPLAY:-:$N}
Xvfb "$DISPLAY_NUM" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
GAME_PID=
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  kill "$XVFB" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
export DISPLAY=$DISPLAY_NUM
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY_NUM"; exit 1; }

# A fresh save folder, so the walk always starts a new game.
XDG_DATA_HOME="$WORK/data" MANOR_FRAME_STATS=1 "$GAME" >"$WORK/out.txt" 2>"$WORK/err.txt" &
GAME_PID=$!
WID=$(xdotool search --sync --pid "$GAME_PID" --name Manor | head -1)

# The stretch since the last mark, under a name of ours.
mark() {
  local before
  before=$(grep -c '^frame stats' "$WORK/out.txt" || true)
  kill -USR1 "$GAME_PID"
  for _ in $(seq 100); do
    [ "$(grep -c '^frame stats' "$WORK/out.txt" || true)" -gt "$before" ] && break
    sleep 0.02
  done
  echo "$1: $(grep '^frame stats' "$WORK/out.txt" | tail -1 | sed 's/^frame stats ([a-z ]*): //')"
}
# A tap at a canvas point: the window shows the canvas at twice its size.
tap() { xdotool mousemove --window "$WID" $(($1 * 2)) $(($2 * 2)) click 1; }
pause() { sleep "$(echo "$1 / 1000" | bc -l)"; }

sleep 1; mark "start"
sleep "$IDLE"; mark "title idle"
tap 240 220; pause 1500; mark "to the menu"
sleep "$IDLE"; mark "menu idle"
tap 300 125; pause 2200; tap 240 290; pause 100; tap 240 290; pause 4000
tap 430 110; pause 1000; tap 316 229; pause 5000; tap 59 229; pause 1000
tap 240 200; pause 3000; mark "menu to the cabin (opening, card, gate, lion, gate)"
sleep "$IDLE"; mark "cabin idle (fog)"
tap 392 112; pause 2500; mark "into the cabin"
sleep "$IDLE"; mark "inside the cabin idle"
kill -TERM "$GAME_PID"; wait "$GAME_PID" || true; GAME_PID=
grep '^frame stats (at exit)' "$WORK/out.txt" | sed 's/^frame stats (at exit): /to exit: /'
grep -i 'painter' "$WORK/out.txt" "$WORK/err.txt" | head -2 | sed 's/^[^:]*://' || true
