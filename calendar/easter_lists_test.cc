#include "calendar/easter_lists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "calendar/calendar_arithmetic.h"
#include "calendar/easter_search.h"

namespace calendar {

// How a failing comparison shows an Easter (GoogleTest's name for it).
void PrintTo(  // NOLINT(readability-identifier-naming)
    const JulianEaster& e, std::ostream* out) {
  *out << "Julian " << e.julianYear << ": " << e.date.day << "." << e.date.month
       << "." << e.date.year;
}

namespace {

// The ends of the listed years: the sound Julian years just outside them
// fall in the year beyond.
static_assert(gregorianEasterOf(kFirstSoundJulianYear).year ==
              kFirstListedYear - 1);
static_assert(gregorianEasterOf(kLastSoundJulianYear).year ==
              kLastListedYear + 1);
static_assert(kFirstListedYear <= kFirstSoundStartYear + 1 &&
              kLastListedYear >= kLastSoundStartYear + 10);

std::vector<JulianEaster> listed(int32_t g) {
  JulianEaster easters[kMostEastersInAYear]{};
  const int32_t count = eastersInGregorianYear(g, easters);
  return {easters, easters + count};
}

struct YearCase {
  int32_t gregorianYear;
  std::vector<JulianEaster> easters;
};

// Years the page names: one Easter of its own year; none; two, the first
// the Easter of the year before; one below zero that belongs to the year
// after.
const YearCase kYearCases[] = {
    {2027, {{2027, {2027, 5, 2}}}},
    {2000, {{2000, {2000, 4, 30}}}},
    {33808, {}},
    {33809, {{33808, {33809, 1, 1}}, {33809, {33809, 12, 17}}}},
    {42460, {{42459, {42460, 2, 29}}}},
    {-10000, {{-9999, {-10000, 12, 10}}}},
};

TEST(EastersInGregorianYearTest, KnownYears) {
  for (const YearCase& c : kYearCases) {
    EXPECT_EQ(listed(c.gregorianYear), c.easters) << c.gregorianYear;
  }
}

TEST(EastersInGregorianYearTest, NothingOutsideTheListedYears) {
  for (const int32_t g :
       {kFirstListedYear - 1, kLastListedYear + 1, INT32_MIN, INT32_MAX}) {
    EXPECT_TRUE(listed(g).empty()) << g;
  }
}

// Every Gregorian year from the year of Julian year first's Easter to the
// year of last's, exclusive of both ends, lists exactly the Easters of the
// Julian years in [first, last] that fall in it, in order.
void expectYearsMatchTheEasters(int32_t first, int32_t last) {
  std::vector<std::vector<JulianEaster>> byYear;
  const int32_t firstYear = gregorianEasterOf(first).year;
  for (int32_t j = first; j <= last; ++j) {
    const CalendarDate date = gregorianEasterOf(j);
    byYear.resize(static_cast<size_t>(date.year - firstYear) + 1);
    byYear.back().push_back({j, date});
  }
  for (size_t i = 1; i + 1 < byYear.size(); ++i) {
    const auto g = static_cast<int32_t>(firstYear + static_cast<int32_t>(i));
    ASSERT_EQ(listed(g), byYear[i]) << g;
  }
}

TEST(EastersInGregorianYearTest, MatchesTheEastersOfTheJulianYearsAround) {
  // Both ends, year 0, the first Easter in January, the first year with a
  // Gregorian year ahead, two ahead, and a sample of the whole range.
  std::vector<int32_t> centres = {
      kFirstSoundJulianYear + 100, -1000, 0, 33'808, 41'541, 90'390, 1'234'567,
      kLastSoundJulianYear - 100};
  std::mt19937 random(20261215);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  std::uniform_int_distribution<int32_t> anyCentre(kFirstSoundJulianYear + 100,
                                                   kLastSoundJulianYear - 100);
  for (int32_t i = 0; i < 60; ++i) {
    centres.push_back(anyCentre(random));
  }
  for (const int32_t centre : centres) {
    SCOPED_TRACE(centre);
    expectYearsMatchTheEasters(centre - 100, centre + 100);
  }
  expectYearsMatchTheEasters(kFirstSoundJulianYear, kFirstSoundJulianYear + 50);
  expectYearsMatchTheEasters(kLastSoundJulianYear - 50, kLastSoundJulianYear);
}

// The Easters after startYear on a date, found by examining every Julian
// year in turn, up to `count` of them, going no further than the Julian
// year `limit`.
std::vector<JulianEaster> scanForDate(int32_t startYear, int32_t day,
                                      int32_t month, size_t count,
                                      int32_t limit) {
  std::vector<JulianEaster> found;
  for (int32_t j = startYear + 1; found.size() < count && j <= limit; ++j) {
    const CalendarDate date = gregorianEasterOf(j);
    if (date.day == day && date.month == month) {
      found.push_back({j, date});
    }
  }
  return found;
}

std::vector<JulianEaster> following(int32_t startYear, int32_t day,
                                    int32_t month, int32_t count) {
  FirstEasterTable scratch{};
  std::vector<JulianEaster> easters(static_cast<size_t>(count));
  const int32_t written = followingEastersOnDate(
      startYear, day, month, easters.data(), count, scratch);
  easters.resize(static_cast<size_t>(written));
  return easters;
}

struct DateCase {
  int32_t startYear;
  int32_t day;
  int32_t month;
};

TEST(FollowingEastersOnDateTest, EqualsEveryJulianYearExaminedInTurn) {
  for (const DateCase& c :
       {DateCase{1999, 30, 4}, DateCase{2000, 1, 1}, DateCase{2000, 29, 2},
        DateCase{-10000, 10, 12}, DateCase{-46728, 1, 3},
        DateCase{1'670'000, 3, 4}, DateCase{1'000'000, 31, 12}}) {
    SCOPED_TRACE(c.startYear);
    const std::vector<JulianEaster> easters =
        following(c.startYear, c.day, c.month, 10);
    ASSERT_EQ(easters.size(), 10U);
    EXPECT_EQ(easters, scanForDate(c.startYear, c.day, c.month, 10,
                                   kLastSoundJulianYear));
  }
}

TEST(FollowingEastersOnDateTest, StopsPastTheWalksRange) {
  // From near the last start year the list ends with the first Julian year
  // found past it: no walk starts there.
  for (const DateCase& c : {DateCase{kLastSoundStartYear, 3, 4},
                            DateCase{kLastSoundStartYear - 20'000, 1, 3}}) {
    SCOPED_TRACE(c.startYear);
    const std::vector<JulianEaster> easters =
        following(c.startYear, c.day, c.month, 10);
    ASSERT_FALSE(easters.empty());
    ASSERT_LT(easters.size(), 10U);
    EXPECT_GT(easters.back().julianYear, kLastSoundStartYear);
    for (size_t i = 0; i + 1 < easters.size(); ++i) {
      EXPECT_LE(easters[i].julianYear, kLastSoundStartYear);
    }
    EXPECT_EQ(easters, scanForDate(c.startYear, c.day, c.month, easters.size(),
                                   kLastSoundJulianYear));
  }
}

TEST(FollowingEastersOnDateTest, NoneForADateThatDoesNotExistOrABadStart) {
  EXPECT_TRUE(following(2000, 30, 2, 10).empty());
  EXPECT_TRUE(following(2000, 31, 4, 10).empty());
  EXPECT_TRUE(following(2000, 0, 1, 10).empty());
  EXPECT_TRUE(following(2000, 1, 13, 10).empty());
  EXPECT_TRUE(following(kFirstSoundStartYear - 1, 1, 3, 10).empty());
  EXPECT_TRUE(following(kLastSoundStartYear + 1, 1, 3, 10).empty());
  EXPECT_EQ(following(2000, 30, 4, 3).size(), 3U);
}

}  // namespace
}  // namespace calendar
