#include "calendar/next_years.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace calendar {
namespace {

// The bytes of one table, flat.
template <size_t Keys>
const uint8_t* bytesOf(const NextByKey<Keys>& table) {
  return &table.years[0][0];
}

// Fills a table of next years at run time, as the page's module does when it
// starts, over memory that holds other bytes first, and holds it against the
// table evaluated at compile time, as the console program carries it.
template <const OffsetCycle& kCycle, bool kNegativeYears, int32_t kAlignment>
void expectFilledAtRunTimeAsAtCompileTime() {
  constexpr size_t kKeys = keyCount(kCycle);
  static NextByKey<kKeys> filled;  // static: too large for some stacks
  std::memset(&filled, 0xA5, sizeof filled);
  fillNextByKey(filled, kCycle, kNegativeYears, kAlignment);
  const NextByKey<kKeys>& compiled =
      kNextYears<kCycle, kNegativeYears, kAlignment>;
  const uint8_t* const begin = bytesOf(filled);
  const uint8_t* const end = begin + sizeof filled;
  const auto [at, expected] = std::mismatch(begin, end, bytesOf(compiled));
  const std::ptrdiff_t index = at - begin;
  EXPECT_EQ(at, end) << (kNegativeYears ? "years below 0" : "years from 0")
                     << ", alignment " << kAlignment << ": position "
                     << index / static_cast<std::ptrdiff_t>(kKeys) << ", key "
                     << index % static_cast<std::ptrdiff_t>(kKeys) << " is "
                     << int{*at} << " at run time, " << int{*expected}
                     << " at compile time";
}

TEST(NextYears, FilledAtRunTimeEqualTheCompileTimeTables) {
  expectFilledAtRunTimeAsAtCompileTime<kNonNegativeOffsets, false, 0>();
  expectFilledAtRunTimeAsAtCompileTime<kNonNegativeOffsets, false, 1>();
  expectFilledAtRunTimeAsAtCompileTime<kNonNegativeOffsets, false, 2>();
  expectFilledAtRunTimeAsAtCompileTime<kNonNegativeOffsets, false, 3>();
  expectFilledAtRunTimeAsAtCompileTime<kNegativeOffsets, true, 0>();
  expectFilledAtRunTimeAsAtCompileTime<kNegativeOffsets, true, 1>();
  expectFilledAtRunTimeAsAtCompileTime<kNegativeOffsets, true, 2>();
  expectFilledAtRunTimeAsAtCompileTime<kNegativeOffsets, true, 3>();
}

// The definition itself, checked by walking the cycle: an entry is the
// distance to the first year with its key, and kNever says that none of the
// next 255 years has it. A fault in the function would be in both tables
// above alike.
TEST(NextYears, EachEntryIsTheDistanceToTheFirstYearWithItsKey) {
  static NextByKey<keyCount(kNonNegativeOffsets)> filled;
  constexpr int32_t kAlignment = 2;
  fillNextByKey(filled, kNonNegativeOffsets, false, kAlignment);
  const int32_t lowest = lowestOffset(kNonNegativeOffsets);
  const auto keyAt = [lowest](int32_t at) {
    return kNonNegativeOffsets.offset[at % kEasterCycle] - lowest +
           alignmentShift(kAlignment, leapPhaseAt(at % kEasterCycle, false)) +
           1;
  };
  for (int32_t position = 0; position < kEasterCycle; ++position) {
    for (int32_t key = 0;
         key < static_cast<int32_t>(keyCount(kNonNegativeOffsets)); ++key) {
      const int32_t years = filled.years[position][key];
      const int32_t last = years == kNever ? kNever - 1 : years;
      for (int32_t ahead = 0; ahead <= last; ++ahead) {
        ASSERT_EQ(keyAt(position + ahead) == key, ahead == years)
            << "position " << position << ", key " << key << ": entry " << years
            << ", the year " << ahead << " on";
      }
    }
  }
}

}  // namespace
}  // namespace calendar
