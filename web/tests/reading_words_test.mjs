// The readings' references and the churches' names in every language the
// page speaks: each book reached in each language's form (one part, parts
// in one chapter and in two, a range into the next chapter, a single
// verse, no pericope's number), a reference that cannot be read given back
// as it came, the chapters' ends where a calendar cuts a range there, the
// numerals, each language naming every church and no two alike, and each
// language's words handing over its reading and its churches. No browser:
// the languages' words are bundled here as the build bundles them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, test } from 'node:test';

import { chapterVerses, greekNumeral, kBookCodes, parseReference, partsByChapter, roman } from '../src/lang/references.js';
import { englishReading, readingWords } from '../src/day/reading-words.js';
import { kChurches } from '../src/shared/church.js';
import { churchNameWords } from '../src/shared/words.js';
import { languagePack } from './language_pack.mjs';

const kEnglishChurches = churchNameWords.churches;

const here = path.dirname(fileURLToPath(import.meta.url));
const kCodes = ['ru', 'uk', 'sr', 'bg', 'ro', 'el', 'ka', 'ar'];
const books = Object.fromEntries(await Promise.all(kCodes.map(async (code) => [code, await import(`../src/lang/${code}-books.js`)])));
const readings = { en: englishReading, ...Object.fromEntries(kCodes.map((code) => [code, books[code].reading])) };

// The expected texts write a no-break space as "~".
const nb = (text) => text.replaceAll('~', '\u00a0');

// References in the machine form with their pericopes, and how each
// language writes them: every book once, the Sunday and feast readings of
// the calendars cited in the books' files among them.
const kReadings = [
  ['Matt 6:22-33', 18, {
    en: 'Matthew 6:22–33', ru: 'Мф., 18~зач., VI, 22–33', uk: 'Мф., 18~зач., VI, 22 – 33', sr: 'Мт. 6, 22–33 (зач.~18)',
    bg: 'Мат. 6:22-33', ro: 'Matei 6, 22-33', el: 'Ματθ. ϛʹ 22–33', ka: 'მთ. 18~დას. VI, 22-33', ar: 'مت 6: 22 – 33',
  }],
  ['Mark 16:9-20', 71, {
    en: 'Mark 16:9–20', ru: 'Мк., 71~зач., XVI, 9–20', uk: 'Мк., 71~зач., XVI, 9 – 20', sr: 'Мк. 16, 9–20 (зач.~71)',
    bg: 'Марк. 16:9-20', ro: 'Marcu 16, 9-20', el: 'Μάρκ. ιϛʹ 9–20', ka: 'მრ. 71~დას. XVI, 9-20', ar: 'مر 16: 9 – 20',
  }],
  // Parts in two chapters.
  ['Luke 10:38-42, 11:27-28', 54, {
    en: 'Luke 10:38–42, 11:27–28', ru: 'Лк., 54~зач., X, 38–42; XI, 27–28', uk: 'Лк., 54~зач., X, 38 – 42; XI, 27 – 28',
    sr: 'Лк. 10, 38–42; 11, 27–28 (зач.~54)', bg: 'Лук. 10:38-42; 11:27-28', ro: 'Luca 10, 38-42; 11, 27-28',
    el: 'Λουκ. ιʹ 38–42, ιαʹ 27–28', ka: 'ლკ. 54~დას. X, 38-42; XI, 27-28', ar: 'لو 10: 38 – 42، 11: 27 – 28',
  }],
  // A range into the next chapter: joined, or cut at the chapter's end.
  ['John 9:39-10:9', 35, {
    en: 'John 9:39–10:9', ru: 'Ин., 35~зач., IX, 39 – X, 9', uk: 'Ін., 35~зач., IX, 39 – X, 9',
    sr: 'Јн. 9, 39–41; 10, 1–9 (зач.~35)', bg: 'Иоан. 9:39-10:9', ro: 'Ioan 9, 39-41; 10, 1-9', el: 'Ιω. θʹ 39–ιʹ 9',
    ka: 'ინ. 35~დას. IX, 39 - X, 9', ar: 'يو 9: 39 – 10: 9',
  }],
  // Verses further on in the same chapter.
  ['Acts 11:19-26, 29-30', 28, {
    en: 'Acts 11:19–26, 29–30', ru: 'Деян., 28~зач., XI, 19–26, 29–30', uk: 'Діян., 28~зач., XI, 19 – 26, 29 – 30',
    sr: 'Дап. 11, 19–26, 29–30 (зач.~28)', bg: 'Деян. 11:19-26, 29-30', ro: 'Fapte 11, 19-26; 29-30',
    el: 'Πράξ. ιαʹ 19–26, 29–30', ka: 'საქ. 28~დას. XI, 19-26, 29-30', ar: 'أع 11: 19 – 26، 29 – 30',
  }],
  ['Rom 5:1-10', 88, {
    en: 'Romans 5:1–10', ru: 'Рим., 88~зач., V, 1–10', uk: 'Рим., 88~зач., V, 1 – 10', sr: 'Рим. 5, 1–10 (зач.~88)',
    bg: 'Рим. 5:1-10', ro: 'Romani 5, 1-10', el: 'Ρωμ. εʹ 1–10', ka: 'რომ. 88~დას. V, 1-10', ar: 'رو 5: 1 – 10',
  }],
  ['1 Cor 12:27-13:8', 153, {
    en: '1~Corinthians 12:27–13:8', ru: '1~Кор., 153~зач., XII, 27 – XIII, 8', uk: '1~Кор., 153~зач., XII, 27 – XIII, 8',
    sr: '1.~Кор. 12, 27–31; 13, 1–8 (зач.~153)', bg: '1~Кор. 12:27-13:8', ro: 'I~Corinteni 12, 27-31; 13, 1-8',
    el: 'Αʹ~Κορ. ιβʹ 27–ιγʹ 8', ka: '1~კორ. 153~დას. XII, 27 - XIII, 8', ar: '1 كو 12: 27 – 13: 8',
  }],
  ['2 Cor 11:31-12:9', 192, {
    en: '2~Corinthians 11:31–12:9', ru: '2~Кор., 192~зач., XI, 31 – XII, 9', uk: '2~Кор., 192~зач., XI, 31 – XII, 9',
    sr: '2.~Кор. 11, 31–33; 12, 1–9 (зач.~192)', bg: '2~Кор. 11:31-12:9', ro: 'II~Corinteni 11, 31-33; 12, 1-9',
    el: 'Βʹ~Κορ. ιαʹ 31–ιβʹ 9', ka: '2~კორ. 192~დას. XI, 31 - XII, 9', ar: '2 كو 11: 31 – 12: 9',
  }],
  ['Gal 5:22-6:2', 213, {
    en: 'Galatians 5:22–6:2', ru: 'Гал., 213~зач., V, 22 – VI, 2', uk: 'Гал., 213~зач., V, 22 – VI, 2',
    sr: 'Гал. 5, 22–26; 6, 1–2 (зач.~213)', bg: 'Гал. 5:22-6:2', ro: 'Galateni 5, 22-26; 6, 1-2', el: 'Γαλ. εʹ 22–ϛʹ 2',
    ka: 'გალ. 213~დას. V, 22 - VI, 2', ar: 'غل 5: 22 – 6: 2',
  }],
  ['Eph 6:10-17', 233, {
    en: 'Ephesians 6:10–17', ru: 'Еф., 233~зач., VI, 10–17', uk: 'Еф., 233~зач., VI, 10 – 17', sr: 'Еф. 6, 10–17 (зач.~233)',
    bg: 'Еф. 6:10-17', ro: 'Efeseni 6, 10-17', el: 'Εφ. ϛʹ 10–17', ka: 'ეფ. 233~დას. VI, 10-17', ar: 'أف 6: 10 – 17',
  }],
  ['Phil 2:5-11', 240, {
    en: 'Philippians 2:5–11', ru: 'Флп., 240~зач., II, 5–11', uk: 'Флп., 240~зач., II, 5 – 11', sr: 'Флп. 2, 5–11 (зач.~240)',
    bg: 'Филип. 2:5-11', ro: 'Filipeni 2, 5-11', el: 'Φιλιπ. βʹ 5–11', ka: 'ფლპ. 240~დას. II, 5-11', ar: 'في 2: 5 – 11',
  }],
  ['Col 1:12-18', 250, {
    en: 'Colossians 1:12–18', ru: 'Кол., 250~зач., I, 12–18', uk: 'Кол., 250~зач., I, 12 – 18', sr: 'Кол. 1, 12–18 (зач.~250)',
    bg: 'Кол. 1:12-18', ro: 'Coloseni 1, 12-18', el: 'Κολ. αʹ 12–18', ka: 'კოლ. 250~დას. I, 12-18', ar: 'كو 1: 12 – 18',
  }],
  ['1 Thess 4:13-17', 270, {
    en: '1~Thessalonians 4:13–17', ru: '1~Сол., 270~зач., IV, 13–17', uk: '1~Сол., 270~зач., IV, 13 – 17',
    sr: '1.~Сол. 4, 13–17 (зач.~270)', bg: '1~Сол. 4:13-17', ro: 'I~Tesaloniceni 4, 13-17', el: 'Αʹ~Θεσ. δʹ 13–17',
    ka: '1~თეს. 270~დას. IV, 13-17', ar: '1 تس 4: 13 – 17',
  }],
  // No pericope's number.
  ['2 Thess 2:1-12', 0, {
    en: '2~Thessalonians 2:1–12', ru: '2~Сол., II, 1–12', uk: '2~Сол., II, 1 – 12', sr: '2.~Сол. 2, 1–12',
    bg: '2~Сол. 2:1-12', ro: 'II~Tesaloniceni 2, 1-12', el: 'Βʹ~Θεσ. βʹ 1–12', ka: '2~თეს. II, 1-12', ar: '2 تس 2: 1 – 12',
  }],
  ['1 Tim 1:15-17', 282, {
    en: '1~Timothy 1:15–17', ru: '1~Тим., 282~зач., I, 15–17', uk: '1~Тим., 282~зач., I, 15 – 17',
    sr: '1.~Тим. 1, 15–17 (зач.~282)', bg: '1~Тим. 1:15-17', ro: 'I~Timotei 1, 15-17', el: 'Αʹ~Τιμ. αʹ 15–17',
    ka: '1~ტიმ. 282~დას. I, 15-17', ar: '1 تي 1: 15 – 17',
  }],
  ['2 Tim 4:5-8', 298, {
    en: '2~Timothy 4:5–8', ru: '2~Тим., 298~зач., IV, 5–8', uk: '2~Тим., 298~зач., IV, 5 – 8', sr: '2.~Тим. 4, 5–8 (зач.~298)',
    bg: '2~Тим. 4:5-8', ro: 'II~Timotei 4, 5-8', el: 'Βʹ~Τιμ. δʹ 5–8', ka: '2~ტიმ. 298~დას. IV, 5-8', ar: '2 تي 4: 5 – 8',
  }],
  ['Titus 2:11-14, 3:4-7', 302, {
    en: 'Titus 2:11–14, 3:4–7', ru: 'Тит., 302~зач., II, 11–14; III, 4–7', uk: 'Тит., 302~зач., II, 11 – 14; III, 4 – 7',
    sr: 'Тит. 2, 11–14; 3, 4–7 (зач.~302)', bg: 'Тит. 2:11-14; 3:4-7', ro: 'Tit 2, 11-14; 3, 4-7',
    el: 'Τίτ. βʹ 11–14, γʹ 4–7', ka: 'ტიტ. 302~დას. II, 11-14; III, 4-7', ar: 'تي 2: 11 – 14، 3: 4 – 7',
  }],
  ['Phlm 1:1-25', 0, {
    en: 'Philemon 1:1–25', ru: 'Флм., I, 1–25', uk: 'Флм., I, 1 – 25', sr: 'Флм. 1, 1–25', bg: 'Филим. 1:1-25',
    ro: 'Filimon 1, 1-25', el: 'Φιλήμ. αʹ 1–25', ka: 'ფლმ. I, 1-25', ar: 'فل 1: 1 – 25',
  }],
  ['Heb 11:33-12:2', 330, {
    en: 'Hebrews 11:33–12:2', ru: 'Евр., 330~зач., XI, 33 – XII, 2', uk: 'Євр., 330~зач., XI, 33 – XII, 2',
    sr: 'Јевр. 11, 33–40; 12, 1–2 (зач.~330)', bg: 'Евр. 11:33-12:2', ro: 'Evrei 11, 33-40; 12, 1-2',
    el: 'Εβρ. ιαʹ 33–ιβʹ 2', ka: 'ებრ. 330~დას. XI, 33 - XII, 2', ar: 'عب 11: 33 – 12: 2',
  }],
  ['Jas 5:10-20', 57, {
    en: 'James 5:10–20', ru: 'Иак., 57~зач., V, 10–20', uk: 'Як., 57~зач., V, 10 – 20', sr: 'Јак. 5, 10–20 (зач.~57)',
    bg: 'Иак. 5:10-20', ro: 'Iacov 5, 10-20', el: 'Ιακ. εʹ 10–20', ka: 'იაკ. 57~დას. V, 10-20', ar: 'يع 5: 10 – 20',
  }],
  ['1 Pet 2:21-3:9', 58, {
    en: '1~Peter 2:21–3:9', ru: '1~Пет., 58~зач., II, 21 – III, 9', uk: '1~Пет., 58~зач., II, 21 – III, 9',
    sr: '1.~Пет. 2, 21–25; 3, 1–9 (зач.~58)', bg: '1~Петр. 2:21-3:9', ro: 'I~Petru 2, 21-25; 3, 1-9',
    el: 'Αʹ~Πέτρ. βʹ 21–γʹ 9', ka: '1~პეტ. 58~დას. II, 21 - III, 9', ar: '1 بط 2: 21 – 3: 9',
  }],
  ['2 Pet 1:10-19', 65, {
    en: '2~Peter 1:10–19', ru: '2~Пет., 65~зач., I, 10–19', uk: '2~Пет., 65~зач., I, 10 – 19', sr: '2.~Пет. 1, 10–19 (зач.~65)',
    bg: '2~Петр. 1:10-19', ro: 'II~Petru 1, 10-19', el: 'Βʹ~Πέτρ. αʹ 10–19', ka: '2~პეტ. 65~დას. I, 10-19',
    ar: '2 بط 1: 10 – 19',
  }],
  ['1 John 1:1-7', 68, {
    en: '1~John 1:1–7', ru: '1~Ин., 68~зач., I, 1–7', uk: '1~Ін., 68~зач., I, 1 – 7', sr: '1.~Јн. 1, 1–7 (зач.~68)',
    bg: '1~Иоан. 1:1-7', ro: 'I~Ioan 1, 1-7', el: 'Αʹ~Ιω. αʹ 1–7', ka: '1~ინ. 68~დას. I, 1-7', ar: '1 يو 1: 1 – 7',
  }],
  ['2 John 1:1-13', 75, {
    en: '2~John 1:1–13', ru: '2~Ин., 75~зач., I, 1–13', uk: '2~Ін., 75~зач., I, 1 – 13', sr: '2.~Јн. 1, 1–13 (зач.~75)',
    bg: '2~Иоан. 1:1-13', ro: 'II~Ioan 1, 1-13', el: 'Βʹ~Ιω. αʹ 1–13', ka: '2~ინ. 75~დას. I, 1-13', ar: '2 يو 1: 1 – 13',
  }],
  ['3 John 1:1-14', 76, {
    en: '3~John 1:1–14', ru: '3~Ин., 76~зач., I, 1–14', uk: '3~Ін., 76~зач., I, 1 – 14', sr: '3.~Јн. 1, 1–14 (зач.~76)',
    bg: '3~Иоан. 1:1-14', ro: 'III~Ioan 1, 1-14', el: 'Γʹ~Ιω. αʹ 1–14', ka: '3~ინ. 76~დას. I, 1-14', ar: '3 يو 1: 1 – 14',
  }],
  ['Jude 1:1-10', 77, {
    en: 'Jude 1:1–10', ru: 'Иуд., 77~зач., I, 1–10', uk: 'Юд., 77~зач., I, 1 – 10', sr: 'Јуд. 1, 1–10 (зач.~77)',
    bg: 'Иуд. 1:1-10', ro: 'Iuda 1, 1-10', el: 'Ιούδ. αʹ 1–10', ka: 'იუდ. 77~დას. I, 1-10', ar: 'يه 1: 1 – 10',
  }],
  // A single verse.
  ['Luke 2:20', 0, {
    en: 'Luke 2:20', ru: 'Лк., II, 20', uk: 'Лк., II, 20', sr: 'Лк. 2, 20', bg: 'Лук. 2:20', ro: 'Luca 2, 20',
    el: 'Λουκ. βʹ 20', ka: 'ლკ. II, 20', ar: 'لو 2: 20',
  }],
  ['Luke 2:20-21, 40-52', 6, {
    en: 'Luke 2:20–21, 40–52', ru: 'Лк., 6~зач., II, 20–21, 40–52', uk: 'Лк., 6~зач., II, 20 – 21, 40 – 52',
    sr: 'Лк. 2, 20–21, 40–52 (зач.~6)', bg: 'Лук. 2:20-21, 40-52', ro: 'Luca 2, 20-21; 40-52', el: 'Λουκ. βʹ 20–21, 40–52',
    ka: 'ლკ. 6~დას. II, 20-21, 40-52', ar: 'لو 2: 20 – 21، 40 – 52',
  }],
  // Verses further on in a chapter, then another chapter.
  ['Matt 10:32-33, 37-38, 19:27-30', 38, {
    en: 'Matthew 10:32–33, 37–38, 19:27–30', ru: 'Мф., 38~зач., X, 32–33, 37–38; XIX, 27–30',
    uk: 'Мф., 38~зач., X, 32 – 33, 37 – 38; XIX, 27 – 30', sr: 'Мт. 10, 32–33, 37–38; 19, 27–30 (зач.~38)',
    bg: 'Мат. 10:32-33, 37-38; 19:27-30', ro: 'Matei 10, 32-33; 37-38; 19, 27-30',
    el: 'Ματθ. ιʹ 32–33, 37–38, ιθʹ 27–30', ka: 'მთ. 38~დას. X, 32-33, 37-38; XIX, 27-30',
    ar: 'مت 10: 32 – 33، 37 – 38، 19: 27 – 30',
  }],
  // A range into the next chapter's first verse alone.
  ['Mark 8:34-9:1', 37, {
    en: 'Mark 8:34–9:1', ru: 'Мк., 37~зач., VIII, 34 – IX, 1', uk: 'Мк., 37~зач., VIII, 34 – IX, 1',
    sr: 'Мк. 8, 34–38; 9, 1 (зач.~37)', bg: 'Марк. 8:34-9:1', ro: 'Marcu 8, 34-38; 9, 1', el: 'Μάρκ. ηʹ 34–θʹ 1',
    ka: 'მრ. 37~დას. VIII, 34 - IX, 1', ar: 'مر 8: 34 – 9: 1',
  }],
];

describe('the readings\' references', () => {
  test('each language writes each reading in its calendars\' form', () => {
    for (const [reference, zachalo, texts] of kReadings) {
      assert.deepEqual(Object.keys(texts), Object.keys(readings), reference);
      for (const [code, expected] of Object.entries(texts)) {
        assert.equal(readings[code](reference, zachalo), nb(expected), `${code}: ${reference}`);
      }
    }
  });

  test('the table reaches every book, and each language names every book its own way', () => {
    const reached = new Set(kReadings.map(([reference]) => parseReference(reference).book));
    assert.deepEqual([...reached].sort(), [...kBookCodes].sort());
    for (const [code, reading] of Object.entries(readings)) {
      const names = kBookCodes.map((book) => reading(`${book} 1:1`, 0));
      assert.equal(new Set(names).size, kBookCodes.length, `${code}: ${names.join(' | ')}`);
      for (const [i, name] of names.entries()) {
        assert.ok(!name.startsWith(`${kBookCodes[i]} `) || code === 'en', `${code} names ${kBookCodes[i]} by its code`);
      }
    }
  });

  test('a reference that cannot be read comes back as it came, in every language', () => {
    const kUnreadable = [
      '', 'Rom', 'Rom 5', 'Rev 1:1-8', 'Romans 5:1-10', 'Rom 5:10-1', 'Rom 6:1-5:2', 'Rom 0:1-2', 'Rom 5:0',
      'Rom 5:1-10,11', 'Rom 5:1-2-3', 'Rom 5:1-10, ', 'Rom a:1', 'Rom 5:1–10', '29-30',
    ];
    for (const reference of kUnreadable) {
      assert.equal(parseReference(reference), null, reference);
      for (const [code, reading] of Object.entries(readings)) {
        assert.equal(reading(reference, 7), reference, `${code}: ${reference}`);
      }
    }
  });

  test('the references are read into their parts', () => {
    const kParts = [
      ['Luke 2:20', 'Luke', [[2, 20, 2, 20]]],
      ['1 John 1:1-7', '1 John', [[1, 1, 1, 7]]],
      ['John 9:39-10:9', 'John', [[9, 39, 10, 9]]],
      ['Acts 11:19-26, 29-30', 'Acts', [[11, 19, 11, 26], [11, 29, 11, 30]]],
      ['Matt 10:32-33, 37-38, 19:27-30', 'Matt', [[10, 32, 10, 33], [10, 37, 10, 38], [19, 27, 19, 30]]],
      ['Heb 7:26-8:2, 13:7-16', 'Heb', [[7, 26, 8, 2], [13, 7, 13, 16]]],
      ['Mark 8:34-9:1, 5', 'Mark', [[8, 34, 9, 1], [9, 5, 9, 5]]],
    ];
    for (const [reference, book, parts] of kParts) {
      assert.deepEqual(parseReference(reference), {
        book,
        parts: parts.map(([chapter, verse, endChapter, endVerse]) => ({ chapter, verse, endChapter, endVerse })),
      }, reference);
    }
  });

  test('each chapter\'s verses add up to its book\'s printed count, and no book reaches past its last chapter', () => {
    // The books' verses in the King James Version's numbering.
    const kBookVerses = {
      'Matt': 1071, 'Mark': 678, 'Luke': 1151, 'John': 879, 'Acts': 1007, 'Rom': 433, '1 Cor': 437, '2 Cor': 257,
      'Gal': 149, 'Eph': 155, 'Phil': 104, 'Col': 95, '1 Thess': 89, '2 Thess': 47, '1 Tim': 113, '2 Tim': 83,
      'Titus': 46, 'Phlm': 25, 'Heb': 303, 'Jas': 108, '1 Pet': 105, '2 Pet': 61, '1 John': 105, '2 John': 13,
      '3 John': 14, 'Jude': 25,
    };
    const kBookChapters = {
      'Matt': 28, 'Mark': 16, 'Luke': 24, 'John': 21, 'Acts': 28, 'Rom': 16, '1 Cor': 16, '2 Cor': 13, 'Gal': 6,
      'Eph': 6, 'Phil': 4, 'Col': 4, '1 Thess': 5, '2 Thess': 3, '1 Tim': 6, '2 Tim': 4, 'Titus': 3, 'Phlm': 1,
      'Heb': 13, 'Jas': 5, '1 Pet': 5, '2 Pet': 3, '1 John': 5, '2 John': 1, '3 John': 1, 'Jude': 1,
    };
    for (const book of kBookCodes) {
      let verses = 0;
      for (let chapter = 1; chapter <= kBookChapters[book]; chapter += 1) {
        assert.ok(chapterVerses(book, chapter) >= 8, `${book} ${chapter}`);
        verses += chapterVerses(book, chapter);
      }
      assert.equal(verses, kBookVerses[book], book);
      assert.equal(chapterVerses(book, kBookChapters[book] + 1), 0, book);
    }
  });

  test('a range is cut at every chapter\'s end it crosses, in every book', () => {
    for (const book of kBookCodes) {
      for (let chapter = 1; chapterVerses(book, chapter + 1) > 0; chapter += 1) {
        const last = chapterVerses(book, chapter);
        assert.deepEqual(partsByChapter(book, parseReference(`${book} ${chapter}:${last}-${chapter + 1}:1`).parts), [
          { chapter, verse: last, endChapter: chapter, endVerse: last },
          { chapter: chapter + 1, verse: 1, endChapter: chapter + 1, endVerse: 1 },
        ], `${book} ${chapter}`);
      }
    }
    // Across three chapters: the middle one whole.
    assert.equal(books.ro.reading('Acts 1:20-3:2', 0), 'Fapte 1, 20-26; 2, 1-47; 3, 1-2');
    assert.equal(books.sr.reading('Acts 1:20-3:2', 1), nb('Дап. 1, 20–26; 2, 1–47; 3, 1–2 (зач.~1)'));
    assert.equal(books.ru.reading('Acts 1:20-3:2', 1), nb('Деян., 1~зач., I, 20 – III, 2'));
  });

  test('the chapters\' numerals', () => {
    const kRoman = [[1, 'I'], [4, 'IV'], [6, 'VI'], [9, 'IX'], [14, 'XIV'], [19, 'XIX'], [24, 'XXIV'], [28, 'XXVIII'],
      [40, 'XL'], [49, 'XLIX'], [90, 'XC'], [1999, 'MCMXCIX']];
    for (const [n, numeral] of kRoman) {
      assert.equal(roman(n), numeral, String(n));
    }
    const kGreek = [[1, 'αʹ'], [6, 'ϛʹ'], [9, 'θʹ'], [10, 'ιʹ'], [11, 'ιαʹ'], [16, 'ιϛʹ'], [20, 'κʹ'], [28, 'κηʹ'],
      [90, 'ϟʹ'], [99, 'ϟθʹ']];
    for (const [n, numeral] of kGreek) {
      assert.equal(greekNumeral(n), numeral, String(n));
    }
  });
});

describe('the churches\' names', () => {
  const churches = { en: kEnglishChurches, ...Object.fromEntries(kCodes.map((code) => [code, books[code].churches])) };

  test('every language names every church, no two alike and none left in English', () => {
    const kChurchCodes = kChurches;
    for (const [code, names] of Object.entries(churches)) {
      assert.deepEqual(Object.keys(names), kChurchCodes, code);
      const texts = Object.values(names);
      assert.ok(texts.every((text) => text.trim() !== '' && text.trim() === text), code);
      assert.equal(new Set(texts).size, texts.length, `${code}: two churches alike`);
      if (code !== 'en') {
        assert.deepEqual(texts.filter((text) => Object.values(kEnglishChurches).includes(text)), [], code);
      }
    }
  });

  test('the Old Calendar is named as the page\'s markup names it before the churches are listed', () => {
    const page = fs.readFileSync(path.join(here, '../index.html'), 'utf8');
    assert.ok(page.includes(`<option value="old" data-words="oldCalendar">${kEnglishChurches.old}</option>`));
    assert.equal(readingWords.reading, englishReading);
  });
});

describe('each language\'s words', () => {
  test('hand over its readings and its churches', async () => {
    for (const code of kCodes) {
      const words = (await languagePack(code)).words;
      assert.deepEqual(words.churchNameWords, { churches: books[code].churches }, code);
      assert.deepEqual(Object.keys(words.readingWords), ['reading'], code);
      for (const [reference, zachalo, texts] of kReadings) {
        assert.equal(words.readingWords.reading(reference, zachalo), nb(texts[code]), `${code}: ${reference}`);
      }
    }
  });
});
