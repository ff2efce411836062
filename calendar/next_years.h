// The walk's tables of next years: from each place of the 532-year cycle of
// Easter offsets, how many years on the first year of each key comes (see
// easter_search.cc for what a key is). The console program evaluates them at
// compile time; the page's module, which would otherwise carry them as some
// 150 KB of bytes, fills the same tables with the same functions when it
// starts (prepareWalk in easter_search.h).
#ifndef CALENDAR_NEXT_YEARS_H_
#define CALENDAR_NEXT_YEARS_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "calendar/calendar_arithmetic.h"

namespace calendar {

// easterOffset repeats every 19 * 7 * 4 years, on each side of year 0 (the
// truncating remainders make the negative side a cycle of its own).
inline constexpr int32_t kEasterCycle = 532;

// easterOffset(y) for y >= 0 is kNonNegativeOffsets.offset[y mod 532], and for
// y < 0 it is kNegativeOffsets.offset[y mod 532].
struct OffsetCycle {
  int8_t offset[kEasterCycle];
};

constexpr OffsetCycle offsetCycle(int32_t firstYear) {
  OffsetCycle cycle{};
  for (int32_t i = 0; i < kEasterCycle; ++i) {
    cycle.offset[i] = static_cast<int8_t>(easterOffset(firstYear + i));
  }
  return cycle;
}

inline constexpr OffsetCycle kNonNegativeOffsets = offsetCycle(0);
inline constexpr OffsetCycle kNegativeOffsets = offsetCycle(-kEasterCycle);

constexpr int32_t lowestOffset(const OffsetCycle& cycle) {
  return *std::min_element(std::begin(cycle.offset), std::end(cycle.offset));
}

constexpr int32_t offsetSpan(const OffsetCycle& cycle) {
  return *std::max_element(std::begin(cycle.offset), std::end(cycle.offset)) -
         lowestOffset(cycle) + 1;
}

// The leap phase of the years at a position of a cycle (the cycle's length
// is a multiple of 4). It is each year's own for every year but 0, which
// only ever forms a stretch by itself.
static_assert(kEasterCycle % 4 == 0);
constexpr int32_t leapPhaseAt(int32_t position, bool negativeYears) noexcept {
  return negativeYears ? (position - 1) & 3 : position & 3;
}

// Across a stretch, a Julian year's Easter lies a day earlier than its
// offset alone says when its leap phase is at least 4 - alignment: the
// stretch's Gregorian years have had their 29 February one year sooner.
// The alignment, [0, 3], is how far the Gregorian years' leap phase runs
// ahead of the Julian years'.
constexpr int32_t alignmentShift(int32_t alignment, int32_t phase) noexcept {
  return phase >= 4 - alignment ? -1 : 0;
}

// Years from a position of a cycle, that one included, to the first year
// whose key is k; kNever for 255 or more, which lie beyond every stretch
// (irregular Gregorian years, which end stretches, lie 100 or 200 apart).
// A year's key under an alignment is its offset less the cycle's lowest,
// shifted by alignmentShift, plus 1: [0, span].
inline constexpr uint8_t kNever = 0xFF;

template <size_t Keys>
struct NextByKey {
  uint8_t years[kEasterCycle][Keys];
};

// Writes every byte of `next`: in place, so that a table filled at run time
// needs no copy of its own on the stack.
template <size_t Keys>
constexpr void fillNextByKey(NextByKey<Keys>& next, const OffsetCycle& cycle,
                             bool negativeYears, int32_t alignment) {
  const int32_t lowest = lowestOffset(cycle);
  uint8_t distance[Keys];
  std::fill(std::begin(distance), std::end(distance), kNever);
  // Two passes backward, so that the second sees past the cycle's end.
  for (int32_t pass = 0; pass < 2; ++pass) {
    for (int32_t position = kEasterCycle - 1; position >= 0; --position) {
      std::transform(std::begin(distance), std::end(distance),
                     std::begin(distance), [](uint8_t d) {
                       return d == kNever ? kNever
                                          : static_cast<uint8_t>(d + 1);
                     });
      distance[cycle.offset[position] - lowest +
               alignmentShift(alignment, leapPhaseAt(position, negativeYears)) +
               1] = 0;
      std::copy(std::begin(distance), std::end(distance), next.years[position]);
    }
  }
}

template <size_t Keys>
constexpr NextByKey<Keys> nextByKey(const OffsetCycle& cycle,
                                    bool negativeYears, int32_t alignment) {
  NextByKey<Keys> next{};
  fillNextByKey(next, cycle, negativeYears, alignment);
  return next;
}

// The keys of a cycle: its span of offsets, and one more for the shift.
constexpr size_t keyCount(const OffsetCycle& cycle) {
  return static_cast<size_t>(offsetSpan(cycle)) + 1;
}

// The table of next years of one cycle under one alignment, evaluated at
// compile time; each is a variable of its own, which keeps each evaluation
// small. (clang-tidy takes the variable template for one that a translation
// unit that never instantiates it could initialize at run time.)
template <const OffsetCycle& kCycle, bool kNegativeYears, int32_t kAlignment>
// NOLINTNEXTLINE(bugprone-dynamic-static-initializers)
inline constexpr NextByKey<keyCount(kCycle)> kNextYears =
    nextByKey<keyCount(kCycle)>(kCycle, kNegativeYears, kAlignment);

}  // namespace calendar

#endif  // CALENDAR_NEXT_YEARS_H_
