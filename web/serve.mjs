// A small static file server for the site: `make web-serve`, and the browser
// test. It serves one folder on the loopback address only, with the types
// browsers need (WebAssembly compiles as it downloads only when sent as
// application/wasm), and never a file outside the folder. Each file has an
// entity tag, so the service worker's first filling of its cache, right after
// the page's first load, is answered "not modified" instead of a second
// download of everything (any ordinary web server does the same).
//
//   node web/serve.mjs SITE [PORT]     (PORT 0 or none: any free port; the URL is printed)
import {createServer} from 'node:http';
import {createReadStream, statSync} from 'node:fs';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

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
};

// The file under root that a request's path names, or null.
function fileFor(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(new URL(urlPath, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (path.includes('\0')) return null;
  const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  if (file !== root && !file.startsWith(root + sep)) return null;
  try {
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

// Serves root on 127.0.0.1; resolves to {url, close()}.
export function serve(root, port = 0) {
  root = resolve(root);
  const server = createServer((request, response) => {
    const file = request.method === 'GET' || request.method === 'HEAD' ? fileFor(root, request.url) : null;
    if (!file) {
      response.writeHead(404, {'Content-Type': 'text/plain'});
      response.end('not found\n');
      return;
    }
    const stat = statSync(file);
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = {'Cache-Control': 'no-cache', 'ETag': tag, 'X-Content-Type-Options': 'nosniff'};
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    response.writeHead(200, {
      ...headers,
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': stat.size,
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => {
      done({url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((c) => server.close(c))});
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node web/serve.mjs SITE [PORT]');
    process.exit(2);
  }
  try {
    if (!statSync(site).isDirectory()) throw new Error('not a folder');
  } catch {
    console.error(`web-serve: ${site} is not a built site: run make web first`);
    process.exit(2);
  }
  const {url} = await serve(site, Number(port || 0));
  console.log(`Sugar Trail is served at ${url} (Ctrl+C stops it)`);
}
