// basE91: bytes as text of 91 printable ASCII characters, 13 or 14 bits to
// two characters, some 23 % longer than the bytes where base64 is 33 %. The
// module travels inside the script as this text. No quote of its own (')
// and no backslash is among the characters, so the text stands in a
// JavaScript string as it is.
const kAlphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&()*+,./:;<=>?@[]^_`{|}~"';

// The text of some bytes (the build's side).
export function base91Text(bytes) {
  let text = '';
  let bits = 0;   // the bits not yet written, lowest first
  let count = 0;  // how many: [0, 21]
  for (const byte of bytes) {
    bits |= byte << count;
    count += 8;
    if (count > 13) {
      // 13 bits where they make a value above 88, else 14: two characters
      // of 91 hold either.
      let value = bits & 8191;
      if (value > 88) {
        bits >>= 13;
        count -= 13;
      } else {
        value = bits & 16383;
        bits >>= 14;
        count -= 14;
      }
      text += kAlphabet[value % 91] + kAlphabet[Math.floor(value / 91)];
    }
  }
  if (count > 0) {
    text += kAlphabet[bits % 91];
    if (count > 7 || bits > 90) {
      text += kAlphabet[Math.floor(bits / 91)];
    }
  }
  return text;
}

// The bytes of a text (the page's side).
export function base91Bytes(text) {
  // Each character's digit by its code: a look-up, not a search.
  const digits = new Uint8Array(128);
  for (let i = 0; i < kAlphabet.length; i += 1) {
    digits[kAlphabet.charCodeAt(i)] = i;
  }
  const bytes = new Uint8Array(text.length);  // more than enough
  let length = 0;
  let value = -1;  // the first character of a pair, or -1
  let bits = 0;
  let count = 0;
  for (let i = 0; i < text.length; i += 1) {
    const digit = digits[text.charCodeAt(i)];
    if (value < 0) {
      value = digit;
      continue;
    }
    value += digit * 91;
    bits |= value << count;
    count += (value & 8191) > 88 ? 13 : 14;
    do {
      bytes[length] = bits & 255;
      length += 1;
      bits >>= 8;
      count -= 8;
    } while (count > 7);
    value = -1;
  }
  if (value >= 0) {
    bytes[length] = (bits | (value << count)) & 255;
    length += 1;
  }
  return bytes.subarray(0, length);
}
