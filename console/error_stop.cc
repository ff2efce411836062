#include "console/error_stop.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/text_io.h"

namespace console {
namespace {

// Routines a call trace names at most, to a terminal and elsewhere.
constexpr int32_t kTerminalTraceDepth = 9;
constexpr int32_t kFullTraceDepth = 257;

// A report line under construction; the longest is 38 characters.
struct ReportLine {
  char text[48];
  int32_t length;
};

std::string_view textOf(const ReportLine& line) {
  return {line.text, static_cast<size_t>(line.length)};
}

void append(ReportLine& line, std::string_view text) {
  for (const char ch : text) {
    line.text[line.length++] = ch;
  }
}

void appendHex8(ReportLine& line, uint32_t value) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  for (int32_t shift = 28; shift >= 0; shift -= 4) {
    line.text[line.length++] = kHexDigits[(value >> shift) & 0xFU];
  }
}

// Writes "  0x" and the location as one line.
void writeLocationLine(Console& console, uint32_t location) {
  ReportLine line{};
  append(line, "  0x");
  appendHex8(line, location);
  append(line, "\r\n");
  writeText(console, 0, textOf(line));
}

}  // namespace

void checkIo(Console& console, Location location) {
  if (console.pendingIoError == 0) {
    return;
  }
  const uint16_t number = console.pendingIoError;
  console.pendingIoError = 0;
  runtimeErrorStop(console, number, location);
}

void runtimeErrorStop(Console& console, uint16_t number, Location location) {
  console.exitCode = number;
  writeRuntimeErrorReport(console, number, locationNumber(location));
  console.streams.exitProcess(console.streams.context, console.exitCode);
  // Unreachable: exitProcess does not return. Should a broken one, nothing
  // of the dialogue may run after the failing statement.
  std::abort();
}

void writeRuntimeErrorReport(Console& console, uint16_t number,
                             uint32_t location) {
  ReportLine first{};
  append(first, "Runtime error ");
  char digits[11];
  const int32_t digitCount = formatDecimal(number, digits);
  append(first, std::string_view(digits, static_cast<size_t>(digitCount)));
  append(first, " at 0x");
  appendHex8(first, location);
  append(first, "\r\n");
  writeText(console, 0, textOf(first));
  writeLocationLine(console, location);
  const int32_t depth =
      console.streams.outputIsCharDevice(console.streams.context)
          ? kTerminalTraceDepth
          : kFullTraceDepth;
  int32_t visited = 0;
  for (const CallFrame* frame = console.callers;
       frame != nullptr && visited < depth; frame = frame->caller) {
    writeLocationLine(console, frame->location);
    ++visited;
  }
  endLine(console);
}

}  // namespace console
