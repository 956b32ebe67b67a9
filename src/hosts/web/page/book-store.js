'use strict';
// The books a reader opened from the device (a chosen or dropped zip or
// folder), kept in the browser's IndexedDB so that they open again without
// the file, and with no network.
//
// The rule for what is kept: at most `maxBooks` books and `maxBytes` bytes
// in all. Keeping one more puts out the books opened longest ago until it
// fits; a book larger than `maxBytes` by itself is not kept. A book is known
// by its name: another of the same name takes its place. Opening a kept
// book makes it the newest. When the browser refuses the room (a quota, a
// private window, storage switched off) the book is simply not kept and the
// books already kept stay: nothing here ever stops a book from opening, so
// every call answers, and none throws.
window.folioBookStore = (function () {
  const kDatabase = 'folio-books';
  const kShelf = 'shelf';  // name, kind, size, opened: what the list shows
  const kBytes = 'bytes';  // name, data: read only to open a book

  function request(call) {
    return new Promise((resolve, reject) => {
      call.onsuccess = () => resolve(call.result);
      call.onerror = () => reject(call.error);
    });
  }

  // Settles when `transaction` has ended; a refusal no one waits for (a
  // book not found) goes unreported.
  function finished(transaction) {
    const done = new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new Error('the storage was refused'));
      transaction.onerror = () => reject(transaction.error || new Error('the storage was refused'));
    });
    done.catch(() => {});
    return done;
  }

  function make(limits = {}) {
    const maxBooks = limits.maxBooks || 8;
    const maxBytes = limits.maxBytes || 64 * 1024 * 1024;
    let opened = null;

    function database() {
      if (!opened) {
        opened = new Promise((resolve, reject) => {
          const call = indexedDB.open(kDatabase, 1);
          call.onupgradeneeded = () => {
            call.result.createObjectStore(kShelf, { keyPath: 'name' });
            call.result.createObjectStore(kBytes, { keyPath: 'name' });
          };
          call.onsuccess = () => resolve(call.result);
          call.onerror = () => reject(call.error);
          call.onblocked = () => reject(new Error('the storage is held by another tab'));
        });
        // A refusal is not kept: the next call asks again.
        opened.catch(() => { opened = null; });
      }
      return opened;
    }

    // The kept books, the newest first: {name, kind, size, opened}.
    async function list() {
      try {
        const db = await database();
        const shelf = await request(db.transaction(kShelf).objectStore(kShelf).getAll());
        return shelf.sort((a, b) => b.opened - a.opened);
      } catch {
        return [];
      }
    }

    // Keeps the book `name`: `kind` 'zip' with `data` its bytes, or
    // 'folder' with `data` its files ({name, bytes}). Answers whether it
    // was kept, and the names of the books it put out.
    async function keep(name, kind, data) {
      const size = kind === 'zip' ? data.byteLength
                                  : data.reduce((sum, file) => sum + file.bytes.byteLength + file.name.length, 0);
      if (size > maxBytes) return { kept: false, evicted: [] };
      try {
        const db = await database();
        const transaction = db.transaction([kShelf, kBytes], 'readwrite');
        const done = finished(transaction);
        const evicted = [];
        try {
          const shelf = transaction.objectStore(kShelf);
          const bytes = transaction.objectStore(kBytes);
          const all = await request(shelf.getAll());
          const others = all.filter((book) => book.name !== name).sort((a, b) => a.opened - b.opened);
          const newest = all.reduce((latest, book) => Math.max(latest, book.opened), 0);
          let total = others.reduce((sum, book) => sum + book.size, 0);
          while (others.length > 0 && (others.length + 1 > maxBooks || total + size > maxBytes)) {
            const oldest = others.shift();
            total -= oldest.size;
            evicted.push(oldest.name);
            shelf.delete(oldest.name);
            bytes.delete(oldest.name);
          }
          shelf.put({ name: name, kind: kind, size: size, opened: Math.max(Date.now(), newest + 1) });
          bytes.put({ name: name, data: data });
        } catch (error) {
          // Nothing is put out for a book that is not kept.
          transaction.abort();
          throw error;
        }
        await done;
        return { kept: true, evicted: evicted };
      } catch {
        return { kept: false, evicted: [] };
      }
    }

    // The kept book `name` ({name, kind, data}), made the newest; null when
    // it is not kept or cannot be read.
    async function take(name) {
      try {
        const db = await database();
        const transaction = db.transaction([kShelf, kBytes], 'readwrite');
        const done = finished(transaction);
        const shelf = transaction.objectStore(kShelf);
        const all = await request(shelf.getAll());
        const entry = all.find((book) => book.name === name);
        const stored = await request(transaction.objectStore(kBytes).get(name));
        if (!entry || !stored) return null;
        const newest = all.reduce((latest, book) => Math.max(latest, book.opened), 0);
        entry.opened = Math.max(Date.now(), newest + 1);
        shelf.put(entry);
        // The book opens even when its newer place is not written.
        await done.catch(() => {});
        return { name: name, kind: entry.kind, data: stored.data };
      } catch {
        return null;
      }
    }

    // Forgets the kept book `name`; answers whether it is gone.
    async function forget(name) {
      try {
        const db = await database();
        const transaction = db.transaction([kShelf, kBytes], 'readwrite');
        const done = finished(transaction);
        transaction.objectStore(kShelf).delete(name);
        transaction.objectStore(kBytes).delete(name);
        await done;
        return true;
      } catch {
        return false;
      }
    }

    return { list: list, keep: keep, take: take, forget: forget, maxBooks: maxBooks, maxBytes: maxBytes };
  }

  return { make: make };
})();
