// The Paschalion's side of the check against outside implementations.
//   paschalion_dates easters FIRST LAST
// prints for every year y from FIRST to LAST one line
// "Y JULIAN-MONTH JULIAN-DAY YEAR MONTH DAY WESTERN-MONTH WESTERN-DAY":
// Pascha of Julian year y in the Julian calendar, the same day in the
// Gregorian calendar (its own year, month and day), and Western Easter of
// Gregorian year y ("- -" before its first year).
//   paschalion_dates together FIRST LAST
// prints the Gregorian years from FIRST to LAST in which Western Easter
// falls on a Pascha, one a line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calendar/calendar_arithmetic.h"
#include "calendar/paschalion.h"

namespace {

int printEasters(int32_t first, int32_t last) {
  for (int32_t y = first; y <= last; ++y) {
    const calendar::Pascha pascha = calendar::paschaOf(y);
    int printed = std::printf("%d %d %d %d %d %d ", y, pascha.julian.month,
                              pascha.julian.day, pascha.gregorian.year,
                              pascha.gregorian.month, pascha.gregorian.day);
    if (printed >= 0 && y >= calendar::kFirstWesternYear) {
      const calendar::CalendarDate western = calendar::westernEasterOf(y);
      printed = std::printf("%d %d\n", western.month, western.day);
    } else if (printed >= 0) {
      printed = std::printf("- -\n");
    }
    if (printed < 0) {
      return 1;
    }
  }
  return 0;
}

int printTogether(int32_t first, int32_t last) {
  constexpr int32_t kChunk = 64;
  int32_t years[kChunk];
  int32_t after = first - 1;
  for (;;) {
    const int32_t found =
        calendar::coincidenceYears(after, last, years, kChunk);
    for (int32_t i = 0; i < found; ++i) {
      if (std::printf("%d\n", years[i]) < 0) {
        return 1;
      }
    }
    if (found < kChunk) {
      return 0;
    }
    after = years[kChunk - 1];
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    static_cast<void>(std::fputs(
        "usage: paschalion_dates easters|together FIRST LAST\n", stderr));
    return 2;
  }
  const int64_t first = std::strtoll(argv[2], nullptr, 10);
  const int64_t last = std::strtoll(argv[3], nullptr, 10);
  if (first < 1 || last > 9999 || first > last) {
    static_cast<void>(
        std::fputs("paschalion_dates: years outside 1 to 9999\n", stderr));
    return 2;
  }
  if (std::strcmp(argv[1], "easters") == 0) {
    return printEasters(static_cast<int32_t>(first),
                        static_cast<int32_t>(last));
  }
  if (std::strcmp(argv[1], "together") == 0) {
    return printTogether(static_cast<int32_t>(first),
                         static_cast<int32_t>(last));
  }
  static_cast<void>(
      std::fputs("paschalion_dates: easters or together\n", stderr));
  return 2;
}
