// The table of first years as text: the header line of month numbers and the
// 31 day lines, right-aligned in fields of fixed width, each line ended by
// CR LF. The dialogue prints it, checking every statement; the page copies
// it.
#ifndef CONSOLE_TABLE_TEXT_H_
#define CONSOLE_TABLE_TEXT_H_

#include "calendar/easter_search.h"
#include "console/error_stop.h"
#include "console/text_io.h"

namespace console {

// Called after each writing statement with the statement's location: the
// dialogue's failure check.
using AfterStatement = void (*)(Console& console, Location location);

// Writes the header line and the day lines of the table, a field or a line
// end a statement.
void writeTable(Console& console, const calendar::FirstEasterTable& table,
                AfterStatement afterStatement);

}  // namespace console

#endif  // CONSOLE_TABLE_TEXT_H_
