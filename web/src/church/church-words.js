// The words of the church year, which come with its script (the first
// script keeps to the words of the first view): the days church calendars
// print beside Pascha's twelve feasts, the fixed feasts, the calendars,
// the Apostles' Fast on the calendar chosen and Kyriopascha. The names
// follow the English usage of the Orthodox churches' own calendars (the
// OCA's, and the Menaion in English).
import {
  chartYear, dateText, dayText, feastWords, grouped, julianText, kMonths, kMostChurchYears, kWeekdays, listText,
  ordinal, plural, yearText,
} from '../shared/words.js';
import { rangeWords } from '../shared/range-words.js';
import { adoptWords } from '../shared/language.js';

// The Gregorian years of Paschas given as { year, julianYear }, each with
// its Julian year where that is another: "2075, 2086 and 2159", "43233
// (Julian year 43232)".
function paschaYears(paschas) {
  return listText(paschas.map(({ year, julianYear }) =>
    `${yearText(year)}${julianYear === year ? '' : ` (Julian year ${yearText(julianYear)})`}`));
}

// A church in a file's name: the generic calendars as "old-calendar" and
// "new-calendar", a church by its code.
function fileChurch(church) {
  return church === 'old' || church === 'new' ? `${church}-calendar` : church;
}

export const churchFeastWords = {
  // The movable days, by their names in the church year's module: Pascha's
  // twelve feasts as the Pascha view names them, and the days beside them.
  movableNames: {
    ...feastWords.names,
    pascha: 'Pascha',
    prodigalSon: 'Sunday of the Prodigal Son',
    meatfareSaturday: 'Meatfare Saturday of the departed',
    orthodoxySunday: 'Sunday of Orthodoxy',
    holyThursday: 'Holy Thursday',
    holySaturday: 'Holy Saturday',
    radonitsa: 'Radonitsa',
    departedMonday: 'Monday of the departed (after Thomas Sunday)',
    myrrhbearers: 'Sunday of the Myrrhbearers',
    leaveTakingOfPascha: 'Leave-taking of Pascha',
    trinitySaturday: 'Saturday of the departed before Pentecost',
  },
  // The fixed feasts, by their names in the church year's module.
  fixedNames: {
    circumcision: 'Circumcision of the Lord',
    theophany: 'Theophany',
    meeting: 'Meeting of the Lord',
    annunciation: 'Annunciation',
    nativityOfTheForerunner: 'Nativity of the Forerunner',
    peterAndPaul: 'Peter and Paul',
    transfiguration: 'Transfiguration',
    dormition: 'Dormition',
    beheading: 'Beheading of the Forerunner',
    nativityOfTheTheotokos: 'Nativity of the Theotokos',
    exaltation: 'Exaltation of the Cross',
    protection: 'Protection of the Theotokos',
    entry: 'Entry of the Theotokos',
    nativity: 'Nativity of Christ',
  },
  greatFeast: 'Great Feast',
  // The church calendars in a sentence.
  calendars: { old: 'the Old Calendar', new: 'the New Calendar' },
  fixedCaption: (g, calendar) => `The fixed feasts of ${yearText(g)} on ${churchFeastWords.calendars[calendar]}`,
  fixedHeaders: ['Feast', 'Date', 'Julian calendar'],
  // A fixed feast's Julian date, its year written where it is not that of
  // its Gregorian date.
  fixedJulian: (feast) => `${dayText(feast.julianDay, feast.julianMonth)}` +
    `${feast.julianYear === feast.year ? '' : ` ${yearText(feast.julianYear)}`}`,
  // The Apostles' Fast of a Pascha on the calendar chosen: it ends on 28
  // June of that calendar, and on the New it may have no days.
  apostlesFast: (period, paschaYear, calendar) => {
    const on = churchFeastWords.calendars[calendar];
    const first = { weekday: period.firstWeekday, day: period.firstDay, month: period.firstMonth, year: period.firstYear };
    if (period.days === 0) {
      return `No Apostles’ Fast this year on ${on}: it would begin on ${feastWords.date(first, paschaYear)}, ` +
        'after its last day, 28 June.';
    }
    const last = { weekday: period.lastWeekday, day: period.lastDay, month: period.lastMonth, year: period.lastYear };
    return `The Apostles’ Fast: ${feastWords.date(first, paschaYear)} to ${feastWords.date(last, paschaYear)} ` +
      `(28 June on ${on}), ${period.days} ${plural(period.days, 'day', 'days')}.`;
  },
  // Kyriopascha: the Annunciation on Pascha, this year and next; `next`
  // the next Paschas on it as { year, julianYear }.
  kyriopascha: (now, next, reach, calendar) => {
    const on = churchFeastWords.calendars[calendar];
    const thisYear = now ? 'Kyriopascha: the Annunciation falls on Pascha this year. ' : '';
    if (next.length === 0) {
      return `${thisYear}On ${on} it falls on no Pascha in the ${grouped(reach)} years after.`;
    }
    return `${thisYear}On ${on} the Annunciation next falls on Pascha in ${paschaYears(next)}.`;
  },
};

// The church year in the files of the years to keep: the CSV of every day
// of the range on the calendar chosen, and the events the calendar file
// gains, named by the module's names for them.

const kChurchCalendarNames = { old: 'Old Calendar', new: 'New Calendar' };
const kChurchCalendarReckonings = { old: 'Julian', new: 'Revised Julian' };

// A name of the module's, written snake_case: "cleanMonday" is
// "clean_monday".
function snakeCase(name) {
  return name.replace(/[A-Z]/g, (letter) => `_${letter.toLowerCase()}`);
}

export const churchFileWords = {
  // The CSV's header, and what its cells name: a movable day's or a fixed
  // feast's key (the twelve feasts as the Paschas' CSV names its columns),
  // and a fast's, none for no fast.
  csvColumns: ['date', 'julian_date', 'weekday', 'feasts', 'fast', 'tone', 'eothinon', 'sunday_after_pentecost',
    'epistle', 'gospel'],
  movableKey: (name) => (name === 'leaveTakingOfPascha' ? 'leavetaking_of_pascha' : rangeWords.feastColumn(name)),
  fixedKey: snakeCase,
  fastKey: (name) => (name === 'none' ? '' : snakeCase(name)),
  // The CSV's file, and the note on its button: the calendar it follows,
  // or why there is none.
  fileName: (from, to, church) => `church-year-${from}-${to}-${fileChurch(church)}.csv`,
  follows: (calendar) => `The church year and the iCalendar files follow the ${kChurchCalendarNames[calendar]} ` +
    `(${kChurchCalendarReckonings[calendar]}), as chosen above.`,
  tooLong: (years) => `The church year comes as CSV for at most ${kMostChurchYears} years; the range holds ` +
    `${grouped(years)}.`,
  outside: (first, last) => `The church year covers the years ${grouped(first)} to ${grouped(last)} only; the ` +
    'range reaches past them.',
  failed: (message) => `The church year could not start (${message}): its CSV and the iCalendar files are ` +
    'not offered; the years as CSV still are.',
  // The calendar file of a calendar: its name in the apps and its own file.
  // The name holds no comma or semicolon: readers such as ical.js leave
  // X-WR-CALNAME and NAME escaped as the file writes them.
  calendarName: (calendar) => `Pascha with its feasts and fasts (${kChurchCalendarNames[calendar]})`,
  calendarFileName: (from, to, church) => `first-easter-${from}-to-${to}-${fileChurch(church)}.ics`,
  // The fixed feasts and the stretches of fasting and of no fasting, by
  // their names in the module (the feasts' and the fasts' names as the
  // church year's view gives them).
  fixedFeasts: churchFeastWords.fixedNames,

  periods: {
    greatLent: 'Great Lent',
    apostlesFast: 'Apostles’ Fast',
    dormitionFast: 'Dormition Fast',
    nativityFast: 'Nativity Fast',
    publicanWeek: 'Fast-free week of the Publican and the Pharisee',
    brightWeek: 'Bright Week, fast-free',
    trinityWeek: 'Trinity Week, fast-free',
    christmastide: 'Christmastide, fast-free',
  },
  // A fixed Great Feast's description: its calendar, and on the Old its
  // Julian-calendar date.
  feastDescription: (feast, calendar) => `A Great Feast, on the ${kChurchCalendarNames[calendar]}` +
    `${calendar === 'old' ? `: ${dayText(feast.julianDay, feast.julianMonth)} in the Julian calendar` : ''}.`,
  periodDescription: (period, calendar) => `${period.days} ${plural(period.days, 'day', 'days')}, on the ` +
    `${kChurchCalendarNames[calendar]}.`,
};

// The names the church year's grids print in a day's cell, by the
// module's names of the movable days and fixed feasts: short enough that
// each word stays whole in a printed cell. They are the names the
// Orthodox Church in America's calendar gives the feasts in its lists
// ("Nativity of Christ", "Theophany", "Meeting of the Lord", "Palm
// Sunday", "Pentecost"; orthocal.info, www.oca.org/fs), without the
// parenthesized second names and "Sunday of the" where the Sunday is known
// by its own name. No table of a grid's short forms was found published.
// Each language's are in lang/xx-grid.js.
const kGridNames = {
  publicanAndPharisee: 'Publican and Pharisee',
  meatfareSunday: 'Meatfare Sunday',
  cheesefareSunday: 'Cheesefare Sunday',
  cleanMonday: 'Clean Monday',
  lazarusSaturday: 'Lazarus Saturday',
  palmSunday: 'Palm Sunday',
  holyFriday: 'Holy Friday',
  thomasSunday: 'Thomas Sunday',
  midPentecost: 'Mid-Pentecost',
  ascension: 'Ascension',
  pentecost: 'Pentecost',
  allSaints: 'All Saints',
  pascha: 'Pascha',
  prodigalSon: 'Prodigal Son',
  meatfareSaturday: 'Meatfare Saturday',
  orthodoxySunday: 'Sunday of Orthodoxy',
  holyThursday: 'Holy Thursday',
  holySaturday: 'Holy Saturday',
  radonitsa: 'Radonitsa',
  departedMonday: 'Monday of the departed',
  myrrhbearers: 'Myrrh-bearing Women',
  leaveTakingOfPascha: 'Leave-taking of Pascha',
  trinitySaturday: 'Saturday of the departed',
  circumcision: 'Circumcision',
  theophany: 'Theophany',
  meeting: 'Meeting of the Lord',
  annunciation: 'Annunciation',
  nativityOfTheForerunner: 'Nativity of the Forerunner',
  peterAndPaul: 'Peter and Paul',
  transfiguration: 'Transfiguration',
  dormition: 'Dormition',
  beheading: 'Beheading of the Forerunner',
  nativityOfTheTheotokos: 'Nativity of the Theotokos',
  exaltation: 'Exaltation of the Cross',
  protection: 'Protection',
  entry: 'Entry of the Theotokos',
  nativity: 'Nativity of Christ',
};

// The church year's view: its month grids, a day's details, the four fasts,
// the Paschalion figures and the years of Kyriopascha. The names are the
// module's: fixed feasts, movable days and fasts.
export const churchWords = {
  // The grids' weekdays, Sunday first, and a month's caption.
  weekdays: kWeekdays.map((name) => name.slice(0, 3)),
  caption: (month, year) => `${kMonths[month - 1]} ${yearText(year)}`,
  // The head of each printed page: the year, and the church or calendar
  // as the choice of church names it.
  printHead: (year, church) => `Church year ${yearText(year)} · ${church}`,
  // A day's Julian date beside its civil one: the day alone, the month
  // with it where it is named ("25 Dec").
  julianDay: (day, month, named) => (named ? `${day} ${kMonths[month - 1].slice(0, 3)}` : String(day)),
  tone: (tone) => `Tone ${tone}`,
  fixedFeasts: churchFeastWords.fixedNames,

  movableDays: churchFeastWords.movableNames,

  fasts: {
    none: 'No fast',
    fastFree: 'Fast-free',
    noMeat: 'No meat',
    holyWeek: 'Holy Week',
    greatLent: 'Great Lent',
    eveOfTheophany: 'Eve of Theophany',
    beheading: 'Beheading',
    exaltation: 'Exaltation',
    apostlesFast: 'Apostles’ Fast',
    dormitionFast: 'Dormition Fast',
    nativityFast: 'Nativity Fast',
    wednesday: 'Wednesday',
    friday: 'Friday',
  },
  // Each kind of fast's mark, which reads in black and white, and what the
  // legend says of it.
  marks: {
    free: ['○', 'Fast-free'],
    cheese: ['◐', 'No meat: Cheesefare week'],
    lent: ['●', 'Great Lent and Holy Week'],
    season: ['◆', 'The Apostles’, Dormition and Nativity Fasts'],
    day: ['▲', 'A one-day fast'],
    week: ['▪', 'Wednesday and Friday'],
  },
  feastKinds: [['pascha', 'Pascha'], ['great', 'A Great Feast'], ['feast', 'Another feast']],
  // A day's details.
  dayTitle: (day) => `${kWeekdays[day.weekday]} ${dateText(day.day, day.month, day.year)}`,
  dayJulian: (day) => julianText(day.julianDay, day.julianMonth, day.julianYear, day.year),
  noFeast: 'No feast of those marked here.',
  fast: (name) => (name === 'none' ? 'No fast.' : `Fast: ${churchWords.fasts[name]}.`),
  week: ({ tone, eothinon, sundayAfterPentecost }) => [
    tone === 0 ? '' : churchWords.tone(tone),
    eothinon === 0 ? '' : `Eothinon ${eothinon}`,
    sundayAfterPentecost === 0 ? '' : `${ordinal(sundayAfterPentecost)} Sunday after Pentecost`,
  ].filter((part) => part !== '').join(' · '),
  // A Sunday named by its Gospel's series, as Greek calendars name it
  // ("Κυριακή Ζ΄ Ματθαίου"), and a weekday of that series' week.
  seriesSunday: (series, n) => `${ordinal(n)} Sunday of ${series === 'matthew' ? 'Matthew' : 'Luke'}`,
  seriesWeek: (series, n) => `${ordinal(n)} week of ${series === 'matthew' ? 'Matthew' : 'Luke'}`,
  // A weekday's week after Pentecost, as Slavonic calendars name it.
  weekAfterPentecost: (week) => `${ordinal(week)} week after Pentecost`,
  // The weeks whose readings a day takes where they are not its own week's:
  // Russian calendars print "week 20 (Gospel readings of week 22)".
  readingWeeks: (week, epistleWeek, gospelWeek) => (epistleWeek === gospelWeek
    ? `readings of week ${epistleWeek}`
    : epistleWeek === week ? `Gospel readings of week ${gospelWeek}`
      : `Epistle of week ${epistleWeek}, Gospel of week ${gospelWeek}`),
  // A day without a full Liturgy: the Presanctified Liturgy of Holy Week
  // reads a Gospel; on the weekdays of Lent it reads none.
  liturgy: {
    presanctified: 'The Liturgy of the Presanctified Gifts: its Gospel.',
    none: 'No Divine Liturgy with an Epistle and Gospel is served on this day.',
  },
  // Where each of a day's readings comes from, where it has more than one.
  readingSources: { day: 'Of the day', sunday: 'Of the Sunday', feast: 'Of the feast', departed: 'For the departed' },
  epistle: 'Epistle',
  gospel: 'Gospel',
  // Today's line in the Pascha view: its date and its fast.
  today: (day, fastName) => `Today, ${kWeekdays[day.weekday]} ${dayText(day.day, day.month)}: ` +
    `${fastName === 'none' ? 'no fast' : churchWords.fasts[fastName]}.`,
  // The figures of the Julian year of a Pascha in the year.
  figuresTitle: (pascha) => `Julian year ${yearText(pascha.julianYear)}, Pascha on ` +
    `${dateText(pascha.day, pascha.month, pascha.year)}`,
  figures: (f) => [
    ['Year from the Creation', chartYear(f.yearFromCreation)],
    ['Indiction', f.indiction],
    ['Solar cycle', `${f.solarCycle} (vrutseleto ${f.vrutseletoLetter})`],
    ['Lunar cycle', f.lunarCycle],
    ['Foundation', f.foundation],
    ['Epact', f.epact],
    ['Key of boundaries', `${f.keyOfBoundaries} (${f.keyLetter})`],
  ],
  noFigures: (g) => `No Pascha falls in ${yearText(g)}, and with it no figures.`,
  // A fast's first and last days, each with its year where it is not g.
  period: (name, p, g) => {
    const date = (day, month, year) => `${dayText(day, month)}${year === g ? '' : ` ${yearText(year)}`}`;
    const julian = (day, month) => dayText(day, month);
    const one = p.days === 1;
    return `${churchWords.fasts[name]}: ${date(p.firstDay, p.firstMonth, p.firstYear)}` +
      `${one ? '' : ` to ${date(p.lastDay, p.lastMonth, p.lastYear)}`} (Julian calendar: ` +
      `${julian(p.firstJulianDay, p.firstJulianMonth)}${one ? '' : ` to ${julian(p.lastJulianDay, p.lastJulianMonth)}`}), ` +
      `${p.days} ${plural(p.days, 'day', 'days')}.`;
  },
  // An Apostles' Fast with no days: All Saints comes after its last day.
  noApostlesFast: (allSaints, p) => `No Apostles’ Fast in ${yearText(allSaints.year)}: All Saints, ` +
    `${dayText(allSaints.day, allSaints.month)}, falls after the day the fast would end, ` +
    `${dayText(p.lastDay, p.lastMonth)} (Julian calendar: ${dayText(p.lastJulianDay, p.lastJulianMonth)}).`,
  // Kyriopascha: the Annunciation on Pascha; `paschas` the next ones as
  // { year, julianYear } (the Gregorian year of each and its Julian year).
  kyriopascha: (y) => `Kyriopascha: the Annunciation falls on Pascha of ${yearText(y)}.`,
  nextKyriopascha: (paschas) => `The Annunciation next falls on Pascha in ${paschaYears(paschas)}.`,
  // None within `reach` years, or (`last` not null) before the church
  // year's last Julian year.
  noKyriopascha: (y, reach, last) => `The Annunciation falls on Pascha in none of the ` +
    `${last === null ? `${grouped(reach)} years after ${yearText(y)}` : `years after ${yearText(y)} up to ` +
    `${chartYear(last)}, the church year’s last Julian year`}.`,
  kyriopaschaEnd: (last) => `No later year is searched: the church year’s Julian years end with ${chartYear(last)}.`,
  outside: (g, first, last) => `The church year covers the years ${chartYear(first)} to ${chartYear(last)}: ` +
    `${chartYear(g)} lies outside them.`,
  stale: (shown) => ` (still the church year of ${yearText(shown)}: not for the year in the field)`,
  // The grids' cells: each feast's short name (kGridNames).
  gridNames: kGridNames,
};

adoptWords({ churchFeastWords, churchFileWords, churchWords });
