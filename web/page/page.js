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

  // ?open=arcade:5 skips the opening screens and opens that level, as the
  // desktop's --open does (for measurements and for people making levels).
  function levelToOpen() {
    const open = new URLSearchParams(window.location.search).get('open');
    return open && /^[a-z]+:\d+$/.test(open) ? open : '';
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
    if (firstFrameAt === null) firstFrameAt = ended;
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
  window.addEventListener('pagehide', function () {
    if (running) Module.playerFolder.keepInStep();
  });

  async function start() {
    if (!graphics) throw new Error('this browser has no WebGL');
    await Module.prepareWebAssets('/assets');
    if (!(await Module.playerFolder.mount())) {
      notice.textContent = 'This browser keeps no saved games for this page: progress lasts until it is closed.';
      notice.hidden = false;
    }
    const size = viewSize();
    const status = Module.ccall('sugartrail_start', 'number', ['number', 'number', 'string'],
                                [size.width, size.height, levelToOpen()]);
    if (status !== 0) throw new Error('the game did not launch (status ' + status + ')');
    loading.hidden = true;
    running = true;
    requestAnimationFrame(frame);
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
    // The last frames' times (the game's own work per frame) and when the
    // first frame was drawn, in ms since the page's navigation began.
    frameTimes: function () { return frameTimes.slice(); },
    firstFrameAt: function () { return firstFrameAt; },
    running: function () { return running; },
  });

  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('no offline play: ' + e); });
    });
  }
})();
