// The web backend's text, the JavaScript half: the page's 2D canvas sets the
// font files that web_assets.js loaded as faces of the page: the face at a
// pixel size, then line widths, the line height and each line's coverage.
mergeInto(LibraryManager.library, {
  $WebText: {
    context: null,
    ascent: 0,
    height: 0,
  },
  web_text_select__deps: ['$WebAssets', '$WebText'],
  web_text_select: function(path, size) {
    var family = WebAssets.fonts[UTF8ToString(path)];
    if (!family) return 0;
    if (!WebText.context) WebText.context = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
    var ctx = WebText.context;
    ctx.font = size + 'px "' + family + '"';
    var metrics = ctx.measureText('Hg');
    WebText.ascent = Math.ceil(metrics.fontBoundingBoxAscent);
    WebText.height = WebText.ascent + Math.ceil(metrics.fontBoundingBoxDescent);
    return 1;
  },
  web_text_line_width__deps: ['$WebText'],
  web_text_line_width: function(text) {
    return Math.ceil(WebText.context.measureText(UTF8ToString(text)).width);
  },
  web_text_line_height__deps: ['$WebText'],
  web_text_line_height: function() { return WebText.height; },
  // Writes the coverage of the line into width x height bytes at out.
  web_text_draw_line__deps: ['$WebText'],
  web_text_draw_line: function(text, out, width, height) {
    var ctx = WebText.context, canvas = ctx.canvas;
    if (canvas.width < width || canvas.height < height) {
      var font = ctx.font;
      canvas.width = Math.max(canvas.width, width);
      canvas.height = Math.max(canvas.height, height);
      ctx.font = font;  // resizing a canvas resets its state
    }
    ctx.clearRect(0, 0, width, height);
    ctx.fillStyle = '#fff';
    ctx.textBaseline = 'alphabetic';
    ctx.fillText(UTF8ToString(text), 0, WebText.ascent);
    var pixels = ctx.getImageData(0, 0, width, height).data;
    for (var i = 0, n = width * height; i < n; ++i) HEAPU8[out + i] = pixels[i * 4 + 3];
  },
});
