// What a failed system read gives on Windows: the end of input for a pipe
// whose writer has closed it, else an error number, the system's own with 19
// to 31 raised by 131 and 32 read as 5.
#ifndef PLATFORM_READ_ERROR_NUMBER_H_
#define PLATFORM_READ_ERROR_NUMBER_H_

#include <cstdint>

#include "platform/byte_streams.h"

namespace platform {

// ERROR_BROKEN_PIPE: ReadFile's report for a pipe whose writer has closed it.
inline constexpr uint32_t kWindowsBrokenPipe = 109;

// The error number for the Windows error code of a failed read. A code that
// does not fit the 16-bit record, or 0, becomes 65535 so that the failure is
// never lost.
constexpr uint16_t readErrorNumberOfWindowsError(uint32_t code) noexcept {
  if (code >= 19 && code <= 31) {
    return static_cast<uint16_t>(code + 131);
  }
  if (code == 32) {
    return 5;
  }
  if (code == 0 || code > 0xFFFF) {
    return 0xFFFF;
  }
  return static_cast<uint16_t>(code);
}

// The result of a ReadFile that failed with this code: a broken pipe is the
// end of input (no bytes, no error), as a read of no bytes is; any other code
// is a failure with its error number.
constexpr TransferResult readResultOfWindowsError(uint32_t code) noexcept {
  if (code == kWindowsBrokenPipe) {
    return {0, 0};
  }
  return {0, readErrorNumberOfWindowsError(code)};
}

}  // namespace platform

#endif  // PLATFORM_READ_ERROR_NUMBER_H_
