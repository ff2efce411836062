#include "calendar/easter_search.h"

#include <cstdint>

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

// easterOffset(y) for y >= 0 is kNonNegativeOffsets.offset[y mod 532], and for y < 0
// it is kNegativeOffsets.offset[y mod 532].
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

static_assert(kNonNegativeOffsets.offset[2000 % kEasterCycle] == easterOffset(2000));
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

// The Gregorian year that holds a day number, carried from one examined year
// to the next: the day numbers of successive Easters only grow (by at least
// 309), so the search resumes where it last stopped.
struct GregorianCursor {
  int32_t year;
  int32_t start;      // gregorianYearStart(year)
  int32_t nextStart;  // gregorianYearStart(year + 1)
};

// The date of day number n, the Easter of Julian year y. In the sound range n
// never lies before 1 March of Gregorian year y - 1, so the true Gregorian
// year of n is what the year search from y finds.
[[gnu::noinline]] CalendarDate locate(GregorianCursor& cursor, int32_t n, int32_t y) noexcept {
  if (cursor.year < y - 1) {
    cursor = {y - 1, gregorianYearStart(y - 1), gregorianYearStart(y)};
  }
  while (n >= cursor.nextStart) {
    cursor.year += 1;
    cursor.start = cursor.nextStart;
    cursor.nextStart = gregorianYearStart(cursor.year + 1);
  }
  return dateOfYearOffset(cursor.year, n - cursor.start);
}

// The first year after y at which a block of the walk ends. Within a block
// the cycle index does not wrap and y / 100 and y / 400 do not change, so the
// drift julianYearStart(y) - gregorianYearStart(y), which is
// y / 100 - y / 400 - 2, is constant. With truncating division those
// quotients change at years 0 (mod 100) above zero and 1 (mod 100) below it.
int32_t blockEnd(int32_t y) noexcept {
  const int32_t century = floorMod(y, 100);  // [0, 99]
  const int32_t centuryEnd = y + (century == 0 ? 1 : 100 - century);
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
    const int32_t drift = julianYearStart(y) - gregorianYearStart(y);
    const int8_t* const first =
        (y < 0 ? kNegativeOffsets : kNonNegativeOffsets).offset +
        floorMod(y, kEasterCycle);
    const int8_t* const last = first + (end - y);
    for (const int8_t* offset = first; offset != last; ++offset) {
      // Easter as days after 1 March of Gregorian year y + (offset - first).
      const int32_t k = drift + *offset;
      if (static_cast<uint32_t>(k) < 365U) {
        // The common case: Easter lies in that Gregorian year, whose length
        // is at least 365.
        const int32_t cell = kOffsetCells.cell[k];
        if (!table.found[cell]) {
          const auto year = static_cast<int32_t>(y + (offset - first) +
                                                 (k > kLastOffsetOfTheYear));
          if (record(cell, year)) {
            return;
          }
        }
      } else {
        const auto julianYear = static_cast<int32_t>(y + (offset - first));
        const CalendarDate date =
            locate(cursor, julianYearStart(julianYear) + *offset, julianYear);
        if (record(cellIndex(date.day, date.month), date.year)) {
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
