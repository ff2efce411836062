// Years to keep: the page's CSV and iCalendar files of a range of years,
// held against the C++ lists of the same Paschas (tests/paschalion_dates.cc)
// and the church year's rules read apart from the page (church_rules.mjs),
// and the calendar file read by two real iCalendar readers: ical.js (the
// library of Mozilla's mail client) and Debian's python3-icalendar.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import ICAL from 'ical.js';

import {
  kCalendarFileYears, kFirstCalendarYear, kLastCalendarYear, kMostCalendarBytes,
} from '../src/shared/words.js';
import {
  fill, keepDownloads, launch, openPage, paschalionRange, site, waitForState,
} from './browser.mjs';
import { churchEvents } from './church_rules.mjs';

// The page as the years to keep show it alone.
const kView = '&view=keep';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Types a range into the fields, as a reader does, and commits it.
async function setRange(page, from, to) {
  await fill(page, '#range-from', String(from));
  await fill(page, '#range-to', String(to));
}

// The words of the buttons that offer the range's calendar files.
function fileButtons(page) {
  return page.$$eval('#range-ics-files button', (buttons) => buttons.map((button) => button.textContent));
}

// A date as the CSV writes it, in ISO 8601's expanded form where the year
// needs it, read back: { year, month, day }. Years 0 to 9999 have four
// digits and no sign; past 9999 a plus sign, below 0 a minus sign, and
// four digits or more without a leading zero.
function readIso(text) {
  const match = /^([+-]?)(\d{4,})-(\d{2})-(\d{2})$/.exec(text);
  assert.ok(match !== null, `"${text}" is no ISO 8601 date`);
  const [, sign, digits, month, day] = match;
  const year = Number(digits) * (sign === '-' ? -1 : 1);
  assert.equal(sign, year > 9999 ? '+' : year < 0 ? '-' : '', `"${text}": its sign`);
  assert.ok(digits.length === 4 || digits[0] !== '0', `"${text}": a leading zero past four digits`);
  return { year, month: Number(month), day: Number(day) };
}

const kColumns = ['julian_year', 'pascha_julian_calendar', 'pascha', 'triodion', 'meatfare_sunday',
  'cheesefare_sunday', 'clean_monday', 'lazarus_saturday', 'palm_sunday', 'holy_friday', 'thomas_sunday',
  'mid_pentecost', 'ascension', 'pentecost', 'all_saints', 'apostles_fast_days', 'western_easter'];

describe('the years as CSV', () => {
  // Around 2027; a Gregorian year with two Paschas (1 January and 17
  // December 33809); across 9999 and 10000, where the plus sign begins;
  // below zero, where year 0 and the minus sign show.
  const kRanges = [[2020, 2035], [33807, 33811], [9998, 10001], [-6, 3]];

  test('a row a Pascha, every column the C++ list\'s', async () => {
    const page = await openPage(browser, `?year=2027${kView}`);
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
        assert.equal(rows.filter((row) => row[2].startsWith('+33809-')).length, 2, 'two Paschas in 33809');
      }
      // The years as written where the notation changes: each row's Julian
      // year and the year of its Pascha in both calendars.
      if (from === 9998 || from === -6) {
        const years = rows.map((row) => [row[0], row[1].slice(0, -6), row[2].slice(0, -6)].join(' '));
        assert.deepEqual(years, from === 9998
          ? ['9998 9998 9998', '9999 9999 9999', '10000 +10000 +10000', '10001 +10001 +10001']
          : ['-6 -0006 -0006', '-5 -0005 -0005', '-4 -0004 -0004', '-3 -0003 -0003', '-2 -0002 -0002',
            '-1 -0001 -0001', '0 0000 0000', '1 0001 0001', '2 0002 0002', '3 0003 0003']);
      }
    }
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
    names: [calendar.getFirstPropertyValue('x-wr-calname'), calendar.getFirstPropertyValue('name')],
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
print(json.dumps({'productId': str(calendar['PRODID']), 'names': [str(calendar.get('X-WR-CALNAME')),
                  str(calendar.get('NAME'))], 'events': events}))
`;

// Whether Debian's python3 has its icalendar here: outside CI a missing
// reader is skipped and named; under CI it must be there.
const pythonReads = spawnSync('/usr/bin/python3', ['-c', 'import icalendar']).status === 0;

function eventsByPython(text) {
  return JSON.parse(execFileSync('/usr/bin/python3', ['-c', kPythonReader], { input: text }).toString('utf8'));
}

const kMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July',
  'August', 'September', 'October', 'November', 'December'];

const readers = [['ical.js', eventsByIcalJs], ...(pythonReads ? [['python3-icalendar', eventsByPython]] : [])];

// Outside CI a missing python3-icalendar is skipped and named.
function namePythonSkip(t) {
  if (!pythonReads) {
    assert.notEqual(process.env.CI, 'true', 'python3-icalendar is not installed');
    t.diagnostic('SKIPPED: python3-icalendar (not installed); ical.js alone reads the file');
  }
}

// The Paschal events a calendar file holds for these Paschas of the C++
// list, six a Pascha in the order of the year: [{ summary, uid, julianYear,
// start }]. On the Old Calendar their UIDs are those the file gave before
// it named its calendar; on the New they name it.
const kEvents = [['cleanMonday', 'Clean Monday', 3], ['palmSunday', 'Palm Sunday', 5],
  ['holyFriday', 'Holy Friday', 6], ['pascha', 'Pascha', null], ['ascension', 'Ascension', 9],
  ['pentecost', 'Pentecost', 10]];
function wantedEvents(paschas, calendar = 'old') {
  return paschas.flatMap(({ julianYear, pascha, feasts }) => kEvents.map(([name, summary, feast]) => {
    const { year, month, day } = feast === null ? pascha : feasts[feast];
    return {
      summary,
      uid: `${name}-${julianYear}${calendar === 'old' ? '' : `-${calendar}`}@first-easter`,
      julianYear,
      start: `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`,
    };
  }));
}

// Whether an event is one of the Paschal six, by its UID.
const kPaschalUid = new RegExp(`^(${kEvents.map(([name]) => name).join('|')})-\\d+(-new)?@first-easter$`);
const paschalEvents = (events) => events.filter((event) => kPaschalUid.test(event.uid));

// The summary of each of the church's events, by the name its UID begins
// with.
const kChurchSummaries = {
  'great-lent': 'Great Lent', 'apostles-fast': 'Apostles’ Fast', 'dormition-fast': 'Dormition Fast',
  'nativity-fast': 'Nativity Fast', 'publican-week': 'Fast-free week of the Publican and the Pharisee',
  'bright-week': 'Bright Week, fast-free', 'trinity-week': 'Trinity Week, fast-free',
  christmastide: 'Christmastide, fast-free', theophany: 'Theophany', meeting: 'Meeting of the Lord',
  annunciation: 'Annunciation', transfiguration: 'Transfiguration', dormition: 'Dormition',
  'nativity-of-the-theotokos': 'Nativity of the Theotokos', exaltation: 'Exaltation of the Cross',
  entry: 'Entry of the Theotokos', nativity: 'Nativity of Christ',
};

// Holds a file's other events against the church's events of its years as
// the rules give them (churchEvents): each fixed Great Feast, each fast and
// fast-free stretch that begins in them, a day or its days long.
// A reader that gives no event's length in days is held to its end alone.
function holdChurchEvents(events, from, to, calendar, at) {
  const byUid = (a, b) => (a.uid < b.uid ? -1 : 1);
  const found = events.filter((event) => !kPaschalUid.test(event.uid)).sort(byUid);
  const want = churchEvents(from, to, calendar, kLastCalendarYear + 1).sort(byUid);
  const withDays = found.every((event) => event.days !== undefined);
  const fields = ({ uid, start, end, days }) => (withDays ? { uid, start, end, days } : { uid, start, end });
  assert.deepEqual(found.map(fields), want.map(fields), at);
  for (const event of found) {
    const name = /^(.*)-\d+-(old|new)@first-easter$/.exec(event.uid)[1];
    assert.equal(event.summary, kChurchSummaries[name], `${at}: ${event.uid}`);
  }
}

const version = fs.readFileSync(path.join(site, 'VERSION'), 'utf8').trim();

// A calendar file as a calendar app needs it: lines that end in CR LF,
// folded at 75 octets; the page's product and the calendar's name, as both
// readers find them. Gives its events as each reader reads them:
// [[reader, events]].
function readCalendar(text, at, calendar = 'old', by = readers) {
  assert.ok(text.endsWith('\r\n') && !/[^\r]\n/.test(text), `${at}: every line ends in CR LF`);
  const lines = text.slice(0, -2).split('\r\n');
  assert.ok(lines.every((line) => Buffer.byteLength(line) <= 75), `${at}: no line longer than 75 octets`);
  assert.match(text, /\r\nDTSTAMP:\d{8}T\d{6}Z\r\n/, at);
  return by.map(([reader, read]) => {
    const { productId, names, events } = read(text);
    assert.equal(productId, `-//first-easter//${version}//EN`, `${at}, ${reader}`);
    assert.deepEqual(names, Array(2).fill(`Pascha with its feasts and fasts (${calendar === 'old' ? 'Old' : 'New'} Calendar)`),
      `${at}, ${reader}: X-WR-CALNAME and NAME`);
    return [reader, events];
  });
}

// Holds the Paschal events a reader read against those wanted: summary,
// day, UID, a day long (where the reader gives the length).
function holdEvents(allEvents, want, at) {
  const events = paschalEvents(allEvents);
  assert.equal(events.length, want.length, `${at}: six events a Pascha`);
  events.forEach((event, i) => {
    const what = `${at}: ${want[i].summary} ${want[i].julianYear}`;
    assert.equal(event.summary, want[i].summary, what);
    assert.equal(event.start, want[i].start, what);
    assert.equal(event.uid, want[i].uid, what);
    if (event.days !== undefined) {
      assert.equal(event.days, 1, `${what} ends the day after`);
    }
  });
}

// A file's events as its lines give them, unfolded, for the many files that
// the two readers would take minutes over: [{ uid, summary, start, end }],
// the dates as ISO text; the readers read a few of the same files.
function eventsByLines(text) {
  const date = (digits) => `${digits.slice(0, 4)}-${digits.slice(4, 6)}-${digits.slice(6)}`;
  return text.replace(/\r\n /g, '').split('BEGIN:VEVENT\r\n').slice(1).map((event) => {
    const value = (name) => new RegExp(`^${name}:(.*)$`, 'm').exec(event)[1].replace(/\r$/, '');
    return {
      uid: value('UID'),
      summary: value('SUMMARY').replace(/\\([\\;,])/g, '$1'),
      start: date(value('DTSTART;VALUE=DATE')),
      end: date(value('DTEND;VALUE=DATE')),
    };
  });
}

describe('the years as iCalendar', () => {
  test('both readers take the file: its events, dates, summaries and UIDs are right, and stay', async (t) => {
    namePythonSkip(t);
    const [from, to] = [2027, 2040];
    const page = await openPage(browser, `?year=2027${kView}`);
    const downloaded = await keepDownloads(page);
    await setRange(page, from, to);
    assert.deepEqual(await fileButtons(page), [`Download ${from} to ${to} as iCalendar`]);
    const uidsOf = {};
    let files = 0;
    for (const calendar of ['old', 'new']) {
      // The file follows the calendar chosen when its button is pressed.
      await page.select('#church', calendar);
      await page.click('#range-ics-files button');
      files += 1;
      const first = await downloaded(files);
      assert.equal(first.name, `first-easter-${from}-to-${to}-${calendar}-calendar.ics`);
      assert.equal(first.type, 'text/calendar');
      const { text } = first;
      assert.ok(text.split('\r\n').some((line) => line.startsWith(' ')), 'long lines folded');

      // Six events a Pascha, each on the C++ list's date, and the church's
      // events of the calendar as its rules give them.
      const expected = paschalionRange(from, to);
      for (const [reader, events] of readCalendar(text, `${from} to ${to}, ${calendar}`, calendar)) {
        const at = `${reader}, ${calendar}`;
        holdEvents(events, wantedEvents(expected, calendar), at);
        holdChurchEvents(events, from, to, calendar, at);
        assert.equal(new Set(events.map((event) => event.uid)).size, events.length, `${at}: UIDs unique`);
        // Pascha's description names its Julian-calendar date and the
        // Western Easter of its year, with the comma and semicolon that the
        // file escapes.
        events.filter((event) => event.summary === 'Pascha').forEach((event, i) => {
          const { julian, western } = expected[i];
          assert.equal(event.description, `Pascha of the Julian computus, on ${julian.day} ${kMonths[julian.month - 1]} ` +
            `in the Julian calendar; Western Easter of ${western.year} falls on ${western.day} ${kMonths[western.month - 1]}.`);
        });
        // A fast's description counts its days, and an Old Calendar feast's
        // names its Julian-calendar date.
        const described = (start) => events.find((event) => event.uid.startsWith(start)).description;
        assert.equal(described('nativity-fast-2027-'), `40 days, on the ${calendar === 'old' ? 'Old' : 'New'} Calendar.`);
        assert.equal(described('nativity-2027-'), calendar === 'old'
          ? 'A Great Feast, on the Old Calendar: 25 December in the Julian calendar.'
          : 'A Great Feast, on the New Calendar.');
      }

      // A second download of the range keeps every UID, so that importing
      // it again renews the events instead of doubling them.
      const uids = eventsByIcalJs(text).events.map((event) => event.uid);
      // The second file is written once the page's clock has left the
      // second of the first one's stamp (DTSTAMP:20270101T120000Z).
      const [, stamp] = /^DTSTAMP:(\d{8}T\d{6}Z)\r$/m.exec(text);
      await waitForState(page, `past ${stamp}`, (first) => {
        const now = `${new Date().toISOString().replace(/[-:]/g, '').slice(0, 15)}Z`;
        return now > first;
      }, stamp);
      await page.click('#range-ics-files button');
      files += 1;
      const second = await downloaded(files);
      assert.deepEqual(eventsByIcalJs(second.text).events.map((event) => event.uid), uids, calendar);
      assert.notEqual(second.text, text, 'a new DTSTAMP');
      uidsOf[calendar] = uids;
    }
    // The two calendars' files can be imported side by side: no UID is in
    // both.
    assert.deepEqual(uidsOf.old.filter((uid) => uidsOf.new.includes(uid)), []);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('5,000 years come as files of at most 1 MB, of the years 1601 to 4500 alone, that hold every event once', async (t) => {
    namePythonSkip(t);
    const [from, to] = [1000, 5999];
    const page = await openPage(browser, `?year=2027${kView}`);
    const downloaded = await keepDownloads(page);
    await setRange(page, from, to);
    assert.match(await page.$eval('#range-ics-note', (note) => note.textContent),
      /^The iCalendar files hold 1601 to 4500, the part of the range within 1601 to 4500; the CSV has every year\.$/);
    // Cut every kCalendarFileYears years from 1601: 1601 to 1700, ...,
    // 4401 to 4500.
    const cuts = [];
    for (let first = kFirstCalendarYear; first <= kLastCalendarYear; first += kCalendarFileYears) {
      cuts.push([first, Math.min(first + kCalendarFileYears - 1, kLastCalendarYear)]);
    }
    assert.deepEqual([cuts.length, cuts.at(-1)], [29, [4401, 4500]]);
    assert.deepEqual(await fileButtons(page), cuts.map(([a, b]) => `Download ${a} to ${b} as iCalendar`));

    const expected = paschalionRange(kFirstCalendarYear, kLastCalendarYear);
    let files = 0;
    // Both calendars' files are held to the size and to the events their
    // rules give: the Old Calendar's Nativity Fast begun in 4500 ends after
    // it and is left out. Both readers read the first file and the last.
    for (const calendar of ['old', 'new']) {
      await page.select('#church', calendar);
      const byReader = new Map([['lines', []]]);
      const sizes = new Map(); // bytes of the events of each Gregorian year
      let mostOwnBytes = 0;    // the most bytes of a file's own lines
      const buttons = await page.$$('#range-ics-files button');
      for (const [i, [a, b]] of cuts.entries()) {
        await buttons[i].click();
        files += 1;
        const { name, text } = await downloaded(files);
        assert.equal(name, `first-easter-${a}-to-${b}-${calendar}-calendar.ics`);
        const bytes = Buffer.byteLength(text);
        assert.ok(bytes <= kMostCalendarBytes, `${name}: ${bytes} bytes, more than ${kMostCalendarBytes}`);
        const read = readCalendar(text, name, calendar, i === 0 || i === cuts.length - 1 ? readers : []);
        byReader.get('lines').push(...eventsByLines(text));
        for (const [reader, events] of read) {
          assert.deepEqual(events.map(({ uid, summary, start, end }) => ({ uid, summary, start, end })),
            eventsByLines(text), `${name}: ${reader} reads the events the lines hold`);
          holdChurchEvents(events, a, b, calendar, `${name}, ${reader}`);
        }
        const firstEvent = text.indexOf('BEGIN:VEVENT');
        const own = text.slice(0, firstEvent) + text.slice(text.lastIndexOf('END:VEVENT') + 12);
        mostOwnBytes = Math.max(mostOwnBytes, Buffer.byteLength(own));
        for (const event of text.slice(firstEvent, text.lastIndexOf('END:VEVENT') + 12).split(/(?=BEGIN:VEVENT)/)) {
          const year = Number(/\r\nDTSTART;VALUE=DATE:(\d{4})/.exec(event)[1]);
          sizes.set(year, (sizes.get(year) ?? 0) + Buffer.byteLength(event));
        }
      }
      for (const [reader, events] of byReader) {
        const at = `${reader}, ${calendar}, the files together`;
        holdEvents(events, wantedEvents(expected, calendar), at);
        holdChurchEvents(events, kFirstCalendarYear, kLastCalendarYear, calendar, at);
        assert.equal(new Set(events.map((event) => event.uid)).size, events.length, `${at}: UIDs unique across files`);
        // Every date, and every day after an event, within the years
        // calendar apps take.
        const outside = events.filter(({ start, end }) => [start, end]
          .some((date) => Number(date.slice(0, 4)) < kFirstCalendarYear || Number(date.slice(0, 4)) > kLastCalendarYear));
        assert.deepEqual(outside, [], at);
      }
      // The cut holds for any kCalendarFileYears years in 1601 to 4500, not
      // only for these files: the worst of them, with the most own lines of
      // a file, stays within 1 MB.
      const perYear = Array.from({ length: kLastCalendarYear - kFirstCalendarYear + 1 },
        (_, i) => sizes.get(kFirstCalendarYear + i));
      let window = perYear.slice(0, kCalendarFileYears).reduce((sum, n) => sum + n, 0);
      let worst = window;
      for (let i = kCalendarFileYears; i < perYear.length; i += 1) {
        window += perYear[i] - perYear[i - kCalendarFileYears];
        worst = Math.max(worst, window);
      }
      assert.ok(worst + mostOwnBytes <= kMostCalendarBytes,
        `${calendar}: the worst ${kCalendarFileYears} years: ${worst + mostOwnBytes} bytes`);
    }
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});

describe('the range', () => {
  test('lives in the address, and says what it cannot take', async () => {
    const page = await openPage(browser, `?year=2027&from=1990&to=2010${kView}`);
    assert.equal(await page.$eval('#range-from', (field) => field.value), '1990');
    assert.equal(await page.$eval('#range-to', (field) => field.value), '2010');
    await setRange(page, 2027, 2127);
    const address = await page.evaluate(() => Object.fromEntries(new URL(window.location.href).searchParams));
    assert.deepEqual(address, { year: '2027', from: '2027', to: '2127', view: 'keep' });
    const state = async () => ({
      ...await page.evaluate(() => ({
        csv: document.getElementById('range-csv').disabled,
        church: document.getElementById('range-church-csv').disabled,
        message: document.getElementById('range-message').textContent,
        note: document.getElementById('range-ics-note').textContent,
      })),
      files: await fileButtons(page),
    });
    // 101 years: the church year's CSV is off, and the calendar files are
    // two of at most 100 years.
    assert.deepEqual(await state(), {
      csv: false, church: true, message: 'The Paschas of 2027 to 2127.', note: '',
      files: ['Download 2027 to 2126 as iCalendar', 'Download 2127 to 2127 as iCalendar'],
    });
    // Each row: the range, whether the CSV and the church year's CSV are
    // off, the calendar files it offers, its message and the calendar's
    // note.
    const partOf = (a, b) => new RegExp(`^The iCalendar files hold ${a} to ${b}, the part of the range within ` +
      '1601 to 4500; the CSV has every year\\.$');
    const outside = /^No iCalendar file: the range lies outside 1601 to 4500, the years calendar apps take\. The CSV has every year\.$/;
    const cases = [
      [[2027, 2126], false, false, ['2027 to 2126'], /^The Paschas of 2027 to 2126\.$/, /^$/],
      [[2027, 2400], false, true, ['2027 to 2126', '2127 to 2226', '2227 to 2326', '2327 to 2400'],
        /^The Paschas of 2027 to 2400\.$/, /^$/],
      [[1601, 1900], false, true, ['1601 to 1700', '1701 to 1800', '1801 to 1900'], /^The Paschas of 1601 to 1900\.$/, /^$/],
      [[1500, 1700], false, true, ['1601 to 1700'], /^The Paschas of 1500 to 1700\.$/, partOf(1601, 1700)],
      [[4400, 9000], false, true, ['4400 to 4499', '4500 to 4500'], /^The Paschas of 4400 to 9000\.$/,
        partOf(4400, 4500)],
      [[1600, 1600], false, false, [], /^The Paschas of 1600 to 1600\.$/, outside],
      [[4501, 4501], false, false, [], /^The Paschas of 4501 to 4501\.$/, outside],
      [[-10, 20], false, false, [], /^The Paschas of 11 BC to 20\.$/, outside],
      [[9990, 10010], false, false, [], /^The Paschas of 9990 to 10010\.$/, outside],
      [[2000, 7000], true, true, [], /^The range holds 5,001 years; take at most 5,000/, /^$/],
      [[2000, 1999], true, true, [], /^The range ends before it begins/, /^$/],
      [['20x0', 2100], true, true, [], /^The first year: “20x0” is no year/, /^$/],
      [[2000, 3000000000], true, true, [], /^The last year: “3000000000” is no year/, /^$/],
    ];
    for (const [[from, to], csvOff, churchOff, files, message, note] of cases) {
      await setRange(page, from, to);
      const shown = await state();
      assert.equal(shown.csv, csvOff, `${from} to ${to}`);
      assert.equal(shown.church, churchOff, `${from} to ${to}: the church year's CSV`);
      assert.deepEqual(shown.files, files.map((years) => `Download ${years} as iCalendar`), `${from} to ${to}`);
      assert.match(shown.message, message, `${from} to ${to}`);
      assert.match(shown.note, note, `${from} to ${to}`);
    }
    // A bad range leaves the address's last good one: 2000 to 2100, which
    // the fields held before the last year was made bad.
    assert.equal(await page.evaluate(() => window.location.search), '?year=2027&from=2000&to=2100&view=keep');
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('the quick choices fill the range, commit it and offer its files', async () => {
    const page = await openPage(browser, `?year=2000${kView}`);
    const downloaded = await keepDownloads(page);
    const thisYear = await page.evaluate(() => new Date().getFullYear());
    const cases = [
      ['#range-this-year', thisYear, thisYear],
      ['#range-next-years', thisYear + 1, thisYear + 10],
    ];
    let files = 0;
    for (const [button, from, to] of cases) {
      const entries = await page.evaluate(() => window.history.length);
      await page.click(button);
      await waitForState(page, `${button} committed`, (count) => window.history.length > count, entries);
      assert.deepEqual(await page.evaluate(() => [document.getElementById('range-from').value,
        document.getElementById('range-to').value, window.location.search, window.history.length]),
      [String(from), String(to), `?year=2000&view=keep&from=${from}&to=${to}`, entries + 1], button);
      assert.equal(await page.$eval('#range-message', (message) => message.textContent),
        `The Paschas of ${from} to ${to}.`);
      assert.equal(await page.$eval('#range-csv', (csv) => csv.disabled), false, button);
      assert.deepEqual(await fileButtons(page), [`Download ${from} to ${to} as iCalendar`], button);
      await page.click('#range-ics-files button');
      files += 1;
      const { name, text } = await downloaded(files);
      assert.equal(name, `first-easter-${from}-to-${to}-old-calendar.ics`);
      holdEvents(eventsByIcalJs(text).events, wantedEvents(paschalionRange(from, to)), button);
    }
    // Back goes to the range before the last choice.
    await page.evaluate(() => { window.history.back(); });
    await page.waitForFunction((search) => window.location.search === search, {},
      `?year=2000&view=keep&from=${thisYear}&to=${thisYear}`);
    assert.deepEqual(await page.evaluate(() => [document.getElementById('range-from').value,
      document.getElementById('range-to').value]), [String(thisYear), String(thisYear)]);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  test('a long write says that it is writing, lets the page paint, and then offers its file', async () => {
    const page = await openPage(browser, `?year=2000${kView}`);
    const downloaded = await keepDownloads(page);
    // The page's clock runs fast, so that a write passes 100 ms in its
    // first slices on any machine.
    await page.evaluate(() => {
      const now = performance.now.bind(performance);
      let ahead = 0;
      performance.now = () => { ahead += 60; return now() + ahead; };
    });
    await setRange(page, 2000, 4000);
    const cases = [
      ['#range-csv', 'Download the years as CSV', 'first-easter-2000-to-4000.csv'],
      ['#range-ics-files li:nth-child(2) button', 'Download 2100 to 2199 as iCalendar',
        'first-easter-2100-to-2199-old-calendar.ics'],
    ];
    for (const [[selector, label, name], n] of cases.map((row, i) => [row, i + 1])) {
      // What each painted frame shows of the button and the status, until
      // the file is offered.
      await page.$eval(selector, (button, count) => {
        window.painted = [];
        const status = document.getElementById('range-status');
        const watch = () => {
          window.painted.push([button.textContent, button.getAttribute('aria-busy'), status.textContent]);
          if (window.downloads.length < count) {
            requestAnimationFrame(watch);
          }
        };
        requestAnimationFrame(watch);
      }, n);
      await page.click(selector);
      assert.equal((await downloaded(n)).name, name);
      const frames = await page.evaluate(() => window.painted);
      assert.ok(frames.some(([text, busy, status]) => text === 'Writing…' && busy === 'true' &&
        status === `Writing ${name}…`), `${selector}: a frame painted while it writes: ${JSON.stringify(frames)}`);
      assert.deepEqual(await page.$eval(selector, (button) => [button.textContent, button.getAttribute('aria-busy')]),
        [label, null], `${selector}: itself again once the file is offered`);
      assert.equal(await page.$eval('#range-status', (status) => status.textContent), '');
    }
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});

describe('the calendar\'s lines', () => {
  test('fold at 75 octets, never inside a character', async () => {
    // keep.js looks up its elements as it loads; in node there are none.
    globalThis.document ??= { getElementById: () => null };
    const { foldedLine } = await import('../src/keep/keep.js');
    // Characters of one to four octets, at every place round the fold.
    for (const ch of ['a', 'é', '’', '😀']) {
      for (let lead = 60; lead <= 80; lead += 1) {
        const line = `DESCRIPTION:${'x'.repeat(lead - 12)}${ch.repeat(3)}${'y'.repeat(80)}`;
        const folded = foldedLine(line);
        assert.ok(folded.endsWith('\r\n'));
        const parts = folded.slice(0, -2).split('\r\n');
        assert.ok(parts.slice(1).every((part) => part.startsWith(' ')), 'continuations start with a space');
        assert.equal(parts.map((part, i) => (i === 0 ? part : part.slice(1))).join(''), line, 'unfolds to the line');
        for (const part of parts) {
          const bytes = Buffer.from(part, 'utf8');
          assert.ok(bytes.length <= 75, `${JSON.stringify(part)}: ${bytes.length} octets`);
          // No lone surrogate: a part cut inside a pair would not survive
          // the round trip.
          assert.equal(bytes.toString('utf8'), part, `${ch} at ${lead}: a part ends inside a character`);
        }
        // A fold is needed only where the line is longer: each part but the
        // last is full, less the octets of one more character.
        parts.slice(0, -1).forEach((part) => assert.ok(Buffer.byteLength(part) > 75 - 4));
      }
    }
    assert.equal(foldedLine('a'.repeat(75)), `${'a'.repeat(75)}\r\n`);
    assert.equal(foldedLine('a'.repeat(76)), `${'a'.repeat(75)}\r\n a\r\n`);
  });
});
