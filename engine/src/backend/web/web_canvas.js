// The web backend's view, the JavaScript half: the page's canvas kept at the
// device's pixels, and its pointer, key and visibility events handed to
// WebBackend (sugartrail_web_input, sugartrail_web_key) as they come. One
// pointer at a time is the touch, as the engine's input is; a mouse's main
// button and a finger alike.
mergeInto(LibraryManager.library, {
  $WebCanvas: {
    canvas: null,
    pointerId: null,
    // What WebBackend's input queue takes (WebInputKind there).
    kind: {down: 0, move: 1, up: 2, background: 3, foreground: 4},
    // Hands a key to the game (WebKeys.cpp knows its keys); true when the
    // game listens to it.
    key: function(e, released) {
      var top = stackSave();
      var used = _sugartrail_web_key(allocateUTF8OnStack(e.key || ''), e.ctrlKey || e.metaKey ? 1 : 0, released);
      stackRestore(top);
      return used !== 0;
    },

    send: function(kind, x, y) {
      var c = WebCanvas.canvas;
      _sugartrail_web_input(kind, x, y, c.width, c.height);
    },
    // A pointer event's place in the canvas's pixels, y down.
    sendPointer: function(kind, event) {
      var c = WebCanvas.canvas;
      var box = c.getBoundingClientRect();
      var x = (event.clientX - box.left) * (box.width > 0 ? c.width / box.width : 1);
      var y = (event.clientY - box.top) * (box.height > 0 ? c.height / box.height : 1);
      WebCanvas.send(kind, x, y);
    },
    listen: function(canvas) {
      canvas.addEventListener('pointerdown', function(e) {
        if (WebCanvas.pointerId !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
        WebCanvas.pointerId = e.pointerId;
        // Moves outside the canvas still belong to this touch, and so does its end.
        if (canvas.setPointerCapture) canvas.setPointerCapture(e.pointerId);
        WebCanvas.sendPointer(WebCanvas.kind.down, e);
        e.preventDefault();
      });
      canvas.addEventListener('pointermove', function(e) {
        if (e.pointerId !== WebCanvas.pointerId) return;
        WebCanvas.sendPointer(WebCanvas.kind.move, e);
        e.preventDefault();
      });
      var end = function(e) {
        if (e.pointerId !== WebCanvas.pointerId) return;
        WebCanvas.pointerId = null;
        WebCanvas.sendPointer(WebCanvas.kind.up, e);
        e.preventDefault();
      };
      // A touch the browser takes over (a system gesture) still ends for the game.
      canvas.addEventListener('pointerup', end);
      canvas.addEventListener('pointercancel', end);
      // A long press would open the browser's menu over the game.
      canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      // Escape (and Backspace, as on the desktop) is the back key; the
      // browser's own back gesture stays the browser's. A key reaches the game
      // when it is released; the browser does nothing of its own with the
      // game's keys (Ctrl+R is the game's Reset, not a reload).
      window.addEventListener('keydown', function(e) {
        if (WebCanvas.key(e, 0)) e.preventDefault();
      });
      window.addEventListener('keyup', function(e) {
        if (WebCanvas.key(e, 1)) e.preventDefault();
      });
      document.addEventListener('visibilitychange', function() {
        WebCanvas.send(document.hidden ? WebCanvas.kind.background : WebCanvas.kind.foreground, 0, 0);
      });
    },
  },

  // Finds the canvas and starts listening; 0 when the page has none.
  web_canvas_open__deps: ['$WebCanvas'],
  web_canvas_open: function(selector) {
    var canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) return 0;
    WebCanvas.canvas = canvas;
    WebCanvas.listen(canvas);
    return 1;
  },

  // Keeps the canvas's pixels at its shown size times the device's pixel
  // ratio, so the picture is drawn at the screen's own resolution, up to two
  // pixels per CSS pixel: beyond that a phone fills more pixels than it can
  // sixty times a second (2.6 on a phone held across is 2.6 million), for a
  // picture the eye can hardly tell from it. Writes that size.
  web_canvas_fit__deps: ['$WebCanvas'],
  web_canvas_fit: function(widthOut, heightOut) {
    var c = WebCanvas.canvas;
    var ratio = Math.min(window.devicePixelRatio || 1, 2);
    var w = Math.max(1, Math.round(c.clientWidth * ratio));
    var h = Math.max(1, Math.round(c.clientHeight * ratio));
    if (c.width !== w) c.width = w;
    if (c.height !== h) c.height = h;
    HEAP32[widthOut >> 2] = w;
    HEAP32[heightOut >> 2] = h;
  },
});
