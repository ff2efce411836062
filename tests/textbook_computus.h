// The textbook Julian computus (Meeus), written here with floored
// remainders and apart from the Paschalion's own arithmetic, for its tests
// to hold it against.
#ifndef TESTS_TEXTBOOK_COMPUTUS_H_
#define TESTS_TEXTBOOK_COMPUTUS_H_

#include <cstdint>

#include "calendar/paschalion.h"

namespace calendar {

// Pascha of Julian year y as its date in the Julian calendar.
inline JulianDate textbookPascha(int32_t y) {
  const auto mod = [](int64_t a, int64_t m) { return ((a % m) + m) % m; };
  const int64_t a = mod(y, 4);
  const int64_t b = mod(y, 7);
  const int64_t c = mod(y, 19);
  const int64_t d = (19 * c + 15) % 30;
  const int64_t e = (2 * a + 4 * b - d + 34) % 7;
  return {y, static_cast<int32_t>((d + e + 114) / 31),
          static_cast<int32_t>((d + e + 114) % 31 + 1)};
}

}  // namespace calendar

#endif  // TESTS_TEXTBOOK_COMPUTUS_H_
