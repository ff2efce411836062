// The church year's view: every day of its month grids held against the
// church year's module read in node (civil and Julian dates, weekday
// column, fast, feasts, tone), the fasts, figures and Kyriopascha beside
// them on both calendars, a day's details opened by keyboard and by a
// click, a year the church year does not reach, the printed page and the
// phone's layout.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  churchBridge, fill, launch, openPage, phone, press, textContent, waitForState,
} from './browser.mjs';
import { churchWords } from '../src/church/church-words.js';

const pdfReads = spawnSync('pdftotext', ['-v']).error === undefined;

const kMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July',
  'August', 'September', 'October', 'November', 'December'];

let browser;
let church;
before(async () => { browser = await launch(); church = await churchBridge(); });
after(async () => { await browser?.close(); });

// Opens the view and waits until it has drawn the year on the calendar.
async function openChurch(query, year, calendar = 'old', options = {}) {
  const page = await openPage(browser, `${query}&view=church`, options);
  await drawn(page, year, calendar);
  return page;
}

function drawn(page, year, calendar = 'old') {
  return page.waitForSelector(`#church-year[data-year="${year}"][data-calendar="${calendar}"]`);
}

// The page printed on A4, read back as text: { text, pages } (the pages
// that hold anything).
async function printedPages(page) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'first-easter-church-print-'));
  try {
    const file = path.join(folder, 'church.pdf');
    fs.writeFileSync(file, await page.pdf({ format: 'A4' }));
    // Firefox's PDFs set "fi" as a ligature, which pdftotext gives as one
    // character: NFKC reads it as the two letters.
    const text = execFileSync('pdftotext', ['-layout', file, '-']).toString('utf8').normalize('NFKC');
    return { text, pages: text.split('\f').filter((part) => part.trim() !== '') };
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}

// Every day cell of the grids as the page shows it, month by month.
function gridOf(page) {
  return page.$$eval('#church-months table', (tables) => tables.map((table) => ({
    caption: table.caption.textContent,
    headers: Array.from(table.tHead.rows[0].cells, (cell) => cell.textContent),
    days: Array.from(table.querySelectorAll('td[data-i]'), (cell) => ({
      index: Number(cell.dataset.i),
      column: cell.cellIndex,
      // The week's row among the weeks (each followed by its line of
      // feasts).
      row: Array.from(table.tBodies[0].querySelectorAll('tr:not(.cw)')).indexOf(cell.parentElement),
      date: cell.querySelector('.cd').textContent,
      julian: cell.querySelector('.cj').textContent,
      mark: cell.querySelector('.ck').textContent,
      fast: cell.querySelector('.ck').getAttribute('aria-label'),
      tone: cell.querySelector('.ct').textContent,
      feasts: Array.from(cell.querySelectorAll('.cn > *'), (name) => [name.className, name.textContent]),
      strength: ['pascha', 'great'].find((kind) => cell.classList.contains(kind)) ?? '',
    })),
  })));
}

// The names of a day's bits as the grids write them (their short names),
// and how strongly each is marked, from the module's numbers alone.
function expectedFeasts(day) {
  const feasts = [];
  for (const [number, name] of Object.entries(church.movableDayNames)) {
    if (day.movableDays & (1 << number)) {
      const great = church.greatMovableDays & (1 << number);
      feasts.push([name === 'pascha' ? 'pascha' : great ? 'great' : 'feast', churchWords.gridNames[name]]);
    }
  }
  for (const [number, name] of Object.entries(church.fixedFeastNames)) {
    if (day.fixedFeasts & (1 << number)) {
      feasts.push([church.greatFixedFeasts & (1 << number) ? 'great' : 'feast', churchWords.gridNames[name]]);
    }
  }
  return feasts;
}

// Holds the grids against the module's days of the year on the calendar.
function checkGrid(grid, year, calendar) {
  const days = church.days(year, calendar);
  assert.deepEqual(grid.map(({ caption }) => caption), kMonths.map((month) => `${month} ${year}`));
  const shown = grid.flatMap((month, m) => month.days.map((cell) => ({ ...cell, month: m + 1 })));
  assert.equal(shown.length, days.length, 'a cell a day');
  let place = null;
  shown.forEach((cell, i) => {
    const day = days[i];
    const at = `${calendar} ${day.day}.${day.month}.${year}`;
    assert.equal(cell.index, i, at);
    assert.deepEqual([cell.month, cell.date], [day.month, String(day.day)], at);
    assert.equal(grid[day.month - 1].headers[cell.column], churchWords.weekdays[day.weekday], `${at}: its weekday`);
    // Each day follows the one before: in the next column, or at the start
    // of the next row; a month starts on its first row.
    const here = cell.row * 7 + cell.column;
    assert.equal(here, day.day === 1 ? day.weekday : place + 1, `${at}: its place`);
    place = here;
    // The Julian day, its month named on the month's first day and on
    // the Julian month's.
    const [julianDay, julianMonth] = cell.julian.split(' ');
    assert.equal(julianDay, String(day.julianDay), at);
    if (day.day === 1 || day.julianDay === 1) {
      assert.equal(julianMonth, kMonths[day.julianMonth - 1].slice(0, 3), at);
    }
    const fastName = church.fastNames[day.fast];
    assert.equal(cell.fast, fastName === 'none' ? null : churchWords.fasts[fastName], at);
    assert.equal(cell.mark === '', fastName === 'none', `${at}: a mark where it fasts or is fast-free`);
    assert.equal(cell.tone, day.weekday === 0 && day.tone !== 0 ? `Tone ${day.tone}` : '', at);
    const feasts = expectedFeasts(day);
    assert.deepEqual(cell.feasts, feasts, at);
    const strongest = feasts.some(([kind]) => kind === 'pascha') ? 'pascha'
      : feasts.some(([kind]) => kind === 'great') ? 'great' : '';
    assert.equal(cell.strength, strongest, at);
  });
  return shown;
}

// The cell of a day, by its month and civil day.
const cellOf = (shown, month, day) => shown.find((cell) => cell.month === month && cell.date === String(day));

describe('the church year\'s grids', () => {
  test('every day of 2027 on both calendars is the module\'s, and a step of the year or the calendar redraws it', async () => {
    const page = await openChurch('?year=2027', 2027);
    const old = checkGrid(await gridOf(page), 2027, 'old');
    assert.deepEqual(cellOf(old, 1, 7).feasts, [['great', 'Nativity of Christ']]);
    assert.equal(cellOf(old, 1, 7).julian, '25');
    assert.equal(cellOf(old, 1, 1).julian, '19 Dec');
    assert.equal(cellOf(old, 5, 2).strength, 'pascha');
    // The Apostles' Fast from 28 June to 11 July, and no day beyond.
    const apostles = old.filter((cell) => cell.fast === 'Apostles’ Fast').map((cell) => `${cell.date}.${cell.month}`);
    assert.deepEqual(apostles, ['28.6', '29.6', '30.6', ...Array.from({ length: 11 }, (_, d) => `${d + 1}.7`)]);
    await page.select('#church', 'new');
    await drawn(page, 2027, 'new');
    const revised = checkGrid(await gridOf(page), 2027, 'new');
    assert.deepEqual(cellOf(revised, 12, 25).feasts, [['great', 'Nativity of Christ']]);
    assert.deepEqual(cellOf(revised, 1, 7).feasts, []);
    assert.deepEqual(revised.filter((cell) => cell.fast === 'Apostles’ Fast').map((cell) => `${cell.date}.${cell.month}`),
      ['28.6']);
    await page.click('button[data-step="1"]');
    await drawn(page, 2028, 'new');
    checkGrid(await gridOf(page), 2028, 'new');
    // A field that holds no year leaves the grids marked as another year's.
    await fill(page, '#year', 'abc');
    await page.waitForSelector('#church-year.stale');
    assert.equal(await textContent(page, '#church-state'),
      ' (still the church year of 2028: not for the year in the field)');
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('a step paints the months on screen at once, and the others follow; shown again, no month shows the old year', async () => {
    const page = await openChurch('?year=2027', 2027);
    await page.click('button[data-step="1"]');
    await drawn(page, 2028);
    assert.deepEqual((await gridOf(page)).map((month) => month.caption), kMonths.map((month) => `${month} 2028`));
    // Another view, another year, and back: from the first frame painted
    // after the view is shown, every month on screen is the new year's.
    await page.click('nav a[data-view="pascha"]');
    await fill(page, '#year', '2031');
    await page.evaluate(() => {
      window.seen = [];
      const view = document.getElementById('view-church');
      const sample = () => {
        if (view.getClientRects().length > 0) {
          const height = window.innerHeight;
          window.seen.push(Array.from(document.querySelectorAll('#church-months table'))
            .filter((table) => { const box = table.getBoundingClientRect(); return box.bottom > 0 && box.top < height; })
            .map((table) => table.caption.textContent));
        }
        if (window.seen.length < 8) {
          requestAnimationFrame(sample);
        }
      };
      requestAnimationFrame(sample);
    });
    await page.click('nav a[data-view="church"]');
    await drawn(page, 2031);
    await page.waitForFunction(() => window.seen.length >= 8);
    // The first sample may come before the view's first paint.
    const painted = (await page.evaluate(() => window.seen)).slice(1);
    for (const captions of painted) {
      assert.ok(captions.length > 0 && captions.every((caption) => caption.endsWith(' 2031')), captions.join(', '));
    }
    assert.deepEqual((await gridOf(page)).map((month) => month.caption), kMonths.map((month) => `${month} 2031`));
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('the fasts, the figures and Kyriopascha beside the grids', async () => {
    const cases = [
      {
        query: '?year=2027', year: 2027, calendar: 'old',
        fasts: [
          'Nativity Fast: 28 November 2026 to 6 January (Julian calendar: 15 November to 24 December), 40 days.',
          'Great Lent: 15 March to 1 May (Julian calendar: 2 March to 18 April), 48 days.',
          'Apostles’ Fast: 28 June to 11 July (Julian calendar: 15 June to 28 June), 14 days.',
          'Dormition Fast: 14 August to 27 August (Julian calendar: 1 August to 14 August), 14 days.',
          'Nativity Fast: 28 November to 6 January 2028 (Julian calendar: 15 November to 24 December), 40 days.',
        ],
        figures: ['Julian year 2027, Pascha on 2 May 2027', 'Year from the Creation', '7535', 'Indiction', '5',
          'Solar cycle', '3 (vrutseleto Г)', 'Lunar cycle', '11', 'Foundation', '4', 'Epact', '17',
          'Key of boundaries', '29 (Ъ)'],
        kyriopascha: 'The Annunciation next falls on Pascha in 2075, 2086 and 2159.',
      },
      {
        query: '?year=2027&calendar=new', year: 2027, calendar: 'new',
        fasts: [
          'Great Lent: 15 March to 1 May (Julian calendar: 2 March to 18 April), 48 days.',
          'Apostles’ Fast: 28 June (Julian calendar: 15 June), 1 day.',
          'Dormition Fast: 1 August to 14 August (Julian calendar: 19 July to 1 August), 14 days.',
          'Nativity Fast: 15 November to 24 December (Julian calendar: 2 November to 11 December), 40 days.',
        ],
        // Those Paschas fall in the Gregorian year after their Julian year's.
        kyriopascha: 'The Annunciation next falls on Pascha in 43233 (Julian year 43232), 43301 (Julian year 43300) ' +
          'and 43385 (Julian year 43384).',
      },
      {
        query: '?year=2024&calendar=new', year: 2024, calendar: 'new',
        apostles: 'No Apostles’ Fast in 2024: All Saints, 30 June, falls after the day the fast would end, ' +
          '28 June (Julian calendar: 15 June).',
      },
      {
        query: '?year=2075', year: 2075, calendar: 'old',
        kyriopascha: /^Kyriopascha: the Annunciation falls on Pascha of 2075\. The Annunciation next falls on Pascha in /,
      },
    ];
    for (const { query, year, calendar, fasts, figures, kyriopascha, apostles } of cases) {
      const page = await openChurch(query, year, calendar);
      const shownFasts = await page.$$eval('#church-fasts li', (items) => items.map((item) => item.textContent));
      if (fasts !== undefined) {
        assert.deepEqual(shownFasts, fasts, query);
      }
      if (apostles !== undefined) {
        assert.equal(shownFasts.filter((text) => text.includes('Apostles’')).join('\n'), apostles, query);
        assert.equal(await page.$$eval('.ck[aria-label="Apostles’ Fast"]', (marks) => marks.length), 0, query);
      }
      if (figures !== undefined) {
        assert.deepEqual(await page.$$eval('#church-figures :is(h4, dt, dd)', (all) => all.map((e) => e.textContent)),
          figures, query);
      }
      if (kyriopascha !== undefined) {
        const said = await textContent(page, '#church-kyriopascha');
        if (typeof kyriopascha === 'string') {
          assert.equal(said, kyriopascha, query);
        } else {
          assert.match(said, kyriopascha, query);
        }
      }
      await page.close();
    }
  });

  test('a year the church year does not reach says so, and the years near its end say where the search stops', async () => {
    const page = await openChurch(`?year=${church.lastCivilYear + 1}`, church.lastCivilYear + 1);
    assert.equal(await page.$eval('#church-year', (element) => element.hidden), true);
    assert.match(await textContent(page, '#church-outside'),
      /^The church year covers the years 2,147,482,015 BC to 2,147,482,013: 2,147,482,014 lies outside them\.$/);
    await fill(page, '#year', String(church.lastCivilYear));
    await drawn(page, church.lastCivilYear);
    assert.equal(await page.$eval('#church-outside', (element) => element.hidden), true);
    assert.match(await textContent(page, '#church-kyriopascha'),
      /^The Annunciation falls on Pascha in none of the years after \d+ up to 2,147,437,917, the church year’s last Julian year\.$/);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});

describe('a day\'s details', () => {
  test('opened by keyboard and by a click, they give both dates, the feasts, the fast and the week; Escape returns to the day', async () => {
    const page = await openChurch('?year=2027', 2027);
    const details = () => page.$eval('#church-day', (dialog) => ({
      open: dialog.open,
      texts: ['#church-day-title', '#church-day-julian', '#church-day-fast', '#church-day-week']
        .map((selector) => dialog.querySelector(selector).textContent),
      feasts: Array.from(dialog.querySelectorAll('#church-day-feasts li'), (item) => item.textContent),
    }));
    // In the page: whether the focus is on the cell of the day of this index
    // in the year; whether the day's dialog is open, and on which day.
    const focusOnDay = (i) => document.activeElement.matches('#church-months td') && document.activeElement.dataset.i === i;
    const dayOpen = () => document.getElementById('church-day').open;
    const dayClosed = () => !document.getElementById('church-day').open && document.activeElement.matches('#church-months td');
    // One tab stop in the grids, on 1 January; six days on, 7 January.
    await page.focus('#church-months td[tabindex="0"]');
    for (let i = 0; i < 6; i += 1) {
      await press(page, 'ArrowRight', focusOnDay, String(i + 1));
    }
    await press(page, 'Enter', dayOpen);
    assert.deepEqual(await details(), {
      open: true,
      // Pascha of 2026 on 12 April: Luke began a week behind the Epistle.
      texts: ['Thursday 7 January 2027', '(Julian calendar: 25 December 2026)', 'Fast: Fast-free.',
        'Tone 6 · 32nd week after Pentecost (Gospel readings of week 31)'],
      feasts: ['Nativity of Christ'],
    });
    // Closed, the day's cell has the focus again (the dialog's close event).
    await press(page, 'Escape', dayClosed);
    assert.equal((await details()).open, false);
    assert.deepEqual(await page.evaluate(() => [document.activeElement.dataset.i, document.activeElement.tabIndex]),
      ['6', 0]);
    // A week down by keyboard, Space: 14 January.
    await press(page, 'ArrowDown', focusOnDay, '13');
    await press(page, ' ', dayOpen);
    assert.equal((await details()).texts[0], 'Thursday 14 January 2027');
    await page.click('#church-day-close');
    await waitForState(page, 'closed', dayClosed);
    // A Sunday after Pentecost, by a click: its tone, Eothinon and count are
    // the module's.
    const sunday = church.days(2027, 'old').findIndex((day) => day.month === 12 && day.day === 12);
    const day = church.days(2027, 'old')[sunday];
    await page.click(`#church-months td[data-i="${sunday}"]`);
    await waitForState(page, 'opened', dayOpen);
    assert.deepEqual(await details(), {
      open: true,
      texts: ['Sunday 12 December 2027', '(Julian calendar: 29 November)', 'Fast: Nativity Fast.',
        // Pascha on 2 May: Luke begins on 4 October, in the 16th week, two
        // weeks ahead of the Epistle.
        `Tone ${day.tone} · Eothinon ${day.eothinon} · ${day.sundayAfterPentecost}th Sunday after Pentecost ` +
        '(Gospel readings of week 27)'],
      feasts: ['No feast of those marked here.'],
    });
    assert.deepEqual([day.tone, day.eothinon, day.sundayAfterPentecost], [8, 3, 25]);
    await press(page, 'Escape', dayClosed);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.i), String(sunday));
    await page.close();
  });
});

describe('the church year printed and on a phone', () => {
  test('printed on A4 it holds every month and none of the controls', async (t) => {
    if (!pdfReads) {
      assert.ok(process.env.CI !== 'true', 'poppler-utils (pdftotext) is not installed');
      t.skip('the printed page is read with pdftotext');
      return;
    }
    const page = await openChurch('?year=2027', 2027);
    {
      const { text, pages } = await printedPages(page);
      for (const month of kMonths) {
        assert.match(text, new RegExp(`${month} 2027`), month);
      }
      // Four months to a page, then the key, the fasts and the figures,
      // every page headed by the year and its calendar; the version line
      // ends the last page, below the figures.
      assert.equal(pages.length, 4, `${pages.length} pages`);
      for (const [n, part] of pages.entries()) {
        assert.match(part, /^\s*Church year 2027 · Old Calendar \(Julian\)\s*$/m, `page ${n + 1}`);
      }
      assert.match(pages[3], /Annunciation[^]*first-easter \d+\.\d+\.\d+\s*$/);
      // The cells' marks and tones, the key and the fasts beside them.
      assert.match(text, /Tone \d/);
      assert.match(text, /○/, 'the marks print');
      assert.match(text, /● Great Lent and Holy Week/);
      assert.match(text, /Apostles’ Fast: 28 June to 11 July/);
      for (const control of [/\bYear\b(?! from)/, /−100|\+100|−1\b|\+1\b/, /Feasts and fasts on the/, /Years to keep/,
        /How to write a year/, /\bClose\b/]) {
        assert.doesNotMatch(text, control);
      }
    }
    await page.close();
  });

  test('printed, every page names the year and the church or calendar', async (t) => {
    if (!pdfReads) {
      assert.ok(process.env.CI !== 'true', 'poppler-utils (pdftotext) is not installed');
      t.skip('the printed page is read with pdftotext');
      return;
    }
    for (const [query, calendar, head] of [
      ['?year=2027&lang=ru&church=russia', 'old', 'Церковный год 2027 · Русская Православная Церковь'],
      ['?year=2031&calendar=new', 'new', 'Church year 2031 · New Calendar (Revised Julian)'],
      ['?year=2027&lang=el&church=greece', 'new', 'Εκκλησιαστικό έτος 2027 · Εκκλησία της Ελλάδος'],
    ]) {
      const page = await openChurch(query, query.slice(6, 10), calendar);
      const { pages } = await printedPages(page);
      assert.equal(pages.length, 4, `${query}: ${pages.length} pages`);
      for (const [n, part] of pages.entries()) {
        assert.ok(part.includes(head), `${query}, page ${n + 1}: ${part.slice(0, 200)}`);
      }
      assert.match(pages[3], /first-easter \d+\.\d+\.\d+\s*$/);
      await page.close();
    }
  });

  test('on a phone the months stack within the screen, their days at least 40 pixels wide', async () => {
    const page = await openChurch('?year=2027', 2027, 'old', { viewport: phone });
    const layout = await page.evaluate(() => ({
      width: document.documentElement.clientWidth,
      scroll: document.documentElement.scrollWidth,
      tables: Array.from(document.querySelectorAll('#church-months table'), (table) => {
        const box = table.getBoundingClientRect();
        return { left: box.left, right: box.right, top: box.top };
      }),
      narrowest: Math.min(...Array.from(document.querySelectorAll('#church-months td'),
        (cell) => cell.getBoundingClientRect().width).filter((width) => width > 0)),
    }));
    assert.ok(layout.scroll <= layout.width, `the page scrolls sideways: ${layout.scroll} > ${layout.width}`);
    for (const [m, box] of layout.tables.entries()) {
      assert.ok(box.left >= 0 && box.right <= layout.width, `month ${m + 1}: ${box.left} to ${box.right}`);
      if (m > 0) {
        assert.ok(box.top > layout.tables[m - 1].top, `month ${m + 1} below the one before`);
      }
    }
    assert.ok(layout.narrowest >= 40, `a day ${layout.narrowest} px wide`);
    // The cells' names give way to a line under each week naming its days'
    // feasts, each after its day's number: every named day of the year is
    // there, under its own week, and nothing else is.
    const weeks = await page.evaluate(() => Array.from(document.querySelectorAll('#church-months tbody tr:not(.cw)'),
      (row) => {
        const line = row.nextElementSibling;
        return {
          cellNames: Array.from(row.querySelectorAll('.cn'), (names) => names.getClientRects().length).reduce((a, b) => a + b, 0),
          expected: Array.from(row.querySelectorAll('td[data-i]'), (cell) => [cell.querySelector('.cd').textContent,
            Array.from(cell.querySelectorAll('.cn > *'), (name) => name.textContent)])
            .filter(([, names]) => names.length > 0).map(([day, names]) => [day, ...names].join(' ')),
          shown: line.getClientRects().length > 0 ? Array.from(line.querySelectorAll('.cw-day'), (day) => day.textContent) : [],
        };
      }));
    assert.equal(weeks.reduce((sum, week) => sum + week.cellNames, 0), 0, 'names shown in the cells');
    assert.deepEqual(weeks.map((week) => week.shown), weeks.map((week) => week.expected));
    assert.ok(weeks.filter((week) => week.shown.length > 0).length > 20, 'weeks with feasts');
    await page.close();
  });
});
