// Georgian: the page's words in Georgian. Church terms follow the Georgian
// Orthodox Church's own usage, as the Patriarchate of Georgia prints it in
// its yearly church calendar (საეკლესიო კალენდარი): აღდგომა, ხარება,
// მირქმა, ფერისცვალება, მიძინება, ჯვართამაღლება, შობა, ნათლისღება,
// დიდმარხვა, ბზობა, სულთმოფენობა, ხმა, ინდიქტიონი; a Julian date as the
// calendar prints the other style beside a day: "(ძველი სტილით: 19 აპრილი)".
// The Lenten Triodion is the მარხვანი
// (https://georgianencyclopedia.ge/ka/form/30028), and the Sundays after
// Pentecost are counted from it, "სულთმოფენობიდან მე-3 კვირიაკე"
// (http://karibche.ambebi.ge/saeklesio-kalendari.html), as are the weeks.
// Mid-Pentecost stays შუაზატიკობა, the middle of the ზატიკი, the Paschal
// season from Pascha to All Saints (http://www.orthodoxy.ge/lotsvani/tsvlilebebi4.htm),
// though unconfirmed: an 18th-century Zatiki names the day's service
// განზოგება (https://manuscripts.archive.gov.ge/ka/handwriting/show/27), as
// a church calendar names Lent's middle დიდი მარხვის განზოგება
// (https://sasoeba.ge/ka/kalendari/king-james-w-apocrypha/2026/3/18); no
// calendar found here prints the Mid-Pentecost day's own name.
//
// Georgian grammar the words below keep: a noun after a number stays
// singular (1 წელი, 5 წელი, 21 დღე), and takes the case its sentence asks
// for (2027 წელს "in 2027", 2027 წლის "of 2027", 13 დღით "by 13 days");
// a year before Christ takes CLDR's era before it, as Georgian writes it
// (ძვ. წ. 501, ძვ. წ. 501 წელს). A date is CLDR's day and month, then the
// year: "2 მაისი 2027"; "on 2 May" is the month's dative, "2 მაისს".
// Georgian letters have no capitals.
import cldr from 'cldr:ka';
import { basics } from './basics.js';
import {
  kBuckets, kBucketYears, kCalendarFileYears, kFineReach, kFirstCalendarYear,
  kLastCalendarYear, kListed, kMostCalendarBytes, kMostChurchYears, kMostRangeYears, kNextRangeYears,
} from '../shared/words.js';
import { churches, reading } from './ka-books.js';
import { gridNames } from './ka-grid.js';

const b = basics('ka', cldr);
const grouped = (n) => b.grouped(n);

// A count and its noun: Georgian keeps the noun singular after any number,
// so CLDR's categories (one, other) take the same form.
const count = (n, noun) => `${grouped(n)} ${b.plural(n, { one: noun, other: noun })}`;

const kNumberWords = ['არცერთი', 'ერთი', 'ორი', 'სამი', 'ოთხი', 'ხუთი', 'ექვსი', 'შვიდი', 'რვა', 'ცხრა', 'ათი'];
// A small count in words ("ათი"), a larger one in digits.
const countWords = (n) => kNumberWords[n] ?? String(n);

// An ordinal in digits, as Georgian writes them: 1-ლი; მე-2 … მე-20, მე-40,
// მე-100 (the ordinals whose word begins with მე-); 21-ე, 35-ე, 101-ე.
function ordinal(n) {
  if (n === 1) {
    return '1-ლი';
  }
  const whole = n <= 20 || (n < 100 && n % 20 === 0) || n % 100 === 0;
  return whole ? `მე-${n}` : `${n}-ე`;
}

// A year standing alone: below 1 a year before Christ (year 0 is 1 BC),
// CLDR's era before it: "ძვ. წ. 501".
function yearText(year) {
  return year < 1 ? `${b.eras[0]} ${1 - year}` : String(year);
}

// A year with "year" in the case its sentence takes ("2027 წელს", "2027
// წლის", "ძვ. წ. 501 წელს").
function yearWith(year, noun) {
  return `${yearText(year)} ${noun}`;
}
const yearIn = (year) => yearWith(year, 'წელს');
const yearOf = (year) => yearWith(year, 'წლის');

// A day and month: "2 მაისი"; "on 2 May", the month's dative: "2 მაისს"
// (the nominative's final ი gives way to ს; აგვისტო takes ს).
function dayText(day, month) {
  return `${day} ${b.months[month - 1]}`;
}
function dayOn(day, month) {
  return `${day} ${b.months[month - 1].replace(/ი$/, '')}ს`;
}

// A date in CLDR's long form, the year after a comma: "2 მაისი, 2027".
function dateText(day, month, year) {
  return `${dayText(day, month)}, ${yearText(year)}`;
}

// The same day in the Julian calendar, its year written where it is not
// `year`: "(ძველი სტილით: 19 აპრილი)".
function julianText(day, month, julianYear, year) {
  return `(ძველი სტილით: ${dayText(day, month)}${julianYear === year ? '' : ` ${yearText(julianYear)}`})`;
}

function bothCalendars({ year, month, day, julianYear, julianMonth, julianDay }) {
  return `${dateText(day, month, year)} ${julianText(julianDay, julianMonth, julianYear, year)}`;
}

// "a, b და c".
function listText(items) {
  return items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} და ${items.at(-1)}`;
}

// Years as a sentence names them: "2028 წელს", "2028, 2031 და 2034 წლებში".
function yearsIn(years) {
  return years.length === 1 ? yearIn(years[0]) : `${listText(years.map(yearText))} წლებში`;
}

// A year of the charts: grouped from five digits on ("33 809"), below 1 a
// year before Christ.
function chartYear(y) {
  return y < 1 ? `${b.eras[0]} ${chartYear(1 - y)}` : grouped(y);
}

// Quotes as Georgian writes them: „…“ (the page quotes “…”).
const requote = (quoted) => `„${quoted.slice(1, -1)}“`;

const kBaseNames = { 2: 'ორობითი', 10: 'ათობითი', 16: 'თექვსმეტობითი' };

const wednesday = b.weekdaysAlone[3];
const friday = b.weekdaysAlone[5];

const yearWords = {
  empty: 'ჩაწერეთ წელი.',
  noDigits: (quoted) => `${requote(quoted)} წელი არ არის: ის პირველ ციფრამდე მთავრდება.`,
  notADigit: (quoted, position, ch, base) =>
    `${requote(quoted)} წელი არ არის: მისი ${ordinal(position)} სიმბოლო, „${ch}“, ${kBaseNames[base]} ციფრი არ არის.`,
  separated: (plain) => ` წელი გამყოფების გარეშე იწერება: ${plain}.`,
  tooLarge: (quoted, position) =>
    `${requote(quoted)} წელი არ არის: მის ${ordinal(position)} სიმბოლოზე რიცხვი 32 ბიტს აღემატება.`,
  outside: (value, first, last) => `${value} იმ წლების გარეთაა, რომელთა აღდგომასაც გვერდი ჩამოთვლის: ` +
    `${grouped(first)} – ${grouped(last)}.`,
};

// A Pascha by the computus in both calendars, and the program's own date
// beside it where that differs (below year 0).
function paschaText(pascha) {
  const program = pascha.programDiffers
    ? `; პროგრამის არითმეტიკა, რომელსაც ცხრილი მიჰყვება, იძლევა: ` +
      `${dateText(pascha.programDay, pascha.programMonth, pascha.programYear)}`
    : '';
  return `${bothCalendars(pascha)}${program}`;
}

// The lag in words: "13 დღით ჩამორჩება გრიგორიანულს"; `short` for what
// follows a semicolon.
function lagText(lag, short = false) {
  if (short) {
    return lag === 0 ? 'სხვაობა აღარ არის' : lag > 0 ? `${count(lag, 'დღით')}` : `${count(-lag, 'დღით')} წინ`;
  }
  if (lag === 0) {
    return 'გრიგორიანულს ემთხვევა';
  }
  return lag > 0 ? `გრიგორიანულს ${count(lag, 'დღით')} ჩამორჩება` : `გრიგორიანულს ${count(-lag, 'დღით')} უსწრებს`;
}

const easterWords = {
  title: (g) => `აღდგომა ${yearIn(g)}`,
  year: (g, paschas) => (paschas.length === 0 ? `${yearIn(g)} აღდგომა არ მოდის`
    : paschas.map(paschaText).join('; და ')),
  yearName: (g) => yearText(g),
  countdown: (g, days) => (days === 0 ? `${yearOf(g)} აღდგომა დღესაა.`
    : days === 1 ? `${yearOf(g)} აღდგომა ხვალაა.` : `${yearOf(g)} აღდგომამდე დარჩა ${count(days, 'დღე')}.`),
  stale: (shown) => ` (ჯერ კიდევ ${yearOf(shown)} აღდგომა და არა ველში მითითებული წლისა)`,
  announced: (g, thisYear) => `აღდგომა ${yearIn(g)}: ${thisYear}`,
  western: (pascha, named) => {
    const date = dateText(pascha.westernDay, pascha.westernMonth, pascha.year);
    const days = pascha.daysAfterWestern;
    const weeks = Math.abs(days) / 7;
    const how = days === 0 ? 'იმავე დღეს' : `${countWords(weeks)} კვირით ${days > 0 ? 'ადრე' : 'გვიან'}`;
    if (named) {
      return `აღდგომასთან (${dateText(pascha.day, pascha.month, pascha.year)}) დასავლური აღდგომა: ${date}, ${how}.`;
    }
    return days === 0 ? `დასავლური აღდგომაც იმავე დღეს მოდის: ${date}.` : `დასავლური აღდგომა: ${date}, ${how}.`;
  },
  oneEaster: (first) => `${first} წლამდე ეკლესიები ერთ აღდგომას აღნიშნავდნენ: გრიგორიანული პასქალური ` +
    `გამოთვლა ${first} წლიდან იწყება.`,
  coincidences: (years) => `ორივე აღდგომა შემდეგ ერთსა და იმავე დღეს ${yearsIn(years)} მოდის.`,
  noneAgain: (g, last, next) => (g === last
    ? `ორივე აღდგომა ამ წელს ერთსა და იმავე დღეს მოდის, ბოლოჯერ ${next} წლამდე: იულიუსის კალენდრის ` +
      'წანაცვლება ამის შემდეგ აღდგომას ყოველ დასავლურ აღდგომაზე გვიან გადაწევს, სანამ ის მთელ წელს ' +
      'არ შემოუვლის.'
    : `ორივე აღდგომა ბოლოს ერთსა და იმავე დღეს ${yearIn(last)} მოვიდა; ისინი კვლავ ${yearIn(next)} ` +
      'დაემთხვევა, როცა იულიუსის კალენდრის წანაცვლება აღდგომას მთელ წელს შემოატარებს.'),
  noneWithin: (g, reach) => `${yearOf(g)} შემდეგ ${count(reach, 'წლის')} განმავლობაში ორივე აღდგომა ` +
    'ერთსა და იმავე დღეს არცერთხელ არ მოდის.',
  lag: (g, { lag, changes, year, month, day, julianYear, julianMonth, julianDay, newLag }) => {
    const change = changes
      ? `; ${dateText(day, month, year)} (იულიუსის კალენდრით ${dayText(julianDay, julianMonth)}` +
        `${julianYear === year ? '' : ` ${yearText(julianYear)}`}) და მის შემდეგ — ${lagText(newLag, true)}`
      : '';
    return `${yearIn(g)} იულიუსის კალენდარი ${lagText(lag)}${change}.`;
  },
};

const names = {
  publicanAndPharisee: 'მეზვერისა და ფარისევლის კვირიაკე (იწყება მარხვანი)',
  meatfareSunday: 'ხორციელის აღების კვირიაკე',
  cheesefareSunday: 'ყველიერის აღების კვირიაკე (მიტევების კვირიაკე)',
  cleanMonday: 'დიდმარხვის პირველი ორშაბათი (იწყება დიდმარხვა)',
  lazarusSaturday: 'ლაზარეს შაბათი',
  palmSunday: 'ბზობა',
  holyFriday: 'დიდი პარასკევი',
  thomasSunday: 'თომას კვირიაკე',
  midPentecost: 'შუაზატიკობა',
  ascension: 'ამაღლება',
  pentecost: 'სულთმოფენობა',
  allSaints: 'ყოველთა წმიდათა კვირიაკე',
};

// A feast's day: its weekday and date, the year written where it is not
// Pascha's: "ორშაბათი, 15 თებერვალი".
function feastDate(feast, paschaYear) {
  return `${b.weekdays[feast.weekday]}, ${dayText(feast.day, feast.month)}` +
    `${feast.year === paschaYear ? '' : ` ${yearText(feast.year)}`}`;
}

const feastWords = {
  title: (g, paschas) => (paschas.length === 1 ? `${yearOf(g)} აღდგომის დღესასწაულები`
    : `${yearOf(g)} ${countWords(paschas.length)} აღდგომის დღესასწაულები`),
  caption: (pascha) => `გარდამავალი დღესასწაულები (აღდგომა: ${dateText(pascha.day, pascha.month, pascha.year)})`,
  headers: ['დღესასწაული', 'დღე აღდგომიდან', 'თარიღი', 'ძველი სტილით'],
  names,
  offset: (days) => (days > 0 ? `+${days}` : `${days}`.replace('-', '−')),
  date: feastDate,
  julian: (feast) => dayText(feast.julianDay, feast.julianMonth),
  fast: (first, last, days, paschaYear) => `მოციქულთა მარხვა: ${feastDate(first, paschaYear)} – ` +
    `${feastDate(last, paschaYear)} (ძველი სტილით: ${dayText(28, 6)}), ${count(days, 'დღე')}.`,
  none: (g) => `${yearIn(g)} აღდგომა არ მოდის, ამიტომ არც მისი დღესასწაულებია.`,
};

const failureWords = {
  refused: 'ბრაუზერმა უარი თქვა გვერდის WebAssembly მოდულის გაშვებაზე: ჰოსტის Content-Security-Policy ამის ' +
    'ნებას არ იძლევა (საჭიროა \'wasm-unsafe-eval\').',
  notRun: (message) => `ბრაუზერმა გვერდის WebAssembly მოდული ვერ გაუშვა (${message}).`,
  stopped: (message) => `გვერდი გაშვებისას შეჩერდა (${message}).`,
  view: (message) => `გვერდის ეს ნაწილი ვერ გაეშვა (${message}); დანარჩენი ნაწილები მუშაობს.`,
  page: (what) => `${what} გვერდი ცხრილს ვერ ხატავს, ამიტომ მისი მართვის ელემენტები გამორთულია. ` +
    'კონსოლის პროგრამა first-easter იმავე ცხრილებს ბეჭდავს.',
  language: (name, message) => `გვერდის სიტყვები ენაზე „${name}“ ვერ ჩაიტვირთა (${message}): გვერდი ` +
    'ინგლისურად არის ნაჩვენები.',
};

// The table view.
const tableWords = {
  caption: (start) => `აღდგომის პირველი წლები ყოველ თარიღზე ${yearOf(start)} შემდეგ`,
  captionEmpty: 'აღდგომის პირველი წლები ყოველ თარიღზე',
  belowOne: '1 წლამდე ცხრილი, უჯრის აღწერა და თარიღის მომდევნო წლები პროგრამის საკუთარ არითმეტიკას ' +
    'მიჰყვება, რომელიც გაყოფისას ნულისკენ ამრგვალებს: მისი თარიღები პასქალური გამოთვლისა არ არის. ' +
    'აღდგომის ხედი პასქალურ გამოთვლას მიჰყვება. უჯრებში 1-ზე ნაკლები წლები ისე წერია, როგორც კონსოლის ' +
    `პროგრამაში: -500 არის ${yearText(-500)}. დაწვრილებით — README-ში, ნაწილში 1-მდე წლების შესახებ.`,
  outside: (start, first, last) => `${yearWith(start, 'წლიდან')} ცხრილი არ იწყება: დათვლა იწყება მხოლოდ ` +
    `${yearText(first)} – ${grouped(last)} წლებიდან (კონსოლის პროგრამაც იმავე წლებს იღებს). აღდგომის ` +
    `ხედი ${yearWith(start, 'წელსაც')} მოიცავს.`,
  stale: (shown) => ` (ჯერ კიდევ ${yearOf(shown)} ცხრილი და არა ველში მითითებული წლისა)`,
  noTable: (day, month) => `${dayText(day, month)}: ცხრილი არ არის ნაჩვენები`,
  noSuchDate: (day, month) => `${dayText(day, month)}: ასეთი თარიღი არ არსებობს`,
  cell: ({ day, month, year, julianYear, julianDate, start, stale }) => {
    const after = year - start;
    const when = after === 0
      ? 'თავად საწყისი წლის გრიგორიანულ წელს'
      : `${yearWith(start, 'წლიდან')} ${count(after, 'წლის')} შემდეგ`;
    const julian = julianYear === year ? '' : `: იულიუსის ${yearOf(julianYear)} აღდგომა`;
    return `აღდგომა ${dayOn(day, month)} პირველად ${yearIn(year)} მოდის ` +
      `${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}, ${when}${julian}` +
      `${stale ? ' (არა ველის წელი)' : ''}`;
  },
};

const dateYearsWords = {
  item: ({ year, julianYear, julianDate, gap, first, start }) =>
    `${yearText(year)} ${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}` +
    `${julianYear === year ? '' : `, იულიუსის ${yearOf(julianYear)} აღდგომა`}: ` +
    `${first ? yearWith(start, 'წლიდან') : 'წინა წლიდან'} ${count(gap, 'წლის')} შემდეგ`,
  titleMissing: (day, month) => dayText(day, month),
  introMissing: (day, month) => `${dayText(day, month)} არ არსებობს: ამ დღეს აღდგომა არ მოდის.`,
  title: (day, month, start) => `აღდგომა ${dayOn(day, month)} ${yearOf(start)} შემდეგ`,
  belowOne: ' 1 წლამდე ისინი პროგრამის საკუთარ არითმეტიკას მიჰყვება და არა პასქალურ გამოთვლას (იხ. ' +
    'README, ნაწილი 1-მდე წლების შესახებ).',
  intro: (day, month, n) => `${n === 1 ? 'მომდევნო წელი' : `მომდევნო ${count(n, 'წელი')}`}, როცა აღდგომა ` +
    `${dayOn(day, month)} მოდის: თითოეული — პირველი იულიუსის წელი წინას შემდეგ, რომლის აღდგომაც ` +
    'ამ დღეს მოდის, იმ გრიგორიანული წლით, რომელშიც ეს აღდგომაა.',
  end: (lastStart, julianYear) => `სია აქ მთავრდება: დათვლა ${grouped(lastStart)} წლის შემდეგ არ იწყება, ` +
    `იულიუსის ${julianYear} წელი კი მის მიღმაა.`,
};

const copyWords = {
  kinds: {
    text: { name: 'ტექსტი', extension: 'txt', type: 'text/plain' },
    csv: { name: 'CSV', extension: 'csv', type: 'text/csv' },
  },
  boxLabel: (start, kind) => `${yearOf(start)} ცხრილი (${kind}), მონიშნული:`,
  save: (name) => `შენახვა ფაილად ${name}`,
  copied: (start, kind) => `${yearOf(start)} ცხრილი დაკოპირდა (${kind}).`,
  copiedAndBox: (start, kind) => `${yearOf(start)} ცხრილი დაკოპირდა (${kind}); ის ქვემოთ მოცემულ ველშიც არის.`,
  notCopied: (start, reason) => `ვერ დაკოპირდა: ${reason}. ${yearOf(start)} ცხრილი მონიშნულია ქვემოთ ` +
    'მოცემულ ველში: დააკოპირეთ Ctrl+C-ით (Mac-ზე ⌘C) ან შეინახეთ ფაილად.',
  noClipboard: 'ეს ბრაუზერი გვერდს გაცვლის ბუფერს არ აძლევს, რადგან გვერდი https-ით არ მოეწოდება',
  refused: (message) => `ბრაუზერმა გაცვლის ბუფერზე წვდომა არ დაუშვა (${message})`,
};

// The drift view.
const chartWords = {
  month: (m) => b.monthsShortAlone[m],
  shortDate: ({ day, month }) => `${day} ${b.monthsShort[month - 1]}`,
  date: ({ day, month }) => dayText(day, month),
  year: (y) => {
    if (y < 1) {
      return `${b.eras[0]} ${chartWords.year(1 - y)}`;
    }
    if (y >= 1e9) {
      return `${(y / 1e9).toFixed(2).replace('.', b.decimal)} მლრდ`;
    }
    return y >= 1e6 ? `${(y / 1e6).toFixed(2).replace('.', b.decimal)} მლნ` : chartYear(y);
  },
  yearRange: (from, to) => (from === to ? yearText(from) : `${yearText(from)} – ${yearText(to)}`),
  yearsSummary: ({ year, pascha, first, last, from, to, wraps, whole }) => `იულიუსის ${yearOf(year)} აღდგომა ` +
    `გრიგორიანული კალენდრით ${dayOn(pascha.day, pascha.month)} მოდის. იულიუსის ${chartYear(first)} – ` +
    `${chartYear(last)} წლებში ის მოდის ${whole ? 'წლის ყოველ თარიღზე'
      : `შუალედში ${dayText(from.day, from.month)} – ${dayText(to.day, to.month)}` +
      `${wraps ? ', წლის მიჯნის გავლით' : ''}`}.`,
  countsSummary: ({ years, first, last, fewest, most, dates, mostDate, mostCount }) =>
    `იულიუსის ${count(years, 'წლის')} განმავლობაში (${chartYear(first)} – ${chartYear(last)}) აღდგომის ` +
    `35 იულიუსური თარიღიდან (${dayText(22, 3)} – ${dayText(25, 4)}) თითოეული ` +
    `${fewest === most ? grouped(most) : `${grouped(fewest)}–${grouped(most)}`}-ჯერ მოდის; გრიგორიანული ` +
    `კალენდრით ისინი ${count(dates, 'თარიღზე')} მოდის, ყველაზე ხშირად — ` +
    `${dayOn(mostDate.day, mostDate.month)} (${grouped(mostCount)}-ჯერ).`,
  calendars: { julian: 'იულიუსის', gregorian: 'გრიგორიანული' },
  copied: 'დაკოპირდა CSV-ად.',
  saved: (name) => `გაცვლის ბუფერი აქ არ არის: სანაცვლოდ შენახულია ფაილად ${name}.`,
};

// The years to keep.
const summaries = {
  cleanMonday: 'დიდმარხვის პირველი ორშაბათი',
  palmSunday: names.palmSunday,
  holyFriday: names.holyFriday,
  pascha: 'აღდგომა',
  ascension: names.ascension,
  pentecost: names.pentecost,
};
const rangeWords = {
  ends: { from: 'პირველი წელი', to: 'ბოლო წელი' },
  outside: yearWords.outside,
  backwards: (from, to) => `დიაპაზონი მთავრდება მანამ, სანამ დაიწყება: ${yearText(to)} უფრო ადრეა, ვიდრე ` +
    `${yearText(from)}.`,
  tooLong: (years) => `დიაპაზონი ${count(years, 'წელს')} მოიცავს; აიღეთ არაუმეტეს ${count(kMostRangeYears, 'წლისა')}, ` +
    'რომელთა კალენდრის ფაილსაც აპლიკაცია ერთბაშად იღებს.',
  ready: (from, to) => `${yearText(from)} – ${yearText(to)} წლების აღდგომები.`,
  noCalendar: `iCalendar ფაილი არ არის: დიაპაზონი ${kFirstCalendarYear} – ${kLastCalendarYear} წლების გარეთაა, ` +
    'რომლებსაც კალენდრის აპლიკაციები იღებს. CSV-ში ყველა წელია.',
  calendarPart: (from, to) => `iCalendar ფაილები მოიცავს ${from} – ${to} წლებს, დიაპაზონის იმ ნაწილს, რომელიც ` +
    `${kFirstCalendarYear} – ${kLastCalendarYear} წლებშია; CSV-ში ყველა წელია.`,
  calendarFile: (from, to) => `${from} – ${to} ჩამოტვირთვა iCalendar-ად`,
  writing: 'იწერება…',
  writingFile: (name) => `იწერება ${name}…`,
  summaries,
  description: (event, pascha) => (event === 'pascha'
    ? `აღდგომა იულიუსის პასქალური გამოთვლით, იულიუსის კალენდრით ${dayOn(pascha.julianDay, pascha.julianMonth)}; ` +
      `${pascha.hasWestern ? `${pascha.year} წლის დასავლური აღდგომა ${dayOn(pascha.westernDay, pascha.westernMonth)} ` +
      'მოდის' : 'ამ წელს დასავლური აღდგომა არ არის'}.`
    : `${summaries[event]}, აღდგომის (${dateText(pascha.day, pascha.month, pascha.year)}) მიხედვით.`),
};

// The church year.
const movableNames = {
  ...names,
  pascha: 'ბრწყინვალე აღდგომა',
  prodigalSon: 'უძღები შვილის კვირიაკე',
  meatfareSaturday: 'ხორციელის შაბათი, მიცვალებულთა მოხსენიება',
  orthodoxySunday: 'მართლმადიდებლობის ზეიმის კვირიაკე',
  holyThursday: 'დიდი ხუთშაბათი',
  holySaturday: 'დიდი შაბათი',
  radonitsa: 'მიცვალებულთა მოხსენიების დღე (რადონიცა)',
  departedMonday: 'მიცვალებულთა მოხსენიება (თომას კვირიაკის შემდგომი ორშაბათი)',
  myrrhbearers: 'მენელსაცხებლე დედათა კვირიაკე',
  leaveTakingOfPascha: 'აღდგომის წარგზავნა',
  trinitySaturday: 'სულთმოფენობის წინა შაბათი, მიცვალებულთა მოხსენიება',
};
const fixedNames = {
  circumcision: 'უფლის წინადაცვეთა',
  theophany: 'ნათლისღება',
  meeting: 'მირქმა',
  annunciation: 'ხარება',
  nativityOfTheForerunner: 'იოანე ნათლისმცემლის შობა',
  peterAndPaul: 'პეტრე და პავლე მოციქულები',
  transfiguration: 'ფერისცვალება',
  dormition: 'მიძინება',
  beheading: 'იოანე ნათლისმცემლის თავისკვეთა',
  nativityOfTheTheotokos: 'ღვთისმშობლის შობა',
  exaltation: 'ჯვართამაღლება',
  protection: 'ღვთისმშობლის საფარველი',
  entry: 'ღვთისმშობლის ტაძრად მიყვანება',
  nativity: 'ქრისტეს შობა',
};
// The church calendars in a sentence: "on the Old Calendar".
const kOn = { old: 'ძველი კალენდრით', new: 'ახალი კალენდრით' };

// The Gregorian years of Paschas given as { year, julianYear }, each with
// its Julian year where that is another, as a sentence names them: "2075,
// 2086 და 2159 წლებში", "43233 წელს (იულიუსის 43232 წელი)".
function paschaYears(paschas) {
  const julian = ({ year, julianYear }) => (julianYear === year ? '' : ` (იულიუსის ${yearWith(julianYear, 'წელი')})`);
  return paschas.length === 1 ? `${yearIn(paschas[0].year)}${julian(paschas[0])}`
    : `${listText(paschas.map((pascha) => `${yearText(pascha.year)}${julian(pascha)}`))} წლებში`;
}

const churchFeastWords = {
  movableNames,
  fixedNames,
  greatFeast: 'დიდი დღესასწაული',
  calendars: kOn,
  fixedCaption: (g, calendar) => `${yearOf(g)} უძრავი დღესასწაულები ${kOn[calendar]}`,
  fixedHeaders: ['დღესასწაული', 'თარიღი', 'ძველი სტილით'],
  fixedJulian: (feast) => `${dayText(feast.julianDay, feast.julianMonth)}` +
    `${feast.julianYear === feast.year ? '' : ` ${yearText(feast.julianYear)}`}`,
  apostlesFast: (period, paschaYear, calendar) => {
    const on = kOn[calendar];
    const first = { weekday: period.firstWeekday, day: period.firstDay, month: period.firstMonth, year: period.firstYear };
    if (period.days === 0) {
      return `ამ წელს ${on} მოციქულთა მარხვა არ არის: მისი პირველი დღე (${feastDate(first, paschaYear)}) ` +
        `მარხვის ბოლო დღის (${dayText(28, 6)}) შემდეგ მოდის.`;
    }
    const last = { weekday: period.lastWeekday, day: period.lastDay, month: period.lastMonth, year: period.lastYear };
    return `მოციქულთა მარხვა: ${feastDate(first, paschaYear)} – ${feastDate(last, paschaYear)} ` +
      `(${on}: ${dayText(28, 6)}), ${count(period.days, 'დღე')}.`;
  },
  kyriopascha: (now, next, reach, calendar) => {
    const on = kOn[calendar];
    const thisYear = now ? 'კვირიაპასქა: ამ წელს ხარება აღდგომას ემთხვევა. ' : '';
    if (next.length === 0) {
      return `${thisYear}${on} მომდევნო ${count(reach, 'წლის')} განმავლობაში ხარება აღდგომას არ ემთხვევა.`;
    }
    return `${thisYear}${on} ხარება შემდეგ აღდგომას ${paschaYears(next)} ემთხვევა.`;
  },
};

const periods = {
  greatLent: 'დიდმარხვა',
  apostlesFast: 'მოციქულთა მარხვა',
  dormitionFast: 'მიძინების მარხვა',
  nativityFast: 'შობის მარხვა',
  publicanWeek: 'მეზვერისა და ფარისევლის შვიდეული, ხსნილი',
  brightWeek: 'ბრწყინვალე შვიდეული, ხსნილი',
  trinityWeek: 'სულთმოფენობის შვიდეული, ხსნილი',
  christmastide: 'საშობაო დღეები, ხსნილი',
};

const churchFileWords = {
  follows: (calendar) => `საეკლესიო წელი და iCalendar ფაილები მიჰყვება ${calendar === 'old'
    ? 'ძველ კალენდარს (იულიუსის)' : 'ახალ კალენდარს (შესწორებული იულიუსის)'}, როგორც ზემოთაა არჩეული.`,
  tooLong: (years) => `საეკლესიო წელი CSV-ად მიიღება არაუმეტეს ${count(kMostChurchYears, 'წლისა')}; დიაპაზონი ` +
    `${count(years, 'წელს')} მოიცავს.`,
  outside: (first, last) => `საეკლესიო წელი მოიცავს მხოლოდ ${grouped(first)} – ${grouped(last)} წლებს; ` +
    'დიაპაზონი მათ სცდება.',
  failed: (message) => `საეკლესიო წელი ვერ გაეშვა (${message}): მისი CSV და iCalendar ფაილები არ არის ` +
    'შეთავაზებული; წლების CSV კი ისევ ხელმისაწვდომია.',
  // No comma or semicolon in the name (see church-words.js).
  calendarName: (calendar) => `აღდგომა დღესასწაულებითა და მარხვებით (${calendar === 'old' ? 'ძველი' : 'ახალი'} ` +
    'კალენდარი)',
  fixedFeasts: fixedNames,
  periods,
  feastDescription: (feast, calendar) => `დიდი დღესასწაული ${kOn[calendar]}` +
    `${calendar === 'old' ? ` (იულიუსის კალენდრით ${dayText(feast.julianDay, feast.julianMonth)})` : ''}.`,
  periodDescription: (period, calendar) => `${count(period.days, 'დღე')}, ${kOn[calendar]}.`,
};

const fasts = {
  none: 'მარხვა არ არის',
  fastFree: 'ხსნილი',
  noMeat: 'უხორცო',
  holyWeek: 'ვნების შვიდეული',
  greatLent: 'დიდმარხვა',
  eveOfTheophany: 'ნათლისღების წინადღე',
  beheading: 'თავისკვეთა',
  exaltation: 'ჯვართამაღლება',
  apostlesFast: 'მოციქულთა მარხვა',
  dormitionFast: 'მიძინების მარხვა',
  nativityFast: 'შობის მარხვა',
  wednesday,
  friday,
};

// The Gospel's series, before the number: "მათეს მე-7 კვირიაკე".
const kSeries = { matthew: 'მათეს', luke: 'ლუკას' };

const churchWords = {
  weekdays: b.weekdaysShortAlone,
  // CLDR's "MMMM, y".
  caption: (month, year) => `${b.monthsAlone[month - 1]}, ${yearText(year)}`,
  // The head of each printed page.
  printHead: (year, church) => `საეკლესიო წელი, ${yearText(year)} · ${church}`,
  julianDay: (day, month, named) => (named ? `${day} ${b.monthsShort[month - 1]}` : String(day)),
  tone: (tone) => `ხმა ${tone}`,
  fixedFeasts: fixedNames,
  movableDays: movableNames,
  fasts,
  marks: {
    free: ['○', 'ხსნილი'],
    cheese: ['◐', 'უხორცო: ყველიერის შვიდეული'],
    lent: ['●', 'დიდმარხვა და ვნების შვიდეული'],
    season: ['◆', 'მოციქულთა, მიძინებისა და შობის მარხვები'],
    day: ['▲', 'ერთდღიანი მარხვა'],
    week: ['▪', `${wednesday} და ${friday}`],
  },
  feastKinds: [['pascha', 'აღდგომა'], ['great', 'დიდი დღესასწაული'], ['feast', 'სხვა დღესასწაული']],
  dayTitle: (day) => `${b.weekdays[day.weekday]}, ${dateText(day.day, day.month, day.year)}`,
  dayJulian: (day) => julianText(day.julianDay, day.julianMonth, day.julianYear, day.year),
  noFeast: 'აქ მონიშნული დღესასწაულებიდან არცერთი.',
  fast: (name) => (name === 'none' ? 'მარხვა არ არის.' : `მარხვა: ${fasts[name]}.`),
  week: ({ tone, eothinon, sundayAfterPentecost }) => [
    tone === 0 ? '' : churchWords.tone(tone),
    eothinon === 0 ? '' : `ცისკრის სახარება ${eothinon}`,
    sundayAfterPentecost === 0 ? '' : `სულთმოფენობიდან ${ordinal(sundayAfterPentecost)} კვირიაკე`,
  ].filter((part) => part !== '').join(' · '),
  // The Greek calendars' Sundays and weeks of the Gospel's series, "მათეს
  // მე-7 კვირიაკე", and the weeks after Pentecost, "სულთმოფენობიდან მე-20
  // შვიდეული".
  seriesSunday: (series, n) => `${kSeries[series]} ${ordinal(n)} კვირიაკე`,
  seriesWeek: (series, n) => `${kSeries[series]} ${ordinal(n)} შვიდეული`,
  weekAfterPentecost: (week) => `სულთმოფენობიდან ${ordinal(week)} შვიდეული`,
  readingWeeks: (week, epistleWeek, gospelWeek) => (epistleWeek === gospelWeek
    ? `${ordinal(epistleWeek)} შვიდეულის საკითხავები`
    : epistleWeek === week ? `${ordinal(gospelWeek)} შვიდეულის სახარება`
      : `${ordinal(epistleWeek)} შვიდეულის სამოციქულო, ${ordinal(gospelWeek)} შვიდეულის სახარება`),
  // A day whose Liturgy has no Apostle and Gospel: no Liturgy at all, or on
  // the weekdays of Lent the Presanctified Liturgy without them.
  liturgy: {
    presanctified: 'პირველშეწირული ძღვნის ლიტურგია, თავისი სახარებით.',
    none: 'ამ დღეს ლიტურგიის სამოციქულო და სახარება არ არის დაწესებული.',
  },
  readingSources: { day: 'დღისა', sunday: 'კვირიაკისა', feast: 'დღესასწაულისა', departed: 'მიცვალებულთათვის' },
  epistle: 'სამოციქულო',
  gospel: 'სახარება',
  today: (day, fastName) => `დღეს, ${b.weekdays[day.weekday]}, ${dayText(day.day, day.month)}: ` +
    `${fasts[fastName]}.`,
  figuresTitle: (pascha) => `იულიუსის ${yearWith(pascha.julianYear, 'წელი')}, აღდგომა: ` +
    `${dateText(pascha.day, pascha.month, pascha.year)}`,
  figures: (f) => [
    ['წელი ქვეყნის დასაბამიდან', chartYear(f.yearFromCreation)],
    ['ინდიქტიონი', f.indiction],
    ['მზის წრე', `${f.solarCycle} (ვრუცელეტო ${f.vrutseletoLetter})`],
    ['მთვარის წრე', f.lunarCycle],
    ['საფუძველი', f.foundation],
    ['ეპაქტი', f.epact],
    ['საზღვრების გასაღები', `${f.keyOfBoundaries} (${f.keyLetter})`],
  ],
  noFigures: (g) => `${yearIn(g)} აღდგომა არ მოდის, ამიტომ არც მისი მონაცემებია.`,
  period: (name, p, g) => {
    const date = (day, month, year) => `${dayText(day, month)}${year === g ? '' : ` ${yearText(year)}`}`;
    const one = p.days === 1;
    return `${fasts[name]}: ${date(p.firstDay, p.firstMonth, p.firstYear)}` +
      `${one ? '' : ` – ${date(p.lastDay, p.lastMonth, p.lastYear)}`} (ძველი სტილით: ` +
      `${dayText(p.firstJulianDay, p.firstJulianMonth)}` +
      `${one ? '' : ` – ${dayText(p.lastJulianDay, p.lastJulianMonth)}`}), ${count(p.days, 'დღე')}.`;
  },
  noApostlesFast: (allSaints, p) => `${yearIn(allSaints.year)} მოციქულთა მარხვა არ არის: ყოველთა წმიდათა ` +
    `კვირიაკე (${dayText(allSaints.day, allSaints.month)}) იმ დღის შემდეგ მოდის, როცა მარხვა დასრულდებოდა ` +
    `(${dayText(p.lastDay, p.lastMonth)}; ძველი სტილით: ${dayText(p.lastJulianDay, p.lastJulianMonth)}).`,
  kyriopascha: (y) => `კვირიაპასქა: ${yearIn(y)} ხარება აღდგომას ემთხვევა.`,
  nextKyriopascha: (paschas) => `ხარება შემდეგ აღდგომას ${paschaYears(paschas)} ემთხვევა.`,
  noKyriopascha: (y, reach, last) => `${yearOf(y)} შემდეგ ${last === null ? `${count(reach, 'წლის')} განმავლობაში`
    : `${chartYear(last)} წლამდე, საეკლესიო წლის ბოლო იულიუსის წლამდე,`} ხარება აღდგომას არცერთხელ არ ემთხვევა.`,
  kyriopaschaEnd: (last) => `შემდგომი წლები არ მოიძებნება: საეკლესიო წლის იულიუსის წლები ${chartYear(last)} ` +
    'წლით მთავრდება.',
  outside: (g, first, last) => `საეკლესიო წელი მოიცავს ${chartYear(first)} – ${chartYear(last)} წლებს: ` +
    `${chartYear(g)} მათ გარეთაა.`,
  stale: (shown) => ` (ჯერ კიდევ ${yearOf(shown)} საეკლესიო წელი და არა ველში მითითებული წლისა)`,
  // The grids' cells: each feast's short name (ka-grid.js).
  gridNames,
};

// The legend's steps of the years after the start year: "0 – 5000", …,
// "45 001 და მეტი", keyed by the English page's "0 to 5,000".
const bucketSteps = Array.from({ length: kBuckets }, (_, i) => {
  const from = i === 0 ? 0 : i * kBucketYears + 1;
  const to = (i + 1) * kBucketYears;
  return [`bucket${i}`, i === kBuckets - 1 ? `${grouped(from)} და მეტი` : `${grouped(from)} – ${grouped(to)}`];
});

const markup = {
  ...b.monthHeaders,
  ...Object.fromEntries(bucketSteps),
  pageTitle:
    'პასქალია: აღდგომა ყოველი წლისთვის იულიუსის პასქალური გამოთვლით და პირველი აღდგომა ყოველ თარიღზე',
  heading: 'პასქალია {1}',
  intro:
    'აღდგომა ყოველი წლისთვის იულიუსის პასქალური გამოთვლით, მისი დღესასწაულები ორივე კალენდრით და ცხრილი: ' +
    'პირველი აღდგომა ყოველ თარიღზე.',
  language: 'ენა',
  views: 'ხედები',
  pascha: 'აღდგომა',
  tableView: 'ცხრილი',
  driftView: 'წანაცვლება',
  churchYear: 'საეკლესიო წელი',
  yearsToKeep: 'შესანახი წლები',
  year: 'წელი',
  stepYear: 'წლის შეცვლა',
  hundredEarlier: '100 წლით ადრე',
  oneEarlier: '1 წლით ადრე',
  oneLater: '1 წლით გვიან',
  hundredLater: '100 წლით გვიან',
  ...b.steps,
  yearHelpTitle: 'როგორ ჩავწეროთ წელი',
  yearHelp:
    `გრიგორიანული წელი: 1-ზე ნაკლები — მინუს ნიშნით ({1} არის ${yearText(-500)}). შეცვალეთ ` +
    'ღილაკებით ან ველში ისრიანი კლავიშებით (Shift — 100 წლით). ასევე შეიძლება ჩაიწეროს {2}, ' +
    '{3} (თექვსმეტობითი) ან {4} (ორობითი), როგორც მას კონსოლის პროგრამა ' +
    'კითხულობს.',
  calendar: 'კალენდარი',
  oldCalendar: 'ძველი კალენდარი (იულიუსის)',
  church: 'ეკლესია',
  churchHelp:
    'ეკლესია, რომლის უძრავ დღესასწაულებს, მარხვებს, ადგილობრივ დღეებსა და საკითხავებს მიჰყვება გვერდი: ' +
    'ძველი კალენდრით უძრავი დღესასწაულები იულიუსის კალენდრით აღინიშნება, ახალი კალენდრით — შესწორებული ' +
    'იულიუსის კალენდრით; აღდგომა და მისგან დათვლილი დღეები ყველა ეკლესიაში იულიუსის პასქალურ გამოთვლას მიჰყვება.',
  nextYearsTitle: `მომდევნო ${countWords(kListed)} წელი`,
  feastsTitle: 'დღესასწაულები',
  tableTitle: tableWords.captionEmpty,
  tableHelp:
    'ყოველი კალენდარული თარიღისთვის უჯრაში წერია იმ პირველი აღდგომის გრიგორიანული წელი, რომელიც ამ ' +
    'თარიღზე მოდის საწყისი წლის შემდგომ იულიუსის წლებში, ისე, როგორც მას კონსოლის პროგრამა ' +
    '{1} ბეჭდავს. გრიგორიანული კალენდრით აღდგომა ყოველ ოთხას წელიწადში სამი დღით ' +
    'წაინაცვლებს და ასე მთელ წელს შემოუვლის; აწმყოდან შორს იულიუსის წლის აღდგომა შეიძლება სხვა ' +
    'გრიგორიანულ წელში მოხვდეს.',
  slider: 'წლები, საიდანაც ცხრილი შეიძლება დაიწყოს',
  fineLabel: `${count(kFineReach, 'წლის')} ფარგლებში`,
  slideHelp:
    `პირველი სლაიდერი მთელ დიაპაზონს მოიცავს, მეორე — ${count(kFineReach, 'წელს')} არჩეული წლის ორივე ` +
    'მხარეს. ' +
    'თარიღის მომდევნო წლების სანახავად ცხრილში შეეხეთ მას, დააწკაპუნეთ ან დააჭირეთ Enter-ს.',
  tableDay: 'დღე',
  // The day's view in the bar of views (data-words="dayView").
  dayView: 'დღე',
  readings: 'საკითხავები',
  dayBefore: 'წინა დღე',
  today: 'დღეს',
  dayAfter: 'მომდევნო დღე',
  dayReadings: 'დღის საკითხავები',
  dayPage: 'დღის გვერდი',
  copyCsv: 'CSV-ად კოპირება',
  copyText: 'ტექსტად კოპირება',
  more: `კიდევ ${countWords(kListed)}`,
  close: 'დახურვა',
  legendTitle: 'წლები საწყისი წლის შემდეგ',
  impossible:
    `{1} თარიღი, რომელიც არ არსებობს (30 და 31 ${b.months[1]}, 31 ` +
    `${listText([b.months[3], b.months[5], b.months[8], b.months[10]])})`,
  driftTitle: 'აღდგომა წლების მანძილზე',
  driftHelp:
    'ვერტიკალურად — აღდგომის გრიგორიანული თარიღი; ჰორიზონტალურად — იულიუსის წელი.',
  driftSpan: 'წლები მოცემული წლის გარშემო',
  cycle532: 'ერთი 532-წლიანი ციკლი',
  years10000: count(1e4, 'წელი'),
  years100000: count(1e5, 'წელი'),
  years1000000: count(1e6, 'წელი'),
  chartKey:
    '{1} აღდგომა {2} დასავლური აღდგომა ' +
    `(${dayText(22, 3)} – ${dayText(25, 4)}, 1583 წლიდან) {3} მოცემული წელი`,
  driftNumbers: 'დიაგრამის რიცხვები',
  julianYears: 'იულიუსის წლები',
  earliestDate: 'უადრესი თარიღი',
  latestDate: 'უგვიანესი თარიღი',
  datesTitle: 'რამდენჯერ მოდის თითოეულ თარიღზე',
  datesSpan: 'წლები, დათვლილი მოცემული წლიდან',
  years532: count(532, 'წელი'),
  years5320: count(5320, 'წელი'),
  years53200: count(53200, 'წელი'),
  datesJulianTitle: 'აღდგომის თარიღები იულიუსის კალენდრით',
  datesGregorianTitle: 'იგივე აღდგომები გრიგორიანული კალენდრით',
  datesNumbers: 'დიაგრამების რიცხვები',
  date: 'თარიღი',
  paschas: 'აღდგომები',
  churchYearTitle: 'საეკლესიო წელი',
  key: 'პირობითი ნიშნები',
  churchKeyHelp:
    'ყოველი დღის სამოქალაქო თარიღი და მის გვერდით იულიუსის (ძველი სტილის) თარიღი; დღის დეტალების ' +
    'სანახავად შეეხეთ მას, დააწკაპუნეთ ან დააჭირეთ Enter-ს.',
  fastsTitle: 'ოთხი მარხვა',
  figuresTitle: 'წლის პასქალიის მონაცემები',
  from: 'პირველი წელი',
  to: 'ბოლო წელი',
  quickChoices: 'სწრაფი არჩევანი',
  thisYear: 'ეს წელი',
  // The quick choice of the next years: the same words where it takes as
  // many years as the list of the next years.
  nextRange: `მომდევნო ${countWords(kNextRangeYears)} წელი`,
  rangeHelp:
    `გრიგორიანული წლები, არაუმეტეს ${count(kMostRangeYears, 'წლისა')}: ფაილებში ჩამოთვლილია მათში მოსული ` +
    'ყოველი აღდგომა.',
  yearsCsv: 'წლების ჩამოტვირთვა CSV-ად',
  churchCsv: 'საეკლესიო წლის ჩამოტვირთვა CSV-ად',
  calendarHelp:
    `კალენდრის აპლიკაციები იღებს მხოლოდ ${kFirstCalendarYear} – ${kLastCalendarYear} წლების თარიღებს, ` +
    `არაუმეტეს ${kMostCalendarBytes / 1e6} მბ ზომის ფაილებში: ერთი iCalendar ფაილი ` +
    `${count(kCalendarFileYears, 'წლამდე')} მოიცავს, უფრო გრძელი დიაპაზონი კი რამდენიმე ფაილად იყოფა.`,
  footer:
    'გვერდი ასრულებს კონსოლის პროგრამის {1} ალგორითმს, აგებულს WebAssembly-ად; ის ' +
    'ინტერნეტის გარეშეც მუშაობს. თავისუფალი პროგრამა MIT ლიცენზიით.',
};

export default {
  dir: 'ltr',
  counted: { years: (n) => count(n, 'წელი'), days: (n) => count(n, 'დღე') },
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
    appWords: { newVersion: 'გვერდის ახალი ვერსია მზადაა —', reload: 'გადატვირთვა' },
    // Odd addresses: the address's value the page does not know, and what it shows.
    addressWords: {
      view: (value, shown) => `მისამართის ხედი „${value}“ გვერდისთვის უცნობია; ნაჩვენებია: ${shown}.`,
      language: (value, shown) => `მისამართის ენა „${value}“ გვერდისთვის უცნობია; ნაჩვენებია: ${shown}.`,
      church: (value, shown) => `მისამართის ეკლესია „${value}“ გვერდისთვის უცნობია; ნაჩვენებია: ${shown}.`,
      calendar: (value, shown) => `მისამართის კალენდარი „${value}“ გვერდისთვის უცნობია; ნაჩვენებია: ${shown}.`,
    },
  },
};
