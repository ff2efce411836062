// The dialog of a date's next years: the walk continued on a date of the
// table, from the table's start year, ten years at a time.
import { dateYearsWords } from './table-words.js';
import { kListed } from '../shared/words.js';
import { closeDate, openDate } from '../shared/address.js';
import { cellOfDate, dateOfCell, focusCell, indexOfCell, shownYear } from './table.js';

let bridge;

const dialog = document.getElementById('date-years');
const dialogTitle = document.getElementById('date-years-title');
const dialogIntro = document.getElementById('date-years-intro');
const dialogList = document.getElementById('date-years-list');
const dialogEnd = document.getElementById('date-years-end');
const dialogMore = document.getElementById('date-years-more');

// The dialog's date and start year, the Julian year its list continues
// from, or null once the list has reached the walk's end.
let dialogDate = null;
let dialogStart = null;
let dialogFrom = null;
let dialogBefore = null;  // the Gregorian year of the last Easter listed
// Whether the dialog is being closed to match the address, which then
// already says it is closed.
let closingForAddress = false;

// Lists up to kListed more of the dialog's years, the walk continued from
// the last one listed; says where the list stops once the walk ends.
function listMore() {
  const { day, month } = dialogDate;
  const found = bridge.following(dialogFrom, day, month, kListed);
  const first = dialogList.childElementCount === 0;
  dialogList.append(...found.map(({ julianYear, year }, i) => {
    const item = document.createElement('li');
    item.tabIndex = -1;
    item.textContent = dateYearsWords.item({
      year, julianYear, julianDate: bridge.programEaster(julianYear), gap: year - dialogBefore,
      first: first && i === 0, start: dialogStart,
    });
    dialogBefore = year;
    return item;
  }));
  // The walk ends where a Julian year found lies past its last start year.
  const last = found.length === 0 ? dialogFrom : found[found.length - 1].julianYear;
  const ended = found.length < kListed || last > bridge.lastSoundStartYear;
  dialogFrom = ended ? null : last;
  dialogMore.hidden = ended;
  dialogEnd.textContent = ended && dialogList.childElementCount > 0
    ? dateYearsWords.end(bridge.lastSoundStartYear, last)
    : '';
}

// Shows in the dialog a date's next years after the table's start year:
// the walk continued on that date, each the walk's cell from the Julian
// year of the one before. Opened from the table, it adds a history entry;
// opened from the address, none.
function showDateYears(day, month, { fromAddress }) {
  const start = shownYear();
  if (start === null) {
    return;
  }
  dialogDate = { day, month };
  dialogStart = start;
  dialogFrom = start;
  dialogBefore = start;
  dialogList.replaceChildren();
  listMore();
  const count = dialogList.childElementCount;
  if (count === 0) {
    dialogTitle.textContent = dateYearsWords.titleMissing(day, month);
    dialogIntro.textContent = dateYearsWords.introMissing(day, month);
    dialogEnd.textContent = '';
  } else {
    dialogTitle.textContent = dateYearsWords.title(day, month, start);
    dialogIntro.textContent = dateYearsWords.intro(day, month, count) + (start < 1 ? dateYearsWords.belowOne : '');
  }
  if (!fromAddress) {
    openDate(day, month);
  }
  if (!dialog.open) {
    dialog.showModal();
  }
}

// Shows the dialog the address names, or none: after a load, Back or
// Forward, the dialog and the table agree.
export function showAddressDate(date) {
  if (date !== null && shownYear() !== null) {
    showDateYears(date.day, date.month, { fromAddress: true });
  } else if (dialog.open) {
    closingForAddress = true;
    dialog.close();
  }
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
  const { day, month } = dateOfCell(indexOfCell(cell));
  showDateYears(day, month, { fromAddress: false });
}

export function startDates(moduleBridge) {
  bridge = moduleBridge;
  const tbody = document.getElementById('days');
  tbody.addEventListener('keydown', onCellActivate);
  tbody.addEventListener('click', onCellActivate);
  document.getElementById('date-years-close').addEventListener('click', () => dialog.close());
  dialogMore.addEventListener('click', () => {
    const count = dialogList.childElementCount;
    listMore();
    // The first new year takes the focus, so that reading goes on there.
    dialogList.children[count]?.focus();
  });
  // Escape closes the dialog too; either way its date's cell has the focus
  // again, and the address no longer names the date.
  dialog.addEventListener('close', () => {
    if (closingForAddress) {
      closingForAddress = false;
    } else {
      closeDate();
    }
    if (dialogDate !== null) {
      focusCell(cellOfDate(dialogDate.day, dialogDate.month));
      dialogDate = null;
    }
  });
}
