// The error stop: the one way the program fails. After every reading or
// writing statement the dialogue calls checkIo; a pending failure becomes a
// report on standard output and the end of the process.
//
// A location in a report names a statement by a number of its own (Location
// below), the same in every version of the program.
#ifndef CONSOLE_ERROR_STOP_H_
#define CONSOLE_ERROR_STOP_H_

#include <cstdint>
#include <string_view>

#include "console/text_io.h"

namespace console {

// The locations a report can name: every checked statement of the
// dialogue, and the start-up's call of the dialogue (the line of the call
// trace). The high 16 bits number the routine (1 the dialogue, 2 the
// start-up), the low 16 bits the statement within it. A number keeps its
// meaning for good: a new statement takes a new number, and none is reused.
enum class Location : uint32_t {
  kWriteYearPrompt = 0x00010001,
  kReadYear = 0x00010002,
  kSkipYearLine = 0x00010003,
  kYearRange = 0x00010004,
  kHeaderSpace = 0x00010005,
  kHeaderMonth = 0x00010006,
  kHeaderEnd = 0x00010007,
  kDayNumber = 0x00010008,
  kYearCell = 0x00010009,
  kEmptyCell = 0x0001000A,
  kDayEnd = 0x0001000B,
  kWriteExitPrompt = 0x0001000C,
  kWaitForEnter = 0x0001000D,
  kStartUp = 0x00020001,
};

// What each location names, in words; the README lists the same.
struct LocationName {
  Location location;
  std::string_view statement;
};

inline constexpr LocationName kLocationNames[] = {
    {Location::kWriteYearPrompt, "writing the year prompt"},
    {Location::kReadYear, "reading the year"},
    {Location::kSkipYearLine, "discarding the rest of the year's line"},
    {Location::kYearRange, "checking that the year is in range"},
    {Location::kHeaderSpace, "writing the space that starts the header"},
    {Location::kHeaderMonth, "writing a month number of the header"},
    {Location::kHeaderEnd, "ending the header line"},
    {Location::kDayNumber, "writing the day number that starts a line"},
    {Location::kYearCell, "writing a year of the table"},
    {Location::kEmptyCell, "writing an empty cell of the table"},
    {Location::kDayEnd, "ending a line of the table"},
    {Location::kWriteExitPrompt, "writing the closing prompt"},
    {Location::kWaitForEnter, "waiting for Enter"},
    {Location::kStartUp, "the start-up's call of the dialogue"},
};

// The number a report shows for a location.
constexpr uint32_t locationNumber(Location location) noexcept {
  return static_cast<uint32_t>(location);
}

// Stops the program if a failure is pending, reporting it at `location`.
void checkIo(Console& console, Location location);

// Sets the exit code, writes the error report and ends the process.
[[noreturn]] void runtimeErrorStop(Console& console, uint16_t number,
                                   Location location);

// Writes the report: "Runtime error N at 0xLLLLLLLL", the location again, one
// line per calling routine (at most 9 to a terminal, 257 elsewhere) and an
// empty line, each ended by CR LF. A write that fails drops the rest.
void writeRuntimeErrorReport(Console& console, uint16_t number,
                             uint32_t location);

}  // namespace console

#endif  // CONSOLE_ERROR_STOP_H_
