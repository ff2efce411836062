// The address keeps what the page shows, so that it can be linked: the
// field's year (index.html?year=2000), the view (&view=table), the range of
// years to keep (&from=2027&to=2127) and the date whose next years the
// dialog shows (&date=4-05, month and day), or the Day view's date
// (&date=2027-07-11), and the church where it is not the language's own
// (&church=serbia; &calendar=old and &calendar=new name the generic Old and
// New Calendar). The history holds the years a
// reader committed, not every year passed on the way. The rules, all of
// them here:
// - a change of the year (typing, a step by a button or a key, a slider)
//   replaces the current entry while it is open, and otherwise adds an
//   entry, which is then open (changeYear); the entry the page was opened
//   on is open;
// - a year is committed by Enter, by leaving the field, by a link, or by
//   resting for kRestMilliseconds: its entry is closed, and the next change
//   adds one (commitYear, and the rest's timer);
// - a year's link and a view's link add an entry of their own, closed
//   (followLink);
// - a new range is an entry of its own (commitRange), and so is a choice of
//   the church (followLink);
// - opening a date's dialog is an entry of its own, so that Back closes it;
//   closing it goes back to the entry before, or where the page was opened
//   with the dialog, takes the date from the address (openDate, closeDate);
// - reading the address (Back, Forward) changes no history, and the entry
//   read is closed (readAddress);
// - a value the page does not know (view=nope, lang=zz, church=mars,
//   calendar=xyz) is replaced in the entry read by what the page shows
//   (mendAddress).

import { churchOfAddress, isCalendarName, isChurchCode } from './church.js';
import { kViews } from './views.js';

// A year that rests this long is committed.
const kRestMilliseconds = 1000;

// Whether the current entry takes the next change of the year in place.
let entryOpen = true;
let restTimer = 0;

// The history entry an opened dialog adds says so in its state.
const kDialogEntry = 'date';

// The address with the given parameters set (a null one removed), or null
// if it already holds them.
function addressWith(parameters) {
  const url = new URL(window.location.href);
  const before = url.search;
  for (const [name, value] of Object.entries(parameters)) {
    if (value === null) {
      url.searchParams.delete(name);
    } else {
      url.searchParams.set(name, value);
    }
  }
  return url.search === before ? null : url;
}

function restLater() {
  window.clearTimeout(restTimer);
  restTimer = window.setTimeout(() => { entryOpen = false; }, kRestMilliseconds);
}

// A change of the year, as its text: in the open entry, or a new one.
export function changeYear(text) {
  change({ year: text });
}

// A change of the day's view's date, as its text (2027-07-11): as a change
// of the year.
export function changeDay(text) {
  change({ date: text });
}

function change(parameters) {
  const url = addressWith(parameters);
  if (url !== null) {
    if (entryOpen) {
      window.history.replaceState(null, '', url);
    } else {
      window.history.pushState(null, '', url);
      entryOpen = true;
    }
  }
  restLater();
}

// A committed year: the change, and its entry closed.
export function commitYear(text) {
  changeYear(text);
  window.clearTimeout(restTimer);
  entryOpen = false;
}

// A link followed in the page (a year's, a view's): an entry of its own.
export function followLink(parameters) {
  window.clearTimeout(restTimer);
  entryOpen = false;
  const url = addressWith(parameters);
  if (url !== null) {
    window.history.pushState(null, '', url);
  }
}

export function commitRange(from, to) {
  window.clearTimeout(restTimer);
  entryOpen = false;
  const url = addressWith({ from, to });
  if (url !== null) {
    window.history.pushState(null, '', url);
  }
}

// The date's text in the address: month, then the day in two digits.
function dateParameter(day, month) {
  return `${month}-${String(day).padStart(2, '0')}`;
}

export function openDate(day, month) {
  window.clearTimeout(restTimer);
  entryOpen = false;
  const url = addressWith({ date: dateParameter(day, month) });
  if (url !== null) {
    window.history.pushState(kDialogEntry, '', url);
  }
}

export function closeDate() {
  if (window.history.state === kDialogEntry) {
    window.history.back();
    return;
  }
  const url = addressWith({ date: null });
  if (url !== null) {
    window.history.replaceState(null, '', url);
  }
}

// Puts what the page shows in the place of the address's values it does
// not know, in the current entry: a change of no entry of its own.
export function mendAddress(parameters) {
  const url = addressWith(parameters);
  if (url !== null) {
    window.history.replaceState(window.history.state, '', url);
  }
}

// What the address holds: { year, view, from, to, date, day, church, odd },
// each null where it holds none: the view as its name, read in any case
// (view=Church); the date as { day, month } where it is written as one
// (month 1 to 12, day 1 to 31), the Day view's as { year, month, day }
// (2027-07-11, the year as the field writes it), the church as its code
// (churchOfAddress); odd the values of view, church and calendar that name
// nothing the page knows, as written ({ view: 'nope', church: null,
// calendar: 'xyz' }). After Back or Forward (`moved`) the entry read is
// closed.
export function readAddress({ moved }) {
  if (moved) {
    window.clearTimeout(restTimer);
    entryOpen = false;
  }
  const parameters = new URL(window.location.href).searchParams;
  const date = /^(\d{1,2})-(\d{1,2})$/.exec(parameters.get('date') ?? '');
  const month = date === null ? 0 : Number(date[1]);
  const day = date === null ? 0 : Number(date[2]);
  const civil = /^(-?\d{1,9})-(\d{2})-(\d{2})$/.exec(parameters.get('date') ?? '');
  const viewText = parameters.get('view');
  const view = viewText !== null && Object.hasOwn(kViews, viewText.toLowerCase()) ? viewText.toLowerCase() : null;
  const oddOf = (name, isKnown) => {
    const text = parameters.get(name);
    return text === null || isKnown(text) ? null : text;
  };
  return {
    year: parameters.get('year'),
    view,
    from: parameters.get('from'),
    to: parameters.get('to'),
    date: month >= 1 && month <= 12 && day >= 1 && day <= 31 ? { day, month } : null,
    day: civil === null ? null : { year: Number(civil[1]), month: Number(civil[2]), day: Number(civil[3]) },
    church: churchOfAddress(parameters.get('church'), parameters.get('calendar')),
    odd: {
      view: viewText !== null && view === null ? viewText : null,
      church: oddOf('church', isChurchCode),
      calendar: oddOf('calendar', isCalendarName),
    },
  };
}
