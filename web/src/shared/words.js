// The words of the page's first script (the year field's, the Pascha
// view's, the page's failures), the numbers the page's words name, and the
// ways every words module writes dates, years and counts. Each other view's
// words ride with its script (table-words.js, chart-words.js,
// range-words.js, church-words.js); the markup's are in markup-words.js.
// Nothing here touches the page, so that the build can read the numbers
// too. Another
// language's words replace these objects' members where it is chosen
// (language.js; the languages' own files are in lang/).
import { adoptWords } from './language.js';

// The fine slider reaches this many years either side of the field's year.
export const kFineReach = 250;
// The years listed after the field's year, and the Easters listed after a
// cell's.
export const kListed = 10;
// A range of years to keep holds at most this many; its CSV has them all.
export const kMostRangeYears = 5000;
// A range's church year comes as CSV for at most this many years.
export const kMostChurchYears = 100;
// Calendar apps take dates from 1601 to 4500 only (Outlook holds any date
// before or after them invalid), and a calendar file of at most 1 MB: the
// range's calendar files hold its years within these, at most
// kCalendarFileYears to a file. The events' names and descriptions are
// the language's: in Georgian, whose letters take three bytes each, the
// largest file of 100 years from 1601 to 4500 takes 842,933 bytes, in
// English 598,823 (measured on both church calendars, in every language
// the page speaks).
export const kFirstCalendarYear = 1601;
export const kLastCalendarYear = 4500;
export const kMostCalendarBytes = 1000000;
export const kCalendarFileYears = 100;
// The quick choice of the years after this year takes this many.
export const kNextRangeYears = 10;
// Cells are coloured by the years after the start year, in steps of this;
// the legend names the same steps.
export const kBucketYears = 5000;
export const kBuckets = 10;

export const kMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July',
  'August', 'September', 'October', 'November', 'December'];

const kBaseNames = { 2: 'binary', 10: 'decimal', 16: 'hexadecimal' };
const kNumberWords = ['no', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten'];

// A small count in words ("ten"), a larger one in digits.
export function countWords(n) {
  return kNumberWords[n] ?? String(n);
}

// Whole numbers with their thousands grouped, as en-US writes them
// ("-12,345"): an Intl.NumberFormat would cost the first load tens of
// milliseconds to make.
export function grouped(n) {
  return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ',');
}

export function ordinal(n) {
  const tens = Math.floor(n / 10) % 10;
  const ones = n % 10;
  if (tens !== 1 && ones >= 1 && ones <= 3) {
    return `${n}${['st', 'nd', 'rd'][ones - 1]}`;
  }
  return `${n}th`;
}

export function plural(n, one, many) {
  return n === 1 || n === -1 ? one : many;
}

export const kWeekdays = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];

// A day and month: "2 May".
export function dayText(day, month) {
  return `${day} ${kMonths[month - 1]}`;
}

// A year in words: below 1 as a year before Christ (year 0 is 1 BC), as the
// churches' calendars count them. The table's cells and the field keep the
// console's numbers (-500).
export function yearText(year) {
  return year < 1 ? `${1 - year} BC` : String(year);
}

// A date as the page writes it: "2 May 2027".
export function dateText(day, month, year) {
  return `${dayText(day, month)} ${yearText(year)}`;
}

// The same day in the Julian calendar, its year written where it is not
// `year`, in brackets after the Gregorian date: "(Julian calendar: 19
// April)". Every date of the page names its Julian-calendar date so.
export function julianText(day, month, julianYear, year) {
  return `(Julian calendar: ${dayText(day, month)}${julianYear === year ? '' : ` ${yearText(julianYear)}`})`;
}

// A day that Easter falls on, in both calendars: "1 January 33809 (Julian
// calendar: 24 April 33808)".
function bothCalendars({ year, month, day, julianYear, julianMonth, julianDay }) {
  return `${dateText(day, month, year)} ${julianText(julianDay, julianMonth, julianYear, year)}`;
}

function weeksText(days) {
  const weeks = Math.abs(days) / 7;
  return `${countWords(weeks)} ${plural(weeks, 'week', 'weeks')}`;
}

// What the year field says about its text.
export const yearWords = {
  empty: 'Type a year.',
  noDigits: (quoted) => `${quoted} is no year: it ends before its first digit.`,
  notADigit: (quoted, position, ch, base) =>
    `${quoted} is no year: its ${ordinal(position)} character, “${ch}”, is no ${kBaseNames[base]} digit.`,
  // Digits grouped by separators, as the page itself writes years: the
  // reading stays the console's, and the message says how to write it.
  separated: (plain) => ` A year is written without separators: ${plain}.`,
  tooLarge: (quoted, position) =>
    `${quoted} is no year: at its ${ordinal(position)} character the number grows past 32 bits.`,
  outside: (value, first, last) => `${value} lies outside the years whose Paschas the page lists: ` +
    `${grouped(first)} to ${grouped(last)}.`,
};

// A Pascha by the computus, in both calendars, and the program's own date
// beside it where that differs (below year 0).
function paschaText(pascha) {
  const program = pascha.programDiffers
    ? `; the program's arithmetic, which the table follows, gives ${dateText(pascha.programDay, pascha.programMonth, pascha.programYear)}`
    : '';
  return `${bothCalendars(pascha)}${program}`;
}

// The Easter panel: Pascha by the computus, the Western Easter beside it,
// the years both fall together and the lag of the Julian calendar.
export const easterWords = {
  title: (g) => `Pascha in ${yearText(g)}`,
  // The Paschas of a Gregorian year.
  year: (g, paschas) => (paschas.length === 0 ? `No Pascha falls in ${yearText(g)}` : paschas.map(paschaText).join('; and ')),
  // A year of the list after the field's, which links to it.
  yearName: (g) => yearText(g),
  // How far away the next Pascha is, from today.
  countdown: (g, days) => `Pascha ${yearText(g)} is ${days === 0 ? 'today' : days === 1 ? 'tomorrow'
    : `in ${grouped(days)} days`}.`,
  stale: (shown) => ` (still the Paschas of ${yearText(shown)}: not for the year in the field)`,
  // What a screen reader hears once a change of the year has settled.
  announced: (g, thisYear) => `Pascha in ${yearText(g)}: ${thisYear}`,
  // Western Easter of Pascha's Gregorian year, and how they stand; in a year
  // of two Paschas, it names the Pascha it stands beside.
  western: (pascha, named) => {
    const date = dateText(pascha.westernDay, pascha.westernMonth, pascha.year);
    const days = pascha.daysAfterWestern;
    const how = days === 0 ? 'the same day' : `${weeksText(days)} ${days > 0 ? 'earlier' : 'later'}`;
    if (named) {
      return `For Pascha on ${dateText(pascha.day, pascha.month, pascha.year)}, Western Easter falls on ${date}, ${how}.`;
    }
    return days === 0 ? `Western Easter falls on the same day, ${date}.` : `Western Easter: ${date}, ${how}.`;
  },
  oneEaster: (first) => `Before ${first} the churches kept one Easter: the Gregorian computus begins with ${first}.`,
  coincidences: (years) => `Both Easters fall on the same day next in ${listText(years.map(yearText))}.`,
  // From the last year both fall together until they meet again: the
  // drift of the Julian calendar carries Pascha past every Western Easter.
  noneAgain: (g, last, next) => (g === last
    ? `Both Easters fall on the same day this year, for the last time until ${next}: the drift of the Julian ` +
      'calendar carries Pascha past every Western Easter after it, until it has come round the whole year.'
    : `Both Easters last fell on the same day in ${last}; they meet again in ${next}, once the drift of the ` +
      'Julian calendar has carried Pascha round the whole year.'),
  noneWithin: (g, reach) => `Both Easters fall on the same day in none of the ${grouped(reach)} years after ${yearText(g)}.`,
  // How far the Julian calendar lags the Gregorian one, and when that
  // changes.
  lag: (g, { lag, changes, year, month, day, julianYear, julianMonth, julianDay, newLag }) => {
    const now = lagText(lag);
    const change = changes
      ? `; ${lagText(newLag, true)} from ${dateText(day, month, year)}, the Julian calendar's ` +
        `${dayText(julianDay, julianMonth)}${julianYear === year ? '' : ` ${yearText(julianYear)}`}`
      : '';
    return `In ${yearText(g)} the Julian calendar ${now}${change}.`;
  },
};

// "a, b and c".
export function listText(items) {
  return items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} and ${items.at(-1)}`;
}

// The lag in words: "lags the Gregorian one by 13 days"; `short` for what
// follows a semicolon: "14".
function lagText(lag, short = false) {
  if (short) {
    return lag === 0 ? 'none' : lag > 0 ? `${lag}` : `${-lag} ${plural(lag, 'day', 'days')} ahead`;
  }
  if (lag === 0) {
    return 'agrees with the Gregorian one';
  }
  const days = `${Math.abs(lag)} ${plural(lag, 'day', 'days')}`;
  return lag > 0 ? `lags the Gregorian one by ${days}` : `runs ${days} ahead of the Gregorian one`;
}

// The movable feasts, by the names the module gives them.
export const feastWords = {
  title: (g, paschas) => (paschas.length === 1 ? `The feasts of Pascha ${yearText(g)}`
    : `The feasts of the ${countWords(paschas.length)} Paschas of ${yearText(g)}`),
  caption: (pascha) => `The movable feasts of Pascha on ${dateText(pascha.day, pascha.month, pascha.year)}`,
  headers: ['Feast', 'Days from Pascha', 'Date', 'Julian calendar'],
  names: {
    publicanAndPharisee: 'Sunday of the Publican and the Pharisee (the Triodion begins)',
    meatfareSunday: 'Meatfare Sunday',
    cheesefareSunday: 'Cheesefare Sunday (Forgiveness Sunday)',
    cleanMonday: 'Clean Monday (Great Lent begins)',
    lazarusSaturday: 'Lazarus Saturday',
    palmSunday: 'Palm Sunday',
    holyFriday: 'Holy Friday',
    thomasSunday: 'Thomas Sunday',
    midPentecost: 'Mid-Pentecost',
    ascension: 'Ascension',
    pentecost: 'Pentecost',
    allSaints: 'All Saints',
  },
  offset: (days) => (days > 0 ? `+${days}` : `${days}`.replace('-', '−')),
  // A feast's day: its weekday and Gregorian date, the year written where
  // it is not Pascha's.
  date: (feast, paschaYear) => `${kWeekdays[feast.weekday]} ${dayText(feast.day, feast.month)}` +
    `${feast.year === paschaYear ? '' : ` ${yearText(feast.year)}`}`,
  julian: (feast) => `${dayText(feast.julianDay, feast.julianMonth)}`,
  fast: (first, last, days, paschaYear) => `The Apostles’ Fast: ${feastWords.date(first, paschaYear)} to ` +
    `${feastWords.date(last, paschaYear)} (Julian calendar: 28 June), ${days} ${plural(days, 'day', 'days')}.`,
  none: (g) => `No Pascha falls in ${yearText(g)}, and with it no feasts.`,
};

// A year of the charts: grouped from five digits on ("33,809"), below 1 a
// year before Christ ("1,001 BC").
export function chartYear(y) {
  if (y < 1) {
    return `${chartYear(1 - y)} BC`;
  }
  return y < 1e4 ? String(y) : grouped(y);
}

// Why the page cannot work, and what still does.
export const failureWords = {
  refused: 'The browser refused to run the page’s WebAssembly module: the host’s Content-Security-Policy ' +
    'does not allow it (it needs \'wasm-unsafe-eval\').',
  notRun: (message) => `The browser did not run the page’s WebAssembly module (${message}).`,
  stopped: (message) => `The page stopped while starting (${message}).`,
  view: (message) => `This part of the page could not start (${message}); the others still work.`,
  page: (what) => `${what} The page can draw no table, so its controls stay ` +
    'off. The console program first-easter prints the same tables.',
  // A language whose words did not load: the page stays English.
  language: (name, message) => `The page’s words in ${name} could not load (${message}): it shows them in English.`,
};

// The churches by their codes, as the choice of church names them: the
// generic calendars, then each church by the name it gives itself in
// English.
export const churchNameWords = {
  churches: {
    old: 'Old Calendar (Julian)',
    new: 'New Calendar (Revised Julian)',
    russia: 'Russian Orthodox Church',
    serbia: 'Serbian Orthodox Church',
    georgia: 'Georgian Orthodox Church',
    jerusalem: 'Patriarchate of Jerusalem',
    constantinople: 'Ecumenical Patriarchate',
    alexandria: 'Patriarchate of Alexandria',
    antioch: 'Patriarchate of Antioch',
    greece: 'Church of Greece',
    cyprus: 'Church of Cyprus',
    romania: 'Romanian Orthodox Church',
    bulgaria: 'Bulgarian Orthodox Church',
    albania: 'Orthodox Church of Albania',
    oca: 'Orthodox Church in America',
    ukraine: 'Orthodox Church of Ukraine',
  },
};

// A value of the address the page does not know (a view, a language, a
// church or a calendar), and the name of what the page shows instead (a
// church as the choice of church names it, which takes "the").
export const addressWords = {
  view: (value, shown) => `The address’s view “${value}” is not one of the page’s; showing ${shown}.`,
  language: (value, shown) => `The address’s language “${value}” is not one of the page’s; showing ${shown}.`,
  church: (value, shown) => `The address’s church “${value}” is not one of the page’s; showing the ${shown}.`,
  calendar: (value, shown) => `The address’s calendar “${value}” is not one of the page’s; showing the ${shown}.`,
};

adoptWords({
  yearWords, easterWords, feastWords, failureWords, churchNameWords, addressWords,
});
