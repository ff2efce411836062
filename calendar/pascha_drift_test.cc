#include "calendar/pascha_drift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <numeric>
#include <ostream>
#include <tuple>
#include <vector>

#include "calendar/calendar_arithmetic.h"
#include "calendar/easter_search.h"
#include "calendar/paschalion.h"

namespace calendar {

// How a failing comparison shows a band (GoogleTest's name for it).
void PrintTo(  // NOLINT(readability-identifier-naming)
    const DateBand& band, std::ostream* out) {
  *out << "band {" << band.first << ", " << band.last << "}";
}

namespace {

// The drift charts' numbers held against plain scans written here: the date
// index counted from a table of month lengths, the band found by trying
// every start date, the counts tallied from paschaOf.

// Days before the first of each month in a leap year.
constexpr int32_t kDaysBeforeMonth[12] = {0,   31,  60,  91,  121, 152,
                                          182, 213, 244, 274, 305, 335};

// A date's place in a leap year, from the month lengths.
int32_t leapYearPlace(const CalendarDate& date) {
  return kDaysBeforeMonth[date.month - 1] + date.day - 1;
}

// Which date places some Pascha falls on.
struct Reached {
  bool at[kRealDates];
};

// The date places of the Paschas of Julian years first to last.
Reached reachedByScan(int32_t first, int32_t last) {
  Reached reached{};
  for (int64_t y = first; y <= last; ++y) {
    reached.at[leapYearPlace(paschaOf(static_cast<int32_t>(y)).gregorian)] =
        true;
  }
  return reached;
}

// The shortest run of dates round the year that holds every reached one,
// tried from each start date in turn: the first start of the shortest wins.
DateBand shortestRun(const Reached& reached) {
  int32_t bestStart = 0;
  int32_t bestLength = kRealDates + 1;
  for (int32_t start = 0; start < kRealDates; ++start) {
    int32_t length = 0;
    for (int32_t place = 0; place < kRealDates; ++place) {
      if (reached.at[place]) {
        const int32_t reach = (place - start + kRealDates) % kRealDates + 1;
        length = reach > length ? reach : length;
      }
    }
    if (length < bestLength) {
      bestStart = start;
      bestLength = length;
    }
  }
  return {bestStart, (bestStart + bestLength - 1) % kRealDates};
}

// Pascha's Julian dates, 22 March to 25 April, as often as the 532 years of
// one computus cycle hold each: the published counts (OEIS A375027).
constexpr int32_t kCycleCounts[kJulianPaschaDates] = {
    4,  8,  8,  12, 16, 16, 20, 16, 16, 20, 16, 16, 20, 16, 20, 20, 16, 20,
    16, 16, 20, 16, 16, 20, 16, 20, 16, 16, 20, 16, 12, 12, 8,  8,  4};

TEST(DateIndex, PlacesDatesInALeapYear) {
  struct Case {
    int32_t month;
    int32_t day;
    int32_t index;
  };
  const Case cases[] = {{1, 1, 0},    {1, 31, 30},  {2, 1, 31},  {2, 28, 58},
                        {2, 29, 59},  {3, 1, 60},   {3, 22, 81}, {4, 25, 115},
                        {12, 1, 335}, {12, 31, 365}};
  for (const Case& c : cases) {
    EXPECT_EQ(dateIndex(c.month, c.day), c.index) << c.day << "." << c.month;
  }
  // Every day of leap year 2024 in turn, from 1 January.
  const int64_t newYear = dayOfGregorianDate({2024, 1, 1});
  for (int32_t k = 0; k < kRealDates; ++k) {
    const CalendarDate date = gregorianDateOfDay(newYear + k);
    EXPECT_EQ(dateIndex(date.month, date.day), k) << "day " << k << " of 2024";
    EXPECT_EQ(leapYearPlace(date), k) << "day " << k << " of 2024";
  }
}

TEST(JulianPaschaIndex, CountsFromTwentySecondMarch) {
  for (int32_t y = -600; y <= 600; ++y) {
    const JulianDate julian = paschaOf(y).julian;
    const int32_t expected =
        julian.month == 3 ? julian.day - 22 : julian.day + 9;
    EXPECT_EQ(julianPaschaIndex(y), expected) << y;
  }
}

TEST(PaschaPeriod, RepeatsTheGregorianDate) {
  const int32_t years[] = {0,
                           1,
                           2027,
                           33'808,
                           -1,
                           -532,
                           -100'000,
                           1'000'000'000,
                           -2'000'000'000,
                           kFirstPaschalionYear,
                           kLastPaschalionYear - kPaschaPeriodYears};
  for (const int32_t y : years) {
    const CalendarDate date = paschaOf(y).gregorian;
    const CalendarDate later = paschaOf(y + kPaschaPeriodYears).gregorian;
    EXPECT_EQ(later.month, date.month) << y;
    EXPECT_EQ(later.day, date.day) << y;
    EXPECT_EQ(later.year - date.year, 3'701'200) << y;
  }
  // A computus cycle alone does not bring the date back: the lag has grown
  // by four days.
  EXPECT_EQ(dayOfGregorianDate(paschaOf(2027 + 532).gregorian) -
                dayOfGregorianDate({2027 + 532, 5, 2}),
            4);
}

TEST(ShortestBand, LeavesOutTheWidestGap) {
  struct Case {
    std::vector<int32_t> dates;
    DateBand band;
  };
  const Case cases[] = {
      {{}, kNoBand},
      {{0}, {0, 0}},
      {{365}, {365, 365}},
      {{94, 128, 100}, {94, 128}},
      {{350, 20, 0, 365}, {350, 20}},
      {{59, 60}, {59, 60}},
      {{0, 365}, {365, 0}},
      // Two gaps of 182 days each: of the two bands, the one beginning
      // lower.
      {{100, 283}, {100, 283}},
      {{300, 117}, {117, 300}},
      {{0, 183}, {0, 183}},
      // Three gaps of 121 days: two of the bands wrap; {0, 244} begins
      // lowest.
      {{0, 122, 244}, {0, 244}},
      // Gaps of 121, 122 and 120 days: the widest one alone decides.
      {{0, 122, 245}, {245, 122}},
  };
  for (const Case& c : cases) {
    Reached reached{};
    for (const int32_t date : c.dates) {
      reached.at[date] = true;
    }
    EXPECT_EQ(shortestBand(reached.at), c.band)
        << testing::PrintToString(c.dates);
    if (!c.dates.empty()) {
      EXPECT_EQ(shortestBand(reached.at), shortestRun(reached))
          << testing::PrintToString(c.dates);
    }
  }
  // Every date but one: the band begins the day after it.
  for (int32_t missing = 0; missing < kRealDates; ++missing) {
    Reached reached{};
    for (bool& at : reached.at) {
      at = true;
    }
    reached.at[missing] = false;
    EXPECT_EQ(shortestBand(reached.at),
              (DateBand{(missing + 1) % kRealDates,
                        (missing + kRealDates - 1) % kRealDates}))
        << missing;
  }
  Reached all{};
  for (bool& at : all.at) {
    at = true;
  }
  EXPECT_EQ(shortestBand(all.at), (DateBand{0, kRealDates - 1}));
}

struct Span {
  int32_t first;
  int32_t last;
};

void PrintTo(  // NOLINT(readability-identifier-naming)
    const Span& span, std::ostream* out) {
  *out << "years " << span.first << " to " << span.last;
}

TEST(PaschaBand, IsTheShortestRunHoldingEveryPascha) {
  // The years from which the longest wait for every date begins (found by
  // the exhaustive test), as the years of every period.
  constexpr int32_t kLongestWait = 3'161'664;
  const Span spans[] = {
      {1900, 2100},
      {2027, 2027},
      {-1, -1},
      {0, 531},
      {-5000, -4000},
      {-100'000, -99'000},
      {33'800, 34'000},
      {37'000, 37'300},
      {2000, 11'999},
      {1'000'000'000, 1'000'000'100},
      {kFirstPaschalionYear, kFirstPaschalionYear},
      {kFirstPaschalionYear, kFirstPaschalionYear + 5000},
      {kLastPaschalionYear - 5000, kLastPaschalionYear},
      {kLastPaschalionYear, kLastPaschalionYear},
      {kLongestWait, kLongestWait + kYearsReachingEveryDate - 2},
      {kLongestWait, kLongestWait + kYearsReachingEveryDate - 1},
      {-7'000'000, -7'000'000 + kYearsReachingEveryDate - 1},
  };
  for (const Span& span : spans) {
    EXPECT_EQ(paschaBand(span.first, span.last),
              shortestRun(reachedByScan(span.first, span.last)))
        << testing::PrintToString(span);
  }
}

TEST(PaschaBand, SitsWhereTheDriftPutsPascha) {
  // 1900 to 2100: 4 April (as in 2010) to 8 May (as in 1983).
  EXPECT_EQ(paschaBand(1900, 2100),
            (DateBand{dateIndex(4, 4), dateIndex(5, 8)}));
  // A single year: its own date.
  EXPECT_EQ(paschaBand(2027, 2027),
            (DateBand{dateIndex(5, 2), dateIndex(5, 2)}));
  // Around 33,900 the latest Paschas reach into January: the band runs
  // through the year's end.
  const DateBand straddling = paschaBand(33'800, 34'000);
  EXPECT_GT(straddling.first, straddling.last);
  EXPECT_GE(straddling.first, dateIndex(11, 1));
  EXPECT_LE(straddling.last, dateIndex(1, 31));
  // One year short of the longest wait misses a date; the whole wait, from
  // anywhere, reaches them all.
  const DateBand shortOfAll = paschaBand(3'161'664, 3'161'664 + 45'789);
  EXPECT_NE(shortOfAll, (DateBand{0, kRealDates - 1}));
  EXPECT_EQ((shortOfAll.last - shortOfAll.first + kRealDates) % kRealDates,
            kRealDates - 2);
}

TEST(PaschaBand, LongSpansAreTheWholeYear) {
  const DateBand wholeYear = {0, kRealDates - 1};
  const Span spans[] = {
      {0, kYearsReachingEveryDate - 1},
      {-kPaschaPeriodYears, -1},
      {kFirstPaschalionYear, kLastPaschalionYear},
      {kLastPaschalionYear - kYearsReachingEveryDate + 1, kLastPaschalionYear},
  };
  for (const Span& span : spans) {
    EXPECT_EQ(paschaBand(span.first, span.last), wholeYear)
        << testing::PrintToString(span);
  }
}

TEST(PaschaBand, RefusesBadSpans) {
  const Span spans[] = {{2, 1},
                        {kFirstPaschalionYear - 1, 0},
                        {0, kLastPaschalionYear + 1},
                        {kLastPaschalionYear, kFirstPaschalionYear}};
  for (const Span& span : spans) {
    EXPECT_EQ(paschaBand(span.first, span.last), kNoBand)
        << testing::PrintToString(span);
  }
}

TEST(FillPaschaBands, GivesEachColumnTheBandOfItsYears) {
  struct Shape {
    int32_t first;
    int32_t last;
    int32_t columns;
    int32_t written;
  };
  const Shape shapes[] = {
      {1900, 2100, 7, 7},
      {-1000, 40'000, 13, 13},
      {2027, 2031, 10, 5},
      {0, 531, 532, 532},
      {0, 531, kMostBandColumns, 532},
      {-3, 3, 1, 1},
      {kLastPaschalionYear - 99, kLastPaschalionYear, kMostBandColumns, 100},
      {30'000, 60'000, kMostBandColumns, kMostBandColumns},
      {kFirstPaschalionYear, kLastPaschalionYear, kMostBandColumns,
       kMostBandColumns},
  };
  for (const Shape& shape : shapes) {
    DateBand bands[kMostBandColumns] = {};
    ASSERT_EQ(fillPaschaBands(shape.first, shape.last, shape.columns, bands),
              shape.written)
        << shape.first << " to " << shape.last << " in " << shape.columns;
    // The columns cut the years into runs that follow on, each as long as
    // the others or a year longer.
    const int64_t years = int64_t{shape.last} - shape.first + 1;
    int64_t from = shape.first;
    for (int32_t i = 0; i < shape.written; ++i) {
      const int64_t through = shape.first + (i + 1) * years / shape.written - 1;
      const int64_t length = through - from + 1;
      EXPECT_TRUE(length == years / shape.written ||
                  length == years / shape.written + 1)
          << "column " << i;
      EXPECT_EQ(bands[i], paschaBand(static_cast<int32_t>(from),
                                     static_cast<int32_t>(through)))
          << "column " << i << " of " << shape.first << " to " << shape.last;
      from = through + 1;
    }
    EXPECT_EQ(from, int64_t{shape.last} + 1);
  }
}

TEST(FillPaschaBands, RefusesBadArgumentsAndWritesNothing) {
  struct Call {
    int32_t first;
    int32_t last;
    int32_t columns;
  };
  const Call calls[] = {{2000, 2100, 0},
                        {2000, 2100, -1},
                        {2000, 2100, kMostBandColumns + 1},
                        {2100, 2000, 10},
                        {kFirstPaschalionYear - 1, 0, 10},
                        {0, kLastPaschalionYear + 1, 10}};
  for (const Call& call : calls) {
    DateBand bands[kMostBandColumns];
    std::fill(std::begin(bands), std::end(bands), DateBand{7, 7});
    EXPECT_EQ(fillPaschaBands(call.first, call.last, call.columns, bands), 0)
        << call.first << " to " << call.last << " in " << call.columns;
    for (const DateBand& band : bands) {
      ASSERT_EQ(band, (DateBand{7, 7}));
    }
  }
}

// The band of the dates counted, as the Gregorian histogram spans them:
// near the present, through the year's end, and none counted.
TEST(CountedBand, HoldsEveryDateCounted) {
  for (const int32_t first : {2027, 33'500, -500}) {
    int32_t julian[kJulianPaschaDates];
    int32_t gregorian[kRealDates];
    ASSERT_EQ(countPaschaDates(first, 532, julian, gregorian), 532);
    Reached reached{};
    for (int32_t i = 0; i < kRealDates; ++i) {
      reached.at[i] = gregorian[i] > 0;
    }
    EXPECT_EQ(countedBand(gregorian), shortestRun(reached)) << first;
  }
  const int32_t none[kRealDates] = {};
  EXPECT_EQ(countedBand(none), kNoBand);
  int32_t ends[kRealDates] = {};
  ends[2] = 1;
  ends[360] = 4;
  EXPECT_EQ(countedBand(ends), (DateBand{360, 2}));
}

// One kept state through a run of calls as the page makes them: the chart's
// year stepped by one and by more, the span and the width changed, the
// range's end reached, a span of whole-year columns between, refused calls.
// Each call's bands are fillPaschaBands's for the same arguments, so that a
// tally slid the wrong way, a band not found again or a state kept past a
// change of shape shows.
TEST(FillKeptPaschaBands, GivesWhatFillPaschaBandsGivesCallAfterCall) {
  struct Call {
    int32_t first;
    int32_t last;
    int32_t columns;
    int32_t written;  // 0: refused
  };
  constexpr int32_t kEnd = kLastPaschalionYear;
  const Call calls[] = {
      // 100,000 years round 33809, where columns run through the year's
      // end, stepped by one each way and by more than a column holds.
      {-16'191, 83'808, 1000, 1000},
      {-16'190, 83'809, 1000, 1000},
      {-16'189, 83'810, 1000, 1000},
      {-16'180, 83'819, 1000, 1000},
      {-16'279, 83'720, 1000, 1000},
      {-16'280, 83'719, 1000, 1000},
      {-16'000, 83'999, 1000, 1000},
      // Refused: what is kept stays for the next step.
      {-16'001, 83'998, 0, 0},
      {kFirstPaschalionYear - 1, 1000, 1000, 0},
      {-15'999, 84'000, 1000, 1000},
      // As many years in other columns, then other years in these.
      {-15'998, 84'001, 999, 999},
      {-15'997, 84'002, 999, 999},
      {-5'997, 84'002, 999, 999},
      {-5'996, 84'003, 999, 999},
      // 532 years, a column a year: every call counts afresh.
      {1734, 2265, kMostBandColumns, 532},
      {1735, 2266, kMostBandColumns, 532},
      // A million years at a phone's width, moved by one.
      {-498'000, 501'999, 330, 330},
      {-497'999, 502'000, 330, 330},
      // Columns so long that each is the whole year, then a slide again.
      {kFirstPaschalionYear, kEnd, kMostBandColumns, kMostBandColumns},
      {-497'998, 502'001, 330, 330},
      {-497'997, 502'002, 330, 330},
      // Up against the range's last year, where the page holds the span.
      {kEnd - 99'999, kEnd, 700, 700},
      {kEnd - 99'999, kEnd, 700, 700},
      {kEnd - 100'000, kEnd - 1, 700, 700},
      // 10,000 years: columns of 14 years, scanned afresh.
      {-2973, 7026, 700, 700},
      {-2972, 7027, 700, 700},
  };
  const auto kept = std::make_unique<KeptPaschaBands>();
  for (const Call& call : calls) {
    DateBand bands[kMostBandColumns];
    DateBand expected[kMostBandColumns];
    std::fill(std::begin(bands), std::end(bands), DateBand{7, 7});
    const auto before =
        std::make_tuple(kept->firstYear, kept->lastYear, kept->columns);
    ASSERT_EQ(
        fillKeptPaschaBands(call.first, call.last, call.columns, *kept, bands),
        call.written)
        << call.first << " to " << call.last << " in " << call.columns;
    if (call.written == 0) {
      EXPECT_EQ(std::make_tuple(kept->firstYear, kept->lastYear, kept->columns),
                before);
      for (const DateBand& band : bands) {
        ASSERT_EQ(band, (DateBand{7, 7}));
      }
      continue;
    }
    ASSERT_EQ(fillPaschaBands(call.first, call.last, call.columns, expected),
              call.written);
    for (int32_t i = 0; i < call.written; ++i) {
      ASSERT_EQ(bands[i], expected[i])
          << "column " << i << " of " << call.first << " to " << call.last
          << " in " << call.columns;
    }
  }
}

TEST(CountPaschaDates, ACycleHoldsThePublishedJulianCounts) {
  const int32_t starts[] = {1,
                            2027,
                            -100'000,
                            -266,
                            1'000'000'000,
                            kFirstPaschalionYear,
                            kLastPaschalionYear - 531};
  for (const int32_t first : starts) {
    int32_t julian[kJulianPaschaDates] = {};
    int32_t gregorian[kRealDates] = {};
    ASSERT_EQ(countPaschaDates(first, 532, julian, gregorian), 532) << first;
    for (int32_t i = 0; i < kJulianPaschaDates; ++i) {
      EXPECT_EQ(julian[i], kCycleCounts[i]) << first << ", date " << i;
    }
    EXPECT_EQ(std::accumulate(std::begin(gregorian), std::end(gregorian), 0),
              532)
        << first;
  }
}

TEST(CountPaschaDates, GregorianCountsMatchAScan) {
  // Near now, and through the year's end where the band wraps.
  for (const int32_t first : {1500, 33'600}) {
    int32_t julian[kJulianPaschaDates] = {};
    int32_t gregorian[kRealDates] = {};
    ASSERT_EQ(countPaschaDates(first, 1000, julian, gregorian), 1000);
    int32_t expected[kRealDates] = {};
    for (int32_t y = first; y < first + 1000; ++y) {
      expected[leapYearPlace(paschaOf(y).gregorian)] += 1;
    }
    for (int32_t i = 0; i < kRealDates; ++i) {
      EXPECT_EQ(gregorian[i], expected[i]) << first << ", date " << i;
    }
  }
}

TEST(CountPaschaDates, CountsTheMostYearsItTakes) {
  // 1879 whole cycles, across year 0: each Julian count 1879 times the
  // cycle's.
  constexpr int32_t kCycles = 1879;
  static_assert(532 * kCycles <= kMostCountedYears &&
                532 * (kCycles + 1) > kMostCountedYears);
  int32_t julian[kJulianPaschaDates] = {};
  int32_t gregorian[kRealDates] = {};
  ASSERT_EQ(countPaschaDates(-500'000, 532 * kCycles, julian, gregorian),
            532 * kCycles);
  for (int32_t i = 0; i < kJulianPaschaDates; ++i) {
    EXPECT_EQ(julian[i], kCycles * kCycleCounts[i]) << "date " << i;
  }
  ASSERT_EQ(countPaschaDates(-500'000, kMostCountedYears, julian, gregorian),
            kMostCountedYears);
  EXPECT_EQ(std::accumulate(std::begin(gregorian), std::end(gregorian), 0),
            kMostCountedYears);
}

TEST(CountPaschaDates, RefusesBadArgumentsAndWritesNothing) {
  struct Call {
    int32_t first;
    int32_t years;
  };
  const Call calls[] = {{2000, 0},
                        {2000, -1},
                        {2000, kMostCountedYears + 1},
                        {kFirstPaschalionYear - 1, 10},
                        {kLastPaschalionYear - 8, 10}};
  for (const Call& call : calls) {
    int32_t julian[kJulianPaschaDates];
    int32_t gregorian[kRealDates];
    std::fill(std::begin(julian), std::end(julian), 7);
    std::fill(std::begin(gregorian), std::end(gregorian), 7);
    EXPECT_EQ(countPaschaDates(call.first, call.years, julian, gregorian), 0)
        << call.first << ", " << call.years;
    for (const int32_t count : julian) {
      ASSERT_EQ(count, 7);
    }
    for (const int32_t count : gregorian) {
      ASSERT_EQ(count, 7);
    }
  }
  // The last year of all may be counted.
  int32_t julian[kJulianPaschaDates] = {};
  int32_t gregorian[kRealDates] = {};
  EXPECT_EQ(countPaschaDates(kLastPaschalionYear - 9, 10, julian, gregorian),
            10);
}

}  // namespace
}  // namespace calendar
