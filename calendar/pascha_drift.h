// The drift charts' numbers: where in the Gregorian year the Paschas of a
// run of Julian years fall (the band of dates they hold, column by column)
// and how often each date comes. The Julian calendar lags the Gregorian one
// by three days more every 400 years, so Pascha, held within 22 March to
// 25 April of its Julian year, drifts through the whole Gregorian year and
// round it again; the page draws the numbers, this computes them.
#ifndef CALENDAR_PASCHA_DRIFT_H_
#define CALENDAR_PASCHA_DRIFT_H_

#include <cstdint>
#include <numeric>

#include "calendar/easter_search.h"
#include "calendar/paschalion.h"

namespace calendar {

// The place of a Gregorian month [1, 12] and day among the 366 dates of a
// leap year: 1 January is 0, 29 February 59, 1 March 60, 31 December 365.
// marchOffset counts from 1 March: the ten months from March come after
// January's and February's 60 days, which wrap round to the front.
constexpr int32_t dateIndex(int32_t month, int32_t day) noexcept {
  return static_cast<int32_t>((marchOffset(month, day) + 60) %
                              kRealDates);  // [0, 365]
}

static_assert(dateIndex(1, 1) == 0 && dateIndex(2, 29) == 59 &&
              dateIndex(3, 1) == 60 && dateIndex(12, 31) == 365);

// Pascha's Julian dates, 22 March (0) to 25 April (34): paschaOffset less
// the 21 days from 1 March to 22 March.
inline constexpr int32_t kJulianPaschaDates = 35;

// The place of Pascha of Julian year y among its Julian dates: [0, 34].
constexpr int32_t julianPaschaIndex(int32_t y) noexcept {
  return paschaOffset(y) - 21;
}

// Days in 532 Julian years, one cycle of the computus (19 x 28 years), and
// in 400 Gregorian years, one cycle of the Gregorian calendar.
inline constexpr int64_t kJulianCycleDays = 194'313;
inline constexpr int64_t kGregorianCycleDays = 146'097;
static_assert(julianMarchFirst(532) - julianMarchFirst(0) == kJulianCycleDays);
static_assert(gregorianMarchFirst(400) - gregorianMarchFirst(0) ==
              kGregorianCycleDays);

// Pascha's Gregorian month and day repeat every kPaschaPeriodYears Julian
// years: the computus repeats its offsets every cycle, and the first whole
// number of computus cycles that is also a whole number of Gregorian ones
// is 146,097 / 21 = 6957 of them (21 is the greatest divisor the two day
// counts share), 194,313 / 21 = 9253 Gregorian cycles or 3,701,200
// Gregorian years to the day.
inline constexpr int32_t kPaschaPeriodCycles = 6957;
inline constexpr int32_t kPaschaPeriodYears = 532 * kPaschaPeriodCycles;
static_assert(std::gcd(kJulianCycleDays, kGregorianCycleDays) == 21);
static_assert(kGregorianCycleDays / 21 == kPaschaPeriodCycles);
static_assert(kPaschaPeriodCycles * kJulianCycleDays ==
              9253 * kGregorianCycleDays);
static_assert(kPaschaPeriodYears == 3'701'124);

// The Paschas of one period fall on every one of the 366 dates, 29 February
// included (the exhaustive test scans a whole period): so do those of any
// kPaschaPeriodYears years running, which are a period's own dates.
inline constexpr bool kPeriodReachesEveryDate = true;

// And much sooner: from whatever year they start, the Paschas of this many
// Julian years running reach every date, and from some year no fewer do
// (the exhaustive test finds the longest wait over the starts of a whole
// period, which are all the starts there are). Pascha falls on 29 February
// in 2,304 years of a period.
inline constexpr int32_t kYearsReachingEveryDate = 45'791;
static_assert(kPeriodReachesEveryDate &&
              kYearsReachingEveryDate < kPaschaPeriodYears);

// A circular run of date indices, first to last, each in [0, 365]: first >
// last runs through 31 December into January; {0, 365} is the whole year.
struct DateBand {
  int32_t first;
  int32_t last;

  friend constexpr bool operator==(const DateBand&, const DateBand&) = default;
};

// The band of no years: what a band of bad arguments gives.
inline constexpr DateBand kNoBand = {-1, -1};

// The shortest band that holds every date index marked reached. Of equally
// short bands, the one that begins at the lowest date index. kNoBand when
// none is reached.
DateBand shortestBand(const bool (&reached)[kRealDates]) noexcept;

// The shortest band that holds every date index whose count is above 0,
// as shortestBand gives it; kNoBand when none is.
DateBand countedBand(const int32_t (&counts)[kRealDates]) noexcept;

// The shortest band of dates that holds the Gregorian date of every Pascha
// of Julian years firstYear to lastYear. Of equally short bands, the one
// that begins at the lowest date index. kNoBand when firstYear > lastYear
// or either lies outside [kFirstPaschalionYear, kLastPaschalionYear].
// kYearsReachingEveryDate years or more are the whole year, unscanned;
// fewer are tallied year by year.
DateBand paschaBand(int32_t firstYear, int32_t lastYear) noexcept;

// The most columns fillPaschaBands fills.
inline constexpr int32_t kMostBandColumns = 1024;

// A run of Julian years, first to last.
struct YearRun {
  int32_t first;
  int32_t last;

  friend constexpr bool operator==(const YearRun&, const YearRun&) = default;
};

// The years of column i when the n years from firstYear are cut into c
// columns, c <= n: firstYear + floor(i n / c) to firstYear + floor((i + 1)
// n / c) - 1. For n <= 2^32 and c <= kMostBandColumns, i n stays below
// 2^42.
constexpr YearRun columnYears(int32_t firstYear, int64_t n, int64_t c,
                              int64_t i) noexcept {
  return {static_cast<int32_t>(firstYear + i * n / c),
          static_cast<int32_t>(firstYear + (i + 1) * n / c - 1)};
}

static_assert(columnYears(2000, 10, 3, 0) == YearRun{2000, 2002} &&
              columnYears(2000, 10, 3, 2) == YearRun{2006, 2009});

// Writes the bands of the Julian years firstYear to lastYear cut into
// `columns` runs of years and returns how many it wrote: columns, or the
// number of years when they are fewer (a column a year). Of n years in c
// columns, column i holds years firstYear + floor(i n / c) to firstYear +
// floor((i + 1) n / c) - 1. Returns 0 and writes nothing when columns lies
// outside [1, kMostBandColumns] or the years are not ones paschaBand takes.
int32_t fillPaschaBands(int32_t firstYear, int32_t lastYear, int32_t columns,
                        DateBand (&bands)[kMostBandColumns]) noexcept;

// What fillKeptPaschaBands keeps from one call to the next: the years it
// last cut into columns, how many Paschas of each column's years fall on
// each date, and each column's band. Zero-initialised, it holds nothing.
struct KeptPaschaBands {
  int32_t firstYear;
  int32_t lastYear;
  int32_t columns;  // 0 while it holds nothing
  DateBand bands[kMostBandColumns];
  int32_t counts[kMostBandColumns][kRealDates];
};

// Columns of fewer years than this are left to fillPaschaBands: scanning
// so few years afresh costs less than keeping a tally of every date.
inline constexpr int32_t kFewestKeptYears = 64;

// Writes what fillPaschaBands writes for the same arguments and returns the
// same number, keeping its tallies in `kept` for the next call. When the
// years and the columns are as many as last time and the years have moved
// by fewer than the shortest column holds (a step of the chart's year), it
// tallies only the years that leave and enter each column, and finds the
// band again only where the dates reached have changed: a few years a
// column in place of every year of the span. Columns of fewer than
// kFewestKeptYears years, or of kYearsReachingEveryDate years or more
// (the whole year), are left to fillPaschaBands, and `kept` then holds
// nothing. Bad arguments
// return 0 and leave `kept` as it was.
int32_t fillKeptPaschaBands(int32_t firstYear, int32_t lastYear,
                            int32_t columns, KeptPaschaBands& kept,
                            DateBand (&bands)[kMostBandColumns]) noexcept;

// The most years countPaschaDates counts at once.
inline constexpr int32_t kMostCountedYears = 1'000'000;

// Writes how many Paschas of the Julian years firstYear to firstYear +
// years - 1 fall on each of their Julian dates (by julianPaschaIndex) and on
// each Gregorian date (by dateIndex), and returns `years`. Returns 0 and
// writes nothing when years lies outside [1, kMostCountedYears] or the
// years leave [kFirstPaschalionYear, kLastPaschalionYear].
int32_t countPaschaDates(int32_t firstYear, int32_t years,
                         int32_t (&julianCounts)[kJulianPaschaDates],
                         int32_t (&gregorianCounts)[kRealDates]) noexcept;

}  // namespace calendar

#endif  // CALENDAR_PASCHA_DRIFT_H_
