#!/usr/bin/env bash
# The game's desktop window on a bare virtual X display of 1280 x 720, with no
# window manager:
# - the title bar says "Sugar Trail", the game's own window (no --size) and a
#   window for a given view (--size) alike;
# - minimised (unmapped, as a window manager does it) the game goes to the
#   background and its music pauses; restored, the music plays on (event log);
# - F11 covers the screen with the picture laid out as ever (letterboxed, not
#   zoomed and cut off: it matches a headless screenshot of the same moment
#   scaled up), and F11 again gives the window back its size.
# Skipped (status 77) where the virtual display or the X tools are not installed.
#
#   window_without_window_manager.sh GAME ASSETS OUT   (OUT keeps the pictures)
set -euo pipefail

if [ "${1:-}" != "--on-display" ]; then
  for tool in xvfb-run xdotool import compare; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  # -noreset: the server resets when its last client leaves, and a game or an
  # xdotool connecting during that reset is refused; this test starts several
  # games one after the other.
  exec xvfb-run -a -s "-screen 0 1280x720x24 -noreset" bash "$0" --on-display "$@"
fi
# shellcheck source=waiting.sh
source "$(dirname "$0")/waiting.sh"
game=${2:?usage: window_without_window_manager.sh GAME ASSETS OUT}
assets=${3:?usage: window_without_window_manager.sh GAME ASSETS OUT}
out=${4:?usage: window_without_window_manager.sh GAME ASSETS OUT}
rm -rf "$out" && mkdir -p "$out"
export SDL_AUDIODRIVER=dummy TZ=UTC
pid=
finish() { [ -n "$pid" ] && kill "$pid" 2> /dev/null; true; }
trap finish EXIT
fail() { echo "FAIL: $*"; exit 1; }

level=(--open arcade:0 --seed 1 --clock 1798761600 --assets "$assets")

# Starts the game with the arguments given and waits for its window and for
# the level to run in it; sets pid and window.
start_game() {
  rm -f "$out/events.jsonl"  # the last game's log must not pass for this one's
  "$game" "${level[@]}" --data-dir "$out/data" --log "$out/events.jsonl" "$@" 2> "$out/stderr" &
  pid=$!
  window=$(timeout "$WAIT_SECONDS" xdotool search --sync --pid "$pid" --onlyvisible --name "." | head -1) ||
    fail "no window appeared: $(cat "$out/stderr")"
  wait_for_event "$out/events.jsonl" 0 '"event": "scene", "action": "run"' ||
    fail "the level never ran: $(cat "$out/stderr")"
}

stop_game() {
  kill -TERM "$pid"
  wait "$pid" || true
  pid=
}

log=$out/events.jsonl

# 1. One title, the game's name, with and without --size.
for size in "" "--size 1024x576"; do
  # shellcheck disable=SC2086
  start_game $size
  name=$(xdotool getwindowname "$window")
  [ "$name" = "Sugar Trail" ] || fail "the window ${size:-without --size} is titled '$name'"
  stop_game
done

# 2. Minimised and restored: the music pauses and plays on.
start_game
wait_for_event "$log" 0 '"event": "music", "action": "play"' || fail "the level's music never started"
lines=$(wc -l < "$out/events.jsonl")
xdotool windowunmap "$window"
wait_for_event "$log" "$lines" '"event": "music", "action": "pause"' || fail "minimised, the music plays on"
lines=$(wc -l < "$out/events.jsonl")
xdotool windowmap "$window"
wait_for_event "$log" "$lines" '"event": "music", "action": "resume"' || fail "restored, the music stays paused"
stop_game

# 3. F11 with no window manager: the picture fills the screen as laid out.
# The headless picture of the level one second in comes first; the window's
# picture is then taken until it shows the same (its first frames, or the
# first frame drawn at the new size, may come late on a loaded machine), and a
# picture that never does fails with the last difference.
printf 'wait 60\nscreenshot %s\n' "$out/headless.png" > "$out/script.txt"
"$game" "${level[@]}" --data-dir "$out/headless-data" --headless --script "$out/script.txt" \
  > "$out/headless.txt" 2>&1 || fail "the headless run failed: $(cat "$out/headless.txt")"
convert "$out/headless.png" -resize 1280x720! "$out/headless-scaled.png"

difference=
# Whether the screen shows the level as the headless run drew it, scaled up.
# The mean difference of a channel, as a fraction: scaling alone leaves a
# little at the edges; a picture zoomed and cut off differs nearly everywhere.
screen_shows_the_level() {
  import -window root "$out/full-screen.png"
  difference=$(compare -metric MAE "$out/full-screen.png" "$out/headless-scaled.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
  [[ "$difference" =~ ^[0-9.e-]+$ ]] || fail "the pictures cannot be compared: $difference"
  awk -v d="$difference" 'BEGIN { exit !(d < 0.03) }'
}

start_game
xdotool key --window "$window" F11
wait_until window_sized "$window" 1280 720 ||
  fail "full screen, the window is $(xdotool getwindowgeometry "$window" | grep Geometry)"
wait_until screen_shows_the_level ||
  fail "full screen shows another picture than the level (mean difference $difference; pictures in $out)"
xdotool key --window "$window" F11
wait_until window_sized "$window" 960 540 ||
  fail "back from full screen, the window is $(xdotool getwindowgeometry "$window" | grep Geometry)"
stop_game
echo "PASS (full screen differs from the scaled headless picture by $difference)"
