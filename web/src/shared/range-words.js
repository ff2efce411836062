// The words of the years to keep, which come with their script.
import {
  dateText, dayText, grouped, kFirstCalendarYear, kLastCalendarYear, kMostRangeYears, yearText,
} from './words.js';
import { adoptWords } from './language.js';

// A range of years kept as files: the range's messages, the CSV's columns
// and the calendar's events.
export const rangeWords = {
  // Which end of the range a message is about.
  ends: { from: 'The first year', to: 'The last year' },
  outside: (value, first, last) => `${value} lies outside the years whose Paschas the page lists: ` +
    `${grouped(first)} to ${grouped(last)}.`,
  backwards: (from, to) => `The range ends before it begins: ${yearText(to)} comes before ${yearText(from)}.`,
  tooLong: (years) => `The range holds ${grouped(years)} years; take at most ${grouped(kMostRangeYears)}, ` +
    'whose calendar file an app still takes in at once.',
  ready: (from, to) => `The Paschas of ${yearText(from)} to ${yearText(to)}.`,
  // Where the range reaches past the years calendar apps take.
  noCalendar: `No iCalendar file: the range lies outside ${kFirstCalendarYear} to ${kLastCalendarYear}, the years ` +
    'calendar apps take. The CSV has every year.',
  calendarPart: (from, to) => `The iCalendar files hold ${from} to ${to}, the part of the range within ` +
    `${kFirstCalendarYear} to ${kLastCalendarYear}; the CSV has every year.`,
  calendarFile: (from, to) => `Download ${from} to ${to} as iCalendar`,
  // A file being written, on its button and for a screen reader.
  writing: 'Writing…',
  writingFile: (name) => `Writing ${name}…`,
  fileName: (from, to, extension) => `first-easter-${from}-to-${to}.${extension}`,
  // The CSV's columns: Pascha's Julian year and Julian-calendar date, its
  // Gregorian date, the feasts by their names in the module written
  // snake_case (the first by the Triodion it begins), the fast's days and
  // the Western Easter of the year.
  csvColumns: ['julian_year', 'pascha_julian_calendar', 'pascha'],
  feastColumn: (name) => (name === 'publicanAndPharisee' ? 'triodion'
    : name.replace(/[A-Z]/g, (letter) => `_${letter.toLowerCase()}`)),
  csvLastColumns: ['apostles_fast_days', 'western_easter'],
  // The calendar's events, in the order of the year: the feasts by their
  // names in the module, and Pascha.
  events: ['cleanMonday', 'palmSunday', 'holyFriday', 'pascha', 'ascension', 'pentecost'],
  summaries: {
    cleanMonday: 'Clean Monday', palmSunday: 'Palm Sunday', holyFriday: 'Holy Friday', pascha: 'Pascha',
    ascension: 'Ascension', pentecost: 'Pentecost',
  },
  description: (event, pascha) => event === 'pascha'
    ? `Pascha of the Julian computus, on ${dayText(pascha.julianDay, pascha.julianMonth)} in the Julian ` +
      `calendar; ${pascha.hasWestern ? `Western Easter of ${pascha.year} falls on ` +
      `${dayText(pascha.westernDay, pascha.westernMonth)}` : 'no Western Easter in that year'}.`
    : `${rangeWords.summaries[event]}, by the Pascha of ${dateText(pascha.day, pascha.month, pascha.year)}.`,
};

adoptWords({ rangeWords });
