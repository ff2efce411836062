// Ukrainian: the page's words in Ukrainian. Church terms follow the yearly
// «Православний церковний календар» of the Orthodox Church of Ukraine and
// the Ukrainian-language calendar of the Ukrainian Orthodox Church: Пасха,
// перехідні and неперехідні свята, Неділя про митаря і фарисея, Стрітення
// Господнє, Благовіщення, Покрова Пресвятої Богородиці, Петрів піст, глас,
// Радониця, суцільна седмиця, and the Paschalion's індикт, коло сонцю,
// вруцеліто, коло місяцю, основа, епакта, ключ границь, Кіріопасха; the two
// church calendars as старий стиль (юліанський календар) and новий стиль
// (новоюліанський календар). The twelve Great Feasts are the дванадесяті
// свята, as the OCU names them (https://ohlyad-dnya.net.ua). Dates take
// CLDR's long form ("2 травня 2027 р."), years in a sentence the genitive
// or locative ("2027 року", "у 2027 році").
import cldr from 'cldr:uk';
import { basics } from './basics.js';
import {
  kBuckets, kBucketYears, kCalendarFileYears, kFineReach, kFirstCalendarYear, kLastCalendarYear, kListed,
  kMostCalendarBytes, kMostChurchYears, kMostRangeYears, kNextRangeYears,
} from '../shared/words.js';
import { churches, reading } from './uk-books.js';
import { gridNames } from './uk-grid.js';

const b = basics('uk', cldr);

const nb = '\u00a0';     // a space no line breaks at
const bc = b.eras[0];    // "до н. е."

const cap = (text) => text.charAt(0).toUpperCase() + text.slice(1);

// A count's noun in the form its number takes, in the nominative (and
// accusative): 1 рік, 2 роки, 5 років, 21 рік.
const yearsWord = (n) => b.plural(n, { one: 'рік', few: 'роки', many: 'років', other: 'року' });
const daysWord = (n) => b.plural(n, { one: 'день', few: 'дні', many: 'днів', other: 'дня' });
const weeksWord = (n) => b.plural(n, { one: 'тиждень', few: 'тижні', many: 'тижнів', other: 'тижня' });
// After "із", "до": the genitive (із 1 року, із 5 років).
const yearsOf = (n) => b.plural(n, { one: 'року', other: 'років' });
const timesOf = (n) => b.plural(n, { one: 'разу', other: 'разів' });
const times = (n) => b.plural(n, { one: 'раз', few: 'рази', many: 'разів', other: 'разу' });

const yearCount = (n) => `${b.grouped(n)}${nb}${yearsWord(n)}`;
const dayCount = (n) => `${b.grouped(n)}${nb}${daysWord(n)}`;

// Small counts of weeks in words: "пʼять тижнів", "тиждень".
const kWeekNumbers = ['', '', 'два', 'три', 'чотири', 'пʼять', 'шість', 'сім', 'вісім', 'девʼять', 'десять'];
function weeksText(days) {
  const weeks = Math.abs(days) / 7;
  return weeks === 1 ? 'тиждень' : `${kWeekNumbers[weeks] ?? weeks} ${weeksWord(weeks)}`;
}

// Ordinals as Ukrainian abbreviates them: "3-й символ", "на 3-му символі",
// "28-ма неділя", "5-те євангеліє".
const hyphen = '\u2011';  // a hyphen no line breaks at
const masculine = (n) => `${n}${hyphen}й`;
const masculineLocative = (n) => `${n}${hyphen}му`;
function feminine(n) {
  const ones = n % 10;
  const tens = Math.floor(n / 10) % 10;
  if (tens === 1) {
    return `${n}${hyphen}та`;
  }
  if (ones === 0) {
    return `${n}${hyphen}${n % 100 === 40 ? 'ва' : 'та'}`;
  }
  return `${n}${hyphen}${{ 1: 'ша', 2: 'га', 3: 'тя', 7: 'ма', 8: 'ма' }[ones] ?? 'та'}`;
}
// In the genitive: "22-ї седмиці".
const feminineGenitive = (n) => `${n}${hyphen}ї`;
function neuter(n) {
  const ones = n % 10;
  if (Math.floor(n / 10) % 10 === 1 || ones === 0) {
    return `${n}${hyphen}те`;
  }
  return `${n}${hyphen}${{ 1: 'ше', 2: 'ге', 3: 'тє', 7: 'ме', 8: 'ме' }[ones] ?? 'те'}`;
}

// A year as a number: below 1 a year before Christ (year 0 is 1 BC).
function yearText(year) {
  return year < 1 ? `${1 - year}${nb}${bc}` : String(year);
}

// A year in a sentence: "2027 року", "501 року до н. е."; "у 2027 році".
function yearOf(year) {
  return year < 1 ? `${1 - year}${nb}року ${bc}` : `${year}${nb}року`;
}
function inYear(year) {
  return year < 1 ? `у${nb}${1 - year}${nb}році ${bc}` : `у${nb}${year}${nb}році`;
}

// "a, b і c".
function listText(items) {
  return items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} і ${items.at(-1)}`;
}

// Several years in a sentence: "у 2075 році", or "у 2075, 2086 і 2159 роках".
function inYears(years) {
  if (years.length === 1) {
    return inYear(years[0]);
  }
  return years.every((year) => year >= 1) ? `у${nb}${listText(years.map(String))}${nb}роках`
    : `у такі роки: ${listText(years.map(yearText))}`;
}

// A span of years: "з 2027 до 2036 року".
function yearSpan(from, to) {
  return from >= 1 && to >= 1 ? `з${nb}${from} до ${to}${nb}року` : `з${nb}${yearOf(from)} до ${yearOf(to)}`;
}

// A day and month: "2 травня" (a plain space, as CLDR writes it).
function dayText(day, month) {
  return `${day} ${b.months[month - 1]}`;
}

// A date as CLDR writes it: "2 травня 2027 р.", "1 січня 501 р. до н. е.".
function dateText(day, month, year) {
  return year < 1 ? `${dayText(day, month)} ${1 - year}${nb}р. ${bc}` : `${dayText(day, month)} ${year}${nb}р.`;
}

// A day and month, with its year where it is not `year`.
function dayInYear(day, month, dayYear, year) {
  return dayYear === year ? dayText(day, month) : dateText(day, month, dayYear);
}

const kJulian = 'за юліанським календарем';

// The same day in the Julian calendar, its year written where it is not
// `year`: "(за юліанським календарем: 19 квітня)".
function julianText(day, month, julianYear, year) {
  return `(${kJulian}: ${dayInYear(day, month, julianYear, year)})`;
}

function bothCalendars({ year, month, day, julianYear, julianMonth, julianDay }) {
  return `${dateText(day, month, year)} ${julianText(julianDay, julianMonth, julianYear, year)}`;
}

// A year of the charts: grouped from five digits on ("33 809"), below 1 a
// year before Christ.
function chartYear(y) {
  if (y < 1) {
    return `${chartYear(1 - y)}${nb}${bc}`;
  }
  return y < 1e4 ? String(y) : b.grouped(y);
}

// A number with a decimal comma, as CLDR writes it: "1,25".
function decimal(x, digits) {
  return x.toFixed(digits).replace('.', b.decimal);
}

// The year field's quoting (“20a7”) in Ukrainian quotes («20a7»).
function quotes(quoted) {
  return quoted.replace(/^“([\s\S]*)”$/, '«$1»');
}

const kBaseNames = { 2: 'двійковою', 10: 'десятковою', 16: 'шістнадцятковою' };

const yearWords = {
  empty: 'Введіть рік.',
  noDigits: (quoted) => `${quotes(quoted)} — не рік: текст закінчується раніше, ніж починаються цифри.`,
  notADigit: (quoted, position, ch, base) =>
    `${quotes(quoted)} — не рік: його ${masculine(position)} символ, «${ch}», не є ${kBaseNames[base]} цифрою.`,
  separated: (plain) => ` Рік пишуть без роздільників: ${plain}.`,
  tooLarge: (quoted, position) =>
    `${quotes(quoted)} — не рік: на ${masculineLocative(position)} символі число виходить за межі 32 бітів.`,
  outside: (value, first, last) => `${value} лежить поза роками, Пасхи яких наводить сторінка: ` +
    `від ${b.grouped(first)} до ${b.grouped(last)}.`,
};

// A Pascha by the computus, in both calendars, and the program's own date
// beside it where that differs (below year 0).
function paschaText(pascha) {
  const program = pascha.programDiffers
    ? `; за власною арифметикою програми, якої дотримується таблиця, — ${dateText(pascha.programDay,
      pascha.programMonth, pascha.programYear)}`
    : '';
  return `${bothCalendars(pascha)}${program}`;
}

// The lag of the Julian calendar in words.
function lagText(lag) {
  if (lag === 0) {
    return 'збігається з григоріанським';
  }
  return lag > 0 ? `відстає від григоріанського на ${dayCount(lag)}`
    : `випереджає григоріанський на ${dayCount(-lag)}`;
}

const kBoth = 'Пасха і західний Великдень';

const easterWords = {
  title: (g) => `Пасха ${yearOf(g)}`,
  year: (g, paschas) => (paschas.length === 0 ? `${cap(inYear(g))} Пасхи немає`
    : paschas.map(paschaText).join('; а також ')),
  yearName: (g) => yearText(g),
  countdown: (g, days) => (days === 0 ? `Пасха ${yearOf(g)} — сьогодні.`
    : days === 1 ? `Пасха ${yearOf(g)} — завтра.` : `До Пасхи ${yearOf(g)} — ${dayCount(days)}.`),
  stale: (shown) => ` (досі показано Пасхи ${yearOf(shown)}, а не року з поля)`,
  announced: (g, thisYear) => `Пасха ${yearOf(g)}: ${thisYear}`,
  western: (pascha, named) => {
    const date = dateText(pascha.westernDay, pascha.westernMonth, pascha.year);
    const days = pascha.daysAfterWestern;
    const how = days === 0 ? 'того самого дня' : `на ${weeksText(days)} ${days > 0 ? 'раніше' : 'пізніше'}`;
    if (named) {
      return `Для Пасхи ${dateText(pascha.day, pascha.month, pascha.year)} західний Великдень припадає на ` +
        `${date}, ${how}.`;
    }
    return days === 0 ? `Західний Великдень припадає на той самий день, ${date}.`
      : `Західний Великдень: ${date}, ${how}.`;
  },
  oneEaster: (first) => `До ${first}${nb}року Церкви святкували один Великдень: григоріанське обчислення ` +
    `Пасхи починається з ${first}${nb}року.`,
  coincidences: (years) => `${kBoth} наступного разу припадають на один день ${inYears(years)}.`,
  noneAgain: (g, last, next) => (g === last
    ? `Цього року ${kBoth} припадають на один день востаннє аж до ` +
      `${yearOf(next)}: зсув юліанського календаря відносить Пасху повз кожен західний Великдень після цього, ` +
      'доки вона не обійде весь рік.'
    : `Востаннє ${kBoth} припадали на один день ${inYear(last)}; ` +
      `знову вони зійдуться ${inYear(next)}, коли зсув юліанського календаря пронесе Пасху через увесь рік.`),
  noneWithin: (g, reach) => `${kBoth} не припадають на один день у жоден із ${b.grouped(reach)}${nb}` +
    `${yearsOf(reach)} після ${yearOf(g)}.`,
  lag: (g, { lag, changes, year, month, day, julianYear, julianMonth, julianDay, newLag }) => {
    const change = changes
      ? `; з ${dateText(day, month, year)} (${kJulian}: ${dayInYear(julianDay, julianMonth, julianYear, year)}) ` +
        `${newLag === 0 ? 'вони збігаються' : newLag > 0 ? `відстає на ${dayCount(newLag)}`
          : `випереджає на ${dayCount(-newLag)}`}`
      : '';
    return `${cap(inYear(g))} юліанський календар ${lagText(lag)}${change}.`;
  },
};

// The movable feasts, by the names the module gives them.
const feastNames = {
  publicanAndPharisee: 'Неділя про митаря і фарисея (початок Тріоді)',
  meatfareSunday: 'Мʼясопусна неділя',
  cheesefareSunday: 'Сиропусна неділя (Прощена неділя)',
  cleanMonday: 'Чистий понеділок (початок Великого посту)',
  lazarusSaturday: 'Лазарева субота',
  palmSunday: 'Вербна неділя',
  holyFriday: 'Велика пʼятниця',
  thomasSunday: 'Томина неділя',
  midPentecost: 'Преполовення Пʼятидесятниці',
  ascension: 'Вознесіння Господнє',
  pentecost: 'Пʼятидесятниця (Трійця)',
  allSaints: 'Неділя всіх святих',
};

// A feast's day: its weekday and date, the year written where it is not
// Pascha's: "неділя, 2 травня".
function feastDate(feast, paschaYear) {
  return `${b.weekdays[feast.weekday]}, ${dayInYear(feast.day, feast.month, feast.year, paschaYear)}`;
}

const feastWords = {
  title: (g, paschas) => (paschas.length === 1 ? `Свята Пасхи ${yearOf(g)}`
    : `Свята ${paschas.length === 2 ? 'обох' : paschas.length} Пасх ${yearOf(g)}`),
  caption: (pascha) => `Перехідні свята Пасхи ${dateText(pascha.day, pascha.month, pascha.year)}`,
  headers: ['Свято', 'Днів від Пасхи', 'Дата', 'Юліанська дата'],
  names: feastNames,
  offset: (days) => (days > 0 ? `+${days}` : `${days}`.replace('-', '−')),
  date: feastDate,
  julian: (feast) => dayText(feast.julianDay, feast.julianMonth),
  fast: (first, last, days, paschaYear) => `Петрів піст: ${feastDate(first, paschaYear)} — ` +
    `${feastDate(last, paschaYear)} (${kJulian}: до ${dayText(28, 6)}), ${dayCount(days)}.`,
  none: (g) => `${cap(inYear(g))} Пасхи немає, а з нею немає й перехідних свят.`,
};

const failureWords = {
  refused: 'Браузер не дозволив запустити модуль WebAssembly сторінки: це забороняє політика ' +
    'Content-Security-Policy сервера (модулю потрібен дозвіл \'wasm-unsafe-eval\').',
  notRun: (message) => `Браузер не запустив модуль WebAssembly сторінки (${message}).`,
  stopped: (message) => `Сторінка зупинилася під час запуску (${message}).`,
  view: (message) => `Цю частину сторінки не вдалося запустити (${message}); інші працюють.`,
  page: (what) => `${what} Сторінка не може побудувати жодної таблиці, тому її елементи керування ` +
    'вимкнено. Консольна програма first-easter друкує ті самі таблиці.',
  language: (name, message) => `Слова сторінки мовою «${name}» не вдалося завантажити (${message}): ` +
    'її показано англійською.',
};

const tableWords = {
  caption: (start) => `Перші роки Великодня на кожну дату після ${yearOf(start)}`,
  captionEmpty: 'Перші роки Великодня на кожну дату',
  belowOne: 'Для років до 1-го таблиця, опис клітинки та наступні роки дати йдуть за власною арифметикою ' +
    'програми, яка при діленні відкидає дробову частину (округлює до нуля): її дати не є датами обчислення ' +
    'Пасхи. Розділ «Пасха» йде за обчисленням. Клітинки записують роки до 1-го так, як консольна ' +
    `програма: -500 — це 501${nb}${bc} Докладніше — у розділі README про роки до 1-го.`,
  outside: (start, first, last) => `Жодна таблиця не починається з ${yearOf(start)}: обхід починається лише ` +
    `з років від ${yearText(first)} до ${b.grouped(last)} (консольна програма приймає ті самі роки). ` +
    `Пасху ${yearOf(start)} показує розділ «Пасха».`,
  stale: (shown) => ` (досі таблиця для ${yearOf(shown)}, а не для року з поля)`,
  noTable: (day, month) => `${dayText(day, month)}: таблицю не показано`,
  noSuchDate: (day, month) => `${dayText(day, month)}: такої дати немає`,
  cell: ({ day, month, year, julianYear, julianDate, start, stale }) => {
    const after = year - start;
    const when = after === 0
      ? 'у той самий григоріанський рік, що й початковий'
      : `через ${yearCount(after)} після ${yearOf(start)}`;
    const julian = julianYear === year ? '' : `; це Великдень юліанського ${yearOf(julianYear)}`;
    return `Великдень уперше припадає на ${dayText(day, month)} ${inYear(year)} ` +
      `${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}, ${when}${julian}` +
      `${stale ? ' (не рік із поля)' : ''}`;
  },
};

const dateYearsWords = {
  item: ({ year, julianYear, julianDate, gap, first, start }) =>
    `${yearText(year)} ${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}` +
    `${julianYear === year ? '' : `, Великдень юліанського ${yearOf(julianYear)}`}: ` +
    `через ${yearCount(gap)} ${first ? `після ${yearOf(start)}` : 'після попереднього'}`,
  titleMissing: (day, month) => dayText(day, month),
  introMissing: (day, month) => `Дати ${dayText(day, month)} не існує: на неї не припадає жоден Великдень.`,
  title: (day, month, start) => `Великдень ${dayText(day, month)} після ${yearOf(start)}`,
  belowOne: ' Для років до 1-го вони йдуть за власною арифметикою програми, а не за обчисленням Пасхи ' +
    '(див. розділ README про роки до 1-го).',
  intro: (day, month, count) => `${count === 1 ? 'Наступний рік, у якому' : `Наступні ${yearCount(count)}, у які`} ` +
    `Великдень припадає на ${dayText(day, month)}: ${count === 1 ? 'перший' : 'кожен — перший'} юліанський рік ` +
    'після попереднього, чий Великдень припадає на цю дату; рік названо григоріанським роком цього Великодня.',
  end: (lastStart, julianYear) => `Список закінчується тут: жоден обхід не починається після ` +
    `${b.grouped(lastStart)}${nb}року, а юліанський ${julianYear}${nb}рік лежить за цією межею.`,
};

const copyWords = {
  kinds: {
    text: { name: 'текст', extension: 'txt', type: 'text/plain' },
    csv: { name: 'CSV', extension: 'csv', type: 'text/csv' },
  },
  boxLabel: (start, kind) => `Таблицю для ${yearOf(start)} як ${kind} виділено:`,
  save: (name) => `Зберегти як ${name}`,
  copied: (start, kind) => `Таблицю для ${yearOf(start)} скопійовано як ${kind}.`,
  copiedAndBox: (start, kind) => `Таблицю для ${yearOf(start)} скопійовано як ${kind}; вона є й у полі нижче.`,
  notCopied: (start, reason) => `Не скопійовано: ${reason}. Таблицю для ${yearOf(start)} виділено в полі ` +
    'нижче: скопіюйте її клавішами Ctrl+C (⌘C на Mac) або збережіть як файл.',
  noClipboard: 'цей браузер не дає сторінці доступу до буфера обміну, бо її відкрито не через https',
  refused: (message) => `браузер відмовив у доступі до буфера обміну (${message})`,
};

const chartWords = {
  month: (m) => b.monthsShortAlone[m],
  shortDate: ({ day, month }) => `${day}${nb}${b.monthsShort[month - 1]}`,
  date: ({ day, month }) => dayText(day, month),
  year: (y) => {
    if (y < 1) {
      return `${chartWords.year(1 - y)}${nb}${bc}`;
    }
    if (y >= 1e9) {
      return `${decimal(y / 1e9, 2)}${nb}млрд`;
    }
    return y >= 1e6 ? `${decimal(y / 1e6, 2)}${nb}млн` : chartYear(y);
  },
  yearRange: (from, to) => (from === to ? yearText(from)
    : from >= 1 ? `${yearText(from)}–${yearText(to)}` : `${yearText(from)} – ${yearText(to)}`),
  yearsSummary: ({ year, pascha, first, last, from, to, wraps, whole }) => `Пасха юліанського ${yearOf(year)} ` +
    `припадає на ${dayText(pascha.day, pascha.month)} за григоріанським календарем. У юліанських роках від ` +
    `${chartYear(first)} до ${chartYear(last)} вона припадає ${whole ? 'на кожну дату року'
      : `на дати від ${dayText(from.day, from.month)} до ${dayText(to.day, to.month)}` +
      `${wraps ? ', через кінець року' : ''}`}.`,
  countsSummary: ({ years, first, last, fewest, most, dates, mostDate, mostCount }) =>
    `У юліанських роках від ${chartYear(first)} до ${chartYear(last)} (усього ${yearCount(years)}) кожна з 35 ` +
    `юліанських дат Пасхи, від ${dayText(22, 3)} до ${dayText(25, 4)}, трапляється ` +
    `${fewest === most ? `${b.grouped(most)}${nb}${times(most)}`
      : `від ${b.grouped(fewest)} до ${b.grouped(most)}${nb}${timesOf(most)}`}; за григоріанським календарем ` +
    `ці Пасхи припадають на ${b.grouped(dates)}${nb}` +
    `${b.plural(dates, { one: 'дату', few: 'дати', many: 'дат', other: 'дати' })}, найчастіше на ` +
    `${dayText(mostDate.day, mostDate.month)} (${b.grouped(mostCount)}${nb}${times(mostCount)}).`,
  calendars: { julian: 'Юліанський', gregorian: 'Григоріанський' },
  copied: 'Скопійовано як CSV.',
  saved: (name) => `Буфера обміну тут немає: натомість збережено як ${name}.`,
};

const rangeWords = {
  ends: { from: 'Перший рік', to: 'Останній рік' },
  outside: yearWords.outside,
  backwards: (from, to) => `Діапазон закінчується раніше, ніж починається: ${yearText(to)} іде перед ` +
    `${yearText(from)}.`,
  tooLong: (years) => `Діапазон містить ${yearCount(years)}; візьміть не більше ${b.grouped(kMostRangeYears)}: ` +
    'календарний файл такого діапазону застосунок ще приймає за один раз.',
  ready: (from, to) => `Пасхи ${yearSpan(from, to)}.`,
  noCalendar: `Файлу iCalendar немає: діапазон лежить поза роками ${kFirstCalendarYear}–${kLastCalendarYear}, ` +
    'які приймають календарні застосунки. У CSV є всі роки.',
  calendarPart: (from, to) => `Файли iCalendar містять роки ${from}–${to}, частину діапазону в межах ` +
    `${kFirstCalendarYear}–${kLastCalendarYear}; у CSV є всі роки.`,
  calendarFile: (from, to) => `Завантажити ${from}–${to} як iCalendar`,
  writing: 'Створюється…',
  writingFile: (name) => `Створюється ${name}…`,
  summaries: {
    cleanMonday: 'Чистий понеділок', palmSunday: feastNames.palmSunday, holyFriday: feastNames.holyFriday,
    pascha: 'Пасха', ascension: feastNames.ascension, pentecost: 'Пʼятидесятниця',
  },
  description: (event, pascha) => (event === 'pascha'
    ? `Пасха за юліанським обчисленням, ${dayText(pascha.julianDay, pascha.julianMonth)} ${kJulian}; ` +
      `${pascha.hasWestern ? `західний Великдень ${yearOf(pascha.year)} припадає на ` +
      `${dayText(pascha.westernDay, pascha.westernMonth)}` : 'західного Великодня того року немає'}.`
    : `${rangeWords.summaries[event]}: за Пасхою ${dateText(pascha.day, pascha.month, pascha.year)}.`),
};

// The fixed feasts, by their names in the church year's module.
const fixedNames = {
  circumcision: 'Обрізання Господнє',
  theophany: 'Богоявлення (Хрещення Господнє)',
  meeting: 'Стрітення Господнє',
  annunciation: 'Благовіщення Пресвятої Богородиці',
  nativityOfTheForerunner: 'Різдво Іоанна Предтечі',
  peterAndPaul: 'Святих апостолів Петра і Павла',
  transfiguration: 'Преображення Господнє',
  dormition: 'Успіння Пресвятої Богородиці',
  beheading: 'Усікновення глави Іоанна Предтечі',
  nativityOfTheTheotokos: 'Різдво Пресвятої Богородиці',
  exaltation: 'Воздвиження Хреста Господнього',
  protection: 'Покрова Пресвятої Богородиці',
  entry: 'Введення в храм Пресвятої Богородиці',
  nativity: 'Різдво Христове',
};

// The movable days: Pascha's twelve feasts as the Pascha view names them,
// and the days beside them.
const movableNames = {
  ...feastNames,
  pascha: 'Пасха',
  prodigalSon: 'Неділя про блудного сина',
  meatfareSaturday: 'Мʼясопусна батьківська субота',
  orthodoxySunday: 'Неділя Торжества Православʼя',
  holyThursday: 'Великий четвер',
  holySaturday: 'Велика субота',
  radonitsa: 'Радониця',
  departedMonday: 'Поминання померлих у понеділок Томиної седмиці',
  myrrhbearers: 'Неділя жінок-мироносиць',
  leaveTakingOfPascha: 'Віддання Пасхи',
  trinitySaturday: 'Троїцька поминальна субота',
};

// The church calendars in a sentence ("за старим стилем"), and as names.
const kCalendarsIn = { old: 'за старим стилем', new: 'за новим стилем' };
const kCalendarNames = { old: 'старий стиль', new: 'новий стиль' };
const kCalendarReckonings = { old: 'юліанський календар', new: 'новоюліанський календар' };

const churchFeastWords = {
  movableNames,
  fixedNames,
  greatFeast: 'Дванадесяте свято',
  calendars: kCalendarsIn,
  fixedCaption: (g, calendar) => `Неперехідні свята ${yearOf(g)} ${kCalendarsIn[calendar]}`,
  fixedHeaders: ['Свято', 'Дата', 'Юліанська дата'],
  fixedJulian: (feast) => dayInYear(feast.julianDay, feast.julianMonth, feast.julianYear, feast.year),
  apostlesFast: (period, paschaYear, calendar) => {
    const on = kCalendarsIn[calendar];
    const first = { weekday: period.firstWeekday, day: period.firstDay, month: period.firstMonth, year: period.firstYear };
    if (period.days === 0) {
      return `Петрового посту цього року ${on} немає: він почався б ${feastDate(first, paschaYear)}, ` +
        `після свого останнього дня, ${dayText(28, 6)}.`;
    }
    const last = { weekday: period.lastWeekday, day: period.lastDay, month: period.lastMonth, year: period.lastYear };
    return `Петрів піст: ${feastDate(first, paschaYear)} — ${feastDate(last, paschaYear)} ` +
      `(${dayText(28, 6)} ${on}), ${dayCount(period.days)}.`;
  },
  kyriopascha: (now, next, reach, calendar) => {
    const on = cap(kCalendarsIn[calendar]);
    const thisYear = now ? 'Кіріопасха: цього року Благовіщення припадає на Пасху. ' : '';
    if (next.length === 0) {
      return `${thisYear}${on} Благовіщення не припадає на Пасху в жоден із ${b.grouped(reach)}${nb}` +
        `${yearsOf(reach)} після цього.`;
    }
    return `${thisYear}${on} Благовіщення наступного разу припадає на Пасху ${paschaYears(next)}.`;
  },
};

// The Gregorian years of Paschas given as { year, julianYear }, in a
// sentence, each with its Julian year where that is another: "у 2075, 2086
// і 2159 роках", "у 43233 році (юліанський рік 43232)".
function paschaYears(paschas) {
  if (paschas.every(({ year, julianYear }) => year === julianYear)) {
    return inYears(paschas.map(({ year }) => year));
  }
  if (paschas.length === 1) {
    return `${inYear(paschas[0].year)} (юліанський рік ${yearText(paschas[0].julianYear)})`;
  }
  return `у такі роки: ${listText(paschas.map(({ year, julianYear }) =>
    `${yearText(year)}${julianYear === year ? '' : ` (юліанський рік ${yearText(julianYear)})`}`))}`;
}

const churchFileWords = {
  follows: (calendar) => `Церковний рік і файли iCalendar складено ${kCalendarsIn[calendar]} ` +
    `(${kCalendarReckonings[calendar]}), як вибрано вище.`,
  tooLong: (years) => `Церковний рік надається як CSV щонайбільше для ${kMostChurchYears}${nb}` +
    `${yearsOf(kMostChurchYears)}; діапазон містить ${yearCount(years)}.`,
  outside: (first, last) => `Церковний рік охоплює лише роки від ${b.grouped(first)} до ${b.grouped(last)}; ` +
    'діапазон виходить за ці межі.',
  failed: (message) => `Церковний рік не вдалося запустити (${message}): його CSV і файлів iCalendar немає; ` +
    'роки як CSV доступні й далі.',
  calendarName: (calendar) => `Пасха зі святами і постами (${kCalendarNames[calendar]})`,
  fixedFeasts: fixedNames,
  periods: {
    greatLent: 'Великий піст',
    apostlesFast: 'Петрів піст',
    dormitionFast: 'Успенський піст',
    nativityFast: 'Різдвяний піст',
    publicanWeek: 'Суцільна седмиця митаря і фарисея',
    brightWeek: 'Світла седмиця, суцільна',
    trinityWeek: 'Троїцька седмиця, суцільна',
    christmastide: 'Святки, суцільні дні',
  },
  feastDescription: (feast, calendar) => `Дванадесяте свято, ${kCalendarsIn[calendar]}` +
    `${calendar === 'old' ? `: ${dayText(feast.julianDay, feast.julianMonth)} ${kJulian}` : ''}.`,
  periodDescription: (period, calendar) => `${dayCount(period.days)}, ${kCalendarsIn[calendar]}.`,
};

const fasts = {
  none: 'Посту немає',
  fastFree: 'Суцільні дні, без посту',
  noMeat: 'Без мʼяса',
  holyWeek: 'Страсна седмиця',
  greatLent: 'Великий піст',
  eveOfTheophany: 'Навечірʼя Богоявлення',
  beheading: 'Усікновення глави',
  exaltation: 'Воздвиження',
  apostlesFast: 'Петрів піст',
  dormitionFast: 'Успенський піст',
  nativityFast: 'Різдвяний піст',
  wednesday: cap(b.weekdays[3]),
  friday: cap(b.weekdays[5]),
};

// The Gospel's series, after the number: "Неділя 7-ма від Матвія".
const kSeries = { matthew: 'від Матвія', luke: 'від Луки' };

const churchWords = {
  weekdays: b.weekdaysShortAlone.map(cap),
  caption: (month, year) => `${cap(b.monthsAlone[month - 1])} ${yearText(year)}`,
  // The head of each printed page.
  printHead: (year, church) => `Церковний рік ${yearText(year)} · ${church}`,
  julianDay: (day, month, named) => (named ? `${day}${nb}${b.monthsShort[month - 1]}` : String(day)),
  tone: (tone) => `Глас ${tone}`,
  fixedFeasts: fixedNames,
  movableDays: movableNames,
  fasts,
  marks: {
    free: ['○', 'Суцільні дні, без посту'],
    cheese: ['◐', 'Без мʼяса: сирна седмиця'],
    lent: ['●', 'Великий піст і Страсна седмиця'],
    season: ['◆', 'Петрів, Успенський і Різдвяний пости'],
    day: ['▲', 'Одноденний піст'],
    week: ['▪', `${cap(b.weekdays[3])} і ${b.weekdays[5]}`],
  },
  feastKinds: [['pascha', 'Пасха'], ['great', 'Дванадесяте свято'], ['feast', 'Інше свято']],
  dayTitle: (day) => `${cap(b.weekdays[day.weekday])}, ${dateText(day.day, day.month, day.year)}`,
  dayJulian: (day) => julianText(day.julianDay, day.julianMonth, day.julianYear, day.year),
  noFeast: 'Жодного з позначених тут свят.',
  fast: (name) => (name === 'none' ? 'Посту немає.' : name === 'fastFree' ? 'Суцільні дні: посту немає.'
    : name === 'wednesday' || name === 'friday' ? `Піст: ${fasts[name].toLowerCase()}.`
      : fasts[name].includes('піст') ? `${fasts[name]}.` : `Піст: ${fasts[name]}.`),
  week: ({ tone, eothinon, sundayAfterPentecost }) => [
    tone === 0 ? '' : churchWords.tone(tone),
    eothinon === 0 ? '' : `Євангеліє утрені ${neuter(eothinon)}`,
    sundayAfterPentecost === 0 ? '' : `Неділя ${feminine(sundayAfterPentecost)} після Пʼятидесятниці`,
  ].filter((part) => part !== '').join(' · '),
  // The Greek calendars' Sundays and weeks of the Gospel's series, "Неділя
  // 7-ма від Матвія", and the weeks after Pentecost, "Седмиця 20-та після
  // Пʼятидесятниці".
  seriesSunday: (series, n) => `Неділя ${feminine(n)} ${kSeries[series]}`,
  seriesWeek: (series, n) => `Седмиця ${feminine(n)} ${kSeries[series]}`,
  weekAfterPentecost: (week) => `Седмиця ${feminine(week)} після Пʼятидесятниці`,
  // "(читання Євангелія 22-ї седмиці)".
  readingWeeks: (week, epistleWeek, gospelWeek) => (epistleWeek === gospelWeek
    ? `читання ${feminineGenitive(epistleWeek)} седмиці`
    : epistleWeek === week ? `читання Євангелія ${feminineGenitive(gospelWeek)} седмиці`
      : `читання Апостола ${feminineGenitive(epistleWeek)} седмиці, Євангелія ` +
        `${feminineGenitive(gospelWeek)} седмиці`),
  // A day whose Liturgy has no Apostle and Gospel: no Liturgy at all, or on
  // the weekdays of Lent the Presanctified Liturgy without them.
  liturgy: {
    presanctified: 'Літургія Передосвячених Дарів: на ній читається Євангеліє.',
    none: 'Апостол і Євангеліє літургії на цей день не положені.',
  },
  // As the calendars mark a day's readings: "(ряд.)", "(Неділі)", "(свята)",
  // "(за упокій)".
  readingSources: { day: 'Рядове', sunday: 'Неділі', feast: 'Свята', departed: 'За упокій' },
  epistle: 'Апостол',
  gospel: 'Євангеліє',
  today: (day, fastName) => `Сьогодні ${b.weekdays[day.weekday]}, ${dayText(day.day, day.month)}. ` +
    churchWords.fast(fastName),
  figuresTitle: (pascha) => `Юліанський рік ${yearText(pascha.julianYear)}, Пасха ` +
    `${dateText(pascha.day, pascha.month, pascha.year)}`,
  figures: (f) => [
    ['Рік від створення світу', chartYear(f.yearFromCreation)],
    ['Індикт', f.indiction],
    ['Коло сонцю', `${f.solarCycle} (вруцеліто ${f.vrutseletoLetter})`],
    ['Коло місяцю', f.lunarCycle],
    ['Основа', f.foundation],
    ['Епакта', f.epact],
    ['Ключ границь', `${f.keyOfBoundaries} (${f.keyLetter})`],
  ],
  noFigures: (g) => `${cap(inYear(g))} Пасхи немає, а з нею немає й чисел пасхалії.`,
  period: (name, p, g) => {
    const date = (day, month, year) => dayInYear(day, month, year, g);
    const one = p.days === 1;
    const civil = one ? date(p.firstDay, p.firstMonth, p.firstYear)
      : `з${nb}${date(p.firstDay, p.firstMonth, p.firstYear)} до ${date(p.lastDay, p.lastMonth, p.lastYear)}`;
    const julian = one ? dayText(p.firstJulianDay, p.firstJulianMonth)
      : `з${nb}${dayText(p.firstJulianDay, p.firstJulianMonth)} до ${dayText(p.lastJulianDay, p.lastJulianMonth)}`;
    return `${fasts[name]}: ${civil} (${kJulian}: ${julian}), ${dayCount(p.days)}.`;
  },
  noApostlesFast: (allSaints, p) => `${cap(inYear(allSaints.year))} Петрового посту немає: Неділя всіх ` +
    `святих, ${dayText(allSaints.day, allSaints.month)}, припадає після дня, яким піст мав би закінчитися, — ` +
    `${dayText(p.lastDay, p.lastMonth)} (${kJulian}: ${dayText(p.lastJulianDay, p.lastJulianMonth)}).`,
  kyriopascha: (y) => `Кіріопасха: Благовіщення припадає на Пасху ${yearOf(y)}.`,
  nextKyriopascha: (paschas) => `Благовіщення наступного разу припадає на Пасху ${paschaYears(paschas)}.`,
  noKyriopascha: (y, reach, last) => `Благовіщення не припадає на Пасху в жоден із ` +
    `${last === null ? `${b.grouped(reach)}${nb}${yearsOf(reach)} після ${yearOf(y)}`
      : `років після ${yearOf(y)} до ${chartYear(last)}${nb}року — останнього юліанського року, який охоплює ` +
        'церковний рік'}.`,
  kyriopaschaEnd: (last) => `Пізніші роки не перевіряються: юліанські роки церковного року закінчуються ` +
    `${chartYear(last)}${nb}роком.`,
  outside: (g, first, last) => `Церковний рік охоплює роки від ${chartYear(first)} до ${chartYear(last)}: ` +
    `${chartYear(g)}${nb}рік лежить поза ними.`,
  stale: (shown) => ` (досі церковний рік ${yearOf(shown)}, а не року з поля)`,
  // The grids' cells: each feast's short name (uk-grid.js).
  gridNames,
};

// The page's own text. The keys are the English page's, built from the
// same numbers as its markup.
const legend = Object.fromEntries(Array.from({ length: kBuckets }, (_, i) => {
  const from = i === 0 ? 0 : i * kBucketYears + 1;
  const to = (i + 1) * kBucketYears;
  return [`bucket${i}`, i === kBuckets - 1 ? `${b.grouped(from)} і більше`
    : `від ${b.grouped(from)} до ${b.grouped(to)}`];
}));

const kTen = { 10: 'десять' };

const markup = {
  ...Object.fromEntries(Object.entries(b.monthHeaders).map(([key, month]) => [key, cap(month)])),
  ...legend,
  pageTitle:
    'Пасхалія: Пасха за юліанським обчисленням на кожен рік і перший Великдень на кожну дату',
  heading: 'Пасхалія {1}',
  intro:
    'Пасха за юліанським обчисленням на кожен рік, її свята за обома календарями і таблиця першого Великодня ' +
    'на кожну дату.',
  language: 'Мова',
  views: 'Розділи',
  pascha: 'Пасха',
  tableView: 'Таблиця',
  driftView: 'Зсув',
  churchYear: 'Церковний рік',
  yearsToKeep: 'Роки у файлах',
  year: 'Рік',
  stepYear: 'Змінити рік',
  hundredEarlier: `На ${yearCount(100)} раніше`,
  oneEarlier: `На ${yearCount(1)} раніше`,
  oneLater: `На ${yearCount(1)} пізніше`,
  hundredLater: `На ${yearCount(100)} пізніше`,
  ...b.steps,
  yearHelpTitle: 'Як записати рік',
  yearHelp:
    `Григоріанський рік: до 1-го — зі знаком мінус ({1} — це 501${nb}${bc}). Змінюйте його ` +
    'кнопками або клавішами зі стрілками в полі (з натиснутою клавішею ⇧ — на 100 років). Його можна записати ' +
    'й як {2}, {3} (шістнадцятковий) або {4} (двійковий), ' +
    'як його читає консольна програма.',
  calendar: 'Календар',
  oldCalendar: `${cap(kCalendarNames.old)} (${kCalendarReckonings.old})`,
  church: 'Церква',
  churchHelp:
    'Церква, чиїх неперехідних свят, постів, місцевих днів і читань дотримується сторінка: за старим стилем ' +
    'неперехідні свята святкуються за юліанським календарем, за новим — за новоюліанським; Пасха і дні, що ' +
    'відлічуються від неї, в усіх церквах ідуть за юліанським обчисленням.',
  nextYearsTitle: `Наступні ${kTen[kListed] ?? kListed} ${yearsWord(kListed)}`,
  feastsTitle: 'Свята',
  tableTitle: tableWords.captionEmpty,
  tableHelp:
    'Для кожної календарної дати клітинка містить григоріанський рік першого Великодня, що припадає на неї ' +
    'в юліанських роках після початкового року, як його друкує консольна програма {1}. ' +
    'За григоріанським календарем Великдень зсувається на три дні кожні чотириста років і обходить увесь рік; ' +
    'далеко від нашого часу Великдень юліанського року може припасти на інший григоріанський рік.',
  slider: 'Гортайте роки, з яких може починатися таблиця',
  fineLabel: `У межах ${yearCount(kFineReach)}`,
  slideHelp:
    `Перший повзунок охоплює весь діапазон, другий — по ${yearCount(kFineReach)} в обидва боки від року. ` +
    'Торкніться дати в таблиці, клацніть її або натисніть на ній клавішу введення, щоб побачити її наступні роки.',
  tableDay: 'День',
  // The day's view in the bar of views (data-words="dayView").
  dayView: 'День',
  readings: 'Читання',
  dayBefore: 'Попередній день',
  today: 'Сьогодні',
  dayAfter: 'Наступний день',
  dayReadings: 'Читання дня',
  dayPage: 'Сторінка дня',
  copyCsv: 'Копіювати як CSV',
  copyText: 'Копіювати як текст',
  more: `Ще ${kTen[kListed] ?? kListed}`,
  close: 'Закрити',
  legendTitle: 'Років після початкового року',
  impossible:
    `{1} дата, якої не існує (30 і 31${nb}${b.months[1]}, ` +
    `31${nb}${b.months[3]}, ${b.months[5]}, ${b.months[8]} і ${b.months[10]})`,
  driftTitle: 'Пасха впродовж років',
  driftHelp:
    'По вертикалі — григоріанська дата Пасхи; по горизонталі — юліанський рік.',
  driftSpan: 'Роки навколо року',
  cycle532: 'Одне коло в 532 роки',
  years10000: yearCount(10000),
  years100000: yearCount(100000),
  years1000000: yearCount(1000000),
  chartKey:
    '{1} Пасха {2} західний Великдень ' +
    `(від ${dayText(22, 3)} до ${dayText(25, 4)}, з 1583${nb}року) {3} вибраний рік`,
  driftNumbers: 'Числа графіка',
  julianYears: 'Юліанські роки',
  earliestDate: 'Найраніша дата',
  latestDate: 'Найпізніша дата',
  datesTitle: 'Як часто випадає кожна дата',
  datesSpan: 'Скільки років лічити від року',
  years532: yearCount(532),
  years5320: yearCount(5320),
  years53200: yearCount(53200),
  datesJulianTitle: 'Дати Пасхи за юліанським календарем',
  datesGregorianTitle: 'Ті самі Пасхи за григоріанським календарем',
  datesNumbers: 'Числа графіків',
  date: 'Дата',
  paschas: 'Кількість Пасх',
  churchYearTitle: 'Церковний рік',
  key: 'Умовні позначення',
  churchKeyHelp:
    'Цивільна дата кожного дня, а поруч — його юліанська дата (за старим стилем); торкніться дня, клацніть ' +
    'його або натисніть на ньому клавішу введення, щоб побачити подробиці.',
  fastsTitle: 'Чотири пости',
  figuresTitle: 'Пасхалія року',
  from: 'Від',
  to: 'до',
  quickChoices: 'Швидкий вибір',
  thisYear: 'Цей рік',
  nextRange: `Наступні ${kTen[kNextRangeYears] ?? kNextRangeYears} ${yearsWord(kNextRangeYears)}`,
  rangeHelp: `Григоріанські роки, не більше ${b.grouped(kMostRangeYears)}: файли містять кожну ` +
    'Пасху, що припадає на них.',
  yearsCsv: 'Завантажити роки як CSV',
  churchCsv: 'Завантажити церковний рік як CSV',
  calendarHelp: `Календарні застосунки приймають дати лише з ${kFirstCalendarYear} до ` +
    `${kLastCalendarYear}${nb}року, у файлах не більше ${String(kMostCalendarBytes / 1e6).replace('.', b.decimal)}${nb}МБ: файл ` +
    `iCalendar містить до ${b.grouped(kCalendarFileYears)}${nb}${yearsOf(kCalendarFileYears)}, а довший ` +
    'діапазон надходить кількома файлами.',
  footer:
    'Сторінка виконує обхід консольної програми {1}, зібраної як WebAssembly; вона ' +
    'працює й без мережі. Вільне програмне забезпечення за ліцензією MIT.',
};

export default {
  dir: 'ltr',
  // "5 років", "1 день": a count and its noun, for the page's own use.
  counted: {
    years: (n) => `${b.grouped(n)} ${yearsWord(n)}`,
    days: (n) => `${b.grouped(n)} ${daysWord(n)}`,
  },
  markup,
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
    appWords: { newVersion: 'Нова версія сторінки готова —', reload: 'Перезавантажити' },
    // Odd addresses: the address's value the page does not know, and what it shows.
    addressWords: {
      view: (value, shown) => `Розділ «${value}» з адреси сторінці невідомий; показано: ${shown}.`,
      language: (value, shown) => `Мова «${value}» з адреси сторінці невідома; показано: ${shown}.`,
      church: (value, shown) => `Церква «${value}» з адреси сторінці невідома; показано: ${shown}.`,
      calendar: (value, shown) => `Календар «${value}» з адреси сторінці невідомий; показано: ${shown}.`,
    },
  },
};
