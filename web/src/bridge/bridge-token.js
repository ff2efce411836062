// The year reader's part of the bridge, which the first script carries: the
// console's conversion of a token, and why one did not convert.
import { readRecords, take } from './bridge-records.js';

export function tokenBridge({ exports, memory, layout }) {
  const parsedFields = ['value', 'errorPosition', 'failure', 'base'];
  const parsedToken = take(layout, 'ParsedToken', ['size', ...parsedFields]);
  const failure = take(layout, 'ParseFailure', ['none', 'noDigits', 'notADigit', 'tooLarge']);
  const tokenCapacity = exports.tokenCapacity();
  const encoder = new TextEncoder();
  return {
    // Why a token did not convert, by name, as the module numbers it.
    failure,
    // The console's conversion of a token, of at most the module's capacity
    // of its UTF-8: { value, errorPosition, failure, base }.
    parse(token) {
      const bytes = encoder.encode(token).subarray(0, tokenCapacity);
      new Uint8Array(memory.buffer, exports.tokenBuffer(), tokenCapacity).set(bytes);
      return readRecords(memory, exports.parseToken(bytes.length), 1, parsedToken, parsedFields)[0];
    },
  };
}
