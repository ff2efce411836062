#include "calendar/easter_search.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "calendar/calendar_arithmetic.h"

namespace calendar {
namespace {

// easterOffset repeats every 19 * 7 * 4 years, on each side of year 0 (the
// truncating remainders make the negative side a cycle of its own).
constexpr int32_t kEasterCycle = 532;

// The Euclidean remainder, [0, m) for m > 0.
constexpr int32_t floorMod(int32_t a, int32_t m) noexcept {
  const int32_t r = a % m;  // (-m, m)
  return r < 0 ? r + m : r;
}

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

constexpr OffsetCycle kNonNegativeOffsets = offsetCycle(0);
constexpr OffsetCycle kNegativeOffsets = offsetCycle(-kEasterCycle);

static_assert(kNonNegativeOffsets.offset[2000 % kEasterCycle] ==
              easterOffset(2000));
static_assert(kNonNegativeOffsets.offset[46139 % kEasterCycle] ==
              easterOffset(46139));
static_assert(kNegativeOffsets.offset[floorMod(-1, kEasterCycle)] ==
              easterOffset(-1));
static_assert(kNegativeOffsets.offset[floorMod(-46727, kEasterCycle)] ==
              easterOffset(-46727));

// The cell of the date at each offset into a March-based Gregorian year,
// [0, 365]; offsets past 305 lie in the next calendar year.
constexpr int32_t kLastOffsetOfTheYear = 305;  // 31 December

struct OffsetCells {
  uint16_t cell[kRealDates];
};

constexpr OffsetCells offsetCells() {
  OffsetCells cells{};
  for (int32_t offset = 0; offset < kRealDates; ++offset) {
    const CalendarDate date = dateOfYearOffset(0, offset);
    cells.cell[offset] = static_cast<uint16_t>(cellIndex(date.day, date.month));
  }
  return cells;
}

constexpr OffsetCells kOffsetCells = offsetCells();

static_assert(kOffsetCells.cell[0] == cellIndex(1, 3));
static_assert(kOffsetCells.cell[kLastOffsetOfTheYear] == cellIndex(31, 12));
static_assert(kOffsetCells.cell[kLastOffsetOfTheYear + 1] == cellIndex(1, 1));
static_assert(kOffsetCells.cell[365] == cellIndex(29, 2));
static_assert(dateOfYearOffset(0, kLastOffsetOfTheYear + 1).year == 1);

// The offsets the non-negative cycle takes, 22 March to 25 April.
constexpr int32_t kFirstEasterOffset = 21;
constexpr int32_t kLastEasterOffset = 55;
constexpr int32_t kEasterOffsets = kLastEasterOffset - kFirstEasterOffset + 1;
constexpr uint16_t kNever = 0xFFFF;

// For each position of the non-negative cycle and each Easter offset, the
// years from that position to the first year, that one included, whose
// Easter has that offset; kNever for an offset the cycle does not take.
struct NextOccurrence {
  uint16_t years[kEasterCycle][kEasterOffsets];
};

constexpr NextOccurrence nextOccurrence() {
  NextOccurrence next{};
  uint16_t distance[kEasterOffsets];
  std::fill(std::begin(distance), std::end(distance), kNever);
  // Two passes backward over the cycle, so that the second sees the wrap.
  for (int32_t pass = 0; pass < 2; ++pass) {
    for (int32_t i = kEasterCycle - 1; i >= 0; --i) {
      std::transform(std::begin(distance), std::end(distance),
                     std::begin(distance), [](uint16_t d) {
                       return d == kNever ? kNever
                                          : static_cast<uint16_t>(d + 1);
                     });
      distance[kNonNegativeOffsets.offset[i] - kFirstEasterOffset] = 0;
      for (int32_t v = 0; v < kEasterOffsets; ++v) {
        next.years[i][v] = distance[v];
      }
    }
  }
  return next;
}

constexpr NextOccurrence kNextOccurrence = nextOccurrence();

static_assert(kNextOccurrence.years[2000 % kEasterCycle][47 - 21] == 0);
static_assert(kNextOccurrence.years[1999 % kEasterCycle][47 - 21] == 1);

// The cell of an Easter that lies `offset` days, [0, 365], after 1 March of
// Gregorian year g, and the calendar year it is stored as.
struct Found {
  int32_t cell;
  int32_t year;
};

constexpr Found foundAt(int32_t g, int32_t offset) noexcept {
  return {kOffsetCells.cell[offset], g + (offset > kLastOffsetOfTheYear)};
}

// Whether Gregorian calendar year y >= 0 has a 29 February, which ends the
// March-based year y - 1.
constexpr bool isLeapYear(int32_t y) noexcept {
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

static_assert(isLeapYear(2000) && !isLeapYear(2100) && isLeapYear(2024));
static_assert(gregorianYearStart(2000) - gregorianYearStart(1999) == 366);
static_assert(gregorianYearStart(2100) - gregorianYearStart(2099) == 365);

// The Gregorian year that holds a day number, carried from one examined year
// to the next: the day numbers of successive Easters only grow (by at least
// 309), so the search resumes where it last stopped.
struct GregorianCursor {
  int32_t year;
  int32_t start;      // gregorianYearStart(year)
  int32_t nextStart;  // gregorianYearStart(year + 1)
};

// The Easter of Julian year y, on day number n, where gregorianYearStart(y)
// is yearStart. In the sound range n never lies before 1 March of Gregorian
// year y - 1, so the true Gregorian year of n is what the year search from y
// finds, and the offset into it lies in [0, 365].
Found locate(GregorianCursor& cursor, int32_t y, int32_t n,
             int32_t yearStart) noexcept {
  if (cursor.year < y - 1) {
    cursor = n >= yearStart
                 ? GregorianCursor{y, yearStart, gregorianYearStart(y + 1)}
                 : GregorianCursor{y - 1, gregorianYearStart(y - 1), yearStart};
  }
  while (n >= cursor.nextStart) {
    cursor.year += 1;
    cursor.start = cursor.nextStart;
    cursor.nextStart = gregorianYearStart(cursor.year + 1);
  }
  return foundAt(cursor.year, n - cursor.start);
}

// The first year after y at which a block of the walk ends. Within a block
// the cycle position does not wrap and y / 100 and y / 400 do not change, so
// the drift julianYearStart(y) - gregorianYearStart(y), which is
// y / 100 - y / 400 - 2, is constant. With truncating division those
// quotients change at years 0 (mod 100) above zero and 1 (mod 100) below it;
// the cycle wraps at 0 (mod 532), year 0 included.
int32_t blockEnd(int32_t y) noexcept {
  const int32_t changeYear = y > 0 ? 0 : 1;
  const int32_t centuryEnd = y + (100 - floorMod(y - changeYear, 100));
  const int32_t cycleEnd = y + (kEasterCycle - floorMod(y, kEasterCycle));
  return centuryEnd < cycleEnd ? centuryEnd : cycleEnd;
}

void clearTable(FirstEasterTable& table) noexcept {
  for (int32_t cell = 0; cell < kTableCells; ++cell) {
    table.year[cell] = 0;
    table.found[cell] = false;
  }
}

}  // namespace

// The walk goes by blocks of years over which the drift between the two
// calendars is constant. Where every Easter of a block lies inside its own
// Gregorian year (a walk from the present but for its last few thousand
// years), the block costs one look-up per Easter offset instead of one per
// year. Elsewhere it goes year by year, with the Gregorian year located by
// its length or, far from the present, by the cursor. The literal walk below is
// the reference; the tests hold the two equal over the whole sound range.
void fillFirstEasterTable(FirstEasterTable& table, int32_t startYear) noexcept {
  clearTable(table);
  if (!isSoundStartYear(startYear)) {
    return;
  }
  int32_t filledCount = 0;
  // Stores the first year found for a cell; true once all dates have one.
  const auto record = [&table, &filledCount](int32_t cell, int32_t year) {
    if (table.found[cell]) {
      return false;
    }
    table.found[cell] = true;
    table.year[cell] = year;
    return ++filledCount == kRealDates;
  };
  GregorianCursor cursor{INT32_MIN, 0, 0};
  int32_t y = startYear + 1;
  for (;;) {
    const int32_t end = blockEnd(y);
    const int32_t length = end - y;  // [1, 100]
    const int32_t position = floorMod(y, kEasterCycle);
    const int32_t drift = julianYearStart(y) - gregorianYearStart(y);
    if (y >= 0 && drift + kFirstEasterOffset >= 0 &&
        drift + kLastEasterOffset < 365) {
      // Every Easter of the block lies in its own Gregorian year, on the day
      // its offset gives; the first year of the block with each offset is
      // the one that counts.
      const uint16_t* const next = kNextOccurrence.years[position];
      for (int32_t v = 0; v < kEasterOffsets; ++v) {
        if (next[v] < length) {
          const Found found =
              foundAt(y + next[v], drift + kFirstEasterOffset + v);
          if (record(found.cell, found.year)) {
            return;
          }
        }
      }
    } else {
      // Year by year; an Easter outside its own Gregorian year is located
      // with the cursor.
      const int8_t* const offsets =
          (y < 0 ? kNegativeOffsets : kNonNegativeOffsets).offset + position;
      for (int32_t i = 0; i < length; ++i) {
        const int32_t k = drift + offsets[i];
        const int32_t julianYear = y + i;
        Found found{};
        if (static_cast<uint32_t>(k) < 365U) {
          found = foundAt(julianYear, k);
        } else if (julianYear >= 0 && k < 2 * 365) {
          // In this Gregorian year only when it is long enough, else in the
          // next (the years at the end of a walk from the present).
          const int32_t yearLength = 365 + isLeapYear(julianYear + 1);
          found = k < yearLength ? foundAt(julianYear, k)
                                 : foundAt(julianYear + 1, k - yearLength);
        } else {
          // k is the day number less gregorianYearStart(julianYear).
          const int32_t n = julianYearStart(julianYear) + offsets[i];
          found = locate(cursor, julianYear, n, n - k);
        }
        if (record(found.cell, found.year)) {
          return;
        }
      }
    }
    y = end;
  }
}

void fillFirstEasterTableLiteral(FirstEasterTable& table,
                                 int32_t startYear) noexcept {
  clearTable(table);
  if (!isSoundStartYear(startYear)) {
    return;
  }
  int32_t filledCount = 0;
  int32_t y = startYear;
  do {
    y += 1;
    const CalendarDate date = gregorianEasterOf(y);
    const int32_t cell = cellIndex(date.day, date.month);
    if (!table.found[cell]) {
      table.found[cell] = true;
      table.year[cell] = date.year;
      filledCount += 1;
    }
  } while (filledCount != kRealDates);
}

}  // namespace calendar
