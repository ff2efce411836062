// The church whose year the page's feasts, fasts and readings follow, and
// the way to the church year's module, which comes with the church year's
// view: any view that needs it asks here, and its script loads once.
import { loadViewScript } from './views.js';

// The churches, by the codes the address and the module use: first the
// generic Old and New Calendar, then each church in its own practice.
export const kChurches = [
  'old', 'new', 'russia', 'serbia', 'georgia', 'jerusalem', 'constantinople', 'alexandria', 'antioch', 'greece',
  'cyprus', 'romania', 'bulgaria', 'albania', 'oca', 'ukraine',
];

// The church of a page's language where one church speaks it; English and
// Ukrainian keep the generic Old Calendar.
const kLanguageChurches = {
  ru: 'russia', sr: 'serbia', ka: 'georgia', el: 'greece', ro: 'romania', bg: 'bulgaria', ar: 'antioch',
};

let church = 'old';
let provide;
const provided = new Promise((resolve) => { provide = resolve; });
let makePaschaParts = null;

// The church chosen, by its code.
export function chosenChurch() {
  return church;
}

// The church a page in language `lang` shows when its address names none.
export function defaultChurch(lang) {
  return kLanguageChurches[lang] ?? 'old';
}

// Whether an address's `church` names one of the churches, and its
// `calendar` the generic Old or New Calendar, read in any case.
export function isChurchCode(text) {
  return kChurches.includes(text.toLowerCase());
}
export function isCalendarName(text) {
  return ['old', 'new'].includes(text.toLowerCase());
}

// The church an address's `church` and `calendar` name, read in any case:
// the church, else the generic calendar, else null.
export function churchOfAddress(churchCode, calendarName) {
  if (churchCode !== null && isChurchCode(churchCode)) {
    return churchCode.toLowerCase();
  }
  return calendarName !== null && isCalendarName(calendarName) ? calendarName.toLowerCase() : null;
}

// Chooses a church by its code; any other code chooses the generic Old
// Calendar.
export function chooseChurch(code) {
  church = kChurches.includes(code) ? code : 'old';
  return church;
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
