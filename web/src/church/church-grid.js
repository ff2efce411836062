// The church year's month grids: a table a month, a row a week, each day
// with its civil and Julian dates, its feasts, its fast (by a mark and a
// shade) and, on Sundays, its tone; and a day's details in a dialog. Every
// date and number is the module's (church.days); this module only places
// and words them.
import { chosenChurch } from '../shared/church.js';
import { openDayOf } from '../day/day-view.js';
import { churchWords } from './church-words.js';
import { churchNameWords } from '../shared/words.js';
import { fillDetails, isoDay, startDetails } from '../day/day-details.js';
import {
  makeTable, setAttribute, setHidden, setText,
} from '../shared/dom.js';

// The weeks start on Sunday: the church counts it the first day of the
// week, the Lord's Day, and the module numbers the weekdays from it.
const kWeekdayCount = 7;
// A month spans at most six weeks' rows.
const kRows = 6;

// Each fast's kind: its mark and shade (church-words.js's churchWords.marks).
const kFastKinds = {
  fastFree: 'free',
  noMeat: 'cheese',
  holyWeek: 'lent',
  greatLent: 'lent',
  eveOfTheophany: 'day',
  beheading: 'day',
  exaltation: 'day',
  apostlesFast: 'season',
  dormitionFast: 'season',
  nativityFast: 'season',
  wednesday: 'week',
  friday: 'week',
};

let church;              // the church year's bridge
let months = [];         // a month's { table, caption, rows, weeks, cells: [{ cell, date, julian, mark, tone, names }] }
let dayCells = [];       // the cell of each day of the year shown, by its index
let days = [];           // the days of the year shown (church.days)
let focused = 0;         // the index of the day whose cell takes the tab stop
let opened = null;       // the index of the day whose details are open, or null

const monthsElement = document.getElementById('church-months');
// The printed year's pages: four months each, then the key, the fasts and
// the figures; each page headed by the year and its church or calendar
// (on screen the months are one grid and the heads are not shown).
const kMonthsPerPage = 4;
let printHeads = [];
const dialog = document.getElementById('church-day');

// A day cell's parts, made once and kept: a step of the year renews their
// words.
function makeCell(cell) {
  const date = document.createElement('span');
  date.className = 'cd';
  const julian = document.createElement('span');
  julian.className = 'cj';
  // The fast's mark, read by its name (an image of that name where there
  // is one).
  const mark = document.createElement('span');
  mark.className = 'ck';
  const tone = document.createElement('span');
  tone.className = 'ct';
  const names = document.createElement('span');
  names.className = 'cn';
  cell.append(date, julian, mark, tone, names);
  return { cell, date, julian, mark, tone, names, feasts: '' };
}

// A week's feasts in one line under its days, which a phone shows in place
// of the cells' names: a cell as narrow as a thumb holds no long word
// whole, a line as wide as the month holds any. Elsewhere it is not shown.
function makeWeek(body) {
  const row = body.insertRow();
  row.className = 'cw';
  row.hidden = true;
  const cell = row.insertCell();
  cell.colSpan = kWeekdayCount;
  return { row, cell, feasts: '' };
}

// The twelve tables, each with its caption, the weekdays' headers and six
// rows of seven cells, each row followed by its week's line of feasts.
function makeMonths() {
  months = Array.from({ length: 12 }, () => {
    const { table, caption, body } = makeTable(churchWords.weekdays);
    const rows = [];
    const weeks = [];
    const cells = [];
    for (let r = 0; r < kRows; r += 1) {
      const row = body.insertRow();
      rows.push(row);
      for (let c = 0; c < kWeekdayCount; c += 1) {
        cells.push(makeCell(row.insertCell()));
      }
      weeks.push(makeWeek(body));
    }
    return { table, caption, rows, weeks, cells };
  });
  const pages = [];
  printHeads = [document.getElementById('church-side-head')];
  for (let m = 0; m < months.length; m += kMonthsPerPage) {
    const page = document.createElement('div');
    page.className = 'church-page';
    const head = document.createElement('p');
    head.className = 'print-head';
    printHeads.push(head);
    page.append(head, ...months.slice(m, m + kMonthsPerPage).map((month) => month.table));
    pages.push(page);
  }
  monthsElement.replaceChildren(...pages);
}

// The feasts the grids name by the day's bits, with how strongly each is
// marked, its short name and its full name: [[bit, kind, short, full]] for
// the movable days and for the fixed feasts, made once.
let movableFeasts = [];
let fixedFeasts = [];

function gridFeastList(names, full, great) {
  return Object.entries(names).map(([number, name]) => [1 << Number(number),
    name === 'pascha' ? 'pascha' : great & (1 << Number(number)) ? 'great' : 'feast',
    churchWords.gridNames[name] ?? full[name], full[name]]);
}

// A day's feasts as the grids name them: [[kind, short, full]].
function gridFeastsOf(day) {
  const feasts = [];
  for (const [bits, list] of [[day.movableDays, movableFeasts], [day.fixedFeasts, fixedFeasts]]) {
    for (const [bit, kind, name, full] of list) {
      if (bits & bit) {
        feasts.push([kind, name, full]);
      }
    }
  }
  return feasts;
}

// A feast's name as the grids print it: a short name carries the full one,
// which a day's details give too.
function feastElement([kind, name, full]) {
  const element = document.createElement(name === full ? 'span' : 'abbr');
  element.className = kind;
  element.textContent = name;
  if (name !== full) {
    element.title = full;
  }
  return element;
}

// Fills a week's line with its days' feasts ([[day, feasts]]), each day's
// number before its names, and shows it only if it names any.
function fillWeek(week, named, shown) {
  const key = named.map(([day, feasts]) => `${day} ${feasts.map(([k, name]) => `${k} ${name}`).join(' ')}`).join('\n');
  if (week.feasts !== key) {
    week.feasts = key;
    week.cell.replaceChildren(...named.map(([day, feasts]) => {
      const entry = document.createElement('span');
      entry.className = 'cw-day';
      const number = document.createElement('span');
      number.className = 'cw-n';
      number.textContent = String(day);
      entry.append(number);
      for (const feast of feasts) {
        entry.append(' ', feastElement(feast));
      }
      return entry;
    }));
  }
  setHidden(week.row, !shown || named.length === 0);
}

// Fills a cell with a day, or empties it (day undefined), and returns the
// day's feasts as the grids name them.
function fillCell(parts, day, index) {
  const { cell } = parts;
  if (day === undefined) {
    if (cell.className !== 'cx') {
      delete cell.dataset.i;
      cell.className = 'cx';
      cell.removeAttribute('tabindex');
      for (const part of [parts.date, parts.julian, parts.mark, parts.tone, parts.names]) {
        setText(part, '');
      }
      parts.mark.removeAttribute('role');
      parts.mark.removeAttribute('aria-label');
      parts.feasts = '';
    }
    return [];
  }
  setAttribute(cell, 'data-i', index);
  const fastName = church.fastNames[day.fast];
  const feasts = gridFeastsOf(day);
  const strongest = feasts.some(([kind]) => kind === 'pascha') ? ' pascha'
    : feasts.some(([kind]) => kind === 'great') ? ' great' : '';
  const className = `f-${kFastKinds[fastName] ?? 'none'}${strongest}`;
  if (cell.className !== className) {
    cell.className = className;
  }
  setAttribute(cell, 'tabindex', index === focused ? 0 : -1);
  setText(parts.date, String(day.day));
  // The Julian month is named on the month's first day and where it
  // changes.
  setText(parts.julian, churchWords.julianDay(day.julianDay, day.julianMonth, day.day === 1 || day.julianDay === 1));
  const kind = kFastKinds[fastName];
  setText(parts.mark, kind === undefined ? '' : churchWords.marks[kind][0]);
  if (kind === undefined) {
    parts.mark.removeAttribute('role');
    parts.mark.removeAttribute('aria-label');
  } else {
    setAttribute(parts.mark, 'role', 'img');
    setAttribute(parts.mark, 'aria-label', churchWords.fasts[fastName]);
  }
  setText(parts.tone, day.weekday === 0 && day.tone !== 0 ? churchWords.tone(day.tone) : '');
  const key = feasts.map(([k, name]) => `${k} ${name}`).join('\n');
  if (parts.feasts !== key) {
    parts.feasts = key;
    parts.names.replaceChildren(...feasts.map(feastElement));
  }
  return feasts;
}

// Fills month m of the year shown from its first day's index, its weeks'
// lines and the rows it leaves empty.
function fillMonth(m, firstIndex) {
  const month = months[m];
  let i = firstIndex;
  const first = days[i];
  setText(month.caption, churchWords.caption(first.month, first.year));
  const start = first.weekday;
  let used = 0;
  let named = [];
  for (let slot = 0; slot < month.cells.length; slot += 1) {
    const day = slot >= start && i < days.length && days[i].month === first.month ? days[i] : undefined;
    const feasts = fillCell(month.cells[slot], day, i);
    if (day !== undefined) {
      dayCells[i] = month.cells[slot].cell;
      used = slot + 1;
      i += 1;
      if (feasts.length > 0) {
        named.push([day.day, feasts]);
      }
    }
    if (slot % kWeekdayCount === kWeekdayCount - 1) {
      const week = Math.floor(slot / kWeekdayCount);
      fillWeek(month.weeks[week], named, week * kWeekdayCount < used);
      named = [];
    }
  }
  // A month of five weeks (or four) hides the rows it leaves empty.
  month.rows.forEach((row, r) => {
    setHidden(row, r * kWeekdayCount >= used);
  });
}

// A step of the year paints the months on screen in its own frame; the
// others follow, two a frame, unless something needs them all first
// (flushMonths). kLaterMonths: how many a later frame fills.
const kLaterMonths = 2;
let later = [];          // [month, its first day's index] still to fill
let laterFrame = 0;      // the frame that fills the next of them, or 0
let whenDrawn = null;    // called once every month shows the year

// The months' tables on screen, as an IntersectionObserver last saw them
// (so that a step reads no layout), or null before it has: all of them.
let onScreen = null;

// Starts watching which months' tables are on screen.
function watchMonths() {
  const observer = new IntersectionObserver((entries) => {
    onScreen ??= new Set();
    for (const entry of entries) {
      if (entry.isIntersecting) {
        onScreen.add(entry.target);
      } else {
        onScreen.delete(entry.target);
      }
    }
  });
  for (const month of months) {
    observer.observe(month.table);
  }
}

// Once every month shows the year: the open day's details renewed, and
// `drawn` called.
function finishMonths() {
  if (opened !== null && dialog.open) {
    showDay(Math.min(opened, days.length - 1));
  }
  const done = whenDrawn;
  whenDrawn = null;
  done?.();
}

// Fills the next months still to fill, in a frame of their own.
function fillLater() {
  laterFrame = 0;
  for (const [m, firstIndex] of later.splice(0, kLaterMonths)) {
    fillMonth(m, firstIndex);
  }
  if (later.length > 0) {
    laterFrame = window.requestAnimationFrame(fillLater);
  } else {
    finishMonths();
  }
}

// Fills at once every month still to fill (before a day is focused or
// opened, or the page printed).
export function flushMonths() {
  if (later.length === 0) {
    return;
  }
  window.cancelAnimationFrame(laterFrame);
  laterFrame = 0;
  for (const [m, firstIndex] of later.splice(0)) {
    fillMonth(m, firstIndex);
  }
  finishMonths();
}

// Draws the days of a year (church.days) into the twelve tables, those on
// screen first; `drawn` is called once all twelve show it.
export function drawMonths(yearDays, drawn) {
  if (months.length === 0) {
    makeMonths();
    watchMonths();
  }
  window.cancelAnimationFrame(laterFrame);
  laterFrame = 0;
  later = [];
  whenDrawn = drawn;
  days = yearDays;
  const head = churchWords.printHead(days[0].year, churchNameWords.churches[chosenChurch()]);
  for (const element of printHeads) {
    setText(element, head);
  }
  dayCells = new Array(days.length);
  focused = Math.min(focused, days.length - 1);
  // Where no month is known to be on screen (the view just shown again, or
  // scrolled past the months), all of them are drawn at once.
  const now = onScreen?.size > 0 ? onScreen : null;
  let firstIndex = 0;
  for (let m = 0; m < 12; m += 1) {
    if (now === null || now.has(months[m].table)) {
      fillMonth(m, firstIndex);
    } else {
      later.push([m, firstIndex]);
    }
    const { month } = days[firstIndex];
    while (firstIndex < days.length && days[firstIndex].month === month) {
      firstIndex += 1;
    }
  }
  if (later.length > 0) {
    laterFrame = window.requestAnimationFrame(fillLater);
  } else {
    finishMonths();
  }
}

// Moves the tab stop to a day's cell and focuses it.
function focusDay(index) {
  flushMonths();
  dayCells[focused]?.setAttribute('tabindex', '-1');
  focused = index;
  dayCells[focused].tabIndex = 0;
  dayCells[focused].focus();
}

// The readings of the year shown, asked for when a day's details first
// open: { key: "2027 russia", days }.
let yearReadings = { key: '', days: [] };

// Fills the dialog with a day's details, its readings and the link to its
// own page.
function showDay(index) {
  opened = index;
  const day = days[index];
  const code = chosenChurch();
  const key = `${days[0].year} ${code}`;
  if (yearReadings.key !== key) {
    yearReadings = { key, days: church.readings(days[0].year, code) };
  }
  const id = (name) => document.getElementById(`church-day-${name}`);
  fillDetails({
    title: id('title'), julian: id('julian'), feasts: id('feasts'), fast: id('fast'), week: id('week'),
    readings: id('readings'),
  }, church, day, yearReadings.days[index], church.practice(code));
  const link = id('link');
  const url = new URL(window.location.href);
  url.searchParams.set('view', 'day');
  url.searchParams.set('date', isoDay(day));
  link.href = url.search;
}

// Opens a day's details.
function openDay(index) {
  focusDay(index);
  showDay(index);
  if (!dialog.open) {
    dialog.showModal();
  }
}

// The arrow keys move a day or a week; Home and End to the year's first and
// last days.
const kMoves = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -kWeekdayCount, ArrowDown: kWeekdayCount };

function onKey(event) {
  flushMonths();
  const cell = event.target.closest('td[data-i]');
  if (cell === null) {
    return;
  }
  const index = Number(cell.dataset.i);
  if (event.key === 'Enter' || event.key === ' ') {
    event.preventDefault();
    openDay(index);
  } else if (event.key in kMoves || event.key === 'Home' || event.key === 'End') {
    event.preventDefault();
    const to = event.key === 'Home' ? 0 : event.key === 'End' ? days.length - 1 : index + kMoves[event.key];
    focusDay(Math.max(0, Math.min(days.length - 1, to)));
  }
}

// Starts the grids' events.
export function startMonths(churchBridge) {
  church = churchBridge;
  startDetails(church);
  movableFeasts = gridFeastList(church.movableDayNames, churchWords.movableDays, church.greatMovableDays);
  fixedFeasts = gridFeastList(church.fixedFeastNames, churchWords.fixedFeasts, church.greatFixedFeasts);
  monthsElement.addEventListener('keydown', onKey);
  monthsElement.addEventListener('click', (event) => {
    flushMonths();
    const cell = event.target.closest('td[data-i]');
    if (cell !== null) {
      openDay(Number(cell.dataset.i));
    }
  });
  document.getElementById('church-day-close').addEventListener('click', () => dialog.close());
  // The day's own page opens in the page itself.
  document.getElementById('church-day-link').addEventListener('click', (event) => {
    event.preventDefault();
    const day = days[opened];
    dialog.close();
    openDayOf({ year: day.year, month: day.month, day: day.day });
  });
  // However it closes (Escape too), its day's cell has the focus again.
  dialog.addEventListener('close', () => {
    opened = null;
    dayCells[focused]?.focus();
  });
}
