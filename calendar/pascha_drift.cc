#include "calendar/pascha_drift.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "calendar/easter_search.h"
#include "calendar/paschalion.h"

namespace calendar {
namespace {

// The Gregorian March-based year a walk forward through the days stands
// in: its number and the day numbers of its 1 March and of the next one's.
struct GregorianYearAt {
  int64_t year;
  int64_t start;
  int64_t nextStart;
};

// The Gregorian March-based year that holds day n, found as
// gregorianDateOfDay finds it.
GregorianYearAt gregorianYearOfDay(int64_t n) noexcept {
  int64_t g = floorQuotient(400 * (n - 2), 146'097);
  while (gregorianMarchFirst(g) > n) {
    g -= 1;
  }
  while (gregorianMarchFirst(g + 1) <= n) {
    g += 1;
  }
  return {g, gregorianMarchFirst(g), gregorianMarchFirst(g + 1)};
}

// The date index of day n, for n at or after the start of `at`, which it
// moves forward to n's year: Paschas come a year apart, so the walk moves
// a year or two each time.
int32_t dateIndexOfDay(int64_t n, GregorianYearAt& at) noexcept {
  while (n >= at.nextStart) {
    at.year += 1;
    at.start = at.nextStart;
    at.nextStart = gregorianMarchFirst(at.year + 1);
  }
  // n - at.start is the day's offset from 1 March, [0, 365], as in
  // dateIndex.
  return static_cast<int32_t>((n - at.start + 60) % kRealDates);  // [0, 365]
}

// Whether the Julian years first to last are all within the Paschalion's,
// in that order.
bool isPaschalionSpan(int64_t first, int64_t last) noexcept {
  return first <= last && first >= kFirstPaschalionYear &&
         last <= kLastPaschalionYear;
}

// Counts the Paschas of Julian years first to last in a column's tallies
// (by 1) or takes them out (by -1); returns whether a date became reached
// or no longer is.
bool tallyYears(int32_t (&counts)[kRealDates], int64_t first, int64_t last,
                int32_t by) noexcept {
  if (first > last) {
    return false;
  }
  bool changed = false;
  GregorianYearAt at =
      gregorianYearOfDay(paschaDay(static_cast<int32_t>(first)));
  for (int64_t y = first; y <= last; ++y) {
    int32_t& count =
        counts[dateIndexOfDay(paschaDay(static_cast<int32_t>(y)), at)];
    count += by;  // [0, kYearsReachingEveryDate)
    changed = changed || count == (by > 0 ? 1 : 0);
  }
  return changed;
}

}  // namespace

DateBand shortestBand(const bool (&reached)[kRealDates]) noexcept {
  // The band is what the largest gap between reached dates leaves: each
  // reached index i, taken from the lowest, closes the gap after the
  // reached index before it (the first one closes the gap after the
  // highest, round the year's end), and begins the band that gap leaves.
  // With every date reached the gaps are all empty and the band beginning
  // at 0 is {0, 365}.
  int32_t lowest = 0;  // [0, 366]
  while (lowest < kRealDates && !reached[lowest]) {
    lowest += 1;
  }
  if (lowest == kRealDates) {
    return kNoBand;
  }
  int32_t before = lowest;
  int32_t widestGap = -1;
  DateBand band = kNoBand;
  for (int32_t step = 1; step <= kRealDates; ++step) {
    const int32_t i = (lowest + step) % kRealDates;  // [0, 365]
    if (!reached[i]) {
      continue;
    }
    const int32_t gap = (i - before - 1 + kRealDates) % kRealDates;  // [0, 365]
    if (gap > widestGap || (gap == widestGap && i < band.first)) {
      widestGap = gap;
      band = {i, before};
    }
    before = i;
  }
  return band;
}

DateBand countedBand(const int32_t (&counts)[kRealDates]) noexcept {
  bool reached[kRealDates];
  for (int32_t i = 0; i < kRealDates; ++i) {
    reached[i] = counts[i] > 0;
  }
  return shortestBand(reached);
}

DateBand paschaBand(int32_t firstYear, int32_t lastYear) noexcept {
  if (!isPaschalionSpan(firstYear, lastYear)) {
    return kNoBand;
  }
  if (int64_t{lastYear} - firstYear + 1 >= kYearsReachingEveryDate) {
    return {0, kRealDates - 1};
  }
  int32_t counts[kRealDates] = {};
  tallyYears(counts, firstYear, lastYear, 1);
  return countedBand(counts);
}

int32_t fillPaschaBands(int32_t firstYear, int32_t lastYear, int32_t columns,
                        DateBand (&bands)[kMostBandColumns]) noexcept {
  if (columns < 1 || columns > kMostBandColumns ||
      !isPaschalionSpan(firstYear, lastYear)) {
    return 0;
  }
  const int64_t years = int64_t{lastYear} - firstYear + 1;    // [1, 2^32]
  const int64_t written = years < columns ? years : columns;  // [1, 1024]
  for (int64_t i = 0; i < written; ++i) {
    const YearRun run = columnYears(firstYear, years, written, i);
    bands[i] = paschaBand(run.first, run.last);
  }
  return static_cast<int32_t>(written);
}

int32_t fillKeptPaschaBands(int32_t firstYear, int32_t lastYear,
                            int32_t columns, KeptPaschaBands& kept,
                            DateBand (&bands)[kMostBandColumns]) noexcept {
  if (columns < 1 || columns > kMostBandColumns ||
      !isPaschalionSpan(firstYear, lastYear)) {
    return 0;
  }
  const int64_t years = int64_t{lastYear} - firstYear + 1;    // [1, 2^32]
  const int64_t written = years < columns ? years : columns;  // [1, 1024]
  if (years / written < kFewestKeptYears ||
      (years + written - 1) / written >= kYearsReachingEveryDate) {
    kept.columns = 0;
    return fillPaschaBands(firstYear, lastYear, columns, bands);
  }
  // Column i's years are those it held last time moved by `shift` years:
  // while they overlap, the years between the two runs' ends are all that
  // change.
  const int64_t shift = int64_t{firstYear} - kept.firstYear;
  const int64_t perColumn = years / written;  // [kFewestKeptYears, 2^32]
  const bool sameColumns = int64_t{kept.columns} == written &&
                           int64_t{kept.lastYear} - kept.firstYear + 1 == years;
  const bool slides = sameColumns && shift > -perColumn && shift < perColumn;
  for (int64_t i = 0; i < written; ++i) {
    const YearRun run = columnYears(firstYear, years, written, i);
    int32_t(&counts)[kRealDates] = kept.counts[i];
    // The years that leave the column, then those that enter it; all of
    // them when it is tallied afresh.
    const YearRun was = slides ? columnYears(kept.firstYear, years, written, i)
                               : YearRun{run.first, run.first - 1};
    if (!slides) {
      std::fill(std::begin(counts), std::end(counts), 0);
    }
    bool changed = tallyYears(counts, was.first, int64_t{run.first} - 1, -1);
    changed =
        tallyYears(counts, int64_t{run.last} + 1, was.last, -1) || changed;
    changed =
        tallyYears(counts, run.first, int64_t{was.first} - 1, 1) || changed;
    changed = tallyYears(counts, int64_t{was.last} + 1, run.last, 1) || changed;
    if (changed || !slides) {
      kept.bands[i] = countedBand(counts);
    }
    bands[i] = kept.bands[i];
  }
  kept.firstYear = firstYear;
  kept.lastYear = lastYear;
  kept.columns = static_cast<int32_t>(written);
  return kept.columns;
}

int32_t countPaschaDates(int32_t firstYear, int32_t years,
                         int32_t (&julianCounts)[kJulianPaschaDates],
                         int32_t (&gregorianCounts)[kRealDates]) noexcept {
  if (years < 1 || years > kMostCountedYears ||
      !isPaschalionSpan(firstYear, int64_t{firstYear} + years - 1)) {
    return 0;
  }
  std::fill(std::begin(julianCounts), std::end(julianCounts), 0);
  std::fill(std::begin(gregorianCounts), std::end(gregorianCounts), 0);
  GregorianYearAt at = gregorianYearOfDay(paschaDay(firstYear));
  for (int32_t y = firstYear; y <= firstYear + (years - 1); ++y) {
    julianCounts[julianPaschaIndex(y)] += 1;
    gregorianCounts[dateIndexOfDay(paschaDay(y), at)] += 1;
  }
  return years;
}

}  // namespace calendar
