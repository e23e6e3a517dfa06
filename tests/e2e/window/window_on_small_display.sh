#!/usr/bin/env bash
# The game's desktop window on a small screen, under a virtual X display of
# 800 x 600: a 1280 x 720 view opens in a window that fits the screen and keeps
# the view's shape, then one that fits the part a desktop panel leaves free;
# the window shows the boy's head as its icon; a key pressed in the window
# reaches the game (Space opens the pause overlay). Skipped (status 77) where
# the virtual display or the X tools are not installed.
#
#   window_on_small_display.sh GAME ASSETS
set -euo pipefail

if [ "${1:-}" != "--on-display" ]; then
  for tool in xvfb-run xdotool xprop; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  # -noreset: the desktop panel's property set below must outlive the client that sets it,
  # and a game connecting while the server resets after the last one left would be refused.
  exec xvfb-run -a -s "-screen 0 800x600x24 -noreset" bash "$0" --on-display "$@"
fi
# shellcheck source=waiting.sh
source "$(dirname "$0")/waiting.sh"
game=${2:?usage: window_on_small_display.sh GAME ASSETS}
assets=${3:?usage: window_on_small_display.sh GAME ASSETS}
scratch=$(mktemp -d)
pid=
finish() {
  [ -n "$pid" ] && kill "$pid" 2> /dev/null
  rm -rf "$scratch"
}
trap finish EXIT

fail() { echo "FAIL: $*"; exit 1; }

# Starts the game on a 1280 x 720 view and waits for its window and for the
# level to run in it (the window is fitted and given its icon before the first
# scene runs); sets pid and window.
start_game() {
  rm -f "$scratch/events.jsonl"  # the last game's log must not pass for this one's
  "$game" --size 1280x720 --open arcade:0 --assets "$assets" --data-dir "$scratch/data" \
          --log "$scratch/events.jsonl" 2> "$scratch/stderr" &
  pid=$!
  window=$(timeout "$WAIT_SECONDS" xdotool search --sync --pid "$pid" --name "Sugar Trail" | head -1) ||
    fail "no window appeared: $(cat "$scratch/stderr")"
  wait_for_event "$scratch/events.jsonl" 0 '"event": "scene", "action": "run"' ||
    fail "the level never ran: $(cat "$scratch/stderr")"
}

# The game ends as a closed window does, with status 0 and its exit in the log.
stop_game() {
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
  grep -q '"event": "exit", "code": 0' "$scratch/events.jsonl" || fail "no exit in the event log"
}

# The window lies inside AREA_X, AREA_Y, AREA_W x AREA_H and has the 16:9 shape of the view.
check_window_inside() {
  local WIDTH HEIGHT X Y WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "window ${WIDTH}x${HEIGHT} at ${X},${Y} in the area ${AREA_W}x${AREA_H} at ${AREA_X},${AREA_Y}"
  [ "$X" -ge "$AREA_X" ] && [ "$Y" -ge "$AREA_Y" ] || fail "the window starts outside the area"
  [ $((X + WIDTH)) -le $((AREA_X + AREA_W)) ] && [ $((Y + HEIGHT)) -le $((AREA_Y + AREA_H)) ] ||
    fail "the window reaches past the area"
  [ "$WIDTH" -eq "$AREA_W" ] || [ "$HEIGHT" -eq "$AREA_H" ] || fail "the window is smaller than it needs to be"
  local skew=$((WIDTH * 720 - HEIGHT * 1280))
  [ "${skew#-}" -lt 1280 ] || fail "the window lost the view's shape"
}

# 1. The whole screen is free.
start_game
AREA_X=0 AREA_Y=0 AREA_W=800 AREA_H=600 check_window_inside
wait_until has_property "$window" _NET_WM_ICON || fail "the window has no icon"
icon=$(xprop -id "$window" _NET_WM_ICON)
[[ $icon == *"Icon (128 x 128)"* ]] || fail "the window has no icon"
xdotool key --window "$window" space
wait_for_event "$scratch/events.jsonl" 0 '"name": "Pause"' || fail "Space pressed in the window opened no pause overlay"
stop_game

# 2. A panel takes the top 100 rows and the bottom 100: the desktop's work area is 800 x 400.
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA 0,100,800,400
start_game
AREA_X=0 AREA_Y=100 AREA_W=800 AREA_H=400 check_window_inside
stop_game
echo "PASS"
