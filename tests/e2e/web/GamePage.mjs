// The test's driver of the game's page in headless Chromium (through
// Playwright's core, with the machine's own Chromium): it opens the page from
// a local server, reads the game through the page's read-only hook
// (window.sugarTrail, the harness dump), and touches the canvas at design
// units (y up) the way a player does, with the mouse or with a finger.
import {execFileSync} from 'node:child_process';
import {createRequire} from 'node:module';
import {resolve} from 'node:path';
import {after, before} from 'node:test';

import {serve} from '../../../web/serve.mjs';

// Playwright's core is installed into the build (make test-web does it).
const npmFolder = process.env.SUGARTRAIL_NPM;
if (!npmFolder) throw new Error('SUGARTRAIL_NPM names the folder where playwright-core is installed (make test-web sets it)');
const {chromium} = createRequire(resolve(npmFolder) + '/')('playwright-core');

// The Chromium to drive: $CHROMIUM, else the first on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {}
  }
  throw new Error('no Chromium on PATH: install Debian\'s chromium, or set CHROMIUM');
}

// The built site served from a local server and one browser, for a whole
// test file: both start before its first test and close after its last.
// The fields are set once the file's tests run.
export function servedGame(site) {
  const served = {server: null, browser: null};
  before(async () => {
    served.server = await serve(site);
    served.browser = await launchBrowser();
  });
  after(async () => {
    await served.browser?.close();
    await served.server?.close();
  });
  return served;
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: [
      // This machine has no network and no GPU: no background connections,
      // and WebGL drawn in software.
      '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    ],
  });
}

// Longer than the game's page turns between screens.
const kPageTurn = 1000;

// Every node of a dumped tree, each with the chain of its ancestors.
function* walk(node, ancestors = []) {
  if (!node) return;
  yield {node, ancestors};
  for (const child of node.children || []) yield* walk(child, [...ancestors, node]);
}

// A node's box in design units: its box is in its parent's space, and each
// parent's box is its own space scaled into its parent's.
function designBox({node, ancestors}) {
  let [x, y, w, h] = node.box;
  for (const parent of ancestors.slice().reverse()) {
    const [px, py] = parent.box;
    x = px + x * parent.scaleX;
    y = py + y * parent.scaleY;
    w *= parent.scaleX;
    h *= parent.scaleY;
  }
  return [x, y, w, h];
}

export class GamePage {
  constructor(page, url) {
    this.page = page;
    this.url = url;
    this.problems = [];
    page.on('pageerror', (e) => this.problems.push('page error: ' + e.message));
    page.on('console', (m) => {
      if (m.type() === 'error') this.problems.push('console error: ' + m.text());
    });
  }

  static async open(context, url) {
    const game = new GamePage(await context.newPage(), url);
    await game.load();
    return game;
  }

  async load(reload = false) {
    if (reload) await this.page.reload();
    else await this.page.goto(this.url);
    await this.page.waitForFunction(() => window.sugarTrail && window.sugarTrail.running(), null, {timeout: 30000});
  }

  state() { return this.page.evaluate(() => window.sugarTrail.state()); }
  storage() { return this.page.evaluate(() => window.sugarTrail.storage()); }
  sound() { return this.page.evaluate(() => window.sugarTrail.sound()); }

  // The screen the game shows: the running scene's first child.
  async screen() {
    const state = await this.state();
    return state && state.scene && state.scene.children[0];
  }

  // Waits until the running screen is of that type and the page turn that
  // brought it (half a second at most, when the game takes no input) is over;
  // returns the dump then.
  async waitForScreen(type, timeout = 15000) {
    const until = Date.now() + timeout;
    let last;
    while (Date.now() < until) {
      const state = await this.state();
      last = state && state.scene && state.scene.children[0];
      if (last && last.type === type) {
        await this.page.waitForTimeout(kPageTurn);
        return this.state();
      }
      await this.page.waitForTimeout(50);
    }
    throw new Error(`no ${type} screen within ${timeout} ms; the screen is ${last ? last.type : 'none'}`);
  }

  // Waits until the check holds of the dump; returns the dump.
  async waitForState(what, check, timeout = 15000) {
    const until = Date.now() + timeout;
    while (Date.now() < until) {
      const state = await this.state();
      if (state && check(state)) return state;
      await this.page.waitForTimeout(50);
    }
    throw new Error(`not within ${timeout} ms: ${what}`);
  }

  // The first node of the running scene that the test accepts, with its box in design units.
  static find(state, test) {
    for (const entry of walk(state.scene)) if (test(entry.node)) return {...entry.node, designBox: designBox(entry)};
    return null;
  }

  // Design units (y up) to the page's CSS pixels: the canvas fills the window
  // and the picture is letterboxed in it.
  async toPage([x, y]) {
    const [w, h] = (await this.state()).size;
    const view = this.page.viewportSize();
    const scale = Math.min(view.width / w, view.height / h);
    return [(view.width - w * scale) / 2 + x * scale, (view.height - h * scale) / 2 + (h - y) * scale];
  }

  static centre(node) {
    const [x, y, w, h] = node.designBox;
    return [x + w / 2, y + h / 2];
  }

  // A mouse click at design units.
  async click(at) {
    const [x, y] = await this.toPage(at);
    await this.page.mouse.click(x, y);
  }

  // One finger on the glass through the points, in steps between them.
  async drag(points, steps = 8) {
    const cdp = await this.page.context().newCDPSession(this.page);
    const touch = (type, [x, y]) =>
      cdp.send('Input.dispatchTouchEvent', {type, touchPoints: type === 'touchEnd' ? [] : [{x, y, id: 1}]});
    let from = await this.toPage(points[0]);
    await touch('touchStart', from);
    for (const point of points.slice(1)) {
      const to = await this.toPage(point);
      for (let k = 1; k <= steps; ++k) {
        await touch('touchMove', [from[0] + (to[0] - from[0]) * k / steps, from[1] + (to[1] - from[1]) * k / steps]);
        await this.page.waitForTimeout(16);
      }
      from = to;
    }
    await touch('touchEnd', from);
    await cdp.detach();
  }

  // The files of the player's folder as the browser keeps them in IndexedDB
  // (the page's storage, read here without the game): path to text.
  savedFiles() {
    return this.page.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open('/data');
      open.onerror = () => reject(new Error('cannot open the stored folder'));
      open.onsuccess = () => {
        const db = open.result;
        const files = {};
        const store = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA');
        const cursor = store.openCursor();
        cursor.onsuccess = () => {
          const c = cursor.result;
          if (!c) {
            db.close();
            resolve(files);
            return;
          }
          if (c.value.contents) files[c.key] = new TextDecoder().decode(c.value.contents);
          c.continue();
        };
        cursor.onerror = () => reject(new Error('cannot read the stored folder'));
      };
    }));
  }
}

// --- the ways through the game that the tests share -----------------------

// From the title through the lesson of a first run (left with the back key),
// or straight on for a returning player, to the main menu.
export async function toMainMenu(game, {firstRun}) {
  const title = await game.waitForScreen('LoadingScreen');
  await game.click(GamePage.centre(GamePage.find(title, (n) => n.name === 'tap')));
  if (firstRun) {
    await game.waitForScreen('GuideArcade');
    await game.page.keyboard.press('Escape');
  }
  return game.waitForScreen('StartScreen');
}

export async function toArcadeLevels(game, menu) {
  await game.click(GamePage.centre(GamePage.find(menu, (n) => n.name === 'arcade')));
  return game.waitForScreen('SelectLevelScreen');
}

export function levelButton(select, level) {
  return GamePage.find(select, (n) => n.type === 'ButtonWithStar' && n.state.label === String(level));
}

export async function openArcadeLevel0(game, menu) {
  const select = await toArcadeLevels(game, menu);
  await game.click(GamePage.centre(levelButton(select, 0)));
  return game.waitForScreen('GamingArcade');
}

// The player's folder put into the browser's storage before the game starts,
// as the page stores it (one IndexedDB entry a file or folder): path under
// /data to text, or to an entry of its own (a damaged one). Run on a page of
// the site's origin that is not the game.
export function storeFolder(page, files) {
  return page.evaluate((files) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data', 21);
    open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    open.onerror = () => reject(new Error('cannot open the storage'));
    open.onsuccess = () => {
      const db = open.result;
      const transaction = db.transaction('FILE_DATA', 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      const kFolder = 0o40777, kFile = 0o100666;
      const folders = new Set();
      for (const path of Object.keys(files)) {
        for (let at = path.indexOf('/', '/data/'.length); at > 0; at = path.indexOf('/', at + 1)) folders.add(path.slice(0, at));
      }
      for (const folder of folders) store.put({timestamp: new Date(), mode: kFolder}, folder);
      for (const [path, value] of Object.entries(files)) {
        const entry = typeof value === 'string' ? {timestamp: new Date(), mode: kFile, contents: new TextEncoder().encode(value)} : value;
        store.put(entry, path);
      }
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onerror = () => reject(new Error('cannot store the folder'));
    };
  }), files);
}
