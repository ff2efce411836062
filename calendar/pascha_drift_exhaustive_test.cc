// The drift's facts that the bands stand on, year by year over whole
// periods: Pascha's Gregorian dates repeat after kPaschaPeriodYears, a
// period reaches every date, and from any start every date is reached
// within kYearsReachingEveryDate years and, from some, no sooner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "calendar/easter_search.h"
#include "calendar/pascha_drift.h"
#include "calendar/paschalion.h"

namespace calendar {
namespace {

// The date index of Pascha of Julian year y.
int32_t paschaDateIndex(int32_t y) {
  const CalendarDate date = paschaOf(y).gregorian;
  return dateIndex(date.month, date.day);
}

TEST(PaschaDriftExhaustive, APeriodRepeatsAndReachesEveryDate) {
  // Two periods from year 0: the second repeats the first year by year.
  std::vector<int16_t> places(2 * static_cast<size_t>(kPaschaPeriodYears));
  int64_t repeatFailures = 0;
  int64_t reachedTimes[kRealDates] = {};
  for (int32_t y = 0; y < 2 * kPaschaPeriodYears; ++y) {
    const auto place = static_cast<int16_t>(paschaDateIndex(y));
    places[static_cast<size_t>(y)] = place;
    if (y < kPaschaPeriodYears) {
      reachedTimes[place] += 1;
    } else if (place != places[static_cast<size_t>(y - kPaschaPeriodYears)]) {
      repeatFailures += 1;
    }
  }
  EXPECT_EQ(repeatFailures, 0);
  EXPECT_EQ(std::count(std::begin(reachedTimes), std::end(reachedTimes), 0), 0);
  EXPECT_TRUE(kPeriodReachesEveryDate);
  EXPECT_EQ(reachedTimes[dateIndex(2, 29)], 2304);

  // The wait for every date from each start of the first period, going
  // down: nextYear[d] is the first year at or after y whose Pascha falls
  // on date d, and the wait is the furthest of them.
  std::vector<int32_t> nextYear(kRealDates, -1);
  int32_t longestWait = 0;
  int32_t longestFrom = -1;
  for (int32_t y = 2 * kPaschaPeriodYears - 1; y >= 0; --y) {
    nextYear[static_cast<size_t>(places[static_cast<size_t>(y)])] = y;
    if (y < kPaschaPeriodYears) {
      // Every date is reached within the two periods: none is left at -1.
      const int32_t furthest =
          *std::max_element(nextYear.begin(), nextYear.end());
      if (furthest - y + 1 > longestWait) {
        longestWait = furthest - y + 1;
        longestFrom = y;
      }
    }
  }
  EXPECT_EQ(longestWait, kYearsReachingEveryDate);
  // Where the band test takes its longest wait from.
  EXPECT_EQ(longestFrom, 3'161'664);
}

TEST(PaschaDriftExhaustive, APeriodAtEachEndCountsAsOneFromZero) {
  // Each date's count over a period is the period's, wherever it starts:
  // from year 0, from the first year covered and ending at the last one.
  const auto countsFrom = [](int32_t first) {
    std::vector<int32_t> counts(kRealDates, 0);
    for (int32_t y = first; y <= first + (kPaschaPeriodYears - 1); ++y) {
      counts[static_cast<size_t>(paschaDateIndex(y))] += 1;
    }
    return counts;
  };
  const std::vector<int32_t> fromZero = countsFrom(0);
  EXPECT_EQ(countsFrom(kFirstPaschalionYear), fromZero);
  EXPECT_EQ(countsFrom(kLastPaschalionYear - kPaschaPeriodYears + 1), fromZero);
}

}  // namespace
}  // namespace calendar
