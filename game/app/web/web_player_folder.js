// The player's folder of the browser game, the JavaScript half of the web
// entry point: /data is kept in IndexedDB, the browser's persistent storage.
// Its files are read from there before the game starts; after every frame the
// page calls keepInStep(), which looks at the folder's file times and, when
// the game wrote, stores the folder again. The game replaces each file whole
// (a temporary file renamed over the old one, all inside one call), and one
// store is one IndexedDB transaction, so what is kept is always whole saves.
// Stores never overlap: a write during one is stored right after it.
//
// Storage fails in browsers in ways the game must live with:
// - no IndexedDB at all (some private windows): /data is plain memory, the
//   page says the progress lasts until it is closed, and the game plays on;
// - a store that never answers (a full quota aborts the transaction, and the
//   file system's store then calls back never): each store is given up after
//   kStoreSeconds, counted as failed and tried again a little later, longer
//   each time; the page tells the player once, until a store succeeds again;
// - a damaged entry among the stored files: it is left out (and removed from
//   the storage, being of no use to anyone), the other files are read, and
//   saving goes on. A file whose bytes are there is read as it is: the game
//   reads a damaged file as it does on the desktop.
// (Added after the program's own script, where FS and IDBFS are in reach.)
var PlayerFolder = {
  root: '/data',
  kStoreSeconds: 5,
  kFirstRetrySeconds: 5,
  kLastRetrySeconds: 60,
  kept: false,       // IndexedDB holds the folder
  storing: false,
  stored: '',        // the folder's file times as last stored
  stores: 0,
  failures: 0,       // stores failed in a row
  error: null,
  retryAt: 0,        // after a failed store, when to try again (ms since the epoch)
  attempt: 0,        // which store an answer belongs to
  damaged: [],       // stored entries left out when the folder was read
  readGivenUp: false,  // the stored folder took too long: the game started without it
  // The page's: called with a sentence for the player when saving starts to
  // fail, and with null when it works again.
  onTrouble: null,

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

  // The browser's IndexedDB, or null where it has none or refuses it.
  database: function() {
    try {
      return typeof indexedDB !== 'undefined' && indexedDB && typeof indexedDB.open === 'function' ? indexedDB : null;
    } catch (e) {
      return null;  // a browser that keeps nothing may throw at the mere look
    }
  },

  // An entry's contents as bytes, or null.
  bytesOf: function(contents) {
    if (contents instanceof Uint8Array) return contents;
    if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
    if (ArrayBuffer.isView(contents)) return new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
    if (typeof contents === 'string') return new TextEncoder().encode(contents);
    return null;
  },

  // Puts one stored entry into /data; throws what is wrong with a damaged one.
  restore: function(path, entry) {
    var root = PlayerFolder.root;
    if (path === root) return;  // the folder itself, there already
    if (typeof path !== 'string' || path.indexOf(root + '/') !== 0 || /(^|\/)\.\.?(\/|$)/.test(path.slice(root.length + 1)))
      throw new Error('it is not a path in the folder');
    if (!entry || typeof entry.mode !== 'number') throw new Error('it is neither a file nor a folder');
    var time = entry.timestamp instanceof Date && isFinite(entry.timestamp.getTime()) ? entry.timestamp.getTime() : Date.now();
    if (FS.isDir(entry.mode)) {
      FS.mkdirTree(path);
    } else if (FS.isFile(entry.mode)) {
      var bytes = PlayerFolder.bytesOf(entry.contents);
      if (!bytes) throw new Error('its contents are missing');
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes);
    } else {
      throw new Error('it is neither a file nor a folder');
    }
    FS.utime(path, time, time);
  },

  // Reads every stored entry into /data, leaving damaged ones out and
  // removing them from the storage. Resolves when done.
  readStored: function(database) {
    return new Promise(function(resolve, reject) {
      // No version: the file system's store makes and upgrades the database;
      // this only reads what is there.
      var open = database.open(PlayerFolder.root);
      open.onerror = function() { reject(open.error || new Error('the storage cannot be opened')); };
      open.onsuccess = function() {
        var db = open.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) {
          db.close();
          resolve();
          return;
        }
        var transaction = db.transaction('FILE_DATA', 'readwrite');
        var entries = [];
        var cursor = transaction.objectStore('FILE_DATA').openCursor();
        cursor.onsuccess = function() {
          var c = cursor.result;
          if (!c) return;
          entries.push({path: c.key, entry: c.value});
          c.continue();
        };
        transaction.oncomplete = function() {
          db.close();
          if (PlayerFolder.readGivenUp) return;
          // Folders before the files in them.
          entries.sort(function(a, b) { return String(a.path) < String(b.path) ? -1 : 1; });
          entries.forEach(function(e) {
            try {
              PlayerFolder.restore(e.path, e.entry);
            } catch (why) {
              PlayerFolder.damaged.push(String(e.path));
              console.warn('the stored file ' + e.path + ' is damaged (' + why.message + '): it is left out');
            }
          });
          PlayerFolder.removeDamaged(database);
          resolve();
        };
        transaction.onabort = transaction.onerror = function() {
          db.close();
          reject(transaction.error || new Error('the stored folder cannot be read'));
        };
      };
    });
  },
  removeDamaged: function(database) {
    if (PlayerFolder.damaged.length === 0) return;
    var open = database.open(PlayerFolder.root);
    open.onsuccess = function() {
      var db = open.result;
      try {
        var transaction = db.transaction('FILE_DATA', 'readwrite');
        var store = transaction.objectStore('FILE_DATA');
        PlayerFolder.damaged.forEach(function(path) { store.delete(path); });
        transaction.oncomplete = transaction.onabort = function() { db.close(); };
      } catch (e) {
        db.close();
      }
    };
  },

  // Makes /data and reads the stored folder into it; resolves to whether the
  // browser keeps it.
  mount: function() {
    FS.mkdir(PlayerFolder.root);
    var database = PlayerFolder.database();
    if (!database) {
      PlayerFolder.error = 'this browser has no IndexedDB';
      return Promise.resolve(false);
    }
    FS.mount(IDBFS, {}, PlayerFolder.root);
    var timeout;
    var late = new Promise(function(resolve, reject) {
      timeout = setTimeout(function() {
        PlayerFolder.readGivenUp = true;
        reject(new Error('the storage did not answer'));
      }, PlayerFolder.kStoreSeconds * 1000);
    });
    return Promise.race([PlayerFolder.readStored(database), late]).then(function() {
      clearTimeout(timeout);
      PlayerFolder.kept = true;
      PlayerFolder.stored = PlayerFolder.fingerprint();
      // Asks the browser not to clear the folder when space runs short.
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
      return true;
    }, function(error) {
      clearTimeout(timeout);
      PlayerFolder.error = 'cannot read the saved game: ' + (error && error.message ? error.message : error);
      console.warn(PlayerFolder.error);
      return false;
    });
  },

  keepInStep: function() {
    if (!PlayerFolder.kept || PlayerFolder.storing || Date.now() < PlayerFolder.retryAt) return;
    var now = PlayerFolder.fingerprint();
    if (now === PlayerFolder.stored) return;
    PlayerFolder.storing = true;
    var attempt = ++PlayerFolder.attempt;
    var timer = null;
    // The first answer counts: the store's own, or the time running out.
    var finish = function(error) {
      if (attempt !== PlayerFolder.attempt || !PlayerFolder.storing) return;
      clearTimeout(timer);
      PlayerFolder.storing = false;
      PlayerFolder.stores++;
      if (error) {
        PlayerFolder.failed('cannot save the game: ' + (error && error.message ? error.message : error));
        return;
      }
      PlayerFolder.error = null;
      PlayerFolder.stored = now;
      if (PlayerFolder.failures > 0) {
        PlayerFolder.failures = 0;
        if (PlayerFolder.onTrouble) PlayerFolder.onTrouble(null);
      }
      PlayerFolder.keepInStep();
    };
    timer = setTimeout(function() {
      finish(new Error('the browser did not store it within ' + PlayerFolder.kStoreSeconds + ' s'));
    }, PlayerFolder.kStoreSeconds * 1000);
    try {
      FS.syncfs(false, function(error) { finish(error || null); });
    } catch (e) {
      finish(e);
    }
  },
  // A store that failed: tried again later (what was stored before stays
  // whole), and the player told when saving starts to fail.
  failed: function(message) {
    PlayerFolder.error = message;
    PlayerFolder.failures++;
    var seconds = Math.min(PlayerFolder.kLastRetrySeconds,
                           PlayerFolder.kFirstRetrySeconds * Math.pow(2, PlayerFolder.failures - 1));
    PlayerFolder.retryAt = Date.now() + seconds * 1000;
    console.warn(message);
    if (PlayerFolder.failures === 1 && PlayerFolder.onTrouble)
      PlayerFolder.onTrouble('Your progress cannot be saved in this browser right now: the game keeps trying.');
  },

  state: function() {
    return {kept: PlayerFolder.kept, storing: PlayerFolder.storing, stores: PlayerFolder.stores,
            unstored: PlayerFolder.kept && PlayerFolder.fingerprint() !== PlayerFolder.stored,
            error: PlayerFolder.error, failures: PlayerFolder.failures, damaged: PlayerFolder.damaged.slice()};
  },
};
Module['playerFolder'] = PlayerFolder;
