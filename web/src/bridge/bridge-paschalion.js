// The Paschalion's part of the bridge: the Paschas within a year in both
// calendars, the feasts that hang on Pascha, the years both Easters meet,
// the Julian calendar's lag and the next Pascha from a date.
import { readRecords, take } from './bridge-records.js';

export function paschalionBridge({ exports, memory, layout }) {
  const paschaFields = ['julianYear', 'julianMonth', 'julianDay', 'year', 'month', 'day', 'programDiffers',
    'programYear', 'programMonth', 'programDay', 'hasWestern', 'westernMonth', 'westernDay', 'daysAfterWestern', 'afterYear', 'afterMonth', 'afterDay'];
  const paschalDayFields = ['daysFromPascha', 'year', 'month', 'day', 'weekday', 'julianYear', 'julianMonth',
    'julianDay', 'afterYear', 'afterMonth', 'afterDay'];
  const lagFields = ['lag', 'changes', 'year', 'month', 'day', 'julianYear', 'julianMonth', 'julianDay', 'newLag'];
  const paschaRecord = take(layout, 'PaschaRecord', ['size', ...paschaFields]);
  const paschalDayRecord = take(layout, 'PaschalDayRecord', ['size', ...paschalDayFields]);
  const lagRecord = take(layout, 'LagRecord', ['size', ...lagFields]);
  const feast = take(layout, 'Feast', ['fastFirst', 'fastLast', 'count']);
  const paschalion = take(layout, 'Paschalion', ['firstWesternYear', 'lastCoincidenceYear', 'mostCoincidences',
    'coincidenceReach', 'firstYear', 'lastYear', 'firstGregorianYear', 'lastGregorianYear']);
  return {
    // The feasts by their place among the paschal days ({ name: index },
    // in the order of the year), and where the fast's days stand.
    feasts: Object.fromEntries(Object.entries(feast).filter(([name]) => !['fastFirst', 'fastLast', 'count'].includes(name))),
    fastFirst: feast.fastFirst,
    fastLast: feast.fastLast,
    firstWesternYear: paschalion.firstWesternYear,
    lastCoincidenceYear: paschalion.lastCoincidenceYear,
    coincidenceReach: paschalion.coincidenceReach,
    // The Gregorian years whose Paschas the module lists.
    firstPaschaYear: paschalion.firstGregorianYear,
    lastPaschaYear: paschalion.lastGregorianYear,
    firstPaschaJulianYear: paschalion.firstYear,
    lastPaschaJulianYear: paschalion.lastYear,
    // The Paschas of the computus within Gregorian year g, each in both
    // calendars, with the program's date where it differs and the Western
    // Easter of its year.
    paschas(g) {
      const count = exports.listPaschas(g);
      return readRecords(memory, exports.paschaList(), count, paschaRecord, paschaFields);
    },
    // The feasts of the Pascha of Julian year y and the first and last day
    // of its Apostles' Fast: { days: [{ daysFromPascha, year, month, day,
    // weekday, julianYear, julianMonth, julianDay }], fastDays }.
    paschalDays(y) {
      const fastDays = exports.listPaschalDays(y);
      return { days: readRecords(memory, exports.paschalDayList(), feast.count, paschalDayRecord, paschalDayFields), fastDays };
    },
    // Up to `count` years after g, and within the module's reach, in which
    // both Easters fall on one day.
    coincidences(g, count) {
      const found = exports.listCoincidences(g, Math.min(count, paschalion.mostCoincidences));
      return Array.from(new Int32Array(memory.buffer, exports.coincidenceList(), found));
    },
    // The first year after the last coincidence in which both fall together
    // again.
    nextCoincidenceAfterLast: () => exports.nextCoincidenceAfterLast(),
    // The first Pascha on or after a Gregorian date: { year, days }, its
    // Gregorian year and how many days away it is; null for a date outside
    // the Paschalion.
    nextPascha(year, month, day) {
      const days = exports.findNextPascha(year, month, day);
      return days < 0 ? null : { year: exports.nextPaschaYear(), days };
    },
    // The lag of the Julian calendar on 1 January of g and where it next
    // changes; null outside the years covered.
    lag(g) {
      return exports.findLag(g) === 0 ? null : readRecords(memory, exports.lagRecord(), 1, lagRecord, lagFields)[0];
    },
  };
}
