// The table of first years on the page, and a cell's words. Its header
// comes with the page; its rows are made once the module has come, in the
// module's shape, and the module's table fills them.
import { makeRow, setHidden, setText } from '../shared/dom.js';
import { tableWords } from './table-words.js';
import { kBucketYears, kBuckets } from '../shared/words.js';

let bridge;
let cells = [];        // td elements by cell index, day outermost
let shown = null;      // the start year of the table on the page, or null
let stale = false;     // whether the field holds another year than the table
let outside = '';      // why no table is shown for the field's year, or ''
let described = null;  // the cell whose words are shown, or null
let describedFocused = false;

const tableElement = document.getElementById('table');
const caption = document.getElementById('caption');
const tableState = document.getElementById('table-state');
const description = document.getElementById('cell-description');
const arithmetic = document.getElementById('table-arithmetic');

// The start year of the table on the page, or null.
export function shownYear() {
  return shown;
}

// Whether a table is shown and it is the field's.
export function isCurrent() {
  return shown !== null && !stale;
}

// The day and month of the cell at an index.
export function dateOfCell(i) {
  return { day: Math.floor(i / bridge.months) + 1, month: (i % bridge.months) + 1 };
}

// The cell of a day and month.
export function cellOfDate(day, month) {
  return cells[(day - 1) * bridge.months + month - 1];
}

export function indexOfCell(cell) {
  return cells.indexOf(cell);
}

// A cell's text: its year as the console writes it, or nothing for a date
// that does not exist.
export function cellText(i) {
  return bridge.tableFound[i] ? String(bridge.tableYears[i]) : '';
}

// Makes the table's rows in the module's shape, a header cell for the day
// and a cell for each month, the cells focusable with one tab stop for the
// table.
export function makeCells(moduleBridge) {
  bridge = moduleBridge;
  // One row made, and a copy of it for each day, put in at once: quicker
  // than making each cell anew.
  const first = makeRow('', Array(bridge.months).fill(''));
  for (const cell of first.querySelectorAll('td')) {
    cell.tabIndex = -1;
  }
  const rows = document.createDocumentFragment();
  for (let day = 1; day <= bridge.days; day += 1) {
    const row = first.cloneNode(true);
    row.cells[0].textContent = String(day);
    rows.append(row);
  }
  const body = document.getElementById('days');
  body.replaceChildren(rows);
  cells = Array.from(body.querySelectorAll('td'));
  cells[0].tabIndex = 0;
}

// A found cell's colour step by its years after the start year. A cell may
// hold the start year itself (below zero a Julian year's Easter can fall in
// the Gregorian year before it): it shares the first step.
function bucketOf(i, start) {
  const after = Math.max(bridge.tableYears[i] - start, 1);
  return String(Math.min(Math.floor((after - 1) / kBucketYears), kBuckets - 1));
}

// Draws the table of a sound start year, straight from the module. Only
// what changed is touched: a step of one year changes a cell or two.
export function drawTable(start) {
  bridge.fillTable(start);
  shown = start;
  const found = bridge.tableFound;
  for (let i = 0; i < cells.length; i += 1) {
    const cell = cells[i];
    const text = cellText(i);
    const bucket = found[i] ? bucketOf(i, start) : undefined;
    setText(cell, text);
    if (cell.dataset.bucket !== bucket) {
      if (bucket === undefined) {
        delete cell.dataset.bucket;
      } else {
        cell.dataset.bucket = bucket;
      }
    }
    cell.classList.toggle('impossible', !found[i]);
  }
  outside = '';
  setText(caption, tableWords.caption(start));
  setHidden(arithmetic, start >= 1);
  setText(arithmetic, start >= 1 ? '' : tableWords.belowOne);
}

export function clearTable() {
  shown = null;
  for (const cell of cells) {
    setText(cell, '');
    delete cell.dataset.bucket;
    cell.classList.remove('impossible');
  }
  setText(caption, tableWords.captionEmpty);
  setHidden(arithmetic, true);
  outside = '';
}

// Says why a year the field holds starts no table.
export function showOutside(year) {
  outside = tableWords.outside(year, bridge.firstSoundStartYear, bridge.lastSoundStartYear);
  setText(tableState, outside);
}

// Marks whether the table on the page is the field's.
export function markTable(current) {
  stale = !current && shown !== null;
  tableElement.classList.toggle('stale', stale);
  // Its frame carries the mark: a sticky header would hide one on the table.
  tableElement.parentElement.classList.toggle('stale', stale);
  setText(tableState, stale ? tableWords.stale(shown) : current ? outside : '');
  renewWords();
}

function describe(i) {
  const { day, month } = dateOfCell(i);
  if (shown === null) {
    return tableWords.noTable(day, month);
  }
  if (!bridge.tableFound[i]) {
    return tableWords.noSuchDate(day, month);
  }
  const julianYear = bridge.tableJulianYears[i];
  return tableWords.cell({
    day, month, year: bridge.tableYears[i], julianYear, julianDate: bridge.programEaster(julianYear), start: shown, stale,
  });
}

// The words for the cell pointed at or focused, renewed with every drawing
// of the table. They stand in a paragraph that is no live region: pointing
// announces nothing. A pointed cell carries them as its tooltip; a focused
// cell is described by the paragraph instead, so that a screen reader reads
// them once.
function renewWords() {
  if (described === null) {
    return;
  }
  const words = describe(cells.indexOf(described));
  setText(description, words);
  if (describedFocused) {
    described.removeAttribute('title');
  } else {
    described.title = words;
  }
}

// Shows a cell's words: `focused` when it has the focus, else pointed at.
export function describeCell(cell, focused) {
  if (described !== null && described !== cell) {
    described.removeAttribute('title');
    described.removeAttribute('aria-describedby');
  }
  described = cell;
  describedFocused = focused;
  if (focused) {
    cell.setAttribute('aria-describedby', description.id);
  }
  renewWords();
}

// Arrow keys move between the table's cells; one tab stop for the table.
export function onCellKey(event) {
  const moves = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -bridge.months, ArrowDown: bridge.months };
  const index = cells.indexOf(event.target);
  if (index < 0 || !(event.key in moves)) {
    return;
  }
  const next = index + moves[event.key];
  if (next < 0 || next >= cells.length) {
    return;
  }
  event.preventDefault();
  focusCell(cells[next]);
}

// Gives a cell the table's tab stop and the focus.
export function focusCell(cell) {
  for (const other of cells) {
    other.tabIndex = other === cell ? 0 : -1;
  }
  cell.focus();
}
