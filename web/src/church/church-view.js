// The church year's view, a script of its own with the church year's
// module inside it: loaded when the view is first opened, or when another
// view asks for the church year (church.js). It shows the field's year as
// twelve month grids (church-grid.js) with, beside them, the key to their
// marks, the four fasts, the figures of the year's Paschas and the years of
// Kyriopascha. The grids are drawn at the next frame while the view is
// laid out, so that steps of the year quicker than frames draw once and a
// hidden view costs a step nothing; and at once before a print.
import churchModuleText from 'first-easter-church-module.wasm';

import { loadChurchModule } from '../bridge/bridge-church.js';
import { chosenChurch, provideChurchBridge } from '../shared/church.js';
import { setAttribute, setHidden, setText } from '../shared/dom.js';
import { drawMonths, flushMonths, startMonths } from './church-grid.js';
// The day's view comes in this script, and reads its module.
import '../day/day-view.js';
import { paschaChurchParts } from '../pascha/pascha-church.js';
import { registerView } from '../shared/views.js';
import { churchWords } from './church-words.js';
import { failureWords } from '../shared/words.js';

const ready = loadChurchModule(churchModuleText);
provideChurchBridge(ready, paschaChurchParts);

// The four fasts, by the module's names of its stretches.
const kFasts = ['greatLent', 'apostlesFast', 'dormitionFast', 'nativityFast'];
// How many years of Kyriopascha are listed after a Pascha's.
const kKyriopaschaListed = 3;

let bridge;              // the first module's bridge
let church = null;       // the church year's, once compiled
let wanted = null;       // the field's year the view follows, or null
let drawnKey = '';       // the year and church drawn: "2027 serbia"
let drawnYear = null;    // the year drawn, or null
let frame = 0;           // the animation frame that draws, or 0

const view = document.getElementById('view-church');
const yearElement = document.getElementById('church-year');
const outside = document.getElementById('church-outside');
const state = document.getElementById('church-state');
const fasts = document.getElementById('church-fasts');
const figures = document.getElementById('church-figures');
const kyriopascha = document.getElementById('church-kyriopascha');

// The key to the grids' marks: the fasts' marks, then the feasts'.
function makeKey() {
  const items = Object.entries(churchWords.marks).map(([kind, [mark, words]]) => {
    const item = document.createElement('li');
    const sample = document.createElement('span');
    sample.className = `ck f-${kind}`;
    sample.setAttribute('aria-hidden', 'true');
    sample.textContent = mark;
    item.append(sample, ` ${words}`);
    return item;
  });
  for (const [kind, words] of churchWords.feastKinds) {
    const item = document.createElement('li');
    const sample = document.createElement('span');
    sample.className = kind;
    sample.textContent = words;
    item.append(sample);
    items.push(item);
  }
  document.getElementById('church-key').replaceChildren(...items);
}

// An element with a text.
function element(name, text, className = '') {
  const made = document.createElement(name);
  made.textContent = String(text);
  if (className !== '') {
    made.className = className;
  }
  return made;
}

// The four fasts that touch year g, each with its first and last days; an
// Apostles' Fast with no days says why.
function drawFasts(g, code) {
  const items = church.periods(g, code)
    .filter(({ period }) => kFasts.includes(church.periodNames[period]))
    .map((p) => {
      const name = church.periodNames[p.period];
      if (p.days === 0) {
        const allSaints = church.movableDays(p.year)[Number(Object.keys(church.movableDayNames)
          .find((number) => church.movableDayNames[number] === 'allSaints'))];
        return element('li', churchWords.noApostlesFast(allSaints, p));
      }
      return element('li', churchWords.period(name, p, g));
    });
  fasts.replaceChildren(...items);
}

// The figures of the Julian year of each Pascha in g, and whether the
// Annunciation falls on it and when it next does.
function drawFigures(g, code) {
  const paschas = bridge.paschas(g);
  const parts = [];
  const said = [];
  const paschaNumber = Number(Object.keys(church.movableDayNames)
    .find((number) => church.movableDayNames[number] === 'pascha'));
  for (const pascha of paschas) {
    const found = church.figures(pascha.julianYear);
    if (found === null) {
      continue;
    }
    const list = document.createElement('dl');
    for (const [name, value] of churchWords.figures(found)) {
      list.append(element('dt', name), element('dd', value));
    }
    parts.push(element('h4', churchWords.figuresTitle(pascha)), list);
    const y = pascha.julianYear;
    if (church.isKyriopascha(y, code)) {
      said.push(churchWords.kyriopascha(y));
    }
    const next = church.kyriopascha(y, kKyriopaschaListed, code)
      .map((julianYear) => ({ julianYear, year: church.movableDays(julianYear)[paschaNumber].year }));
    // Near the church year's end fewer years are searched.
    const end = y > church.lastJulianYear - church.kyriopaschaReach ? church.lastJulianYear : null;
    if (next.length === 0) {
      said.push(churchWords.noKyriopascha(y, church.kyriopaschaReach, end));
    } else {
      said.push(churchWords.nextKyriopascha(next));
      if (next.length < kKyriopaschaListed && end !== null) {
        said.push(churchWords.kyriopaschaEnd(end));
      }
    }
  }
  if (parts.length === 0) {
    parts.push(element('p', churchWords.noFigures(g)));
  }
  figures.replaceChildren(...parts);
  setText(kyriopascha, said.join(' '));
}

// Draws year g as the church chosen keeps it (its code): the grids from
// one call for its days, and the facts beside them; or says that the church
// year does not reach it.
function drawYear(g, code) {
  performance.mark('church-draw-start');
  const days = church.days(g, code);
  drawnYear = g;
  setHidden(outside, days !== null);
  setHidden(yearElement, days === null);
  // The view says which year, church and calendar it shows once every
  // month shows them.
  const drawn = () => {
    setAttribute(yearElement, 'data-year', g);
    setAttribute(yearElement, 'data-church', code);
    setAttribute(yearElement, 'data-calendar', church.practice(code).calendar);
  };
  if (days === null) {
    setText(outside, churchWords.outside(g, church.firstCivilYear, church.lastCivilYear));
    drawn();
  } else {
    drawFasts(g, code);
    drawFigures(g, code);
    drawMonths(days, drawn);
  }
  performance.measure('church-draw', 'church-draw-start');
}

// Draws the year wanted where the view is laid out and shows another year
// or church.
function drawDue() {
  if (church === null || wanted === null || view.getClientRects().length === 0) {
    return;
  }
  const code = chosenChurch();
  const key = `${wanted} ${code}`;
  if (key !== drawnKey) {
    drawnKey = key;
    drawYear(wanted, code);
  }
}

function schedule() {
  if (frame === 0) {
    frame = window.requestAnimationFrame(() => {
      frame = 0;
      drawDue();
    });
  }
}

// Marks whether the view shows the field's year, as the table is marked.
function mark(current) {
  const stale = !current && drawnYear !== null;
  yearElement.classList.toggle('stale', stale);
  setText(state, stale ? churchWords.stale(drawnYear) : '');
}

registerView('church', (context) => {
  bridge = context.bridge;
  ready.then((churchBridge) => {
    church = churchBridge;
    startMonths(church);
    makeKey();
    // The view's size changes when it is shown or hidden.
    new ResizeObserver(schedule).observe(view);
    // A frame still to come may not run before the page is printed.
    window.addEventListener('beforeprint', () => {
      window.cancelAnimationFrame(frame);
      frame = 0;
      drawDue();
      flushMonths();
    });
    schedule();
  }).catch((error) => {
    setText(outside, failureWords.view(error.message));
    outside.hidden = false;
  });
  return {
    draw(year) {
      wanted = year;
      schedule();
    },
    mark,
  };
});
