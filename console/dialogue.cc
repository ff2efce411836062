#include "console/dialogue.h"

#include <cstdint>

#include "calendar/easter_search.h"
#include "console/error_stop.h"
#include "console/table_text.h"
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

  writeTable(console, table, checkIo);

  writeText(console, 0, kExitPrompt);
  checkIo(console, Location::kWriteExitPrompt);
  skipLine(console);
  checkIo(console, Location::kWaitForEnter);
  return console.exitCode;
}

}  // namespace console
