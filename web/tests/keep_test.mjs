// Years to keep: the page's CSV and iCalendar files of a range of years,
// held against the C++ lists of the same Paschas (tests/paschalion_dates.cc),
// and the calendar file read by two real iCalendar readers: ical.js (the
// library of Mozilla's mail client) and Debian's python3-icalendar.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import ICAL from 'ical.js';

import {
  fill, launch, openPage, paschalionRange, site,
} from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Keeps the files the page offers for download instead of saving them:
// gives a function that waits for the page's nth file and returns it,
// { name, type, text }.
async function keepDownloads(page) {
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

// Types a range into the fields, as a reader does, and commits it.
async function setRange(page, from, to) {
  await fill(page, '#range-from', String(from));
  await fill(page, '#range-to', String(to));
}

// A date as ISO 8601 writes it in the files, read back: { year, month, day }.
// The year has four digits, or more without a leading zero, and a minus
// sign below 0.
function readIso(text) {
  const match = /^(-?)(\d{4}|[1-9]\d{4,})-(\d{2})-(\d{2})$/.exec(text);
  assert.ok(match !== null, `"${text}" is no ISO 8601 date`);
  const [, sign, year, month, day] = match;
  return { year: Number(`${sign}${year}`), month: Number(month), day: Number(day) };
}

const kColumns = ['julian_year', 'pascha_julian_calendar', 'pascha', 'triodion', 'meatfare_sunday',
  'cheesefare_sunday', 'clean_monday', 'lazarus_saturday', 'palm_sunday', 'holy_friday', 'thomas_sunday',
  'mid_pentecost', 'ascension', 'pentecost', 'all_saints', 'apostles_fast_days', 'western_easter'];

describe('the years as CSV', () => {
  // Around 2027; a Gregorian year with two Paschas (1 January and 17
  // December 33809); below zero, where year 0 and the minus sign show.
  const kRanges = [[2020, 2035], [33807, 33811], [-6, 3]];

  test('a row a Pascha, every column the C++ list\'s', async () => {
    const page = await openPage(browser, '?year=2027');
    const downloaded = await keepDownloads(page);
    let files = 0;
    for (const [from, to] of kRanges) {
      await setRange(page, from, to);
      await page.click('#range-csv');
      files += 1;
      const { name, type, text } = await downloaded(files);
      assert.equal(name, `first-easter-${from}-to-${to}.csv`);
      assert.equal(type, 'text/csv');
      assert.ok(text.endsWith('\r\n') && !/[^\r]\n/.test(text), `${from}: every line ends in CR LF`);
      const [header, ...rows] = text.slice(0, -2).split('\r\n').map((line) => line.split(','));
      assert.deepEqual(header, kColumns);
      const expected = paschalionRange(from, to);
      assert.equal(rows.length, expected.length, `${from} to ${to}: a row a Pascha`);
      rows.forEach((row, i) => {
        const want = expected[i];
        const at = `${from} to ${to}, row ${i + 1}`;
        assert.equal(row.length, kColumns.length, at);
        assert.equal(row[0], String(want.julianYear), at);
        assert.deepEqual(readIso(row[1]), want.julian, `${at}: in the Julian calendar`);
        assert.deepEqual(readIso(row[2]), want.pascha, `${at}: Pascha`);
        want.feasts.forEach((feast, f) => assert.deepEqual(readIso(row[3 + f]), feast, `${at}: ${kColumns[3 + f]}`));
        assert.equal(row[15], String(want.fastDays), at);
        assert.deepEqual(row[16] === '' ? null : readIso(row[16]), want.western, `${at}: Western Easter`);
      });
      if (from === 33807) {
        assert.equal(rows.filter((row) => row[2].startsWith('33809-')).length, 2, 'two Paschas in 33809');
      }
    }
    // Years below 1000 keep four digits, and year 0 is written.
    assert.ok(paschalionRange(-6, 3).some(({ pascha }) => pascha.year === 0));
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});

// The iCalendar events of a range as the two readers find them:
// [{ uid, summary, description, start, end }], the dates as ISO text.
function eventsByIcalJs(text) {
  const calendar = new ICAL.Component(ICAL.parse(text));
  return {
    productId: calendar.getFirstPropertyValue('prodid'),
    events: calendar.getAllSubcomponents('vevent').map((component) => {
      const event = new ICAL.Event(component);
      assert.ok(event.startDate.isDate && event.endDate.isDate, 'all-day events');
      return {
        uid: event.uid,
        summary: event.summary,
        description: event.description,
        start: event.startDate.toString(),
        end: event.endDate.toString(),
        days: event.duration.toSeconds() / 86400,
      };
    }),
  };
}

const kPythonReader = `
import json, sys
import icalendar
calendar = icalendar.Calendar.from_ical(sys.stdin.buffer.read())
events = []
for event in calendar.walk('VEVENT'):
    start = event.decoded('DTSTART')
    end = event.decoded('DTEND')
    events.append({
        'uid': str(event['UID']), 'summary': str(event['SUMMARY']), 'description': str(event['DESCRIPTION']),
        'start': start.isoformat(), 'end': end.isoformat(), 'days': (end - start).days,
    })
print(json.dumps({'productId': str(calendar['PRODID']), 'events': events}))
`;

// Whether Debian's python3 has its icalendar here: outside CI a missing
// reader is skipped and named; under CI it must be there.
const pythonReads = spawnSync('/usr/bin/python3', ['-c', 'import icalendar']).status === 0;

function eventsByPython(text) {
  return JSON.parse(execFileSync('/usr/bin/python3', ['-c', kPythonReader], { input: text }).toString('utf8'));
}

const kMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July',
  'August', 'September', 'October', 'November', 'December'];

describe('the years as iCalendar', () => {
  test('both readers take the file: its events, dates, summaries and UIDs are right, and stay', async (t) => {
    if (!pythonReads) {
      assert.notEqual(process.env.CI, 'true', 'python3-icalendar is not installed');
      t.diagnostic('SKIPPED: python3-icalendar (not installed); ical.js alone reads the file');
    }
    const [from, to] = [2027, 2040];
    const page = await openPage(browser, '?year=2027');
    const downloaded = await keepDownloads(page);
    await setRange(page, from, to);
    await page.click('#range-ics');
    const first = await downloaded(1);
    assert.equal(first.name, `first-easter-${from}-to-${to}.ics`);
    assert.equal(first.type, 'text/calendar');
    const { text } = first;
    // Lines end in CR LF and are folded at 75 octets.
    assert.ok(text.endsWith('\r\n') && !/[^\r]\n/.test(text));
    const lines = text.slice(0, -2).split('\r\n');
    assert.ok(lines.every((line) => Buffer.byteLength(line) <= 75), 'no line longer than 75 octets');
    assert.ok(lines.some((line) => line.startsWith(' ')), 'long lines folded');
    assert.match(text, /\r\nDTSTAMP:\d{8}T\d{6}Z\r\n/);

    // Six events a Pascha, each on the C++ list's date.
    const expected = paschalionRange(from, to);
    const kinds = [['Clean Monday', 3], ['Palm Sunday', 5], ['Holy Friday', 6], ['Pascha', null],
      ['Ascension', 9], ['Pentecost', 10]];
    const want = expected.flatMap(({ julianYear, pascha, feasts }) => kinds.map(([summary, feast]) => {
      const { year, month, day } = feast === null ? pascha : feasts[feast];
      return { summary, julianYear, start: `${year}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}` };
    }));
    const version = fs.readFileSync(path.join(site, 'VERSION'), 'utf8').trim();
    const readers = [['ical.js', eventsByIcalJs], ...(pythonReads ? [['python3-icalendar', eventsByPython]] : [])];
    for (const [reader, read] of readers) {
      const { productId, events } = read(text);
      assert.equal(productId, `-//first-easter//${version}//EN`, reader);
      assert.equal(events.length, want.length, `${reader}: six events a Pascha`);
      events.forEach((event, i) => {
        assert.equal(event.summary, want[i].summary, `${reader}: event ${i}`);
        assert.equal(event.start, want[i].start, `${reader}: ${event.summary} ${want[i].julianYear}`);
        assert.equal(event.days, 1, `${reader}: ${event.summary} ${want[i].julianYear} ends the day after`);
      });
      assert.equal(new Set(events.map((event) => event.uid)).size, events.length, `${reader}: UIDs unique`);
      // Pascha's description names its Julian-calendar date and the
      // Western Easter of its year, with the comma and semicolon that the
      // file escapes.
      events.filter((event) => event.summary === 'Pascha').forEach((event, i) => {
        const { julian, western } = expected[i];
        assert.equal(event.description, `Pascha of the Julian computus, on ${julian.day} ${kMonths[julian.month - 1]} ` +
          `in the Julian calendar; Western Easter of ${western.year} falls on ${western.day} ${kMonths[western.month - 1]}.`);
      });
    }
    const uids = eventsByIcalJs(text).events.map((event) => event.uid);
    if (pythonReads) {
      assert.deepEqual(eventsByPython(text).events.map((event) => event.uid), uids);
    }

    // A second download of the range keeps every UID, so that importing it
    // again renews the events instead of doubling them.
    await page.evaluate(() => new Promise((resolve) => { window.setTimeout(resolve, 1100); }));
    await page.click('#range-ics');
    const second = await downloaded(2);
    assert.deepEqual(eventsByIcalJs(second.text).events.map((event) => event.uid), uids);
    assert.notEqual(second.text, text, 'a new DTSTAMP');
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});

describe('the range', () => {
  test('lives in the address, and says what it cannot take', async () => {
    const page = await openPage(browser, '?year=2027&from=1990&to=2010');
    assert.equal(await page.$eval('#range-from', (field) => field.value), '1990');
    assert.equal(await page.$eval('#range-to', (field) => field.value), '2010');
    await setRange(page, 2027, 2127);
    const address = await page.evaluate(() => Object.fromEntries(new URL(window.location.href).searchParams));
    assert.deepEqual(address, { year: '2027', from: '2027', to: '2127' });
    const state = () => page.evaluate(() => ({
      csv: document.getElementById('range-csv').disabled,
      ics: document.getElementById('range-ics').disabled,
      message: document.getElementById('range-message').textContent,
      note: document.getElementById('range-ics-note').textContent,
    }));
    assert.deepEqual(await state(), {
      csv: false, ics: false, message: 'The Paschas of 2027 to 2127.', note: '',
    });
    // Each row: the range, which files it offers, and its message.
    const cases = [
      [[-10, 20], { csv: false, ics: true }, /^The Paschas of -10 \(11 BC\) to 20\.$/, /takes only the years 1 to 9999/],
      [[9990, 10010], { csv: false, ics: true }, /^The Paschas of 9990 to 10010\.$/, /takes only the years 1 to 9999/],
      [[2000, 7000], { csv: true, ics: true }, /^The range holds 5,001 years; take at most 5,000/, /^$/],
      [[2000, 1999], { csv: true, ics: true }, /^The range ends before it begins/, /^$/],
      [['20x0', 2100], { csv: true, ics: true }, /^The first year: “20x0” is no year/, /^$/],
      [[2000, 3000000000], { csv: true, ics: true }, /^The last year: “3000000000” is no year/, /^$/],
    ];
    for (const [[from, to], disabled, message, note] of cases) {
      await setRange(page, from, to);
      const shown = await state();
      assert.deepEqual({ csv: shown.csv, ics: shown.ics }, disabled, `${from} to ${to}`);
      assert.match(shown.message, message, `${from} to ${to}`);
      assert.match(shown.note, note, `${from} to ${to}`);
    }
    // A bad range leaves the address's last good one: 2000 to 2100, which
    // the fields held before the last year was made bad.
    assert.equal(await page.evaluate(() => window.location.search), '?year=2027&from=2000&to=2100');
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});
