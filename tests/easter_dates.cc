// Prints the Gregorian date of the Julian computus's Easter of every year
// from FIRST to LAST, one "YEAR MONTH DAY DATE-YEAR" line each, as the
// program's calendar arithmetic gives it: the project's side of the check
// against outside implementations.
//   easter_dates FIRST LAST
#include <cstdio>
#include <cstdlib>

#include "calendar/calendar_arithmetic.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: easter_dates FIRST LAST\n", stderr);
    return 2;
  }
  const long first = std::strtol(argv[1], nullptr, 10);
  const long last = std::strtol(argv[2], nullptr, 10);
  if (first < -46727 || last > 5879368 || first > last) {
    std::fputs("easter_dates: years outside the walk's range\n", stderr);
    return 2;
  }
  for (long y = first; y <= last; ++y) {
    const calendar::CalendarDate date =
        calendar::gregorianEasterOf(static_cast<int32_t>(y));
    std::printf("%ld %d %d %d\n", y, date.month, date.day, date.year);
  }
  return 0;
}
