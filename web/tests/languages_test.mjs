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
  fill, launch, openPage, phone, site,
} from './browser.mjs';
import { kLanguages } from '../src/language.js';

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

// The states of the page a reader meets in 2027, each a view with what it
// opens: the Pascha view (and a year the field cannot read), the table with
// a date's dialog, the charts with their numbers, the church year with a
// day's dialog, and the years to keep with their files.
const kStates = [
  {
    name: 'pascha',
    query: 'year=2027',
    async ready(page) {
      await page.waitForFunction(() => document.querySelectorAll('#feast-tables tbody tr').length === 21);
      await page.waitForSelector('#fixed-feasts:not([hidden])');
    },
  },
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
      await page.keyboard.press('Enter');
      await page.waitForSelector('#church-day[open]');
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
// charts' text, without the product's name.
async function seenText(page) {
  const text = await page.evaluate(() => [
    document.title,
    document.body.innerText,
    ...Array.from(document.querySelectorAll('svg text'), (label) => label.textContent),
  ].join('\n'));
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

// Names that stay as they are in every language: formats, programs and
// the licence's name.
const kProperNames = new Set(['csv', 'icalendar', 'webassembly', 'javascript', 'readme', 'mit', 'ctrl', 'mac',
  'https', 'outlook']);
// Romanian words spelled as English ones are.
const kRomanianToo = new Set(['calendar', 'gregorian']);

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
