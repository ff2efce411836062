// Reading the year field as the console reads the year's line: blanks
// skipped, then one token, converted by the console's own conversion in
// the module.
import { yearWords } from './words.js';

// Blank bytes end a year token, as on the console: TAB, LF, CR, space.
const kToken = /^[\t\n\r ]*([^\t\n\r ]*)/;
// Digits grouped by separators, as years are written for reading
// ("5,835,142", "-2.000"), which the console does not read.
const kSeparated = /^[+-]?\d{1,3}([,.'’_]\d{3})+$/;
const encoder = new TextEncoder();

// The character of a string that holds the UTF-8 byte at a 1-based position.
function characterAtByte(text, position) {
  let bytes = 0;
  for (const ch of text) {
    bytes += encoder.encode(ch).length;
    if (bytes >= position) {
      return ch;
    }
  }
  return '';
}

// A field's text as a whole number, read as the console reads a year:
// { value } or { error } in words.
export function readNumber(bridge, text) {
  const token = kToken.exec(text)[1];
  if (token === '') {
    return { error: yearWords.empty };
  }
  const { value, errorPosition, failure, base } = bridge.parse(token);
  const quoted = `“${token}”`;
  if (failure === bridge.failure.noDigits) {
    return { error: yearWords.noDigits(quoted) };
  }
  if (failure === bridge.failure.notADigit) {
    const error = yearWords.notADigit(quoted, errorPosition, characterAtByte(token, errorPosition), base);
    return { error: kSeparated.test(token) ? error + yearWords.separated(token.replace(/[^+\d-]/g, '')) : error };
  }
  if (failure === bridge.failure.tooLarge) {
    return { error: yearWords.tooLarge(quoted, errorPosition) };
  }
  return { value };
}

// The field's text as a year whose Paschas the page lists (the table's
// start years are fewer: its view says so): { year } or { error } in words.
export function readYear(bridge, text) {
  const { value, error } = readNumber(bridge, text);
  if (error !== undefined) {
    return { error };
  }
  if (value < bridge.firstPaschaYear || value > bridge.lastPaschaYear) {
    return { error: yearWords.outside(value, bridge.firstPaschaYear, bridge.lastPaschaYear) };
  }
  return { year: value };
}
