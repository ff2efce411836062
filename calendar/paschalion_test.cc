#include "calendar/paschalion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

#include "calendar/calendar_arithmetic.h"
#include "calendar/easter_lists.h"
#include "tests/textbook_computus.h"

namespace calendar {

// How a failing comparison shows a date (GoogleTest's name for it).
void PrintTo(  // NOLINT(readability-identifier-naming)
    const CalendarDate& d, std::ostream* out) {
  *out << "Gregorian " << d.day << "." << d.month << "." << d.year;
}

void PrintTo(  // NOLINT(readability-identifier-naming)
    const JulianDate& d, std::ostream* out) {
  *out << "Julian " << d.day << "." << d.month << "." << d.year;
}

void PrintTo(  // NOLINT(readability-identifier-naming)
    const Pascha& p, std::ostream* out) {
  *out << "Pascha of " << p.julianYear << ": ";
  PrintTo(p.julian, out);
  *out << ", ";
  PrintTo(p.gregorian, out);
}

namespace {

constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// Facts known at compile time.
static_assert(paschaOf(2027).julian == JulianDate{2027, 4, 19});
static_assert(paschaOf(2027).gregorian == CalendarDate{2027, 5, 2});
static_assert(weekdayOfDay(paschaDay(2027)) == 0);
// The computus repeats every 532 years (19 x 28), a whole number of weeks:
// one period with Pascha on Sundays has it on Sundays in every year.
static_assert((julianMarchFirst(532) - julianMarchFirst(0)) % 7 == 0);
// The range covers the table's Julian years and the listed Gregorian ones,
// and ends where one Julian year more would reach a Gregorian year beyond
// 32 bits.
static_assert(kFirstPaschalionYear <= kFirstSoundJulianYear &&
              kLastPaschalionYear >= kLastSoundJulianYear);
static_assert(kFirstPaschalionGregorianYear <= kFirstListedYear &&
              kLastPaschalionGregorianYear >= kLastListedYear);
static_assert(toJulian({kInt32Min, 1, 1}).year == kFirstPaschalionYear - 1);
static_assert(toJulian({kInt32Max, 12, 31}).year == kLastPaschalionYear + 1);
static_assert(kPaschaAfterWesternYear == 4900);
static_assert(kLastCoincidenceYear == 2698);

// The walkers: a date stepped one day at a time by its calendar's month
// lengths, as the independent count the day scale is held against.
bool isLeapYear(int32_t y, bool gregorian) {
  if (y % 4 != 0) {
    return false;
  }
  return !gregorian || y % 100 != 0 || y % 400 == 0;
}

int32_t monthLength(int32_t y, int32_t month, bool gregorian) {
  constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(y, gregorian) ? 29 : kDays[month - 1];
}

// The date `days` days after d (before it when negative).
template <typename Date>
Date stepDays(Date d, int32_t days, bool gregorian) {
  for (; days > 0; --days) {
    if (d.day < monthLength(d.year, d.month, gregorian)) {
      d.day += 1;
    } else if (d.month < 12) {
      d = {d.year, d.month + 1, 1};
    } else {
      d = {d.year + 1, 1, 1};
    }
  }
  for (; days < 0; ++days) {
    if (d.day > 1) {
      d.day -= 1;
    } else if (d.month > 1) {
      d = {d.year, d.month - 1, monthLength(d.year, d.month - 1, gregorian)};
    } else {
      d = {d.year - 1, 12, 31};
    }
  }
  return d;
}

CalendarDate gregorianStep(CalendarDate d, int32_t days) {
  return stepDays(d, days, true);
}

JulianDate julianStep(JulianDate d, int32_t days) {
  return stepDays(d, days, false);
}

struct KnownYear {
  int32_t julianYear;
  JulianDate julian;
  CalendarDate gregorian;
  CalendarDate fastFirst;
  CalendarDate fastLast;
  int32_t fastDays;
};

// Pascha, the fast: years of the present, a Pascha a week apart from the
// one after, one that is the next Gregorian year's 1 January, one below 0.
const KnownYear kKnownYears[] = {
    {2025, {2025, 4, 7}, {2025, 4, 20}, {2025, 6, 16}, {2025, 7, 11}, 26},
    {2027, {2027, 4, 19}, {2027, 5, 2}, {2027, 6, 28}, {2027, 7, 11}, 14},
    {1000, {1000, 3, 31}, {1000, 4, 6}, {1000, 6, 2}, {1000, 7, 4}, 33},
    {33808, {33808, 4, 24}, {33809, 1, 1}, {33809, 2, 27}, {33809, 3, 7}, 9},
    {-500, {-500, 4, 13}, {-500, 4, 8}, {-500, 6, 4}, {-500, 6, 23}, 20},
};

TEST(PaschalionTest, KnownYearsInBothCalendarsWithTheirFeastsAndFast) {
  for (const KnownYear& c : kKnownYears) {
    SCOPED_TRACE(c.julianYear);
    const Pascha pascha = paschaOf(c.julianYear);
    EXPECT_EQ(pascha.julianYear, c.julianYear);
    EXPECT_EQ(pascha.julian, c.julian);
    EXPECT_EQ(pascha.gregorian, c.gregorian);
    EXPECT_EQ(weekdayOf(pascha.gregorian), 0);
    for (int32_t i = 0; i < kFeastCount; ++i) {
      const auto feast = static_cast<Feast>(i);
      SCOPED_TRACE(i);
      const int32_t offset = feastOffset(feast);
      const PaschalDay day = feastOf(c.julianYear, feast);
      EXPECT_EQ(day.gregorian, gregorianStep(c.gregorian, offset));
      EXPECT_EQ(day.julian, julianStep(c.julian, offset));
      // Sundays, Clean Monday, Lazarus Saturday, Holy Friday, Wednesday
      // for Mid-Pentecost, Thursday for Ascension.
      EXPECT_EQ(weekdayOf(day.gregorian), (offset % 7 + 7) % 7);
    }
    const ApostlesFast fast = apostlesFastOf(c.julianYear);
    EXPECT_EQ(fast.first.gregorian, c.fastFirst);
    EXPECT_EQ(fast.last.gregorian, c.fastLast);
    EXPECT_EQ(fast.first.julian,
              julianStep(feastOf(c.julianYear, Feast::kAllSaints).julian, 1));
    EXPECT_EQ(fast.last.julian, (JulianDate{c.julianYear, 6, 28}));
    EXPECT_EQ(fast.days, c.fastDays);
    EXPECT_EQ(gregorianStep(c.fastFirst, fast.days - 1), c.fastLast);
  }
  // The feasts' names in the order of their offsets.
  EXPECT_EQ(feastOffset(Feast::kPublicanAndPharisee), -70);
  EXPECT_EQ(feastOffset(Feast::kCleanMonday), -48);
  EXPECT_EQ(feastOffset(Feast::kHolyFriday), -2);
  EXPECT_EQ(feastOffset(Feast::kMidPentecost), 24);
  EXPECT_EQ(feastOffset(Feast::kAllSaints), 56);
}

// Years around 0, at both ends of each range and at random: the exhaustive
// test takes every year.
std::vector<int32_t> sampleYears() {
  std::vector<int32_t> years;
  for (int32_t y = -1064; y < 1064; ++y) {
    years.push_back(y);
  }
  for (const int32_t end : {kFirstPaschalionYear, kLastPaschalionYear,
                            kFirstSoundJulianYear, kLastSoundJulianYear}) {
    for (int32_t i = -600; i <= 600; ++i) {
      const int64_t y = int64_t{end} + i;
      if (y >= kFirstPaschalionYear && y <= kLastPaschalionYear) {
        years.push_back(static_cast<int32_t>(y));
      }
    }
  }
  std::mt19937 random(20270502);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  std::uniform_int_distribution<int32_t> any(kFirstPaschalionYear,
                                             kLastPaschalionYear);
  for (int32_t i = 0; i < 20'000; ++i) {
    years.push_back(any(random));
  }
  return years;
}

TEST(PaschalionTest, ComputusIsTheTextbookOneOnSundaysWithinItsDates) {
  for (const int32_t y : sampleYears()) {
    const Pascha pascha = paschaOf(y);
    ASSERT_EQ(pascha.julian, textbookPascha(y)) << y;
    ASSERT_GE(paschaOffset(y), 21) << y;
    ASSERT_LE(paschaOffset(y), 55) << y;
    ASSERT_EQ(weekdayOfDay(paschaDay(y)), 0) << y;
    ASSERT_EQ(dayOfGregorianDate(pascha.gregorian), paschaDay(y)) << y;
    ASSERT_EQ(toJulian(pascha.gregorian), pascha.julian) << y;
  }
}

TEST(PaschalionTest, AgreesWithTheProgramsArithmeticFromYearZeroUp) {
  for (const int32_t y : sampleYears()) {
    ProgramEaster easter{};
    if (y < kFirstSoundJulianYear || y > kLastSoundJulianYear) {
      EXPECT_EQ(programEasterOf(y, easter), 0) << y;
      continue;
    }
    ASSERT_EQ(programEasterOf(y, easter), 1) << y;
    EXPECT_EQ(easter.gregorian, gregorianEasterOf(y)) << y;
    EXPECT_EQ(easter.differs, easter.gregorian == paschaOf(y).gregorian ? 0 : 1)
        << y;
    if (y >= 0) {
      EXPECT_EQ(easter.differs, 0) << y;
      EXPECT_EQ(easter.julian, paschaOf(y).julian) << y;
    }
  }
}

struct ProgramCase {
  int32_t julianYear;
  JulianDate julian;  // 1 March plus easterOffset, in the Julian calendar
  int32_t differs;
};

TEST(PaschalionTest, ProgramsArithmeticBelowZeroNamedInTheJulianCalendar) {
  // easterOffset(-1) is 14: 15 March, where Pascha is 20 April. -2 has
  // offset -6, back from 1 March into a February of 28 days; -16 has -2,
  // into a February of 29.
  static_assert(easterOffset(-1) == 14 && easterOffset(-2) == -6 &&
                easterOffset(-16) == -2);
  for (const ProgramCase& c :
       {ProgramCase{-1, {-1, 3, 15}, 1}, ProgramCase{-2, {-2, 2, 23}, 1},
        ProgramCase{-16, {-16, 2, 28}, 1}}) {
    SCOPED_TRACE(c.julianYear);
    ProgramEaster easter{};
    ASSERT_EQ(programEasterOf(c.julianYear, easter), 1);
    EXPECT_EQ(easter.julian, c.julian);
    EXPECT_EQ(easter.differs, c.differs);
    EXPECT_EQ(easter.gregorian, gregorianEasterOf(c.julianYear));
  }
  EXPECT_EQ(paschaOf(-1).julian, (JulianDate{-1, 4, 20}));
}

// Both calendars stepped a day at a time from 1 March 2027 in the Julian
// calendar (14 March in the Gregorian, a Sunday) down to the year -1100
// and up to 2500, with the lag counted along: it grows by one on each
// Julian 29 February the Gregorian calendar leaves out.
bool isLeftOut(JulianDate d) {
  return d.month == 2 && d.day == 29 && !isLeapYear(d.year, true);
}

TEST(PaschalionTest, DayScaleFollowsBothCalendarsDayByDay) {
  ASSERT_EQ(dayOfJulianDate({2027, 3, 1}), julianYearStart(2027));
  for (const int32_t step : {1, -1}) {
    JulianDate julian{2027, 3, 1};
    CalendarDate gregorian{2027, 3, 14};
    int64_t n = julianYearStart(2027);
    int32_t weekday = 0;
    int32_t lag = 13;
    while (julian.year >= -1100 && julian.year <= 2500) {
      ASSERT_EQ(dayOfJulianDate(julian), n);
      ASSERT_EQ(dayOfGregorianDate(gregorian), n);
      ASSERT_EQ(julianDateOfDay(n), julian);
      ASSERT_EQ(gregorianDateOfDay(n), gregorian);
      ASSERT_EQ(toGregorian(julian), gregorian);
      ASSERT_TRUE(isPaschalionDate(gregorian));
      ASSERT_EQ(weekdayOf(gregorian), weekday);
      ASSERT_EQ(julianLagOn(gregorian), lag) << julian.year;
      if (step < 0 && isLeftOut(julian)) {
        lag -= 1;
      }
      julian = julianStep(julian, step);
      gregorian = gregorianStep(gregorian, step);
      n += step;
      weekday = (weekday + step + 7) % 7;
      if (step > 0 && isLeftOut(julian)) {
        lag += 1;
      }
    }
  }
}

TEST(PaschalionTest, DatesReadBackAcrossTheWholeRange) {
  std::mt19937 random(20260301);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  std::uniform_int_distribution<int32_t> anyYear(kFirstPaschalionGregorianYear,
                                                 kLastPaschalionGregorianYear);
  std::uniform_int_distribution<int32_t> anyDayOfYear(0, 364);
  std::vector<CalendarDate> dates = {{kFirstPaschalionGregorianYear, 1, 1},
                                     {kLastPaschalionGregorianYear, 12, 31}};
  for (int32_t i = 0; i < 20'000; ++i) {
    dates.push_back(
        gregorianStep({anyYear(random), 1, 1}, anyDayOfYear(random)));
  }
  for (const CalendarDate& d : dates) {
    ASSERT_TRUE(isPaschalionDate(d)) << d.year;
    const JulianDate j = toJulian(d);
    ASSERT_EQ(toGregorian(j), d) << d.year;
    if (d.year == kLastPaschalionGregorianYear) {
      continue;
    }
    // The next day in each calendar is the next day number.
    ASSERT_EQ(toJulian(gregorianStep(d, 1)), julianStep(j, 1)) << d.year;
    ASSERT_EQ(weekdayOf(gregorianStep(d, 1)), (weekdayOf(d) + 1) % 7);
  }
  // What is not a Paschalion date.
  for (const CalendarDate& d :
       {CalendarDate{2100, 2, 29}, CalendarDate{2027, 4, 31},
        CalendarDate{2027, 13, 1}, CalendarDate{2027, 0, 1},
        CalendarDate{2027, 1, 0}, CalendarDate{2027, 1, kInt32Max},
        CalendarDate{kInt32Min, 12, 31}, CalendarDate{kInt32Max, 1, 1}}) {
    EXPECT_FALSE(isPaschalionDate(d))
        << d.year << "-" << d.month << "-" << d.day;
    EXPECT_EQ(weekdayOf(d), -1);
  }
  EXPECT_TRUE(isPaschalionDate({2000, 2, 29}));
  EXPECT_TRUE(isPaschalionDate({-4, 2, 29}));  // divisible by 400 below 0
  EXPECT_FALSE(isPaschalionDate({-100, 2, 29}));
  // Known weekdays: 1 January of year 1 (Gregorian) was a Monday, 15 October
  // 1582 a Friday, 1 January 2000 a Saturday.
  EXPECT_EQ(weekdayOf({1, 1, 1}), 1);
  EXPECT_EQ(weekdayOf({1582, 10, 15}), 5);
  EXPECT_EQ(weekdayOf({2000, 1, 1}), 6);
}

TEST(PaschalionTest, EdgesOfTheRangeKeepTheirYears) {
  for (const int32_t y : {kFirstPaschalionYear, kLastPaschalionYear}) {
    SCOPED_TRACE(y);
    const Pascha pascha = paschaOf(y);
    EXPECT_EQ(pascha.julian, textbookPascha(y));
    EXPECT_EQ(toJulian(pascha.gregorian), pascha.julian);
    const ApostlesFast fast = apostlesFastOf(y);
    EXPECT_EQ(fast.last.julian, (JulianDate{y, 6, 28}));
    EXPECT_EQ(toGregorian(fast.last.julian), fast.last.gregorian);
    const PaschalDay first = feastOf(y, Feast::kPublicanAndPharisee);
    EXPECT_EQ(toGregorian(first.julian), first.gregorian);
    EXPECT_EQ(first.julian.year, y);
  }
  // The Gregorian years run to within one of what 32 bits hold.
  EXPECT_EQ(kFirstPaschalionGregorianYear, kInt32Min + 1);
  EXPECT_EQ(kLastPaschalionGregorianYear, kInt32Max - 1);
}

TEST(PaschalionTest, TheFastRunsEightToFortyTwoDays) {
  int32_t shortest = 100;
  int32_t longest = 0;
  for (int32_t y = 0; y < 532; ++y) {
    const ApostlesFast fast = apostlesFastOf(y);
    ASSERT_EQ(julianStep(fast.first.julian, fast.days - 1), fast.last.julian);
    shortest = std::min(shortest, fast.days);
    longest = std::max(longest, fast.days);
  }
  EXPECT_EQ(shortest, 8);
  EXPECT_EQ(longest, 42);
}

// The Paschas listed for Gregorian year g, as a list.
std::vector<Pascha> listed(int32_t g) {
  Pascha paschas[kMostPaschasInAYear]{};
  const int32_t count = paschasInGregorianYear(g, paschas);
  return {paschas, paschas + count};
}

TEST(PaschalionTest, PaschasOfAGregorianYear) {
  // Every Julian year around each centre, its Pascha listed in its own
  // Gregorian year and in no other; from 0 up the program's Easters.
  for (const int32_t centre :
       {-30'000'000, -13'262, -6'106, -1, 0, 2'027, 33'808, 41'541, 1'670'000,
        5'879'000, 2'000'000'000, kFirstPaschalionYear + 300,
        kLastPaschalionYear - 300}) {
    SCOPED_TRACE(centre);
    std::vector<std::vector<Pascha>> byYear;
    const int32_t firstYear = paschaOf(centre - 200).gregorian.year;
    for (int32_t y = centre - 200; y <= centre + 200; ++y) {
      const Pascha pascha = paschaOf(y);
      byYear.resize(static_cast<size_t>(pascha.gregorian.year - firstYear) + 1);
      byYear.back().push_back(pascha);
    }
    for (size_t i = 1; i + 1 < byYear.size(); ++i) {
      const int32_t g = firstYear + static_cast<int32_t>(i);
      ASSERT_EQ(listed(g), byYear[i]) << g;
      if (g >= 1 && g <= kLastListedYear) {
        JulianEaster easters[kMostEastersInAYear]{};
        const int32_t count = eastersInGregorianYear(g, easters);
        ASSERT_EQ(static_cast<size_t>(count), byYear[i].size()) << g;
        for (int32_t k = 0; k < count; ++k) {
          EXPECT_EQ(easters[k].date,
                    byYear[i][static_cast<size_t>(k)].gregorian);
        }
      }
    }
  }
  EXPECT_EQ(listed(33808).size(), 0U);
  EXPECT_EQ(listed(33809).size(), 2U);
  EXPECT_TRUE(listed(kInt32Min).empty());
  EXPECT_TRUE(listed(kInt32Max).empty());
  EXPECT_EQ(listed(kLastPaschalionGregorianYear).size(), 1U);
}

TEST(PaschalionTest, NextPaschaFromADay) {
  // Known days: Pascha itself is 0 days away; the day after it waits a
  // year; far ahead the next Pascha lies in the next Gregorian year.
  const struct {
    CalendarDate today;
    int32_t julianYear;
    CalendarDate pascha;
    int32_t days;
  } cases[] = {
      {{2026, 12, 16}, 2027, {2027, 5, 2}, 137},
      {{2027, 5, 2}, 2027, {2027, 5, 2}, 0},
      {{2027, 5, 3}, 2028, {2028, 4, 16}, 349},
      {{2027, 1, 1}, 2027, {2027, 5, 2}, 121},
      {{33808, 12, 31}, 33808, {33809, 1, 1}, 1},
      {{33809, 1, 2}, 33809, {33809, 12, 17}, 349},
  };
  for (const auto& c : cases) {
    const NextPascha next = nextPaschaFrom(c.today);
    EXPECT_EQ(next.pascha.julianYear, c.julianYear) << c.today.year;
    EXPECT_EQ(next.pascha.gregorian, c.pascha);
    EXPECT_EQ(next.days, c.days) << c.today.year;
  }
  // Against a walk day by day: every day of a few years around 0 and far
  // ahead finds the first Pascha at or after it.
  for (const int32_t centre : {-3, 2'026, 33'808, 2'000'000'000}) {
    const int64_t from = dayOfGregorianDate({centre, 1, 1});
    int32_t y = julianDateOfDay(from).year - 1;
    for (int64_t n = from; n < from + int64_t{3} * 366; ++n) {
      while (paschaDay(y) < n) {
        ++y;
      }
      const NextPascha next = nextPaschaFrom(gregorianDateOfDay(n));
      ASSERT_EQ(next.pascha.julianYear, y) << n;
      ASSERT_EQ(next.days, paschaDay(y) - n) << n;
    }
  }
}

struct WesternCase {
  int32_t year;
  CalendarDate western;
};

TEST(PaschalionTest, WesternEaster) {
  // Its first year, both earliest and both latest dates of recent
  // centuries, and the year 2000.
  for (const WesternCase& c :
       {WesternCase{1583, {1583, 4, 10}}, WesternCase{1818, {1818, 3, 22}},
        WesternCase{2285, {2285, 3, 22}}, WesternCase{1943, {1943, 4, 25}},
        WesternCase{2038, {2038, 4, 25}}, WesternCase{2000, {2000, 4, 23}},
        WesternCase{2025, {2025, 4, 20}}, WesternCase{2027, {2027, 3, 28}}}) {
    EXPECT_EQ(westernEasterOf(c.year), c.western) << c.year;
  }
  EXPECT_EQ(daysAfterWesternEaster(paschaOf(2027)), 35);
  EXPECT_EQ(daysAfterWesternEaster(paschaOf(2025)), 0);
  // 1 January 33809 is long before that year's Western Easter.
  EXPECT_LT(daysAfterWesternEaster(paschaOf(33808)), -60);
  std::mt19937 random(15821015);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  std::uniform_int_distribution<int32_t> anyYear(kFirstWesternYear,
                                                 kLastPaschalionGregorianYear);
  for (int32_t i = 0; i < 20'000; ++i) {
    const int32_t g = anyYear(random);
    ASSERT_GE(westernEasterOffset(g), 21) << g;
    ASSERT_LE(westernEasterOffset(g), 55) << g;
    ASSERT_EQ(weekdayOf(westernEasterOf(g)), 0) << g;
  }
}

// The years through `last` in which Western Easter is one of the year's
// Paschas, examined one by one.
std::vector<int32_t> scanCoincidences(int32_t last) {
  std::vector<int32_t> years;
  for (int32_t g = kFirstWesternYear; g <= last; ++g) {
    for (const Pascha& pascha : listed(g)) {
      if (pascha.gregorian == westernEasterOf(g)) {
        years.push_back(g);
      }
    }
  }
  return years;
}

std::vector<int32_t> coincidences(int32_t after, int32_t through,
                                  int32_t count) {
  std::vector<int32_t> years(static_cast<size_t>(count));
  years.resize(static_cast<size_t>(
      coincidenceYears(after, through, years.data(), count)));
  return years;
}

TEST(PaschalionTest, CoincidencesAgainstAScanOfEveryYear) {
  // Through the year the lag reaches 331 days: the bound's argument says
  // none lies between kLastCoincidenceYear and then.
  const int32_t nearAYear = firstYearLaggingBy(331);
  ASSERT_GT(nearAYear, 44'000);
  const std::vector<int32_t> scanned = scanCoincidences(nearAYear + 2'000);
  ASSERT_FALSE(scanned.empty());
  EXPECT_EQ(scanned.front(), 1583);
  std::vector<int32_t> upToTheBound;
  for (const int32_t g : scanned) {
    if (g < kPaschaAfterWesternYear) {
      upToTheBound.push_back(g);
    } else {
      EXPECT_GE(g, nearAYear) << "inside the years the bound leaves out";
    }
  }
  EXPECT_EQ(upToTheBound.back(), kLastCoincidenceYear);
  EXPECT_EQ(coincidences(1582, nearAYear + 2'000, 10'000), scanned);
  EXPECT_EQ(coincidences(kInt32Min, 2698, 10'000), upToTheBound);
  // The next ones, a count at a time.
  EXPECT_EQ(coincidences(2025, kInt32Max, 3),
            (std::vector<int32_t>{2028, 2031, 2034}));
  EXPECT_EQ(coincidences(2698, 100'000, 1), (std::vector<int32_t>{44'734}));
  EXPECT_EQ(coincidences(2698, 44'733, 1), std::vector<int32_t>{});
  EXPECT_EQ(coincidences(kLastPaschalionGregorianYear, kInt32Max, 1),
            std::vector<int32_t>{});
}

struct LagCase {
  CalendarDate date;
  int32_t lag;
  CalendarDate nextGregorian;
  int32_t nextJulianYear;  // its 29 February
};

TEST(PaschalionTest, LagAndWhereItGrows) {
  // 2027; the day before and the day of a change; the calendar's first day;
  // the years 250, 150, 1 and below 0, where the lag is 0, -1, -2 and less,
  // and -400, a year divisible by 400 where it does not grow; far ahead.
  for (const LagCase& c : {
           LagCase{{2027, 5, 2}, 13, {2100, 3, 14}, 2100},
           LagCase{{2100, 3, 13}, 13, {2100, 3, 14}, 2100},
           LagCase{{2100, 3, 14}, 14, {2200, 3, 15}, 2200},
           LagCase{{1582, 10, 15}, 10, {1700, 3, 11}, 1700},
           LagCase{{1900, 3, 12}, 12, {1900, 3, 13}, 1900},
           LagCase{{250, 6, 1}, 0, {300, 3, 1}, 300},
           LagCase{{150, 6, 1}, -1, {200, 2, 28}, 200},
           LagCase{{1, 1, 1}, -2, {100, 2, 27}, 100},
           LagCase{{-150, 6, 1}, -3, {-100, 2, 26}, -100},
           LagCase{{-450, 6, 1}, -5, {-300, 2, 24}, -300},
           LagCase{{1'000'000, 1, 1},
                   7'498,
                   toGregorian({1'000'100, 2, 29}),
                   1'000'100},
       }) {
    SCOPED_TRACE(c.date.year);
    EXPECT_EQ(julianLagOn(c.date), c.lag);
    LagChange change{};
    ASSERT_EQ(nextLagChange(c.date, change), 1);
    EXPECT_EQ(change.gregorian, c.nextGregorian);
    EXPECT_EQ(change.julian, (JulianDate{c.nextJulianYear, 2, 29}));
    EXPECT_EQ(change.lag, julianLagOn(c.nextGregorian));
    // The day before it still has the lag it grows from, and nothing
    // changes in between: the lag is c.lag on every day up to it.
    const CalendarDate before = gregorianStep(change.gregorian, -1);
    EXPECT_EQ(julianLagOn(before), change.lag - 1);
    if (c.date.year > -1000 && c.date.year < 3000) {
      for (CalendarDate d = c.date; d != change.gregorian;
           d = gregorianStep(d, 1)) {
        ASSERT_EQ(julianLagOn(d), c.lag);
      }
    }
  }
  // Near the end there is no change left to name; nor for a date that
  // does not exist.
  LagChange change{};
  EXPECT_EQ(nextLagChange({kLastPaschalionGregorianYear, 12, 31}, change), 0);
  EXPECT_EQ(nextLagChange({2100, 2, 29}, change), 0);
  EXPECT_EQ(nextLagChange({kFirstPaschalionGregorianYear, 1, 1}, change), 1);
  EXPECT_EQ(change.lag, julianLagOn(gregorianStep(change.gregorian, -1)) + 1);
}

}  // namespace
}  // namespace calendar
