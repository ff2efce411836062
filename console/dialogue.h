// The program's dialogue: ask for a year, print the table of first Easter
// years after it, wait for Enter.
#ifndef CONSOLE_DIALOGUE_H_
#define CONSOLE_DIALOGUE_H_

#include <cstdint>
#include <string_view>

#include "console/text_io.h"

namespace console {

inline constexpr std::string_view kYearPrompt =
    "First time Easter dates after which year? ";
inline constexpr std::string_view kExitPrompt = "Press \"Enter\" to exit!";

// Runs the whole dialogue once and returns the exit status of a normal end.
// A failure ends the process from inside, through runtimeErrorStop; `caller`
// is the frame of the routine that called, for the report's call trace.
uint16_t runDialogue(Console& console, const CallFrame& caller);

}  // namespace console

#endif  // CONSOLE_DIALOGUE_H_
