#include "calendar/church_year.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

#include "calendar/calendar_arithmetic.h"
#include "calendar/paschalion.h"
#include "tests/textbook_computus.h"

namespace calendar {

// How a failing comparison shows a date (GoogleTest's name for it).
void PrintTo(  // NOLINT(readability-identifier-naming)
    const ChurchDate& d, std::ostream* out) {
  *out << d.day << "." << d.month << "." << d.year;
}

namespace {

constexpr ChurchCalendar kOld = ChurchCalendar::kOld;
constexpr ChurchCalendar kNew = ChurchCalendar::kNew;

// Facts known at compile time.
static_assert(isRevisedJulianLeapYear(2000) && !isRevisedJulianLeapYear(2100) &&
              isRevisedJulianLeapYear(2400) && !isRevisedJulianLeapYear(2800) &&
              isRevisedJulianLeapYear(2900) && !isRevisedJulianLeapYear(1600));
static_assert(revisedJulianMarchFirst(1600) == gregorianMarchFirst(1600));
static_assert(churchDateOfDay(dayOfGregorianDate({2027, 1, 7}), kOld) ==
              ChurchDate{2026, 12, 25});
static_assert(kFirstChurchYear > kFirstPaschalionYear &&
              kLastChurchYear < kLastPaschalionYear);

// The walkers: a date stepped one day forward by its calendar's month
// lengths, the independent count the day scale is held against.
enum class Rule { kJulian, kGregorian, kRevisedJulian };

bool isLeap(int64_t y, Rule rule) {
  const int64_t r4 = ((y % 4) + 4) % 4;
  const int64_t r100 = ((y % 100) + 100) % 100;
  if (r4 != 0) {
    return false;
  }
  if (rule == Rule::kJulian || r100 != 0) {
    return true;
  }
  if (rule == Rule::kGregorian) {
    return ((y % 400) + 400) % 400 == 0;
  }
  const int64_t r900 = ((y % 900) + 900) % 900;
  return r900 == 200 || r900 == 600;
}

int32_t monthLength(int32_t y, int32_t month, Rule rule) {
  constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(y, rule) ? 29 : kDays[month - 1];
}

template <typename Date>
Date nextDay(Date d, Rule rule) {
  if (d.day < monthLength(d.year, d.month, rule)) {
    return {d.year, d.month, d.day + 1};
  }
  if (d.month < 12) {
    return {d.year, d.month + 1, 1};
  }
  return {d.year + 1, 1, 1};
}

template <typename Date>
Date previousDay(Date d, Rule rule) {
  if (d.day > 1) {
    return {d.year, d.month, d.day - 1};
  }
  if (d.month > 1) {
    return {d.year, d.month - 1, monthLength(d.year, d.month - 1, rule)};
  }
  return {d.year - 1, 12, 31};
}

// The Revised Julian calendar against its definition: walked day by day
// from 1 March 1600, where it is the Gregorian calendar, 400,000 days back
// and 2,000,000 forward; and against the Gregorian calendar, equal from
// 1 March 1600 to 28 February 2800 and parting as the leap years say.
TEST(RevisedJulianTest, WalksByItsLeapYearsAndMeetsTheGregorianCalendar) {
  const int64_t start = dayOfGregorianDate({1600, 3, 1});
  ChurchDate date{1600, 3, 1};
  for (int64_t n = start; n < start + 2'000'000; ++n) {
    ASSERT_EQ(revisedJulianDateOfDay(n), date) << n;
    ASSERT_EQ(dayOfRevisedJulianDate(date), n);
    ASSERT_EQ(dayOfChurchDate(date, kNew), n);
    date = nextDay(date, Rule::kRevisedJulian);
  }
  date = {1600, 3, 1};
  for (int64_t n = start; n > start - 400'000; --n) {
    ASSERT_EQ(revisedJulianDateOfDay(n), date) << n;
    ASSERT_EQ(dayOfRevisedJulianDate(date), n);
    date = previousDay(date, Rule::kRevisedJulian);
  }
  const int64_t end = dayOfGregorianDate({2800, 2, 28});
  for (int64_t n = start; n <= end; ++n) {
    const CalendarDate g = gregorianDateOfDay(n);
    ASSERT_EQ(revisedJulianDateOfDay(n), (ChurchDate{g.year, g.month, g.day}));
  }
  struct Parting {
    CalendarDate gregorian;
    ChurchDate revised;
  };
  // Gregorian 1600 and 2800 are leap years, Revised Julian ones are not;
  // 1500 and 2900 are the other way round: the Revised Julian 29 February
  // 1500 is the Gregorian 1 March, and the two meet again on 1 March 2900.
  const Parting partings[] = {
      {{1600, 2, 29}, {1600, 2, 28}}, {{1600, 2, 28}, {1600, 2, 27}},
      {{1500, 3, 1}, {1500, 2, 29}},  {{2800, 2, 29}, {2800, 3, 1}},
      {{2800, 3, 1}, {2800, 3, 2}},   {{2900, 3, 1}, {2900, 3, 1}},
      {{2900, 2, 28}, {2900, 2, 29}},
  };
  for (const Parting& p : partings) {
    EXPECT_EQ(revisedJulianDateOfDay(dayOfGregorianDate(p.gregorian)),
              p.revised)
        << p.gregorian.year << "-" << p.gregorian.month << "-"
        << p.gregorian.day;
  }
  // Round trips at random across the church year's whole span.
  std::mt19937_64 random(1923);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  std::uniform_int_distribution<int64_t> any(kFirstChurchDay, kLastChurchDay);
  for (int32_t i = 0; i < 100'000; ++i) {
    const int64_t n = any(random);
    const ChurchDate d = revisedJulianDateOfDay(n);
    ASSERT_EQ(dayOfRevisedJulianDate(d), n);
    ASSERT_GE(d.day, 1);
    ASSERT_LE(d.day, monthLength(d.year, d.month, Rule::kRevisedJulian));
  }
  // The span ends within 732 days (two years) of the Revised Julian calendar's
  // first and last 32-bit years.
  const int64_t lastRevised =
      dayOfRevisedJulianDate({std::numeric_limits<int32_t>::max(), 12, 31});
  const int64_t firstRevised =
      dayOfRevisedJulianDate({std::numeric_limits<int32_t>::min(), 1, 1});
  EXPECT_GT(lastRevised, kLastChurchDay);
  EXPECT_LT(lastRevised, kLastChurchDay + 732);
  EXPECT_LT(firstRevised, kFirstChurchDay);
  EXPECT_GT(firstRevised, kFirstChurchDay - 732);
}

struct KnownDay {
  ChurchCalendar calendar;
  CalendarDate civil;
  JulianDate julian;
  ChurchDate church;
  uint32_t movableDays;
  uint32_t fixedFeasts;
  Fast fast;
  int32_t tone;
  int32_t eothinon;
  int32_t sundayAfterPentecost;
};

constexpr uint32_t movableBit(MovableDay d) {
  return 1U << static_cast<int32_t>(d);
}

constexpr uint32_t fixedBit(FixedFeast f) {
  return 1U << static_cast<int32_t>(f);
}

// Days whose calendars are printed: 2027 on the Old Calendar, 2024 and 2025
// on the New, a year before 1583, one past 4099, and the Pascha of Julian
// year 33808 that falls on 1 January 33809.
const KnownDay kKnownDays[] = {
    {kOld,
     {2027, 1, 3},
     {2026, 12, 21},
     {2026, 12, 21},
     0,
     0,
     Fast::kNativityFast,
     6,
     9,
     31},
    {kOld,
     {2027, 1, 7},
     {2026, 12, 25},
     {2026, 12, 25},
     0,
     fixedBit(FixedFeast::kNativity),
     Fast::kFastFree,
     6,
     0,
     0},
    {kOld,
     {2027, 1, 18},
     {2027, 1, 5},
     {2027, 1, 5},
     0,
     0,
     Fast::kEveOfTheophany,
     8,
     0,
     0},
    {kOld,
     {2027, 6, 27},
     {2027, 6, 14},
     {2027, 6, 14},
     movableBit(MovableDay::kAllSaints),
     0,
     Fast::kNone,
     8,
     1,
     1},
    {kOld,
     {2027, 6, 28},
     {2027, 6, 15},
     {2027, 6, 15},
     0,
     0,
     Fast::kApostlesFast,
     8,
     0,
     0},
    {kOld,
     {2027, 7, 11},
     {2027, 6, 28},
     {2027, 6, 28},
     0,
     0,
     Fast::kApostlesFast,
     2,
     3,
     3},
    {kOld,
     {2027, 7, 12},
     {2027, 6, 29},
     {2027, 6, 29},
     0,
     fixedBit(FixedFeast::kPeterAndPaul),
     Fast::kNone,
     2,
     0,
     0},
    {kOld,
     {2027, 4, 7},
     {2027, 3, 25},
     {2027, 3, 25},
     0,
     fixedBit(FixedFeast::kAnnunciation),
     Fast::kGreatLent,
     3,
     0,
     0},
    {kOld,
     {2027, 5, 2},
     {2027, 4, 19},
     {2027, 4, 19},
     movableBit(MovableDay::kPascha),
     0,
     Fast::kFastFree,
     1,
     0,
     0},
    {kOld,
     {2027, 4, 24},
     {2027, 4, 11},
     {2027, 4, 11},
     movableBit(MovableDay::kLazarusSaturday),
     0,
     Fast::kGreatLent,
     0,
     0,
     0},
    // 2024 on the New Calendar: All Saints on 30 June, after Peter and Paul.
    {kNew,
     {2024, 6, 29},
     {2024, 6, 16},
     {2024, 6, 29},
     0,
     fixedBit(FixedFeast::kPeterAndPaul),
     Fast::kFastFree,
     7,
     0,
     0},
    {kNew,
     {2024, 6, 30},
     {2024, 6, 17},
     {2024, 6, 30},
     movableBit(MovableDay::kAllSaints),
     0,
     Fast::kNone,
     8,
     1,
     1},
    {kNew,
     {2024, 7, 3},
     {2024, 6, 20},
     {2024, 7, 3},
     0,
     0,
     Fast::kWednesday,
     8,
     0,
     0},
    // 2025 on the New Calendar: Clean Monday on 3 March, the Apostles' Fast
    // 16 to 28 June.
    {kNew,
     {2025, 3, 3},
     {2025, 2, 18},
     {2025, 3, 3},
     movableBit(MovableDay::kCleanMonday),
     0,
     Fast::kGreatLent,
     3,
     0,
     0},
    {kNew,
     {2025, 3, 25},
     {2025, 3, 12},
     {2025, 3, 25},
     0,
     fixedBit(FixedFeast::kAnnunciation),
     Fast::kGreatLent,
     6,
     0,
     0},
    {kNew,
     {2025, 6, 16},
     {2025, 6, 3},
     {2025, 6, 16},
     0,
     0,
     Fast::kApostlesFast,
     8,
     0,
     0},
    {kNew,
     {2025, 6, 28},
     {2025, 6, 15},
     {2025, 6, 28},
     0,
     0,
     Fast::kApostlesFast,
     1,
     0,
     0},
    {kNew,
     {2025, 6, 29},
     {2025, 6, 16},
     {2025, 6, 29},
     0,
     fixedBit(FixedFeast::kPeterAndPaul),
     Fast::kNone,
     2,
     3,
     3},
    // 1000: the Julian calendar 6 days behind; the Revised Julian one
    // agrees with the Gregorian that year (leap centuries 200 and 600,
    // 400 and 800).
    {kOld,
     {1000, 12, 31},
     {1000, 12, 25},
     {1000, 12, 25},
     0,
     fixedBit(FixedFeast::kNativity),
     Fast::kFastFree,
     6,
     0,
     0},
    {kNew,
     {1000, 12, 31},
     {1000, 12, 25},
     {1000, 12, 31},
     0,
     0,
     Fast::kFastFree,
     6,
     0,
     0},
    // 5000: the Julian calendar 35 days behind.
    {kOld,
     {5000, 1, 29},
     {4999, 12, 25},
     {4999, 12, 25},
     0,
     fixedBit(FixedFeast::kNativity),
     Fast::kFastFree,
     4,
     0,
     0},
    // 33809: Pascha of Julian year 33808 on 1 January.
    {kOld,
     {33809, 1, 1},
     {33808, 4, 24},
     {33808, 4, 24},
     movableBit(MovableDay::kPascha),
     0,
     Fast::kFastFree,
     1,
     0,
     0},
};

TEST(ChurchYearTest, KnownDaysOnBothCalendars) {
  for (const KnownDay& c : kKnownDays) {
    SCOPED_TRACE(testing::Message()
                 << (c.calendar == kOld ? "Old " : "New ") << c.civil.year
                 << "-" << c.civil.month << "-" << c.civil.day);
    ChurchDay day{};
    ASSERT_EQ(churchDayOfDate(c.civil, genericPractice(c.calendar), day), 1);
    EXPECT_EQ(day.civil, c.civil);
    EXPECT_EQ(day.julian, c.julian);
    EXPECT_EQ(day.church, c.church);
    EXPECT_EQ(day.weekday, weekdayOf(c.civil));
    EXPECT_EQ(day.movableDays, c.movableDays);
    EXPECT_EQ(day.fixedFeasts, c.fixedFeasts);
    EXPECT_EQ(day.fast, c.fast);
    EXPECT_EQ(day.tone, c.tone);
    EXPECT_EQ(day.eothinon, c.eothinon);
    EXPECT_EQ(day.sundayAfterPentecost, c.sundayAfterPentecost);
  }
  ChurchDay day{};
  EXPECT_EQ(churchDayOfDate({2027, 2, 29}, genericPractice(kOld), day), 0);
  EXPECT_EQ(churchDayOfDate({std::numeric_limits<int32_t>::max(), 1, 1},
                            genericPractice(kNew), day),
            0);
}

struct KnownFasts {
  ChurchCalendar calendar;
  int32_t year;
  CalendarDate lentFirst;
  CalendarDate apostlesFirst;
  CalendarDate apostlesLast;
  int32_t apostlesDays;
  CalendarDate dormitionFirst;
  CalendarDate nativityFirst;
};

TEST(ChurchYearTest, TheYearsFourFasts) {
  const KnownFasts known[] = {
      {kOld,
       2027,
       {2027, 3, 15},
       {2027, 6, 28},
       {2027, 7, 11},
       14,
       {2027, 8, 14},
       {2027, 11, 28}},
      {kNew,
       2027,
       {2027, 3, 15},
       {2027, 6, 28},
       {2027, 6, 28},
       1,
       {2027, 8, 1},
       {2027, 11, 15}},
      {kNew,
       2024,
       {2024, 3, 18},
       {0, 0, 0},
       {0, 0, 0},
       0,
       {2024, 8, 1},
       {2024, 11, 15}},
      {kNew,
       2025,
       {2025, 3, 3},
       {2025, 6, 16},
       {2025, 6, 28},
       13,
       {2025, 8, 1},
       {2025, 11, 15}},
      {kOld,
       2025,
       {2025, 3, 3},
       {2025, 6, 16},
       {2025, 7, 11},
       26,
       {2025, 8, 14},
       {2025, 11, 28}},
  };
  for (const KnownFasts& c : known) {
    SCOPED_TRACE(testing::Message()
                 << (c.calendar == kOld ? "Old " : "New ") << c.year);
    YearFasts fasts{};
    ASSERT_EQ(yearFastsOf(c.year, c.calendar, fasts), 1);
    EXPECT_EQ(fasts.greatLent.first, c.lentFirst);
    EXPECT_EQ(fasts.greatLent.days, 48);
    EXPECT_EQ(fasts.apostles.days, c.apostlesDays);
    if (c.apostlesDays > 0) {
      EXPECT_EQ(fasts.apostles.first, c.apostlesFirst);
      EXPECT_EQ(fasts.apostles.last, c.apostlesLast);
    }
    EXPECT_EQ(fasts.dormition.first, c.dormitionFirst);
    EXPECT_EQ(fasts.dormition.days, 14);
    EXPECT_EQ(fasts.nativity.first, c.nativityFirst);
    EXPECT_EQ(fasts.nativity.days, 40);
  }
  YearFasts fasts{};
  EXPECT_EQ(yearFastsOf(kLastChurchYear + 1, kOld, fasts), 0);
  EXPECT_EQ(yearFastsOf(kFirstChurchYear - 1, kNew, fasts), 0);
}

// Dates in order: by year, then month, then day.
static_assert(onOrBefore({2027, 6, 28}, {2027, 6, 28}) &&
              onOrBefore({2027, 6, 28}, {2027, 6, 29}) &&
              !onOrBefore({2027, 6, 29}, {2027, 6, 28}) &&
              onOrBefore({2027, 5, 31}, {2027, 6, 1}) &&
              !onOrBefore({2027, 6, 1}, {2027, 5, 31}) &&
              onOrBefore({2026, 12, 31}, {2027, 1, 1}) &&
              !onOrBefore({2027, 1, 1}, {2026, 12, 31}) &&
              onOrBefore({-1, 12, 31}, {0, 1, 1}));

// The check of the fasts' rules turns away a table out of order or with a
// rule whose days are not well formed.
constexpr FastRule kRulesOutOfOrder[] = {onWeekday(3, Fast::kWednesday),
                                         fromPascha(0, 6, Fast::kFastFree)};
constexpr FastRule kRangeBackwards[] = {fromPascha(6, 0, Fast::kFastFree)};
constexpr FastRule kDatesBackwards[] = {
    onDates({8, 14}, {8, 1}, Fast::kDormitionFast)};
constexpr FastRule kLeapDay[] = {onDates({2, 1}, {2, 29}, Fast::kGreatLent)};
constexpr FastRule kNoSuchDate[] = {
    fromPaschaToDate(57, {6, 31}, Fast::kApostlesFast)};
constexpr FastRule kNoSuchWeekday[] = {onWeekday(7, Fast::kFriday)};
constexpr FastRule kNoFast[] = {onWeekday(1, Fast::kNone)};
static_assert(!fastRulesValid(kRulesOutOfOrder) &&
              !fastRulesValid(kRangeBackwards) &&
              !fastRulesValid(kDatesBackwards) && !fastRulesValid(kLeapDay) &&
              !fastRulesValid(kNoSuchDate) && !fastRulesValid(kNoSuchWeekday) &&
              !fastRulesValid(kNoFast));
static_assert(fastRulesValid(kFastRules));

// A day given by its date in the church's calendar, and its fast.
struct FastBoundary {
  ChurchCalendar calendar;
  ChurchDate date;
  Fast fast;
};

// The days either side of each fast's first and last day, and days where
// rules meet. 2027 on the Old Calendar (Pascha on 19 April, 2 May
// Gregorian; the Julian dates 13 days behind), 2024-2025 on the New
// (Pascha on 20 April 2025), and Pascha of Julian year 33808 on the New
// Calendar on 10 January 33809, the Revised Julian calendar 9 days ahead
// of the Gregorian by then (80 Gregorian leap centuries from 1700 to
// 33800 against 71), so that Great Lent and Holy Week fall on the
// Nativity Fast, Christmastide and Theophany.
const FastBoundary kFastBoundaries[] = {
    // Old Calendar 2027, counted from Pascha.
    {kOld, {2027, 2, 7}, Fast::kNone},           // -71, Saturday
    {kOld, {2027, 2, 8}, Fast::kFastFree},       // -70, the Publican, Sunday
    {kOld, {2027, 2, 11}, Fast::kFastFree},      // -67, Wednesday
    {kOld, {2027, 2, 14}, Fast::kFastFree},      // -64, Saturday
    {kOld, {2027, 2, 15}, Fast::kNone},          // -63, the Prodigal Son
    {kOld, {2027, 2, 18}, Fast::kWednesday},     // -60
    {kOld, {2027, 2, 22}, Fast::kNone},          // -56, Meatfare Sunday
    {kOld, {2027, 2, 23}, Fast::kNoMeat},        // -55, Monday
    {kOld, {2027, 2, 25}, Fast::kNoMeat},        // -53, Wednesday
    {kOld, {2027, 3, 1}, Fast::kNoMeat},         // -49, Forgiveness Sunday
    {kOld, {2027, 3, 2}, Fast::kGreatLent},      // -48, Clean Monday
    {kOld, {2027, 4, 12}, Fast::kGreatLent},     // -7, Palm Sunday
    {kOld, {2027, 4, 13}, Fast::kHolyWeek},      // -6, Holy Monday
    {kOld, {2027, 4, 18}, Fast::kHolyWeek},      // -1, Holy Saturday
    {kOld, {2027, 4, 19}, Fast::kFastFree},      // Pascha
    {kOld, {2027, 4, 22}, Fast::kFastFree},      // +3, Wednesday
    {kOld, {2027, 4, 25}, Fast::kFastFree},      // +6, Saturday
    {kOld, {2027, 4, 26}, Fast::kNone},          // +7, Thomas Sunday
    {kOld, {2027, 4, 29}, Fast::kWednesday},     // +10
    {kOld, {2027, 6, 7}, Fast::kNone},           // +49, Pentecost
    {kOld, {2027, 6, 8}, Fast::kFastFree},       // +50, Monday
    {kOld, {2027, 6, 10}, Fast::kFastFree},      // +52, Wednesday
    {kOld, {2027, 6, 13}, Fast::kFastFree},      // +55, Saturday
    {kOld, {2027, 6, 14}, Fast::kNone},          // +56, All Saints
    {kOld, {2027, 6, 15}, Fast::kApostlesFast},  // +57, Monday
    {kOld, {2027, 6, 28}, Fast::kApostlesFast},  // Sunday
    {kOld, {2027, 6, 29}, Fast::kNone},          // Monday
    // Old Calendar, the fixed fasts (weekdays of the Gregorian dates).
    {kOld, {2027, 7, 31}, Fast::kFriday},
    {kOld, {2027, 8, 1}, Fast::kDormitionFast},   // Saturday
    {kOld, {2027, 8, 14}, Fast::kDormitionFast},  // Friday
    {kOld, {2027, 8, 15}, Fast::kNone},           // Saturday
    {kOld, {2027, 8, 28}, Fast::kFriday},
    {kOld, {2027, 8, 29}, Fast::kBeheading},  // Saturday
    {kOld, {2027, 8, 30}, Fast::kNone},       // Sunday
    {kOld, {2027, 9, 13}, Fast::kNone},       // Sunday
    {kOld, {2027, 9, 14}, Fast::kExaltation},
    {kOld, {2027, 9, 15}, Fast::kNone},           // Tuesday
    {kOld, {2027, 11, 14}, Fast::kNone},          // Saturday
    {kOld, {2027, 11, 15}, Fast::kNativityFast},  // Sunday
    {kOld, {2026, 12, 24}, Fast::kNativityFast},  // Wednesday
    {kOld, {2026, 12, 25}, Fast::kFastFree},      // Thursday
    {kOld, {2026, 12, 31}, Fast::kFastFree},      // Wednesday
    {kOld, {2027, 1, 1}, Fast::kFastFree},        // Thursday
    {kOld, {2027, 1, 4}, Fast::kFastFree},        // Sunday
    {kOld, {2027, 1, 5}, Fast::kEveOfTheophany},  // Monday
    {kOld, {2027, 1, 6}, Fast::kFastFree},        // Tuesday
    {kOld, {2027, 1, 7}, Fast::kWednesday},
    {kOld, {2029, 1, 6}, Fast::kFastFree},  // Theophany on a Friday
    // New Calendar 2024-2025.
    {kNew, {2024, 12, 24}, Fast::kNativityFast},  // Tuesday
    {kNew, {2024, 12, 25}, Fast::kFastFree},      // Wednesday
    {kNew, {2024, 12, 31}, Fast::kFastFree},      // Tuesday
    {kNew, {2025, 1, 1}, Fast::kFastFree},        // Wednesday
    {kNew, {2025, 1, 4}, Fast::kFastFree},        // Saturday
    {kNew, {2025, 1, 5}, Fast::kEveOfTheophany},  // Sunday
    {kNew, {2025, 1, 6}, Fast::kFastFree},        // Monday
    {kNew, {2025, 1, 7}, Fast::kNone},            // Tuesday
    {kNew, {2027, 1, 6}, Fast::kFastFree},        // Theophany, Wednesday
    {kNew, {2025, 6, 15}, Fast::kNone},           // +56, All Saints
    {kNew, {2025, 6, 16}, Fast::kApostlesFast},   // +57, Monday
    {kNew, {2025, 6, 28}, Fast::kApostlesFast},   // Saturday
    {kNew, {2025, 6, 29}, Fast::kNone},           // Sunday
    {kNew, {2025, 7, 31}, Fast::kNone},           // Thursday
    {kNew, {2025, 8, 1}, Fast::kDormitionFast},   // Friday
    {kNew, {2025, 8, 14}, Fast::kDormitionFast},  // Thursday
    {kNew, {2025, 8, 15}, Fast::kFriday},         // the Dormition
    {kNew, {2025, 8, 28}, Fast::kNone},           // Thursday
    {kNew, {2025, 8, 29}, Fast::kBeheading},      // Friday
    {kNew, {2025, 8, 30}, Fast::kNone},           // Saturday
    {kNew, {2025, 9, 13}, Fast::kNone},           // Saturday
    {kNew, {2025, 9, 14}, Fast::kExaltation},     // Sunday
    {kNew, {2025, 9, 15}, Fast::kNone},           // Monday
    {kNew, {2025, 11, 14}, Fast::kFriday},
    {kNew, {2025, 11, 15}, Fast::kNativityFast},  // Saturday
    {kNew, {2025, 12, 24}, Fast::kNativityFast},  // Wednesday
    {kNew, {2025, 12, 25}, Fast::kFastFree},      // Thursday
    // New Calendar, Pascha of Julian year 33808 on 10 January 33809.
    {kNew, {33808, 10, 31}, Fast::kNone},          // -71, Saturday
    {kNew, {33808, 11, 1}, Fast::kFastFree},       // -70, the Publican
    {kNew, {33808, 11, 14}, Fast::kNone},          // -57, Saturday
    {kNew, {33808, 11, 15}, Fast::kNativityFast},  // -56, Meatfare Sunday
    {kNew, {33808, 11, 22}, Fast::kNoMeat},        // -49
    {kNew, {33808, 11, 23}, Fast::kGreatLent},     // -48, Clean Monday
    {kNew, {33808, 12, 24}, Fast::kGreatLent},     // -17
    {kNew, {33808, 12, 25}, Fast::kFastFree},      // -16
    {kNew, {33809, 1, 3}, Fast::kFastFree},        // -7, Palm Sunday
    {kNew, {33809, 1, 4}, Fast::kFastFree},        // -6, Holy Monday
    {kNew, {33809, 1, 5}, Fast::kHolyWeek},        // -5, the Eve
    {kNew, {33809, 1, 6}, Fast::kFastFree},        // -4, Theophany
    {kNew, {33809, 1, 9}, Fast::kHolyWeek},        // -1, Holy Saturday
    {kNew, {33809, 1, 10}, Fast::kFastFree},       // Pascha
    {kNew, {33809, 1, 16}, Fast::kFastFree},       // +6
    {kNew, {33809, 1, 17}, Fast::kNone},           // +7, Thomas Sunday
};

TEST(ChurchYearTest, FastsEitherSideOfTheirRulesBoundaries) {
  for (const FastBoundary& c : kFastBoundaries) {
    SCOPED_TRACE(testing::Message()
                 << (c.calendar == kOld ? "Old " : "New ") << c.date.day << "."
                 << c.date.month << "." << c.date.year);
    const int64_t n = dayOfChurchDate(c.date, c.calendar);
    EXPECT_EQ(fastOn(n, c.calendar), c.fast);
  }
  // Pascha of Julian year 33808 on the New Calendar, as the cases take it.
  EXPECT_EQ(churchDateOfDay(paschaDay(33808), kNew),
            (ChurchDate{33809, 1, 10}));
}

// A civil year's days are its church days, 1 January first.
TEST(ChurchYearTest, ACivilYearsDays) {
  for (const ChurchCalendar calendar : {kOld, kNew}) {
    for (const int32_t g : {2027, 2024, 33809, -500}) {
      SCOPED_TRACE(testing::Message() << g);
      std::vector<ChurchDay> days(366);
      const int32_t count =
          churchYearOf(g, genericPractice(calendar), days.data());
      const int64_t first = dayOfGregorianDate({g, 1, 1});
      ASSERT_EQ(count, dayOfGregorianDate({g + 1, 1, 1}) - first);
      for (int32_t i = 0; i < count; ++i) {
        ASSERT_EQ(days[static_cast<size_t>(i)],
                  churchDayOf(first + i, genericPractice(calendar)))
            << i;
      }
    }
  }
  // Nativity on 7 January 2027 on the Old Calendar, 25 December on the New.
  std::vector<ChurchDay> days(366);
  ASSERT_EQ(churchYearOf(2027, genericPractice(kOld), days.data()), 365);
  EXPECT_EQ(days[6].fixedFeasts,
            1U << static_cast<int32_t>(FixedFeast::kNativity));
  ASSERT_EQ(churchYearOf(2027, genericPractice(kNew), days.data()), 365);
  EXPECT_EQ(days[358].fixedFeasts,
            1U << static_cast<int32_t>(FixedFeast::kNativity));
  // The first and last whole civil years, and none beyond them.
  EXPECT_GE(dayOfGregorianDate({kFirstChurchCivilYear, 1, 1}), kFirstChurchDay);
  EXPECT_LT(dayOfGregorianDate({kFirstChurchCivilYear - 1, 1, 1}),
            kFirstChurchDay);
  EXPECT_LE(dayOfGregorianDate({kLastChurchCivilYear, 12, 31}), kLastChurchDay);
  EXPECT_GT(dayOfGregorianDate({kLastChurchCivilYear + 1, 12, 31}),
            kLastChurchDay);
  EXPECT_EQ(
      churchYearOf(kFirstChurchCivilYear, genericPractice(kOld), days.data()),
      dayOfGregorianDate({kFirstChurchCivilYear + 1, 1, 1}) -
          dayOfGregorianDate({kFirstChurchCivilYear, 1, 1}));
  EXPECT_NE(
      churchYearOf(kLastChurchCivilYear, genericPractice(kNew), days.data()),
      0);
  EXPECT_EQ(churchYearOf(kFirstChurchCivilYear - 1, genericPractice(kOld),
                         days.data()),
            0);
  EXPECT_EQ(churchYearOf(kLastChurchCivilYear + 1, genericPractice(kNew),
                         days.data()),
            0);
}

// A stretch as a test reads it: Gregorian first and last days.
struct KnownPeriod {
  ChurchPeriod period;
  int32_t year;
  CalendarDate first;
  CalendarDate last;
};

void expectPeriods(const std::vector<ChurchPeriodSpan>& spans,
                   const std::vector<KnownPeriod>& known) {
  ASSERT_EQ(spans.size(), known.size());
  for (size_t i = 0; i < known.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "stretch " << i);
    EXPECT_EQ(spans[i].period, known[i].period);
    EXPECT_EQ(spans[i].year, known[i].year);
    EXPECT_EQ(spans[i].first, dayOfGregorianDate(known[i].first));
    EXPECT_EQ(spans[i].last, dayOfGregorianDate(known[i].last));
  }
}

std::vector<ChurchPeriodSpan> periodsOfYear(int32_t g, bool beginning,
                                            ChurchCalendar calendar,
                                            int32_t count = 32) {
  std::vector<ChurchPeriodSpan> spans(static_cast<size_t>(count));
  spans.resize(static_cast<size_t>(churchPeriodsWithin(
      dayOfGregorianDate({g, 1, 1}), dayOfGregorianDate({g, 12, 31}), beginning,
      calendar, spans.data(), count)));
  return spans;
}

TEST(ChurchYearTest, TheStretchesOfACivilYear) {
  using P = ChurchPeriod;
  // 2027 on the Old Calendar: Pascha on 2 May; the Nativity Fast of 2026
  // runs into it, that of 2027 out of it.
  expectPeriods(periodsOfYear(2027, false, kOld),
                {{P::kNativityFast, 2026, {2026, 11, 28}, {2027, 1, 6}},
                 {P::kChristmastide, 2026, {2027, 1, 7}, {2027, 1, 17}},
                 {P::kPublicanWeek, 2027, {2027, 2, 21}, {2027, 2, 27}},
                 {P::kGreatLent, 2027, {2027, 3, 15}, {2027, 5, 1}},
                 {P::kBrightWeek, 2027, {2027, 5, 2}, {2027, 5, 8}},
                 {P::kTrinityWeek, 2027, {2027, 6, 21}, {2027, 6, 26}},
                 {P::kApostlesFast, 2027, {2027, 6, 28}, {2027, 7, 11}},
                 {P::kDormitionFast, 2027, {2027, 8, 14}, {2027, 8, 27}},
                 {P::kNativityFast, 2027, {2027, 11, 28}, {2028, 1, 6}}});
  // Beginning within the year: the Nativity Fast of 2026 is left out.
  const std::vector<ChurchPeriodSpan> beginning =
      periodsOfYear(2027, true, kOld);
  ASSERT_EQ(beginning.size(), 8U);
  EXPECT_EQ(beginning[0].period, P::kChristmastide);
  // Only the earliest are kept when fewer are asked for.
  expectPeriods(periodsOfYear(2027, false, kOld, 2),
                {{P::kNativityFast, 2026, {2026, 11, 28}, {2027, 1, 6}},
                 {P::kChristmastide, 2026, {2027, 1, 7}, {2027, 1, 17}}});
  // 2024 on the New Calendar: All Saints on 30 June, no Apostles' Fast,
  // and Christmastide both ends and begins in the year.
  expectPeriods(periodsOfYear(2024, false, kNew),
                {{P::kChristmastide, 2023, {2023, 12, 25}, {2024, 1, 4}},
                 {P::kPublicanWeek, 2024, {2024, 2, 25}, {2024, 3, 2}},
                 {P::kGreatLent, 2024, {2024, 3, 18}, {2024, 5, 4}},
                 {P::kBrightWeek, 2024, {2024, 5, 5}, {2024, 5, 11}},
                 {P::kTrinityWeek, 2024, {2024, 6, 24}, {2024, 6, 29}},
                 {P::kApostlesFast, 2024, {2024, 7, 1}, {2024, 6, 28}},
                 {P::kDormitionFast, 2024, {2024, 8, 1}, {2024, 8, 14}},
                 {P::kNativityFast, 2024, {2024, 11, 15}, {2024, 12, 24}},
                 {P::kChristmastide, 2024, {2024, 12, 25}, {2025, 1, 4}}});
  // Every day a stretch holds has its fast, in years in which the fixed
  // and the movable stretches keep apart (far from today the calendars
  // carry them into each other, and a day takes the first rule that holds).
  for (const ChurchCalendar calendar : {kOld, kNew}) {
    for (const int32_t g : {1000, 2100, 4100}) {
      for (const ChurchPeriodSpan& span : periodsOfYear(g, false, calendar)) {
        for (int64_t n = span.first; n <= span.last; ++n) {
          const Fast fast = fastOn(n, calendar);
          switch (span.period) {
            case P::kGreatLent:
              EXPECT_TRUE(fast == Fast::kGreatLent || fast == Fast::kHolyWeek);
              break;
            case P::kApostlesFast:
              EXPECT_EQ(fast, Fast::kApostlesFast);
              break;
            case P::kDormitionFast:
              EXPECT_EQ(fast, Fast::kDormitionFast);
              break;
            case P::kNativityFast:
              EXPECT_EQ(fast, Fast::kNativityFast);
              break;
            default:
              EXPECT_EQ(fast, Fast::kFastFree);
          }
        }
      }
    }
  }
}

TEST(ChurchYearTest, TheFixedFeastsOfACivilYear) {
  FixedFeastDay feasts[32];
  const auto within = [&](int32_t g, ChurchCalendar calendar) {
    return fixedFeastsWithin(dayOfGregorianDate({g, 1, 1}),
                             dayOfGregorianDate({g, 12, 31}),
                             genericPractice(calendar), feasts, 32);
  };
  // 2027 on the Old Calendar: Nativity of 2026 on 7 January first, the
  // Nativity of 2027 falls in 2028.
  ASSERT_EQ(within(2027, kOld), 14);
  EXPECT_EQ(feasts[0].feast, FixedFeast::kNativity);
  EXPECT_EQ(feasts[0].day, dayOfGregorianDate({2027, 1, 7}));
  EXPECT_EQ(feasts[1].feast, FixedFeast::kCircumcision);
  EXPECT_EQ(feasts[13].feast, FixedFeast::kEntry);
  EXPECT_EQ(feasts[13].day, dayOfGregorianDate({2027, 12, 4}));
  // On the New Calendar the feasts keep their civil dates.
  ASSERT_EQ(within(2027, kNew), 14);
  for (int32_t i = 0; i < 14; ++i) {
    const MonthDay date = kFixedFeastDates[i];
    EXPECT_EQ(feasts[i].feast, static_cast<FixedFeast>(i));
    EXPECT_EQ(feasts[i].day, dayOfGregorianDate({2027, date.month, date.day}));
  }
  // Far ahead the Julian calendar lags by months: the feasts still come in
  // order of their days, each on its own date.
  const int32_t count = within(33809, kOld);
  ASSERT_GE(count, 13);
  for (int32_t i = 0; i < count; ++i) {
    EXPECT_NE(fixedFeastsOn(feasts[i].day, genericPractice(kOld)) &
                  (1U << static_cast<int32_t>(feasts[i].feast)),
              0U);
    if (i > 0) {
      EXPECT_LT(feasts[i - 1].day, feasts[i].day);
    }
  }
}

// The rules read day by day over a whole Paschal cycle of 532 years, in
// which Pascha falls on each of its 35 dates, on both calendars: the dates
// walked by month lengths, Pascha from the textbook computus, the tone, the
// Eothinon and the Sundays after Pentecost counted week by week as a
// reader of a printed calendar counts them, the fast as the rules that
// apply, the first of them taken.
class CycleReading : public testing::TestWithParam<ChurchCalendar> {};

// The fixed feasts' dates and whether each is a Great Feast, as printed.
struct PrintedFeast {
  int32_t month;
  int32_t day;
  bool great;
};

constexpr PrintedFeast kPrintedFeasts[] = {
    {1, 1, false},  {1, 6, true},   {2, 2, true},  {3, 25, true},
    {6, 24, false}, {6, 29, false}, {8, 6, true},  {8, 15, true},
    {8, 29, false}, {9, 8, true},   {9, 14, true}, {10, 1, false},
    {11, 21, true}, {12, 25, true}};

constexpr int32_t kPrintedOffsets[] = {0,  -70, -56, -49, -48, -8,  -7,  -2,
                                       7,  24,  39,  49,  56,  -63, -57, -42,
                                       -3, -1,  9,   14,  38,  48};

TEST_P(CycleReading, EveryDayAsTheRulesReadIt) {
  const ChurchCalendar calendar = GetParam();
  const Rule churchRule =
      calendar == kOld ? Rule::kJulian : Rule::kRevisedJulian;
  constexpr int32_t kFirst = 1898;  // a year to start the counts in
  constexpr int32_t kCompared = 1900;
  constexpr int32_t kLast = kCompared + 531;
  const int64_t start = dayOfJulianDate({kFirst, 1, 1});
  const int64_t end = dayOfJulianDate({kLast + 2, 12, 31});
  // The place of a year's entry in the tables below.
  const auto at = [](int32_t y) { return static_cast<size_t>(y - kFirst); };

  // First pass: the days of each Pascha and of each 28 June of the
  // church's calendar, and the church year of each Pascha.
  std::vector<int64_t> pascha(at(kLast + 4));
  std::vector<int32_t> paschaChurchYear(at(kLast + 4));
  std::vector<int64_t> june28(at(kLast + 5));
  JulianDate julian{kFirst, 1, 1};
  ChurchDate church = churchDateOfDay(start, calendar);
  for (int64_t n = start; n <= end; ++n) {
    const size_t i = at(julian.year);
    if (julian == textbookPascha(julian.year)) {
      pascha[i] = n;
      paschaChurchYear[i] = church.year;
    }
    if (church.month == 6 && church.day == 28 && church.year >= kFirst &&
        at(church.year) < june28.size()) {
      june28[at(church.year)] = n;
    }
    julian = nextDay(julian, Rule::kJulian);
    church = nextDay(church, churchRule);
  }

  // Second pass: every day.
  julian = {kFirst, 1, 1};
  church = churchDateOfDay(start, calendar);
  CalendarDate civil = gregorianDateOfDay(start);
  int32_t weekday = weekdayOfDay(start);
  int32_t tone = 0;           // of the week running; 0 before the first
  int32_t sunday = 0;         // Sundays from All Saints, 1 at All Saints
  bool eothinaRun = false;    // from All Saints to the Sunday before Palm
  bool pentecostRun = false;  // from All Saints to before the Publican
  int32_t compared = 0;
  int32_t apostlesDays = 0;
  for (int64_t n = start; n <= end - 400; ++n) {
    const int64_t p = pascha[at(julian.year)];
    const int64_t offset = n - p;
    const int64_t nextP = pascha[at(julian.year + 1)];
    // Tone: Bright Week's own, then week by week from Thomas Sunday, none
    // from Lazarus Saturday.
    int32_t expectedTone = 0;
    if (offset >= 0 && offset <= 6) {
      expectedTone = kBrightWeekTones[offset];
    } else if (offset == 7) {
      tone = 1;
    } else if (offset >= -8 && offset < 0) {
      tone = 0;
    } else if (weekday == 0 && tone != 0) {
      tone = tone % 8 + 1;
    }
    if (offset < 0 || offset > 6) {
      expectedTone = tone;
    }
    // The Sundays' count.
    int32_t expectedEothinon = 0;
    int32_t expectedSunday = 0;
    if (weekday == 0) {
      if (offset == 56) {
        sunday = 1;
        eothinaRun = true;
        pentecostRun = true;
      } else if (sunday > 0) {
        sunday += 1;
      }
      if (n == nextP - 7 || offset == -7) {
        eothinaRun = false;
      }
      if (n == nextP - 70 || offset == -70) {
        pentecostRun = false;
      }
      bool great = false;
      for (const PrintedFeast& f : kPrintedFeasts) {
        great = great ||
                (f.great && f.month == church.month && f.day == church.day);
      }
      if (eothinaRun && !great) {
        expectedEothinon = (sunday - 1) % 11 + 1;
      }
      if (pentecostRun) {
        expectedSunday = sunday;
      }
    }
    // The feasts (the generic calendars keep Radonitsa, not the Monday).
    uint32_t movable = 0;
    for (int32_t i = 0; i < std::ssize(kPrintedOffsets); ++i) {
      movable |= offset == kPrintedOffsets[i] ? 1U << i : 0U;
    }
    uint32_t fixed = 0;
    for (int32_t i = 0; i < kFixedFeastCount; ++i) {
      fixed |= kPrintedFeasts[i].month == church.month &&
                       kPrintedFeasts[i].day == church.day
                   ? 1U << i
                   : 0U;
    }
    // The fast: every rule that applies, the first of them taken.
    const auto on = [&](int32_t month, int32_t day) {
      return church.month == month && church.day == day;
    };
    const auto within = [&](int32_t m1, int32_t d1, int32_t m2, int32_t d2) {
      const int32_t here = church.month * 32 + church.day;
      return here >= m1 * 32 + d1 && here <= m2 * 32 + d2;
    };
    const int64_t apostlesEnd = june28[at(paschaChurchYear[at(julian.year)])];
    std::vector<Fast> apply;
    if ((offset >= 0 && offset < 7) || (offset >= -70 && offset < -63) ||
        (offset >= 50 && offset < 56) || within(12, 25, 12, 31) ||
        within(1, 1, 1, 4) || on(1, 6)) {
      apply.push_back(Fast::kFastFree);
    }
    if (offset >= -55 && offset <= -49) {
      apply.push_back(Fast::kNoMeat);
    }
    if (offset >= -6 && offset <= -1) {
      apply.push_back(Fast::kHolyWeek);
    }
    if (offset >= -48 && offset <= -7) {
      apply.push_back(Fast::kGreatLent);
    }
    if (on(1, 5)) {
      apply.push_back(Fast::kEveOfTheophany);
    }
    if (on(8, 29)) {
      apply.push_back(Fast::kBeheading);
    }
    if (on(9, 14)) {
      apply.push_back(Fast::kExaltation);
    }
    if (n >= p + 57 && n <= apostlesEnd) {
      apply.push_back(Fast::kApostlesFast);
    }
    if (within(8, 1, 8, 14)) {
      apply.push_back(Fast::kDormitionFast);
    }
    if (within(11, 15, 12, 24)) {
      apply.push_back(Fast::kNativityFast);
    }
    if (weekday == 3) {
      apply.push_back(Fast::kWednesday);
    }
    if (weekday == 5) {
      apply.push_back(Fast::kFriday);
    }
    const Fast expectedFast = apply.empty() ? Fast::kNone : apply.front();

    if (julian.year >= kCompared && julian.year <= kLast) {
      SCOPED_TRACE(testing::Message() << "Julian " << julian.day << "."
                                      << julian.month << "." << julian.year);
      const ChurchDay day = churchDayOf(n, genericPractice(calendar));
      ASSERT_EQ(day.civil, civil);
      ASSERT_EQ(day.julian, julian);
      ASSERT_EQ(day.church, church);
      ASSERT_EQ(day.weekday, weekday);
      ASSERT_EQ(day.movableDays, movable);
      ASSERT_EQ(day.fixedFeasts, fixed);
      ASSERT_EQ(day.fast, expectedFast);
      ASSERT_EQ(day.tone, expectedTone);
      ASSERT_EQ(day.eothinon, expectedEothinon);
      ASSERT_EQ(day.sundayAfterPentecost, expectedSunday);
      compared += 1;
      apostlesDays += expectedFast == Fast::kApostlesFast ? 1 : 0;
    }
    julian = nextDay(julian, Rule::kJulian);
    church = nextDay(church, churchRule);
    civil = nextDay(civil, Rule::kGregorian);
    weekday = (weekday + 1) % 7;
  }
  EXPECT_EQ(compared, dayOfJulianDate({kLast + 1, 1, 1}) -
                          dayOfJulianDate({kCompared, 1, 1}));
  // The sum of the years' Apostles' Fasts is the days counted.
  int32_t summed = 0;
  for (int32_t y = kCompared; y <= kLast; ++y) {
    YearFasts fasts{};
    ASSERT_EQ(yearFastsOf(y, calendar, fasts), 1);
    summed += fasts.apostles.days;
  }
  EXPECT_EQ(summed, apostlesDays);
}

INSTANTIATE_TEST_SUITE_P(
    BothCalendars, CycleReading,
    testing::Values(ChurchCalendar::kOld, ChurchCalendar::kNew),
    [](const testing::TestParamInfo<ChurchCalendar>& param) {
      return param.param == ChurchCalendar::kOld ? "Old" : "New";
    });

// Kyriopascha: the next years after 2027 on the Old Calendar, and every
// year of 4,000 on both calendars against a scan of the days on which
// 25 March of the church's calendar is Pascha by the textbook computus.
TEST(ChurchYearTest, KyriopaschaYearsAgainstAScanOfTheDays) {
  int32_t next[3] = {};
  ASSERT_EQ(kyriopaschaYears(2027, 3000, kOld, next, 3), 3);
  EXPECT_EQ(next[0], 2075);
  EXPECT_EQ(next[1], 2086);
  EXPECT_EQ(next[2], 2159);
  EXPECT_TRUE(isKyriopascha(1991, kOld));
  EXPECT_FALSE(isKyriopascha(2027, kOld));
  for (const ChurchCalendar calendar : {kOld, kNew}) {
    SCOPED_TRACE(calendar == kOld ? "Old" : "New");
    const Rule rule = calendar == kOld ? Rule::kJulian : Rule::kRevisedJulian;
    constexpr int32_t kFrom = -1000;
    constexpr int32_t kThrough = 3000;
    std::vector<int32_t> scanned;
    JulianDate julian{kFrom, 1, 1};
    const int64_t start = dayOfJulianDate(julian);
    ChurchDate church = churchDateOfDay(start, calendar);
    for (int64_t n = start; julian.year <= kThrough; ++n) {
      if (church.month == 3 && church.day == 25 &&
          julian == textbookPascha(julian.year)) {
        scanned.push_back(julian.year);
      }
      julian = nextDay(julian, Rule::kJulian);
      church = nextDay(church, rule);
    }
    std::vector<int32_t> found(scanned.size() + 1);
    const int32_t count =
        kyriopaschaYears(kFrom - 1, kThrough, calendar, found.data(),
                         static_cast<int32_t>(found.size()));
    found.resize(static_cast<size_t>(count));
    EXPECT_EQ(found, scanned);
    EXPECT_FALSE(scanned.empty());
  }
  // Far from today, where the New Calendar passes over centuries with no
  // 25 March near Pascha: the years found are those a look at every year
  // finds, through the spans in which the Annunciation comes near Pascha
  // and leaves it again.
  for (const int32_t from : {-60'000, 2'000, 40'000, 88'000, 1'000'000}) {
    SCOPED_TRACE(from);
    std::vector<int32_t> every;
    for (int32_t y = from; y <= from + 50'000; ++y) {
      if (isKyriopascha(y, kNew)) {
        every.push_back(y);
      }
    }
    std::vector<int32_t> found(every.size() + 1);
    found.resize(static_cast<size_t>(
        kyriopaschaYears(from - 1, from + 50'000, kNew, found.data(),
                         static_cast<int32_t>(found.size()))));
    EXPECT_EQ(found, every);
  }
  // Bad bounds give none.
  EXPECT_EQ(kyriopaschaYears(3000, 2000, kOld, next, 3), 0);
  EXPECT_EQ(
      kyriopaschaYears(kLastChurchYear, std::numeric_limits<int32_t>::max(),
                       kOld, next, 3),
      0);
}

struct PrintedFigures {
  int32_t year;
  int32_t yearFromCreation;
  int32_t indiction;   // 0 where the table gives none
  int32_t solarCycle;  // 0 where the table gives none
  const char* vrutseleto;
  int32_t lunarCycle;
  int32_t foundation;  // 0 where the table gives none
  int32_t epact;       // 0 where the table gives none
};

// The figures as published: the Paschalion of 2027; a deed of 1465 dated
// "6973, круг солнцу 1, луны 19, индикт 13" (Kobrin); Yakovkin's 1854
// (solar cycle 26, lunar 9; the scan's vrutseleto letter is not legible);
// the Serbian "Источник" of 1899
// (lunar cycle 17 in 1900, 1 in 1903, 16 in 1918, solar cycle 16 in 1900,
// 1 in 1913) with Bulgakov's foundations of those lunar cycles (11, 14,
// 29); Dionysius' year 525, the third of its indiction.
const PrintedFigures kPrintedFigures[] = {
    {2027, 7535, 5, 3, "Г", 11, 4, 17},
    {1465, 6973, 13, 1, nullptr, 19, 0, 0},
    {1854, 7362, 0, 26, nullptr, 9, 0, 0},
    {1900, 7408, 0, 16, nullptr, 17, 11, 10},
    {1903, 7411, 0, 0, nullptr, 1, 14, 7},
    {1913, 7421, 0, 1, nullptr, 11, 0, 0},
    {1918, 7426, 0, 0, nullptr, 16, 29, 22},
    {525, 6033, 3, 0, nullptr, 0, 0, 0},
};

TEST(ChurchYearTest, PaschalionFiguresAgainstPublishedTables) {
  for (const PrintedFigures& c : kPrintedFigures) {
    SCOPED_TRACE(c.year);
    const PaschalionFigures f = paschalionFiguresOf(c.year);
    EXPECT_EQ(f.yearFromCreation, c.yearFromCreation);
    if (c.indiction != 0) {
      EXPECT_EQ(f.indiction, c.indiction);
    }
    if (c.solarCycle != 0) {
      EXPECT_EQ(f.solarCycle, c.solarCycle);
    }
    if (c.vrutseleto != nullptr) {
      EXPECT_STREQ(vrutseletoLetter(f.vrutseleto), c.vrutseleto);
    }
    if (c.lunarCycle != 0) {
      EXPECT_EQ(f.lunarCycle, c.lunarCycle);
    }
    if (c.foundation != 0) {
      EXPECT_EQ(f.foundation, c.foundation);
      EXPECT_EQ(f.epact, c.epact);
    }
  }
  const PaschalionFigures f2027 = paschalionFiguresOf(2027);
  EXPECT_EQ(f2027.keyOfBoundaries, 29);
  EXPECT_STREQ(keyOfBoundariesLetter(f2027.keyOfBoundaries), "Ъ");
  EXPECT_STREQ(keyOfBoundariesLetter(1), "А");
  EXPECT_STREQ(keyOfBoundariesLetter(35), "Ѳ");
  // The year from the Creation turns on 1 September.
  EXPECT_EQ(yearFromCreation({2026, 8, 31}), 7534);
  EXPECT_EQ(yearFromCreation({2026, 9, 1}), 7535);
  EXPECT_EQ(yearFromCreation({-5508, 9, 1}), 1);
  EXPECT_EQ(yearFromCreation({-5508, 8, 31}), 0);
}

// Over many years, each figure as its definition has it: the vrutseleto
// letter's March day a Sunday and fixed by the solar cycle, the foundation
// by the lunar cycle, foundation and epact making 21 or 51, the key the
// place of Pascha's date, the cycles stepping by one a year.
TEST(ChurchYearTest, PaschalionFiguresOverTheYears) {
  constexpr int32_t kLetterDay[7] = {3, 2, 1, 7, 6, 5, 4};  // А В Г Д Е Ѕ З
  int32_t vrutseletoOfSolar[29] = {};
  int32_t foundationOfLunar[20] = {};
  PaschalionFigures before = paschalionFiguresOf(-3001);
  for (int32_t y = -3000; y <= 3000; ++y) {
    SCOPED_TRACE(y);
    const PaschalionFigures f = paschalionFiguresOf(y);
    ASSERT_EQ(f.yearFromCreation, before.yearFromCreation + 1);
    ASSERT_EQ(f.indiction, before.indiction % 15 + 1);
    ASSERT_EQ(f.solarCycle, before.solarCycle % 28 + 1);
    ASSERT_EQ(f.lunarCycle, before.lunarCycle % 19 + 1);
    ASSERT_GE(f.vrutseleto, 1);
    ASSERT_LE(f.vrutseleto, 7);
    ASSERT_EQ(weekdayOf(toGregorian({y, 3, kLetterDay[f.vrutseleto - 1]})), 0);
    int32_t& v = vrutseletoOfSolar[f.solarCycle];
    ASSERT_TRUE(v == 0 || v == f.vrutseleto);
    v = f.vrutseleto;
    int32_t& fl = foundationOfLunar[f.lunarCycle];
    ASSERT_TRUE(fl == 0 || fl == f.foundation);
    fl = f.foundation;
    ASSERT_TRUE(f.foundation + f.epact == 21 || f.foundation + f.epact == 51);
    const JulianDate pascha = textbookPascha(y);
    ASSERT_EQ(f.keyOfBoundaries,
              pascha.month == 3 ? pascha.day - 21 : pascha.day + 10);
    before = f;
  }
  // The foundations of the lunar cycle as Bulgakov's table prints them,
  // the Moon's leap after the 16th year.
  const int32_t printed[20] = {0,  14, 25, 6,  17, 28, 9,  20, 1,  12,
                               23, 4,  15, 26, 7,  18, 29, 11, 22, 3};
  for (int32_t lunar = 1; lunar <= 19; ++lunar) {
    EXPECT_EQ(foundationOfLunar[lunar], printed[lunar]) << lunar;
  }
}

}  // namespace
}  // namespace calendar
