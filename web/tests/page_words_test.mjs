// The page's words and its ways out: what each cell says and when it says it,
// a module the browser refuses, copying without a clipboard and as CSV, the
// history a year leaves, the fine slider, the focus ring, and axe's findings
// in the stale state. Years come from the console program built from the
// same commit, and the Julian year behind a cell from the program's own
// Easter arithmetic (easter_dates).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import {
  advanceClock, attribute, consoleLines, contrast, fill, focusInTable, holdClock, inputValue, julianEasters, keepClipboard,
  launch, openPage, pageUrl, press, moduleBridge, phone, programTableText, serveFolder, site, tableCells, textContent,
  typeText, waitForState, yearShown,
} from './browser.mjs';
import { kViews } from '../src/shared/views.js';

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

let browser;
let bridge;
before(async () => { browser = await launch(); bridge = await moduleBridge(); });
after(async () => { await browser?.close(); });

const kMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July',
  'August', 'September', 'October', 'November', 'December'];
const grouped = new Intl.NumberFormat('en-US');

// The page's cells, held against the console program's table first.
async function checkedCells(page, year) {
  const cells = await tableCells(page);
  assert.equal(consoleLines(cells), programTableText(year), `the table for ${year}`);
  return cells;
}

// The Julian years after a start year whose Easters fall in a table's
// years, by their Gregorian date ('day.month.year'), from the program's
// arithmetic. In the years tested a Julian year's Easter lies at most a few
// dozen years before it.
const kDrift = 100;
function julianYearsOf(start, cells) {
  const years = cells.filter((text) => text !== '').map(Number);
  const byDate = new Map();
  for (const easter of julianEasters(start + 1, Math.max(...years) + kDrift)) {
    byDate.set(`${easter.day}.${easter.month}.${easter.year}`, easter.julian);
  }
  return byDate;
}

// A year as the page writes it: below 1 with its year before Christ.
const yearText = (year) => (year < 1 ? `${1 - year} BC` : String(year));

// What a found cell must say: its year, its day in the Julian calendar (the
// module's naming of it), how far after the start year, and the Julian year
// whose Easter it is where that differs.
function expectedWords(julianYears, start, day, month, text, stale = '') {
  const year = Number(text);
  const after = year - start;
  const when = after === 0
    ? 'the start year’s own Gregorian year'
    : `${grouped.format(after)} year${after === 1 ? '' : 's'} after ${yearText(start)}`;
  const julian = julianYears.get(`${day}.${month}.${year}`);
  assert.ok(julian !== undefined, `an Easter on ${day}.${month}.${year}`);
  const easter = julian === year ? '' : `: the Easter of Julian year ${yearText(julian)}`;
  const named = bridge.programEaster(julian);
  assert.deepEqual([named.year, named.month, named.day], [year, month, day], 'the module\'s date is the cell\'s');
  const inJulian = `Julian calendar: ${named.julianDay} ${kMonths[named.julianMonth - 1]}` +
    `${named.julianYear === year ? '' : ` ${yearText(named.julianYear)}`}`;
  return `Easter first falls on ${day} ${kMonths[month - 1]} in ${yearText(year)} (${inJulian}), ${when}${easter}${stale}`;
}

// Points at every cell in turn (the page's own mouseover handler) and
// collects its words and its title.
function wordsOfEveryCell(page) {
  return page.$$eval('#days td', (cells) => cells.map((cell) => {
    cell.dispatchEvent(new MouseEvent('mouseover', { bubbles: true }));
    return {
      day: cell.parentElement.sectionRowIndex + 1,
      month: cell.cellIndex,
      words: document.getElementById('cell-description').textContent,
      title: cell.title,
      bucket: cell.dataset.bucket,
      background: getComputedStyle(cell).backgroundColor,
    };
  }));
}

// Start years whose tables hold a cell that holds the start year itself
// (-10000) and cells whose Julian year lies in another Gregorian year
// (33808, 1000000, -46700).
const kStartYears = [2000, 33808, -10000, 1000000, -46700];
// Start years whose tables between them hold every colour step: the last,
// 45,001 years and more, only far from the present (5694784).
const kColourYears = [2000, -10000, 5694784];

describe('the words for a cell', () => {
  test('name its year, its distance and its Julian year, for every cell', async () => {
    const page = await openPage(browser, '?view=table');
    let ownYear = 0;
    let otherJulian = 0;
    for (const start of kStartYears) {
      await page.goto(pageUrl(`?view=table&year=${start}`));
      await page.waitForSelector('html[data-ready="true"]');
      const cells = (await checkedCells(page, start)).flat();
      const julianYears = julianYearsOf(start, cells);
      const said = await wordsOfEveryCell(page);
      assert.equal(said.length, 372);
      for (const [i, cell] of said.entries()) {
        const where = `${start}: ${cell.day}.${cell.month}`;
        if (cells[i] === '') {
          assert.equal(cell.words, `${cell.day} ${kMonths[cell.month - 1]}: no such date`, where);
          continue;
        }
        assert.equal(cell.words, expectedWords(julianYears, start, cell.day, cell.month, cells[i]), where);
        assert.equal(cell.title, cell.words, where);
        // Every found cell has a colour, the start year's own ones too.
        assert.match(cell.bucket ?? '', /^[0-9]$/, where);
        assert.notEqual(cell.background, 'rgba(0, 0, 0, 0)', where);
        ownYear += Number(cells[i]) === start ? 1 : 0;
        otherJulian += / Julian year /.test(cell.words) ? 1 : 0;
      }
    }
    // The fixture shows what it is for.
    assert.ok(ownYear > 0, 'a cell that holds its start year');
    assert.ok(otherJulian > 0, 'cells whose Julian year differs');
    // Only the cell last pointed at keeps a title.
    assert.equal(await page.$$eval('#days td[title]', (found) => found.length), 1);
    await page.close();
  });

  test('are renewed whenever the table is drawn again', async () => {
    const page = await openPage(browser, '?view=table&year=2000');
    await page.hover('#days tr:nth-child(1) td:nth-of-type(1)');
    await waitForState(page, 'pointed', () => document.querySelector('#days tr:nth-child(1) td:nth-of-type(1)').title !== '');
    const words = () => Promise.all([textContent(page, '#cell-description'),
      attribute(page, '#days tr:nth-child(1) td:nth-of-type(1)', 'title')]);
    for (const year of [40000, -10000, 1999]) {
      await fill(page, '#year', String(year));
      const text = (await checkedCells(page, year))[0][0];
      const expected = expectedWords(julianYearsOf(year, [text]), year, 1, 1, text);
      assert.deepEqual(await words(), [expected, expected], `${year}`);
    }
    // A bad year leaves the table for 1999, and the words say so.
    await fill(page, '#year', '19x9');
    const text = (await checkedCells(page, 1999))[0][0];
    const expected = expectedWords(julianYearsOf(1999, [text]), 1999, 1, 1, text, ' (not the field’s year)');
    assert.deepEqual(await words(), [expected, expected]);
    // A step with the keyboard redraws too.
    await fill(page, '#year', '2000');
    await page.focus('#year');
    await press(page, 'ArrowUp', yearShown, '2001');
    const first = (await checkedCells(page, 2001))[0][0];
    const stepped = expectedWords(julianYearsOf(2001, [first]), 2001, 1, 1, first);
    assert.deepEqual(await words(), [stepped, stepped]);
    await page.close();
  });
});

// A copy of the built site whose index.html carries this extra head markup.
function siteWith(headMarkup) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'first-easter-site-'));
  fs.cpSync(site, folder, { recursive: true });
  const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  fs.writeFileSync(path.join(folder, 'index.html'), page.replace('<head>', `<head>\n${headMarkup}`));
  return folder;
}

const kControls = ['#year', '#year-slider', '#year-fine', '#copy', '#copy-csv'];

// What a page that could not start shows: its words, its controls off and
// no numbers.
async function failedPage(page) {
  await page.waitForSelector('html[data-ready="failed"]');
  const failure = await page.$eval('#load-failure', (p) => ({ hidden: p.hidden, text: p.textContent, role: p.getAttribute('role') }));
  assert.equal(failure.hidden, false);
  assert.equal(failure.role, 'alert');
  assert.match(failure.text, /controls stay off/);
  assert.match(failure.text, /console program first-easter prints the same tables/);
  for (const control of kControls) {
    assert.equal(await page.$eval(control, (c) => c.disabled), true, control);
  }
  assert.ok((await tableCells(page)).flat().every((text) => text === ''));
  return failure.text;
}

describe('a page that cannot run its module', () => {
  test('says so in words and keeps its controls off: no WebAssembly', async () => {
    const where = siteWith('<script>delete globalThis.WebAssembly;</script>');
    const page = await browser.newPage();
    await page.goto(`${pathToFileURL(path.join(where, 'index.html')).href}?year=2000`);
    assert.match(await failedPage(page), /did not run the page’s WebAssembly module \(.+\)\./);
    await page.close();
    fs.rmSync(where, { recursive: true });
  });

  test('a view whose script is missing says so, and the other views still work', async () => {
    const where = siteWith('');
    fs.rmSync(path.join(where, 'first-easter-drift.js'));
    const page = await browser.newPage();
    await page.goto(`${pathToFileURL(path.join(where, 'index.html')).href}?year=2000&view=drift`);
    await page.waitForSelector('html[data-ready="true"]');
    const failure = await page.$eval('#load-failure', (p) => ({ hidden: p.hidden, text: p.textContent }));
    assert.equal(failure.hidden, false);
    assert.match(failure.text, /^This part of the page could not start \(first-easter-drift\.js did not load\)/);
    await page.click('nav a[data-view="table"]');
    await page.waitForSelector('#days td:not(:empty)');
    assert.equal(consoleLines(await tableCells(page)), programTableText(2000));
    await page.close();
    fs.rmSync(where, { recursive: true });
  });

  // A static host's Content-Security-Policy, sent by a server as its header.
  const policies = [
    { policy: "script-src 'self' 'wasm-unsafe-eval'", works: true },
    { policy: "script-src 'self'", works: false },
  ];
  for (const { policy, works } of policies) {
    test(`served with ${policy}, ${works ? 'works' : 'says the browser refused its WebAssembly'}`, async () => {
      const server = await serveFolder(site, { 'Content-Security-Policy': policy });
      const page = await browser.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message ?? String(error)));
      try {
        await page.goto(`${server.url}index.html?view=table&year=2000`);
        if (works) {
          await page.waitForSelector('html[data-ready="true"]');
          assert.equal(consoleLines(await tableCells(page)), programTableText(2000));
          assert.deepEqual(errors, []);
        } else {
          assert.match(await failedPage(page),
            /^The browser refused to run the page’s WebAssembly module: the host’s Content-Security-Policy does not allow it/);
        }
      } finally {
        await page.close();
        await server.close();
      }
    });
  }

  test('with JavaScript off, a note says why there is no table', async (t) => {
    const page = await browser.newPage();
    try {
      await page.setJavaScriptEnabled(false);
    } catch (error) {
      t.skip(`this browser's driver cannot turn JavaScript off: ${error.message}`);
      await page.close();
      return;
    }
    await page.goto(pageUrl('?view=table&year=2000'));
    const text = await page.$eval('main', (main) => main.innerText);
    assert.match(text, /JavaScript is turned off: it can show none/);
    assert.match(text, /console program first-easter prints the same tables/);
    for (const control of kControls) {
      assert.equal(await page.$eval(control, (c) => c.disabled), true, control);
    }
    await page.close();
  });
});

// Reads a page's blob: address as text, as a download of it would be saved.
function blobText(page, selector) {
  return page.$eval(selector, (link) => fetch(link.href).then((response) => response.text()));
}

// Parses the CSV the page copies: rows ended by CR LF, plain fields.
function parseCsv(text) {
  assert.ok(text.endsWith('\r\n'));
  return text.slice(0, -2).split('\r\n').map((line) => line.split(','));
}

describe('copying', () => {
  test('as CSV gives a row of months and a row a day, the cells exactly', async () => {
    const page = await openPage(browser, '?view=table&year=2000');
    const copiedUpTo = await keepClipboard(page);
    const months = await page.$$eval('#table thead th[scope="col"]', (cells) => cells.map((c) => c.textContent));
    const years = [2000, 1000000, -10000, -46728, 5835142];
    for (const [i, year] of years.entries()) {
      await fill(page, '#year', String(year));
      await page.click('#copy-csv');
      const copied = await copiedUpTo(i + 1);
      assert.equal(await textContent(page, '#copy-status'), `Copied the table for ${year} as CSV.`);
      const rows = parseCsv(copied[i]);
      assert.deepEqual(rows[0], months);
      assert.equal(rows.length, 32);
      assert.deepEqual(rows.slice(1).map((row) => row[0]), Array.from({ length: 31 }, (_, d) => String(d + 1)));
      assert.ok(rows.every((row) => row.length === 13));
      const cells = rows.slice(1).map((row) => row.slice(1));
      assert.equal(consoleLines(cells), programTableText(year), `${year}`);
      assert.deepEqual(cells, await tableCells(page), `${year}: as the cells show them`);
    }
    // What a copy says belongs to its table: a step clears it, and a bad
    // year in the field leaves it (the table shown is still the one copied).
    await fill(page, '#year', 'x');
    assert.equal(await textContent(page, '#copy-status'), `Copied the table for ${years.at(-1)} as CSV.`);
    await fill(page, '#year', '2000');
    assert.equal(await textContent(page, '#copy-status'), '');
    await page.close();
  });

  // Without a clipboard (a page served over plain http has none) or when
  // the browser refuses it.
  const kNoClipboard = [
    { name: 'no clipboard', setup: () => { Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined }); } },
    { name: 'a refused clipboard', setup: () => { navigator.clipboard.writeText = () => Promise.reject(new Error('refused')); } },
  ];
  for (const { name, setup } of kNoClipboard) {
    test(`with ${name}, offers the text selected in a box and as a file`, async () => {
      const page = await openPage(browser, '?view=table&year=2000');
      await page.evaluate(setup);
      for (const [button, kind, file, expected] of [
        ['#copy', 'text', 'first-easter-2000.txt', programTableText(2000)],
        ['#copy-csv', 'CSV', 'first-easter-2000.csv', null],
      ]) {
        await page.click(button);
        await page.waitForSelector('#copy-fallback:not([hidden])');
        const box = await page.$eval('#copy-box', (b) => ({
          value: b.value, start: b.selectionStart, end: b.selectionEnd, focused: document.activeElement === b,
        }));
        const saved = await blobText(page, '#copy-download');
        if (expected !== null) {
          assert.equal(saved, expected, `${kind}: the file is the console program's text`);
        } else {
          assert.equal(consoleLines(parseCsv(saved).slice(1).map((row) => row.slice(1))), programTableText(2000));
        }
        // A text box keeps its line ends as LF.
        assert.equal(box.value, saved.replaceAll('\r\n', '\n'), kind);
        assert.deepEqual([box.start, box.end, box.focused], [0, box.value.length, true], `${kind}: all selected`);
        assert.equal(await attribute(page, '#copy-download', 'download'), file);
        assert.equal(await textContent(page, '#copy-download'), `Save it as ${file}`);
        assert.equal(await textContent(page, '#copy-box-label'), `The table for 2000 as ${kind}, selected:`);
        assert.match(await textContent(page, '#copy-status'),
          /^(Copied the table for 2000 as (text|CSV); it is also in the box below\.|Not copied: .+\. The table for 2000 is selected in the box below: copy it with Ctrl\+C \(⌘C on a Mac\), or save it as a file\.)$/);
      }
      // A step of the year: the box and the words were the table for 2000's.
      await page.click('.steps button[data-step="1"]');
      await waitForState(page, 'a step', yearShown, '2001');
      assert.equal(await textContent(page, '#copy-status'), '');
      assert.equal(await page.$eval('#copy-fallback', (f) => f.hidden), true);
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    });
  }
});

// The history entries since the page opened, and the address's year.
function historyState(page) {
  return page.evaluate(() => [window.history.length, new URL(window.location.href).searchParams.get('year')]);
}

// In the page: whether the year field has the focus with all its text
// selected, as a triple click leaves it.
function fieldSelected() {
  const field = document.getElementById('year');
  return document.activeElement === field && field.selectionStart === 0 && field.selectionEnd === field.value.length;
}

describe('history', () => {
  // These tests hold the page's clock (heldClock): a year rests, and the
  // changes pause, only when the test moves the clock on, however slowly a
  // busy machine runs them.
  test('a typed year replaces the entry the page opened on; a committed one keeps its own', async () => {
    const page = await openPage(browser, '?view=table&year=1500', { heldClock: true });
    const [opened] = await historyState(page);
    // Typed with pauses shorter than a rest: the entry the page opened on
    // follows it, and Enter commits it there.
    await page.click('#year', { count: 3 });
    await waitForState(page, 'the field selected', fieldSelected);
    for (let end = 1; end <= 4; end += 1) {
      await press(page, '1999'[end - 1], (typed) => document.activeElement.value === typed, '1999'.slice(0, end));
      await advanceClock(page, 300);
    }
    assert.deepEqual(await historyState(page), [opened, '1999']);
    await press(page, 'Enter', yearShown, '1999');
    assert.deepEqual(await historyState(page), [opened, '1999']);
    // After a commit the next year is a new entry; leaving the field commits.
    await page.click('#year', { count: 3 });
    await waitForState(page, 'the field selected', fieldSelected);
    await typeText(page, '2500');
    await press(page, 'Tab', () => document.activeElement.id !== 'year');
    assert.deepEqual(await historyState(page), [opened + 1, '2500']);
    // Steps after a commit make one entry between them, however many.
    await page.focus('#year');
    await press(page, 'ArrowUp', yearShown, '2501');
    await press(page, 'Shift+ArrowUp', yearShown, '2601');
    assert.deepEqual(await historyState(page), [opened + 2, '2601']);
    // A year that rests for a second is committed: the next step is an
    // entry of its own.
    await advanceClock(page, 1300);
    await press(page, 'ArrowUp', yearShown, '2602');
    assert.deepEqual(await historyState(page), [opened + 3, '2602']);
    for (const year of [2601, 2500, 1999]) {
      await page.goBack();
      await page.waitForFunction((y) => document.getElementById('year').value === y, {}, String(year));
      await checkedCells(page, year);
    }
    await page.close();
  });

  test('60 steps by key, then Back, leave the page', async () => {
    // The page the reader came from: the site's licence.
    const page = await browser.newPage();
    await holdClock(page);
    const cameFrom = pathToFileURL(path.join(site, 'LICENSE')).href;
    await page.goto(cameFrom);
    await page.goto(pageUrl('?year=2000'));
    await page.waitForSelector('html[data-ready="true"]');
    await page.focus('#year');
    for (let i = 0; i < 60; i += 1) {
      await press(page, 'ArrowUp', yearShown, String(2001 + i));
    }
    assert.equal(await page.evaluate(() => new URL(window.location.href).searchParams.get('year')), '2060');
    // (Firefox's driver learns of a Back late: the document says where it is.)
    await page.evaluate(() => { window.history.back(); });
    await page.waitForFunction((url) => window.location.href === url, {}, cameFrom);
    await page.close();
  });

  test('a slider\'s drag replaces the entry; it is committed once it rests', async () => {
    const page = await openPage(browser, '?view=table&year=2000', { heldClock: true });
    for (const slider of ['#year-fine', '#year-slider']) {
      const [before, from] = await historyState(page);
      const box = await (await page.$(slider)).boundingBox();
      const y = box.y + box.height / 2;
      await page.mouse.move(box.x + box.width / 2, y);
      await page.mouse.down();
      for (let step = 1; step <= 5; step += 1) {
        await page.mouse.move(box.x + box.width / 2 + 30 * step, y);
      }
      await page.mouse.up();
      // Released where it stopped: the field and the address hold its year.
      await waitForState(page, `${slider} released`, (control) => {
        const { value } = document.querySelector(control);
        return document.getElementById('year').value === value && new URL(window.location.href).searchParams.get('year') === value;
      }, slider);
      const [length, year] = await historyState(page);
      // The first drag replaces the entry the page opened on; the second,
      // after the first has rested, adds one.
      assert.equal(length, slider === '#year-fine' ? before : before + 1, slider);
      assert.notEqual(year, from, `${slider} moved the year`);
      assert.equal(await inputValue(page, '#year'), year);
      await checkedCells(page, Number(year));
      await advanceClock(page, 1300);
    }
    await page.close();
  });
});

describe('the fine slider', () => {
  test('spans the years around the field\'s year, within the sound range', async () => {
    const page = await openPage(browser, '?view=table&year=2000');
    const first = Number(await attribute(page, '#year-slider', 'min'));
    const last = Number(await attribute(page, '#year-slider', 'max'));
    for (const year of [2000, first, first + 10, last, -10000]) {
      await fill(page, '#year', String(year));
      const fine = await page.$eval('#year-fine', (s) => ({
        min: Number(s.min), max: Number(s.max), value: Number(s.value), width: s.getBoundingClientRect().width,
      }));
      assert.equal(fine.value, year);
      assert.equal(fine.min, Math.max(first, year - 250), `${year}`);
      assert.equal(fine.max, Math.min(last, year + 250), `${year}`);
      // About a year a pixel, where the coarse slider moves thousands.
      assert.ok((fine.max - fine.min) / fine.width < 1.5, `${year}: ${fine.max - fine.min} years on ${fine.width} px`);
      assert.equal(await textContent(page, '#year-fine-min'), String(fine.min));
      assert.equal(await textContent(page, '#year-fine-max'), String(fine.max));
    }
    // Its keys step as the other slider's do.
    await fill(page, '#year', '2000');
    for (const [key, year] of [['ArrowRight', 2001], ['Shift+ArrowRight', 2101], ['ArrowDown', 2100], ['Shift+ArrowLeft', 2000]]) {
      await page.focus('#year-fine');
      await press(page, key, yearShown, String(year));
      assert.equal(await inputValue(page, '#year'), String(year), key);
      await checkedCells(page, year);
    }
    await page.close();
  });
});

describe('accessibility', () => {
  test('axe finds nothing serious in any view, on a phone and a desktop, light and dark, every details open', async () => {
    for (const viewport of [phone, { width: 1200, height: 1000 }]) {
      for (const colorScheme of ['light', 'dark']) {
        for (const view of Object.keys(kViews)) {
          const page = await openPage(browser, `?year=2027&view=${view}`, { viewport, colorScheme });
          if (view === 'church') {
            // Its grids are drawn once its own module has compiled.
            await page.waitForSelector('#church-year[data-year="2027"]');
          }
          await page.$$eval('details', (all) => all.forEach((details) => { details.open = true; }));
          await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
          await page.evaluate(axeSource);
          const { violations } = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
          const serious = violations.filter(({ impact }) => impact === 'serious' || impact === 'critical')
            .map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
          assert.deepEqual(serious, [], `${viewport.width} px, ${colorScheme}, ${view}`);
          await page.close();
        }
      }
    }
  });

  test('the focus ring keeps 3:1 on every cell colour, in light and dark', async () => {
    for (const colorScheme of ['light', 'dark']) {
      const page = await openPage(browser, '?view=table&year=2000', { colorScheme });
      const seen = new Set();
      for (const start of kColourYears) {
        await fill(page, '#year', String(start));
        // Into the table by keyboard, so that focus is shown as it is to a
        // keyboard user; then every cell in turn.
        await page.focus('#year-fine');
        await press(page, 'Tab', focusInTable);
        const rings = await page.$$eval('#days td', (cells) => cells.map((cell) => {
          cell.focus();
          const style = getComputedStyle(cell);
          return {
            visible: cell.matches(':focus-visible'),
            kind: cell.dataset.bucket ?? (cell.classList.contains('impossible') ? 'impossible' : 'none'),
            ring: style.outlineColor,
            ringWidth: parseFloat(style.outlineWidth),
            ringStyle: style.outlineStyle,
            halo: style.boxShadow,
            // A hatched cell's colours are its stripes'.
            colours: style.backgroundImage === 'none'
              ? [style.backgroundColor]
              : style.backgroundImage.match(/rgba?\([^)]*\)/g),
          };
        }));
        for (const ring of rings) {
          const where = `${colorScheme} ${start} ${ring.kind}`;
          assert.ok(ring.visible, where);
          assert.equal(ring.ringStyle, 'solid', where);
          assert.ok(ring.ringWidth >= 2, where);
          const halo = ring.halo.match(/rgba?\([^)]*\)/)[0];
          for (const colour of [...ring.colours, halo]) {
            assert.ok(contrast(ring.ring, colour) >= 3,
              `${where}: ring ${ring.ring} on ${colour}: ${contrast(ring.ring, colour).toFixed(2)}:1`);
          }
          seen.add(ring.kind);
        }
      }
      assert.deepEqual([...seen].sort(), ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'impossible']);
      await page.close();
    }
  });

  test('a stale table keeps its colours and 4.5:1, and axe finds nothing', async () => {
    for (const colorScheme of ['light', 'dark']) {
      const page = await openPage(browser, '?view=table&year=2000', { colorScheme });
      await page.evaluate(() => { Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined }); });
      await page.click('#copy');
      await page.waitForSelector('#copy-fallback:not([hidden])');
      await page.hover('#days tr:nth-child(1) td:nth-of-type(1)');
      await waitForState(page, 'pointed', () => document.querySelector('#days tr:nth-child(1) td:nth-of-type(1)').matches(':hover'));
      const fresh = await page.$$eval('#days td', (cells) => cells.map((c) => getComputedStyle(c).backgroundColor));
      await fill(page, '#year', '20x0');
      assert.ok(await page.$eval('#table', (t) => t.classList.contains('stale')));
      await page.evaluate(axeSource);
      const { violations } = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
      assert.deepEqual(violations.map((v) => ({ id: v.id, nodes: v.nodes.map((n) => n.target.join(' ')) })), [],
        colorScheme);
      const cells = await page.$$eval('#days td', (found) => found.map((cell) => {
        let opacity = 1;
        for (let e = cell; e !== null; e = e.parentElement) {
          opacity *= Number(getComputedStyle(e).opacity);
        }
        const style = getComputedStyle(cell);
        return { opacity, color: style.color, background: style.backgroundColor, found: cell.dataset.bucket !== undefined };
      }));
      assert.deepEqual(cells.map((c) => c.background), fresh, `${colorScheme}: the colours stay`);
      for (const cell of cells) {
        assert.equal(cell.opacity, 1);
        if (cell.found) {
          assert.ok(contrast(cell.color, cell.background) >= 4.5, `${colorScheme}: ${cell.color} on ${cell.background}`);
        }
      }
      // The stale state is marked by more than colour: a dashed border.
      assert.equal(await page.$eval('.table-frame', (t) => getComputedStyle(t).outlineStyle), 'dashed');
      await page.close();
    }
  });

  test('a message about the field is announced politely, once the typing pauses', async () => {
    const page = await openPage(browser, '?view=table&year=2000');
    assert.equal(await attribute(page, '#year-message', 'role'), null);
    assert.equal(await attribute(page, '#year-message', 'aria-live'), null);
    assert.equal(await attribute(page, '#year-announcement', 'aria-live'), 'polite');
    // Keystrokes in one go, with no time for a pause between them.
    await page.evaluate(() => {
      const field = document.getElementById('year');
      const region = document.getElementById('year-announcement');
      window.announced = [];
      // One entry a change of the region.
      new MutationObserver((records) => window.announced.push(...records.map(() => region.textContent)))
        .observe(region, { childList: true, characterData: true, subtree: true });
      for (const text of ['2', '2x', '2x0', '$', '$Z']) {
        field.value = text;
        field.dispatchEvent(new InputEvent('input', { bubbles: true }));
      }
    });
    const message = await textContent(page, '#year-message');
    assert.match(message, /^“\$Z” is no year/, 'the last keystroke\'s message');
    await page.waitForFunction(() => window.announced.length > 0);
    assert.deepEqual(await page.evaluate(() => window.announced), [message]);
    await page.close();
  });

  // Collects every change inside the page's live regions from now on, as
  // [the region's id, its text], in window.heard.
  async function listenToLiveRegions(page) {
    await page.evaluate(() => {
      window.heard = [];
      const live = '[aria-live], [role="status"], [role="alert"], [role="log"]';
      new MutationObserver((records) => {
        for (const record of records) {
          const target = record.target.nodeType === Node.ELEMENT_NODE ? record.target : record.target.parentElement;
          const region = target?.closest(live);
          if (region) window.heard.push([region.id, region.textContent]);
        }
      }).observe(document.body, { childList: true, characterData: true, subtree: true, attributes: true, attributeFilter: ['hidden'] });
    });
  }

  // The page's clock is held (heldClock) in these two: the typing pauses
  // when the test moves the clock on, and only then.
  test('a change of year is heard once, after typing or dragging pauses', async () => {
    const page = await openPage(browser, '?year=2000', { heldClock: true });
    await listenToLiveRegions(page);
    // Typed a key at a time, as a person types.
    await page.$eval('#year', (field) => { field.focus(); field.select(); });
    await typeText(page, '1453');
    assert.equal(await inputValue(page, '#year'), '1453');
    const easter = await textContent(page, '#easter-this-year');
    // A second's pause: heard; 1.5 s more, and nothing else is.
    await advanceClock(page, 1000);
    await page.waitForFunction(() => window.heard.length > 0);
    await advanceClock(page, 1500);
    assert.deepEqual(await page.evaluate(() => window.heard), [['year-announcement', `Pascha in 1453: ${easter}`]]);
    // Twenty steps of the fine slider in a row, in the table's view; then
    // the Pascha view names what was heard.
    await page.click('nav a[data-view="table"]');
    await page.waitForSelector('#days td:not(:empty)');
    await page.evaluate(() => { window.heard = []; });
    await page.focus('#year-fine');
    for (let i = 0; i < 20; i += 1) {
      await press(page, 'ArrowRight', yearShown, String(1454 + i));
    }
    assert.equal(await inputValue(page, '#year'), '1473');
    await advanceClock(page, 1000);
    await page.waitForFunction(() => window.heard.length > 0);
    await advanceClock(page, 1500);
    await page.click('nav a[data-view="pascha"]');
    await page.waitForFunction(() => document.getElementById('easters-title').textContent === 'Pascha in 1473');
    assert.deepEqual(await page.evaluate(() => window.heard),
      [['year-announcement', `Pascha in 1473: ${await textContent(page, '#easter-this-year')}`]]);
    await page.close();
  });

  test('pointing at cells shows their words and announces nothing; a focused cell is described once', async () => {
    const page = await openPage(browser, '?view=table&year=2000', { heldClock: true });
    await listenToLiveRegions(page);
    for (let month = 1; month <= 10; month += 1) {
      await page.hover(`#days tr:nth-child(5) td:nth-of-type(${month})`);
      await waitForState(page, `5.${month} pointed`,
        (m) => document.querySelector(`#days tr:nth-child(5) td:nth-of-type(${m})`).title !== '', month);
    }
    const pointed = await page.$eval('#days tr:nth-child(5) td:nth-of-type(10)', (cell) => cell.title);
    assert.match(pointed, /^Easter first falls on 5 October in /);
    assert.equal(await textContent(page, '#cell-description'), pointed);
    // Focused: the paragraph describes the cell, and no title repeats it.
    await page.focus('#days tr:nth-child(1) td:nth-of-type(1)');
    const focused = await page.$eval('#days tr:nth-child(1) td:nth-of-type(1)', (cell) => ({
      title: cell.getAttribute('title'),
      describedBy: cell.getAttribute('aria-describedby'),
      description: document.getElementById(cell.getAttribute('aria-describedby'))?.textContent,
    }));
    assert.deepEqual(focused, {
      title: null, describedBy: 'cell-description', description: await textContent(page, '#cell-description'),
    });
    assert.match(focused.description, /^Easter first falls on 1 January in 33809/);
    // A second passes: nothing is announced.
    await advanceClock(page, 1000);
    assert.deepEqual(await page.evaluate(() => window.heard), []);
    await page.close();
  });
});
