// The view of the years to keep, a script of its own: a range of years as
// CSV and iCalendar files, the church year's on the calendar chosen.
import { showChurchYear, showRange, startKeep } from './keep.js';
import { registerView } from '../shared/views.js';

registerView('keep', ({ bridge }) => {
  startKeep(bridge);
  return { draw: showChurchYear, showAddress: showRange };
});
