// How fast the page is, in headless chromium on this machine (driven by
// puppeteer-core, as the tests are): the module's and the site's size, the
// time from navigation to the first painted table beside that of a page with
// one inline module that only marks it ready (loads of the two alternate; the ratio
// of their medians is printed), and the time from a step of the
// start year to its painted table over 500 start years spread over the whole
// sound range. Also the walk alone in node's
// WebAssembly. Numbers only; nothing here passes or fails.
//   node web/benchmark.mjs        (after cmake --build --preset web)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { launch, openPage, pageUrl, site } from './tests/browser.mjs';

const moduleFile = path.join(site, '..', 'web', 'first-easter-module.wasm');
const kLoads = 20;
const kSteps = 500;

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(2)} ms, 95th percentile ${at(0.95).toFixed(2)} ms, ` +
    `worst ${sorted[sorted.length - 1].toFixed(2)} ms`;
}

const wasmBytes = fs.readFileSync(moduleFile);
const siteBytes = fs.readdirSync(site).reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
console.log(`module: ${wasmBytes.length} bytes; index.html ${fs.statSync(path.join(site, 'index.html')).size} bytes; ` +
  `the site ${siteBytes} bytes`);

// The walk alone, in node.
const { instance } = await WebAssembly.instantiate(wasmBytes, {});
instance.exports.prepareWalk();
const first = instance.exports.firstSoundStartYear();
const last = instance.exports.lastSoundStartYear();
const spread = Array.from({ length: kSteps }, (_, i) => Math.round(first + (i * (last - first)) / (kSteps - 1)));
for (const year of spread) instance.exports.fillTable(year);
const began = process.hrtime.bigint();
const rounds = 20;
for (let r = 0; r < rounds; r += 1) {
  for (const year of spread) instance.exports.fillTable(year);
}
const perTable = Number(process.hrtime.bigint() - began) / 1000 / (rounds * kSteps);
console.log(`walk in node's WebAssembly: ${perTable.toFixed(1)} µs a table (mean of ${rounds * kSteps})`);

const browser = await launch('chromium');
// What a page costs at least: one holding a single inline module, which
// only marks the page ready as the site does when its table is drawn. It
// stands in a folder of its own, opened from file:// as the site is.
const emptyFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'first-easter-empty-'));
const emptyFile = path.join(emptyFolder, 'index.html');
fs.writeFileSync(emptyFile, '<!doctype html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n' +
  '<title>empty</title>\n</head>\n<body>\n<script type="module">\n' +
  "document.documentElement.dataset.ready = 'true';\n</script>\n</body>\n</html>\n");
// From navigation to the first frame painted after the page marked itself
// ready. The watch is set before the page's own scripts run, so that it
// sees the very frame: asked for after the load, it would wait for the
// driver's round trip as well.
async function firstPaint(url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 1000 });
  await page.evaluateOnNewDocument(() => {
    window.firstPaint = new Promise((resolve) => {
      const painted = () => requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0));
      new MutationObserver((changes, observer) => {
        if (document.documentElement.dataset.ready === 'true') {
          observer.disconnect();
          painted();
        }
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    });
  });
  await page.goto(url);
  const time = await page.evaluate(() => window.firstPaint);
  await page.close();
  return time;
}
// The two pages in turn, so that both meet the same load of the machine.
const loads = [];
const emptyLoads = [];
for (let i = 0; i < kLoads; i += 1) {
  loads.push(await firstPaint(pageUrl('?year=2000')));
  emptyLoads.push(await firstPaint(pathToFileURL(emptyFile).href));
}
fs.rmSync(emptyFolder, { recursive: true });
const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
console.log(`navigation to the first painted table (${kLoads} loads): ${summary(loads)}`);
console.log(`navigation to the empty page's first paint (${kLoads} loads, alternating): ${summary(emptyLoads)}`);
console.log(`first painted table against the empty page: median ${median(loads).toFixed(2)} ms / ` +
  `${median(emptyLoads).toFixed(2)} ms = ${(median(loads) / median(emptyLoads)).toFixed(2)} times`);

// Each step starts at the beginning of a frame, as the browser delivers
// input: its work is the page's handler and the layout it causes, and the
// next frame's start says whether the table was painted in the frame of the
// step (about one frame interval after it) or a frame was dropped.
const page = await openPage(browser, '?year=2000');
const measure = (years, step) => page.evaluate(async ({ years, step }) => {
  const field = document.getElementById('year');
  const table = document.getElementById('days');
  const work = [];
  const frames = [];
  for (const year of years) {
    await new Promise(requestAnimationFrame);
    const start = performance.now();
    if (step) {
      field.value = String(year);
      field.dispatchEvent(new Event('input'));
    }
    table.getBoundingClientRect();
    work.push(performance.now() - start);
    await new Promise(requestAnimationFrame);
    frames.push(performance.now() - start);
  }
  return { work, frames };
}, { years, step });
const idle = await measure(spread, false);
const steps = await measure(spread, true);
const frame = [...idle.frames].sort((a, b) => a - b)[Math.floor(kSteps / 2)];
console.log(`frame interval, no step: ${summary(idle.frames)}`);
console.log(`step's work, handler to laid-out table (${kSteps} start years over the range): ${summary(steps.work)}`);
console.log(`step to the next frame's start: ${summary(steps.frames)}`);
const inFrame = steps.frames.filter((t) => t <= frame * 1.5).length;
console.log(`steps painted in their own frame (next frame within 1.5 intervals): ${inFrame} of ${kSteps}`);
console.log(`steps whose work fits 16 ms: ${steps.work.filter((t) => t <= 16).length} of ${kSteps}`);
// Steps of one year, as the arrow keys and the slider make them: a cell or
// two change.
const byOne = await measure(Array.from({ length: kSteps }, (_, i) => 2001 + i), true);
console.log(`steps of one year from 2000: work ${summary(byOne.work)}; next frame ${summary(byOne.frames)}`);
await page.close();
await browser.close();
