// What the page's tests and benchmark share: Debian's chromium or
// firefox-esr started headless by puppeteer-core (chromium over the DevTools
// protocol, firefox over WebDriver BiDi), the built site's file:// address,
// the console program built from the same commit, and the few page helpers
// puppeteer lacks.
//
// One run of the tests drives one browser: the one named by
// FIRST_EASTER_BROWSER ('chromium', the default, or 'firefox');
// tools/check-web runs them once in each browser that is installed.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import puppeteer from 'puppeteer-core';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export const site = path.resolve(process.env.FIRST_EASTER_SITE ?? path.join(top, 'build/web/site'));
export const program = path.resolve(
  process.env.FIRST_EASTER_PROGRAM ?? path.join(top, 'build/release/first-easter'));
// The program that prints the Easter of each Julian year as the console
// program's arithmetic gives it (tests/easter_dates.cc).
export const easterDatesProgram = path.resolve(
  process.env.FIRST_EASTER_DATES ?? path.join(top, 'build/default/easter_dates'));

// The program that prints the Paschas of a range of Gregorian years with
// their feasts (tests/paschalion_dates.cc).
export const paschalionProgram = path.resolve(
  process.env.FIRST_EASTER_PASCHALION ?? path.join(top, 'build/default/paschalion_dates'));

// The Paschas whose Gregorian dates lie in the years first to last, in date
// order, as the C++ lists them: [{ julianYear, julian, pascha, feasts,
// fastDays, western }], each date { year, month, day } (western null before
// its first year).
export function paschalionRange(first, last) {
  return execFileSync(paschalionProgram, ['range', String(first), String(last)]).toString('ascii')
    .trim().split('\n').map((line) => {
      const fields = line.split(' ');
      const date = (i) => (fields[i] === '-' ? null
        : { year: Number(fields[i]), month: Number(fields[i + 1]), day: Number(fields[i + 2]) });
      return {
        julianYear: Number(fields[0]),
        julian: date(1),
        pascha: date(4),
        feasts: Array.from({ length: 12 }, (_, f) => date(7 + 3 * f)),
        fastDays: Number(fields[43]),
        western: date(44),
      };
    });
}

// The browsers the page is tested in, and where Debian installs them.
export const browserPaths = {
  chromium: process.env.CHROMIUM ?? '/usr/bin/chromium',
  firefox: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
};

// The browser this run drives.
export const browserName = process.env.FIRST_EASTER_BROWSER ?? 'chromium';
if (!(browserName in browserPaths)) {
  throw new Error(`FIRST_EASTER_BROWSER=${browserName}: not one of ${Object.keys(browserPaths)}`);
}

// Whether a browser's program is installed here.
export function isInstalled(name) {
  try {
    fs.accessSync(browserPaths[name], fs.constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

// The page's address for a query ('?year=2000'), over file://.
export function pageUrl(query = '') {
  return pathToFileURL(path.join(site, 'index.html')).href + query;
}

// Firefox's colour scheme for web content: 0 dark, 1 light.
const kFirefoxScheme = { dark: 0, light: 1 };

// Starts the browser headless, with a fresh profile of its own (puppeteer
// makes one in a temporary folder and removes it on close) and none of its
// own traffic: no updates, reports, sync or lookups. Chromium runs as root
// here, so without its sandbox. Firefox takes its colour scheme only from a
// preference given at start-up: colorScheme ('light', the default, or
// 'dark') chooses it; chromium ignores it (openPage emulates the scheme).
// The browser returned knows its engine (browser.engine) and, in Firefox,
// its scheme (browser.colorScheme).
export async function launch(name = browserName, { colorScheme = 'light' } = {}) {
  if (name === 'firefox') {
    const browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: browserPaths.firefox,
      headless: true,
      defaultViewport: null,
      extraPrefsFirefox: {
        'layout.css.prefers-color-scheme.content-override': kFirefoxScheme[colorScheme],
        'network.captive-portal-service.enabled': false,
        'network.connectivity-service.enabled': false,
        'network.dns.disablePrefetch': true,
        'network.prefetch-next': false,
        'browser.region.network.url': '',
        'toolkit.telemetry.enabled': false,
      },
    });
    return Object.assign(browser, { engine: name, colorScheme });
  }
  const browser = await puppeteer.launch({
    browser: 'chrome',
    executablePath: browserPaths.chromium,
    headless: true,
    defaultViewport: null,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--disable-component-update'],
  });
  return Object.assign(browser, { engine: name });
}

// Firefox's second instances, one a colour scheme, started when a page first
// asks for that scheme and closed with the browser that started them.
const schemeBrowsers = new WeakMap();

async function browserFor(browser, colorScheme) {
  if (browser.engine !== 'firefox' || colorScheme === undefined || browser.colorScheme === colorScheme) {
    return browser;
  }
  let own = schemeBrowsers.get(browser);
  if (own === undefined) {
    own = new Map();
    schemeBrowsers.set(browser, own);
    const close = browser.close.bind(browser);
    browser.close = async () => {
      await Promise.all(Array.from(own.values(), async (other) => (await other).close()));
      await close();
    };
  }
  if (!own.has(colorScheme)) {
    own.set(colorScheme, launch('firefox', { colorScheme }));
  }
  return own.get(colorScheme);
}

// A phone held upright: 390 x 844 CSS pixels at 3 device pixels each, with
// touch. Chromium emulates all of it: the mobile viewport (the page's
// viewport meta tag is obeyed), touch events, navigator.maxTouchPoints 1 and
// the coarse pointer of media queries. Firefox 153 over WebDriver BiDi takes
// the size and the pixel ratio, and page.tap() delivers touch events; but
// it keeps navigator.maxTouchPoints 0, no window.ontouchstart, a fine
// pointer in media queries and a desktop viewport (no meta viewport), and
// its headless window keeps a 12 px scrollbar inside the 390 px (the
// document is 378 px wide). Tests of the phone layout should ask for the
// width, not for touch.
export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Opens the page and waits until it has drawn what its address asks for.
// options: viewport ({ width, height }, else 1200 x 1000, or `phone`),
// colorScheme ('light' or 'dark'), heldClock (true: the page's timers wait
// for advanceClock, see holdClock), languages (the browser's preferred
// languages, as navigator.languages gives them). The page's uncaught errors
// collect in
// page.pageErrors.
export async function openPage(browser, query, options = {}) {
  const owner = await browserFor(browser, options.colorScheme);
  const page = await owner.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message ?? String(error)));
  page.pageErrors = errors;
  await page.setViewport(options.viewport ?? { width: 1200, height: 1000 });
  if (options.colorScheme !== undefined && owner.engine === 'chromium') {
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: options.colorScheme }]);
  }
  if (options.heldClock) {
    await holdClock(page);
  }
  if (options.languages !== undefined) {
    await page.evaluateOnNewDocument((preferred) => {
      Object.defineProperty(navigator, 'languages', { get: () => preferred });
    }, options.languages);
  }
  await page.goto(pageUrl(query));
  await page.waitForSelector('html[data-ready="true"]');
  return page;
}

// Replaces the text of a field in one input event (and the change event
// after it), as pasting does: typing a character at a time would pass
// through every intermediate value.
export async function fill(page, selector, text) {
  await page.$eval(selector, (element, value) => {
    element.focus();
    element.value = value;
    element.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertReplacementText' }));
    element.dispatchEvent(new Event('change', { bubbles: true }));
  }, text);
}

// Keeps what the page writes to the clipboard, in order, instead of the
// clipboard. Gives a function that waits for the page's nth write and
// returns all its writes so far.
export async function keepClipboard(page) {
  await page.evaluate(() => {
    window.copied = [];
    navigator.clipboard.writeText = async (text) => { window.copied.push(text); };
  });
  return async (n) => {
    await page.waitForFunction((count) => window.copied.length === count, {}, n);
    return page.evaluate(() => window.copied);
  };
}

// Waits until `until`, a function run in the page with `args`, holds: the
// state a key, a click or a step leads to (the focused cell, the address, a
// dialog's title, the year drawn). Its error names what it waited for.
export async function waitForState(page, what, until, ...args) {
  try {
    await page.waitForFunction(until, {}, ...args);
  } catch (error) {
    throw new Error(`${what}: the page never showed ${until} ${JSON.stringify(args)}`, { cause: error });
  }
}

// Presses a key with modifiers held ('Shift+ArrowUp', 'Control+a'), then
// waits for what it does: until the key has come up again at the window
// (what its keydown does has run) and `until`, run in the page with `args`,
// holds (see waitForState). On a busy machine what a key starts can finish
// after the press has returned; the next step must not come before it.
export async function press(page, combination, until, ...args) {
  if (typeof until !== 'function') {
    throw new Error(`press(${combination}): say what the page shows once the key has done its work`);
  }
  const keys = combination.split('+');
  const key = keys.pop();
  const upBefore = await page.evaluate(() => {
    if (window.keysUp === undefined) {
      window.keysUp = 0;
      window.addEventListener('keyup', () => { window.keysUp += 1; });
    }
    return window.keysUp;
  });
  for (const modifier of keys) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of [...keys].reverse()) await page.keyboard.up(modifier);
  await waitForState(page, `${combination} up`, (count) => window.keysUp >= count, upBefore + keys.length + 1);
  await waitForState(page, `after ${combination}`, until, ...args);
}

// States to wait for, each run in the page (waitForState, press): the
// focus on the table's cell of a date (its row the day, its column the
// month), on any of the table's cells, and the field and the address holding
// a year (as text).
export function focusOnDate(day, month) {
  const cell = document.activeElement;
  return cell.tagName === 'TD' && cell.closest('#days') !== null && cell.parentElement.sectionRowIndex + 1 === day &&
    cell.cellIndex === month;
}
export function focusInTable() {
  return document.activeElement.tagName === 'TD' && document.activeElement.closest('#days') !== null;
}
export function yearShown(text) {
  return document.getElementById('year').value === text && new URL(window.location.href).searchParams.get('year') === text;
}

// Types text into the focused field a key at a time, each key waiting until
// the field holds the text so far: the field's text is selected, and the
// typing replaces it.
export async function typeText(page, text) {
  for (let end = 1; end <= text.length; end += 1) {
    await press(page, text[end - 1], (typed) => document.activeElement.value === typed, text.slice(0, end));
  }
}

// Puts the page's timers on a clock of the test's: each timer of a delay
// above zero waits until advanceClock moves the clock past its time, so
// that the page's pauses (a year resting before it is committed, a change
// announced once the changes pause) last exactly as long as the test says,
// however slow a busy machine runs the test. A timer of no delay (a turn of
// the event loop) runs as ever. Call before the page is loaded: it holds
// every page this tab loads.
export async function holdClock(page) {
  await page.evaluateOnNewDocument(() => {
    const realSet = window.setTimeout.bind(window);
    const realClear = window.clearTimeout.bind(window);
    const held = new Map(); // id: { at, callback, args }, in the order set
    let now = 0;
    let nextId = 2 ** 30; // far above the browser's own timers' ids
    window.setTimeout = (callback, delay = 0, ...args) => {
      if (typeof callback !== 'function' || !(Number(delay) > 0)) {
        return realSet(callback, delay, ...args);
      }
      nextId += 1;
      held.set(nextId, { at: now + Number(delay), callback, args });
      return nextId;
    };
    window.clearTimeout = (id) => {
      if (!held.delete(id)) {
        realClear(id);
      }
    };
    // Runs the timers due within `milliseconds`, earliest first (those due
    // together in the order set), each at its time; gives how many ran.
    window.advanceClock = (milliseconds) => {
      const end = now + milliseconds;
      let ran = 0;
      for (;;) {
        let next = null;
        for (const [id, timer] of held) {
          if (timer.at <= end && (next === null || timer.at < held.get(next).at)) {
            next = id;
          }
        }
        if (next === null) {
          break;
        }
        const { at, callback, args } = held.get(next);
        held.delete(next);
        now = at;
        ran += 1;
        try {
          callback(...args);
        } catch (error) {
          window.reportError(error);
        }
      }
      now = end;
      return ran;
    };
  });
}

// Moves a held clock (holdClock) on by `milliseconds`, running the page's
// timers that fall due; gives how many ran.
export function advanceClock(page, milliseconds) {
  return page.evaluate((ms) => window.advanceClock(ms), milliseconds);
}

// An element's text, a form control's value, an attribute.
export function textContent(page, selector) {
  return page.$eval(selector, (element) => element.textContent);
}
export function inputValue(page, selector) {
  return page.$eval(selector, (element) => element.value);
}
export function attribute(page, selector, name) {
  return page.$eval(selector, (element, n) => element.getAttribute(n), name);
}

// Everything the console program writes for a start year, as a string.
export function programOutput(startYear) {
  return execFileSync(program, [], { input: `${startYear}\n\n` }).toString('latin1');
}

// The table's lines in a whole run's output: less the year prompt and the
// closing prompt.
export function tableLinesOf(output) {
  const prompt = 'First time Easter dates after which year? ';
  const closing = 'Press "Enter" to exit!';
  if (!output.startsWith(prompt) || !output.endsWith(closing)) {
    throw new Error(`not a run that printed a table: ${output.slice(0, 200)}`);
  }
  return output.slice(prompt.length, output.length - closing.length);
}

// The Easters of the Julian years first to last, by the console program's
// arithmetic: [{ julian, year, month, day }].
export function julianEasters(first, last) {
  return execFileSync(easterDatesProgram, [String(first), String(last)]).toString('ascii')
    .trim().split('\n').map((line) => {
      const [julian, month, day, year] = line.split(' ').map(Number);
      return { julian, year, month, day };
    });
}

// The page's table: its cell texts by row, day outermost.
export function tableCells(page) {
  return page.$$eval('#days tr', (rows) => rows.map(
    (row) => Array.from(row.querySelectorAll('td'), (cell) => cell.textContent)));
}

// The console's lines for these cells: the day in a field of 3, each cell in
// a field of 6 (written whole when longer), CR LF.
export function consoleLines(cells) {
  const field = (text, width) => text.padStart(width, ' ');
  const header = ` ${Array.from({ length: 12 }, (_, m) => field(String(m + 1), 6)).join('')}\r\n`;
  return header + cells.map(
    (row, d) => `${field(String(d + 1), 3)}${row.map((text) => field(text, 6)).join('')}\r\n`).join('');
}

// The table's lines as the console program writes them for a start year.
export function programTableText(startYear) {
  return tableLinesOf(programOutput(startYear));
}

const kContentTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};

// Serves a folder over http on 127.0.0.1, with these headers on every
// answer, as a static host would. Gives { url, close }.
export async function serveFolder(folder, headers = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).replace(/^\/$/, '/index.html');
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404, headers);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kContentTypes[path.extname(file)] ?? 'text/plain', ...headers });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => { server.listen(0, '127.0.0.1', resolve); });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// Keeps the files the page offers for download instead of saving them:
// gives a function that waits for the page's nth file and returns it,
// { name, type, text }.
export async function keepDownloads(page) {
  await page.evaluate(() => {
    window.downloads = [];
    HTMLAnchorElement.prototype.click = function keep() {
      const { download, href } = this;
      window.downloads.push(fetch(href).then(async (response) => {
        const blob = await response.blob();
        return { name: download, type: blob.type, text: await blob.text() };
      }));
    };
  });
  return async (n) => {
    await page.waitForFunction((count) => window.downloads.length === count, {}, n);
    return page.evaluate(() => window.downloads.at(-1));
  };
}

// The page's own bridge over a fresh instance of the built module, in node:
// what the page reads from the module, for tests that hold the page's words
// against it.
export async function moduleBridge() {
  const { wholeBridgeOf } = await import('../src/bridge/bridge.js');
  const bytes = fs.readFileSync(path.join(site, '..', 'web', 'first-easter-module.wasm'));
  return wholeBridgeOf(new WebAssembly.Instance(new WebAssembly.Module(bytes), {}).exports);
}

// The church year's bridge over a fresh instance of its built module, in
// node: what the church year's view reads from it.
export async function churchBridge() {
  const { churchBridgeOf } = await import('../src/bridge/bridge-church.js');
  const bytes = fs.readFileSync(path.join(site, '..', 'web', 'first-easter-church-module.wasm'));
  return churchBridgeOf(new WebAssembly.Instance(new WebAssembly.Module(bytes), {}).exports);
}

// Relative luminance and contrast of CSS rgb() colours.
function luminance(rgb) {
  const [r, g, b] = rgb.match(/[0-9.]+/g).slice(0, 3).map((c) => {
    const v = Number(c) / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
export function contrast(x, y) {
  const [a, b] = [luminance(x), luminance(y)].sort((p, q) => p - q);
  return (b + 0.05) / (a + 0.05);
}
