// The player's folder of the browser game, the JavaScript half of the web
// entry point: /data is kept in IndexedDB, the browser's persistent storage.
// Its files are read from there before the game starts; after every frame the
// page calls keepInStep(), which looks at the folder's file times and, when
// the game wrote, stores the folder again. The game replaces each file whole
// (a temporary file renamed over the old one, all inside one call), and one
// store is one IndexedDB transaction, so what is kept is always whole saves.
// Stores never overlap: a write during one is stored right after it.
// (Added after the program's own script, where FS and IDBFS are in reach.)
var PlayerFolder = {
  root: '/data',
  kept: false,       // IndexedDB holds the folder
  storing: false,
  stored: '',        // the folder's file times as last stored
  stores: 0,
  error: null,
  retryAt: 0,        // after a failed store, when to try again (ms since the epoch)

  // The folder's paths and file times, as one string to compare.
  fingerprint: function() {
    var out = '';
    var walk = function(folder) {
      FS.readdir(folder).forEach(function(name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        var stat = FS.stat(path);
        out += path + ':' + stat.mtime.getTime() + ';';
        if (FS.isDir(stat.mode)) walk(path);
      });
    };
    walk(PlayerFolder.root);
    return out;
  },
  mount: function() {
    FS.mkdir(PlayerFolder.root);
    FS.mount(IDBFS, {}, PlayerFolder.root);
    return new Promise(function(resolve) {
      FS.syncfs(true, function(error) {
        if (error) {
          PlayerFolder.error = 'cannot read the saved game: ' + error;
        } else {
          PlayerFolder.kept = true;
          PlayerFolder.stored = PlayerFolder.fingerprint();
          // Asks the browser not to clear the folder when space runs short.
          if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
        }
        resolve(PlayerFolder.kept);
      });
    });
  },
  keepInStep: function() {
    if (!PlayerFolder.kept || PlayerFolder.storing || Date.now() < PlayerFolder.retryAt) return;
    var now = PlayerFolder.fingerprint();
    if (now === PlayerFolder.stored) return;
    PlayerFolder.storing = true;
    FS.syncfs(false, function(error) {
      PlayerFolder.storing = false;
      PlayerFolder.stores++;
      if (error) {
        // Tried again a little later; what was stored before stays whole.
        PlayerFolder.error = 'cannot save the game: ' + error;
        PlayerFolder.retryAt = Date.now() + 5000;
        console.warn(PlayerFolder.error);
        return;
      }
      PlayerFolder.error = null;
      PlayerFolder.stored = now;
      PlayerFolder.keepInStep();
    });
  },
  state: function() {
    return {kept: PlayerFolder.kept, storing: PlayerFolder.storing, stores: PlayerFolder.stores,
            unstored: PlayerFolder.kept && PlayerFolder.fingerprint() !== PlayerFolder.stored,
            error: PlayerFolder.error};
  },
};
Module['playerFolder'] = PlayerFolder;
