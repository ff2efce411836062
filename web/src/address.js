// The address keeps what the page shows, so that it can be linked: the
// field's year (index.html?year=2000), the range of years to keep
// (&from=2027&to=2127) and the date whose next years the dialog shows
// (&date=4-05, month and day). The history goes through the years a reader
// settled on. The rules, all of them here:
// - a year still being typed or dragged adds one entry at its first change
//   and replaces it at every later one (followYear);
// - a committed year (Enter, leaving the field, releasing a slider) keeps
//   the entry it has or gets one, and the next change adds another
//   (commitYear);
// - a step (a key or a step button) is an entry of its own (stepYear);
// - a new range is an entry of its own (commitRange);
// - opening a date's dialog is an entry of its own, so that Back closes it;
//   closing it goes back to the entry before, or where the page was opened
//   with the dialog, takes the date from the address (openDate, closeDate);
// - reading the address (a load, Back, Forward) changes no history
//   (readAddress).

// Whether the current entry is a year still being typed or dragged: until
// it is committed, changes replace it.
let entryOpen = false;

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

export function followYear(text) {
  const url = addressWith({ year: text });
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

export function commitYear(text) {
  followYear(text);
  entryOpen = false;
}

export function stepYear(text) {
  entryOpen = false;
  commitYear(text);
}

export function commitRange(from, to) {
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

// What the address holds: { year, from, to, date }, each null where it
// holds none, the date as { day, month } where it is written as one
// (month 1 to 12, day 1 to 31). No entry is open after it.
export function readAddress() {
  entryOpen = false;
  const parameters = new URL(window.location.href).searchParams;
  const date = /^(\d{1,2})-(\d{1,2})$/.exec(parameters.get('date') ?? '');
  const month = date === null ? 0 : Number(date[1]);
  const day = date === null ? 0 : Number(date[2]);
  return {
    year: parameters.get('year'),
    from: parameters.get('from'),
    to: parameters.get('to'),
    date: month >= 1 && month <= 12 && day >= 1 && day <= 31 ? { day, month } : null,
  };
}
