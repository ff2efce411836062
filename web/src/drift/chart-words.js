// The drift view's words, which come with its script.
import {
  chartYear, dayText, grouped, kMonths, plural, yearText,
} from '../shared/words.js';
import { adoptWords } from '../shared/language.js';

// The drift charts' words: axes, summaries, tables and copies.
export const chartWords = {
  month: (m) => kMonths[m].slice(0, 3),
  shortDate: ({ day, month }) => `${day} ${kMonths[month - 1].slice(0, 3)}`,
  date: ({ day, month }) => dayText(day, month),
  // A year on an axis: in millions or billions where it is that large.
  year: (y) => {
    if (y < 1) {
      return `${chartWords.year(1 - y)} BC`;
    }
    if (y >= 1e9) {
      return `${(y / 1e9).toFixed(2)} billion`;
    }
    return y >= 1e6 ? `${(y / 1e6).toFixed(2)} million` : chartYear(y);
  },
  yearRange: (from, to) => (from === to ? yearText(from) : `${yearText(from)} to ${yearText(to)}`),
  yearsSummary: ({ year, pascha, first, last, from, to, wraps, whole }) => `Pascha of Julian year ${yearText(year)} ` +
    `falls on ${dayText(pascha.day, pascha.month)} in the Gregorian calendar. Over the Julian years ` +
    `${chartYear(first)} to ${chartYear(last)} it falls ${whole ? 'on every date of the year'
      : `between ${dayText(from.day, from.month)} and ${dayText(to.day, to.month)}` +
      `${wraps ? ', across the year’s end' : ''}`}.`,
  countsSummary: ({ years, first, last, fewest, most, dates, mostDate, mostCount }) =>
    `Over the ${grouped(years)} Julian years ${chartYear(first)} to ${chartYear(last)}, Pascha’s 35 Julian dates, ` +
    `22 March to 25 April, come ${fewest === most ? grouped(most) : `${grouped(fewest)} to ${grouped(most)}`} times ` +
    `each; in the Gregorian calendar they fall on ${grouped(dates)} ${plural(dates, 'date', 'dates')}, most often ` +
    `${dayText(mostDate.day, mostDate.month)} (${grouped(mostCount)} ${plural(mostCount, 'time', 'times')}).`,
  calendars: { julian: 'Julian', gregorian: 'Gregorian' },
  yearsCsvHeader: ['first_year', 'last_year', 'earliest', 'latest'],
  countsCsvHeader: ['calendar', 'date', 'paschas'],
  fileName: (kind, first, last) => `first-easter-${kind}-${first}-to-${last}.csv`,
  copied: 'Copied as CSV.',
  saved: (name) => `No clipboard here: saved as ${name} instead.`,
};

adoptWords({ chartWords });
