// Arabic: the page's words in Arabic. Church terms follow the Greek Orthodox
// Patriarchate of Antioch's yearly church calendar (التقويم الكنسي, its
// yearly روزنامة) and the Arabic usage of the Patriarchate of Jerusalem:
// الفصح المجيد, أحد الفريسي والعشار, اثنين الراهب, الجمعة العظيمة,
// منتصف الخمسين, العنصرة, ستر والدة الإله, الإيوثينا, إفطار شامل ...
// Years and counts are written in Western digits, as CLDR writes Arabic by
// default; the months and weekdays are CLDR's. The Sundays and weeks after
// Pentecost are counted in digits, "الأحد 3 بعد العنصرة", as the
// Archdiocese of Tripoli's calendar prints them
// (https://archtripoli.org/Karma/2025/August/31).
import cldr from 'cldr:ar';
import { basics } from './basics.js';
import {
  kBucketYears, kBuckets, kCalendarFileYears, kFineReach, kFirstCalendarYear,
  kLastCalendarYear, kMostCalendarBytes, kMostChurchYears, kMostRangeYears,
} from '../shared/words.js';
import { churches, reading } from './ar-books.js';
import { gridNames } from './ar-grid.js';

const b = basics('ar', cldr);

// The direction marks that keep a signed number in its order inside
// right-to-left text: the left-to-right mark before a sign (as CLDR writes
// the minus sign), and an isolate round a whole run.
const kLrm = '\u200E';
const ltr = (text) => `\u2066${text}\u2069`;

// A count with its noun in the form its number takes: one and two by the
// noun alone (سنة واحدة، سنتان), the others with their digits (5 سنوات، 11
// سنة، 101 سنة); `oblique` for the dual after a preposition or as an
// object (سنتين).
const kCategories = Object.fromEntries(['zero', 'one', 'two', 'few', 'many', 'other'].map((name) => [name, name]));
function counted(n, forms, oblique = false) {
  const category = b.plural(n, kCategories);
  if (category === 'one') {
    return forms.single;
  }
  if (category === 'two') {
    return oblique ? forms.twoOblique : forms.two;
  }
  return `${b.grouped(n)} ${forms[category] ?? forms.other}`;
}
const kYears = {
  single: 'سنة واحدة', one: 'سنة', two: 'سنتان', twoOblique: 'سنتين', few: 'سنوات', many: 'سنة', other: 'سنة',
};
const kDays = {
  single: 'يوم واحد', one: 'يوم', two: 'يومان', twoOblique: 'يومين', few: 'أيام', many: 'يومًا', other: 'يوم',
};
const kJulianYears = {
  single: 'سنة يوليانية واحدة', one: 'سنة يوليانية', two: 'سنتان يوليانيتان', twoOblique: 'سنتين يوليانيتين', few: 'سنوات يوليانية',
  many: 'سنة يوليانية', other: 'سنة يوليانية',
};
const kDates = {
  single: 'تاريخ واحد', one: 'تاريخ', two: 'تاريخان', twoOblique: 'تاريخين', few: 'تواريخ', many: 'تاريخًا', other: 'تاريخ',
};
const kTimes = {
  single: 'مرة واحدة', one: 'مرة', two: 'مرتان', twoOblique: 'مرتين', few: 'مرات', many: 'مرة', other: 'مرة',
};
const years = (n, oblique) => counted(n, kYears, oblique);
const days = (n, oblique) => counted(n, kDays, oblique);

// By how many days or weeks (بيوم واحد، بيومين، بـ13 يومًا; بأسبوع واحد،
// بخمسة أسابيع).
function byDays(n) {
  return n <= 2 ? `ب${days(n, true)}` : `بـ${days(n)}`;
}
const kWeekCounts = ['ثلاثة', 'أربعة', 'خمسة', 'ستة', 'سبعة', 'ثمانية', 'تسعة', 'عشرة'];
function byWeeks(n) {
  if (n === 1) {
    return 'بأسبوع واحد';
  }
  if (n === 2) {
    return 'بأسبوعين';
  }
  if (n <= 10) {
    return `ب${kWeekCounts[n - 3]} أسابيع`;
  }
  return `بـ${b.grouped(n)} ${b.plural(n, { few: 'أسابيع', many: 'أسبوعًا', other: 'أسبوع' })}`;
}

// Ordinals in words, with the article: masculine (الأحد الحادي والعشرون،
// الحرف الثالث) and feminine (الإيوثينا الحادية عشرة); past 99 by number.
const kMasculine = ['', 'الأول', 'الثاني', 'الثالث', 'الرابع', 'الخامس', 'السادس', 'السابع', 'الثامن', 'التاسع',
  'العاشر'];
const kFeminine = ['', 'الأولى', 'الثانية', 'الثالثة', 'الرابعة', 'الخامسة', 'السادسة', 'السابعة', 'الثامنة',
  'التاسعة', 'العاشرة'];
const kTens = ['', '', 'العشرون', 'الثلاثون', 'الأربعون', 'الخمسون', 'الستون', 'السبعون', 'الثمانون', 'التسعون'];
function ordinal(n, feminine = false) {
  const units = feminine ? kFeminine : kMasculine;
  const eleventh = feminine ? 'الحادية' : 'الحادي';
  if (n < 1 || n > 99) {
    return `رقم ${n}`;
  }
  if (n <= 10) {
    return units[n];
  }
  const tens = Math.floor(n / 10);
  const ones = n % 10;
  if (tens === 1) {
    return `${ones === 1 ? eleventh : units[ones]} ${feminine ? 'عشرة' : 'عشر'}`;
  }
  return ones === 0 ? kTens[tens] : `${ones === 1 ? eleventh : units[ones]} و${kTens[tens]}`;
}

// "أ وب وج".
function listText(items) {
  return items.join(' و');
}

// Quotes: the page hands a year's text in English quotes.
const quote = (quoted) => `«${quoted.replace(/^“|”$/g, '')}»`;

// Dates and years: "2 مايو 2027", below 1 a year before Christ ("501 ق.م").
const dayText = (day, month) => `${day} ${b.months[month - 1]}`;
const yearText = (year) => (year < 1 ? `${1 - year} ${b.eras[0]}` : String(year));
const dateText = (day, month, year) => `${dayText(day, month)} ${yearText(year)}`;
const weekday = (i) => b.weekdays[i];
// The same day in the Julian calendar: "(بالتقويم اليولياني: 19 أبريل)".
const julianText = (day, month, julianYear, year) =>
  `(بالتقويم اليولياني: ${dayText(day, month)}${julianYear === year ? '' : ` ${yearText(julianYear)}`})`;
const bothCalendars = ({ year, month, day, julianYear, julianMonth, julianDay }) =>
  `${dateText(day, month, year)} ${julianText(julianDay, julianMonth, julianYear, year)}`;
// A year of the charts: grouped from five digits on.
function chartYear(y) {
  if (y < 1) {
    return `${chartYear(1 - y)} ${b.eras[0]}`;
  }
  return y < 1e4 ? String(y) : b.grouped(y);
}
// Years named in a sentence: "في سنة 2028", "في السنوات 2028 و2031".
const yearsNamed = (list) => `في ${list.length === 1 ? 'سنة' : 'السنوات'} ${listText(list)}`;

const kBaseNames = { 2: 'ثنائيًا', 10: 'عشريًا', 16: 'ست عشريًا' };

const yearWords = {
  empty: 'اكتب سنة.',
  noDigits: (quoted) => `${quote(quoted)} ليس سنة: ينتهي قبل أول رقم فيه.`,
  notADigit: (quoted, position, ch, base) =>
    `${quote(quoted)} ليس سنة: حرفه ${ordinal(position)}، «${ch}»، ليس رقمًا ${kBaseNames[base]}.`,
  separated: (plain) => ` تُكتب السنة بلا فواصل: ${ltr(plain)}.`,
  tooLarge: (quoted, position) => `${quote(quoted)} ليس سنة: عند حرفه ${ordinal(position)} يتجاوز العدد حدود 32 بت.`,
  outside: (value, first, last) => `${ltr(value)} خارج السنوات التي تسرد الصفحة فصحها: من ${b.grouped(first)} ` +
    `إلى ${b.grouped(last)}.`,
};

function paschaText(pascha) {
  const program = pascha.programDiffers
    ? `؛ أما حساب البرنامج، الذي يتبعه الجدول، فيعطي ${dateText(pascha.programDay, pascha.programMonth, pascha.programYear)}`
    : '';
  return `${bothCalendars(pascha)}${program}`;
}

// How far the Julian calendar lags the Gregorian one.
function lagText(lag) {
  if (lag === 0) {
    return 'يتّفق التقويم اليولياني مع الغريغوري';
  }
  return lag > 0 ? `يتأخر التقويم اليولياني عن الغريغوري ${byDays(lag)}`
    : `يتقدّم التقويم اليولياني على الغريغوري ${byDays(-lag)}`;
}
function newLagText(lag) {
  if (lag === 0) {
    return 'ويتّفقان';
  }
  return lag > 0 ? `ويتأخر ${byDays(lag)}` : `ويتقدّم ${byDays(-lag)}`;
}

const easterWords = {
  title: (g) => `الفصح في سنة ${yearText(g)}`,
  year: (g, paschas) => (paschas.length === 0 ? `لا يقع أي فصح في سنة ${yearText(g)}`
    : paschas.map(paschaText).join('؛ و')),
  yearName: (g) => yearText(g),
  countdown: (g, n) => `فصح سنة ${yearText(g)} ${n === 0 ? 'اليوم' : n === 1 ? 'غدًا' : `بعد ${days(n, true)}`}.`,
  stale: (shown) => ` (ما زال المعروض فصح سنة ${yearText(shown)}: لا السنة التي في الحقل)`,
  announced: (g, thisYear) => `الفصح في سنة ${yearText(g)}: ${thisYear}`,
  western: (pascha, named) => {
    const date = dateText(pascha.westernDay, pascha.westernMonth, pascha.year);
    const n = pascha.daysAfterWestern;
    const how = n === 0 ? 'في اليوم نفسه' : `${n > 0 ? 'قبله' : 'بعده'} ${byWeeks(Math.abs(n) / 7)}`;
    if (named) {
      return `للفصح الواقع في ${dateText(pascha.day, pascha.month, pascha.year)} يقع الفصح الغربي في ${date}، ${how}.`;
    }
    return n === 0 ? `يقع الفصح الغربي في اليوم نفسه، ${date}.` : `الفصح الغربي: ${date}، ${how}.`;
  },
  oneEaster: (first) => `قبل سنة ${first} كانت الكنائس تعيّد فصحًا واحدًا: يبدأ الحساب الغريغوري بسنة ${first}.`,
  coincidences: (list) => `يقع الفصحان الشرقي والغربي في اليوم نفسه من جديد ${yearsNamed(list.map(yearText))}.`,
  noneAgain: (g, last, next) => (g === last
    ? `يقع الفصحان الشرقي والغربي في اليوم نفسه هذه السنة، للمرة الأخيرة حتى سنة ${next}: فانزياح التقويم ` +
      'اليولياني يحمل الفصح بعدها إلى ما بعد كل فصح غربي، حتى يدور به السنة كلها.'
    : `وقع الفصحان الشرقي والغربي في اليوم نفسه آخر مرة سنة ${last}؛ ويلتقيان مجددًا سنة ${next}، بعد أن ` +
      'يدور انزياح التقويم اليولياني بالفصح السنة كلها.'),
  noneWithin: (g, reach) => `لا يقع الفصحان الشرقي والغربي في اليوم نفسه في أيٍّ من السنوات الـ${b.grouped(reach)} ` +
    `التي تلي سنة ${yearText(g)}.`,
  lag: (g, { lag, changes, year, month, day, julianYear, julianMonth, julianDay, newLag }) => {
    const change = changes
      ? `؛ ${newLagText(newLag)} ابتداءً من ${dateText(day, month, year)}، وهو ` +
        `${dayText(julianDay, julianMonth)}${julianYear === year ? '' : ` ${yearText(julianYear)}`} بالتقويم اليولياني`
      : '';
    return `في سنة ${yearText(g)} ${lagText(lag)}${change}.`;
  },
};

// Pascha's twelve feasts.
const feastNames = {
  publicanAndPharisee: 'أحد الفريسي والعشار (بدء التريودي)',
  meatfareSunday: 'أحد مرفع اللحم (أحد الدينونة)',
  cheesefareSunday: 'أحد مرفع الجبن (أحد الغفران)',
  cleanMonday: 'اثنين الراهب (بدء الصوم الكبير)',
  lazarusSaturday: 'سبت لعازر',
  palmSunday: 'أحد الشعانين',
  holyFriday: 'الجمعة العظيمة',
  thomasSunday: 'أحد توما',
  midPentecost: 'منتصف الخمسين',
  ascension: 'الصعود الإلهي',
  pentecost: 'العنصرة',
  allSaints: 'أحد جميع القديسين',
};

// A feast's day: its weekday and date, the year written where it is not
// Pascha's ("الأحد، 2 مايو").
const feastDate = (feast, paschaYear) => `${weekday(feast.weekday)}، ${dayText(feast.day, feast.month)}` +
  `${feast.year === paschaYear ? '' : ` ${yearText(feast.year)}`}`;

const feastWords = {
  title: (g, paschas) => (paschas.length === 1 ? `أعياد فصح سنة ${yearText(g)}`
    : `أعياد الفصحين في سنة ${yearText(g)}`),
  caption: (pascha) => `الأعياد المتنقّلة للفصح الواقع في ${dateText(pascha.day, pascha.month, pascha.year)}`,
  headers: ['العيد', 'الأيام من الفصح', 'التاريخ', 'التقويم اليولياني'],
  names: feastNames,
  offset: (n) => (n > 0 ? `${kLrm}+${n}` : n < 0 ? `${kLrm}−${-n}` : '0'),
  date: feastDate,
  julian: (feast) => dayText(feast.julianDay, feast.julianMonth),
  fast: (first, last, n, paschaYear) => `صوم الرسل: من ${feastDate(first, paschaYear)} إلى ` +
    `${feastDate(last, paschaYear)} (حتى ${dayText(28, 6)} بالتقويم اليولياني)، ${days(n)}.`,
  none: (g) => `لا يقع أي فصح في سنة ${yearText(g)}، فلا أعياد معه.`,
};

const failureWords = {
  refused: 'رفض المتصفح تشغيل وحدة WebAssembly الخاصة بالصفحة: سياسة أمان المحتوى لدى المضيف ' +
    '(Content-Security-Policy) لا تسمح بذلك (فهي تحتاج إلى \'wasm-unsafe-eval\').',
  notRun: (message) => `لم يشغّل المتصفح وحدة WebAssembly الخاصة بالصفحة (${message}).`,
  stopped: (message) => `توقفت الصفحة أثناء البدء (${message}).`,
  view: (message) => `تعذّر بدء هذا الجزء من الصفحة (${message})؛ أما الأجزاء الأخرى فما زالت تعمل.`,
  page: (what) => `${what} لا تستطيع الصفحة رسم أي جدول، لذا تبقى أدواتها معطّلة. ويطبع برنامج سطر الأوامر ` +
    'first-easter الجداول نفسها.',
  language: (name, message) => `تعذّر تحميل كلمات الصفحة باللغة ${name} (${message}): فهي تعرضها بالإنجليزية.`,
};

// The table view.
const tableWords = {
  caption: (start) => `أولى سنوات الفصح في كل تاريخ بعد سنة ${yearText(start)}`,
  captionEmpty: 'أولى سنوات الفصح في كل تاريخ',
  belowOne: 'قبل السنة 1 يتبع الجدولُ ووصفُ الخانة والسنواتُ التالية للتاريخ حسابَ البرنامج الخاص، الذي يقتطع ' +
    'نواتج القسمة نحو الصفر: فتواريخه ليست تواريخ الحساب الفصحي. أما قسم الفصح فيتبع الحساب الفصحي. وتكتب ' +
    `الخانات السنوات قبل 1 كما يكتبها برنامج سطر الأوامر: ${ltr('-500')} هي سنة 501 ${b.eras[0]}. وفي قسم ` +
    '«السنوات قبل 1» من ملف README المزيد.',
  outside: (start, first, last) => `لا يبدأ أي جدول من سنة ${yearText(start)}: يبدأ المسح فقط من ` +
    `${yearText(first)} إلى ${b.grouped(last)} (ويأخذ برنامج سطر الأوامر السنوات نفسها). ويشمل قسمُ الفصح ` +
    `سنة ${yearText(start)}.`,
  stale: (shown) => ` (ما زال المعروض جدول سنة ${yearText(shown)}: لا السنة التي في الحقل)`,
  noTable: (day, month) => `${dayText(day, month)}: لا جدول معروض`,
  noSuchDate: (day, month) => `${dayText(day, month)}: لا وجود لهذا التاريخ`,
  cell: ({ day, month, year, julianYear, julianDate, start, stale }) => {
    const after = year - start;
    const when = after === 0
      ? 'في السنة الغريغورية لسنة البدء نفسها'
      : `بعد ${years(after, true)} من سنة ${yearText(start)}`;
    const julian = julianYear === year ? '' : `: فصح السنة اليوليانية ${yearText(julianYear)}`;
    return `يقع الفصح أول مرة في ${dayText(day, month)} سنة ${yearText(year)} ` +
      `${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}، ${when}${julian}` +
      `${stale ? ' (ليست سنة الحقل)' : ''}`;
  },
};

const dateYearsWords = {
  item: ({ year, julianYear, julianDate, gap, first, start }) =>
    `${yearText(year)} ${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}` +
    `${julianYear === year ? '' : `، فصح السنة اليوليانية ${yearText(julianYear)}`}: ` +
    `بعد ${years(gap, true)} ${first ? `من سنة ${yearText(start)}` : 'من سابقتها'}`,
  titleMissing: (day, month) => dayText(day, month),
  introMissing: (day, month) => `لا وجود لتاريخ ${dayText(day, month)}: لا يقع فيه أي فصح.`,
  title: (day, month, start) => `الفصح في ${dayText(day, month)} بعد سنة ${yearText(start)}`,
  belowOne: ' قبل السنة 1 تتبع هذه السنوات حساب البرنامج الخاص، لا الحساب الفصحي (انظر قسم «السنوات قبل 1» ' +
    'في ملف README).',
  intro: (day, month, count) => `${count === 1 ? 'السنة التالية' : `السنوات الـ${count} التالية`} التي يقع فيها ` +
    `الفصح في ${dayText(day, month)}: كلٌّ منها أول سنة يوليانية بعد سابقتها يقع فصحها هناك، مذكورةً بالسنة ` +
    'الغريغورية التي يقع فيها ذلك الفصح.',
  end: (lastStart, julianYear) => `تتوقف القائمة هنا: لا يبدأ أي مسح بعد سنة ${b.grouped(lastStart)}، ` +
    `والسنة اليوليانية ${julianYear} تقع بعدها.`,
};

const copyWords = {
  kinds: { text: { name: 'نص', extension: 'txt', type: 'text/plain' }, csv: { name: 'CSV', extension: 'csv', type: 'text/csv' } },
  boxLabel: (start, kind) => `جدول سنة ${start} بصيغة ${kind}، محدَّدًا:`,
  save: (name) => `احفظه باسم ${name}`,
  copied: (start, kind) => `نُسخ جدول سنة ${start} بصيغة ${kind}.`,
  copiedAndBox: (start, kind) => `نُسخ جدول سنة ${start} بصيغة ${kind}؛ وهو أيضًا في المربع أدناه.`,
  notCopied: (start, reason) => `لم يُنسخ: ${reason}. جدول سنة ${start} محدَّد في المربع أدناه: انسخه بـ Ctrl+C ` +
    '(أو ⌘C على Mac)، أو احفظه ملفًّا.',
  noClipboard: 'لا يتيح هذا المتصفح للصفحة الحافظة، لأنها لا تُقدَّم عبر https',
  refused: (message) => `رفض المتصفح الوصول إلى الحافظة (${message})`,
};

// The drift view.
const chartWords = {
  month: (m) => b.monthsShortAlone[m],
  shortDate: ({ day, month }) => `${day} ${b.monthsShort[month - 1]}`,
  date: ({ day, month }) => dayText(day, month),
  year: (y) => {
    if (y < 1) {
      return `${chartWords.year(1 - y)} ${b.eras[0]}`;
    }
    if (y >= 1e9) {
      return `${(y / 1e9).toFixed(2)} مليار`;
    }
    return y >= 1e6 ? `${(y / 1e6).toFixed(2)} مليون` : chartYear(y);
  },
  yearRange: (from, to) => (from === to ? yearText(from) : `${yearText(from)} إلى ${yearText(to)}`),
  yearsSummary: ({ year, pascha, first, last, from, to, wraps, whole }) => `يقع فصح السنة اليوليانية ` +
    `${yearText(year)} في ${dayText(pascha.day, pascha.month)} بالتقويم الغريغوري. وعلى مدى السنوات اليوليانية ` +
    `من ${chartYear(first)} إلى ${chartYear(last)} يقع ${whole ? 'في كل تواريخ السنة'
      : `بين ${dayText(from.day, from.month)} و${dayText(to.day, to.month)}${wraps ? '، عابرًا نهاية السنة' : ''}`}.`,
  countsSummary: ({ years: count, first, last, fewest, most, dates, mostDate, mostCount }) =>
    `على مدى ${counted(count, kJulianYears)}، من ${chartYear(first)} إلى ${chartYear(last)}، تتكرر تواريخ الفصح ` +
    `اليوليانية الـ35، من ${dayText(22, 3)} إلى ${dayText(25, 4)}، ` +
    `${fewest === most ? counted(most, kTimes) : `من ${b.grouped(fewest)} إلى ${counted(most, kTimes)}`} لكلٍّ ` +
    `منها؛ وبالتقويم الغريغوري تقع في ${counted(dates, kDates, true)}، أكثرها تكرارًا ` +
    `${dayText(mostDate.day, mostDate.month)} (${counted(mostCount, kTimes)}).`,
  calendars: { julian: 'اليولياني', gregorian: 'الغريغوري' },
  copied: 'نُسخ بصيغة CSV.',
  saved: (name) => `لا حافظة هنا: حُفظ بدلًا من ذلك باسم ${name}.`,
};

// The years to keep.
const rangeSummaries = {
  cleanMonday: 'اثنين الراهب', palmSunday: 'أحد الشعانين', holyFriday: 'الجمعة العظيمة', pascha: 'الفصح المجيد',
  ascension: 'الصعود الإلهي', pentecost: 'العنصرة',
};
const rangeWords = {
  ends: { from: 'السنة الأولى', to: 'السنة الأخيرة' },
  outside: yearWords.outside,
  backwards: (from, to) => `ينتهي المدى قبل أن يبدأ: سنة ${yearText(to)} تسبق سنة ${yearText(from)}.`,
  tooLong: (n) => `يحمل المدى ${years(n)}؛ خذ ${years(kMostRangeYears, true)} على الأكثر، وهو ما يستوعب ` +
    'تطبيق التقويم ملفَّه دفعةً واحدة.',
  ready: (from, to) => `فصح السنوات من ${yearText(from)} إلى ${yearText(to)}.`,
  noCalendar: `لا ملف iCalendar: يقع المدى خارج السنوات من ${kFirstCalendarYear} إلى ${kLastCalendarYear}، وهي ` +
    'السنوات التي تقبلها تطبيقات التقويم. وفي ملف CSV كل السنوات.',
  calendarPart: (from, to) => `تحمل ملفات iCalendar السنوات من ${from} إلى ${to}، وهي جزء المدى الواقع بين ` +
    `${kFirstCalendarYear} و${kLastCalendarYear}؛ وفي ملف CSV كل السنوات.`,
  calendarFile: (from, to) => `تنزيل ${from} إلى ${to} بصيغة iCalendar`,
  writing: 'جارٍ الكتابة…',
  writingFile: (name) => `جارٍ كتابة ${name}…`,
  summaries: rangeSummaries,
  description: (event, pascha) => (event === 'pascha'
    ? `الفصح وفق الحساب اليولياني، في ${dayText(pascha.julianDay, pascha.julianMonth)} بالتقويم اليولياني؛ ` +
      `${pascha.hasWestern ? `ويقع الفصح الغربي لسنة ${pascha.year} في ` +
      `${dayText(pascha.westernDay, pascha.westernMonth)}` : 'ولا فصح غربي في تلك السنة'}.`
    : `${rangeSummaries[event]}، حسب فصح ${dateText(pascha.day, pascha.month, pascha.year)}.`),
};

// The church year.
const fixedNames = {
  circumcision: 'ختانة الرب بالجسد',
  theophany: 'الظهور الإلهي',
  meeting: 'دخول السيد إلى الهيكل',
  annunciation: 'البشارة',
  nativityOfTheForerunner: 'مولد يوحنا المعمدان',
  peterAndPaul: 'الرسولان بطرس وبولس',
  transfiguration: 'التجلي',
  dormition: 'رقاد السيدة',
  beheading: 'قطع رأس يوحنا المعمدان',
  nativityOfTheTheotokos: 'ميلاد السيدة',
  exaltation: 'رفع الصليب',
  protection: 'ستر والدة الإله',
  entry: 'دخول السيدة إلى الهيكل',
  nativity: 'الميلاد المجيد',
};
const movableNames = {
  ...feastNames,
  pascha: 'الفصح المجيد',
  prodigalSon: 'أحد الابن الشاطر',
  meatfareSaturday: 'سبت مرفع اللحم (سبت الأموات)',
  orthodoxySunday: 'أحد الأرثوذكسية',
  holyThursday: 'الخميس العظيم',
  holySaturday: 'السبت العظيم',
  radonitsa: 'رادونيتسا (تذكار الراقدين)',
  departedMonday: 'تذكار الراقدين (اثنين أحد توما)',
  myrrhbearers: 'أحد حاملات الطيب',
  leaveTakingOfPascha: 'وداع الفصح',
  trinitySaturday: 'سبت الأموات قبل العنصرة',
};
// The church calendars: in a sentence (حسب التقويم القديم), and with their
// reckoning.
const kCalendars = { old: 'التقويم القديم', new: 'التقويم الجديد' };
const kReckonings = { old: 'اليولياني', new: 'اليولياني المعدَّل' };

// Gregorian years of Paschas, each with its Julian year where that is
// another: "2075 و2086", "43233 (السنة اليوليانية 43232)".
const paschaYears = (paschas) => yearsNamed(paschas.map(({ year, julianYear }) =>
  `${yearText(year)}${julianYear === year ? '' : ` (السنة اليوليانية ${yearText(julianYear)})`}`));

const churchFeastWords = {
  movableNames,
  fixedNames,
  greatFeast: 'عيد كبير',
  calendars: kCalendars,
  fixedCaption: (g, calendar) => `الأعياد الثابتة لسنة ${yearText(g)} حسب ${kCalendars[calendar]}`,
  fixedHeaders: ['العيد', 'التاريخ', 'التقويم اليولياني'],
  fixedJulian: (feast) => `${dayText(feast.julianDay, feast.julianMonth)}` +
    `${feast.julianYear === feast.year ? '' : ` ${yearText(feast.julianYear)}`}`,
  apostlesFast: (period, paschaYear, calendar) => {
    const on = kCalendars[calendar];
    const first = { weekday: period.firstWeekday, day: period.firstDay, month: period.firstMonth, year: period.firstYear };
    if (period.days === 0) {
      return `لا صوم للرسل هذه السنة حسب ${on}: كان سيبدأ في ${feastDate(first, paschaYear)}، بعد يومه الأخير، ` +
        `${dayText(28, 6)}.`;
    }
    const last = { weekday: period.lastWeekday, day: period.lastDay, month: period.lastMonth, year: period.lastYear };
    return `صوم الرسل: من ${feastDate(first, paschaYear)} إلى ${feastDate(last, paschaYear)} ` +
      `(حتى ${dayText(28, 6)} حسب ${on})، ${days(period.days)}.`;
  },
  kyriopascha: (now, next, reach, calendar) => {
    const on = kCalendars[calendar];
    const thisYear = now ? 'الفصح السيّدي: تقع البشارة في يوم الفصح هذه السنة. ' : '';
    if (next.length === 0) {
      return `${thisYear}حسب ${on} لا تقع البشارة في يوم الفصح في أيٍّ من السنوات الـ${b.grouped(reach)} التالية.`;
    }
    return `${thisYear}حسب ${on} تقع البشارة في يوم الفصح من جديد ${paschaYears(next)}.`;
  },
};

const churchFileWords = {
  follows: (calendar) => `تتبع السنة الكنسية وملفات iCalendar ${kCalendars[calendar]} (${kReckonings[calendar]})، ` +
    'كما اختير أعلاه.',
  tooLong: (n) => `تأتي السنة الكنسية بصيغة CSV لـ${years(kMostChurchYears, true)} على الأكثر؛ والمدى يحمل ` +
    `${years(n)}.`,
  outside: (first, last) => `تشمل السنة الكنسية السنوات من ${b.grouped(first)} إلى ${b.grouped(last)} فقط؛ ` +
    'والمدى يتجاوزها.',
  failed: (message) => `تعذّر بدء السنة الكنسية (${message}): فلا يُعرض ملفها بصيغة CSV ولا ملفات iCalendar؛ ` +
    'أما السنوات بصيغة CSV فما زالت متاحة.',
  // No comma or semicolon in the calendar's name.
  calendarName: (calendar) => `الفصح وأعياده وأصوامه (${kCalendars[calendar]})`,
  fixedFeasts: fixedNames,
  periods: {
    greatLent: 'الصوم الكبير',
    apostlesFast: 'صوم الرسل',
    dormitionFast: 'صوم السيدة',
    nativityFast: 'صوم الميلاد',
    publicanWeek: 'أسبوع الفريسي والعشار (إفطار شامل)',
    brightWeek: 'أسبوع التجديدات (إفطار شامل)',
    trinityWeek: 'أسبوع العنصرة (إفطار شامل)',
    christmastide: 'أيام الميلاد (إفطار شامل)',
  },
  feastDescription: (feast, calendar) => `عيد كبير، حسب ${kCalendars[calendar]}` +
    `${calendar === 'old' ? `: ${dayText(feast.julianDay, feast.julianMonth)} بالتقويم اليولياني` : ''}.`,
  periodDescription: (period, calendar) => `${days(period.days)}، حسب ${kCalendars[calendar]}.`,
};

const fasts = {
  none: 'لا صوم',
  fastFree: 'إفطار شامل',
  noMeat: 'انقطاع عن اللحم',
  holyWeek: 'الأسبوع العظيم',
  greatLent: 'الصوم الكبير',
  eveOfTheophany: 'برامون الظهور الإلهي',
  beheading: 'قطع رأس يوحنا المعمدان',
  exaltation: 'رفع الصليب',
  apostlesFast: 'صوم الرسل',
  dormitionFast: 'صوم السيدة',
  nativityFast: 'صوم الميلاد',
  wednesday: b.weekdaysAlone[3],
  friday: b.weekdaysAlone[5],
};

// The Gospel's series, after the number: "الأحد 7 من متى".
const kSeries = { matthew: 'من متى', luke: 'من لوقا' };

const churchWords = {
  weekdays: b.weekdaysShortestAlone,
  caption: (month, year) => `${b.monthsAlone[month - 1]} ${yearText(year)}`,
  // The head of each printed page.
  printHead: (year, church) => `السنة الكنسية ${yearText(year)} · ${church}`,
  julianDay: (day, month, named) => (named ? `${day} ${b.monthsShort[month - 1]}` : String(day)),
  tone: (tone) => `اللحن ${ordinal(tone)}`,
  fixedFeasts: fixedNames,
  movableDays: movableNames,
  fasts,
  marks: {
    free: ['○', 'إفطار شامل'],
    cheese: ['◐', 'انقطاع عن اللحم: أسبوع مرفع الجبن'],
    lent: ['●', 'الصوم الكبير والأسبوع العظيم'],
    season: ['◆', 'صوم الرسل وصوم السيدة وصوم الميلاد'],
    day: ['▲', 'صوم يوم واحد'],
    week: ['▪', `${b.weekdaysAlone[3]} و${b.weekdaysAlone[5]}`],
  },
  feastKinds: [['pascha', 'الفصح'], ['great', 'عيد كبير'], ['feast', 'عيد آخر']],
  dayTitle: (day) => `${weekday(day.weekday)}، ${dateText(day.day, day.month, day.year)}`,
  dayJulian: (day) => julianText(day.julianDay, day.julianMonth, day.julianYear, day.year),
  noFeast: 'لا عيد من الأعياد المعلَّمة هنا.',
  fast: (name) => (name === 'none' ? 'لا صوم.' : `الصوم: ${fasts[name]}.`),
  week: ({ tone, eothinon, sundayAfterPentecost }) => [
    tone === 0 ? '' : churchWords.tone(tone),
    eothinon === 0 ? '' : `الإيوثينا ${ordinal(eothinon, true)}`,
    sundayAfterPentecost === 0 ? '' : `الأحد ${sundayAfterPentecost} بعد العنصرة`,
  ].filter((part) => part !== '').join(' · '),
  // The Greek calendars' Sundays and weeks of the Gospel's series, "الأحد 7
  // من متى", and the weeks after Pentecost, "الأسبوع 20 بعد العنصرة".
  seriesSunday: (series, n) => `الأحد ${n} ${kSeries[series]}`,
  seriesWeek: (series, n) => `الأسبوع ${n} ${kSeries[series]}`,
  weekAfterPentecost: (week) => `الأسبوع ${week} بعد العنصرة`,
  readingWeeks: (week, epistleWeek, gospelWeek) => (epistleWeek === gospelWeek
    ? `قراءات الأسبوع ${epistleWeek}`
    : epistleWeek === week ? `إنجيل الأسبوع ${gospelWeek}`
      : `رسالة الأسبوع ${epistleWeek} وإنجيل الأسبوع ${gospelWeek}`),
  // A day whose Liturgy has no Epistle and Gospel: no Liturgy at all, or on
  // the weekdays of Lent the Presanctified Liturgy without them.
  liturgy: {
    presanctified: 'قداس القدسات السابق تقديسها، وله إنجيله.',
    none: 'لا رسالة ولا إنجيل للقداس الإلهي في هذا اليوم.',
  },
  readingSources: { day: 'لليوم', sunday: 'للأحد', feast: 'للعيد', departed: 'للراقدين' },
  epistle: 'الرسالة',
  gospel: 'الإنجيل',
  today: (day, fastName) => `اليوم ${weekday(day.weekday)}، ${dayText(day.day, day.month)}: ` +
    `${fasts[fastName]}.`,
  figuresTitle: (pascha) => `السنة اليوليانية ${yearText(pascha.julianYear)}، والفصح في ` +
    `${dateText(pascha.day, pascha.month, pascha.year)}`,
  figures: (f) => [
    ['السنة منذ بدء الخليقة', chartYear(f.yearFromCreation)],
    ['الإنديكتي', f.indiction],
    ['الدائرة الشمسية', `${f.solarCycle} (فروتسيليتو ${f.vrutseletoLetter})`],
    ['الدائرة القمرية', f.lunarCycle],
    ['الأساس', f.foundation],
    ['الأبقطي', f.epact],
    ['مفتاح الحدود', `${f.keyOfBoundaries} (${f.keyLetter})`],
  ],
  noFigures: (g) => `لا يقع أي فصح في سنة ${yearText(g)}، فلا أرقام لها.`,
  period: (name, p, g) => {
    const date = (day, month, year) => `${dayText(day, month)}${year === g ? '' : ` ${yearText(year)}`}`;
    const one = p.days === 1;
    return `${fasts[name]}: ${one ? '' : 'من '}${date(p.firstDay, p.firstMonth, p.firstYear)}` +
      `${one ? '' : ` إلى ${date(p.lastDay, p.lastMonth, p.lastYear)}`} (بالتقويم اليولياني: ` +
      `${one ? '' : 'من '}${dayText(p.firstJulianDay, p.firstJulianMonth)}` +
      `${one ? '' : ` إلى ${dayText(p.lastJulianDay, p.lastJulianMonth)}`})، ${days(p.days)}.`;
  },
  noApostlesFast: (allSaints, p) => `لا صوم للرسل في سنة ${yearText(allSaints.year)}: فأحد جميع القديسين، ` +
    `${dayText(allSaints.day, allSaints.month)}، يقع بعد اليوم الذي كان الصوم سينتهي فيه، ` +
    `${dayText(p.lastDay, p.lastMonth)} (بالتقويم اليولياني: ${dayText(p.lastJulianDay, p.lastJulianMonth)}).`,
  kyriopascha: (y) => `الفصح السيّدي: تقع البشارة في يوم فصح سنة ${yearText(y)}.`,
  nextKyriopascha: (paschas) => `تقع البشارة في يوم الفصح من جديد ${paschaYears(paschas)}.`,
  noKyriopascha: (y, reach, last) => `لا تقع البشارة في يوم الفصح في أيٍّ من ` +
    `${last === null ? `السنوات الـ${b.grouped(reach)} التي تلي سنة ${yearText(y)}` : `السنوات التي تلي سنة ` +
    `${yearText(y)} حتى ${chartYear(last)}، آخر سنة يوليانية تشملها السنة الكنسية`}.`,
  kyriopaschaEnd: (last) => `لا يُبحث في أي سنة لاحقة: تنتهي السنوات اليوليانية التي تشملها السنة الكنسية ` +
    `بسنة ${chartYear(last)}.`,
  outside: (g, first, last) => `تشمل السنة الكنسية السنوات من ${chartYear(first)} إلى ${chartYear(last)}: ` +
    `وسنة ${chartYear(g)} خارجها.`,
  stale: (shown) => ` (ما زال المعروض السنة الكنسية لسنة ${yearText(shown)}: لا السنة التي في الحقل)`,
  // The grids' cells: each feast's short name (ar-grid.js).
  gridNames,
};

// The legend of the table's colours: each step of kBucketYears years.
const buckets = Object.fromEntries(Array.from({ length: kBuckets }, (_, i) => {
  const from = i === 0 ? 0 : i * kBucketYears + 1;
  const to = (i + 1) * kBucketYears;
  return [`bucket${i}`, i === kBuckets - 1 ? `${b.grouped(from)} فأكثر` : `من ${b.grouped(from)} إلى ${b.grouped(to)}`];
}));

const kKeyHint = 'المس تاريخًا في الجدول أو انقر عليه أو اضغط مفتاح الإدخال لترى سنواته التالية.';

// The page's own text, by its English text.
const markup = {
  ...b.monthHeaders,
  ...buckets,
  pageTitle:
    'جداول الفصح: الفصح وفق الحساب اليولياني لكل سنة، وأول فصح يقع في كل تاريخ',
  heading: 'جداول الفصح {1}',
  intro:
    'الفصح وفق الحساب اليولياني لكل سنة، وأعياده في التقويمين، وجدول أول فصح يقع في كل تاريخ.',
  language: 'اللغة',
  views: 'الأقسام',
  pascha: 'الفصح',
  tableView: 'الجدول',
  driftView: 'الانزياح',
  churchYear: 'السنة الكنسية',
  yearsToKeep: 'سنوات للحفظ',
  year: 'السنة',
  stepYear: 'تغيير السنة',
  hundredEarlier: '100 سنة إلى الوراء',
  oneEarlier: 'سنة واحدة إلى الوراء',
  oneLater: 'سنة واحدة إلى الأمام',
  hundredLater: '100 سنة إلى الأمام',
  // The steps' signs stay before their numbers.
  ...Object.fromEntries(Object.entries(b.steps).map(([key, step]) => [key, `${kLrm}${step}`])),
  yearHelpTitle: 'كيف تُكتب السنة',
  yearHelp:
    `سنة غريغورية: ما قبل 1 يُكتب بعلامة الناقص ({1} هي سنة 501 ${b.eras[0]}). غيّرها ` +
    'بالأزرار، أو بمفاتيح الأسهم في الحقل (مع مفتاح ⇧ لـ100 سنة). ويمكن أيضًا كتابتها {2} ' +
    'أو {3} (ست عشري) أو {4} (ثنائي)، كما يقرؤها ' +
    'برنامج سطر الأوامر.',
  calendar: 'التقويم',
  oldCalendar: 'التقويم القديم (اليولياني)',
  church: 'الكنيسة',
  churchHelp:
    'الكنيسة التي تتبع الصفحة أعيادها الثابتة وأصوامها وأيامها المحلية وقراءاتها: التقويم القديم يحفظ الأعياد ' +
    'الثابتة في التقويم اليولياني، والجديد في اليولياني المعدَّل؛ أما الفصح والأيام المحسوبة منه فتتبع الحساب ' +
    'اليولياني في كل الكنائس.',
  nextYearsTitle: 'السنوات العشر التالية',
  feastsTitle: 'الأعياد',
  tableTitle: tableWords.captionEmpty,
  tableHelp:
    'لكل تاريخ من تواريخ السنة خانةٌ تحمل السنة الغريغورية لأول فصح يقع فيه في السنوات اليوليانية التي تلي سنة ' +
    'البدء، كما يطبعها برنامج سطر الأوامر {1}. ومقروءًا بالتقويم الغريغوري ينزاح الفصح ثلاثة ' +
    'أيام كل أربعمئة سنة، عبر السنة كلها؛ وبعيدًا عن الحاضر قد يقع فصح سنة يوليانية في سنة غريغورية أخرى.',
  slider: 'مرِّر عبر السنوات التي يمكن أن يبدأ منها الجدول',
  fineLabel: `ضمن ${years(kFineReach)}`,
  slideHelp:
    `المنزلق الأول يجوب المدى كله، والثاني ${years(kFineReach)} على جانبي السنة. ${kKeyHint}`,
  // The table's column of the month's days and the view of one day; the
  // step to today names its date, apart from the view's name.
  tableDay: 'اليوم',
  // The day's view in the bar of views (data-words="dayView").
  dayView: 'اليوم',
  readings: 'القراءات',
  dayBefore: 'اليوم السابق',
  today: 'تاريخ اليوم',
  dayAfter: 'اليوم التالي',
  dayReadings: 'قراءات اليوم',
  dayPage: 'صفحة اليوم',
  copyCsv: 'نسخ بصيغة CSV',
  copyText: 'نسخ كنص',
  more: 'عشر سنوات أخرى',
  close: 'إغلاق',
  legendTitle: 'السنوات بعد سنة البدء',
  impossible:
    `{1} تاريخ لا وجود له (30 و31 ${b.months[1]}، و31 ` +
    `${[3, 5, 8, 10].map((m) => b.months[m]).join(' و')})`,
  driftTitle: 'الفصح عبر السنين',
  driftHelp:
    'عموديًا: تاريخ الفصح الغريغوري؛ أفقيًا: السنة اليوليانية.',
  driftSpan: 'سنوات حول السنة',
  cycle532: 'دورة واحدة من 532 سنة',
  years10000: years(10000),
  years100000: years(100000),
  years1000000: years(1000000),
  chartKey:
    `{1} الفصح {2} الفصح الغربي (${dayText(22, 3)} ` +
    `إلى ${dayText(25, 4)}، منذ 1583) {3} السنة`,
  driftNumbers: 'أرقام الرسم البياني',
  julianYears: 'السنوات اليوليانية',
  earliestDate: 'أبكر تاريخ',
  latestDate: 'آخر تاريخ',
  datesTitle: 'عدد مرات كل تاريخ',
  datesSpan: 'السنوات المعدودة ابتداءً من السنة',
  years532: years(532),
  years5320: years(5320),
  years53200: years(53200),
  datesJulianTitle: 'تواريخ الفصح بالتقويم اليولياني',
  datesGregorianTitle: 'تواريخ الفصح نفسها بالتقويم الغريغوري',
  datesNumbers: 'أرقام الرسمين البيانيين',
  date: 'التاريخ',
  paschas: 'مرات الفصح',
  churchYearTitle: 'السنة الكنسية',
  key: 'دليل الرموز',
  churchKeyHelp:
    'التاريخ المدني لكل يوم، وبجانبه تاريخه اليولياني (الشرقي)؛ المس يومًا أو انقر عليه أو اضغط مفتاح الإدخال ' +
    'لترى تفاصيله.',
  fastsTitle: 'الأصوام الأربعة',
  figuresTitle: 'أرقام السنة الفصحية',
  from: 'من',
  to: 'إلى',
  quickChoices: 'اختيارات سريعة',
  thisYear: 'هذه السنة',
  nextRange: 'السنوات العشر التالية',
  rangeHelp: `سنوات غريغورية، ${years(kMostRangeYears)} على الأكثر: تسرد الملفات كل فصح يقع فيها.`,
  yearsCsv: 'تنزيل السنوات بصيغة CSV',
  churchCsv: 'تنزيل السنة الكنسية بصيغة CSV',
  calendarHelp: `تقبل تطبيقات التقويم التواريخ من ${kFirstCalendarYear} إلى ${kLastCalendarYear} فقط، ` +
    `في ملفات لا تتجاوز ${kMostCalendarBytes / 1e6} ميغابايت: يحمل ملف iCalendar حتى ` +
    `${years(kCalendarFileYears)}، ويأتي المدى الأطول في عدة ملفات.`,
  footer:
    'تنفّذ الصفحة مسح برنامج سطر الأوامر {1}، مبنيًّا بصيغة WebAssembly؛ وتعمل دون اتصال. ' +
    'برنامج حر بموجب رخصة MIT.',
};

export default {
  dir: 'rtl',
  counted: { years: (n) => years(n), days: (n) => days(n) },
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
    appWords: { newVersion: 'إصدار جديد من الصفحة جاهز —', reload: 'إعادة التحميل' },
    // Odd addresses: the address's value the page does not know, and what it shows (the value isolated,
    // so that Latin letters keep their order within the Arabic line).
    addressWords: {
      view: (value, shown) => `القسم «\u2068${value}\u2069» في العنوان غير معروف للصفحة؛ يُعرض بدلًا منه: ${shown}.`,
      language: (value, shown) => `اللغة «\u2068${value}\u2069» في العنوان غير معروفة للصفحة؛ تُعرض بدلًا منها: ${shown}.`,
      church: (value, shown) => `الكنيسة «\u2068${value}\u2069» في العنوان غير معروفة للصفحة؛ يُعرض بدلًا منها: ${shown}.`,
      calendar: (value, shown) => `التقويم «\u2068${value}\u2069» في العنوان غير معروف للصفحة؛ يُعرض بدلًا منه: ${shown}.`,
    },
  },
};
