// The page in a real browser (Debian's chromium or firefox-esr, headless: the
// one FIRST_EASTER_BROWSER names), opened from its file:// address as a user
// opens the unpacked folder. Its tables are held
// against the console program built from the same commit.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  attribute, browserName, consoleLines, fill, focusInTable, focusOnDate, inputValue, keepClipboard, launch, moduleBridge,
  openPage, pageUrl, phone, press, programTableText, site, tableCells, textContent, waitForState, yearShown,
} from './browser.mjs';
import { kLanguages, languageFile } from '../src/shared/language.js';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The year in the page's address, as the page itself sees it (the driver's
// page.url() may learn of a history entry only later).
function addressYear(page) {
  return page.evaluate(() => new URL(window.location.href).searchParams.get('year'));
}

const kStartYears = [-46728, 5835142, -1, -20000, 1999, 2000, 1234567];

describe('the table', () => {
  test('equals the console program\'s table, cell for cell', async () => {
    const page = await openPage(browser, '?view=table');
    for (const year of kStartYears) {
      await page.goto(pageUrl(`?view=table&year=${year}`));
      await page.waitForSelector('html[data-ready="true"]');
      const cells = await tableCells(page);
      assert.equal(cells.length, 31);
      assert.ok(cells.every((row) => row.length === 12));
      assert.ok(cells.flat().every((text) => /^(-?[0-9]+)?$/.test(text)), `${year}: only years`);
      assert.equal(consoleLines(cells), programTableText(year), `start year ${year}`);
      // The six dates that do not exist are empty and marked so.
      const impossible = await page.$$eval('#days td.impossible',
        (found) => found.map((cell) => `${cell.parentElement.sectionRowIndex + 1}.${cell.cellIndex}:${cell.textContent}`));
      assert.deepEqual(impossible.sort(), ['30.2:', '31.11:', '31.2:', '31.4:', '31.6:', '31.9:']);
    }
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('names its months and days in header cells', async () => {
    const page = await openPage(browser, '?view=table&year=2000');
    const months = await page.$$eval('#table thead th[scope="col"]', (cells) => cells.map((c) => c.textContent));
    assert.deepEqual(months.slice(1), ['January', 'February', 'March', 'April', 'May', 'June',
      'July', 'August', 'September', 'October', 'November', 'December']);
    const days = await page.$$eval('#days th[scope="row"]', (cells) => cells.map((c) => c.textContent));
    assert.deepEqual(days, Array.from({ length: 31 }, (_, d) => String(d + 1)));
    await page.close();
  });

  test('says a cell in words when pointed at or focused', async () => {
    const page = await openPage(browser, '?view=table&year=2000');
    await page.hover('#days tr:nth-child(1) td:nth-of-type(1)');
    await waitForState(page, 'pointed', () => document.querySelector('#days tr:nth-child(1) td:nth-of-type(1)').title !== '');
    assert.equal(await textContent(page, '#cell-description'),
      'Easter first falls on 1 January in 33809 (Julian calendar: 24 April 33808), 31,809 years after 2000: ' +
      'the Easter of Julian year 33808');
    // Keyboard alone: the table is one tab stop, arrow keys move within it.
    // The pointer leaves the table first: a browser may point it at another
    // cell as the page scrolls under it (Firefox does).
    await page.mouse.move(0, 0);
    await waitForState(page, 'the pointer gone', () => document.querySelector('#days td:hover') === null);
    await page.focus('#year-fine');
    await press(page, 'Tab', focusInTable);
    await press(page, 'ArrowRight', focusOnDate, 1, 2);
    await press(page, 'ArrowDown', focusOnDate, 2, 2);
    assert.match(await textContent(page, '#cell-description'),
      /^Easter first falls on 2 February in 37913 \(Julian calendar: \d+ \w+ 37912\), 35,913 years after 2000: the Easter of Julian year 37912$/);
    for (let day = 2; day < 30; day += 1) {
      await press(page, 'ArrowDown', focusOnDate, day + 1, 2);
    }
    assert.equal(await textContent(page, '#cell-description'), '30 February: no such date');
    await page.close();
  });

  test('keeps every year legible on its colour, in light and dark', async () => {
    for (const colorScheme of ['light', 'dark']) {
      const page = await openPage(browser, '?view=table&year=2000', { colorScheme });
      assert.ok(await page.evaluate((s) => matchMedia(`(prefers-color-scheme: ${s})`).matches, colorScheme),
        `the page sees the ${colorScheme} scheme`);
      const ratios = await page.$$eval('#legend li, #days td[data-bucket]', (elements) => {
        const luminance = (rgb) => {
          const [r, g, b] = rgb.match(/[0-9.]+/g).slice(0, 3).map((c) => {
            const v = Number(c) / 255;
            return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
          });
          return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        return elements.map((element) => {
          const style = getComputedStyle(element);
          const [a, b] = [luminance(style.color), luminance(style.backgroundColor)].sort();
          return { text: element.textContent, ratio: (b + 0.05) / (a + 0.05) };
        });
      });
      assert.ok(ratios.length > 300);
      const poor = ratios.filter((r) => r.ratio < 4.5);
      assert.deepEqual(poor, [], colorScheme);
      const buckets = await page.$$eval('#days td[data-bucket]',
        (cells) => new Set(cells.map((c) => getComputedStyle(c).backgroundColor)).size);
      assert.ok(buckets >= 9, `${buckets} colours for 2000`);
      await page.close();
    }
  });
});

describe('the legend', () => {
  // Each legend item's range, as it reads: "5,001 to 10,000", "45,001 and
  // more".
  function ranges(texts) {
    return texts.map((text) => {
      const [from, to] = text.replaceAll(',', '').match(/^(\d+) (?:to (\d+)|and more)$/).slice(1);
      return { from: Number(from), to: to === undefined ? Infinity : Number(to) };
    });
  }

  test('names the colour of every cell by its years after the start year', async () => {
    const page = await openPage(browser, '?view=table');
    // Near the present, far from it, where a cell holds the start year
    // itself, and at the walk's last start years.
    for (const start of [2000, -46728, -20000, 5835142]) {
      await fill(page, '#year', String(start));
      const legend = await page.$$eval('#legend li', (items) => items.map((item) => ({
        text: item.textContent, bucket: item.dataset.bucket, background: getComputedStyle(item).backgroundColor,
      })));
      assert.deepEqual(legend.map((item) => item.bucket), Array.from({ length: 10 }, (_, i) => String(i)));
      const range = ranges(legend.map((item) => item.text));
      // The ranges follow each other with neither gap nor overlap.
      range.forEach((r, i) => assert.equal(r.from, i === 0 ? 0 : range[i - 1].to + 1, legend[i].text));
      const cells = await page.$$eval('#days td[data-bucket]', (found) => found.map((cell) => ({
        year: Number(cell.textContent), bucket: Number(cell.dataset.bucket),
        background: getComputedStyle(cell).backgroundColor,
      })));
      assert.equal(cells.length, 366, `${start}`);
      for (const cell of cells) {
        const after = cell.year - start;
        const { from, to } = range[cell.bucket];
        assert.ok(after >= from && after <= to, `${start}: ${cell.year} in "${legend[cell.bucket].text}"`);
        assert.equal(cell.background, legend[cell.bucket].background);
      }
    }
    await page.close();
  });
});

describe('copy as text', () => {
  test('puts the console program\'s table lines on the clipboard', async () => {
    const page = await openPage(browser, '?view=table&year=2000');
    const copiedUpTo = await keepClipboard(page);
    const years = [2000, 1234567, -46728];
    for (const [i, year] of years.entries()) {
      await fill(page, '#year', String(year));
      await page.click('#copy');
      await copiedUpTo(i + 1);
      assert.match(await textContent(page, '#copy-status'), new RegExp(`table for ${year}`));
    }
    assert.deepEqual(await copiedUpTo(years.length), years.map(programTableText));
    await page.close();
  });
});

// Bad input: the message at the field, and never a wrong number.
const kBadInput = [
  { text: '2000abc', message: '“2000abc” is no year: its 5th character, “a”, is no decimal digit.' },
  { text: '$7G0', message: '“$7G0” is no year: its 3rd character, “G”, is no hexadecimal digit.' },
  { text: '%102', message: '“%102” is no year: its 4th character, “2”, is no binary digit.' },
  { text: '20ä0', message: '“20ä0” is no year: its 3rd character, “ä”, is no decimal digit.' },
  { text: '2147483648', message: '“2147483648” is no year: at its 10th character the number grows past 32 bits.' },
  { text: '-', message: '“-” is no year: it ends before its first digit.' },
  { text: '2147483647', message: '2147483647 lies outside the years whose Paschas the page lists: ' +
    '-2,147,483,647 to 2,147,483,646.' },
  { text: '-2147483648', message: '-2147483648 lies outside the years whose Paschas the page lists: ' +
    '-2,147,483,647 to 2,147,483,646.' },
  { text: '$FFFFFFFF', message: '-1' },
  // Years as the page itself writes them, with their thousands grouped: the
  // console's reading, and how to write them.
  { text: '5,835,142', message: '“5,835,142” is no year: its 2nd character, “,”, is no decimal digit. ' +
    'A year is written without separators: 5835142.' },
  { text: '-2,000', message: '“-2,000” is no year: its 3rd character, “,”, is no decimal digit. ' +
    'A year is written without separators: -2000.' },
  { text: '2.000', message: '“2.000” is no year: its 2nd character, “.”, is no decimal digit. ' +
    'A year is written without separators: 2000.' },
  // Not a grouped number: no advice.
  { text: '20,00', message: '“20,00” is no year: its 3rd character, “,”, is no decimal digit.' },
  { text: '   ', message: 'Type a year.' },
];

describe('bad input', () => {
  test('each kind gives its message, and the last good table stays marked', async () => {
    const page = await openPage(browser, '?view=table&year=1999');
    const good = await tableCells(page);
    for (const { text, message } of kBadInput) {
      await fill(page, '#year', '1999');
      await fill(page, '#year', text);
      if (message === '-1') {
        // A form the console accepts: $FFFFFFFF is -1.
        assert.equal(await textContent(page, '#year-message'), '');
        assert.equal(consoleLines(await tableCells(page)), programTableText(-1));
        continue;
      }
      assert.equal(await textContent(page, '#year-message'), message, text);
      assert.equal(await attribute(page, '#year', 'aria-invalid'), 'true');
      assert.deepEqual(await tableCells(page), good, `${text}: the table for 1999 stays`);
      assert.ok(await page.$eval('#table', (t) => t.classList.contains('stale')));
      assert.match(await textContent(page, '#table-state'), /still the table for 1999: not for the year in the field/);
      assert.ok(await page.$eval('#copy', (b) => b.disabled));
    }
    // The Pascha view, opened while the field holds no year, shows the last
    // good year's Paschas, marked as the table is.
    await page.click('nav a[data-view="pascha"]');
    await page.waitForFunction(() => document.documentElement.dataset.view === 'pascha');
    assert.equal(await textContent(page, '#easters-title'), 'Pascha in 1999');
    assert.equal(await textContent(page, '#easters-state'), ' (still the Paschas of 1999: not for the year in the field)');
    assert.equal(await page.$eval('#easters', (e) => getComputedStyle(e).outlineStyle), 'dashed');
    await page.click('nav a[data-view="table"]');
    await page.waitForFunction(() => document.documentElement.dataset.view === 'table');
    // The forms the console accepts for 2000 give its table.
    for (const text of ['2000', '+2000', '$7D0', '%11111010000', '  2000', '2000 and more']) {
      await fill(page, '#year', text);
      assert.equal(await textContent(page, '#year-message'), '', text);
      assert.equal(consoleLines(await tableCells(page)), programTableText(2000), text);
      assert.ok(!(await page.$eval('#table', (t) => t.classList.contains('stale'))));
      assert.equal(await textContent(page, '#table-state'), '');
    }
    await page.close();
  });

  test('a bad year in the address shows the message and no numbers', async () => {
    for (const [query, message, state] of [
      ['?view=table&year=abc', '“abc” is no year: its 1st character, “a”, is no decimal digit.', ''],
      ['?view=table&year=2147483647', '2147483647 lies outside the years whose Paschas the page lists: ' +
        '-2,147,483,647 to 2,147,483,646.', ''],
      ['?view=table&year=', 'Type a year.', ''],
      // A year of the Paschalion that no walk starts from.
      ['?view=table&year=9999999', '', 'No table starts from 9999999: the walk starts only from 46729 BC to ' +
        '5,835,142 (the console program takes the same years). The Pascha view covers 9999999.'],
    ]) {
      const page = await openPage(browser, query);
      assert.equal(await textContent(page, '#year-message'), message, query);
      assert.equal(await textContent(page, '#table-state'), state, query);
      const cells = (await tableCells(page)).flat();
      assert.equal(cells.length, 372);
      assert.ok(cells.every((text) => text === ''), `${query}: no numbers`);
      await page.close();
    }
  });
});

describe('stepping the year', () => {
  test('slider and arrow keys step it, and the table follows', async () => {
    const page = await openPage(browser, '?view=table&year=2000');
    const steps = [
      ['#year', 'ArrowUp', 2001],
      ['#year', 'Shift+ArrowUp', 2101],
      ['#year', 'ArrowDown', 2100],
      ['#year', 'Shift+ArrowDown', 2000],
      ['#year-slider', 'ArrowRight', 2001],
      ['#year-slider', 'Shift+ArrowLeft', 1901],
      ['#year-slider', 'ArrowLeft', 1900],
      ['#year-slider', 'Shift+ArrowRight', 2000],
    ];
    for (const [control, key, year] of steps) {
      await page.focus(control);
      await press(page, key, yearShown, String(year));
      assert.equal(await inputValue(page, '#year'), String(year), `${control} ${key}`);
      assert.equal(await inputValue(page, '#year-slider'), String(year));
      assert.equal(consoleLines(await tableCells(page)), programTableText(year), `${year}`);
      assert.equal(await addressYear(page), String(year));
    }
    // The slider spans the sound range and stops at its ends.
    assert.equal(await attribute(page, '#year-slider', 'min'), '-46728');
    assert.equal(await attribute(page, '#year-slider', 'max'), '5835142');
    await fill(page, '#year-slider', '5835142');
    await page.focus('#year-slider');
    await press(page, 'Shift+ArrowRight', yearShown, '5835142');
    assert.equal(await inputValue(page, '#year'), '5835142');
    assert.equal(consoleLines(await tableCells(page)), programTableText(5835142));
    await page.close();
  });

  test('the address follows the year, and back and forward go through it', async () => {
    const page = await openPage(browser, '?view=table&year=1999');
    // The first committed year takes the entry the page opened on; the
    // next is an entry of its own.
    await fill(page, '#year', '2500');
    assert.equal(await addressYear(page), '2500');
    await fill(page, '#year', '-300');
    assert.equal(await addressYear(page), '-300');
    for (const [move, year] of [['goBack', 2500], ['goForward', -300], ['goBack', 2500], ['goForward', -300]]) {
      await page[move]();
      await page.waitForFunction((y) => document.getElementById('year').value === y, {}, String(year));
      assert.equal(consoleLines(await tableCells(page)), programTableText(year), `${move} to ${year}`);
    }
    // A fresh page from the address shows the same table.
    const linked = await openPage(browser, await page.evaluate(() => window.location.search));
    assert.equal(await inputValue(linked, '#year'), '-300');
    assert.equal(consoleLines(await tableCells(linked)), programTableText(-300));
    await linked.close();
    await page.close();
  });
});

describe('the site', () => {
  test('is index.html, its script and stylesheet, the licence and the version, the app\'s files, and works from file://', async () => {
    assert.deepEqual(fs.readdirSync(site).sort(), ['LICENSE', 'VERSION', 'first-easter-app.js', 'first-easter-church.css', 'first-easter-church.js', 'first-easter-drift.js',
      'first-easter-icon-192.png', 'first-easter-icon-512.png', 'first-easter-icon-maskable.png', 'first-easter-icon.svg', 'first-easter-keep.js',
      ...Object.keys(kLanguages).filter((code) => code !== 'en').map(languageFile).sort(),
      'first-easter-table.js', 'first-easter-worker.js', 'first-easter.js', 'index.html', 'manifest.webmanifest', 'style.css']);
    const page = await openPage(browser, '?view=table');
    // The page names the version the site carries.
    assert.equal(await page.$eval('#version', (span) => span.textContent.replace(/\s+/g, ' ')),
      fs.readFileSync(path.join(site, 'VERSION'), 'utf8').trim());
    assert.ok(page.url().startsWith('file://'));
    // No year in the address: the year of the next Pascha from today.
    const today = new Date();
    const { year } = (await moduleBridge()).nextPascha(today.getFullYear(), today.getMonth() + 1, today.getDate());
    assert.equal(await inputValue(page, '#year'), String(year));
    assert.equal(consoleLines(await tableCells(page)), programTableText(year));
    // The stylesheet applied: the impossible dates are hatched.
    assert.match(await page.$eval('#days td.impossible', (c) => getComputedStyle(c).backgroundImage),
      /repeating-linear-gradient/);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('is drawn by the browser this run names', async () => {
    // tools/check-web runs the suite once a browser: a run that drove the
    // wrong one would pass for the other.
    const page = await openPage(browser, '?view=table&year=2000');
    const agent = await page.evaluate(() => navigator.userAgent);
    assert.match(agent, browserName === 'firefox' ? / Firefox\/[0-9]/ : /Chrome\/[0-9]/);
    assert.doesNotMatch(agent, browserName === 'firefox' ? /Chrome/ : /Firefox/);
    await page.close();
  });

  test('a screenshot for 2000', async () => {
    // chromium's is the README's; firefox's lies beside it.
    const file = browserName === 'chromium'
      ? process.env.FIRST_EASTER_SCREENSHOT ?? path.join(site, '..', 'web.png')
      : path.join(site, '..', `web-${browserName}.png`);
    const page = await openPage(browser, '?view=table&year=2000', { viewport: { width: 1100, height: 1400 } });
    await page.hover('#days tr:nth-child(1) td:nth-of-type(1)');
    await waitForState(page, 'pointed', () => document.querySelector('#days tr:nth-child(1) td:nth-of-type(1)').title !== '');
    await page.screenshot({ path: file, fullPage: true });
    assert.ok(fs.statSync(file).size > 10000);
    await page.close();
    // And on a phone, the first screen: Pascha. "-phone" before ".png".
    const phoneFile = file.replace(/\.png$/, '-phone.png');
    const small = await openPage(browser, '?year=2027', { viewport: phone });
    await small.screenshot({ path: phoneFile });
    assert.ok(fs.statSync(phoneFile).size > 10000);
    await small.close();
    // And each drift chart: "-drift" and "-dates" before ".png".
    const charts = await openPage(browser, '?view=drift&year=2000', { viewport: { width: 900, height: 1000 } });
    const sections = await charts.$$('.chart-section');
    for (const [i, name, ready] of [[0, 'drift', '#drift-chart[data-first="-3000"]'],
      [1, 'dates', '#dates-julian[data-year="2000"]']]) {
      if (name === 'drift') {
        await charts.select('#drift-span', '10000');
      }
      await charts.waitForSelector(ready);
      const chartFile = file.replace(/\.png$/, `-${name}.png`);
      await sections[i].screenshot({ path: chartFile });
      assert.ok(fs.statSync(chartFile).size > 10000);
    }
    await charts.close();
  });
});
