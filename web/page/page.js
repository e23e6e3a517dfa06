// The page's glue: it hosts the game the way a phone's app host does. It shows
// the loading panel while the program and the assets arrive, prepares what the
// browser must prepare ahead (fonts, pictures, the saved game), starts the game
// on the canvas at the window's size as it is held, runs one frame per animation
// frame and keeps the player's folder stored after every frame. It also offers
// tests one read-only look at the game: window.sugarTrail.
'use strict';
(function () {
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const message = document.getElementById('message');
  const messageText = document.getElementById('message-text');
  const messageButton = document.getElementById('message-button');
  const notice = document.getElementById('notice');
  const canvas = document.getElementById('canvas');

  // The canvas's WebGL context, made now while the program and the assets
  // download rather than when the game starts; the game's backend asks for
  // one with these same settings (WebGlQuads) and gets this one.
  const graphics = canvas.getContext('webgl', {alpha: false, depth: false, stencil: false, antialias: false});

  // The game lays itself out for the window's shape, held across or upright,
  // as on the desktop; below the smallest window it is made for, the picture
  // is scaled down into the window.
  const kMinimum = {long: 480, short: 270};
  function viewSize() {
    const w = Math.round(window.innerWidth), h = Math.round(window.innerHeight);
    const long = Math.max(Math.max(w, h), kMinimum.long), short = Math.max(Math.min(w, h), kMinimum.short);
    return h > w ? {width: short, height: long} : {width: long, height: short};
  }

  // ?open=arcade:5 skips the opening screens and opens that level, if the
  // player has it open (for measurements and for people making levels); the
  // game says why another does not open, and starts on its title.
  function levelToOpen() {
    const open = new URLSearchParams(window.location.search).get('open');
    return open ? open.slice(0, 64) : '';
  }

  // The assets come in packs after the program (the opening's pictures come
  // with it): what the title screen needs, then the rest but the sounds,
  // then the sounds.
  const kPacks = ['title.pack', 'assets.pack', 'sounds.pack'];
  // A level opened at once needs every asset: their downloads start now,
  // beside the program's, rather than once it runs.
  const packsForLevel = {};
  if (levelToOpen()) for (const url of kPacks) packsForLevel[url] = fetch(url);
  // Otherwise the title's pack is fetched as soon as the program runs.
  let titlePack = null;

  // The line at the bottom: what the player should know (no saved games, a
  // level that did not open), one sentence a line.
  const notices = [];
  function showNotices() {
    notice.textContent = notices.join('\n');
    notice.hidden = notices.length === 0;
  }
  function tell(text) {
    if (notices.includes(text)) return;
    notices.push(text);
    showNotices();
  }
  function forget(text) {
    const at = notices.indexOf(text);
    if (at < 0) return;
    notices.splice(at, 1);
    showNotices();
  }

  function show(text, button) {
    loading.hidden = true;
    messageText.textContent = text;
    messageButton.hidden = !button;
    message.hidden = false;
  }
  function fail(reason) {
    running = false;
    show('Sugar Trail cannot start here: ' + reason, false);
  }

  // Frame times (the game's own work per frame, in ms) kept for measurements.
  const kFramesKept = 600;
  const frameTimes = [];
  let running = false;
  let lastFrame = null;
  let firstFrameAt = null;  // ms since the page's navigation began
  let titleAt = null;       // the title's first frame (or a level's opened at once), the same way
  let titleShown;
  const titleUp = new Promise(function (shown) { titleShown = shown; });

  function frame(now) {
    if (!running) return;
    // A frame's time is the time since the last one; coming back from a hidden
    // page starts again at one frame, not the whole time away.
    const seconds = lastFrame === null ? 1 / 60 : (now - lastFrame) / 1000;
    lastFrame = now;
    const started = performance.now();
    const going = Module._sugartrail_frame(seconds);
    const ended = performance.now();
    frameTimes.push(ended - started);
    if (firstFrameAt === null) {
      firstFrameAt = ended;
      if (partsToCome) fetchTheRest();
    }
    if (titleAt === null && Module._sugartrail_title_is_up()) {
      titleAt = ended;
      titleShown();
    }
    if (frameTimes.length > kFramesKept) frameTimes.shift();
    Module.playerFolder.keepInStep();
    if (going) {
      requestAnimationFrame(frame);
    } else {
      running = false;
      Module._sugartrail_finish();
      Module.closeWebAudio();
      Module.playerFolder.keepInStep();
      show('Sugar Trail has closed. Your progress is saved.', true);
    }
  }

  document.addEventListener('visibilitychange', function () {
    if (!running) return;
    if (document.hidden) {
      // Animation frames stop on a hidden page: one frame now lets the game
      // hear that it went to the background, and the folder is stored.
      Module._sugartrail_frame(0);
      Module.playerFolder.keepInStep();
    } else {
      lastFrame = null;
    }
  });
  // A phone may take a page's graphics back (the context is lost): the
  // pictures on it are gone, so the game stops and starts again from a reload.
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    if (!running) return;
    running = false;
    Module.playerFolder.keepInStep();
    Module.closeWebAudio();
    show('The browser took back the graphics of this page. Your progress is saved.', true);
  });
  // The phone's back gesture and the browser's back button. A phone has no
  // Escape key, so inside the game they are the game's back key: the page
  // keeps one history entry of its own above the page's, and a back that
  // takes it away presses the back key and puts it back. On the studio logo,
  // the title and the main menu, where the back key would end the game, the
  // back goes on and leaves the page, as it leaves an app. The entry is put
  // in place at a touch or a key (browsers let a back pass over entries a
  // page added before the player did anything).
  const kBackEntry = 'sugartrail-back';
  function holdBackEntry() {
    if (running && !(history.state && history.state[kBackEntry])) history.pushState({[kBackEntry]: true}, '');
  }
  window.addEventListener('pointerup', holdBackEntry, true);
  window.addEventListener('keyup', holdBackEntry, true);
  window.addEventListener('popstate', function () {
    if (!running || (history.state && history.state[kBackEntry])) return;
    if (Module._sugartrail_back_leaves()) {
      history.back();
      return;
    }
    Module.ccall('sugartrail_web_key', 'number', ['string', 'number', 'number'], ['Escape', 0, 1]);
    holdBackEntry();
  });
  window.addEventListener('pagehide', function () {
    if (running) Module.playerFolder.keepInStep();
  });

  // The program comes with the opening's pictures only. The title's pack
  // downloads while the program starts and is handed over after the first
  // frame (the studio logo stays until it is in); the rest of the assets are
  // fetched once the title is up (a tap on it waits for them), then the
  // sounds, and the service worker keeps the site for offline play after
  // that, so that nothing else shares the connection before the title.
  let partsToCome = false;
  async function fetchTheRest() {
    try {
      await Module.fetchAssetPack('title.pack', titlePack);
      Module.ccall('sugartrail_assets_arrived', null, ['string'], ['title.pack']);
      await titleUp;
      await Module.fetchAssetPack('assets.pack');
      Module.ccall('sugartrail_assets_arrived', null, ['string'], ['assets.pack']);
    } catch (e) {
      fail('its files did not arrive (' + (e && e.message ? e.message : e) + ')');
      return;
    }
    try {
      await Module.fetchAssetPack('sounds.pack');
    } catch (e) {
      console.warn('the game plays without sound: ' + (e && e.message ? e.message : e));
    }
    Module._sugartrail_sounds_arrived();
    keepForOfflinePlay();
  }

  function keepForOfflinePlay() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('no offline play: ' + e); });
  }

  async function start() {
    if (!graphics) throw new Error('this browser has no WebGL');
    if (!levelToOpen()) titlePack = fetch('title.pack');
    await Module.prepareWebAssets('/assets');
    // A level opened at once needs every asset before its first frame.
    const open = levelToOpen();
    if (open) {
      await Promise.all(Object.keys(packsForLevel).map(function (url) {
        return Module.fetchAssetPack(url, packsForLevel[url]);
      }));
    }
    partsToCome = !open;
    // Saving that starts to fail is said once, until a store works again.
    let trouble = null;
    // The game says it too, in its own words, as when a save of its own fails.
    Module.playerFolder.onTrouble = function (text) {
      if (trouble) forget(trouble);
      trouble = text;
      if (text) tell(text);
      if (running) Module.ccall('sugartrail_saving_trouble', null, ['string'], [text ? 'the browser refuses to store it' : '']);
    };
    if (!(await Module.playerFolder.mount())) {
      tell('This browser keeps no saved games for this page: progress lasts until it is closed.');
    }
    const size = viewSize();
    const status = Module.ccall('sugartrail_start', 'number', ['number', 'number', 'string', 'number'],
                                [size.width, size.height, open, partsToCome ? 1 : 0]);
    if (status !== 0) throw new Error('the game did not launch (status ' + status + ')');
    const note = Module.UTF8ToString(Module._sugartrail_launch_note());
    if (note) tell(note);
    loading.hidden = true;
    running = true;
    requestAnimationFrame(frame);
    if (!partsToCome) keepForOfflinePlay();
  }

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // The asset package's download: "Downloading data... (done/total)".
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) {
        progress.max = Number(m[2]);
        progress.value = Number(m[1]);
      }
    },
    onRuntimeInitialized: function () {
      start().catch(function (e) { fail(e && e.message ? e.message : String(e)); });
    },
    onAbort: function (what) { fail(String(what)); },
  };

  messageButton.addEventListener('click', function () { window.location.reload(); });

  // What tests may look at: copies of the game's state, never the game itself.
  window.sugarTrail = Object.freeze({
    // The harness dump of the running game; null before it starts.
    state: function () { return running ? JSON.parse(Module.UTF8ToString(Module._sugartrail_dump())) : null; },
    // The player's folder in the browser's storage.
    storage: function () { return Module.playerFolder ? Module.playerFolder.state() : null; },
    // The sound: the audio context's state, the files decoded, the music.
    sound: function () { return Module.webAudioState ? Module.webAudioState() : null; },
    // The last frames' times (the game's own work per frame), and when the
    // first frame and the title's first frame were drawn, in ms since the
    // page's navigation began.
    frameTimes: function () { return frameTimes.slice(); },
    firstFrameAt: function () { return firstFrameAt; },
    titleAt: function () { return titleAt; },
    running: function () { return running; },
  });

})();
