// The Pascha view's part that comes with the church year's module: the
// days church calendars print beside Pascha's twelve feasts, the Apostles'
// Fast in the church chosen, the fixed feasts of the year with the Great
// Feasts marked, Kyriopascha, and today's fast with a link to its day. The
// Pascha view (pascha.js) asks for it through church.js and draws it with
// its own.
import { chosenChurch } from '../shared/church.js';
import { churchFeastWords, churchWords } from '../church/church-words.js';
import { isoDay } from '../day/day-details.js';
import { openDayOf } from '../day/day-view.js';
import {
  columnHeaders, makeRow, setAttribute, setHidden, setText,
} from '../shared/dom.js';

// The parts over the church year's bridge: { feastDays(pascha),
// fastText(pascha), draw(g, paschas) }.
export function paschaChurchParts(church) {
  const kyriopascha = document.getElementById('kyriopascha');
  const fixedFeasts = document.getElementById('fixed-feasts');
  const fixedCaption = document.getElementById('fixed-feasts-caption');
  const fixedBody = fixedFeasts.querySelector('tbody');
  const todayLine = document.getElementById('easter-today');
  const [todayText, todayLink] = todayLine.children;
  todayLink.addEventListener('click', (event) => {
    event.preventDefault();
    const now = new Date();
    openDayOf({ year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() });
  });

  // Today, by the reader's clock, in the church chosen: its date and its
  // fast, and the link to its day; nothing outside the church year.
  function drawToday(code) {
    const now = new Date();
    const days = church.days(now.getFullYear(), code);
    const day = days?.find((d) => d.month === now.getMonth() + 1 && d.day === now.getDate());
    setHidden(todayLine, day === undefined);
    if (day !== undefined) {
      setText(todayText, churchWords.today(day, church.fastNames[day.fast]));
      setAttribute(todayLink, 'href', `?view=day&date=${isoDay(day)}`);
    }
  }
  // Pascha's place among the movable days.
  const paschaNumber = Number(Object.keys(church.movableDayNames)
    .find((number) => church.movableDayNames[number] === 'pascha'));
  fixedFeasts.querySelector('thead tr').replaceChildren(...columnHeaders(churchFeastWords.fixedHeaders));

  // A row of the fixed feasts: the name with its mark, the date, the
  // Julian date.
  function addRow() {
    const row = makeRow('', ['', '']);
    const great = document.createElement('span');
    great.className = 'great-feast';
    great.textContent = churchFeastWords.greatFeast;
    row.cells[0].append(document.createTextNode(''), ' ', great);
    fixedBody.append(row);
  }

  return {
    // The movable days of a Pascha that the church chosen prints, but
    // Pascha itself, in the order of the year: [{ name, day }].
    feastDays: (pascha) => church.movableDays(pascha.julianYear)
      .map((day, number) => ({ name: church.movableDayNames[number], day, number }))
      .filter(({ name, number }) => name !== 'pascha' && (church.keptMovableDays(chosenChurch()) >> number) & 1)
      .sort((a, b) => a.day.daysFromPascha - b.day.daysFromPascha),
    // A movable day's name.
    feastName: (name) => churchFeastWords.movableNames[name],
    // The Apostles' Fast of a Pascha in the church chosen; null where the
    // module lists none for it.
    fastText(pascha) {
      const code = chosenChurch();
      const { calendar } = church.practice(code);
      // The fast begins in the Gregorian year of Pascha, or the next.
      const period = [pascha.year, pascha.year + 1].flatMap((g) => church.periods(g, code))
        .find((found) => church.periodNames[found.period] === 'apostlesFast' && found.year === pascha.julianYear);
      return period === undefined ? null : churchFeastWords.apostlesFast(period, pascha.year, calendar);
    },
    // The fixed feasts of Gregorian year g and Kyriopascha of its first
    // Pascha, in the church chosen.
    draw(g, paschas, dateText) {
      const code = chosenChurch();
      const { calendar } = church.practice(code);
      const feasts = church.fixedFeasts(g, code);
      drawToday(code);
      setHidden(fixedFeasts, feasts.length === 0);
      setText(fixedCaption, churchFeastWords.fixedCaption(g, calendar));
      while (fixedBody.rows.length < feasts.length) {
        addRow();
      }
      while (fixedBody.rows.length > feasts.length) {
        fixedBody.lastElementChild.remove();
      }
      feasts.forEach((feast, i) => {
        const row = fixedBody.rows[i];
        const isGreat = (church.greatFixedFeasts & (1 << feast.feast)) !== 0;
        row.classList.toggle('great', isGreat);
        const [name, , great] = row.cells[0].childNodes;
        const text = churchFeastWords.fixedNames[church.fixedFeastNames[feast.feast]];
        if (name.data !== text) {
          name.data = text;
        }
        setHidden(great, !isGreat);
        setText(row.cells[1], dateText(feast, g));
        setText(row.cells[2], churchFeastWords.fixedJulian(feast));
      });
      // Kyriopascha of the year's first Pascha, and the next ones, each by
      // the Gregorian year of its Pascha.
      const pascha = paschas[0];
      if (pascha === undefined) {
        setText(kyriopascha, '');
        return;
      }
      const next = church.kyriopascha(pascha.julianYear, 3, code)
        .map((julianYear) => ({ julianYear, year: church.movableDays(julianYear)[paschaNumber].year }));
      setText(kyriopascha, churchFeastWords.kyriopascha(church.isKyriopascha(pascha.julianYear, code), next,
        church.kyriopaschaReach, calendar));
    },
  };
}
