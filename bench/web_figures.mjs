// The web build's figures, one build beside another: what a reader's
// browser fetches before the first page (raw and gzip'd), the time from
// navigation to page 0's first picture on the canvas and to page 0 whole
// (on this machine's loopback and on a throttled line), the first key's
// delay to its first picture (also on a machine too busy for the idle moment
// after the first page), and the work of the tab while a chart's
// cursor blinks (the page's main thread, and the CPU time of the page's
// renderer process and of the whole browser). Prints them; asserts nothing.
//
//   bench/web_figures.sh [BUILD_DIR...]   (default build-web; FOLIO_RUNS loads of each)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

import { serveFolder } from '../tests/web/local_server.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
// The browser driver the web test installs (tests/web).
const puppeteer = createRequire(path.join(root, 'tests/web/package.json'))('puppeteer-core');
const chromium = process.env.FOLIO_CHROMIUM || '/usr/bin/chromium';
const runs = Number(process.env.FOLIO_RUNS || 5);
const throttledRuns = Number(process.env.FOLIO_THROTTLED_RUNS || 3);
const idleMs = Number(process.env.FOLIO_IDLE_MS || 10000);
const builds = (process.argv.length > 2 ? process.argv.slice(2) : ['build-web']).map((dir) => path.resolve(dir));
// A slow mobile line: 1.6 Mbit/s down, 750 kbit/s up, 150 ms there and back.
const kThrottled = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => (bytes / 1024).toFixed(0) + ' KB';
const ms = (values) => `median ${median(values).toFixed(0)} ms (${values.map((t) => t.toFixed(0)).join(', ')})`;

// Every picture's time from navigation, and the pixels put, whatever the
// page does with them.
function watchPictures() {
  window.pictureTimes = [];
  window.pixelsPut = 0;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.pictureTimes.push(performance.now());
    window.pixelsPut += args.length > 3 ? args[5] * args[6] : args[0].width * args[0].height;
    return put.apply(this, args);
  };
  addEventListener('keydown', () => { window.keyTime = performance.now(); }, true);
}

const waitingForKey = (page) => page.waitForFunction(
  () => window.Module && Module.folioPage && Module.folioPage.waitingForKey(), { timeout: 120000 });

// One load of `site` in a fresh profile (nothing cached, no service
// worker): the files fetched and when page 0 showed.
async function load(browser, site, throttled, withKey, noIdleTime = false) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // A machine too busy for the idle moment after the first page.
  if (noIdleTime) await page.evaluateOnNewDocument(() => { window.requestIdleCallback = () => 0; });
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  if (throttled) await session.send('Network.emulateNetworkConditions', kThrottled);
  const fetched = new Map();
  session.on('Network.responseReceived', (event) => fetched.set(event.requestId, { url: event.response.url }));
  session.on('Network.loadingFinished', (event) => {
    if (fetched.has(event.requestId)) fetched.get(event.requestId).bytes = event.encodedDataLength;
  });
  await page.evaluateOnNewDocument(watchPictures);
  await page.goto(site.origin + '/index.html');
  await waitingForKey(page);
  const times = await page.evaluate(() => ({ first: window.pictureTimes[0], whole: window.pictureTimes.at(-1) }));
  let firstKey = null;
  if (withKey) {
    await page.focus('#screen');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => window.pictureTimes.some((t) => t > window.keyTime), { timeout: 30000 });
    firstKey = await page.evaluate(() => window.pictureTimes.find((t) => t > window.keyTime) - window.keyTime);
  }
  await context.close();
  return { ...times, firstKey, fetched: [...fetched.values()] };
}

// What the loads fetched: the bytes on the wire, and what the same files
// weigh gzip'd at level 9.
function transfer(dir, fetched) {
  let wire = 0;
  let raw = 0;
  let packed = 0;
  const names = [];
  for (const answer of fetched) {
    wire += answer.bytes || 0;
    const name = decodeURIComponent(new URL(answer.url).pathname.slice(1)) || 'index.html';
    const file = path.join(dir, name);
    if (!fs.existsSync(file) || !fs.statSync(file).isFile()) continue;
    const bytes = fs.readFileSync(file);
    names.push(name);
    raw += bytes.length;
    packed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { wire, raw, packed, names };
}

// CPU seconds of the browser's processes by kind, as the browser counts them.
async function processCpu(browserSession) {
  const { processInfo } = await browserSession.send('SystemInfo.getProcessInfo');
  const byType = {};
  for (const process of processInfo) byType[process.type] = (byType[process.type] || 0) + process.cpuTime;
  return byType;
}

// A chart from the index, its cursor blinking, left alone for `idleMs`.
async function chartIdle(browser, site) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(watchPictures);
  await page.goto(site.origin + '/index.html');
  await waitingForKey(page);
  await page.focus('#screen');
  for (const key of ['g', '1', '4', 'Enter']) {
    await page.keyboard.press(key);
    await waitingForKey(page);
  }
  // Whatever the page put off until it was idle has run by now.
  await new Promise((resolve) => setTimeout(resolve, 2000));
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const browserSession = await browser.target().createCDPSession();
  const busy = async () => (await session.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
  const mainBefore = await busy();
  const cpuBefore = await processCpu(browserSession);
  const pixelsBefore = await page.evaluate(() => window.pixelsPut);
  await new Promise((resolve) => setTimeout(resolve, idleMs));
  const main = (await busy()) - mainBefore;
  const cpuAfter = await processCpu(browserSession);
  const pixels = (await page.evaluate(() => window.pixelsPut)) - pixelsBefore;
  await browserSession.detach();
  await context.close();
  const spent = {};
  for (const type of Object.keys(cpuAfter)) spent[type] = cpuAfter[type] - (cpuBefore[type] || 0);
  return { main, spent, pixels };
}

const share = (seconds) => `${(seconds * 100000 / idleMs).toFixed(2)} % of a core`;

const sites = [];
for (const dir of builds) sites.push({ dir, ...(await serveFolder(dir)), loads: [], throttled: [], busyKeys: [], idle: [] });
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: ['--no-sandbox'] });
try {
  // Builds take turns, so that a busy moment of the machine falls on each alike.
  for (let run = 0; run < runs; ++run) {
    for (const site of sites) site.loads.push(await load(browser, site, false, true));
  }
  for (let run = 0; run < throttledRuns; ++run) {
    for (const site of sites) site.throttled.push(await load(browser, site, true, false));
  }
  for (let run = 0; run < runs; ++run) {
    for (const site of sites) site.busyKeys.push((await load(browser, site, false, true, true)).firstKey);
  }
  for (const site of sites) site.idle.push(await chartIdle(browser, site));
  for (const site of sites) {
    console.log(`== ${path.relative(process.cwd(), site.dir) || '.'}`);
    const sizes = transfer(site.dir, site.loads[0].fetched);
    console.log(`fetched before page 0 (${sizes.names.length} files: ${sizes.names.join(' ')}):`);
    console.log(`  ${kb(sizes.raw)} raw (${kb(sizes.wire)} on the wire from a server that does not compress), ` +
      `${kb(sizes.packed)} gzip'd`);
    let programRaw = 0;
    let programPacked = 0;
    for (const name of ['folio-web.wasm', 'folio-web.js']) {
      const bytes = fs.readFileSync(path.join(site.dir, name));
      programRaw += bytes.length;
      programPacked += zlib.gzipSync(bytes, { level: 9 }).length;
    }
    console.log(`  of which the program (wasm + js): ${kb(programRaw)}, ${kb(programPacked)} gzip'd`);
    console.log(`navigation to page 0's first picture: ${ms(site.loads.map((l) => l.first))}`);
    console.log(`navigation to page 0 whole:           ${ms(site.loads.map((l) => l.whole))}`);
    console.log(`the same on a throttled line (1.6 Mbit/s, 150 ms): first picture ` +
      `${ms(site.throttled.map((l) => l.first))}, whole ${ms(site.throttled.map((l) => l.whole))}`);
    console.log(`first key to its first picture: median ${median(site.loads.map((l) => l.firstKey)).toFixed(1)} ms ` +
      `(${site.loads.map((l) => l.firstKey.toFixed(1)).join(', ')})`);
    console.log(`the same with no idle moment after the first page: median ${median(site.busyKeys).toFixed(1)} ms ` +
      `(${site.busyKeys.map((t) => t.toFixed(1)).join(', ')})`);
    const idle = site.idle[0];
    const processes = Object.entries(idle.spent).map(([type, seconds]) => `${type} ${share(seconds)}`).join(', ');
    const total = Object.values(idle.spent).reduce((sum, seconds) => sum + seconds, 0);
    console.log(`chart idle for ${idleMs / 1000} s, cursor blinking: main thread ${share(idle.main)}; ` +
      `CPU: ${processes}; all ${share(total)}; ${idle.pixels} pixels put on the canvas`);
  }
} finally {
  await browser.close();
  for (const site of sites) site.server.kill();
}
