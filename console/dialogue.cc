#include "console/dialogue.h"

#include <cstdint>

#include "calendar/easter_search.h"
#include "console/error_stop.h"
#include "console/text_io.h"

namespace console {
namespace {

// The one table of a run.
calendar::FirstEasterTable table;

}  // namespace

uint16_t runDialogue(Console& console, const CallFrame& caller) {
  console.callers = &caller;
  writeText(console, 0, kYearPrompt);
  checkIo(console, Location::kWriteYearPrompt);
  const int32_t startYear = readInteger(console);
  checkIo(console, Location::kReadYear);
  skipLine(console);
  checkIo(console, Location::kSkipYearLine);
  if (!calendar::isSoundStartYear(startYear)) {
    runtimeErrorStop(console, kYearOutOfRange, Location::kYearRange);
  }
  calendar::fillFirstEasterTable(table, startYear);

  writeChar(console, 0, ' ');
  checkIo(console, Location::kHeaderSpace);
  for (int32_t month = 1; month <= calendar::kTableMonths; ++month) {
    writeInteger(console, 6, month);
    checkIo(console, Location::kHeaderMonth);
  }
  endLine(console);
  checkIo(console, Location::kHeaderEnd);
  for (int32_t day = 1; day <= calendar::kTableDays; ++day) {
    writeInteger(console, 3, day);
    checkIo(console, Location::kDayNumber);
    for (int32_t month = 1; month <= calendar::kTableMonths; ++month) {
      const int32_t cell = calendar::cellIndex(day, month);
      if (table.found[cell]) {
        writeInteger(console, 6, table.year[cell]);
        checkIo(console, Location::kYearCell);
      } else {
        writeText(console, 6, "");
        checkIo(console, Location::kEmptyCell);
      }
    }
    endLine(console);
    checkIo(console, Location::kDayEnd);
  }

  writeText(console, 0, kExitPrompt);
  checkIo(console, Location::kWriteExitPrompt);
  skipLine(console);
  checkIo(console, Location::kWaitForEnter);
  return console.exitCode;
}

}  // namespace console
