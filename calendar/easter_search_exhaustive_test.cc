// The walk checked against its definition for every start year of the sound
// range. Going down from the last start year, the table for s is the table
// for s + 1 with the cell of Easter(s + 1) set to that Easter's year: the
// walk from s examines s + 1 first and then the very years the walk from
// s + 1 examines, and an earlier year always wins. So one reference table,
// seeded by the literal walk and updated one cell per start year, holds every
// walk's exact table. Built twice: with the tables of next years evaluated at
// compile time, as the console program has them, and with the tables filled
// when the program starts, as the page's module has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "calendar/calendar_arithmetic.h"
#include "calendar/easter_lists.h"
#include "calendar/easter_search.h"
#include "tests/literal_walk.h"

namespace calendar {
namespace {

// Start years per piece of work; each piece seeds its reference with one
// literal walk from its last start year.
constexpr int32_t kPieceYears = 50'000;
// Mismatches printed in full; all of them are counted.
constexpr int32_t kMismatchesShown = 20;

struct Tally {
  std::atomic<int64_t> checked{0};
  std::atomic<int64_t> differing{0};
  std::mutex printing;
};

bool sameTables(const FirstEasterTable& a, const FirstEasterTable& b) {
  return std::memcmp(a.year, b.year, sizeof a.year) == 0 &&
         std::memcmp(a.julianYear, b.julianYear, sizeof a.julianYear) == 0 &&
         std::memcmp(a.found, b.found, sizeof a.found) == 0;
}

void reportMismatch(Tally& tally, int32_t startYear,
                    const FirstEasterTable& walked,
                    const FirstEasterTable& reference) {
  const int64_t seen = tally.differing.fetch_add(1);
  if (seen >= kMismatchesShown) {
    return;
  }
  for (int32_t cell = 0; cell < kTableCells; ++cell) {
    if (walked.found[cell] != reference.found[cell] ||
        walked.year[cell] != reference.year[cell] ||
        walked.julianYear[cell] != reference.julianYear[cell]) {
      const std::scoped_lock lock(tally.printing);
      std::printf(
          "start year %d: day %d of month %d holds %s%d (Julian year %d), "
          "the definition gives %s%d (Julian year %d)\n",
          startYear, cell / kTableMonths + 1, cell % kTableMonths + 1,
          walked.found[cell] ? "" : "empty ", walked.year[cell],
          walked.julianYear[cell], reference.found[cell] ? "" : "empty ",
          reference.year[cell], reference.julianYear[cell]);
      return;
    }
  }
}

// Checks the start years [first, last], going down from last.
void checkPiece(Tally& tally, int32_t first, int32_t last) {
  FirstEasterTable reference{};
  FirstEasterTable walked{};
  testing_support::fillFirstEasterTableLiteral(reference, last);
  for (int32_t startYear = last;; --startYear) {
    fillFirstEasterTable(walked, startYear);
    if (!sameTables(walked, reference)) {
      reportMismatch(tally, startYear, walked, reference);
    }
    if (startYear == first) {
      break;
    }
    const CalendarDate easter = gregorianEasterOf(startYear);
    const int32_t cell = cellIndex(easter.day, easter.month);
    reference.found[cell] = true;
    reference.year[cell] = easter.year;
    reference.julianYear[cell] = startYear;
  }
  tally.checked += last - first + 1;
}

TEST(EasterSearchExhaustiveTest,
     FastWalkMatchesTheDefinitionForEveryStartYear) {
#if defined(FIRST_EASTER_TABLES_AT_START_UP)
  // This build fills the walk's tables when it starts, as the page's module
  // does.
  prepareWalk();
#endif
  const auto begin = std::chrono::steady_clock::now();
  Tally tally;
  // Pieces from the top down, handed out in turn to one thread per core.
  const int64_t pieces =
      (int64_t{kLastSoundStartYear} - kFirstSoundStartYear) / kPieceYears + 1;
  std::atomic<int64_t> nextPiece{0};
  const auto work = [&] {
    for (int64_t piece = nextPiece++; piece < pieces; piece = nextPiece++) {
      const auto last =
          static_cast<int32_t>(kLastSoundStartYear - piece * kPieceYears);
      const auto first = static_cast<int32_t>(std::max<int64_t>(
          int64_t{last} - kPieceYears + 1, kFirstSoundStartYear));
      checkPiece(tally, first, last);
    }
  };
  const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < threads; ++i) {
    workers.emplace_back(work);
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  const std::chrono::duration<double> seconds =
      std::chrono::steady_clock::now() - begin;
#if defined(FIRST_EASTER_TABLES_AT_START_UP)
  const char* const tables = "filled at start-up";
#else
  const char* const tables = "evaluated at compile time";
#endif
  std::printf(
      "exhaustive walk check, tables %s: %" PRId64
      " start years from %d to %d, %" PRId64 " differ, %.1f s on %u threads\n",
      tables, tally.checked.load(), kFirstSoundStartYear, kLastSoundStartYear,
      tally.differing.load(), seconds.count(), threads);
  ASSERT_EQ(std::fflush(stdout), 0);
  EXPECT_EQ(tally.checked.load(),
            int64_t{kLastSoundStartYear} - kFirstSoundStartYear + 1);
  EXPECT_EQ(tally.differing.load(), 0);
}

// The Easters listed for every Gregorian year against those of every sound
// Julian year, taken in order and grouped by the year they fall in.
TEST(EasterListsExhaustiveTest, EveryYearListsTheEastersThatFallInIt) {
  const auto begin = std::chrono::steady_clock::now();
  JulianEaster group[kMostEastersInAYear + 1]{};
  int32_t grouped = 0;
  int32_t year = gregorianEasterOf(kFirstSoundJulianYear).year;
  int64_t years = 0;
  int64_t differing = 0;
  for (int32_t j = kFirstSoundJulianYear;; ++j) {
    const CalendarDate date = gregorianEasterOf(j);
    // Each year passed over, or left with its last Easter, is complete.
    while (year < date.year) {
      if (year >= kFirstListedYear) {
        JulianEaster listed[kMostEastersInAYear]{};
        const int32_t count = eastersInGregorianYear(year, listed);
        years += 1;
        if (count != grouped || !std::equal(listed, listed + count, group)) {
          differing += 1;
          if (differing <= kMismatchesShown) {
            std::printf("Gregorian year %d: %d Easters listed, %d fall in it\n",
                        year, count, grouped);
          }
        }
      }
      year += 1;
      grouped = 0;
    }
    ASSERT_LT(grouped, kMostEastersInAYear + 1) << "in " << year;
    group[grouped++] = {j, date};
    if (j == kLastSoundJulianYear) {
      break;
    }
  }
  const std::chrono::duration<double> seconds =
      std::chrono::steady_clock::now() - begin;
  std::printf("exhaustive year list check: %" PRId64
              " Gregorian years from %d to %d, %" PRId64 " differ, %.1f s\n",
              years, kFirstListedYear, kLastListedYear, differing,
              seconds.count());
  ASSERT_EQ(std::fflush(stdout), 0);
  EXPECT_EQ(years, int64_t{kLastListedYear} - kFirstListedYear + 1);
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace calendar
