// Addresses the page is opened on that name a view, a language, a church or
// a calendar it does not know: each such value is replaced in the address
// (in the same history entry) by what the page shows, and a line with the
// role of a status says, in the page's language, which value was ignored
// and what is shown instead. The four are read in any case, and a good
// address says nothing and keeps its form.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, openPage } from './browser.mjs';
import { kLanguages } from '../src/shared/language.js';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// What the page shows of an address: the address as it stands, the line,
// the view, the church chosen and the language.
function shown() {
  const note = document.getElementById('address-note');
  return {
    search: window.location.search,
    note: note.textContent,
    role: note.getAttribute('role'),
    view: document.documentElement.dataset.view,
    church: document.getElementById('church').value,
    lang: document.documentElement.lang,
  };
}

// A page opened on an address in a browser that prefers the given
// languages; gives what it shows and how many entries its history holds.
async function openOn(query, languages = ['en-US']) {
  const page = await openPage(browser, query, { languages });
  const state = await page.evaluate(shown);
  state.entries = await page.evaluate(() => window.history.length);
  assert.deepEqual(page.pageErrors ?? [], []);
  await page.close();
  return state;
}

const say = {
  view: (value, name) => `The address’s view “${value}” is not one of the page’s; showing ${name}.`,
  language: (value, name) => `The address’s language “${value}” is not one of the page’s; showing ${name}.`,
  church: (value, name) => `The address’s church “${value}” is not one of the page’s; showing the ${name}.`,
  calendar: (value, name) => `The address’s calendar “${value}” is not one of the page’s; showing the ${name}.`,
};

describe('odd addresses', () => {
  test('each value the page does not know is replaced by what it shows, and said', async () => {
    // The address, the address the page leaves, the line, and the view,
    // church and language shown.
    const cases = [
      ['?year=2027&view=nope', '?year=2027&view=pascha', say.view('nope', 'Pascha'), 'pascha', 'old', 'en'],
      ['?year=2027&view=', '?year=2027&view=pascha', say.view('', 'Pascha'), 'pascha', 'old', 'en'],
      // A view that the address's range or date would open.
      ['?from=2027&to=2030&view=nope', '?from=2027&to=2030&view=keep', say.view('nope', 'Years to keep'), 'keep', 'old', 'en'],
      ['?year=2030&date=4-05&view=tabel', '?year=2030&date=4-05&view=table', say.view('tabel', 'Table'), 'table', 'old', 'en'],
      ['?year=2027&lang=zz', '?year=2027&lang=en', say.language('zz', 'English'), 'pascha', 'old', 'en'],
      ['?year=2027&calendar=xyz', '?year=2027&calendar=old', say.calendar('xyz', 'Old Calendar (Julian)'), 'pascha', 'old', 'en'],
      ['?year=2027&church=mars', '?year=2027&church=old', say.church('mars', 'Old Calendar (Julian)'), 'pascha', 'old', 'en'],
      // A church given beside an odd calendar is what shows; a good
      // calendar beside an odd church likewise.
      ['?year=2027&calendar=xyz&church=serbia', '?year=2027&church=serbia',
        say.calendar('xyz', 'Serbian Orthodox Church'), 'pascha', 'serbia', 'en'],
      ['?year=2027&church=mars&calendar=New', '?year=2027&church=new&calendar=New',
        say.church('mars', 'New Calendar (Revised Julian)'), 'pascha', 'new', 'en'],
      // Several at once: one line each, in the order view, language,
      // church, calendar.
      ['?view=nope&lang=zz&church=mars&calendar=julian&year=2027',
        '?view=pascha&lang=en&church=old&calendar=old&year=2027',
        [say.view('nope', 'Pascha'), say.language('zz', 'English'), say.church('mars', 'Old Calendar (Julian)'),
          say.calendar('julian', 'Old Calendar (Julian)')].join(' '), 'pascha', 'old', 'en'],
      // A long value is quoted in part.
      [`?year=2027&view=${'x'.repeat(60)}`, '?year=2027&view=pascha', say.view(`${'x'.repeat(40)}…`, 'Pascha'),
        'pascha', 'old', 'en'],
    ];
    for (const [query, search, note, view, church, lang] of cases) {
      const state = await openOn(query);
      assert.deepEqual({
        search: state.search, note: state.note, role: state.role, view: state.view, church: state.church, lang: state.lang,
      }, { search, note, role: 'status', view, church, lang }, query);
    }
  });

  test('the line is in the page\'s language, the language being the browser\'s where the address\'s is odd', async () => {
    // The address, the browser's languages, the address left, the line.
    const cases = [
      ['?lang=zz&year=2027', ['ru-RU'], '?lang=ru&year=2027', 'Язык «zz» из адреса странице неизвестен; показано: Русский.'],
      ['?lang=ru&calendar=xyz&year=2027', ['en'], '?lang=ru&year=2027',
        'Календарь «xyz» из адреса странице неизвестен; показано: Русская Православная Церковь.'],
      ['?lang=el&church=mars&year=2027', ['en'], '?lang=el&church=greece&year=2027',
        'Η Εκκλησία «mars» της διεύθυνσης δεν είναι γνωστή στη σελίδα· εμφανίζεται: Εκκλησία της Ελλάδος.'],
    ];
    for (const [query, languages, search, note] of cases) {
      const state = await openOn(query, languages);
      assert.deepEqual([state.search, state.note], [search, note], `${query}, ${languages}`);
    }
    // In every language a view the page does not know is named, and the
    // view shown by the bar's name for it; no line is the English one.
    for (const code of Object.keys(kLanguages).filter((language) => language !== 'en')) {
      const page = await openPage(browser, `?lang=${code}&year=2027&view=nope`);
      const state = await page.evaluate(shown);
      const pascha = await page.$eval('nav a[data-view="pascha"]', (link) => link.textContent.trim());
      assert.equal(state.search, `?lang=${code}&year=2027&view=pascha`, code);
      assert.ok(state.note.includes('nope') && state.note.includes(pascha), `${code}: ${state.note}`);
      const english = new Set(say.view('', '').toLowerCase().match(/[a-z]{3,}/g));
      const left = (state.note.toLowerCase().match(/[a-z]{3,}/g) ?? []).filter((word) => english.has(word));
      assert.deepEqual(left, [], `${code}: ${state.note}`);
      assert.equal(state.lang, code);
      await page.close();
    }
  });

  test('the address is mended in its own entry, not a new one', async () => {
    const good = await openOn('?year=2027&view=pascha');
    const odd = await openOn('?year=2027&view=nope&lang=zz&church=mars');
    assert.equal(odd.entries, good.entries);
  });

  test('a good address in any case is read as it is meant, keeps its form, and says nothing', async () => {
    // The address, and the view, church and language shown.
    const cases = [
      ['?year=2027', 'pascha', 'old', 'en'],
      ['?year=2027&calendar=NEW', 'pascha', 'new', 'en'],
      ['?year=2027&calendar=Old', 'pascha', 'old', 'en'],
      ['?year=2027&church=Serbia', 'pascha', 'serbia', 'en'],
      ['?year=2027&church=OCA&calendar=old', 'pascha', 'oca', 'en'],
      ['?year=2027&view=Church', 'church', 'old', 'en'],
      ['?year=2027&view=KEEP', 'keep', 'old', 'en'],
      ['?year=2027&lang=AR', 'pascha', 'antioch', 'ar'],
      ['?year=2027&lang=ru-RU&view=Table', 'table', 'russia', 'ru'],
      ['?from=2027&to=2030', 'keep', 'old', 'en'],
    ];
    for (const [query, view, church, lang] of cases) {
      const state = await openOn(query);
      assert.deepEqual([state.search, state.note, state.view, state.church, state.lang], [query, '', view, church, lang], query);
    }
  });

  test('Back to an entry read anew says its own values, and a good one clears the line', async () => {
    const page = await openPage(browser, '?year=2027&church=mars');
    assert.equal(await page.$eval('#address-note', (note) => note.textContent),
      say.church('mars', 'Old Calendar (Julian)'));
    await page.click('nav a[data-view="table"]');
    await page.waitForFunction(() => document.documentElement.dataset.view === 'table');
    // An entry the reader writes in place: an odd view, read after Back
    // and Forward.
    await page.evaluate(() => window.history.pushState(null, '', '?year=2027&church=old&view=nope'));
    await page.goBack();
    await page.waitForFunction(() => document.documentElement.dataset.view === 'table');
    assert.equal(await page.$eval('#address-note', (note) => note.textContent), '');
    await page.goForward();
    await page.waitForFunction(() => document.getElementById('address-note').textContent !== '');
    assert.deepEqual(await page.evaluate(shown), {
      search: '?year=2027&church=old&view=pascha', note: say.view('nope', 'Pascha'), role: 'status', view: 'pascha',
      church: 'old', lang: 'en',
    });
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});
