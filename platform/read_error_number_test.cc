#include "platform/read_error_number.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform {
namespace {

struct MappingCase {
  uint32_t windowsError;
  uint16_t number;
};

constexpr MappingCase kMappingTable[] = {
    {1, 1},          // ERROR_INVALID_FUNCTION
    {5, 5},          // ERROR_ACCESS_DENIED
    {6, 6},          // ERROR_INVALID_HANDLE
    {18, 18},        // below the raised range
    {19, 150},       // ERROR_WRITE_PROTECT
    {21, 152},       // ERROR_NOT_READY
    {31, 162},       // ERROR_GEN_FAILURE
    {32, 5},         // ERROR_SHARING_VIOLATION
    {33, 33},        // past it
    {87, 87},        // ERROR_INVALID_PARAMETER
    {995, 995},      // ERROR_OPERATION_ABORTED
    {65535, 65535},  // the largest that fits
    {65536, 65535},  // too large for the record
    {0, 65535},      // a failure without a number
};

TEST(ReadErrorNumberTest, WindowsErrorsMapToTheirRecordedNumbers) {
  for (const MappingCase& c : kMappingTable) {
    EXPECT_EQ(readErrorNumberOfWindowsError(c.windowsError), c.number)
        << c.windowsError;
  }
}

TEST(ReadErrorNumberTest, ABrokenPipeIsTheEndOfInputAndOtherErrorsFail) {
  // The end of input: no bytes and no error, as a read of nothing gives.
  const TransferResult brokenPipe = readResultOfWindowsError(109);
  EXPECT_EQ(brokenPipe.bytes, 0);
  EXPECT_EQ(brokenPipe.error, 0);
  for (const MappingCase& c : kMappingTable) {
    const TransferResult failed = readResultOfWindowsError(c.windowsError);
    EXPECT_EQ(failed.bytes, 0) << c.windowsError;
    EXPECT_EQ(failed.error, c.number) << c.windowsError;
  }
  // Its neighbours are failures like any other.
  EXPECT_EQ(readResultOfWindowsError(108).error, 108);
  EXPECT_EQ(readResultOfWindowsError(110).error, 110);
}

}  // namespace
}  // namespace platform
