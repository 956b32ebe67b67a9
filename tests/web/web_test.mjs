// folio's web build in Debian's chromium: the canvas after each key is
// compared with the shots a headless run of the real binary writes for the
// same keys, and the tab must do next to no work while folio waits. Touch,
// the words for screen readers, the page's accessibility, full screen and
// offline use are tried on the same page.
//
//   node --test web_test.mjs   (FOLIO_WEB_DIR, FOLIO_BINARY, FOLIO_BOOK say where)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import puppeteer from 'puppeteer-core';

import { serveFolder } from './local_server.mjs';

const axeScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const webDir = process.env.FOLIO_WEB_DIR || path.join(root, 'build-web');
const folio = process.env.FOLIO_BINARY || path.join(root, 'build', 'folio');
const bookDir = process.env.FOLIO_BOOK || path.join(root, 'book');
const chromium = process.env.FOLIO_CHROMIUM || '/usr/bin/chromium';

// Page 0, Down, F1, a key to leave help, the search dialog and a search,
// then chart 14 from the go-to index, scrolled, and left.
const kKeys = ['{Down}', '{F1}', 'x', 's', 'l', 'a', 'm', 'p', '{Enter}', 'x', '{Esc}',
  'g', '1', '4', '{Enter}', '{Down}', '{Esc}'];
const kBrowserKeys = { '{Down}': 'ArrowDown', '{F1}': 'F1', '{Enter}': 'Enter', '{Esc}': 'Escape' };

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'folio-web-test-'));
let server;
let browser;
let origin;

async function until(what, check, limitMs = 30000) {
  const end = Date.now() + limitMs;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The headless run of `keys`: its shots' folder.
function headlessShots(name, keys, extra = [], book = bookDir) {
  const shots = path.join(scratch, name);
  const run = spawnSync(folio, ['--headless', '--book', book, '--keys', keys.join(''),
    '--shots', shots, ...extra], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return shots;
}

function shotFile(shots, number) {
  const stem = path.join(shots, String(number).padStart(4, '0'));
  return fs.existsSync(stem + '.png') ? stem + '.png' : stem + '.txt';
}

async function waitForKeyWait(page) {
  await page.waitForFunction(() => window.Module && Module.folioPage.waitingForKey(),
    { timeout: 30000 });
}

// Which of the canvas's pixels are lit, as a string of 0 and 1.
function canvasLit(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let lit = '';
    for (let i = 0; i < data.length; i += 4) lit += (data[i] | data[i + 1] | data[i + 2]) ? '1' : '0';
    return { width: canvas.width, height: canvas.height, lit };
  });
}

// The same for a PNG shot, decoded by the browser.
function pngLit(page, file) {
  const url = 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
  return page.evaluate(async (source) => {
    const image = new Image();
    image.src = source;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    let lit = '';
    for (let i = 0; i < data.length; i += 4) lit += (data[i] | data[i + 1] | data[i + 2]) ? '1' : '0';
    return { width: image.width, height: image.height, lit };
  }, url);
}

// A text screen is 80x25 cells of 8x16 pixels: a blank in the shot must be
// a cell with no ink, a letter or digit one with some (the cursor's lines at
// the foot of a cell, 13 and 14, are left out).
function compareText(screen, rows, where) {
  assert.equal(screen.width, 640, where);
  assert.equal(screen.height, 400, where);
  const wrong = [];
  for (let row = 0; row < 25; ++row) {
    const line = rows[row] || '';
    for (let column = 0; column < 80; ++column) {
      const character = line[column] || ' ';
      let ink = false;
      for (let y = 0; y < 13 && !ink; ++y) {
        const start = (row * 16 + y) * 640 + column * 8;
        ink = screen.lit.slice(start, start + 8).includes('1');
      }
      if (character === ' ' && ink) wrong.push(`${row},${column} should be blank`);
      if (/[A-Za-z0-9]/.test(character) && !ink) wrong.push(`${row},${column} should show ${character}`);
    }
  }
  assert.deepEqual(wrong.slice(0, 10), [], where);
}

async function compareWithShot(page, file, where) {
  const screen = await canvasLit(page);
  if (file.endsWith('.txt')) {
    compareText(screen, fs.readFileSync(file, 'utf8').split('\n'), where);
    return;
  }
  const shot = await pngLit(page, file);
  assert.equal(screen.width, shot.width, where);
  assert.equal(screen.height, shot.height, where);
  let differing = 0;
  for (let i = 0; i < shot.lit.length; ++i) if (shot.lit[i] !== screen.lit[i]) ++differing;
  assert.equal(differing, 0, `${where}: ${differing} pixels differ from ${path.basename(file)}`);
}

async function pressScriptKey(page, key) {
  await page.keyboard.press(kBrowserKeys[key] || key);
}

async function openPage(query = '') {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(origin + '/index.html' + query);
  await page.focus('#screen');
  return page;
}

before(async () => {
  // The web folder, with a zip of the sample book beside it.
  const site = path.join(scratch, 'site');
  fs.mkdirSync(site);
  for (const name of fs.readdirSync(webDir)) fs.symlinkSync(path.join(webDir, name), path.join(site, name));
  const zip = spawnSync('zip', ['-q', '-r', path.join(site, 'sample.zip'), '.'], { cwd: bookDir });
  assert.equal(zip.status, 0, 'zip failed');
  ({ origin, server } = await serveFolder(site));
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  fs.rmSync(scratch, { recursive: true, force: true });
});

test('the canvas shows what headless shots show, key after key', async () => {
  const shots = headlessShots('walk', kKeys);
  const page = await openPage();
  const loaded = Date.now();
  await waitForKeyWait(page);
  console.log(`first page after ${Date.now() - loaded} ms ` +
    `(${Math.round(await page.evaluate(() => Module.folioPage.firstPictureMs))} ms from navigation)`);
  for (let k = 0; k < kKeys.length; ++k) {
    await compareWithShot(page, shotFile(shots, k + 1), `before key ${k + 1} (${kKeys[k]})`);
    await pressScriptKey(page, kKeys[k]);
    await waitForKeyWait(page);
  }
  await compareWithShot(page, path.join(shots, 'final.png'), 'after the last key');
  await page.close();
});

test('tunes reach the speaker note for note', async () => {
  const keys = Array(45).fill('{Down}');
  const events = path.join(scratch, 'tune.jsonl');
  headlessShots('tune', keys, ['--events', events]);
  // The timer chip's frequency for each tone the headless run asked for.
  const expected = fs.readFileSync(events, 'utf8').split('\n').filter((line) => line !== '')
    .map((line) => JSON.parse(line)).filter((event) => event.e === 'tone')
    .map((event) => 1193181 / Math.floor(1193181 / event.hz));
  assert.ok(expected.length > 0, 'the pages paged through play no tune');
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.heardHz = [];
    const original = AudioParam.prototype.setValueAtTime;
    AudioParam.prototype.setValueAtTime = function (value, time) {
      if (this.defaultValue === 440) window.heardHz.push(value);  // an oscillator's frequency
      return original.call(this, value, time);
    };
  });
  await page.goto(origin + '/index.html');
  await page.focus('#screen');
  await waitForKeyWait(page);
  for (const key of keys) {
    await pressScriptKey(page, key);
    await waitForKeyWait(page);
  }
  const heard = await page.evaluate(() => window.heardHz);
  assert.equal(heard.length, expected.length);
  heard.forEach((hz, i) => assert.ok(Math.abs(hz - expected[i]) < 0.01, `tone ${i}: ${hz} Hz, not ${expected[i]}`));
  await page.close();
});

test('a waiting tab does next to no work', async () => {
  const page = await openPage();
  await waitForKeyWait(page);
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const busy = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    return metrics.find((metric) => metric.name === 'TaskDuration').value;
  };
  const idleMs = 3000;
  const start = await busy();
  await new Promise((resolve) => setTimeout(resolve, idleMs));
  const spent = (await busy()) - start;
  console.log(`main thread busy ${(spent * 1000).toFixed(1)} ms in ${idleMs} ms of waiting ` +
    `(${(spent * 100000 / idleMs).toFixed(2)} % of a core)`);
  // A loop that polled for keys would keep the thread busy most of the time.
  assert.ok(spent < 0.03 * (idleMs / 1000), `busy ${spent} s while waiting`);
  await page.close();
});

test('the place is kept across a reload', async () => {
  const shots = headlessShots('recall', ['{Down}', '{Down}', '{Down}']);
  let page = await openPage();
  await waitForKeyWait(page);
  await pressScriptKey(page, '{Down}');
  await waitForKeyWait(page);
  await pressScriptKey(page, '{Down}');
  await waitForKeyWait(page);
  await page.reload();
  await page.focus('#screen');
  await waitForKeyWait(page);
  await compareWithShot(page, shotFile(shots, 1), 'page 0 after the reload');
  await page.keyboard.press('r');
  await waitForKeyWait(page);
  await compareWithShot(page, shotFile(shots, 3), 'the page recalled');
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

test('a zip or a folder chosen on the page, and a zip given by URL, open as books', async () => {
  const shots = headlessShots('zip', ['{Down}']);
  const page = await openPage();
  await waitForKeyWait(page);
  await pressScriptKey(page, '{Down}');
  await waitForKeyWait(page);
  const input = await page.$('#open-zip');
  await input.uploadFile(path.join(scratch, 'site', 'sample.zip'));
  await page.waitForFunction(() => document.title === 'folio - sample.zip - page 0 of 77');
  await page.focus('#screen');
  await waitForKeyWait(page);
  await compareWithShot(page, shotFile(shots, 1), 'page 0 of the chosen zip');
  await page.close();

  const folder = await openPage();
  await waitForKeyWait(folder);
  const folderInput = await folder.$('#open-folder');
  const chosen = path.join(scratch, 'chosen-book');
  fs.cpSync(bookDir, chosen, { recursive: true });
  await folderInput.uploadFile(chosen);
  await folder.waitForFunction(() => document.title === 'folio - chosen-book - page 0 of 77');
  await folder.focus('#screen');
  await waitForKeyWait(folder);
  await compareWithShot(folder, shotFile(shots, 1), 'page 0 of the chosen folder');
  await folder.close();

  const byUrl = await openPage('?book=sample.zip');
  await byUrl.waitForFunction(() => document.title === 'folio - sample.zip - page 0 of 77');
  await waitForKeyWait(byUrl);
  await compareWithShot(byUrl, shotFile(shots, 1), 'page 0 of the zip by URL');
  await byUrl.close();

  const elsewhere = await openPage('?book=' + encodeURIComponent('http://localhost:1/book.zip'));
  await elsewhere.waitForFunction(() => /only books from this site/.test(document.getElementById('status').textContent));
  await elsewhere.close();
});

test('a zip dropped on the page opens as a book', async () => {
  const shots = headlessShots('dropped', ['{Down}']);
  const page = await openPage();
  await waitForKeyWait(page);
  await pressScriptKey(page, '{Down}');
  await waitForKeyWait(page);
  // The drop a file manager makes: a DataTransfer holding the archive's file.
  await page.evaluate(async () => {
    const bytes = await (await fetch('sample.zip')).arrayBuffer();
    const dropped = new DataTransfer();
    dropped.items.add(new File([bytes], 'dropped.zip', { type: 'application/zip' }));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
  });
  await page.waitForFunction(() => document.title === 'folio - dropped.zip - page 0 of 77');
  await page.focus('#screen');
  await waitForKeyWait(page);
  await compareWithShot(page, shotFile(shots, 1), 'page 0 of the dropped zip');
  await page.close();
});

// A zip whose one entry, page 0, says it holds 100 bytes while it inflates
// to `unpacked` zero bytes.
function lyingZip(unpacked) {
  const data = zlib.deflateRawSync(Buffer.alloc(unpacked), { level: 9 });
  const name = Buffer.from('0');
  const local = Buffer.alloc(30);
  local.writeUInt32LE(0x04034b50, 0);
  local.writeUInt16LE(20, 4);
  local.writeUInt16LE(8, 8);  // deflated
  local.writeUInt32LE(data.length, 18);
  local.writeUInt32LE(100, 22);  // the lie
  local.writeUInt16LE(name.length, 26);
  const central = Buffer.alloc(46);
  central.writeUInt32LE(0x02014b50, 0);
  central.writeUInt16LE(20, 4);
  central.writeUInt16LE(20, 6);
  central.writeUInt16LE(8, 10);
  central.writeUInt32LE(data.length, 20);
  central.writeUInt32LE(100, 24);
  central.writeUInt16LE(name.length, 28);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(1, 8);
  end.writeUInt16LE(1, 10);
  end.writeUInt32LE(central.length + name.length, 12);
  end.writeUInt32LE(local.length + name.length + data.length, 16);
  return Buffer.concat([local, name, data, central, name, end]);
}

// What the desktop's folio makes of `zip`: its exit status and message.
function desktopOpens(zip) {
  const run = spawnSync(folio, ['--headless', '--book', zip, '--keys', 'q'],
    { encoding: 'utf8', timeout: 20000 });
  return { status: run.status, err: run.stderr };
}

test('a zip opens on the page as it does on the desktop, or is refused as there', async () => {
  const made = path.join(scratch, 'zips');
  fs.mkdirSync(made);
  const zip = (folder, name) => {
    const run = spawnSync('zip', ['-q', '-r', path.join(made, name), '.'], { cwd: folder });
    assert.equal(run.status, 0, 'zip failed');
    return path.join(made, name);
  };
  // A book at the root and another in other/: two books.
  fs.cpSync(bookDir, path.join(made, 'two'), { recursive: true });
  fs.mkdirSync(path.join(made, 'two', 'other'));
  fs.copyFileSync(path.join(bookDir, '0'), path.join(made, 'two', 'other', '0'));
  const two = zip(path.join(made, 'two'), 'two.zip');
  // The book two folders down: read from there.
  fs.cpSync(bookDir, path.join(made, 'nested', 'a', 'b'), { recursive: true });
  const nested = zip(path.join(made, 'nested'), 'nested.zip');
  // 120 MB of zeros beside the book, in three files that each say their size.
  fs.cpSync(bookDir, path.join(made, 'junk'), { recursive: true });
  fs.mkdirSync(path.join(made, 'junk', 'junk'));
  for (const name of ['a', 'b', 'c']) {
    fs.writeFileSync(path.join(made, 'junk', 'junk', name), '');
    fs.truncateSync(path.join(made, 'junk', 'junk', name), 40 << 20);
  }
  const junk = zip(path.join(made, 'junk'), 'junk.zip');
  // An entry that says 100 bytes and inflates to 200 MB.
  const liar = path.join(made, 'liar.zip');
  fs.writeFileSync(liar, lyingZip(200 << 20));

  const shots = headlessShots('nested', ['{Down}']);
  const cases = [
    { zip: two, status: 64, said: 'holds two books, in the archive\'s root and "other/"' },
    { zip: nested, status: 0 },
    { zip: junk, status: 64, said: 'would unpack to more than 64 MB' },
    { zip: liar, status: 64, said: /its entry "0" unpacks to other than the 100 bytes it says/ },
  ];
  for (const c of cases) {
    const name = path.basename(c.zip);
    const desktop = desktopOpens(c.zip);
    assert.equal(desktop.status, c.status, `${name} on the desktop: ${desktop.err}`);
    const page = await openPage();
    await waitForKeyWait(page);
    const input = await page.$('#open-zip');
    await input.uploadFile(c.zip);
    if (c.status === 0) {
      await page.waitForFunction((title) => document.title === title, {}, 'folio - ' + name + ' - page 0 of 77');
      await page.focus('#screen');
      await waitForKeyWait(page);
      await compareWithShot(page, shotFile(shots, 1), `page 0 of ${name}`);
    } else {
      await page.waitForFunction(() => /cannot be read/.test(document.getElementById('status').textContent));
      const status = await page.$eval('#status', (line) => line.textContent);
      if (typeof c.said === 'string') {
        assert.ok(desktop.err.includes(c.said), `${name} on the desktop: ${desktop.err}`);
        assert.ok(status.includes(c.said), `${name} on the page: ${status}`);
      } else {
        assert.match(status, c.said, `${name} on the page`);
      }
      // The sample book is still the one shown.
      assert.equal(await page.evaluate(() => document.title), 'folio - book - page 0 of 77');
    }
    await page.close();
  }
});

test('the printer\'s output is offered as a download, byte for byte', async () => {
  // A printed chart closes itself.
  const keys = ['g', '1', '4', '{Enter}', 'p', 'y'];
  const printed = path.join(scratch, 'printed.prn');
  headlessShots('print', keys, ['--printer', printed]);
  const page = await openPage();
  await waitForKeyWait(page);
  assert.equal(await page.$eval('#printer', (link) => link.hidden), true);
  for (const key of keys) {
    await pressScriptKey(page, key);
    await waitForKeyWait(page);
  }
  const offered = await page.$eval('#printer', async (link) => {
    const bytes = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
    return { hidden: link.hidden, name: link.download, bytes: Array.from(bytes) };
  });
  assert.equal(offered.hidden, false);
  assert.equal(offered.name, 'lpt1.prn');
  assert.deepEqual(Buffer.from(offered.bytes), fs.readFileSync(printed));
  await page.close();
});

test('after quitting, a key reads the book again from its first page', async () => {
  const shots = headlessShots('again', ['{Down}']);
  const page = await openPage();
  await waitForKeyWait(page);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => /folio has ended/.test(document.getElementById('status').textContent));
  await page.keyboard.press('n');
  await waitForKeyWait(page);
  await compareWithShot(page, shotFile(shots, 1), 'page 0 read again');
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

// The words of a page's first paragraph of text, as its file holds them.
function firstParagraph(pageFile) {
  const lines = fs.readFileSync(pageFile, 'latin1').split(/\r?\n/);
  const start = lines.findIndex((line) => /^text\b/i.test(line)) + 1;
  assert.ok(start > 0, `${pageFile} has no text`);
  const end = lines.indexOf('', start);
  return lines.slice(start, end).join(' ');
}

const squeezed = (text) => text.replace(/\s+/g, ' ').trim();

test('a phone reads by touch: swipes and a tap on NEXT turn pages and the key strip types, as the keys do', async () => {
  const turned = headlessShots('swiped', ['{Down}']);
  const typed = ['s', 'l', 'a', 'm', 'p', '{Enter}'];
  const searched = headlessShots('typed', typed);
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  await page.goto(origin + '/index.html');
  await waitForKeyWait(page);
  // The picture is as wide as the screen, at 4:3, the key strip below it.
  const box = await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().toJSON());
  const strip = await page.$eval('#keys', (keys) => keys.getBoundingClientRect().toJSON());
  assert.equal(Math.round(box.width), 390);
  assert.ok(Math.abs(box.width * 3 / 4 - box.height) <= 1, `${box.width}x${box.height}`);
  assert.ok(strip.height > 0 && strip.top >= box.bottom, 'the key strip shows below the picture');

  const swipe = async (fromX, toX) => {
    const y = box.top + box.height / 2;
    await page.touchscreen.touchStart(fromX, y);
    for (let step = 1; step <= 4; ++step) await page.touchscreen.touchMove(fromX + (toX - fromX) * step / 4, y);
    await page.touchscreen.touchEnd();
    await waitForKeyWait(page);
  };
  await swipe(box.left + box.width * 0.8, box.left + box.width * 0.2);
  await compareWithShot(page, path.join(turned, 'final.png'), 'after a swipe to the left');
  await swipe(box.left + box.width * 0.2, box.left + box.width * 0.8);
  await compareWithShot(page, shotFile(turned, 1), 'after a swipe to the right');
  // A tap on the drawn NEXT button (x 160 to 239 of the bar's rows 188 to
  // 198 on the 640x200 picture) is that button.
  await page.touchscreen.tap(box.left + box.width * 200 / 640, box.top + box.height * 193 / 200);
  await waitForKeyWait(page);
  await compareWithShot(page, path.join(turned, 'final.png'), 'after a tap on NEXT');

  // Letters through the field a phone's keyboard types into, Enter from the strip.
  await page.tap('#typing');
  await page.type('#typing', 'slamp');
  await page.tap('#keys button[data-code="Enter"]');
  await waitForKeyWait(page);
  await compareWithShot(page, path.join(searched, 'final.png'), 'the search typed by touch');
  await page.close();
});

test('the live region holds the words of the page turned to', async () => {
  const expected = squeezed(firstParagraph(path.join(bookDir, '1')));
  const page = await openPage();
  await waitForKeyWait(page);
  // Each thing said is a paragraph of its own.
  const words = () => page.$eval('#words', (region) =>
    [...region.children].map((said) => said.textContent).join(' ').replace(/\s+/g, ' '));
  assert.ok(!(await words()).includes(expected), 'page 1\'s words show before it does');
  assert.equal(await page.$eval('#words', (region) => region.getAttribute('aria-live')), 'polite');
  await pressScriptKey(page, '{Down}');
  await waitForKeyWait(page);
  assert.ok((await words()).includes(expected), `the live region holds: ${await words()}`);
  await page.close();
});

test('Ctrl+Shift+C copies the words on the screen, Ctrl+Shift+S reads them aloud and stops', async () => {
  const expected = squeezed(firstParagraph(path.join(bookDir, '1')));
  await browser.defaultBrowserContext().overridePermissions(origin, ['clipboard-read', 'clipboard-sanitized-write']);
  const page = await browser.newPage();
  // The browser's speech synthesis, as what it was asked.
  await page.evaluateOnNewDocument(() => {
    window.spoken = [];
    Object.defineProperty(window, 'speechSynthesis', {
      value: {
        speak: (utterance) => window.spoken.push(utterance.text),
        cancel: () => window.spoken.push('(cancel)'),
      },
    });
  });
  await page.goto(origin + '/index.html');
  await page.focus('#screen');
  await waitForKeyWait(page);
  await pressScriptKey(page, '{Down}');
  await waitForKeyWait(page);
  const chord = async (key) => {
    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.press(key);
    await page.keyboard.up('Shift');
    await page.keyboard.up('Control');
    await waitForKeyWait(page);
  };
  await chord('KeyC');
  await page.waitForFunction(() => /copied/.test(document.getElementById('status').textContent));
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.ok(squeezed(copied).includes(expected), `copied: ${copied}`);

  assert.deepEqual(await page.evaluate(() => window.spoken), []);
  await chord('KeyS');
  const spoken = await page.evaluate(() => window.spoken);
  assert.equal(spoken[0], '(cancel)');
  assert.ok(squeezed(spoken.slice(1).join(' ')).includes(expected), `spoken: ${spoken.join(' | ')}`);
  assert.equal(await page.$eval('#read-aloud', (button) => button.getAttribute('aria-pressed')), 'true');
  await chord('KeyS');
  assert.equal((await page.evaluate(() => window.spoken)).at(-1), '(cancel)');
  assert.equal(await page.$eval('#read-aloud', (button) => button.getAttribute('aria-pressed')), 'false');
  await pressScriptKey(page, '{Down}');
  await waitForKeyWait(page);
  assert.equal((await page.evaluate(() => window.spoken)).at(-1), '(cancel)', 'nothing is said once it is off');
  await page.close();
});

test('the page has no serious or critical accessibility fault, on a desktop or a phone', async () => {
  for (const viewport of [{ width: 1280, height: 800 }, { width: 390, height: 844, isMobile: true, hasTouch: true }]) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(origin + '/index.html');
    await waitForKeyWait(page);
    await page.addScriptTag({ path: axeScript });
    const faults = await page.evaluate(async () => {
      const results = await axe.run(document, { resultTypes: ['violations'] });
      return results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id}: ${v.help} (${v.nodes.map((node) => node.target.join(' ')).join(', ')})`);
    });
    assert.deepEqual(faults, [], `at ${viewport.width}x${viewport.height}`);
    await page.close();
  }
});

test('Tab leaves the picture, the browser keeps its zoom keys, and a key brings the reader back', async () => {
  const shots = headlessShots('focus', ['{Down}']);
  const page = await openPage();
  await waitForKeyWait(page);
  await page.evaluate(() => {
    window.kept = [];
    window.addEventListener('keydown', (event) => window.kept.push([event.key, event.defaultPrevented]));
  });
  await page.keyboard.down('Control');
  await page.keyboard.press('Equal');
  await page.keyboard.up('Control');
  assert.deepEqual(await page.evaluate(() => window.kept), [['Control', true], ['=', false]]);
  await page.keyboard.press('Tab');
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'screen');
  // The note follows the blur by a task, once the focus has settled.
  await page.waitForFunction(() => !document.getElementById('paused').hidden, { timeout: 5000 });
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  assert.equal(await page.$eval('#paused', (note) => note.hidden), true);
  // With the focus nowhere a key only brings it back: the page stays.
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press('n');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  await waitForKeyWait(page);
  await compareWithShot(page, shotFile(shots, 1), 'page 0 after the key that brought the focus back');
  await page.close();
});

test('full screen keeps the picture 4:3 and the same pixels', async () => {
  const shots = headlessShots('full', ['{Down}']);
  const page = await openPage();
  await waitForKeyWait(page);
  await page.click('#full-screen');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await page.waitForFunction(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    return Math.abs(box.width * 3 / 4 - box.height) <= 1 && box.width > 0;
  }, { timeout: 5000 });
  const shape = await page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    return { width: box.width, height: box.height, screenWidth: innerWidth, screenHeight: innerHeight };
  });
  assert.ok(shape.width <= shape.screenWidth && shape.height <= shape.screenHeight, JSON.stringify(shape));
  await compareWithShot(page, shotFile(shots, 1), 'page 0 in full screen');
  await page.close();
});

test('the address names the book given by ?book= while it is open, and loading shows its progress', async () => {
  const page = await openPage('?book=sample.zip');
  await page.waitForFunction(() => document.title === 'folio - sample.zip - page 0 of 77');
  await waitForKeyWait(page);
  assert.equal(new URL(page.url()).searchParams.get('book'), 'sample.zip');
  assert.equal(await page.$eval('#progress', (bar) => bar.value), 100);
  assert.equal(await page.$eval('#loading', (note) => note.hidden), true);
  // A book of the reader's own has no address to share.
  const mine = path.join(scratch, 'mine.zip');
  fs.copyFileSync(path.join(scratch, 'site', 'sample.zip'), mine);
  await (await page.$('#open-zip')).uploadFile(mine);
  await page.waitForFunction(() => document.title === 'folio - mine.zip - page 0 of 77');
  assert.equal(new URL(page.url()).searchParams.get('book'), null);
  await page.close();

  const missing = await openPage('?book=missing.zip');
  await missing.waitForFunction(() => /cannot be read/.test(document.getElementById('status').textContent));
  assert.equal(new URL(missing.url()).searchParams.get('book'), null);
  await missing.close();
});

// Until the service worker has kept the page, the program and the sample book.
async function untilKeptForOffline(page) {
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration || !registration.active) return false;
    const kept = await caches.open('folio');
    return (await Promise.all(['index.html', 'book-store.js', 'folio-web.wasm', 'folio-web.data']
      .map((name) => kept.match(name)))).every((answer) => answer !== undefined);
  }, { timeout: 30000, polling: 200 });
}

test('with the network gone, a reload opens the sample book', async () => {
  const shots = headlessShots('offline', ['{Down}']);
  const page = await openPage();
  await waitForKeyWait(page);
  await untilKeptForOffline(page);
  await page.setOfflineMode(true);
  await page.reload();
  await waitForKeyWait(page);
  await compareWithShot(page, shotFile(shots, 1), 'page 0 offline');
  await pressScriptKey(page, '{Down}');
  await waitForKeyWait(page);
  await compareWithShot(page, path.join(shots, 'final.png'), 'page 1 offline');
  await page.setOfflineMode(false);
  await page.close();
});

// A book of the reader's own that differs from the sample book at once:
// its cover is the sample's page 3. Returns its folder and its zip.
function readersBook(name) {
  const folder = path.join(scratch, name);
  if (!fs.existsSync(folder)) {
    fs.cpSync(bookDir, folder, { recursive: true });
    fs.copyFileSync(path.join(bookDir, '3'), path.join(folder, '0'));
    const zip = spawnSync('zip', ['-q', '-r', folder + '.zip', '.'], { cwd: folder });
    assert.equal(zip.status, 0, 'zip failed');
  }
  return { folder, zip: folder + '.zip' };
}

// The names the page offers among the books read before.
function keptNames(page) {
  return page.$$eval('#kept:not([hidden]) .kept-open', (buttons) => buttons.map((button) => button.textContent));
}

async function clickKept(page, name) {
  const buttons = await page.$$('#kept .kept-open');
  for (const button of buttons) {
    if (await button.evaluate((element) => element.textContent) === name) {
      await button.click();
      return;
    }
  }
  assert.fail(`${name} is not offered among ${await keptNames(page)}`);
}

test('a book chosen from the device is kept in the browser and opens again after an offline reload', async () => {
  const mine = readersBook('own-book');
  const shots = headlessShots('kept', ['{Down}'], [], mine.folder);
  const page = await openPage();
  await waitForKeyWait(page);
  await (await page.$('#open-zip')).uploadFile(mine.zip);
  await page.waitForFunction(() => document.title === 'folio - own-book.zip - page 0 of 77');
  await page.waitForFunction(() => [...document.querySelectorAll('#kept .kept-open')]
    .some((button) => button.textContent === 'own-book.zip'));
  await untilKeptForOffline(page);

  await page.setOfflineMode(true);
  await page.reload();
  await waitForKeyWait(page);
  assert.equal(await page.evaluate(() => document.title), 'folio - book - page 0 of 77');
  await page.waitForSelector('#kept:not([hidden])');
  await clickKept(page, 'own-book.zip');
  await page.waitForFunction(() => document.title === 'folio - own-book.zip - page 0 of 77');
  await page.focus('#screen');
  await waitForKeyWait(page);
  await compareWithShot(page, shotFile(shots, 1), 'the kept book\'s cover, offline');
  await pressScriptKey(page, '{Down}');
  await waitForKeyWait(page);
  await compareWithShot(page, path.join(shots, 'final.png'), 'the kept book\'s page 1, offline');
  await page.setOfflineMode(false);

  // Forgotten, it is offered no more, after a reload too.
  await page.click('#kept .kept-forget[aria-label="Forget own-book.zip"]');
  await page.waitForFunction(() => ![...document.querySelectorAll('#kept .kept-open')]
    .some((button) => button.textContent === 'own-book.zip'));
  await page.reload();
  await waitForKeyWait(page);
  assert.ok(!(await keptNames(page)).includes('own-book.zip'));
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

test('what is kept is bounded: the book opened longest ago goes first, one too large is not kept', async () => {
  // A profile of its own, so that the page's own kept books are not these.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(origin + '/index.html');
  const steps = await page.evaluate(async () => {
    const store = window.folioBookStore.make({ maxBooks: 3, maxBytes: 1000 });
    const zip = (size) => new Uint8Array(size);
    const names = async () => (await store.list()).map((book) => book.name).join(' ');
    const kept = [];
    const step = async (what, call) => {
      const answer = await call();
      kept.push([what, answer && answer.evicted ? answer.evicted.join(' ') : String(answer), await names()]);
    };
    await step('a', () => store.keep('a', 'zip', zip(100)));
    await step('b', () => store.keep('b', 'zip', zip(100)));
    await step('c', () => store.keep('c', 'folder', [{ name: '0', bytes: zip(99) }]));
    await step('open a', async () => (await store.take('a')).data.length);
    await step('d', () => store.keep('d', 'zip', zip(100)));
    await step('e, large', () => store.keep('e', 'zip', zip(850)));
    await step('f, too large', () => store.keep('f', 'zip', zip(1001)));
    await step('e again, smaller', () => store.keep('e', 'zip', zip(10)));
    await step('open b', () => store.take('b'));
    await step('forget d', () => store.forget('d'));
    return kept;
  });
  assert.deepEqual(steps, [
    // [what was done, the books put out or its answer, the books kept, newest first]
    ['a', '', 'a'],
    ['b', '', 'b a'],
    ['c', '', 'c b a'],
    ['open a', '100', 'a c b'],
    ['d', 'b', 'd a c'],
    ['e, large', 'c a', 'e d'],
    ['f, too large', '', 'e d'],
    ['e again, smaller', '', 'e d'],
    ['open b', 'null', 'e d'],
    ['forget d', 'true', 'e'],
  ]);
  await context.close();
});

test('storage that refuses or is full never stops a book chosen from the device from opening', async () => {
  const mine = readersBook('own-book');
  const shots = headlessShots('refused', ['{Down}'], [], mine.folder);
  const refusals = {
    'no IndexedDB at all': () => Object.defineProperty(window, 'indexedDB', {
      get() { throw new DOMException('storage is switched off', 'SecurityError'); },
    }),
    'a full quota': () => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('the quota is used up', 'QuotaExceededError'); };
    },
    'a database that cannot be opened': () => {
      IDBFactory.prototype.open = function () {
        const call = {};
        setTimeout(() => { call.error = new DOMException('refused', 'UnknownError'); call.onerror(); }, 0);
        return call;
      };
    },
  };
  for (const [refusal, script] of Object.entries(refusals)) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.on('pageerror', (error) => assert.fail(`${refusal}: ${error.message}`));
    await page.evaluateOnNewDocument(script);
    await page.goto(origin + '/index.html');
    await waitForKeyWait(page);
    await (await page.$('#open-zip')).uploadFile(mine.zip);
    await page.waitForFunction(() => document.title === 'folio - own-book.zip - page 0 of 77');
    await page.focus('#screen');
    await waitForKeyWait(page);
    await compareWithShot(page, shotFile(shots, 1), `the cover with ${refusal}`);
    assert.equal(await page.$eval('#status', (line) => line.textContent), '', refusal);
    assert.deepEqual(await keptNames(page), [], refusal);
    await context.close();
  }
});

test('a phone reads from the cover to the order form by touch alone', async () => {
  // Each touch and the keys a reader would press for it (a tap on a drawn
  // button moves the highlight there and presses Enter).
  const name = 'Ann Lee';
  const street = '1 Elm St';
  const town = 'Springfield';
  const steps = [
    { touch: 'swipe', keys: ['{Down}'] },
    { touch: 'NEXT', keys: ['{Enter}'] },
    { touch: 'GOTO', keys: ['{Right}', '{Right}', '{Right}', '{Enter}'] },
    { touch: 'entry 16', keys: ['1', '6', '{Enter}'] },
    { touch: 'ORDER', keys: ['{Right}', '{Enter}'] },
    { touch: '<Y>', keys: ['Y'] },
    { touch: 'type', text: name, keys: [...name, '{Enter}'] },
    { touch: 'type', text: street, keys: [...street, '{Enter}'] },
    { touch: 'type', text: town, keys: [...town, '{Enter}'] },
    { touch: 'Enter', keys: ['{Enter}'] },
    { touch: 'Enter', keys: ['{Enter}'] },
    { touch: 'Enter', keys: ['{Enter}'] },
    { touch: '<3>', keys: ['3'] },
  ];
  const printed = path.join(scratch, 'ordered.prn');
  const shots = headlessShots('ordered', steps.flatMap((step) => step.keys), ['--printer', printed]);

  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.goto(origin + '/index.html');
  await waitForKeyWait(page);
  const box = () => page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().toJSON());
  // A tap at a point of the 640x200 picture.
  const tap = async (x, y) => {
    const at = await box();
    await page.touchscreen.tap(at.left + at.width * (x + 0.5) / 640, at.top + at.height * (y + 0.5) / 200);
  };
  // A tap on the text screen's cell that shows the start of `shown`, as
  // the headless shot of that screen has it.
  const tapText = async (screen, shown) => {
    const rows = fs.readFileSync(screen, 'utf8').split('\n');
    const row = rows.findIndex((line) => line.includes(shown));
    assert.ok(row >= 0, `${shown} is not on the screen ${screen}`);
    await tap(rows[row].indexOf(shown) * 8 + 4, row * 8 + 4);
  };
  const buttons = { NEXT: 2, GOTO: 5, ORDER: 6 };
  const allKeys = steps.flatMap((step) => step.keys);
  let pressed = 0;
  let shown = shotFile(shots, 1);
  await compareWithShot(page, shown, 'the cover');
  for (const step of steps) {
    if (step.touch === 'swipe') {
      const at = await box();
      const y = at.top + at.height / 2;
      await page.touchscreen.touchStart(at.left + at.width * 0.8, y);
      for (let move = 1; move <= 4; ++move) await page.touchscreen.touchMove(at.left + at.width * (0.8 - 0.15 * move), y);
      await page.touchscreen.touchEnd();
    } else if (step.touch in buttons) {
      await tap(buttons[step.touch] * 80 + 40, 193);
    } else if (step.touch === 'entry 16') {
      // The index's entry 16 is written at 340/133.
      await tap(360, 136);
    } else if (step.touch.startsWith('<')) {
      await tapText(shown, step.touch);
    } else if (step.touch === 'type') {
      await page.tap('#typing');
      await page.type('#typing', step.text);
      await page.tap('#keys button[data-code="Enter"]');
    } else {
      await page.tap('#keys button[data-code="Enter"]');
    }
    await waitForKeyWait(page);
    pressed += step.keys.length;
    shown = pressed === allKeys.length ? path.join(shots, 'final.png') : shotFile(shots, pressed + 1);
    await compareWithShot(page, shown, `after the touch on ${step.touch} (${step.keys.join('')})`);
  }
  // The order form went to the printer as the keys sent it there.
  const offered = await page.$eval('#printer', async (link) =>
    Array.from(new Uint8Array(await (await fetch(link.href)).arrayBuffer())));
  const form = fs.readFileSync(printed);
  assert.ok(form.includes(name) && form.includes(town), 'the headless run printed the form');
  assert.deepEqual(Buffer.from(offered), form);
  await page.close();
});

test('the first key never waits for the speaker to be made, the tunes then sound, and a quiet speaker sleeps', async () => {
  const shots = headlessShots('first-key', ['{Down}']);
  const page = await browser.newPage();
  // A machine too busy for idle time, and a speaker that takes long to
  // make: what happened, in order.
  await page.evaluateOnNewDocument(() => {
    window.happened = [];
    window.requestIdleCallback = () => 0;
    const Original = window.AudioContext;
    window.AudioContext = function (...args) {
      window.happened.push('speaker made');
      const made = new Original(...args);
      made.addEventListener('statechange', () => window.happened.push(made.state));
      return made;
    };
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      window.happened.push('picture');
      return put.apply(this, args);
    };
    addEventListener('keydown', () => window.happened.push('key'), true);
    const setValue = AudioParam.prototype.setValueAtTime;
    AudioParam.prototype.setValueAtTime = function (value, time) {
      if (this.defaultValue === 440) window.happened.push('tone');
      return setValue.call(this, value, time);
    };
  });
  await page.goto(origin + '/index.html');
  await page.focus('#screen');
  await waitForKeyWait(page);
  await pressScriptKey(page, '{Down}');
  await waitForKeyWait(page);
  await compareWithShot(page, path.join(shots, 'final.png'), 'page 1');
  await page.waitForFunction(() => window.happened.includes('speaker made'));
  const happened = await page.evaluate(() => window.happened);
  const key = happened.indexOf('key');
  assert.ok(key > 0 && happened.indexOf('picture', key) > key, happened.join(', '));
  assert.ok(happened.indexOf('picture', key) < happened.indexOf('speaker made'),
    `the key's picture came after the speaker was made: ${happened.join(', ')}`);
  // Quiet, it sleeps; the tunes of the pages after it wake it.
  await page.waitForFunction(() => window.happened.includes('suspended'));
  for (let i = 0; i < 44; ++i) {
    await pressScriptKey(page, '{Down}');
    await waitForKeyWait(page);
  }
  const after = await page.evaluate(() => window.happened);
  const slept = after.indexOf('suspended');
  assert.ok(after.indexOf('tone', slept) > slept, `no tone after the speaker slept: ${after.join(', ')}`);
  assert.ok(after.indexOf('running', slept) > slept, `the speaker was not woken: ${after.join(', ')}`);
  // And sleeps again once the last tune is over.
  await page.waitForFunction(() => window.happened.filter((what) => what === 'running' || what === 'suspended')
    .at(-1) === 'suspended');
  await page.close();
});

test('the program compiles as it streams in where the server says it is wasm, and loads where it does not', async () => {
  const shots = headlessShots('streamed', ['{Down}']);
  for (const served of ['application/wasm', 'application/octet-stream']) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      window.compiled = [];
      const streaming = WebAssembly.instantiateStreaming;
      WebAssembly.instantiateStreaming = function (...args) {
        window.compiled.push('streaming');
        return streaming.apply(this, args);
      };
      const whole = WebAssembly.instantiate;
      WebAssembly.instantiate = function (...args) {
        if (!(args[0] instanceof WebAssembly.Module)) window.compiled.push('whole');
        return whole.apply(this, args);
      };
    });
    if (served !== 'application/wasm') {
      const program = fs.readFileSync(path.join(webDir, 'folio-web.wasm'));
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (request.url().endsWith('/folio-web.wasm')) {
          request.respond({ status: 200, contentType: served, body: program });
        } else {
          request.continue();
        }
      });
    }
    const answers = [];
    page.on('response', (response) => {
      if (response.url().endsWith('/folio-web.wasm')) answers.push(response.headers()['content-type']);
    });
    await page.goto(origin + '/index.html');
    await page.focus('#screen');
    await waitForKeyWait(page);
    assert.deepEqual(answers, [served]);
    assert.deepEqual(await page.evaluate(() => window.compiled), [served === 'application/wasm' ? 'streaming' : 'whole']);
    await pressScriptKey(page, '{Down}');
    await waitForKeyWait(page);
    await compareWithShot(page, path.join(shots, 'final.png'), `page 1, the program served as ${served}`);
    await context.close();
  }
});

test('a kept folder opens again as it was chosen, and kept files that would leave its folder are refused', async () => {
  const mine = readersBook('own-book');
  const shots = headlessShots('kept-folder', ['{Down}'], [], mine.folder);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(origin + '/index.html');
  await waitForKeyWait(page);
  await (await page.$('#open-folder')).uploadFile(mine.folder);
  await page.waitForFunction(() => document.title === 'folio - own-book - page 0 of 77');
  await page.waitForFunction(() => [...document.querySelectorAll('#kept .kept-open')]
    .some((button) => button.textContent === 'own-book'));
  await page.reload();
  await waitForKeyWait(page);
  await page.waitForSelector('#kept:not([hidden])');
  await clickKept(page, 'own-book');
  await page.waitForFunction(() => document.title === 'folio - own-book - page 0 of 77');
  await page.focus('#screen');
  await waitForKeyWait(page);
  await compareWithShot(page, shotFile(shots, 1), 'the kept folder\'s cover');

  // The browser's storage written by something else: a file named out of
  // the book's folder.
  await page.evaluate(() => new Promise((resolve, reject) => {
    const call = indexedDB.open('folio-books', 1);
    call.onsuccess = () => {
      const transaction = call.result.transaction('bytes', 'readwrite');
      transaction.objectStore('bytes').put({ name: 'own-book', data: [{ name: '../0', bytes: new Uint8Array(1) }] });
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
    };
    call.onerror = () => reject(call.error);
  }));
  await page.reload();
  await waitForKeyWait(page);
  await page.waitForSelector('#kept:not([hidden])');
  await clickKept(page, 'own-book');
  await page.waitForFunction(() => /own-book cannot be read: it was not kept whole/.test(document.getElementById('status').textContent));
  assert.equal(await page.evaluate(() => document.title), 'folio - book - page 0 of 77');
  await context.close();
});
