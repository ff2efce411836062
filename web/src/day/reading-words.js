// The words of the day's readings: each reading's
// reference as the English calendars print it ("Romans 5:1–10", "Luke
// 10:38–42, 11:27–28", "John 9:39–10:9": the books' full names as the
// Orthodox Church in America's calendar and the Orthodox Study Bible give
// them, an en dash in a range), and each church by its name. The pericope's
// number is left out, as the English calendars leave it. The churches'
// names are the first script's (words.js), for the choice of church.
import { formReading } from '../lang/references.js';
import { adoptWords } from '../shared/language.js';

// A no-break space: between a book's number and its name.
const nb = '\u00a0';

// The books by their codes.
const kBooks = {
  'Matt': 'Matthew',
  'Mark': 'Mark',
  'Luke': 'Luke',
  'John': 'John',
  'Acts': 'Acts',
  'Rom': 'Romans',
  '1 Cor': `1${nb}Corinthians`,
  '2 Cor': `2${nb}Corinthians`,
  'Gal': 'Galatians',
  'Eph': 'Ephesians',
  'Phil': 'Philippians',
  'Col': 'Colossians',
  '1 Thess': `1${nb}Thessalonians`,
  '2 Thess': `2${nb}Thessalonians`,
  '1 Tim': `1${nb}Timothy`,
  '2 Tim': `2${nb}Timothy`,
  'Titus': 'Titus',
  'Phlm': 'Philemon',
  'Heb': 'Hebrews',
  'Jas': 'James',
  '1 Pet': `1${nb}Peter`,
  '2 Pet': `2${nb}Peter`,
  '1 John': `1${nb}John`,
  '2 John': `2${nb}John`,
  '3 John': `3${nb}John`,
  'Jude': 'Jude',
};

const kForm = {
  books: kBooks,
  chapter: String,
  at: ':',
  dash: '–',
  across: '–',
  next: ', ',
  same: ', ',
  whole: (book, zachalo, passage) => `${book} ${passage}`,
};

// A reading's reference in English: "Romans 5:1–10".
export function englishReading(reference, zachalo) {
  return formReading(reference, zachalo, kForm);
}

export const readingWords = {
  // A reading by its reference in the machine form ("Rom 5:1-10") and its
  // pericope's number (0 when unknown).
  reading: englishReading,
};

adoptWords({ readingWords });
