// The puzzle of the day is the same on the desktop and in the page: the
// desktop program daily_lines and the same source built for the page (run
// by node) print a year of daily boards, and every line must agree.
//
//   SUGARTRAIL_NATIVE_BUILD=build SUGARTRAIL_WEB_BUILD=build-web node --test tests/e2e/web/daily.test.mjs
// (make test-web runs it.)
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {existsSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';

const run = promisify(execFile);
const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const desktop = join(resolve(process.env.SUGARTRAIL_NATIVE_BUILD || join(repo, 'build')), 'tools/dailylines/daily_lines');
const page = join(resolve(process.env.SUGARTRAIL_WEB_BUILD || join(repo, 'build-web')), 'web/dailylines/daily_lines.js');

const from = '2027-01-01';
const days = '365';

test('a year of daily puzzles is the same on the desktop and in the page', async (t) => {
  assert.ok(existsSync(desktop), `${desktop} is missing: build the desktop program first (make build)`);
  if (!existsSync(page)) {
    const message = `SKIPPED: ${page} is missing; without the web toolchain (make web) the page's daily puzzles go unchecked`;
    console.warn(message);
    t.skip(message);
    return;
  }
  const options = {maxBuffer: 16 * 1024 * 1024};
  const [ours, theirs] = await Promise.all([
    run(desktop, [from, days], options),
    run(process.execPath, [page, from, days], options),
  ]);
  const desktopLines = ours.stdout.trimEnd().split('\n');
  const pageLines = theirs.stdout.trimEnd().split('\n');
  assert.equal(desktopLines.length, Number(days));
  // The first date that differs, rather than a wall of text.
  const differs = desktopLines.findIndex((line, i) => line !== pageLines[i]);
  assert.equal(differs, -1, `first difference:\n  desktop: ${desktopLines[differs]}\n  page:    ${pageLines[differs]}`);
  assert.equal(pageLines.length, desktopLines.length);
});
