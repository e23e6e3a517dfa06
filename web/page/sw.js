// The page's service worker: the game plays offline after its first load.
// It keeps exactly the site's own files (listed by the build) in one cache
// named after the build, answers the page's requests for them from there, and
// lets any other request go to the network untouched. A new build has a new
// name: it fills its cache, then the caches of older builds are removed.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'sugartrail-' + VERSION;
const FILES = [
  @FILES@
];
const scope = new URL(self.registration.scope);
const OURS = new Set(FILES.map((file) => new URL(file, scope).href));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('sugartrail-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (!OURS.has(url.href)) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(url.href))
    .then((cached) => cached || fetch(request)));
});
