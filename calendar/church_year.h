// The church year as those who keep the Julian reckoning print it: every
// day's date in the church's calendar, its feasts, its fast, the tone of
// its week, the Eothinon and the Sunday after Pentecost, and the
// Paschalion figures of a year.
//
// Two church calendars keep the fixed feasts: the Old Calendar on the
// Julian calendar, the New Calendar on the Revised Julian one. Pascha and
// every day counted from it follow the Julian computus (paschalion.h)
// under both. Day numbers are on the program's scale and held in 64 bits;
// years, months, days and every result are 32-bit; quotients and
// remainders are floored, as in paschalion.h.
#ifndef CALENDAR_CHURCH_YEAR_H_
#define CALENDAR_CHURCH_YEAR_H_

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>

#include "calendar/calendar_arithmetic.h"
#include "calendar/paschalion.h"

namespace calendar {

// The calendar a church keeps its fixed feasts and fasts on.
enum class ChurchCalendar : int32_t {
  kOld,  // the Julian calendar
  kNew,  // the Revised Julian calendar
};

// A date of a church's calendar (Julian or Revised Julian). As with
// CalendarDate, the year is that of the date itself.
struct ChurchDate {
  int32_t year;
  int32_t month;  // [1, 12]
  int32_t day;    // [1, 31]

  friend constexpr bool operator==(const ChurchDate&,
                                   const ChurchDate&) = default;
};

// Whether date a comes on or before date b, both of one calendar.
constexpr bool onOrBefore(ChurchDate a, ChurchDate b) noexcept {
  if (a.year != b.year) {
    return a.year < b.year;
  }
  return a.month != b.month ? a.month < b.month : a.day <= b.day;
}

// Whether year y of the Revised Julian calendar is a leap year: divisible
// by 4, and a century year only when it leaves 200 or 600 divided by 900.
constexpr bool isRevisedJulianLeapYear(int64_t y) noexcept {
  if (floorRemainder(y, 4) != 0) {
    return false;
  }
  if (floorRemainder(y, 100) != 0) {
    return true;
  }
  const int32_t r = floorRemainder(y, 900);  // [0, 899]
  return r == 200 || r == 600;
}

// Day number of 1 March of year y in the Revised Julian calendar. The leap
// days of years 1 to y are y/4, less the century years y/100, plus the
// centuries c <= y/100 with c = 2 or 6 modulo 9; the constant 2 makes
// 1 March 1600 the Gregorian one, from which both agree to 28 February
// 2800.
constexpr int64_t revisedJulianMarchFirst(int64_t y) noexcept {
  const int64_t centuries = floorQuotient(y, 100);
  return 365 * y + floorQuotient(y, 4) - centuries +
         floorQuotient(centuries + 7, 9) + floorQuotient(centuries + 3, 9) + 2;
}

// Day number of a date of the Revised Julian calendar.
constexpr int64_t dayOfRevisedJulianDate(ChurchDate date) noexcept {
  const int64_t marchYear = int64_t{date.year} - (date.month <= 2 ? 1 : 0);
  return revisedJulianMarchFirst(marchYear) + marchOffset(date.month, date.day);
}

// The Revised Julian date of day n. 900 years hold 328,718 days: the first
// guess is within a year of the March-based year, and the two steps settle
// it. For n within about 2^53 / 900 of 0, where 900 n stays in 64 bits.
constexpr ChurchDate revisedJulianDateOfDay(int64_t n) noexcept {
  int64_t y = floorQuotient(900 * (n - 2), 328'718);
  while (revisedJulianMarchFirst(y) > n) {
    y -= 1;
  }
  while (revisedJulianMarchFirst(y + 1) <= n) {
    y += 1;
  }
  const CalendarDate date = dateOfYearOffset(
      static_cast<int32_t>(y),
      static_cast<int32_t>(n - revisedJulianMarchFirst(y)));  // [0, 365]
  return {date.year, date.month, date.day};
}

// Day number of a date of the church's calendar.
constexpr int64_t dayOfChurchDate(ChurchDate date,
                                  ChurchCalendar calendar) noexcept {
  return calendar == ChurchCalendar::kOld
             ? dayOfJulianDate({date.year, date.month, date.day})
             : dayOfRevisedJulianDate(date);
}

// The date of day n in the church's calendar.
constexpr ChurchDate churchDateOfDay(int64_t n,
                                     ChurchCalendar calendar) noexcept {
  if (calendar == ChurchCalendar::kOld) {
    const JulianDate date = julianDateOfDay(n);
    return {date.year, date.month, date.day};
  }
  return revisedJulianDateOfDay(n);
}

// The Julian years the church year covers: each one whose days, and the
// Paschas before and after it, the Paschalion covers, and whose days'
// Revised Julian years 32 bits hold (the Revised Julian calendar runs ahead
// of the Gregorian one by a day in some 3,600 years, so its years run out
// before the Gregorian ones far ahead and after them far back).
inline constexpr int32_t kFirstChurchYear =
    static_cast<int32_t>(std::max<int64_t>(
        int64_t{kFirstPaschalionYear} + 1,
        int64_t{
            julianDateOfDay(dayOfRevisedJulianDate(
                                {std::numeric_limits<int32_t>::min(), 1, 1}))
                .year} +
            1));
inline constexpr int32_t kLastChurchYear =
    static_cast<int32_t>(std::min<int64_t>(
        int64_t{kLastPaschalionYear} - 1,
        int64_t{
            julianDateOfDay(dayOfRevisedJulianDate(
                                {std::numeric_limits<int32_t>::max(), 12, 31}))
                .year} -
            1));

// The first and last day numbers of the church year's span: 1 January of
// kFirstChurchYear and 31 December of kLastChurchYear in the Julian
// calendar.
inline constexpr int64_t kFirstChurchDay =
    dayOfJulianDate({kFirstChurchYear, 1, 1});
inline constexpr int64_t kLastChurchDay =
    dayOfJulianDate({kLastChurchYear, 12, 31});

// The fixed feasts, in the order of the year from January.
enum class FixedFeast : int32_t {
  kCircumcision,
  kTheophany,
  kMeeting,
  kAnnunciation,
  kNativityOfTheForerunner,
  kPeterAndPaul,
  kTransfiguration,
  kDormition,
  kBeheading,
  kNativityOfTheTheotokos,
  kExaltation,
  kProtection,
  kEntry,
  kNativity,
};

inline constexpr int32_t kFixedFeastCount = 14;

// A month and day of the church's calendar.
struct MonthDay {
  int32_t month;  // [1, 12]
  int32_t day;    // [1, 31]
};

// The date of a month and day in year `year` of the church's calendar.
constexpr ChurchDate churchDateIn(int32_t year, MonthDay date) noexcept {
  return {year, date.month, date.day};
}

// Whether a month and day is a date of every year: 1 January to 31
// December, 29 February excepted.
constexpr bool dateOfEveryYear(MonthDay date) noexcept {
  constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30,
                                 31, 31, 30, 31, 30, 31};
  return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= kDays[date.month - 1];
}

// The order of the Epistle and Gospel readings a church follows. Both
// begin Luke's Gospels on the Monday after the Sunday after the Exaltation.
enum class ReadingUsage : int32_t {
  kSlavic,  // from the week of Theophany both series count back from the
            // next Pascha
  kGreek,   // set Sunday Gospels by date from October to December; after
            // the Sunday after Theophany the Sundays count back from the
            // Publican
};

// The day of the departed a church keeps after Thomas Sunday.
enum class DepartedDay : int32_t {
  kNone,
  kMonday,   // Pascha + 8: the Serbian and Romanian custom
  kTuesday,  // Pascha + 9: Radonitsa, the Russian custom
};

// How a church's calendars name the Sundays after Pentecost.
enum class SundayNames : int32_t {
  kAfterPentecost,  // "3rd Sunday after Pentecost"
  kGospelSeries,    // "7th Sunday of Matthew", "8th Sunday of Luke"
};

// What a church keeps its own way.
struct ChurchPractice {
  ChurchCalendar calendar;
  ReadingUsage usage;
  DepartedDay departed;
  MonthDay protection;  // the Protection of the Theotokos in its calendar
  SundayNames sundays;
};

// The generic Old and New Calendar: the page's two calendars before it knew
// each church's practice, Radonitsa on the Tuesday for both.
inline constexpr ChurchPractice kGenericOldCalendar = {
    ChurchCalendar::kOld,
    ReadingUsage::kSlavic,
    DepartedDay::kTuesday,
    {10, 1},
    SundayNames::kAfterPentecost};
inline constexpr ChurchPractice kGenericNewCalendar = {
    ChurchCalendar::kNew,
    ReadingUsage::kGreek,
    DepartedDay::kTuesday,
    {10, 1},
    SundayNames::kAfterPentecost};

// The generic practice of a calendar.
constexpr const ChurchPractice& genericPractice(
    ChurchCalendar calendar) noexcept {
  return calendar == ChurchCalendar::kOld ? kGenericOldCalendar
                                          : kGenericNewCalendar;
}

// The date of each fixed feast in the church's calendar, in the order of
// FixedFeast.
inline constexpr MonthDay kFixedFeastDates[kFixedFeastCount] = {
    {1, 1},  {1, 6},  {2, 2}, {3, 25}, {6, 24}, {6, 29},  {8, 6},
    {8, 15}, {8, 29}, {9, 8}, {9, 14}, {10, 1}, {11, 21}, {12, 25}};

static_assert(static_cast<int32_t>(FixedFeast::kNativity) ==
              kFixedFeastCount - 1);

// The fixed feasts among the twelve Great Feasts: all but the
// Circumcision, the Nativity of the Forerunner, Peter and Paul, the
// Beheading and the Protection. The other three are movable.
inline constexpr bool kFixedFeastIsGreat[kFixedFeastCount] = {
    false, true,  true, true, false, false, true,
    true,  false, true, true, false, true,  true};

// The movable days a church calendar prints: Pascha, the feasts of
// paschalion.h in their order (Feast i is MovableDay i + 1), and the days
// printed beyond them, each a fixed number of days from Pascha.
enum class MovableDay : int32_t {
  kPascha,
  kPublicanAndPharisee,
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
  kProdigalSon,
  kMeatfareSaturday,  // of the departed
  kOrthodoxySunday,
  kHolyThursday,
  kHolySaturday,
  kRadonitsa,
  kMyrrhbearers,
  kLeaveTakingOfPascha,
  kTrinitySaturday,  // of the departed, before Pentecost
  kDepartedMonday,   // of the departed, the Monday after Thomas Sunday
};

inline constexpr int32_t kMovableDayCount = 23;

// Days from Pascha to each movable day, in the order of MovableDay.
inline constexpr int32_t kMovableDayOffsets[kMovableDayCount] = {
    0,  -70, -56, -49, -48, -8, -7, -2, 7,  24, 39, 49,
    56, -63, -57, -42, -3,  -1, 9,  14, 38, 48, 8};

static_assert(static_cast<int32_t>(MovableDay::kDepartedMonday) ==
              kMovableDayCount - 1);

// Pascha is day 0, and the feasts of paschalion.h keep their own days from
// Pascha here: the two lists cannot part.
constexpr bool movableDaysAgreeWithFeasts() noexcept {
  for (int32_t i = 0; i < kFeastCount; ++i) {
    if (kMovableDayOffsets[i + 1] != feastOffset(static_cast<Feast>(i))) {
      return false;
    }
  }
  return kMovableDayOffsets[0] == 0;
}
static_assert(movableDaysAgreeWithFeasts());

// The movable day of a feast of paschalion.h.
constexpr MovableDay movableDayOf(Feast feast) noexcept {
  return static_cast<MovableDay>(static_cast<int32_t>(feast) + 1);
}

// Whether a movable day is a Great Feast (Palm Sunday, Ascension,
// Pentecost) or Pascha, the feast of feasts above them.
constexpr bool isGreatMovableDay(MovableDay day) noexcept {
  return day == MovableDay::kPascha || day == MovableDay::kPalmSunday ||
         day == MovableDay::kAscension || day == MovableDay::kPentecost;
}

// The bits of the Great Feasts and Pascha among the movable days' and the
// fixed feasts' bits (bit i is day or feast i).
inline constexpr uint32_t kGreatMovableDays =
    (1U << static_cast<int32_t>(MovableDay::kPascha)) |
    (1U << static_cast<int32_t>(MovableDay::kPalmSunday)) |
    (1U << static_cast<int32_t>(MovableDay::kAscension)) |
    (1U << static_cast<int32_t>(MovableDay::kPentecost));

// The bits of the fixed Great Feasts, from kFixedFeastIsGreat.
constexpr uint32_t greatFixedFeastBits() noexcept {
  uint32_t bits = 0;
  for (int32_t i = 0; i < kFixedFeastCount; ++i) {
    bits |= kFixedFeastIsGreat[i] ? 1U << i : 0U;
  }
  return bits;
}

inline constexpr uint32_t kGreatFixedFeasts = greatFixedFeastBits();

// Days from Pascha of the Julian year of day n to day n: [-81, 295] for any
// day, since Pascha falls 22 March to 25 April of its Julian year.
constexpr int32_t daysFromOwnPascha(int64_t n) noexcept {
  return static_cast<int32_t>(n - paschaDay(julianDateOfDay(n).year));
}

// The movable days a church does not keep: the days of the departed after
// Thomas Sunday other than its own.
constexpr uint32_t movableDaysNotKept(DepartedDay departed) noexcept {
  const uint32_t tuesday = 1U << static_cast<int32_t>(MovableDay::kRadonitsa);
  const uint32_t monday = 1U
                          << static_cast<int32_t>(MovableDay::kDepartedMonday);
  switch (departed) {
    case DepartedDay::kTuesday:
      return monday;
    case DepartedDay::kMonday:
      return tuesday;
    case DepartedDay::kNone:
      break;
  }
  return tuesday | monday;
}

// The movable days that fall on day n and that a church keeping its day of
// the departed as `departed` prints, bit i for MovableDay i. Each lies
// within the Julian year of its Pascha (11 January to 20 June), so only
// that year's Pascha is asked.
constexpr uint32_t movableDaysOn(int64_t n, DepartedDay departed) noexcept {
  const int32_t offset = daysFromOwnPascha(n);  // [-81, 295]
  uint32_t bits = 0;
  for (int32_t i = 0; i < kMovableDayCount; ++i) {
    bits |= kMovableDayOffsets[i] == offset ? 1U << i : 0U;
  }
  return bits & ~movableDaysNotKept(departed);
}

// The date of a fixed feast in the church's calendar: the Protection where
// the church keeps it, the others everywhere alike.
constexpr MonthDay fixedFeastDate(FixedFeast feast,
                                  const ChurchPractice& practice) noexcept {
  return feast == FixedFeast::kProtection
             ? practice.protection
             : kFixedFeastDates[static_cast<int32_t>(feast)];
}

// The fixed feasts that fall on day n in the church's calendar, bit i for
// FixedFeast i.
constexpr uint32_t fixedFeastsOn(int64_t n,
                                 const ChurchPractice& practice) noexcept {
  const ChurchDate date = churchDateOfDay(n, practice.calendar);
  uint32_t bits = 0;
  for (int32_t i = 0; i < kFixedFeastCount; ++i) {
    const MonthDay feast = fixedFeastDate(static_cast<FixedFeast>(i), practice);
    bits |= feast.month == date.month && feast.day == date.day ? 1U << i : 0U;
  }
  return bits;
}

// The fast of a day, the fasts in the order of their precedence: a day
// keeps that of the first rule of kFastRules that covers it.
enum class Fast : int32_t {
  kNone,
  kFastFree,        // Bright Week, -70 to -64, +50 to +55, 25 Dec-4 Jan, 6 Jan
  kNoMeat,          // Cheesefare week, -55 to -49
  kHolyWeek,        // -6 to -1
  kGreatLent,       // -48 to -7
  kEveOfTheophany,  // 5 January
  kBeheading,       // 29 August
  kExaltation,      // 14 September
  kApostlesFast,    // +57 to 28 June
  kDormitionFast,   // 1 to 14 August
  kNativityFast,    // 15 November to 24 December
  kWednesday,
  kFriday,
};

// The last date of the Apostles' Fast in the church's calendar.
inline constexpr MonthDay kApostlesFastLastDate = {6, 28};

// The last day of the Apostles' Fast of Julian year y's Pascha: 28 June of
// the year Pascha falls in in the church's calendar. When it comes before
// the first day (Pascha + 57), there is no fast that year.
constexpr int64_t apostlesFastEnd(int32_t y, ChurchCalendar calendar) noexcept {
  const int32_t year = churchDateOfDay(paschaDay(y), calendar).year;
  return dayOfChurchDate(churchDateIn(year, kApostlesFastLastDate), calendar);
}

// How a fast rule names the days it covers.
enum class FastDays : int32_t {
  kFromPascha,        // firstOffset to lastOffset days from the Pascha of the
                      // day's Julian year
  kFromPaschaToDate,  // firstOffset days from that Pascha to lastDate of the
                      // year of the church's calendar Pascha falls in
  kDates,             // firstDate to lastDate of the day's year in the
                      // church's calendar (firstDate <= lastDate)
  kWeekday,           // the days of one weekday
};

// A rule of the fasts: the days it covers and the fast it gives them.
struct FastRule {
  FastDays days;
  int32_t firstOffset;  // days from Pascha: kFromPascha, kFromPaschaToDate
  int32_t lastOffset;   // days from Pascha: kFromPascha
  MonthDay firstDate;   // kDates
  MonthDay lastDate;    // kDates, kFromPaschaToDate
  int32_t weekday;      // kWeekday: 0 Sunday to 6 Saturday
  Fast fast;
};

// The rule of days first to last from Pascha.
constexpr FastRule fromPascha(int32_t first, int32_t last, Fast fast) noexcept {
  return {FastDays::kFromPascha, first, last, {0, 0}, {0, 0}, 0, fast};
}

// The rule of the days from `first` days after Pascha to the date `last` of
// Pascha's year in the church's calendar.
constexpr FastRule fromPaschaToDate(int32_t first, MonthDay last,
                                    Fast fast) noexcept {
  return {FastDays::kFromPaschaToDate, first, 0, {0, 0}, last, 0, fast};
}

// The rule of the dates first to last of a year of the church's calendar.
constexpr FastRule onDates(MonthDay first, MonthDay last, Fast fast) noexcept {
  return {FastDays::kDates, 0, 0, first, last, 0, fast};
}

// The rule of a weekday, 0 Sunday to 6 Saturday.
constexpr FastRule onWeekday(int32_t weekday, Fast fast) noexcept {
  return {FastDays::kWeekday, 0, 0, {0, 0}, {0, 0}, weekday, fast};
}

// The rules of the fasts, walked in order: a day keeps the fast of the
// first rule that covers it, and none when none does. Sources: a parish's
// published list of the Typikon's fasts ("Fasting Seasons and Days", Sts.
// Peter and Paul Orthodox Church, site.stspp.org/fasting-seasons-and-days:
// the four fasts, the meatfast before Great Lent, the one-day fasts, the
// Wednesdays and Fridays "except for Fast-free Weeks", and those four
// weeks), and the Russian calendars' сплошные седмицы, the same four
// weeks without a fast on Wednesday and Friday ("Сплошные седмицы",
// pravsobor.kz).
inline constexpr FastRule kFastRules[] = {
    // The fast-free weeks and days come first: no fast, not even on a
    // Wednesday or Friday, whatever else falls on them.
    // Bright Week, Pascha to the Saturday after it.
    fromPascha(0, 6, Fast::kFastFree),
    // The week of the Publican and the Pharisee, Sunday to Saturday.
    fromPascha(-70, -64, Fast::kFastFree),
    // Trinity week, the Monday after Pentecost to the Saturday before All
    // Saints.
    fromPascha(50, 55, Fast::kFastFree),
    // Christmastide, 25 December to 4 January, in the two years it spans.
    onDates({12, 25}, {12, 31}, Fast::kFastFree),
    onDates({1, 1}, {1, 4}, Fast::kFastFree),
    // Theophany: no fast when it falls on a Wednesday or Friday (the
    // Typikon on the Nativity and Theophany falling on those days).
    onDates({1, 6}, {1, 6}, Fast::kFastFree),
    // Cheesefare week, the "meatfast" before Great Lent: Monday to the
    // Sunday of Forgiveness.
    fromPascha(-55, -49, Fast::kNoMeat),
    // Holy Week, Holy Monday to Holy Saturday.
    fromPascha(-6, -1, Fast::kHolyWeek),
    // Great Lent, Clean Monday to Palm Sunday.
    fromPascha(-48, -7, Fast::kGreatLent),
    // The one-day fasts: the Eve of Theophany, the Beheading of the
    // Forerunner, the Exaltation of the Cross.
    onDates({1, 5}, {1, 5}, Fast::kEveOfTheophany),
    onDates({8, 29}, {8, 29}, Fast::kBeheading),
    onDates({9, 14}, {9, 14}, Fast::kExaltation),
    // The Apostles' Fast, the Monday after All Saints to 28 June. It keeps
    // within some 180 days after its Pascha, inside that Pascha's Julian
    // year: only the day's own Pascha is asked.
    fromPaschaToDate(57, kApostlesFastLastDate, Fast::kApostlesFast),
    // The Dormition Fast, 1 to 14 August.
    onDates({8, 1}, {8, 14}, Fast::kDormitionFast),
    // The Nativity Fast, 15 November to 24 December.
    onDates({11, 15}, {12, 24}, Fast::kNativityFast),
    // The Wednesdays and Fridays of the year outside the fast-free weeks.
    onWeekday(3, Fast::kWednesday),
    onWeekday(5, Fast::kFriday),
};

// Whether the rules are well formed and in order: each range runs
// forwards, each date is one of every year (29 February is not), each
// weekday is one, and the rules come in the order of their fasts in Fast,
// which lists the fasts by precedence.
constexpr bool fastRulesValid(std::span<const FastRule> rules) noexcept {
  Fast before = Fast::kNone;
  for (const FastRule& rule : rules) {
    bool valid = false;
    switch (rule.days) {
      case FastDays::kFromPascha:
        valid = rule.firstOffset <= rule.lastOffset;
        break;
      case FastDays::kFromPaschaToDate:
        valid = dateOfEveryYear(rule.lastDate);
        break;
      case FastDays::kDates:
        valid = dateOfEveryYear(rule.firstDate) &&
                dateOfEveryYear(rule.lastDate) &&
                onOrBefore(churchDateIn(0, rule.firstDate),
                           churchDateIn(0, rule.lastDate));
        break;
      case FastDays::kWeekday:
        valid = rule.weekday >= 0 && rule.weekday <= 6;
        break;
    }
    if (!valid || rule.fast <= Fast::kNone || rule.fast < before) {
      return false;
    }
    before = rule.fast;
  }
  return true;
}
static_assert(fastRulesValid(kFastRules));

// Whether rule `rule` covers day n: its date in the church's calendar,
// `offset` days from Pascha of its Julian year y, on weekday `weekday`.
constexpr bool fastRuleCovers(const FastRule& rule, int64_t n, int32_t y,
                              int32_t offset, ChurchDate date, int32_t weekday,
                              ChurchCalendar calendar) noexcept {
  switch (rule.days) {
    case FastDays::kFromPascha:
      return offset >= rule.firstOffset && offset <= rule.lastOffset;
    case FastDays::kFromPaschaToDate: {
      if (offset < rule.firstOffset) {
        return false;
      }
      const int32_t year = churchDateOfDay(paschaDay(y), calendar).year;
      return n <= dayOfChurchDate(churchDateIn(year, rule.lastDate), calendar);
    }
    case FastDays::kDates:
      return onOrBefore(churchDateIn(date.year, rule.firstDate), date) &&
             onOrBefore(date, churchDateIn(date.year, rule.lastDate));
    case FastDays::kWeekday:
      return weekday == rule.weekday;
  }
  return false;
}

// The fast of day n, for n in [kFirstChurchDay, kLastChurchDay]: that of
// the first rule of kFastRules that covers it.
constexpr Fast fastOn(int64_t n, ChurchCalendar calendar) noexcept {
  const int32_t y = julianDateOfDay(n).year;
  const auto offset = static_cast<int32_t>(n - paschaDay(y));  // [-81, 295]
  const ChurchDate date = churchDateOfDay(n, calendar);
  const int32_t weekday = weekdayOfDay(n);  // [0, 6]
  const FastRule* const rule = std::find_if(
      std::begin(kFastRules), std::end(kFastRules), [&](const FastRule& each) {
        return fastRuleCovers(each, n, y, offset, date, weekday, calendar);
      });
  return rule == std::end(kFastRules) ? Fast::kNone : rule->fast;
}

// The tones of Bright Week, Pascha to the Saturday after it.
inline constexpr int32_t kBrightWeekTones[7] = {1, 2, 3, 4, 5, 6, 8};

// The tone of day n: Bright Week's own; from Thomas Sunday (tone 1) the
// next of the eight each week, Sunday to Saturday, to the Friday before
// Lazarus Saturday; 0 from Lazarus Saturday to Holy Saturday. For n in
// [kFirstChurchDay, kLastChurchDay].
constexpr int32_t toneOn(int64_t n) noexcept {
  const int32_t y = julianDateOfDay(n).year;
  const int64_t pascha = paschaDay(y);
  if (n >= pascha - 8 && n < pascha) {
    return 0;
  }
  if (n >= pascha && n < pascha + 7) {
    return kBrightWeekTones[n - pascha];
  }
  // The cycle from this year's Thomas Sunday, or before Lazarus Saturday
  // from last year's.
  const int64_t thomas = (n > pascha ? pascha : paschaDay(y - 1)) + 7;
  return floorRemainder(floorQuotient(n - thomas, 7), 8) + 1;  // [1, 8]
}

// The Sunday's place in the count from All Saints of the Pascha that
// governs it: 0 for All Saints, or -1 when Sunday n lies between the
// Sunday before Palm Sunday and All Saints (the count's break). For n a
// Sunday in [kFirstChurchDay, kLastChurchDay].
constexpr int32_t sundaysFromAllSaints(int64_t n) noexcept {
  const int32_t y = julianDateOfDay(n).year;
  const int64_t pascha = paschaDay(y);
  if (n > pascha - 14 && n < pascha + 56) {
    return -1;
  }
  const int64_t allSaints = (n > pascha ? pascha : paschaDay(y - 1)) + 56;
  return static_cast<int32_t>((n - allSaints) / 7);  // [0, 49]
}

// The Eothinon of day n: on Sundays from All Saints (1) to the Sunday
// before Palm Sunday, the next of eleven each week; 0 on other days and on
// a Sunday with a Great Feast, whose count goes on beneath it.
constexpr int32_t eothinonOn(int64_t n,
                             const ChurchPractice& practice) noexcept {
  if (weekdayOfDay(n) != 0 ||
      (fixedFeastsOn(n, practice) & kGreatFixedFeasts) != 0 ||
      (movableDaysOn(n, DepartedDay::kNone) & kGreatMovableDays) != 0) {
    return 0;
  }
  const int32_t k = sundaysFromAllSaints(n);  // [-1, 49]
  return k < 0 ? 0 : k % 11 + 1;              // [0, 11]
}

// The Sunday after Pentecost of day n: All Saints is the 1st, and the
// count runs to the Sunday before that of the Publican and the Pharisee;
// 0 on other days.
constexpr int32_t sundayAfterPentecostOn(int64_t n) noexcept {
  if (weekdayOfDay(n) != 0) {
    return 0;
  }
  const int32_t k = sundaysFromAllSaints(n);  // [-1, 49]
  if (k < 0) {
    return 0;
  }
  // After All Saints the next Publican and Pharisee is in the next Julian
  // year; before Palm Sunday it is this year's, 70 days before Pascha.
  const int64_t pascha = paschaDay(julianDateOfDay(n).year);
  return n > pascha || n < pascha - 70 ? k + 1 : 0;  // [0, 50]
}

// A day of the church year.
struct ChurchDay {
  CalendarDate civil;    // the Gregorian date
  JulianDate julian;     // its date in the Julian calendar
  ChurchDate church;     // its date in the church's calendar
  int32_t weekday;       // 0 Sunday to 6 Saturday
  uint32_t movableDays;  // bit i: MovableDay i, of those the church keeps
  uint32_t fixedFeasts;  // bit i: FixedFeast i, in the church's calendar
  Fast fast;
  int32_t tone;                  // [0, 8]: 0 for none
  int32_t eothinon;              // [0, 11]: 0 for none
  int32_t sundayAfterPentecost;  // [0, 50]: 0 for none

  friend constexpr bool operator==(const ChurchDay&,
                                   const ChurchDay&) = default;
};

// The church day of day n as a church keeps it, for n in
// [kFirstChurchDay, kLastChurchDay].
constexpr ChurchDay churchDayOf(int64_t n,
                                const ChurchPractice& practice) noexcept {
  return {gregorianDateOfDay(n),
          julianDateOfDay(n),
          churchDateOfDay(n, practice.calendar),
          weekdayOfDay(n),
          movableDaysOn(n, practice.departed),
          fixedFeastsOn(n, practice),
          fastOn(n, practice.calendar),
          toneOn(n),
          eothinonOn(n, practice),
          sundayAfterPentecostOn(n)};
}

// Writes the church day of a Gregorian date and returns 1; returns 0 and
// writes nothing when the date is not a real one (isPaschalionDate) or lies
// outside [kFirstChurchDay, kLastChurchDay].
int32_t churchDayOfDate(CalendarDate civil, const ChurchPractice& practice,
                        ChurchDay& day) noexcept;

// The days of one fast, first to last; days is 0 when there is none.
struct FastSpan {
  CalendarDate first;  // Gregorian
  CalendarDate last;   // Gregorian
  int32_t days;        // [0, 49]
};

// The four fasts of a year.
struct YearFasts {
  FastSpan greatLent;  // Clean Monday to Holy Saturday: -48 to -1
  FastSpan apostles;   // +57 to 28 June, or none
  FastSpan dormition;  // 1 to 14 August in the church's calendar
  FastSpan nativity;   // 15 November to 24 December in the church's calendar
};

// Writes the four fasts of year y and returns 1: Great Lent and the
// Apostles' Fast of Pascha of Julian year y, the Dormition and Nativity
// Fasts on their dates of year y of the church's calendar. Returns 0 and
// writes nothing for y outside [kFirstChurchYear, kLastChurchYear] or
// when a fast's days leave [kFirstChurchDay, kLastChurchDay].
int32_t yearFastsOf(int32_t y, ChurchCalendar calendar,
                    YearFasts& fasts) noexcept;

// The Gregorian years whose every day the church year's span holds.
constexpr int32_t firstWholeCivilYear(int64_t firstDay) noexcept {
  const CalendarDate date = gregorianDateOfDay(firstDay);
  return date.month == 1 && date.day == 1 ? date.year : date.year + 1;
}
constexpr int32_t lastWholeCivilYear(int64_t lastDay) noexcept {
  const CalendarDate date = gregorianDateOfDay(lastDay);
  return date.month == 12 && date.day == 31 ? date.year : date.year - 1;
}
inline constexpr int32_t kFirstChurchCivilYear =
    firstWholeCivilYear(kFirstChurchDay);
inline constexpr int32_t kLastChurchCivilYear =
    lastWholeCivilYear(kLastChurchDay);

// Writes the church day of every day of Gregorian year g, 1 January first,
// and returns how many (365 or 366); 0, writing nothing, for g outside
// [kFirstChurchCivilYear, kLastChurchCivilYear]. `days` holds 366.
int32_t churchYearOf(int32_t g, const ChurchPractice& practice,
                     ChurchDay* days) noexcept;

// The stretches of the year a church calendar prints as one: the four
// fasts, and the fast-free weeks with Christmastide.
enum class ChurchPeriod : int32_t {
  kGreatLent,      // Clean Monday to Holy Saturday, -48 to -1
  kApostlesFast,   // +57 to 28 June, or none
  kDormitionFast,  // 1 to 14 August
  kNativityFast,   // 15 November to 24 December
  kPublicanWeek,   // the Publican and the Pharisee to Saturday, -70 to -64
  kBrightWeek,     // Pascha to the Saturday after it, 0 to 6
  kTrinityWeek,    // the week after Pentecost, +50 to +55
  kChristmastide,  // 25 December to 4 January
};

inline constexpr int32_t kChurchPeriodCount = 8;

// One stretch: its first and last days (day numbers), and the year it
// belongs to: the Julian year of its Pascha, or for a fixed one the year of
// its first day in the church's calendar. An Apostles' Fast with no days
// has last < first: its first is the day after All Saints, its last 28
// June.
struct ChurchPeriodSpan {
  ChurchPeriod period;
  int32_t year;
  int64_t first;
  int64_t last;
};

// Writes up to `count` stretches that lie within days firstDay to lastDay
// in part (or, with `beginning`, whose first day lies there), and returns
// how many. They come in the order of their first days; an Apostles' Fast
// with no days counts its first day alone. Stretches whose days leave the
// church year's span are left out.
int32_t churchPeriodsWithin(int64_t firstDay, int64_t lastDay, bool beginning,
                            ChurchCalendar calendar, ChurchPeriodSpan* spans,
                            int32_t count) noexcept;

// A fixed feast and its day.
struct FixedFeastDay {
  FixedFeast feast;
  int64_t day;
};

// Writes up to `count` fixed feasts that fall on days firstDay to lastDay
// in the church's calendar, in the order of their days, and returns how
// many.
int32_t fixedFeastsWithin(int64_t firstDay, int64_t lastDay,
                          const ChurchPractice& practice, FixedFeastDay* feasts,
                          int32_t count) noexcept;

// Whether the Annunciation, 25 March in the church's calendar, falls on
// Pascha of Julian year y (Kyriopascha): on the Old Calendar when Pascha
// is 25 March itself; on the New when the Revised Julian 25 March of
// Pascha's year is Pascha.
constexpr bool isKyriopascha(int32_t y, ChurchCalendar calendar) noexcept {
  const int64_t pascha = paschaDay(y);
  const int32_t year = churchDateOfDay(pascha, calendar).year;
  return dayOfChurchDate({year, 3, 25}, calendar) == pascha;
}

// Writes up to `count` Julian years y in (afterYear, throughYear] within
// [kFirstChurchYear, kLastChurchYear] that are Kyriopascha under the
// calendar, in order, and returns how many. The years are looked at one by
// one: the caller bounds the search.
int32_t kyriopaschaYears(int32_t afterYear, int32_t throughYear,
                         ChurchCalendar calendar, int32_t* years,
                         int32_t count) noexcept;

// The figures a printed Paschalion gives for Julian year y (the year of
// its Pascha: from the Creation, the year that began the 1 September
// before).
struct PaschalionFigures {
  int32_t yearFromCreation;  // y + 5508
  int32_t indiction;         // [1, 15]
  int32_t solarCycle;        // [1, 28]
  int32_t vrutseleto;        // [1, 7]: the letter's number, А 1 to З 7
  int32_t lunarCycle;        // [1, 19]
  int32_t foundation;        // [1, 29]
  int32_t epact;             // [1, 29]
  int32_t keyOfBoundaries;   // [1, 35]
};

// The year from the Creation (the Byzantine era) of a Julian date: its
// year begins on 1 September, so a date from 1 September on is in year
// y + 5509, an earlier one in y + 5508 (1 September 5509 BC, year -5508,
// is the first day of year 1): the church year begins on 1 September,
// the beginning of the indiction.
constexpr int32_t yearFromCreation(JulianDate date) noexcept {
  return date.year + (date.month >= 9 ? 5509 : 5508);
}

// The place of a count in a cycle of m years numbered 1 to m: a remainder
// of 0 is the cycle's last year.
constexpr int32_t cyclePlace(int64_t yearFromCreation, int32_t m) noexcept {
  const int32_t r = floorRemainder(yearFromCreation, m);  // [0, m - 1]
  return r == 0 ? m : r;
}

// The Paschalion figures of Julian year y, for y in [kFirstPaschalionYear,
// kLastPaschalionYear]. The rules and where they are printed:
// - the year from the Creation: y + 5508 for the year that holds Pascha
//   (yearFromCreation above; the other figures below hold against the
//   printed tables only with it);
// - the indiction: the year from the Creation divided by 15, 15 for no
//   remainder (the same as y + 3 divided by 15: D. Bădulescu, "Paschaleons,
//   tables and Paschal calculations", after the Romanian Paschalion);
// - the solar cycle (круг солнцу) and the lunar cycle (круг луне): the
//   year from the Creation divided by 28 and by 19, the last year for no
//   remainder (L. V. Cherepnin, "Русская хронология" (1944), § 11;
//   I. Yakovkin, "Пасхалия арифметическая и ручная" (1856), p. 257: 1854
//   is the 26th year of the solar cycle, the 9th of the lunar; the
//   Serbian "Источник" of 1899, p. 395, tables of both for 1900-2070);
// - the vrutseleto: the letter that falls on the Sundays of the year, the
//   letters of 1 to 7 March being Г, В, А, З, Ѕ, Е, Д (the "hand of
//   Damascene": G. Nosovsky, "Счёт лет от Христа и календарные споры",
//   after the Slavonic Paschalion);
// - the foundation (основание, the Moon's age on 1 March): 11 times the
//   golden number (y divided by 19, plus 1) modulo 30, the Alexandrian
//   cycle's leap of the Moon falling after the lunar cycle's 16th year
//   (S. V. Bulgakov, "Настольная книга церковно-священнослужителя"
//   (1913), p. 707, the lunar cycle's nineteen foundations: 1 gives 14,
//   11 gives 4, 16 gives 29, 17 gives 11);
// - the epact: the number that with the foundation makes 21, or 51 when
//   the foundation exceeds 21 (V. Dal, "Толковый словарь", Епакта);
// - the key of boundaries: Pascha's place among its 35 dates, 22 March
//   (1, А) to 25 April (35, Ѳ), in the Julian calendar: the key to the
//   table of boundaries of the movable days, which hang on Pascha's date
//   alone (2027, Pascha on 19 April, has 29, Ъ).
constexpr PaschalionFigures paschalionFiguresOf(int32_t y) noexcept {
  const int64_t fromCreation = int64_t{y} + 5508;
  // The first Sunday of March, [1, 7]: 1 March of y is day
  // julianMarchFirst(y).
  const int32_t firstSunday =
      floorRemainder(-weekdayOfDay(julianMarchFirst(y)), 7) + 1;
  const int32_t vrutseleto = floorRemainder(4 - firstSunday, 7);  // [0, 6]
  const int32_t golden = floorRemainder(y, 19) + 1;               // [1, 19]
  const int32_t foundation = 11 * golden % 30;                    // [1, 29]
  return {static_cast<int32_t>(fromCreation),
          cyclePlace(fromCreation, 15),
          cyclePlace(fromCreation, 28),
          vrutseleto == 0 ? 7 : vrutseleto,
          cyclePlace(fromCreation, 19),
          foundation,
          foundation < 21 ? 21 - foundation : 51 - foundation,
          paschaOffset(y) - 20};
}

// The vrutseleto letters, А (1) to З (7), the Slavonic numerals 1 to 7, as
// UTF-8.
inline constexpr const char* kVrutseletoLetters[7] = {"А", "В", "Г", "Д",
                                                      "Е", "Ѕ", "З"};

// The letters of the key of boundaries, А (1, Pascha on 22 March) to Ѳ
// (35, 25 April), the Church Slavonic alphabet in its order, as UTF-8.
inline constexpr const char* kKeyOfBoundariesLetters[35] = {
    "А", "Б", "В", "Г", "Д", "Е", "Ж", "Ѕ", "З", "И", "І", "К",
    "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф", "Х", "Ѿ",
    "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Ѣ", "Ю", "Ѧ", "Ѳ"};

// The letter of a vrutseleto [1, 7].
constexpr const char* vrutseletoLetter(int32_t vrutseleto) noexcept {
  return kVrutseletoLetters[vrutseleto - 1];
}

// The letter of a key of boundaries [1, 35].
constexpr const char* keyOfBoundariesLetter(int32_t key) noexcept {
  return kKeyOfBoundariesLetters[key - 1];
}

}  // namespace calendar

#endif  // CALENDAR_CHURCH_YEAR_H_
