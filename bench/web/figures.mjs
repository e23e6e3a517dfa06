// The page's figures, measured on this machine in one run (make web-bench):
// first, a phone's first and later visits beside a bare WebGL page of the
// same compiler (bytes before the first frame as the page's server sends
// them, the first frame cold and warm on a phone's connection and processor,
// the frames at pixel ratio 2.625); then, beside the desktop build: time to
// the first frame, bytes to download, and the time of one frame on the 8 x 8
// level in play (Arcade level 124).
//
// - The page, in headless Chromium from a local server: the first frame is
//   the time from the start of the navigation until the game's first frame
//   has been drawn; a frame's time is the game's own work in it (the page's
//   frame call, WebGL commands included; the browser rasterises them in its
//   GPU process afterwards); the download is every file of the site, as sent
//   compressed with gzip -9 and as stored.
// - The desktop program, in a window on a virtual X display: the first frame
//   is the whole run of --frames 1, start to exit; a frame's time is the CPU
//   time of the game's thread per frame, between a run of 120 frames and one
//   of 720; the download is the program (stripped) and its assets, as one
//   gzip -9 tar archive (the shared libraries come from the system's packages).
// Medians of several runs; the machine is shared, so read ratios, not digits.
//
//   node bench/web/figures.mjs [phone]   (SUGARTRAIL_NPM: where playwright-core is;
//                                         phone: the phone's figures only)
import {execFileSync, spawn} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync, statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {gzipSync} from 'node:zlib';

import {serve} from '../../web/serve.mjs';
import {launchBrowser, storeFolder} from '../../tests/e2e/web/GamePage.mjs';

const repo = resolve(new URL('../..', import.meta.url).pathname);
const site = join(repo, 'build-web/site');
const bareSite = join(repo, 'build-web/bare-site');
const program = join(repo, 'build/game/sugartrail');
const assets = join(repo, 'build/assets');
const kRuns = 5;
const kLevel = 'arcade:124';

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kB = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

function filesUnder(folder) {
  return readdirSync(folder, {withFileTypes: true, recursive: true})
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name));
}

// --- the page ---------------------------------------------------------------

function pageDownload() {
  let stored = 0, sent = 0;
  const biggest = [];
  for (const file of filesUnder(site)) {
    const bytes = readFileSync(file);
    const compressed = gzipSync(bytes, {level: 9}).length;
    stored += bytes.length;
    sent += compressed;
    biggest.push([file.slice(site.length + 1), compressed]);
  }
  biggest.sort((a, b) => b[1] - a[1]);
  return {stored, sent, biggest: biggest.slice(0, 4)};
}

async function pageTimes(browser, url) {
  const firstFrames = [], frameTimes = [];
  for (let run = 0; run < kRuns; ++run) {
    const context = await browser.newContext({viewport: {width: 960, height: 540}});
    const page = await context.newPage();
    // Every Arcade level open, as a player who got there has it: the page
    // opens only levels the player has open.
    await page.goto(url + 'no-such-page');
    await storeFolder(page, {'/data/Maps/arcade/Level.txt': Array(157).fill('0').join('\n') + '\n'});
    await page.goto(url + '?open=' + kLevel);
    await page.waitForFunction(() => window.sugarTrail.firstFrameAt() !== null, null, {timeout: 30000});
    firstFrames.push(await page.evaluate(() => window.sugarTrail.firstFrameAt()));
    await page.waitForTimeout(4000);  // the level settles, then its frames are taken
    const game = await page.evaluate(() => window.sugarTrail.state().scene.children[0]);
    if (game.type !== 'GamingArcade' || game.state.level !== 124) throw new Error('the page did not open ' + kLevel);
    const times = await page.evaluate(() => window.sugarTrail.frameTimes().slice(-120));
    frameTimes.push(median(times));
    await context.close();
  }
  return {firstFrame: median(firstFrames), frame: median(frameTimes)};
}

// --- the page on a phone's first and later visits ---------------------------
//
// A mid-range phone's connection and processor, as the browser's developer
// tools emulate them: 150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up, the
// processor 4 times slower. A cold visit is a fresh browser profile (no cache,
// no service worker); a warm one is the next visit of the same profile, once
// the service worker keeps the site. Beside the game's page: the bare WebGL
// page of the same compiler (bench/web/bare), from the same server.

const kPhoneRuns = 3;

async function asPhone(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8});
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
}

// Bytes that came over the wire (compressed, with headers) for the page and
// every file whose download ended before `until` (ms since the navigation).
function bytesBefore(until) {
  const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  return entries.filter((e) => e.responseEnd <= until).reduce((sum, e) => sum + e.transferSize, 0);
}

// One visit: when the first frame was drawn, the bytes before it, and (for the
// game) when the title screen's first frame was drawn and the bytes before
// that, all in ms since the navigation.
async function visit(context, url, game) {
  const page = await context.newPage();
  await asPhone(page);
  await page.goto(url, {waitUntil: 'commit'});
  const firstFrame = game ? () => window.sugarTrail && window.sugarTrail.firstFrameAt()
                          : () => window.bareFirstFrameAt || null;
  await page.waitForFunction(firstFrame, null, {timeout: 120000, polling: 50});
  const at = await page.evaluate(firstFrame);
  const bytes = await page.evaluate(bytesBefore, at);
  let title = null, titleBytes = null;
  if (game) {
    const titleFrame = () => window.sugarTrail.titleAt();
    await page.waitForFunction(titleFrame, null, {timeout: 120000, polling: 50});
    title = await page.evaluate(titleFrame);
    titleBytes = await page.evaluate(bytesBefore, title);
  }
  return {page, at, bytes, title, titleBytes};
}

async function phoneFigures(browser, url, game) {
  const cold = [], warm = [], bytes = [], titleCold = [], titleWarm = [], titleBytes = [];
  for (let run = 0; run < kPhoneRuns; ++run) {
    const context = await browser.newContext({viewport: {width: 915, height: 412}, deviceScaleFactor: 2.625,
                                              isMobile: true, hasTouch: true});
    try {
      const first = await visit(context, url, game);
      cold.push(first.at);
      bytes.push(first.bytes);
      if (game) {
        titleCold.push(first.title);
        titleBytes.push(first.titleBytes);
        // The service worker keeps the site once the sounds are in.
        await first.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 120000});
      }
      await first.page.close();
      const again = await visit(context, url, game);
      warm.push(again.at);
      if (game) titleWarm.push(again.title);
    } finally {
      await context.close();
    }
  }
  return {cold: median(cold), warm: median(warm), bytes: median(bytes),
          titleCold: game ? median(titleCold) : null, titleWarm: game ? median(titleWarm) : null,
          titleBytes: game ? median(titleBytes) : null};
}

// Frames drawn in 3 s on a phone held across at device pixel ratio 2.625 (the
// canvas at the screen's resolution would be 2402 x 1082), on the title.
async function framesOnPhone(browser, url, game) {
  const context = await browser.newContext({viewport: {width: 915, height: 412}, deviceScaleFactor: 2.625,
                                            isMobile: true, hasTouch: true});
  try {
    const page = await context.newPage();
    await page.goto(url);
    const count = game ? () => window.sugarTrail?.state()?.frame ?? null : () => window.bareFrames || null;
    if (game) {
      await page.waitForFunction(() => window.sugarTrail?.state()?.scene?.children[0]?.type === 'LoadingScreen',
                                 null, {timeout: 60000});
    }
    await page.waitForFunction(count, null, {timeout: 60000});
    await page.waitForTimeout(1000);
    const before = await page.evaluate(count);
    await page.waitForTimeout(3000);
    const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    return {frames: (await page.evaluate(count)) - before, canvas};
  } finally {
    await context.close();
  }
}

// --- the desktop program ----------------------------------------------------

function startDisplay() {
  return new Promise((done, failed) => {
    const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x720x24', '-nolisten', 'tcp'],
                         {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
    server.on('error', failed);
    server.stdio[3].once('data', (d) => done({display: ':' + String(d).trim(), stop: () => server.kill()}));
  });
}

// Runs the program in a window for `frames` frames; resolves to the wall time
// of the whole run and the CPU time of its main thread (ns, read as it ran).
function windowRun(display, frames, data) {
  return new Promise((done, failed) => {
    const started = process.hrtime.bigint();
    const child = spawn(program, ['--assets', assets, '--data-dir', data, '--size', '960x540', '--open', kLevel,
                                  '--frames', String(frames)],
                        {env: {...process.env, DISPLAY: display, SDL_AUDIODRIVER: 'dummy'}, stdio: 'ignore'});
    let cpu = 0;
    const sample = setInterval(() => {
      try {
        cpu = Number(readFileSync(`/proc/${child.pid}/task/${child.pid}/schedstat`, 'utf8').split(' ')[0]);
      } catch {}
    }, 5);
    child.on('error', failed);
    child.on('exit', (code) => {
      clearInterval(sample);
      if (code !== 0) failed(new Error(`the program ended with status ${code}`));
      else done({wall: Number(process.hrtime.bigint() - started) / 1e6, cpu});
    });
  });
}

async function desktopTimes() {
  const {display, stop} = await startDisplay();
  const data = mkdtempSync(join(tmpdir(), 'sugartrail-figures-'));
  try {
    const firstFrames = [], frameTimes = [];
    for (let run = 0; run < kRuns; ++run) {
      firstFrames.push((await windowRun(display, 1, data)).wall);
      const short = await windowRun(display, 120, data);
      const long = await windowRun(display, 720, data);
      frameTimes.push((long.cpu - short.cpu) / 600 / 1e6);
    }
    return {firstFrame: median(firstFrames), frame: median(frameTimes)};
  } finally {
    stop();
    rmSync(data, {recursive: true, force: true});
  }
}

function desktopDownload() {
  const folder = mkdtempSync(join(tmpdir(), 'sugartrail-download-'));
  try {
    execFileSync('cp', [program, join(folder, 'sugartrail')]);
    execFileSync('strip', [join(folder, 'sugartrail')]);
    execFileSync('cp', ['-r', assets, join(folder, 'assets')]);
    const tar = execFileSync('tar', ['-C', folder, '-cf', '-', 'sugartrail', 'assets'], {maxBuffer: 1 << 30});
    return {stored: tar.length, sent: gzipSync(tar, {level: 9}).length};
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

// --- the report -------------------------------------------------------------

const server = await serve(site);
const bareServer = await serve(bareSite);
const browser = await launchBrowser();
try {
  const ms = (v) => `${(v / 1000).toFixed(2)} s`;
  const phone = await phoneFigures(browser, server.url, true);
  const barePhone = await phoneFigures(browser, bareServer.url, false);
  const frames = await framesOnPhone(browser, server.url, true);
  const bareFrames = await framesOnPhone(browser, bareServer.url, false);
  console.log('On a phone\'s connection and processor (150 ms, 1.6 Mbit/s, CPU / 4), medians of ' + kPhoneRuns + ' visits:');
  console.log('| figure | page | bare WebGL page | ratio |');
  console.log('| --- | --- | --- | --- |');
  console.log(`| bytes before the first frame, as sent (compressed) | ${kB(phone.bytes)} | ${kB(barePhone.bytes)} | ${(phone.bytes / barePhone.bytes).toFixed(1)} |`);
  console.log(`| first frame, cold visit | ${ms(phone.cold)} | ${ms(barePhone.cold)} | ${(phone.cold / barePhone.cold).toFixed(2)} |`);
  console.log(`| first frame, warm visit | ${ms(phone.warm)} | ${ms(barePhone.warm)} | ${(phone.warm / barePhone.warm).toFixed(2)} |`);
  console.log(`| bytes before the title's first frame, as sent (compressed) | ${kB(phone.titleBytes)} | – | – |`);
  console.log(`| the title's first frame, cold visit / warm visit | ${ms(phone.titleCold)} / ${ms(phone.titleWarm)} | – | – |`);
  console.log(`| frames in 3 s held across at ratio 2.625 (canvas) | ${frames.frames} (${frames.canvas.join(' x ')}) | ${bareFrames.frames} (${bareFrames.canvas.join(' x ')}) | ${(frames.frames / bareFrames.frames).toFixed(2)} |`);
  console.log('');
  if (process.argv[2] === 'phone') process.exit(0);
  const page = {...pageDownload(), ...(await pageTimes(browser, server.url))};
  const desktop = {...desktopDownload(), ...(await desktopTimes())};
  const rows = [
    ['first frame on screen', `${page.firstFrame.toFixed(0)} ms`, `${desktop.firstFrame.toFixed(0)} ms`],
    ['download, compressed (gzip -9)', kB(page.sent), kB(desktop.sent)],
    ['download, as stored', kB(page.stored), kB(desktop.stored)],
    ['frame on the 8 x 8 level in play', `${page.frame.toFixed(2)} ms`, `${desktop.frame.toFixed(2)} ms`],
  ];
  console.log('| figure | page (headless Chromium) | desktop (window, Xvfb) |');
  console.log('| --- | --- | --- |');
  for (const row of rows) console.log(`| ${row.join(' | ')} |`);
  console.log('\nthe page\'s largest files, compressed: ' + page.biggest.map(([f, b]) => `${f} ${kB(b)}`).join(', '));
} finally {
  await browser.close();
  await server.close();
  await bareServer.close();
}
