// The page's script: every table and every reading of the year comes from
// the WebAssembly built from the program's own C++ (the walk and the
// console's year conversion); the script only asks and draws. This module
// starts the page and joins the year's controls to the rest.
//
// The module's bytes, written into the script by the build as text: a page
// opened from a file:// address may not fetch a .wasm file.
import moduleText from 'first-easter-module.wasm';

import { commitYear, followYear, readAddress, stepYear } from './address.js';
import { loadModule } from './bridge.js';
import { clearCopy, renewCopy, startCopy } from './copy.js';
import {
  drawEasters, markEasters, showAddressDate, startEasters,
} from './easters.js';
import { showRange, startKeep } from './keep.js';
import { drawCharts, startCharts } from './charts.js';
import {
  clearTable, describeCell, drawTable, markTable, onCellKey, shownYear, makeCells,
} from './table.js';
import { failureWords, kFineReach } from './words.js';
import { readYear } from './year.js';

// Started first: the module compiles while the rest of the script is read.
const moduleReady = loadModule(moduleText);

// A change of the year is announced once typing or dragging has paused this
// many milliseconds, never at each keystroke.
const kAnnouncePause = 800;

let bridge;
let announceTimer = 0;

const field = document.getElementById('year');
const slider = document.getElementById('year-slider');
const fine = document.getElementById('year-fine');
const message = document.getElementById('year-message');
const announcement = document.getElementById('year-announcement');

// Says the outcome of a change of the year to a screen reader once the
// changes pause: the field's message, or Easter in the year shown.
function announceLater(text) {
  window.clearTimeout(announceTimer);
  announceTimer = window.setTimeout(() => {
    if (announcement.textContent !== text) {
      announcement.textContent = text;
    }
  }, kAnnouncePause);
}

// The fine slider's window: the field's year and kFineReach years either
// side, within the sound range.
function centreFine(year) {
  const low = Math.max(year - kFineReach, bridge.firstSoundStartYear);
  const high = Math.min(year + kFineReach, bridge.lastSoundStartYear);
  fine.min = String(low);
  fine.max = String(high);
  fine.value = String(year);
  document.getElementById('year-fine-min').textContent = String(low);
  document.getElementById('year-fine-max').textContent = String(high);
}

// Marks the table and what follows it as the field's or not.
function markAll(current) {
  markTable(current);
  markEasters(current);
  renewCopy();
}

// Shows the field's year: its table and Easters, or the message that says
// why not, and whether it did. `from` is the control that changed the year,
// which keeps its own value; `announce` says the outcome once the changes
// pause.
function showField({ from = field, announce = true } = {}) {
  const result = readYear(bridge, field.value);
  if (result.error !== undefined) {
    message.textContent = result.error;
    if (announce) {
      announceLater(result.error);
    }
    field.setAttribute('aria-invalid', 'true');
    markAll(false);
    return false;
  }
  message.textContent = '';
  field.removeAttribute('aria-invalid');
  if (result.year !== shownYear()) {
    clearCopy();
  }
  drawTable(result.year);
  const heard = drawEasters(result.year);
  drawCharts(result.year);
  if (announce) {
    announceLater(heard);
  }
  if (from !== slider) {
    slider.value = String(result.year);
  }
  if (from !== fine) {
    centreFine(result.year);
  }
  markAll(true);
  return true;
}

// A committed step to a year (a key or a step button), within the sound
// range.
function stepTo(year) {
  field.value = String(Math.min(Math.max(year, bridge.firstSoundStartYear), bridge.lastSoundStartYear));
  if (showField()) {
    stepYear(field.value);
  }
}

// Steps the year by a number of years from the field's year, or from the
// table's while the field holds no year.
function stepBy(years) {
  const read = readYear(bridge, field.value);
  const from = read.error === undefined ? read.year : shownYear();
  if (from !== null) {
    stepTo(from + years);
  }
}

// Arrow keys step the year by 1, with Shift by 100; on the field only up
// and down, which move no caret there.
function onStepKey(event, horizontal) {
  const up = event.key === 'ArrowUp' || (horizontal && event.key === 'ArrowRight');
  const down = event.key === 'ArrowDown' || (horizontal && event.key === 'ArrowLeft');
  if (!up && !down) {
    return;
  }
  event.preventDefault();
  const step = event.shiftKey ? 100 : 1;
  stepBy(up ? step : -step);
}

// What the address holds: its year, or this year's (a bad one shows no
// numbers at all), its range and its date's dialog.
function showAddress({ announce }) {
  const address = readAddress();
  field.value = address.year ?? String(new Date().getFullYear());
  if (!showField({ announce })) {
    clearTable();
    markAll(false);
  }
  showRange(address, shownYear());
  showAddressDate(address.date);
}

function listen() {
  field.addEventListener('input', () => showField() && followYear(field.value.trim()));
  field.addEventListener('change', () => showField() && commitYear(field.value.trim()));
  field.addEventListener('keydown', (event) => onStepKey(event, false));
  document.getElementById('year-form').addEventListener('submit', (event) => {
    event.preventDefault();
    if (showField()) {
      commitYear(field.value.trim());
    }
  });
  // A slider's year while it is dragged, and when it is released: then the
  // fine slider's window centres on it.
  for (const control of [slider, fine]) {
    control.addEventListener('input', () => {
      field.value = control.value;
      if (showField({ from: control })) {
        followYear(field.value);
      }
    });
    control.addEventListener('change', () => {
      field.value = control.value;
      if (showField()) {
        commitYear(field.value);
      }
    });
    control.addEventListener('keydown', (event) => onStepKey(event, true));
  }
  for (const button of document.querySelectorAll('.steps button')) {
    button.addEventListener('click', () => stepBy(Number(button.dataset.step)));
  }
  const tbody = document.getElementById('days');
  tbody.addEventListener('keydown', onCellKey);
  tbody.addEventListener('mouseover', (event) => {
    if (event.target.tagName === 'TD') {
      describeCell(event.target, false);
    }
  });
  tbody.addEventListener('focusin', (event) => {
    if (event.target.tagName === 'TD') {
      describeCell(event.target, true);
    }
  });
  window.addEventListener('popstate', () => showAddress({ announce: true }));
}

// Says in words that the page cannot work, and what still does.
function fail(what) {
  const failure = document.getElementById('load-failure');
  failure.textContent = failureWords.page(what);
  failure.hidden = false;
  document.documentElement.dataset.ready = 'failed';
}

// Whether the host's Content-Security-Policy refused the module: the
// browser reports the refusal as a violation of the policy.
let wasmRefused = false;
document.addEventListener('securitypolicyviolation', (event) => {
  if (event.blockedURI === 'wasm-eval' || /wasm/i.test(event.sample ?? '')) {
    wasmRefused = true;
  }
});

async function main() {
  try {
    bridge = await moduleReady;
  } catch (error) {
    // The violation's event comes as a task of its own: let it arrive.
    await new Promise((resolve) => { window.setTimeout(resolve, 0); });
    fail(wasmRefused ? failureWords.refused : failureWords.notRun(error.message));
    return;
  }
  makeCells(bridge);
  startEasters(bridge);
  startCopy(bridge);
  startKeep(bridge);
  startCharts(bridge);
  slider.min = String(bridge.firstSoundStartYear);
  slider.max = String(bridge.lastSoundStartYear);
  listen();
  // Every control is off until the module runs; those whose use depends on
  // what is shown (the copies, the downloads) are set again as it is shown.
  for (const control of document.querySelectorAll('[disabled]')) {
    control.disabled = false;
  }
  showAddress({ announce: false });
  document.documentElement.dataset.ready = 'true';
}

main().catch((error) => fail(failureWords.stopped(error.message)));
