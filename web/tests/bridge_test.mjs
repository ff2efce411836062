// The page's bridge to the module, run in node against the built module: it
// reads the records the two share where the module's own layout says they
// stand, and a module whose layout lacks what the page reads stops the
// page at once. Every answer is held against the console's (its table, its
// Easter dates), not against a number typed here.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import zlib from 'node:zlib';

import { bridgeOf, loadModule, parseLayout } from '../src/bridge.js';
import { julianEasters, programTableText, site } from './browser.mjs';

const moduleBytes = fs.readFileSync(path.join(site, '..', 'web', 'first-easter-module.wasm'));

// A fresh instance's exports, with any of them replaced.
function moduleExports(replaced = {}) {
  const { exports } = new WebAssembly.Instance(new WebAssembly.Module(moduleBytes), {});
  return { ...exports, ...replaced(exports) };
}

describe('the bridge to the module', () => {
  const bridge = bridgeOf(moduleExports(() => ({})));

  test('reads tokens as the console converts them', () => {
    const { failure } = bridge;
    const cases = [
      ['2000', { value: 2000, errorPosition: 0, failure: failure.none, base: 10 }],
      ['+2000', { value: 2000, errorPosition: 0, failure: failure.none, base: 10 }],
      ['$7D0', { value: 2000, errorPosition: 0, failure: failure.none, base: 16 }],
      ['%11111010000', { value: 2000, errorPosition: 0, failure: failure.none, base: 2 }],
      ['$FFFFFFFF', { value: -1, errorPosition: 0, failure: failure.none, base: 16 }],
      ['-2147483648', { value: -2147483648, errorPosition: 0, failure: failure.none, base: 10 }],
      ['2147483648', { value: 0, errorPosition: 10, failure: failure.tooLarge, base: 10 }],
      ['2000abc', { value: 0, errorPosition: 5, failure: failure.notADigit, base: 10 }],
      // The last character is never skipped as a prefix: a lone '$' is a
      // digit, and not one of base 16.
      ['$', { value: 0, errorPosition: 1, failure: failure.notADigit, base: 16 }],
      ['-', { value: 0, errorPosition: 2, failure: failure.noDigits, base: 10 }],
    ];
    for (const [token, expected] of cases) {
      const parsed = bridge.parse(token);
      // A failed conversion's value is not the page's to read.
      const value = parsed.failure === failure.none ? parsed.value : 0;
      assert.deepEqual({ ...parsed, value }, expected, token);
    }
    assert.equal(new Set(Object.values(failure)).size, 4, 'four failures, each its own number');
  });

  test('lists Easters and draws tables as the console program\'s arithmetic gives them', () => {
    // 33809 holds two Easters, the first the Easter of Julian year 33808.
    for (const g of [2027, 33809, 33808]) {
      const expected = julianEasters(g - 130, g + 130).filter((easter) => easter.year === g)
        .map(({ julian, year, month, day }) => ({ julianYear: julian, year, month, day }));
      assert.deepEqual(bridge.yearEasters(g), expected, String(g));
    }
    assert.equal(bridge.yearEasters(33809).length, 2);
    bridge.fillTable(2000);
    assert.equal(bridge.tableText(), programTableText(2000));
    // 30 April after 1999: 2000, then each the walk's cell after the one
    // before; the first two are the tables' cells for 1999 and 2000.
    const following = bridge.following(1999, 30, 4, 3);
    assert.equal(following.length, 3);
    assert.deepEqual(following.slice(0, 2), [{ julianYear: 2000, year: 2000 }, { julianYear: 2062, year: 2062 }]);
    assert.ok(following[2].year > 2062);
  });

  test('a module whose layout lacks a field the page reads stops it, naming the field', () => {
    // The layout as the module writes it, with one name changed in place.
    const renamed = moduleExports((exports) => ({
      writeLayout() {
        const length = exports.writeLayout();
        const bytes = new Uint8Array(exports.memory.buffer, exports.layoutBytes(), length);
        const text = new TextDecoder().decode(bytes);
        bytes.set(new TextEncoder().encode(text.replace(' day:', ' dey:')));
        return length;
      },
    }));
    assert.throws(() => bridgeOf(renamed), /the module's layout has no YearEaster\.day/);
  });

  test('the module as the site carries it, deflated and in base64, loads and answers as the built file', async () => {
    const carried = zlib.deflateRawSync(moduleBytes, { level: 9 }).toString('base64');
    const loaded = await loadModule(carried);
    loaded.fillTable(1453);
    bridge.fillTable(1453);
    assert.equal(loaded.tableText(), programTableText(1453));
    assert.equal(loaded.tableText(), bridge.tableText());
    // Bytes that are no deflate stream reject.
    await assert.rejects(loadModule(moduleBytes.toString('base64')));
  });

  test('its layout names each record\'s fields within its size, none overlapping', () => {
    const exports = moduleExports(() => ({}));
    const layout = parseLayout(new TextDecoder().decode(
      new Uint8Array(exports.memory.buffer, exports.layoutBytes(), exports.writeLayout())));
    for (const name of ['ParsedToken', 'YearEaster', 'FollowingEaster']) {
      const { size, ...fields } = layout[name];
      const offsets = Object.values(fields).sort((a, b) => a - b);
      assert.deepEqual(offsets, Array.from({ length: size / 4 }, (_, i) => 4 * i), name);
    }
  });
});
