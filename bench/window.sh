#!/usr/bin/env bash
# Runs the real window in a virtual display through a walk of the built
# screens and prints, for each stretch, what the game measures with
# MANOR_FRAME_STATS=1: presents per second, CPU of the whole process (GL
# rasteriser included) as a share of one core, the longest frame, the
# longest gap between presents, the longest from a tap to its first present
# and peak memory. The idle stretches sit on one screen for IDLE_SECONDS
# (default 10). Then, for every tap of the walk, the time from the moment
# the X server had taken it to the first frame the game presented after it
# (the game prints that present's wall-clock time), and the longest of
# them. The taps are sent through the X test extension by one small
# python3 process that notes the time once the server has them.
# Not part of CI; as root it installs Xvfb, xdotool and python3 when they are missing.
#
#   bench/window.sh [build-dir]       MANOR_PAINTER=own|renderer to force a painter
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
IDLE=${IDLE_SECONDS:-10}
GAME="$BUILD/manor"
[ -x "$GAME" ] || { echo "no $GAME: build it first (cmake --build $BUILD --target manor assets)"; exit 1; }

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v python3 >/dev/null; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y xvfb xdotool python3 >/dev/null
  else
    echo "needs Xvfb, xdotool and python3: sudo apt-get install -y xvfb xdotool python3"; exit 1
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
# The tap sender: reads "X Y NAME" lines (screen pixels), moves the pointer
# there, presses and releases the first button, waits until the server has
# handled both (XSync) and writes the wall-clock time with the name.
SENDER_PY='
import ctypes, sys, time
x11 = ctypes.CDLL("libX11.so.6"); xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
d = ctypes.c_void_p(x11.XOpenDisplay(None))
for line in sys.stdin:
    px, py, name = line.rstrip("\n").split(" ", 2)
    xtst.XTestFakeMotionEvent(d, -1, int(px), int(py), 0)
    xtst.XTestFakeButtonEvent(d, 1, 1, 0)
    xtst.XTestFakeButtonEvent(d, 1, 0, 0)
    x11.XSync(d, 0)
    print("%.6f %s" % (time.time(), name), flush=True)
'
coproc SENDER { python3 -c "$SENDER_PY" >"$WORK/taps.txt"; }
eval "$(xdotool getwindowgeometry --shell "$WID")"  # the window's X and Y on the screen
# A tap at a canvas point: the window shows the canvas at twice its size.
# The third argument names it (else where it is).
tap() { echo "$((X + $1 * 2)) $((Y + $2 * 2)) ${3:-tap at $1,$2}" >&"${SENDER[1]}"; }
pause() { sleep "$(echo "$1 / 1000" | bc -l)"; }

sleep 1; mark "start"
sleep "$IDLE"; mark "title idle"
tap 240 220; pause 1500; mark "to the menu"
sleep "$IDLE"; mark "menu idle"
tap 300 125 "new game: the opening"; pause 2200; tap 240 290 "opening: the act card"; pause 100
tap 240 290 "act card: the gate"; pause 4000
tap 430 110 "gate: the lion"; pause 1000; tap 316 229 "lion: the key"; pause 5000; tap 59 229 "lion: back to the gate"
pause 1000; tap 240 200 "gate: the cabin"; pause 3000; mark "menu to the cabin (opening, card, gate, lion, gate)"
sleep "$IDLE"; mark "cabin idle (fog)"
tap 392 112 "cabin: inside"; pause 2500; mark "into the cabin"
sleep "$IDLE"; mark "inside the cabin idle"
tap 42 27 "cabin: the notebook"; pause 1500; tap 320 100 "notebook: the maps"; pause 1500
tap 260 60 "maps: the first map"; pause 1500
tap 439 59 "map: back to the index"; pause 1500; tap 439 59 "index: back to the cabin"; pause 1500
mark "the notebook and its map"
kill -TERM "$GAME_PID"; wait "$GAME_PID" || true; GAME_PID=
exec {SENDER[1]}>&-
wait "$SENDER_PID" 2>/dev/null || true
grep '^frame stats (at exit)' "$WORK/out.txt" | sed 's/^frame stats (at exit): /to exit: /'
grep -i 'painter' "$WORK/out.txt" "$WORK/err.txt" | head -2 | sed 's/^[^:]*://' || true

# Each tap against the first present after it and before the next tap: the
# taps and the presents on one timeline, in wall-clock milliseconds.
{
  grep '^tap answered' "$WORK/out.txt" | sed 's/.*presented at \([0-9.]*\) ms.*/\1 A/' || true
  awk '{ t = $1 * 1000; $1 = ""; printf "%.3f T%s\n", t, $0 }' "$WORK/taps.txt"
} | sort -n -k1,1 | awk '
  function unanswered() { if (pending != "") printf "tap to first present, %s: no present after it\n", pending }
  $2 == "T" { unanswered(); sent = $1; $1 = ""; $2 = ""; pending = substr($0, 3); next }
  pending != "" { ms = $1 - sent; printf "tap to first present, %s: %.1f ms\n", pending, ms
                  if (ms > worst) { worst = ms; at = pending }; pending = "" }
  END { unanswered(); printf "longest tap to first present: %.1f ms (%s)\n", worst, at }'
