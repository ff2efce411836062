// The error number that a failed system read records on Windows: the
// system's own number, with 19 to 31 raised by 131 and 32 read as 5.
#ifndef PLATFORM_READ_ERROR_NUMBER_H_
#define PLATFORM_READ_ERROR_NUMBER_H_

#include <cstdint>

namespace platform {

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

}  // namespace platform

#endif  // PLATFORM_READ_ERROR_NUMBER_H_
