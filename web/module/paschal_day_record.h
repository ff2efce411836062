// A day of the Paschal cycle as both modules give it to the page: a feast,
// a movable day, or the first or last day of the Apostles' Fast, in both
// calendars, with its layout line.
#ifndef WEB_MODULE_PASCHAL_DAY_RECORD_H_
#define WEB_MODULE_PASCHAL_DAY_RECORD_H_

#include <cstddef>
#include <cstdint>

#include "calendar/paschalion.h"
#include "web/module/module_layout.h"

namespace module_layout {

struct PaschalDayRecord {
  int32_t daysFromPascha;
  int32_t year;  // in the Gregorian calendar
  int32_t month;
  int32_t day;
  int32_t weekday;  // 0 Sunday to 6 Saturday
  int32_t julianYear;
  int32_t julianMonth;
  int32_t julianDay;
  int32_t afterYear;   // the day after (Gregorian), where a calendar's
  int32_t afterMonth;  // all-day event of it ends
  int32_t afterDay;
};

inline constexpr Named kPaschalDayRecord[] = {
    {"size", sizeof(PaschalDayRecord)},
    FIRST_EASTER_FIELD(PaschalDayRecord, daysFromPascha),
    FIRST_EASTER_FIELD(PaschalDayRecord, year),
    FIRST_EASTER_FIELD(PaschalDayRecord, month),
    FIRST_EASTER_FIELD(PaschalDayRecord, day),
    FIRST_EASTER_FIELD(PaschalDayRecord, weekday),
    FIRST_EASTER_FIELD(PaschalDayRecord, julianYear),
    FIRST_EASTER_FIELD(PaschalDayRecord, julianMonth),
    FIRST_EASTER_FIELD(PaschalDayRecord, julianDay),
    FIRST_EASTER_FIELD(PaschalDayRecord, afterYear),
    FIRST_EASTER_FIELD(PaschalDayRecord, afterMonth),
    FIRST_EASTER_FIELD(PaschalDayRecord, afterDay)};
static_assert(namesEveryField<PaschalDayRecord>(kPaschalDayRecord));

// The day `daysFromPascha` days from Pascha of Julian year y, for y in the
// Paschalion's years.
inline PaschalDayRecord paschalDayRecord(int32_t y, int32_t daysFromPascha) {
  const calendar::PaschalDay day = calendar::paschalDayOf(y, daysFromPascha);
  const calendar::CalendarDate after =
      calendar::paschalDayOf(y, daysFromPascha + 1).gregorian;
  return {daysFromPascha,
          day.gregorian.year,
          day.gregorian.month,
          day.gregorian.day,
          calendar::weekdayOf(day.gregorian),
          day.julian.year,
          day.julian.month,
          day.julian.day,
          after.year,
          after.month,
          after.day};
}

}  // namespace module_layout

#endif  // WEB_MODULE_PASCHAL_DAY_RECORD_H_
