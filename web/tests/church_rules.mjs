// The church year read from its rules, apart from the page's modules, for
// the tests of its files: a walk over the days, one at a time, that keeps
// the day's date in the Gregorian, the Julian and the Revised Julian
// calendars by their month lengths and leap years, and counts the weeks
// as a reader of a church calendar counts them. Pascha's date in the
// Julian calendar is the C++ list's (tests/paschalion_dates.cc); every
// other date is found here.
import { execFileSync } from 'node:child_process';

import { paschalionProgram } from './browser.mjs';

const mod = (a, n) => ((a % n) + n) % n;

const leapYear = {
  gregorian: (y) => mod(y, 4) === 0 && (mod(y, 100) !== 0 || mod(y, 400) === 0),
  julian: (y) => mod(y, 4) === 0,
  // A century year is a leap year when it leaves 200 or 600 divided by
  // 900.
  revisedJulian: (y) => mod(y, 4) === 0 && (mod(y, 100) !== 0 || [200, 600].includes(mod(y, 900))),
};

function monthLength(leap, month) {
  return [31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1];
}

// The day after a date { year, month, day } in a calendar, in place.
function nextDay(date, leap) {
  if (date.day < monthLength(leap(date.year), date.month)) {
    date.day += 1;
  } else if (date.month < 12) {
    date.month += 1;
    date.day = 1;
  } else {
    date.year += 1;
    date.month = 1;
    date.day = 1;
  }
}

// Days from 1 January of a Julian year to a date of it.
function julianDayOfYear({ year, month, day }) {
  let days = day - 1;
  for (let m = 1; m < month; m += 1) {
    days += monthLength(leapYear.julian(year), m);
  }
  return days;
}

// Pascha of each Julian year whose Pascha lies in the Gregorian years first
// to last, as days from 1 January of that year in the Julian calendar:
// { julianYear: days }.
function julianPaschas(first, last) {
  const lines = execFileSync(paschalionProgram, ['range', String(first), String(last)], { maxBuffer: 1 << 28 })
    .toString('ascii').trim().split('\n');
  return new Map(lines.map((line) => {
    const [julianYear, year, month, day] = line.split(' ', 4).map(Number);
    return [julianYear, julianDayOfYear({ year, month, day })];
  }));
}

// Where the walk starts: 1 March 1600 in the Gregorian calendar, a
// Wednesday, 20 February 1600 in the Julian calendar (ten days behind since
// the reform of 1582, and 1600 a leap year in both), and 1 March 1600 in
// the Revised Julian calendar, which keeps the Gregorian dates from then to
// 28 February 2800.
const kStart = {
  gregorian: { year: 1600, month: 3, day: 1 },
  julian: { year: 1600, month: 2, day: 20 },
  revisedJulian: { year: 1600, month: 3, day: 1 },
  weekday: 3,
};

// The movable days by their keys, each so many days from Pascha.
export const kMovableDays = {
  pascha: 0, triodion: -70, meatfare_sunday: -56, cheesefare_sunday: -49, clean_monday: -48,
  lazarus_saturday: -8, palm_sunday: -7, holy_friday: -2, thomas_sunday: 7, mid_pentecost: 24, ascension: 39,
  pentecost: 49, all_saints: 56, prodigal_son: -63, meatfare_saturday: -57, orthodoxy_sunday: -42,
  holy_thursday: -3, holy_saturday: -1, radonitsa: 9, myrrhbearers: 14, leavetaking_of_pascha: 38,
  trinity_saturday: 48,
};

// The fixed feasts by their keys, each on a month and day of the church's
// calendar; the Great Feasts among them.
export const kFixedFeasts = {
  circumcision: [1, 1], theophany: [1, 6], meeting: [2, 2], annunciation: [3, 25],
  nativity_of_the_forerunner: [6, 24], peter_and_paul: [6, 29], transfiguration: [8, 6], dormition: [8, 15],
  beheading: [8, 29], nativity_of_the_theotokos: [9, 8], exaltation: [9, 14], protection: [10, 1],
  entry: [11, 21], nativity: [12, 25],
};
export const kGreatFixedFeasts = ['theophany', 'meeting', 'annunciation', 'transfiguration', 'dormition',
  'nativity_of_the_theotokos', 'exaltation', 'entry', 'nativity'];
const kGreatMovableDays = ['pascha', 'palm_sunday', 'ascension', 'pentecost'];

const kBrightWeekTones = [1, 2, 3, 4, 5, 6, 8];

// Whether a date comes on or before another: [year, month, day] each.
function onOrBefore(a, b) {
  return a[0] !== b[0] ? a[0] < b[0] : a[1] !== b[1] ? a[1] < b[1] : a[2] <= b[2];
}

// The fast of a day, by the first rule that holds. `o` is its distance
// from the Pascha of its Julian year, `md` its church date as month * 100
// + day, `apostles` whether it lies in that Pascha's Apostles' Fast.
function fastOf(o, md, weekday, apostles) {
  const within = (a, b) => o >= a && o <= b;
  if (within(0, 6) || within(-70, -64) || within(50, 55) || md >= 1225 || md <= 104 || md === 106) {
    return 'fast_free';
  }
  const rules = [
    [within(-55, -49), 'no_meat'], [within(-6, -1), 'holy_week'], [within(-48, -7), 'great_lent'],
    [md === 105, 'eve_of_theophany'], [md === 829, 'beheading'], [md === 914, 'exaltation'],
    [apostles, 'apostles_fast'], [md >= 801 && md <= 814, 'dormition_fast'],
    [md >= 1115 && md <= 1224, 'nativity_fast'], [weekday === 3, 'wednesday'], [weekday === 5, 'friday'],
  ];
  return rules.find(([holds]) => holds)?.[1] ?? '';
}

// The stretches a calendar file holds as one event each, by the names its
// UIDs give them: whether a day lies in one, and whether the stretch is
// movable (its year that of its Pascha) or fixed (its year that of its
// first day's church date).
export const kStretches = [
  ['great-lent', true, (o) => o >= -48 && o <= -1],
  ['apostles-fast', true, (o, md, apostles) => apostles],
  ['dormition-fast', false, (o, md) => md >= 801 && md <= 814],
  ['nativity-fast', false, (o, md) => md >= 1115 && md <= 1224],
  ['publican-week', true, (o) => o >= -70 && o <= -64],
  ['bright-week', true, (o) => o >= 0 && o <= 6],
  ['trinity-week', true, (o) => o >= 50 && o <= 55],
  ['christmastide', false, (o, md) => md >= 1225 || md <= 104],
];

// Walks the days from the start through 31 December of Gregorian year
// `last` and calls visit(day) for each day of Gregorian years first to
// last on a calendar ('old' or 'new'), with day = { gregorian, julian,
// church (each [year, month, day]), julianYear, weekday, fromPascha,
// monthDay (the church date's month * 100 + day), feasts (keys, in
// alphabetical order), fast, apostles (whether in the Apostles' Fast),
// tone, eothinon, sundayAfterPentecost }.
export function walkChurchYear(first, last, calendar, visit) {
  const paschas = julianPaschas(kStart.gregorian.year - 1, last + 1);
  const gregorian = { ...kStart.gregorian };
  const julian = { ...kStart.julian };
  const revised = { ...kStart.revisedJulian };
  let weekday = kStart.weekday;
  let dayOfYear = julianDayOfYear(julian);
  // The counts a reader keeps: the weeks since Thomas Sunday, the Sundays
  // since All Saints, and the church year that holds each Julian year's
  // Pascha (the Apostles' Fast ends on 28 June of it). Unknown until the
  // walk has passed them.
  let weeksFromThomas = null;
  let sundaysFromAllSaints = null;
  const paschaChurchYear = new Map();
  while (gregorian.year <= last) {
    const church = calendar === 'old' ? julian : revised;
    const o = dayOfYear - paschas.get(julian.year);
    const md = church.month * 100 + church.day;
    if (o === 0) {
      paschaChurchYear.set(julian.year, church.year);
    }
    if (o === 7) {
      weeksFromThomas = 0;
    } else if (weekday === 0 && weeksFromThomas !== null) {
      weeksFromThomas += 1;
    }
    if (o === 56) {
      sundaysFromAllSaints = 0;
    } else if (weekday === 0 && sundaysFromAllSaints !== null) {
      sundaysFromAllSaints += 1;
    }
    if (gregorian.year >= first) {
      const counted = weeksFromThomas !== null && sundaysFromAllSaints !== null;
      if (o >= 57 && !paschaChurchYear.has(julian.year)) {
        throw new Error(`the walk starts after the Pascha of ${julian.year}`);
      }
      const apostles = o >= 57 &&
        onOrBefore([church.year, church.month, church.day], [paschaChurchYear.get(julian.year), 6, 28]);
      const feasts = [
        ...Object.keys(kMovableDays).filter((key) => kMovableDays[key] === o),
        ...Object.keys(kFixedFeasts).filter((key) => kFixedFeasts[key][0] * 100 + kFixedFeasts[key][1] === md),
      ].sort();
      const tone = o >= -8 && o <= -1 ? 0 : o >= 0 && o <= 6 ? kBrightWeekTones[o] : weeksFromThomas % 8 + 1;
      // The Sundays from Palm Sunday to the one before All Saints break
      // the count from All Saints.
      const sunday = weekday === 0 && !(o > -14 && o < 56);
      const great = feasts.some((key) => kGreatFixedFeasts.includes(key) || kGreatMovableDays.includes(key));
      visit({
        gregorian: [gregorian.year, gregorian.month, gregorian.day],
        julian: [julian.year, julian.month, julian.day],
        church: [church.year, church.month, church.day],
        julianYear: julian.year,
        weekday,
        fromPascha: o,
        monthDay: md,
        feasts,
        fast: fastOf(o, md, weekday, apostles),
        apostles,
        // The counts, null before the walk has passed the Thomas Sunday and
        // the All Saints they count from.
        tone: counted ? tone : null,
        eothinon: !counted ? null : sunday && !great ? sundaysFromAllSaints % 11 + 1 : 0,
        // The count runs to the Sunday before the Publican and the
        // Pharisee.
        sundayAfterPentecost: !counted ? null : sunday && (o > 0 || o < -70) ? sundaysFromAllSaints + 1 : 0,
      });
    }
    nextDay(gregorian, leapYear.gregorian);
    nextDay(revised, leapYear.revisedJulian);
    const year = julian.year;
    nextDay(julian, leapYear.julian);
    dayOfYear = julian.year === year ? dayOfYear + 1 : 0;
    weekday = (weekday + 1) % 7;
  }
}

// A date as ISO 8601 writes it, with a sign and more digits where the
// year needs them.
export function iso([year, month, day]) {
  const sign = year < 0 ? '-' : year > 9999 ? '+' : '';
  return `${sign}${String(Math.abs(year)).padStart(4, '0')}-${String(month).padStart(2, '0')}-` +
    `${String(day).padStart(2, '0')}`;
}

// The church year's CSV rows for Gregorian years first to last, as the
// rules give them: a text a row, without its line's end.
export function churchRows(first, last, calendar) {
  const rows = [];
  const count = (n) => (n === 0 ? '' : String(n));
  walkChurchYear(first, last, calendar, (day) => {
    if (day.tone === null) {
      throw new Error(`the walk starts too late to count the weeks of ${first}`);
    }
    rows.push([iso(day.gregorian), iso(day.julian), day.weekday, day.feasts.join(';'), day.fast, count(day.tone),
      count(day.eothinon), count(day.sundayAfterPentecost)].join(','));
  });
  return rows;
}

// The church's events of a calendar file of Gregorian years first to last
// on a calendar, as the rules give them: each fixed Great Feast, and each
// stretch of kStretches that begins in those years, that ends before
// Gregorian year `endBefore` (the day after it, where its event ends, lies
// before it): [{ uid, start, end, days }], start and end (the day after)
// as YYYY-MM-DD.
export function churchEvents(first, last, calendar, endBefore) {
  const events = [];
  const open = new Map(); // a stretch's name: its event, while the walk is in it
  let feasts = [];        // the events of the day before's feasts
  const dashed = (key) => key.replace(/_/g, '-');
  // An event that began within the years, once the day after it is known.
  const close = (event, dayAfter) => {
    if (event.start[0] >= first && event.start[0] <= last && dayAfter[0] < endBefore) {
      events.push({ ...event, start: iso(event.start), end: iso(dayAfter) });
    }
  };
  walkChurchYear(first - 1, last + 1, calendar, (day) => {
    for (const event of feasts) {
      close(event, day.gregorian);
    }
    feasts = day.feasts.filter((key) => kGreatFixedFeasts.includes(key)).map((key) => ({
      uid: `${dashed(key)}-${day.church[0]}-${calendar}@first-easter`, start: day.gregorian, days: 1,
    }));
    for (const [name, movable, holds] of kStretches) {
      const inside = holds(day.fromPascha, day.monthDay, day.apostles);
      if (inside && !open.has(name)) {
        const year = movable ? day.julianYear : day.church[0];
        open.set(name, { uid: `${name}-${year}-${calendar}@first-easter`, start: day.gregorian, days: 0 });
      }
      if (inside) {
        open.get(name).days += 1;
      } else if (open.has(name)) {
        close(open.get(name), day.gregorian);
        open.delete(name);
      }
    }
  });
  return events;
}
