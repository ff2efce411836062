#include "calendar/easter_lists.h"

#include <cstdint>

#include "calendar/calendar_arithmetic.h"
#include "calendar/easter_search.h"

namespace calendar {
namespace {

// A Julian year whose Easter lies near the start of Gregorian year g. The
// calendars part by three days in 400 years, 3 / 146,097 of a day per day,
// so the Easter of Julian year j falls about j * 3 / 146,097 years after j;
// the guess is within a year or two of the right one.
// Kept within the sound Julian years.
constexpr int32_t julianYearNear(int32_t g) noexcept {
  const int64_t guess = int64_t{g} - int64_t{g} * 3 / 146'097;
  return static_cast<int32_t>(
      guess < kFirstSoundJulianYear  ? kFirstSoundJulianYear
      : guess > kLastSoundJulianYear ? kLastSoundJulianYear
                                     : guess);
}

}  // namespace

int32_t eastersInGregorianYear(
    int32_t g, JulianEaster (&easters)[kMostEastersInAYear]) noexcept {
  if (g < kFirstListedYear || g > kLastListedYear) {
    return 0;
  }
  // Easter's day number grows with the Julian year, and so does the
  // Gregorian year it falls in: find the last Julian year before g, then
  // take those that follow while they fall in g. The listed range keeps
  // every year asked about sound.
  int32_t j = julianYearNear(g);
  while (gregorianEasterOf(j).year >= g) {
    j -= 1;
  }
  while (gregorianEasterOf(j + 1).year < g) {
    j += 1;
  }
  int32_t count = 0;
  for (j += 1; count < kMostEastersInAYear; ++j) {
    const CalendarDate date = gregorianEasterOf(j);
    if (date.year != g) {
      break;
    }
    easters[count] = {j, date};
    count += 1;
  }
  return count;
}

int32_t followingEastersOnDate(int32_t startYear, int32_t day, int32_t month,
                               JulianEaster* easters, int32_t count,
                               FirstEasterTable& scratch) noexcept {
  if (day < 1 || day > kTableDays || month < 1 || month > kTableMonths) {
    return 0;
  }
  const int32_t cell = cellIndex(day, month);
  int32_t from = startYear;
  int32_t written = 0;
  while (written < count && isSoundStartYear(from)) {
    fillFirstEasterTable(scratch, from);
    if (!scratch.found[cell]) {
      return 0;  // a date that does not exist
    }
    from = scratch.julianYear[cell];
    easters[written] = {from, {scratch.year[cell], month, day}};
    written += 1;
  }
  return written;
}

}  // namespace calendar
