// The drift's view, a script of its own: the two charts of Pascha's drift.
import { withDrift } from '../bridge/bridge.js';
import { drawCharts, startCharts } from './charts.js';
import { registerView } from '../shared/views.js';

registerView('drift', ({ bridge }) => {
  startCharts(withDrift(bridge));
  return { draw: drawCharts };
});
