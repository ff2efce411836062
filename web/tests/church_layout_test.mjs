// The church year's grids laid out whole, in every language: no word of a
// cell, a weekday's header or a month's caption broken across lines or
// standing out of its cell, on a phone 390 px wide and printed at a page's
// width; and a year the field cannot read shows no empty grid.
//
// A word is what lies between spaces (no-break spaces too) or after a
// hyphen or a slash, where a line may break; it is broken when its
// characters lie on more than one line box (its Range's client rects start
// at more than one height). The grids hyphenate nowhere, so any break
// inside a word counts, in every language. Chromium prints emulated print
// media; Firefox, whose driver here cannot emulate it, takes the page's
// print rules copied in as the screen's.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { browserName, launch, openPage, phone } from './browser.mjs';
import { kLanguages } from '../src/shared/language.js';

const kTested = process.env.FIRST_EASTER_LANGUAGES?.split(',') ?? Object.keys(kLanguages);

// A4's width less margins of 12 mm a side (about the browsers' own), in
// CSS pixels of 96 to the inch: the narrower of A4 and Letter.
const kPrintWidth = Math.floor(((210 - 2 * 12) / 25.4) * 96);

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Opens the church year's view of 2027 in a language and waits until it is
// drawn (and, printed, drawn for the print).
async function openChurch(code, options = {}, query = '') {
  const page = await openPage(browser, `?year=2027&view=church&lang=${code}${query}`, options);
  await page.waitForSelector('#church-year[data-year="2027"]');
  return page;
}

// In the page: every word of the grids that is broken across lines or
// stands out of its cell (its box beyond the cell's, by more than a
// pixel's rounding), as { word, cell, broken, out }.
function badWords() {
  const found = [];
  const boxes = document.querySelectorAll('#church-months :is(caption, th, td)');
  for (const box of boxes) {
    const edge = box.getBoundingClientRect();
    const walker = document.createTreeWalker(box, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      for (const match of node.data.matchAll(/[^\s\-‐/]+/gu)) {
        const range = document.createRange();
        range.setStart(node, match.index);
        range.setEnd(node, match.index + match[0].length);
        const rects = Array.from(range.getClientRects()).filter((rect) => rect.width > 0);
        if (rects.length === 0) {
          continue;
        }
        const tops = rects.map((rect) => rect.top);
        const lowest = Math.min(...rects.map((rect) => rect.height));
        const broken = Math.max(...tops) - Math.min(...tops) > lowest / 2;
        const out = rects.some((rect) => rect.left < edge.left - 1 || rect.right > edge.right + 1);
        if (broken || out) {
          found.push({ word: match[0], cell: box.textContent, broken, out });
        }
      }
    }
  }
  return { found, boxes: boxes.length };
}

// In the page: the print's rules applied as the screen's, for an engine
// whose driver cannot emulate print media (Firefox over WebDriver BiDi):
// every rule of the page's @media print blocks copied into a sheet of its
// own, after the page's.
function applyPrintRules() {
  const rules = [];
  for (const sheet of document.styleSheets) {
    for (const rule of sheet.cssRules) {
      if (rule instanceof CSSMediaRule && /\bprint\b/.test(rule.conditionText ?? rule.media.mediaText)) {
        rules.push(...Array.from(rule.cssRules, (inner) => inner.cssText));
      }
    }
  }
  const style = document.createElement('style');
  style.textContent = rules.join('\n');
  document.head.append(style);
  return rules.length;
}

describe('the church year\'s words whole', () => {
  for (const code of kTested) {
    test(`${code}: on a phone and printed, no word of the grids is broken or stands out of its cell`, async (t) => {
      const page = await openChurch(code, { viewport: phone });
      for (const media of ['screen', 'print']) {
        if (media === 'print') {
          await page.setViewport({ width: kPrintWidth, height: 1000 });
          // A window's scroll bar (Firefox's headless window keeps one)
          // takes no room on paper.
          const bar = await page.evaluate(() => window.innerWidth - document.documentElement.clientWidth);
          if (bar > 0) {
            await page.setViewport({ width: kPrintWidth + bar, height: 1000 });
          }
          if (browserName === 'firefox') {
            assert.ok(await page.evaluate(applyPrintRules) > 0, 'the print\'s rules');
          } else {
            await page.emulateMediaType('print');
          }
        }
        await page.waitForFunction(() => document.querySelectorAll('#church-months td[data-i]').length > 300);
        const { found, boxes } = await page.evaluate(badWords);
        assert.ok(boxes > 12 * 7 * 5, `${code} ${media}: ${boxes} cells`);
        assert.deepEqual(found, [], `${code} ${media}: ${found.length} words`);
        // Nothing in the grids hyphenates, and no month runs past the page,
        // on a phone (Firefox's headless window keeps a 12 px scroll bar
        // inside its 390 px) or printed.
        const { width, widest, hyphens } = await page.evaluate(() => ({
          width: document.documentElement.clientWidth,
          widest: Math.max(...Array.from(document.querySelectorAll('#church-months table'),
            (table) => table.getBoundingClientRect().right)),
          hyphens: getComputedStyle(document.querySelector('#church-months td')).hyphens,
        }));
        t.diagnostic(`${code} ${media}: the widest month ends at ${Math.round(widest)} of ${width} px`);
        assert.ok(widest <= width + 1, `${code} ${media}: a month ends at ${widest} of ${width} px`);
        assert.equal(hyphens, 'manual', `${code} ${media}`);
      }
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    });
  }
});

describe('the grids\' short names', () => {
  test('every language names every feast of the grids, and no other', async () => {
    const { churchWords } = await import('../src/church/church-words.js');
    const keys = Object.keys(churchWords.gridNames).sort();
    assert.deepEqual(keys, [...Object.keys(churchWords.movableDays), ...Object.keys(churchWords.fixedFeasts)].sort());
    for (const code of Object.keys(kLanguages).filter((language) => language !== 'en')) {
      const { gridNames } = await import(`../src/lang/${code}-grid.js`);
      assert.deepEqual(Object.keys(gridNames).sort(), keys, code);
      for (const [key, name] of Object.entries(gridNames)) {
        assert.ok(name.trim() !== '' && name === name.trim(), `${code} ${key}`);
      }
    }
  });
});

describe('a year the field cannot read', () => {
  test('shows the field\'s message and no empty grid or headings', async () => {
    for (const code of ['en', 'ar']) {
      const page = await openPage(browser, `?year=abc&view=church&lang=${code}`);
      await page.waitForFunction(() => document.getElementById('year-message').textContent !== '');
      const shown = await page.evaluate(() => {
        const view = document.getElementById('view-church');
        const seen = (element) => element.getClientRects().length > 0;
        return {
          view: seen(view),
          grids: seen(document.getElementById('church-months')),
          headings: Array.from(view.querySelectorAll('h3, caption, th'), seen).filter(Boolean).length,
          cells: Array.from(view.querySelectorAll('td'), seen).filter(Boolean).length,
          message: seen(document.getElementById('year-message')),
        };
      });
      assert.deepEqual(shown, { view: true, grids: false, headings: 0, cells: 0, message: true }, code);
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    }
  });
});
