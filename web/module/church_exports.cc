// The church year's part of the module: every day of a civil year as the
// Old or the New Calendar keeps it, the year's fasts and fast-free weeks,
// its fixed feasts, the years of Kyriopascha and the Paschalion figures.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "calendar/church_year.h"
#include "calendar/churches.h"
#include "calendar/paschalion.h"
#include "web/module/module_layout.h"
#include "web/module/paschal_day_record.h"

namespace {

// A day of the church year: its Gregorian (civil) date, its Julian date,
// its date in the church's calendar, and what the church keeps on it.
struct ChurchDayRecord {
  int32_t year;
  int32_t month;
  int32_t day;
  int32_t julianYear;
  int32_t julianMonth;
  int32_t julianDay;
  int32_t churchYear;
  int32_t churchMonth;
  int32_t churchDay;
  int32_t weekday;               // 0 Sunday to 6 Saturday
  int32_t movableDays;           // bit i: MovableDay i
  int32_t fixedFeasts;           // bit i: FixedFeast i
  int32_t fast;                  // a Fast
  int32_t tone;                  // [0, 8]: 0 for none
  int32_t eothinon;              // [0, 11]: 0 for none
  int32_t sundayAfterPentecost;  // [0, 50]: 0 for none
};

// A fast or a fast-free stretch: its first and last days in both
// calendars, and the day after the last (Gregorian), where a calendar's
// all-day event of it ends. An Apostles' Fast with no days has days 0, its
// first the day after All Saints and its last 28 June.
struct ChurchPeriodRecord {
  int32_t period;  // a ChurchPeriod
  int32_t year;    // the Julian year of its Pascha, or of its church date
  int32_t days;
  int32_t firstYear;  // Gregorian
  int32_t firstMonth;
  int32_t firstDay;
  int32_t lastYear;
  int32_t lastMonth;
  int32_t lastDay;
  int32_t firstJulianYear;
  int32_t firstJulianMonth;
  int32_t firstJulianDay;
  int32_t lastJulianYear;
  int32_t lastJulianMonth;
  int32_t lastJulianDay;
  int32_t afterYear;
  int32_t afterMonth;
  int32_t afterDay;
  int32_t firstWeekday;  // 0 Sunday to 6 Saturday
  int32_t lastWeekday;
};

// A fixed feast on its day, in both calendars and in the church's.
struct FixedFeastRecord {
  int32_t feast;  // a FixedFeast
  int32_t year;   // Gregorian
  int32_t month;
  int32_t day;
  int32_t weekday;
  int32_t julianYear;
  int32_t julianMonth;
  int32_t julianDay;
  int32_t churchYear;  // the year of its date in the church's calendar
  int32_t afterYear;   // the day after (Gregorian), where a calendar's
  int32_t afterMonth;  // all-day event of it ends
  int32_t afterDay;
};

// What a church keeps its own way.
struct ChurchPracticeRecord {
  int32_t calendar;  // a ChurchCalendar
  int32_t usage;     // a ReadingUsage
  int32_t departed;  // a DepartedDay
  int32_t protectionMonth;
  int32_t protectionDay;
  int32_t sundays;  // a SundayNames
};

// The figures of a printed Paschalion for a Julian year.
struct FiguresRecord {
  int32_t yearFromCreation;
  int32_t indiction;
  int32_t solarCycle;
  int32_t vrutseleto;  // [1, 7]: its letter from vrutseletoLetter
  int32_t lunarCycle;
  int32_t foundation;
  int32_t epact;
  int32_t keyOfBoundaries;  // [1, 35]: its letter from keyLetter
};

constexpr int32_t kMostDays = 366;
// A civil year meets the stretches of at most three years of each kind.
constexpr int32_t kMostPeriods = 3 * calendar::kChurchPeriodCount;
// A civil year holds the feasts of at most two years of the church's
// calendar.
constexpr int32_t kMostFixedFeasts = 2 * calendar::kFixedFeastCount;
// Kyriopascha comes again within 50,000 years on either calendar: on the
// New Calendar it waits for the Revised Julian calendar to gain a whole
// year on the Julian one (after 2027 it comes first in 43232).
constexpr int32_t kKyriopaschaReach = 50'000;
constexpr int32_t kMostKyriopascha = 16;

ChurchDayRecord churchDays[kMostDays];
calendar::ChurchDay yearDays[kMostDays];
ChurchPeriodRecord periods[kMostPeriods];
FixedFeastRecord fixedFeasts[kMostFixedFeasts];
FiguresRecord figures;
ChurchPracticeRecord practice;
int32_t kyriopascha[kMostKyriopascha];

constexpr module_layout::Named kChurchDayRecord[] = {
    {"size", sizeof(ChurchDayRecord)},
    FIRST_EASTER_FIELD(ChurchDayRecord, year),
    FIRST_EASTER_FIELD(ChurchDayRecord, month),
    FIRST_EASTER_FIELD(ChurchDayRecord, day),
    FIRST_EASTER_FIELD(ChurchDayRecord, julianYear),
    FIRST_EASTER_FIELD(ChurchDayRecord, julianMonth),
    FIRST_EASTER_FIELD(ChurchDayRecord, julianDay),
    FIRST_EASTER_FIELD(ChurchDayRecord, churchYear),
    FIRST_EASTER_FIELD(ChurchDayRecord, churchMonth),
    FIRST_EASTER_FIELD(ChurchDayRecord, churchDay),
    FIRST_EASTER_FIELD(ChurchDayRecord, weekday),
    FIRST_EASTER_FIELD(ChurchDayRecord, movableDays),
    FIRST_EASTER_FIELD(ChurchDayRecord, fixedFeasts),
    FIRST_EASTER_FIELD(ChurchDayRecord, fast),
    FIRST_EASTER_FIELD(ChurchDayRecord, tone),
    FIRST_EASTER_FIELD(ChurchDayRecord, eothinon),
    FIRST_EASTER_FIELD(ChurchDayRecord, sundayAfterPentecost)};
constexpr module_layout::Named kChurchPeriodRecord[] = {
    {"size", sizeof(ChurchPeriodRecord)},
    FIRST_EASTER_FIELD(ChurchPeriodRecord, period),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, year),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, days),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, firstYear),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, firstMonth),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, firstDay),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, lastYear),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, lastMonth),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, lastDay),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, firstJulianYear),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, firstJulianMonth),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, firstJulianDay),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, lastJulianYear),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, lastJulianMonth),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, lastJulianDay),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, afterYear),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, afterMonth),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, afterDay),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, firstWeekday),
    FIRST_EASTER_FIELD(ChurchPeriodRecord, lastWeekday)};
constexpr module_layout::Named kFixedFeastRecord[] = {
    {"size", sizeof(FixedFeastRecord)},
    FIRST_EASTER_FIELD(FixedFeastRecord, feast),
    FIRST_EASTER_FIELD(FixedFeastRecord, year),
    FIRST_EASTER_FIELD(FixedFeastRecord, month),
    FIRST_EASTER_FIELD(FixedFeastRecord, day),
    FIRST_EASTER_FIELD(FixedFeastRecord, weekday),
    FIRST_EASTER_FIELD(FixedFeastRecord, julianYear),
    FIRST_EASTER_FIELD(FixedFeastRecord, julianMonth),
    FIRST_EASTER_FIELD(FixedFeastRecord, julianDay),
    FIRST_EASTER_FIELD(FixedFeastRecord, churchYear),
    FIRST_EASTER_FIELD(FixedFeastRecord, afterYear),
    FIRST_EASTER_FIELD(FixedFeastRecord, afterMonth),
    FIRST_EASTER_FIELD(FixedFeastRecord, afterDay)};
constexpr module_layout::Named kChurchPracticeRecord[] = {
    {"size", sizeof(ChurchPracticeRecord)},
    FIRST_EASTER_FIELD(ChurchPracticeRecord, calendar),
    FIRST_EASTER_FIELD(ChurchPracticeRecord, usage),
    FIRST_EASTER_FIELD(ChurchPracticeRecord, departed),
    FIRST_EASTER_FIELD(ChurchPracticeRecord, protectionMonth),
    FIRST_EASTER_FIELD(ChurchPracticeRecord, protectionDay),
    FIRST_EASTER_FIELD(ChurchPracticeRecord, sundays)};
constexpr module_layout::Named kFiguresRecord[] = {
    {"size", sizeof(FiguresRecord)},
    FIRST_EASTER_FIELD(FiguresRecord, yearFromCreation),
    FIRST_EASTER_FIELD(FiguresRecord, indiction),
    FIRST_EASTER_FIELD(FiguresRecord, solarCycle),
    FIRST_EASTER_FIELD(FiguresRecord, vrutseleto),
    FIRST_EASTER_FIELD(FiguresRecord, lunarCycle),
    FIRST_EASTER_FIELD(FiguresRecord, foundation),
    FIRST_EASTER_FIELD(FiguresRecord, epact),
    FIRST_EASTER_FIELD(FiguresRecord, keyOfBoundaries)};

using module_layout::number;

// The movable days a church calendar prints, by their place in the list
// listMovableDays writes: Pascha, the feasts above, and the days beyond.
constexpr int32_t movableNumber(calendar::MovableDay day) {
  return static_cast<int32_t>(day);
}
constexpr module_layout::Named kMovableDay[] = {
    {"pascha", movableNumber(calendar::MovableDay::kPascha)},
    {"publicanAndPharisee",
     movableNumber(calendar::MovableDay::kPublicanAndPharisee)},
    {"meatfareSunday", movableNumber(calendar::MovableDay::kMeatfareSunday)},
    {"cheesefareSunday",
     movableNumber(calendar::MovableDay::kCheesefareSunday)},
    {"cleanMonday", movableNumber(calendar::MovableDay::kCleanMonday)},
    {"lazarusSaturday", movableNumber(calendar::MovableDay::kLazarusSaturday)},
    {"palmSunday", movableNumber(calendar::MovableDay::kPalmSunday)},
    {"holyFriday", movableNumber(calendar::MovableDay::kHolyFriday)},
    {"thomasSunday", movableNumber(calendar::MovableDay::kThomasSunday)},
    {"midPentecost", movableNumber(calendar::MovableDay::kMidPentecost)},
    {"ascension", movableNumber(calendar::MovableDay::kAscension)},
    {"pentecost", movableNumber(calendar::MovableDay::kPentecost)},
    {"allSaints", movableNumber(calendar::MovableDay::kAllSaints)},
    {"prodigalSon", movableNumber(calendar::MovableDay::kProdigalSon)},
    {"meatfareSaturday",
     movableNumber(calendar::MovableDay::kMeatfareSaturday)},
    {"orthodoxySunday", movableNumber(calendar::MovableDay::kOrthodoxySunday)},
    {"holyThursday", movableNumber(calendar::MovableDay::kHolyThursday)},
    {"holySaturday", movableNumber(calendar::MovableDay::kHolySaturday)},
    {"radonitsa", movableNumber(calendar::MovableDay::kRadonitsa)},
    {"myrrhbearers", movableNumber(calendar::MovableDay::kMyrrhbearers)},
    {"leaveTakingOfPascha",
     movableNumber(calendar::MovableDay::kLeaveTakingOfPascha)},
    {"trinitySaturday", movableNumber(calendar::MovableDay::kTrinitySaturday)},
    {"departedMonday", movableNumber(calendar::MovableDay::kDepartedMonday)}};
static_assert(std::size(kMovableDay) == calendar::kMovableDayCount);
module_layout::PaschalDayRecord movableDays[calendar::kMovableDayCount];

constexpr module_layout::Named kChurchCalendar[] = {
    {"old", number(calendar::ChurchCalendar::kOld)},
    {"new", number(calendar::ChurchCalendar::kNew)}};
// The churches, by the codes the page's address keeps.
constexpr module_layout::Named kChurch[] = {
    {"old", number(calendar::Church::kOld)},
    {"new", number(calendar::Church::kNew)},
    {"russia", number(calendar::Church::kRussia)},
    {"serbia", number(calendar::Church::kSerbia)},
    {"georgia", number(calendar::Church::kGeorgia)},
    {"jerusalem", number(calendar::Church::kJerusalem)},
    {"constantinople", number(calendar::Church::kConstantinople)},
    {"alexandria", number(calendar::Church::kAlexandria)},
    {"antioch", number(calendar::Church::kAntioch)},
    {"greece", number(calendar::Church::kGreece)},
    {"cyprus", number(calendar::Church::kCyprus)},
    {"romania", number(calendar::Church::kRomania)},
    {"bulgaria", number(calendar::Church::kBulgaria)},
    {"albania", number(calendar::Church::kAlbania)},
    {"oca", number(calendar::Church::kOca)},
    {"ukraine", number(calendar::Church::kUkraine)}};
static_assert(std::size(kChurch) == calendar::kChurchCount);
constexpr module_layout::Named kSundayNames[] = {
    {"afterPentecost", number(calendar::SundayNames::kAfterPentecost)},
    {"gospelSeries", number(calendar::SundayNames::kGospelSeries)}};
constexpr module_layout::Named kReadingUsage[] = {
    {"slavic", number(calendar::ReadingUsage::kSlavic)},
    {"greek", number(calendar::ReadingUsage::kGreek)}};
constexpr module_layout::Named kDepartedDay[] = {
    {"none", number(calendar::DepartedDay::kNone)},
    {"monday", number(calendar::DepartedDay::kMonday)},
    {"tuesday", number(calendar::DepartedDay::kTuesday)}};
// Each fixed feast's bit in a day's fixedFeasts.
constexpr module_layout::Named kFixedFeast[] = {
    {"circumcision", number(calendar::FixedFeast::kCircumcision)},
    {"theophany", number(calendar::FixedFeast::kTheophany)},
    {"meeting", number(calendar::FixedFeast::kMeeting)},
    {"annunciation", number(calendar::FixedFeast::kAnnunciation)},
    {"nativityOfTheForerunner",
     number(calendar::FixedFeast::kNativityOfTheForerunner)},
    {"peterAndPaul", number(calendar::FixedFeast::kPeterAndPaul)},
    {"transfiguration", number(calendar::FixedFeast::kTransfiguration)},
    {"dormition", number(calendar::FixedFeast::kDormition)},
    {"beheading", number(calendar::FixedFeast::kBeheading)},
    {"nativityOfTheTheotokos",
     number(calendar::FixedFeast::kNativityOfTheTheotokos)},
    {"exaltation", number(calendar::FixedFeast::kExaltation)},
    {"protection", number(calendar::FixedFeast::kProtection)},
    {"entry", number(calendar::FixedFeast::kEntry)},
    {"nativity", number(calendar::FixedFeast::kNativity)}};
constexpr module_layout::Named kFast[] = {
    {"none", number(calendar::Fast::kNone)},
    {"fastFree", number(calendar::Fast::kFastFree)},
    {"noMeat", number(calendar::Fast::kNoMeat)},
    {"holyWeek", number(calendar::Fast::kHolyWeek)},
    {"greatLent", number(calendar::Fast::kGreatLent)},
    {"eveOfTheophany", number(calendar::Fast::kEveOfTheophany)},
    {"beheading", number(calendar::Fast::kBeheading)},
    {"exaltation", number(calendar::Fast::kExaltation)},
    {"apostlesFast", number(calendar::Fast::kApostlesFast)},
    {"dormitionFast", number(calendar::Fast::kDormitionFast)},
    {"nativityFast", number(calendar::Fast::kNativityFast)},
    {"wednesday", number(calendar::Fast::kWednesday)},
    {"friday", number(calendar::Fast::kFriday)}};
constexpr module_layout::Named kChurchPeriod[] = {
    {"greatLent", number(calendar::ChurchPeriod::kGreatLent)},
    {"apostlesFast", number(calendar::ChurchPeriod::kApostlesFast)},
    {"dormitionFast", number(calendar::ChurchPeriod::kDormitionFast)},
    {"nativityFast", number(calendar::ChurchPeriod::kNativityFast)},
    {"publicanWeek", number(calendar::ChurchPeriod::kPublicanWeek)},
    {"brightWeek", number(calendar::ChurchPeriod::kBrightWeek)},
    {"trinityWeek", number(calendar::ChurchPeriod::kTrinityWeek)},
    {"christmastide", number(calendar::ChurchPeriod::kChristmastide)}};
constexpr module_layout::Named kChurchYear[] = {
    {"firstCivilYear", calendar::kFirstChurchCivilYear},
    {"lastCivilYear", calendar::kLastChurchCivilYear},
    {"firstYear", calendar::kFirstChurchYear},
    {"lastYear", calendar::kLastChurchYear},
    {"mostDays", kMostDays},
    {"mostPeriods", kMostPeriods},
    {"mostFixedFeasts", kMostFixedFeasts},
    {"kyriopaschaReach", kKyriopaschaReach},
    {"mostKyriopascha", kMostKyriopascha},
    // The Great Feasts' bits among a day's movable days and fixed feasts.
    {"greatMovableDays", static_cast<int32_t>(calendar::kGreatMovableDays)},
    {"greatFixedFeasts", static_cast<int32_t>(calendar::kGreatFixedFeasts)}};

static_assert(
    module_layout::namesEveryField<ChurchDayRecord>(kChurchDayRecord));
static_assert(
    module_layout::namesEveryField<ChurchPeriodRecord>(kChurchPeriodRecord));
static_assert(
    module_layout::namesEveryField<FixedFeastRecord>(kFixedFeastRecord));
static_assert(module_layout::namesEveryField<FiguresRecord>(kFiguresRecord));
static_assert(module_layout::namesEveryField<ChurchPracticeRecord>(
    kChurchPracticeRecord));
static_assert(std::size(kFixedFeast) == calendar::kFixedFeastCount);
static_assert(std::size(kChurchPeriod) == calendar::kChurchPeriodCount);
static_assert(std::size(kFast) == number(calendar::Fast::kFriday) + 1);

constexpr module_layout::LayoutLine kLayout[] = {
    module_layout::layoutLine("ChurchDayRecord", kChurchDayRecord),
    module_layout::layoutLine("ChurchPeriodRecord", kChurchPeriodRecord),
    module_layout::layoutLine("FixedFeastRecord", kFixedFeastRecord),
    module_layout::layoutLine("FiguresRecord", kFiguresRecord),
    module_layout::layoutLine("ChurchPracticeRecord", kChurchPracticeRecord),
    module_layout::layoutLine("Church", kChurch),
    module_layout::layoutLine("SundayNames", kSundayNames),
    module_layout::layoutLine("ReadingUsage", kReadingUsage),
    module_layout::layoutLine("DepartedDay", kDepartedDay),
    module_layout::layoutLine("PaschalDayRecord",
                              module_layout::kPaschalDayRecord),
    module_layout::layoutLine("MovableDay", kMovableDay),
    module_layout::layoutLine("ChurchCalendar", kChurchCalendar),
    module_layout::layoutLine("FixedFeast", kFixedFeast),
    module_layout::layoutLine("Fast", kFast),
    module_layout::layoutLine("ChurchPeriod", kChurchPeriod),
    module_layout::layoutLine("ChurchYear", kChurchYear)};

// The practice of the church a page's number names; null for a number
// that names none.
const calendar::ChurchPractice* readChurch(int32_t number) {
  if (number < 0 || number >= calendar::kChurchCount) {
    return nullptr;
  }
  return &calendar::practiceOf(static_cast<calendar::Church>(number));
}

// The first and last days of Gregorian year g.
int64_t firstDayOf(int32_t g) {
  return calendar::dayOfGregorianDate({g, 1, 1});
}
int64_t lastDayOf(int32_t g) {
  return calendar::dayOfGregorianDate({g, 12, 31});
}

}  // namespace

module_layout::LayoutPart module_layout::churchLayout() {
  return {kLayout, static_cast<int32_t>(std::size(kLayout))};
}

extern "C" {

// Writes the movable days of the Pascha of Julian year y in the order of
// the layout's MovableDay (see movableDayList) and returns how many; 0 for
// a year outside the Paschalion's.
__attribute__((export_name("listMovableDays"))) int32_t listMovableDays(
    int32_t y) {
  if (y < calendar::kFirstPaschalionYear || y > calendar::kLastPaschalionYear) {
    return 0;
  }
  for (int32_t i = 0; i < calendar::kMovableDayCount; ++i) {
    movableDays[i] =
        module_layout::paschalDayRecord(y, calendar::kMovableDayOffsets[i]);
  }
  return calendar::kMovableDayCount;
}

// The bits of the movable days (bit i for MovableDay i) that the church
// numbered `churchNumber` prints: all but the days of the departed it does
// not keep; 0 for another number.
__attribute__((export_name("keptMovableDays"))) int32_t keptMovableDays(
    int32_t churchNumber) {
  const calendar::ChurchPractice* church = readChurch(churchNumber);
  if (church == nullptr) {
    return 0;
  }
  const uint32_t all = (1U << calendar::kMovableDayCount) - 1;
  return static_cast<int32_t>(all &
                              ~calendar::movableDaysNotKept(church->departed));
}

__attribute__((export_name("movableDayList")))
const module_layout::PaschalDayRecord*
movableDayList() {
  return movableDays;
}

// Writes the church day of every day of Gregorian year g as the church
// numbered `churchNumber` keeps it (see churchDayList) and returns how
// many, 365 or 366; 0 for a year outside the church year's or another
// number.
__attribute__((export_name("fillChurchYear"))) int32_t fillChurchYear(
    int32_t g, int32_t churchNumber) {
  const calendar::ChurchPractice* church = readChurch(churchNumber);
  if (church == nullptr) {
    return 0;
  }
  const int32_t count = calendar::churchYearOf(g, *church, yearDays);
  for (int32_t i = 0; i < count; ++i) {
    const calendar::ChurchDay& day = yearDays[i];
    churchDays[i] = {day.civil.year,
                     day.civil.month,
                     day.civil.day,
                     day.julian.year,
                     day.julian.month,
                     day.julian.day,
                     day.church.year,
                     day.church.month,
                     day.church.day,
                     day.weekday,
                     static_cast<int32_t>(day.movableDays),
                     static_cast<int32_t>(day.fixedFeasts),
                     number(day.fast),
                     day.tone,
                     day.eothinon,
                     day.sundayAfterPentecost};
  }
  return count;
}

__attribute__((export_name("churchDayList"))) const ChurchDayRecord*
churchDayList() {
  return churchDays;
}

// Writes the fasts and fast-free stretches that touch Gregorian year g,
// or with `beginning` 1 those that begin in it (see churchPeriodList), in
// the order of their first days, and returns how many; 0 for a year
// outside the church year's or another church number.
__attribute__((export_name("listChurchPeriods"))) int32_t listChurchPeriods(
    int32_t g, int32_t churchNumber, int32_t beginning) {
  const calendar::ChurchPractice* church = readChurch(churchNumber);
  if (church == nullptr || g < calendar::kFirstChurchCivilYear ||
      g > calendar::kLastChurchCivilYear) {
    return 0;
  }
  calendar::ChurchPeriodSpan spans[kMostPeriods]{};
  const int32_t count =
      calendar::churchPeriodsWithin(firstDayOf(g), lastDayOf(g), beginning != 0,
                                    church->calendar, spans, kMostPeriods);
  for (int32_t i = 0; i < count; ++i) {
    const calendar::ChurchPeriodSpan& span = spans[i];
    const calendar::CalendarDate first =
        calendar::gregorianDateOfDay(span.first);
    const calendar::CalendarDate last = calendar::gregorianDateOfDay(span.last);
    const calendar::JulianDate firstJulian =
        calendar::julianDateOfDay(span.first);
    const calendar::JulianDate lastJulian =
        calendar::julianDateOfDay(span.last);
    const calendar::CalendarDate after =
        calendar::gregorianDateOfDay(span.last + 1);
    periods[i] = {number(span.period),
                  span.year,
                  span.last < span.first
                      ? 0
                      : static_cast<int32_t>(span.last - span.first + 1),
                  first.year,
                  first.month,
                  first.day,
                  last.year,
                  last.month,
                  last.day,
                  firstJulian.year,
                  firstJulian.month,
                  firstJulian.day,
                  lastJulian.year,
                  lastJulian.month,
                  lastJulian.day,
                  after.year,
                  after.month,
                  after.day,
                  calendar::weekdayOfDay(span.first),
                  calendar::weekdayOfDay(span.last)};
  }
  return count;
}

__attribute__((export_name("churchPeriodList"))) const ChurchPeriodRecord*
churchPeriodList() {
  return periods;
}

// Writes the fixed feasts that fall within Gregorian year g, in the order
// of their days (see fixedFeastList), and returns how many; 0 for a year
// outside the church year's or another church number.
__attribute__((export_name("listFixedFeasts"))) int32_t listFixedFeasts(
    int32_t g, int32_t churchNumber) {
  const calendar::ChurchPractice* church = readChurch(churchNumber);
  if (church == nullptr || g < calendar::kFirstChurchCivilYear ||
      g > calendar::kLastChurchCivilYear) {
    return 0;
  }
  calendar::FixedFeastDay feasts[kMostFixedFeasts]{};
  const int32_t count = calendar::fixedFeastsWithin(
      firstDayOf(g), lastDayOf(g), *church, feasts, kMostFixedFeasts);
  for (int32_t i = 0; i < count; ++i) {
    const int64_t n = feasts[i].day;
    const calendar::CalendarDate date = calendar::gregorianDateOfDay(n);
    const calendar::JulianDate julian = calendar::julianDateOfDay(n);
    const calendar::CalendarDate after = calendar::gregorianDateOfDay(n + 1);
    fixedFeasts[i] = {number(feasts[i].feast),
                      date.year,
                      date.month,
                      date.day,
                      calendar::weekdayOfDay(n),
                      julian.year,
                      julian.month,
                      julian.day,
                      calendar::churchDateOfDay(n, church->calendar).year,
                      after.year,
                      after.month,
                      after.day};
  }
  return count;
}

__attribute__((export_name("fixedFeastList"))) const FixedFeastRecord*
fixedFeastList() {
  return fixedFeasts;
}

// Whether the Annunciation falls on Pascha of Julian year y on the
// church's calendar (Kyriopascha): 1 or 0, and 0 outside the church
// year's years.
__attribute__((export_name("isKyriopascha"))) int32_t isKyriopascha(
    int32_t y, int32_t churchNumber) {
  const calendar::ChurchPractice* church = readChurch(churchNumber);
  if (church == nullptr || y < calendar::kFirstChurchYear ||
      y > calendar::kLastChurchYear) {
    return 0;
  }
  return calendar::isKyriopascha(y, church->calendar) ? 1 : 0;
}

// Writes up to `count` (at most kMostKyriopascha) Julian years after y and
// within kKyriopaschaReach years of it that are Kyriopascha on the
// church's calendar (see kyriopaschaList), and returns how many.
__attribute__((export_name("listKyriopascha"))) int32_t listKyriopascha(
    int32_t y, int32_t count, int32_t churchNumber) {
  const calendar::ChurchPractice* church = readChurch(churchNumber);
  if (church == nullptr) {
    return 0;
  }
  const int64_t through = int64_t{y} + kKyriopaschaReach;
  return calendar::kyriopaschaYears(
      y,
      through > calendar::kLastChurchYear ? calendar::kLastChurchYear
                                          : static_cast<int32_t>(through),
      church->calendar, kyriopascha,
      module_layout::clampCount(count, kMostKyriopascha));
}

__attribute__((export_name("kyriopaschaList"))) const int32_t*
kyriopaschaList() {
  return kyriopascha;
}

// Writes what the church numbered `churchNumber` keeps its own way (see
// churchPracticeRecord) and returns 1; 0 for another number.
__attribute__((export_name("findChurchPractice"))) int32_t findChurchPractice(
    int32_t churchNumber) {
  const calendar::ChurchPractice* church = readChurch(churchNumber);
  if (church == nullptr) {
    return 0;
  }
  practice = {number(church->calendar), number(church->usage),
              number(church->departed), church->protection.month,
              church->protection.day,   number(church->sundays)};
  return 1;
}

__attribute__((export_name("churchPracticeRecord"))) const ChurchPracticeRecord*
churchPracticeRecord() {
  return &practice;
}

// Writes the Paschalion figures of Julian year y (see figuresRecord) and
// returns 1; 0 outside the church year's years.
__attribute__((export_name("findPaschalionFigures"))) int32_t
findPaschalionFigures(int32_t y) {
  if (y < calendar::kFirstChurchYear || y > calendar::kLastChurchYear) {
    return 0;
  }
  const calendar::PaschalionFigures found = calendar::paschalionFiguresOf(y);
  figures = {found.yearFromCreation,
             found.indiction,
             found.solarCycle,
             found.vrutseleto,
             found.lunarCycle,
             found.foundation,
             found.epact,
             found.keyOfBoundaries};
  return 1;
}

__attribute__((export_name("figuresRecord"))) const FiguresRecord*
figuresRecord() {
  return &figures;
}

// The letters of a vrutseleto [1, 7] and of a key of boundaries [1, 35],
// as UTF-8 ending in a zero byte; null for other numbers.
__attribute__((export_name("vrutseletoLetter"))) const char* vrutseletoLetter(
    int32_t vrutseleto) {
  return vrutseleto >= 1 && vrutseleto <= 7
             ? calendar::vrutseletoLetter(vrutseleto)
             : nullptr;
}

__attribute__((export_name("keyLetter"))) const char* keyLetter(int32_t key) {
  return key >= 1 && key <= 35 ? calendar::keyOfBoundariesLetter(key) : nullptr;
}

}  // extern "C"
