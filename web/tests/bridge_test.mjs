// The page's bridge to the module, run in node against the built module: it
// reads the records the two share where the module's own layout says they
// stand, and a module whose layout lacks what the page reads stops the
// page at once. Every answer is held against the console's (its table, its
// Easter dates), not against a number typed here.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import zlib from 'node:zlib';

import { base91Bytes, base91Text } from '../src/bridge/base91.js';
import { loadModule, parseLayout, wholeBridgeOf, withTable } from '../src/bridge/bridge.js';
import { churchBridgeOf, loadChurchModule } from '../src/bridge/bridge-church.js';
import {
  julianEasters, paschalionProgram, paschalionRange, programTableText, site,
} from './browser.mjs';

const moduleBytes = fs.readFileSync(path.join(site, '..', 'web', 'first-easter-module.wasm'));
const churchModuleBytes = fs.readFileSync(path.join(site, '..', 'web', 'first-easter-church-module.wasm'));

// A fresh instance's exports, with any of them replaced.
function moduleExports(replaced = {}) {
  const { exports } = new WebAssembly.Instance(new WebAssembly.Module(moduleBytes), {});
  return { ...exports, ...replaced(exports) };
}

describe('the bridge to the module', () => {
  const bridge = wholeBridgeOf(moduleExports(() => ({})));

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

  test('counts the drift charts\' dates and cuts their years into columns', () => {
    // The module's limits, from its layout.
    const exports = moduleExports(() => ({}));
    const { Drift: drift } = parseLayout(new TextDecoder().decode(
      new Uint8Array(exports.memory.buffer, exports.layoutBytes(), exports.writeLayout())));
    // One computus cycle's Paschas on 22 March to 25 April: the published
    // counts (OEIS A375027).
    const cycleCounts = [4, 8, 8, 12, 16, 16, 20, 16, 16, 20, 16, 16, 20, 16, 20, 20, 16, 20, 16, 16, 20, 16, 16, 20,
      16, 20, 16, 16, 20, 16, 12, 12, 8, 8, 4];
    const sum = (counts) => counts.reduce((total, count) => total + count, 0);
    for (const first of [2027, -100000]) {
      const counts = bridge.paschaDateCounts(first, 532);
      assert.deepEqual(Array.from(counts.julian), cycleCounts, String(first));
      assert.equal(counts.gregorian.length, 366);
      assert.equal(sum(counts.gregorian), 532, String(first));
    }
    // The answers are copies: a later count, of other dates, leaves them.
    const early = bridge.paschaDateCounts(2027, 532);
    const late = bridge.paschaDateCounts(33600, 1000);
    assert.equal(sum(late.gregorian), 1000);
    assert.notDeepEqual(late.gregorian, early.gregorian);
    assert.deepEqual(early, bridge.paschaDateCounts(2027, 532));
    for (const [first, years] of [[2027, 0], [2027, drift.mostCountedYears + 1]]) {
      assert.equal(bridge.paschaDateCounts(first, years), null, `${first}, ${years}`);
    }

    // A column for each of fewer years than columns.
    for (const [columns, written] of [[100, 100], [1000, 532], [1, 1]]) {
      const bands = bridge.paschaBands(2000, 2531, columns);
      assert.equal(bands.length, written, String(columns));
      for (const { first, last } of bands) {
        assert.ok(first >= 0 && first <= 365 && last >= 0 && last <= 365, `${first} to ${last}`);
      }
      // The columns' years follow on from 2000 to 2531, none left out.
      assert.equal(bands[0].fromYear, 2000);
      assert.equal(bands.at(-1).toYear, 2531);
      bands.slice(1).forEach((band, i) => assert.equal(band.fromYear, bands[i].toYear + 1, String(columns)));
    }
    const [year] = bridge.paschaBands(2027, 2027, 5);
    assert.equal(year.first, year.last);
    // Columns of more years than every date needs hold the whole year.
    const whole = bridge.paschaBands(0, bridge.mostColumns * drift.yearsReachingEveryDate - 1, bridge.mostColumns);
    assert.equal(whole.length, bridge.mostColumns);
    assert.deepEqual(new Set(whole.map(({ first, last }) => `${first} to ${last}`)), new Set(['0 to 365']));
    for (const [first, last, columns] of [[2000, 2100, 0], [2000, 2100, bridge.mostColumns + 1], [2100, 2000, 1]]) {
      assert.equal(bridge.paschaBands(first, last, columns), null, `${first} to ${last} in ${columns}`);
    }
  });

  test('the year chart\'s kept bands are the same as the bands asked afresh, step after step', () => {
    // Steps of the year through 100,000 years round 33809, where columns
    // run through the year's end, with other bands asked between them as
    // the chart asks for its summary and its year's mark.
    for (const step of [0, 1, 2, 1, 40, 39]) {
      const first = 33809 - 50000 + step;
      const kept = bridge.chartBands(first, first + 99999, 900);
      assert.deepEqual(kept, bridge.paschaBands(first, first + 99999, 900), `from ${first}`);
      bridge.paschaBands(first, first + 99999, 1);
    }
    assert.equal(bridge.chartBands(2000, 1999, 900), null);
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
    assert.throws(() => wholeBridgeOf(renamed), /the module's layout has no YearEaster\.day/);
  });

  test('basE91 gives back every byte, whatever the length', () => {
    for (let length = 0; length <= 64; length += 1) {
      const bytes = crypto.randomBytes(length);
      const text = base91Text(bytes);
      assert.match(text, /^[^'\\\s]*$/, 'no quote, backslash or space');
      assert.deepEqual(Buffer.from(base91Bytes(text)), bytes, `${length} bytes`);
    }
    const all = Uint8Array.from({ length: 4096 }, (_, i) => (i * 37 + (i >> 8)) & 255);
    assert.deepEqual(base91Bytes(base91Text(all)), all);
  });

  test('the module as the site carries it, deflated and in basE91, loads and answers as the built file', async () => {
    const carried = base91Text(zlib.deflateRawSync(moduleBytes, { level: 9 }));
    const loaded = withTable(await loadModule(carried));
    loaded.fillTable(1453);
    bridge.fillTable(1453);
    assert.equal(loaded.tableText(), programTableText(1453));
    assert.equal(loaded.tableText(), bridge.tableText());
    // Bytes that are no deflate stream reject.
    await assert.rejects(loadModule(base91Text(moduleBytes)));
  });

  test('its layout names each record\'s fields within its size, none overlapping', () => {
    const exports = moduleExports(() => ({}));
    const layout = parseLayout(new TextDecoder().decode(
      new Uint8Array(exports.memory.buffer, exports.layoutBytes(), exports.writeLayout())));
    for (const name of ['ParsedToken', 'YearEaster', 'FollowingEaster', 'BandColumn']) {
      const { size, ...fields } = layout[name];
      const offsets = Object.values(fields).sort((a, b) => a - b);
      assert.deepEqual(offsets, Array.from({ length: size / 4 }, (_, i) => 4 * i), name);
    }
  });
});

// The church year's days as the program's own C++ gives them, built for
// this machine: { 'Y-M-D': [numbers] } in the order the tool prints them.
function nativeChurchDays(calendar, first, last) {
  const output = execFileSync(paschalionProgram, [`church-${calendar}`, String(first), String(last)],
    { encoding: 'ascii', maxBuffer: 1 << 26 });
  return output.trim().split('\n').map((line) => line.split(' ').map(Number));
}

describe('the bridge to the church year\'s module', () => {
  const church = churchBridgeOf(new WebAssembly.Instance(new WebAssembly.Module(churchModuleBytes), {}).exports);
  const dayFields = ['year', 'month', 'day', 'julianYear', 'julianMonth', 'julianDay', 'churchYear', 'churchMonth',
    'churchDay', 'weekday', 'movableDays', 'fixedFeasts', 'fast', 'tone', 'eothinon', 'sundayAfterPentecost'];

  test('reads every day of a year as the program\'s C++ keeps it, on both calendars', () => {
    const years = [2024, 2027, 1000, -500, 33809, church.firstCivilYear, church.lastCivilYear];
    for (const calendar of ['old', 'new']) {
      for (const g of years) {
        const native = nativeChurchDays(calendar, g, g);
        const days = church.days(g, calendar);
        assert.equal(days.length, native.length, `${calendar} ${g}`);
        days.forEach((day, i) => {
          assert.deepEqual(dayFields.map((field) => day[field]), native[i], `${calendar} ${g}, day ${i}`);
        });
      }
      assert.equal(church.days(church.firstCivilYear - 1, calendar), null);
      assert.equal(church.days(church.lastCivilYear + 1, calendar), null);
    }
    assert.throws(() => church.days(2027, 'gregorian'), /no church is named gregorian/);
  });

  test('a church keeps its calendar\'s days but for its own: its day of the departed and its Protection', () => {
    const bit = (names, name) => 1 << Number(Object.keys(names).find((number) => names[number] === name));
    const radonitsa = bit(church.movableDayNames, 'radonitsa');
    const monday = bit(church.movableDayNames, 'departedMonday');
    const protection = bit(church.fixedFeastNames, 'protection');
    const cases = [
      // church, its generic calendar, the bits it adds and takes away.
      { code: 'russia', generic: 'old', added: 0, taken: 0 },
      { code: 'serbia', generic: 'old', added: monday, taken: radonitsa },
      { code: 'romania', generic: 'new', added: monday, taken: radonitsa },
      { code: 'antioch', generic: 'new', added: 0, taken: radonitsa },
      { code: 'greece', generic: 'new', added: 0, taken: radonitsa },
    ];
    for (const { code, generic, added, taken } of cases) {
      assert.equal(church.practice(code).calendar, generic, code);
      const own = church.days(2027, code);
      church.days(2027, generic).forEach((day, i) => {
        const ownDay = own[i];
        let movable = (day.movableDays & ~taken);
        // The Monday after Thomas Sunday: 8 days after Pascha, 2 May 2027.
        if (day.month === 5 && day.day === 10) {
          movable |= added;
        }
        let fixed = day.fixedFeasts;
        if (code === 'greece') {
          fixed = (fixed & ~protection) | (day.month === 10 && day.day === 28 ? protection : 0);
        }
        assert.deepEqual([ownDay.movableDays, ownDay.fixedFeasts], [movable, fixed], `${code} ${day.month}-${day.day}`);
        assert.deepEqual({ ...ownDay, movableDays: 0, fixedFeasts: 0 }, { ...day, movableDays: 0, fixedFeasts: 0 });
      });
    }
    assert.deepEqual(church.practice('greece'),
      { calendar: 'new', usage: 'greek', departed: 'none', protection: { month: 10, day: 28 }, sundays: 'gospelSeries' });
    assert.deepEqual(church.churches.slice(0, 3), ['old', 'new', 'russia']);
  });

  test('lists a year\'s movable days, fixed feasts and stretches on the days its days name', () => {
    for (const calendar of ['old', 'new']) {
      for (const g of [2027, 2024, 33809]) {
        const days = church.days(g, calendar);
        const dayOf = (year, month, day) => days.find((d) => d.year === year && d.month === month && d.day === day);
        // Each fixed feast lies on a day whose bits name it, in order.
        const feasts = church.fixedFeasts(g, calendar);
        assert.ok(feasts.length >= 13, `${calendar} ${g}`);
        for (const feast of feasts) {
          assert.ok(dayOf(feast.year, feast.month, feast.day).fixedFeasts & (1 << feast.feast),
            `${church.fixedFeastNames[feast.feast]} ${calendar} ${g}`);
        }
        // The stretches' days within the year have their fasts.
        for (const period of church.periods(g, calendar).filter(({ days: count }) => count > 0)) {
          const first = dayOf(period.firstYear, period.firstMonth, period.firstDay);
          if (first !== undefined) {
            assert.equal(first.weekday, period.firstWeekday);
          }
        }
      }
    }
    // The movable days of Pascha 2027 agree with the Paschalion's own list:
    // Pascha and the twelve feasts, by their names.
    const [line] = paschalionRange(2027, 2027);
    const movable = church.movableDays(2027);
    const names = church.movableDayNames;
    assert.equal(movable.length, Object.keys(names).length);
    assert.equal(names[0], 'pascha');
    const [pascha] = movable;
    assert.deepEqual({ year: pascha.year, month: pascha.month, day: pascha.day }, line.pascha);
    // The twelve feasts follow Pascha among the movable days, in the
    // Paschalion's order.
    line.feasts.forEach((feast, f) => {
      const { year, month, day } = movable[1 + f];
      assert.deepEqual({ year, month, day }, feast, names[1 + f]);
    });
    assert.deepEqual(movable.map((day) => day.daysFromPascha).sort((a, b) => a - b).slice(0, 3), [-70, -63, -57]);
  });

  test('gives the figures and Kyriopascha of a year', () => {
    assert.deepEqual(church.figures(2027), {
      yearFromCreation: 7535, indiction: 5, solarCycle: 3, vrutseleto: 3, lunarCycle: 11, foundation: 4, epact: 17,
      keyOfBoundaries: 29, vrutseletoLetter: 'Г', keyLetter: 'Ъ',
    });
    assert.equal(church.figures(church.lastJulianYear + 1), null);
    assert.deepEqual(church.kyriopascha(2027, 3, 'old'), [2075, 2086, 2159]);
    assert.ok(church.isKyriopascha(2075, 'old'));
    assert.ok(!church.isKyriopascha(2075, 'new'));
    // On the New Calendar the next is tens of thousands of years away, and
    // none lies within a short reach of the last.
    const [next] = church.kyriopascha(2027, 1, 'new');
    assert.ok(next > 40000 && next - 2027 <= church.kyriopaschaReach, String(next));
  });

  test('the module as the site carries it loads, and its layout names every field once', async () => {
    const loaded = await loadChurchModule(base91Text(zlib.deflateRawSync(churchModuleBytes, { level: 9 })));
    assert.deepEqual(loaded.days(2027, 'new'), church.days(2027, 'new'));
    const exports = new WebAssembly.Instance(new WebAssembly.Module(churchModuleBytes), {}).exports;
    const layout = parseLayout(new TextDecoder().decode(
      new Uint8Array(exports.memory.buffer, exports.layoutBytes(), exports.writeLayout())));
    for (const name of ['ChurchDayRecord', 'ChurchPeriodRecord', 'FixedFeastRecord', 'PaschalDayRecord',
      'FiguresRecord']) {
      const { size, ...fields } = layout[name];
      const offsets = Object.values(fields).sort((a, b) => a - b);
      assert.deepEqual(offsets, Array.from({ length: size / 4 }, (_, i) => 4 * i), name);
    }
  });
});
