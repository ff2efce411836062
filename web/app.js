// The page's one module. Every table and every reading of the year comes from
// the WebAssembly built from the program's own C++ (the walk and the console's
// year conversion); this module only asks and draws.

// The module's bytes, written in by the build as hexadecimal: a page opened
// from a file:// address may not fetch a .wasm file.
const kModuleHex = '@FIRST_EASTER_MODULE_HEX@';

const kMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July',
  'August', 'September', 'October', 'November', 'December'];
const kDays = 31;
// Cells are coloured by the years after the start year, in steps of this.
const kBucketYears = 5000;
const kBuckets = 10;
// Blank bytes end a year token, as on the console: TAB, LF, CR, space.
const kToken = /^[\t\n\r ]*([^\t\n\r ]*)/;
// Within this many milliseconds of the last new history entry, a change of
// the year replaces the entry instead of adding one (a slider's drag).
const kHistoryPause = 600;
// What the module's parse result says failed (as the console names it).
const kFailure = { none: 0, noDigits: 1, notADigit: 2, tooLarge: 3 };
const kBaseNames = { 2: 'binary', 10: 'decimal', 16: 'hexadecimal' };

const grouped = new Intl.NumberFormat('en-US');
const encoder = new TextEncoder();
const field = document.getElementById('year');
const slider = document.getElementById('year-slider');
const message = document.getElementById('year-message');
const tableElement = document.getElementById('table');
const caption = document.getElementById('caption');
const tableState = document.getElementById('table-state');
const description = document.getElementById('cell-description');
const copyButton = document.getElementById('copy');
const copyStatus = document.getElementById('copy-status');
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
let cells = [];           // td elements by cell index
let shown = null;         // the start year of the table on the page, or null
let lastHistoryPush = -Infinity;
let dateYearsCell = null;  // the cell whose next years the dialog shows

// The value of a hexadecimal digit's character code ('0'-'9', 'a'-'f').
function nibble(code) {
  return code <= 57 ? code - 48 : code - 87;
}

function loadModule() {
  const bytes = new Uint8Array(kModuleHex.length / 2);
  for (let i = 0; i < bytes.length; i += 1) {
    bytes[i] = (nibble(kModuleHex.charCodeAt(2 * i)) << 4) | nibble(kModuleHex.charCodeAt(2 * i + 1));
  }
  return WebAssembly.instantiate(bytes, {}).then((result) => result.instance.exports);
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
  const items = [];
  for (let year = g + 1; year <= g + kListed && year <= last; year += 1) {
    if (year >= first) {
      const item = document.createElement('li');
      item.textContent = yearEastersText(year);
      items.push(item);
    }
  }
  easterNextYears.replaceChildren(...items);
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

function buildTable() {
  const body = document.getElementById('days');
  for (let day = 1; day <= kDays; day += 1) {
    const row = document.createElement('tr');
    const head = document.createElement('th');
    head.scope = 'row';
    head.textContent = String(day);
    row.append(head);
    for (let month = 1; month <= kMonths.length; month += 1) {
      const cell = document.createElement('td');
      cell.tabIndex = -1;
      cell.dataset.day = String(day);
      cell.dataset.month = String(month);
      cell.append(document.createTextNode(''));
      cells.push(cell);
      row.append(cell);
    }
    body.append(row);
  }
  cells[0].tabIndex = 0;
}

function buildLegend() {
  const legend = document.getElementById('legend');
  for (let bucket = 0; bucket < kBuckets; bucket += 1) {
    const item = document.createElement('li');
    item.style.background = `var(--bucket-${bucket})`;
    item.style.color = `var(--bucket-${bucket}-text)`;
    const from = grouped.format(bucket * kBucketYears + 1);
    item.textContent = bucket === kBuckets - 1
      ? `${from} and more`
      : `${from} to ${grouped.format((bucket + 1) * kBucketYears)}`;
    legend.append(item);
  }
}

// Draws the table of a sound start year, straight from the module. Only
// what changed is touched: a step of one year changes a cell or two.
function drawTable(start) {
  wasm.fillTable(start);
  shown = start;
  for (let i = 0; i < cells.length; i += 1) {
    const cell = cells[i];
    const found = tableFound[i];
    const text = found ? String(tableYears[i]) : '';
    const bucket = found
      ? String(Math.min(Math.floor((tableYears[i] - start - 1) / kBucketYears), kBuckets - 1))
      : undefined;
    if (cell.firstChild.nodeValue !== text) {
      cell.firstChild.nodeValue = text;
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
    cell.firstChild.nodeValue = '';
    delete cell.dataset.bucket;
    cell.classList.remove('impossible');
  }
  caption.textContent = 'First years of Easter on each date';
}

// Whether the table on the page is the field's.
function markTable(current) {
  tableElement.classList.toggle('stale', !current && shown !== null);
  tableState.textContent = !current && shown !== null
    ? ` (still the table for ${shown}: not for the year in the field)`
    : '';
  copyButton.disabled = !current || shown === null;
}

function describe(cell) {
  const i = cells.indexOf(cell);
  const date = `${cell.dataset.day} ${kMonths[cell.dataset.month - 1]}`;
  if (shown === null) {
    return `${date}: no table shown`;
  }
  if (!tableFound[i]) {
    return `${date}: no such date`;
  }
  const after = tableYears[i] - shown;
  const stale = tableElement.classList.contains('stale') ? ' (not the field’s year)' : '';
  return `Easter first falls on ${date} in ${tableYears[i]}, ` +
    `${grouped.format(after)} year${after === 1 ? '' : 's'} after ${shown}${stale}`;
}

// Puts the year in the address: a new history entry, or the same one again
// while the year changes quickly (a slider's drag).
function setUrlYear(text) {
  const url = new URL(window.location.href);
  if (url.searchParams.get('year') === text) {
    return;
  }
  url.searchParams.set('year', text);
  const now = performance.now();
  if (now - lastHistoryPush > kHistoryPause) {
    window.history.pushState(null, '', url);
    lastHistoryPush = now;
  } else {
    window.history.replaceState(null, '', url);
  }
}

// Shows the field's year: its table, or the message that says why not.
// history is 'push' (a step of the user's: the address follows), or 'none'
// (the address gave the year: a bad one shows no numbers at all).
function showField(history) {
  const result = readYear(field.value);
  if (result.error !== undefined) {
    if (history === 'none') {
      clearTable();
    }
    message.textContent = result.error;
    field.setAttribute('aria-invalid', 'true');
    markTable(false);
    return;
  }
  message.textContent = '';
  field.removeAttribute('aria-invalid');
  drawTable(result.year);
  drawEasters(result.year);
  slider.value = String(result.year);
  markTable(true);
  if (history === 'push') {
    setUrlYear(field.value.trim());
  }
}

// Sets the field to a year and shows it.
function stepTo(year) {
  const clamped = Math.min(Math.max(year, wasm.firstSoundStartYear()), wasm.lastSoundStartYear());
  field.value = String(clamped);
  showField('push');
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
  const day = Number(cell.dataset.day);
  const month = Number(cell.dataset.month);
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
  showField('none');
}

async function copyText() {
  const length = wasm.writeTableText();
  const text = new TextDecoder('ascii').decode(
    new Uint8Array(wasm.memory.buffer, wasm.tableText(), length));
  try {
    await navigator.clipboard.writeText(text);
    copyStatus.textContent = `Copied the table for ${shown}.`;
  } catch (error) {
    copyStatus.textContent = `Could not copy: ${error.message}`;
  }
}

async function main() {
  wasm = await loadModule();
  // Views of the module's table: its memory never grows.
  tableYears = new Int32Array(wasm.memory.buffer, wasm.tableYears(), kDays * kMonths.length);
  tableFound = new Uint8Array(wasm.memory.buffer, wasm.tableFound(), kDays * kMonths.length);
  buildTable();
  buildLegend();
  slider.min = String(wasm.firstSoundStartYear());
  slider.max = String(wasm.lastSoundStartYear());
  field.addEventListener('input', () => showField('push'));
  field.addEventListener('keydown', (event) => onStepKey(event, false));
  slider.addEventListener('input', () => stepTo(Number(slider.value)));
  slider.addEventListener('keydown', (event) => onStepKey(event, true));
  document.getElementById('year-form').addEventListener('submit', (event) => event.preventDefault());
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
      description.textContent = describe(event.target);
      event.target.title = description.textContent;
    }
  };
  tbody.addEventListener('mouseover', say);
  tbody.addEventListener('focusin', say);
  copyButton.addEventListener('click', copyText);
  window.addEventListener('popstate', fromUrl);
  fromUrl();
  document.documentElement.dataset.ready = 'true';
}

main();
