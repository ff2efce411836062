// Every word the page's script shows a reader, and the numbers those words
// name: a translation of the page's script is this one file. Nothing here
// touches the page, so that the build can read the numbers too.

// The fine slider reaches this many years either side of the field's year.
export const kFineReach = 250;
// The years listed after the field's year, and the Easters listed after a
// cell's.
export const kListed = 10;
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

function plural(n, one, many) {
  return n === 1 || n === -1 ? one : many;
}

// A day and month: "2 May".
export function dayText(day, month) {
  return `${day} ${kMonths[month - 1]}`;
}

// A date as the page writes it: "2 May 2027", the year as the table's cells
// write it.
export function dateText(day, month, year) {
  return `${dayText(day, month)} ${year}`;
}

// The words of the page that the build writes into its markup.
export const markup = {
  fineLabel: `Within ${kFineReach} years`,
  fineHelp: `the second the ${kFineReach} years either side of the year`,
  nextYearsTitle: `The next ${countWords(kListed)} years`,
};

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
  outside: (value, first, last) => `${value} lies outside the start years the walk can take: ${first} to ${last}.`,
};

// The table's caption, its state and a cell's words.
export const tableWords = {
  caption: (start) => `First years of Easter on each date after ${start}`,
  captionEmpty: 'First years of Easter on each date',
  stale: (shown) => ` (still the table for ${shown}: not for the year in the field)`,
  noTable: (day, month) => `${dayText(day, month)}: no table shown`,
  noSuchDate: (day, month) => `${dayText(day, month)}: no such date`,
  // A found cell: its year, how far after the start year, the Julian year
  // whose Easter it is where that is another year, and whether the table is
  // the field's.
  cell: ({ day, month, year, julianYear, start, stale }) => {
    const after = year - start;
    const when = after === 0
      ? 'the start year’s own Gregorian year'
      : `${grouped(after)} ${plural(after, 'year', 'years')} after ${start}`;
    const julian = julianYear === year ? '' : `: the Easter of Julian year ${julianYear}`;
    return `Easter first falls on ${dayText(day, month)} in ${year}, ${when}${julian}` +
      `${stale ? ' (not the field’s year)' : ''}`;
  },
};

// An Easter's date, with its Julian year where that is another year.
function easterText(easter) {
  const date = dateText(easter.day, easter.month, easter.year);
  return easter.julianYear === easter.year ? date : `${date}, the Easter of Julian year ${easter.julianYear}`;
}

// The Easter panel.
export const easterWords = {
  title: (g) => `Easter in ${g}`,
  // The Easters of a Gregorian year.
  year: (g, easters) => (easters.length === 0 ? `No Easter falls in ${g}` : easters.map(easterText).join('; and ')),
  beforeSound: (g, first) => `The Easters of ${g} lie before the years the arithmetic dates soundly, which begin with ${first}.`,
  listEnd: (last) => `The list stops at ${last}: later Easters lie beyond the arithmetic's 32-bit day numbers.`,
  stale: (shown) => ` (still the Easters of ${shown}: not for the year in the field)`,
  // What a screen reader hears once a change of the year has settled.
  announced: (g, thisYear) => `Easter in ${g}: ${thisYear}`,
};

// The dialog of a date's next years.
export const dateYearsWords = {
  item: ({ year, julianYear, gap, first, start }) =>
    `${year}${julianYear === year ? '' : ` (the Easter of Julian year ${julianYear})`}: ` +
    `${grouped(gap)} ${plural(gap, 'year', 'years')} ${first ? `after ${start}` : 'after the one before'}`,
  titleMissing: (day, month) => dayText(day, month),
  introMissing: (day, month) => `${dayText(day, month)} does not exist: no Easter falls on it.`,
  title: (day, month, start) => `Easter on ${dayText(day, month)} after ${start}`,
  intro: (day, month, count) => `The next ${count === 1 ? 'year' : `${count} years`} in which Easter ` +
    `falls on ${dayText(day, month)}: each the first Julian year after the one before whose Easter falls ` +
    'there, by the Gregorian year that Easter lies in.',
  end: (lastStart, julianYear) => `The list stops here: no walk starts after ${grouped(lastStart)}, ` +
    `and Julian year ${julianYear} lies past it.`,
};

// Copying the table.
export const copyWords = {
  kinds: { text: { name: 'text', extension: 'txt', type: 'text/plain' }, csv: { name: 'CSV', extension: 'csv', type: 'text/csv' } },
  csvHeader: 'Day',
  fileName: (start, extension) => `first-easter-${start}.${extension}`,
  boxLabel: (start, kind) => `The table for ${start} as ${kind}, selected:`,
  save: (name) => `Save it as ${name}`,
  copied: (start, kind) => `Copied the table for ${start} as ${kind}.`,
  copiedAndBox: (start, kind) => `Copied the table for ${start} as ${kind}; it is also in the box below.`,
  notCopied: (start, reason) => `Not copied: ${reason}. The table for ${start} is selected in the box ` +
    'below: copy it with Ctrl+C (⌘C on a Mac), or save it as a file.',
  noClipboard: 'this browser gives the page no clipboard, as it is not served over https',
  refused: (message) => `the browser refused the clipboard (${message})`,
};

// Why the page cannot work, and what still does.
export const failureWords = {
  refused: 'The browser refused to run the page’s WebAssembly module: the host’s Content-Security-Policy ' +
    'does not allow it (it needs \'wasm-unsafe-eval\').',
  notRun: (message) => `The browser did not run the page’s WebAssembly module (${message}).`,
  stopped: (message) => `The page stopped while starting (${message}).`,
  page: (what) => `${what} The page can draw no table, so its controls stay ` +
    'off. The console program first-easter prints the same tables.',
};
