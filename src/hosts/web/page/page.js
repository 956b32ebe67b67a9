'use strict';
// The page around folio: the canvas, keyboard, speaker, books and
// storage that the web host reaches through page_library.js.
(function () {
  const kStateFolder = '/state';
  const kStoragePrefix = 'folio-state:';
  const kBooksFolder = '/books';
  // As the archive reader of the desktop build bounds a book.
  const kBookLimitBytes = 64 * 1024 * 1024;
  const kArchiveEntryLimit = 65536;
  // A zip's entry is inflated a slice at a time and what comes out counted
  // after each: no slice unpacks to more than 16 MB. A smaller one is
  // inflated in one go into room for one byte more than it says it holds.
  const kInflateSliceBytes = 16 * 1024;
  const kInflateWholeBytes = 64 * 1024;
  const kMaxEntries = 4096;
  const kMaxEvents = 64;
  const kKeyDown = 1;
  const kClosed = 2;
  const kBook = 3;
  const kPointer = 4;
  // The names that make a folder a book.
  const kBookMarks = ['0', 'help', 'goto'];

  // The channels and kinds of the words folio tells the page (page_calls.h).
  const kShownWords = 0;
  const kSayCharacter = 1;
  const kCancelSpeech = 2;
  // The live region keeps this many of the last things said.
  const kWordsKept = 40;
  // A swipe is a sideways move of at least this much of the picture's width.
  const kSwipeShare = 0.12;
  // A tap moves less than this many CSS pixels.
  const kTapSlop = 10;
  // The modifier bits of a key for folio.
  const kShift = 1;
  const kCtrl = 2;
  const kAlt = 4;

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const stage = document.getElementById('stage');
  const below = document.getElementById('below');
  const statusLine = document.getElementById('status');
  const printerLink = document.getElementById('printer');
  const pausedNote = document.getElementById('paused');
  const loadingNote = document.getElementById('loading');
  const progressBar = document.getElementById('progress');
  const progressFigure = document.getElementById('progress-figure');
  const liveWords = document.getElementById('words');
  const typing = document.getElementById('typing');

  const events = [];
  let wakeUp = null;
  let waitingForKey = false;
  let timer = null;
  let running = false;
  let lastBook = null;  // the folder handed to folio last, to start again with
  let booksUnpacked = 0;
  let audio = null;

  function say(text) { statusLine.textContent = text; }

  // ---- storage: the folder where folio keeps positions, in localStorage.

  function restoreState(fs) {
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (!key.startsWith(kStoragePrefix)) continue;
      const path = key.slice(kStoragePrefix.length);
      if (!path.startsWith(kStateFolder + '/') || path.includes('/../')) continue;
      const text = localStorage.getItem(key);
      const bytes = Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff);
      fs.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      fs.writeFile(path, bytes);
    }
  }

  function saveFolder(fs, folder) {
    for (const name of fs.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = folder + '/' + name;
      const mode = fs.stat(path).mode;
      if (fs.isDir(mode)) {
        saveFolder(fs, path);
      } else if (fs.isFile(mode)) {
        const bytes = fs.readFile(path);
        const text = String.fromCharCode.apply(null, bytes);
        const key = kStoragePrefix + path;
        if (localStorage.getItem(key) !== text) localStorage.setItem(key, text);
      }
    }
  }

  function saveState() {
    try {
      const fs = Module.FS;
      if (fs.analyzePath(kStateFolder).exists) saveFolder(fs, kStateFolder);
    } catch (error) {
      say('The position could not be kept: ' + error.message);
    }
  }

  // ---- events for folio, and its waits.

  function wakeNow() {
    if (timer !== null) {
      clearTimeout(timer);
      timer = null;
    }
    const wake = wakeUp;
    wakeUp = null;
    // folio runs until its next wait before wake() returns; what it wrote
    // meanwhile (a position) is kept at once.
    if (wake) {
      wake();
      saveState();
    }
  }

  function post(event) {
    if (events.length >= kMaxEvents) return;
    events.push(event);
    wakeNow();
  }

  // ---- the speaker: a square wave, which browsers let sound only after a
  // key or a tap. Making it can take a browser a good part of a second, so
  // it is made while the first page shows, when the browser is idle; the
  // first key then only asks it to resume, which takes no time of the key's.
  // A key that comes before that never waits for it: the speaker is made
  // once the key has been handled, and takes up the tone asked meanwhile.

  // A speaker left running costs the browser a few percent of a core even
  // in silence: once it has been quiet for kQuietMs it is suspended, and
  // the next sound or key wakes it.
  const kQuietMs = 2000;
  let toneAsked = null;  // {hz, level} while no speaker plays it
  let toneOn = false;
  let quietTimer = null;

  function resumeAudio() {
    if (!audio) {
      setTimeout(makeAudio, 0);
      return;
    }
    wakeSpeaker();
    settleSpeaker(kQuietMs);
  }

  function wakeSpeaker() {
    clearTimeout(quietTimer);
    quietTimer = null;
    // Browsers let it sound once the reader has pressed a key or tapped.
    const allowed = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (audio.context.state === 'suspended' && allowed) audio.context.resume().catch(() => {});
  }

  // Suspends the speaker after `ms` unless a tone sounds by then.
  function settleSpeaker(ms) {
    clearTimeout(quietTimer);
    quietTimer = null;
    if (toneOn) return;
    quietTimer = setTimeout(() => {
      quietTimer = null;
      if (!toneOn && audio.context.state === 'running') audio.context.suspend().catch(() => {});
    }, ms);
  }

  function makeAudio() {
    if (audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const audioContext = new Context();
    // Every sound passes the volume, which the sound button silences.
    const volume = audioContext.createGain();
    volume.gain.value = soundButton.getAttribute('aria-pressed') === 'true' ? 0 : 1;
    volume.connect(audioContext.destination);
    const gain = audioContext.createGain();
    gain.gain.value = 0;
    gain.connect(volume);
    const oscillator = audioContext.createOscillator();
    oscillator.type = 'square';
    oscillator.connect(gain);
    if (toneAsked) {
      oscillator.frequency.value = toneAsked.hz;
      gain.gain.value = toneAsked.level;
      toneAsked = null;
    }
    oscillator.start();
    audio = { context: audioContext, volume: volume, gain: gain, oscillator: oscillator };
    // Made after the reader's first key, it may sound at once.
    wakeSpeaker();
    settleSpeaker(kQuietMs);
  }

  // ---- keys: every key goes to folio while the canvas has the focus, and
  // the browser's own uses of them (help, find, scrolling) are kept from it,
  // but for leaving the picture (Tab), reloading and zooming.

  function modifiersOf(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
        (event.getModifierState('AltGraph') ? 8 : 0) |
        (event.getModifierState('NumLock') ? 16 : 0);
  }

  const kReloadAndZoomCodes = ['KeyR', 'Equal', 'Minus', 'Digit0', 'NumpadAdd', 'NumpadSubtract', 'Numpad0'];

  function browsersOwn(event) {
    if (event.metaKey) return true;
    if (event.key === 'Tab' && !event.ctrlKey && !event.altKey) return true;
    if (event.code === 'F5') return true;
    return event.ctrlKey && !event.altKey && kReloadAndZoomCodes.includes(event.code);
  }

  // A key for folio as the reader pressed it: `code` and `key` as a
  // browser's key event has them.
  function pressKey(code, key, modifiers = 0) {
    resumeAudio();
    if (!running) {
      if (lastBook !== null) {
        start([lastBook]);
        say('');
      }
      return;
    }
    if (switchesSpeech(code, modifiers) && window.speechSynthesis) {
      showReadingAloud(readAloud.getAttribute('aria-pressed') !== 'true');
    }
    post({ kind: kKeyDown, code: code, key: key, modifiers: modifiers });
  }

  canvas.addEventListener('keydown', (event) => {
    if (event.isComposing || browsersOwn(event)) return;
    event.preventDefault();
    pressKey(event.code, event.key, modifiersOf(event));
  });
  canvas.addEventListener('keyup', (event) => {
    if (!browsersOwn(event)) event.preventDefault();
  });

  // With the focus nowhere, a key (or a tap on the note) brings the reader
  // back to the picture; the key itself only wakes it.
  function showPaused() {
    pausedNote.hidden = !running || document.activeElement === canvas ||
        document.activeElement === typing || loadingNote.hidden === false;
  }
  canvas.addEventListener('focus', showPaused);
  canvas.addEventListener('blur', () => setTimeout(showPaused, 0));
  pausedNote.addEventListener('click', () => canvas.focus());
  document.addEventListener('keydown', (event) => {
    if (event.defaultPrevented || browsersOwn(event)) return;
    if (document.activeElement !== document.body || !running) return;
    event.preventDefault();
    canvas.focus();
  });

  // ---- touch: a swipe across the picture turns the page as Down and Up
  // do; a tap is the keys that point of the picture stands for.

  // The keys ({code, key, modifiers}) a tap at (x, y) of the 640x200
  // picture stands for. This is the one place a tapped point becomes keys:
  // once the program exports the viewer's own map from a point of its
  // picture to keys (the menu bar's drawn buttons), it is asked here. Until
  // then a tap stands for no key and only brings the focus to the picture.
  // A tap or click at a point of the 640x200 picture: folio's pointer mapping
  // turns it into the keys a reader would press there (a drawn menu button
  // is that button), so the viewer sees only keys.
  function tapAt(x, y) {
    resumeAudio();
    if (running) post({ kind: kPointer, x: x, y: y });
  }

  let touchStart = null;
  canvas.addEventListener('pointerdown', (event) => {
    if (!event.isPrimary) return;
    touchStart = { x: event.clientX, y: event.clientY, type: event.pointerType };
  });
  canvas.addEventListener('pointercancel', () => { touchStart = null; });
  canvas.addEventListener('pointerup', (event) => {
    if (!touchStart || !event.isPrimary) return;
    const dx = event.clientX - touchStart.x;
    const dy = event.clientY - touchStart.y;
    const type = touchStart.type;
    touchStart = null;
    canvas.focus({ preventScroll: true });
    const box = canvas.getBoundingClientRect();
    if (type !== 'mouse' && Math.abs(dx) >= kSwipeShare * box.width && Math.abs(dx) > 2 * Math.abs(dy)) {
      // The page moves with the finger: leftwards brings the next one.
      if (dx < 0) pressKey('ArrowDown', 'ArrowDown');
      else pressKey('ArrowUp', 'ArrowUp');
    } else if (Math.abs(dx) <= kTapSlop && Math.abs(dy) <= kTapSlop) {
      const x = Math.min(639, Math.max(0, Math.floor((event.clientX - box.left) * 640 / box.width)));
      const y = Math.min(199, Math.max(0, Math.floor((event.clientY - box.top) * 200 / box.height)));
      tapAt(x, y);
    }
  });

  // The key strip: each button is its key; the field brings up a phone's
  // keyboard, and what is typed into it goes to folio a character at a time.
  for (const button of document.querySelectorAll('#keys button')) {
    // A mouse leaves the focus on the picture.
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      pressKey(button.dataset.code, button.dataset.code);
      if (document.activeElement !== typing) canvas.focus({ preventScroll: true });
    });
  }
  const kTypingNamedKeys = ['Enter', 'Escape', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'];
  typing.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    if (kTypingNamedKeys.includes(event.key) || (event.key === 'Backspace' && typing.value === '')) {
      event.preventDefault();
      pressKey(event.key, event.key);
    }
  });
  typing.addEventListener('input', () => {
    if (typing.value === '' || composing) return;
    for (const character of typing.value) pressKey('', character, /[A-Z]/.test(character) ? kShift : 0);
    typing.value = '';
  });
  let composing = false;
  typing.addEventListener('compositionstart', () => { composing = true; });
  typing.addEventListener('compositionend', () => {
    composing = false;
    typing.dispatchEvent(new Event('input'));
  });
  typing.addEventListener('blur', showPaused);
  // F1 is help in the book, not the browser's.
  window.addEventListener('help', (event) => event.preventDefault());

  // Leaving the page is closing the window: folio keeps the page it shows.
  window.addEventListener('pagehide', () => {
    if (running) post({ kind: kClosed });
  });

  // ---- books: a .zip or a folder the reader chooses or drops, or one by URL.

  function plainName(name) {
    return name !== '' && name !== '.' && name !== '..' && !/[\\\0:]/.test(name);
  }

  // The files of the book among the files of a chosen folder (`entries`,
  // {path, bytes}): those of the root, or of the one folder that holds page
  // 0, help or goto.
  function bookFiles(entries) {
    const folders = new Map();
    for (const entry of entries) {
      const parts = entry.path.split('/').filter((part) => part !== '');
      if (parts.length === 0 || parts.length > 2 || !parts.every(plainName)) continue;
      const folder = parts.length === 2 ? parts[0] : '';
      if (!folders.has(folder)) folders.set(folder, []);
      folders.get(folder).push({ name: parts[parts.length - 1], bytes: entry.bytes });
    }
    const isBook = (files) => files.some((file) => kBookMarks.includes(file.name.toLowerCase()));
    if (folders.has('') && isBook(folders.get(''))) return folders.get('');
    const books = [...folders.entries()].filter(([folder, files]) => folder !== '' && isBook(files));
    if (books.length > 1) throw new Error('it holds more than one book');
    if (books.length === 1) return books[0][1];
    return folders.get('') || [];
  }

  // Whether `bytes` open as a zip does for the desktop's archive reader:
  // with an entry (after a spanning mark), or as an empty zip.
  function startsAsZip(bytes) {
    const at = (offset, signature) => signature.every((byte, i) => bytes[offset + i] === byte);
    const entry = [0x50, 0x4b, 3, 4];
    return at(0, entry) || at(0, [0x50, 0x4b, 5, 6]) ||
        ((at(0, [0x50, 0x4b, 7, 8]) || at(0, [0x50, 0x4b, 0x30, 0x30])) && at(4, entry));
  }

  // The entries the zip's central directory lists, in order: name, how the
  // data is packed, where it lies and what it says it unpacks to. Each is
  // checked against its local header. Throws a RangeError where the zip
  // points past its end.
  function zipDirectory(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const u16 = (at) => view.getUint16(at, true);
    const u32 = (at) => view.getUint32(at, true);
    const u64 = (at) => u32(at) + u32(at + 4) * 0x100000000;
    // The end record closes the zip, after a comment of up to 64 KB.
    const lowest = Math.max(0, bytes.length - 22 - 65535);
    let end = bytes.length - 22;
    while (end >= lowest && u32(end) !== 0x06054b50) --end;
    if (end < lowest) throw new Error('it is not a zip archive (its end is missing)');
    let count = u16(end + 10);
    let at = u32(end + 16);
    if ((count === 0xffff || at === 0xffffffff) && end >= 20 && u32(end - 20) === 0x07064b50) {
      const end64 = u64(end - 12);
      if (u32(end64) !== 0x06064b50) throw new Error('it is damaged (its zip64 end)');
      count = u64(end64 + 32);
      at = u64(end64 + 48);
    }
    if (count > kArchiveEntryLimit) throw new Error('it holds more than ' + kArchiveEntryLimit + ' entries');
    const entries = [];
    for (let i = 0; i < count; ++i) {
      if (u32(at) !== 0x02014b50) throw new Error('it is damaged (its directory)');
      const flags = u16(at + 8);
      const nameLength = u16(at + 28);
      const extraLength = u16(at + 30);
      const entry = {
        name: fflate.strFromU8(bytes.subarray(at + 46, at + 46 + nameLength), !(flags & 0x800)),
        encrypted: (flags & 1) !== 0,
        method: u16(at + 10),
        packed: u32(at + 20),
        declared: u32(at + 24),
        offset: u32(at + 42),
      };
      // Sizes and offsets past 4 GB are in the zip64 field, in this order.
      for (let extra = at + 46 + nameLength; extra + 4 <= at + 46 + nameLength + extraLength;) {
        const id = u16(extra);
        const size = u16(extra + 2);
        if (id === 1) {
          let field = extra + 4;
          for (const key of ['declared', 'packed', 'offset']) {
            if (entry[key] === 0xffffffff) {
              entry[key] = u64(field);
              field += 8;
            }
          }
        }
        extra += 4 + size;
      }
      if (u32(entry.offset) !== 0x04034b50) throw new Error('it is damaged (an entry\'s header)');
      entry.start = entry.offset + 30 + u16(entry.offset + 26) + u16(entry.offset + 28);
      if (entry.start + entry.packed > bytes.length) throw new RangeError('past the end');
      entries.push(entry);
      at += 46 + nameLength + extraLength + u16(at + 32);
    }
    return entries;
  }

  // The zip's entries ({path, bytes}, folders left out), inflated as the
  // desktop's archive reader inflates them: every byte that comes out counts
  // against the book's budget wherever the entry lies, and no entry may
  // inflate to other than it says. Each is inflated a slice at a time and
  // counted after each slice, which unpacks to a few megabytes at most.
  function unzip(bytes) {
    if (!startsAsZip(bytes)) throw new Error('it is not a zip archive');
    let directory;
    try {
      directory = zipDirectory(bytes);
    } catch (error) {
      if (error instanceof RangeError) throw new Error('it is damaged (it ends too soon)');
      throw error;
    }
    const entries = [];
    let total = 0;
    for (const entry of directory) {
      if (entry.encrypted) throw new Error('it is encrypted');
      // A claim past the budget is refused before anything is inflated.
      if (entry.declared > kBookLimitBytes - total) throw new Error('it would unpack to more than 64 MB');
      const chunks = [];
      let inflated = 0;
      const take = (chunk) => {
        inflated += chunk.length;
        total += chunk.length;
        if (total > kBookLimitBytes) throw new Error('it would unpack to more than 64 MB');
        if (inflated > entry.declared) throw new Error(saysOtherwise(entry));
        chunks.push(chunk);
      };
      const data = bytes.subarray(entry.start, entry.start + entry.packed);
      if (entry.method === 0) {
        for (let at = 0; at < data.length; at += kInflateSliceBytes) take(data.subarray(at, at + kInflateSliceBytes));
      } else if (entry.method === 8 && data.length <= kInflateWholeBytes) {
        // What passes the room is dropped but still shows in the length, one
        // byte more than the entry says; no more is ever spent than what the
        // small data can unpack to.
        if (data.length > 0) take(fflate.inflateSync(data, { out: new Uint8Array(entry.declared + 1) }));
      } else if (entry.method === 8) {
        const inflater = new fflate.Inflate((chunk) => take(chunk));
        for (let at = 0; ; at += kInflateSliceBytes) {
          const last = at + kInflateSliceBytes >= data.length;
          inflater.push(data.subarray(at, at + kInflateSliceBytes), last);
          if (last) break;
        }
      } else {
        throw new Error('it is packed in a way that cannot be read (method ' + entry.method + ')');
      }
      if (inflated !== entry.declared) throw new Error(saysOtherwise(entry));
      if (entry.name.endsWith('/')) continue;
      const whole = new Uint8Array(inflated);
      let at = 0;
      for (const chunk of chunks) {
        whole.set(chunk, at);
        at += chunk.length;
      }
      entries.push({ path: entry.name, bytes: whole });
    }
    return entries;
  }

  function saysOtherwise(entry) {
    return 'its entry ' + JSON.stringify(entry.name) + ' unpacks to other than the ' + entry.declared +
        ' bytes it says';
  }

  // For each of `paths`, the name of its file in the book or '', as the
  // desktop's archive reader chooses the book's folder: the program's own
  // code does it. Throws why there is no book (two books).
  function namesInBook(paths) {
    const encoder = new TextEncoder();
    // A NUL ends a path where the program looks; no book file holds one.
    const encoded = paths.map((path) => encoder.encode(path.includes('\0') ? '' : path));
    const size = encoded.reduce((sum, path) => sum + path.length + 1, 0);
    const answerSize = 2 * size + 256;
    const input = Module._malloc(size + 1);
    const answer = Module._malloc(answerSize);
    try {
      let at = input;
      for (const path of encoded) {
        Module.HEAPU8.set(path, at);
        at += path.length;
        Module.HEAPU8[at++] = 0;
      }
      const status = Module._folio_archive_book_names(input, size, answer, answerSize);
      // Read after the call: the heap may have grown meanwhile.
      const out = Module.HEAPU8.slice(answer, answer + answerSize);
      const decoder = new TextDecoder();
      if (status !== 0) {
        throw new Error(status === 1 ? 'it ' + decoder.decode(out.subarray(0, out.indexOf(0)))
                                     : 'its paths could not be sorted out');
      }
      const names = [];
      let start = 0;
      for (let i = 0; i < paths.length; ++i) {
        const end = out.indexOf(0, start);
        names.push(decoder.decode(out.subarray(start, end)));
        start = end + 1;
      }
      return names;
    } finally {
      Module._free(input);
      Module._free(answer);
    }
  }

  // The files of the book in a zip ({name, bytes}).
  function zipBookFiles(bytes) {
    const entries = unzip(bytes);
    const names = namesInBook(entries.map((entry) => entry.path));
    return entries.map((entry, i) => ({ name: names[i], bytes: entry.bytes }))
        .filter((file) => file.name !== '');
  }

  // Puts the book's files ({name, bytes}) in a folder of their own and
  // returns it.
  function unpackBook(name, files) {
    const shown = name.replace(/[^A-Za-z0-9._ -]/g, '_').slice(0, 80) || 'book';
    const folder = kBooksFolder + '/' + (++booksUnpacked) + '/' + shown;
    Module.FS.mkdirTree(folder);
    for (const file of files) Module.FS.writeFile(folder + '/' + file.name, file.bytes);
    return folder;
  }

  function openBook(folder) {
    lastBook = folder;
    showInAddress(null);  // a book of the reader's own cannot be shared by address
    canvas.focus();
    if (running) post({ kind: kBook, path: folder });
    else start([folder]);
  }

  async function openZipFile(file) {
    try {
      if (file.size > kBookLimitBytes) throw new Error('it is larger than 64 MB');
      const bytes = new Uint8Array(await file.arrayBuffer());
      openBook(unpackBook(file.name, zipBookFiles(bytes)));
      say('');
      keepBook(file.name, 'zip', bytes);
    } catch (error) {
      say(file.name + ' cannot be read: ' + error.message);
    }
  }

  async function openFolderFiles(fileList) {
    const entries = [];
    let total = 0;
    if (fileList.length > kMaxEntries) {
      say('That folder holds too many files to be a book');
      return;
    }
    for (const file of fileList) {
      total += file.size;
      if (total > kBookLimitBytes) {
        say('That folder holds more than the 64 MB a book may take');
        return;
      }
      entries.push({ path: file.webkitRelativePath || file.name, bytes: new Uint8Array(await file.arrayBuffer()) });
    }
    if (entries.length === 0) return;
    const top = entries[0].path.split('/')[0];
    const files = bookFiles(entries);
    openBook(unpackBook(top, files));
    say('');
    keepBook(top, 'folder', files);
  }

  // ---- books read before: what the reader opened from the device is kept
  // in the browser's storage (book-store.js says what fits) and offered
  // below the picture, so that it opens again with no file and no network.

  const bookStore = window.folioBookStore.make();
  const keptList = document.getElementById('kept');
  const keptBooks = document.getElementById('kept-books');

  // Kept after the book has opened, and never in its way.
  function keepBook(name, kind, data) {
    bookStore.keep(name, kind, data).then(showKept);
  }

  async function showKept() {
    const books = await bookStore.list();
    keptBooks.replaceChildren(...books.map((book) => {
      const item = document.createElement('li');
      const open = document.createElement('button');
      open.type = 'button';
      open.className = 'kept-open';
      open.textContent = book.name;
      open.addEventListener('click', () => openKept(book.name));
      const forget = document.createElement('button');
      forget.type = 'button';
      forget.className = 'kept-forget';
      forget.textContent = '\u00d7';
      forget.setAttribute('aria-label', 'Forget ' + book.name);
      forget.addEventListener('click', () => bookStore.forget(book.name).then(showKept));
      item.append(open, forget);
      return item;
    }));
    keptList.hidden = books.length === 0;
  }

  // A kept folder's files as they were kept: the storage is the browser's,
  // so they are held to what a chosen folder may be once more.
  function keptFolderFiles(files) {
    if (!Array.isArray(files) || files.length > kMaxEntries) throw new Error('it was not kept whole');
    let total = 0;
    for (const file of files) {
      if (typeof file.name !== 'string' || !plainName(file.name) || file.name.includes('/') ||
          !(file.bytes instanceof Uint8Array)) {
        throw new Error('it was not kept whole');
      }
      total += file.bytes.length;
    }
    if (total > kBookLimitBytes) throw new Error('it is larger than 64 MB');
    return files;
  }

  async function openKept(name) {
    const book = await bookStore.take(name);
    if (book === null) {
      say(name + ' is no longer kept in this browser');
      showKept();
      return;
    }
    try {
      openBook(unpackBook(name, book.kind === 'zip' ? zipBookFiles(book.data) : keptFolderFiles(book.data)));
      say('');
    } catch (error) {
      say(name + ' cannot be read: ' + error.message);
    }
    showKept();
  }

  document.getElementById('open-zip').addEventListener('change', (event) => {
    if (event.target.files.length > 0) openZipFile(event.target.files[0]);
    event.target.value = '';
  });
  document.getElementById('open-folder').addEventListener('change', (event) => {
    // Taken now: emptying the chooser below empties its list of files.
    openFolderFiles([...event.target.files]);
    event.target.value = '';
  });
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dragging');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
  // The files of a dropped folder and of the folders in it, as the folder
  // chooser gives them.
  async function folderFiles(folder) {
    const files = [];
    const readAll = (reader) => new Promise((resolve, reject) => reader.readEntries(resolve, reject));
    const walk = async (entry, depth) => {
      if (entry.isFile) {
        const file = await new Promise((resolve, reject) => entry.file(resolve, reject));
        Object.defineProperty(file, 'webkitRelativePath', { value: entry.fullPath.slice(1) });
        files.push(file);
      } else if (depth < 2) {
        const reader = entry.createReader();
        for (let batch = await readAll(reader); batch.length > 0; batch = await readAll(reader)) {
          for (const child of batch) {
            if (files.length >= kMaxEntries) throw new Error('it holds too many files');
            await walk(child, depth + 1);
          }
        }
      }
    };
    await walk(folder, 0);
    return files;
  }

  document.addEventListener('drop', (event) => {
    event.preventDefault();
    document.body.classList.remove('dragging');
    const items = [...event.dataTransfer.items].filter((item) => item.kind === 'file');
    if (items.length === 0) return;
    // The last one dropped wins, as in the window.
    const item = items[items.length - 1];
    const entry = item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
    if (entry && entry.isDirectory) {
      folderFiles(entry).then(openFolderFiles, (error) => say(entry.name + ' cannot be read: ' + error.message));
    } else {
      openZipFile(item.getAsFile());
    }
  });

  async function bookFromUrl(given) {
    const url = new URL(given, location.href);
    if (url.origin !== location.origin) throw new Error('only books from this site can be opened');
    const response = await fetch(url);
    if (!response.ok) throw new Error('the server answered ' + response.status);
    const declared = Number(response.headers.get('Content-Length') || 0);
    if (declared > kBookLimitBytes) throw new Error('it is larger than 64 MB');
    const bytes = new Uint8Array(await response.arrayBuffer());
    if (bytes.length > kBookLimitBytes) throw new Error('it is larger than 64 MB');
    const name = url.pathname.slice(url.pathname.lastIndexOf('/') + 1);
    return unpackBook(name, zipBookFiles(bytes));
  }

  // ---- the words on the screen: mirrored into the live region as the
  // viewer's screen-reading policy tells them, and read aloud on Ctrl+Shift+S.

  function spokenForm(kind, text) {
    return kind === kSayCharacter && text === ' ' ? 'space' : text;
  }

  function showWords(kind, text) {
    if (kind === kCancelSpeech) {
      liveWords.replaceChildren();
      return;
    }
    const line = document.createElement('p');
    line.textContent = spokenForm(kind, text);
    liveWords.append(line);
    while (liveWords.childElementCount > kWordsKept) liveWords.firstElementChild.remove();
  }

  function sayAloud(kind, text) {
    if (!window.speechSynthesis) return;
    if (kind === kCancelSpeech) {
      speechSynthesis.cancel();
      return;
    }
    speechSynthesis.speak(new SpeechSynthesisUtterance(spokenForm(kind, text)));
  }

  // The read-aloud button is Ctrl+Shift+S, as the desktop's key; it shows
  // whether the words are read aloud, as the key switches them.
  const readAloud = document.getElementById('read-aloud');
  readAloud.addEventListener('click', () => pressKey('KeyS', 'S', kShift | kCtrl));
  function switchesSpeech(code, modifiers) {
    return code === 'KeyS' && (modifiers & (kShift | kCtrl | kAlt)) === (kShift | kCtrl);
  }
  function showReadingAloud(on) { readAloud.setAttribute('aria-pressed', on ? 'true' : 'false'); }

  // The sound button silences the speaker, and gives it back.
  const soundButton = document.getElementById('sound');
  soundButton.addEventListener('click', () => {
    const on = soundButton.getAttribute('aria-pressed') !== 'true';
    soundButton.setAttribute('aria-pressed', on ? 'true' : 'false');
    resumeAudio();
    if (audio) audio.volume.gain.value = on ? 0 : 1;
  });

  async function copyText(text) {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      await navigator.clipboard.writeText(text);
      return;
    }
    // Pages served without https have no clipboard object: the old way.
    const field = document.createElement('textarea');
    field.value = text;
    document.body.append(field);
    field.select();
    const copied = document.execCommand('copy');
    field.remove();
    canvas.focus();
    if (!copied) throw new Error('not copied');
  }

  // ---- the picture's size: the largest 4:3 that fits below the page's
  // controls (or the whole screen), a whole multiple of 640x480 screen
  // pixels when one fills at least three quarters of that, so that every
  // PC pixel is as wide as the next.

  function layout() {
    const full = document.fullscreenElement === stage;
    const room = full ? { width: stage.clientWidth, height: stage.clientHeight }
                      : { width: document.documentElement.clientWidth,
                          height: Math.max(120, window.innerHeight - below.offsetHeight - 8) };
    let width = Math.min(room.width, room.height * 4 / 3);
    const ratio = window.devicePixelRatio || 1;
    const whole = Math.floor(width * ratio / 640);
    if (whole >= 1 && whole * 640 >= 0.75 * width * ratio) width = whole * 640 / ratio;
    width = Math.floor(width * ratio) / ratio;
    canvas.style.width = width + 'px';
    canvas.style.height = (width * 3 / 4) + 'px';
  }
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  if (window.ResizeObserver) new ResizeObserver(layout).observe(below);

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else stage.requestFullscreen().then(() => canvas.focus(), () => {});
  }
  document.getElementById('full-screen').addEventListener('click', toggleFullScreen);

  // ---- the address: it names the book given by ?book=, and only while
  // that book is the one open, so that it can be shared.

  function showInAddress(book) {
    const url = new URL(location.href);
    if (book === null) url.searchParams.delete('book');
    else url.searchParams.set('book', book);
    if (url.href !== location.href) history.replaceState(null, '', url.href);
  }

  function start(args) {
    running = true;
    canvas.focus();
    Module.callMain(args);
  }

  const page = {
    sleep(timeoutMs, forKey, wake) {
      if (events.length > 0) {
        wake();
        return;
      }
      waitingForKey = forKey;
      wakeUp = wake;
      if (timeoutMs >= 0) timer = setTimeout(wakeNow, timeoutMs);
    },
    takeEvent() { return events.shift(); },
    // Whether folio shows its screen and waits for the reader's next key.
    waitingForKey() { return running && wakeUp !== null && waitingForKey && events.length === 0; },
    // Part of the picture: `partWidth` x `partHeight` RGBA bytes at x, y.
    present(bytes, x, y, partWidth, partHeight, width, height) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      context.putImageData(new ImageData(new Uint8ClampedArray(bytes), partWidth, partHeight), x, y);
      if (!page.firstPictureMs) {
        page.firstPictureMs = performance.now();
        loadingNote.hidden = true;
        showPaused();
        // The speaker is made now, while the reader looks at the first page.
        const later = window.requestIdleCallback || setTimeout;
        later(makeAudio);
        later(keepForOffline);
      }
    },
    speak(channel, kind, text) {
      if (channel === kShownWords) showWords(kind, text);
      else sayAloud(kind, text);
    },
    canSpeak() {
      if (window.speechSynthesis) return true;
      say('This browser cannot read aloud.');
      return false;
    },
    copy(text) {
      copyText(text).then(() => say('The words on the screen were copied.'),
        () => say('The words on the screen could not be copied.'));
    },
    tone(hz, level, rampSeconds) {
      toneOn = true;
      if (!audio) {
        toneAsked = { hz: hz, level: level };
        return;
      }
      wakeSpeaker();
      const now = audio.context.currentTime;
      audio.oscillator.frequency.setValueAtTime(hz, now);
      audio.gain.gain.setTargetAtTime(level, now, rampSeconds / 3);
    },
    silence(rampSeconds) {
      toneOn = false;
      if (!audio) {
        toneAsked = null;
        return;
      }
      audio.gain.gain.setTargetAtTime(0, audio.context.currentTime, rampSeconds / 3);
      settleSpeaker(kQuietMs);
    },
    beep(hz, seconds) {
      if (!audio) return;
      wakeSpeaker();
      settleSpeaker(seconds * 1000 + kQuietMs);
      const now = audio.context.currentTime;
      const beep = audio.context.createOscillator();
      const gain = audio.context.createGain();
      beep.type = 'square';
      beep.frequency.value = hz;
      gain.gain.value = 0.2;
      beep.connect(gain).connect(audio.volume);
      beep.start(now);
      beep.stop(now + seconds);
    },
    title(text) { document.title = text; },
    fullScreen() { toggleFullScreen(); },
    ended(status) {
      running = false;
      pausedNote.hidden = true;
      toneOn = false;
      if (audio) {
        audio.gain.gain.value = 0;
        settleSpeaker(0);
      }
      saveState();
      say('folio has ended' + (status !== 0 ? ' (status ' + status + ')' : '') +
          ': press a key on the screen to read again, or open another book.');
    },
    printed(bytes) {
      if (printerLink.href) URL.revokeObjectURL(printerLink.href);
      printerLink.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
      printerLink.hidden = false;
    },
    firstPictureMs: 0,
  };

  // ---- loading: how much of the program and the sample book has come, as
  // one figure; the program is compiled while it streams in.

  const arrived = { program: { loaded: 0, total: 0 }, book: { loaded: 0, total: 0 } };

  function showProgress() {
    const total = arrived.program.total + arrived.book.total;
    if (total === 0) return;
    const share = Math.min(100, Math.floor(100 * (arrived.program.loaded + arrived.book.loaded) / total));
    progressBar.value = share;
    progressFigure.textContent = share + ' %';
  }

  // The program's bytes, counted as they come and handed on to the compiler.
  async function fetchCounted(url) {
    const response = await fetch(url, { credentials: 'same-origin' });
    if (!response.ok) throw new Error(url + ': the server answered ' + response.status);
    arrived.program.total = Number(response.headers.get('Content-Length') || 0);
    if (!response.body || arrived.program.total === 0) return response;
    const reader = response.body.getReader();
    const counted = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) {
          controller.close();
          return;
        }
        arrived.program.loaded += value.length;
        showProgress();
        controller.enqueue(value);
      },
    });
    return new Response(counted, { headers: response.headers });
  }

  async function instantiate(imports) {
    const response = await fetchCounted('folio-web.wasm');
    const isWasm = (response.headers.get('Content-Type') || '').startsWith('application/wasm');
    if (WebAssembly.instantiateStreaming && isWasm) {
      return WebAssembly.instantiateStreaming(response, imports);
    }
    // A server that does not say the program is wasm: compiled once it is all here.
    return WebAssembly.instantiate(await response.arrayBuffer(), imports);
  }

  // What keeps the page for offline use starts once the first page shows:
  // fetching everything again takes nothing from the loading.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('service-worker.js').catch((error) => {
      console.warn('The page will not work offline: ' + error.message);
    });
  }
  layout();

  window.Module = {
    folioPage: page,
    noInitialRun: true,
    instantiateWasm(imports, receive) {
      instantiate(imports).then((result) => receive(result.instance, result.module), (error) => {
        loadingNote.textContent = 'folio could not be loaded: ' + error.message;
      });
      return {};
    },
    // The sample book's download says how far it has come.
    setStatus(text) {
      const figures = /\((\d+)\/(\d+)\)/.exec(text);
      if (!figures) return;
      arrived.book.loaded = Number(figures[1]);
      arrived.book.total = Number(figures[2]);
      showProgress();
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onRuntimeInitialized: async () => {
      restoreState(Module.FS);
      showKept();
      const given = new URLSearchParams(location.search).get('book');
      if (given === null) {
        lastBook = '/book';
        start([]);
        say('');
        return;
      }
      try {
        const folder = await bookFromUrl(given);
        lastBook = folder;
        start([folder]);
        say('');
      } catch (error) {
        lastBook = '/book';
        showInAddress(null);
        start([]);
        say(given + ' cannot be read (' + error.message + '): here is the sample book');
      }
    },
  };
})();
