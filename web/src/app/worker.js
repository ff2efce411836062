// The service worker (first-easter-worker.js): keeps every file of the site
// in a cache named by the site's version and a hash of its files, which the
// build writes in ('first-easter-site': { cacheName, files }), and serves
// them from it before the network. Any address of the page, whatever its
// query (?year=…&view=…&lang=…&church=…), is the cached index.html. A new
// version installs beside the old and waits until the page's Reload tells
// it to take over ('take-over'); then the old versions' caches go.
import { cacheName, files } from 'first-easter-site';

const kPrefix = 'first-easter-';
const scope = new URL(self.registration.scope);

// A file of the site's address.
function address(file) {
  return new URL(file, scope).href;
}

self.addEventListener('install', (event) => {
  // From the host itself, not the browser's HTTP cache: a file of the last
  // version there would join this version's.
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(address(file), { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') {
    self.skipWaiting();
  }
});

// A file of the site from the cache, else from the network.
async function cached(file, request) {
  const cache = await caches.open(cacheName);
  return (await cache.match(address(file))) ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) {
    return;
  }
  const name = url.pathname.slice(scope.pathname.length);
  if (name === '' || name === 'index.html') {
    event.respondWith(cached('index.html', request));
  } else if (files.includes(name)) {
    event.respondWith(cached(name, request));
  }
});
