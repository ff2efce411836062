// The drift charts: they follow the field's year, their tables and CSV
// copies hold the module's own numbers, a band through the year's end is
// drawn as its two parts, and their colours keep the page's contrast in
// light and dark. They are drawn wherever their sections are laid out:
// scrolled away, printed, after being hidden; no span draws a solid block;
// on a phone every label stays within its chart; axe finds nothing serious.
// The page is opened with the view of the charts asked for (view=drift).
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import {
  contrast, fill, keepClipboard, launch, moduleBridge, openPage, phone,
} from './browser.mjs';

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// Whether poppler-utils' pdftotext is here to read a printed page: outside
// CI a missing one is skipped and named; under CI it must be there.
const pdfReads = spawnSync('pdftotext', ['-v']).error === undefined;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Brings a chart into view and waits until it shows the year.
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
const yearText = (y) => (y < 1 ? `${1 - y} BC` : String(y));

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
    const page = await openPage(browser, '?year=2000&view=drift');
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
      assert.ok(rows[0][0].startsWith(yearText(first)), `${year}: ${rows[0][0]}`);
      rows.forEach(([years, earliest, latest], i) => {
        const { fromYear, toYear } = columns[i];
        assert.equal(years, fromYear === toYear ? yearText(fromYear) : `${yearText(fromYear)} to ${yearText(toYear)}`,
          `${year}: column ${i}`);
        assert.deepEqual([earliest, latest], [dateText(columns[i].first), dateText(columns[i].last)], `${year}: ${years}`);
      });
      const summary = await page.$eval('#drift-summary', (element) => element.textContent);
      assert.ok(summary.startsWith(`Pascha of Julian year ${yearText(year)} `), summary);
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
        new RegExp(`^Over the 532 Julian years ${year < 1 ? `${1 - year} BC`
          : year < 1e4 ? year : year.toLocaleString('en-US')} to `));
    }
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('the longer spans draw, and stay within the page on a phone', async () => {
    const page = await openPage(browser, '?year=2027&view=drift', { viewport: phone });
    await chartShows(page, 'dates-julian', 2027);
    await page.select('#dates-span', '53200');
    await page.waitForFunction(() => /^Over the 53,200 Julian years/.test(document.getElementById('dates-summary').textContent));
    await chartShows(page, 'drift-chart', 2027);
    for (const [value, first] of [['10000', -2973], ['1000000', 2027 - 500000]]) {
      await page.select('#drift-span', value);
      await page.waitForFunction((want) => document.getElementById('drift-chart').dataset.first === want, {},
        String(first));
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
      const page = await openPage(browser, '?year=2027&view=drift', { colorScheme });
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

// Texts of the charts for 2000 that no other part of the page writes: the
// second of the year chart's five years (of 1734 to 2265; the table holds
// years from 2000) and two dates the Julian histogram names, as words of
// their own.
const kChartLabels = [/\b1867\b/, /\b1 Apr\b/, /\b11 Apr\b/];

describe('the drift charts drawn wherever they are laid out', () => {
  test('a printed page shows them, and a print draws them at once at the print width', async (t) => {
    const page = await openPage(browser, '?year=2000&view=drift');
    if (!pdfReads) {
      assert.notEqual(process.env.CI, 'true', 'poppler-utils (pdftotext) is not installed');
      t.diagnostic('SKIPPED: the printed page\'s text (no pdftotext); the print\'s drawing alone is checked');
    } else {
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'first-easter-print-'));
      try {
        // The page as printed, and the same page with its charts left out:
        // the labels are the charts' own.
        const printed = async (name) => {
          const file = path.join(folder, `${name}.pdf`);
          fs.writeFileSync(file, await page.pdf({ format: 'A4' }));
          return execFileSync('pdftotext', ['-layout', file, '-']).toString('utf8');
        };
        const text = await printed('charts');
        for (const label of kChartLabels) {
          assert.match(text, label, 'the printed page shows it');
        }
        assert.match(text, /Jan[\s\S]*Feb[\s\S]*Mar/, 'the printed year chart names the months');
        await page.addStyleTag({ content: '.chart svg { display: none !important; }' });
        const without = await printed('without');
        assert.deepEqual(kChartLabels.filter((label) => label.test(without)), [], 'only the charts write those');
        await page.$eval('style:last-of-type', (style) => style.remove());
      } finally {
        fs.rmSync(folder, { recursive: true });
      }
    }
    // A step of the year and the print at once, before any frame: the
    // charts show the new year at the print width as the print begins, and
    // the screen's width after it.
    const [before, during] = await page.evaluate(() => {
      const widths = () => Array.from(document.querySelectorAll('.chart svg'), (svg) => [svg.dataset.year, svg.getAttribute('width')]);
      const field = document.getElementById('year');
      field.value = '2001';
      field.dispatchEvent(new Event('input'));
      const was = widths();
      window.dispatchEvent(new Event('beforeprint'));
      return [was, widths()];
    });
    assert.ok(before.every(([year]) => year === '2000'), JSON.stringify(before));
    assert.deepEqual(during, [['2001', '640'], ['2001', '640'], ['2001', '640']]);
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    const screenWidth = String(await page.$eval('#drift-chart', (svg) => Math.floor(svg.parentElement.clientWidth)));
    await page.waitForFunction((width) => Array.from(document.querySelectorAll('.chart svg'))
      .every((svg) => svg.getAttribute('width') === width), {}, screenWidth);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('scrolled away they are drawn, as a picture of the whole page shows them; hidden, they wait', async () => {
    // A window shorter than what stands above the charts.
    const page = await openPage(browser, '?year=2000&view=drift', { viewport: { width: 1200, height: 200 } });
    await page.evaluate(() => window.scrollTo(0, 0));
    const state = () => page.evaluate(() => ({
      below: Array.from(document.querySelectorAll('.chart-section'), (section) => section.getBoundingClientRect().top >= window.innerHeight),
      charts: Array.from(document.querySelectorAll('.chart svg'), (svg) => ({
        year: svg.dataset.year, texts: svg.querySelectorAll('text').length, band: svg.querySelector('path.band')?.getAttribute('d') ?? '',
      })),
    }));
    await page.waitForFunction(() => Array.from(document.querySelectorAll('.chart svg')).every((svg) => svg.dataset.year === '2000'));
    const drawn = await state();
    assert.deepEqual(drawn.below, [true, true], 'both sections lie below the window');
    for (const chart of drawn.charts) {
      assert.ok(chart.texts >= 4 && chart.band.length > 100, JSON.stringify(chart));
    }
    // Hidden, as another view hides them: a step leaves them as they were;
    // shown again, they are drawn for the year without being scrolled to.
    await page.$$eval('.chart-section', (sections) => sections.forEach((section) => { section.hidden = true; }));
    await fill(page, '#year', '1900');
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    assert.deepEqual((await state()).charts.map(({ year }) => year), ['2000', '2000', '2000']);
    await page.$$eval('.chart-section', (sections) => sections.forEach((section) => { section.hidden = false; }));
    await page.waitForFunction(() => Array.from(document.querySelectorAll('.chart svg')).every((svg) => svg.dataset.year === '1900'));
    assert.deepEqual((await state()).below, [true, true]);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('no span draws a solid block: every column of the years chart leaves most of the year', async () => {
    for (const viewport of [undefined, phone]) {
      const page = await openPage(browser, '?year=2000&view=drift', { viewport });
      const spans = await page.$$eval('#drift-span option', (options) => options.map((option) => option.value));
      assert.deepEqual(spans, ['532', '10000', '100000', '1000000']);
      for (const span of spans) {
        const first = 2000 - Math.floor(Number(span) / 2);
        await page.select('#drift-span', span);
        await page.waitForSelector(`#drift-chart[data-first="${first}"]`);
        const plot = await page.$eval('#drift-chart path.grid', (lines) => lines.getBBox().height);
        const runs = await paintedRuns(page);
        assert.ok(runs.length >= Math.min(Number(span), 200), `${span}: ${runs.length} runs`);
        const tallest = Math.max(...runs.map(({ top, bottom }) => bottom - top));
        // The longest a column reaches over a million years is some 60
        // dates of 366.
        assert.ok(tallest < plot / 4, `${span} years${viewport ? ' on a phone' : ''}: a run ${tallest} px of ${plot}`);
      }
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    }
  });

  test('on a phone every label lies within its chart, and the Gregorian dates spread over the chart', async () => {
    const bridge = await moduleBridge();
    const shortText = (index) => {
      let month = 12;
      while (bridge.monthStarts[month - 1] > index) {
        month -= 1;
      }
      return `${index - bridge.monthStarts[month - 1] + 1} ${kMonths[month - 1].slice(0, 3)}`;
    };
    const page = await openPage(browser, '?year=2027&view=drift', { viewport: phone });
    // Near the present, far ahead where the Gregorian dates run through the
    // year's end, and far back; each span of both charts.
    const cases = [[2027, '532', '532'], [33700, '10000', '532'], [-500, '1000000', '5320'], [2027, '100000', '53200']];
    for (const [year, yearsSpan, datesSpan] of cases) {
      const what = `${year}, ${yearsSpan} and ${datesSpan} years`;
      await fill(page, '#year', String(year));
      await page.select('#drift-span', yearsSpan);
      await page.select('#dates-span', datesSpan);
      await page.waitForFunction((y, span) => Array.from(document.querySelectorAll('.chart svg')).every((svg) => svg.dataset.year === y) &&
        document.getElementById('dates-summary').textContent.includes(` ${span} Julian years`), {}, String(year),
      Number(datesSpan).toLocaleString('en-US'));
      const outside = await page.$$eval('.chart svg', (svgs) => svgs.flatMap((svg) => {
        const box = svg.getBoundingClientRect();
        return Array.from(svg.querySelectorAll('text'), (text) => [text.textContent, text.getBoundingClientRect()])
          .filter(([, r]) => r.left < box.left || r.right > box.right || r.top < box.top || r.bottom > box.bottom)
          .map(([text, r]) => `${svg.id}: ${text} at ${Math.round(r.left)} to ${Math.round(r.right)} of ${box.width}`);
      }));
      assert.deepEqual(outside, [], what);
      // The Gregorian histogram spans the dates its Paschas reach and three
      // either side, named from the first to the last.
      const { band, gregorian } = bridge.paschaDateCounts(year, Number(datesSpan));
      const reached = gregorian.filter((count) => count > 0).length;
      const spanned = (band.last - band.first + 366) % 366 + 1;
      const dates = spanned + 6 >= 366 ? 366 : spanned + 6;
      const labels = await page.$$eval('#dates-gregorian text', (texts) => texts.map((text) => text.textContent));
      assert.equal(await page.$eval('#dates-gregorian', (svg) => svg.dataset.dates), String(dates), what);
      if (dates < 366) {
        assert.deepEqual([labels[2], labels.at(-1)], [shortText((band.first + 363) % 366), shortText((band.last + 3) % 366)], what);
      } else {
        assert.deepEqual([labels[2], labels.at(-1)], ['1 Jan', '31 Dec'], what);
      }
      // Its bars: one a date reached, covering much of the plot where the
      // dates reached are most of those spanned.
      const d = await page.$eval('#dates-gregorian path.band', (bars) => bars.getAttribute('d'));
      const widths = Array.from(d.matchAll(/h([\d.]+)/g), ([, width]) => Number(width));
      assert.equal(widths.length, reached, what);
      if (datesSpan === '532') {
        const plot = await page.$eval('#dates-gregorian', (svg) => svg.getBoundingClientRect().width - 60);
        const cover = widths.reduce((sum, width) => sum + width, 0) / plot;
        assert.ok(cover > 0.6, `${what}: the bars cover ${cover.toFixed(2)} of the plot`);
      }
    }
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('axe finds nothing serious in the charts with their tables open, which scroll in a frame the keyboard reaches', async () => {
    const page = await openPage(browser, '?year=2000&view=drift');
    await page.$$eval('.chart-section details', (details) => details.forEach((element) => { element.open = true; }));
    await page.waitForFunction(() => document.querySelectorAll('#drift-rows tr').length > 0 &&
      document.querySelectorAll('#dates-rows tr').length > 0);
    await page.evaluate(axeSource);
    const violations = await page.evaluate(() => window.axe.run(Array.from(document.querySelectorAll('.chart-section')),
      { resultTypes: ['violations'] }).then((results) => results.violations));
    const serious = violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    assert.deepEqual(serious.map((v) => ({ id: v.id, nodes: v.nodes.map((n) => n.target.join(' ')) })), []);
    // Each table's frame scrolls, and Tab reaches it by its name.
    const frames = await page.$$eval('.chart-table', (found) => found.map((frame) => ({
      scrolls: frame.scrollHeight > frame.clientHeight, tab: frame.tabIndex,
      name: document.getElementById(frame.getAttribute('aria-labelledby'))?.textContent,
    })));
    assert.deepEqual(frames, [{ scrolls: true, tab: 0, name: 'The chart’s numbers' },
      { scrolls: true, tab: 0, name: 'The charts’ numbers' }]);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});
