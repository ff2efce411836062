// The year search: for every calendar date, the Gregorian year in which the
// first Easter (by the Julian computus) of the Julian years after a start
// year to fall on it lies.
#ifndef CALENDAR_EASTER_SEARCH_H_
#define CALENDAR_EASTER_SEARCH_H_

#include <cstdint>

#include "calendar/calendar_arithmetic.h"

namespace calendar {

inline constexpr int32_t kTableDays = 31;
inline constexpr int32_t kTableMonths = 12;
inline constexpr int32_t kTableCells = kTableDays * kTableMonths;
// Every real date, 29 February included; six cells name no date.
inline constexpr int32_t kRealDates = 366;

// Start years whose walk stays inside 32 bits and inside the table. Below
// the first, a year with a negative offset into its Gregorian year can be
// examined; above the last, day numbers overflow.
inline constexpr int32_t kFirstSoundStartYear = -46728;
inline constexpr int32_t kLastSoundStartYear = 5835142;

// For each date, the first Gregorian calendar year found for it, and the
// Julian year whose Easter that is (from Julian year 33,808 on the Easter
// can fall in a later Gregorian year, below zero in an earlier one). A
// cell's "found" state is kept apart from its year, because year 0 is a real
// year that a walk from a negative start year can store.
struct FirstEasterTable {
  int32_t year[kTableCells];  // by cellIndex(day, month)
  int32_t julianYear[kTableCells];
  bool found[kTableCells];
};

// The flat index of the cell for day [1, 31] and month [1, 12], day
// outermost: the order in which the table is cleared and printed.
constexpr int32_t cellIndex(int32_t day, int32_t month) noexcept {
  return (day - 1) * kTableMonths + (month - 1);
}

// Whether a walk from this start year is sound.
constexpr bool isSoundStartYear(int32_t startYear) noexcept {
  return startYear >= kFirstSoundStartYear && startYear <= kLastSoundStartYear;
}

// Fills the table by walking the Julian years after startYear (the start
// year itself is not examined) until all 366 dates hold a year. A start year
// outside the sound range leaves the table empty: callers reject it first.
void fillFirstEasterTable(FirstEasterTable& table, int32_t startYear) noexcept;

#if defined(FIRST_EASTER_TABLES_AT_START_UP)
// Where the walk's tables are filled when the program starts rather than at
// compile time (the page's module, which would otherwise carry their bytes):
// fills them. Call it once, before the first walk.
void prepareWalk() noexcept;
#endif

}  // namespace calendar

#endif  // CALENDAR_EASTER_SEARCH_H_
