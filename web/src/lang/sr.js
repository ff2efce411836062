// Serbian (Cyrillic): the page's words in Serbian. Church terms follow the
// Serbian Orthodox Church's own yearly calendar, "Српски православни
// календар" (Свети архијерејски синод СПЦ), and its usage: Васкрс, Благовести,
// Петровски, Госпојински и Божићни пост, Зимске и Летње задушнице, глас,
// индикт, сунчев круг, вруцелето, лунин круг, темељ, епакта, кључ граница,
// Кирио-Пасха, стари и нови календар; the Sundays after Pentecost as the
// calendar prints them, "Недеља 3. по Духовима"
// (https://www.posnajela.rs/crkveni-kalendar/decembar/), and the Monday
// after Томина недеља as Побусани понедељак
// (http://www.rtrs.tv/program/tekst.php?id=3297). The Sunday of the Last
// Judgement is the Месопусна недеља, named for the week of meat that
// follows it, which ends with the Месне покладе
// (https://radiozlatousti.rs/?p=28465;
// https://recepti.novosti.rs/c/drustvo/vesti/1342836/): the покладе are
// the evening before the fast, not the Sunday's name. Dates take CLDR's
// Serbian form ("2. мај 2027."), years their ordinal dot ("2027. године").
import cldr from 'cldr:sr';
import { basics } from './basics.js';
import {
  kCalendarFileYears, kFirstCalendarYear, kLastCalendarYear, kMostCalendarBytes, kMostChurchYears, kMostRangeYears,
} from '../shared/words.js';
import { churches, reading } from './sr-books.js';
import { gridNames } from './sr-grid.js';

const b = basics('sr', cldr);
const kBeforeChrist = b.eras[0];

// The first letter in capitals: a month or weekday standing first.
function capital(text) {
  return `${text[0].toUpperCase()}${text.slice(1)}`;
}

// A sentence's full stop, which an ordinal's or an abbreviation's dot
// standing last already gives ("… 2027.").
function stop(text) {
  return text.endsWith('.') ? text : `${text}.`;
}

// Serbian quotes around what the year field quotes in English ("…").
function quote(quoted) {
  return `„${quoted.slice(1, -1)}“`;
}

// A count's noun in the form its number takes.
const yearsNoun = (n) => b.plural(n, { one: 'година', few: 'године', other: 'година' });
// After "од" ("ни у једној од 5.000 година").
const yearsOfNoun = (n) => b.plural(n, { one: 'године', few: 'године', other: 'година' });
const daysNoun = (n) => b.plural(n, { one: 'дан', few: 'дана', other: 'дана' });
const weeksNoun = (n) => b.plural(n, { one: 'седмица', few: 'седмице', other: 'седмица' });
const timesNoun = (n) => b.plural(n, { one: 'пут', few: 'пута', other: 'пута' });
const datesNoun = (n) => b.plural(n, { one: 'датум', few: 'датума', other: 'датума' });

const days = (n) => `${b.grouped(n)} ${daysNoun(n)}`;
const years = (n) => `${b.grouped(n)} ${yearsNoun(n)}`;

// A year as a number: grouped from five digits on ("33.809"), as the
// charts write it.
function yearNumber(y) {
  return Math.abs(y) < 1e4 ? String(y) : b.grouped(y);
}

// A year in words: an ordinal ("2027.", "33.809."), below 1 a year before
// Christ ("501. п. н. е.": year 0 is 1 BC).
function yearText(y) {
  return y < 1 ? `${yearNumber(1 - y)}. ${kBeforeChrist}` : `${yearNumber(y)}.`;
}

// A year with its noun in the case the sentence needs: "2027. године",
// "501. године п. н. е.".
function yearWith(y, noun) {
  return y < 1 ? `${yearNumber(1 - y)}. ${noun} ${kBeforeChrist}` : `${yearNumber(y)}. ${noun}`;
}
const yearOf = (y) => yearWith(y, 'године');
const inYear = (y) => `у ${yearWith(y, 'години')}`;

// The charts' years: grouped from five digits on, and as ordinals.
function chartYear(y) {
  return y < 1 ? `${chartYear(1 - y)} ${kBeforeChrist}` : yearNumber(y);
}
function chartOrdinal(y) {
  return y < 1 ? `${yearNumber(1 - y)}. ${kBeforeChrist}` : `${yearNumber(y)}.`;
}

// A day and month: "2. мај" (CLDR's names; masculine, so the same after
// "на").
function dayText(day, month) {
  return `${day}. ${b.months[month - 1]}`;
}

function dateText(day, month, year) {
  return `${dayText(day, month)} ${yearText(year)}`;
}

// The Julian-calendar date beside a civil one, its year where it is
// another: "(по јулијанском календару: 19. април)".
function julianText(day, month, julianYear, year) {
  return `(по јулијанском календару: ${dayText(day, month)}${julianYear === year ? '' : ` ${yearText(julianYear)}`})`;
}

function bothCalendars({ year, month, day, julianYear, julianMonth, julianDay }) {
  return `${dateText(day, month, year)} ${julianText(julianDay, julianMonth, julianYear, year)}`;
}

// "a, b и c".
function listText(items) {
  return items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} и ${items.at(-1)}`;
}

const yearWords = {
  empty: 'Унесите годину.',
  noDigits: (quoted) => `${quote(quoted)} није година: завршава се пре прве цифре.`,
  notADigit: (quoted, position, ch, base) => `${quote(quoted)} није година: њен ${position}. знак, „${ch}“, није ` +
    `${{ 2: 'бинарна', 10: 'децимална', 16: 'хексадецимална' }[base]} цифра.`,
  separated: (plain) => ` Година се пише без раздвајача: ${plain}.`,
  tooLarge: (quoted, position) => `${quote(quoted)} није година: код ${position}. знака број прелази 32 бита.`,
  outside: (value, first, last) => `${value} је изван година чије Васкрсе страница наводи: ` +
    `${yearNumber(first)} – ${yearNumber(last)}.`,
};

function paschaText(pascha) {
  const program = pascha.programDiffers
    ? `; ${dateText(pascha.programDay, pascha.programMonth, pascha.programYear)} по аритметици програма, коју табела следи`
    : '';
  return `${bothCalendars(pascha)}${program}`;
}

function weeksText(n) {
  const weeks = Math.abs(n) / 7;
  return `${weeks} ${weeksNoun(weeks)}`;
}

// The lag of the Julian calendar: "касни 13 дана за григоријанским"; `short`
// after a date of change.
function lagText(lag, short = false) {
  if (lag === 0) {
    return short ? 'поклапа се с њим' : 'се поклапа с григоријанским';
  }
  if (lag > 0) {
    return short ? `касни ${days(lag)}` : `касни ${days(lag)} за григоријанским`;
  }
  return short ? `иде ${days(-lag)} испред њега` : `иде ${days(-lag)} испред григоријанског`;
}

const easterWords = {
  title: (g) => `Васкрс ${yearOf(g)}`,
  // The page puts the full stop after it: it ends in no year's dot.
  year: (g, paschas) => (paschas.length === 0 ? `${capital(inYear(g))} не пада ниједан Васкрс`
    : paschas.map(paschaText).join('; и ')),
  yearName: (g) => (g < 1 ? yearText(g) : String(g)),
  countdown: (g, n) => `Васкрс ${yearOf(g)} је ${n === 0 ? 'данас' : n === 1 ? 'сутра' : `за ${days(n)}`}.`,
  stale: (shown) => ` (још увек Васкрси ${yearOf(shown)}: не за годину у пољу)`,
  announced: (g, thisYear) => `Васкрс ${yearOf(g)}: ${thisYear}`,
  western: (pascha, named) => {
    const date = dateText(pascha.westernDay, pascha.westernMonth, pascha.year);
    const n = pascha.daysAfterWestern;
    const how = n === 0 ? 'истог дана' : `${weeksText(n)} ${n > 0 ? 'раније' : 'касније'}`;
    if (named) {
      return stop(`Уз Васкрс ${dateText(pascha.day, pascha.month, pascha.year)} западни Ускрс пада на ${date}, ${how}`);
    }
    return n === 0 ? stop(`Западни Ускрс пада истог дана, ${date}`) : stop(`Западни Ускрс: ${date}, ${how}`);
  },
  oneEaster: (first) => `Пре ${first}. године цркве су славиле један Васкрс: григоријанско рачунање почиње ` +
    `${first}. годином.`,
  coincidences: (list) => stop(`Васкрс и западни Ускрс следећи пут падају истог дана ових година: ` +
    `${listText(list.map(yearText))}`),
  noneAgain: (g, last, next) => (g === last
    ? `Васкрс и западни Ускрс ове године падају истог дана, последњи пут до ${yearOf(next)}: померање ` +
      'јулијанског календара после тога носи Васкрс мимо сваког западног Ускрса, док не обиђе целу годину.'
    : `Васкрс и западни Ускрс последњи пут су пали истог дана ${yearOf(last)}; поново се сустижу ` +
      `${yearOf(next)}, када померање јулијанског календара проведе Васкрс кроз целу годину.`),
  noneWithin: (g, reach) => stop(`Васкрс и западни Ускрс не падају истог дана ни у једној од ${b.grouped(reach)} ` +
    `${yearsOfNoun(reach)} после ${yearOf(g)}`),
  lag: (g, { lag, changes, year, month, day, julianYear, julianMonth, julianDay, newLag }) => {
    const change = changes
      ? `; од датума ${dateText(day, month, year)} (по јулијанском календару: ${dayText(julianDay, julianMonth)}` +
        `${julianYear === year ? '' : ` ${yearText(julianYear)}`}) ${lagText(newLag, true)}`
      : '';
    return `${capital(inYear(g))} јулијански календар ${lagText(lag)}${change}.`;
  },
};

const feastNames = {
  publicanAndPharisee: 'Недеља о митару и фарисеју (почиње Посни триод)',
  meatfareSunday: 'Месопусна недеља',
  cheesefareSunday: 'Сиропусна недеља (Беле покладе, праштање)',
  cleanMonday: 'Чисти понедељак (почиње Велики пост)',
  lazarusSaturday: 'Лазарева субота',
  palmSunday: 'Цвети',
  holyFriday: 'Велики петак',
  thomasSunday: 'Томина недеља',
  midPentecost: 'Преполовљење Педесетнице',
  ascension: 'Вазнесење Господње (Спасовдан)',
  pentecost: 'Педесетница (Тројице)',
  allSaints: 'Недеља свих светих',
};

const feastWords = {
  title: (g, paschas) => (paschas.length === 1 ? `Празници Васкрса ${yearOf(g)}`
    : `Празници ${paschas.length === 2 ? 'двају' : paschas.length} Васкрса ${yearOf(g)}`),
  caption: (pascha) => `Покретни празници Васкрса: ${dateText(pascha.day, pascha.month, pascha.year)}`,
  // A soft hyphen lets "Васкрса" break, so that on a phone the four columns fit.
  headers: ['Празник', 'Дана од Вас\u00ADкрса', 'Датум', 'По старом стилу'],
  names: feastNames,
  offset: (n) => (n > 0 ? `+${n}` : `${n}`.replace('-', '−')),
  date: (feast, paschaYear) => `${b.weekdays[feast.weekday]}, ${dayText(feast.day, feast.month)}` +
    `${feast.year === paschaYear ? '' : ` ${yearText(feast.year)}`}`,
  julian: (feast) => dayText(feast.julianDay, feast.julianMonth),
  fast: (first, last, n, paschaYear) => `Петровски пост: ${feastWords.date(first, paschaYear)} – ` +
    `${feastWords.date(last, paschaYear)} (последњи дан по јулијанском календару: ${dayText(28, 6)}), ${days(n)}.`,
  none: (g) => stop(`Ниједан Васкрс не пада ${inYear(g)}, па нема ни његових празника`),
};

const failureWords = {
  refused: 'Прегледач није дозволио покретање WebAssembly модула странице: то не допушта Content-Security-Policy ' +
    'сервера (потребно је \'wasm-unsafe-eval\').',
  notRun: (message) => `Прегледач није покренуо WebAssembly модул странице (${message}).`,
  stopped: (message) => `Страница се зауставила при покретању (${message}).`,
  view: (message) => `Овај део странице није могао да се покрене (${message}); остали и даље раде.`,
  page: (what) => `${what} Страница не може да прикаже ниједну табелу, па њене контроле остају искључене. ` +
    'Конзолни програм first-easter исписује исте табеле.',
  language: (name, message) => `Речи странице на језику ${name} нису могле да се учитају (${message}): ` +
    'страница их приказује на енглеском.',
};

const tableWords = {
  caption: (start) => `Када Васкрс први пут пада на сваки датум после ${yearOf(start)}`,
  captionEmpty: 'Када Васкрс први пут пада на сваки датум',
  belowOne: 'Пре 1. године табела, опис ћелије и следеће године датума следе сопствену аритметику програма, ' +
    'која количнике дељења скраћује према нули: њени датуми нису датуми пасхалије. Приказ „Васкрс“ следи ' +
    'пасхалију. Ћелије пишу године пре 1. као конзолни програм: -500 је 501. п. н. е. Више каже одељак ' +
    'README-а о годинама пре 1.',
  outside: (start, first, last) => `Нема табеле с почетном годином ${yearText(start)}: почетна година може бити ` +
    `само у распону ${chartYear(first)} – ${chartYear(last)} (конзолни програм прима исте године). Приказ ` +
    '„Васкрс“ обухвата и ту годину.',
  stale: (shown) => ` (још увек табела за ${yearWith(shown, 'годину')}: не за годину у пољу)`,
  noTable: (day, month) => `${dayText(day, month)}: табела није приказана`,
  noSuchDate: (day, month) => `${dayText(day, month)}: тај датум не постоји`,
  cell: ({ day, month, year, julianYear, julianDate, start, stale }) => {
    const after = year - start;
    const when = after === 0
      ? 'у григоријанској години саме почетне године'
      : `${years(after)} после ${yearOf(start)}`;
    const julian = julianYear === year ? '' : `: Васкрс јулијанске ${yearOf(julianYear)}`;
    return `Васкрс први пут пада на ${dayText(day, month)} ${yearOf(year)} ` +
      `${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}, ${when}${julian}` +
      `${stale ? ' (не година из поља)' : ''}`;
  },
};

const dateYearsWords = {
  item: ({ year, julianYear, julianDate, gap, first, start }) =>
    `${yearText(year)} ${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}` +
    `${julianYear === year ? '' : `, Васкрс јулијанске ${yearOf(julianYear)}`}: ` +
    `${years(gap)} ${first ? `после ${yearOf(start)}` : 'после претходне'}`,
  titleMissing: (day, month) => dayText(day, month),
  introMissing: (day, month) => `${dayText(day, month)} не постоји: на тај датум не пада ниједан Васкрс.`,
  title: (day, month, start) => `Васкрс на ${dayText(day, month)} после ${yearOf(start)}`,
  belowOne: ' Пре 1. године оне следе сопствену аритметику програма, а не пасхалију (видети одељак README-а о ' +
    'годинама пре 1).',
  intro: (day, month, count) => `${count === 1 ? 'Следећа година у којој'
    : b.plural(count, {
      one: `Следећа ${count} година у којој`,
      few: `Следеће ${count} године у којима`,
      other: `Следећих ${count} година у којима`,
    })} Васкрс пада на ${dayText(day, month)}: свака је прва јулијанска година после претходне чији Васкрс ` +
    'пада тог дана, означена григоријанском годином у којој је тај Васкрс.',
  end: (lastStart, julianYear) => `Списак се овде завршава: ниједна табела не почиње после ` +
    `${yearNumber(lastStart)}. године, а јулијанска ${yearNumber(julianYear)}. година лежи иза ње.`,
};

const copyWords = {
  kinds: { text: { name: 'текст', extension: 'txt', type: 'text/plain' }, csv: { name: 'CSV', extension: 'csv', type: 'text/csv' } },
  boxLabel: (start, kind) => `Табела за годину ${start} као ${kind}, означена:`,
  save: (name) => `Сачувајте је као ${name}`,
  copied: (start, kind) => `Табела за годину ${start} копирана је као ${kind}.`,
  copiedAndBox: (start, kind) => `Табела за годину ${start} копирана је као ${kind}; налази се и у пољу испод.`,
  notCopied: (start, reason) => `Није копирано: ${reason}. Табела за годину ${start} означена је у пољу испод: ` +
    'копирајте је са Ctrl+C (⌘C на Mac-у) или је сачувајте као датотеку.',
  noClipboard: 'овај прегледач не даје страници међуспремник, јер страница није послужена преко https',
  refused: (message) => `прегледач је одбио приступ међуспремнику (${message})`,
};

// A large year on an axis, in millions or billions.
function scaled(y, unit, name) {
  return `${(y / unit).toFixed(2).replace('.', b.decimal)} ${name}`;
}

const chartWords = {
  month: (m) => b.monthsShortAlone[m],
  shortDate: ({ day, month }) => `${day}. ${b.monthsShort[month - 1]}`,
  date: ({ day, month }) => dayText(day, month),
  year: (y) => {
    if (y < 1) {
      return `${chartWords.year(1 - y)} ${kBeforeChrist}`;
    }
    if (y >= 1e9) {
      return scaled(y, 1e9, 'млрд.');
    }
    return y >= 1e6 ? scaled(y, 1e6, 'мил.') : chartYear(y);
  },
  yearRange: (from, to) => (from === to ? yearText(from) : `${yearText(from)} – ${yearText(to)}`),
  yearsSummary: ({ year, pascha, first, last, from, to, wraps, whole }) => `Васкрс јулијанске ${yearOf(year)} ` +
    `пада на ${dayText(pascha.day, pascha.month)} по григоријанском календару. У јулијанским годинама ` +
    `${chartOrdinal(first)} – ${chartOrdinal(last)} он пада ${whole ? 'на сваки датум у години.'
      : stop(`у распону ${dayText(from.day, from.month)} – ${dayText(to.day, to.month)}` +
      `${wraps ? ', преко краја године' : ''}`)}`,
  countsSummary: ({ years: count, first, last, fewest, most, dates, mostDate, mostCount }) =>
    `У ${b.grouped(count)} ${b.plural(count, { one: 'јулијанској години', few: 'јулијанске године', other: 'јулијанских година' })}, ` +
    `${chartOrdinal(first)} – ${chartOrdinal(last)}, сваки од 35 јулијанских датума Васкрса ` +
    `(${dayText(22, 3)} – ${dayText(25, 4)}) јавља се ` +
    `${fewest === most ? b.grouped(most) : `од ${b.grouped(fewest)} до ${b.grouped(most)}`} ${timesNoun(most)}; ` +
    `по григоријанском календару они падају на ${b.grouped(dates)} ${datesNoun(dates)}, најчешће на ` +
    `${dayText(mostDate.day, mostDate.month)} (${b.grouped(mostCount)} ${timesNoun(mostCount)}).`,
  calendars: { julian: 'јулијански', gregorian: 'григоријански' },
  copied: 'Копирано као CSV.',
  saved: (name) => `Овде нема међуспремника: уместо тога сачувано као ${name}.`,
};

const rangeSummaries = {
  cleanMonday: 'Чисти понедељак', palmSunday: 'Цвети', holyFriday: 'Велики петак', pascha: 'Васкрс',
  ascension: 'Вазнесење Господње (Спасовдан)', pentecost: 'Педесетница (Тројице)',
};

const rangeWords = {
  ends: { from: 'Прва година', to: 'Последња година' },
  outside: (value, first, last) => `${value} је изван година чије Васкрсе страница наводи: ` +
    `${yearNumber(first)} – ${yearNumber(last)}.`,
  backwards: (from, to) => stop(`Опсег се завршава пре него што почиње: ${yearText(to)} долази пре ${yearText(from)}`),
  tooLong: (n) => `Опсег обухвата ${years(n)}; узмите највише ${b.grouped(kMostRangeYears)}, колико календарска ` +
    'апликација још може одједном да учита из једне датотеке.',
  ready: (from, to) => stop(`Васкрси ${yearText(from)} – ${yearText(to)}`),
  noCalendar: `Нема iCalendar датотеке: опсег је изван година ${kFirstCalendarYear}–${kLastCalendarYear}, које ` +
    'календарске апликације примају. CSV садржи сваку годину.',
  calendarPart: (from, to) => `iCalendar датотеке обухватају године ${from}–${to}, део опсега унутар година ` +
    `${kFirstCalendarYear}–${kLastCalendarYear}; CSV садржи сваку годину.`,
  calendarFile: (from, to) => `Преузми године ${from}–${to} као iCalendar`,
  writing: 'Записује се…',
  writingFile: (name) => `Записује се ${name}…`,
  summaries: rangeSummaries,
  description: (event, pascha) => (event === 'pascha'
    ? `Васкрс по јулијанском рачунању, по јулијанском календару ${dayText(pascha.julianDay, pascha.julianMonth)}; ` +
      `${pascha.hasWestern ? `западни Ускрс ${yearOf(pascha.year)} пада на ` +
      `${dayText(pascha.westernDay, pascha.westernMonth)}` : 'те године нема западног Ускрса'}.`
    : stop(`${rangeSummaries[event]}, према Васкрсу који пада на ${dateText(pascha.day, pascha.month, pascha.year)}`)),
};

const movableNames = {
  ...feastNames,
  pascha: 'Васкрс',
  prodigalSon: 'Недеља о блудном сину',
  meatfareSaturday: 'Зимске задушнице',
  orthodoxySunday: 'Недеља православља',
  holyThursday: 'Велики четвртак',
  holySaturday: 'Велика субота',
  radonitsa: 'Радоница',
  departedMonday: 'Побусани понедељак (помен упокојенима)',
  myrrhbearers: 'Недеља мироносица',
  leaveTakingOfPascha: 'Оданије Васкрса',
  trinitySaturday: 'Летње задушнице',
};

const fixedNames = {
  circumcision: 'Обрезање Господње',
  theophany: 'Богојављење',
  meeting: 'Сретење Господње',
  annunciation: 'Благовести',
  nativityOfTheForerunner: 'Рођење Светог Јована Крститеља (Ивањдан)',
  peterAndPaul: 'Свети апостоли Петар и Павле (Петровдан)',
  transfiguration: 'Преображење Господње',
  dormition: 'Успење Пресвете Богородице (Велика Госпојина)',
  beheading: 'Усековање главе Светог Јована Крститеља',
  nativityOfTheTheotokos: 'Рођење Пресвете Богородице (Мала Госпојина)',
  exaltation: 'Воздвижење Часног крста (Крстовдан)',
  protection: 'Покров Пресвете Богородице',
  entry: 'Ваведење Пресвете Богородице',
  nativity: 'Рођење Христово (Божић)',
};

// A church calendar by name, and after "по" ("по старом календару").
const kCalendarNames = { old: 'Стари календар (јулијански)', new: 'Нови календар (новојулијански)' };
const kCalendarOn = { old: 'старом календару', new: 'новом календару' };

// The Gregorian years of Paschas, each with its Julian year where that is
// another: "2075., 2086. и 2159.", "43233. (јулијанска 43232.)".
function paschaYears(paschas) {
  return listText(paschas.map(({ year, julianYear }) =>
    `${yearText(year)}${julianYear === year ? '' : ` (јулијанска ${yearText(julianYear)})`}`));
}

const churchFeastWords = {
  movableNames,
  fixedNames,
  greatFeast: 'Велики празник',
  calendars: { old: 'стари календар', new: 'нови календар' },
  fixedCaption: (g, calendar) => `Непокретни празници ${yearOf(g)} по ${kCalendarOn[calendar]}`,
  fixedHeaders: ['Празник', 'Датум', 'По старом стилу'],
  fixedJulian: (feast) => `${dayText(feast.julianDay, feast.julianMonth)}` +
    `${feast.julianYear === feast.year ? '' : ` ${yearText(feast.julianYear)}`}`,
  apostlesFast: (period, paschaYear, calendar) => {
    const on = kCalendarOn[calendar];
    const first = { weekday: period.firstWeekday, day: period.firstDay, month: period.firstMonth, year: period.firstYear };
    if (period.days === 0) {
      return stop(`Ове године по ${on} нема Петровског поста: почео би тек после свог последњег дана ` +
        `(${dayText(28, 6)}), у ${feastWords.date(first, paschaYear)}`);
    }
    const last = { weekday: period.lastWeekday, day: period.lastDay, month: period.lastMonth, year: period.lastYear };
    return `Петровски пост: ${feastWords.date(first, paschaYear)} – ${feastWords.date(last, paschaYear)} ` +
      `(последњи дан по ${on}: ${dayText(28, 6)}), ${days(period.days)}.`;
  },
  kyriopascha: (now, next, reach, calendar) => {
    const on = kCalendarOn[calendar];
    const thisYear = now ? 'Кирио-Пасха: Благовести ове године падају на Васкрс. ' : '';
    if (next.length === 0) {
      return stop(`${thisYear}По ${on} Благовести не падају на Васкрс ни у једној од ${b.grouped(reach)} ` +
        `${yearsOfNoun(reach)} после ове`);
    }
    return stop(`${thisYear}По ${on} Благовести следећи пут падају на Васкрс ових година: ${paschaYears(next)}`);
  },
};

const churchFileWords = {
  follows: (calendar) => `Црквена година и iCalendar датотеке прате ${kCalendarNames[calendar].toLowerCase()}, ` +
    'како је изабрано горе.',
  tooLong: (n) => `Црквена година се даје као CSV за највише ${kMostChurchYears} година; опсег обухвата ` +
    `${b.grouped(n)}.`,
  outside: (first, last) => `Црквена година обухвата само године ${yearNumber(first)} – ${yearNumber(last)}; ` +
    'опсег сеже изван њих.',
  failed: (message) => `Црквена година није могла да се покрене (${message}): њен CSV и iCalendar датотеке се ` +
    'не нуде; године као CSV и даље се нуде.',
  calendarName: (calendar) => `Васкрс с празницима и постовима по ${kCalendarOn[calendar]}`,
  fixedFeasts: fixedNames,
  periods: {
    greatLent: 'Велики пост',
    apostlesFast: 'Петровски пост',
    dormitionFast: 'Госпојински пост',
    nativityFast: 'Божићни пост',
    publicanWeek: 'Седмица после Недеље о митару и фарисеју, без поста',
    brightWeek: 'Светла седмица, без поста',
    trinityWeek: 'Тројичка седмица, без поста',
    christmastide: 'Божићни дани, без поста',
  },
  feastDescription: (feast, calendar) => `Велики празник по ${kCalendarOn[calendar]}` +
    `${calendar === 'old' ? ` (по јулијанском календару: ${dayText(feast.julianDay, feast.julianMonth)})` : ''}.`,
  periodDescription: (period, calendar) => `${days(period.days)}, по ${kCalendarOn[calendar]}.`,
};

const fasts = {
  none: 'Без поста',
  fastFree: 'Разрешено на све',
  noMeat: 'Без меса',
  holyWeek: 'Страсна седмица',
  greatLent: 'Велики пост',
  eveOfTheophany: 'Крстовдан (навечерје Богојављења)',
  beheading: 'Усековање',
  exaltation: 'Воздвижење Часног крста',
  apostlesFast: 'Петровски пост',
  dormitionFast: 'Госпојински пост',
  nativityFast: 'Божићни пост',
  wednesday: 'Среда',
  friday: 'Петак',
};

// The Gospel's series, after the number: "Недеља 7. по Матеју".
const kSeries = { matthew: 'по Матеју', luke: 'по Луки' };

const churchWords = {
  weekdays: b.weekdaysShortAlone,
  caption: (month, year) => `${capital(b.monthsAlone[month - 1])} ${yearText(year)}`,
  // The head of each printed page.
  printHead: (year, church) => `Црквена година ${yearText(year)} · ${church}`,
  julianDay: (day, month, named) => (named ? `${day}. ${b.monthsShort[month - 1]}` : String(day)),
  tone: (tone) => `Глас ${tone}`,
  fixedFeasts: fixedNames,
  movableDays: movableNames,
  fasts,
  marks: {
    free: ['○', 'Разрешено на све (без поста)'],
    cheese: ['◐', 'Без меса: Сирна седмица'],
    lent: ['●', 'Велики пост и Страсна седмица'],
    season: ['◆', 'Петровски, Госпојински и Божићни пост'],
    day: ['▲', 'Једнодневни пост'],
    week: ['▪', 'Среда и петак'],
  },
  feastKinds: [['pascha', 'Васкрс'], ['great', 'Велики празник'], ['feast', 'Други празник']],
  dayTitle: (day) => `${capital(b.weekdays[day.weekday])}, ${dateText(day.day, day.month, day.year)}`,
  dayJulian: (day) => julianText(day.julianDay, day.julianMonth, day.julianYear, day.year),
  noFeast: 'Нема празника од оних који су овде означени.',
  fast: (name) => (name === 'none' ? 'Нема поста.' : `Пост: ${fasts[name]}.`),
  week: ({ tone, eothinon, sundayAfterPentecost }) => [
    tone === 0 ? '' : churchWords.tone(tone),
    eothinon === 0 ? '' : `Јутрење јеванђеље ${eothinon}`,
    sundayAfterPentecost === 0 ? '' : `Недеља ${sundayAfterPentecost}. по Духовима`,
  ].filter((part) => part !== '').join(' · '),
  // The Greek calendars' Sundays and weeks of the Gospel's series,
  // "Недеља 7. по Матеју", and the weeks after Pentecost, "Седмица 20. по
  // Духовима".
  seriesSunday: (series, n) => `Недеља ${n}. ${kSeries[series]}`,
  seriesWeek: (series, n) => `Седмица ${n}. ${kSeries[series]}`,
  weekAfterPentecost: (week) => `Седмица ${week}. по Духовима`,
  readingWeeks: (week, epistleWeek, gospelWeek) => (epistleWeek === gospelWeek
    ? `читања ${epistleWeek}. седмице`
    : epistleWeek === week ? `читања Јеванђеља ${gospelWeek}. седмице`
      : `Апостол ${epistleWeek}. седмице, Јеванђеље ${gospelWeek}. седмице`),
  // A day whose Liturgy has no Apostol and Gospel: no Liturgy at all, or
  // on the weekdays of Lent the Presanctified Liturgy without them.
  liturgy: {
    presanctified: 'Литургија пређеосвећених дарова, са својим Јеванђељем.',
    none: 'Овога дана на Литургији нису одређени Апостол и Јеванђеље.',
  },
  readingSources: { day: 'Дневна читања', sunday: 'Недељна читања', feast: 'Празнична читања', departed: 'За упокојене' },
  epistle: 'Апостол',
  gospel: 'Јеванђеље',
  today: (day, fastName) => `Данас је ${b.weekdays[day.weekday]}, ${dayText(day.day, day.month)}: ` +
    `${fasts[fastName]}.`,
  figuresTitle: (pascha) => `Јулијанска ${yearWith(pascha.julianYear, 'година')}: Васкрс ` +
    `${dateText(pascha.day, pascha.month, pascha.year)}`,
  figures: (f) => [
    ['Година од стварања света', chartYear(f.yearFromCreation)],
    ['Индикт', f.indiction],
    ['Сунчев круг', `${f.solarCycle} (вруцелето ${f.vrutseletoLetter})`],
    ['Лунин круг', f.lunarCycle],
    ['Темељ', f.foundation],
    ['Епакта', f.epact],
    ['Кључ граница', `${f.keyOfBoundaries} (${f.keyLetter})`],
  ],
  noFigures: (g) => stop(`Ниједан Васкрс не пада ${inYear(g)}, па нема ни бројева пасхалије`),
  period: (name, p, g) => {
    const date = (day, month, year) => `${dayText(day, month)}${year === g ? '' : ` ${yearText(year)}`}`;
    const one = p.days === 1;
    return `${fasts[name]}: ${date(p.firstDay, p.firstMonth, p.firstYear)}` +
      `${one ? '' : ` – ${date(p.lastDay, p.lastMonth, p.lastYear)}`} (по јулијанском календару: ` +
      `${dayText(p.firstJulianDay, p.firstJulianMonth)}` +
      `${one ? '' : ` – ${dayText(p.lastJulianDay, p.lastJulianMonth)}`}), ${days(p.days)}.`;
  },
  noApostlesFast: (allSaints, p) => `Нема Петровског поста ${inYear(allSaints.year)}: Недеља свих светих, ` +
    `${dayText(allSaints.day, allSaints.month)}, пада после дана у који би се пост завршио ` +
    `(${dayText(p.lastDay, p.lastMonth)}, по јулијанском календару ${dayText(p.lastJulianDay, p.lastJulianMonth)}).`,
  kyriopascha: (y) => stop(`Кирио-Пасха: Благовести падају на Васкрс ${yearOf(y)}`),
  nextKyriopascha: (paschas) => stop(`Благовести следећи пут падају на Васкрс ових година: ${paschaYears(paschas)}`),
  noKyriopascha: (y, reach, last) => stop(`Благовести не падају на Васкрс ни у једној ` +
    `${last === null ? `од ${b.grouped(reach)} ${yearsOfNoun(reach)} после ${yearOf(y)}`
      : `години после ${yearOf(y)}, закључно с последњом јулијанском годином црквене године ` +
      `(${chartOrdinal(last)})`}`),
  kyriopaschaEnd: (last) => stop(`Касније године се не претражују: последња јулијанска година црквене године ` +
    `је ${chartOrdinal(last)}`),
  outside: (g, first, last) => `Црквена година обухвата године ${chartYear(first)} – ${chartYear(last)}: ` +
    `година ${chartYear(g)} је изван њих.`,
  stale: (shown) => ` (још увек црквена година ${yearOf(shown)}: не за годину у пољу)`,
  // The grids' cells: each feast's short name (sr-grid.js).
  gridNames,
};

// The table's legend of years after the start year, in steps of 5.000.
const kBucketLabels = Object.fromEntries([
  ['bucket0', `0 – ${b.grouped(5000)}`],
  ...[1, 2, 3, 4, 5, 6, 7, 8].map((i) => [`bucket${i}`, `${b.grouped(i * 5000 + 1)} – ${b.grouped((i + 1) * 5000)}`]),
  ['bucket9', `${b.grouped(45001)} и више`],
]);

const markup = {
  ...b.monthHeaders,
  ...kBucketLabels,
  pageTitle:
    'Пасхалија: Васкрс по јулијанском рачунању за сваку годину и први Васкрс на сваки датум',
  heading: 'Пасхалија {1}',
  intro:
    'Васкрс по јулијанском рачунању за сваку годину, његови празници по оба календара и табела првог Васкрса на ' +
    'сваки датум.',
  language: 'Језик',
  views: 'Прикази',
  pascha: 'Васкрс',
  tableView: 'Табела',
  driftView: 'Померање',
  churchYear: 'Црквена година',
  yearsToKeep: 'Године за преузимање',
  year: 'Година',
  stepYear: 'Промена године',
  hundredEarlier: '100 година раније',
  oneEarlier: '1 годину раније',
  oneLater: '1 годину касније',
  hundredLater: '100 година касније',
  ...b.steps,
  yearHelpTitle: 'Како се пише година',
  yearHelp:
    `Григоријанска година: пре 1. године са знаком минус ({1} је 501. ${kBeforeChrist}). Мења се ` +
    'дугмадима или тастерима са стрелицама у пољу (са тастером Шифт по 100 година). Може се написати и као ' +
    '{2}, {3} (хексадецимално) или {4} (бинарно), како је ' +
    'чита конзолни програм.',
  calendar: 'Календар',
  // The choice of church's first option, as its churches name it.
  oldCalendar: churches.old,
  church: 'Црква',
  churchHelp:
    'Црква чије непокретне празнике, постове, месне дане и читања прати страница: по старом календару ' +
    'непокретни празници се празнују по јулијанском календару, по новом по новојулијанском; Васкрс и дани који ' +
    'се рачунају од њега у свим црквама прате јулијанско рачунање.',
  nextYearsTitle: 'Следећих десет година',
  feastsTitle: 'Празници',
  tableTitle: tableWords.captionEmpty,
  tableHelp:
    'За сваки календарски датум ћелија садржи григоријанску годину првог Васкрса који падне на тај датум у ' +
    'јулијанским годинама после почетне године, како је исписује конзолни програм {1}. ' +
    'Посматран по григоријанском календару, Васкрс се помера три дана на сваких четири стотине година, кроз ' +
    'целу годину; далеко од садашњости Васкрс јулијанске године може пасти у другу григоријанску годину.',
  slider: 'Клизачи кроз године од којих табела може почети',
  fineLabel: 'У кругу од 250 година',
  slideHelp:
    'Први клизач прелази цео опсег, други по 250 година пре и после године. Додирните или кликните датум у ' +
    'табели, или притисните Ентер на њему, за његове следеће године.',
  tableDay: 'Дан',
  // The day's view in the bar of views (data-words="dayView").
  dayView: 'Дан',
  readings: 'Читања',
  dayBefore: 'Претходни дан',
  today: 'Данас',
  dayAfter: 'Следећи дан',
  dayReadings: 'Читања дана',
  dayPage: 'Страница дана',
  copyCsv: 'Копирај као CSV',
  copyText: 'Копирај као текст',
  more: 'Још десет',
  close: 'Затвори',
  legendTitle: 'Године после почетне године',
  impossible:
    `{1} датум који не постоји (30. и 31. ${b.months[1]}, 31. ${b.months[3]}, ` +
    `${b.months[5]}, ${b.months[8]} и ${b.months[10]})`,
  driftTitle: 'Васкрс кроз године',
  driftHelp:
    'Усправно: григоријански датум Васкрса; водоравно: јулијанска година.',
  driftSpan: 'Године око изабране године',
  cycle532: 'Један круг од 532 године',
  years10000: `${b.grouped(10000)} година`,
  years100000: `${b.grouped(100000)} година`,
  years1000000: `${b.grouped(1000000)} година`,
  chartKey:
    `{1} Васкрс {2} западни Ускрс ` +
    `(${dayText(22, 3)} – ${dayText(25, 4)}, од 1583. године) {3} изабрана година`,
  driftNumbers: 'Бројеви графикона',
  julianYears: 'Јулијанске године',
  earliestDate: 'Најранији датум',
  latestDate: 'Најкаснији датум',
  datesTitle: 'Колико често пада сваки датум',
  datesSpan: 'Године бројане од изабране године',
  years532: '532 године',
  years5320: `${b.grouped(5320)} година`,
  years53200: `${b.grouped(53200)} година`,
  datesJulianTitle: 'Датуми Васкрса по јулијанском календару',
  datesGregorianTitle: 'Исти Васкрси по григоријанском календару',
  datesNumbers: 'Бројеви ових графикона',
  date: 'Датум',
  paschas: 'Број Васкрса',
  churchYearTitle: 'Црквена година',
  key: 'Легенда',
  churchKeyHelp:
    'Грађански датум сваког дана, а поред њега јулијански (по старом календару); додирните или кликните дан, или ' +
    'притисните Ентер на њему, за појединости.',
  fastsTitle: 'Четири поста',
  figuresTitle: 'Бројеви пасхалије',
  from: 'Од',
  to: 'до',
  quickChoices: 'Брзи избор',
  thisYear: 'Ова година',
  nextRange: 'Следећих десет година',
  rangeHelp:
    `Григоријанске године, највише ${b.grouped(kMostRangeYears)}: датотеке наводе сваки Васкрс који пада у њих.`,
  yearsCsv: 'Преузми године као CSV',
  churchCsv: 'Преузми црквену годину као CSV',
  calendarHelp:
    `Календарске апликације примају само датуме од ${kFirstCalendarYear}. до ${kLastCalendarYear}. године, у ` +
    `датотекама од највише ${kMostCalendarBytes / 1e6} MB: једна iCalendar датотека садржи до ` +
    `${kCalendarFileYears} година, а дужи опсег долази у више датотека.`,
  footer:
    'Страница извршава прорачун конзолног програма {1}, преведеног у WebAssembly; ради и ' +
    'без интернета. Слободан софтвер под лиценцом MIT.',
};

export default {
  dir: 'ltr',
  counted: { years, days },
  markup,
  words: {
    yearWords, tableWords, easterWords, feastWords, dateYearsWords, rangeWords, chartWords, copyWords, failureWords,
    churchFeastWords, churchFileWords, churchWords,
    readingWords: { reading },
    churchNameWords: { churches },
    // The app's line of a new version.
    appWords: { newVersion: 'Нова верзија странице је спремна —', reload: 'Поново учитај' },
    // Odd addresses: the address's value the page does not know, and what it shows.
    addressWords: {
      view: (value, shown) => `Приказ „${value}“ из адресе страница не познаје; приказано је: ${shown}.`,
      language: (value, shown) => `Језик „${value}“ из адресе страница не познаје; приказано је: ${shown}.`,
      church: (value, shown) => `Цркву „${value}“ из адресе страница не познаје; приказано је: ${shown}.`,
      calendar: (value, shown) => `Календар „${value}“ из адресе страница не познаје; приказано је: ${shown}.`,
    },
  },
};
