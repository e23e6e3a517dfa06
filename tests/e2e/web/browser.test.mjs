// The whole game in a real browser: headless Chromium loads the built page
// from a local server and plays it as a player would, with the mouse and with
// a finger, checking what the game itself says through the page's read-only
// hook, and what the browser keeps in its storage.
//
//   SUGARTRAIL_SITE=build-web/site SUGARTRAIL_NPM=build-web/npm node --test tests/e2e/web/
// (make test-web runs it.)
import assert from 'node:assert/strict';
import {mkdirSync, readFileSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {GamePage, servedGame, levelButton, openArcadeLevel0, toArcadeLevels, toMainMenu} from './GamePage.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
const site = resolve(process.env.SUGARTRAIL_SITE || join(repo, 'build-web/site'));
const screens = resolve(process.env.SUGARTRAIL_SCREENS || join(repo, 'build-web/screens'));

const served = servedGame(site);

// A winning path of a level file (rows of codes: 1 the boy, then the girl; 0 a
// candy; 3 a brick) as (row, column) steps, found by trying every way.
function winningPath(levelText) {
  const grid = levelText.trim().split('\n').map((row) => row.trim().split(/\s+/).map(Number));
  const ends = [];
  grid.forEach((row, r) => row.forEach((code, c) => code === 1 && ends.push([r, c])));
  const candies = grid.flat().filter((code) => code === 0).length;
  const [boy, girl] = ends;
  const path = [boy];
  const seen = new Set([String(boy)]);
  const go = ([r, c]) => {
    if (r === girl[0] && c === girl[1]) return path.length === candies + 2;
    for (const [dr, dc] of [[0, 1], [1, 0], [0, -1], [-1, 0]]) {
      const next = [r + dr, c + dc];
      const code = grid[next[0]]?.[next[1]];
      if ((code !== 0 && code !== 1) || seen.has(String(next))) continue;
      path.push(next);
      seen.add(String(next));
      if (go(next)) return true;
      path.pop();
      seen.delete(String(next));
    }
    return false;
  };
  assert.ok(go(boy), 'the level has a winning path');
  return {path, rows: grid.length, cols: grid[0].length};
}

// The centre of a tile in design units, worked out from the screen alone: the
// board stands in the middle, its longer side five sevenths of the height.
function tileCentre([w, h], [row, col], rows, cols) {
  const side = Math.min(w, h) / 7 * 5 / Math.max(rows, cols);
  return [w / 2 - cols * side / 2 + (col + 0.5) * side, h / 2 - rows * side / 2 + (rows - row - 0.5) * side];
}

// The arrow key of one step between neighbouring tiles (rows grow downwards).
function arrowKey([r0, c0], [r1, c1]) {
  return r1 < r0 ? 'ArrowUp' : r1 > r0 ? 'ArrowDown' : c1 < c0 ? 'ArrowLeft' : 'ArrowRight';
}

// Line n (from 1) of a file's text, as a number.
const line = (text, n) => Number(text.split('\n')[n - 1]);

test('a first visit plays Arcade level 0 with the keys and a finger, and its progress and record outlive a reload', async () => {
  const context = await served.browser.newContext({viewport: {width: 960, height: 540}, hasTouch: true});
  try {
    const game = await GamePage.open(context, served.server.url);
    const menu = await toMainMenu(game, {firstRun: true});
    // The music plays, and every sound the game loads was decoded by the
    // browser, from the Ogg Vorbis files the page fetched after its first frame.
    const sound = await game.sound();
    assert.equal(sound.context, 'running');
    assert.deepEqual(sound.music, {file: '/assets/Audio/nhac_nen.ogg', state: 'playing', loop: true});
    assert.ok(sound.decoded.includes('/assets/Audio/win.ogg'), 'the sounds are decoded');
    const level = await openArcadeLevel0(game, menu);
    assert.equal(GamePage.find(level, (n) => n.name === 'gaming').state.level, 0);

    // The winning path: its first two steps with the arrow keys, the rest
    // drawn with one finger from the head of the path to the girl.
    const {path, rows, cols} = winningPath(readFileSync(join(repo, 'assets/Maps/arcade/0.txt'), 'utf8'));
    for (let i = 0; i < 2; ++i) await game.page.keyboard.press(arrowKey(path[i], path[i + 1]));
    await game.waitForState('the keys made two steps',
                            (s) => GamePage.find(s, (n) => n.name === 'gaming')?.state.path.length === 3);
    await game.drag(path.slice(2).map((tile) => tileCentre(level.size, tile, rows, cols)));
    const won = await game.waitForState('the level is won',
                                         (s) => GamePage.find(s, (n) => n.name === 'gaming')?.state.playState === 1);
    assert.equal(GamePage.find(won, (n) => n.name === 'gaming').state.path.length, path.length);
    // The result screen counts the result in its first frame.
    const result = await game.waitForState('the result is shown and counted',
                                           (s) => GamePage.find(s, (n) => n.name === 'result') && s.database.playCount === 1);
    const stars = result.database.moneyReal;
    assert.ok(stars >= 1, 'the win paid stars');

    // The browser's storage has the progress and the record, as the game wrote them.
    await game.page.waitForFunction(() => {
      const s = window.sugarTrail.storage();
      return s.kept && !s.storing && !s.unstored;
    }, null, {timeout: 10000});
    const saved = await game.savedFiles();
    const progress = saved['/data/Maps/arcade/Level.txt'];
    assert.ok(progress, 'the Arcade progress is stored');
    assert.equal(line(progress, 1), stars, 'level 0 has the stars won');
    assert.equal(line(progress, 2), 0, 'level 1 is open');
    assert.equal(line(saved['/data/database.txt'], 8), stars, 'the record has the stars');

    // A reload is a returning player: no lesson, the same record, the same progress.
    await game.load(true);
    const title = await game.waitForScreen('LoadingScreen');
    assert.equal(title.database.moneyReal, stars);
    assert.equal(title.database.playCount, 1);
    const menuAgain = await toMainMenu(game, {firstRun: false});
    const select = await toArcadeLevels(game, menuAgain);
    assert.equal(levelButton(select, 0).state.star, stars);
    assert.equal(levelButton(select, 1).state.disabled, false);
    assert.equal(levelButton(select, 2).state.disabled, true);

    // The back key from the main menu ends the game, as closing its window does
    // on the desktop: the page says so and the sound stops.
    await game.page.keyboard.press('Escape');
    await game.waitForScreen('StartScreen');
    await game.page.keyboard.press('Escape');
    await game.page.waitForFunction(() => !window.sugarTrail.running(), null, {timeout: 5000});
    assert.match(await game.page.textContent('#message-text'), /has closed/);
    assert.equal((await game.sound()).context, 'closed');
    assert.deepEqual(game.problems, []);
  } finally {
    await context.close();
  }
});

test('after its first load the page plays offline, has a name and icon for the home screen, and survives losing its graphics', async () => {
  const context = await served.browser.newContext({viewport: {width: 960, height: 540}, hasTouch: true});
  try {
    const game = await GamePage.open(context, served.server.url);
    // The service worker has kept the site's files once it controls the page.
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 15000});
    await context.setOffline(true);
    await game.load(true);
    await game.waitForScreen('LoadingScreen');

    const manifest = await game.page.evaluate(async () => {
      const response = await fetch(document.querySelector('link[rel=manifest]').href);
      const parsed = await response.json();
      const icons = await Promise.all(parsed.icons.map(async (icon) => {
        const picture = await fetch(new URL(icon.src, response.url));
        const bitmap = await createImageBitmap(await picture.blob());
        return {sizes: icon.sizes, purpose: icon.purpose || 'any', drawn: `${bitmap.width}x${bitmap.height}`};
      }));
      return {name: parsed.name, display: parsed.display, icons};
    });
    assert.equal(manifest.name, 'Sugar Trail');
    assert.equal(manifest.display, 'fullscreen');
    assert.deepEqual(manifest.icons, [{sizes: '192x192', purpose: 'any', drawn: '192x192'},
                                      {sizes: '512x512', purpose: 'any', drawn: '512x512'},
                                      {sizes: '512x512', purpose: 'maskable', drawn: '512x512'}]);

    // A phone taking the page's graphics back stops the game with a word, not a blank page.
    await game.page.evaluate(() => document.getElementById('canvas').getContext('webgl')
      .getExtension('WEBGL_lose_context').loseContext());
    await game.page.waitForFunction(() => !window.sugarTrail.running(), null, {timeout: 5000});
    assert.match(await game.page.textContent('#message-text'), /took back the graphics/);
    assert.deepEqual(game.problems, []);
  } finally {
    await context.close();
  }
});

test('a hidden page is the game in the background: it stands still and silent, and comes back', async () => {
  const context = await served.browser.newContext({viewport: {width: 960, height: 540}});
  try {
    const game = await GamePage.open(context, served.server.url);
    await toMainMenu(game, {firstRun: true});
    // The page as the browser shows and hides it (another tab, the phone's home screen).
    const setHidden = (hidden) => game.page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
      Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const away = (await game.state()).frame;
    await game.page.waitForTimeout(500);
    assert.equal((await game.state()).frame, away, 'no frames run in the background');
    assert.equal((await game.sound()).context, 'suspended');
    await setHidden(false);
    await game.waitForState('frames run again', (s) => s.frame > away + 5);
    assert.equal((await game.sound()).context, 'running');
    assert.deepEqual(game.problems, []);
  } finally {
    await context.close();
  }
});

// A phone held upright and across: the game is laid out for the screen as it
// is held, and every tap lands where it is meant to.
// The pictures of the main menu and of a level in play are kept for people.
test('on a phone held upright or across the menu and a level are played by touch', async () => {
  mkdirSync(screens, {recursive: true});
  for (const [hold, viewport] of [['upright', {width: 412, height: 915}], ['across', {width: 915, height: 412}]]) {
    const context = await served.browser.newContext({viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 2.625});
    try {
      const game = await GamePage.open(context, served.server.url);
      const menu = await toMainMenu(game, {firstRun: true});
      assert.deepEqual(menu.size, [viewport.width, viewport.height], hold);
      await game.page.screenshot({path: join(screens, `menu-${hold}.png`)});
      const level = await openArcadeLevel0(game, menu);
      const {path, rows, cols} = winningPath(readFileSync(join(repo, 'assets/Maps/arcade/0.txt'), 'utf8'));
      await game.drag(path.slice(0, 3).map((tile) => tileCentre(level.size, tile, rows, cols)));
      const playing = await game.waitForState('the path has three tiles', (s) =>
        GamePage.find(s, (n) => n.name === 'gaming')?.state.path.length === 3);
      assert.equal(GamePage.find(playing, (n) => n.name === 'gaming').state.playState, 0, hold);
      await game.page.screenshot({path: join(screens, `level-${hold}.png`)});
      assert.deepEqual(game.problems, [], hold);
    } finally {
      await context.close();
    }
  }
});
