// Romanian: the page's words in Romanian. Church terms follow the Romanian
// Orthodox Church's yearly "Calendar creștin-ortodox" (Editura Institutului
// Biblic și de Misiune Ortodoxă) and its Pascalie: the feasts by the names the
// calendar prints (Învierea Domnului, Buna Vestire, Schimbarea la Față ...),
// the fasts, glas and voscresnă, harți, Moșii, Chiriopasha, the Paschalion's
// indicțion, cercul soarelui and cercul lunii, temelia, epacta and cheia hotarelor, and
// the Old and New Calendar as stilul vechi and stilul nou. The twelve Great
// Feasts are the praznice împărătești, as the calendars mark them
// (https://www.libertatea.ro/lifestyle/sarbatori-cu-cruce-rosie-in-2025-5220792);
// the Monday after Duminica Tomii is Paștele Blajinilor
// (http://sfioanevanghelistul.ca/wordpress/2023/04/21/pastele-blajinilor/);
// the Sundays are counted after Rusalii ("Duminica a 3-a după Rusalii").
import cldr from 'cldr:ro';
import { basics } from './basics.js';
import {
  kBuckets, kBucketYears, kCalendarFileYears, kFineReach, kFirstCalendarYear,
  kLastCalendarYear, kListed, kMostCalendarBytes, kMostChurchYears, kMostRangeYears, kNextRangeYears,
} from '../shared/words.js';
import { churches, reading } from './ro-books.js';
import { gridNames } from './ro-grid.js';

const b = basics('ro', cldr);

// A word with its first letter capitalised, where it stands first.
const capital = (text) => `${text[0].toLocaleUpperCase('ro')}${text.slice(1)}`;

// Small counts in words, as a masculine noun ("zece ani") and a feminine
// one ("două săptămâni") take them; larger ones in digits.
const kMasculine = ['niciun', 'un', 'doi', 'trei', 'patru', 'cinci', 'șase', 'șapte', 'opt', 'nouă', 'zece'];
const kFeminine = ['nicio', 'o', 'două', 'trei', 'patru', 'cinci', 'șase', 'șapte', 'opt', 'nouă', 'zece'];
const masculineWords = (n) => kMasculine[n] ?? b.grouped(n);
const feminineWords = (n) => kFeminine[n] ?? b.grouped(n);

// A count and its noun: "1 an", "2 ani", "20 de ani", "101 ani".
const years = (n) => `${b.grouped(n)} ${b.plural(n, { one: 'an', few: 'ani', other: 'de ani' })}`;
const days = (n) => `${b.grouped(n)} ${b.plural(n, { one: 'zi', few: 'zile', other: 'de zile' })}`;
// How many times: "o dată", "de 15 ori", "de 20 de ori".
const timesWord = (n) => b.plural(n, { one: 'dată', few: 'ori', other: 'de ori' });
const times = (n) => (n === 1 ? 'o dată' : `de ${b.grouped(n)} ${timesWord(n)}`);

// Ordinals: "primul caracter", "al 2-lea caracter"; "Duminica întâi",
// "Duminica a 2-a".
const masculineOrdinal = (n) => (n === 1 ? 'primul' : `al ${n}-lea`);
const feminineOrdinal = (n) => (n === 1 ? 'întâi' : `a ${n}-a`);

const kBaseNames = { 2: 'binară', 10: 'zecimală', 16: 'hexazecimală' };

// A year: below 1 a year before Christ (year 0 is 1 î.Hr.).
const yearText = (year) => (year < 1 ? `${1 - year} ${b.eras[0]}` : String(year));
// A year of the charts: grouped from five digits on.
const chartYear = (y) => {
  if (y < 1) {
    return `${chartYear(1 - y)} ${b.eras[0]}`;
  }
  return y < 1e4 ? String(y) : b.grouped(y);
};
// "2 mai", "2 mai 2027".
const dayText = (day, month) => `${day} ${b.months[month - 1]}`;
const dateText = (day, month, year) => `${dayText(day, month)} ${yearText(year)}`;
// The same day in the Julian calendar, as Romanian writes an Old Style date:
// "(19 aprilie stil vechi)", its year where it is not `year`.
const julianText = (day, month, julianYear, year) =>
  `(${dayText(day, month)}${julianYear === year ? '' : ` ${yearText(julianYear)}`} stil vechi)`;
const bothCalendars = ({ year, month, day, julianYear, julianMonth, julianDay }) =>
  `${dateText(day, month, year)} ${julianText(julianDay, julianMonth, julianYear, year)}`;
// "a, b și c".
const listText = (items) => (items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} și ${items.at(-1)}`);
// "„20a7”": the field's text in Romanian quotes.
const quotedRo = (quoted) => `„${quoted.slice(1, -1)}”`;
// The range of two numbers or years: "1601 – 4500", the dash kept on the
// line of the first.
const span = (from, to) => `${from}\u00a0– ${to}`;
// A sentence's full stop, which a year before Christ ("501 î.Hr.") already
// ends with.
const stop = (text) => (text.endsWith('.') ? text : `${text}.`);

const weekday = (n) => b.weekdays[n];
const weeksText = (difference) => {
  const weeks = Math.abs(difference) / 7;
  return `cu ${feminineWords(weeks)} ${b.plural(weeks, { one: 'săptămână', few: 'săptămâni', other: 'de săptămâni' })}`;
};

// The lag of the Julian calendar: "rămâne în urma celui gregorian cu 13
// zile"; `short` after a semicolon: "cu 14 zile".
function lagText(lag, short = false) {
  if (short) {
    return lag === 0 ? 'fără nicio diferență' : lag > 0 ? `cu ${days(lag)}` : `cu ${days(-lag)} înainte`;
  }
  if (lag === 0) {
    return 'coincide cu cel gregorian';
  }
  return lag > 0 ? `rămâne în urma celui gregorian cu ${days(lag)}`
    : `este cu ${days(-lag)} înaintea celui gregorian`;
}

const yearWords = {
  empty: 'Scrieți un an.',
  noDigits: (quoted) => `${quotedRo(quoted)} nu este un an: se termină înainte de prima cifră.`,
  notADigit: (quoted, position, ch, base) =>
    `${quotedRo(quoted)} nu este un an: ${masculineOrdinal(position)} caracter, „${ch}”, nu este o cifră ` +
    `${kBaseNames[base]}.`,
  separated: (plain) => ` Un an se scrie fără separatori: ${plain}.`,
  tooLarge: (quoted, position) => `${quotedRo(quoted)} nu este un an: la ${masculineOrdinal(position)} ` +
    'caracter numărul depășește 32 de biți.',
  outside: (value, first, last) => `${value} se află în afara anilor pentru care pagina dă Paștile: ` +
    `${span(b.grouped(first), b.grouped(last))}.`,
};

// A Pascha by the computus in both calendars, and the program's own date
// where that differs (below year 0).
function paschaText(pascha) {
  const program = pascha.programDiffers
    ? `; aritmetica programului dă ${dateText(pascha.programDay, pascha.programMonth, pascha.programYear)}, ` +
      'dată pe care o urmează tabelul'
    : '';
  return `${bothCalendars(pascha)}${program}`;
}

const easterWords = {
  title: (g) => `Paștile din ${yearText(g)}`,
  year: (g, paschas) => (paschas.length === 0 ? `În ${yearText(g)} nu cad Paștile`
    : paschas.map(paschaText).join('; și ')),
  yearName: (g) => yearText(g),
  countdown: (g, n) => (n === 0 ? `Paștile din ${yearText(g)} sunt astăzi.`
    : n === 1 ? `Paștile din ${yearText(g)} sunt mâine.` : `Până la Paștile din ${yearText(g)} mai sunt ${days(n)}.`),
  stale: (shown) => ` (încă Paștile din ${yearText(shown)}: nu pentru anul din câmp)`,
  announced: (g, thisYear) => `Paștile din ${yearText(g)}: ${thisYear}`,
  western: (pascha, named) => {
    const date = dateText(pascha.westernDay, pascha.westernMonth, pascha.year);
    const difference = pascha.daysAfterWestern;
    const how = difference === 0 ? 'în aceeași zi'
      : `${weeksText(difference)} ${difference > 0 ? 'mai devreme' : 'mai târziu'}`;
    if (named) {
      return `Față de Paștile din ${dateText(pascha.day, pascha.month, pascha.year)}, Paștile apusene cad pe ` +
        `${date}, ${how}.`;
    }
    return difference === 0 ? `Paștile apusene cad în aceeași zi, ${date}.` : `Paștile apusene: ${date}, ${how}.`;
  },
  oneEaster: (first) => `Înainte de ${first} Bisericile serbau Paștile împreună: calculul pascal gregorian ` +
    `începe cu ${first}.`,
  coincidences: (list) => stop(`Ambele Paști cad din nou în aceeași zi în ${listText(list.map(yearText))}`),
  noneAgain: (g, last, next) => (g === last
    ? `Ambele Paști cad anul acesta în aceeași zi, pentru ultima dată până în ${next}: rămânerea în urmă a ` +
      'calendarului iulian poartă Paștile dincolo de toate Paștile apusene de după acest an, până ce înconjoară ' +
      'întregul an.'
    : `Ambele Paști au căzut ultima dată în aceeași zi în ${last}; se întâlnesc din nou în ${next}, după ce ` +
      'rămânerea în urmă a calendarului iulian a purtat Paștile de jur împrejurul întregului an.'),
  noneWithin: (g, reach) => `În niciunul dintre cei ${years(reach)} de după ${yearText(g)} cele două Paști nu ` +
    'cad în aceeași zi.',
  lag: (g, { lag, changes, year, month, day, julianYear, julianMonth, julianDay, newLag }) => {
    const change = changes
      ? `; ${lagText(newLag, true)} de la ${dateText(day, month, year)}, adică ${dayText(julianDay, julianMonth)}` +
        `${julianYear === year ? '' : ` ${yearText(julianYear)}`} în calendarul iulian`
      : '';
    return `În ${yearText(g)} calendarul iulian ${lagText(lag)}${change}.`;
  },
};

// Pascha's twelve feasts, by the names the module gives them.
const feastNames = {
  publicanAndPharisee: 'Duminica Vameșului și a Fariseului (începutul Triodului)',
  meatfareSunday: 'Duminica lăsatului sec de carne',
  cheesefareSunday: 'Duminica lăsatului sec de brânză (Duminica iertării)',
  cleanMonday: 'Lunea curată (începutul Postului Mare)',
  lazarusSaturday: 'Sâmbăta lui Lazăr',
  palmSunday: 'Intrarea Domnului în Ierusalim (Floriile)',
  holyFriday: 'Vinerea Mare',
  thomasSunday: 'Duminica Tomii',
  midPentecost: 'Înjumătățirea praznicului Cincizecimii',
  ascension: 'Înălțarea Domnului (Ispasul)',
  pentecost: 'Pogorârea Duhului Sfânt (Rusaliile)',
  allSaints: 'Duminica Tuturor Sfinților',
};

const feastWords = {
  title: (g, paschas) => (paschas.length === 1 ? `Sărbătorile Paștilor din ${yearText(g)}`
    : `Sărbătorile celor ${feminineWords(paschas.length)} Paști din ${yearText(g)}`),
  caption: (pascha) => `Sărbătorile cu dată schimbătoare ale Paștilor din ${dateText(pascha.day, pascha.month, pascha.year)}`,
  headers: ['Sărbătoarea', 'Zile de la Paști', 'Data', 'Calendarul iulian'],
  names: feastNames,
  offset: (n) => (n > 0 ? `+${n}` : `${n}`.replace('-', '−')),
  date: (feast, paschaYear) => `${weekday(feast.weekday)} ${dayText(feast.day, feast.month)}` +
    `${feast.year === paschaYear ? '' : ` ${yearText(feast.year)}`}`,
  julian: (feast) => dayText(feast.julianDay, feast.julianMonth),
  fast: (first, last, n, paschaYear) => `Postul Sfinților Apostoli Petru și Pavel: de ${feastWords.date(first, paschaYear)} ` +
    `până ${feastWords.date(last, paschaYear)} (28 iunie stil vechi), ${days(n)}.`,
  none: (g) => `În ${yearText(g)} nu cad Paștile și, cu ele, nici sărbătorile lor.`,
};

const failureWords = {
  refused: 'Browserul a refuzat să ruleze modulul WebAssembly al paginii: politica Content-Security-Policy a ' +
    'gazdei nu îl permite (îi trebuie \'wasm-unsafe-eval\').',
  notRun: (message) => `Browserul nu a rulat modulul WebAssembly al paginii (${message}).`,
  stopped: (message) => `Pagina s-a oprit în timp ce pornea (${message}).`,
  view: (message) => `Această parte a paginii nu a putut porni (${message}); celelalte funcționează în continuare.`,
  page: (what) => `${what} Pagina nu poate desena niciun tabel, așa că butoanele ei rămân inactive. Programul ` +
    'de consolă first-easter tipărește aceleași tabele.',
  language: (name, message) => `Cuvintele paginii în ${name} nu s-au putut încărca (${message}): pagina le arată ` +
    'în engleză.',
};

// The table's words.
const tableWords = {
  caption: (start) => `Primii ani în care Paștile cad în fiecare zi a anului, după ${yearText(start)}`,
  captionEmpty: 'Primii ani în care Paștile cad în fiecare zi a anului',
  belowOne: 'Sub anul 1, tabelul, descrierea unei celule și anii următori ai unei zile urmează aritmetica ' +
    'proprie a programului, care trunchiază împărțirile spre zero: zilele pe care le dă nu sunt cele ale ' +
    'calculului pascal. Secțiunea Paștilor urmează calculul pascal. Celulele scriu anii de sub 1 așa cum îi ' +
    `scrie programul de consolă: 501 ${b.eras[0]} se scrie -500. Secțiunea din README despre anii de dinainte de 1 ` +
    'spune mai mult.',
  outside: (start, first, last) => `Niciun tabel nu pornește din ${yearText(start)}: parcurgerea pornește numai ` +
    `din anii ${span(yearText(first), b.grouped(last))} (programul de consolă primește aceiași ani). Secțiunea ` +
    stop(`Paștilor cuprinde și ${yearText(start)}`),
  stale: (shown) => ` (încă tabelul pentru ${yearText(shown)}: nu pentru anul din câmp)`,
  noTable: (day, month) => `${dayText(day, month)}: niciun tabel afișat`,
  noSuchDate: (day, month) => `${dayText(day, month)}: zi inexistentă`,
  cell: ({ day, month, year, julianYear, julianDate, start, stale }) => {
    const after = year - start;
    const when = after === 0 ? 'chiar în anul gregorian al anului de început'
      : `la ${years(after)} după ${yearText(start)}`;
    const julian = julianYear === year ? '' : `: Paștile anului iulian ${yearText(julianYear)}`;
    return `Paștile cad prima dată pe ${dayText(day, month)} în ${yearText(year)} ` +
      `${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}, ${when}${julian}` +
      `${stale ? ' (nu pentru anul din câmp)' : ''}`;
  },
};

const dateYearsWords = {
  item: ({ year, julianYear, julianDate, gap, first, start }) =>
    `${yearText(year)} ${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}` +
    `${julianYear === year ? '' : `, Paștile anului iulian ${yearText(julianYear)}`}: ` +
    `${years(gap)} ${first ? `după ${yearText(start)}` : 'după cel dinainte'}`,
  titleMissing: (day, month) => dayText(day, month),
  introMissing: (day, month) => `${capital(dayText(day, month))} nu este o zi a calendarului: în ea nu cad niciodată Paștile.`,
  title: (day, month, start) => `Paștile pe ${dayText(day, month)} după ${yearText(start)}`,
  belowOne: ' Sub anul 1 ei urmează aritmetica proprie a programului, nu calculul pascal (vedeți secțiunea ' +
    'din README despre anii de dinainte de 1).',
  intro: (day, month, count) => `${count === 1 ? 'Următorul an' : `Următorii ${masculineWords(count)} ani`} în ` +
    `care Paștile cad pe ${dayText(day, month)}: fiecare este primul an iulian de după cel dinainte ale cărui ` +
    'Paști cad acolo, numit după anul gregorian în care cad acele Paști.',
  end: (lastStart, julianYear) => `Lista se oprește aici: nicio parcurgere nu pornește după ${b.grouped(lastStart)}, ` +
    `iar anul iulian ${julianYear} trece de acesta.`,
};

const copyWords = {
  kinds: {
    text: { name: 'TXT', extension: 'txt', type: 'text/plain' },
    csv: { name: 'CSV', extension: 'csv', type: 'text/csv' },
  },
  boxLabel: (start, kind) => `Tabelul pentru ${start} ca ${kind}, selectat:`,
  save: (name) => `Salvați-l ca ${name}`,
  copied: (start, kind) => `Tabelul pentru ${start} a fost copiat ca ${kind}.`,
  copiedAndBox: (start, kind) => `Tabelul pentru ${start} a fost copiat ca ${kind}; se află și în caseta de mai jos.`,
  notCopied: (start, reason) => `Nu s-a copiat: ${reason}. Tabelul pentru ${start} este selectat în caseta de ` +
    'mai jos: copiați-l cu Ctrl+C (⌘C pe un Mac) sau salvați-l ca fișier.',
  noClipboard: 'acest browser nu dă paginii acces la memoria temporară, fiindcă pagina nu este servită prin https',
  refused: (message) => `browserul a refuzat accesul la memoria temporară (${message})`,
};

// The drift charts.
const decimal = (x) => x.toFixed(2).replace('.', b.decimal);
const chartWords = {
  month: (m) => b.monthsShortAlone[m],
  shortDate: ({ day, month }) => `${day} ${b.monthsShort[month - 1]}`,
  date: ({ day, month }) => dayText(day, month),
  year: (y) => {
    if (y < 1) {
      return `${chartWords.year(1 - y)} ${b.eras[0]}`;
    }
    if (y >= 1e9) {
      return `${decimal(y / 1e9)} mld.`;
    }
    return y >= 1e6 ? `${decimal(y / 1e6)} mil.` : chartYear(y);
  },
  yearRange: (from, to) => (from === to ? yearText(from) : span(yearText(from), yearText(to))),
  yearsSummary: ({ year, pascha, first, last, from, to, wraps, whole }) => `Paștile anului iulian ${yearText(year)} ` +
    `cad pe ${dayText(pascha.day, pascha.month)} în calendarul gregorian. În anii iulieni ${chartYear(first)} – ` +
    `${chartYear(last)} ele cad ${whole ? 'în toate zilele anului'
      : `între ${dayText(from.day, from.month)} și ${dayText(to.day, to.month)}` +
      `${wraps ? ', peste sfârșitul anului' : ''}`}.`,
  countsSummary: ({ years: count, first, last, fewest, most, dates, mostDate, mostCount }) =>
    `În cei ${years(count)} iulieni ${chartYear(first)} – ${chartYear(last)}, cele 35 de zile ale Paștilor în ` +
    `calendarul iulian, 22 martie – 25 aprilie, revin fiecare ${fewest === most ? times(most)
      : `de ${b.grouped(fewest)} până la ${b.grouped(most)} ${timesWord(most)}`}; în calendarul gregorian ele cad ` +
    `${dates === 1 ? 'într-o singură zi a anului' : `în ${days(dates)} ale anului`}, cel mai des pe ${dayText(mostDate.day, mostDate.month)} (${times(mostCount)}).`,
  calendars: { julian: 'Iulian', gregorian: 'Gregorian' },
  copied: 'Copiat ca CSV.',
  saved: (name) => `Pagina nu are acces la memoria temporară: salvat în schimb ca ${name}.`,
};

// The years to keep.
const rangeSummaries = {
  cleanMonday: 'Lunea curată',
  palmSunday: 'Floriile',
  holyFriday: 'Vinerea Mare',
  pascha: 'Sfintele Paști',
  ascension: 'Înălțarea Domnului',
  pentecost: 'Rusaliile',
};
const rangeWords = {
  ends: { from: 'Primul an', to: 'Ultimul an' },
  outside: (value, first, last) => `${value} se află în afara anilor pentru care pagina dă Paștile: ` +
    `${span(b.grouped(first), b.grouped(last))}.`,
  backwards: (from, to) => stop(`Intervalul se termină înainte să înceapă: ${yearText(to)} vine înaintea lui ${yearText(from)}`),
  tooLong: (n) => `Intervalul cuprinde ${years(n)}; luați cel mult ${b.grouped(kMostRangeYears)}, al căror fișier ` +
    'de calendar o aplicație îl mai poate încărca dintr-odată.',
  ready: (from, to) => stop(`Paștile anilor ${span(yearText(from), yearText(to))}`),
  noCalendar: `Niciun fișier iCalendar: intervalul se află în afara anilor ${span(kFirstCalendarYear, kLastCalendarYear)}, ` +
    'pe care îi acceptă aplicațiile de calendar. Fișierul CSV cuprinde toți anii.',
  calendarPart: (from, to) => `Fișierele iCalendar cuprind anii ${span(from, to)}, partea intervalului dintre ` +
    `${kFirstCalendarYear} și ${kLastCalendarYear}; fișierul CSV cuprinde toți anii.`,
  calendarFile: (from, to) => `Descărcați anii ${span(from, to)} ca iCalendar`,
  writing: 'Se scrie…',
  writingFile: (name) => `Se scrie ${name}…`,
  summaries: rangeSummaries,
  description: (event, pascha) => (event === 'pascha'
    ? `Paștile după calculul pascal iulian, pe ${dayText(pascha.julianDay, pascha.julianMonth)} în calendarul ` +
      `iulian; ${pascha.hasWestern ? `Paștile apusene din ${pascha.year} cad pe ` +
      `${dayText(pascha.westernDay, pascha.westernMonth)}` : 'în acel an nu sunt Paști apusene'}.`
    : `${rangeSummaries[event]}, după Paștile din ${dateText(pascha.day, pascha.month, pascha.year)}.`),
};

// The church year.
const calendarsOn = { old: 'stil vechi', new: 'stil nou' };
const calendarNames = { old: 'stilul vechi', new: 'stilul nou' };
const calendarReckonings = { old: 'calendarul iulian', new: 'calendarul iulian îndreptat' };

// The Gregorian years of Paschas, each with its Julian year where that is
// another: "2075, 2086 și 2159", "43233 (anul iulian 43232)".
const paschaYears = (paschas) => listText(paschas.map(({ year, julianYear }) =>
  `${yearText(year)}${julianYear === year ? '' : ` (anul iulian ${yearText(julianYear)})`}`));

const fixedNames = {
  circumcision: 'Tăierea împrejur a Domnului',
  theophany: 'Botezul Domnului (Boboteaza)',
  meeting: 'Întâmpinarea Domnului',
  annunciation: 'Buna Vestire',
  nativityOfTheForerunner: 'Nașterea Sfântului Ioan Botezătorul',
  peterAndPaul: 'Sfinții Apostoli Petru și Pavel',
  transfiguration: 'Schimbarea la Față a Domnului',
  dormition: 'Adormirea Maicii Domnului',
  beheading: 'Tăierea capului Sfântului Ioan Botezătorul',
  nativityOfTheTheotokos: 'Nașterea Maicii Domnului',
  exaltation: 'Înălțarea Sfintei Cruci',
  protection: 'Acoperământul Maicii Domnului',
  entry: 'Intrarea în Biserică a Maicii Domnului',
  nativity: 'Nașterea Domnului (Crăciunul)',
};

const movableNames = {
  ...feastNames,
  pascha: 'Învierea Domnului (Sfintele Paști)',
  prodigalSon: 'Duminica Întoarcerii Fiului risipitor',
  meatfareSaturday: 'Moșii de iarnă (Sâmbăta morților)',
  orthodoxySunday: 'Duminica Ortodoxiei',
  holyThursday: 'Joia Mare',
  holySaturday: 'Sâmbăta Mare',
  radonitsa: 'Radonița (pomenirea morților)',
  departedMonday: 'Paștele Blajinilor (pomenirea morților)',
  myrrhbearers: 'Duminica Mironosițelor',
  leaveTakingOfPascha: 'Odovania Paștilor',
  trinitySaturday: 'Moșii de vară (Sâmbăta morților)',
};

const churchFeastWords = {
  movableNames,
  fixedNames,
  greatFeast: 'Praznic împărătesc',
  calendars: calendarsOn,
  fixedCaption: (g, calendar) => `Sărbătorile cu dată fixă din ${yearText(g)}, pe ${calendarsOn[calendar]}`,
  fixedHeaders: ['Sărbătoarea', 'Data', 'Calendarul iulian'],
  fixedJulian: (feast) => `${dayText(feast.julianDay, feast.julianMonth)}` +
    `${feast.julianYear === feast.year ? '' : ` ${yearText(feast.julianYear)}`}`,
  apostlesFast: (period, paschaYear, calendar) => {
    const on = calendarsOn[calendar];
    const first = { weekday: period.firstWeekday, day: period.firstDay, month: period.firstMonth, year: period.firstYear };
    if (period.days === 0) {
      return `Anul acesta, pe ${on}, nu se ține Postul Sfinților Apostoli Petru și Pavel: ar începe ` +
        `${feastWords.date(first, paschaYear)}, după ultima lui zi, 28 iunie.`;
    }
    const last = { weekday: period.lastWeekday, day: period.lastDay, month: period.lastMonth, year: period.lastYear };
    return `Postul Sfinților Apostoli Petru și Pavel: de ${feastWords.date(first, paschaYear)} până ` +
      `${feastWords.date(last, paschaYear)} (28 iunie pe ${on}), ${days(period.days)}.`;
  },
  kyriopascha: (now, next, reach, calendar) => {
    const on = calendarsOn[calendar];
    const thisYear = now ? 'Chiriopasha: anul acesta Buna Vestire cade în ziua Paștilor. ' : '';
    if (next.length === 0) {
      return `${thisYear}Pe ${on}, Buna Vestire nu cade în ziua Paștilor în niciunul dintre cei ${years(reach)} ` +
        'care urmează.';
    }
    return stop(`${thisYear}Pe ${on}, Buna Vestire cade din nou în ziua Paștilor în ${paschaYears(next)}`);
  },
};

const periods = {
  greatLent: 'Postul Mare',
  apostlesFast: 'Postul Sfinților Apostoli Petru și Pavel',
  dormitionFast: 'Postul Adormirii Maicii Domnului',
  nativityFast: 'Postul Nașterii Domnului',
  publicanWeek: 'Săptămâna Vameșului și a Fariseului, harți',
  brightWeek: 'Săptămâna Luminată, harți',
  trinityWeek: 'Săptămâna Rusaliilor, harți',
  christmastide: 'Sărbătorile Nașterii Domnului, harți',
};

const churchFileWords = {
  follows: (calendar) => `Anul bisericesc și fișierele iCalendar urmează ${calendarNames[calendar]} ` +
    `(${calendarReckonings[calendar]}), ales mai sus.`,
  tooLong: (n) => `Anul bisericesc se dă ca CSV pentru cel mult ${years(kMostChurchYears)}; intervalul ` +
    `cuprinde ${years(n)}.`,
  outside: (first, last) => `Anul bisericesc cuprinde numai anii ${span(b.grouped(first), b.grouped(last))}; ` +
    'intervalul trece dincolo de ei.',
  failed: (message) => `Anul bisericesc nu a putut porni (${message}): fișierul lui CSV și fișierele iCalendar ` +
    'nu sunt oferite; anii ca CSV se pot descărca în continuare.',
  // No comma or semicolon: the apps show the name as the file writes it.
  calendarName: (calendar) => `Sfintele Paști cu sărbătorile și posturile lor (${calendarNames[calendar]})`,
  fixedFeasts: fixedNames,
  periods,
  feastDescription: (feast, calendar) => `Praznic împărătesc, pe ${calendarsOn[calendar]}` +
    `${calendar === 'old' ? `: ${dayText(feast.julianDay, feast.julianMonth)} în calendarul iulian` : ''}.`,
  periodDescription: (period, calendar) => `${capital(days(period.days))}, pe ${calendarsOn[calendar]}.`,
};

const fasts = {
  none: 'Fără post',
  fastFree: 'Harți',
  noMeat: 'Fără carne',
  holyWeek: 'Săptămâna Patimilor',
  greatLent: 'Postul Mare',
  eveOfTheophany: 'Ajunul Bobotezei',
  beheading: 'Tăierea capului Sfântului Ioan',
  exaltation: 'Înălțarea Sfintei Cruci',
  apostlesFast: 'Postul Sfinților Apostoli',
  dormitionFast: 'Postul Adormirii',
  nativityFast: 'Postul Nașterii Domnului',
  // "Miercurea", "Vinerea": the weekday with its article, a day of every
  // week.
  wednesday: capital(b.weekdays[3].replace(/i$/, 'ea')),
  friday: capital(b.weekdays[5].replace(/i$/, 'ea')),
};

// The Gospel's series, after the number: "Duminica a 7-a a lui Matei".
const kSeries = { matthew: 'a lui Matei', luke: 'a lui Luca' };

const churchWords = {
  weekdays: b.weekdaysShortestAlone.map(capital),
  caption: (month, year) => `${capital(b.monthsAlone[month - 1])} ${yearText(year)}`,
  // The head of each printed page.
  printHead: (year, church) => `Anul bisericesc ${yearText(year)} · ${church}`,
  julianDay: (day, month, named) => (named ? `${day} ${b.monthsShort[month - 1]}` : String(day)),
  tone: (tone) => `Glas ${tone}`,
  fixedFeasts: fixedNames,
  movableDays: movableNames,
  fasts,
  marks: {
    free: ['○', 'Harți: fără post'],
    cheese: ['◐', 'Fără carne: Săptămâna brânzei'],
    lent: ['●', 'Postul Mare și Săptămâna Patimilor'],
    season: ['◆', 'Posturile Sfinților Apostoli, al Adormirii și al Nașterii Domnului'],
    day: ['▲', 'Post de o zi'],
    week: ['▪', `${fasts.wednesday} și ${fasts.friday.toLocaleLowerCase('ro')}`],
  },
  feastKinds: [['pascha', 'Sfintele Paști'], ['great', 'Praznic împărătesc'], ['feast', 'Altă sărbătoare']],
  dayTitle: (day) => `${capital(weekday(day.weekday))}, ${dateText(day.day, day.month, day.year)}`,
  dayJulian: (day) => julianText(day.julianDay, day.julianMonth, day.julianYear, day.year),
  noFeast: 'Nicio sărbătoare dintre cele însemnate aici.',
  // A fast named "Postul ..." stands alone; a day's fast takes "Post:".
  fast: (name) => (name === 'none' ? 'Fără post.' : name === 'fastFree' ? 'Harți: zi fără post.'
    : fasts[name].startsWith('Postul ') ? `${fasts[name]}.` : `Post: ${fasts[name]}.`),
  week: ({ tone, eothinon, sundayAfterPentecost }) => [
    tone === 0 ? '' : churchWords.tone(tone),
    eothinon === 0 ? '' : `Voscresna ${feminineOrdinal(eothinon)}`,
    sundayAfterPentecost === 0 ? '' : `Duminica ${feminineOrdinal(sundayAfterPentecost)} după Rusalii`,
  ].filter((part) => part !== '').join(' · '),
  // The Greek calendars' Sundays and weeks of the Gospel's series,
  // "Duminica a 7-a a lui Matei", and the weeks after Pentecost,
  // "Săptămâna a 20-a după Rusalii".
  seriesSunday: (series, n) => `Duminica ${feminineOrdinal(n)} ${kSeries[series]}`,
  seriesWeek: (series, n) => `Săptămâna ${feminineOrdinal(n)} ${kSeries[series]}`,
  weekAfterPentecost: (week) => `Săptămâna ${feminineOrdinal(week)} după Rusalii`,
  readingWeeks: (week, epistleWeek, gospelWeek) => (epistleWeek === gospelWeek
    ? `citirile din săptămâna ${feminineOrdinal(epistleWeek)}`
    : epistleWeek === week ? `Evanghelia din săptămâna ${feminineOrdinal(gospelWeek)}`
      : `Apostolul din săptămâna ${feminineOrdinal(epistleWeek)}, Evanghelia din săptămâna ` +
        `${feminineOrdinal(gospelWeek)}`),
  // A day whose Liturgy has no Apostol and Evanghelie: no Liturgy at all,
  // or on the weekdays of Lent the Presanctified Liturgy without them.
  liturgy: {
    presanctified: 'Liturghia Darurilor mai înainte sfințite, cu Evanghelia ei.',
    none: 'În această zi nu se rânduiesc Apostol și Evanghelie la Liturghie.',
  },
  readingSources: {
    day: 'Ale zilei', sunday: 'Ale duminicii', feast: 'Ale praznicului', departed: 'Pentru cei adormiți',
  },
  epistle: 'Apostolul',
  gospel: 'Evanghelia',
  today: (day, fastName) => `Astăzi, ${weekday(day.weekday)}, ${dayText(day.day, day.month)}. ` +
    churchWords.fast(fastName),
  figuresTitle: (pascha) => `Anul iulian ${yearText(pascha.julianYear)}, Paștile pe ` +
    `${dateText(pascha.day, pascha.month, pascha.year)}`,
  figures: (f) => [
    ['Anul de la facerea lumii', chartYear(f.yearFromCreation)],
    ['Indicționul', f.indiction],
    ['Cercul soarelui', `${f.solarCycle} (vruțeleto ${f.vrutseletoLetter})`],
    ['Cercul lunii', f.lunarCycle],
    ['Temelia', f.foundation],
    ['Epacta', f.epact],
    ['Cheia hotarelor', `${f.keyOfBoundaries} (${f.keyLetter})`],
  ],
  noFigures: (g) => `În ${yearText(g)} nu cad Paștile și, cu ele, nici elementele pascaliei.`,
  period: (name, p, g) => {
    const date = (day, month, year) => `${dayText(day, month)}${year === g ? '' : ` ${yearText(year)}`}`;
    const one = p.days === 1;
    const civil = one ? date(p.firstDay, p.firstMonth, p.firstYear)
      : `de la ${date(p.firstDay, p.firstMonth, p.firstYear)} până la ${date(p.lastDay, p.lastMonth, p.lastYear)}`;
    const julian = one ? dayText(p.firstJulianDay, p.firstJulianMonth)
      : `de la ${dayText(p.firstJulianDay, p.firstJulianMonth)} până la ${dayText(p.lastJulianDay, p.lastJulianMonth)}`;
    return `${fasts[name]}: ${civil} (stil vechi: ${julian}), ${days(p.days)}.`;
  },
  noApostlesFast: (allSaints, p) => `În ${yearText(allSaints.year)} nu se ține Postul Sfinților Apostoli: ` +
    `Duminica Tuturor Sfinților, ${dayText(allSaints.day, allSaints.month)}, cade după ziua în care s-ar încheia ` +
    `postul, ${dayText(p.lastDay, p.lastMonth)} (${dayText(p.lastJulianDay, p.lastJulianMonth)} stil vechi).`,
  kyriopascha: (y) => stop(`Chiriopasha: Buna Vestire cade în ziua Paștilor din ${yearText(y)}`),
  nextKyriopascha: (paschas) => stop(`Buna Vestire cade din nou în ziua Paștilor în ${paschaYears(paschas)}`),
  noKyriopascha: (y, reach, last) => stop(`Buna Vestire nu cade în ziua Paștilor în niciunul dintre ` +
    `${last === null ? `cei ${years(reach)} de după ${yearText(y)}` : `anii de după ${yearText(y)} până la ` +
    `${chartYear(last)}, ultimul an iulian al anului bisericesc`}`),
  kyriopaschaEnd: (last) => stop('Niciun an de după aceștia nu este cercetat: anii iulieni ai anului bisericesc ' +
    `se termină cu ${chartYear(last)}`),
  outside: (g, first, last) => `Anul bisericesc cuprinde anii ${span(chartYear(first), chartYear(last))}: ` +
    `${chartYear(g)} se află în afara lor.`,
  stale: (shown) => ` (încă anul bisericesc din ${yearText(shown)}: nu pentru anul din câmp)`,
  // The grids' cells: each feast's short name (ro-grid.js).
  gridNames,
};

// The page's own text, keyed by the English.
const monthList = (months) => listText(months.map((m) => b.months[m - 1]));
const buckets = Object.fromEntries(Array.from({ length: kBuckets }, (_, i) => {
  const from = i === 0 ? 0 : i * kBucketYears + 1;
  const to = (i + 1) * kBucketYears;
  return [`bucket${i}`, i === kBuckets - 1 ? `${b.grouped(from)} și peste` : span(b.grouped(from), b.grouped(to))];
}));

const markup = {
  ...Object.fromEntries(Object.entries(b.monthHeaders).map(([key, month]) => [key, capital(month)])),
  ...buckets,
  pageTitle:
    'Pascalia: Paștile după calculul pascal iulian pentru fiecare an și primii ani ai Paștilor în fiecare zi a anului',
  heading: 'Pascalia {1}',
  intro:
    'Paștile după calculul pascal iulian pentru fiecare an, sărbătorile lor în ambele calendare și tabelul ' +
    'primilor ani ai Paștilor în fiecare zi a anului.',
  language: 'Limba',
  views: 'Secțiunile paginii',
  pascha: 'Paștile',
  tableView: 'Tabelul',
  driftView: 'Deplasarea',
  churchYear: 'Anul bisericesc',
  yearsToKeep: 'Ani de păstrat',
  year: 'Anul',
  stepYear: 'Schimbați anul pas cu pas',
  hundredEarlier: `Cu ${years(100)} mai devreme`,
  oneEarlier: `Cu ${years(1)} mai devreme`,
  oneLater: `Cu ${years(1)} mai târziu`,
  hundredLater: `Cu ${years(100)} mai târziu`,
  ...b.steps,
  yearHelpTitle: 'Cum se scrie un an',
  yearHelp:
    `Un an gregorian: sub 1, precedat de „-” ({1} este 501 ${b.eras[0]}). Schimbați-l cu ` +
    'butoanele sau cu tastele săgeți în câmp (cu tasta ⇧, câte 100 de ani). Se poate scrie și ' +
    '{2}, {3} (hexazecimal) sau {4} (binar), așa cum îl ' +
    'citește programul de consolă.',
  calendar: 'Calendarul',
  oldCalendar: 'Stil vechi (calendarul iulian)',
  church: 'Biserica',
  churchHelp:
    'Biserica ale cărei sărbători cu dată fixă, posturi, zile locale și citiri le urmează pagina: pe stil vechi ' +
    'sărbătorile cu dată fixă se țin după calendarul iulian, pe stil nou după cel iulian îndreptat; Paștile și ' +
    'zilele socotite de la ele urmează în toate Bisericile calculul pascal iulian.',
  nextYearsTitle: `Următorii ${masculineWords(kListed)} ani`,
  nextRange: `Următorii ${masculineWords(kNextRangeYears)} ani`,
  feastsTitle: 'Sărbătorile',
  tableTitle: tableWords.captionEmpty,
  tableHelp:
    'Pentru fiecare zi a anului, o celulă dă anul gregorian al primelor Paști care cad în ea în anii iulieni de ' +
    'după anul de început, așa cum îl tipărește programul de consolă {1}. Văzute în ' +
    'calendarul gregorian, Paștile se deplasează cu trei zile la fiecare patru sute de ani, de-a lungul ' +
    'întregului an; departe de prezent, Paștile unui an iulian pot cădea într-un alt an gregorian.',
  slider: 'Parcurgeți anii din care poate porni tabelul',
  fineLabel: `Pe o rază de ${years(kFineReach)}`,
  slideHelp:
    `Primul cursor parcurge tot intervalul, al doilea cei ${years(kFineReach)} de o parte și de alta a anului. ` +
    'Atingeți o zi din tabel, dați clic pe ea sau apăsați tasta ↵ pe ea pentru anii ei următori.',
  tableDay: 'Ziua',
  // The day's view in the bar of views (data-words="dayView").
  dayView: 'Ziua',
  readings: 'Citirile',
  dayBefore: 'Ziua dinainte',
  today: 'Astăzi',
  dayAfter: 'Ziua următoare',
  dayReadings: 'Citirile zilei',
  dayPage: 'Pagina zilei',
  copyCsv: 'Copiați ca CSV',
  copyText: 'Copiați ca TXT',
  more: `Încă ${masculineWords(kListed)}`,
  close: 'Închide',
  legendTitle: 'Ani după anul de început',
  impossible:
    `{1} o zi inexistentă (30 și 31 ${b.months[1]}, 31 ` +
    `${monthList([4, 6, 9, 11])})`,
  driftTitle: 'Paștile de-a lungul anilor',
  driftHelp:
    'Pe verticală, data gregoriană a Paștilor; pe orizontală, anul iulian.',
  driftSpan: 'Anii din jurul anului',
  cycle532: `Un ciclu de ${years(532)}`,
  years10000: years(10000),
  years100000: years(100000),
  years1000000: years(1000000),
  chartKey:
    '{1} Paștile {2} Paștile apusene ' +
    `(${span(dayText(22, 3), dayText(25, 4))}, din 1583) {3} anul`,
  driftNumbers: 'Cifrele graficului',
  julianYears: 'Anii iulieni',
  earliestDate: 'Cea mai timpurie zi',
  latestDate: 'Cea mai târzie zi',
  datesTitle: 'Cât de des cad Paștile în fiecare zi',
  datesSpan: 'Ani numărați de la anul ales',
  years532: years(532),
  years5320: years(5320),
  years53200: years(53200),
  datesJulianTitle: 'Zilele Paștilor în calendarul iulian',
  datesGregorianTitle: 'Aceleași Paști în calendarul gregorian',
  datesNumbers: 'Cifrele graficelor',
  date: 'Ziua',
  paschas: 'Paști',
  churchYearTitle: 'Anul bisericesc',
  key: 'Legenda',
  churchKeyHelp:
    'Data fiecărei zile în calendarul gregorian și, alături, data ei în calendarul iulian (stil vechi); atingeți o zi, ' +
    'dați clic pe ea sau apăsați tasta ↵ pe ea pentru detalii.',
  fastsTitle: 'Cele patru posturi',
  figuresTitle: 'Elementele pascaliei anului',
  from: 'De la',
  to: 'până la',
  quickChoices: 'Alegeri rapide',
  thisYear: 'Anul acesta',
  rangeHelp:
    `Ani gregorieni, cel mult ${b.grouped(kMostRangeYears)}: fișierele cuprind toate Paștile care cad în ei.`,
  yearsCsv: 'Descărcați anii ca CSV',
  churchCsv: 'Descărcați anul bisericesc ca CSV',
  calendarHelp:
    `Aplicațiile de calendar acceptă numai zilele anilor ${span(kFirstCalendarYear, kLastCalendarYear)}, în ` +
    `fișiere de cel mult ${kMostCalendarBytes / 1e6} MB: un fișier iCalendar cuprinde până la ` +
    `${years(kCalendarFileYears)}, iar un interval mai lung vine în mai multe fișiere.`,
  footer:
    'Pagina rulează parcurgerea programului de consolă {1}, compilat ca WebAssembly; ' +
    'funcționează și fără conexiune la internet. Programul este liber, sub licența MIT.',
};

export default {
  dir: 'ltr',
  counted: { years, days },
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
    appWords: { newVersion: 'O nouă versiune a paginii este gata —', reload: 'Reîncarcă' },
    // Odd addresses: the address's value the page does not know, and what it shows.
    addressWords: {
      view: (value, shown) => `Secțiunea „${value}” din adresă nu este cunoscută paginii; se afișează: ${shown}.`,
      language: (value, shown) => `Limba „${value}” din adresă nu este cunoscută paginii; se afișează: ${shown}.`,
      church: (value, shown) => `Biserica „${value}” din adresă nu este cunoscută paginii; se afișează: ${shown}.`,
      calendar: (value, shown) => `Calendarul „${value}” din adresă nu este cunoscut paginii; se afișează: ${shown}.`,
    },
  },
};
