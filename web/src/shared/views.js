// The page's views, one part of it each, reached by the navigation bar:
// Pascha and its feasts (in the first script), a day of the church year,
// the table of first years, the drift charts, the church year and the years
// to keep (each a script of its own, loaded when its view is first opened;
// the day comes in the church year's, whose module it reads). A view's
// script registers it here with registerView; this module shows one view at
// a time and keeps each drawn for the field's year while it is shown.
//
// A view is { draw(year), mark(current), showAddress(address, year) }, each
// optional: draw shows a year the field holds, mark says whether what it
// shows is still the field's year, showAddress takes what the address
// names for it (a date's dialog, a range).

// The views in the order of the bar, with the script that holds each one
// not in the first script, where another view's entry module brings it
// into that script, that view, and the stylesheet that loads with the
// script, if it has one of its own.
export const kViews = {
  pascha: { file: null },
  day: { file: 'first-easter-church.js', entry: 'church', style: 'first-easter-church.css' },
  table: { file: 'first-easter-table.js' },
  drift: { file: 'first-easter-drift.js' },
  church: { file: 'first-easter-church.js', style: 'first-easter-church.css' },
  keep: { file: 'first-easter-keep.js' },
};
export const kFirstView = 'pascha';

const makers = {};   // view name: what makes it, until the views start
const views = {};    // view name: the view, once made
const loading = {};  // script file: the promise of it while it loads
const drawn = {};    // view name: the year it last drew
let context = null;  // what the views are made with (see startViews)
let shown = null;    // the name of the view on screen
let year = null;     // the field's last year, or null before the first
let current = false; // whether the field holds that year

// Registers a view: make(context) makes it once the views have started.
// Called by each view's script as it runs.
export function registerView(name, make) {
  if (context === null) {
    makers[name] = make;
  } else {
    makeView(name, make);
  }
}

// Makes a view and turns its controls on, which stay off until its script
// runs; those whose use depends on what is shown (a copy, a download) are
// set again as it is shown.
function makeView(name, make) {
  views[name] = make(context);
  for (const control of document.querySelectorAll(`.view[data-view="${name}"] [disabled]`)) {
    control.disabled = false;
  }
}

// Starts the views with what they share: { bridge, changeYear, ... }.
export function startViews(shared) {
  context = shared;
  for (const [name, make] of Object.entries(makers)) {
    makeView(name, make);
  }
}

// Adds an element that loads a file of the site (a script, a stylesheet)
// to the head: resolves once it has loaded, rejects if it did not.
function loadElement(tag, attributes) {
  return new Promise((resolve, reject) => {
    const element = Object.assign(document.createElement(tag), attributes);
    element.addEventListener('load', () => resolve());
    element.addEventListener('error', () => reject(new Error(`${attributes.src ?? attributes.href} did not load`)));
    document.head.append(element);
  });
}

// Loads a view's script once, as a classic script beside the page's own:
// that works from a file:// address and under a policy of script-src
// 'self', where a module script or import() would not; its stylesheet
// beside it. Resolves once the script has run and registered its view, and
// the stylesheet has loaded.
function loadScript(name) {
  const { file, style } = kViews[name];
  loading[file] ??= Promise.all([
    loadElement('script', { src: file }),
    style === undefined ? null : loadElement('link', { rel: 'stylesheet', href: style }),
  ]);
  return loading[file].then(() => {
    if (makers[name] === undefined && views[name] === undefined) {
      throw new Error(`${file} did not register its view`);
    }
  });
}

// Starts loading the script of the view the page opens on, while the
// module compiles; a name that is no view's, or the first view, loads
// nothing.
export function preloadView(name) {
  if (kViews[name]?.file) {
    loadScript(name).catch(() => {});
  }
}

// Loads a view's script, once, for what else it brings (the church year's
// module); resolves once it has run.
export function loadViewScript(name) {
  return kViews[name]?.file ? loadScript(name) : Promise.resolve();
}

// The named view, its script loaded first where it has one of its own.
async function load(name) {
  if (views[name] === undefined && kViews[name].file !== null) {
    await loadScript(name);
  }
  return views[name];
}

// Draws a view for the field's year, or the last year it held, where the
// view has not drawn that year yet; and marks whether it is the field's.
function renew(name) {
  const view = views[name];
  if (view === undefined) {
    return;
  }
  if (year !== null && drawn[name] !== year) {
    drawn[name] = year;
    view.draw?.(year);
  }
  view.mark?.(current);
}

// The view on screen.
export function shownView() {
  return shown;
}

// Shows the named view, loading its script the first time, and marks it in
// the bar; resolves once it is drawn.
export async function showView(name) {
  const view = kViews[name] === undefined ? kFirstView : name;
  shown = view;
  for (const element of document.querySelectorAll('.view')) {
    element.hidden = element.dataset.view !== view;
  }
  for (const link of document.querySelectorAll('nav a[data-view]')) {
    if (link.dataset.view === view) {
      link.setAttribute('aria-current', 'page');
    } else {
      link.removeAttribute('aria-current');
    }
  }
  document.documentElement.dataset.view = view;
  await load(view);
  // Another view may have been chosen while this one loaded.
  if (shown === view) {
    renew(view);
  }
  return views[view];
}

// Draws every view anew when next shown, and the view on screen now: what
// they show follows a choice other than the year (the church calendar).
export function redrawViews() {
  for (const name of Object.keys(drawn)) {
    delete drawn[name];
  }
  if (shown !== null) {
    renew(shown);
  }
}

// Shows the field's year (or that it holds none) in the view on screen;
// the others follow when they are shown.
export function showYear(newYear, isCurrent) {
  if (isCurrent) {
    year = newYear;
  }
  current = isCurrent;
  if (shown !== null) {
    renew(shown);
  }
}
