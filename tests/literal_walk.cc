#include "tests/literal_walk.h"

#include <cstdint>

#include "calendar/calendar_arithmetic.h"
#include "calendar/easter_search.h"

namespace testing_support {

void fillFirstEasterTableLiteral(calendar::FirstEasterTable& table,
                                 int32_t startYear) noexcept {
  table = {};
  if (!calendar::isSoundStartYear(startYear)) {
    return;
  }
  int32_t filledCount = 0;
  int32_t y = startYear;
  do {
    y += 1;
    const calendar::CalendarDate date = calendar::gregorianEasterOf(y);
    const int32_t cell = calendar::cellIndex(date.day, date.month);
    if (!table.found[cell]) {
      table.found[cell] = true;
      table.year[cell] = date.year;
      table.julianYear[cell] = y;
      filledCount += 1;
    }
  } while (filledCount != calendar::kRealDates);
}

}  // namespace testing_support
