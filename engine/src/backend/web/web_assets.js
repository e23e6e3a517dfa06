// What the web backend prepares before the game starts, because a browser
// does it asynchronously while the engine asks for it synchronously: every
// font file among the assets is loaded as a font face of the page, and every
// PNG and JPEG picture is decoded by the browser. The page calls
// Module.prepareWebAssets(root) once the asset files are in the file system,
// and Module.fetchAssetPack(url) for each pack of assets it fetches later.
mergeInto(LibraryManager.library, {
  $WebAssets: {
    fonts: {},     // font file path: the family name it was loaded under
    pictures: [],  // {bytes, width, height, rgba}: the file's bytes and its straight RGBA pixels

    // Every file under root, as full paths.
    filesUnder: function(root) {
      var found = [];
      var walk = function(folder) {
        FS.readdir(folder).forEach(function(name) {
          if (name === '.' || name === '..') return;
          var path = folder + '/' + name;
          if (FS.isDir(FS.stat(path).mode)) walk(path);
          else found.push(path);
        });
      };
      walk(root.replace(/\/$/, ''));
      return found;
    },
    isPicture: function(b) {
      var png = b.length > 8 && b[0] === 0x89 && b[1] === 0x50 && b[2] === 0x4E && b[3] === 0x47 &&
                b[4] === 0x0D && b[5] === 0x0A && b[6] === 0x1A && b[7] === 0x0A;
      var jpeg = b.length > 3 && b[0] === 0xFF && b[1] === 0xD8 && b[2] === 0xFF;
      return png || jpeg;
    },
    fontsLoaded: 0,
    loadFont: function(path) {
      var family = 'sugartrail-font-' + WebAssets.fontsLoaded++;
      var face = new FontFace(family, FS.readFile(path));
      return face.load().then(function(loaded) {
        document.fonts.add(loaded);
        WebAssets.fonts[path] = family;
      }, function() {
        console.warn('the browser cannot read the font ' + path);
      });
    },
    // The exact pixels: the browser's decoder fills a WebGL texture as the
    // file has them (neither premultiplied nor colour-converted), and they are
    // read back from it. A 2D canvas would round the colours of translucent
    // pixels. The texture is made in the game canvas's own context (the page
    // made it already; a second context would cost as much again), which is
    // left as it was found.
    decodePictures: function(paths) {
      var gl = Module.canvas.getContext('webgl');
      if (!gl) return Promise.resolve();
      var limit = gl.getParameter(gl.MAX_TEXTURE_SIZE);
      var decodeOne = function(path) {
        var bytes = FS.readFile(path);
        var options = {premultiplyAlpha: 'none', colorSpaceConversion: 'none'};
        return createImageBitmap(new Blob([bytes]), options).then(function(bitmap) {
          var w = bitmap.width, h = bitmap.height;
          if (w > limit || h > limit) {
            console.warn('picture ' + path + ' is larger than this browser draws');
            return;
          }
          gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
          gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
          var texture = gl.createTexture();
          gl.bindTexture(gl.TEXTURE_2D, texture);
          gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
          var frame = gl.createFramebuffer();
          gl.bindFramebuffer(gl.FRAMEBUFFER, frame);
          gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
          var rgba = new Uint8Array(w * h * 4);
          gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, rgba);
          gl.bindFramebuffer(gl.FRAMEBUFFER, null);
          gl.bindTexture(gl.TEXTURE_2D, null);
          gl.deleteFramebuffer(frame);
          gl.deleteTexture(texture);
          bitmap.close();
          WebAssets.pictures.push({bytes: bytes, width: w, height: h, rgba: rgba});
        }, function() {
          console.warn('the browser cannot decode the picture ' + path);
        });
      };
      return Promise.all(paths.map(decodeOne)).then(function() {
        gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.BROWSER_DEFAULT_WEBGL);
      });
    },
    // Writes the files of a pack (web/pack-assets.mjs made it) into the file
    // system; returns their paths.
    unpack: function(buffer) {
      var bytes = new Uint8Array(buffer);
      var view = new DataView(buffer);
      if (bytes.length < 8 || String.fromCharCode(bytes[0], bytes[1], bytes[2], bytes[3]) !== 'STPK')
        throw new Error('not a pack of the game\'s files');
      var indexLength = view.getUint32(4, true);
      var at = 8 + indexLength;
      if (at > bytes.length) throw new Error('the pack is cut short');
      var index = JSON.parse(new TextDecoder().decode(bytes.subarray(8, at)));
      var paths = [];
      index.files.forEach(function(file) {
        if (at + file.size > bytes.length) throw new Error('the pack is cut short');
        var folder = file.path.slice(0, file.path.lastIndexOf('/'));
        if (folder) FS.mkdirTree(folder);
        FS.writeFile(file.path, bytes.subarray(at, at + file.size));
        at += file.size;
        paths.push(file.path);
      });
      return paths;
    },
    // Fetches a pack of the site (or takes the download the page started,
    // `started`), puts its files in place and prepares its fonts and
    // pictures; a connection that fails is tried twice more.
    fetchPack: function(url, started) {
      var attempt = function(left) {
        var download = started || fetch(url);
        started = null;
        return download.then(function(response) {
          if (!response.ok) throw new Error(url + ': ' + response.status);
          return response.arrayBuffer();
        }).catch(function(e) {
          if (left <= 0) throw e;
          return new Promise(function(again) { setTimeout(again, 1000); }).then(function() { return attempt(left - 1); });
        });
      };
      return attempt(2).then(function(buffer) { return WebAssets.prepareFiles(WebAssets.unpack(buffer)); });
    },
    prepare: function(root) { return WebAssets.prepareFiles(WebAssets.filesUnder(root)); },
    prepareFiles: function(files) {
      var fonts = files.filter(function(p) { return /\.(ttf|otf)$/i.test(p); });
      var pictures = files.filter(function(p) {
        return /\.(png|jpe?g)$/i.test(p) && WebAssets.isPicture(FS.readFile(p));
      });
      return Promise.all(fonts.map(function(p) { return WebAssets.loadFont(p); }).concat([WebAssets.decodePictures(pictures)]));
    },
    sameBytes: function(a, ptr, length) {
      if (a.length !== length) return false;
      var b = HEAPU8.subarray(ptr, ptr + length);
      for (var i = 0; i < length; ++i) if (a[i] !== b[i]) return false;
      return true;
    },
  },
  $WebAssets__postset: 'Module["prepareWebAssets"] = function(root) { return WebAssets.prepare(root); };' +
                       'Module["fetchAssetPack"] = function(url, started) { return WebAssets.fetchPack(url, started); };',

  // The index of the decoded picture whose file has these bytes; -1 when none has.
  web_picture_find__deps: ['$WebAssets'],
  web_picture_find: function(ptr, length) {
    var pictures = WebAssets.pictures;
    for (var i = 0; i < pictures.length; ++i)
      if (WebAssets.sameBytes(pictures[i].bytes, ptr, length)) return i;
    return -1;
  },
  web_picture_size__deps: ['$WebAssets'],
  web_picture_size: function(index, widthOut, heightOut) {
    HEAP32[widthOut >> 2] = WebAssets.pictures[index].width;
    HEAP32[heightOut >> 2] = WebAssets.pictures[index].height;
  },
  web_picture_copy__deps: ['$WebAssets'],
  web_picture_copy: function(index, out) {
    HEAPU8.set(WebAssets.pictures[index].rgba, out);
  },
});
