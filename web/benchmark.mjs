// How fast the page is, in headless chromium and firefox-esr on this machine
// (driven by puppeteer-core, as the tests are; a browser that is not
// installed is skipped): the module's and the site's size, and what a first
// visit loads; the time from navigation to the first painted Pascha (the
// page's first view) and to the first painted table (its table's view,
// whose script the page loads first), each beside that of two other pages,
// loaded in turn with it so that all meet the same load of the machine:
// - the empty page, one inline module that only marks the page ready;
// - the finished page, the site's own page for 2000 in that view as it
//   stands once drawn, saved as plain HTML beside the stylesheet, with that
//   same module and nothing else: what painting the page costs when
//   nothing is computed, read or built;
// and the ratios of their medians. Then the time from a step of the start
// year to its painted table, over 500 start years spread over the whole
// sound range, and the walk alone in node's WebAssembly. Last, the time
// from a click on a download of the years to keep to the file offered:
// the calendar file of 100 years, every calendar file of a 5,000-year range
// (its years from 1601 to 4500) and its CSV; the church year's CSV of 100
// years on each generic calendar and in the Russian Church and the Church
// of Greece, readings included (FIRST_EASTER_MEASURE=church-csv); the
// day's view: a step of a day to the frame that shows it (day); and the
// church year's view: the draw of a year (the page's own 'church-draw'
// measure: its days from the module and the twelve grids filled) and a step
// of one year to its drawn frame, from 2027 and from 33809; and each
// language's first table beside English's (FIRST_EASTER_MEASURE=languages);
// and the church year's view stepped by the key, from the key to the paint
// by Event Timing, on a desktop's window and a phone's
// (FIRST_EASTER_MEASURE=church-keys);
// and the site served over http on 127.0.0.1 (FIRST_EASTER_MEASURE=app):
// first visits, each in a browser context of its own, to the first painted
// Pascha and table, the site's loads alternating with the baseline's, so
// that what registering the service worker costs them shows; and a second
// visit, from the worker's cache, to the first painted Pascha beside the
// same context's first visit.
// Numbers only;
// nothing here passes or fails.
//
// FIRST_EASTER_BASELINE_SITE names another build of the site (an earlier
// commit's build/web/site, copied away): it is measured in the same run,
// its loads alternating with the others, and with its own finished page,
// so that a change is measured against the same load of the machine.
//   node web/benchmark.mjs        (after cmake --build --preset web)
//   FIRST_EASTER_BROWSERS=chromium node web/benchmark.mjs
//   FIRST_EASTER_BASELINE_SITE=/tmp/old-site node web/benchmark.mjs
//   FIRST_EASTER_MEASURE=downloads node web/benchmark.mjs   (of loads,
//                                                            languages, steps,
//                                                            downloads,
//                                                            church-csv,
//                                                            church, day
//                                                            and app)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import {
  isInstalled, launch, serveFolder, site,
} from './tests/browser.mjs';
import { kLanguages, languageFile } from './src/shared/language.js';

const moduleFile = path.join(site, '..', 'web', 'first-easter-module.wasm');
const kLoads = 21;
// Each language's page is loaded this many times.
const kLanguageLoads = 11;
const kSteps = 500;
const browsers = (process.env.FIRST_EASTER_BROWSERS ?? 'chromium firefox').split(/\s+/).filter(Boolean);
const measures = (process.env.FIRST_EASTER_MEASURE ?? 'loads languages steps downloads church-csv church church-keys day app')
  .split(/\s+/)
  .filter(Boolean);

function sorted(times) {
  return [...times].sort((a, b) => a - b);
}
const median = (times) => sorted(times)[Math.floor(times.length / 2)];

function summary(times) {
  const order = sorted(times);
  const at = (q) => order[Math.min(order.length - 1, Math.floor(q * order.length))];
  return `median ${at(0.5).toFixed(2)} ms, 95th percentile ${at(0.95).toFixed(2)} ms, ` +
    `worst ${order[order.length - 1].toFixed(2)} ms`;
}

// The sites measured: this build's, and the baseline where one is named.
const sites = [{ label: 'site', folder: site }];
if (process.env.FIRST_EASTER_BASELINE_SITE) {
  sites.push({ label: 'baseline site', folder: path.resolve(process.env.FIRST_EASTER_BASELINE_SITE) });
}
const siteUrl = (folder, query = '') => pathToFileURL(path.join(folder, 'index.html')).href + query;

const wasmBytes = fs.readFileSync(moduleFile);
console.log(`module: ${wasmBytes.length} bytes`);
for (const { label, folder } of sites) {
  const files = fs.readdirSync(folder).map((name) => `${name} ${fs.statSync(path.join(folder, name)).size}`);
  const bytes = fs.readdirSync(folder).reduce((sum, name) => sum + fs.statSync(path.join(folder, name)).size, 0);
  console.log(`${label}: ${bytes} bytes (${files.join(', ')})`);
  const firstVisit = ['index.html', 'style.css', 'first-easter.js']
    .reduce((sum, name) => sum + fs.statSync(path.join(folder, name)).size, 0);
  console.log(`${label}: a first visit loads ${firstVisit} bytes (index.html, style.css, first-easter.js)`);
}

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

// The year chart's columns alone, in node, for steps of one year from 2000
// with each span at 1000 columns: asked afresh (fillPaschaBands) and from
// the tallies the module keeps for the chart (fillChartBands).
for (const span of [532, 10000, 100000, 1000000]) {
  const times = { fillPaschaBands: [], fillChartBands: [] };
  for (const name of Object.keys(times)) {
    for (let year = 2000; year <= 2000 + 100; year += 1) {
      const from = year - span / 2;
      const start = process.hrtime.bigint();
      instance.exports[name](from, from + span - 1, 1000);
      times[name].push(Number(process.hrtime.bigint() - start) / 1e6);
    }
  }
  // The first call of each counts every year: it is left out.
  console.log(`the year chart's 1000 columns in node's WebAssembly, steps of one year, ${span} years: ` +
    Object.entries(times).map(([name, t]) => `${name} ${summary(t.slice(1))}`).join('; '));
}

// The module that marks a page ready, as the site does once its table is
// drawn.
const readyModule = "<script type=\"module\">\ndocument.documentElement.dataset.ready = 'true';\n</script>\n";

// The comparison pages, each in a folder of its own, opened from file:// as
// the site is.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'first-easter-benchmark-'));
const emptyFile = path.join(folder, 'empty', 'index.html');
fs.mkdirSync(path.dirname(emptyFile));
fs.writeFileSync(emptyFile, '<!doctype html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n' +
  `<title>empty</title>\n</head>\n<body>\n${readyModule}</body>\n</html>\n`);

// A site's page for a query, once drawn.
async function openSite(browser, folder, query) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 1000 });
  await page.goto(siteUrl(folder, query));
  await page.waitForSelector('html[data-ready="true"]');
  return page;
}

// A site's page for a query as the browser holds it once drawn, without its
// scripts.
async function writeFinishedPage(browser, siteFolder, query, file) {
  const page = await openSite(browser, siteFolder, query);
  const html = await page.evaluate(() => {
    for (const script of document.querySelectorAll('script')) {
      script.remove();
    }
    delete document.documentElement.dataset.ready;
    return `<!doctype html>\n${document.documentElement.outerHTML}`;
  });
  await page.close();
  if (!html.includes('</body>')) {
    throw new Error('the drawn page has no </body>');
  }
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, html.replace('</body>', `${readyModule}</body>`));
  fs.copyFileSync(path.join(siteFolder, 'style.css'), path.join(path.dirname(file), 'style.css'));
}

// From navigation to the first frame painted after the page marked itself
// ready. The watch is set before the page's own scripts run, so that it
// sees the very frame: asked for after the load, it would wait for the
// driver's round trip as well. `then(page)`, where given, runs before the
// page closes.
async function firstPaint(browser, url, then = null) {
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
  await then?.(page);
  await page.close();
  return time;
}

async function measureLoads(browser, name) {
  const empty = { what: 'the empty page', url: pathToFileURL(emptyFile).href, times: [] };
  const pages = [empty];
  const measured = [];
  // The first view, Pascha, and the table's view; a site from before the
  // views shows both on its one page.
  const views = [['Pascha', '?year=2000'], ['table', '?year=2000&view=table']];
  for (const [i, { label, folder: siteFolder }] of sites.entries()) {
    for (const [j, [view, query]] of views.entries()) {
      const finishedFile = path.join(folder, `finished-${name}-${i}-${j}`, 'index.html');
      await writeFinishedPage(browser, siteFolder, query, finishedFile);
      const own = { what: `the ${label}, to its first painted ${view} for 2000`, url: siteUrl(siteFolder, query), times: [] };
      const finished = { what: `the ${label}'s finished page of the ${view}`, url: pathToFileURL(finishedFile).href, times: [] };
      pages.push(own, finished);
      measured.push({ label: `${label}, ${view}`, own, finished });
    }
  }
  // The pages in turn, so that all meet the same load of the machine.
  for (let i = 0; i < kLoads; i += 1) {
    for (const page of pages) {
      page.times.push(await firstPaint(browser, page.url));
    }
  }
  for (const page of pages) {
    console.log(`${name}: navigation to first paint, ${page.what} (${kLoads} loads): ${summary(page.times)}`);
  }
  const emptyTime = median(empty.times);
  for (const { label, own, finished } of measured) {
    const [ownTime, finishedTime] = [median(own.times), median(finished.times)];
    console.log(`${name}: ${label}: first paint against the empty page: median ${ownTime.toFixed(2)} ms / ` +
      `${emptyTime.toFixed(2)} ms = ${(ownTime / emptyTime).toFixed(2)} times`);
    console.log(`${name}: ${label}: its finished page against the empty page: ${(finishedTime / emptyTime).toFixed(2)} times; ` +
      `the ${label} against its finished page: ${(ownTime / finishedTime).toFixed(2)} times ` +
      `(${(ownTime - finishedTime).toFixed(2)} ms more)`);
  }
}

// The sites over http, as a host serves them: first visits in browser
// contexts of their own (no worker, no cache), the sites' loads alternating,
// to the first painted Pascha and table; then pairs of visits in one
// context, the second once the site's worker serves the page (a site
// without one is visited again at once, from what the browser keeps).
async function measureApp(browser, name) {
  const served = [];
  try {
    for (const { label, folder: siteFolder } of sites) {
      const { url, close } = await serveFolder(siteFolder);
      served.push({ label, url, close, worker: fs.existsSync(path.join(siteFolder, 'first-easter-worker.js')) });
    }
    const runs = served.flatMap(({ label, url }) => [['Pascha', '?year=2000'], ['table', '?year=2000&view=table']]
      .map(([view, query]) => ({ what: `${label} over http, first visit to its first painted ${view} for 2000`, url: `${url}${query}`, times: [] })));
    const visits = served.map(({ label, url, worker }) => ({
      label, url: `${url}?year=2000`, worker, first: [], second: [],
    }));
    const untilServed = (page) => page.waitForFunction(
      () => document.documentElement.dataset.worker === 'ready' && navigator.serviceWorker.controller !== null);
    for (let i = 0; i < kLoads; i += 1) {
      for (const run of runs) {
        const context = await browser.createBrowserContext();
        run.times.push(await firstPaint(context, run.url));
        await context.close();
      }
      for (const visit of visits) {
        const context = await browser.createBrowserContext();
        visit.first.push(await firstPaint(context, visit.url, visit.worker ? untilServed : null));
        visit.second.push(await firstPaint(context, visit.url));
        await context.close();
      }
    }
    for (const run of runs) {
      console.log(`${name}: ${run.what} (${kLoads} loads): ${summary(run.times)}`);
    }
    for (const view of ['Pascha', 'table']) {
      const [own, baseline] = runs.filter((run) => run.what.includes(`painted ${view} `));
      if (baseline !== undefined) {
        console.log(`${name}: over http, first painted ${view}: the site against the baseline site: median ` +
          `${median(own.times).toFixed(2)} ms / ${median(baseline.times).toFixed(2)} ms = ` +
          `${(median(own.times) / median(baseline.times)).toFixed(2)} times`);
      }
    }
    for (const { label, worker, first, second } of visits) {
      console.log(`${name}: ${label} over http, Pascha for 2000 (${kLoads} pairs of visits): first visit ${summary(first)}; ` +
        `second visit${worker ? ', from the worker\'s cache' : ''}: ${summary(second)}; second against first: median ` +
        `${(median(second) / median(first)).toFixed(2)} times`);
    }
  } finally {
    for (const { close } of served) {
      await close();
    }
  }
}

// Each language's first painted table for 2000 beside its finished page,
// English's too, the pages loaded in turn: what a language costs the first
// table is its time over its finished page less English's over its own.
async function measureLanguages(browser, name) {
  const measured = [];
  for (const code of Object.keys(kLanguages)) {
    const query = `?year=2000&view=table&lang=${code}`;
    const finishedFile = path.join(folder, `finished-${name}-lang-${code}`, 'index.html');
    await writeFinishedPage(browser, site, query, finishedFile);
    const bytes = code === 'en' ? 0 : fs.statSync(path.join(site, languageFile(code))).size;
    measured.push({
      code, bytes, own: { url: siteUrl(site, query), times: [] }, finished: { url: pathToFileURL(finishedFile).href, times: [] },
    });
  }
  for (let i = 0; i < kLanguageLoads; i += 1) {
    for (const { own, finished } of measured) {
      own.times.push(await firstPaint(browser, own.url));
      finished.times.push(await firstPaint(browser, finished.url));
    }
  }
  const english = median(measured[0].own.times) - median(measured[0].finished.times);
  for (const { code, bytes, own, finished } of measured) {
    const [ownTime, finishedTime] = [median(own.times), median(finished.times)];
    console.log(`${name}: the table for 2000 in ${code}${bytes === 0 ? '' : ` (its words ${bytes} bytes)`}, ` +
      `${kLanguageLoads} loads: first paint median ${ownTime.toFixed(1)} ms, its finished page ${finishedTime.toFixed(1)} ms, ` +
      `${(ownTime / finishedTime).toFixed(2)} times; over English's ${(ownTime - finishedTime - english).toFixed(1)} ms`);
  }
}

// Each step starts at the beginning of a frame, as the browser delivers
// input: its work is the page's handler and the layout it causes, and the
// next frame's start says whether the table was painted in the frame of the
// step (about one frame interval after it) or a frame was dropped.
async function measureSteps(browser, browserName, label, siteFolder) {
  const name = `${browserName}: ${label}`;
  const page = await openSite(browser, siteFolder, '?year=2000&view=table');
  const measure = (years, step, laidOut = 'days') => page.evaluate(async ({ years, step, laidOut }) => {
    const field = document.getElementById('year');
    const table = document.getElementById(laidOut);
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
  }, { years, step, laidOut });
  const idle = await measure(spread, false);
  const steps = await measure(spread, true);
  const frame = median(idle.frames);
  console.log(`${name}: frame interval, no step: ${summary(idle.frames)}`);
  console.log(`${name}: step's work, handler to laid-out table (${kSteps} start years over the range): ` +
    `${summary(steps.work)}`);
  console.log(`${name}: step to the next frame's start: ${summary(steps.frames)}`);
  const inFrame = steps.frames.filter((t) => t <= frame * 1.5).length;
  console.log(`${name}: steps painted in their own frame (next frame within 1.5 intervals): ${inFrame} of ${kSteps}`);
  console.log(`${name}: steps whose work fits 16 ms: ${steps.work.filter((t) => t <= 16).length} of ${kSteps}`);
  // Steps of one year, as the arrow keys and the slider make them: a cell or
  // two change.
  const byOne = await measure(Array.from({ length: kSteps }, (_, i) => 2001 + i), true);
  console.log(`${name}: steps of one year from 2000: work ${summary(byOne.work)}; ` +
    `next frame ${summary(byOne.frames)}`);
  // The charts are drawn at each step wherever they are laid out; in view,
  // the same far steps, then steps of one year with each span of the year
  // chart: the span's columns are the module's work.
  if (await page.$('#drift-chart') !== null) {
    // The drift's own view, where the page has views.
    if (await page.$('nav a[data-view="drift"]') !== null) {
      await page.click('nav a[data-view="drift"]');
      await page.waitForSelector('#drift-chart path.band');
    }
    await page.evaluate(() => document.getElementById('drift-chart').scrollIntoView());
    const inView = await measure(spread, true);
    const drawnInFrame = inView.frames.filter((t) => t <= frame * 1.5).length;
    console.log(`${name}: with the charts in view: step's work ${summary(inView.work)}; ` +
      `next frame ${summary(inView.frames)}; painted in their own frame: ${drawnInFrame} of ${kSteps}`);
    const spans = await page.$$eval('#drift-span option', (options) => options.map((option) => option.value));
    for (const span of spans) {
      await page.select('#drift-span', span);
      await measure([2000], true);
      const steps = await measure(Array.from({ length: kSteps }, (_, i) => 2001 + i), true);
      const inOwnFrame = steps.frames.filter((t) => t <= frame * 1.5).length;
      console.log(`${name}: steps of one year, ${span} years charted: work ${summary(steps.work)}; ` +
        `next frame ${summary(steps.frames)}; painted in their own frame: ${inOwnFrame} of ${kSteps}`);
    }
  }
  // The Pascha view with the church year's part, on each calendar: the
  // far steps and steps of one year.
  // The choice of church, or on an earlier site the choice of calendar.
  const choice = await page.$('#church') !== null ? '#church' : '#church-calendar';
  if (await page.$(choice) !== null) {
    await page.click('nav a[data-view="pascha"]');
    await page.waitForSelector('#fixed-feasts:not([hidden])');
    for (const calendar of ['old', 'new']) {
      await page.select(choice, calendar);
      await measure([2000], true, 'feasts');
      const far = await measure(spread, true, 'feasts');
      const near = await measure(Array.from({ length: kSteps }, (_, i) => 2001 + i), true, 'feasts');
      const own = (steps) => steps.frames.filter((t) => t <= frame * 1.5).length;
      console.log(`${name}: the Pascha view on the ${calendar} calendar: far steps' work ${summary(far.work)}; ` +
        `painted in their own frame: ${own(far)} of ${kSteps}; steps of one year: work ${summary(near.work)}, ` +
        `in their own frame: ${own(near)} of ${kSteps}`);
    }
  }
  await page.close();
}

// The church year's view: steps of one year, each at the start of a frame,
// to the frame in which the view has drawn the new year; the draws are the
// page's own measures of them. A site without the view is skipped.
const kChurchSteps = 100;
async function measureChurch(browser, browserName, label, siteFolder) {
  const name = `${browserName}: ${label}`;
  const page = await openSite(browser, siteFolder, '?year=2027&view=church');
  if (await page.$('#church-months') === null) {
    console.log(`${name}: no church year's view`);
    await page.close();
    return;
  }
  await page.waitForSelector('#church-year[data-year="2027"]');
  for (const from of [2027, 33809]) {
    const { draws, work, frames } = await page.evaluate(async ({ first, count }) => {
      const field = document.getElementById('year');
      const drawn = document.getElementById('church-year');
      const work = [];
      const frames = [];
      for (let year = first; year <= first + count; year += 1) {
        if (year === first + 1) {
          performance.clearMeasures('church-draw');
        }
        await new Promise(requestAnimationFrame);
        const start = performance.now();
        field.value = String(year);
        field.dispatchEvent(new Event('input'));
        drawn.getBoundingClientRect();
        work.push(performance.now() - start);
        // The next frame's start once the year is drawn: the frame that
        // painted it has ended.
        do {
          await new Promise(requestAnimationFrame);
        } while (drawn.dataset.year !== String(year));
        frames.push(performance.now() - start);
      }
      // The first is a jump to the first year, not a step.
      return {
        draws: performance.getEntriesByName('church-draw').map((entry) => entry.duration),
        work: work.slice(1),
        frames: frames.slice(1),
      };
    }, { first: from, count: kChurchSteps });
    const frame = await page.evaluate(async () => {
      const start = performance.now();
      for (let i = 0; i < 20; i += 1) {
        await new Promise(requestAnimationFrame);
      }
      return (performance.now() - start) / 20;
    });
    const inFrame = frames.filter((t) => t <= frame * 1.5).length;
    console.log(`${name}: church year, steps of one year from ${from}: draw ${summary(draws)}; ` +
      `step's work to the laid-out grids ${summary(work)}; step to the next frame's start ${summary(frames)}; ` +
      `painted in their own frame: ${inFrame} of ${frames.length}`);
  }
  await page.close();
}

// The church year's view stepped by the key: ArrowUp in the year field,
// pressed as a reader presses it, from the key to the paint that shows the
// next year, as the browser's Event Timing gives it (to 8 ms; a key under
// its 16 ms threshold gives no entry and counts as within 16 ms). On a
// desktop's window and a phone's, each site's steps in rounds alternating
// with the other sites', so that all meet the same load of the machine.
const kKeyRounds = 5;
const kKeysPerRound = 10;
async function measureChurchKeys(browser, browserName) {
  for (const [form, viewport] of [['desktop 1280 px', { width: 1280, height: 900 }],
    ['phone 390 px', { width: 390, height: 844, isMobile: true, hasTouch: true }]]) {
    const times = new Map(sites.map(({ label }) => [label, []]));
    let frame = 0;
    for (let round = 0; round < kKeyRounds; round += 1) {
      // Each round opens each site's page afresh (a page in the background
      // draws nothing), from its own year.
      const first = 2027 + round * kKeysPerRound;
      for (const { label, folder } of sites) {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        await page.goto(siteUrl(folder, `?year=${first}&view=church`));
        await page.waitForSelector(`#church-year[data-year="${first}"]`);
        await page.evaluate(() => {
          window.keyTimes = [];
          new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) {
              if (entry.name === 'keydown') {
                window.keyTimes.push(entry.duration);
              }
            }
          }).observe({ type: 'event', durationThreshold: 16 });
        });
        await page.focus('#year');
        for (let k = 1; k <= kKeysPerRound; k += 1) {
          const before = await page.evaluate(() => window.keyTimes.length);
          await page.keyboard.press('ArrowUp');
          await page.waitForFunction((year) => document.getElementById('church-year').dataset.year === year,
            {}, String(first + k));
          // The entry comes after the paint: a few frames later.
          times.get(label).push(await page.evaluate(async (count) => {
            for (let i = 0; i < 4; i += 1) {
              await new Promise(requestAnimationFrame);
            }
            return window.keyTimes.length > count ? window.keyTimes.at(-1) : 16;
          }, before));
        }
        frame = await page.evaluate(async () => {
          const start = performance.now();
          for (let i = 0; i < 20; i += 1) {
            await new Promise(requestAnimationFrame);
          }
          return (performance.now() - start) / 20;
        });
        await page.close();
      }
    }
    for (const [label, steps] of times) {
      const within = steps.filter((t) => t <= 2 * frame).length;
      console.log(`${browserName}: ${label}: church year, ${form}, the key to the painted year (Event Timing): ` +
        `${summary(steps)}; within two frames (${(2 * frame).toFixed(1)} ms): ${within} of ${steps.length}`);
    }
  }
}

// The day's view: steps of a day by its button, each at the start of a
// frame, to the frame in which the view has drawn the new day. A site
// without the view is skipped.
const kDaySteps = 100;
async function measureDay(browser, browserName, label, siteFolder) {
  const name = `${browserName}: ${label}`;
  const page = await openSite(browser, siteFolder, '?view=day&date=2027-01-01&church=russia');
  if (await page.$('#day-after') === null) {
    console.log(`${name}: no day's view`);
    await page.close();
    return;
  }
  await page.waitForSelector('#view-day[data-date="2027-01-01"]');
  const { work, frames, frame } = await page.evaluate(async (count) => {
    const view = document.getElementById('view-day');
    const button = document.getElementById('day-after');
    const work = [];
    const frames = [];
    for (let i = 0; i < count; i += 1) {
      await new Promise(requestAnimationFrame);
      const before = view.dataset.date;
      const start = performance.now();
      button.click();
      work.push(performance.now() - start);
      do {
        await new Promise(requestAnimationFrame);
      } while (view.dataset.date === before);
      frames.push(performance.now() - start);
    }
    const idle = performance.now();
    for (let i = 0; i < 20; i += 1) {
      await new Promise(requestAnimationFrame);
    }
    return { work, frames, frame: (performance.now() - idle) / 20 };
  }, kDaySteps);
  // The step draws at the next frame: painted in its own frame when the
  // frame after that starts within 2.5 intervals of the click.
  const inFrame = frames.filter((t) => t <= frame * 2.5).length;
  console.log(`${name}: day's view, steps of a day from 1 January 2027 (Russian Church): click's work ` +
    `${summary(work)}; click to the frame after the drawn day ${summary(frames)}; frame ${frame.toFixed(2)} ms; ` +
    `drawn in the next frame: ${inFrame} of ${frames.length}`);
  await page.close();
}

// From the click on a download button to the file handed to the browser,
// for each button the list gives in turn: [{ name, bytes, time }] a file.
// The page's downloads are kept, not saved.
async function timeDownloads(page, from, to, selector) {
  return page.evaluate(async ({ from, to, selector }) => {
    const offered = [];
    HTMLAnchorElement.prototype.click = function keep() {
      offered.push({ at: performance.now(), name: this.download });
    };
    const set = (id, value) => {
      const field = document.getElementById(id);
      field.value = String(value);
      field.dispatchEvent(new Event('input', { bubbles: true }));
    };
    set('range-from', from);
    set('range-to', to);
    const files = [];
    for (const button of document.querySelectorAll(selector)) {
      await new Promise(requestAnimationFrame);
      const start = performance.now();
      const count = offered.length;
      button.click();
      while (offered.length === count) {
        await new Promise((resolve) => { setTimeout(resolve, 0); });
      }
      const { at, name } = offered.at(-1);
      files.push({ name, time: at - start });
    }
    return files;
  }, { from, to, selector });
}

async function measureDownloads(browser, browserName, label, siteFolder) {
  const name = `${browserName}: ${label}`;
  const page = await openSite(browser, siteFolder, '?year=2000&view=keep');
  const kRounds = 7;
  const cases = [
    ['the calendar file of 2027 to 2126', 2027, 2126, '#range-ics-files button, #range-ics'],
    ['every calendar file of 1000 to 5999', 1000, 5999, '#range-ics-files button, #range-ics'],
    ['the CSV of 1000 to 5999', 1000, 5999, '#range-csv'],
  ];
  for (const [what, from, to, selector] of cases) {
    if (await page.$(selector) === null) {
      continue;
    }
    const times = [];
    let files = 0;
    for (let r = 0; r < kRounds; r += 1) {
      const written = await timeDownloads(page, from, to, selector);
      times.push(written.reduce((sum, file) => sum + file.time, 0));
      files = written.length;
    }
    console.log(`${name}: writing ${what} (${files} ${files === 1 ? 'file' : 'files'}, ${kRounds} rounds): ` +
      `${summary(times)}`);
  }
  await page.close();
}

// The church year's CSV of 100 years, from the click to the file offered,
// on each church calendar; the first download, which may wait for the
// church year's script and module, is timed apart.
async function measureChurchCsv(browser, browserName, label, siteFolder) {
  const name = `${browserName}: ${label}`;
  const page = await openSite(browser, siteFolder, '?year=2000&view=keep');
  if (await page.$('#range-church-csv') === null) {
    await page.close();
    return;
  }
  const kRounds = 7;
  // The generic calendars, and churches of each usage where the site has
  // the choice of church (an earlier one has a choice of calendar).
  const churches = await page.evaluate(() => Array.from(
    (document.getElementById('church') ?? document.getElementById('church-calendar')).options,
    (option) => option.value).filter((value) => ['old', 'new', 'russia', 'greece'].includes(value)));
  for (const calendar of churches) {
    await page.evaluate((value) => {
      const choice = document.getElementById('church') ?? document.getElementById('church-calendar');
      choice.value = value;
      choice.dispatchEvent(new Event('change', { bubbles: true }));
    }, calendar);
    const times = [];
    for (let r = 0; r <= kRounds; r += 1) {
      const [{ time }] = await timeDownloads(page, 2027, 2126, '#range-church-csv');
      times.push(time);
    }
    console.log(`${name}: writing the church year's CSV of 2027 to 2126, ${calendar}: first ` +
      `${times[0].toFixed(2)} ms; then (${kRounds} rounds) ${summary(times.slice(1))}`);
  }
  await page.close();
}

try {
  for (const name of browsers) {
    if (!isInstalled(name)) {
      console.log(`${name}: SKIPPED, not installed`);
      continue;
    }
    const browser = await launch(name);
    try {
      if (measures.includes('loads')) {
        await measureLoads(browser, name);
      }
      if (measures.includes('languages')) {
        await measureLanguages(browser, name);
      }
      if (measures.includes('app')) {
        await measureApp(browser, name);
      }
      if (measures.includes('church-keys')) {
        await measureChurchKeys(browser, name);
      }
      for (const { label, folder: siteFolder } of sites) {
        if (measures.includes('steps')) {
          await measureSteps(browser, name, label, siteFolder);
        }
        if (measures.includes('downloads')) {
          await measureDownloads(browser, name, label, siteFolder);
        }
        if (measures.includes('church-csv')) {
          await measureChurchCsv(browser, name, label, siteFolder);
        }
        if (measures.includes('church')) {
          await measureChurch(browser, name, label, siteFolder);
        }
        if (measures.includes('day')) {
          await measureDay(browser, name, label, siteFolder);
        }
      }
    } finally {
      await browser.close();
    }
  }
} finally {
  fs.rmSync(folder, { recursive: true });
}
