// The Paschalion's computus checked year by year: from 0 up to the last of
// the table's Julian years against the program's own arithmetic (they must
// give the same dates), and below 0, down to the first year it covers,
// against the textbook Julian computus written here with floored
// remainders (every year near the table's range, a sample beyond it). Each
// range is split between two threads.
#include <gtest/gtest.h>

#include <atomic>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <thread>

#include "calendar/calendar_arithmetic.h"
#include "calendar/easter_lists.h"
#include "calendar/paschalion.h"
#include "tests/textbook_computus.h"

namespace calendar {
namespace {

// Calls check(y) for every year in [first, last] on two threads; returns
// how many years it failed for, and prints the first failure of each half.
template <typename Check>
int64_t countFailures(int32_t first, int32_t last, const Check& check) {
  std::atomic<int64_t> failures{0};
  const auto half = [&](int64_t from, int64_t to) {
    int64_t failed = 0;
    for (int64_t y = from; y <= to; ++y) {
      if (!check(static_cast<int32_t>(y))) {
        if (failed == 0) {
          std::printf("first failure: year %" PRId64 "\n", y);
        }
        failed += 1;
      }
    }
    failures += failed;
  };
  const int64_t middle = (int64_t{first} + int64_t{last}) / 2;
  std::thread upper(half, middle + 1, int64_t{last});
  half(first, middle);
  upper.join();
  return failures;
}

TEST(PaschalionExhaustiveTest, FromYearZeroUpTheProgramsArithmeticAgrees) {
  const int64_t failures =
      countFailures(0, kLastSoundJulianYear, [](int32_t y) {
        ProgramEaster easter{};
        const Pascha pascha = paschaOf(y);
        return programEasterOf(y, easter) == 1 && easter.differs == 0 &&
               easter.gregorian == pascha.gregorian &&
               easter.julian == pascha.julian &&
               gregorianEasterOf(y) == pascha.gregorian;
      });
  EXPECT_EQ(failures, 0);
}

bool agreesWithTextbook(int32_t y) {
  const int64_t n = paschaDay(y);
  return julianDateOfDay(n) == textbookPascha(y) && weekdayOfDay(n) == 0;
}

// Every year below 0 down to ten million years before the table's first
// (the page's years lie far inside), and below that every 997th year to the
// first year covered: 997 is prime to 532, the period of the computus and
// of the Julian calendar's weekdays, so the sample meets every place in the
// cycle thousands of times.
TEST(PaschalionExhaustiveTest, BelowZeroTheTextbookComputusAgrees) {
  constexpr int32_t kEveryYearFrom = -10'000'000;
  static_assert(kEveryYearFrom < kFirstSoundJulianYear);
  EXPECT_EQ(countFailures(kEveryYearFrom, -1, agreesWithTextbook), 0);
  constexpr int32_t kStride = 997;
  static_assert(532 % kStride != 0 && kStride % 2 != 0 && kStride % 7 != 0 &&
                kStride % 19 != 0);
  const int32_t steps = (kEveryYearFrom - 1 - kFirstPaschalionYear) / kStride;
  EXPECT_EQ(countFailures(0, steps,
                          [](int32_t i) {
                            return agreesWithTextbook(kFirstPaschalionYear +
                                                      i * kStride);
                          }),
            0);
}

}  // namespace
}  // namespace calendar
