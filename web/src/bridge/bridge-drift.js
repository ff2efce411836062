// The drift's part of the bridge: the bands of dates the Paschas of a span
// of years hold, column by column, and how often Pascha falls on each date.
import { readRecords, take } from './bridge-records.js';

export function driftBridge({ exports, memory, layout }) {
  const bandFields = ['first', 'last', 'fromYear', 'toYear'];
  const bandColumn = take(layout, 'BandColumn', ['size', ...bandFields]);
  const drift = take(layout, 'Drift', ['mostColumns', 'julianDates', 'dates', 'easterFirstDate', 'easterLastDate']);
  const monthNames = ['january', 'february', 'march', 'april', 'may', 'june', 'july', 'august', 'september',
    'october', 'november', 'december'];
  const monthStart = take(layout, 'MonthStart', monthNames);
  return {
    // The most columns of a drift chart.
    mostColumns: drift.mostColumns,
    // The 366 dates of a leap year in order, 1 January first: how many,
    // where each month begins, and where 22 March and 25 April stand.
    dates: drift.dates,
    monthStarts: monthNames.map((name) => monthStart[name]),
    easterFirstDate: drift.easterFirstDate,
    easterLastDate: drift.easterLastDate,
    // The bands of dates (first, last: places in a leap year, 1 January 0
    // to 31 December 365; first > last runs through the year's end) that
    // the Paschas of Julian years `first` to `last` hold, cut into `columns`
    // columns, or one a year when the years are fewer, each with its first
    // and last years (fromYear, toYear); null for arguments the module
    // refuses.
    paschaBands(first, last, columns) {
      const written = exports.fillPaschaBands(first, last, columns);
      return written === 0 ? null : readRecords(memory, exports.paschaBandList(), written, bandColumn, bandFields);
    },
    // The same bands for the year chart's columns: the module keeps what it
    // tallied for them, so that a step of the year costs only the years
    // that enter and leave each column. Other bands leave those tallies be.
    chartBands(first, last, columns) {
      const written = exports.fillChartBands(first, last, columns);
      return written === 0 ? null : readRecords(memory, exports.paschaBandList(), written, bandColumn, bandFields);
    },
    // How often the Paschas of `years` Julian years from `first` fall on
    // each Julian date (22 March 0 to 25 April 34) and each Gregorian one
    // (by place in a leap year): { julian, gregorian, band }, copies that later
    // counts leave alone; null for arguments the module refuses.
    paschaDateCounts(first, years) {
      if (exports.countPaschaDates(first, years) === 0) {
        return null;
      }
      return {
        julian: new Int32Array(memory.buffer, exports.julianCountList(), drift.julianDates).slice(),
        gregorian: new Int32Array(memory.buffer, exports.gregorianCountList(), drift.dates).slice(),
        // The shortest band that holds every Gregorian date counted: { first, last }.
        band: readRecords(memory, exports.countedDateBand(), 1, bandColumn, bandFields)[0],
      };
    },
  };
}
