#!/usr/bin/env bash
# The browser test of the built page (make test-web): Playwright's core, at
# a pinned version, is installed from the npm registry into the web build the
# first time (it drives the machine's own Chromium and downloads no browser),
# then node's test runner runs browser.test.mjs. The pictures it takes of the
# main menu and of a level on a phone are kept in BUILD/screens.
#
#   run.sh BUILD     (BUILD: the web build folder, with its site/)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
driver_version=1.64.1
npm_dir=$build/npm

fail() { echo "browser test: $*" >&2; exit 1; }
[ -f "$build/site/index.html" ] && [ -f "$build/site/sw.js" ] || fail "no built site in $build/site: run make web"
command -v node >/dev/null || fail "node is missing (Debian package nodejs)"
command -v chromium >/dev/null || [ -n "${CHROMIUM:-}" ] || fail "chromium is missing (Debian package chromium), or set CHROMIUM"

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

export SUGARTRAIL_SITE=$build/site SUGARTRAIL_NPM=$npm_dir SUGARTRAIL_SCREENS=$build/screens TZ=UTC
node --test "$here/browser.test.mjs"
