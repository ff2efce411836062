// The error stop: the one way the program fails. After every reading or
// writing statement the dialogue calls checkIo; a pending failure becomes a
// report on standard output and the end of the process.
//
// A location in a report names a statement: the high 16 bits number its
// source file (SourceFile below), the low 16 bits give the line of the check
// made right after it. So "Runtime error 106 at 0x0001001B" comes from the
// check on line 27 (0x1B) of console/dialogue.cc, and a trace line
// "  0x00020016" names the call on line 22 of main.cc.
#ifndef CONSOLE_ERROR_STOP_H_
#define CONSOLE_ERROR_STOP_H_

#include <cstdint>

#include "console/text_io.h"

namespace console {

// The source files whose statements can appear in an error report.
enum class SourceFile : uint32_t {
  kDialogue = 1,  // console/dialogue.cc
  kMain = 2,      // main.cc
};

// The location number of a line of a source file.
constexpr uint32_t codeLocation(SourceFile file, uint32_t line) noexcept {
  return static_cast<uint32_t>(file) << 16U | (line & 0xFFFFU);
}

// Stops the program if a failure is pending, reporting it at `location`.
void checkIo(Console& console, uint32_t location);

// Sets the exit code, writes the error report and ends the process.
[[noreturn]] void runtimeErrorStop(Console& console, uint16_t number,
                                   uint32_t location);

// Writes the report: "Runtime error N at 0xLLLLLLLL", the location again, one
// line per calling routine (at most 9 to a terminal, 257 elsewhere) and an
// empty line, each ended by CR LF. A write that fails drops the rest.
void writeRuntimeErrorReport(Console& console, uint16_t number,
                             uint32_t location);

}  // namespace console

#endif  // CONSOLE_ERROR_STOP_H_
