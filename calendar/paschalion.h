// The Paschalion the page shows: Pascha by the Julian computus with floored
// division for every year it covers, its dates in both calendars, the
// movable feasts and the Apostles' Fast, the Western Easter beside it, and
// the lag of the Julian calendar behind the Gregorian one.
//
// The console's table keeps the program's own arithmetic
// (calendar_arithmetic.h), whose divisions truncate toward zero; below year
// 0 that moves the Easter offset out of its range and the years' starts off
// the proleptic calendars. Here every quotient and remainder is floored, so
// the dates are true proleptic dates; from year 0 up they are the program's
// own. Day numbers are on the program's scale (day 0 is 1 March of year 0
// in the Julian calendar) but held in 64 bits, so that nothing on them
// wraps anywhere in the range; years, months, days and every result are
// 32-bit.
#ifndef CALENDAR_PASCHALION_H_
#define CALENDAR_PASCHALION_H_

#include <cstdint>
#include <limits>

#include "calendar/calendar_arithmetic.h"

namespace calendar {

// A date of the Julian calendar. As with CalendarDate, the year is that of
// the date itself: January and February belong to the calendar year after
// the one whose 1 March begins their March-based year.
struct JulianDate {
  int32_t year;
  int32_t month;  // [1, 12]
  int32_t day;    // [1, 31]

  friend constexpr bool operator==(const JulianDate&,
                                   const JulianDate&) = default;
};

// Remainder of a by m > 0, floored: [0, m - 1] whatever a's sign.
constexpr int32_t floorRemainder(int64_t a, int32_t m) noexcept {
  const int64_t r = a % m;  // (-m, m)
  return static_cast<int32_t>(r < 0 ? r + m : r);
}

// Quotient of a by m > 0, floored: rounded toward minus infinity.
constexpr int64_t floorQuotient(int64_t a, int32_t m) noexcept {
  return (a - floorRemainder(a, m)) / m;
}

static_assert(floorRemainder(-1, 4) == 3 && floorQuotient(-1, 4) == -1);

// Pascha of Julian year y by the Julian computus, in days after 1 March of
// that year in the Julian calendar: the program's easterOffset with floored
// remainders. [21, 55], 22 March to 25 April, for every year.
constexpr int32_t paschaOffset(int32_t y) noexcept {
  const int32_t c = floorRemainder(y, 19);            // [0, 18]
  const int32_t b = floorRemainder(y, 7);             // [0, 6]
  const int32_t a = floorRemainder(y, 4);             // [0, 3]
  const int32_t d = (19 * c + 15) % 30;               // [0, 29]
  const int32_t e = (2 * a + 4 * b + 6 * d + 6) % 7;  // [0, 6]
  return d + e + 21;
}

// Day number of 1 March of year y in the Julian calendar, its leap days
// counted by floored quotients: julianYearStart(y) for y >= 0.
constexpr int64_t julianMarchFirst(int64_t y) noexcept {
  return 365 * y + floorQuotient(y, 4);
}

// Day number of 1 March of year g in the Gregorian calendar:
// gregorianYearStart(g) for g >= 0.
constexpr int64_t gregorianMarchFirst(int64_t g) noexcept {
  return 365 * g + floorQuotient(g, 4) - floorQuotient(g, 100) +
         floorQuotient(g, 400) + 2;
}

// Days from 1 March to day `day` of `month` within their March-based year:
// [0, 365] for a real date. Months of 31 and 30 days alternate from March
// in runs of five (153 days), which (153 m + 2) / 5 counts.
constexpr int64_t marchOffset(int32_t month, int32_t day) noexcept {
  const int64_t fromMarch = floorRemainder(month + 9, 12);  // [0, 11]
  return (153 * fromMarch + 2) / 5 + static_cast<int64_t>(day) - 1;
}

// Day number of a date of the Julian calendar.
constexpr int64_t dayOfJulianDate(JulianDate date) noexcept {
  const int64_t marchYear = int64_t{date.year} - (date.month <= 2 ? 1 : 0);
  return julianMarchFirst(marchYear) + marchOffset(date.month, date.day);
}

// Day number of a date of the Gregorian calendar.
constexpr int64_t dayOfGregorianDate(CalendarDate date) noexcept {
  const int64_t marchYear = int64_t{date.year} - (date.month <= 2 ? 1 : 0);
  return gregorianMarchFirst(marchYear) + marchOffset(date.month, date.day);
}

// The Julian-calendar date of day n. 1 March of year y is day
// floor(1461 y / 4), so day n lies in the March-based year
// floor((4 n + 3) / 1461).
constexpr JulianDate julianDateOfDay(int64_t n) noexcept {
  const int64_t y = floorQuotient(4 * n + 3, 1461);
  const CalendarDate date = dateOfYearOffset(
      static_cast<int32_t>(y),
      static_cast<int32_t>(n - julianMarchFirst(y)));  // [0, 365]
  return {date.year, date.month, date.day};
}

// The Gregorian date of day n. 400 Gregorian years hold 146,097 days: the
// first guess is within a year of the March-based year, and the two steps
// settle it.
constexpr CalendarDate gregorianDateOfDay(int64_t n) noexcept {
  int64_t g = floorQuotient(400 * (n - 2), 146'097);
  while (gregorianMarchFirst(g) > n) {
    g -= 1;
  }
  while (gregorianMarchFirst(g + 1) <= n) {
    g += 1;
  }
  return dateOfYearOffset(
      static_cast<int32_t>(g),
      static_cast<int32_t>(n - gregorianMarchFirst(g)));  // [0, 365]
}

// A Gregorian date read in the Julian calendar.
constexpr JulianDate toJulian(CalendarDate date) noexcept {
  return julianDateOfDay(dayOfGregorianDate(date));
}

// A Julian date read in the Gregorian calendar.
constexpr CalendarDate toGregorian(JulianDate date) noexcept {
  return gregorianDateOfDay(dayOfJulianDate(date));
}

// The Julian years the Paschalion covers, -2,147,439,551 to 2,147,439,550:
// each one whose dates all lie in Gregorian years that 32 bits hold. The
// computus itself holds for every year, and day numbers in 64 bits never
// wrap; only the Gregorian year of a date runs out, some 44,000 years
// beyond the Julian one at the ends of 32 bits. Pascha,
// its feasts and the fast keep within their Julian calendar year (11 January
// to 28 June), so every date they give is representable in both calendars.
inline constexpr int32_t kFirstPaschalionYear =
    toJulian({std::numeric_limits<int32_t>::min(), 1, 1}).year + 1;
inline constexpr int32_t kLastPaschalionYear =
    toJulian({std::numeric_limits<int32_t>::max(), 12, 31}).year - 1;

// The Gregorian years whose dates all lie in the Julian years above,
// -2,147,483,647 to 2,147,483,646: the dates the Paschalion reads (weekday,
// lag, the Paschas and Western Easter of a year).
inline constexpr int32_t kFirstPaschalionGregorianYear =
    gregorianDateOfDay(dayOfJulianDate({kFirstPaschalionYear, 1, 1}) - 1).year +
    1;
inline constexpr int32_t kLastPaschalionGregorianYear =
    gregorianDateOfDay(dayOfJulianDate({kLastPaschalionYear, 12, 31}) + 1)
        .year -
    1;

// Whether the date is a real date of the Gregorian calendar (29 February
// in leap years only) in the Gregorian years above.
constexpr bool isPaschalionDate(CalendarDate date) noexcept {
  return date.year >= kFirstPaschalionGregorianYear &&
         date.year <= kLastPaschalionGregorianYear && date.month >= 1 &&
         date.month <= 12 && date.day >= 1 && date.day <= 31 &&
         gregorianDateOfDay(dayOfGregorianDate(date)) == date;
}

// Day of the week of day n: 0 is Sunday, 6 Saturday. Day 0, 1 March of
// year 0 in the Julian calendar (28 February in the Gregorian), was a
// Monday.
constexpr int32_t weekdayOfDay(int64_t n) noexcept {
  return floorRemainder(n + 1, 7);
}

// Day of the week of a Gregorian date, 0 (Sunday) to 6 (Saturday); -1 for a
// date that is not a Paschalion date.
constexpr int32_t weekdayOf(CalendarDate date) noexcept {
  return isPaschalionDate(date) ? weekdayOfDay(dayOfGregorianDate(date)) : -1;
}

// Day number of Pascha of Julian year y.
constexpr int64_t paschaDay(int32_t y) noexcept {
  return julianMarchFirst(y) + paschaOffset(y);
}

// Pascha of a Julian year in both calendars.
struct Pascha {
  int32_t julianYear;
  JulianDate julian;       // 22 March to 25 April of julianYear
  CalendarDate gregorian;  // gregorianEasterOf(julianYear) from year 0 up

  friend constexpr bool operator==(const Pascha&, const Pascha&) = default;
};

// Pascha of Julian year y, for y in [kFirstPaschalionYear,
// kLastPaschalionYear].
constexpr Pascha paschaOf(int32_t y) noexcept {
  const int64_t n = paschaDay(y);
  return {y, julianDateOfDay(n), gregorianDateOfDay(n)};
}

// The first Pascha on or after a day, and how many days away it is.
struct NextPascha {
  Pascha pascha;
  int32_t days;  // [0, 399]: 0 when the day is Pascha itself
};

// The first Pascha on or after Gregorian date `today`, for a Paschalion date
// (isPaschalionDate) whose Julian year is below kLastPaschalionYear. Pascha
// keeps within its Julian calendar year, so it is that year's, or once it
// has passed, the next year's.
constexpr NextPascha nextPaschaFrom(CalendarDate today) noexcept {
  const int64_t n = dayOfGregorianDate(today);
  const int32_t y = julianDateOfDay(n).year;
  const int32_t year = paschaDay(y) >= n ? y : y + 1;
  return {paschaOf(year), static_cast<int32_t>(paschaDay(year) - n)};
}

// The program's arithmetic's Easter of a Julian year, as the console's table
// shows it.
struct ProgramEaster {
  int32_t differs;         // 1 when `gregorian` is not Pascha's date, else 0
  CalendarDate gregorian;  // gregorianEasterOf(julianYear)
  // 1 March of the Julian year plus easterOffset(julianYear) days, counted
  // in the Julian calendar: the date the table's cell is in the Julian
  // calendar. Offsets below 0 reach back into February.
  JulianDate julian;
};

// Writes the program's arithmetic's Easter of Julian year y and returns 1,
// for y in the table's Julian years ([kFirstSoundJulianYear,
// kLastSoundJulianYear]); returns 0 and writes nothing for any other year.
int32_t programEasterOf(int32_t y, ProgramEaster& easter) noexcept;

// At most two Paschas fall within one Gregorian year: they lie more than
// 300 days apart.
inline constexpr int32_t kMostPaschasInAYear = 2;

// Writes the Paschas whose Gregorian date lies within Gregorian calendar
// year g (1 January to 31 December), earliest first, and returns how many:
// 0, 1 or 2. A year outside [kFirstPaschalionGregorianYear,
// kLastPaschalionGregorianYear] gives 0 and writes nothing.
int32_t paschasInGregorianYear(int32_t g,
                               Pascha (&paschas)[kMostPaschasInAYear]) noexcept;

// The movable feasts, in the order of the year.
enum class Feast : int32_t {
  kPublicanAndPharisee,  // the Triodion begins
  kMeatfareSunday,
  kCheesefareSunday,
  kCleanMonday,
  kLazarusSaturday,
  kPalmSunday,
  kHolyFriday,
  kThomasSunday,
  kMidPentecost,
  kAscension,
  kPentecost,
  kAllSaints,
};

inline constexpr int32_t kFeastCount = 12;

// Days from Pascha to each feast, in the order of Feast.
inline constexpr int32_t kFeastOffsets[kFeastCount] = {
    -70, -56, -49, -48, -8, -7, -2, 7, 24, 39, 49, 56};

static_assert(static_cast<int32_t>(Feast::kAllSaints) == kFeastCount - 1);

// Days from Pascha to the feast.
constexpr int32_t feastOffset(Feast feast) noexcept {
  return kFeastOffsets[static_cast<int32_t>(feast)];
}

// A day of the Paschal cycle in both calendars.
struct PaschalDay {
  CalendarDate gregorian;
  JulianDate julian;

  friend constexpr bool operator==(const PaschalDay&,
                                   const PaschalDay&) = default;
};

// The day `daysFromPascha` days after Pascha of Julian year y (before it
// when negative), for y in [kFirstPaschalionYear, kLastPaschalionYear] and
// |daysFromPascha| up to a few hundred.
constexpr PaschalDay paschalDayOf(int32_t y, int32_t daysFromPascha) noexcept {
  const int64_t n = paschaDay(y) + daysFromPascha;
  return {gregorianDateOfDay(n), julianDateOfDay(n)};
}

// A feast of Julian year y.
constexpr PaschalDay feastOf(int32_t y, Feast feast) noexcept {
  return paschalDayOf(y, feastOffset(feast));
}

// The Apostles' Fast of a Julian year: from the day after All Saints to
// 28 June in the Julian calendar.
struct ApostlesFast {
  PaschalDay first;
  PaschalDay last;
  int32_t days;  // [8, 42]: Pascha on 25 April to Pascha on 22 March
};

// The Apostles' Fast of Julian year y. 28 June is 119 days after 1 March.
constexpr ApostlesFast apostlesFastOf(int32_t y) noexcept {
  const int32_t firstOffset = paschaOffset(y) + 57;  // [78, 112]
  const int64_t lastDay = julianMarchFirst(y) + 119;
  return {paschalDayOf(y, 57),
          {gregorianDateOfDay(lastDay), julianDateOfDay(lastDay)},
          119 - firstOffset + 1};
}

// The first year of the Gregorian computus: the calendar began in October
// 1582, after that year's Easter.
inline constexpr int32_t kFirstWesternYear = 1583;

// Western Easter of Gregorian year g by the Gregorian computus, in days
// after 1 March of g: [21, 55], 22 March to 25 April. For g from
// kFirstWesternYear up, where every quantity below is non-negative.
constexpr int32_t westernEasterOffset(int32_t g) noexcept {
  const int32_t golden = g % 19;      // [0, 18]: place in the lunar cycle
  const int32_t century = g / 100;    // >= 15
  const int32_t ofCentury = g % 100;  // [0, 99]
  // The Moon's correction: 8 days in 2,500 years.
  const int32_t lunar = (century - (century + 8) / 25 + 1) / 3;
  // Days from 21 March to the Paschal full moon, but for two exceptions.
  const int32_t moon =
      (19 * golden + century - century / 4 - lunar + 15) % 30;  // [0, 29]
  // Days from the full moon to the Sunday after it.
  const int32_t toSunday =
      (32 + 2 * (century % 4) + 2 * (ofCentury / 4) - moon - ofCentury % 4) %
      7;  // [0, 6]
  // 1 in the exceptions (a full moon on 19 April, or on 18 April late in the
  // lunar cycle): Easter then moves a week back.
  const int32_t weekBack =
      (golden + 11 * moon + 22 * toSunday) / 451;  // [0, 1]
  return moon + toSunday - 7 * weekBack + 21;
}

// Western Easter of Gregorian year g, for g in [kFirstWesternYear,
// kLastPaschalionGregorianYear].
constexpr CalendarDate westernEasterOf(int32_t g) noexcept {
  return dateOfYearOffset(g, westernEasterOffset(g));
}

// Days from the Western Easter of Pascha's Gregorian year to Pascha: 0 when
// both fall together, 35 in 2027 (Pascha five weeks later), negative where
// a Pascha far ahead falls early in its Gregorian year. For a Pascha whose
// Gregorian year is in [kFirstWesternYear, kLastPaschalionGregorianYear].
constexpr int32_t daysAfterWesternEaster(const Pascha& pascha) noexcept {
  return static_cast<int32_t>(
      paschaDay(pascha.julianYear) -
      dayOfGregorianDate(westernEasterOf(pascha.gregorian.year)));
}

// Whether Western Easter of Gregorian year g falls on a Pascha: on the
// Pascha of the Julian year of its own date.
constexpr bool isCoincidenceYear(int32_t g) noexcept {
  const int64_t n = dayOfGregorianDate(westernEasterOf(g));
  return paschaDay(julianDateOfDay(n).year) == n;
}

// Days the Julian calendar lags the Gregorian one on day n: the Gregorian
// date is the Julian date of the same name plus that many days. It grows by
// one on the Julian 29 February of each centurial year not divisible by
// 400, which already counts the new lag; that is, it is the lag from 1 March
// of the Julian March-based year of day n + 1. Negative before Julian
// 29 February 200 (-1 from 100, -2 from -100, -3 from -200).
constexpr int32_t julianLagOnDay(int64_t n) noexcept {
  const int64_t y = floorQuotient(4 * (n + 1) + 3, 1461);
  return static_cast<int32_t>(julianMarchFirst(y) - gregorianMarchFirst(y));
}

// The lag on a Gregorian date for which isPaschalionDate holds: 13 in 2027,
// 14 from 14 March 2100 (Julian 29 February 2100).
constexpr int32_t julianLagOn(CalendarDate date) noexcept {
  return julianLagOnDay(dayOfGregorianDate(date));
}

// Where the lag grows: always on the Julian 29 February of a centurial year
// not divisible by 400.
struct LagChange {
  CalendarDate gregorian;
  JulianDate julian;
  int32_t lag;  // from this day on
};

// The first centurial year from whose Julian 29 February the lag is at
// least `days`, for days >= -2 (the lag grows only on those days).
constexpr int32_t firstYearLaggingBy(int32_t days) noexcept {
  int32_t y = 0;
  while (julianMarchFirst(y) - gregorianMarchFirst(y) < days) {
    y += 100;
  }
  return y;
}

// From here (4900) the lag is 35 days and more: Pascha, 22 March in the
// Julian calendar at the earliest, falls on 26 April in the Gregorian at
// the earliest, after every Western Easter (22 March to 25 April). Until
// the lag nears a whole year (331 days: then the latest Pascha, 25 April in
// the Julian calendar, reaches 22 March of the next Gregorian year) no
// Pascha can fall on a Western Easter.
inline constexpr int32_t kPaschaAfterWesternYear = firstYearLaggingBy(35);

// The last year in which Western Easter falls on a Pascha before the lag
// carries Pascha past it (2698): the years from kPaschaAfterWesternYear
// on hold none until the lag nears a year, and both meet again from 44734.
// Found by going down from kPaschaAfterWesternYear.
constexpr int32_t lastCoincidenceBefore(int32_t g) noexcept {
  int32_t y = g - 1;
  while (y >= kFirstWesternYear && !isCoincidenceYear(y)) {
    y -= 1;
  }
  return y;
}

inline constexpr int32_t kLastCoincidenceYear =
    lastCoincidenceBefore(kPaschaAfterWesternYear);

// Writes up to `count` years g in (afterYear, throughYear], g >=
// kFirstWesternYear and g <= kLastPaschalionGregorianYear, in which Western
// Easter falls on a Pascha, in order, and returns how many. The caller
// bounds the search: after kLastCoincidenceYear the next is 44734, some
// 42,000 years on, and the years are looked at one by one.
int32_t coincidenceYears(int32_t afterYear, int32_t throughYear, int32_t* years,
                         int32_t count) noexcept;

// Writes the first day after the Gregorian date `after` on which the lag
// grows, and returns 1; returns 0 and writes nothing when `after` is not a
// Paschalion date or that day lies beyond kLastPaschalionGregorianYear.
int32_t nextLagChange(CalendarDate after, LagChange& change) noexcept;

}  // namespace calendar

#endif  // CALENDAR_PASCHALION_H_
