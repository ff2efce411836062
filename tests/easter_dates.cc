// Prints the Gregorian date of the Julian computus's Easter of every year
// from FIRST to LAST, one "YEAR MONTH DAY DATE-YEAR" line each, as the
// program's calendar arithmetic gives it: the project's side of the check
// against outside implementations.
//   easter_dates FIRST LAST
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "calendar/calendar_arithmetic.h"
#include "calendar/easter_lists.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    static_cast<void>(std::fputs("usage: easter_dates FIRST LAST\n", stderr));
    return 2;
  }
  const int64_t first = std::strtoll(argv[1], nullptr, 10);
  const int64_t last = std::strtoll(argv[2], nullptr, 10);
  if (first < calendar::kFirstSoundJulianYear ||
      last > calendar::kLastSoundJulianYear || first > last) {
    static_cast<void>(
        std::fputs("easter_dates: years outside the walk's range\n", stderr));
    return 2;
  }
  for (auto y = static_cast<int32_t>(first); y <= last; ++y) {
    const calendar::CalendarDate date = calendar::gregorianEasterOf(y);
    if (std::printf("%d %d %d %d\n", y, date.month, date.day, date.year) < 0) {
      return 1;
    }
  }
  return 0;
}
