// The console's text operations: the year read off standard input, the rest
// of a line discarded, and right-aligned fields written to standard output.
//
// A text operation never stops the program. When a system read or write
// fails it records an error number in pendingIoError and returns; while a
// number is pending every text operation does nothing. The dialogue checks
// the record after each statement (see console/error_stop.h).
#ifndef CONSOLE_TEXT_IO_H_
#define CONSOLE_TEXT_IO_H_

#include <cstdint>
#include <string_view>

#include "platform/byte_streams.h"

namespace console {

// Error numbers that the text operations and the dialogue raise.
inline constexpr uint16_t kWriteFailed = 101;     // a write fell short
inline constexpr uint16_t kInvalidNumber = 106;   // no year token, or no number
inline constexpr uint16_t kYearOutOfRange = 201;  // no sound walk from it

// One system read fills the input buffer with up to this many bytes.
inline constexpr int32_t kInputBufferSize = 256;
// A token is cut after this many bytes; the rest stays unread.
inline constexpr int32_t kMaxTokenLength = 255;

// A routine on the way to a failing statement, for the error report's call
// trace: the location of the call it made, and the frame of its own caller.
struct CallFrame {
  uint32_t location;
  const CallFrame* caller;
};

// The console of one run: its streams, the input buffer, the failure record
// and the exit status.
struct Console {
  platform::ByteStreams streams;
  uint8_t input[kInputBufferSize];
  int32_t inputEnd;         // bytes held, [0, kInputBufferSize]
  int32_t inputPosition;    // next unread byte, [0, inputEnd]
  uint16_t pendingIoError;  // 0: none
  uint16_t exitCode;
  const CallFrame* callers;  // the routines above the dialogue
};

// A console over the given streams, with nothing read and nothing pending.
Console makeConsole(const platform::ByteStreams& streams);

// Why parseInteger stopped: the token ended before a digit, a character is
// no digit of the base, or a digit takes the number past its limit.
enum class ParseFailure : uint8_t { kNone, kNoDigits, kNotADigit, kTooLarge };

// The result of parseInteger: errorPosition is 0 on success, else the
// 1-based position in the token at which conversion failed, and `failure`
// says why. `base` is the base the digits are read in (10, 16 or 2), as far
// as the token got.
struct ParsedInteger {
  int32_t value;
  int32_t errorPosition;
  ParseFailure failure;
  uint32_t base;
};

// Converts a token: optional tabs and spaces, an optional sign, an optional
// '$' (hexadecimal, leading zeros skipped) or '%' (binary) prefix, then the
// digits. The value is the magnitude, negated after a '-', as a 32-bit
// two's-complement pattern.
ParsedInteger parseInteger(std::string_view token) noexcept;

// Reads one blank-separated token (blank lines skipped) of at most 255 bytes
// and converts it; records 106 and yields 0 when there is none or it is no
// number.
int32_t readInteger(Console& console);

// Discards input up to and including the end of the current line (LF, CR or
// CR LF); returns at once at the end of input.
void skipLine(Console& console);

// Writes text right-aligned in a field of `width` characters (never cut).
void writeText(Console& console, int32_t width, std::string_view text);

// Writes one character right-aligned in a field of `width` characters.
void writeChar(Console& console, int32_t width, char ch);

// Writes the decimal form of value right-aligned in a field of `width`.
void writeInteger(Console& console, int32_t width, int32_t value);

// Ends the line with CR LF.
void endLine(Console& console);

// The shortest decimal form of value, with a leading '-' when negative; at
// most 11 characters. Returns the number of characters written.
int32_t formatDecimal(int32_t value, char (&digits)[11]) noexcept;

}  // namespace console

#endif  // CONSOLE_TEXT_IO_H_
