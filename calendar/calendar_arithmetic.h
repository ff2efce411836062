// Calendar arithmetic: the Easter of the Julian computus and the reading of
// a day number off the Gregorian calendar.
//
// Both calendars are laid out on one continuous day scale whose years begin
// on 1 March, so that a leap day is always the last day of its year. Every
// quantity is a 32-bit signed integer: division truncates toward zero, a
// remainder takes the sign of its dividend, and sums and products wrap in
// two's complement (made explicit below, since signed overflow is undefined
// in C++). These functions are the reference that the fast walk is checked
// against; they are written as plainly as the rules they implement.
#ifndef CALENDAR_CALENDAR_ARITHMETIC_H_
#define CALENDAR_CALENDAR_ARITHMETIC_H_

#include <cstdint>
#include <limits>

namespace calendar {

static_assert(std::numeric_limits<int32_t>::digits == 31);
static_assert(-7 / 2 == -3 && -7 % 2 == -1,
              "division must truncate toward zero");

// A Gregorian calendar date. The year is that of the date itself: a January
// or February date belongs to the calendar year after the one whose 1 March
// begins its March-based year.
struct CalendarDate {
  int32_t year;
  int32_t month;  // [1, 12] for offsets [0, 365]
  int32_t day;    // [1, 31] for offsets [0, 365]

  friend constexpr bool operator==(const CalendarDate&,
                                   const CalendarDate&) = default;
};

// Two's-complement sum of 32-bit integers.
constexpr int32_t wrappingAdd(int32_t a, int32_t b) noexcept {
  return static_cast<int32_t>(static_cast<uint32_t>(a) +
                              static_cast<uint32_t>(b));
}

// Two's-complement difference of 32-bit integers.
constexpr int32_t wrappingSub(int32_t a, int32_t b) noexcept {
  return static_cast<int32_t>(static_cast<uint32_t>(a) -
                              static_cast<uint32_t>(b));
}

// Two's-complement product of 32-bit integers.
constexpr int32_t wrappingMul(int32_t a, int32_t b) noexcept {
  return static_cast<int32_t>(static_cast<uint32_t>(a) *
                              static_cast<uint32_t>(b));
}

// Easter Sunday of year y by the Julian computus, in days after 1 March of
// the same Julian year: 21 is 22 March, 55 is 25 April. [21, 55] for y >= 0;
// negative years give whatever the truncating remainders give, [-14, 42].
constexpr int32_t easterOffset(int32_t y) noexcept {
  const int32_t c = y % 19;                           // [-18, 18]
  const int32_t b = y % 7;                            // [-6, 6]
  const int32_t a = y % 4;                            // [-3, 3]
  const int32_t d = (19 * c + 15) % 30;               // [-29, 29]
  const int32_t e = (2 * a + 4 * b + 6 * d + 6) % 7;  // [-6, 6]
  return d + e + 21;
}

// Day number of 1 March of year y in the Julian calendar.
constexpr int32_t julianYearStart(int32_t y) noexcept {
  return wrappingAdd(wrappingMul(365, y), y / 4);
}

// Day number of 1 March of year g in the Gregorian calendar. The constant 2
// makes both calendars agree for the years 200 to 299.
constexpr int32_t gregorianYearStart(int32_t g) noexcept {
  int32_t n = wrappingMul(365, g);
  n = wrappingAdd(n, g / 4);
  n = wrappingSub(n, g / 100);
  n = wrappingAdd(n, g / 400);
  return wrappingAdd(n, 2);
}

// The date of a day `offset` days after 1 March of Gregorian year g, by
// splitting the March-based year into two blocks of five months (153 days),
// each block into pairs of months (61 days) and a last month. Offsets 0 to
// 365 give real dates only; 365 is 29 February.
constexpr CalendarDate dateOfYearOffset(int32_t g, int32_t offset) noexcept {
  const int32_t q5 = offset / 153;  // [0, 2]
  const int32_t r5 = offset % 153;  // [0, 152]
  const int32_t q2 = r5 / 61;       // [0, 2]
  const int32_t r2 = r5 % 61;       // [0, 60]
  const int32_t q1 = r2 / 31;       // [0, 1]
  // 0 is March, 9 is December, 10 is January, 11 is February.
  const int32_t monthIndex = 5 * q5 + 2 * q2 + q1;  // [0, 11]
  const int32_t year = offset > 305 ? wrappingAdd(g, 1) : g;
  return CalendarDate{year, (monthIndex + 2) % 12 + 1, r2 % 31 + 1};
}

// The Gregorian date of day number n, the search for its year starting at y.
// The search is the plain linear one: it moves up from y while n lies at or
// after the start of the year, and stops one year below y unchecked when n
// lies before 1 March of y itself.
constexpr CalendarDate gregorianDateOf(int32_t n, int32_t y) noexcept {
  int32_t g = y;
  while (n >= gregorianYearStart(g)) {
    g = wrappingAdd(g, 1);
  }
  g = wrappingSub(g, 1);
  return dateOfYearOffset(g, wrappingSub(n, gregorianYearStart(g)));
}

// The Gregorian date of the Easter of Julian year y.
constexpr CalendarDate gregorianEasterOf(int32_t y) noexcept {
  return gregorianDateOf(wrappingAdd(julianYearStart(y), easterOffset(y)), y);
}

}  // namespace calendar

#endif  // CALENDAR_CALENDAR_ARITHMETIC_H_
