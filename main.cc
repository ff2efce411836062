// first-easter: for every calendar date, the Gregorian year in which the
// first Easter (by the Julian computus) of the Julian years after a given
// year to fall on it lies.
#include <cstdint>

#include "console/dialogue.h"
#include "console/error_stop.h"
#include "console/text_io.h"
#include "platform/byte_streams.h"

namespace {

// Lives for the whole run, like the table and the failure record in it.
console::Console theConsole;

}  // namespace

int main() {
  // Standard output may be a pipe whose reader goes away: that write must
  // fail and be reported (error 101), not end the process unannounced.
  platform::reportWritesToClosedPipes();
  theConsole = console::makeConsole(platform::systemByteStreams());
  // The start-up's frame in an error report's call trace.
  constexpr console::CallFrame kStartUp{
      console::locationNumber(console::Location::kStartUp), nullptr};
  const uint16_t status = console::runDialogue(theConsole, kStartUp);
  theConsole.streams.exitProcess(theConsole.streams.context, status);
}
