// The day's view, which comes with the church year's script and reads its
// module: one civil day as the church chosen keeps it, with its Julian
// date, its feasts, its fast, its tone and Eothinon, the Sunday's or the
// week's name and the Epistle and Gospel of its Liturgy; a step to the day
// before or after, and to today. The address names the day
// (&view=day&date=2027-07-11); without a date the view opens on today, by
// the reader's clock. The field's year is the day's: a day's step into
// another year changes the field, and a change of the field moves the day
// to the same date in the year chosen.
import { changeDay, followLink } from '../shared/address.js';
import { chosenChurch, churchBridge } from '../shared/church.js';
import { churchWords } from '../church/church-words.js';
import { fillDetails, isoDay } from './day-details.js';
import { setText } from '../shared/dom.js';
import { registerView, showView } from '../shared/views.js';
import { failureWords } from '../shared/words.js';

let church = null;  // the church year's bridge, once compiled
let context = null; // what the views are made with (changeYear, ...)
let date = null;    // the civil date shown: { year, month, day }
let fieldYear = null; // the field's year, which the date follows
let year = null;    // the days and readings of date's year: { key, days, readings }
let frame = 0;      // the animation frame that draws, or 0

const view = document.getElementById('view-day');
const outside = document.getElementById('day-outside');
const details = document.getElementById('day-details');
const parts = Object.fromEntries(['title', 'julian', 'feasts', 'fast', 'week', 'readings']
  .map((name) => [name, document.getElementById(`day-${name}`)]));

// Today's civil date by the reader's clock.
function today() {
  const now = new Date();
  return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

// The day an address opens the view on: its date, else today (the page
// gives the field its year).
function dayOfAddress(address) {
  return address.day ?? today();
}

// The church days and readings of Gregorian year g in the church chosen,
// asked once for each year and church; null outside the church year.
function yearOf(g) {
  const code = chosenChurch();
  const key = `${g} ${code}`;
  if (year?.key !== key) {
    const days = church.days(g, code);
    year = { key, days, readings: days === null ? null : church.readings(g, code), practice: church.practice(code) };
  }
  return year;
}

// The index of a date among its year's days, or of the last day before it
// where the year has no such date (29 February in a common year).
function indexOf(days, { month, day }) {
  let found = 0;
  days.forEach((d, i) => {
    if (d.month < month || (d.month === month && d.day <= day)) {
      found = i;
    }
  });
  return found;
}

// Draws the date shown, or says that the church year does not reach it.
// A change of the field's year since moves the date to the same day in
// that year first, and the address with it.
function draw() {
  if (church === null || date === null) {
    return;
  }
  if (fieldYear !== null && fieldYear !== date.year) {
    date = { ...date, year: fieldYear };
    changeDay(isoDay(date));
  }
  const found = yearOf(date.year);
  outside.hidden = found.days !== null;
  details.hidden = found.days === null;
  if (found.days === null) {
    setText(parts.title, '');
    setText(outside, churchWords.outside(date.year, church.firstCivilYear, church.lastCivilYear));
    return;
  }
  const i = indexOf(found.days, date);
  date = { year: found.days[i].year, month: found.days[i].month, day: found.days[i].day };
  fillDetails(parts, church, found.days[i], found.readings[i], found.practice);
  view.dataset.date = isoDay(date);
}

// Draws at the next frame, so that steps quicker than frames draw once.
function schedule() {
  if (frame === 0) {
    frame = window.requestAnimationFrame(() => {
      frame = 0;
      draw();
    });
  }
}

// Shows a date: the field takes its year where it is another.
function showDate(next) {
  date = next;
  if (next.year !== fieldYear) {
    fieldYear = next.year;
    context.changeYear(String(next.year));
  }
  schedule();
}

// A step of a day back or forward, by the module's list of the year's days
// (its first and last days step into the years beside it).
function step(by) {
  if (church === null || date === null) {
    return;
  }
  const { days } = yearOf(date.year);
  if (days === null) {
    return;
  }
  const i = indexOf(days, date) + by;
  let next;
  if (i < 0 || i >= days.length) {
    const other = yearOf(date.year + by).days;
    if (other === null) {
      return;
    }
    next = other[by < 0 ? other.length - 1 : 0];
  } else {
    next = days[i];
  }
  showDate({ year: next.year, month: next.month, day: next.day });
  changeDay(isoDay(date));
}

// Opens the day's view on a date, from a link in another view.
export function openDayOf(next) {
  followLink({ view: 'day', date: isoDay(next) });
  showView('day').then(() => showDate(next));
}

registerView('day', (made) => {
  context = made;
  churchBridge().then((bridge) => {
    church = bridge;
    schedule();
  }).catch((error) => {
    setText(outside, failureWords.view(error.message));
    outside.hidden = false;
  });
  document.getElementById('day-before').addEventListener('click', () => step(-1));
  document.getElementById('day-after').addEventListener('click', () => step(1));
  document.getElementById('day-today').addEventListener('click', () => {
    showDate(today());
    changeDay(isoDay(date));
  });
  return {
    // The field's year: the same date in it, once drawn.
    draw(g) {
      fieldYear = g;
      schedule();
    },
    // The address's day, else today; the field holds its year already
    // (dayOfAddress).
    showAddress(address) {
      date = dayOfAddress(address);
      fieldYear = date.year;
      schedule();
    },
  };
});
