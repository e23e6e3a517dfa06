#!/usr/bin/env bash
# Removes exactly what install.sh put under PREFIX: the files of its manifest,
# the game's own asset folders, then the folders it created, deepest first, if
# nothing else lives in them.
set -euo pipefail
prefix=${1:?usage: uninstall.sh PREFIX}
game="$prefix/share/games/sugartrail"
manifest="$game/install-manifest.txt"
if [ ! -f "$manifest" ]; then
  echo "Sugar Trail is not installed in $prefix (no $manifest)." >&2
  exit 1
fi
mapfile -t entries < "$manifest"
for entry in "${entries[@]}"; do
  case "$entry" in dir:*) ;; *) rm -f -- "$entry" ;; esac
done
# The assets' folders under the game's own folder emptied with their files.
find "$game" -depth -type d -empty -delete
for ((i = ${#entries[@]} - 1; i >= 0; i--)); do
  case "${entries[i]}" in dir:*) [ -d "${entries[i]#dir:}" ] && rmdir --ignore-fail-on-non-empty -- "${entries[i]#dir:}" ;; esac
done
echo "Removed Sugar Trail from $prefix."
