// The page's server (web/serve.mjs) as a client and a changing folder meet
// it: it runs as its own process on loopback (as an unprivileged user when
// the test runs as root, so that file permissions mean what they mean for a
// player's machine), and after everything thrown at it, it still answers.
//
//   node --test tests/e2e/web/serve.test.mjs     (ctest runs it)
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {chmodSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, unlinkSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {connect} from 'node:net';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';

const serverScript = resolve(dirname(fileURLToPath(import.meta.url)), '../../../web/serve.mjs');
const kNobody = 65534;

let folder, site, server, base;
const page = '<!doctype html><title>Sugar Trail</title>' + 'candy '.repeat(400);
const program = Buffer.from(Array.from({length: 5000}, (_, i) => i % 251));

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'sugartrail-serve-'));
  site = join(folder, 'site');
  mkdirSync(join(site, 'icons'), {recursive: true});
  writeFileSync(join(site, 'index.html'), page);
  writeFileSync(join(site, 'sugartrail.wasm'), program);
  writeFileSync(join(site, 'icons', 'icon.png'), program.subarray(0, 300));
  writeFileSync(join(folder, 'secret.txt'), 'outside the site\n');
  symlinkSync(join(folder, 'secret.txt'), join(site, 'out.txt'));
  symlinkSync(join(site, 'index.html'), join(site, 'inside.html'));
  writeFileSync(join(site, 'locked.txt'), 'nobody may read this\n');
  chmodSync(join(site, 'locked.txt'), 0o000);
  chmodSync(folder, 0o755);

  const asNobody = process.getuid?.() === 0 ? {uid: kNobody, gid: kNobody} : {};
  server = spawn(process.execPath, [serverScript, site, '0'], {stdio: ['ignore', 'pipe', 'pipe'], ...asNobody});
  server.stderr.on('data', () => {});
  base = await new Promise((done, failed) => {
    server.once('exit', (code) => failed(new Error(`the server ended at start (status ${code})`)));
    server.stdout.on('data', (d) => {
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(d));
      if (m) done(m[1]);
    });
  });
});

after(() => {
  server?.kill();
  rmSync(folder, {recursive: true, force: true});
});

// One request: resolves to {status, headers, body (Buffer)}.
function fetchRaw(path, {method = 'GET', headers = {}} = {}) {
  return new Promise((done, failed) => {
    const r = request(new URL(path, base), {method, headers, agent: false}, (response) => {
      const parts = [];
      response.on('data', (d) => parts.push(d));
      response.on('end', () => done({status: response.statusCode, headers: response.headers, body: Buffer.concat(parts)}));
      response.on('error', failed);
    });
    r.on('error', failed);
    r.end();
  });
}

async function assertStillServing() {
  assert.equal(server.exitCode, null, 'the server is still running');
  const {status, body} = await fetchRaw('/', {headers: {'Accept-Encoding': 'identity'}});
  assert.equal(status, 200);
  assert.equal(body.toString(), page);
}

test('files go out compressed as the browser accepts, with the headers of a static game host', async () => {
  for (const [accept, encoding, unpack] of [
    ['gzip, deflate, br', 'br', brotliDecompressSync],
    ['gzip', 'gzip', gunzipSync],
    ['br;q=0, gzip', 'gzip', gunzipSync],
    ['', undefined, (b) => b],
  ]) {
    const {status, headers, body} = await fetchRaw('/index.html', {headers: {'Accept-Encoding': accept}});
    assert.equal(status, 200, accept);
    assert.equal(headers['content-encoding'], encoding, accept);
    assert.equal(unpack(body).toString(), page, accept);
    assert.equal(headers['content-type'], 'text/html; charset=utf-8');
    assert.equal(headers['content-security-policy'], "frame-ancestors 'none'");
    assert.equal(headers['x-content-type-options'], 'nosniff');
    assert.equal(headers['vary'], 'Accept-Encoding');
    if (encoding) assert.ok(body.length < page.length / 4, 'the page shrinks');
  }
  const wasm = await fetchRaw('/sugartrail.wasm', {headers: {'Accept-Encoding': 'br'}});
  assert.equal(wasm.headers['content-type'], 'application/wasm');
  assert.deepEqual(brotliDecompressSync(wasm.body), program);
  // A picture is compressed already: it goes as stored.
  const icon = await fetchRaw('/icons/icon.png', {headers: {'Accept-Encoding': 'br'}});
  assert.equal(icon.headers['content-encoding'], undefined);
  assert.equal(icon.body.length, 300);

  // Each encoding has its own tag, and a known one is answered "not modified".
  const first = await fetchRaw('/index.html', {headers: {'Accept-Encoding': 'br'}});
  const again = await fetchRaw('/index.html', {headers: {'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag}});
  assert.equal(again.status, 304);
  const plain = await fetchRaw('/index.html', {headers: {'If-None-Match': first.headers.etag}});
  assert.equal(plain.status, 200, 'the compressed copy\'s tag is not the stored file\'s');
});

test('byte ranges of a file as stored', async () => {
  for (const [range, status, expected] of [
    ['bytes=10-19', 206, program.subarray(10, 20)],
    ['bytes=4990-', 206, program.subarray(4990)],
    ['bytes=-5', 206, program.subarray(4995)],
    ['bytes=4990-99999', 206, program.subarray(4990)],
    ['bytes=5000-', 416, null],
    ['bytes=-0', 416, null],
    ['bytes=0-1,5-6', 200, program],   // several ranges: the whole file
    ['lines=1-2', 200, program],
  ]) {
    const {status: got, headers, body} = await fetchRaw('/sugartrail.wasm', {headers: {Range: range, 'Accept-Encoding': 'br'}});
    assert.equal(got, status, range);
    if (status === 206) {
      assert.deepEqual(body, expected, range);
      assert.equal(headers['content-encoding'], undefined, 'a range is of the stored bytes');
      assert.match(headers['content-range'], /^bytes \d+-\d+\/5000$/, range);
    } else if (status === 416) {
      assert.equal(headers['content-range'], 'bytes */5000', range);
    } else {
      assert.deepEqual(brotliDecompressSync(body), expected, range);
    }
  }
  const {headers} = await fetchRaw('/sugartrail.wasm', {headers: {'Accept-Encoding': 'identity'}});
  assert.equal(headers['accept-ranges'], 'bytes');
  const stale = await fetchRaw('/sugartrail.wasm', {headers: {Range: 'bytes=0-9', 'If-Range': '"another"'}});
  assert.equal(stale.status, 200, 'a range of another version of the file is the whole file');
  assert.equal(stale.body.length, 5000);
});

test('only GET and HEAD, only files inside the site, and odd requests are answered, not fatal', async () => {
  for (const method of ['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS']) {
    const {status, headers} = await fetchRaw('/index.html', {method});
    assert.equal(status, 405, method);
    assert.equal(headers.allow, 'GET, HEAD');
  }
  const head = await fetchRaw('/index.html', {method: 'HEAD', headers: {'Accept-Encoding': 'identity'}});
  assert.equal(head.status, 200);
  assert.equal(Number(head.headers['content-length']), page.length);
  assert.equal(head.body.length, 0);

  for (const [path, status] of [
    ['/out.txt', 404],            // a link that leads out of the site
    ['/inside.html', 200],        // a link to a file of the site
    ['/locked.txt', 403],         // a file the server may not read
    ['/%2e%2e/secret.txt', 404],
    ['/../secret.txt', 404],
    ['/icons', 404],              // a folder is not a file
    ['/%zz', 404],
    ['/index.html%00.png', 404],
    ['/nosuch.js', 404],
  ]) {
    const {status: got, body} = await fetchRaw(path, {headers: {'Accept-Encoding': 'identity'}});
    assert.equal(got, status, path);
    assert.ok(!body.toString().includes('outside the site'), path);
  }
  // Bytes that are no HTTP at all end that connection only.
  await new Promise((done) => {
    const socket = connect(new URL(base).port, '127.0.0.1', () => socket.end('\x00\x01 not a request\r\n\r\n'));
    socket.on('data', () => {});
    socket.on('close', done);
    socket.on('error', done);
  });
  await assertStillServing();
});

test('a file removed while it is being asked for is a 404, never the server\'s end', async () => {
  const file = join(site, 'level.txt');
  let changes = 0;
  let running = true;
  const churn = (async () => {
    while (running) {
      writeFileSync(file, 'row '.repeat(2000));
      await new Promise((r) => setImmediate(r));
      try { unlinkSync(file); } catch {}
      ++changes;
      await new Promise((r) => setImmediate(r));
    }
  })();
  const seen = new Set();
  for (let round = 0; round < 40; ++round) {
    const answers = await Promise.all(Array.from({length: 10}, (_, i) =>
      fetchRaw('/level.txt', {headers: {'Accept-Encoding': i % 2 ? 'gzip' : 'identity', ...(i % 3 ? {} : {Range: 'bytes=0-99'})}})));
    for (const a of answers) seen.add(a.status);
  }
  running = false;
  await churn;
  assert.ok(changes > 0);
  // 416: a range asked of the file at the moment it was empty.
  for (const status of seen) assert.ok([200, 206, 404, 416].includes(status), `status ${status}`);
  await assertStillServing();
});

test('2,000 connections at once are held to the server\'s bound and it goes on serving', async () => {
  const kConnections = 2000;
  const sockets = [];
  let closedByServer = 0;
  await Promise.all(Array.from({length: kConnections}, () => new Promise((done) => {
    const socket = connect(new URL(base).port, '127.0.0.1', done);
    socket.on('error', done);
    socket.on('close', () => ++closedByServer);
    sockets.push(socket);
  })));
  // Half of them ask for the page at once as well.
  sockets.forEach((s, i) => i % 2 || s.write('GET / HTTP/1.1\r\nHost: x\r\n\r\n'));
  await new Promise((r) => setTimeout(r, 1500));
  // The server holds a bounded number and closes the rest as they come.
  const closed = closedByServer;
  for (const s of sockets) s.destroy();
  assert.ok(closed >= kConnections / 2, `${closed} of ${kConnections} connections closed by the server`);
  assert.ok(closed < kConnections, 'some connections are held and served');
  await new Promise((r) => setTimeout(r, 200));
  await assertStillServing();
});
