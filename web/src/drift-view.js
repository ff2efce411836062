// The drift's view, a script of its own: the two charts of Pascha's drift.
import { drawCharts, startCharts } from './charts.js';
import { registerView } from './views.js';

registerView('drift', ({ bridge }) => {
  startCharts(bridge);
  return { draw: drawCharts };
});
