// A day's details as the day's view and the church year's dialog show
// them: its date with its Julian date, its feasts (Pascha and the Great
// Feasts marked stronger), its fast, its tone, Eothinon and the Sunday's
// or the week's name as the church names them, and the Epistle and Gospel
// of its Liturgy.
import { churchWords } from '../church/church-words.js';
import { setText } from '../shared/dom.js';
import { readingWords } from './reading-words.js';

// The feasts a day's bits name, with how strongly each is marked: Pascha,
// a Great Feast, or another feast: [[bit, kind, name]] for the movable days
// and for the fixed feasts, made once.
let movableFeasts = [];
let fixedFeasts = [];

function feastList(names, words, great) {
  return Object.entries(names).map(([number, name]) => [1 << Number(number),
    name === 'pascha' ? 'pascha' : great & (1 << Number(number)) ? 'great' : 'feast', words[name]]);
}

// Reads the feasts' names once the church year's bridge has come.
export function startDetails(church) {
  movableFeasts = feastList(church.movableDayNames, churchWords.movableDays, church.greatMovableDays);
  fixedFeasts = feastList(church.fixedFeastNames, churchWords.fixedFeasts, church.greatFixedFeasts);
}

// A day's feasts in words with how strongly each is marked: [[kind, name]].
export function feastsOf(day) {
  const kinds = [];
  for (const [bit, kind, name] of movableFeasts) {
    if (day.movableDays & bit) {
      kinds.push([kind, name]);
    }
  }
  for (const [bit, kind, name] of fixedFeasts) {
    if (day.fixedFeasts & bit) {
      kinds.push([kind, name]);
    }
  }
  return kinds;
}

// The series whose week a Gospel week of the year is, Matthew's 1 to 17
// or Luke's 18 to 32, and its number there; null for the Triodion's weeks.
function seriesWeekOf(gospelWeek) {
  if (gospelWeek >= 1 && gospelWeek <= 17) {
    return ['matthew', gospelWeek];
  }
  return gospelWeek >= 18 && gospelWeek <= 32 ? ['luke', gospelWeek - 17] : null;
}

// The Sunday's name or the weekday's week as the church names them, with
// the weeks its readings come from where they are not its own.
function weekName(day, readings, practice) {
  const { week, epistleWeek, gospelWeek } = readings;
  if (practice.sundays === 'gospelSeries') {
    if (day.weekday === 0) {
      return readings.series === 'none' ? '' : churchWords.seriesSunday(readings.series, readings.seriesSunday);
    }
    const series = seriesWeekOf(gospelWeek);
    return series === null || week === 0 ? '' : churchWords.seriesWeek(...series);
  }
  const name = day.weekday === 0
    ? churchWords.week({ tone: 0, eothinon: 0, sundayAfterPentecost: day.sundayAfterPentecost })
    : week === 0 ? '' : churchWords.weekAfterPentecost(week);
  const own = epistleWeek === week && gospelWeek === week;
  return name === '' || own || epistleWeek === 0 || gospelWeek === 0
    ? name : `${name} (${churchWords.readingWeeks(week, epistleWeek, gospelWeek)})`;
}

// The line of a day's tone, Eothinon and Sunday or week.
function weekLine(day, readings, practice) {
  return [churchWords.week({ ...day, sundayAfterPentecost: 0 }), weekName(day, readings, practice)]
    .filter((part) => part !== '').join(' · ');
}

// The readings of a day as elements: a line for a day without a full
// Liturgy, then each reading's Epistle and Gospel, each under where it
// comes from where there are more than one.
function readingElements(readings) {
  const elements = [];
  if (readings.liturgy !== 'full') {
    const line = document.createElement('p');
    line.className = 'liturgy';
    line.textContent = churchWords.liturgy[readings.liturgy];
    elements.push(line);
  }
  for (const { source, epistle, gospel } of readings.readings) {
    const list = document.createElement('dl');
    if (readings.readings.length > 1) {
      list.dataset.source = source;
      const title = document.createElement('p');
      title.className = 'reading-source';
      title.textContent = churchWords.readingSources[source];
      elements.push(title);
    }
    for (const [name, reference] of [[churchWords.epistle, epistle], [churchWords.gospel, gospel]]) {
      if (reference !== null) {
        const term = document.createElement('dt');
        term.textContent = name;
        const text = document.createElement('dd');
        text.textContent = readingWords.reading(reference.reference, reference.zachalo);
        text.dataset.reference = reference.reference;
        list.append(term, text);
      }
    }
    elements.push(list);
  }
  return elements;
}

// Fills a day's parts ({ title, julian, feasts, fast, week, readings },
// elements) with day `day` of the church year, its readings and the
// church's practice.
export function fillDetails(parts, church, day, readings, practice) {
  setText(parts.title, churchWords.dayTitle(day));
  setText(parts.julian, churchWords.dayJulian(day));
  const feasts = feastsOf(day);
  parts.feasts.replaceChildren(...(feasts.length === 0 ? [['', churchWords.noFeast]] : feasts).map(([kind, name]) => {
    const item = document.createElement('li');
    item.className = kind;
    item.textContent = name;
    return item;
  }));
  setText(parts.fast, churchWords.fast(church.fastNames[day.fast]));
  setText(parts.week, weekLine(day, readings, practice));
  parts.readings.replaceChildren(...readingElements(readings));
}

// A civil date as the Day view's address writes it: 2027-07-11.
export function isoDay({ year, month, day }) {
  const sign = year < 0 ? '-' : '';
  return `${sign}${String(Math.abs(year)).padStart(4, '0')}-${String(month).padStart(2, '0')}-` +
    `${String(day).padStart(2, '0')}`;
}
