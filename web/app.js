// The page's one module. Every table and every reading of the year comes from
// the WebAssembly built from the program's own C++ (the walk and the console's
// year conversion); this module only asks and draws.

// The module's bytes, written in by the build as base64: a page opened from
// a file:// address may not fetch a .wasm file.
const kModuleBase64 = '@FIRST_EASTER_MODULE_BASE64@';
// Started first: a compilation in the background (see loadModule) runs
// beside the rest of this script.
const moduleReady = loadModule();

const kMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July',
  'August', 'September', 'October', 'November', 'December'];
const kDays = 31;
// Cells are coloured by the years after the start year, in steps of this;
// the page's legend names the same steps.
const kBucketYears = 5000;
const kBuckets = 10;
// Blank bytes end a year token, as on the console: TAB, LF, CR, space.
const kToken = /^[\t\n\r ]*([^\t\n\r ]*)/;
// The fine slider reaches this many years either side of the field's year.
const kFineReach = 250;
// A message about the field is announced once typing has paused this many
// milliseconds, never at each keystroke.
const kAnnouncePause = 800;
// What the module's parse result says failed (as the console names it).
const kFailure = { none: 0, noDigits: 1, notADigit: 2, tooLarge: 3 };
const kBaseNames = { 2: 'binary', 10: 'decimal', 16: 'hexadecimal' };

// Whole numbers with their thousands grouped, as en-US writes them
// ("-12,345"): an Intl.NumberFormat would cost the first load tens of
// milliseconds to make.
const grouped = { format: (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ',') };
const encoder = new TextEncoder();
const field = document.getElementById('year');
const slider = document.getElementById('year-slider');
const fine = document.getElementById('year-fine');
const message = document.getElementById('year-message');
const announcement = document.getElementById('year-announcement');
const tableElement = document.getElementById('table');
const caption = document.getElementById('caption');
const tableState = document.getElementById('table-state');
const description = document.getElementById('cell-description');
const copyButton = document.getElementById('copy');
const copyCsvButton = document.getElementById('copy-csv');
const copyStatus = document.getElementById('copy-status');
const copyFallback = document.getElementById('copy-fallback');
const copyBox = document.getElementById('copy-box');
const copyDownload = document.getElementById('copy-download');
const eastersTitle = document.getElementById('easters-title');
const easterThisYear = document.getElementById('easter-this-year');
const easterNextYears = document.getElementById('easter-next-years');
const easterListEnd = document.getElementById('easter-list-end');
const dateYears = document.getElementById('date-years');
const dateYearsTitle = document.getElementById('date-years-title');
const dateYearsIntro = document.getElementById('date-years-intro');
const dateYearsList = document.getElementById('date-years-list');
const dateYearsEnd = document.getElementById('date-years-end');
// The years listed after the field's year, and the Easters listed after a
// cell's.
const kListed = 10;

let wasm;
let tableYears;           // the module's table, by cell index, day outermost
let tableFound;
let tableJulianYears;     // the Julian year whose Easter filled each cell
let cells = [];           // td elements by cell index
let shown = null;         // the start year of the table on the page, or null
let described = null;     // the cell whose words are shown, or null
// Whether the address's history entry is a year still being typed or
// dragged: until it is committed, changes replace it.
let entryOpen = false;
let announceTimer = 0;
let downloadUrl = null;
let dateYearsCell = null;  // the cell whose next years the dialog shows

// The module's exports, once it is compiled and its walk is prepared; a
// failure of any step rejects.
async function loadModule() {
  const bytes = Uint8Array.fromBase64?.(kModuleBase64) ?? bytesOfBase64(kModuleBase64);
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
  const instance = new WebAssembly.Instance(module, {});
  instance.exports.prepareWalk();
  return instance.exports;
}

// Base64 decoded where the browser has no Uint8Array.fromBase64.
function bytesOfBase64(base64) {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) {
    bytes[i] = text.charCodeAt(i);
  }
  return bytes;
}

function ordinal(n) {
  const tens = Math.floor(n / 10) % 10;
  const ones = n % 10;
  if (tens !== 1 && ones >= 1 && ones <= 3) {
    return `${n}${['st', 'nd', 'rd'][ones - 1]}`;
  }
  return `${n}th`;
}

// A date as the page writes it: "2 May 2027", the year as the table's cells
// write it.
function dateText(day, month, year) {
  return `${day} ${kMonths[month - 1]} ${year}`;
}

// The Easters the module lists for Gregorian year g: [{ julian, year,
// month, day }], none outside the years it lists soundly.
function eastersIn(g) {
  const count = wasm.listYearEasters(g);
  const list = new Int32Array(wasm.memory.buffer, wasm.yearEasterList(), 4 * count);
  return Array.from({ length: count }, (_, i) => ({
    julian: list[4 * i], year: list[4 * i + 1], month: list[4 * i + 2], day: list[4 * i + 3],
  }));
}

// An Easter's date, with its Julian year where that is another year.
function easterText(easter) {
  const date = dateText(easter.day, easter.month, easter.year);
  return easter.julian === easter.year ? date : `${date}, the Easter of Julian year ${easter.julian}`;
}

// The Easters of Gregorian year g in words.
function yearEastersText(g) {
  const easters = eastersIn(g);
  return easters.length === 0 ? `No Easter falls in ${g}` : easters.map(easterText).join('; and ');
}

// Easter in the year, and in the ten years after it, as far as the module
// lists the years soundly; the end of that range is said where it is met.
function drawEasters(g) {
  const first = wasm.firstListedYear();
  const last = wasm.lastListedYear();
  eastersTitle.textContent = `Easter in ${g}`;
  easterThisYear.textContent = g < first
    ? `The Easters of ${g} lie before the years the arithmetic dates soundly, which begin with ${first}.`
    : `${yearEastersText(g)}.`;
  // The list's items are kept and only their words renewed, which a step of
  // the year changes in every item.
  const items = easterNextYears.children;
  let listed = 0;
  for (let year = Math.max(g + 1, first); year <= g + kListed && year <= last; year += 1) {
    if (listed === items.length) {
      easterNextYears.append(document.createElement('li'));
    }
    const words = yearEastersText(year);
    if (items[listed].textContent !== words) {
      items[listed].textContent = words;
    }
    listed += 1;
  }
  while (items.length > listed) {
    items[items.length - 1].remove();
  }
  easterListEnd.textContent = g + kListed > last
    ? `The list stops at ${last}: later Easters lie beyond the arithmetic's 32-bit day numbers.`
    : '';
}

// The character of a string that holds the UTF-8 byte at a 1-based position.
function characterAtByte(text, position) {
  let bytes = 0;
  for (const ch of text) {
    bytes += encoder.encode(ch).length;
    if (bytes >= position) {
      return ch;
    }
  }
  return '';
}

// Reads the field as the console reads the year's line: blanks skipped, then
// one token of at most the module's capacity in bytes, converted by the
// console's own conversion. Gives { year } or { error }.
function readYear(text) {
  const token = kToken.exec(text)[1];
  if (token === '') {
    return { error: 'Type a year.' };
  }
  const capacity = wasm.tokenCapacity();
  const encoded = encoder.encode(token).subarray(0, capacity);
  new Uint8Array(wasm.memory.buffer, wasm.tokenBuffer(), capacity).set(encoded);
  const [value, position, failure, base] =
    new Int32Array(wasm.memory.buffer, wasm.parseToken(encoded.length), 4);
  const quoted = `“${token}”`;
  if (failure === kFailure.noDigits) {
    return { error: `${quoted} is no year: it ends before its first digit.` };
  }
  if (failure === kFailure.notADigit) {
    const ch = characterAtByte(token, position);
    return {
      error: `${quoted} is no year: its ${ordinal(position)} character, “${ch}”, ` +
        `is no ${kBaseNames[base]} digit.`,
    };
  }
  if (failure === kFailure.tooLarge) {
    return {
      error: `${quoted} is no year: at its ${ordinal(position)} character the ` +
        'number grows past 32 bits.',
    };
  }
  const first = wasm.firstSoundStartYear();
  const last = wasm.lastSoundStartYear();
  if (value < first || value > last) {
    return {
      error: `${value} lies outside the start years the walk can take: ` +
        `${first} to ${last}.`,
    };
  }
  return { year: value };
}

// The table's cells come with the page, a row a day and a cell a month (the
// build writes them); each is made focusable from here, with one tab stop
// for the table.
function takeCells() {
  cells = Array.from(document.querySelectorAll('#days td'));
  if (cells.length !== kDays * kMonths.length) {
    throw new Error(`the page holds ${cells.length} table cells`);
  }
  for (const cell of cells) {
    cell.tabIndex = -1;
  }
  cells[0].tabIndex = 0;
}

// The day and month of the cell at an index.
function dateOfCell(i) {
  return { day: Math.floor(i / kMonths.length) + 1, month: (i % kMonths.length) + 1 };
}

// A cell's text: its year as the console writes it, or nothing for a date
// that does not exist.
function cellText(i) {
  return tableFound[i] ? String(tableYears[i]) : '';
}

// A found cell's colour step by its years after the start year. A cell may
// hold the start year itself (below zero a Julian year's Easter can fall in
// the Gregorian year before it): it shares the first step.
function bucketOf(i, start) {
  const after = Math.max(tableYears[i] - start, 1);
  return String(Math.min(Math.floor((after - 1) / kBucketYears), kBuckets - 1));
}

// Draws the table of a sound start year, straight from the module. Only
// what changed is touched: a step of one year changes a cell or two.
function drawTable(start) {
  wasm.fillTable(start);
  shown = start;
  for (let i = 0; i < cells.length; i += 1) {
    const cell = cells[i];
    const found = tableFound[i];
    const text = cellText(i);
    const bucket = found ? bucketOf(i, start) : undefined;
    if (cell.textContent !== text) {
      cell.textContent = text;
    }
    if (cell.dataset.bucket !== bucket) {
      if (bucket === undefined) {
        delete cell.dataset.bucket;
      } else {
        cell.dataset.bucket = bucket;
      }
    }
    cell.classList.toggle('impossible', !found);
  }
  caption.textContent = `First years of Easter on each date after ${start}`;
}

function clearTable() {
  shown = null;
  for (const cell of cells) {
    cell.textContent = '';
    delete cell.dataset.bucket;
    cell.classList.remove('impossible');
  }
  caption.textContent = 'First years of Easter on each date';
}

// Whether the table on the page is the field's.
function markTable(current) {
  tableElement.classList.toggle('stale', !current && shown !== null);
  // Its frame carries the mark: a sticky header would hide one on the table.
  tableElement.parentElement.classList.toggle('stale', !current && shown !== null);
  tableState.textContent = !current && shown !== null
    ? ` (still the table for ${shown}: not for the year in the field)`
    : '';
  copyButton.disabled = !current || shown === null;
  copyCsvButton.disabled = copyButton.disabled;
  renewWords();
}

function describe(cell) {
  const i = cells.indexOf(cell);
  const { day, month } = dateOfCell(i);
  const date = `${day} ${kMonths[month - 1]}`;
  if (shown === null) {
    return `${date}: no table shown`;
  }
  if (!tableFound[i]) {
    return `${date}: no such date`;
  }
  const after = tableYears[i] - shown;
  const stale = tableElement.classList.contains('stale') ? ' (not the field’s year)' : '';
  const when = after === 0
    ? 'the start year’s own Gregorian year'
    : `${grouped.format(after)} year${after === 1 ? '' : 's'} after ${shown}`;
  // The walk examines Julian years; far from the present, a Julian year's
  // Easter lies in another Gregorian year.
  const julian = tableJulianYears[i] === tableYears[i]
    ? ''
    : `: the Easter of Julian year ${tableJulianYears[i]}`;
  return `Easter first falls on ${date} in ${tableYears[i]}, ${when}${julian}${stale}`;
}

// The words for the cell pointed at or focused, renewed with every drawing
// of the table: its live region and its title.
function renewWords() {
  if (described === null) {
    return;
  }
  const words = describe(described);
  if (description.textContent !== words) {
    description.textContent = words;
  }
  described.title = words;
}

function describeCell(cell) {
  if (described !== null && described !== cell) {
    described.removeAttribute('title');
  }
  described = cell;
  renewWords();
}

// The address for a year, or null if it already holds it.
function addressFor(text) {
  const url = new URL(window.location.href);
  if (url.searchParams.get('year') === text) {
    return null;
  }
  url.searchParams.set('year', text);
  return url;
}

// A year still being typed or dragged: its first change adds a history
// entry, the later ones replace it.
function followYear(text) {
  const url = addressFor(text);
  if (url === null) {
    return;
  }
  if (entryOpen) {
    window.history.replaceState(null, '', url);
  } else {
    window.history.pushState(null, '', url);
    entryOpen = true;
  }
}

// A committed year (Enter, leaving the field, releasing a slider, a step):
// it keeps the entry it has or gets one, and the next change adds another.
function commitYear(text) {
  followYear(text);
  entryOpen = false;
}

// Says a message about the field to a screen reader once the typing pauses.
function announceLater(text) {
  window.clearTimeout(announceTimer);
  announceTimer = window.setTimeout(() => {
    if (announcement.textContent !== text) {
      announcement.textContent = text;
    }
  }, kAnnouncePause);
}

// The fine slider's window: the field's year and kFineReach years either
// side, within the sound range.
function centreFine(year) {
  const low = Math.max(year - kFineReach, wasm.firstSoundStartYear());
  const high = Math.min(year + kFineReach, wasm.lastSoundStartYear());
  fine.min = String(low);
  fine.max = String(high);
  fine.value = String(year);
  document.getElementById('year-fine-min').textContent = String(low);
  document.getElementById('year-fine-max').textContent = String(high);
}

// Shows the field's year: its table, or the message that says why not.
// history is 'follow' (a change not yet committed), 'commit', or 'none'
// (the address gave the year: a bad one shows no numbers at all). from is
// the control that changed the year, which keeps its own value.
function showField(history, from = field) {
  const result = readYear(field.value);
  if (result.error !== undefined) {
    if (history === 'none') {
      clearTable();
    }
    message.textContent = result.error;
    announceLater(result.error);
    field.setAttribute('aria-invalid', 'true');
    markTable(false);
    return;
  }
  message.textContent = '';
  announceLater('');
  field.removeAttribute('aria-invalid');
  drawTable(result.year);
  drawEasters(result.year);
  if (from !== slider) {
    slider.value = String(result.year);
  }
  if (from !== fine) {
    centreFine(result.year);
  }
  markTable(true);
  if (history === 'follow') {
    followYear(field.value.trim());
  } else if (history === 'commit') {
    commitYear(field.value.trim());
  }
}

// A committed step to a year (a key or a step button): the field shows it,
// and it has a history entry of its own.
function stepTo(year) {
  const clamped = Math.min(Math.max(year, wasm.firstSoundStartYear()), wasm.lastSoundStartYear());
  field.value = String(clamped);
  entryOpen = false;
  showField('commit');
}

// A slider's year while it is dragged (not committed), or when released:
// then the fine slider's window centres on it.
function slide(control, history) {
  field.value = control.value;
  showField(history, history === 'commit' ? field : control);
}

// Arrow keys step the year by 1, with Shift by 100; on the field only up
// and down, which move no caret there.
function onStepKey(event, horizontal) {
  const up = event.key === 'ArrowUp' || (horizontal && event.key === 'ArrowRight');
  const down = event.key === 'ArrowDown' || (horizontal && event.key === 'ArrowLeft');
  if (!up && !down) {
    return;
  }
  event.preventDefault();
  const step = event.shiftKey ? 100 : 1;
  stepBy(up ? step : -step);
}

// Steps the year by a number of years from the field's year, or from the
// table's while the field holds no year.
function stepBy(years) {
  const read = readYear(field.value);
  const from = read.error === undefined ? read.year : shown;
  if (from !== null) {
    stepTo(from + years);
  }
}

// Arrow keys move between the table's cells; one tab stop for the table.
function onCellKey(event) {
  const moves = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -kMonths.length, ArrowDown: kMonths.length };
  const index = cells.indexOf(event.target);
  if (index < 0 || !(event.key in moves)) {
    return;
  }
  const next = index + moves[event.key];
  if (next < 0 || next >= cells.length) {
    return;
  }
  event.preventDefault();
  event.target.tabIndex = -1;
  cells[next].tabIndex = 0;
  cells[next].focus();
}

// Opens the dialog of a cell's next years: the walk continued on its date,
// each the walk's cell from the Julian year of the one before.
function showDateYears(cell) {
  if (shown === null) {
    return;
  }
  const { day, month } = dateOfCell(cells.indexOf(cell));
  const date = `${day} ${kMonths[month - 1]}`;
  const count = wasm.listFollowing(shown, day, month, kListed);
  const list = new Int32Array(wasm.memory.buffer, wasm.followingList(), 2 * count);
  const items = [];
  let before = shown;
  for (let i = 0; i < count; i += 1) {
    const julian = list[2 * i];
    const year = list[2 * i + 1];
    const gap = year - before;
    const item = document.createElement('li');
    const since = i === 0 ? `after ${shown}` : 'after the one before';
    item.textContent = `${year}${julian === year ? '' : ` (the Easter of Julian year ${julian})`}: ` +
      `${grouped.format(gap)} year${gap === 1 || gap === -1 ? '' : 's'} ${since}`;
    items.push(item);
    before = year;
  }
  dateYearsList.replaceChildren(...items);
  if (count === 0) {
    dateYearsTitle.textContent = date;
    dateYearsIntro.textContent = `${date} does not exist: no Easter falls on it.`;
    dateYearsEnd.textContent = '';
  } else {
    dateYearsTitle.textContent = `Easter on ${date} after ${shown}`;
    dateYearsIntro.textContent = `The next ${count === 1 ? 'year' : `${count} years`} in which Easter ` +
      `falls on ${date}: each the first Julian year after the one before whose Easter falls ` +
      'there, by the Gregorian year that Easter lies in.';
    dateYearsEnd.textContent = count < kListed
      ? `The list stops here: no walk starts after ${grouped.format(wasm.lastSoundStartYear())}, ` +
        `and Julian year ${list[2 * (count - 1)]} lies past it.`
      : '';
  }
  dateYearsCell = cell;
  dateYears.showModal();
}

// Enter or Space on a cell, or a click or tap, opens its next years.
function onCellActivate(event) {
  const cell = event.target.closest('td');
  if (cell === null) {
    return;
  }
  if (event.type === 'keydown') {
    if (event.key !== 'Enter' && event.key !== ' ') {
      return;
    }
    event.preventDefault();
  }
  showDateYears(cell);
}

function fromUrl() {
  const year = new URL(window.location.href).searchParams.get('year');
  field.value = year ?? String(new Date().getFullYear());
  entryOpen = false;
  showField('none');
}

// The table's lines as the console program writes them.
function tableText() {
  const length = wasm.writeTableText();
  return new TextDecoder('ascii').decode(
    new Uint8Array(wasm.memory.buffer, wasm.tableText(), length));
}

// The table as CSV: a header row of months, then a row per day with the day
// and its twelve cells as the page shows them, empty for dates that do not
// exist; CR LF after each row.
function tableCsv() {
  const rows = [['Day', ...kMonths]];
  for (let day = 1; day <= kDays; day += 1) {
    const row = [String(day)];
    for (let month = 0; month < kMonths.length; month += 1) {
      row.push(cellText((day - 1) * kMonths.length + month));
    }
    rows.push(row);
  }
  return rows.map((row) => `${row.join(',')}\r\n`).join('');
}

// Without the clipboard API (a page served over plain http has none), the
// text is selected in a box to copy by hand, and offered as a file.
function offerText(text, kind, reason) {
  const name = `first-easter-${shown}.${kind === 'CSV' ? 'csv' : 'txt'}`;
  copyBox.value = text;
  document.getElementById('copy-box-label').textContent =
    `The table for ${shown} as ${kind}, selected:`;
  if (downloadUrl !== null) {
    URL.revokeObjectURL(downloadUrl);
  }
  downloadUrl = URL.createObjectURL(
    new Blob([text], { type: kind === 'CSV' ? 'text/csv' : 'text/plain' }));
  copyDownload.href = downloadUrl;
  copyDownload.download = name;
  copyDownload.textContent = `Save it as ${name}`;
  copyFallback.hidden = false;
  copyBox.focus();
  copyBox.select();
  // The old way to copy a selection still works where the browser allows it.
  const copied = document.execCommand('copy');
  copyStatus.textContent = copied
    ? `Copied the table for ${shown} as ${kind}; it is also in the box below.`
    : `Not copied: ${reason}. The table for ${shown} is selected in the box ` +
      'below: copy it with Ctrl+C (⌘C on a Mac), or save it as a file.';
}

async function copyTable(kind) {
  const text = kind === 'CSV' ? tableCsv() : tableText();
  if (navigator.clipboard?.writeText === undefined) {
    offerText(text, kind, 'this browser gives the page no clipboard, as it is not served over https');
    return;
  }
  try {
    await navigator.clipboard.writeText(text);
    copyFallback.hidden = true;
    copyStatus.textContent = `Copied the table for ${shown} as ${kind}.`;
  } catch (error) {
    offerText(text, kind, `the browser refused the clipboard (${error.message})`);
  }
}

// Says in words that the page cannot work, and what still does.
function fail(what) {
  const failure = document.getElementById('load-failure');
  failure.textContent = `${what} The page can draw no table, so its controls stay ` +
    'off. The console program first-easter prints the same tables.';
  failure.hidden = false;
  document.documentElement.dataset.ready = 'failed';
}

async function main() {
  try {
    wasm = await moduleReady;
  } catch (error) {
    fail(`The browser did not run the page’s WebAssembly module (${error.message}).`);
    return;
  }
  // Views of the module's table: its memory never grows.
  tableYears = new Int32Array(wasm.memory.buffer, wasm.tableYears(), kDays * kMonths.length);
  tableFound = new Uint8Array(wasm.memory.buffer, wasm.tableFound(), kDays * kMonths.length);
  tableJulianYears = new Int32Array(wasm.memory.buffer, wasm.tableJulianYears(), kDays * kMonths.length);
  takeCells();
  slider.min = String(wasm.firstSoundStartYear());
  slider.max = String(wasm.lastSoundStartYear());
  field.addEventListener('input', () => showField('follow'));
  field.addEventListener('change', () => showField('commit'));
  field.addEventListener('keydown', (event) => onStepKey(event, false));
  for (const control of [slider, fine]) {
    control.addEventListener('input', () => slide(control, 'follow'));
    control.addEventListener('change', () => slide(control, 'commit'));
    control.addEventListener('keydown', (event) => onStepKey(event, true));
  }
  document.getElementById('year-form').addEventListener('submit', (event) => {
    event.preventDefault();
    showField('commit');
  });
  const tbody = document.getElementById('days');
  tbody.addEventListener('keydown', onCellKey);
  tbody.addEventListener('keydown', onCellActivate);
  tbody.addEventListener('click', onCellActivate);
  for (const button of document.querySelectorAll('.steps button')) {
    button.addEventListener('click', () => stepBy(Number(button.dataset.step)));
  }
  document.getElementById('date-years-close').addEventListener('click', () => dateYears.close());
  // Escape closes the dialog too; either way the cell has the focus again.
  dateYears.addEventListener('close', () => {
    if (dateYearsCell !== null) {
      for (const cell of cells) {
        cell.tabIndex = cell === dateYearsCell ? 0 : -1;
      }
      dateYearsCell.focus();
      dateYearsCell = null;
    }
  });
  const say = (event) => {
    if (event.target instanceof HTMLTableCellElement && event.target.tagName === 'TD') {
      describeCell(event.target);
    }
  };
  tbody.addEventListener('mouseover', say);
  tbody.addEventListener('focusin', say);
  copyButton.addEventListener('click', () => copyTable('text'));
  copyCsvButton.addEventListener('click', () => copyTable('CSV'));
  window.addEventListener('popstate', fromUrl);
  for (const control of document.querySelectorAll('[data-needs-module]')) {
    control.disabled = false;
  }
  fromUrl();
  document.documentElement.dataset.ready = 'true';
}

main().catch((error) => fail(`The page stopped while starting (${error.message}).`));
