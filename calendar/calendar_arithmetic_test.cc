#include "calendar/calendar_arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace calendar {
namespace {

// Facts known at compile time.
static_assert(easterOffset(2000) == 47);  // 17 April, Julian
static_assert(easterOffset(100) == 42);   // 12 April, Julian
static_assert(julianYearStart(250) == gregorianYearStart(250));
static_assert(gregorianYearStart(2000) - julianYearStart(2000) == -13);
static_assert(dateOfYearOffset(7, 0) == CalendarDate{7, 3, 1});
static_assert(dateOfYearOffset(7, 365) == CalendarDate{8, 2, 29});
static_assert(wrappingAdd(INT32_MAX, 1) == INT32_MIN);
static_assert(wrappingMul(65536, 32768) == INT32_MIN);

struct EasterCase {
  int32_t julianYear;
  CalendarDate gregorian;
};

// The Easter of a Julian year read off the Gregorian calendar.
constexpr EasterCase kEasterTable[] = {
    {2000, {2000, 4, 30}},
    {2001, {2001, 4, 15}},
    {2002, {2002, 5, 5}},
    {2010, {2010, 4, 4}},
    // The Gregorian calendar is a day behind in the year 100.
    {100, {100, 4, 11}},
    // Offset 306 of Gregorian year 33808: January raises the year.
    {33808, {33809, 1, 1}},
    // Offset 365: the leap day.
    {42459, {42460, 2, 29}},
    // Offset 0 of Gregorian year 41542: the search moves one year up.
    {41541, {41542, 3, 1}},
    {46139, {46140, 4, 3}},
};

TEST(CalendarArithmeticTest, EasterOfJulianYearsInGregorianTerms) {
  for (const EasterCase& c : kEasterTable) {
    SCOPED_TRACE(c.julianYear);
    EXPECT_EQ(gregorianEasterOf(c.julianYear), c.gregorian);
  }
}

TEST(CalendarArithmeticTest, CalendarsAgreeForTheYears200To299Only) {
  for (int32_t y = 200; y <= 299; ++y) {
    EXPECT_EQ(julianYearStart(y), gregorianYearStart(y)) << y;
  }
  EXPECT_NE(julianYearStart(199), gregorianYearStart(199));
  EXPECT_NE(julianYearStart(300), gregorianYearStart(300));
}

TEST(CalendarArithmeticTest, OffsetsOfAYearSplitIntoRealDates) {
  // Every offset of a leap year, in order: month lengths from March on.
  constexpr int32_t kMonthLength[] = {31, 30, 31, 30, 31, 31,
                                      30, 31, 30, 31, 31, 29};
  int32_t offset = 0;
  for (int32_t i = 0; i < 12; ++i) {
    const int32_t month = (i + 2) % 12 + 1;
    for (int32_t day = 1; day <= kMonthLength[i]; ++day, ++offset) {
      const CalendarDate expected{month <= 2 ? 1 : 0, month, day};
      EXPECT_EQ(dateOfYearOffset(0, offset), expected) << offset;
    }
  }
  EXPECT_EQ(offset, 366);
}

TEST(CalendarArithmeticTest, EasterOffsetStaysInItsRangeForNonNegativeYears) {
  for (int32_t y = 0; y < 532; ++y) {
    EXPECT_GE(easterOffset(y), 21) << y;
    EXPECT_LE(easterOffset(y), 55) << y;
  }
}

TEST(CalendarArithmeticTest, NegativeYearsUseTruncatingRemainders) {
  // c = -1, b = -1, a = -1, d = (-19 + 15) rem 30 = -4,
  // e = (-2 - 4 - 24 + 6) rem 7 = -3.
  EXPECT_EQ(easterOffset(-1), -4 - 3 + 21);
  EXPECT_EQ(julianYearStart(-5), -365 * 5 - 1);
  EXPECT_EQ(gregorianYearStart(-101), -365 * 101 - 25 + 1 + 0 + 2);
}

TEST(CalendarArithmeticTest, YearSearchStopsBelowTheStartYearUnchecked) {
  // A day number before 1 March of y - 1 still lands in year y - 1, at a
  // negative offset: the search never moves down a second year.
  const int32_t n = gregorianYearStart(-2) - 10;
  const CalendarDate date = gregorianDateOf(n, 0);
  EXPECT_EQ(date.year, -1);
  EXPECT_LT(date.day, 1);
}

}  // namespace
}  // namespace calendar
