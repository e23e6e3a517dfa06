#!/usr/bin/env bash
# Installs the built game under PREFIX the way desktop applications on Linux
# are installed: the program in bin/, its assets in share/games/sugartrail/
# (apart from the player's own files, which live in the per-user data folder),
# a desktop entry so it shows in the desktop's menu, and its icon in the icon
# theme. Everything it puts there, files and the folders it had to create, is
# listed in share/games/sugartrail/install-manifest.txt, which uninstall.sh reads.
set -euo pipefail
prefix=${1:?usage: install.sh PREFIX BUILD_DIR}
build=${2:?usage: install.sh PREFIX BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
manifest="$prefix/share/games/sugartrail/install-manifest.txt"

# The folders that do not exist yet are ours to remove again.
dirs=(bin share share/games share/games/sugartrail share/applications share/icons share/icons/hicolor)
for size in 48 64 128 256; do dirs+=(share/icons/hicolor/${size}x${size} share/icons/hicolor/${size}x${size}/apps); done
dirs+=(share/icons/hicolor/scalable share/icons/hicolor/scalable/apps)
created=()
for d in "${dirs[@]}"; do [ -d "$prefix/$d" ] || created+=("$prefix/$d"); done

cmake --install "$build" --prefix "$prefix" > /dev/null
mkdir -p "$prefix/share/applications"
sed "s|@BINDIR@|$prefix/bin|" "$here/sugartrail.desktop.in" > "$prefix/share/applications/sugartrail.desktop"

{
  cat "$build/install_manifest.txt"; echo
  echo "$prefix/share/applications/sugartrail.desktop"
  echo "$manifest"
  for d in "${created[@]}"; do echo "dir:$d"; done
} | sed '/^$/d' > "$manifest"
echo "Installed Sugar Trail in $prefix (run $prefix/bin/sugartrail, or pick it from the desktop's menu)."
