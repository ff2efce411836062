// The view of the years to keep, a script of its own: a range of years as
// CSV and iCalendar files.
import { showRange, startKeep } from './keep.js';
import { registerView } from './views.js';

registerView('keep', ({ bridge }) => {
  startKeep(bridge);
  return { showAddress: showRange };
});
