// Lists of Easters for the page's questions: the Easters that fall within a
// Gregorian calendar year, and the Easters after a start year that fall on
// one date, one after another, as the walk finds them.
#ifndef CALENDAR_EASTER_LISTS_H_
#define CALENDAR_EASTER_LISTS_H_

#include <cstdint>

#include "calendar/calendar_arithmetic.h"
#include "calendar/easter_search.h"

namespace calendar {

// The Julian years whose Easter the arithmetic gives soundly: below the
// first, an Easter offset can turn negative; above the last, day numbers
// overflow 32 bits.
inline constexpr int32_t kFirstSoundJulianYear = -46727;
inline constexpr int32_t kLastSoundJulianYear = 5879368;

// The Easter of a Julian year, read in the Gregorian calendar.
struct JulianEaster {
  int32_t julianYear;
  CalendarDate date;

  friend constexpr bool operator==(const JulianEaster&,
                                   const JulianEaster&) = default;
};

// The Gregorian years whose Easters all come from sound Julian years, with
// one sound Julian year on each side to tell where the year begins and
// ends.
inline constexpr int32_t kFirstListedYear =
    gregorianEasterOf(kFirstSoundJulianYear).year + 1;
inline constexpr int32_t kLastListedYear =
    gregorianEasterOf(kLastSoundJulianYear).year - 1;

// At most two Easters fall within one Gregorian year: Easters lie more than
// 300 days apart.
inline constexpr int32_t kMostEastersInAYear = 2;

// Writes the Easters whose date lies within Gregorian calendar year g
// (1 January to 31 December), earliest first, and returns how many: 0, 1
// or 2. A year outside [kFirstListedYear, kLastListedYear] gives 0 and
// writes nothing.
int32_t eastersInGregorianYear(
    int32_t g, JulianEaster (&easters)[kMostEastersInAYear]) noexcept;

// Writes up to `count` Easters that fall on the date (day [1, 31], month
// [1, 12]) after startYear, one after another: the first is the walk's cell
// for the start year, and each next one the walk's cell for the start year
// that is the Julian year of the one before. Returns how many were written:
// fewer than `count` once a Julian year found lies past the walk's sound
// range (that one is still written), none for a date that does not exist or
// a start year outside the sound range. `scratch` holds each walk's table.
int32_t followingEastersOnDate(int32_t startYear, int32_t day, int32_t month,
                               JulianEaster* easters, int32_t count,
                               FirstEasterTable& scratch) noexcept;

}  // namespace calendar

#endif  // CALENDAR_EASTER_LISTS_H_
