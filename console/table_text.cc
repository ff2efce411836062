/*
 * Goes through the table day by day and, within a day, month by month, finding each pair's cell
 * through cellIndex. Each write is followed by its own callback call, so a write added here needs
 * one too, or its failure goes unreported at that point.
 */
#include "console/table_text.h"

#include <cstdint>

#include "calendar/easter_search.h"
#include "console/error_stop.h"
#include "console/text_io.h"

namespace console {

void writeTable(Console& console, const calendar::FirstEasterTable& table,
                AfterStatement afterStatement) {
  writeChar(console, 0, ' ');
  afterStatement(console, Location::kHeaderSpace);
  for (int32_t month = 1; month <= calendar::kTableMonths; ++month) {
    writeInteger(console, 6, month);
    afterStatement(console, Location::kHeaderMonth);
  }
  endLine(console);
  afterStatement(console, Location::kHeaderEnd);
  for (int32_t day = 1; day <= calendar::kTableDays; ++day) {
    writeInteger(console, 3, day);
    afterStatement(console, Location::kDayNumber);
    for (int32_t month = 1; month <= calendar::kTableMonths; ++month) {
      const int32_t cell = calendar::cellIndex(day, month);
      if (table.found[cell]) {
        writeInteger(console, 6, table.year[cell]);
        afterStatement(console, Location::kYearCell);
      } else {
        // A cell without a year still takes up its six columns, which keeps the later months in
        // place.
        writeText(console, 6, "");
        afterStatement(console, Location::kEmptyCell);
      }
    }
    endLine(console);
    afterStatement(console, Location::kDayEnd);
  }
}

}  // namespace console
