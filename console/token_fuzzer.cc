// Feeds arbitrary bytes as standard input to the reading of the year and the
// discard of the rest of its line. The first byte sets how many bytes each
// system read gives; the rest is the input. Whatever the bytes, the reading
// ends in a year or in error 106, and a year read is the one the token
// spells, as decoded here by a separate, slow route.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/text_io.h"
#include "tests/scripted_streams.h"

namespace {

bool isBlank(char ch) {
  return ch == '\t' || ch == '\n' || ch == '\r' || ch == ' ';
}

// The token's value, or false when it spells no 32-bit number: digits as a
// string, leading zeros dropped, compared with the limit as text.
bool slowDecode(const std::string& token, int64_t& value) {
  size_t at = 0;
  bool negative = false;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
    negative = token[at] == '-';
    ++at;
  }
  int base = 10;
  std::string digits = token.substr(at);
  if (!digits.empty() && digits[0] == '$' && digits.size() > 1) {
    base = 16;
    digits.erase(0, 1);
  } else if (!digits.empty() && digits[0] == '%') {
    base = 2;
    digits.erase(0, 1);
  }
  if (digits.empty()) {
    return false;
  }
  const std::string valid = base == 16  ? "0123456789ABCDEFabcdef"
                            : base == 2 ? "01"
                                        : "0123456789";
  if (digits.find_first_not_of(valid) != std::string::npos) {
    return false;
  }
  const size_t firstNonZero = digits.find_first_not_of('0');
  digits =
      firstNonZero == std::string::npos ? "0" : digits.substr(firstNonZero);
  const std::string limit = base == 16  ? "ffffffff"
                            : base == 2 ? std::string(32, '1')
                            : negative  ? "2147483648"
                                        : "2147483647";
  std::string lower = digits;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char ch) {
    return ch >= 'A' && ch <= 'F' ? static_cast<char>(ch - 'A' + 'a') : ch;
  });
  if (lower.size() > limit.size() ||
      (lower.size() == limit.size() && lower > limit)) {
    return false;
  }
  const auto magnitude =
      static_cast<int64_t>(std::strtoull(lower.c_str(), nullptr, base));
  // As a 32-bit two's-complement pattern.
  value = static_cast<int32_t>(
      static_cast<uint32_t>(negative ? -magnitude : magnitude));
  return true;
}

}  // namespace

// The entry point libFuzzer calls, by its fixed name.
extern "C" int LLVMFuzzerTestOneInput(  // NOLINT(readability-identifier-naming)
    const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  const size_t chunk = static_cast<size_t>(data[0]) + 1;
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);

  testing_support::ScriptedStreams streams;
  for (size_t at = 0; at < input.size(); at += chunk) {
    streams.reads.push_back({input.substr(at, chunk)});
  }
  console::Console console =
      console::makeConsole(testing_support::byteStreamsOf(streams));
  const int32_t year = console::readInteger(console);
  if (console.pendingIoError != 0 &&
      console.pendingIoError != console::kInvalidNumber) {
    std::abort();
  }
  // The token as the rules cut it, found here without the reader.
  const size_t start = input.find_first_not_of("\t\n\r ");
  std::string token;
  size_t end = input.size();
  if (start != std::string::npos) {
    end = start;
    while (end < input.size() && !isBlank(input[end]) &&
           end - start < static_cast<size_t>(console::kMaxTokenLength)) {
      ++end;
    }
    token = input.substr(start, end - start);
  }
  int64_t expected = 0;
  const bool valid = !token.empty() && slowDecode(token, expected);
  if (valid != (console.pendingIoError == 0)) {
    std::abort();
  }
  if (!valid) {
    return 0;
  }
  if (year != expected) {
    std::abort();
  }
  // The rest of the line goes, its end included, and nothing after it.
  console::skipLine(console);
  size_t lineEnd = input.find_first_of("\r\n", end);
  if (lineEnd != std::string::npos) {
    lineEnd += input.compare(lineEnd, 2, "\r\n") == 0 ? 2 : 1;
  } else {
    lineEnd = input.size();
  }
  size_t undelivered = 0;
  for (size_t read = streams.nextRead; read < streams.reads.size(); ++read) {
    undelivered += streams.reads[read].bytes.size();
  }
  const auto unread =
      static_cast<size_t>(console.inputEnd - console.inputPosition);
  if (input.size() - undelivered - unread != lineEnd) {
    std::abort();
  }
  return 0;
}
