'use strict';
// Keeps the page, the program and the sample book, so that the page opens
// its book with no network. Every answer comes from the network while there
// is one (so a new build shows at once) and is kept; without one, what was
// kept answers. Books fetched by ?book= are kept the same way.
const kCache = 'folio';
const kPage = ['./', 'index.html', 'page.js', 'book-store.js', 'page.css', 'fflate.js', 'folio-web.js', 'folio-web.wasm',
  'folio-web.data', 'manifest.webmanifest', 'favicon.ico', 'folio.svg', 'folio-256.png'];
// As the page bounds a book.
const kKeptLimitBytes = 64 * 1024 * 1024;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kPage)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

async function answer(event) {
  const request = event.request;
  const cache = await caches.open(kCache);
  try {
    const response = await fetch(request);
    const size = Number(response.headers.get('Content-Length') || 0);
    if (response.ok && response.type === 'basic' && size <= kKeptLimitBytes) {
      // Kept as it streams to the page: the program compiles meanwhile.
      event.waitUntil(cache.put(request, response.clone()));
    }
    return response;
  } catch (error) {
    // The page itself is the same whatever book its address names.
    const kept = await cache.match(request) ||
        (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(answer(event));
});
