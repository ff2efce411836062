// The Easter lists: Easter in the field's year and the years after it, and
// the dialog of a date's next years, the walk continued on that date.
import { dateYearsWords, easterWords, feastWords, kListed } from './words.js';
import { closeDate, openDate } from './address.js';
import { cellOfDate, dateOfCell, focusCell, indexOfCell, shownYear } from './table.js';

let bridge;
let panelYear = null;    // the year the Easter panel shows, or null

// How many years the panel lists in which both Easters fall together.
const kTogetherListed = 5;

const panel = document.getElementById('easters');
const title = document.getElementById('easters-title');
const thisYear = document.getElementById('easter-this-year');
const western = document.getElementById('easter-western');
const together = document.getElementById('easter-together');
const lag = document.getElementById('easter-lag');
const panelState = document.getElementById('easters-state');
const nextYears = document.getElementById('easter-next-years');
const feastsTitle = document.getElementById('feasts-title');
const feastTables = document.getElementById('feast-tables');
const dialog = document.getElementById('date-years');
const dialogTitle = document.getElementById('date-years-title');
const dialogIntro = document.getElementById('date-years-intro');
const dialogList = document.getElementById('date-years-list');
const dialogEnd = document.getElementById('date-years-end');
const dialogMore = document.getElementById('date-years-more');

function setText(element, text) {
  if (element.textContent !== text) {
    element.textContent = text;
  }
}

// The years after g in which both Easters fall on one day, in words.
function togetherText(g) {
  const last = bridge.lastCoincidenceYear;
  if (g >= last) {
    const next = bridge.nextCoincidenceAfterLast();
    if (g < next) {
      return easterWords.noneAgain(last, next);
    }
  }
  // Before the Gregorian computus there was one Easter: the list starts
  // with it.
  const years = bridge.coincidences(Math.max(g, bridge.firstWesternYear - 1), kTogetherListed);
  return years.length === 0 ? easterWords.noneWithin(g, bridge.coincidenceReach) : easterWords.coincidences(years);
}

// A table of the feasts of one Pascha and its fast below it, made once and
// kept: a step of the year renews only its words. Gives { caption, cells:
// [[offset, date, julian] a feast], fast, elements }.
function makeFeastTable() {
  const table = document.createElement('table');
  const caption = table.createCaption();
  const head = table.createTHead().insertRow();
  for (const header of feastWords.headers) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = header;
    head.append(cell);
  }
  const body = table.createTBody();
  const cells = Object.keys(bridge.feasts).map((name) => {
    const row = body.insertRow();
    const nameCell = document.createElement('th');
    nameCell.scope = 'row';
    nameCell.textContent = feastWords.names[name];
    row.append(nameCell);
    const offset = row.insertCell();
    offset.className = 'offset';
    return [offset, row.insertCell(), row.insertCell()];
  });
  const fast = document.createElement('p');
  fast.className = 'fast';
  return { caption, cells, fast, elements: [table, fast] };
}

const feastTablesMade = [];

// Shows the feasts and the fast of each Pascha in the year.
function drawFeasts(paschas) {
  while (feastTablesMade.length < paschas.length) {
    feastTablesMade.push(makeFeastTable());
  }
  const shown = feastTablesMade.slice(0, paschas.length);
  if (feastTables.childElementCount !== 2 * shown.length) {
    feastTables.replaceChildren(...shown.flatMap((made) => made.elements));
  }
  paschas.forEach((pascha, i) => {
    const { caption, cells, fast } = shown[i];
    const { days, fastDays } = bridge.paschalDays(pascha.julianYear);
    setText(caption, feastWords.caption(pascha));
    Object.values(bridge.feasts).forEach((index, row) => {
      const feast = days[index];
      const [offset, date, julian] = cells[row];
      setText(offset, feastWords.offset(feast.daysFromPascha));
      setText(date, feastWords.date(feast, pascha.year));
      setText(julian, feastWords.julian(feast));
    });
    setText(fast, feastWords.fast(days[bridge.fastFirst], days[bridge.fastLast], fastDays, pascha.year));
  });
}

// Easter in the year by the computus, in both calendars, with the Western
// Easter beside it, the years both fall together, the lag of the Julian
// calendar and the feasts; then Easter in the years after it. Returns what a
// screen reader is to hear of it.
export function drawEasters(g) {
  panelYear = g;
  const paschas = bridge.paschas(g);
  setText(title, easterWords.title(g));
  setText(thisYear, `${easterWords.year(g, paschas)}.`);
  setText(western, g < bridge.firstWesternYear
    ? easterWords.oneEaster(bridge.firstWesternYear)
    : paschas.filter((pascha) => pascha.hasWestern).map(easterWords.western).join(' '));
  setText(together, togetherText(g));
  const lagRecord = bridge.lag(g);
  setText(lag, lagRecord === null ? '' : easterWords.lag(g, lagRecord));
  // The list's items are kept and only their words renewed, which a step of
  // the year changes in every item.
  const items = nextYears.children;
  for (let i = 0; i < kListed; i += 1) {
    if (i === items.length) {
      nextYears.append(document.createElement('li'));
    }
    const year = g + 1 + i;
    setText(items[i], easterWords.year(year, bridge.paschas(year)));
  }
  setText(feastsTitle, paschas.length === 0 ? feastWords.none(g) : feastWords.title(paschas[0]));
  drawFeasts(paschas);
  return easterWords.announced(g, thisYear.textContent);
}

// Marks whether the panel shows the field's year, as the table is marked.
export function markEasters(current) {
  const stale = !current && panelYear !== null;
  panel.classList.toggle('stale', stale);
  panelState.textContent = stale ? easterWords.stale(panelYear) : '';
}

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

export function startEasters(moduleBridge) {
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
