// The page's first script: every date and every reading of the year comes
// from the WebAssembly built from the program's own C++ (the Paschalion,
// the walk and the console's year conversion); the script only asks and
// draws. This module starts the page, joins the year's controls to the
// views and keeps the address. It carries the first view, Pascha; the
// others are scripts of their own, loaded when first opened (views.js).
//
// The module's bytes, written into the script by the build as text: a page
// opened from a file:// address may not fetch a .wasm file.
import moduleText from 'first-easter-module.wasm';

import {
  changeYear, commitYear, followLink, mendAddress, readAddress,
} from './shared/address.js';
import { startApp } from './app/app-start.js';
import { loadModule } from './bridge/bridge.js';
import { chooseChurch, defaultChurch, kChurches } from './shared/church.js';
import { setText } from './shared/dom.js';
import {
  chooseLanguage, kLanguages, language, loadLanguage,
} from './shared/language.js';
import { heardOf, nextPaschaYear } from './pascha/pascha.js';
import {
  preloadView, redrawViews, showView, showYear, shownView, startViews,
} from './shared/views.js';
import { addressWords, churchNameWords, failureWords } from './shared/words.js';
import { readYear } from './shared/year.js';
import './shared/shared.js';

// Started first: the chosen language's words load and the module compiles
// while the rest of the script is read, and the script of the view the
// address opens on loads meanwhile.
const chosenLanguage = chooseLanguage(new URL(window.location.href).searchParams.get('lang'),
  navigator.languages ?? []);
const languageReady = loadLanguage(chosenLanguage.code);
const moduleReady = loadModule(moduleText);

// A change of the year is announced once typing or dragging has paused this
// many milliseconds, never at each keystroke.
const kAnnouncePause = 800;

// An odd value of the address is quoted up to this many characters.
const kOddValueLength = 40;

// The address's language the page does not know, said once, after the first
// reading of the address.
let oddLanguage = chosenLanguage.odd;

let bridge;
let announceTimer = 0;
let fieldYear = null;  // the last year the field held, or null

const field = document.getElementById('year');
const message = document.getElementById('year-message');
const announcement = document.getElementById('year-announcement');
const churchChoice = document.getElementById('church');
const addressNote = document.getElementById('address-note');

// Says the outcome of a change of the year to a screen reader once the
// changes pause: the field's message, or Pascha in the year shown.
function announceLater(text) {
  window.clearTimeout(announceTimer);
  announceTimer = window.setTimeout(() => {
    setText(announcement, text);
  }, kAnnouncePause);
}

// Shows the field's year in the view on screen, or the message that says
// why it holds none, and whether it did; `announce` says the outcome once
// the changes pause.
function showField({ announce = true } = {}) {
  const result = readYear(bridge, field.value);
  if (result.error !== undefined) {
    message.textContent = result.error;
    if (announce) {
      announceLater(result.error);
    }
    field.setAttribute('aria-invalid', 'true');
    showYear(null, false);
    return false;
  }
  message.textContent = '';
  field.removeAttribute('aria-invalid');
  fieldYear = result.year;
  showYear(result.year, true);
  if (announce) {
    announceLater(heardOf(result.year));
  }
  return true;
}

// A year given by a control other than the field (a slider): the field
// takes it, and the address follows.
function changeTo(text) {
  field.value = text;
  if (showField()) {
    changeYear(field.value);
  }
}

// A step by a number of years from the field's year, or from the last one
// it held while it holds none, within the years given: by default the
// Paschalion's.
function stepBy(years, { first, last } = { first: bridge.firstPaschaYear, last: bridge.lastPaschaYear }) {
  const read = readYear(bridge, field.value);
  const from = read.error === undefined ? read.year : fieldYear;
  if (from !== null) {
    changeTo(String(Math.min(Math.max(from + years, first), last)));
  }
}

// Arrow keys step the year by 1, with Shift by 100; on the field only up
// and down, which move no caret there; `within` the years of the control
// (a slider's), else the Paschalion's.
function stepKey(event, horizontal, within) {
  const up = event.key === 'ArrowUp' || (horizontal && event.key === 'ArrowRight');
  const down = event.key === 'ArrowDown' || (horizontal && event.key === 'ArrowLeft');
  if (!up && !down) {
    return;
  }
  event.preventDefault();
  const step = event.shiftKey ? 100 : 1;
  stepBy(up ? step : -step, within);
}

// The view an address names: its own, else the table for a date's dialog,
// the years to keep for a range, else Pascha.
function viewOfAddress(address) {
  if (address.view !== null) {
    return address.view;
  }
  if (address.day !== null) {
    return 'day';
  }
  if (address.date !== null) {
    return 'table';
  }
  return address.from !== null || address.to !== null ? 'keep' : 'pascha';
}

// Shows a view and what the address names for it.
async function openView(name, address) {
  const view = await showView(name);
  if (shownView() === name) {
    view?.showAddress?.(address, fieldYear);
  }
}

// Says which of the address's values (address.odd, and the language's) the
// page does not know and what it shows instead, the view and the church
// named as the bar and the choice of church name them; and puts what it
// shows in their place in the address. A good address says nothing.
function mendOdd(odd, view, church) {
  const quoted = (value) => (value.length > kOddValueLength ? `${value.slice(0, kOddValueLength)}…` : value);
  const churchName = churchNameWords.churches[church];
  const lines = [];
  const mended = {};
  if (odd.view !== null) {
    lines.push(addressWords.view(quoted(odd.view), document.querySelector(`nav a[data-view="${view}"]`).textContent.trim()));
    mended.view = view;
  }
  if (oddLanguage !== null) {
    lines.push(addressWords.language(quoted(oddLanguage), kLanguages[language()]));
    mended.lang = language();
    oddLanguage = null;
  }
  if (odd.church !== null) {
    lines.push(addressWords.church(quoted(odd.church), churchName));
    mended.church = church;
  }
  if (odd.calendar !== null) {
    lines.push(addressWords.calendar(quoted(odd.calendar), churchName));
    // A generic calendar shown is named by the calendar; a church by its
    // own parameter, or by the language.
    mended.calendar = church === 'old' || church === 'new' ? church : null;
  }
  const text = lines.join(' ');
  setText(addressNote, text);
  mendAddress(mended);
}

// What the address holds: its year, or without one the year of the next
// Pascha (a bad one shows no numbers at all), its view, and the view's
// range or date; and what it names that the page does not know. `moved`
// after Back or Forward.
async function showAddress({ announce, moved }) {
  const address = readAddress({ moved });
  const church = chooseChurch(address.church ?? defaultChurch(language()));
  churchChoice.value = church;
  mendOdd(address.odd, viewOfAddress(address), church);
  redrawViews();
  // The day's view shows its date's year: the address's, else today's.
  const dayYear = viewOfAddress(address) === 'day' ? address.day?.year ?? new Date().getFullYear() : null;
  field.value = dayYear === null ? address.year ?? String(nextPaschaYear() ?? new Date().getFullYear())
    : String(dayYear);
  showField({ announce });
  await openView(viewOfAddress(address), address);
}

// A link the page follows itself: a year's, shown in an entry of its own.
function followYear(text) {
  followLink({ year: text });
  field.value = text;
  showField();
}

function listen() {
  field.addEventListener('input', () => showField() && changeYear(field.value.trim()));
  field.addEventListener('change', () => showField() && commitYear(field.value.trim()));
  field.addEventListener('keydown', (event) => stepKey(event, false));
  document.getElementById('year-form').addEventListener('submit', (event) => {
    event.preventDefault();
    if (showField()) {
      commitYear(field.value.trim());
    }
  });
  // A choice of the church is an entry of its own; the language's church
  // is the address's default.
  churchChoice.addEventListener('change', () => {
    const church = chooseChurch(churchChoice.value);
    followLink({ church: church === defaultChurch(language()) ? null : church, calendar: null });
    redrawViews();
  });
  for (const button of document.querySelectorAll('.steps button')) {
    button.addEventListener('click', () => stepBy(Number(button.dataset.step)));
  }
  for (const link of document.querySelectorAll('nav a[data-view]')) {
    link.addEventListener('click', (event) => {
      event.preventDefault();
      if (shownView() !== link.dataset.view) {
        followLink({ view: link.dataset.view });
        openView(link.dataset.view, readAddress({ moved: false })).catch(viewFailed);
      }
    });
  }
  window.addEventListener('popstate', () => showAddress({ announce: true, moved: true }).catch(viewFailed));
}

// Says in words that the page cannot work, and what still does.
function fail(what) {
  const failure = document.getElementById('load-failure');
  failure.textContent = failureWords.page(what);
  failure.hidden = false;
  document.documentElement.dataset.ready = 'failed';
}

// Says that a view's script could not run.
function viewFailed(error) {
  const failure = document.getElementById('load-failure');
  failure.textContent = failureWords.view(error.message);
  failure.hidden = false;
}

// Whether the host's Content-Security-Policy refused the module: the
// browser reports the refusal as a violation of the policy.
let wasmRefused = false;
document.addEventListener('securitypolicyviolation', (event) => {
  if (event.blockedURI === 'wasm-eval' || /wasm/i.test(event.sample ?? '')) {
    wasmRefused = true;
  }
});

preloadView(viewOfAddress(readAddress({ moved: false })));

// A choice of language opens the page anew in it, at the same address.
document.getElementById('language').addEventListener('change', (event) => {
  const url = new URL(window.location.href);
  url.searchParams.set('lang', event.target.value);
  window.location.assign(url);
});

async function main() {
  // A language whose words do not load leaves the page English, and says so.
  const wanted = language();
  await languageReady.catch((error) => {
    const failure = document.getElementById('load-failure');
    failure.textContent = failureWords.language(kLanguages[wanted], error.message);
    failure.hidden = false;
  });
  try {
    bridge = await moduleReady;
  } catch (error) {
    // The violation's event comes as a task of its own: let it arrive.
    await new Promise((resolve) => { window.setTimeout(resolve, 0); });
    fail(wasmRefused ? failureWords.refused : failureWords.notRun(error.message));
    return;
  }
  // The churches by their names in the page's language.
  churchChoice.replaceChildren(...kChurches.map((code) => new Option(churchNameWords.churches[code], code)));
  startViews({ bridge, changeYear: changeTo, followYear, stepKey });
  listen();
  // The year's controls are off until the module runs; each view turns on
  // its own as it starts.
  for (const control of document.querySelectorAll('#year-form [disabled]')) {
    control.disabled = false;
  }
  // A view whose script cannot run says so; the others still work.
  await showAddress({ announce: false, moved: false }).catch(viewFailed);
  document.documentElement.dataset.ready = 'true';
  startApp();
}

main().catch((error) => fail(failureWords.stopped(error.message)));
