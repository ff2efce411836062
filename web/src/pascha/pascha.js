// The Pascha view: Pascha in the field's year by the computus, in both
// calendars, with the Western Easter, the years both fall together, the lag
// of the Julian calendar, Pascha in the years after it (each a link to its
// year) and the feasts and the fast of each Pascha in the year. Once the
// church year's module has come (church.js), the feasts gain the days
// church calendars print beside them, the fixed feasts of the year and
// Kyriopascha, and the fast follows the calendar chosen.
import { churchPaschaParts } from '../shared/church.js';
import { makeRow, makeTable, setText } from '../shared/dom.js';
import { easterWords, feastWords, kListed } from '../shared/words.js';
import { registerView } from '../shared/views.js';

let bridge;
let followYear;          // shows a year as a link to it, in an entry of its own
let panelYear = null;    // the year the panel shows, or null
let next = null;         // the next Pascha from today: { year, days }, or null
let churchParts = null;  // the church year's part of the view, once it runs
let churchAsked = false;

// How many years the panel lists in which both Easters fall together.
const kTogetherListed = 5;

const panel = document.getElementById('easters');
const title = document.getElementById('easters-title');
const thisYear = document.getElementById('easter-this-year');
const countdown = document.getElementById('easter-countdown');
const western = document.getElementById('easter-western');
const together = document.getElementById('easter-together');
const lag = document.getElementById('easter-lag');
const panelState = document.getElementById('easters-state');
const nextYears = document.getElementById('easter-next-years');
const feastsTitle = document.getElementById('feasts-title');
const feastTables = document.getElementById('feast-tables');

// The years after g in which both Easters fall on one day, in words.
function togetherText(g) {
  const last = bridge.lastCoincidenceYear;
  if (g >= last) {
    const again = bridge.nextCoincidenceAfterLast();
    if (g < again) {
      return easterWords.noneAgain(g, last, again);
    }
  }
  // Before the Gregorian computus there was one Easter: the list starts
  // with it.
  const years = bridge.coincidences(Math.max(g, bridge.firstWesternYear - 1), kTogetherListed);
  return years.length === 0 ? easterWords.noneWithin(g, bridge.coincidenceReach) : easterWords.coincidences(years);
}

// A table of the feasts of one Pascha and its fast below it, made once and
// kept: a step of the year renews only its words, and its rows are added
// or taken away where their number changes (when the church year's days
// join them). Gives { caption, body, rows: [[name, offset, date, julian]
// a feast], fast, elements }.
function makeFeastTable() {
  const { table, caption, body } = makeTable(feastWords.headers);
  const fast = document.createElement('p');
  fast.className = 'fast';
  return { caption, body, rows: [], fast, elements: [table, fast] };
}

// Gives a made table `count` rows.
function fitRows(made, count) {
  while (made.rows.length < count) {
    const row = makeRow('', ['', '', '']);
    row.cells[1].className = 'offset';
    made.body.append(row);
    made.rows.push(Array.from(row.cells));
  }
  while (made.rows.length > count) {
    made.rows.pop();
    made.body.lastElementChild.remove();
  }
}

// The feasts of a Pascha in the order of the year: [{ name, day }], the
// module's names and days, or the church year's with the days church
// calendars print beside the twelve.
function feastDays(pascha) {
  if (churchParts !== null) {
    return churchParts.feastDays(pascha);
  }
  const { days } = bridge.paschalDays(pascha.julianYear);
  return Object.entries(bridge.feasts).map(([name, index]) => ({ name, day: days[index] }));
}

// The Apostles' Fast of a Pascha in words: on the calendar chosen once the
// church year has come, else on the Old Calendar.
function fastText(pascha) {
  const text = churchParts?.fastText(pascha) ?? null;
  if (text !== null) {
    return text;
  }
  const { days, fastDays } = bridge.paschalDays(pascha.julianYear);
  return feastWords.fast(days[bridge.fastFirst], days[bridge.fastLast], fastDays, pascha.year);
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
    const made = shown[i];
    const feasts = feastDays(pascha);
    fitRows(made, feasts.length);
    setText(made.caption, feastWords.caption(pascha));
    feasts.forEach(({ name, day }, row) => {
      const [nameCell, offset, date, julian] = made.rows[row];
      setText(nameCell, churchParts === null ? feastWords.names[name] : churchParts.feastName(name));
      setText(offset, feastWords.offset(day.daysFromPascha));
      setText(date, feastWords.date(day, pascha.year));
      setText(julian, feastWords.julian(day));
    });
    setText(made.fast, fastText(pascha));
  });
}

// Asks for the church year's part of the view once, after the first
// drawing: once its script has run, the panel is drawn again with it.
// Where it cannot run, the panel keeps the twelve feasts.
function askForChurch() {
  if (churchAsked) {
    return;
  }
  churchAsked = true;
  churchPaschaParts().then((parts) => {
    churchParts = parts;
    if (panelYear !== null) {
      drawEasters(panelYear);
    }
  }).catch(() => {});
}

// A year's item of the list of years after the field's: the year as a link
// to it, then its Paschas.
function makeYearItem() {
  const item = document.createElement('li');
  const link = document.createElement('a');
  link.addEventListener('click', (event) => {
    event.preventDefault();
    followYear(link.dataset.year);
  });
  item.append(link, document.createTextNode(''));
  return item;
}

// What a screen reader hears of a year once a change has settled: its
// Paschas.
export function heardOf(g) {
  return easterWords.announced(g, `${easterWords.year(g, bridge.paschas(g))}.`);
}

// Pascha in the year by the computus, in both calendars, with the Western
// Easter beside it, the years both fall together, the lag of the Julian
// calendar and the feasts; then Pascha in the years after it.
function drawEasters(g) {
  panelYear = g;
  const paschas = bridge.paschas(g);
  setText(title, easterWords.title(g));
  setText(thisYear, `${easterWords.year(g, paschas)}.`);
  setText(countdown, next !== null && next.year === g ? easterWords.countdown(g, next.days) : '');
  setText(western, g < bridge.firstWesternYear
    ? easterWords.oneEaster(bridge.firstWesternYear)
    : paschas.filter((pascha) => pascha.hasWestern)
      .map((pascha) => easterWords.western(pascha, paschas.length > 1)).join(' '));
  setText(together, togetherText(g));
  const lagRecord = bridge.lag(g);
  setText(lag, lagRecord === null ? '' : easterWords.lag(g, lagRecord));
  // The list's items are kept and only their words renewed, which a step of
  // the year changes in every item. Past the Paschalion's last year there
  // are fewer.
  const listed = Math.max(Math.min(kListed, bridge.lastPaschaYear - g), 0);
  while (nextYears.childElementCount < listed) {
    nextYears.append(makeYearItem());
  }
  while (nextYears.childElementCount > listed) {
    nextYears.lastElementChild.remove();
  }
  Array.from(nextYears.children).forEach((item, i) => {
    const year = g + 1 + i;
    const [link, words] = item.childNodes;
    if (link.dataset.year !== String(year)) {
      link.dataset.year = String(year);
      link.href = `?year=${year}`;
      link.textContent = easterWords.yearName(year);
    }
    const text = `: ${easterWords.year(year, bridge.paschas(year), false)}`;
    if (words.data !== text) {
      words.data = text;
    }
  });
  setText(feastsTitle, paschas.length === 0 ? feastWords.none(g) : feastWords.title(g, paschas));
  drawFeasts(paschas);
  churchParts?.draw(g, paschas, feastWords.date);
  askForChurch();
}

// Marks whether the panel shows the field's year, as the table is marked.
function markEasters(current) {
  const stale = !current && panelYear !== null;
  panel.classList.toggle('stale', stale);
  setText(panelState, stale ? easterWords.stale(panelYear) : '');
}


registerView('pascha', (context) => {
  bridge = context.bridge;
  followYear = context.followYear;
  const today = new Date();
  next = bridge.nextPascha(today.getFullYear(), today.getMonth() + 1, today.getDate());
  return { draw: drawEasters, mark: markEasters };
});

// The year of the next Pascha from today, which the page opens on without
// a year in its address; null where today lies outside the Paschalion.
export function nextPaschaYear() {
  return next?.year ?? null;
}
