// The bridge to the church year's module, loaded with the church year's
// view: every day of a civil year as a church keeps it,
// the fasts and fast-free weeks, the fixed and the movable feasts, the years
// of Kyriopascha and the Paschalion figures. As the first module's bridge,
// it reads where each field stands from the module's own layout, and
// touches no page.
import { instantiate, moduleParts, readRecords, take } from './bridge-records.js';

// A number's letter, written by the module as UTF-8 ending in a zero byte.
function letterAt(memory, pointer) {
  if (pointer === 0) {
    return '';
  }
  const bytes = new Uint8Array(memory.buffer, pointer);
  return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
}

// The names a layout line gives its numbers, by number: { 3: 'name' }.
function namesByNumber(line) {
  return Object.fromEntries(Object.entries(line).map(([name, number]) => [number, name]));
}

// The bridge over an instance's exports.
export function churchBridgeOf(exports) {
  const parts = moduleParts(exports);
  const { memory, layout } = parts;
  const dayFields = ['year', 'month', 'day', 'julianYear', 'julianMonth', 'julianDay', 'churchYear', 'churchMonth',
    'churchDay', 'weekday', 'movableDays', 'fixedFeasts', 'fast', 'tone', 'eothinon', 'sundayAfterPentecost'];
  const periodFields = ['period', 'year', 'days', 'firstYear', 'firstMonth', 'firstDay', 'lastYear', 'lastMonth',
    'lastDay', 'firstJulianYear', 'firstJulianMonth', 'firstJulianDay', 'lastJulianYear', 'lastJulianMonth',
    'lastJulianDay', 'afterYear', 'afterMonth', 'afterDay', 'firstWeekday', 'lastWeekday'];
  const feastFields = ['feast', 'year', 'month', 'day', 'weekday', 'julianYear', 'julianMonth', 'julianDay',
    'churchYear', 'afterYear', 'afterMonth', 'afterDay'];
  const movableFields = ['daysFromPascha', 'year', 'month', 'day', 'weekday', 'julianYear', 'julianMonth',
    'julianDay', 'afterYear', 'afterMonth', 'afterDay'];
  const figureFields = ['yearFromCreation', 'indiction', 'solarCycle', 'vrutseleto', 'lunarCycle', 'foundation',
    'epact', 'keyOfBoundaries'];
  const dayRecord = take(layout, 'ChurchDayRecord', ['size', ...dayFields]);
  const periodRecord = take(layout, 'ChurchPeriodRecord', ['size', ...periodFields]);
  const feastRecord = take(layout, 'FixedFeastRecord', ['size', ...feastFields]);
  const movableRecord = take(layout, 'PaschalDayRecord', ['size', ...movableFields]);
  const figuresRecord = take(layout, 'FiguresRecord', ['size', ...figureFields]);
  const practiceFields = ['calendar', 'usage', 'departed', 'protectionMonth', 'protectionDay', 'sundays'];
  const practiceRecord = take(layout, 'ChurchPracticeRecord', ['size', ...practiceFields]);
  const calendars = namesByNumber(take(layout, 'ChurchCalendar', ['old', 'new']));
  const usages = namesByNumber(take(layout, 'ReadingUsage', ['slavic', 'greek']));
  const departedDays = namesByNumber(take(layout, 'DepartedDay', ['none', 'monday', 'tuesday']));
  const sundayNames = namesByNumber(take(layout, 'SundayNames', ['afterPentecost', 'gospelSeries']));
  const churches = take(layout, 'Church', ['old', 'new']);
  const dayReadingsFields = ['liturgy', 'week', 'epistleWeek', 'gospelWeek', 'series', 'seriesSunday', 'first', 'count'];
  const readingFields = ['source', 'epistle', 'epistleZachalo', 'gospel', 'gospelZachalo'];
  const dayReadingsRecord = take(layout, 'DayReadingsRecord', ['size', ...dayReadingsFields]);
  const readingRecord = take(layout, 'ReadingRecord', ['size', ...readingFields]);
  const liturgies = namesByNumber(take(layout, 'Liturgy', ['full', 'presanctified', 'none']));
  const sources = namesByNumber(take(layout, 'ReadingSource', ['day', 'sunday', 'feast', 'departed']));
  const series = namesByNumber(take(layout, 'GospelSeries', ['none', 'matthew', 'luke']));
  // The module's references are constants: each is read once.
  const references = new Map();
  const referenceAt = (pointer, zachalo) => {
    if (pointer === 0) {
      return null;
    }
    let reference = references.get(pointer);
    if (reference === undefined) {
      reference = letterAt(memory, pointer);
      references.set(pointer, reference);
    }
    return { reference, zachalo };
  };
  const fixedFeast = take(layout, 'FixedFeast', ['nativity', 'annunciation', 'theophany']);
  const movableDay = take(layout, 'MovableDay', ['pascha', 'allSaints', 'trinitySaturday']);
  const fast = take(layout, 'Fast', ['none', 'fastFree', 'friday']);
  const period = take(layout, 'ChurchPeriod', ['greatLent', 'apostlesFast', 'dormitionFast', 'nativityFast']);
  const year = take(layout, 'ChurchYear', ['firstCivilYear', 'lastCivilYear', 'firstYear', 'lastYear', 'mostDays',
    'mostPeriods', 'mostFixedFeasts', 'kyriopaschaReach', 'mostKyriopascha', 'greatMovableDays', 'greatFixedFeasts']);
  // The church's number, for its code ('old', 'new', 'serbia', ...).
  const churchNumber = (church) => {
    if (!Object.hasOwn(churches, church)) {
      throw new Error(`no church is named ${church}`);
    }
    return churches[church];
  };
  return {
    // The Gregorian years whose every day the church year covers, and the
    // Julian years whose Paschalion figures and Kyriopascha it gives.
    firstCivilYear: year.firstCivilYear,
    lastCivilYear: year.lastCivilYear,
    firstJulianYear: year.firstYear,
    lastJulianYear: year.lastYear,
    // The names of the fixed feasts, the movable days (a day's bits: bit i
    // for number i), the fasts and the stretches, by their numbers.
    fixedFeastNames: namesByNumber(fixedFeast),
    movableDayNames: namesByNumber(movableDay),
    fastNames: namesByNumber(fast),
    periodNames: namesByNumber(period),
    // The Great Feasts' bits among a day's movable days and fixed feasts.
    greatMovableDays: year.greatMovableDays,
    greatFixedFeasts: year.greatFixedFeasts,
    kyriopaschaReach: year.kyriopaschaReach,
    // The church codes the module knows, in its order.
    churches: Object.keys(churches),
    // What a church keeps its own way: { calendar ('old' or 'new'), usage
    // ('slavic' or 'greek'), departed ('none', 'monday' or 'tuesday'),
    // protection: { month, day }, sundays ('afterPentecost' or
    // 'gospelSeries') }.
    practice(church) {
      if (exports.findChurchPractice(churchNumber(church)) === 0) {
        throw new Error(`no church is named ${church}`);
      }
      const found = readRecords(memory, exports.churchPracticeRecord(), 1, practiceRecord, practiceFields)[0];
      return {
        calendar: calendars[found.calendar],
        usage: usages[found.usage],
        departed: departedDays[found.departed],
        protection: { month: found.protectionMonth, day: found.protectionDay },
        sundays: sundayNames[found.sundays],
      };
    },
    // Every day of Gregorian year g as the church keeps it (its code), 1
    // January first: [{ year, month, day, julianYear, julianMonth,
    // julianDay, churchYear, churchMonth, churchDay, weekday, movableDays,
    // fixedFeasts, fast, tone, eothinon, sundayAfterPentecost }] (a tone,
    // an Eothinon or a Sunday after Pentecost of 0 is none); null outside
    // the years covered.
    days(g, church) {
      const count = exports.fillChurchYear(g, churchNumber(church));
      return count === 0 ? null : readRecords(memory, exports.churchDayList(), count, dayRecord, dayFields);
    },
    // The readings of every day of Gregorian year g as the church reads
    // them, 1 January first: [{ liturgy ('full', 'presanctified' or
    // 'none'), week, epistleWeek, gospelWeek (0 for none), series ('none',
    // 'matthew' or 'luke'), seriesSunday, readings: [{ source ('day',
    // 'sunday', 'feast' or 'departed'), epistle, gospel }] }], each epistle
    // and gospel { reference, zachalo } or null; null outside the years
    // covered.
    readings(g, church) {
      const count = exports.fillYearReadings(g, churchNumber(church));
      if (count === 0) {
        return null;
      }
      const days = readRecords(memory, exports.dayReadingsList(), count, dayReadingsRecord, dayReadingsFields);
      const last = days.at(-1);
      const all = readRecords(memory, exports.readingList(), last.first + last.count, readingRecord, readingFields);
      return days.map((day) => ({
        liturgy: liturgies[day.liturgy],
        week: day.week,
        epistleWeek: day.epistleWeek,
        gospelWeek: day.gospelWeek,
        series: series[day.series],
        seriesSunday: day.seriesSunday,
        readings: all.slice(day.first, day.first + day.count).map((reading) => ({
          source: sources[reading.source],
          epistle: referenceAt(reading.epistle, reading.epistleZachalo),
          gospel: referenceAt(reading.gospel, reading.gospelZachalo),
        })),
      }));
    },
    // The fasts and fast-free stretches that touch Gregorian year g, or
    // with `beginning` those that begin in it, in the order of their first
    // days: [{ period, year, days, first…, last…, firstJulian…,
    // lastJulian…, after…, firstWeekday, lastWeekday }]. An Apostles' Fast
    // with no days has days 0.
    periods(g, church, beginning = false) {
      const count = exports.listChurchPeriods(g, churchNumber(church), beginning ? 1 : 0);
      return readRecords(memory, exports.churchPeriodList(), count, periodRecord, periodFields);
    },
    // The fixed feasts within Gregorian year g in the order of their days:
    // [{ feast, year, month, day, weekday, julian…, churchYear, after… }].
    fixedFeasts(g, church) {
      const count = exports.listFixedFeasts(g, churchNumber(church));
      return readRecords(memory, exports.fixedFeastList(), count, feastRecord, feastFields);
    },
    // The movable days of the Pascha of Julian year y, by their numbers:
    // [{ daysFromPascha, year, month, day, weekday, julian…, after… }].
    movableDays(y) {
      const count = exports.listMovableDays(y);
      return readRecords(memory, exports.movableDayList(), count, movableRecord, movableFields);
    },
    // The bits of the movable days the church prints (bit i for number
    // i): all but the days of the departed it does not keep.
    keptMovableDays: (church) => exports.keptMovableDays(churchNumber(church)),
    // Whether the Annunciation falls on Pascha of Julian year y.
    isKyriopascha: (y, church) => exports.isKyriopascha(y, churchNumber(church)) === 1,
    // Up to `count` Julian years after y, within kyriopaschaReach years, in
    // which it does.
    kyriopascha(y, count, church) {
      const found = exports.listKyriopascha(y, Math.min(count, year.mostKyriopascha), churchNumber(church));
      return Array.from(new Int32Array(memory.buffer, exports.kyriopaschaList(), found));
    },
    // The Paschalion figures of Julian year y, with the letters of its
    // vrutseleto and its key of boundaries; null outside the years covered.
    figures(y) {
      if (exports.findPaschalionFigures(y) === 0) {
        return null;
      }
      const figures = readRecords(memory, exports.figuresRecord(), 1, figuresRecord, figureFields)[0];
      return {
        ...figures,
        vrutseletoLetter: letterAt(memory, exports.vrutseletoLetter(figures.vrutseleto)),
        keyLetter: letterAt(memory, exports.keyLetter(figures.keyOfBoundaries)),
      };
    },
  };
}

// The bridge to the church year's module whose bytes are given deflated and
// in basE91, once it is compiled; a failure of any step rejects.
export async function loadChurchModule(text) {
  return churchBridgeOf(await instantiate(text));
}
