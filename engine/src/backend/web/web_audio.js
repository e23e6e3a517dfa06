// The web backend's sound, the JavaScript half: Web Audio plays the game's
// music and effects. Files are read from the in-memory file system and decoded
// by the browser in the background; music asked for before its file is decoded
// starts when it is. Browsers start sound only after the player's first touch
// or key, so the context is resumed then; while the page is hidden it stands
// still, as a phone's sound does for an app in the background.
mergeInto(LibraryManager.library, {
  $WebAudio: {
    context: null,
    musicGain: null,
    effectsGain: null,
    sounds: {},        // file path: AudioBuffer, or null while decoding or when it failed
    music: {path: null, loop: false, source: null, startedAt: 0, offset: 0, state: 'stopped'},
    heard: false,      // the player has touched the page or pressed a key
    effectsStarted: {},  // file path: how many times the effect was started (the page's test hook)

    ready: function() {
      if (WebAudio.context) return true;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return false;
      var ctx = new Context();
      WebAudio.context = ctx;
      WebAudio.musicGain = ctx.createGain();
      WebAudio.effectsGain = ctx.createGain();
      WebAudio.musicGain.connect(ctx.destination);
      WebAudio.effectsGain.connect(ctx.destination);
      var wake = function() {
        WebAudio.heard = true;
        if (!document.hidden && ctx.state !== 'running') ctx.resume();
      };
      window.addEventListener('pointerdown', wake, true);
      window.addEventListener('keydown', wake, true);
      document.addEventListener('visibilitychange', function() {
        if (document.hidden) ctx.suspend();
        else if (WebAudio.heard) ctx.resume();
      });
      return true;
    },
    load: function(path) {
      if (!WebAudio.ready() || path in WebAudio.sounds) return;
      WebAudio.sounds[path] = null;
      var bytes;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        console.warn('cannot read sound ' + path);
        return;
      }
      WebAudio.context.decodeAudioData(bytes.buffer).then(function(buffer) {
        WebAudio.sounds[path] = buffer;
        var m = WebAudio.music;
        if (m.path === path && m.state === 'waiting') WebAudio.startMusic(0);
      }, function() {
        console.warn('cannot decode sound ' + path);
      });
    },
    stopSource: function() {
      var m = WebAudio.music;
      if (!m.source) return;
      m.source.onended = null;
      m.source.stop();
      m.source.disconnect();
      m.source = null;
    },
    startMusic: function(offset) {
      var m = WebAudio.music;
      var buffer = WebAudio.sounds[m.path];
      WebAudio.stopSource();
      if (!buffer) {
        m.state = 'waiting';
        return;
      }
      var source = WebAudio.context.createBufferSource();
      source.buffer = buffer;
      source.loop = m.loop;
      source.connect(WebAudio.musicGain);
      source.onended = function() {
        if (m.source === source) { m.source = null; m.state = 'stopped'; }
      };
      source.start(0, offset);
      m.source = source;
      m.startedAt = WebAudio.context.currentTime - offset;
      m.state = 'playing';
    },
  },

  // For the page: what its test hook shows of the sound (the context's state,
  // the files decoded, the music), and the end of all sound.
  $WebAudio__postset: 'Module["webAudioState"] = function() {' +
    'var m = WebAudio.music;' +
    'return {context: WebAudio.context ? WebAudio.context.state : "none",' +
    '        decoded: Object.keys(WebAudio.sounds).filter(function(p) { return WebAudio.sounds[p]; }).sort(),' +
    '        effectsStarted: Object.assign({}, WebAudio.effectsStarted),' +
    '        music: {file: m.path, state: m.state, loop: m.loop}};' +
    '};' +
    // When the game has ended, its sound ends with it.
    'Module["closeWebAudio"] = function() { if (WebAudio.context) WebAudio.context.close(); };' +
    // Opening the sound device takes tens of milliseconds: done while the
    // page is still downloading, not when the game starts.
    'setTimeout(WebAudio.ready, 0);',

  web_audio_load__deps: ['$WebAudio'],
  web_audio_load: function(path) { WebAudio.load(UTF8ToString(path)); },

  web_audio_play_music__deps: ['$WebAudio'],
  web_audio_play_music: function(path, loop) {
    if (!WebAudio.ready()) return;
    var m = WebAudio.music;
    m.path = UTF8ToString(path);
    m.loop = !!loop;
    WebAudio.load(m.path);
    WebAudio.startMusic(0);
  },

  web_audio_pause_music__deps: ['$WebAudio'],
  web_audio_pause_music: function() {
    var m = WebAudio.music;
    if (m.state === 'playing') {
      var played = WebAudio.context.currentTime - m.startedAt;
      var length = m.source.buffer.duration;
      m.offset = m.loop ? played % length : Math.min(played, length);
      WebAudio.stopSource();
      m.state = 'paused';
    } else if (m.state === 'waiting') {
      m.offset = 0;
      m.state = 'paused';
    }
  },

  web_audio_resume_music__deps: ['$WebAudio'],
  web_audio_resume_music: function() {
    var m = WebAudio.music;
    if (m.state === 'paused') WebAudio.startMusic(m.offset);
  },

  web_audio_stop_music__deps: ['$WebAudio'],
  web_audio_stop_music: function() {
    WebAudio.stopSource();
    WebAudio.music.state = 'stopped';
    WebAudio.music.path = null;
  },

  web_audio_music_volume__deps: ['$WebAudio'],
  web_audio_music_volume: function(volume) {
    if (WebAudio.ready()) WebAudio.musicGain.gain.value = volume;
  },

  web_audio_play_effect__deps: ['$WebAudio'],
  web_audio_play_effect: function(path) {
    if (!WebAudio.ready()) return;
    var file = UTF8ToString(path);
    var buffer = WebAudio.sounds[file];
    // An effect not decoded yet is skipped: heard late, it would be wrong.
    if (!buffer) return WebAudio.load(file);
    var source = WebAudio.context.createBufferSource();
    source.buffer = buffer;
    source.connect(WebAudio.effectsGain);
    source.start();
    WebAudio.effectsStarted[file] = (WebAudio.effectsStarted[file] || 0) + 1;
  },

  web_audio_effects_volume__deps: ['$WebAudio'],
  web_audio_effects_volume: function(volume) {
    if (WebAudio.ready()) WebAudio.effectsGain.gain.value = volume;
  },
});
