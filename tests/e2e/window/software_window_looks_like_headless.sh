#!/usr/bin/env bash
# Where the display's OpenGL is a software one, the game takes the software
# path by itself, and that window shows what a headless screenshot of the
# same moment shows. On the virtual X display OpenGL is Mesa's software one:
# a run made to use OpenGL (SDL_RENDER_DRIVER=opengl) names it so in the
# event log; a run left to choose draws with SDL's software renderer (where
# our rasteriser draws the frame and SDL shows it). A level of Trap is opened
# in that 1280 x 720 window, its picture is taken from the display, and the
# same level is drawn headless with the same seed. The two must agree pixel
# for pixel within 3 % a channel on all but one pixel in a thousand; a frame
# shown with its colours swapped, shifted, letterboxed or not at all differs
# on most of them.
#
#   xvfb-run -a -s "-screen 0 1280x720x24" software_window_looks_like_headless.sh GAME ASSETS OUT
#   (OUT keeps both pictures)
set -euo pipefail
game=$1 assets=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
export SDL_AUDIODRIVER=dummy TZ=UTC

fail() { echo "software window test: $*" >&2; exit 1; }
# shellcheck source=waiting.sh
source "$(dirname "$0")/waiting.sh"
level=(--size 1280x720 --open trap:50 --seed 1 --clock 1798761600 --assets "$assets")

# The OpenGL here is a software one, by the name it gives itself.
SDL_RENDER_DRIVER=opengl "$game" "${level[@]}" --data-dir "$out/gl-data" --frames 1 --log "$out/gl.jsonl" \
  >"$out/gl.txt" 2>&1 || fail "the OpenGL run failed: $(cat "$out/gl.txt")"
grep '"event": "renderer"' "$out/gl.jsonl" | grep -Eq '"gl": "[^"]*(llvmpipe|softpipe|swrast)' ||
  fail "OpenGL here is not named as a software one: $(grep renderer "$out/gl.jsonl")"

printf 'wait 60\nscreenshot %s\n' "$out/headless.png" >"$out/script.txt"
"$game" "${level[@]}" --data-dir "$out/headless-data" --headless --script "$out/script.txt" \
  >"$out/headless.txt" 2>&1 || fail "the headless run failed: $(cat "$out/headless.txt")"

# Left to choose, the game takes the software path.
env -u SDL_RENDER_DRIVER "$game" "${level[@]}" --data-dir "$out/window-data" --frames 300 --log "$out/window.jsonl" \
  >"$out/window.txt" 2>&1 &
pid=$!
window=$(timeout "$WAIT_SECONDS" xdotool search --sync --name "Sugar Trail" | head -1)
[ -n "$window" ] || fail "no game window"

differing=
# Whether the window shows what the headless run drew one second into the
# level. compare prints the number of pixels that differ beyond the fuzz (and
# exits 1 when any do).
window_shows_the_level() {
  import -window "$window" "$out/window.png" 2>/dev/null || return 1
  differing=$(compare -metric AE -fuzz 3% "$out/window.png" "$out/headless.png" null: 2>&1 || true)
  [[ "$differing" =~ ^[0-9]+$ ]] || fail "the pictures cannot be compared: $differing"
  [ "$differing" -le 921 ]
}
# The window's picture is taken until it shows the level as laid out: its
# first frames come late on a loaded machine. One that never does fails.
wait_until window_shows_the_level || fail "$differing of 921600 pixels differ (pictures in $out)"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the window run ended with status $status: $(cat "$out/window.txt")"
grep -q '"event": "renderer", "name": "software"' "$out/window.jsonl" ||
  fail "the software path was not chosen: $(grep renderer "$out/window.jsonl")"
echo "software window test: passed, $differing pixels differ; the pictures are in $out"
