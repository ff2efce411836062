// The Easter lists: Easter in the field's year and the years after it, and
// the dialog of a date's next years, the walk continued on that date.
import { dateYearsWords, easterWords, kListed } from './words.js';
import { dateOfCell, focusCell, indexOfCell, shownYear } from './table.js';

let bridge;
let panelYear = null;    // the year the Easter panel shows, or null
let dialogCell = null;   // the cell whose next years the dialog shows

const panel = document.getElementById('easters');
const title = document.getElementById('easters-title');
const thisYear = document.getElementById('easter-this-year');
const panelState = document.getElementById('easters-state');
const nextYears = document.getElementById('easter-next-years');
const listEnd = document.getElementById('easter-list-end');
const dialog = document.getElementById('date-years');
const dialogTitle = document.getElementById('date-years-title');
const dialogIntro = document.getElementById('date-years-intro');
const dialogList = document.getElementById('date-years-list');
const dialogEnd = document.getElementById('date-years-end');

// The Easters of Gregorian year g in words.
function yearText(g) {
  return easterWords.year(g, bridge.yearEasters(g));
}

// Easter in the year, and in the years after it, as far as the module lists
// the years soundly; the end of that range is said where it is met.
// Returns what a screen reader is to hear of it.
export function drawEasters(g) {
  const first = bridge.firstListedYear;
  const last = bridge.lastListedYear;
  panelYear = g;
  title.textContent = easterWords.title(g);
  thisYear.textContent = g < first ? easterWords.beforeSound(g, first) : `${yearText(g)}.`;
  // The list's items are kept and only their words renewed, which a step of
  // the year changes in every item.
  const items = nextYears.children;
  let listed = 0;
  for (let year = Math.max(g + 1, first); year <= g + kListed && year <= last; year += 1) {
    if (listed === items.length) {
      nextYears.append(document.createElement('li'));
    }
    const words = yearText(year);
    if (items[listed].textContent !== words) {
      items[listed].textContent = words;
    }
    listed += 1;
  }
  while (items.length > listed) {
    items[items.length - 1].remove();
  }
  listEnd.textContent = g + kListed > last ? easterWords.listEnd(last) : '';
  return easterWords.announced(g, thisYear.textContent);
}

// Marks whether the panel shows the field's year, as the table is marked.
export function markEasters(current) {
  const stale = !current && panelYear !== null;
  panel.classList.toggle('stale', stale);
  panelState.textContent = stale ? easterWords.stale(panelYear) : '';
}

// Opens the dialog of a cell's next years: the walk continued on its date,
// each the walk's cell from the Julian year of the one before.
function showDateYears(cell) {
  const start = shownYear();
  if (start === null) {
    return;
  }
  const { day, month } = dateOfCell(indexOfCell(cell));
  const found = bridge.following(start, day, month, kListed);
  let before = start;
  dialogList.replaceChildren(...found.map(({ julianYear, year }, i) => {
    const item = document.createElement('li');
    item.textContent = dateYearsWords.item({ year, julianYear, gap: year - before, first: i === 0, start });
    before = year;
    return item;
  }));
  if (found.length === 0) {
    dialogTitle.textContent = dateYearsWords.titleMissing(day, month);
    dialogIntro.textContent = dateYearsWords.introMissing(day, month);
    dialogEnd.textContent = '';
  } else {
    dialogTitle.textContent = dateYearsWords.title(day, month, start);
    dialogIntro.textContent = dateYearsWords.intro(day, month, found.length);
    dialogEnd.textContent = found.length < kListed
      ? dateYearsWords.end(bridge.lastSoundStartYear, found[found.length - 1].julianYear)
      : '';
  }
  dialogCell = cell;
  dialog.showModal();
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

export function startEasters(moduleBridge) {
  bridge = moduleBridge;
  const tbody = document.getElementById('days');
  tbody.addEventListener('keydown', onCellActivate);
  tbody.addEventListener('click', onCellActivate);
  document.getElementById('date-years-close').addEventListener('click', () => dialog.close());
  // Escape closes the dialog too; either way the cell has the focus again.
  dialog.addEventListener('close', () => {
    if (dialogCell !== null) {
      focusCell(dialogCell);
      dialogCell = null;
    }
  });
}

