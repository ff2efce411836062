// Russian: the page's words in Russian. Church terms follow the Russian
// Orthodox Church's yearly "Православный церковный календарь" (Издательство
// Московской Патриархии) and the Typikon's usage: Неделя о мытаре и фарисее,
// Радоница, Сретение Господне, Покров Пресвятой Богородицы, двунадесятый
// праздник, сплошная седмица, глас, евангелие утреннее, Неделя по
// Пятидесятнице, индикт, круг солнцу, вруцелето, круг луне, основание,
// епакта, ключ границ, Кириопасха, старый и новый стиль (ст. ст.).
import cldr from 'cldr:ru';
import { basics } from './basics.js';
import {
  kBuckets, kBucketYears, kCalendarFileYears, kFineReach, kFirstCalendarYear, kLastCalendarYear, kListed,
  kMostCalendarBytes, kMostChurchYears, kMostRangeYears, kNextRangeYears,
} from '../shared/words.js';
import { churches, reading } from './ru-books.js';
import { gridNames } from './ru-grid.js';

const b = basics('ru', cldr);

// A no-break space: between a year and its noun, its abbreviation or its
// era.
const nb = '\u00a0';

// A word with its first letter a capital: a month or weekday that opens a
// caption or a sentence.
function capital(text) {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

// Counted nouns, by CLDR's plural categories: "1 год, 2 года, 5 лет".
const forms = (one, few, many) => (n) => b.plural(n, { one, few, many, other: few });
const yearsWord = forms('год', 'года', 'лет');
// After "из", "ни в одном из": "из 21 года", "из 5 лет".
const yearsOfWord = forms('года', 'лет', 'лет');
const daysWord = forms('день', 'дня', 'дней');
const weeksWord = forms('неделю', 'недели', 'недель');
const timesWord = forms('раз', 'раза', 'раз');
const datesWord = forms('дату', 'даты', 'дат');
const julianYearsWord = forms('юлианский год', 'юлианских года', 'юлианских лет');

// A count and its noun: "5 лет", "21 день".
const countedYears = (n) => `${b.grouped(n)} ${yearsWord(n)}`;
const countedDays = (n) => `${b.grouped(n)} ${daysWord(n)}`;

// Small numbers in words: "десять лет"; in the accusative of a feminine
// noun, "на две недели".
const kNumberWords = ['ноль', 'один', 'два', 'три', 'четыре', 'пять', 'шесть', 'семь', 'восемь', 'девять', 'десять'];
const kFeminineWords = ['ноль', 'одну', 'две', 'три', 'четыре', 'пять', 'шесть', 'семь', 'восемь', 'девять', 'десять'];
const kGenitiveWords = { 2: 'двух', 3: 'трех', 4: 'четырех' };
const countWords = (n) => kNumberWords[n] ?? b.grouped(n);

// An ordinal in figures: "2-й символ", "на 11-м символе", "Неделя 3-я".
const ordinal = (n, ending) => `${n}-${ending}`;

// "a, b и c".
function listText(items) {
  return items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} и ${items.at(-1)}`;
}

// A year standing alone: "2027"; below 1 a year before Christ (year 0 is
// 1 BC): "501 до н. э.". Years keep Western digits and no grouping, as the
// year field reads them.
function yearText(year) {
  return year < 1 ? `${1 - year}${nb}${b.eras[0]}` : String(year);
}

// A year with its noun in the case the sentence takes: "2027 года", "в 501
// году до н. э.", "2027 г.".
function yearOf(year, noun) {
  return year < 1 ? `${1 - year}${nb}${noun} ${b.eras[0]}` : `${year}${nb}${noun}`;
}
const inYear = (year) => yearOf(year, 'году');
const ofYear = (year) => yearOf(year, 'года');

// A day and month: "2 мая".
function dayText(day, month) {
  return `${day} ${b.months[month - 1]}`;
}

// A date: "2 мая 2027 г.".
function dateText(day, month, year) {
  return `${dayText(day, month)} ${yearOf(year, 'г.')}`;
}

// A day and month, its year written where it is not `year`.
function dayInYear(day, month, dayYear, year) {
  return `${dayText(day, month)}${dayYear === year ? '' : ` ${yearOf(dayYear, 'г.')}`}`;
}

// The same day in the Julian calendar, in brackets after the civil date, as
// the church calendars print it: "(19 апреля ст. ст.)".
function julianText(day, month, julianYear, year) {
  return `(${dayInYear(day, month, julianYear, year)}${nb}ст.${nb}ст.)`;
}

// A day that Pascha falls on, in both calendars.
function bothCalendars({ year, month, day, julianYear, julianMonth, julianDay }) {
  return `${dateText(day, month, year)} ${julianText(julianDay, julianMonth, julianYear, year)}`;
}

// A year of the charts: grouped from five digits on ("33 809").
function chartYear(y) {
  if (y < 1) {
    return `${chartYear(1 - y)}${nb}${b.eras[0]}`;
  }
  return y < 1e4 ? String(y) : b.grouped(y);
}

// A sentence's end: its full stop, which a closing abbreviation ("г.",
// "до н. э.") already gives.
function sentence(text) {
  return text.endsWith('.') ? text : `${text}.`;
}

// The years in which something next happens, listed after a colon: "the
// nearest year(s) when …: 2028, 2031 и 2034.".
function nearestYears(count) {
  return count === 1 ? 'ближайший год' : 'ближайшие годы';
}

// The Gregorian years of Paschas given as { year, julianYear }, each with
// its Julian year where that is another: "2075, 2086 и 2159", "43233
// (юлианский год 43232)".
function paschaYears(paschas) {
  return listText(paschas.map(({ year, julianYear }) =>
    `${yearText(year)}${julianYear === year ? '' : ` (юлианский год ${yearText(julianYear)})`}`));
}

// The quotes of the year field's text: the language's own.
function quote(quoted) {
  return quoted.replace(/^“([\s\S]*)”$/, '«$1»');
}

const kBaseNames = { 2: 'двоичная', 10: 'десятичная', 16: 'шестнадцатеричная' };

// The field's messages that name the years the page lists.
const outsideText = (value, first, last) => `${value} — вне лет, для которых страница приводит Пасху: ` +
  `с ${b.grouped(first)} по ${b.grouped(last)}.`;

const yearWords = {
  empty: 'Введите год.',
  noDigits: (quoted) => `${quote(quoted)} — не год: текст кончается раньше первой цифры.`,
  notADigit: (quoted, position, ch, base) =>
    `${quote(quoted)} — не год: его ${ordinal(position, 'й')} символ, «${ch}», — не ${kBaseNames[base]} цифра.`,
  separated: (plain) => ` Год пишется без разделителей: ${plain}.`,
  tooLarge: (quoted, position) =>
    `${quote(quoted)} — не год: на ${ordinal(position, 'м')} символе число выходит за пределы 32 бит.`,
  outside: outsideText,
};

// A Pascha by the computus, and the program's own date beside it where
// that differs.
function paschaText(pascha) {
  const program = pascha.programDiffers
    ? `; по собственной арифметике программы, которой следует таблица, — ${dateText(pascha.programDay,
      pascha.programMonth, pascha.programYear)}`
    : '';
  return `${bothCalendars(pascha)}${program}`;
}

// A number of weeks after "на": "на неделю", "на две недели".
function weeksText(days) {
  const weeks = Math.abs(days) / 7;
  return weeks === 1 ? 'неделю' : `${kFeminineWords[weeks] ?? b.grouped(weeks)} ${weeksWord(weeks)}`;
}

// The lag of the Julian calendar: "отстает от григорианского на 13 дней";
// `short` for what follows a dash, of the same calendars.
function lagText(lag, short = false) {
  const days = countedDays(Math.abs(lag));
  if (lag === 0) {
    return short ? 'совпадает с ним' : 'совпадает с григорианским';
  }
  if (lag > 0) {
    return short ? `на ${days}` : `отстает от григорианского на ${days}`;
  }
  return short ? `опережает его на ${days}` : `опережает григорианский на ${days}`;
}

const easterWords = {
  title: (g) => `Пасха ${ofYear(g)}`,
  year: (g, paschas) => (paschas.length === 0 ? `В ${inYear(g)} Пасхи нет` : paschas.map(paschaText).join('; и ')),
  yearName: (g) => yearText(g),
  countdown: (g, days) => {
    if (days === 0 || days === 1) {
      return `Пасха ${ofYear(g)} — ${days === 0 ? 'сегодня' : 'завтра'}.`;
    }
    const left = b.plural(days, { one: 'остался', other: 'осталось' });
    return `До Пасхи ${ofYear(g)} ${left} ${countedDays(days)}.`;
  },
  stale: (shown) => ` (по-прежнему Пасхи ${ofYear(shown)}, а не года в поле)`,
  announced: (g, thisYear) => `Пасха ${ofYear(g)}: ${thisYear}`,
  western: (pascha, named) => {
    const date = dateText(pascha.westernDay, pascha.westernMonth, pascha.year);
    const days = pascha.daysAfterWestern;
    const how = days === 0 ? 'в тот же день' : `на ${weeksText(days)} ${days > 0 ? 'раньше' : 'позже'}`;
    if (named) {
      return `Для Пасхи ${dateText(pascha.day, pascha.month, pascha.year)} западная Пасха приходится на ${date}, ` +
        `${how}.`;
    }
    return days === 0 ? sentence(`Западная Пасха приходится на тот же день, ${date}`) : `Западная Пасха: ${date}, ${how}.`;
  },
  oneEaster: (first) => `До ${first}${nb}года церкви праздновали одну Пасху: григорианская пасхалия начинается ` +
    `с ${first}${nb}года.`,
  coincidences: (years) => sentence(`${capital(nearestYears(years.length))}, когда обе Пасхи совпадут: ` +
    `${listText(years.map(yearText))}`),
  noneAgain: (g, last, next) => (g === last
    ? `В этом году обе Пасхи совпадают в последний раз до ${ofYear(next)}: дрейф юлианского календаря ` +
      'уводит Пасху мимо каждой западной Пасхи после него, пока Пасха не обойдет весь год.'
    : `Последний раз обе Пасхи совпали в ${inYear(last)}; снова они совпадут в ${inYear(next)}, когда дрейф ` +
      'юлианского календаря проведет Пасху через весь год.'),
  noneWithin: (g, reach) => `Ни в одном из ${b.grouped(reach)} ${yearsOfWord(reach)} после ${ofYear(g)} ` +
    'обе Пасхи не совпадают.',
  lag: (g, { lag, changes, year, month, day, julianYear, julianMonth, julianDay, newLag }) => {
    const change = changes
      ? `; с ${dateText(day, month, year)} ${julianText(julianDay, julianMonth, julianYear, year)} — ` +
        `${lagText(newLag, true)}`
      : '';
    return `В ${inYear(g)} юлианский календарь ${lagText(lag)}${change}.`;
  },
};

// A day by its weekday and date: "воскресенье, 2 мая", the year written
// where it is not `year`.
function weekdayDate({ weekday, day, month, year: dayYear }, year) {
  return `${b.weekdays[weekday]}, ${dayInYear(day, month, dayYear, year)}`;
}

const feastWords = {
  title: (g, paschas) => (paschas.length === 1 ? `Праздники Пасхи ${ofYear(g)}`
    : `Праздники ${kGenitiveWords[paschas.length] ?? paschas.length} Пасх ${ofYear(g)}`),
  caption: (pascha) => `Переходящие праздники Пасхи ${dateText(pascha.day, pascha.month, pascha.year)}`,
  headers: ['Праздник', 'Дней от Пасхи', 'Дата', 'По старому стилю'],
  names: {
    publicanAndPharisee: 'Неделя о мытаре и фарисее (начало Постной Триоди)',
    meatfareSunday: 'Неделя мясопустная, о Страшном Суде',
    cheesefareSunday: 'Неделя сыропустная (Прощеное воскресенье)',
    cleanMonday: 'Чистый понедельник (начало Великого поста)',
    lazarusSaturday: 'Лазарева суббота',
    palmSunday: 'Вход Господень в Иерусалим (Вербное воскресенье)',
    holyFriday: 'Великая Пятница',
    thomasSunday: 'Антипасха, Неделя апостола Фомы',
    midPentecost: 'Преполовение Пятидесятницы',
    ascension: 'Вознесение Господне',
    pentecost: 'День Святой Троицы, Пятидесятница',
    allSaints: 'Неделя всех святых',
  },
  offset: (days) => (days > 0 ? `+${days}` : `${days}`.replace('-', '−')),
  date: (feast, paschaYear) => weekdayDate(feast, paschaYear),
  julian: (feast) => dayText(feast.julianDay, feast.julianMonth),
  fast: (first, last, days, paschaYear) => `Петров пост: ${weekdayDate(first, paschaYear)} — ` +
    `${weekdayDate(last, paschaYear)} (до ${dayText(28, 6)}${nb}ст.${nb}ст. включительно), ${countedDays(days)}.`,
  none: (g) => `В ${inYear(g)} Пасхи нет, а с ней и праздников.`,
};

const failureWords = {
  refused: 'Браузер отказался запускать модуль WebAssembly страницы: политика безопасности содержимого ' +
    '(Content-Security-Policy) сайта этого не разрешает (нужно \'wasm-unsafe-eval\').',
  notRun: (message) => `Браузер не запустил модуль WebAssembly страницы (${message}).`,
  stopped: (message) => `Страница остановилась при запуске (${message}).`,
  view: (message) => `Эта часть страницы не смогла запуститься (${message}); остальные работают.`,
  page: (what) => `${what} Страница не может построить ни одной таблицы, поэтому ее элементы управления ` +
    'отключены. Консольная программа first-easter выводит те же таблицы.',
  language: (name, message) => `Слова страницы на языке «${name}» не загрузились (${message}): она показывает ` +
    'их по-английски.',
};

// The table view's words.
const kArithmetic = 'собственной арифметике программы, которая округляет частное при делении к нулю';
const kReadme = 'раздел README «Years before 1» («Годы до 1-го»)';

const tableWords = {
  caption: (start) => `Первые годы Пасхи на каждую дату после ${ofYear(start)}`,
  captionEmpty: 'Первые годы Пасхи на каждую дату',
  belowOne: `До 1-го года таблица, описание ячейки и следующие годы даты следуют ${kArithmetic}: ее даты — ` +
    'не даты пасхалии. Раздел «Пасха» следует пасхалии. Годы до 1-го в ячейках записаны так, как их пишет ' +
    `консольная программа: -500 — это 501${nb}год ${b.eras[0]}; подробнее — ${kReadme}.`,
  outside: (start, first, last) => `Таблицы, начинающейся с ${ofYear(start)}, нет: перебор начинается только ` +
    `с годов от ${yearText(first)} до ${b.grouped(last)} (консольная программа принимает те же годы). ` +
    sentence(`Раздел «Пасха» показывает и ${yearOf(start, 'год')}`),
  stale: (shown) => ` (по-прежнему таблица для ${ofYear(shown)}, а не для года в поле)`,
  noTable: (day, month) => `${dayText(day, month)}: таблица не показана`,
  noSuchDate: (day, month) => `${dayText(day, month)}: такой даты нет`,
  cell: ({ day, month, year, julianYear, julianDate, start, stale }) => {
    const after = year - start;
    const when = after === 0
      ? 'в том же григорианском году, что и начальный год'
      : `через ${countedYears(after)} после ${ofYear(start)}`;
    const julian = julianYear === year ? '' : `: это Пасха юлианского ${ofYear(julianYear)}`;
    return `Пасха впервые приходится на ${dayText(day, month)} в ${inYear(year)} ` +
      `${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}, ${when}${julian}` +
      `${stale ? ' (не для года в поле)' : ''}`;
  },
};

const dateYearsWords = {
  item: ({ year, julianYear, julianDate, gap, first, start }) =>
    `${yearText(year)} ${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}` +
    `${julianYear === year ? '' : `, Пасха юлианского ${ofYear(julianYear)}`}: ` +
    `через ${countedYears(gap)} ${first ? `после ${ofYear(start)}` : 'после предыдущего'}`,
  titleMissing: (day, month) => dayText(day, month),
  introMissing: (day, month) => `${dayText(day, month)} не существует: на эту дату Пасха не приходится.`,
  title: (day, month, start) => `Пасха ${dayText(day, month)} после ${ofYear(start)}`,
  belowOne: ` До 1-го года они следуют ${kArithmetic}, а не пасхалии (см. ${kReadme}).`,
  intro: (day, month, count) => `${count === 1 ? 'Следующий год' : `Следующие ${countedYears(count)}`}, ` +
    `когда Пасха приходится на ${dayText(day, month)}: каждый — первый юлианский год после предыдущего, ` +
    'чья Пасха приходится на эту дату; указан григорианский год, на который приходится эта Пасха.',
  end: (lastStart, julianYear) => `Список кончается здесь: перебор не начинается позже ` +
    `${b.grouped(lastStart)}${nb}года, а юлианский ${julianYear}${nb}год лежит за этим пределом.`,
};

const copyWords = {
  kinds: {
    text: { name: 'текст', extension: 'txt', type: 'text/plain' },
    csv: { name: 'CSV', extension: 'csv', type: 'text/csv' },
  },
  boxLabel: (start, kind) => `Таблица для ${ofYear(start)} как ${kind}, выделена:`,
  save: (name) => `Сохранить как ${name}`,
  copied: (start, kind) => `Таблица для ${ofYear(start)} скопирована как ${kind}.`,
  copiedAndBox: (start, kind) => `Таблица для ${ofYear(start)} скопирована как ${kind}; она есть и в поле ниже.`,
  notCopied: (start, reason) => `Не скопировано: ${reason}. Таблица для ${ofYear(start)} выделена в поле ` +
    'ниже: скопируйте ее клавишами Ctrl+C (⌘C на Mac) или сохраните файлом.',
  noClipboard: 'этот браузер не дает странице буфера обмена, так как она открыта не по https',
  refused: (message) => `браузер отказал в доступе к буферу обмена (${message})`,
};

// A number of the charts with its decimals: "1,25".
const decimal = (x) => x.toFixed(2).replace('.', b.decimal);

const chartWords = {
  month: (m) => capital(b.monthsShortAlone[m]),
  shortDate: ({ day, month }) => `${day}${nb}${b.monthsShort[month - 1]}`,
  date: ({ day, month }) => dayText(day, month),
  year: (y) => {
    if (y < 1) {
      return `${chartWords.year(1 - y)}${nb}${b.eras[0]}`;
    }
    if (y >= 1e9) {
      return `${decimal(y / 1e9)}${nb}млрд`;
    }
    return y >= 1e6 ? `${decimal(y / 1e6)}${nb}млн` : chartYear(y);
  },
  yearRange: (from, to) => (from === to ? yearText(from) : `${yearText(from)} — ${yearText(to)}`),
  yearsSummary: ({ year, pascha, first, last, from, to, wraps, whole }) => `Пасха юлианского ${ofYear(year)} ` +
    `приходится на ${dayText(pascha.day, pascha.month)} по григорианскому календарю. За юлианские годы ` +
    `с ${chartYear(first)} по ${chartYear(last)} она приходится ${whole ? 'на каждую дату года'
      : `на даты от ${dayText(from.day, from.month)} до ${dayText(to.day, to.month)}` +
      `${wraps ? ', через конец года' : ''}`}.`,
  countsSummary: ({ years, first, last, fewest, most, dates, mostDate, mostCount }) =>
    `За ${b.grouped(years)} ${julianYearsWord(years)} с ${chartYear(first)} по ${chartYear(last)} каждая из ` +
    `35 юлианских дат Пасхи, с ${dayText(22, 3)} по ${dayText(25, 4)}, приходится ` +
    `${fewest === most ? b.grouped(most) : `от ${b.grouped(fewest)} до ${b.grouped(most)}`} ${timesWord(most)}; ` +
    `по григорианскому календарю они приходятся на ${b.grouped(dates)} ${datesWord(dates)}, чаще всего ` +
    `на ${dayText(mostDate.day, mostDate.month)} (${b.grouped(mostCount)} ${timesWord(mostCount)}).`,
  calendars: { julian: 'Юлианский', gregorian: 'Григорианский' },
  copied: 'Скопировано как CSV.',
  saved: (name) => `Буфера обмена здесь нет: вместо этого сохранено в файл ${name}.`,
};

// The years to keep.
const rangeSummaries = {
  cleanMonday: 'Чистый понедельник',
  palmSunday: 'Вход Господень в Иерусалим',
  holyFriday: 'Великая Пятница',
  pascha: 'Пасха',
  ascension: 'Вознесение Господне',
  pentecost: 'День Святой Троицы',
};

const rangeWords = {
  ends: { from: 'Первый год', to: 'Последний год' },
  outside: outsideText,
  backwards: (from, to) => sentence(`Диапазон кончается раньше, чем начинается: ${yearOf(to, 'год')} идет ` +
    `раньше ${ofYear(from)}`),
  tooLong: (years) => `В диапазоне ${countedYears(years)}; возьмите не больше ${b.grouped(kMostRangeYears)}: ` +
    'календарный файл такого диапазона приложение еще примет целиком.',
  ready: (from, to) => sentence(`Пасхи с ${ofYear(from)} по ${yearOf(to, 'год')}`),
  noCalendar: `Файла iCalendar нет: диапазон лежит вне лет с ${kFirstCalendarYear} по ${kLastCalendarYear}, ` +
    'которые принимают календарные приложения. В CSV есть каждый год.',
  calendarPart: (from, to) => `Файлы iCalendar охватывают годы с ${from} по ${to}, часть диапазона в пределах ` +
    `лет с ${kFirstCalendarYear} по ${kLastCalendarYear}; в CSV есть каждый год.`,
  calendarFile: (from, to) => `Скачать ${from === to ? `${from}${nb}год` : `${from}–${to}`} в формате iCalendar`,
  writing: 'Запись…',
  writingFile: (name) => `Записывается ${name}…`,
  summaries: rangeSummaries,
  description: (event, pascha) => (event === 'pascha'
    ? `Пасха по юлианской пасхалии, ${dayText(pascha.julianDay, pascha.julianMonth)} по юлианскому календарю; ` +
      `${pascha.hasWestern ? `западная Пасха ${ofYear(pascha.year)} — ` +
      `${dayText(pascha.westernDay, pascha.westernMonth)}` : 'западной Пасхи в этом году нет'}.`
    : sentence(`${rangeSummaries[event]} — от Пасхи ${dateText(pascha.day, pascha.month, pascha.year)}`)),
};

// The church year.
const movableNames = {
  ...feastWords.names,
  pascha: 'Пасха',
  prodigalSon: 'Неделя о блудном сыне',
  meatfareSaturday: 'Вселенская родительская (мясопустная) суббота',
  orthodoxySunday: 'Неделя Торжества Православия',
  holyThursday: 'Великий Четверг',
  holySaturday: 'Великая Суббота',
  radonitsa: 'Радоница',
  departedMonday: 'Поминовение усопших в понедельник Фоминой седмицы',
  myrrhbearers: 'Неделя святых жен-мироносиц',
  leaveTakingOfPascha: 'Отдание Пасхи',
  trinitySaturday: 'Троицкая родительская суббота',
};

const fixedNames = {
  circumcision: 'Обрезание Господне',
  theophany: 'Крещение Господне (Богоявление)',
  meeting: 'Сретение Господне',
  annunciation: 'Благовещение Пресвятой Богородицы',
  nativityOfTheForerunner: 'Рождество Иоанна Предтечи',
  peterAndPaul: 'Апостолов Петра и Павла',
  transfiguration: 'Преображение Господне',
  dormition: 'Успение Пресвятой Богородицы',
  beheading: 'Усекновение главы Иоанна Предтечи',
  nativityOfTheTheotokos: 'Рождество Пресвятой Богородицы',
  exaltation: 'Воздвижение Креста Господня',
  protection: 'Покров Пресвятой Богородицы',
  entry: 'Введение во храм Пресвятой Богородицы',
  nativity: 'Рождество Христово',
};

// The church calendars after "по": "по старому стилю".
const kByCalendar = { old: 'по старому стилю', new: 'по новому стилю' };
// The same with the reckoning each follows.
const kByReckoning = {
  old: 'по старому стилю (юлианскому календарю)', new: 'по новому стилю (новоюлианскому календарю)',
};
// And in a name: "(старый стиль)".
const kCalendarNames = { old: 'старый стиль', new: 'новый стиль' };

const churchFeastWords = {
  movableNames,
  fixedNames,
  greatFeast: 'Двунадесятый праздник',
  calendars: kByCalendar,
  fixedCaption: (g, calendar) => `Непереходящие праздники ${ofYear(g)} ${kByCalendar[calendar]}`,
  fixedHeaders: ['Праздник', 'Дата', 'По старому стилю'],
  fixedJulian: (feast) => dayInYear(feast.julianDay, feast.julianMonth, feast.julianYear, feast.year),
  apostlesFast: (period, paschaYear, calendar) => {
    const on = kByCalendar[calendar];
    const first = { weekday: period.firstWeekday, day: period.firstDay, month: period.firstMonth, year: period.firstYear };
    const june28 = dayText(28, 6);
    if (period.days === 0) {
      return `Петрова поста ${on} в этом году нет: его первым днем был бы ${weekdayDate(first, paschaYear)}, ` +
        `уже после его последнего дня, ${june28}.`;
    }
    const last = { weekday: period.lastWeekday, day: period.lastDay, month: period.lastMonth, year: period.lastYear };
    return `Петров пост: ${weekdayDate(first, paschaYear)} — ${weekdayDate(last, paschaYear)} ` +
      `(до ${june28} ${on} включительно), ${countedDays(period.days)}.`;
  },
  kyriopascha: (now, next, reach, calendar) => {
    const on = capital(kByCalendar[calendar]);
    const thisYear = now ? 'Кириопасха: в этом году Благовещение приходится на Пасху. ' : '';
    if (next.length === 0) {
      return `${thisYear}${on} Благовещение не приходится на Пасху ни в один из ${b.grouped(reach)} ` +
        `${yearsOfWord(reach)} после этого.`;
    }
    return sentence(`${thisYear}${on} ${nearestYears(next.length)}, когда Благовещение придется на Пасху: ` +
      `${paschaYears(next)}`);
  },
};

const churchFileWords = {
  follows: (calendar) => `Церковный год и файлы iCalendar составлены ${kByReckoning[calendar]}, как выбрано выше.`,
  tooLong: (years) => `Церковный год выдается в CSV не больше чем за ${countedYears(kMostChurchYears)}; ` +
    `в диапазоне ${countedYears(years)}.`,
  outside: (first, last) => `Церковный год охватывает только годы с ${b.grouped(first)} по ${b.grouped(last)}; ` +
    'диапазон выходит за их пределы.',
  failed: (message) => `Церковный год не смог запуститься (${message}): его CSV и файлы iCalendar недоступны; ` +
    'годы в CSV по-прежнему доступны.',
  calendarName: (calendar) => `Пасха с праздниками и постами (${kCalendarNames[calendar]})`,
  fixedFeasts: fixedNames,
  periods: {
    greatLent: 'Великий пост',
    apostlesFast: 'Петров пост',
    dormitionFast: 'Успенский пост',
    nativityFast: 'Рождественский пост',
    publicanWeek: 'Седмица мытаря и фарисея (сплошная)',
    brightWeek: 'Светлая седмица (сплошная)',
    trinityWeek: 'Троицкая седмица (сплошная)',
    christmastide: 'Святки (без поста)',
  },
  feastDescription: (feast, calendar) => `Двунадесятый праздник ${kByCalendar[calendar]}` +
    `${calendar === 'old' ? `: ${dayText(feast.julianDay, feast.julianMonth)} по юлианскому календарю` : ''}.`,
  periodDescription: (period, calendar) => `${countedDays(period.days)} ${kByCalendar[calendar]}.`,
};

const fasts = {
  none: 'Без поста',
  fastFree: 'Сплошная седмица',
  noMeat: 'Без мяса',
  holyWeek: 'Страстная седмица',
  greatLent: 'Великий пост',
  eveOfTheophany: 'Крещенский сочельник',
  beheading: 'Усекновение главы Иоанна Предтечи',
  exaltation: 'Воздвижение Креста Господня',
  apostlesFast: 'Петров пост',
  dormitionFast: 'Успенский пост',
  nativityFast: 'Рождественский пост',
  wednesday: 'Среда',
  friday: 'Пятница',
};
// The fasts named by common nouns, which a sentence writes in small
// letters: "Пост: среда.".
const kCommonFasts = new Set(['noMeat', 'wednesday', 'friday']);
// The fasts whose names say they are fasts: "Великий пост.".
const kNamedFasts = new Set(['greatLent', 'apostlesFast', 'dormitionFast', 'nativityFast']);

// The Gospel's series, after the number: "Неделя 7-я от Матфея".
const kSeries = { matthew: 'от Матфея', luke: 'от Луки' };

const churchWords = {
  weekdays: b.weekdaysShortAlone.map(capital),
  caption: (month, year) => `${capital(b.monthsAlone[month - 1])} ${yearText(year)}`,
  // The head of each printed page.
  printHead: (year, church) => `Церковный год ${yearText(year)} · ${church}`,
  julianDay: (day, month, named) => (named ? `${day}${nb}${b.monthsShort[month - 1]}` : String(day)),
  tone: (tone) => `Глас${nb}${tone}`,
  fixedFeasts: fixedNames,
  movableDays: movableNames,
  fasts,
  marks: {
    free: ['○', 'Поста нет: сплошные седмицы и Святки'],
    cheese: ['◐', 'Без мяса: сырная седмица'],
    lent: ['●', 'Великий пост и Страстная седмица'],
    season: ['◆', 'Петров, Успенский и Рождественский посты'],
    day: ['▲', 'Однодневный пост'],
    week: ['▪', 'Среда и пятница'],
  },
  feastKinds: [['pascha', 'Пасха'], ['great', 'Двунадесятый праздник'], ['feast', 'Другой праздник']],
  dayTitle: (day) => `${capital(b.weekdays[day.weekday])}, ${dateText(day.day, day.month, day.year)}`,
  dayJulian: (day) => julianText(day.julianDay, day.julianMonth, day.julianYear, day.year),
  noFeast: 'Из отмеченных здесь праздников в этот день нет ни одного.',
  fast: (name) => {
    if (name === 'none' || name === 'fastFree') {
      return name === 'none' ? 'Поста нет.' : `Поста нет: ${fasts.fastFree.toLowerCase()}.`;
    }
    return kNamedFasts.has(name) ? `${fasts[name]}.` : `Пост: ${kCommonFasts.has(name) ? fasts[name].toLowerCase() : fasts[name]}.`;
  },
  week: ({ tone, eothinon, sundayAfterPentecost }) => [
    tone === 0 ? '' : churchWords.tone(tone),
    eothinon === 0 ? '' : `Евангелие утреннее ${ordinal(eothinon, 'е')}`,
    sundayAfterPentecost === 0 ? '' : `Неделя ${ordinal(sundayAfterPentecost, 'я')} по Пятидесятнице`,
  ].filter((part) => part !== '').join(' · '),
  // The Greek calendars' Sundays and weeks of the Gospel's series, "Неделя
  // 7-я от Матфея", and the Slavonic weeks, "Седмица 20-я по Пятидесятнице".
  seriesSunday: (series, n) => `Неделя ${ordinal(n, 'я')} ${kSeries[series]}`,
  seriesWeek: (series, n) => `Седмица ${ordinal(n, 'я')} ${kSeries[series]}`,
  weekAfterPentecost: (week) => `Седмица ${ordinal(week, 'я')} по Пятидесятнице`,
  // As the calendars print it: "(чтения Евангелия 22-й седмицы)".
  readingWeeks: (week, epistleWeek, gospelWeek) => (epistleWeek === gospelWeek
    ? `чтения ${ordinal(epistleWeek, 'й')} седмицы`
    : epistleWeek === week ? `чтения Евангелия ${ordinal(gospelWeek, 'й')} седмицы`
      : `чтения Апостола ${ordinal(epistleWeek, 'й')} седмицы, Евангелия ${ordinal(gospelWeek, 'й')} седмицы`),
  // A day whose Liturgy has no Epistle and Gospel: no Liturgy at all, or on
  // the weekdays of Lent the Presanctified Liturgy without them.
  liturgy: {
    presanctified: 'Литургия Преждеосвященных Даров: на ней читается Евангелие.',
    none: 'Апостол и Евангелие литургии на этот день не положены.',
  },
  // As the calendars mark a day's readings: "(ряд.)", "(Недели)",
  // "(празднику)", "(за упокой)".
  readingSources: { day: 'Рядовое', sunday: 'Недели', feast: 'Празднику', departed: 'За упокой' },
  epistle: 'Апостол',
  gospel: 'Евангелие',
  today: (day, fastName) => `Сегодня ${b.weekdays[day.weekday]}, ${dayText(day.day, day.month)}. ` +
    churchWords.fast(fastName),
  figuresTitle: (pascha) => `${capital(yearOf(pascha.julianYear, 'год'))} по юлианскому календарю, Пасха ` +
    `${dateText(pascha.day, pascha.month, pascha.year)}`,
  figures: (f) => [
    ['Год от сотворения мира', chartYear(f.yearFromCreation)],
    ['Индикт', f.indiction],
    ['Круг солнцу', `${f.solarCycle} (вруцелето ${f.vrutseletoLetter})`],
    ['Круг луне', f.lunarCycle],
    ['Основание', f.foundation],
    ['Епакта', f.epact],
    ['Ключ границ', `${f.keyOfBoundaries} (${f.keyLetter})`],
  ],
  noFigures: (g) => `В ${inYear(g)} Пасхи нет, а с ней и данных пасхалии.`,
  period: (name, p, g) => {
    const date = (day, month, year) => dayInYear(day, month, year, g);
    const one = p.days === 1;
    const civil = one ? date(p.firstDay, p.firstMonth, p.firstYear)
      : `с ${date(p.firstDay, p.firstMonth, p.firstYear)} по ${date(p.lastDay, p.lastMonth, p.lastYear)}`;
    const julian = one ? dayText(p.firstJulianDay, p.firstJulianMonth)
      : `с ${dayText(p.firstJulianDay, p.firstJulianMonth)} по ${dayText(p.lastJulianDay, p.lastJulianMonth)}`;
    return `${fasts[name]}: ${civil} (${julian}${nb}ст.${nb}ст.), ${countedDays(p.days)}.`;
  },
  noApostlesFast: (allSaints, p) => `Петрова поста в ${inYear(allSaints.year)} нет: Неделя всех святых ` +
    `(${dayText(allSaints.day, allSaints.month)}) приходится позже дня, которым пост закончился бы, — ` +
    `${dayText(p.lastDay, p.lastMonth)} (${dayText(p.lastJulianDay, p.lastJulianMonth)}${nb}ст.${nb}ст.).`,
  kyriopascha: (y) => sentence(`Кириопасха: Благовещение приходится на Пасху ${ofYear(y)}`),
  nextKyriopascha: (paschas) => sentence(`${capital(nearestYears(paschas.length))}, когда Благовещение придется ` +
    `на Пасху: ${paschaYears(paschas)}`),
  noKyriopascha: (y, reach, last) => 'Благовещение не приходится на Пасху ' +
    `${last === null ? `ни в один из ${b.grouped(reach)} ${yearsOfWord(reach)} после ${ofYear(y)}`
      : `ни в один из годов после ${ofYear(y)} до ${chartYear(last)}${nb}года — последнего юлианского года ` +
      'церковного календаря'}.`,
  kyriopaschaEnd: (last) => `Дальше поиск не идет: юлианские годы церковного календаря кончаются ` +
    `${chartYear(last)}${nb}годом.`,
  outside: (g, first, last) => `Церковный календарь охватывает годы с ${chartYear(first)} по ${chartYear(last)}: ` +
    `год ${chartYear(g)} лежит вне их.`,
  stale: (shown) => ` (по-прежнему церковный год ${ofYear(shown)}, а не года в поле)`,
  // The grids' cells: each feast's short name (ru-grid.js).
  gridNames,
};

// The page's own text. The months are CLDR's: a month standing alone as
// a header takes a capital.
const months = b.months;
const grouped = b.grouped;
const buckets = Object.fromEntries(Array.from({ length: kBuckets }, (unused, i) => {
  const from = i === 0 ? 0 : i * kBucketYears + 1;
  return [`bucket${i}`, i === kBuckets - 1
    ? `${grouped(from)} и больше`
    : `от ${grouped(from)} до ${grouped((i + 1) * kBucketYears)}`];
}));
const kMonthHeaders = Object.fromEntries(Object.entries(b.monthHeaders).map(([key, name]) => [key, capital(name)]));

const markup = {
  ...kMonthHeaders,
  ...buckets,
  pageTitle:
    'Пасхалия: Пасха на каждый год по юлианскому расчету и первая Пасха на каждую дату',
  heading: 'Пасхалия {1}',
  intro:
    'Пасха по юлианской пасхалии на каждый год, ее праздники по обоим календарям и таблица первой Пасхи на каждую ' +
    'дату.',
  language: 'Язык',
  views: 'Разделы',
  pascha: 'Пасха',
  tableView: 'Таблица',
  driftView: 'Дрейф',
  churchYear: 'Церковный год',
  yearsToKeep: 'Сохранить годы',
  year: 'Год',
  stepYear: 'Сменить год',
  hundredEarlier: 'На 100 лет раньше',
  oneEarlier: 'На 1 год раньше',
  oneLater: 'На 1 год позже',
  hundredLater: 'На 100 лет позже',
  ...b.steps,
  yearHelpTitle: 'Как записать год',
  yearHelp:
    `Григорианский год; до 1-го — со знаком минус ({1} — это 501${nb}год ${b.eras[0]}). ` +
    'Меняйте его кнопками или клавишами со стрелками в поле (с клавишей смены регистра — на 100 лет). Его можно ' +
    'записать и как {2}, {3} (шестнадцатеричный) или {4} ' +
    '(двоичный) — так, как его читает консольная программа.',
  calendar: 'Календарь',
  oldCalendar: 'Старый стиль (юлианский календарь)',
  church: 'Церковь',
  churchHelp:
    'Церковь, чьим непереходящим праздникам, постам, местным дням и чтениям следует страница: по старому стилю ' +
    'непереходящие праздники празднуются по юлианскому календарю, по новому — по новоюлианскому; Пасха и дни, ' +
    'отсчитываемые от нее, во всех церквах следуют юлианской пасхалии.',
  nextYearsTitle: `Следующие ${countWords(kListed)} ${yearsWord(kListed)}`,
  feastsTitle: 'Праздники',
  tableTitle: 'Первые годы Пасхи на каждую дату',
  tableHelp:
    'Для каждой даты календаря в ячейке стоит григорианский год первой Пасхи, пришедшейся на нее в юлианские ' +
    'годы после начального, — так, как его выводит консольная программа {1}. ' +
    'По григорианскому календарю Пасха смещается на три дня за каждые четыреста лет и так проходит весь год; ' +
    'вдали от нашего времени Пасха юлианского года может прийтись на другой григорианский год.',
  slider: 'Годы, с которых может начинаться таблица',
  fineLabel: `В пределах ${countedYears(kFineReach)}`,
  slideHelp:
    `Первый ползунок проходит весь диапазон, второй — ${countedYears(kFineReach)} в обе стороны от года. ` +
    `Коснитесь даты в таблице, щелкните по ней или нажмите на ней клавишу ввода, чтобы увидеть ее следующие годы.`,
  tableDay: 'Число',
  // The day's view in the bar of views (data-words="dayView").
  dayView: 'День',
  readings: 'Чтения',
  dayBefore: 'Предыдущий день',
  today: 'Сегодня',
  dayAfter: 'Следующий день',
  dayReadings: 'Чтения дня',
  dayPage: 'Страница дня',
  copyCsv: 'Копировать как CSV',
  copyText: 'Копировать как текст',
  more: `Еще ${countWords(kListed)}`,
  close: 'Закрыть',
  legendTitle: 'Лет после начального года',
  impossible:
    `{1} несуществующая дата (30 и ${dayText(31, 2)}, ${dayText(31, 4)}, ` +
    `${months[5]}, ${months[8]} и ${months[10]})`,
  driftTitle: 'Пасха по годам',
  driftHelp:
    'По вертикали — григорианская дата Пасхи, по горизонтали — юлианский год.',
  driftSpan: 'Годы вокруг выбранного',
  cycle532: 'Великий индиктион (532 года)',
  years10000: countedYears(10000),
  years100000: countedYears(100000),
  years1000000: countedYears(1000000),
  chartKey:
    '{1} Пасха {2} западная Пасха ' +
    `(с ${dayText(22, 3)} по ${dayText(25, 4)}, с 1583${nb}года) {3} выбранный год`,
  driftNumbers: 'Числа графика',
  julianYears: 'Юлианские годы',
  earliestDate: 'Самая ранняя дата',
  latestDate: 'Самая поздняя дата',
  datesTitle: 'Как часто приходится каждая дата',
  datesSpan: 'Сколько лет считать от года',
  years532: countedYears(532),
  years5320: countedYears(5320),
  years53200: countedYears(53200),
  datesJulianTitle: 'Даты Пасхи по юлианскому календарю',
  datesGregorianTitle: 'Те же Пасхи по григорианскому календарю',
  datesNumbers: 'Числа графиков',
  date: 'Дата',
  paschas: 'Число Пасх',
  churchYearTitle: 'Церковный год',
  key: 'Условные обозначения',
  churchKeyHelp:
    'Гражданская дата каждого дня, а рядом — его дата по юлианскому календарю (по старому стилю); коснитесь дня, ' +
    'щелкните по нему или нажмите на нем клавишу ввода, чтобы увидеть подробности.',
  fastsTitle: 'Четыре многодневных поста',
  figuresTitle: 'Данные пасхалии на год',
  from: 'С',
  to: 'по',
  quickChoices: 'Быстрый выбор',
  thisYear: 'Этот год',
  nextRange: `Следующие ${countWords(kNextRangeYears)} ${yearsWord(kNextRangeYears)}`,
  rangeHelp: `Григорианские годы, не больше ${grouped(kMostRangeYears)}: в файлах — каждая Пасха, ` +
    'приходящаяся на них.',
  yearsCsv: 'Скачать годы в CSV',
  churchCsv: 'Скачать церковный год в CSV',
  calendarHelp: `Календарные приложения принимают даты только с ${kFirstCalendarYear} ` +
    `по ${kLastCalendarYear}${nb}год и файлы не больше ${kMostCalendarBytes / 1e6}${nb}МБ: файл iCalendar ` +
    `содержит до ${countedYears(kCalendarFileYears)}, а более длинный диапазон делится на несколько файлов.`,
  footer:
    'Страница выполняет перебор консольной программы {1}, собранной в WebAssembly; ' +
    'она работает и без сети. Свободная программа под лицензией MIT.',
};

export default {
  dir: 'ltr',
  counted: { years: countedYears, days: countedDays },
  markup,
  words: {
    yearWords,
    easterWords,
    feastWords,
    failureWords,
    tableWords,
    dateYearsWords,
    copyWords,
    chartWords,
    rangeWords,
    churchFeastWords,
    churchFileWords,
    churchWords,
    readingWords: { reading },
    churchNameWords: { churches },
    // The app's line of a new version.
    appWords: { newVersion: 'Готова новая версия страницы —', reload: 'Перезагрузить' },
    // Odd addresses: the address's value the page does not know, and what it shows.
    addressWords: {
      view: (value, shown) => `Раздел «${value}» из адреса странице неизвестен; показано: ${shown}.`,
      language: (value, shown) => `Язык «${value}» из адреса странице неизвестен; показано: ${shown}.`,
      church: (value, shown) => `Церковь «${value}» из адреса странице неизвестна; показано: ${shown}.`,
      calendar: (value, shown) => `Календарь «${value}» из адреса странице неизвестен; показано: ${shown}.`,
    },
  },
};
