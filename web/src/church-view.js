// The church year's view, a script of its own with the church year's
// module inside it: loaded when the view is first opened, or when another
// view asks for the church year (church.js).
import churchModuleText from 'first-easter-church-module.wasm';

import { loadChurchModule } from './bridge-church.js';
import { provideChurchBridge } from './church.js';
import { paschaChurchParts } from './pascha-church.js';
import { registerView } from './views.js';

const ready = loadChurchModule(churchModuleText);
provideChurchBridge(ready, paschaChurchParts);

registerView('church', () => ({
  // Drawn once the module has compiled.
  draw(year) {
    ready.then((bridge) => {
      document.getElementById('church-state').textContent = String(bridge.days(year, 'old')?.length ?? 0);
    });
  },
}));
