// The web build's figures, for comparing one build with another: the size of
// the program (raw and gzip'd), the time from navigation to the first page,
// the delay of the first key (to the first picture it brings), and how busy
// the tab is while a chart's cursor blinks. Prints them; asserts nothing.
//
//   node figures.mjs   (FOLIO_WEB_DIR says where the build is; FOLIO_RUNS how many loads)
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const webDir = process.env.FOLIO_WEB_DIR || path.join(root, 'build-web');
const chromium = process.env.FOLIO_CHROMIUM || '/usr/bin/chromium';
const runs = Number(process.env.FOLIO_RUNS || 5);

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => (bytes / 1024).toFixed(0) + ' KB';

// Sizes of what a reader's browser fetches before the first page.
let raw = 0;
let packed = 0;
for (const name of ['folio-web.wasm', 'folio-web.js']) {
  const bytes = fs.readFileSync(path.join(webDir, name));
  raw += bytes.length;
  packed += zlib.gzipSync(bytes, { level: 9 }).length;
}
console.log(`program (wasm + js): ${kb(raw)}, ${kb(packed)} gzip'd`);

const port = await freePort();
const origin = `http://127.0.0.1:${port}`;
const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', webDir,
  String(port)], { stdio: 'ignore' });
for (;;) {
  try {
    if ((await fetch(origin + '/index.html')).ok) break;
  } catch {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: ['--no-sandbox'] });
try {
  const loads = [];
  const firstKeys = [];
  for (let run = 0; run < runs; ++run) {
    // A fresh profile each time: nothing cached, no service worker.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    // Every picture's time, from navigation, whatever the page does with it.
    await page.evaluateOnNewDocument(() => {
      window.pictureTimes = [];
      window.pixelsPut = 0;
      const put = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        window.pictureTimes.push(performance.now());
        window.pixelsPut += args.length > 3 ? args[5] * args[6] : args[0].width * args[0].height;
        return put.apply(this, args);
      };
      addEventListener('keydown', () => { window.keyTime = performance.now(); }, true);
    });
    await page.goto(origin + '/index.html');
    await page.waitForFunction(() => window.Module && Module.folioPage && Module.folioPage.waitingForKey(),
      { timeout: 30000 });
    loads.push(await page.evaluate(() => window.pictureTimes[0]));
    await page.focus('#screen');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => window.pictureTimes.some((t) => t > window.keyTime), { timeout: 30000 });
    firstKeys.push(await page.evaluate(() => window.pictureTimes.find((t) => t > window.keyTime) - window.keyTime));
    await context.close();
  }
  console.log(`navigation to first page: median ${median(loads).toFixed(0)} ms of ${runs} ` +
    `(${loads.map((t) => t.toFixed(0)).join(', ')})`);
  console.log(`first key to its first picture: median ${median(firstKeys).toFixed(1)} ms ` +
    `(${firstKeys.map((t) => t.toFixed(1)).join(', ')})`);

  // A chart from the index, its cursor blinking, left alone.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    window.pixelsPut = 0;
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      window.pixelsPut += args.length > 3 ? args[5] * args[6] : args[0].width * args[0].height;
      return put.apply(this, args);
    };
  });
  await page.goto(origin + '/index.html');
  const waiting = () => page.waitForFunction(() => Module.folioPage.waitingForKey(), { timeout: 30000 });
  await waiting();
  await page.focus('#screen');
  for (const key of ['g', '1', '4', 'Enter']) {
    await page.keyboard.press(key);
    await waiting();
  }
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
  const idleMs = 10000;
  const before = await busy();
  const pixelsBefore = await page.evaluate(() => window.pixelsPut);
  await new Promise((resolve) => setTimeout(resolve, idleMs));
  const spent = (await busy()) - before;
  const pixels = (await page.evaluate(() => window.pixelsPut)) - pixelsBefore;
  console.log(`chart idle, cursor blinking: main thread ${(spent * 100000 / idleMs).toFixed(2)} % of a core ` +
    `(${(spent * 1000).toFixed(0)} ms in ${idleMs} ms), ${pixels} pixels put on the canvas`);
  await context.close();
} finally {
  await browser.close();
  server.kill();
}
