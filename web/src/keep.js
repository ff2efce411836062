// Years to keep: a range of Gregorian years whose Paschas download as a
// CSV file for spreadsheets and as an iCalendar file for calendar apps.
// Every date in them is the module's; this module only writes the files.
import { commitRange } from './address.js';
import { csvText } from './copy.js';
import {
  kFirstCalendarYear, kLastCalendarYear, kMostRangeYears, rangeWords,
} from './words.js';
import { readNumber } from './year.js';

let bridge;
let range = null;  // the range the fields hold, { from, to }, or null

const form = document.getElementById('range-form');
const fromField = document.getElementById('range-from');
const toField = document.getElementById('range-to');
const csvButton = document.getElementById('range-csv');
const calendarButton = document.getElementById('range-ics');
const message = document.getElementById('range-message');
const calendarNote = document.getElementById('range-ics-note');

// A date as ISO 8601 writes it: at least four digits of the year, a minus
// sign before years below 0 ("-0500-04-09").
function isoDate(year, month, day) {
  const digits = String(Math.abs(year)).padStart(4, '0');
  return `${year < 0 ? '-' : ''}${digits}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
}

// Each Pascha whose Gregorian date falls in the range, in date order, with
// its paschal days: [{ pascha, days, fastDays }].
function paschasOf({ from, to }) {
  const found = [];
  for (let g = from; g <= to; g += 1) {
    for (const pascha of bridge.paschas(g)) {
      found.push({ pascha, ...bridge.paschalDays(pascha.julianYear) });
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
// never inside a character's UTF-8 bytes; CR LF after each line.
const encoder = new TextEncoder();
function folded(line) {
  let out = '';
  let octets = 0;
  for (const ch of line) {
    const size = encoder.encode(ch).length;
    if (octets + size > 75) {
      out += '\r\n ';
      octets = 1;
    }
    out += ch;
    octets += size;
  }
  return `${out}\r\n`;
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
  const lines = ['BEGIN:VCALENDAR', 'VERSION:2.0', `PRODID:-//first-easter//${productName()}//EN`,
    'CALSCALE:GREGORIAN'];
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
  return lines.map(folded).join('');
}

// Offers a file for download under a name.
export function offerFile(text, name, type) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  window.setTimeout(() => URL.revokeObjectURL(url), 60000);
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
  const calendarOutside = range !== null && (range.from < kFirstCalendarYear || range.to > kLastCalendarYear);
  calendarButton.disabled = range === null || calendarOutside;
  calendarNote.textContent = calendarOutside ? rangeWords.noCalendar : '';
  return range !== null;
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
      offerFile(rangeCsv(paschasOf(range)), rangeWords.fileName(range.from, range.to, 'csv'), 'text/csv');
    }
  });
  calendarButton.addEventListener('click', () => {
    if (readRange()) {
      offerFile(rangeCalendar(paschasOf(range)), rangeWords.fileName(range.from, range.to, 'ics'), 'text/calendar');
    }
  });
}
