#!/usr/bin/env bash
# `make install` into a scratch prefix: the program runs from there with its
# own assets, the desktop entry points at it, the icon is in the theme; then
# `make uninstall` leaves the prefix exactly as empty as it was.
set -euo pipefail
source_dir=$1 build_dir=$2
prefix=$(mktemp -d) data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$source_dir/packaging/install.sh" "$prefix" "$build_dir" > /dev/null
[ -x "$prefix/bin/sugartrail" ] || fail "no program in bin/"
grep -qx "Exec=$prefix/bin/sugartrail" "$prefix/share/applications/sugartrail.desktop" || fail "desktop entry"
grep -qx "Icon=sugartrail" "$prefix/share/applications/sugartrail.desktop" || fail "desktop entry's icon"
for size in 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/sugartrail.png" ] || fail "no ${size} px icon"
done

# Moved away from the build, the installed program still finds its assets.
printf 'wait 3\ndump %s/level.json\n' "$data" > "$data/script.txt"
(cd / && "$prefix/bin/sugartrail" --headless --no-render --data-dir "$data/record" --open arcade:0 \
   --script "$data/script.txt" > "$data/out.txt" 2>&1) || fail "installed program: $(cat "$data/out.txt")"
grep -q '"GamingArcade"' "$data/level.json" || fail "installed program opened no level"

bash "$source_dir/packaging/uninstall.sh" "$prefix" > /dev/null
left=$(find "$prefix" -mindepth 1)
[ -z "$left" ] || fail "uninstall left: $left"
echo "install and uninstall: ok"
