#!/usr/bin/env bash
# The browser test of the built page (make test-web): Playwright's core is
# installed into the web build the first time (install-driver.sh), then node's
# test runner runs browser.test.mjs. The pictures it takes of the
# main menu and of a level on a phone are kept in BUILD/screens.
#
#   run.sh BUILD     (BUILD: the web build folder, with its site/)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
npm_dir=$build/npm

fail() { echo "browser test: $*" >&2; exit 1; }

# The daily puzzles of the page against the desktop program's (no browser needed).
SUGARTRAIL_WEB_BUILD=$build SUGARTRAIL_NATIVE_BUILD=${SUGARTRAIL_NATIVE_BUILD:-$here/../../../build} \
  node --test "$here/daily.test.mjs"
[ -f "$build/site/index.html" ] && [ -f "$build/site/sw.js" ] || fail "no built site in $build/site: run make web"
command -v chromium >/dev/null || [ -n "${CHROMIUM:-}" ] || fail "chromium is missing (Debian package chromium), or set CHROMIUM"

bash "$here/install-driver.sh" "$npm_dir"

export SUGARTRAIL_SITE=$build/site SUGARTRAIL_NPM=$npm_dir SUGARTRAIL_SCREENS=$build/screens TZ=UTC
node --test "$here/browser.test.mjs" "$here/phone.test.mjs"
