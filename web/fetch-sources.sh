#!/usr/bin/env bash
# Unpacks the Debian source packages listed in sources.txt into DIR, each in
# DIR/<package>, with apt-get source at the pinned version. The source lines
# are made from this machine's own Debian package lines (deb -> deb-src) in a
# private apt configuration inside DIR, so the system's apt setup is not
# touched. A package already unpacked at its version is left as it is.
#
#   fetch-sources.sh DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$1
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

fail() { echo "web sources: $*" >&2; exit 1; }

want=()
while read -r pkg version; do
  pkg=${pkg%%#*}
  [ -n "$pkg" ] || continue
  [ -f "$dir/$pkg/.version" ] && [ "$(cat "$dir/$pkg/.version")" = "$version" ] && continue
  want+=("$pkg=$version")
done < "$here/sources.txt"
[ ${#want[@]} -eq 0 ] && exit 0

command -v dpkg-source >/dev/null || fail "dpkg-source is missing (Debian package dpkg-dev)"
. /etc/os-release
[ -n "${VERSION_CODENAME:-}" ] || fail "cannot tell this Debian release from /etc/os-release"

# The machine's Debian package sources, for this release only, as source lines.
apt_dir=$dir/.apt
rm -rf "$apt_dir" && mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
sources=$apt_dir/parts/debian-src.sources
: >"$sources"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  # deb822 stanzas: keep those whose suites belong to this release.
  awk -v rel="$VERSION_CODENAME" '
    BEGIN { RS = ""; ORS = "\n\n" }
    /(^|\n)Types:[^\n]*deb/ && match($0, /(^|\n)Suites:[^\n]*/) {
      suites = substr($0, RSTART, RLENGTH)
      if (suites ~ ("[ :]" rel "([ -]|$)")) { sub(/Types:[^\n]*/, "Types: deb-src"); print }
    }' "$f" >>"$sources"
done
list=$apt_dir/parts/debian-src.list
: >"$list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -e "$f" ] || continue
  awk -v rel="$VERSION_CODENAME" '$1 == "deb" && ($0 ~ (" " rel "([ -]|$)")) { $1 = "deb-src"; print }' "$f" >>"$list"
done
[ -s "$sources" ] || [ -s "$list" ] || fail "no Debian package source for $VERSION_CODENAME in /etc/apt"

apt=(apt-get -q -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/parts"
     -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
"${apt[@]}" update >"$apt_dir/update.log" 2>&1 || { cat "$apt_dir/update.log" >&2; fail "apt-get update of the source lists failed"; }

work=$dir/.download
rm -rf "$work" && mkdir -p "$work"
(cd "$work" && "${apt[@]}" source "${want[@]}") >"$apt_dir/source.log" 2>&1 ||
  { cat "$apt_dir/source.log" >&2; fail "apt-get source ${want[*]} failed (is the pinned version still in the archive?)"; }

for entry in "${want[@]}"; do
  pkg=${entry%%=*} version=${entry#*=}
  upstream=${version%-*}; upstream=${upstream#*:}
  unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$pkg-${upstream}*" | head -1)
  [ -n "$unpacked" ] || fail "apt-get source left no folder for $pkg $version"
  rm -rf "${dir:?}/$pkg"
  mv "$unpacked" "$dir/$pkg"
  echo "$version" >"$dir/$pkg/.version"
  echo "web sources: $pkg $version"
done
rm -rf "$work"
