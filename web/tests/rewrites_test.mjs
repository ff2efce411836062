// A step of the year rewrites in each view only what it changes: no text,
// text node or attribute is written with what it already holds, which would
// make the browser lay out and repaint it for nothing. And the tables the
// views make have their caption and a header row naming their columns.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  fill, launch, moduleBridge, openPage, waitForState,
} from './browser.mjs';
import { churchFeastWords, churchWords } from '../src/church/church-words.js';
import { feastWords } from '../src/shared/words.js';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Starts keeping every change within an element: for each, where it was,
// and what it held before and after (an attribute's value, a text node's
// text, or the nodes taken out and put in, as markup).
function watch(selector) {
  const serialized = (nodes) => Array.from(nodes, (node) => (node.nodeType === Node.ELEMENT_NODE ? node.outerHTML : node.data))
    .join('');
  const where = (node) => {
    const element = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    return element.id !== '' ? `#${element.id}`
      : `${element.closest('[id]')?.id} ${element.tagName} ${element.getAttribute('class') ?? ''}`;
  };
  window.rewrites = [];
  const kept = (records) => window.rewrites.push(...records.map((record) => {
    if (record.type === 'attributes') {
      return {
        where: `${where(record.target)} [${record.attributeName}]`,
        before: record.oldValue,
        after: record.target.getAttribute(record.attributeName),
      };
    }
    if (record.type === 'characterData') {
      return { where: where(record.target), before: record.oldValue, after: record.target.data };
    }
    return { where: where(record.target), before: serialized(record.removedNodes), after: serialized(record.addedNodes) };
  }));
  window.rewriteObserver = new MutationObserver(kept);
  window.rewriteObserver.observe(document.querySelector(selector), {
    subtree: true, childList: true, characterData: true, characterDataOldValue: true, attributes: true, attributeOldValue: true,
  });
  window.takeRewrites = () => {
    kept(window.rewriteObserver.takeRecords());
    window.rewriteObserver.disconnect();
    return window.rewrites;
  };
}

// Each view, opened on 2027 and stepped to 2028: what it watches, what shows
// that it has drawn a year (run in the page with the year), and an element
// that the step must rewrite.
const kViews = [
  {
    view: 'pascha',
    watched: '#view-pascha',
    // With the church year's part, which comes after the first drawing.
    drawn: (year) => document.getElementById('easters-title').textContent.endsWith(year) &&
      document.getElementById('fixed-feasts-caption').textContent.includes(year),
    changed: '#easters-title',
  },
  {
    view: 'table',
    watched: '#view-table',
    drawn: (year) => document.getElementById('caption').textContent.endsWith(year),
    changed: '#caption',
  },
  {
    view: 'drift',
    watched: '#view-drift',
    drawn: (year) => Array.from(document.querySelectorAll('.chart svg')).every((svg) => svg.dataset.year === year),
    changed: '#drift-summary',
  },
  {
    view: 'church',
    watched: '#view-church',
    drawn: (year) => document.getElementById('church-year').dataset.year === year,
    changed: '#church-figures',
  },
];

describe('a step of the year', () => {
  for (const { view, watched, drawn, changed } of kViews) {
    test(`in the ${view} view writes only what changes`, async () => {
      const page = await openPage(browser, `?year=2027&view=${view}`);
      await waitForState(page, `${view} drawn for 2027`, drawn, '2027');
      await page.evaluate(watch, watched);
      await fill(page, '#year', '2028');
      await waitForState(page, `${view} drawn for 2028`, drawn, '2028');
      // What a frame after the drawing may still write.
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const rewrites = await page.evaluate(() => window.takeRewrites());
      assert.ok(rewrites.some(({ where }) => where === changed), `${view}: ${changed} is rewritten`);
      assert.deepEqual(rewrites.filter(({ before: was, after: is }) => was === is), [], `${view}: written as they were`);
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    });
  }
});

// Each table a view makes, as a reader's tools read it: its caption, the
// header cells naming its columns, and for each body row the header cell
// naming it (null where the row has none) and its number of cells.
function tablesOf(selector) {
  return Array.from(document.querySelectorAll(selector), (table) => ({
    caption: table.caption?.textContent ?? null,
    columns: Array.from(table.tHead?.rows ?? [], (row) => Array.from(row.cells,
      (cell) => (cell.tagName === 'TH' && cell.scope === 'col' ? cell.textContent : `not a column's header: ${cell.outerHTML}`))),
    rows: Array.from(table.tBodies[0]?.rows ?? [], (row) => ({
      header: row.cells[0].tagName === 'TH' && row.cells[0].scope === 'row' ? row.cells[0].textContent.trim() : null,
      cells: row.cells.length,
    })),
  }));
}

describe('the tables the views make', () => {
  test('the feasts of each Pascha and the fixed feasts: a caption, the columns named, each row named by its feast', async () => {
    // A year of one Pascha, and one of two.
    const bridge = await moduleBridge();
    const cases = [2027, 33809].map((year) => [year, bridge.paschas(year).length]);
    assert.deepEqual(cases.map(([, paschas]) => paschas), [1, 2]);
    for (const [year, paschas] of cases) {
      const page = await openPage(browser, `?year=${year}`);
      await waitForState(page, 'the fixed feasts', (y) => document.getElementById('fixed-feasts-caption').textContent.includes(y),
        String(year));
      const feasts = await page.evaluate(tablesOf, '#feast-tables table');
      assert.equal(feasts.length, paschas, `${year}`);
      const fixed = await page.evaluate(tablesOf, '#fixed-feasts table');
      for (const [tables, headers] of [[feasts, feastWords.headers], [fixed, churchFeastWords.fixedHeaders]]) {
        for (const table of tables) {
          assert.match(table.caption, new RegExp(`${year}`), `${year}: its caption`);
          assert.deepEqual(table.columns, [headers], `${year}: its header row`);
          assert.ok(table.rows.length >= 10, `${year}: ${table.rows.length} rows`);
          for (const row of table.rows) {
            assert.ok(row.header !== null && row.header !== '', `${year}: a row named ${row.header}`);
            assert.equal(row.cells, headers.length, `${year}: ${row.header}`);
          }
        }
      }
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    }
  });

  test('the church year\'s months: a caption, the weekdays named', async () => {
    const page = await openPage(browser, '?year=2027&view=church');
    await waitForState(page, 'the church year drawn', () => document.getElementById('church-year').dataset.year === '2027');
    const months = await page.evaluate(tablesOf, '#church-months table');
    assert.equal(months.length, 12);
    months.forEach((month, m) => {
      assert.match(month.caption, / 2027$/, `month ${m + 1}`);
      assert.deepEqual(month.columns, [churchWords.weekdays], `month ${m + 1}`);
    });
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});
