// Bulgarian: the page's words in Bulgarian. Church terms follow the
// Bulgarian Orthodox Church's yearly "Църковен календар" (Синодално
// издателство, София): Възкресение Христово (Великден), Неделя на митаря и
// фарисея, Месни и Сирни заговезни, the Задушници, Петров пост, глас and
// утринно евангелие, the Paschalion's figures as its first pages print them
// (индикт, слънчев кръг, вруцелето, лунен кръг, основа, епакта, ключ на
// границите) and Кириопасха; the Old and New Calendar are стар стил and нов
// стил, and a Julian date is written "19 април ст. ст.". Sundays and weeks
// are counted as the calendars print them, "3 Неделя след Петдесетница"
// (https://aitos-church.info/8-nedelya-sled-pasha-petdesetnitsa-vsichko-na-praznika/).
import cldr from 'cldr:bg';
import { basics } from './basics.js';
import {
  kBuckets, kBucketYears, kCalendarFileYears, kFineReach, kFirstCalendarYear,
  kLastCalendarYear, kListed, kMostCalendarBytes, kMostChurchYears, kMostRangeYears, kNextRangeYears,
} from '../shared/words.js';
import { churches, reading } from './bg-books.js';
import { gridNames } from './bg-grid.js';

const b = basics('bg', cldr);


// Before Christ, as CLDR abbreviates it: "пр.Хр.".
const kBeforeChrist = b.eras[0];

const grouped = (n) => b.grouped(n);
const plural = (n, one, other) => b.plural(n, { one, other });
const capital = (text) => `${text[0].toUpperCase()}${text.slice(1)}`;

// Small counts in words, in the feminine (година, седмица); larger ones in
// digits.
const kNumberWords = ['нула', 'една', 'две', 'три', 'четири', 'пет', 'шест', 'седем', 'осем', 'девет', 'десет'];
function countWords(n) {
  return kNumberWords[n] ?? String(n);
}

// A feminine ordinal in digits, as Bulgarian writes it: "1-ва", "2-ра",
// "3-та", "7-ма", "11-та", "21-ва", "100-на".
function ordinal(n) {
  const ones = n % 10;
  const tens = Math.floor(n / 10) % 10;
  let ending = 'та';
  if (n > 0 && n % 100 === 0) {
    ending = 'на';
  } else if (tens !== 1 && ones === 1) {
    ending = 'ва';
  } else if (tens !== 1 && ones === 2) {
    ending = 'ра';
  } else if (tens !== 1 && (ones === 7 || ones === 8)) {
    ending = 'ма';
  }
  return `${n}-${ending}`;
}

// A year by itself (a title, a list, a caption): "2027", "501 пр.Хр."
// (year 0 is 1 BC).
function yearName(year) {
  return year < 1 ? `${1 - year} ${kBeforeChrist}` : String(year);
}

// A year in a sentence or a date: "2027 г.", "501 г. пр.Хр.".
function yearText(year) {
  return year < 1 ? `${1 - year} г. ${kBeforeChrist}` : `${year} г.`;
}

// A day and month: "2 май".
function dayText(day, month) {
  return `${day} ${b.months[month - 1]}`;
}

// A date: "2 май 2027 г.", as CLDR's long date.
function dateText(day, month, year) {
  return `${dayText(day, month)} ${yearText(year)}`;
}

// The same day in the Julian calendar, Old Style, its year written where it
// is not `year`: "(19 април ст. ст.)".
function julianText(day, month, julianYear, year) {
  return `(${dayText(day, month)}${julianYear === year ? '' : ` ${yearText(julianYear)}`} ст. ст.)`;
}

// "a, b и c".
function listText(items) {
  return items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} и ${items.at(-1)}`;
}

// A year of the charts: grouped from five digits on ("33 809").
function chartYear(y) {
  if (y < 1) {
    return `${chartYear(1 - y)} ${kBeforeChrist}`;
  }
  return grouped(y);
}

// The same in a sentence: "33 809 г.", "1001 г. пр.Хр.".
function chartYearText(y) {
  return y < 1 ? `${chartYear(1 - y)} г. ${kBeforeChrist}` : `${chartYear(y)} г.`;
}

// A sentence's end: its full stop, unless it ends with an abbreviation's
// ("2027 г.", "пр.Хр.").
const sentence = (text) => (text.endsWith('.') ? text : `${text}.`);

const days = (n) => `${grouped(n)} ${plural(n, 'ден', 'дни')}`;
const years = (n) => `${grouped(n)} ${plural(n, 'година', 'години')}`;

function weeksText(daysApart) {
  const weeks = Math.abs(daysApart) / 7;
  return `${countWords(weeks)} ${plural(weeks, 'седмица', 'седмици')}`;
}

// The year field's text, which the page quotes in English quotes, in
// Bulgarian ones.
const quote = (quoted) => `„${quoted.slice(1, -1)}“`;

const kBaseNames = { 2: 'двоична', 10: 'десетична', 16: 'шестнадесетична' };

const yearWords = {
  empty: 'Въведете година.',
  noDigits: (quoted) => `${quote(quoted)} не е година: свършва преди първата си цифра.`,
  notADigit: (quoted, position, ch, base) => `${quote(quoted)} не е година: знакът на ${ordinal(position)} ` +
    `позиция, „${ch}“, не е ${kBaseNames[base]} цифра.`,
  separated: (plain) => ` Годината се пише без разделители: ${plain}.`,
  tooLarge: (quoted, position) => `${quote(quoted)} не е година: при знака на ${ordinal(position)} позиция ` +
    'числото надхвърля 32 бита.',
  outside: (value, first, last) => `${value} е извън годините, чиито Великдени страницата показва: ` +
    `от ${grouped(first)} до ${grouped(last)}.`,
};

// A day that Pascha falls on, in both calendars.
function bothCalendars({ year, month, day, julianYear, julianMonth, julianDay }) {
  return `${dateText(day, month, year)} ${julianText(julianDay, julianMonth, julianYear, year)}`;
}

function paschaText(pascha) {
  const program = pascha.programDiffers
    ? `; ${dateText(pascha.programDay, pascha.programMonth, pascha.programYear)} по аритметиката на програмата, която таблицата следва`
    : '';
  return `${bothCalendars(pascha)}${program}`;
}

// The lag of the Julian calendar: "изостава от григорианския с 13 дни".
function lagText(lag) {
  if (lag === 0) {
    return 'съвпада с григорианския';
  }
  return lag > 0 ? `изостава от григорианския с ${days(lag)}` : `избързва пред григорианския с ${days(-lag)}`;
}

// The same after a dash: "с 14 дни".
function newLagText(lag) {
  if (lag === 0) {
    return 'съвпада с него';
  }
  return lag > 0 ? `с ${days(lag)}` : `избързва с ${days(-lag)}`;
}

const easterWords = {
  title: (g) => `Великден през ${yearText(g)}`,
  year: (g, paschas) => (paschas.length === 0 ? `През ${yearText(g)} няма Великден`
    : paschas.map(paschaText).join('; и ')),
  yearName: (g) => yearName(g),
  countdown: (g, n) => `Великден ${yearText(g)} е ${n === 0 ? 'днес' : n === 1 ? 'утре' : `след ${days(n)}`}.`,
  stale: (shown) => ` (все още Великденът през ${yearText(shown)}: не за годината в полето)`,
  announced: (g, thisYear) => `Великден през ${yearText(g)}: ${thisYear}`,
  western: (pascha, named) => {
    const date = dateText(pascha.westernDay, pascha.westernMonth, pascha.year);
    const apart = pascha.daysAfterWestern;
    const how = apart === 0 ? 'в същия ден' : `${weeksText(apart)} ${apart > 0 ? 'по-рано' : 'по-късно'}`;
    if (named) {
      return `За Великден на ${dateText(pascha.day, pascha.month, pascha.year)} западният Великден е на ${date}, ${how}.`;
    }
    return apart === 0 ? sentence(`Западният Великден е в същия ден, ${date}`) : `Западният Великден: ${date}, ${how}.`;
  },
  oneEaster: (first) => sentence(`Преди ${yearText(first)} църквите са празнували един Великден: ` +
    `григорианската пасхалия започва от ${yearText(first)}`),
  coincidences: (list) => sentence(`Следващия път двата Великдена съвпадат през ${listText(list.map(yearText))}`),
  noneAgain: (g, last, next) => (g === last
    ? `Тази година двата Великдена съвпадат за последен път до ${yearText(next)}: изоставането на юлианския ` +
      'календар отнася Великден след всеки следващ западен Великден, докато не обиколи цялата година.'
    : `Двата Великдена съвпаднаха за последен път през ${yearText(last)}; отново ще съвпаднат през ` +
      `${yearText(next)}, когато изоставането на юлианския календар е отнесло Великден през цялата година.`),
  noneWithin: (g, reach) => `В следващите ${years(reach)} след ${yearText(g)} двата Великдена нито веднъж не съвпадат.`,
  lag: (g, { lag, changes, year, month, day, julianYear, julianMonth, julianDay, newLag }) => {
    const change = changes
      ? `, а от ${dateText(day, month, year)} (${dayText(julianDay, julianMonth)}` +
        `${julianYear === year ? '' : ` ${yearText(julianYear)}`} по юлианския календар) — ${newLagText(newLag)}`
      : '';
    return `През ${yearText(g)} юлианският календар ${lagText(lag)}${change}.`;
  },
};

const feastNames = {
  publicanAndPharisee: 'Неделя на митаря и фарисея (начало на Постния триод)',
  meatfareSunday: 'Месни заговезни (Неделя Месопустна)',
  cheesefareSunday: 'Сирни заговезни (Неделя Сиропустна, Прошка)',
  cleanMonday: 'Чист понеделник (начало на Великия пост)',
  lazarusSaturday: 'Лазарова събота',
  palmSunday: 'Вход Господен в Йерусалим (Цветница)',
  holyFriday: 'Велики петък',
  thomasSunday: 'Томина неделя',
  midPentecost: 'Преполовение на Петдесетница',
  ascension: 'Възнесение Господне (Спасовден)',
  pentecost: 'Петдесетница (Света Троица)',
  allSaints: 'Неделя на всички светии',
};

// A feast's day: its weekday and Gregorian date, the year written where it
// is not Pascha's: "неделя, 2 май".
function feastDate(feast, paschaYear) {
  return `${b.weekdays[feast.weekday]}, ${dayText(feast.day, feast.month)}` +
    `${feast.year === paschaYear ? '' : ` ${yearText(feast.year)}`}`;
}

// 28 June, the Apostles' Fast's last day.
const kApostlesFastEnd = dayText(28, 6);

const feastWords = {
  title: (g, paschas) => (paschas.length === 1 ? `Празниците на Великден ${yearText(g)}`
    : `Празниците на ${paschas.length === 2 ? 'двата' : `${paschas.length}-те`} Великдена през ${yearText(g)}`),
  caption: (pascha) => `Подвижните празници на Великден (${dateText(pascha.day, pascha.month, pascha.year)})`,
  headers: ['Празник', 'Дни от Великден', 'Дата', 'Стар стил'],
  names: feastNames,
  offset: (n) => (n > 0 ? `+${n}` : `${n}`.replace('-', '−')),
  date: feastDate,
  julian: (feast) => dayText(feast.julianDay, feast.julianMonth),
  fast: (first, last, n, paschaYear) => `Петров пост: от ${feastDate(first, paschaYear)} до ` +
    `${feastDate(last, paschaYear)} (${kApostlesFastEnd} ст. ст.), ${days(n)}.`,
  none: (g) => `През ${yearText(g)} няма Великден, а с него и подвижни празници.`,
};

const failureWords = {
  refused: 'Браузърът отказа да изпълни модула WebAssembly на страницата: политиката Content-Security-Policy ' +
    'на сървъра не го позволява (нужно е \'wasm-unsafe-eval\').',
  notRun: (message) => `Браузърът не изпълни модула WebAssembly на страницата (${message}).`,
  stopped: (message) => `Страницата спря при зареждането си (${message}).`,
  view: (message) => `Тази част от страницата не можа да се зареди (${message}); останалите работят.`,
  page: (what) => `${what} Страницата не може да изчертае таблица, затова бутоните ѝ остават изключени. ` +
    'Конзолната програма first-easter отпечатва същите таблици.',
  language: (name, message) => `Думите на страницата на ${name} не можаха да се заредят (${message}): ` +
    'тя се показва на английски.',
};

const kReadmeNote = 'раздела „Years before 1“ („Години преди 1“) в README';

const tableWords = {
  caption: (start) => `Първата година с Великден на всяка дата след ${yearText(start)}`,
  captionEmpty: 'Първата година с Великден на всяка дата',
  belowOne: 'Преди година 1 таблицата, описанието на клетка и следващите години на дата следват собствената ' +
    'аритметика на програмата, която отрязва частните при деление към нула: датите ѝ не са тези на ' +
    'пасхалията. Изгледът „Великден“ следва пасхалията. Клетките пишат годините преди 1 както конзолната ' +
    `програма: ${yearText(-500)} е -500. Повече има в ${kReadmeNote}.`,
  outside: (start, first, last) => sentence(`Няма таблица от ${yearText(start)}: обхождането започва само от ` +
    `годините от ${yearText(first)} до ${chartYearText(last)} (конзолната програма приема същите). Изгледът ` +
    `„Великден“ обхваща ${yearText(start)}`),
  stale: (shown) => ` (все още таблицата за ${yearText(shown)}: не за годината в полето)`,
  noTable: (day, month) => `${dayText(day, month)}: няма показана таблица`,
  noSuchDate: (day, month) => `${dayText(day, month)}: няма такава дата`,
  cell: ({ day, month, year, julianYear, julianDate, start, stale }) => {
    const after = year - start;
    const when = after === 0 ? 'в самата начална година' : `${years(after)} след ${yearText(start)}`;
    const julian = julianYear === year ? '' : `: Великденът на юлианската ${yearText(julianYear)}`;
    return `Великден се пада за първи път на ${dayText(day, month)} през ${yearText(year)} ` +
      `${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}, ${when}${julian}` +
      `${stale ? ' (не за годината в полето)' : ''}`;
  },
};

const dateYearsWords = {
  item: ({ year, julianYear, julianDate, gap, first, start }) =>
    `${yearText(year)} ${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}` +
    `${julianYear === year ? '' : `, Великденът на юлианската ${yearText(julianYear)}`}: ` +
    `${years(gap)} ${first ? `след ${yearText(start)}` : 'след предишната'}`,
  titleMissing: (day, month) => dayText(day, month),
  introMissing: (day, month) => `${dayText(day, month)} не съществува: на тази дата не се пада Великден.`,
  title: (day, month, start) => `Великден на ${dayText(day, month)} след ${yearText(start)}`,
  belowOne: ` Преди година 1 те следват собствената аритметика на програмата, а не пасхалията (вж. ${kReadmeNote}).`,
  intro: (day, month, count) => `${count === 1 ? 'Следващата година, в която' : `Следващите ${count} години, в които`} ` +
    `Великден се пада на ${dayText(day, month)}: всяка е първата юлианска година след предишната, чийто Великден ` +
    'се пада там, посочена с григорианската година, в която е този Великден.',
  end: (lastStart, julianYear) => `Списъкът спира тук: обхождането не започва след ${chartYearText(lastStart)}, ` +
    `а юлианската ${yearText(julianYear)} е отвъд тази граница.`,
};

const copyWords = {
  kinds: {
    text: { name: 'текст', extension: 'txt', type: 'text/plain' },
    csv: { name: 'CSV', extension: 'csv', type: 'text/csv' },
  },
  boxLabel: (start, kind) => `Таблицата за ${yearText(start)} като ${kind}, маркирана:`,
  save: (name) => `Запазете я като ${name}`,
  copied: (start, kind) => `Таблицата за ${yearText(start)} е копирана като ${kind}.`,
  copiedAndBox: (start, kind) => `Таблицата за ${yearText(start)} е копирана като ${kind}; тя е и в полето по-долу.`,
  notCopied: (start, reason) => `Не е копирано: ${reason}. Таблицата за ${yearText(start)} е маркирана в полето ` +
    'по-долу: копирайте я с Ctrl+C (⌘C на Mac) или я запазете като файл.',
  noClipboard: 'този браузър не дава на страницата достъп до клипборда, тъй като тя не е заредена по https',
  refused: (message) => `браузърът отказа достъп до клипборда (${message})`,
};

// A number with two decimals, with the decimal sign of Bulgarian.
const decimal = (x) => x.toFixed(2).replace('.', b.decimal);

function axisYear(y) {
  if (y < 1) {
    return `${axisYear(1 - y)} ${kBeforeChrist}`;
  }
  if (y >= 1e9) {
    return `${decimal(y / 1e9)} млрд.`;
  }
  return y >= 1e6 ? `${decimal(y / 1e6)} млн.` : chartYear(y);
}

const chartWords = {
  month: (m) => b.monthsShortAlone[m],
  shortDate: ({ day, month }) => `${day} ${b.monthsShort[month - 1]}`,
  date: ({ day, month }) => dayText(day, month),
  year: axisYear,
  yearRange: (from, to) => (from === to ? yearName(from) : `${yearName(from)} – ${yearName(to)}`),
  yearsSummary: ({ year, pascha, first, last, from, to, wraps, whole }) => `Великденът на юлианската ` +
    `${yearText(year)} се пада на ${dayText(pascha.day, pascha.month)} по григорианския календар. През ` +
    `юлианските години от ${chartYearText(first)} до ${chartYearText(last)} той се пада ${whole
      ? 'на всяка дата от годината'
      : `между ${dayText(from.day, from.month)} и ${dayText(to.day, to.month)}` +
      `${wraps ? ', като минава през края на годината' : ''}`}.`,
  countsSummary: ({ years: count, first, last, fewest, most, dates, mostDate, mostCount }) =>
    `През ${grouped(count)} ${plural(count, 'юлианска година', 'юлиански години')} от ${chartYearText(first)} до ` +
    `${chartYearText(last)} 35-те юлиански дати на Великден, от ${dayText(22, 3)} до ${dayText(25, 4)}, се падат ` +
    `${fewest === most ? `по ${grouped(most)}` : `от ${grouped(fewest)} до ${grouped(most)}`} ` +
    `${plural(most, 'път', 'пъти')} всяка; по григорианския календар те се падат на ${grouped(dates)} ` +
    `${plural(dates, 'дата', 'дати')}, най-често на ${dayText(mostDate.day, mostDate.month)} ` +
    `(${grouped(mostCount)} ${plural(mostCount, 'път', 'пъти')}).`,
  calendars: { julian: 'Юлиански', gregorian: 'Григориански' },
  copied: 'Копирано като CSV.',
  saved: (name) => `Тук няма клипборд: вместо това е запазено като ${name}.`,
};

const rangeSummaries = {
  cleanMonday: 'Чист понеделник',
  palmSunday: 'Цветница',
  holyFriday: 'Велики петък',
  pascha: 'Великден',
  ascension: 'Възнесение Господне',
  pentecost: 'Петдесетница',
};

const rangeWords = {
  ends: { from: 'Първата година', to: 'Последната година' },
  outside: yearWords.outside,
  backwards: (from, to) => sentence(`Периодът свършва, преди да започне: ${yearText(to)} е преди ${yearText(from)}`),
  tooLong: (count) => `Периодът обхваща ${years(count)}; изберете най-много ${grouped(kMostRangeYears)} — ` +
    'календарен файл за толкова години приложенията още приемат наведнъж.',
  ready: (from, to) => sentence(`Великдените от ${yearText(from)} до ${yearText(to)}`),
  noCalendar: `Няма файл iCalendar: периодът е извън годините от ${kFirstCalendarYear} до ${kLastCalendarYear}, ` +
    'които календарните приложения приемат. CSV файлът съдържа всяка година.',
  calendarPart: (from, to) => `Файловете iCalendar съдържат годините от ${from} до ${to}, частта от периода ` +
    `между ${kFirstCalendarYear} и ${kLastCalendarYear}; CSV файлът съдържа всяка година.`,
  calendarFile: (from, to) => `Изтегляне на годините ${from}–${to} като iCalendar`,
  writing: 'Записване…',
  writingFile: (name) => `Записване на ${name}…`,
  summaries: rangeSummaries,
  description: (event, pascha) => (event === 'pascha'
    ? `Великден по юлианската пасхалия, на ${dayText(pascha.julianDay, pascha.julianMonth)} по юлианския ` +
      `календар; ${pascha.hasWestern ? `западният Великден през ${yearText(pascha.year)} е на ` +
      `${dayText(pascha.westernDay, pascha.westernMonth)}` : 'през тази година няма западен Великден'}.`
    : sentence(`${rangeSummaries[event]}, спрямо Великден на ${dateText(pascha.day, pascha.month, pascha.year)}`)),
};

// The Gregorian years of Paschas, each with its Julian year where that is
// another.
function paschaYears(paschas) {
  return listText(paschas.map(({ year, julianYear }) =>
    `${yearText(year)}${julianYear === year ? '' : ` (юлианската ${yearText(julianYear)})`}`));
}

const fixedNames = {
  circumcision: 'Обрезание Господне',
  theophany: 'Богоявление (Йордановден)',
  meeting: 'Сретение Господне',
  annunciation: 'Благовещение',
  nativityOfTheForerunner: 'Рождество на св. Йоан Предтеча (Еньовден)',
  peterAndPaul: 'Св. св. апостоли Петър и Павел (Петровден)',
  transfiguration: 'Преображение Господне',
  dormition: 'Успение Богородично (Голяма Богородица)',
  beheading: 'Отсичане главата на св. Йоан Предтеча',
  nativityOfTheTheotokos: 'Рождество Богородично (Малка Богородица)',
  exaltation: 'Въздвижение на Светия Кръст (Кръстовден)',
  protection: 'Покров Богородичен',
  entry: 'Въведение Богородично',
  nativity: 'Рождество Христово (Коледа)',
};

const movableNames = {
  ...feastNames,
  pascha: 'Възкресение Христово (Великден)',
  prodigalSon: 'Неделя на блудния син',
  meatfareSaturday: 'Зимна (Месопустна) задушница',
  orthodoxySunday: 'Неделя на Православието',
  holyThursday: 'Велики четвъртък',
  holySaturday: 'Велика събота',
  radonitsa: 'Радоница (помен на починалите)',
  departedMonday: 'Понеделник след Томина неделя (помен на починалите)',
  myrrhbearers: 'Неделя на светите жени мироносици',
  leaveTakingOfPascha: 'Отдание на Великден',
  trinitySaturday: 'Черешова (Петдесетна) задушница',
};

// The church calendars after "по": "по стар стил".
const kCalendars = { old: 'стар стил', new: 'нов стил' };

const churchFeastWords = {
  movableNames,
  fixedNames,
  greatFeast: 'Голям празник',
  calendars: kCalendars,
  fixedCaption: (g, calendar) => `Неподвижните празници през ${yearText(g)} по ${kCalendars[calendar]}`,
  fixedHeaders: ['Празник', 'Дата', 'Стар стил'],
  fixedJulian: (feast) => `${dayText(feast.julianDay, feast.julianMonth)}` +
    `${feast.julianYear === feast.year ? '' : ` ${yearText(feast.julianYear)}`}`,
  apostlesFast: (period, paschaYear, calendar) => {
    const on = kCalendars[calendar];
    const first = { weekday: period.firstWeekday, day: period.firstDay, month: period.firstMonth, year: period.firstYear };
    if (period.days === 0) {
      return `Тази година по ${on} няма Петров пост: той би започнал на ${feastDate(first, paschaYear)}, ` +
        `след последния си ден, ${kApostlesFastEnd}.`;
    }
    const last = { weekday: period.lastWeekday, day: period.lastDay, month: period.lastMonth, year: period.lastYear };
    return `Петров пост: от ${feastDate(first, paschaYear)} до ${feastDate(last, paschaYear)} ` +
      `(${kApostlesFastEnd} по ${on}), ${days(period.days)}.`;
  },
  kyriopascha: (now, next, reach, calendar) => {
    const on = kCalendars[calendar];
    const thisYear = now ? 'Кириопасха: тази година Благовещение се пада на Великден. ' : '';
    if (next.length === 0) {
      return `${thisYear}По ${on} Благовещение не се пада на Великден в следващите ${years(reach)}.`;
    }
    return sentence(`${thisYear}По ${on} Благовещение следващия път се пада на Великден през ${paschaYears(next)}`);
  },
};

// The calendars as the files name them, the same with the article, and
// their reckonings.
const kCalendarNames = { old: 'стар стил', new: 'нов стил' };
const kTheCalendars = { old: 'стария стил', new: 'новия стил' };
const kReckonings = { old: 'юлианския календар', new: 'новоюлианския календар' };

const churchFileWords = {
  follows: (calendar) => `Църковната година и файловете iCalendar следват ${kTheCalendars[calendar]} ` +
    `(${kReckonings[calendar]}), както е избрано по-горе.`,
  tooLong: (count) => `Църковната година се дава като CSV за най-много ${kMostChurchYears} години; периодът ` +
    `обхваща ${years(count)}.`,
  outside: (first, last) => `Църковната година обхваща само годините от ${grouped(first)} до ${grouped(last)}; ` +
    'периодът излиза извън тях.',
  failed: (message) => `Църковната година не можа да се зареди (${message}): нейният CSV и файловете iCalendar ` +
    'не се предлагат; годините като CSV — да.',
  calendarName: (calendar) => `Великден с празниците и постите (${kCalendarNames[calendar]})`,
  fixedFeasts: fixedNames,
  periods: {
    greatLent: 'Велик пост',
    apostlesFast: 'Петров пост',
    dormitionFast: 'Богородичен пост',
    nativityFast: 'Коледен пост',
    publicanWeek: 'Сплошна седмица на митаря и фарисея',
    brightWeek: 'Светла седмица, блажи се',
    trinityWeek: 'Троична седмица, блажи се',
    christmastide: 'Коледните дни, блажи се',
  },
  feastDescription: (feast, calendar) => `Голям празник, по ${kCalendarNames[calendar]}` +
    `${calendar === 'old' ? `: ${dayText(feast.julianDay, feast.julianMonth)} по юлианския календар` : ''}.`,
  periodDescription: (period, calendar) => `${capital(days(period.days))}, по ${kCalendarNames[calendar]}.`,
};

const fasts = {
  none: 'Без пост',
  fastFree: 'Блажи се',
  noMeat: 'Без месо',
  holyWeek: 'Страстна седмица',
  greatLent: 'Велик пост',
  eveOfTheophany: 'Навечерие на Богоявление',
  beheading: 'Отсичане главата на св. Йоан Предтеча',
  exaltation: 'Кръстовден',
  apostlesFast: 'Петров пост',
  dormitionFast: 'Богородичен пост',
  nativityFast: 'Коледен пост',
  wednesday: 'Сряда',
  friday: 'Петък',
};

// A fast's name after "Пост:": its common nouns in small letters.
const kFastInSentence = { noMeat: 'без месо', wednesday: 'сряда', friday: 'петък' };

// A fast's first and last days, each with its year where it is not g.
function periodText(name, p, g) {
  const date = (day, month, year) => `${dayText(day, month)}${year === g ? '' : ` ${yearText(year)}`}`;
  const julianFirst = dayText(p.firstJulianDay, p.firstJulianMonth);
  if (p.days === 1) {
    return `${fasts[name]}: ${date(p.firstDay, p.firstMonth, p.firstYear)} (${julianFirst} ст. ст.), ${days(1)}.`;
  }
  return `${fasts[name]}: от ${date(p.firstDay, p.firstMonth, p.firstYear)} до ` +
    `${date(p.lastDay, p.lastMonth, p.lastYear)} (от ${julianFirst} до ` +
    `${dayText(p.lastJulianDay, p.lastJulianMonth)} ст. ст.), ${days(p.days)}.`;
}

// The Gospel's series, after the number: "7 Неделя от Матея".
const kSeries = { matthew: 'от Матея', luke: 'от Лука' };

const churchWords = {
  weekdays: b.weekdaysShortAlone.map(capital),
  caption: (month, year) => `${capital(b.monthsAlone[month - 1])} ${yearName(year)}`,
  // The head of each printed page.
  printHead: (year, church) => `Църковна година ${yearName(year)} · ${church}`,
  julianDay: (day, month, named) => (named ? `${day} ${b.monthsShort[month - 1]}` : String(day)),
  tone: (tone) => `глас ${tone}`,
  fixedFeasts: fixedNames,
  movableDays: movableNames,
  fasts,
  marks: {
    free: ['○', 'Блажи се (и в сряда и петък)'],
    cheese: ['◐', 'Без месо: Сирна седмица'],
    lent: ['●', 'Великият пост и Страстната седмица'],
    season: ['◆', 'Петровият, Богородичният и Коледният пост'],
    day: ['▲', 'Еднодневен пост'],
    week: ['▪', 'Сряда и петък'],
  },
  feastKinds: [['pascha', 'Великден'], ['great', 'Голям празник'], ['feast', 'Друг празник']],
  dayTitle: (day) => capital(`${b.weekdays[day.weekday]}, ${dateText(day.day, day.month, day.year)}`),
  dayJulian: (day) => julianText(day.julianDay, day.julianMonth, day.julianYear, day.year),
  noFeast: 'Няма празник от отбелязаните тук.',
  fast: (name) => {
    if (name === 'none') {
      return 'Без пост.';
    }
    if (name === 'fastFree') {
      return 'Без пост: блажи се и в сряда и петък.';
    }
    // The seasons' names say they are fasts.
    return fasts[name].includes('пост') ? `${fasts[name]}.` : `Пост: ${kFastInSentence[name] ?? fasts[name]}.`;
  },
  week: ({ tone, eothinon, sundayAfterPentecost }) => [
    tone === 0 ? '' : capital(churchWords.tone(tone)),
    eothinon === 0 ? '' : `Утринно евангелие ${eothinon}`,
    sundayAfterPentecost === 0 ? '' : `${sundayAfterPentecost} Неделя след Петдесетница`,
  ].filter((part) => part !== '').join(' · '),
  // The Greek calendars' Sundays and weeks of the Gospel's series, "7
  // Неделя от Матея", and the weeks after Pentecost, "20 седмица след
  // Петдесетница".
  seriesSunday: (series, n) => `${n} Неделя ${kSeries[series]}`,
  seriesWeek: (series, n) => `${n} седмица ${kSeries[series]}`,
  weekAfterPentecost: (week) => `${week} седмица след Петдесетница`,
  readingWeeks: (week, epistleWeek, gospelWeek) => (epistleWeek === gospelWeek
    ? `четивата от ${epistleWeek} седмица`
    : epistleWeek === week ? `евангелските четива от ${gospelWeek} седмица`
      : `Апостол от ${epistleWeek} седмица, Евангелие от ${gospelWeek} седмица`),
  // A day whose Liturgy has no Apostle and Gospel: no Liturgy at all, or on
  // the weekdays of Lent the Presanctified Liturgy without them.
  liturgy: {
    presanctified: 'Литургия на Преждеосвещените Дарове, с нейното Евангелие.',
    none: 'В този ден на Литургията не са определени Апостол и Евангелие.',
  },
  readingSources: { day: 'На деня', sunday: 'На неделята', feast: 'На празника', departed: 'За починалите' },
  epistle: 'Апостол',
  gospel: 'Евангелие',
  today: (day, fastName) => `Днес е ${b.weekdays[day.weekday]}, ${dayText(day.day, day.month)}. ` +
    churchWords.fast(fastName),
  figuresTitle: (pascha) => `Юлианска година ${yearName(pascha.julianYear)}, Великден на ` +
    `${dateText(pascha.day, pascha.month, pascha.year)}`,
  figures: (f) => [
    ['Година от сътворението на света', chartYear(f.yearFromCreation)],
    ['Индикт', f.indiction],
    ['Слънчев кръг', `${f.solarCycle} (вруцелето ${f.vrutseletoLetter})`],
    ['Лунен кръг', f.lunarCycle],
    ['Основа', f.foundation],
    ['Епакта', f.epact],
    ['Ключ на границите', `${f.keyOfBoundaries} (${f.keyLetter})`],
  ],
  noFigures: (g) => `През ${yearText(g)} няма Великден, а с него и пасхални числа.`,
  period: periodText,
  noApostlesFast: (allSaints, p) => `През ${yearText(allSaints.year)} няма Петров пост: Неделя на всички ` +
    `светии, ${dayText(allSaints.day, allSaints.month)}, е след деня, в който постът би свършил, ` +
    `${dayText(p.lastDay, p.lastMonth)} (${dayText(p.lastJulianDay, p.lastJulianMonth)} ст. ст.).`,
  kyriopascha: (y) => sentence(`Кириопасха: Благовещение се пада на Великден през ${yearText(y)}`),
  nextKyriopascha: (paschas) => sentence(`Следващия път Благовещение се пада на Великден през ${paschaYears(paschas)}`),
  noKyriopascha: (y, reach, last) => sentence(`Благовещение не се пада на Великден ${last === null
    ? `в следващите ${years(reach)} след ${yearText(y)}`
    : `в нито една от годините след ${yearText(y)} до ${chartYearText(last)}, последната юлианска година на ` +
      'църковната година'}`),
  kyriopaschaEnd: (last) => sentence('По-късни години не се търсят: юлианските години на църковната година ' +
    `свършват с ${chartYearText(last)}`),
  outside: (g, first, last) => `Църковната година обхваща годините от ${chartYearText(first)} до ` +
    `${chartYearText(last)}: ${chartYearText(g)} е извън тях.`,
  stale: (shown) => ` (все още църковната година за ${yearText(shown)}: не за годината в полето)`,
  // The grids' cells: each feast's short name (bg-grid.js).
  gridNames,
};

// The legend's steps of years after the start year, keyed by the English
// page's.
const kLegend = Object.fromEntries(Array.from({ length: kBuckets }, (_, i) => {
  const from = i === 0 ? 0 : i * kBucketYears + 1;
  return [`bucket${i}`, i === kBuckets - 1
    ? `${grouped(from)} и повече`
    : `от ${grouped(from)} до ${grouped((i + 1) * kBucketYears)}`];
}));

// The spans of years the charts offer, keyed by the English page's.
const kSpans = Object.fromEntries([1e4, 1e5, 1e6, 532, 5320, 53200]
  .map((n) => [`years${n}`, years(n)]));

const monthHeaders = Object.fromEntries(Object.entries(b.monthHeaders).map(([key, name]) => [key, capital(name)]));

export default {
  dir: 'ltr',
  counted: { years, days },
  markup: {
    ...monthHeaders,
    ...kLegend,
    ...kSpans,
    pageTitle:
      'Пасхалия: Великден по юлианската пасхалия за всяка година и първият Великден на всяка дата',
    heading: 'Пасхалия {1}',
    intro:
      'Великден по юлианската пасхалия за всяка година, празниците му по двата календара и таблицата на ' +
      'първия Великден на всяка дата.',
    language: 'Език',
    views: 'Изгледи',
    pascha: 'Великден',
    tableView: 'Таблица',
    driftView: 'Отместване',
    churchYear: 'Църковна година',
    yearsToKeep: 'Години за запазване',
    year: 'Година',
    stepYear: 'Промяна на годината',
    hundredEarlier: '100 години назад',
    oneEarlier: '1 година назад',
    oneLater: '1 година напред',
    hundredLater: '100 години напред',
    ...b.steps,
    yearHelpTitle: 'Как се пише година',
    yearHelp:
      `Година по григорианския календар; преди 1 — със знак минус ({1} е ${yearText(-500)}). ` +
      'Променяйте я с бутоните или със стрелките в полето (с клавиша Шифт — по 100 години). Може да се ' +
      'запише и като {2}, {3} (шестнадесетично) или {4} ' +
      '(двоично), както я чете конзолната програма.',
    calendar: 'Календар',
    oldCalendar: 'Стар стил (юлиански)',
    church: 'Църква',
    churchHelp:
      'Църквата, чиито неподвижни празници, пости, местни дни и четива следва страницата: по стар стил ' +
      'неподвижните празници се честват по юлианския календар, по нов стил — по новоюлианския; Великден и ' +
      'дните, отброявани от него, във всички църкви следват юлианската пасхалия.',
    nextYearsTitle: `Следващите ${countWords(kListed)} години`,
    feastsTitle: 'Празниците',
    tableTitle: tableWords.captionEmpty,
    tableHelp:
      'За всяка дата от календара клетката съдържа григорианската година на първия Великден, който се пада на ' +
      'нея в юлианските години след началната година, както го отпечатва конзолната програма ' +
      '{1}. Погледнат по григорианския календар, Великден се отмества с три дни на ' +
      'всеки четиристотин години и обикаля цялата година; далеч от нашето време Великденът на една юлианска ' +
      'година може да се падне в друга григорианска година.',
    slider: 'Плъзнете през годините, от които таблицата може да започне',
    fineLabel: `В рамките на ${kFineReach} години`,
    slideHelp:
      `Първият плъзгач обхожда целия диапазон, вторият — по ${kFineReach} години от двете страни на годината. ` +
      'Докоснете или щракнете дата в таблицата или натиснете клавиша Ентър върху нея, за да видите ' +
      'следващите ѝ години.',
    tableDay: 'Ден',
    // The day's view in the bar of views (data-words="dayView").
    dayView: 'Ден',
    readings: 'Четива',
    dayBefore: 'Предишният ден',
    today: 'Днес',
    dayAfter: 'Следващият ден',
    dayReadings: 'Четивата за деня',
    dayPage: 'Страницата на деня',
    copyCsv: 'Копиране като CSV',
    copyText: 'Копиране като текст',
    more: `Още ${countWords(kListed)}`,
    close: 'Затваряне',
    legendTitle: 'Години след началната година',
    impossible:
      '{1} несъществуваща дата (30 и 31 ' +
      `${b.months[1]}, 31 ${listText([3, 5, 8, 10].map((m) => b.months[m]))})`,
    driftTitle: 'Великден през годините',
    driftHelp:
      'По вертикала — григорианската дата на Великден; по хоризонтала — юлианската година.',
    driftSpan: 'Години около годината',
    cycle532: 'Един 532-годишен кръг',
    chartKey:
      '{1} Великден {2} западен Великден ' +
      `(от ${dayText(22, 3)} до ${dayText(25, 4)}, от ${yearText(1583)}) {3} годината`,
    driftNumbers: 'Числата на графиката',
    julianYears: 'Юлиански години',
    earliestDate: 'Най-ранна дата',
    latestDate: 'Най-късна дата',
    datesTitle: 'Колко често се пада всяка дата',
    datesSpan: 'Години, броени от годината',
    datesJulianTitle: 'Датите на Великден по юлианския календар',
    datesGregorianTitle: 'Същите Великдени по григорианския календар',
    datesNumbers: 'Числата на графиките',
    date: 'Дата',
    paschas: 'Великдени',
    churchYearTitle: 'Църковната година',
    key: 'Легенда',
    churchKeyHelp:
      'Гражданската дата на всеки ден, а до нея — датата му по юлианския календар (стар стил); докоснете ' +
      'или щракнете ден или натиснете клавиша Ентър върху него за подробности.',
    fastsTitle: 'Четирите поста',
    figuresTitle: 'Пасхалните числа на годината',
    from: 'От',
    to: 'до',
    quickChoices: 'Бърз избор',
    thisYear: 'Тази година',
    rangeHelp: `Григориански години, най-много ${grouped(kMostRangeYears)}: файловете изброяват ` +
      'всеки Великден, който се пада в тях.',
    nextRange: `Следващите ${countWords(kNextRangeYears)} години`,
    yearsCsv: 'Изтегляне на годините като CSV',
    churchCsv: 'Изтегляне на църковната година като CSV',
    calendarHelp: `Календарните приложения приемат дати само от ${kFirstCalendarYear} до ` +
      `${kLastCalendarYear}, във файлове до ${String(kMostCalendarBytes / 1e6).replace('.', b.decimal)}\u00a0МБ: ` +
      `един файл iCalendar съдържа до ${kCalendarFileYears} години, а по-дълъг период идва в няколко файла.`,
    footer:
      'Страницата изпълнява обхождането на конзолната програма {1}, компилирана като ' +
      'WebAssembly; работи и без връзка с интернет. Свободен софтуер под лиценза MIT.',
  },
  words: {
    yearWords,
    tableWords,
    easterWords,
    feastWords,
    dateYearsWords,
    rangeWords,
    chartWords,
    copyWords,
    failureWords,
    churchFeastWords,
    churchFileWords,
    churchWords,
    readingWords: { reading },
    churchNameWords: { churches },
    // The app's line of a new version.
    appWords: { newVersion: 'Нова версия на страницата е готова —', reload: 'Презареди' },
    // Odd addresses: the address's value the page does not know, and what it shows.
    addressWords: {
      view: (value, shown) => `Изгледът „${value}“ от адреса е непознат за страницата; показано е: ${shown}.`,
      language: (value, shown) => `Езикът „${value}“ от адреса е непознат за страницата; показано е: ${shown}.`,
      church: (value, shown) => `Църквата „${value}“ от адреса е непозната за страницата; показано е: ${shown}.`,
      calendar: (value, shown) => `Календарът „${value}“ от адреса е непознат за страницата; показано е: ${shown}.`,
    },
  },
};
