// The table view's words, which come with its script: the table's caption,
// state and cells, a date's next years, and copying the table.
import {
  dayText, grouped, julianText, plural, yearText,
} from '../shared/words.js';
import { adoptWords } from '../shared/language.js';

// The table's caption, its state and a cell's words.
export const tableWords = {
  caption: (start) => `First years of Easter on each date after ${yearText(start)}`,
  captionEmpty: 'First years of Easter on each date',
  belowOne: 'Below year 1 the table, a cell’s words and a date’s next years follow the program’s own ' +
    'arithmetic, which truncates its divisions toward zero: its dates are not the computus’s. The Pascha view ' +
    'follows the computus. The cells write years below 1 as the console program does: -500 is 501 BC. The ' +
    'README’s “Years before 1” says more.',
  // A year the Paschalion covers but no walk starts from.
  outside: (start, first, last) => `No table starts from ${yearText(start)}: the walk starts only from ` +
    `${yearText(first)} to ${grouped(last)} (the console program takes the same years). The Pascha view ` +
    `covers ${yearText(start)}.`,
  stale: (shown) => ` (still the table for ${yearText(shown)}: not for the year in the field)`,
  noTable: (day, month) => `${dayText(day, month)}: no table shown`,
  noSuchDate: (day, month) => `${dayText(day, month)}: no such date`,
  // A found cell: its year, how far after the start year, the Julian year
  // whose Easter it is where that is another year, and whether the table is
  // the field's.
  // The Julian-calendar date is the cell's day named in that calendar.
  cell: ({ day, month, year, julianYear, julianDate, start, stale }) => {
    const after = year - start;
    const when = after === 0
      ? 'the start year’s own Gregorian year'
      : `${grouped(after)} ${plural(after, 'year', 'years')} after ${yearText(start)}`;
    const julian = julianYear === year ? '' : `: the Easter of Julian year ${yearText(julianYear)}`;
    return `Easter first falls on ${dayText(day, month)} in ${yearText(year)} ` +
      `${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}, ${when}${julian}` +
      `${stale ? ' (not the field’s year)' : ''}`;
  },
};

// The dialog of a date's next years.
export const dateYearsWords = {
  item: ({ year, julianYear, julianDate, gap, first, start }) =>
    `${yearText(year)} ${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}` +
    `${julianYear === year ? '' : `, the Easter of Julian year ${yearText(julianYear)}`}: ` +
    `${grouped(gap)} ${plural(gap, 'year', 'years')} ${first ? `after ${yearText(start)}` : 'after the one before'}`,
  titleMissing: (day, month) => dayText(day, month),
  introMissing: (day, month) => `${dayText(day, month)} does not exist: no Easter falls on it.`,
  title: (day, month, start) => `Easter on ${dayText(day, month)} after ${yearText(start)}`,
  // Below year 1 the list says whose arithmetic it follows.
  belowOne: ' Below year 1 they follow the program’s own arithmetic, not the computus (see the README’s ' +
    '“Years before 1”).',
  intro: (day, month, count) => `The next ${count === 1 ? 'year' : `${count} years`} in which Easter ` +
    `falls on ${dayText(day, month)}: each the first Julian year after the one before whose Easter falls ` +
    'there, by the Gregorian year that Easter lies in.',
  end: (lastStart, julianYear) => `The list stops here: no walk starts after ${grouped(lastStart)}, ` +
    `and Julian year ${julianYear} lies past it.`,
};

// Copying the table.
export const copyWords = {
  kinds: { text: { name: 'text', extension: 'txt', type: 'text/plain' }, csv: { name: 'CSV', extension: 'csv', type: 'text/csv' } },
  csvHeader: 'Day',
  fileName: (start, extension) => `first-easter-${start}.${extension}`,
  boxLabel: (start, kind) => `The table for ${start} as ${kind}, selected:`,
  save: (name) => `Save it as ${name}`,
  copied: (start, kind) => `Copied the table for ${start} as ${kind}.`,
  copiedAndBox: (start, kind) => `Copied the table for ${start} as ${kind}; it is also in the box below.`,
  notCopied: (start, reason) => `Not copied: ${reason}. The table for ${start} is selected in the box ` +
    'below: copy it with Ctrl+C (⌘C on a Mac), or save it as a file.',
  noClipboard: 'this browser gives the page no clipboard, as it is not served over https',
  refused: (message) => `the browser refused the clipboard (${message})`,
};

adoptWords({ tableWords, dateYearsWords, copyWords });
