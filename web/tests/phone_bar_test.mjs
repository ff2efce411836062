// The page's top on the smallest phones, in every language: the bar of
// views shows every view's link whole on the screen (they wrap into rows),
// each link a thumb's height, the current one among them, in every view;
// Pascha's date stays on the first screen of 320 x 568; and the range of
// years to keep, "From [2027] to [2126]", stays one line.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, openPage, pageUrl, phone } from './browser.mjs';
import { kViews } from '../src/shared/views.js';
import { kLanguages } from '../src/shared/language.js';

// The smallest phone the page is laid out for, and a common one.
const kSmall = { ...phone, width: 320, height: 568 };
const kCommon = phone;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Opens an address on a page already open, and waits until it is drawn.
async function goTo(page, query) {
  await page.goto(pageUrl(query));
  await page.waitForSelector('html[data-ready="true"]');
}

// The bar's links as the page lays them out with the window at the top:
// each link's view, box and whether it is whole (its text not cut, nothing
// over it at its middle), as the screen shows it; the current link's
// view; the screen's width and height.
function barLayout() {
  window.scrollTo(0, 0);
  // What the screen shows: the visual viewport, which a phone widens (and
  // zooms out) to hold a page wider than it.
  const { offsetLeft, offsetTop, width, height } = window.visualViewport;
  const links = Array.from(document.querySelectorAll('nav a[data-view]'), (link) => {
    const box = link.getBoundingClientRect();
    const middle = document.elementFromPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    return {
      view: link.dataset.view,
      text: link.textContent,
      left: box.left - offsetLeft,
      right: box.right - offsetLeft,
      top: box.top - offsetTop,
      bottom: box.bottom - offsetTop,
      height: box.height,
      cut: link.scrollWidth > link.clientWidth + 1,
      seen: middle !== null && link.contains(middle),
    };
  });
  return {
    links,
    current: document.querySelector('nav a[aria-current="page"]')?.dataset.view ?? null,
    width,
    height,
  };
}

// Why a link is not wholly on the first screen, or null.
function offScreen(link, { width, height }) {
  if (link.left < 0 || link.right > width + 0.5 || link.top < 0 || link.bottom > height) {
    return `${link.view} ("${link.text}") at ${link.left}..${link.right} x ${link.top}..${link.bottom} in ${width} x ${height}`;
  }
  if (link.cut || !link.seen) {
    return `${link.view} ("${link.text}") ${link.cut ? 'cut' : 'covered'}`;
  }
  return null;
}

describe('the bar of views on a phone of 320 px', () => {
  for (const code of Object.keys(kLanguages)) {
    test(`${code}: in every view every view's link is whole on the first screen, the current one marked, each a thumb high`, async () => {
      const page = await openPage(browser, `?lang=${code}&year=2027`, { viewport: kSmall });
      for (const view of Object.keys(kViews)) {
        await goTo(page, `?lang=${code}&year=2027&view=${view}`);
        const layout = await page.evaluate(barLayout);
        assert.equal(layout.current, view, `${code}, ${view}: the current link`);
        assert.deepEqual(layout.links.map((link) => link.view), Object.keys(kViews), `${code}, ${view}: the links`);
        assert.deepEqual(layout.links.map((link) => offScreen(link, layout)).filter((why) => why !== null), [],
          `${code}, ${view}: links off the first screen`);
        for (const link of layout.links) {
          assert.ok(link.height >= 44, `${code}, ${view}: ${link.view}'s link is ${link.height} px high`);
        }
      }
      // A link chosen from the bar goes to its view, and is then the current one.
      for (const view of ['keep', 'church', 'pascha']) {
        await page.click(`nav a[data-view="${view}"]`);
        await page.waitForFunction((v) => document.documentElement.dataset.view === v, {}, view);
        const layout = await page.evaluate(barLayout);
        assert.equal(layout.current, view);
        assert.deepEqual(layout.links.map((link) => offScreen(link, layout)).filter((why) => why !== null), [],
          `${code}, ${view} from the bar`);
      }
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    });
  }
});

describe('the first screen of 320 x 568', () => {
  test('holds the year and Pascha\'s date, in every language', async () => {
    const page = await openPage(browser, '?year=2027', { viewport: kSmall });
    for (const code of Object.keys(kLanguages)) {
      await goTo(page, `?lang=${code}&year=2027`);
      const seen = await page.evaluate(() => {
        window.scrollTo(0, 0);
        const box = (selector) => {
          const { top, bottom } = document.querySelector(selector).getBoundingClientRect();
          return { top, bottom };
        };
        return { year: box('#year'), pascha: box('#easter-this-year'), height: window.innerHeight };
      });
      for (const part of ['year', 'pascha']) {
        assert.ok(seen[part].top >= 0 && seen[part].bottom <= seen.height,
          `${code}: ${part} at ${seen[part].top}..${seen[part].bottom} of ${seen.height}`);
      }
      assert.ok(seen.pascha.bottom > seen.pascha.top, `${code}: Pascha's date is drawn`);
    }
    await page.close();
  });
});

describe('the range of years to keep on a phone', () => {
  test('"From [2027] to [2126]" is one line at 390 and 320 px, in every language', async () => {
    for (const viewport of [kCommon, kSmall]) {
      const page = await openPage(browser, '?view=keep&from=2027&to=2126', { viewport });
      for (const code of Object.keys(kLanguages)) {
        await goTo(page, `?lang=${code}&view=keep&from=2027&to=2126`);
        await page.waitForSelector('#range-from:not([disabled])');
        const range = await page.evaluate(() => {
          const box = (element) => {
            const { left, right, top, bottom } = element.getBoundingClientRect();
            return { left, right, top, bottom };
          };
          return {
            from: box(document.getElementById('range-from')),
            to: box(document.getElementById('range-to')),
            labels: Array.from(document.querySelectorAll('#range-form label'), box),
            values: [document.getElementById('range-from').value, document.getElementById('range-to').value],
            width: document.documentElement.clientWidth,
          };
        });
        const where = `${code} at ${viewport.width} px: ${JSON.stringify(range)}`;
        assert.deepEqual(range.values, ['2027', '2126'], where);
        // The two fields side by side, their tops on one line.
        assert.ok(Math.abs(range.from.top - range.to.top) < 1, where);
        assert.ok(range.from.right <= range.to.left || range.to.right <= range.from.left, where);
        // Each label beside its field, on the fields' line, all within the screen.
        for (const box of [...range.labels, range.from, range.to]) {
          const middle = (box.top + box.bottom) / 2;
          assert.ok(middle > range.from.top && middle < range.from.bottom, where);
          assert.ok(box.left >= 0 && box.right <= range.width + 0.5, where);
        }
        // Each field shows a year of four digits whole.
        const room = await page.$$eval('.range-ends input', (fields) => fields.map((field) => {
          const style = getComputedStyle(field);
          const probe = document.createElement('span');
          for (const property of ['font-family', 'font-size', 'font-weight', 'font-variant-numeric']) {
            probe.style.setProperty(property, style.getPropertyValue(property));
          }
          probe.textContent = '8888';
          document.body.append(probe);
          const digits = probe.getBoundingClientRect().width;
          probe.remove();
          return field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - digits;
        }));
        assert.ok(room.every((spare) => spare >= 0), `${where}: room beyond four digits ${room}`);
      }
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    }
  });
});
