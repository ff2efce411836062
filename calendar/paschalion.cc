#include "calendar/paschalion.h"

#include <algorithm>
#include <cstdint>

#include "calendar/calendar_arithmetic.h"
#include "calendar/easter_lists.h"

namespace calendar {

int32_t programEasterOf(int32_t y, ProgramEaster& easter) noexcept {
  if (y < kFirstSoundJulianYear || y > kLastSoundJulianYear) {
    return 0;
  }
  const CalendarDate gregorian = gregorianEasterOf(y);
  easter = {gregorian != paschaOf(y).gregorian ? 1 : 0, gregorian,
            julianDateOfDay(julianMarchFirst(y) + easterOffset(y))};
  return 1;
}

int32_t paschasInGregorianYear(
    int32_t g, Pascha (&paschas)[kMostPaschasInAYear]) noexcept {
  if (g < kFirstPaschalionGregorianYear || g > kLastPaschalionGregorianYear) {
    return 0;
  }
  // A Pascha in g is that of the Julian year of 1 January of g or of the
  // one after, as Pascha keeps to March and April of its Julian year.
  const int64_t first = dayOfGregorianDate({g, 1, 1});
  const int64_t last = dayOfGregorianDate({g, 12, 31});
  const int32_t firstJulianYear = julianDateOfDay(first).year;
  int32_t count = 0;
  for (int32_t y = firstJulianYear; y <= firstJulianYear + 1; ++y) {
    const int64_t n = paschaDay(y);
    if (n >= first && n <= last) {
      paschas[count] = paschaOf(y);
      count += 1;
    }
  }
  return count;
}

int32_t coincidenceYears(int32_t afterYear, int32_t throughYear, int32_t* years,
                         int32_t count) noexcept {
  // In 64 bits, so that the year after the last one counts too.
  const int64_t from = std::max<int64_t>(afterYear, kFirstWesternYear - 1) + 1;
  const int64_t through =
      std::min<int64_t>(throughYear, kLastPaschalionGregorianYear);
  int32_t written = 0;
  for (int64_t g = from; g <= through && written < count; ++g) {
    if (isCoincidenceYear(static_cast<int32_t>(g))) {
      years[written] = static_cast<int32_t>(g);
      written += 1;
    }
  }
  return written;
}

int32_t nextLagChange(CalendarDate after, LagChange& change) noexcept {
  if (!isPaschalionDate(after)) {
    return 0;
  }
  // The lag grows on the Julian 29 February of the first centurial year not
  // divisible by 400 after the Julian March-based year of the day after:
  // that year's own 29 February, if it has one, is not after `after`.
  const int64_t n = dayOfGregorianDate(after);
  const int64_t marchYear = floorQuotient(4 * (n + 1) + 3, 1461);
  int64_t century = (floorQuotient(marchYear, 100) + 1) * 100;
  if (floorRemainder(century, 400) == 0) {
    century += 100;
  }
  if (century > kLastPaschalionYear) {
    return 0;
  }
  const int64_t leapDay = julianMarchFirst(century) - 1;
  const CalendarDate gregorian = gregorianDateOfDay(leapDay);
  if (gregorian.year > kLastPaschalionGregorianYear) {
    return 0;
  }
  change = {gregorian,
            {static_cast<int32_t>(century), 2, 29},
            julianLagOnDay(leapDay)};
  return 1;
}

}  // namespace calendar
