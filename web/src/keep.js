// Years to keep: a range of Gregorian years whose Paschas download as a
// CSV file for spreadsheets and as iCalendar files for calendar apps.
// Every date in them is the module's; this module only writes the files.
import { commitRange } from './address.js';
import { csvText, offerFile } from './files.js';
import {
  kCalendarFileYears, kFirstCalendarYear, kLastCalendarYear, kMostRangeYears, kNextRangeYears, rangeWords,
} from './words.js';
import { readNumber } from './year.js';

let bridge;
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

// Each Pascha whose Gregorian date falls in the range, in date order, with
// its paschal days: [{ pascha, days, fastDays }]. `pause` is awaited every
// kSliceYears years, so that long work can let the browser paint.
async function paschasOf({ from, to }, pause) {
  const found = [];
  for (let g = from; g <= to; g += 1) {
    for (const pascha of bridge.paschas(g)) {
      found.push({ pascha, ...bridge.paschalDays(pascha.julianYear) });
    }
    if ((g - from) % kSliceYears === kSliceYears - 1) {
      await pause();
    }
  }
  return found;
}

// The range as CSV: a header row, then a row a Pascha; CR LF after each.
function rangeCsv(paschas) {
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

// The range as an iCalendar file: an all-day event for each Pascha and for
// some of its feasts. An event's UID names its feast and Julian year, so
// that importing the file again renews the events it made.
function rangeCalendar(paschas) {
  const stamp = `${new Date().toISOString().replace(/[-:]/g, '').slice(0, 15)}Z`;
  const name = calendarText(rangeWords.calendarName);
  const lines = ['BEGIN:VCALENDAR', 'VERSION:2.0', `PRODID:-//first-easter//${productName()}//EN`,
    'CALSCALE:GREGORIAN', `NAME:${name}`, `X-WR-CALNAME:${name}`];
  for (const { pascha, days } of paschas) {
    for (const event of rangeWords.events) {
      const day = event === 'pascha' ? pascha : days[bridge.feasts[event]];
      lines.push(
        'BEGIN:VEVENT',
        `UID:${event}-${pascha.julianYear}@first-easter`,
        `DTSTAMP:${stamp}`,
        `DTSTART;VALUE=DATE:${calendarDate(day)}`,
        `DTEND;VALUE=DATE:${calendarDate({ year: day.afterYear, month: day.afterMonth, day: day.afterDay })}`,
        `SUMMARY:${calendarText(rangeWords.summaries[event])}`,
        `DESCRIPTION:${calendarText(rangeWords.description(event, pascha))}`,
        'TRANSP:TRANSPARENT',
        'END:VEVENT',
      );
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

// Writes a range's file and offers it. The years are read in slices; once
// the work has run kBusyAfter milliseconds the button says it is writing
// (and is busy to a screen reader) and the browser paints between slices.
// Until then no input comes between them: a click on a busy button is the
// only one to ignore.
async function writeFile(button, years, write, name, type) {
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
    offerFile(write(await paschasOf(years, pause)), name, type);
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
    button.addEventListener('click', () => writeFile(button, years, rangeCalendar,
      rangeWords.fileName(years.from, years.to, 'ics'), 'text/calendar'));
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
  const files = range === null ? [] : calendarFiles(range);
  showCalendarFiles(files);
  const part = files.length === 0 ? null : { from: files[0].from, to: files.at(-1).to };
  calendarNote.textContent = range === null ? ''
    : part === null ? rangeWords.noCalendar
      : part.from !== range.from || part.to !== range.to ? rangeWords.calendarPart(part.from, part.to) : '';
  return range !== null;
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
      writeFile(csvButton, range, rangeCsv, rangeWords.fileName(range.from, range.to, 'csv'), 'text/csv');
    }
  });
  // This year is the reader's clock's; the rest of the page's dates are
  // the module's.
  const thisYear = () => new Date().getFullYear();
  document.getElementById('range-this-year').addEventListener('click', () => chooseRange(thisYear(), thisYear()));
  document.getElementById('range-next-years').addEventListener('click',
    () => chooseRange(thisYear() + 1, thisYear() + kNextRangeYears));
}
