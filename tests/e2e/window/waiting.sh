# Sourced by the window tests: waiting on what the game and the X server do
# instead of sleeping for a fixed while. On a loaded machine a window may take
# many times longer to open, to take a property or to be resized than on an
# idle one; a condition waited on holds as soon as it can and is still checked
# in full, and only one that never comes within the deadline fails the test.

# How long one wait may take, in seconds (the tests' ctest timeout is 120 s).
WAIT_SECONDS=${WAIT_SECONDS:-30}

# Runs COMMAND... every tenth of a second until it succeeds; status 1 when it
# has not within WAIT_SECONDS.
wait_until() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Whether the event log LOG has a line matching PATTERN after its first AFTER lines.
logged_after() {
  local log=$1 after=$2 pattern=$3
  [ -f "$log" ] && tail -n +"$((after + 1))" "$log" | grep -q -- "$pattern"
}

# Waits until the event log LOG has a line matching PATTERN after its first AFTER lines.
wait_for_event() { wait_until logged_after "$@"; }

# Whether the X window WINDOW is WIDTH x HEIGHT.
window_sized() {
  local window=$1 width=$2 height=$3 WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -eq "$height" ]
}

# Whether the X window WINDOW has the property NAME set.
has_property() {
  local value
  # The whole property is read before it is looked at: `grep -q` would stop
  # reading at the match, and xprop, cut off in the middle of a long property
  # (an icon's pixels), would fail now and then.
  value=$(xprop -id "$1" "$2" 2> /dev/null) || return 1
  [[ $value != *"not found"* && $value != *"no such atom"* ]]
}
