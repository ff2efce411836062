// The church calendar the page's feasts and fasts follow, Old or New, and
// the way to the church year's module, which comes with the church year's
// view: any view that needs it asks here, and its script loads once.
import { loadViewScript } from './views.js';

// The calendars, by the names the address and the module use.
export const kCalendars = ['old', 'new'];

let calendar = 'old';
let provide;
const provided = new Promise((resolve) => { provide = resolve; });
let makePaschaParts = null;

// The calendar chosen: 'old' (the Julian calendar) or 'new' (the Revised
// Julian).
export function churchCalendar() {
  return calendar;
}

// Chooses a calendar; any other name chooses the Old.
export function chooseChurchCalendar(name) {
  calendar = kCalendars.includes(name) ? name : 'old';
  return calendar;
}

// Called by the church year's script as it runs, with the promise of its
// module's bridge and what makes the Pascha view's part of the church year
// from it.
export function provideChurchBridge(bridge, paschaParts) {
  makePaschaParts = paschaParts;
  provide(bridge);
}

// The church year's bridge (bridge-church.js), its script loaded first;
// rejects when the script or its module cannot run.
export async function churchBridge() {
  await loadViewScript('church');
  return provided;
}

// The Pascha view's part of the church year (pascha-church.js), made over
// its bridge.
export async function churchPaschaParts() {
  const bridge = await churchBridge();
  return makePaschaParts(bridge);
}
