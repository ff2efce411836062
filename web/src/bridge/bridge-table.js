// The table's part of the bridge, which comes with the table's script: the
// walk's table for a start year and its text as the console writes it, the
// Easters within a year and those on a date after a start year, and the
// program's arithmetic's Easter of a year.
import { readRecords, take } from './bridge-records.js';

export function tableBridge({ exports, memory, layout }) {
  const yearEasterFields = ['julianYear', 'year', 'month', 'day'];
  const followingFields = ['julianYear', 'year'];
  const programFields = ['differs', 'year', 'month', 'day', 'julianYear', 'julianMonth', 'julianDay'];
  const yearEaster = take(layout, 'YearEaster', ['size', ...yearEasterFields]);
  const followingEaster = take(layout, 'FollowingEaster', ['size', ...followingFields]);
  const table = take(layout, 'Table', ['cells', 'days', 'months', 'yearBytes', 'foundBytes']);
  const lists = take(layout, 'Lists', ['mostFollowing', 'mostYearEasters']);
  const programRecord = take(layout, 'ProgramEasterRecord', ['size', ...programFields]);
  if (table.yearBytes !== Int32Array.BYTES_PER_ELEMENT || table.foundBytes !== 1) {
    throw new Error(`the module's table holds ${table.yearBytes}-byte years and ${table.foundBytes}-byte marks`);
  }
  return {
    // The table's shape, and its arrays by cell index, day outermost: views
    // of the module's memory, which never grows.
    days: table.days,
    months: table.months,
    cells: table.cells,
    tableYears: new Int32Array(memory.buffer, exports.tableYears(), table.cells),
    tableFound: new Uint8Array(memory.buffer, exports.tableFound(), table.cells),
    tableJulianYears: new Int32Array(memory.buffer, exports.tableJulianYears(), table.cells),
    firstSoundStartYear: exports.firstSoundStartYear(),
    lastSoundStartYear: exports.lastSoundStartYear(),
    // Fills the module's table for a start year.
    fillTable: (start) => exports.fillTable(start),
    // The Easters within Gregorian year g: [{ julianYear, year, month, day }].
    yearEasters(g) {
      const count = Math.min(exports.listYearEasters(g), lists.mostYearEasters);
      return readRecords(memory, exports.yearEasterList(), count, yearEaster, yearEasterFields);
    },
    // Up to `count` Easters on a date after a start year, as the walk finds
    // them one after another: [{ julianYear, year }].
    following(start, day, month, count) {
      const written = exports.listFollowing(start, day, month, count);
      return readRecords(memory, exports.followingList(), written, followingEaster, followingFields);
    },
    // The program's arithmetic's Easter of Julian year y, as the table
    // holds it, with its Julian-calendar date; null outside the table's
    // years.
    programEaster(y) {
      return exports.findProgramEaster(y) === 0
        ? null
        : readRecords(memory, exports.programEasterRecord(), 1, programRecord, programFields)[0];
    },
    // The table's lines as the console program writes them.
    tableText() {
      const length = exports.writeTableText();
      return new TextDecoder('ascii').decode(new Uint8Array(memory.buffer, exports.tableText(), length));
    },
  };
}
