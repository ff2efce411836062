#include "console/dialogue.h"

#include <cstdint>

#include "calendar/easter_search.h"
#include "console/error_stop.h"
#include "console/text_io.h"

namespace console {
namespace {

// Checks the statement on this line of this file.
void check(Console& console, uint32_t line) {
  checkIo(console, codeLocation(SourceFile::kDialogue, line));
}

// The one table of a run.
calendar::FirstEasterTable table;

}  // namespace

uint16_t runDialogue(Console& console, const CallFrame& caller) {
  console.callers = &caller;
  writeText(console, 0, kYearPrompt);
  check(console, __LINE__);
  const int32_t startYear = readInteger(console);
  check(console, __LINE__);
  skipLine(console);
  check(console, __LINE__);
  if (!calendar::isSoundStartYear(startYear)) {
    runtimeErrorStop(console, kYearOutOfRange,
                     codeLocation(SourceFile::kDialogue, __LINE__));
  }
  calendar::fillFirstEasterTable(table, startYear);

  writeChar(console, 0, ' ');
  check(console, __LINE__);
  for (int32_t month = 1; month <= calendar::kTableMonths; ++month) {
    writeInteger(console, 6, month);
    check(console, __LINE__);
  }
  endLine(console);
  check(console, __LINE__);
  for (int32_t day = 1; day <= calendar::kTableDays; ++day) {
    writeInteger(console, 3, day);
    check(console, __LINE__);
    for (int32_t month = 1; month <= calendar::kTableMonths; ++month) {
      const int32_t cell = calendar::cellIndex(day, month);
      if (table.found[cell]) {
        writeInteger(console, 6, table.year[cell]);
        check(console, __LINE__);
      } else {
        writeText(console, 6, "");
        check(console, __LINE__);
      }
    }
    endLine(console);
    check(console, __LINE__);
  }

  writeText(console, 0, kExitPrompt);
  check(console, __LINE__);
  skipLine(console);
  check(console, __LINE__);
  return console.exitCode;
}

}  // namespace console
