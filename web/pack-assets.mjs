// Packs asset files into one file the page fetches in one request after its
// first frame: "STPK", the length of a JSON index (4 bytes, little-endian),
// the index ({files: [{path, size}]}, paths as the game's file system has
// them), then the files' bytes one after the other in the index's order.
// The page's half is web_assets.js (WebAssets.unpack).
//
//   node web/pack-assets.mjs OUT ROOT MOUNT FILE...
//     FILE is a path under ROOT; it is packed as MOUNT/FILE. FILE=SOURCE packs
//     the file SOURCE (from anywhere) as MOUNT/FILE.
import {readFileSync, renameSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [out, root, mount, ...names] = process.argv.slice(2);
if (!out || !root || !mount || names.length === 0) {
  console.error('usage: node web/pack-assets.mjs OUT ROOT MOUNT FILE...');
  process.exit(2);
}
const files = names.map((given) => {
  const at = given.indexOf('=');
  return at < 0 ? {name: given, source: join(root, given)} : {name: given.slice(0, at), source: given.slice(at + 1)};
});
const bodies = files.map((file) => readFileSync(file.source));
const index = Buffer.from(JSON.stringify({
  files: files.map((file, i) => ({path: `${mount}/${file.name}`, size: bodies[i].length})),
}));
const head = Buffer.alloc(8);
head.write('STPK', 0, 'latin1');
head.writeUInt32LE(index.length, 4);
writeFileSync(out + '.new', Buffer.concat([head, index, ...bodies]));
renameSync(out + '.new', out);
