// The bridge to the WebAssembly module built from the program's C++: it
// compiles the module, reads the layout of the records the two share from
// the module itself, and hands the page plain objects. Nothing here knows
// where a field stands but from that layout. It touches no page, so that
// node can run it against the built module.
import { base91Bytes } from './base91.js';

// The layout text the module writes: a line a record or group of named
// numbers, "Name key:number key:number ...". Gives { Name: { key: number } }.
export function parseLayout(text) {
  const layout = {};
  for (const line of text.split('\n')) {
    if (line === '') {
      continue;
    }
    const [name, ...pairs] = line.split(' ');
    layout[name] = Object.fromEntries(pairs.map((pair) => {
      const [key, value] = pair.split(':');
      return [key, Number(value)];
    }));
  }
  return layout;
}

// The named numbers of one line of the layout, each of which the page asks
// for by name; a name the module does not give stops the page at once, not
// at the first use of a number that is not there.
function take(layout, name, keys) {
  const line = layout[name];
  if (line === undefined) {
    throw new Error(`the module's layout has no ${name}`);
  }
  for (const key of keys) {
    if (!Number.isInteger(line[key])) {
      throw new Error(`the module's layout has no ${name}.${key}`);
    }
  }
  return line;
}

// Reads `count` records of a layout from the module's memory: an object a
// record, with the record's fields by their names (all 32-bit integers).
function readRecords(memory, pointer, count, record, fields) {
  const view = new DataView(memory.buffer);
  return Array.from({ length: count }, (_, i) => Object.fromEntries(fields.map(
    (field) => [field, view.getInt32(pointer + i * record.size + record[field], true)])));
}

// The bridge over an instance's exports, once its walk is prepared.
export function bridgeOf(exports) {
  exports.prepareWalk();
  const memory = exports.memory;
  const layoutLength = exports.writeLayout();
  if (layoutLength < 0) {
    throw new Error('the module\'s layout did not fit its buffer');
  }
  const layout = parseLayout(new TextDecoder('ascii').decode(
    new Uint8Array(memory.buffer, exports.layoutBytes(), layoutLength)));
  const parsedFields = ['value', 'errorPosition', 'failure', 'base'];
  const yearEasterFields = ['julianYear', 'year', 'month', 'day'];
  const followingFields = ['julianYear', 'year'];
  const parsedToken = take(layout, 'ParsedToken', ['size', ...parsedFields]);
  const yearEaster = take(layout, 'YearEaster', ['size', ...yearEasterFields]);
  const followingEaster = take(layout, 'FollowingEaster', ['size', ...followingFields]);
  const failure = take(layout, 'ParseFailure', ['none', 'noDigits', 'notADigit', 'tooLarge']);
  const table = take(layout, 'Table', ['cells', 'days', 'months', 'yearBytes', 'foundBytes']);
  const lists = take(layout, 'Lists', ['mostFollowing', 'mostYearEasters']);
  const paschaFields = ['julianYear', 'julianMonth', 'julianDay', 'year', 'month', 'day', 'programDiffers',
    'programYear', 'programMonth', 'programDay', 'hasWestern', 'westernMonth', 'westernDay', 'daysAfterWestern', 'afterYear', 'afterMonth', 'afterDay'];
  const paschalDayFields = ['daysFromPascha', 'year', 'month', 'day', 'weekday', 'julianYear', 'julianMonth',
    'julianDay', 'afterYear', 'afterMonth', 'afterDay'];
  const programFields = ['differs', 'year', 'month', 'day', 'julianYear', 'julianMonth', 'julianDay'];
  const lagFields = ['lag', 'changes', 'year', 'month', 'day', 'julianYear', 'julianMonth', 'julianDay', 'newLag'];
  const paschaRecord = take(layout, 'PaschaRecord', ['size', ...paschaFields]);
  const paschalDayRecord = take(layout, 'PaschalDayRecord', ['size', ...paschalDayFields]);
  const programRecord = take(layout, 'ProgramEasterRecord', ['size', ...programFields]);
  const lagRecord = take(layout, 'LagRecord', ['size', ...lagFields]);
  const feast = take(layout, 'Feast', ['fastFirst', 'fastLast', 'count']);
  const paschalion = take(layout, 'Paschalion', ['firstWesternYear', 'lastCoincidenceYear', 'mostCoincidences',
    'coincidenceReach', 'firstYear', 'lastYear', 'firstGregorianYear', 'lastGregorianYear']);
  const bandFields = ['first', 'last', 'fromYear', 'toYear'];
  const bandColumn = take(layout, 'BandColumn', ['size', ...bandFields]);
  const drift = take(layout, 'Drift', ['mostColumns', 'julianDates', 'dates', 'easterFirstDate', 'easterLastDate']);
  const monthNames = ['january', 'february', 'march', 'april', 'may', 'june', 'july', 'august', 'september',
    'october', 'november', 'december'];
  const monthStart = take(layout, 'MonthStart', monthNames);
  if (table.yearBytes !== Int32Array.BYTES_PER_ELEMENT || table.foundBytes !== 1) {
    throw new Error(`the module's table holds ${table.yearBytes}-byte years and ${table.foundBytes}-byte marks`);
  }
  const tokenCapacity = exports.tokenCapacity();
  const encoder = new TextEncoder();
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
    // Why a token did not convert, by name, as the module numbers it.
    failure,
    // Fills the module's table for a start year.
    fillTable: (start) => exports.fillTable(start),
    // The console's conversion of a token, of at most the module's capacity
    // of its UTF-8: { value, errorPosition, failure, base }.
    parse(token) {
      const bytes = encoder.encode(token).subarray(0, tokenCapacity);
      new Uint8Array(memory.buffer, exports.tokenBuffer(), tokenCapacity).set(bytes);
      return readRecords(memory, exports.parseToken(bytes.length), 1, parsedToken, parsedFields)[0];
    },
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
    // The program's arithmetic's Easter of Julian year y, as the table
    // holds it, with its Julian-calendar date; null outside the table's
    // years.
    programEaster(y) {
      return exports.findProgramEaster(y) === 0
        ? null
        : readRecords(memory, exports.programEasterRecord(), 1, programRecord, programFields)[0];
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
    // The most columns of a drift chart.
    mostColumns: drift.mostColumns,
    // The 366 dates of a leap year in order, 1 January first: how many,
    // where each month begins, and where 22 March and 25 April stand.
    dates: drift.dates,
    monthStarts: monthNames.map((name) => monthStart[name]),
    easterFirstDate: drift.easterFirstDate,
    easterLastDate: drift.easterLastDate,
    firstPaschaJulianYear: paschalion.firstYear,
    lastPaschaJulianYear: paschalion.lastYear,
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
    // The table's lines as the console program writes them.
    tableText() {
      const length = exports.writeTableText();
      return new TextDecoder('ascii').decode(new Uint8Array(memory.buffer, exports.tableText(), length));
    },
  };
}

// The bytes of a raw deflate stream. Written and read by hand: a Blob's or
// a Response's stream would wait for tasks of its own, which costs the
// first table tens of milliseconds.
async function inflate(deflated) {
  const stream = new DecompressionStream('deflate-raw');
  const writer = stream.writable.getWriter();
  // A failure shows in the reading too.
  writer.write(deflated).catch(() => {});
  writer.close().catch(() => {});
  const reader = stream.readable.getReader();
  const parts = [];
  let length = 0;
  for (let part = await reader.read(); !part.done; part = await reader.read()) {
    parts.push(part.value);
    length += part.value.length;
  }
  const bytes = new Uint8Array(length);
  length = 0;
  for (const part of parts) {
    bytes.set(part, length);
    length += part.length;
  }
  return bytes;
}

// The bridge to the module whose bytes are given deflated (a raw deflate
// stream) and in basE91, once it is compiled and its walk prepared; a
// failure of any step rejects.
export async function loadModule(text) {
  const bytes = await inflate(base91Bytes(text));
  // A module this small compiles here and now in a millisecond or two,
  // sooner than a compilation in the background comes back; a browser that
  // refuses to compile it on its main thread (RangeError) compiles it there.
  let module;
  try {
    module = new WebAssembly.Module(bytes);
  } catch (error) {
    if (!(error instanceof RangeError)) {
      throw error;
    }
    module = await WebAssembly.compile(bytes);
  }
  return bridgeOf(new WebAssembly.Instance(module, {}).exports);
}
