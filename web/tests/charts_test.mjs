// The drift charts: they follow the field's year, their tables and CSV
// copies hold the module's own numbers, a band through the year's end is
// drawn as its two parts, and their colours keep the page's contrast in
// light and dark.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  contrast, fill, keepClipboard, launch, moduleBridge, openPage, phone,
} from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Brings a chart into view and waits until it shows the year: a chart off
// screen is drawn only once it comes into view.
async function chartShows(page, id, year) {
  await page.$eval(`#${id}`, (svg) => svg.scrollIntoView());
  await page.waitForFunction((chart, y) => document.getElementById(chart).dataset.year === y, {}, id, String(year));
}

// Both charts, one after the other.
async function chartsShow(page, year) {
  await chartShows(page, 'drift-chart', year);
  await chartShows(page, 'dates-julian', year);
  assert.equal(await page.$eval('#dates-gregorian', (svg) => svg.dataset.year), String(year));
}

// The rows of a chart's table, opened: [[header, ...cells]].
async function tableRows(page, details) {
  await page.$eval(`#${details}`, (element) => { element.open = true; });
  return page.$$eval(`#${details} tbody tr`, (rows) => rows.map(
    (row) => Array.from(row.cells, (cell) => cell.textContent)));
}

// The painted runs of the year chart: each subpath's top and bottom.
async function paintedRuns(page) {
  const d = await page.$eval('#drift-chart path.band', (path) => path.getAttribute('d'));
  return Array.from(d.matchAll(/M(-?[\d.]+) (-?[\d.]+)h-?[\d.]+V(-?[\d.]+)/g),
    ([, , top, bottom]) => ({ top: Number(top), bottom: Number(bottom) }));
}

// A year as the page writes it, with its year before Christ below 1.
const yearText = (y) => (y < 1 ? `${y} (${1 - y} BC)` : String(y));

const kMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July',
  'August', 'September', 'October', 'November', 'December'];

describe('the drift charts', () => {
  // Near the present; far ahead, where Pascha's dates run through the
  // year's end (1 January 33809 and 17 December 33809 are both Paschas);
  // below zero.
  const kYears = [2027, 33809, -500];

  test('follow the year; their tables and copies hold the module\'s numbers', async () => {
    const bridge = await moduleBridge();
    const dateText = (index) => {
      let month = 12;
      while (bridge.monthStarts[month - 1] > index) {
        month -= 1;
      }
      return `${index - bridge.monthStarts[month - 1] + 1} ${kMonths[month - 1]}`;
    };
    const page = await openPage(browser, '?year=2000');
    const copied = await keepClipboard(page);
    let copies = 0;
    for (const year of kYears) {
      await fill(page, '#year', String(year));
      await chartsShow(page, year);
      // Pascha through the years: a row a column, the years it holds and
      // the band of dates the module gives them.
      const first = year - 266;
      const last = first + 531;
      const rows = await tableRows(page, 'drift-details');
      const columns = bridge.paschaBands(first, last, rows.length);
      assert.ok(rows.length >= 200 && rows.length <= bridge.mostColumns, `${year}: ${rows.length} columns`);
      assert.equal(rows[0][0].split(' ')[0], String(first), `${year}`);
      rows.forEach(([years, earliest, latest], i) => {
        const { fromYear, toYear } = columns[i];
        assert.equal(years, fromYear === toYear ? yearText(fromYear) : `${yearText(fromYear)} to ${yearText(toYear)}`,
          `${year}: column ${i}`);
        assert.deepEqual([earliest, latest], [dateText(columns[i].first), dateText(columns[i].last)], `${year}: ${years}`);
      });
      const summary = await page.$eval('#drift-summary', (element) => element.textContent);
      assert.match(summary, new RegExp(`^Pascha of Julian year ${year}\\b`));
      // Its Western Easter band stands only where its years reach 1583.
      assert.equal(await page.$('#drift-chart rect.western') !== null, last >= 1583, `${year}`);
      // A band through the year's end is drawn as its two parts, never as
      // a bar across the year: no painted run is taller than a third of
      // the year.
      const height = await page.$eval('#drift-chart', (svg) => svg.getBoundingClientRect().height);
      const runs = await paintedRuns(page);
      assert.ok(runs.length >= rows.length, `${year}: a run a column at least`);
      assert.ok(runs.every(({ top, bottom }) => bottom - top < height / 3), `${year}: no run across the year`);
      if (year === 33809) {
        // Over 10,000 years a column holds some ten years, and those near
        // the year's end reach both December and January.
        assert.match(summary, /across the year’s end/);
        await page.$eval('#drift-chart', (svg) => svg.scrollIntoView());
        await page.select('#drift-span', '10000');
        await page.waitForSelector(`#drift-chart[data-first="${year - 5000}"]`);
        const wide = await tableRows(page, 'drift-details');
        const wideColumns = bridge.paschaBands(year - 5000, year + 4999, wide.length);
        const wrapping = wideColumns.filter((band) => band.first > band.last);
        assert.ok(wrapping.length > 0, 'some columns run through the year\'s end');
        wrapping.forEach((band) => {
          const i = wideColumns.indexOf(band);
          assert.deepEqual(wide[i].slice(1), [dateText(band.first), dateText(band.last)]);
        });
        const wideRuns = await paintedRuns(page);
        assert.equal(wideRuns.length, wide.length + wrapping.length, 'those columns drawn in two parts');
        assert.ok(wideRuns.every(({ top, bottom }) => bottom - top < height / 3), 'no run across the year');
        await page.select('#drift-span', '532');
        await page.waitForSelector(`#drift-chart[data-first="${first}"]`);
        await page.$eval('#dates-julian', (svg) => svg.scrollIntoView());
      }

      // How often each date: the counts of the module for 532 years from
      // the year, as the copy gives them.
      const counts = bridge.paschaDateCounts(year, 532);
      await page.$eval('#dates-details', (element) => { element.open = true; });
      await page.click('#dates-copy');
      copies += 1;
      const csv = (await copied(copies)).at(-1);
      const lines = csv.split('\r\n');
      assert.equal(lines.pop(), '');
      assert.equal(lines.shift(), 'calendar,date,paschas');
      const julian = lines.filter((line) => line.startsWith('julian,'));
      assert.deepEqual(julian.map((line) => Number(line.split(',')[2])), Array.from(counts.julian), `${year}`);
      assert.equal(julian[0], `julian,03-22,${counts.julian[0]}`);
      assert.equal(julian[34], `julian,04-25,${counts.julian[34]}`);
      const gregorian = lines.filter((line) => line.startsWith('gregorian,'));
      const reached = Array.from(counts.gregorian).flatMap((count, i) => (count > 0 ? [[i, count]] : []));
      assert.equal(gregorian.length, reached.length, `${year}: a row a date reached`);
      gregorian.forEach((line, i) => assert.equal(Number(line.split(',')[2]), reached[i][1], line));
      assert.equal(lines.length, 35 + reached.length);
      // The table beside the chart says the same.
      const countRows = await tableRows(page, 'dates-details');
      assert.deepEqual(countRows.slice(0, 35).map((row) => Number(row[2])), Array.from(counts.julian));
      assert.equal(countRows[0][1], '22 March');
      assert.equal(countRows.length, lines.length);
      assert.match(await page.$eval('#dates-summary', (element) => element.textContent),
        new RegExp(`^Over the 532 Julian years ${Math.abs(year) < 1e4 ? year : year.toLocaleString('en-US')} to `));
    }
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('the whole range and the longer spans draw, and stay within the page on a phone', async () => {
    const bridge = await moduleBridge();
    const page = await openPage(browser, '?year=2027', { viewport: phone });
    await chartShows(page, 'dates-julian', 2027);
    await page.select('#dates-span', '53200');
    await page.waitForFunction(() => /^Over the 53,200 Julian years/.test(document.getElementById('dates-summary').textContent));
    await chartShows(page, 'drift-chart', 2027);
    for (const [value, first] of [['10000', -2973], ['whole', null]]) {
      await page.select('#drift-span', value);
      await page.waitForFunction((want) => document.getElementById('drift-chart').dataset.first === want, {},
        String(first ?? bridge.firstPaschaJulianYear));
    }
    const summary = await page.$eval('#drift-summary', (element) => element.textContent);
    assert.match(summary, /it falls on every date of the year\.$/);
    const layout = await page.evaluate(() => ({
      pageWidth: document.documentElement.scrollWidth,
      viewportWidth: document.documentElement.clientWidth,
      charts: Array.from(document.querySelectorAll('.chart svg'), (svg) => svg.getBoundingClientRect().right),
    }));
    assert.ok(layout.pageWidth <= layout.viewportWidth, `the page is ${layout.pageWidth} px wide`);
    assert.ok(layout.charts.every((right) => right <= layout.viewportWidth), JSON.stringify(layout));
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('keep the page\'s contrast in light and dark', async () => {
    for (const colorScheme of ['light', 'dark']) {
      const page = await openPage(browser, '?year=2027', { colorScheme });
      await chartsShow(page, 2027);
      const colours = await page.evaluate(() => {
        const page = getComputedStyle(document.body).backgroundColor;
        const style = (selector) => getComputedStyle(document.querySelector(selector));
        return {
          page,
          text: style('#drift-chart text').fill,
          band: style('#drift-chart path.band').fill,
          western: style('#drift-chart rect.western').stroke,
          mark: style('#drift-chart line.mark').stroke,
        };
      });
      assert.ok(contrast(colours.text, colours.page) >= 4.5, `${colorScheme}: text ${colours.text}`);
      for (const name of ['band', 'western', 'mark']) {
        assert.ok(contrast(colours[name], colours.page) >= 3,
          `${colorScheme}: ${name} ${colours[name]} on ${colours.page}: ${contrast(colours[name], colours.page)}`);
      }
      await page.close();
    }
  });
});
