/*
 * Checks parsing, reading and writing of console text against scripted streams, which hand out
 * prepared reads and collect what is written. Tokens first go straight to parseInteger; then whole
 * inputs run through readInteger and skipLine, which share one input buffer, so what one call
 * leaves unread is what the next one finds. The write cases compare the bytes that reach the
 * stream, and the failure cases watch pendingIoError, which turns later operations into no-ops
 * while it is set. The closing property tests spell many values in several forms and read them
 * back.
 */
#include "console/text_io.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/scripted_streams.h"

namespace console {
namespace {

using testing_support::ScriptedRead;
using testing_support::ScriptedStreams;

// On a failing row value is only a filler 0, since the test compares it only when errorPosition is
// 0.
struct ParseCase {
  std::string token;
  int32_t value;
  int32_t errorPosition;
};

// Error positions count from 1 and include blanks, sign and prefix, so three spaces fail at 4, one
// past the end. The limit is tested after each digit: "2147483648" reaches 214748364 after nine
// digits, and the tenth makes 2147483648, over the limit of 2147483647, hence position 10. A sign
// before '$' or '%' negates the 32-bit pattern, so "-$FFFFFFFF" is 0 - 4294967295 modulo 2^32,
// which is 1.
const ParseCase kParseTable[] = {
    {"2000", 2000, 0},
    {"+2000", 2000, 0},
    {"-2000", -2000, 0},
    {"0", 0, 0},
    {"00000000000000000000002000", 2000, 0},
    {" \t 42", 42, 0},
    // Hexadecimal: '$', then leading zeros skipped, both cases of letters.
    {"$7D0", 2000, 0},
    {"$7d0", 2000, 0},
    {"$0000000000000000007D0", 2000, 0},
    {"$0", 0, 0},
    {"$000", 0, 0},
    {"-$1", -1, 0},
    {"$7FFFFFFF", INT32_MAX, 0},
    {"$80000000", INT32_MIN, 0},
    {"$FFFFFFFF", -1, 0},
    {"-$FFFFFFFF", 1, 0},
    {"$100000000", 0, 10},
    {"$FFFFFFFF0", 0, 10},
    {"$G", 0, 2},
    // A lone '$' is the token's last character and so is never skipped: it
    // stands as a digit, and no digit.
    {"$", 0, 1},
    {"-$", 0, 2},
    // Binary.
    {"%11111010000", 2000, 0},
    {"%0", 0, 0},
    {"%11111111111111111111111111111111", -1, 0},
    {"%100000000000000000000000000000000", 0, 34},
    {"%000000000000000000000000000000000000000001", 1, 0},
    {"%2", 0, 2},
    {"%", 0, 2},
    // Decimal limits on both sides.
    {"2147483647", INT32_MAX, 0},
    {"2147483648", 0, 10},
    {"-2147483648", INT32_MIN, 0},
    {"-2147483649", 0, 11},
    {"4294967296", 0, 10},
    {"99999999999999999999", 0, 10},
    // Errors at the first character that is no digit of the base.
    {"2000abc", 0, 5},
    {"12a", 0, 3},
    {"abc", 0, 1},
    {"+-5", 0, 2},
    {"--5", 0, 2},
    {"-", 0, 2},
    {"+", 0, 2},
    {"", 0, 1},
    {"   ", 0, 4},
};

TEST(ParseIntegerTest, TokensConvertOrFailAtTheirPosition) {
  for (const ParseCase& c : kParseTable) {
    SCOPED_TRACE("token \"" + c.token + "\"");
    const ParsedInteger parsed = parseInteger(c.token);
    EXPECT_EQ(parsed.errorPosition, c.errorPosition);
    if (c.errorPosition == 0) {
      EXPECT_EQ(parsed.value, c.value);
    }
  }
}

struct FailureCase {
  std::string token;
  ParseFailure failure;
  uint32_t base;
};

// A lone '%' and a lone '$' fail for different reasons: '%' is always stepped over, which leaves
// no digits, while '$' stays in place as the last character and is then refused as a digit. The
// base is already set by the prefix in both cases.
TEST(ParseIntegerTest, SaysWhyAndInWhichBaseItStopped) {
  const FailureCase cases[] = {
      {"2000", ParseFailure::kNone, 10},
      {"$7D0", ParseFailure::kNone, 16},
      {"%11111010000", ParseFailure::kNone, 2},
      {"2000abc", ParseFailure::kNotADigit, 10},
      {"$G", ParseFailure::kNotADigit, 16},
      {"$", ParseFailure::kNotADigit, 16},
      {"%2", ParseFailure::kNotADigit, 2},
      {"2147483648", ParseFailure::kTooLarge, 10},
      {"-2147483649", ParseFailure::kTooLarge, 10},
      {"$100000000", ParseFailure::kTooLarge, 16},
      {"%100000000000000000000000000000000", ParseFailure::kTooLarge, 2},
      {"-", ParseFailure::kNoDigits, 10},
      {"%", ParseFailure::kNoDigits, 2},
      {"", ParseFailure::kNoDigits, 10},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE("token \"" + c.token + "\"");
    const ParsedInteger parsed = parseInteger(c.token);
    EXPECT_EQ(parsed.failure, c.failure);
    // Position and reason must agree: both report a failure or neither does, as callers may test
    // either one.
    EXPECT_EQ(parsed.errorPosition != 0, c.failure != ParseFailure::kNone);
    EXPECT_EQ(parsed.base, c.base);
  }
}

// A console over scripted streams.
class TextIoTest : public ::testing::Test {
 protected:
  void script(std::vector<ScriptedRead> reads) {
    streams_.reads = std::move(reads);
  }
  // Must stay declared before console_, whose initializer uses it; members are constructed in
  // order of declaration.
  ScriptedStreams streams_;
  Console console_ = makeConsole(testing_support::byteStreamsOf(streams_));
};

// One input and what readInteger makes of it: the year returned and the number left in
// pendingIoError, which can be set even when a year came back.
struct ReadCase {
  const char* name;
  std::vector<ScriptedRead> reads;
  int32_t year;
  uint16_t error;
  // What the next readInteger, after skipLine, finds: -1 for nothing.
  int32_t nextYear;
};

// The rows aim at the buffer and token borders. With 254 spaces before "2000", the first 256-byte
// read ends after "20" and the token goes on in the next one. A read that fails before any token
// byte has its 21 overwritten by 106, because the empty token is judged last; one that fails after
// "2000" leaves the year valid and its own 5 on record.
const std::vector<ReadCase>& readTable() {
  static const std::vector<ReadCase> table = {
      {"plain line", {{"2000\n"}}, 2000, 0, -1},
      {"leading blanks and more words",
       {{"  2000 and further words\r\n7\n"}},
       2000,
       0,
       7},
      {"blank lines first",
       {{"\n\r\n \t\n"}, {"\n"}, {"  2000\n"}},
       2000,
       0,
       -1},
      {"a byte a read",
       testing_support::readsOfSingleBytes("\r\n  -2000 x y\r\n8\r\n"), -2000,
       0, 8},
      {"CR LF split across two reads", {{"2000\r"}, {"\n9\n"}}, 2000, 0, 9},
      {"CR alone ends the line", {{"2000 x\r9\n"}}, 2000, 0, 9},
      {"token split by a refill",
       {{std::string(254, ' ') + "2000 rest\n"}},
       2000,
       0,
       -1},
      {"token at the end of input", {{"  $7D0"}}, 2000, 0, -1},
      {"token capped at 255 bytes",
       {{std::string(255, '0') + "12\n"}},
       0,
       0,
       -1},
      {"token too long to be a number",
       {{std::string(300, '1') + "\n"}},
       0,
       kInvalidNumber,
       -1},
      {"no number", {{"2000abc\n"}}, 0, kInvalidNumber, -1},
      {"empty input", {}, 0, kInvalidNumber, -1},
      {"only blanks", {{" \n\t\r\n  "}}, 0, kInvalidNumber, -1},
      {"failed read: the empty token wins",
       {{"  "}, {"", 21}},
       0,
       kInvalidNumber,
       -1},
      {"failed read after a whole token: its number stays",
       {{"2000"}, {"", 5}},
       2000,
       5,
       -1},
  };
  return table;
}

TEST(TextIoReadTest, ReadIntegerThenSkipLine) {
  for (const ReadCase& c : readTable()) {
    SCOPED_TRACE(c.name);
    ScriptedStreams streams;
    streams.reads = c.reads;
    Console console = makeConsole(testing_support::byteStreamsOf(streams));
    EXPECT_EQ(readInteger(console), c.year);
    EXPECT_EQ(console.pendingIoError, c.error);
    // With an error pending skipLine would do nothing, so the checks on the rest of the line make
    // no sense for these rows.
    if (c.error != 0) {
      continue;
    }
    skipLine(console);
    ASSERT_EQ(console.pendingIoError, 0);
    if (c.nextYear >= 0) {
      EXPECT_EQ(readInteger(console), c.nextYear);
    } else {
      // Another readInteger would only record 106 here, so the row checks instead that every
      // scripted read has been used up.
      EXPECT_EQ(streams.nextRead, streams.reads.size())
          << "the line was not consumed whole";
    }
  }
}

TEST_F(TextIoTest, TheRestOfACappedTokenIsReadNext) {
  script({{std::string(255, '0') + "12\n"}});
  EXPECT_EQ(readInteger(console_), 0);
  EXPECT_EQ(readInteger(console_), 12);
  EXPECT_EQ(console_.pendingIoError, 0);
}

TEST_F(TextIoTest, ATokenEndsAfterItsTwoHundredFiftyFifthByte) {
  // Significant digits at bytes 254 to 257, so that a cap one byte shorter
  // or longer gives other numbers.
  script({{std::string(253, '0') + "1234\n"}});
  // Bytes 254 and 255 are '1' and '2', so the first token is 253 zeros and "12". A cap of 254
  // would give 1 and 234, a cap of 256 would give 123 and 4.
  EXPECT_EQ(readInteger(console_), 12);
  EXPECT_EQ(readInteger(console_), 34);
  EXPECT_EQ(console_.pendingIoError, 0);
}

TEST_F(TextIoTest, EachReadAsksForAWholeBufferOf256Bytes) {
  script({{std::string(600, 'x') + "\n"}});
  skipLine(console_);
  EXPECT_EQ(streams_.largestReadCapacity, 256);
  // 256, 256 and 89 bytes: each read filled the buffer it was given.
  EXPECT_EQ(streams_.readCalls, 3);
}

TEST_F(TextIoTest, SkipLineReturnsAtOnceAtTheEndOfInput) {
  skipLine(console_);
  EXPECT_EQ(console_.pendingIoError, 0);
  // The single read yields no bytes, and skipLine takes that as the end of input instead of trying
  // again.
  EXPECT_EQ(streams_.readCalls, 1);
}

TEST_F(TextIoTest, SkipLineDiscardsUpToTheLineEndOnly) {
  script({{"rest of line\n\nnext"}});
  skipLine(console_);
  // "rest of line" is 12 bytes and its LF the 13th. The second call then takes just the LF of the
  // empty line, and "next" stays unread.
  ASSERT_EQ(console_.inputPosition, 13);
  skipLine(console_);
  EXPECT_EQ(console_.inputPosition, 14);
}

TEST_F(TextIoTest, FailedReadInSkipLineKeepsItsNumber) {
  script({{"abc"}, {"", 5}});
  skipLine(console_);
  // Unlike readInteger, skipLine has no verdict of its own to put over the number from the failed
  // read.
  EXPECT_EQ(console_.pendingIoError, 5);
}

TEST_F(TextIoTest, PendingFailureStopsEveryOperation) {
  script({{"2000\n"}});
  // Set by hand while input is waiting, so that an operation which ignored the pending number
  // would show in the call counts below.
  console_.pendingIoError = 7;
  EXPECT_EQ(readInteger(console_), 0);
  skipLine(console_);
  writeText(console_, 6, "abc");
  writeChar(console_, 0, 'x');
  writeInteger(console_, 6, 2000);
  endLine(console_);
  EXPECT_EQ(console_.pendingIoError, 7);
  EXPECT_EQ(streams_.readCalls, 0);
  EXPECT_EQ(streams_.writeCalls, 0);
}

struct WriteCase {
  const char* name;
  std::function<void(Console&)> write;
  std::string expected;
};

// Widths up to 16 are built inside writeInteger, wider ones by writeField, hence the rows at 16
// and 17. At 300 the field no longer fits the 256-byte buffer: the 298 spaces before "ab" go out
// as 256 and 42, then the text follows in a third write.
const std::vector<WriteCase>& writeTable() {
  static const std::vector<WriteCase> table = {
      {"empty text in six", [](Console& c) { writeText(c, 6, ""); }, "      "},
      {"text alone", [](Console& c) { writeText(c, 0, "abc"); }, "abc"},
      {"text never cut", [](Console& c) { writeText(c, 2, "abcd"); }, "abcd"},
      {"text wider than a write", [](Console& c) { writeText(c, 300, "ab"); },
       std::string(298, ' ') + "ab"},
      {"char alone", [](Console& c) { writeChar(c, 0, ' '); }, " "},
      {"char in three", [](Console& c) { writeChar(c, 3, 'x'); }, "  x"},
      {"year in six", [](Console& c) { writeInteger(c, 6, 2000); }, "  2000"},
      {"seven digits in six", [](Console& c) { writeInteger(c, 6, 5879272); },
       "5879272"},
      {"negative in three", [](Console& c) { writeInteger(c, 3, -5); }, " -5"},
      {"zero", [](Console& c) { writeInteger(c, 0, 0); }, "0"},
      {"most negative", [](Console& c) { writeInteger(c, 0, INT32_MIN); },
       "-2147483648"},
      {"most positive in eleven",
       [](Console& c) { writeInteger(c, 11, INT32_MAX); }, " 2147483647"},
      // Both sides of the widest field built in one piece.
      {"most negative in sixteen",
       [](Console& c) { writeInteger(c, 16, INT32_MIN); }, "     -2147483648"},
      {"one in seventeen", [](Console& c) { writeInteger(c, 17, 1); },
       std::string(16, ' ') + "1"},
      {"negative in three hundred",
       [](Console& c) { writeInteger(c, 300, -42); },
       std::string(297, ' ') + "-42"},
      {"line end", [](Console& c) { endLine(c); }, "\r\n"},
  };
  return table;
}

TEST(TextIoWriteTest, FieldsAreRightAlignedAndWrittenWhole) {
  for (const WriteCase& c : writeTable()) {
    SCOPED_TRACE(c.name);
    ScriptedStreams streams;
    Console console = makeConsole(testing_support::byteStreamsOf(streams));
    c.write(console);
    EXPECT_EQ(streams.output, c.expected);
    EXPECT_EQ(console.pendingIoError, 0);
  }
}

TEST_F(TextIoTest, AFieldIsOneWrite) {
  writeInteger(console_, 6, 2000);
  endLine(console_);
  // One write for the padded number and one for the line end; padding sent separately would make
  // it three.
  EXPECT_EQ(streams_.writeCalls, 2);
}

TEST_F(TextIoTest, WriteAcceptedInPartIs101) {
  streams_.failingWrite = 1;
  streams_.acceptedOfFailingWrite = 3;
  writeInteger(console_, 6, 2000);
  EXPECT_EQ(console_.pendingIoError, kWriteFailed);
  // Three bytes of "  2000" were accepted. The remainder is not retried, and the next field never
  // reaches the stream, so the count stays at 1.
  EXPECT_EQ(streams_.output, "  2");
  writeInteger(console_, 6, 2001);
  EXPECT_EQ(streams_.writeCalls, 1);
}

TEST_F(TextIoTest, WriteFailedOutrightIs101NotTheSystemNumber) {
  streams_.failingWrite = 1;
  streams_.failingWriteError = 28;
  writeText(console_, 0, "abc");
  // Writes replace the system's number with 101, whereas a failed read records the number it was
  // given.
  EXPECT_EQ(console_.pendingIoError, kWriteFailed);
}

struct TokenRead {
  int32_t value;
  uint16_t error;
};

// The year read from one line holding the token, and the error recorded.
TokenRead readToken(const std::string& token) {
  ScriptedStreams streams;
  streams.reads = {{token + "\r\n"}};
  Console console = makeConsole(testing_support::byteStreamsOf(streams));
  const int32_t value = readInteger(console);
  return {value, console.pendingIoError};
}

std::string binaryForm(uint32_t bits) {
  std::string digits;
  // The loop body runs at least once, so 0 becomes "%0" and not a bare prefix, which would fail to
  // parse. Digits come lowest first and go in at the front: 6 gives "0", "10", then "110".
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + (bits & 1U)));
    bits >>= 1U;
  } while (bits != 0);
  return "%" + digits;
}

std::string hexForm(uint32_t bits, bool lowerCase) {
  constexpr const char* kUpper = "0123456789ABCDEF";
  constexpr const char* kLower = "0123456789abcdef";
  std::string digits;
  // Works as in binaryForm, four bits at a time: 2000 gives 0, then D, then 7, which makes "$7D0".
  do {
    digits.insert(digits.begin(), (lowerCase ? kLower : kUpper)[bits & 0xFU]);
    bits >>= 4U;
  } while (bits != 0);
  return "$" + digits;
}

TEST(ReadIntegerPropertyTest, EveryFormOfAValueReadsBackAsIt) {
  std::vector<int32_t> values = {0,
                                 1,
                                 -1,
                                 2000,
                                 INT32_MAX,
                                 INT32_MIN,
                                 INT32_MAX - 1,
                                 INT32_MIN + 1,
                                 65535,
                                 -65536};
  // A fixed seed: the same sample on every run.
  std::mt19937 random(20261215);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  std::uniform_int_distribution<int32_t> anyValue(INT32_MIN, INT32_MAX);
  for (int32_t i = 0; i < 20000; ++i) {
    values.push_back(anyValue(random));
  }
  for (const int32_t v : values) {
    const auto bits = static_cast<uint32_t>(v);
    // Only the decimal form carries a sign; the others spell the 32-bit pattern, so -1 is also
    // "$FFFFFFFF" and 32 ones after '%'. The longest token has 33 characters, far below the
    // 255-byte cap.
    for (const std::string& token :
         {std::to_string(v), hexForm(bits, false), hexForm(bits, true),
          binaryForm(bits), "$000" + hexForm(bits, false).substr(1)}) {
      const TokenRead read = readToken(token);
      ASSERT_EQ(read.error, 0) << token;
      ASSERT_EQ(read.value, v) << token;
    }
  }
}

TEST(ReadIntegerPropertyTest, OnePastEachLimitIs106) {
  // A minus sign moves only the decimal limit, from 2147483647 to 2147483648. In hexadecimal and
  // binary the limit is 4294967295 with or without it, so 2^32 fails in both forms.
  for (const std::string& token : std::vector<std::string>{
           "2147483648", "-2147483649", "$100000000", "-$100000000",
           "%1" + std::string(32, '0'), "-%1" + std::string(32, '0')}) {
    EXPECT_EQ(readToken(token).error, kInvalidNumber) << token;
  }
}

}  // namespace
}  // namespace console
