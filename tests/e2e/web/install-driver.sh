#!/usr/bin/env bash
# Installs Playwright's core, at a pinned version, from the npm registry into
# DIR/node_modules, unless it is there already. It drives the machine's own
# Chromium and downloads no browser of its own. Installs Debian's npm first
# where there is no npm at all.
#
#   install-driver.sh DIR
set -euo pipefail
mkdir -p "$1"
npm_dir=$(cd "$1" && pwd)
driver_version=1.64.1

fail() { echo "browser driver: $*" >&2; exit 1; }
command -v node >/dev/null || fail "node is missing (Debian package nodejs)"
installed=$(node -p "require('$npm_dir/node_modules/playwright-core/package.json').version" 2>/dev/null || true)
if [ "$installed" != "$driver_version" ]; then
  if ! command -v npm >/dev/null; then
    echo "Installing npm (Debian package npm) for the browser test's driver"
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends npm
  fi
  mkdir -p "$npm_dir"
  echo '{"private": true}' >"$npm_dir/package.json"
  npm install --prefix "$npm_dir" --no-audit --no-fund --no-package-lock "playwright-core@$driver_version" >"$npm_dir/install.log" 2>&1 ||
    { cat "$npm_dir/install.log" >&2; fail "cannot install playwright-core $driver_version from the npm registry"; }
fi

