// The bridge to the page's first WebAssembly module, built from the
// program's C++: it compiles the module, reads the layout of the records
// the two share from the module itself, and hands the page plain objects.
// The first script carries the parts that the Pascha view and the year's
// field need (the year reader and the Paschalion); the table's and the
// drift's parts come with their views' scripts, which join them to the
// bridge (withTable, withDrift). It touches no page, so that node can run
// it against the built module.
import { driftBridge } from './bridge-drift.js';
import { paschalionBridge } from './bridge-paschalion.js';
import { instantiate, moduleParts } from './bridge-records.js';
import { tableBridge } from './bridge-table.js';
import { tokenBridge } from './bridge-token.js';

export { parseLayout } from './bridge-records.js';

// The first script's bridge over an instance's exports, once its walk is
// prepared; `parts` is what the views' parts are read from.
export function bridgeOf(exports) {
  exports.prepareWalk();
  const parts = moduleParts(exports);
  return { ...tokenBridge(parts), ...paschalionBridge(parts), parts };
}

// The bridge with the table's part joined (the table's script).
export function withTable(bridge) {
  return Object.assign(bridge, tableBridge(bridge.parts));
}

// The bridge with the drift's part joined (the drift's script).
export function withDrift(bridge) {
  return Object.assign(bridge, driftBridge(bridge.parts));
}

// The bridge with every part: what node's tests read.
export function wholeBridgeOf(exports) {
  return withDrift(withTable(bridgeOf(exports)));
}

// The bridge to the module whose bytes are given deflated (a raw deflate
// stream) and in basE91, once it is compiled and its walk prepared; a
// failure of any step rejects.
export async function loadModule(text) {
  return bridgeOf(await instantiate(text));
}
