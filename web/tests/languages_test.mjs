// The page in each of its languages: the whole of what a reader sees in
// every view leaves no word of the English page's behind, Pascha's date
// takes CLDR's form with its Julian date, counted years take their plural
// forms, Arabic reads right to left, the phone layout holds, and the menu,
// the address and the browser's languages choose the language; a language
// whose words fail to load leaves the page English and says so.
// FIRST_EASTER_LANGUAGES=ru,el limits the languages tested.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import {
  fill, keepDownloads, launch, openPage, phone, press, site, textContent,
} from './browser.mjs';
import { churchFeastWords } from '../src/church/church-words.js';
import { kLanguages } from '../src/shared/language.js';
import { kMostCalendarBytes } from '../src/shared/words.js';

const require = createRequire(import.meta.url);

const kTested = process.env.FIRST_EASTER_LANGUAGES?.split(',')
  ?? Object.keys(kLanguages).filter((code) => code !== 'en');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// CLDR's Gregorian calendar of a language, as the pinned package has it.
function cldrCalendar(code) {
  return require(`cldr-dates-full/main/${code}/ca-gregorian.json`).main[code].dates.calendars.gregorian;
}

// The day's view drawn on a date (an ISO date, as the address gives it).
function dayState(name, query, date) {
  return {
    name,
    query: `view=day&date=${date}${query}`,
    async ready(page) {
      await page.waitForSelector(`#view-day[data-date="${date}"]`);
    },
  };
}

// The states of the page a reader meets, in 2027 but for two days, each a
// view with what it opens: the Pascha view with today's line (and a year
// the field cannot read), the day's view on days that between them name
// every kind of Sunday, week, Liturgy and reading, the table with a date's
// dialog, the charts with their numbers, the church year with a day's
// dialog, and the years to keep with their files.
const kStates = [
  {
    name: 'pascha',
    query: 'year=2027',
    async ready(page) {
      // The church year's part, drawn with the days beside the twelve feasts
      // (20 or 21 as the language's church keeps a day of the departed).
      await page.waitForSelector('#fixed-feasts:not([hidden])');
      await page.waitForFunction(() => document.querySelectorAll('#feast-tables tbody tr').length >= 20);
      await page.waitForSelector('#easter-today:not([hidden])');
    },
  },
  // In the language's own church: the 3rd Sunday after Pentecost, or of
  // Matthew; the Wednesday of Lent's first week, with no Epistle and
  // Gospel; Holy Monday, with the Presanctified Liturgy's Gospel.
  dayState('a Sunday', '', '2027-07-11'),
  dayState('a weekday of Lent', '', '2027-03-17'),
  dayState('Holy Monday', '', '2027-04-26'),
  // In the Russian Church: the Protection on a weekday of the 17th week,
  // the Gospel of the 19th (the readings of the day and of the feast); the
  // Saturday of the departed (of the day and for the departed). In the
  // Church of Greece: the Sundays and weeks of Matthew and Luke.
  dayState('a feast on a weekday of another week\'s Gospel', '&church=russia', '2027-10-14'),
  dayState('a Saturday of the departed', '&church=russia', '2027-03-06'),
  // And in 2029 the Circumcision on a Sunday (the readings of the Sunday
  // and of the feast), and the day after, of the 33rd week, with the
  // readings of the 32nd.
  dayState('a feast on a Sunday', '&church=russia', '2029-01-14'),
  dayState('a weekday of another week\'s readings', '&church=russia', '2029-01-15'),
  dayState('a Sunday of Matthew', '&church=greece', '2027-07-11'),
  dayState('a week of Luke', '&church=greece', '2027-10-04'),
  {
    name: 'a year the field cannot read',
    query: 'year=2027',
    async ready(page) {
      await fill(page, '#year', '20a7');
      await page.waitForFunction(() => document.getElementById('year-message').textContent !== '');
    },
  },
  {
    name: 'table',
    query: 'year=2027&view=table',
    async ready(page) {
      // 2 May's cell.
      await page.hover('#days tr:nth-child(2) td:nth-child(6)');
      await page.waitForFunction(() => document.getElementById('cell-description').textContent.trim() !== '');
    },
  },
  {
    name: 'a date\'s next years',
    query: 'year=2027&view=table&date=5-02',
    async ready(page) {
      await page.waitForSelector('#date-years[open]');
      await page.waitForFunction(() => document.querySelectorAll('#date-years-list li').length > 0);
    },
  },
  {
    name: 'drift',
    query: 'year=2027&view=drift',
    async ready(page) {
      await page.waitForFunction(() => Array.from(document.querySelectorAll('.chart svg')).every((svg) => svg.dataset.year === '2027'));
      await page.evaluate(() => { for (const details of document.querySelectorAll('details')) { details.open = true; } });
    },
  },
  {
    name: 'church year',
    query: 'year=2027&view=church',
    async ready(page) {
      await page.waitForSelector('#church-year[data-year="2027"]');
      // Sunday 12 December: a tone, an Eothinon and a Sunday after Pentecost.
      await page.focus('#church-months td[data-i="345"]');
      await press(page, 'Enter', () => document.getElementById('church-day').open);
    },
  },
  {
    name: 'years to keep',
    query: 'from=2027&to=2036',
    async ready(page) {
      await page.waitForFunction(() => document.querySelectorAll('#range-ics-files li').length > 0 &&
        document.getElementById('range-church-note').textContent !== '');
    },
  },
];

// What a reader sees of the page: its title, its visible text and the
// charts' text, without the product's name, and without the language menu,
// which names each language in its own.
async function seenText(page) {
  const text = await page.evaluate(() => {
    const menu = document.getElementById('language');
    menu.hidden = true;
    const seen = [
      document.title,
      document.body.innerText,
      ...Array.from(document.querySelectorAll('svg text'), (label) => label.textContent),
    ].join('\n');
    menu.hidden = false;
    return seen;
  });
  return text.replaceAll('first-easter', ' ');
}

async function stateText(code, state, options = {}) {
  const page = await openPage(browser, `?lang=${code}&${state.query}`, options);
  try {
    await state.ready(page);
    assert.deepEqual(page.pageErrors, [], `${code}, ${state.name}: the page's errors`);
    return await seenText(page);
  } finally {
    await page.close();
  }
}

// Words of three letters or more in Latin letters, lower-cased.
function latinWords(text) {
  return new Set(Array.from(text.matchAll(/[A-Za-z][A-Za-z’']{2,}/g), ([word]) => word.toLowerCase()));
}

// Names that stay as they are in every language: formats, programs, the
// licence's name and the names printed on keys.
const kProperNames = new Set(['csv', 'icalendar', 'webassembly', 'javascript', 'readme', 'mit', 'ctrl', 'mac',
  'https', 'outlook', 'enter', 'shift']);
// Romanian words spelled as English ones are: two words, a name (the
// Orthodox Church in America, in the choice of church), and CLDR's
// Romanian month names and their abbreviations.
const kRomanianToo = new Set(['calendar', 'gregorian', 'america', 'august', 'feb', 'mar', 'apr', 'aug', 'oct', 'nov',
  'dec']);

describe('every language', () => {
  const english = new Map();
  before(async () => {
    for (const state of kStates) {
      english.set(state.name, latinWords(await stateText('en', state)));
    }
  });

  for (const code of kTested) {
    test(`${code}: no word of the English page is left in any view`, async () => {
      for (const state of kStates) {
        const text = await stateText(code, state);
        const left = [...latinWords(text)].filter((word) => english.get(state.name).has(word) &&
          !kProperNames.has(word) && !(code === 'ro' && kRomanianToo.has(word)));
        assert.deepEqual(left, [], `${code}, ${state.name}: English words left in\n${text}`);
      }
    });
  }
});

// Pascha 2027 falls on 2 May, 19 April in the Julian calendar.
// Pascha's date is CLDR's long date; the Julian date its day and month.
describe('Pascha in each language', () => {
  for (const code of kTested) {
    test(`${code}: Pascha in CLDR's form with its Julian date, its feasts named in the language`, async () => {
      const calendar = cldrCalendar(code);
      // The long date's day and month, as CLDR writes them ("d MMMM" in
      // most, "d. MMMM" in Serbian).
      const pattern = calendar.dateFormats.long.replace(/'([^']*)'/g, '$1');
      const dayMonth = (day, month) => pattern.slice(0, pattern.indexOf('MMMM') + 4).replace('d', String(day))
        .replace('MMMM', calendar.months.format.wide[String(month)]);
      const date = pattern.replace('d', '2').replace('MMMM', calendar.months.format.wide['5']).replace('y', '2027')
        .replace(/\s/g, ' ');
      // The language's own church: a day of the departed after Thomas Sunday
      // where it keeps one (Russia's Tuesday, Serbia's and Romania's Monday,
      // Ukrainian's generic Old Calendar the Tuesday), none in the others.
      const rows = ['bg', 'el', 'ka', 'ar'].includes(code) ? 20 : 21;
      const page = await openPage(browser, `?lang=${code}&year=2027`);
      await page.waitForFunction((count) => document.querySelectorAll('#feast-tables tbody tr').length === count, {}, rows);
      // A no-break space reads as a space.
      const pascha = (await textContent(page, '#easter-this-year')).replace(/\s/g, ' ');
      assert.ok(pascha.includes(date), `${code}: ${pascha} names ${date}`);
      assert.ok(pascha.includes(dayMonth(19, 4)), `${code}: ${pascha} names the Julian ${dayMonth(19, 4)}`);
      // Pascha's twelve feasts and the days beside them, each named,
      // none as in English.
      const names = await page.$$eval('#feast-tables tbody tr > :first-child', (cells) => cells.map((cell) => cell.textContent));
      const english = new Set(Object.values(churchFeastWords.movableNames));
      assert.equal(new Set(names).size, rows, `${code}: ${names}`);
      assert.deepEqual(names.filter((name) => name.trim() === '' || english.has(name)), [], code);
      assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]),
        [code, code === 'ar' ? 'rtl' : 'ltr']);
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    });
  }
});

// The page's own elements inside a translated text: each language's text
// is text only, and the page keeps the English element's own children
// (their classes, texts and places) where the text names them.
describe('the page\'s elements in each language\'s texts', () => {
  // What the English page holds inside its keyed texts.
  const kInner = {
    'h1 .product': ['first-easter'],
    '#year-help code': ['-500', '+2000', '$7D0', '%11111010000'],
    '#view-table p.help code': ['first-easter'],
    '.impossible-note .swatch.impossible': [''],
    '.chart-key .swatch': ['', '', ''],
    'footer p:first-child code': ['first-easter'],
  };
  const inner = (page) => page.evaluate((selectors) => Object.fromEntries(selectors.map((selector) =>
    [selector, Array.from(document.querySelectorAll(selector), (element) => element.textContent)])), Object.keys(kInner));
  // The keyed elements' texts, each with its own elements written as
  // [class or tag].
  const texts = (page) => page.$$eval('[data-words]', (elements) => elements.map((element) =>
    Array.from(element.childNodes, (node) => (node.nodeType === Node.TEXT_NODE ? node.data
      : `[${node.className || node.localName}]`)).join('')));

  let englishTexts;
  before(async () => {
    const page = await openPage(browser, '?year=2027');
    assert.deepEqual(await inner(page), kInner, 'the English page');
    englishTexts = await texts(page);
    await page.close();
  });

  for (const code of kTested) {
    test(`${code}: the code, the swatches and the product's name kept in their texts`, async () => {
      const page = await openPage(browser, `?lang=${code}&year=2027`);
      await page.waitForFunction((lang) => document.documentElement.lang === lang, {}, code);
      assert.deepEqual(await inner(page), kInner, code);
      const translated = await texts(page);
      assert.equal(translated.length, englishTexts.length, code);
      assert.deepEqual(translated.filter((text) => /\{\d|[<>]/.test(text)), [], `${code}: a placeholder or markup as text`);
      // The year's help is the language's, its four codes in it.
      const help = translated[englishTexts.findIndex((text) => text.includes('A Gregorian year'))];
      assert.ok(!help.includes('A Gregorian year') && help.split('[code]').length === 5, `${code}: ${help}`);
      assert.deepEqual(page.pageErrors, [], code);
      await page.close();
    });
  }
});

// Counted years and days in each language's plural forms.
const kCounts = [1, 2, 5, 11, 21, 101];
const kCounted = {
  ru: { years: ['1 год', '2 года', '5 лет', '11 лет', '21 год', '101 год'],
    days: ['1 день', '2 дня', '5 дней', '11 дней', '21 день', '101 день'] },
  uk: { years: ['1 рік', '2 роки', '5 років', '11 років', '21 рік', '101 рік'],
    days: ['1 день', '2 дні', '5 днів', '11 днів', '21 день', '101 день'] },
  sr: { years: ['1 година', '2 године', '5 година', '11 година', '21 година', '101 година'],
    days: ['1 дан', '2 дана', '5 дана', '11 дана', '21 дан', '101 дан'] },
  bg: { years: ['1 година', '2 години', '5 години', '11 години', '21 години', '101 години'],
    days: ['1 ден', '2 дни', '5 дни', '11 дни', '21 дни', '101 дни'] },
  ro: { years: ['1 an', '2 ani', '5 ani', '11 ani', '21 de ani', '101 ani'],
    days: ['1 zi', '2 zile', '5 zile', '11 zile', '21 de zile', '101 zile'] },
  el: { years: ['1 έτος', '2 έτη', '5 έτη', '11 έτη', '21 έτη', '101 έτη'],
    days: ['1 ημέρα', '2 ημέρες', '5 ημέρες', '11 ημέρες', '21 ημέρες', '101 ημέρες'] },
  ka: { years: ['1 წელი', '2 წელი', '5 წელი', '11 წელი', '21 წელი', '101 წელი'],
    days: ['1 დღე', '2 დღე', '5 დღე', '11 დღე', '21 დღე', '101 დღე'] },
  ar: { years: ['سنة واحدة', 'سنتان', '5 سنوات', '11 سنة', '21 سنة', '101 سنة'],
    days: ['يوم واحد', 'يومان', '5 أيام', '11 يومًا', '21 يومًا', '101 يوم'] },
};

describe('counted years and days', () => {
  for (const code of kTested) {
    test(`${code}: 1, 2, 5, 11, 21 and 101 in their plural forms`, async () => {
      const page = await openPage(browser, `?lang=${code}&year=2027`);
      const counted = await page.evaluate((counts) => {
        const { counted: { years, days } } = globalThis.firstEasterShared.language.languagePack();
        return { years: counts.map(years), days: counts.map(days) };
      }, kCounts);
      assert.deepEqual(counted, kCounted[code]);
      await page.close();
    });
  }
});

describe('right to left', () => {
  test('Arabic: the table, the church year\'s months and the charts run from the right', { skip: !kTested.includes('ar') },
    async () => {
      const page = await openPage(browser, '?lang=ar&year=2027&view=table');
      const header = () => page.$$eval('#table thead th', (cells) => cells.map((cell) => cell.getBoundingClientRect().left));
      const table = await header();
      assert.ok(table[0] > table[1] && table[1] > table[12], `the table's header from the right: ${table}`);
      await page.click('nav a[data-view="church"]');
      await page.waitForSelector('#church-year[data-year="2027"]');
      const month = await page.$$eval('#church-months table:first-of-type thead th',
        (cells) => cells.map((cell) => cell.getBoundingClientRect().left));
      assert.ok(month[0] > month[6], `the month's first column (Sunday) at the right: ${month}`);
      await page.click('nav a[data-view="drift"]');
      await page.waitForFunction(() => document.getElementById('drift-chart').dataset.year === '2027');
      // The first year named below the chart stands at its right, the last
      // at its left, both within the chart.
      const labels = await page.$$eval('#drift-chart text.s, #drift-chart text:last-child', (texts) => texts.map((text) => {
        const box = text.getBoundingClientRect();
        const chart = text.ownerSVGElement.getBoundingClientRect();
        return { left: box.left - chart.left, right: chart.right - box.right };
      }));
      assert.ok(labels[0].right < labels[0].left && labels[1].left < labels[1].right, JSON.stringify(labels));
      assert.ok(labels.every(({ left, right }) => left >= 0 && right >= 0), JSON.stringify(labels));
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    });
});

test('Georgian: the months are Georgian, in Chromium as in Firefox', { skip: !kTested.includes('ka') }, async () => {
  const calendar = cldrCalendar('ka');
  const page = await openPage(browser, '?lang=ka&year=2027&view=table');
  assert.deepEqual(await page.$$eval('#table thead th:not(:first-child)', (cells) => cells.map((cell) => cell.textContent)),
    Object.values(calendar.months['stand-alone'].wide));
  await page.close();
});

describe('on a phone', () => {
  for (const code of kTested) {
    test(`${code}: no view scrolls sideways at 390 px`, async () => {
      for (const view of ['pascha', 'day', 'table', 'drift', 'church', 'keep']) {
        const page = await openPage(browser, `?lang=${code}&year=2027&view=${view}`, { viewport: phone });
        // The church year and the charts draw once laid out, the day's view
        // once the church year's module has come.
        await page.waitForFunction((v) => (v !== 'church' ||
          document.getElementById('church-year').dataset.year === '2027') &&
          (v !== 'day' || document.getElementById('view-day').dataset.date !== undefined), {}, view);
        const { pageWidth, viewportWidth } = await page.evaluate(() => ({
          pageWidth: document.documentElement.scrollWidth, viewportWidth: document.documentElement.clientWidth,
        }));
        assert.ok(pageWidth <= viewportWidth, `${code}, ${view}: the page is ${pageWidth} px wide in ${viewportWidth}`);
        await page.close();
      }
    });
  }
});

describe('choosing the language', () => {
  test('the address first, else the first of the browser\'s languages the page has, else English', async () => {
    for (const [languages, query, chosen] of [
      [['de-DE', 'ka-GE', 'ru'], '?year=2027', 'ka'],
      [['sr-Cyrl-RS'], '?year=2027', 'sr'],
      [['de', 'fr'], '?year=2027', 'en'],
      [['ru-RU'], '?lang=el&year=2027', 'el'],
      [['ru-RU'], '?lang=en&year=2027', 'en'],
      [['ru-RU'], '?lang=xx&year=2027', 'ru'],
    ]) {
      const page = await openPage(browser, query, { languages });
      assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.getElementById('language').value]),
        [chosen, chosen], `${languages} and ${query}`);
      await page.close();
    }
  });

  test('the menu names each language in its own, and opens the page in the one chosen at the same address', async () => {
    const page = await openPage(browser, '?year=2027&view=church');
    assert.deepEqual(await page.$$eval('#language option', (options) => options.map((option) => [option.value,
      option.lang, option.textContent])), Object.entries(kLanguages).map(([code, name]) => [code, code, name]));
    await Promise.all([page.waitForNavigation(), page.select('#language', 'el')]);
    await page.waitForSelector('html[data-ready="true"]');
    const url = new URL(page.url());
    assert.deepEqual([url.searchParams.get('lang'), url.searchParams.get('year'), url.searchParams.get('view')],
      ['el', '2027', 'church']);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'el');
    assert.notEqual(await textContent(page, 'nav a[data-view="pascha"]'), 'Pascha');
    await page.close();
  });

  test('a language whose words do not load leaves the page English, and says so', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'first-easter-languages-'));
    try {
      fs.cpSync(site, folder, { recursive: true });
      fs.rmSync(path.join(folder, 'first-easter-lang-ru.js'));
      const page = await browser.newPage();
      await page.goto(`${pathToFileURL(path.join(folder, 'index.html')).href}?lang=ru&year=2027`);
      await page.waitForSelector('html[data-ready="true"]');
      assert.match(await textContent(page, '#load-failure'),
        /^The page’s words in Русский could not load \(first-easter-lang-ru\.js did not load\): it shows them in English\.$/);
      assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.getElementById('language').value,
        document.getElementById('load-failure').hidden]), ['en', 'en', false]);
      assert.match(await textContent(page, '#easter-this-year'), /^2 May 2027 \(Julian calendar: 19 April\)/);
      await page.close();
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
});

// The events' names and descriptions are the language's, in letters of up
// to three bytes: every calendar file of 1601 to 4500 still takes at most
// 1 MB, on both church calendars.
describe('calendar files', () => {
  for (const code of kTested) {
    test(`${code}: every file of 1601 to 4500 within 1 MB`, async () => {
      const page = await openPage(browser, `?lang=${code}&year=2027&from=1601&to=4500`);
      const downloaded = await keepDownloads(page);
      let files = 0;
      for (const calendar of ['old', 'new']) {
        await page.select('#church', calendar);
        await page.waitForFunction(() => document.querySelectorAll('#range-ics-files button').length === 29);
        for (const button of await page.$$('#range-ics-files button')) {
          await button.click();
          files += 1;
          const { name, text } = await downloaded(files);
          assert.ok(name.endsWith(`-${calendar}-calendar.ics`), name);
          assert.ok(Buffer.byteLength(text) <= kMostCalendarBytes, `${code}, ${name}: ${Buffer.byteLength(text)} bytes`);
        }
      }
      assert.equal(files, 58);
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    });
  }
});
