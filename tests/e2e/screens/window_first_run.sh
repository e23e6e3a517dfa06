#!/usr/bin/env bash
# The first run in a real window on a virtual X display, driven by real mouse
# clicks and key presses: the logo, a click on the title opens the tutorial
# (the player record is created), Escape leaves it for the main menu (its
# picture is taken from the display), a click on Arcade opens its level
# selection, Escape goes back to the menu, and Escape there ends the game with
# status 0.
#
#   window_first_run.sh GAME ASSETS OUT     (OUT keeps the log and menu.png)
set -euo pipefail
game=$1 assets=$2 out=$3

if [ -z "${DISPLAY_READY:-}" ]; then
  rm -rf "$out" && mkdir -p "$out/data"
  export DISPLAY_READY=1 SDL_AUDIODRIVER=dummy TZ=UTC
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

log=$out/events.jsonl
fail() { echo "window test: $*" >&2; exit 1; }
# Waits (up to 30 s) until the event log has `count` lines with the text.
await() {
  local text=$1 count=${2:-1}
  for _ in $(seq 300); do
    [ "$(grep -c -- "$text" "$log" 2>/dev/null || true)" -ge "$count" ] && return 0
    sleep 0.1
  done
  fail "no $text in the event log"
}
# A click at design units (x, y up) of the 960 x 540 window.
click() { xdotool mousemove --window "$window" "$1" $((540 - $2)) click 1; }

# Where the main menu's Arcade tile is: read from a headless dump of the same
# first run in a window of the same size (the game's own 960 x 540), so the
# click goes where the game lays the tile out. Design units, y up.
mkdir -p "$out/probe/data"
printf 'wait 2.2s\ntap 480 440\nwait 1s\nkey back\nwait 1s\ndump menu.json\n' >"$out/probe/script.txt"
(cd "$out/probe" && "$game" --headless --no-render --size 960x540 --assets "$assets" --data-dir data \
  --script script.txt >run.txt 2>&1) || fail "the headless run of the menu failed: $(cat "$out/probe/run.txt")"
arcade=$(node -e '
  const dump = JSON.parse(require("fs").readFileSync(process.argv[1]));
  const find = (n) => (n.name === process.argv[2] ? n : (n.children || []).map(find).find(Boolean));
  const box = find(dump.scene).screenBox;
  console.log(Math.round(box[0] + box[2] / 2), Math.round(box[1] + box[3] / 2));' "$out/probe/menu.json" arcade) ||
  fail "no Arcade tile in the dump of the menu"

"$game" --assets "$assets" --data-dir "$out/data" --log "$log" >"$out/game.txt" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --name "Sugar Trail" | head -1)
[ -n "$window" ] || fail "no game window"
xdotool windowfocus --sync "$window"

await '"name": "Loading"'
[ ! -e "$out/data/database.txt" ] || fail "the record exists before the first tap"
sleep 0.3
click 480 440
await '"name": "Guide"'
[ -e "$out/data/database.txt" ] || fail "the first tap did not create the record"
sleep 1  # the page's 0.3 s turn
xdotool key Escape
await '"name": "Main menu"'
sleep 1  # the page's 0.5 s turn
import -window "$window" "$out/menu.png"

# shellcheck disable=SC2086
click $arcade
await '"name": "Select level"'
sleep 1  # the page's 0.5 s turn
xdotool key Escape
await '"name": "Main menu"' 2
sleep 1
xdotool key Escape

status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -q '"event": "exit", "code": 0' "$log" || fail "no exit with code 0 in the event log"
echo "window test: passed; the main menu is in $out/menu.png"
