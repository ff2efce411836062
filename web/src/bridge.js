// The bridge to the page's first WebAssembly module, built from the
// program's C++: it compiles the module, reads the layout of the records
// the two share from the module itself, and hands the page plain objects,
// a part each for the table, the Paschalion and the drift. It touches no
// page, so that node can run it against the built module.
import { driftBridge } from './bridge-drift.js';
import { paschalionBridge } from './bridge-paschalion.js';
import { instantiate, moduleParts } from './bridge-records.js';
import { tableBridge } from './bridge-table.js';

export { parseLayout } from './bridge-records.js';

// The bridge over an instance's exports, once its walk is prepared.
export function bridgeOf(exports) {
  exports.prepareWalk();
  const parts = moduleParts(exports);
  return { ...tableBridge(parts), ...paschalionBridge(parts), ...driftBridge(parts) };
}

// The bridge to the module whose bytes are given deflated (a raw deflate
// stream) and in basE91, once it is compiled and its walk prepared; a
// failure of any step rejects.
export async function loadModule(text) {
  return bridgeOf(await instantiate(text));
}
