// The page as a phone's browser meets it: storage that fails in each of the
// ways browsers fail, the back gesture, an address that asks for a level the
// player cannot have, a screen of a high pixel ratio, and a level left in
// play and come back to. Headless Chromium plays the built page from a local
// server; the checks read the game through the page's hook and the line the
// page shows the player.
//
//   SUGARTRAIL_SITE=build-web/site SUGARTRAIL_NPM=build-web/npm node --test tests/e2e/web/phone.test.mjs
// (make test-web runs it.)
import assert from 'node:assert/strict';
import {join, resolve} from 'node:path';
import {test} from 'node:test';

import {GamePage, servedGame, openArcadeLevel0, storeFolder, toArcadeLevels, toMainMenu} from './GamePage.mjs';

const site = resolve(process.env.SUGARTRAIL_SITE || join(new URL(".", import.meta.url).pathname, '../../../build-web/site'));

const served = servedGame(site);

const kPhoneAcross = {viewport: {width: 915, height: 412}, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};

async function withContext(options, body) {
  const context = await served.browser.newContext(options);
  try {
    return await body(context);
  } finally {
    await context.close();
  }
}

const noticeText = (game) => game.page.evaluate(() => {
  const line = document.getElementById('notice');
  return line.hidden ? '' : line.textContent;
});
const screenType = async (game) => (await game.screen())?.type;

test('with no IndexedDB at all the game plays on unsaved, and the page says so', async () => {
  await withContext(kPhoneAcross, async (context) => {
    await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true}));
    const game = await GamePage.open(context, served.server.url);
    await toMainMenu(game, {firstRun: true});
    assert.match(await noticeText(game), /keeps no saved games/);
    assert.equal((await game.storage()).kept, false);
    assert.deepEqual(game.problems, []);
  });
});

test('with the quota used up a store fails within seconds, the player is told once, and the retry saves once there is room', async () => {
  await withContext(kPhoneAcross, async (context) => {
    // The browser's own quota for the site, held by a session on a page of the site.
    const holder = await context.newPage();
    await holder.goto(served.server.url + 'no-such-page');
    const cdp = await context.newCDPSession(holder);
    const origin = served.server.url.replace(/\/$/, '');
    await cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1});

    const game = await GamePage.open(context, served.server.url);
    await toMainMenu(game, {firstRun: true});
    // The first run's record is written at once; its store cannot complete.
    await game.page.waitForFunction(() => window.sugarTrail.storage().failures >= 1, null, {timeout: 10000});
    const failed = await game.storage();
    assert.match(failed.error, /cannot save the game/);
    const told = await noticeText(game);
    assert.equal(told.split('cannot be saved').length - 1, 1, 'told once: ' + told);

    // Room again: the next try stores the folder, and the line goes.
    await cdp.send('Storage.overrideQuotaForOrigin', {origin});
    await game.page.waitForFunction(() => {
      const s = window.sugarTrail.storage();
      return s.failures === 0 && !s.storing && !s.unstored;
    }, null, {timeout: 20000});
    assert.equal(await noticeText(game), '');
    assert.ok((await game.savedFiles())['/data/database.txt'], 'the record is stored');
    assert.deepEqual(game.problems, []);
  });
});

test('a damaged stored file is left out, the rest is read, and saving goes on', async () => {
  await withContext(kPhoneAcross, async (context) => {
    const page = await context.newPage();
    await page.goto(served.server.url + 'no-such-page');
    // Arcade's progress with level 0 won with two stars and level 1 open, and
    // a Time progress file whose contents are gone.
    const arcade = ['2', '0', ...Array(62).fill('-1')].join('\n') + '\n';
    await storeFolder(page, {
      '/data/Maps/arcade/Level.txt': arcade,
      '/data/Maps/time/Level.txt': {timestamp: new Date(), mode: 0o100666, contents: 42},
      '/data/stray': {timestamp: 'yesterday', mode: 7},
    });
    const game = new GamePage(page, served.server.url);
    await game.load();
    const storage = await game.storage();
    assert.equal(storage.kept, true);
    assert.deepEqual(storage.damaged.sort(), ['/data/Maps/time/Level.txt', '/data/stray']);
    assert.equal(await noticeText(game), '', 'no line: the browser keeps the saved games');

    const menu = await toMainMenu(game, {firstRun: true});
    const select = await toArcadeLevels(game, menu);
    const button = (n) => GamePage.find(select, (node) => node.type === 'ButtonWithStar' && node.state.label === String(n));
    assert.equal(button(0).state.star, 2, 'the good file was read');
    assert.equal(button(1).state.disabled, false);
    // The game wrote its record on the way: stored, and the damaged entries are gone.
    await game.page.waitForFunction(() => {
      const s = window.sugarTrail.storage();
      return s.stores > 0 && !s.storing && !s.unstored && s.error === null;
    }, null, {timeout: 10000});
    const saved = await game.savedFiles();
    assert.ok(saved['/data/database.txt']);
    assert.equal(saved['/data/Maps/time/Level.txt'], undefined);
    assert.equal(saved['/data/Maps/arcade/Level.txt'], arcade);
    assert.deepEqual(game.problems, []);
  });
});

test('the back gesture is the game\'s back key inside the game, and leaves the page from the main menu', async () => {
  await withContext(kPhoneAcross, async (context) => {
    const page = await context.newPage();
    await page.goto('about:blank');
    const game = new GamePage(page, served.server.url);
    await game.load();
    const back = () => page.evaluate(() => history.back());

    // Level selection: back is the main menu.
    const menu = await toMainMenu(game, {firstRun: true});
    await toArcadeLevels(game, menu);
    await back();
    const menuAgain = await game.waitForScreen('StartScreen');

    // In a level, back is the game's back key there: the level is lost.
    await openArcadeLevel0(game, menuAgain);
    await back();
    await game.waitForState('the back key lost the level',
                            (s) => GamePage.find(s, (n) => n.name === 'gaming')?.state.playState === 2);
    assert.equal(page.url().startsWith(served.server.url), true, 'still on the page');

    // From the main menu, back leaves the page as it leaves an app.
    await game.waitForState('the result screen', (s) => GamePage.find(s, (n) => n.name === 'result'));
    await page.goto(served.server.url);
    await game.load();
    await toMainMenu(game, {firstRun: false});
    await back();
    await page.waitForURL('about:blank', {timeout: 10000});
    assert.deepEqual(game.problems, []);
  });
});

test('an address asking for a level that is not there or not open says so and opens the title', async () => {
  await withContext(kPhoneAcross, async (context) => {
    const page = await context.newPage();
    const game = new GamePage(page, served.server.url);
    for (const [asked, said] of [
      ['nosuch:1', /no level of the game/],
      ['trap:185', /Trap has no level 185/],
      ['arcade:5', /level 5 of Arcade is not open yet/],
      ['arcade:-1', /no level of the game/],
    ]) {
      game.url = served.server.url + '?open=' + encodeURIComponent(asked);
      await game.load();
      await game.waitForScreen('LoadingScreen');
      assert.match(await noticeText(game), said, asked);
    }
    // An open level opens.
    game.url = served.server.url + '?open=arcade:0';
    await game.load();
    assert.equal(await screenType(game), 'GamingArcade');
    assert.equal(await noticeText(game), '');
    assert.deepEqual(game.problems.filter((p) => !/the game opens on its title/.test(p)), []);
  });
});

test('at pixel ratio 2.625 held across the canvas is held to twice the page\'s size, and its frames are counted', async (t) => {
  await withContext(kPhoneAcross, async (context) => {
    const game = await GamePage.open(context, served.server.url);
    await game.waitForScreen('LoadingScreen');
    const before = (await game.state()).frame;
    await game.page.waitForTimeout(3000);
    const frames = (await game.state()).frame - before;
    const canvas = await game.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    t.diagnostic(`${frames} frames in 3 s on a ${canvas.join(' x ')} canvas (WebGL in software on this machine)`);
    assert.deepEqual(canvas, [1830, 824]);
    assert.ok(frames >= 30, `${frames} frames in 3 s`);
  });
});

test('coming back to a Time level in play, it waits under the pause overlay with its clock still', async () => {
  await withContext(kPhoneAcross, async (context) => {
    const game = new GamePage(await context.newPage(), served.server.url + '?open=time:0');
    await game.load();
    const gaming = (s) => GamePage.find(s, (n) => n.name === 'gaming');
    const start = gaming(await game.waitForState('the level', (s) => gaming(s)));
    const playing = await game.waitForState('the clock runs', (s) => gaming(s)?.state.timeLeft < start.state.timeLeft);
    assert.equal(gaming(playing).paused, false);
    const setHidden = (hidden) => game.page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
      Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await game.page.waitForTimeout(1000);
    await setHidden(false);
    const back = await game.waitForState('the pause overlay is up',
                                         (s) => s.scene.children.some((c) => c.type === 'PauseScreen'));
    await game.page.waitForTimeout(1500);
    const later = await game.state();
    assert.equal(gaming(later).paused, true);
    assert.equal(gaming(later).state.timeLeft, gaming(back).state.timeLeft, 'the clock stands still under the overlay');
    assert.equal(gaming(later).state.playState, 0);
    assert.deepEqual(game.problems, []);
  });
});

test('the title comes before the big sheet is fetched, and a tap on it is heard at once and waits for the rest', async () => {
  await withContext(kPhoneAcross, async (context) => {
    // The rest of the assets held back, as a slow connection would: the
    // screen the game showed when the page asked for them is noted.
    let letTheRestThrough;
    const restHeld = new Promise((release) => { letTheRestThrough = release; });
    let screenAtRequest = null;
    await context.route('**/assets.pack', async (route) => {
      // The service worker fills its cache later, from no page.
      if (route.request().serviceWorker()) return route.continue();
      screenAtRequest = await route.request().frame().page().evaluate(() => window.sugarTrail.state()?.scene?.children[0]?.type);
      await restHeld;
      await route.continue();
    });
    const missing = [];
    context.on('console', (m) => { if (/is missing|did not load|file not found/.test(m.text())) missing.push(m.text()); });

    const game = await GamePage.open(context, served.server.url);
    const title = await game.waitForScreen('LoadingScreen');
    assert.equal(screenAtRequest, 'LoadingScreen', 'the rest is asked for once the title is up, not before');
    const screens = process.env.SUGARTRAIL_SCREENS;
    if (screens) await game.page.screenshot({path: join(screens, 'title-before-the-rest.png')});

    await game.click(GamePage.centre(GamePage.find(title, (n) => n.name === 'tap')));
    const started = (file) => game.page.evaluate((file) => window.sugarTrail.sound().effectsStarted[file] || 0, file);
    await game.page.waitForFunction(() => (window.sugarTrail.sound().effectsStarted['/assets/Audio/button_release.ogg'] || 0) >= 1,
                                    null, {timeout: 5000});
    assert.equal(await started('/assets/Audio/button_pressed.ogg'), 1, 'the press is heard as well');
    await game.page.waitForTimeout(1500);
    const waiting = await game.screen();
    assert.equal(waiting.type, 'LoadingScreen');
    assert.equal(waiting.state.waitingForPictures, true);

    letTheRestThrough();
    await game.waitForScreen('GuideArcade');
    assert.deepEqual(missing, []);
    assert.deepEqual(game.problems, []);
  });
});
