// The table's view, a script of its own: the table of first years with its
// sliders, its copies, a cell's words and a date's next years.
import { withTable } from '../bridge/bridge.js';
import { clearCopy, renewCopy, startCopy } from './copy.js';
import { showAddressDate, startDates } from './dates.js';
import {
  clearTable, describeCell, drawTable, makeCells, markTable, onCellKey, shownYear, showOutside,
} from './table.js';
import { registerView } from '../shared/views.js';
import { kFineReach } from '../shared/words.js';

const slider = document.getElementById('year-slider');
const fine = document.getElementById('year-fine');

registerView('table', ({ bridge: firstBridge, changeYear, stepKey }) => {
  const bridge = withTable(firstBridge);
  const first = bridge.firstSoundStartYear;
  const last = bridge.lastSoundStartYear;

  // The fine slider's window: kFineReach years either side of the year,
  // within the table's start years.
  function centreFine(year) {
    const centre = Math.min(Math.max(year, first), last);
    const low = Math.max(centre - kFineReach, first);
    const high = Math.min(centre + kFineReach, last);
    fine.min = String(low);
    fine.max = String(high);
    fine.value = String(centre);
    document.getElementById('year-fine-min').textContent = String(low);
    document.getElementById('year-fine-max').textContent = String(high);
  }

  makeCells(bridge);
  startCopy(bridge);
  startDates(bridge);
  slider.min = String(first);
  slider.max = String(last);
  // The control being dragged keeps its own value.
  let dragged = null;
  for (const control of [slider, fine]) {
    control.addEventListener('input', () => {
      dragged = control;
      changeYear(control.value);
      dragged = null;
    });
    // Released: the fine slider's window centres on the year.
    control.addEventListener('change', () => centreFine(Number(control.value)));
    control.addEventListener('keydown', (event) => stepKey(event, true, { first, last }));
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

  return {
    // The table of a year, or where no walk starts from it, why not.
    draw(year) {
      if (year !== shownYear()) {
        clearCopy();
      }
      if (year < first || year > last) {
        clearTable();
        showOutside(year);
      } else {
        drawTable(year);
      }
      if (dragged !== slider) {
        slider.value = String(Math.min(Math.max(year, first), last));
      }
      if (dragged !== fine) {
        centreFine(year);
      }
    },
    mark(current) {
      markTable(current);
      renewCopy();
    },
    showAddress(address) {
      showAddressDate(address.date);
    },
  };
});
