// The address keeps the field's year (index.html?year=2000), so that a
// table can be linked, and the history goes through the years a reader
// settled on. The rules, all of them here:
// - a year still being typed or dragged adds one entry at its first change
//   and replaces it at every later one (followYear);
// - a committed year (Enter, leaving the field, releasing a slider) keeps
//   the entry it has or gets one, and the next change adds another
//   (commitYear);
// - a step (a key or a step button) is an entry of its own (stepYear);
// - reading the address (a load, Back, Forward) changes no history
//   (readAddress).

// Whether the current entry is a year still being typed or dragged: until
// it is committed, changes replace it.
let entryOpen = false;

// The address for a year, or null if it already holds it.
function addressFor(text) {
  const url = new URL(window.location.href);
  if (url.searchParams.get('year') === text) {
    return null;
  }
  url.searchParams.set('year', text);
  return url;
}

export function followYear(text) {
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

export function commitYear(text) {
  followYear(text);
  entryOpen = false;
}

export function stepYear(text) {
  entryOpen = false;
  commitYear(text);
}

// The year the address holds, or null; no entry is open after it.
export function readAddress() {
  entryOpen = false;
  return new URL(window.location.href).searchParams.get('year');
}
