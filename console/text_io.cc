#include "console/text_io.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

#include "platform/byte_streams.h"

namespace console {
namespace {

// Fields up to this size go out in a single write.
constexpr int32_t kFieldBufferSize = 256;

bool isBlank(uint8_t byte) {
  return byte == '\t' || byte == '\n' || byte == '\r' || byte == ' ';
}

// Replaces the buffer's content with one system read. A failed read records
// its number and leaves the buffer empty, as at the end of input.
void refill(Console& console) {
  console.inputPosition = 0;
  console.inputEnd = 0;
  const platform::TransferResult got = console.streams.read(
      console.streams.context, console.input, kInputBufferSize);
  if (got.error != 0) {
    console.pendingIoError = got.error;
  } else if (got.bytes > 0) {
    console.inputEnd =
        got.bytes < kInputBufferSize ? got.bytes : kInputBufferSize;
  }
}

// Whether an unread byte is held, after one refill if none was.
bool haveByte(Console& console) {
  if (console.inputPosition == console.inputEnd) {
    refill(console);
  }
  return console.inputPosition < console.inputEnd;
}

// One system write of the bytes; anything short of all of them is 101.
void writeBytes(Console& console, const char* bytes, int32_t count) {
  if (console.pendingIoError != 0 || count <= 0) {
    return;
  }
  const platform::TransferResult put =
      console.streams.write(console.streams.context, bytes, count);
  if (put.error != 0 || put.bytes != count) {
    console.pendingIoError = kWriteFailed;
  }
}

// Writes content after enough spaces to fill `width`: one write for the
// whole field, unless it is wider than the field buffer.
void writeField(Console& console, int32_t width, std::string_view content) {
  if (console.pendingIoError != 0) {
    return;
  }
  const auto length = static_cast<int64_t>(content.size());
  int64_t padding = width > length ? width - length : 0;
  char field[kFieldBufferSize];
  if (padding + length <= kFieldBufferSize) {
    int32_t used = 0;
    for (; used < padding; ++used) {
      field[used] = ' ';
    }
    for (const char ch : content) {
      field[used++] = ch;
    }
    writeBytes(console, field, used);
    return;
  }
  std::fill(std::begin(field), std::end(field), ' ');
  while (padding > 0) {
    const int32_t chunk = padding < kFieldBufferSize
                              ? static_cast<int32_t>(padding)
                              : kFieldBufferSize;
    writeBytes(console, field, chunk);
    padding -= chunk;
  }
  writeBytes(console, content.data(), static_cast<int32_t>(length));
}

// The value of a digit in any base up to 16; 16 for anything else.
uint32_t digitValue(char ch) {
  if (ch >= '0' && ch <= '9') {
    return static_cast<uint32_t>(ch - '0');
  }
  if (ch >= 'A' && ch <= 'F') {
    return static_cast<uint32_t>(ch - 'A' + 10);
  }
  if (ch >= 'a' && ch <= 'f') {
    return static_cast<uint32_t>(ch - 'a' + 10);
  }
  return 16;
}

}  // namespace

Console makeConsole(const platform::ByteStreams& streams) {
  Console console{};
  console.streams = streams;
  return console;
}

ParsedInteger parseInteger(std::string_view token) noexcept {
  const auto length = static_cast<int32_t>(token.size());
  // The character at a 1-based position.
  const auto at = [token](int32_t position) {
    return token[static_cast<size_t>(position - 1)];
  };
  int32_t position = 1;
  while (position <= length && (at(position) == ' ' || at(position) == '\t')) {
    ++position;
  }
  bool negative = false;
  if (position <= length && (at(position) == '+' || at(position) == '-')) {
    negative = at(position) == '-';
    ++position;
  }
  uint32_t base = 10;
  const auto failure = [&position, &base](ParseFailure why) {
    return ParsedInteger{0, position, why, base};
  };
  if (position <= length && at(position) == '$') {
    base = 16;
    // The '$' and the zeros after it go, but never the token's last
    // character.
    if (position < length) {
      ++position;
    }
    while (position < length && at(position) == '0') {
      ++position;
    }
  } else if (position <= length && at(position) == '%') {
    base = 2;
    ++position;
  }
  if (position > length) {
    return failure(ParseFailure::kNoDigits);
  }
  uint64_t limit = 4294967295U;
  if (base == 10) {
    limit = negative ? 2147483648U : 2147483647U;
  }
  uint64_t magnitude = 0;  // [0, limit]
  for (; position <= length; ++position) {
    const uint32_t digit = digitValue(at(position));
    if (digit >= base) {
      return failure(ParseFailure::kNotADigit);
    }
    magnitude = magnitude * base + digit;
    if (magnitude > limit) {
      return failure(ParseFailure::kTooLarge);
    }
  }
  auto bits = static_cast<uint32_t>(magnitude);
  if (negative) {
    bits = 0U - bits;
  }
  return {static_cast<int32_t>(bits), 0, ParseFailure::kNone, base};
}

int32_t readInteger(Console& console) {
  if (console.pendingIoError != 0) {
    return 0;
  }
  char token[kMaxTokenLength];
  int32_t length = 0;
  bool more = haveByte(console);
  while (more && isBlank(console.input[console.inputPosition])) {
    ++console.inputPosition;
    more = haveByte(console);
  }
  while (more && !isBlank(console.input[console.inputPosition])) {
    token[length++] = static_cast<char>(console.input[console.inputPosition++]);
    if (length == kMaxTokenLength) {
      break;
    }
    more = haveByte(console);
  }
  const ParsedInteger parsed =
      parseInteger(std::string_view(token, static_cast<size_t>(length)));
  if (length == 0 || parsed.errorPosition != 0) {
    console.pendingIoError = kInvalidNumber;
    return 0;
  }
  return parsed.value;
}

void skipLine(Console& console) {
  if (console.pendingIoError != 0) {
    return;
  }
  while (haveByte(console)) {
    const uint8_t byte = console.input[console.inputPosition++];
    if (byte == '\n') {
      return;
    }
    if (byte == '\r') {
      if (haveByte(console) && console.input[console.inputPosition] == '\n') {
        ++console.inputPosition;
      }
      return;
    }
  }
}

void writeText(Console& console, int32_t width, std::string_view text) {
  writeField(console, width, text);
}

void writeChar(Console& console, int32_t width, char ch) {
  writeField(console, width, std::string_view(&ch, 1));
}

void writeInteger(Console& console, int32_t width, int32_t value) {
  char digits[11] = {};
  const int32_t length = formatDecimal(value, digits);
  // The table's fields, built with copies of fixed size: sixteen spaces,
  // then all eleven bytes of digits where the number ends at the field's
  // right edge.
  constexpr int32_t kSmallField = 16;
  if (width <= kSmallField) {
    char field[kSmallField + sizeof digits];
    std::memcpy(field, "                ", kSmallField);
    const int32_t start = width > length ? width - length : 0;  // [0, 15]
    std::memcpy(field + start, digits, sizeof digits);
    writeBytes(console, field, start + length);
    return;
  }
  writeField(console, width,
             std::string_view(digits, static_cast<size_t>(length)));
}

void endLine(Console& console) { writeBytes(console, "\r\n", 2); }

int32_t formatDecimal(int32_t value, char (&digits)[11]) noexcept {
  // Eleven characters hold every value, -2147483648 included, so the
  // conversion cannot run out of room.
  const std::to_chars_result result =
      std::to_chars(std::begin(digits), std::end(digits), value);
  return static_cast<int32_t>(result.ptr - std::begin(digits));
}

}  // namespace console
