// The Paschalion's part of the module: the Paschas within a year in both
// calendars, the feasts that hang on Pascha, the years both Easters meet,
// the Julian calendar's lag and the next Pascha from a date.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "calendar/easter_lists.h"
#include "calendar/paschalion.h"
#include "web/module/module_layout.h"
#include "web/module/paschal_day_record.h"

namespace {

// Pascha by the computus, in both calendars, with the program's own Easter
// of its Julian year and the Western Easter of its Gregorian year beside it.
struct PaschaRecord {
  int32_t julianYear;
  int32_t julianMonth;  // in the Julian calendar, within julianYear
  int32_t julianDay;
  int32_t year;  // in the Gregorian calendar
  int32_t month;
  int32_t day;
  int32_t programDiffers;  // 1 when the program's arithmetic gives another
  int32_t programYear;     // date, this one (Gregorian)
  int32_t programMonth;
  int32_t programDay;
  int32_t hasWestern;  // 1 when `year` has a Western Easter (from 1583)
  int32_t westernMonth;
  int32_t westernDay;
  int32_t daysAfterWestern;  // Pascha's days after that Western Easter
  int32_t afterYear;         // the day after Pascha (Gregorian), where a
  int32_t afterMonth;        // calendar's all-day event of it ends
  int32_t afterDay;
};

// How far the Julian calendar lags the Gregorian one on 1 January of a
// year, and where that changes next.
struct LagRecord {
  int32_t lag;
  int32_t changes;  // 1 when the next change is within the covered years
  int32_t year;     // the change's Gregorian date
  int32_t month;
  int32_t day;
  int32_t julianYear;  // the same day in the Julian calendar (29 February)
  int32_t julianMonth;
  int32_t julianDay;
  int32_t newLag;
};

PaschaRecord paschas[calendar::kMostPaschasInAYear];
// The twelve feasts, then the first and the last day of the fast.
constexpr int32_t kPaschalDays = calendar::kFeastCount + 2;
module_layout::PaschalDayRecord paschalDays[kPaschalDays];
LagRecord lag;
// The Gregorian year of the Pascha findNextPascha found.
int32_t nextPascha = 0;
// The years in which both Easters fall together, as the page lists them; a
// search goes at most kCoincidenceReach years ahead.
constexpr int32_t kMostCoincidences = 16;
constexpr int32_t kCoincidenceReach = 1000;
int32_t coincidences[kMostCoincidences];

constexpr module_layout::Named kPaschaRecord[] = {
    {"size", sizeof(PaschaRecord)},
    FIRST_EASTER_FIELD(PaschaRecord, julianYear),
    FIRST_EASTER_FIELD(PaschaRecord, julianMonth),
    FIRST_EASTER_FIELD(PaschaRecord, julianDay),
    FIRST_EASTER_FIELD(PaschaRecord, year),
    FIRST_EASTER_FIELD(PaschaRecord, month),
    FIRST_EASTER_FIELD(PaschaRecord, day),
    FIRST_EASTER_FIELD(PaschaRecord, programDiffers),
    FIRST_EASTER_FIELD(PaschaRecord, programYear),
    FIRST_EASTER_FIELD(PaschaRecord, programMonth),
    FIRST_EASTER_FIELD(PaschaRecord, programDay),
    FIRST_EASTER_FIELD(PaschaRecord, hasWestern),
    FIRST_EASTER_FIELD(PaschaRecord, westernMonth),
    FIRST_EASTER_FIELD(PaschaRecord, westernDay),
    FIRST_EASTER_FIELD(PaschaRecord, daysAfterWestern),
    FIRST_EASTER_FIELD(PaschaRecord, afterYear),
    FIRST_EASTER_FIELD(PaschaRecord, afterMonth),
    FIRST_EASTER_FIELD(PaschaRecord, afterDay)};
constexpr module_layout::Named kLagRecord[] = {
    {"size", sizeof(LagRecord)},
    FIRST_EASTER_FIELD(LagRecord, lag),
    FIRST_EASTER_FIELD(LagRecord, changes),
    FIRST_EASTER_FIELD(LagRecord, year),
    FIRST_EASTER_FIELD(LagRecord, month),
    FIRST_EASTER_FIELD(LagRecord, day),
    FIRST_EASTER_FIELD(LagRecord, julianYear),
    FIRST_EASTER_FIELD(LagRecord, julianMonth),
    FIRST_EASTER_FIELD(LagRecord, julianDay),
    FIRST_EASTER_FIELD(LagRecord, newLag)};
// The feasts, by their place in the list of paschal days; the fast's first
// and last days follow them.
constexpr module_layout::Named kFeast[] = {
    {"publicanAndPharisee",
     static_cast<int32_t>(calendar::Feast::kPublicanAndPharisee)},
    {"meatfareSunday", static_cast<int32_t>(calendar::Feast::kMeatfareSunday)},
    {"cheesefareSunday",
     static_cast<int32_t>(calendar::Feast::kCheesefareSunday)},
    {"cleanMonday", static_cast<int32_t>(calendar::Feast::kCleanMonday)},
    {"lazarusSaturday",
     static_cast<int32_t>(calendar::Feast::kLazarusSaturday)},
    {"palmSunday", static_cast<int32_t>(calendar::Feast::kPalmSunday)},
    {"holyFriday", static_cast<int32_t>(calendar::Feast::kHolyFriday)},
    {"thomasSunday", static_cast<int32_t>(calendar::Feast::kThomasSunday)},
    {"midPentecost", static_cast<int32_t>(calendar::Feast::kMidPentecost)},
    {"ascension", static_cast<int32_t>(calendar::Feast::kAscension)},
    {"pentecost", static_cast<int32_t>(calendar::Feast::kPentecost)},
    {"allSaints", static_cast<int32_t>(calendar::Feast::kAllSaints)},
    {"fastFirst", calendar::kFeastCount},
    {"fastLast", calendar::kFeastCount + 1},
    {"count", kPaschalDays}};
constexpr module_layout::Named kPaschalion[] = {
    {"firstWesternYear", calendar::kFirstWesternYear},
    {"lastCoincidenceYear", calendar::kLastCoincidenceYear},
    {"mostCoincidences", kMostCoincidences},
    {"coincidenceReach", kCoincidenceReach},
    {"firstYear", calendar::kFirstPaschalionYear},
    {"lastYear", calendar::kLastPaschalionYear},
    {"firstGregorianYear", calendar::kFirstPaschalionGregorianYear},
    {"lastGregorianYear", calendar::kLastPaschalionGregorianYear}};

static_assert(module_layout::namesEveryField<PaschaRecord>(kPaschaRecord));
static_assert(module_layout::namesEveryField<LagRecord>(kLagRecord));
static_assert(std::size(kFeast) == kPaschalDays + 1);

constexpr module_layout::LayoutLine kLayout[] = {
    module_layout::layoutLine("PaschaRecord", kPaschaRecord),
    module_layout::layoutLine("PaschalDayRecord",
                              module_layout::kPaschalDayRecord),
    module_layout::layoutLine("LagRecord", kLagRecord),
    module_layout::layoutLine("Feast", kFeast),
    module_layout::layoutLine("Paschalion", kPaschalion)};

}  // namespace

module_layout::LayoutPart module_layout::paschalionLayout() {
  return {kLayout, static_cast<int32_t>(std::size(kLayout))};
}

extern "C" {

// Lists the Paschas of the computus that fall within Gregorian year g (see
// paschaList) and returns how many, 0 to 2.
__attribute__((export_name("listPaschas"))) int32_t listPaschas(int32_t g) {
  calendar::Pascha found[calendar::kMostPaschasInAYear]{};
  const int32_t count = calendar::paschasInGregorianYear(g, found);
  for (int32_t i = 0; i < count; ++i) {
    const calendar::Pascha& pascha = found[i];
    const calendar::CalendarDate after =
        calendar::paschalDayOf(pascha.julianYear, 1).gregorian;
    calendar::ProgramEaster program{};
    const bool listed =
        calendar::programEasterOf(pascha.julianYear, program) == 1;
    const bool western = pascha.gregorian.year >= calendar::kFirstWesternYear;
    const calendar::CalendarDate westernDate =
        western ? calendar::westernEasterOf(pascha.gregorian.year)
                : calendar::CalendarDate{0, 0, 0};
    paschas[i] = {pascha.julianYear,
                  pascha.julian.month,
                  pascha.julian.day,
                  pascha.gregorian.year,
                  pascha.gregorian.month,
                  pascha.gregorian.day,
                  listed ? program.differs : 0,
                  listed ? program.gregorian.year : 0,
                  listed ? program.gregorian.month : 0,
                  listed ? program.gregorian.day : 0,
                  western ? 1 : 0,
                  westernDate.month,
                  westernDate.day,
                  western ? calendar::daysAfterWesternEaster(pascha) : 0,
                  after.year,
                  after.month,
                  after.day};
  }
  return count;
}

__attribute__((export_name("paschaList"))) const PaschaRecord* paschaList() {
  return paschas;
}

// Writes the feasts of the Pascha of Julian year y and the first and last
// day of its Apostles' Fast (see paschalDayList); returns the fast's length
// in days.
__attribute__((export_name("listPaschalDays"))) int32_t listPaschalDays(
    int32_t y) {
  for (int32_t i = 0; i < calendar::kFeastCount; ++i) {
    const auto feast = static_cast<calendar::Feast>(i);
    paschalDays[i] =
        module_layout::paschalDayRecord(y, calendar::feastOffset(feast));
  }
  // The fast begins the day after All Saints and ends on 28 June (Julian).
  const calendar::ApostlesFast fast = calendar::apostlesFastOf(y);
  const int32_t fastFirst =
      calendar::feastOffset(calendar::Feast::kAllSaints) + 1;
  paschalDays[calendar::kFeastCount] =
      module_layout::paschalDayRecord(y, fastFirst);
  paschalDays[calendar::kFeastCount + 1] =
      module_layout::paschalDayRecord(y, fastFirst + fast.days - 1);
  return fast.days;
}

__attribute__((export_name("paschalDayList")))
const module_layout::PaschalDayRecord*
paschalDayList() {
  return paschalDays;
}

// Writes the years after g, up to `count` of them and at most
// kCoincidenceReach years ahead, in which Western Easter falls on a Pascha
// (see coincidenceList); returns how many.
__attribute__((export_name("listCoincidences"))) int32_t listCoincidences(
    int32_t g, int32_t count) {
  const int32_t reach =
      g > calendar::kLastPaschalionGregorianYear - kCoincidenceReach
          ? calendar::kLastPaschalionGregorianYear
          : g + kCoincidenceReach;
  return calendar::coincidenceYears(
      g, reach, coincidences,
      module_layout::clampCount(count, kMostCoincidences));
}

__attribute__((export_name("coincidenceList"))) const int32_t*
coincidenceList() {
  return coincidences;
}

// The first year after the last coincidence before the drift carries
// Pascha past every Western Easter in which both fall together again, once
// the drift has carried Pascha round the year; found when first asked.
__attribute__((export_name("nextCoincidenceAfterLast"))) int32_t
nextCoincidenceAfterLast() {
  static int32_t next = 0;
  if (next == 0) {
    calendar::coincidenceYears(calendar::kLastCoincidenceYear,
                               calendar::kLastPaschalionGregorianYear, &next,
                               1);
  }
  return next;
}

// The lag of the Julian calendar on 1 January of Gregorian year g and its
// next change (see lagRecord); returns 0 for a year outside the covered
// ones.
__attribute__((export_name("findLag"))) int32_t findLag(int32_t g) {
  const calendar::CalendarDate newYear{g, 1, 1};
  if (!calendar::isPaschalionDate(newYear)) {
    return 0;
  }
  calendar::LagChange change{};
  const bool changes = calendar::nextLagChange(newYear, change) == 1;
  lag = {calendar::julianLagOn(newYear),
         changes ? 1 : 0,
         change.gregorian.year,
         change.gregorian.month,
         change.gregorian.day,
         change.julian.year,
         change.julian.month,
         change.julian.day,
         change.lag};
  return 1;
}

__attribute__((export_name("lagRecord"))) const LagRecord* lagRecord() {
  return &lag;
}

// The first Pascha on or after a Gregorian date: returns how many days
// away it is (0 on Pascha itself), its Gregorian year kept for
// nextPaschaYear; -1 for a date that is not a real one within the
// Paschalion's years.
__attribute__((export_name("findNextPascha"))) int32_t findNextPascha(
    int32_t year, int32_t month, int32_t day) {
  const calendar::CalendarDate today{year, month, day};
  if (!calendar::isPaschalionDate(today) ||
      calendar::toJulian(today).year >= calendar::kLastPaschalionYear) {
    return -1;
  }
  const calendar::NextPascha next = calendar::nextPaschaFrom(today);
  nextPascha = next.pascha.gregorian.year;
  return next.days;
}

__attribute__((export_name("nextPaschaYear"))) int32_t nextPaschaYear() {
  return nextPascha;
}

}  // extern "C"
