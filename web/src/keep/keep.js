// Years to keep: a range of Gregorian years whose Paschas download as a
// CSV file for spreadsheets, whose church year, every day of it, downloads
// as another, and whose Paschas, feasts and fasts download as iCalendar
// files for calendar apps. Every date in them is the modules'; this module
// only writes the files.
import { commitRange } from '../shared/address.js';
import { churchFileWords } from '../church/church-words.js';
import { churchBridge, chosenChurch } from '../shared/church.js';
import { csvText, offerFile } from '../shared/files.js';
import { rangeWords } from '../shared/range-words.js';
import {
  churchNameWords, kCalendarFileYears, kFirstCalendarYear, kLastCalendarYear, kMostChurchYears, kMostRangeYears,
  kNextRangeYears,
} from '../shared/words.js';
import { readNumber } from '../shared/year.js';

let bridge;
let church = null;        // the church year's bridge, once it has loaded
let churchFailure = null; // why it could not, in words, or null
let range = null;    // the range the fields hold, { from, to }, or null
let filesShown = ''; // the calendar files the list offers, as text

// Writing a file that takes longer than kBusyAfter milliseconds says so,
// and from then on lets the browser paint once every kSliceTime
// milliseconds of work or so; the time is looked at every kSliceYears years.
const kBusyAfter = 100;
const kSliceTime = 50;
const kSliceYears = 50;

const form = document.getElementById('range-form');
const fromField = document.getElementById('range-from');
const toField = document.getElementById('range-to');
const csvButton = document.getElementById('range-csv');
const churchButton = document.getElementById('range-church-csv');
const churchNote = document.getElementById('range-church-note');
const message = document.getElementById('range-message');
const calendarNote = document.getElementById('range-ics-note');
const calendarList = document.getElementById('range-ics-files');
const status = document.getElementById('range-status');

// A date as ISO 8601 writes it, in its expanded form where the year needs
// it: four digits from 0 to 9999, a plus sign after ("+33809-01-01") and a
// minus sign below ("-0500-04-09").
export function isoDate(year, month, day) {
  const digits = String(Math.abs(year)).padStart(4, '0');
  const sign = year < 0 ? '-' : year > 9999 ? '+' : '';
  return `${sign}${digits}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
}

// The next frame painted, or a tenth of a second where the browser paints
// none (a hidden tab).
function painted() {
  return new Promise((resolve) => {
    requestAnimationFrame(() => window.setTimeout(resolve, 0));
    window.setTimeout(resolve, 100);
  });
}

// What `read(g)` gives for each year g of the range, in a list. `pause`
// is awaited every `slice` years, so that long work can let the browser
// paint.
async function eachYear({ from, to }, pause, read, slice = kSliceYears) {
  const found = [];
  for (let g = from; g <= to; g += 1) {
    found.push(read(g));
    if ((g - from) % slice === slice - 1) {
      await pause();
    }
  }
  return found;
}

// Each Pascha whose Gregorian date falls in Gregorian year g, in date
// order, with its paschal days: [{ pascha, days, fastDays }].
function paschasIn(g) {
  return bridge.paschas(g).map((pascha) => ({ pascha, ...bridge.paschalDays(pascha.julianYear) }));
}

// The events of Gregorian year g that the calendar file adds to its
// Paschas in a church (its code): the fixed Great Feasts that fall in it,
// and the fasts and fast-free stretches that begin in it (an Apostles'
// Fast of no days is none).
function churchEventsIn(g, code) {
  return {
    feasts: church.fixedFeasts(g, code).filter(({ feast }) => (church.greatFixedFeasts >> feast) & 1),
    periods: church.periods(g, code, true).filter(({ days }) => days > 0),
  };
}

// The range as CSV: a header row, then a row a Pascha; CR LF after each.
function rangeCsv(years) {
  const paschas = years.flat();
  const feastNames = Object.keys(bridge.feasts);
  const rows = [[...rangeWords.csvColumns, ...feastNames.map(rangeWords.feastColumn), ...rangeWords.csvLastColumns]];
  for (const { pascha, days, fastDays } of paschas) {
    rows.push([
      String(pascha.julianYear),
      isoDate(pascha.julianYear, pascha.julianMonth, pascha.julianDay),
      isoDate(pascha.year, pascha.month, pascha.day),
      ...feastNames.map((name) => {
        const day = days[bridge.feasts[name]];
        return isoDate(day.year, day.month, day.day);
      }),
      String(fastDays),
      pascha.hasWestern ? isoDate(pascha.year, pascha.westernMonth, pascha.westernDay) : '',
    ]);
  }
  return csvText(rows);
}

// The keys of a day's feasts, in alphabetical order, for each pair of its
// movable days' and fixed feasts' bits met so far.
const feastKeys = new Map();
function feastsOf(movableDays, fixedFeasts) {
  const pair = `${movableDays} ${fixedFeasts}`;
  let keys = feastKeys.get(pair);
  if (keys === undefined) {
    const names = [];
    for (const [bit, name] of Object.entries(church.movableDayNames)) {
      if ((movableDays >> bit) & 1) {
        names.push(churchFileWords.movableKey(name));
      }
    }
    for (const [bit, name] of Object.entries(church.fixedFeastNames)) {
      if ((fixedFeasts >> bit) & 1) {
        names.push(churchFileWords.fixedKey(name));
      }
    }
    keys = names.sort().join(';');
    feastKeys.set(pair, keys);
  }
  return keys;
}

// A count as a cell: empty for 0, none.
function countCell(n) {
  return n === 0 ? '' : String(n);
}

// A day's Epistles or Gospels as a cell: their references in the machine
// form, several joined by "; ".
function referencesCell(readings, which) {
  return readings.readings.map((reading) => reading[which]?.reference).filter((text) => text !== undefined).join('; ');
}

// The church year of the range as CSV: a header row, then a row a civil
// day; CR LF after each.
function churchCsv(years) {
  const fasts = Object.fromEntries(Object.entries(church.fastNames)
    .map(([number, name]) => [number, churchFileWords.fastKey(name)]));
  const rows = [churchFileWords.csvColumns];
  for (const { days, readings } of years) {
    days.forEach((day, i) => {
      rows.push([
        isoDate(day.year, day.month, day.day),
        isoDate(day.julianYear, day.julianMonth, day.julianDay),
        String(day.weekday),
        feastsOf(day.movableDays, day.fixedFeasts),
        fasts[day.fast],
        countCell(day.tone),
        countCell(day.eothinon),
        countCell(day.sundayAfterPentecost),
        referencesCell(readings[i], 'epistle'),
        referencesCell(readings[i], 'gospel'),
      ]);
    });
  }
  return csvText(rows);
}

// Text as an iCalendar value: backslash, semicolon, comma and newline
// escaped.
function calendarText(text) {
  return text.replace(/[\\;,]/g, '\\$&').replace(/\n/g, '\\n');
}

// A content line folded at 75 octets, each continuation led by a space,
// never inside a character's UTF-8 bytes; CR LF after it. A line of ASCII
// that fits, as most are, passes as it is. The octets are counted from the
// UTF-16 code units: one below 0x80, two below 0x800, four for a surrogate
// pair and three for the rest (a lone surrogate is written as U+FFFD).
export function foldedLine(line) {
  if (line.length <= 75 && !/[^\0-\x7f]/.test(line)) {
    return `${line}\r\n`;
  }
  const parts = [];
  let start = 0;
  let octets = 0;
  for (let i = 0; i < line.length; i += 1) {
    const code = line.charCodeAt(i);
    const pair = code >= 0xd800 && code < 0xdc00 && (line.charCodeAt(i + 1) & 0xfc00) === 0xdc00;
    const size = code < 0x80 ? 1 : code < 0x800 ? 2 : pair ? 4 : 3;
    if (octets + size > 75) {
      parts.push(line.slice(start, i));
      start = i;
      octets = 1;
    }
    octets += size;
    if (pair) {
      i += 1;
    }
  }
  parts.push(line.slice(start));
  return `${parts.join('\r\n ')}\r\n`;
}

// A date as iCalendar writes it: 20270502.
function calendarDate({ year, month, day }) {
  return isoDate(year, month, day).replace(/-/g, '');
}

// The version's words in the page's footer: "first-easter 1.1.0".
function productName() {
  return document.getElementById('version').textContent.trim().replace(/\s+/g, ' ');
}

// A name of the module's as a UID writes it: "nativityFast" is
// "nativity-fast".
function uidName(name) {
  return name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
}

// The range as an iCalendar file in a church (its code): an all-day event
// for each Pascha and some of its feasts, each fixed Great Feast, and each
// fast and fast-free stretch, the stretch one event over its days. An
// event's UID names what it is, its own year and the calendar, so that
// importing the file again renews the events it made; the Old Calendar's
// Paschal events keep the UIDs they had before the calendar was named
// ("pascha-2027@first-easter"). The calendar's name names the church
// where it is not one of the generic calendars. An event that would end
// past the years calendar apps take is left out.
function rangeCalendar(years, code) {
  const { calendar } = church.practice(code);
  const stamp = `${new Date().toISOString().replace(/[-:]/g, '').slice(0, 15)}Z`;
  const calendarName = churchFileWords.calendarName(calendar);
  const name = calendarText(code === calendar ? calendarName : `${churchNameWords.churches[code]}: ${calendarName}`);
  const lines = ['BEGIN:VCALENDAR', 'VERSION:2.0', `PRODID:-//first-easter//${productName()}//EN`,
    'CALSCALE:GREGORIAN', `NAME:${name}`, `X-WR-CALNAME:${name}`];
  const event = (uid, day, after, summary, description) => {
    if (after.year > kLastCalendarYear) {
      return;
    }
    lines.push(
      'BEGIN:VEVENT',
      `UID:${uid}@first-easter`,
      `DTSTAMP:${stamp}`,
      `DTSTART;VALUE=DATE:${calendarDate(day)}`,
      `DTEND;VALUE=DATE:${calendarDate(after)}`,
      `SUMMARY:${calendarText(summary)}`,
      `DESCRIPTION:${calendarText(description)}`,
      'TRANSP:TRANSPARENT',
      'END:VEVENT',
    );
  };
  const afterOf = (record) => ({ year: record.afterYear, month: record.afterMonth, day: record.afterDay });
  const suffix = calendar === 'old' ? '' : `-${calendar}`;
  for (const { paschas, feasts, periods } of years) {
    for (const { pascha, days } of paschas) {
      for (const name of rangeWords.events) {
        const day = name === 'pascha' ? pascha : days[bridge.feasts[name]];
        event(`${name}-${pascha.julianYear}${suffix}`, day, afterOf(day), rangeWords.summaries[name],
          rangeWords.description(name, pascha));
      }
    }
    for (const period of periods) {
      const name = church.periodNames[period.period];
      event(`${uidName(name)}-${period.year}-${calendar}`,
        { year: period.firstYear, month: period.firstMonth, day: period.firstDay }, afterOf(period),
        churchFileWords.periods[name], churchFileWords.periodDescription(period, calendar));
    }
    for (const feast of feasts) {
      const name = church.fixedFeastNames[feast.feast];
      event(`${uidName(name)}-${feast.churchYear}-${calendar}`, feast, afterOf(feast),
        churchFileWords.fixedFeasts[name], churchFileWords.feastDescription(feast, calendar));
    }
  }
  lines.push('END:VCALENDAR');
  return lines.map(foldedLine).join('');
}

// The calendar files of a range: its years within those calendar apps
// take, cut every kCalendarFileYears years: [{ from, to }].
export function calendarFiles({ from, to }) {
  const files = [];
  const last = Math.min(to, kLastCalendarYear);
  for (let first = Math.max(from, kFirstCalendarYear); first <= last; first += kCalendarFileYears) {
    files.push({ from: first, to: Math.min(first + kCalendarFileYears - 1, last) });
  }
  return files;
}

// The church year's bridge, loaded once; null, with churchFailure saying
// why in words, where it cannot run.
async function churchReady() {
  if (church === null && churchFailure === null) {
    try {
      church = await churchBridge();
    } catch (error) {
      churchFailure = churchFileWords.failed(error.message);
    }
    readRange();
  }
  return church;
}

// Writes a range's file and offers it: `read(pause)` reads its years,
// awaiting pause between slices, and `write` makes the file of what it
// read. Once the work has run kBusyAfter milliseconds the button says it
// is writing (and is busy to a screen reader) and the browser paints
// between slices. Until then no input comes between them: a click on a
// busy button is the only one to ignore.
async function writeFile(button, read, write, name, type) {
  if (button.hasAttribute('aria-busy')) {
    return;
  }
  const label = button.textContent;
  const started = performance.now();
  let paused = null;
  const pause = async () => {
    const now = performance.now();
    if (now - started < kBusyAfter || (paused !== null && now - paused < kSliceTime)) {
      return;
    }
    if (paused === null) {
      button.textContent = rangeWords.writing;
      button.setAttribute('aria-busy', 'true');
      status.textContent = rangeWords.writingFile(name);
    }
    await painted();
    paused = performance.now();
  };
  try {
    offerFile(write(await read(pause)), name, type);
  } finally {
    if (paused !== null) {
      button.textContent = label;
      button.removeAttribute('aria-busy');
      status.textContent = '';
    }
  }
}

// The list's buttons, one a calendar file of the range.
function showCalendarFiles(files) {
  const shown = files.map(({ from, to }) => `${from} ${to}`).join();
  if (shown === filesShown) {
    return;
  }
  filesShown = shown;
  calendarList.replaceChildren(...files.map((years) => {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.textContent = rangeWords.calendarFile(years.from, years.to);
    button.setAttribute('aria-describedby', 'range-ics-help range-ics-note');
    button.addEventListener('click', async () => {
      const code = chosenChurch();
      if (await churchReady() === null) {
        return;
      }
      await writeFile(button, (pause) => eachYear(years, pause, (g) => ({
        paschas: paschasIn(g), ...churchEventsIn(g, code),
      })), (read) => rangeCalendar(read, code), churchFileWords.calendarFileName(years.from, years.to, code),
      'text/calendar');
    });
    item.append(button);
    return item;
  }));
}

// One end of the range from its field: { value } or { error } in words.
function readEnd(field, end) {
  const { value, error } = readNumber(bridge, field.value);
  if (error !== undefined) {
    return { error: `${rangeWords.ends[end]}: ${error}` };
  }
  if (value < bridge.firstPaschaYear || value > bridge.lastPaschaYear) {
    return { error: `${rangeWords.ends[end]}: ${rangeWords.outside(value, bridge.firstPaschaYear, bridge.lastPaschaYear)}` };
  }
  return { value };
}

// Reads the range from the fields, says what it is or what is wrong with
// it, and offers the downloads it allows. Returns whether it is a range.
function readRange() {
  const from = readEnd(fromField, 'from');
  const to = readEnd(toField, 'to');
  const error = from.error ?? to.error ?? (from.value > to.value ? rangeWords.backwards(from.value, to.value)
    : to.value - from.value + 1 > kMostRangeYears ? rangeWords.tooLong(to.value - from.value + 1) : undefined);
  range = error === undefined ? { from: from.value, to: to.value } : null;
  message.textContent = error ?? rangeWords.ready(range.from, range.to);
  message.className = error === undefined ? 'help' : 'message';
  fromField.toggleAttribute('aria-invalid', from.error !== undefined);
  toField.toggleAttribute('aria-invalid', to.error !== undefined);
  csvButton.disabled = range === null;
  // The calendar files hold the church's events: without its year there
  // are none, and the church year's note says why.
  const files = range === null || churchFailure !== null ? [] : calendarFiles(range);
  showCalendarFiles(files);
  const part = files.length === 0 ? null : { from: files[0].from, to: files.at(-1).to };
  calendarNote.textContent = range === null || churchFailure !== null ? ''
    : part === null ? rangeWords.noCalendar
      : part.from !== range.from || part.to !== range.to ? rangeWords.calendarPart(part.from, part.to) : '';
  showChurchYear();
  return range !== null;
}

// Offers the range's church year as CSV where it may be written, and says
// which calendar the church's files follow, or why there is no CSV; again
// whenever the calendar chosen changes.
export function showChurchYear() {
  const years = range === null ? 0 : range.to - range.from + 1;
  const outside = range !== null && church !== null &&
    (range.from < church.firstCivilYear || range.to > church.lastCivilYear);
  const why = range === null ? '' : churchFailure ?? (years > kMostChurchYears ? churchFileWords.tooLong(years)
    : outside ? churchFileWords.outside(church.firstCivilYear, church.lastCivilYear) : null);
  churchButton.disabled = why !== null;
  churchNote.textContent = why ?? (church === null ? '' : churchFileWords.follows(church.practice(chosenChurch()).calendar));
}

// Fills the fields with a range and commits it, as Enter does.
function chooseRange(from, to) {
  fromField.value = String(from);
  toField.value = String(to);
  if (readRange()) {
    commitRange(fromField.value, toField.value);
  }
}

// Shows the range the address holds, or, where it holds none, the century
// from the field's year.
export function showRange(address, year) {
  fromField.value = address.from ?? String(year ?? new Date().getFullYear());
  const from = readNumber(bridge, fromField.value).value;
  toField.value = address.to ?? (from === undefined ? '' : String(from + 99));
  readRange();
}

export function startKeep(moduleBridge) {
  bridge = moduleBridge;
  // The church year's script comes while the reader picks a range.
  churchReady();
  const commit = (event) => {
    event.preventDefault();
    if (readRange()) {
      commitRange(fromField.value.trim(), toField.value.trim());
    }
  };
  form.addEventListener('submit', commit);
  form.addEventListener('change', commit);
  for (const field of [fromField, toField]) {
    field.addEventListener('input', readRange);
  }
  csvButton.addEventListener('click', () => {
    if (readRange()) {
      writeFile(csvButton, (pause) => eachYear(range, pause, paschasIn), rangeCsv,
        rangeWords.fileName(range.from, range.to, 'csv'), 'text/csv');
    }
  });
  // A year of the church year is some hundred times the work of a year's
  // Paschas: the browser may paint after any year.
  churchButton.addEventListener('click', async () => {
    const code = chosenChurch();
    if (!readRange() || await churchReady() === null || churchButton.disabled) {
      return;
    }
    const years = range;
    await writeFile(churchButton, (pause) => eachYear(years, pause,
      (g) => ({ days: church.days(g, code), readings: church.readings(g, code) }), 1), churchCsv,
      churchFileWords.fileName(years.from, years.to, code), 'text/csv');
  });
  // This year is the reader's clock's; the rest of the page's dates are
  // the module's.
  const thisYear = () => new Date().getFullYear();
  document.getElementById('range-this-year').addEventListener('click', () => chooseRange(thisYear(), thisYear()));
  document.getElementById('range-next-years').addEventListener('click',
    () => chooseRange(thisYear() + 1, thisYear() + kNextRangeYears));
}
