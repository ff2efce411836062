// Greek: the page's words in Greek. Church terms follow the Church of
// Greece's yearly calendar, the «Ημερολόγιον» and «Δίπτυχα» of the
// Αποστολική Διακονία, and the Ecumenical Patriarchate's Τυπικόν: the
// feasts by their church names (Μεταμόρφωσις, Κοίμησις της Θεοτόκου,
// Ύψωσις του Τιμίου Σταυρού), the tones as ήχος αʹ … πλ. δʹ, the
// Eothina by Greek numerals, the Paschalion's figures as the Greek
// Πασχάλιον names them (ινδικτιών, Κύκλος Ἡλίου, Κύκλος Σελήνης, Θεμέλιον
// Σελήνης, επακτή: http://docplayer.gr/7527635-Ieras-monis-panagias-renias.html)
// and the calendars as παλαιό and νέο ημερολόγιο. The Sundays after
// Pentecost are named by their Gospel's series, "Κυριακή Ζʹ Ματθαίου",
// "Κυριακή Ηʹ Λουκά", and the weekdays by the series' week, "Εβδομάδα Ζʹ
// Λουκά" (https://nefthalim.blogspot.com/2013/01/2013_31.html).
// The Julian date stands in brackets, «κατά το Ιουλιανό ημερολόγιο»
// (in the calendar files, whose octets are counted, «π.ημ.», «ν.ημ.»: the
// page's own shortening of παλαιό and νέο ημερολόγιο, kept; a Typikon's
// Π.Ε./Ν.Ε. abbreviate another phrase, and no calendar found here prints
// an abbreviation of its own for the two calendars); a
// semicolon between clauses is the Greek upper stop (·). The vrutseleto
// and the key of boundaries keep the Slavonic Paschalion's letters, which
// the Greek Πασχάλιον has no counterpart of.
import cldr from 'cldr:el';
import { basics } from './basics.js';
import {
  kBuckets, kBucketYears, kCalendarFileYears, kFineReach, kFirstCalendarYear,
  kLastCalendarYear, kListed, kMostCalendarBytes, kMostChurchYears, kMostRangeYears, kNextRangeYears,
} from '../shared/words.js';
import { churches, reading } from './el-books.js';
import { gridNames } from './el-grid.js';

const b = basics('el', cldr);

// Counts and their nouns: years as έτος / έτη throughout.
const years = (n) => b.plural(n, { one: 'έτος', other: 'έτη' });
const days = (n) => b.plural(n, { one: 'ημέρα', other: 'ημέρες' });
const yearCount = (n) => `${b.grouped(n)} ${years(n)}`;
const dayCount = (n) => `${b.grouped(n)} ${days(n)}`;

// Small counts in words, by the gender of the noun counted (εβδομάδα is
// feminine, Πάσχα and έτος neuter); larger ones in digits.
const kFeminine = ['καμία', 'μία', 'δύο', 'τρεις', 'τέσσερις', 'πέντε', 'έξι', 'επτά', 'οκτώ', 'εννέα', 'δέκα'];
const kNeuter = ['κανένα', 'ένα', 'δύο', 'τρία', 'τέσσερα', 'πέντε', 'έξι', 'επτά', 'οκτώ', 'εννέα', 'δέκα'];
const feminine = (n) => kFeminine[n] ?? b.grouped(n);
const neuter = (n) => kNeuter[n] ?? b.grouped(n);
const capital = (text) => `${text[0].toUpperCase()}${text.slice(1)}`;

// A year in words: below 1 a year before Christ (year 0 is 1 π.Χ.).
const yearText = (year) => (year < 1 ? `${1 - year} ${b.eras[0]}` : String(year));
// "2 Μαΐου", "2 Μαΐου 2027".
const dayText = (day, month) => `${day} ${b.months[month - 1]}`;
const dateText = (day, month, year) => `${dayText(day, month)} ${yearText(year)}`;
// The same day in the Julian calendar, its year written where it is not
// `year`: "(κατά το Ιουλιανό ημερολόγιο: 19 Απριλίου)".
const julianText = (day, month, julianYear, year) => `(κατά το Ιουλιανό ημερολόγιο: ${dayText(day, month)}` +
  `${julianYear === year ? '' : ` ${yearText(julianYear)}`})`;
const bothCalendars = ({ year, month, day, julianYear, julianMonth, julianDay }) =>
  `${dateText(day, month, year)} ${julianText(julianDay, julianMonth, julianYear, year)}`;
// A year of the charts and the figures: grouped from five digits on.
const chartYear = (y) => (y < 1 ? `${chartYear(1 - y)} ${b.eras[0]}` : y < 1e4 ? String(y) : b.grouped(y));
// "α, β και γ".
const listText = (items) => (items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} και ${items.at(-1)}`);
// "ο 3ος" (χαρακτήρας), "η 3η" (Κυριακή).
const ordinalMasculine = (n) => `${n}ος`;
const ordinalMasculineAccusative = (n) => `${n}ο`;
const ordinalFeminine = (n) => `${n}η`;
// "της 22ης" (εβδομάδας).
const ordinalGenitive = (n) => `${n}ης`;
// A sentence's full stop, which an abbreviation's (π.Χ.) serves as.
const sentence = (text) => text.replace(/\.\.$/, '.');
// The year field's quotes, “…”, as Greek writes them: «…».
const guillemets = (quoted) => `«${quoted.replace(/^“|”$/g, '')}»`;
const weeksText = (dayDifference) => {
  const weeks = Math.abs(dayDifference) / 7;
  return `${feminine(weeks)} ${b.plural(weeks, { one: 'εβδομάδα', other: 'εβδομάδες' })}`;
};
// Years introduced in a sentence: "το 2029", "τα έτη 2029, 2040 και 2108".
const yearsPhrase = (texts) => (texts.length === 1 ? `το ${texts[0]}` : `τα έτη ${listText(texts)}`);
// Greek numerals (1 to 99) with the keraia: αʹ, ιαʹ (the tones).
const kUnits = ['', 'α', 'β', 'γ', 'δ', 'ε', 'ϛ', 'ζ', 'η', 'θ'];
const kTens = ['', 'ι', 'κ', 'λ', 'μ', 'ν', 'ξ', 'ο', 'π', 'ϟ'];
const greekNumeral = (n) => `${kTens[Math.floor(n / 10) % 10]}${kUnits[n % 10]}ʹ`;
// The Eothina are numbered in capitals: Εωθινόν ΙΑʹ.
const eothinonNumeral = (n) => greekNumeral(n).toUpperCase();
// The Sundays and weeks of a Gospel's series likewise, 6 as the calendars
// print it: Κυριακή ΣΤʹ Ματθαίου.
const seriesNumeral = (n) => eothinonNumeral(n).replace('Ϛ', 'ΣΤ');
const kTones = ['αʹ', 'βʹ', 'γʹ', 'δʹ', 'πλ. αʹ', 'πλ. βʹ', 'βαρύς', 'πλ. δʹ'];

const kBaseNames = { 2: 'δυαδικό', 10: 'δεκαδικό', 16: 'δεκαεξαδικό' };

// The calendars as the church press abbreviates them beside a date:
// "25 Δεκεμβρίου π.ημ." (the Old Calendar's, the Julian date).
const kCalendarShort = { old: 'π.ημ.', new: 'ν.ημ.' };

const yearWords = {
  empty: 'Γράψτε ένα έτος.',
  noDigits: (quoted) => `Το ${guillemets(quoted)} δεν είναι έτος: τελειώνει πριν από το πρώτο του ψηφίο.`,
  notADigit: (quoted, position, ch, base) => `Το ${guillemets(quoted)} δεν είναι έτος: ο ` +
    `${ordinalMasculine(position)} χαρακτήρας του, «${ch}», δεν είναι ${kBaseNames[base]} ψηφίο.`,
  separated: (plain) => ` Ένα έτος γράφεται χωρίς διαχωριστικά: ${plain}.`,
  tooLarge: (quoted, position) => `Το ${guillemets(quoted)} δεν είναι έτος: στον ` +
    `${ordinalMasculineAccusative(position)} χαρακτήρα του ο αριθμός ξεπερνά τα 32 bit.`,
  outside: (value, first, last) => `Το ${value} βρίσκεται έξω από τα έτη των οποίων τα Πάσχα δίνει η σελίδα: ` +
    `${b.grouped(first)} έως ${b.grouped(last)}.`,
};

// A Pascha by the computus, in both calendars, and the program's own date
// beside it where that differs (below year 0).
const paschaText = (pascha) => `${bothCalendars(pascha)}${pascha.programDiffers
  ? `· η αριθμητική του προγράμματος, που ακολουθεί ο πίνακας, δίνει ${dateText(pascha.programDay,
    pascha.programMonth, pascha.programYear)}`
  : ''}`;

// How far the Julian calendar lags the Gregorian one; `short` for what
// follows the upper stop.
const lagText = (lag, short = false) => {
  if (short) {
    return lag === 0 ? 'καμία διαφορά' : lag > 0 ? `κατά ${lag}`
      : `προηγείται κατά ${dayCount(-lag)}`;
  }
  if (lag === 0) {
    return 'συμφωνεί με το Γρηγοριανό';
  }
  return lag > 0 ? `υστερεί του Γρηγοριανού κατά ${dayCount(lag)}`
    : `προηγείται του Γρηγοριανού κατά ${dayCount(-lag)}`;
};

const easterWords = {
  title: (g) => `Πάσχα ${yearText(g)}`,
  year: (g, paschas) => (paschas.length === 0 ? `Κανένα Πάσχα δεν πέφτει μέσα στο ${yearText(g)}`
    : paschas.map(paschaText).join('· και ')),
  yearName: (g) => yearText(g),
  countdown: (g, n) => `Το Πάσχα του ${yearText(g)} είναι ${n === 0 ? 'σήμερα' : n === 1 ? 'αύριο'
    : `σε ${dayCount(n)}`}.`,
  stale: (shown) => ` (ακόμη τα Πάσχα του ${yearText(shown)}: όχι για το έτος του πεδίου)`,
  announced: (g, thisYear) => `Πάσχα ${yearText(g)}: ${thisYear}`,
  western: (pascha, named) => {
    const date = dateText(pascha.westernDay, pascha.westernMonth, pascha.year);
    const n = pascha.daysAfterWestern;
    const how = n === 0 ? 'την ίδια ημέρα' : `${weeksText(n)} ${n > 0 ? 'νωρίτερα' : 'αργότερα'}`;
    if (named) {
      return `Για το Πάσχα στις ${dateText(pascha.day, pascha.month, pascha.year)}, το Πάσχα των Δυτικών ` +
        `πέφτει στις ${date}, ${how}.`;
    }
    return n === 0 ? `Το Πάσχα των Δυτικών πέφτει την ίδια ημέρα, ${date}.`
      : `Πάσχα των Δυτικών: ${date}, ${how}.`;
  },
  oneEaster: (first) => `Πριν από το ${first} οι Εκκλησίες γιόρταζαν ένα Πάσχα: ο Γρηγοριανός πασχάλιος ` +
    `υπολογισμός αρχίζει με το ${first}.`,
  coincidences: (list) => sentence(`Τα δύο Πάσχα συμπίπτουν ξανά ${yearsPhrase(list.map(yearText))}.`),
  noneAgain: (g, last, next) => (g === last
    ? `Τα δύο Πάσχα συμπίπτουν το ${yearText(g)} για τελευταία φορά έως το ${yearText(next)}: η μετατόπιση ` +
      'του Ιουλιανού ημερολογίου φέρνει στο εξής το Πάσχα μετά από κάθε Πάσχα των Δυτικών, ώσπου να κάνει ' +
      'τον γύρο όλου του έτους.'
    : `Τα δύο Πάσχα συνέπεσαν τελευταία φορά το ${yearText(last)}· θα συμπέσουν ξανά το ${yearText(next)}, ` +
      'όταν η μετατόπιση του Ιουλιανού ημερολογίου θα έχει φέρει το Πάσχα γύρω από όλο το έτος.'),
  noneWithin: (g, reach) => sentence(`Τα δύο Πάσχα δεν συμπίπτουν σε κανένα από τα ${b.grouped(reach)} έτη ` +
    `μετά το ${yearText(g)}.`),
  lag: (g, { lag, changes, year, month, day, julianYear, julianMonth, julianDay, newLag }) => {
    const change = changes
      ? `· ${lagText(newLag, true)} από τις ${dateText(day, month, year)} (${dayText(julianDay, julianMonth)}` +
        `${julianYear === year ? '' : ` ${yearText(julianYear)}`} κατά το Ιουλιανό)`
      : '';
    return `Το ${yearText(g)} το Ιουλιανό ημερολόγιο ${lagText(lag)}${change}.`;
  },
};

// The movable feasts as the Τριώδιον and the Πεντηκοστάριον name them.
const feastNames = {
  publicanAndPharisee: 'Κυριακή του Τελώνου και Φαρισαίου (αρχή του Τριωδίου)',
  meatfareSunday: 'Κυριακή της Απόκρεω',
  cheesefareSunday: 'Κυριακή της Τυρινής (της Συγχωρήσεως)',
  cleanMonday: 'Καθαρά Δευτέρα (αρχή της Μεγάλης Τεσσαρακοστής)',
  lazarusSaturday: 'Σάββατο του Λαζάρου',
  palmSunday: 'Κυριακή των Βαΐων',
  holyFriday: 'Μεγάλη Παρασκευή',
  thomasSunday: 'Κυριακή του Θωμά',
  midPentecost: 'Μεσοπεντηκοστή',
  ascension: 'Ανάληψις',
  pentecost: 'Πεντηκοστή',
  allSaints: 'Κυριακή των Αγίων Πάντων',
};

const feastWords = {
  title: (g, paschas) => (paschas.length === 1 ? `Οι εορτές του Πάσχα ${yearText(g)}`
    : `Οι εορτές των ${neuter(paschas.length)} Πάσχα του ${yearText(g)}`),
  caption: (pascha) => `Οι κινητές εορτές του Πάσχα στις ${dateText(pascha.day, pascha.month, pascha.year)}`,
  headers: ['Εορτή', 'Ημέρες από το Πάσχα', 'Ημερομηνία', 'Ιουλιανό ημερολόγιο'],
  names: feastNames,
  offset: (n) => (n > 0 ? `+${n}` : `${n}`.replace('-', '−')),
  date: (feast, paschaYear) => `${b.weekdays[feast.weekday]} ${dayText(feast.day, feast.month)}` +
    `${feast.year === paschaYear ? '' : ` ${yearText(feast.year)}`}`,
  julian: (feast) => dayText(feast.julianDay, feast.julianMonth),
  fast: (first, last, n, paschaYear) => `Νηστεία των Αγίων Αποστόλων: ${feastWords.date(first, paschaYear)} έως ` +
    `${feastWords.date(last, paschaYear)} (κατά το Ιουλιανό ημερολόγιο: ${dayText(28, 6)}), ${dayCount(n)}.`,
  none: (g) => `Κανένα Πάσχα δεν πέφτει μέσα στο ${yearText(g)}, άρα ούτε εορτές.`,
};

const failureWords = {
  refused: 'Το πρόγραμμα περιήγησης αρνήθηκε να εκτελέσει το άρθρωμα WebAssembly της σελίδας: η πολιτική ' +
    'ασφαλείας περιεχομένου (CSP) του διακομιστή δεν το επιτρέπει (χρειάζεται \'wasm-unsafe-eval\').',
  notRun: (message) => `Το πρόγραμμα περιήγησης δεν εκτέλεσε το άρθρωμα WebAssembly της σελίδας (${message}).`,
  stopped: (message) => `Η σελίδα σταμάτησε κατά την εκκίνηση (${message}).`,
  view: (message) => `Αυτό το μέρος της σελίδας δεν μπόρεσε να ξεκινήσει (${message})· τα άλλα λειτουργούν.`,
  page: (what) => `${what} Η σελίδα δεν μπορεί να σχεδιάσει πίνακα, γι’ αυτό τα χειριστήριά της μένουν ` +
    'ανενεργά. Το πρόγραμμα κονσόλας first-easter τυπώνει τους ίδιους πίνακες.',
  language: (name, message) => `Οι λέξεις της σελίδας στη γλώσσα ${name} δεν φόρτωσαν (${message}): ` +
    'εμφανίζονται στα αγγλικά.',
};

const tableWords = {
  caption: (start) => `Πρώτα έτη του Πάσχα σε κάθε ημερομηνία μετά το ${yearText(start)}`,
  captionEmpty: 'Πρώτα έτη του Πάσχα σε κάθε ημερομηνία',
  belowOne: 'Κάτω από το έτος 1 ο πίνακας, η περιγραφή ενός κελιού και τα επόμενα έτη μιας ημερομηνίας ' +
    'ακολουθούν την αριθμητική του ίδιου του προγράμματος, που αποκόπτει τις διαιρέσεις του προς το μηδέν: ' +
    'οι ημερομηνίες του δεν είναι του πασχάλιου υπολογισμού. Η προβολή «Πάσχα» ακολουθεί τον πασχάλιο ' +
    'υπολογισμό. Τα κελιά γράφουν τα έτη κάτω από το 1 όπως το πρόγραμμα κονσόλας: το -500 είναι το ' +
    `501 ${b.eras[0]} Περισσότερα λέει η ενότητα του README για τα έτη πριν από το 1.`,
  outside: (start, first, last) => sentence(`Κανένας πίνακας δεν αρχίζει από το ${yearText(start)}: η διαδρομή ` +
    `αρχίζει μόνο από τα έτη ${yearText(first)} έως ${b.grouped(last)} (το πρόγραμμα κονσόλας δέχεται τα ` +
    `ίδια έτη). Η προβολή «Πάσχα» καλύπτει το ${yearText(start)}.`),
  stale: (shown) => ` (ακόμη ο πίνακας για το ${yearText(shown)}: όχι για το έτος του πεδίου)`,
  noTable: (day, month) => `${dayText(day, month)}: δεν εμφανίζεται πίνακας`,
  noSuchDate: (day, month) => `${dayText(day, month)}: δεν υπάρχει τέτοια ημερομηνία`,
  cell: ({ day, month, year, julianYear, julianDate, start, stale }) => {
    const after = year - start;
    const when = after === 0 ? 'στο Γρηγοριανό έτος του ίδιου του έτους αφετηρίας'
      : `${yearCount(after)} μετά το ${yearText(start)}`;
    const julian = julianYear === year ? '' : `: το Πάσχα του Ιουλιανού έτους ${yearText(julianYear)}`;
    return `Το Πάσχα πέφτει πρώτη φορά στις ${dayText(day, month)} το ${yearText(year)} ` +
      `${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}, ${when}${julian}` +
      `${stale ? ' (όχι το έτος του πεδίου)' : ''}`;
  },
};

const dateYearsWords = {
  item: ({ year, julianYear, julianDate, gap, first, start }) =>
    `${yearText(year)} ${julianText(julianDate.julianDay, julianDate.julianMonth, julianDate.julianYear, year)}` +
    `${julianYear === year ? '' : `, το Πάσχα του Ιουλιανού έτους ${yearText(julianYear)}`}: ` +
    `${yearCount(gap)} ${first ? `μετά το ${yearText(start)}` : 'μετά το προηγούμενο'}`,
  titleMissing: (day, month) => dayText(day, month),
  introMissing: (day, month) => `Η ${dayText(day, month)} δεν υπάρχει: κανένα Πάσχα δεν πέφτει σε αυτήν.`,
  title: (day, month, start) => `Το Πάσχα στις ${dayText(day, month)} μετά το ${yearText(start)}`,
  belowOne: ' Κάτω από το έτος 1 ακολουθούν την αριθμητική του ίδιου του προγράμματος, όχι τον πασχάλιο ' +
    'υπολογισμό (βλ. την ενότητα του README για τα έτη πριν από το 1).',
  intro: (day, month, count) => `${count === 1 ? 'Το επόμενο έτος κατά το οποίο'
    : `Τα επόμενα ${b.grouped(count)} έτη κατά τα οποία`} το Πάσχα πέφτει στις ${dayText(day, month)}: ` +
    `${count === 1 ? 'το' : 'καθένα είναι το'} πρώτο Ιουλιανό έτος μετά το προηγούμενο με Πάσχα σε αυτήν την ` +
    'ημερομηνία, γραμμένο ως το Γρηγοριανό έτος στο οποίο πέφτει εκείνο το Πάσχα.',
  end: (lastStart, julianYear) => `Ο κατάλογος σταματά εδώ: καμία διαδρομή δεν αρχίζει μετά το ` +
    `${b.grouped(lastStart)}, και το Ιουλιανό έτος ${julianYear} βρίσκεται πέρα από αυτό.`,
};

const copyWords = {
  kinds: {
    text: { name: 'κείμενο', extension: 'txt', type: 'text/plain' },
    csv: { name: 'CSV', extension: 'csv', type: 'text/csv' },
  },
  boxLabel: (start, kind) => `Ο πίνακας για το ${start} ως ${kind}, επιλεγμένος:`,
  save: (name) => `Αποθήκευση ως ${name}`,
  copied: (start, kind) => `Ο πίνακας για το ${start} αντιγράφηκε ως ${kind}.`,
  copiedAndBox: (start, kind) => `Ο πίνακας για το ${start} αντιγράφηκε ως ${kind}· βρίσκεται και στο ` +
    'πλαίσιο παρακάτω.',
  notCopied: (start, reason) => `Δεν αντιγράφηκε: ${reason}. Ο πίνακας για το ${start} είναι επιλεγμένος ` +
    'στο πλαίσιο παρακάτω: αντιγράψτε τον με Ctrl+C (⌘C σε Mac) ή αποθηκεύστε τον ως αρχείο.',
  noClipboard: 'αυτό το πρόγραμμα περιήγησης δεν δίνει στη σελίδα πρόχειρο, αφού η σελίδα δεν σερβίρεται ' +
    'μέσω https',
  refused: (message) => `το πρόγραμμα περιήγησης αρνήθηκε το πρόχειρο (${message})`,
};

// A year on a chart's axis: in millions (εκ.) or billions (δισ.), as
// CLDR abbreviates them, where it is that large.
const decimal = (x) => x.toFixed(2).replace('.', b.decimal);
const axisYear = (y) => {
  if (y < 1) {
    return `${axisYear(1 - y)} ${b.eras[0]}`;
  }
  if (y >= 1e9) {
    return `${decimal(y / 1e9)} δισ.`;
  }
  return y >= 1e6 ? `${decimal(y / 1e6)} εκ.` : chartYear(y);
};

const chartWords = {
  month: (m) => b.monthsShortAlone[m],
  shortDate: ({ day, month }) => `${day} ${b.monthsShort[month - 1]}`,
  date: ({ day, month }) => dayText(day, month),
  year: axisYear,
  yearRange: (from, to) => (from === to ? yearText(from) : `${yearText(from)} έως ${yearText(to)}`),
  yearsSummary: ({ year, pascha, first, last, from, to, wraps, whole }) => `Το Πάσχα του Ιουλιανού έτους ` +
    `${yearText(year)} πέφτει στις ${dayText(pascha.day, pascha.month)} κατά το Γρηγοριανό ημερολόγιο. Στα ` +
    `Ιουλιανά έτη ${chartYear(first)} έως ${chartYear(last)} πέφτει ${whole ? 'σε κάθε ημερομηνία του έτους'
      : `μεταξύ ${dayText(from.day, from.month)} και ${dayText(to.day, to.month)}` +
      `${wraps ? ', περνώντας το τέλος του έτους' : ''}`}.`,
  countsSummary: ({ years: count, first, last, fewest, most, dates, mostDate, mostCount }) =>
    `Στα ${b.grouped(count)} Ιουλιανά έτη ${chartYear(first)} έως ${chartYear(last)}, οι 35 Ιουλιανές ` +
    `ημερομηνίες του Πάσχα, ${dayText(22, 3)} έως ${dayText(25, 4)}, εμφανίζονται ` +
    `${fewest === most ? b.grouped(most) : `${b.grouped(fewest)} έως ${b.grouped(most)}`} ` +
    `${b.plural(most, { one: 'φορά', other: 'φορές' })} η καθεμία· κατά το Γρηγοριανό ημερολόγιο πέφτουν σε ` +
    `${b.grouped(dates)} ${b.plural(dates, { one: 'ημερομηνία', other: 'ημερομηνίες' })}, συχνότερα στις ` +
    `${dayText(mostDate.day, mostDate.month)} (${b.grouped(mostCount)} ` +
    `${b.plural(mostCount, { one: 'φορά', other: 'φορές' })}).`,
  calendars: { julian: 'Ιουλιανό', gregorian: 'Γρηγοριανό' },
  copied: 'Αντιγράφηκε ως CSV.',
  saved: (name) => `Δεν υπάρχει πρόχειρο εδώ: αποθηκεύτηκε αντί γι’ αυτό ως ${name}.`,
};

const rangeSummaries = {
  cleanMonday: 'Καθαρά Δευτέρα',
  palmSunday: 'Κυριακή των Βαΐων',
  holyFriday: 'Μεγάλη Παρασκευή',
  pascha: 'Πάσχα',
  ascension: 'Ανάληψις',
  pentecost: 'Πεντηκοστή',
};

const rangeWords = {
  ends: { from: 'Το πρώτο έτος', to: 'Το τελευταίο έτος' },
  outside: yearWords.outside,
  backwards: (from, to) => sentence(`Το διάστημα τελειώνει πριν αρχίσει: το ${yearText(to)} έρχεται πριν ` +
    `από το ${yearText(from)}.`),
  tooLong: (count) => `Το διάστημα περιέχει ${yearCount(count)}· επιλέξτε το πολύ ` +
    `${b.grouped(kMostRangeYears)}, ώστε μια εφαρμογή ημερολογίου να δέχεται ακόμη το αρχείο του μονομιάς.`,
  ready: (from, to) => sentence(`Τα Πάσχα από το ${yearText(from)} έως το ${yearText(to)}.`),
  noCalendar: `Κανένα αρχείο iCalendar: το διάστημα βρίσκεται έξω από τα έτη ${kFirstCalendarYear} έως ` +
    `${kLastCalendarYear}, που δέχονται οι εφαρμογές ημερολογίου. Το CSV έχει κάθε έτος.`,
  calendarPart: (from, to) => `Τα αρχεία iCalendar περιέχουν τα έτη ${from} έως ${to}, το μέρος του ` +
    `διαστήματος μέσα στα έτη ${kFirstCalendarYear} έως ${kLastCalendarYear}· το CSV έχει κάθε έτος.`,
  calendarFile: (from, to) => `Λήψη των ετών ${from} έως ${to} ως iCalendar`,
  writing: 'Εγγραφή…',
  writingFile: (name) => `Εγγραφή του ${name}…`,
  summaries: rangeSummaries,
  // The calendar file's descriptions are kept short: Greek letters take two
  // octets each, and a file of kCalendarFileYears years stays within
  // kMostCalendarBytes only so.
  description: (event, pascha) => (event === 'pascha'
    ? `Πάσχα του Ιουλιανού πασχαλίου, ${dayText(pascha.julianDay, pascha.julianMonth)} ${kCalendarShort.old}· ` +
      `${pascha.hasWestern ? `Πάσχα των Δυτικών ${pascha.year}: ${dayText(pascha.westernDay, pascha.westernMonth)}`
        : 'χωρίς Πάσχα των Δυτικών εκείνο το έτος'}.`
    : `Από το Πάσχα στις ${dateText(pascha.day, pascha.month, pascha.year)}.`),
};

// The church year.
const movableNames = {
  ...feastNames,
  pascha: 'Πάσχα',
  prodigalSon: 'Κυριακή του Ασώτου',
  meatfareSaturday: 'Ψυχοσάββατο της Απόκρεω',
  orthodoxySunday: 'Κυριακή της Ορθοδοξίας',
  holyThursday: 'Μεγάλη Πέμπτη',
  holySaturday: 'Μέγα Σάββατο',
  radonitsa: 'Ραδονίτσα (Τρίτη του Θωμά)',
  departedMonday: 'Μνημόσυνο των κεκοιμημένων (Δευτέρα του Θωμά)',
  myrrhbearers: 'Κυριακή των Μυροφόρων',
  leaveTakingOfPascha: 'Απόδοσις του Πάσχα',
  trinitySaturday: 'Ψυχοσάββατο της Πεντηκοστής',
};

const fixedNames = {
  circumcision: 'Περιτομή του Κυρίου',
  theophany: 'Θεοφάνεια',
  meeting: 'Υπαπαντή του Κυρίου',
  annunciation: 'Ευαγγελισμός της Θεοτόκου',
  nativityOfTheForerunner: 'Γενέσιον του Τιμίου Προδρόμου',
  peterAndPaul: 'Αγίων Αποστόλων Πέτρου και Παύλου',
  transfiguration: 'Μεταμόρφωσις του Σωτήρος',
  dormition: 'Κοίμησις της Θεοτόκου',
  beheading: 'Αποτομή της Κεφαλής του Τιμίου Προδρόμου',
  nativityOfTheTheotokos: 'Γενέσιον της Θεοτόκου',
  exaltation: 'Ύψωσις του Τιμίου Σταυρού',
  protection: 'Αγία Σκέπη της Θεοτόκου',
  entry: 'Τα Εισόδια της Θεοτόκου',
  nativity: 'Χριστούγεννα',
};

// The calendars in a sentence ("κατά το παλαιό ημερολόγιο"), as a name
// (the calendar file's) and by their reckoning.
const kCalendarsIn = { old: 'το παλαιό ημερολόγιο', new: 'το νέο ημερολόγιο' };
const kCalendarNames = { old: 'Παλαιό ημερολόγιο', new: 'Νέο ημερολόγιο' };
const kCalendarReckonings = { old: 'Ιουλιανό', new: 'Αναθεωρημένο Ιουλιανό' };

// The Gregorian years of Paschas, each with its Julian year where that is
// another.
const paschaYears = (paschas) => yearsPhrase(paschas.map(({ year, julianYear }) =>
  `${yearText(year)}${julianYear === year ? '' : ` (Ιουλιανό έτος ${yearText(julianYear)})`}`));

const churchFeastWords = {
  movableNames,
  fixedNames,
  greatFeast: 'Μεγάλη εορτή',
  calendars: kCalendarsIn,
  fixedCaption: (g, calendar) => `Οι ακίνητες εορτές του ${yearText(g)} κατά ${kCalendarsIn[calendar]}`,
  fixedHeaders: ['Εορτή', 'Ημερομηνία', 'Ιουλιανό ημερολόγιο'],
  fixedJulian: (feast) => `${dayText(feast.julianDay, feast.julianMonth)}` +
    `${feast.julianYear === feast.year ? '' : ` ${yearText(feast.julianYear)}`}`,
  apostlesFast: (period, paschaYear, calendar) => {
    const on = kCalendarsIn[calendar];
    const first = { weekday: period.firstWeekday, day: period.firstDay, month: period.firstMonth, year: period.firstYear };
    if (period.days === 0) {
      return `Καμία νηστεία των Αγίων Αποστόλων αυτό το έτος κατά ${on}: θα άρχιζε ` +
        `${feastWords.date(first, paschaYear)}, μετά την τελευταία της ημέρα, ${dayText(28, 6)}.`;
    }
    const last = { weekday: period.lastWeekday, day: period.lastDay, month: period.lastMonth, year: period.lastYear };
    return `Νηστεία των Αγίων Αποστόλων: ${feastWords.date(first, paschaYear)} έως ` +
      `${feastWords.date(last, paschaYear)} (${dayText(28, 6)} κατά ${on}), ${dayCount(period.days)}.`;
  },
  kyriopascha: (now, next, reach, calendar) => {
    const on = kCalendarsIn[calendar];
    const thisYear = now ? 'Κυριοπάσχα: ο Ευαγγελισμός συμπίπτει αυτό το έτος με το Πάσχα. ' : '';
    if (next.length === 0) {
      return `${thisYear}Κατά ${on} δεν συμπίπτει με κανένα Πάσχα στα ${b.grouped(reach)} επόμενα έτη.`;
    }
    return sentence(`${thisYear}Κατά ${on} ο Ευαγγελισμός συμπίπτει ξανά με το Πάσχα ${paschaYears(next)}.`);
  },
};

const churchFileWords = {
  follows: (calendar) => `Το εκκλησιαστικό έτος και τα αρχεία iCalendar ακολουθούν ${kCalendarsIn[calendar]} ` +
    `(${kCalendarReckonings[calendar]}), όπως επιλέχθηκε παραπάνω.`,
  tooLong: (count) => `Το εκκλησιαστικό έτος δίνεται ως CSV για το πολύ ${kMostChurchYears} έτη· το ` +
    `διάστημα περιέχει ${b.grouped(count)}.`,
  outside: (first, last) => `Το εκκλησιαστικό έτος καλύπτει μόνο τα έτη ${b.grouped(first)} έως ` +
    `${b.grouped(last)}· το διάστημα εκτείνεται πέρα από αυτά.`,
  failed: (message) => `Το εκκλησιαστικό έτος δεν μπόρεσε να ξεκινήσει (${message}): το CSV του και τα ` +
    'αρχεία iCalendar δεν προσφέρονται· τα έτη ως CSV προσφέρονται ακόμη.',
  // No comma or semicolon: some readers leave them escaped in the name.
  calendarName: (calendar) => `Πάσχα με τις εορτές και τις νηστείες του (${kCalendarNames[calendar]})`,
  fixedFeasts: fixedNames,
  periods: {
    greatLent: 'Μεγάλη Τεσσαρακοστή',
    apostlesFast: 'Νηστεία των Αγίων Αποστόλων',
    dormitionFast: 'Νηστεία της Θεοτόκου',
    nativityFast: 'Νηστεία των Χριστουγέννων',
    publicanWeek: 'Εβδομάδα του Τελώνου και Φαρισαίου, κατάλυση εις πάντα',
    brightWeek: 'Διακαινήσιμος, κατάλυση εις πάντα',
    trinityWeek: 'Εβδομάδα μετά την Πεντηκοστή, κατάλυση εις πάντα',
    christmastide: 'Δωδεκαήμερο, κατάλυση εις πάντα',
  },
  // Short, as the range's descriptions are (rangeWords.description): on
  // the Old Calendar its Julian date, "6 Ιανουαρίου π.ημ.".
  feastDescription: (feast, calendar) => (calendar === 'old'
    ? `Μεγάλη εορτή· ${dayText(feast.julianDay, feast.julianMonth)} ${kCalendarShort.old}`
    : `Μεγάλη εορτή (${kCalendarShort.new})`),
  periodDescription: (period, calendar) => `${dayCount(period.days)} (${kCalendarShort[calendar]})`,
};

const fasts = {
  none: 'Χωρίς νηστεία',
  fastFree: 'Κατάλυση εις πάντα',
  noMeat: 'Χωρίς κρέας',
  holyWeek: 'Μεγάλη Εβδομάδα',
  greatLent: 'Μεγάλη Τεσσαρακοστή',
  eveOfTheophany: 'Παραμονή των Θεοφανείων',
  beheading: 'Αποτομή του Προδρόμου',
  exaltation: 'Ύψωσις του Σταυρού',
  apostlesFast: 'Νηστεία των Αγίων Αποστόλων',
  dormitionFast: 'Νηστεία της Θεοτόκου',
  nativityFast: 'Νηστεία των Χριστουγέννων',
  wednesday: b.weekdaysAlone[3],
  friday: b.weekdaysAlone[5],
};

const tone = (n) => `Ήχος ${kTones[n - 1]}`;

// The Gospel's series, after the numeral: "Κυριακή Ζʹ Ματθαίου".
const kSeries = { matthew: 'Ματθαίου', luke: 'Λουκά' };

const churchWords = {
  weekdays: b.weekdaysShortAlone,
  caption: (month, year) => `${capital(b.monthsAlone[month - 1])} ${yearText(year)}`,
  // The head of each printed page.
  printHead: (year, church) => `Εκκλησιαστικό έτος ${yearText(year)} · ${church}`,
  julianDay: (day, month, named) => (named ? `${day} ${b.monthsShort[month - 1]}` : String(day)),
  tone,
  fixedFeasts: fixedNames,
  movableDays: movableNames,
  fasts,
  marks: {
    free: ['○', 'Κατάλυση εις πάντα'],
    cheese: ['◐', 'Χωρίς κρέας: εβδομάδα της Τυρινής'],
    lent: ['●', 'Μεγάλη Τεσσαρακοστή και Μεγάλη Εβδομάδα'],
    season: ['◆', 'Οι νηστείες των Αγίων Αποστόλων, της Θεοτόκου και των Χριστουγέννων'],
    day: ['▲', 'Νηστεία μίας ημέρας'],
    week: ['▪', `${b.weekdaysAlone[3]} και ${b.weekdaysAlone[5]}`],
  },
  feastKinds: [['pascha', 'Πάσχα'], ['great', 'Μεγάλη εορτή'], ['feast', 'Άλλη εορτή']],
  dayTitle: (day) => `${b.weekdays[day.weekday]} ${dateText(day.day, day.month, day.year)}`,
  dayJulian: (day) => julianText(day.julianDay, day.julianMonth, day.julianYear, day.year),
  noFeast: 'Καμία από τις εορτές που σημειώνονται εδώ.',
  fast: (name) => (name === 'none' ? 'Χωρίς νηστεία.' : `Νηστεία: ${fasts[name]}.`),
  week: ({ tone: n, eothinon, sundayAfterPentecost }) => [
    n === 0 ? '' : tone(n),
    eothinon === 0 ? '' : `Εωθινόν ${eothinonNumeral(eothinon)}`,
    sundayAfterPentecost === 0 ? '' : `${ordinalFeminine(sundayAfterPentecost)} Κυριακή μετά την Πεντηκοστή`,
  ].filter((part) => part !== '').join(' · '),
  seriesSunday: (series, n) => `Κυριακή ${seriesNumeral(n)} ${kSeries[series]}`,
  seriesWeek: (series, n) => `Εβδομάδα ${seriesNumeral(n)} ${kSeries[series]}`,
  // The weeks after Pentecost of the churches that count them so.
  weekAfterPentecost: (week) => `${ordinalFeminine(week)} εβδομάδα μετά την Πεντηκοστή`,
  readingWeeks: (week, epistleWeek, gospelWeek) => (epistleWeek === gospelWeek
    ? `αναγνώσματα της ${ordinalGenitive(epistleWeek)} εβδομάδας`
    : epistleWeek === week ? `Ευαγγέλιο της ${ordinalGenitive(gospelWeek)} εβδομάδας`
      : `Απόστολος της ${ordinalGenitive(epistleWeek)} εβδομάδας, Ευαγγέλιο της ` +
        `${ordinalGenitive(gospelWeek)} εβδομάδας`),
  // A day whose Liturgy has no Apostle and Gospel: no Liturgy at all, or on
  // the weekdays of Lent the Presanctified Liturgy without them.
  liturgy: {
    presanctified: 'Λειτουργία των Προηγιασμένων Δώρων, με το Ευαγγέλιό της.',
    none: 'Αυτή την ημέρα δεν ορίζονται Απόστολος και Ευαγγέλιο της Θείας Λειτουργίας.',
  },
  readingSources: { day: 'Της ημέρας', sunday: 'Της Κυριακής', feast: 'Της εορτής', departed: 'Υπέρ των κεκοιμημένων' },
  epistle: 'Απόστολος',
  gospel: 'Ευαγγέλιο',
  today: (day, fastName) => `Σήμερα, ${b.weekdays[day.weekday]} ${dayText(day.day, day.month)}: ` +
    `${fasts[fastName]}.`,
  figuresTitle: (pascha) => `Ιουλιανό έτος ${yearText(pascha.julianYear)}, Πάσχα στις ` +
    `${dateText(pascha.day, pascha.month, pascha.year)}`,
  // The vrutseleto and the key's letter are the Slavonic Paschalion's:
  // the Greek one has no letters of its own for them.
  figures: (f) => [
    ['Έτος από κτίσεως κόσμου', chartYear(f.yearFromCreation)],
    ['Ινδικτιών', f.indiction],
    ['Κύκλος Ἡλίου', `${f.solarCycle} (γράμμα των Κυριακών του σλαβικού Πασχαλίου: ${f.vrutseletoLetter})`],
    ['Κύκλος Σελήνης', f.lunarCycle],
    ['Θεμέλιον Σελήνης', f.foundation],
    ['Επακτή', f.epact],
    ['Κλειδί των ορίων', `${f.keyOfBoundaries} (γράμμα του σλαβικού Πασχαλίου: ${f.keyLetter})`],
  ],
  noFigures: (g) => `Κανένα Πάσχα δεν πέφτει μέσα στο ${yearText(g)}, άρα ούτε στοιχεία του Πασχαλίου.`,
  period: (name, p, g) => {
    const date = (day, month, year) => `${dayText(day, month)}${year === g ? '' : ` ${yearText(year)}`}`;
    const one = p.days === 1;
    return `${fasts[name]}: ${date(p.firstDay, p.firstMonth, p.firstYear)}` +
      `${one ? '' : ` έως ${date(p.lastDay, p.lastMonth, p.lastYear)}`} (κατά το Ιουλιανό ημερολόγιο: ` +
      `${dayText(p.firstJulianDay, p.firstJulianMonth)}` +
      `${one ? '' : ` έως ${dayText(p.lastJulianDay, p.lastJulianMonth)}`}), ${dayCount(p.days)}.`;
  },
  noApostlesFast: (allSaints, p) => `Καμία νηστεία των Αγίων Αποστόλων το ${yearText(allSaints.year)}: η ` +
    `Κυριακή των Αγίων Πάντων, ${dayText(allSaints.day, allSaints.month)}, πέφτει μετά την ημέρα που θα ` +
    `τελείωνε η νηστεία, ${dayText(p.lastDay, p.lastMonth)} (κατά το Ιουλιανό ημερολόγιο: ` +
    `${dayText(p.lastJulianDay, p.lastJulianMonth)}).`,
  kyriopascha: (y) => sentence(`Κυριοπάσχα: ο Ευαγγελισμός συμπίπτει με το Πάσχα του ${yearText(y)}.`),
  nextKyriopascha: (paschas) => sentence(`Ο Ευαγγελισμός συμπίπτει ξανά με το Πάσχα ${paschaYears(paschas)}.`),
  noKyriopascha: (y, reach, last) => sentence('Ο Ευαγγελισμός δεν συμπίπτει με το Πάσχα σε κανένα από ' +
    `${last === null ? `τα ${b.grouped(reach)} έτη μετά το ${yearText(y)}` : `τα έτη μετά το ${yearText(y)} ` +
    `έως το ${chartYear(last)}, το τελευταίο Ιουλιανό έτος του εκκλησιαστικού έτους`}.`),
  kyriopaschaEnd: (last) => 'Δεν εξετάζεται μεταγενέστερο έτος: τα Ιουλιανά έτη του εκκλησιαστικού έτους ' +
    `τελειώνουν με το ${chartYear(last)}.`,
  outside: (g, first, last) => `Το εκκλησιαστικό έτος καλύπτει τα έτη ${chartYear(first)} έως ` +
    `${chartYear(last)}: το ${chartYear(g)} βρίσκεται έξω από αυτά.`,
  stale: (shown) => ` (ακόμη το εκκλησιαστικό έτος του ${yearText(shown)}: όχι για το έτος του πεδίου)`,
  // The grids' cells: each feast's short name (el-grid.js).
  gridNames,
};

// The table's legend: the years after the start year, in steps of
// kBucketYears, keyed as the English page writes them.
const buckets = Object.fromEntries(Array.from({ length: kBuckets }, (_, i) => {
  const from = i === 0 ? 0 : i * kBucketYears + 1;
  const to = (i + 1) * kBucketYears;
  return [`bucket${i}`, i === kBuckets - 1 ? `${b.grouped(from)} και άνω` : `${b.grouped(from)} έως ${b.grouped(to)}`];
}));

// The chart's spans, keyed as the English page writes them.
const spans = Object.fromEntries([532, 5320, 53200, 10000, 100000, 1000000].map((n) =>
  [`years${n}`, yearCount(n)]));

const markup = {
  ...b.monthHeaders,
  ...buckets,
  ...spans,
  pageTitle:
    'Πασχάλιο: το Πάσχα κατά τον Ιουλιανό πασχάλιο υπολογισμό για κάθε έτος, και το πρώτο Πάσχα σε κάθε ' +
    'ημερομηνία',
  heading: 'Πασχάλιο {1}',
  intro:
    'Το Πάσχα κατά τον Ιουλιανό πασχάλιο υπολογισμό για κάθε έτος, οι εορτές του και στα δύο ημερολόγια, ' +
    'και ο πίνακας του πρώτου Πάσχα σε κάθε ημερομηνία.',
  language: 'Γλώσσα',
  views: 'Προβολές',
  pascha: 'Πάσχα',
  tableView: 'Πίνακας',
  driftView: 'Μετατόπιση',
  churchYear: 'Εκκλησιαστικό έτος',
  yearsToKeep: 'Έτη για αποθήκευση',
  year: 'Έτος',
  stepYear: 'Αλλαγή του έτους',
  hundredEarlier: `${yearCount(100)} νωρίτερα`,
  oneEarlier: `${yearCount(1)} νωρίτερα`,
  oneLater: `${yearCount(1)} αργότερα`,
  hundredLater: `${yearCount(100)} αργότερα`,
  ...b.steps,
  yearHelpTitle: 'Πώς γράφεται ένα έτος',
  yearHelp:
    'Ένα Γρηγοριανό έτος: κάτω από το 1 με το πρόσημο μείον ({1} είναι το 501 ' +
    `${b.eras[0]}). Αλλάξτε το με τα κουμπιά ή με τα βέλη του πληκτρολογίου μέσα στο πεδίο (μαζί με το ` +
    'πλήκτρο ⇧ για 100 έτη). Μπορεί επίσης να γραφτεί {2}, {3} (δεκαεξαδικό) ' +
    'ή {4} (δυαδικό), όπως το διαβάζει το πρόγραμμα κονσόλας.',
  calendar: 'Ημερολόγιο',
  // The choice of church's first option, as its churches name it.
  oldCalendar: churches.old,
  church: 'Εκκλησία',
  churchHelp:
    'Η Εκκλησία της οποίας τις ακίνητες εορτές, τις νηστείες, τις τοπικές ημέρες και τα αναγνώσματα ' +
    'ακολουθεί η σελίδα: με το παλαιό ημερολόγιο οι ακίνητες εορτές τηρούνται κατά το Ιουλιανό ημερολόγιο, ' +
    'με το νέο κατά το Αναθεωρημένο Ιουλιανό· το Πάσχα και οι ημέρες που μετρώνται από αυτό ακολουθούν σε ' +
    'κάθε Εκκλησία τον Ιουλιανό πασχάλιο υπολογισμό.',
  nextYearsTitle: `Τα επόμενα ${neuter(kListed)} έτη`,
  feastsTitle: 'Οι εορτές',
  tableTitle: 'Πρώτα έτη του Πάσχα σε κάθε ημερομηνία',
  tableHelp:
    'Για κάθε ημερομηνία του έτους, ένα κελί δίνει το Γρηγοριανό έτος του πρώτου Πάσχα που πέφτει σε αυτήν ' +
    'στα Ιουλιανά έτη μετά το έτος αφετηρίας, όπως το τυπώνει το πρόγραμμα κονσόλας ' +
    '{1}. Διαβασμένο στο Γρηγοριανό ημερολόγιο, το Πάσχα μετατοπίζεται τρεις ημέρες ' +
    'κάθε τετρακόσια έτη και διατρέχει όλο το έτος· μακριά από το παρόν το Πάσχα ενός Ιουλιανού έτους μπορεί ' +
    'να βρίσκεται σε άλλο Γρηγοριανό έτος.',
  slider:
    'Μετακινηθείτε στα έτη από τα οποία μπορεί να αρχίσει ο πίνακας',
  fineLabel: `Εντός ${b.grouped(kFineReach)} ετών`,
  slideHelp:
    `Ο πρώτος ολισθητής διατρέχει όλο το εύρος, ο δεύτερος τα ${b.grouped(kFineReach)} έτη εκατέρωθεν του ` +
    'έτους. Αγγίξτε, κάντε κλικ ή πατήστε το πλήκτρο ↵ σε μια ημερομηνία του πίνακα για τα επόμενα έτη της.',
  tableDay: 'Ημέρα',
  // The day's view in the bar of views (data-words="dayView").
  dayView: 'Ημέρα',
  readings: 'Αναγνώσματα',
  dayBefore: 'Προηγούμενη ημέρα',
  today: 'Σήμερα',
  dayAfter: 'Επόμενη ημέρα',
  dayReadings: 'Τα αναγνώσματα της ημέρας',
  dayPage: 'Η σελίδα της ημέρας',
  copyCsv: 'Αντιγραφή ως CSV',
  copyText: 'Αντιγραφή ως κείμενο',
  more: `${capital(neuter(kListed))} ακόμη`,
  close: 'Κλείσιμο',
  legendTitle: 'Έτη μετά το έτος αφετηρίας',
  impossible:
    '{1} ημερομηνία που δεν υπάρχει (30 και 31 Φεβρουαρίου, 31 Απριλίου, ' +
    'Ιουνίου, Σεπτεμβρίου και Νοεμβρίου)',
  driftTitle: 'Το Πάσχα μέσα στα έτη',
  driftHelp:
    'Κατακόρυφα η Γρηγοριανή ημερομηνία του Πάσχα· οριζόντια το Ιουλιανό έτος.',
  driftSpan: 'Έτη γύρω από το έτος',
  cycle532: 'Κύκλος 532 ετών',
  chartKey:
    `{1} Πάσχα {2} Πάσχα των Δυτικών ` +
    `(${dayText(22, 3)} έως ${dayText(25, 4)}, από το 1583) {3} το έτος`,
  driftNumbers: 'Οι αριθμοί του διαγράμματος',
  julianYears: 'Ιουλιανά έτη',
  earliestDate: 'Νωρίτερη ημερομηνία',
  latestDate: 'Αργότερη ημερομηνία',
  datesTitle: 'Πόσο συχνά κάθε ημερομηνία',
  datesSpan: 'Έτη μετρημένα από το έτος',
  datesJulianTitle: 'Οι ημερομηνίες του Πάσχα στο Ιουλιανό ημερολόγιο',
  datesGregorianTitle: 'Τα ίδια Πάσχα στο Γρηγοριανό ημερολόγιο',
  datesNumbers: 'Οι αριθμοί των διαγραμμάτων',
  date: 'Ημερομηνία',
  paschas: 'Πάσχα',
  churchYearTitle: 'Το εκκλησιαστικό έτος',
  key: 'Υπόμνημα',
  churchKeyHelp:
    'Η πολιτική ημερομηνία κάθε ημέρας και δίπλα της η Ιουλιανή (κατά το παλαιό ημερολόγιο)· αγγίξτε, κάντε ' +
    'κλικ ή πατήστε το πλήκτρο ↵ σε μια ημέρα για τις λεπτομέρειές της.',
  fastsTitle: 'Οι τέσσερις νηστείες',
  figuresTitle: 'Τα στοιχεία του Πασχαλίου για το έτος',
  from: 'Από',
  to: 'έως',
  quickChoices: 'Γρήγορες επιλογές',
  thisYear: 'Φέτος',
  nextRange: `Τα επόμενα ${neuter(kNextRangeYears)} έτη`,
  rangeHelp: `Γρηγοριανά έτη, το πολύ ${b.grouped(kMostRangeYears)}: τα αρχεία δίνουν κάθε ` +
    'Πάσχα που πέφτει μέσα σε αυτά.',
  yearsCsv: 'Λήψη των ετών ως CSV',
  churchCsv: 'Λήψη του εκκλησιαστικού έτους ως CSV',
  calendarHelp: `Οι εφαρμογές ημερολογίου δέχονται ημερομηνίες μόνο από το ` +
    `${kFirstCalendarYear} έως το ${kLastCalendarYear}, σε αρχεία το πολύ ` +
    `${String(kMostCalendarBytes / 1e6).replace('.', b.decimal)} MB: ένα αρχείο iCalendar περιέχει έως ` +
    `${kCalendarFileYears} έτη, και ένα μεγαλύτερο διάστημα δίνεται σε περισσότερα αρχεία.`,
  footer:
    'Η σελίδα εκτελεί τη διαδρομή του προγράμματος κονσόλας {1}, μεταγλωττισμένη σε ' +
    'WebAssembly· λειτουργεί και χωρίς σύνδεση. Ελεύθερο λογισμικό με την άδεια MIT.',
};

export default {
  dir: 'ltr',
  counted: { years: yearCount, days: dayCount },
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
    appWords: { newVersion: 'Μια νέα έκδοση της σελίδας είναι έτοιμη —', reload: 'Επαναφόρτωση' },
    // Odd addresses: the address's value the page does not know, and what it shows.
    addressWords: {
      view: (value, shown) => `Η προβολή «${value}» της διεύθυνσης δεν είναι γνωστή στη σελίδα· εμφανίζεται: ${shown}.`,
      language: (value, shown) => `Η γλώσσα «${value}» της διεύθυνσης δεν είναι γνωστή στη σελίδα· εμφανίζεται: ${shown}.`,
      church: (value, shown) => `Η Εκκλησία «${value}» της διεύθυνσης δεν είναι γνωστή στη σελίδα· εμφανίζεται: ${shown}.`,
      calendar: (value, shown) => `Το ημερολόγιο «${value}» της διεύθυνσης δεν είναι γνωστό στη σελίδα· εμφανίζεται: ${shown}.`,
    },
  },
};
