#include "calendar/church_year.h"

#include <algorithm>
#include <cstdint>

#include "calendar/calendar_arithmetic.h"
#include "calendar/paschalion.h"

namespace calendar {
namespace {

// Whether day n lies in the church year's span.
bool isChurchDay(int64_t n) noexcept {
  return n >= kFirstChurchDay && n <= kLastChurchDay;
}

// The fast of days first to last, or none when last comes before first.
FastSpan fastSpan(int64_t first, int64_t last) noexcept {
  if (last < first) {
    return {{0, 0, 0}, {0, 0, 0}, 0};
  }
  return {gregorianDateOfDay(first), gregorianDateOfDay(last),
          static_cast<int32_t>(last - first + 1)};
}

}  // namespace

int32_t churchDayOfDate(CalendarDate civil, ChurchCalendar calendar,
                        ChurchDay& day) noexcept {
  if (!isPaschalionDate(civil)) {
    return 0;
  }
  const int64_t n = dayOfGregorianDate(civil);
  if (!isChurchDay(n)) {
    return 0;
  }
  day = churchDayOf(n, calendar);
  return 1;
}

int32_t yearFastsOf(int32_t y, ChurchCalendar calendar,
                    YearFasts& fasts) noexcept {
  if (y < kFirstChurchYear || y > kLastChurchYear) {
    return 0;
  }
  const int64_t pascha = paschaDay(y);
  const int64_t dormition = dayOfChurchDate({y, 8, 1}, calendar);
  const int64_t nativity = dayOfChurchDate({y, 11, 15}, calendar);
  const int64_t apostlesEnd = apostlesFastEnd(y, calendar);
  // Each fast's first and last day, in the span (an empty Apostles' Fast
  // counts its would-be first day).
  const int64_t first = std::min({pascha - 48, dormition, nativity});
  const int64_t last =
      std::max({pascha + 57, apostlesEnd, dormition + 13, nativity + 39});
  if (!isChurchDay(first) || !isChurchDay(last)) {
    return 0;
  }
  fasts = {
      fastSpan(pascha - 48, pascha - 1), fastSpan(pascha + 57, apostlesEnd),
      fastSpan(dormition, dormition + 13), fastSpan(nativity, nativity + 39)};
  return 1;
}

int32_t kyriopaschaYears(int32_t afterYear, int32_t throughYear,
                         ChurchCalendar calendar, int32_t* years,
                         int32_t count) noexcept {
  // In 64 bits, so that the year after the last one counts too.
  const int64_t from = std::max<int64_t>(afterYear, kFirstChurchYear - 1) + 1;
  const int64_t through = std::min<int64_t>(throughYear, kLastChurchYear);
  int32_t written = 0;
  for (int64_t y = from; y <= through && written < count; ++y) {
    if (isKyriopascha(static_cast<int32_t>(y), calendar)) {
      years[written] = static_cast<int32_t>(y);
      written += 1;
    }
  }
  return written;
}

}  // namespace calendar
