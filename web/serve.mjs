// A small static file server for the site: `make web-serve`, the browser
// test and the page's figures. It serves one folder on the loopback address
// only, and stays up whatever a client sends or the folder does:
//
// - only files inside the folder, followed through symlinks: a link that
//   leads out of the folder is refused, as is anything but a plain file;
// - every file is opened once and read from that handle, so a file removed
//   or made unreadable between the look-up and the read is a 404 or a 403,
//   never a crash;
// - at most kMostConnections connections at once (more are closed as they
//   come), and a client that sends nothing for a while is dropped, so a flood
//   of connections cannot take every file handle the process has;
// - GET and HEAD only (anything else is 405), single byte ranges (206), and
//   the headers a static game host sends: the types browsers need
//   (WebAssembly compiles as it downloads only when sent as
//   application/wasm), compression (brotli or gzip, as the browser accepts),
//   entity tags, and no framing of the game by another site.
//
// The entity tags also make the service worker's first filling of its cache,
// right after the page's first load, a "not modified" instead of a second
// download of everything.
//
//   node web/serve.mjs SITE [PORT]     (PORT 0 or none: any free port; the URL is printed)
import {createServer} from 'node:http';
import {constants as fsConstants} from 'node:fs';
import {open, realpath, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';
import {brotliCompress, constants as zlibConstants, gzip} from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.ogg': 'audio/ogg',
  '.txt': 'text/plain; charset=utf-8',
};
// Pictures and sounds are compressed already; everything else shrinks.
const STORED_AS_IS = new Set(['.png', '.jpg', '.ogg']);

export const kMostConnections = 512;
const kIdleSeconds = 30;
// Files larger than this are sent as they are stored rather than compressed.
const kLargestCompressed = 32 << 20;
// Compressed copies kept in memory, by file, size and time (a new build replaces them).
const kCacheBytes = 64 << 20;

const SECURITY_HEADERS = {
  'X-Content-Type-Options': 'nosniff',
  // No other site may show the game inside a frame of its own.
  'Content-Security-Policy': "frame-ancestors 'none'",
  'X-Frame-Options': 'DENY',
  'Referrer-Policy': 'no-referrer',
  'Cross-Origin-Opener-Policy': 'same-origin',
};

const brotli = promisify(brotliCompress);
const gzipped = promisify(gzip);

// The path under root that a request names, or null. Lexically inside root;
// realFileFor() then follows the links.
function pathFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (path.includes('\0')) return null;
  const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

// The file's real path when it lies inside the real root, or null.
async function realFileFor(realRoot, file) {
  try {
    const real = await realpath(file);
    return real.startsWith(realRoot + sep) ? real : null;
  } catch {
    return null;
  }
}

// The encoding to send: brotli or gzip when the client takes it, else none.
function chooseEncoding(acceptEncoding = '') {
  const taken = new Map();
  for (const part of acceptEncoding.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    taken.set(name, q ? Number(q.slice(2)) : 1);
  }
  for (const name of ['br', 'gzip']) if (taken.get(name) > 0) return name;
  return null;
}

// A single byte range of a file of `size` bytes: {start, end} (inclusive),
// 'unsatisfiable', or null for a header this server does not honour (several
// ranges, another unit), which gets the whole file.
function parseRange(header, size) {
  const m = /^bytes=(\d*)-(\d*)$/.exec(header.trim());
  if (!m || (m[1] === '' && m[2] === '')) return null;
  let start, end;
  if (m[1] === '') {
    const suffix = Number(m[2]);
    if (suffix === 0) return 'unsatisfiable';
    start = Math.max(0, size - suffix);
    end = size - 1;
  } else {
    start = Number(m[1]);
    end = m[2] === '' ? size - 1 : Math.min(Number(m[2]), size - 1);
    if (m[2] !== '' && Number(m[2]) < start) return null;
  }
  return start < size && start <= end ? {start, end} : 'unsatisfiable';
}

// Compressed copies of files, made once per file version, bounded in bytes.
class CompressedCopies {
  constructor(limit) {
    this.limit = limit;
    this.bytes = 0;
    this.entries = new Map();  // key: Promise<Buffer>, in the order they were made
  }
  get(key, make) {
    let entry = this.entries.get(key);
    if (entry) return entry.copy;
    const copy = make();
    entry = {copy, size: 0};
    this.entries.set(key, entry);
    copy.then((buffer) => {
      entry.size = buffer.length;
      this.bytes += buffer.length;
      for (const [oldKey, old] of this.entries) {
        if (this.bytes <= this.limit || old === entry) break;
        this.entries.delete(oldKey);
        this.bytes -= old.size;
      }
    }, () => this.entries.delete(key));
    return copy;
  }
}

function compress(bytes, encoding) {
  if (encoding === 'br') {
    // The quality that packs the site's files nearly as small as the best,
    // fast enough that the first visit after a new build does not wait on it.
    return brotli(bytes, {params: {[zlibConstants.BROTLI_PARAM_QUALITY]: 9,
                                   [zlibConstants.BROTLI_PARAM_SIZE_HINT]: bytes.length}});
  }
  return gzipped(bytes, {level: 9});
}

function sendPlain(response, status, text, extra = {}) {
  response.writeHead(status, {...SECURITY_HEADERS, 'Content-Type': 'text/plain; charset=utf-8',
                              'Content-Length': Buffer.byteLength(text), ...extra});
  response.end(text);
}

async function answer(root, realRoot, copies, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    sendPlain(response, 405, 'only GET and HEAD\n', {Allow: 'GET, HEAD'});
    return;
  }
  const named = pathFor(root, request.url);
  const real = named && (await realFileFor(realRoot, named));
  if (!real) {
    sendPlain(response, 404, 'not found\n');
    return;
  }
  let handle;
  try {
    // Not blocking: a pipe put in the site's place would otherwise hold the
    // open (and one of node's few file threads) until something wrote to it.
    handle = await open(real, fsConstants.O_RDONLY | fsConstants.O_NOFOLLOW | fsConstants.O_NONBLOCK);
  } catch (e) {
    sendPlain(response, e.code === 'EACCES' || e.code === 'EPERM' ? 403 : 404,
              e.code === 'EACCES' || e.code === 'EPERM' ? 'forbidden\n' : 'not found\n');
    return;
  }
  try {
    const info = await handle.stat();
    if (!info.isFile()) {
      sendPlain(response, 404, 'not found\n');
      return;
    }
    const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
    const type = TYPES[extname(real).toLowerCase()] || 'application/octet-stream';
    const headers = {...SECURITY_HEADERS, 'Cache-Control': 'no-cache', 'Accept-Ranges': 'bytes',
                     'Last-Modified': info.mtime.toUTCString(), 'Vary': 'Accept-Encoding'};

    // A range of the file as stored; an If-Range for another version gets it whole.
    const rangeHeader = request.headers.range;
    const ifRange = request.headers['if-range'];
    const range = rangeHeader && (!ifRange || ifRange === tag) ? parseRange(rangeHeader, info.size) : null;
    if (range === 'unsatisfiable') {
      sendPlain(response, 416, 'range not satisfiable\n', {'Content-Range': `bytes */${info.size}`});
      return;
    }
    const encoding = !range && !STORED_AS_IS.has(extname(real).toLowerCase()) && info.size <= kLargestCompressed
      ? chooseEncoding(request.headers['accept-encoding']) : null;
    const sentTag = encoding ? tag.slice(0, -1) + '-' + encoding + '"' : tag;
    const known = (request.headers['if-none-match'] || '').split(',').map((t) => t.trim().replace(/^W\//, ''));
    if (known.includes(sentTag) || known.includes('*')) {
      response.writeHead(304, {...headers, 'ETag': sentTag});
      response.end();
      return;
    }

    if (encoding) {
      const key = `${real}\n${info.size}\n${info.mtimeMs}\n${encoding}`;
      const body = await copies.get(key, async () => compress(await handle.readFile(), encoding));
      response.writeHead(200, {...headers, 'ETag': sentTag, 'Content-Type': type, 'Content-Encoding': encoding,
                               'Content-Length': body.length});
      response.end(request.method === 'HEAD' ? undefined : body);
      return;
    }
    const start = range ? range.start : 0;
    const end = range ? range.end : info.size - 1;
    response.writeHead(range ? 206 : 200, {
      ...headers, 'ETag': sentTag, 'Content-Type': type, 'Content-Length': Math.max(0, end - start + 1),
      ...(range ? {'Content-Range': `bytes ${start}-${end}/${info.size}`} : {}),
    });
    if (request.method === 'HEAD' || end < start) {
      response.end();
      return;
    }
    // The stream reads from the handle already open and closes it at its end.
    const stream = handle.createReadStream({start, end});
    handle = null;
    stream.on('error', () => response.destroy());
    stream.pipe(response);
  } finally {
    await handle?.close().catch(() => {});
  }
}

// Serves root on 127.0.0.1; resolves to {url, close()}.
export async function serve(root, port = 0) {
  root = resolve(root);
  const realRoot = await realpath(root);
  const copies = new CompressedCopies(kCacheBytes);
  const server = createServer({requestTimeout: kIdleSeconds * 1000, headersTimeout: kIdleSeconds * 1000});
  server.maxConnections = kMostConnections;
  server.keepAliveTimeout = 5000;
  server.on('request', (request, response) => {
    answer(root, realRoot, copies, request, response).catch((e) => {
      console.warn(`web-serve: ${request.url}: ${e.message}`);
      if (!response.headersSent) sendPlain(response, 500, 'the server could not read this file\n');
      else response.destroy();
    });
  });
  server.on('connection', (socket) => {
    socket.setTimeout(kIdleSeconds * 1000, () => socket.destroy());
    socket.on('error', () => {});
  });
  // A request the parser cannot read ends its connection, not the server.
  server.on('clientError', (error, socket) => {
    if (socket.writable && !socket.destroyed) socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
    else socket.destroy();
  });
  await new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => {
      server.off('error', failed);
      done();
    });
  });
  // Once listening, an error (such as running out of file handles while
  // taking a connection) is said and the server goes on.
  server.on('error', (e) => console.warn(`web-serve: ${e.message}`));
  const close = () => new Promise((closed) => {
    server.close(() => closed());
    server.closeAllConnections?.();
  });
  return {url: `http://127.0.0.1:${server.address().port}/`, close};
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node web/serve.mjs SITE [PORT]');
    process.exit(2);
  }
  try {
    if (!(await stat(site)).isDirectory()) throw new Error('not a folder');
  } catch {
    console.error(`web-serve: ${site} is not a built site: run make web first`);
    process.exit(2);
  }
  const {url} = await serve(site, Number(port || 0));
  console.log(`Sugar Trail is served at ${url} (Ctrl+C stops it)`);
}
