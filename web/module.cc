// The page's way into the program's own code, built as WebAssembly: the walk,
// the sound range, the year reader's conversion and the table's text as the
// console writes it, each a function over static memory that the page's
// JavaScript calls. The module imports nothing.
#include <cstdint>
#include <string_view>

#include "calendar/easter_lists.h"
#include "calendar/easter_search.h"
#include "console/error_stop.h"
#include "console/table_text.h"
#include "console/text_io.h"
#include "platform/byte_streams.h"

namespace {

// The table the page shows, and whether it belongs to a sound start year.
calendar::FirstEasterTable table;

// The Easters of one Gregorian year: Julian year, year, month and day each.
int32_t yearEasters[calendar::kMostEastersInAYear][4];

// The Easters on one date after a start year: Julian year and Gregorian year
// each; and the table their walks fill.
constexpr int32_t kMostFollowing = 16;
int32_t following[kMostFollowing][2];
calendar::FirstEasterTable followingTable;

// The page writes a year token here.
char token[console::kMaxTokenLength];

// What parseInteger made of the token: value, error position (0: none),
// failure (console::ParseFailure) and base.
int32_t parsed[4];

// The header line and the 31 day lines, as the console program writes them.
constexpr int32_t kTextCapacity = 4096;
struct TextSink {
  char bytes[kTextCapacity];
  int32_t used;
};
TextSink text;

platform::TransferResult noInput(void* /*context*/, uint8_t* /*buffer*/,
                                 int32_t /*capacity*/) {
  return {0, 0};
}

platform::TransferResult writeToText(void* context, const char* bytes,
                                     int32_t count) {
  TextSink& sink = *static_cast<TextSink*>(context);
  const int32_t room = kTextCapacity - sink.used;
  const int32_t taken = count < room ? count : room;
  for (int32_t i = 0; i < taken; ++i) {
    sink.bytes[sink.used + i] = bytes[i];
  }
  sink.used += taken;
  // A short write records 101 and stops every later write: never silent.
  return {taken, 0};
}

bool notACharDevice(void* /*context*/) { return false; }

// The page checks the whole text once, at its end.
void ignoreStatement(console::Console& /*console*/,
                     console::Location /*location*/) {}

[[noreturn]] void noExit(void* /*context*/, uint16_t /*status*/) {
  __builtin_trap();
}

}  // namespace

extern "C" {

// Fills the walk's tables; the page calls it once, before anything else.
__attribute__((export_name("prepareWalk"))) void prepareWalk() {
  calendar::prepareWalk();
}

// The first and last start years whose walk is sound.
__attribute__((export_name("firstSoundStartYear"))) int32_t
firstSoundStartYear() {
  return calendar::kFirstSoundStartYear;
}

__attribute__((export_name("lastSoundStartYear"))) int32_t
lastSoundStartYear() {
  return calendar::kLastSoundStartYear;
}

// Fills the table for a start year: 1 if it is sound, else 0 and the table
// is empty.
__attribute__((export_name("fillTable"))) int32_t fillTable(int32_t startYear) {
  calendar::fillFirstEasterTable(table, startYear);
  return calendar::isSoundStartYear(startYear) ? 1 : 0;
}

// The table's years and found marks, by cell (day outermost).
__attribute__((export_name("tableYears"))) const int32_t* tableYears() {
  return table.year;
}

__attribute__((export_name("tableFound"))) const bool* tableFound() {
  return table.found;
}

// The Julian year whose Easter filled each cell.
__attribute__((export_name("tableJulianYears"))) const int32_t*
tableJulianYears() {
  return table.julianYear;
}

// The first and last Gregorian years whose Easters can be listed soundly.
__attribute__((export_name("firstListedYear"))) int32_t firstListedYear() {
  return calendar::kFirstListedYear;
}

__attribute__((export_name("lastListedYear"))) int32_t lastListedYear() {
  return calendar::kLastListedYear;
}

// Lists the Easters that fall within Gregorian year g (see yearEasterList);
// returns how many, 0 to 2 (0 also outside the listed years).
__attribute__((export_name("listYearEasters"))) int32_t listYearEasters(
    int32_t g) {
  calendar::JulianEaster easters[calendar::kMostEastersInAYear]{};
  const int32_t count = calendar::eastersInGregorianYear(g, easters);
  for (int32_t i = 0; i < count; ++i) {
    yearEasters[i][0] = easters[i].julianYear;
    yearEasters[i][1] = easters[i].date.year;
    yearEasters[i][2] = easters[i].date.month;
    yearEasters[i][3] = easters[i].date.day;
  }
  return count;
}

__attribute__((export_name("yearEasterList"))) const int32_t* yearEasterList() {
  return &yearEasters[0][0];
}

// Lists up to `count` (at most 16) Easters on the date after the start year,
// one after another as the walk finds them (see followingList); returns how
// many: fewer once a Julian year found lies past the walk's sound range,
// none for a date that does not exist.
__attribute__((export_name("listFollowing"))) int32_t listFollowing(
    int32_t startYear, int32_t day, int32_t month, int32_t count) {
  calendar::JulianEaster easters[kMostFollowing]{};
  const int32_t written =
      calendar::followingEastersOnDate(startYear, day, month, easters,
                                       count < 0                ? 0
                                       : count > kMostFollowing ? kMostFollowing
                                                                : count,
                                       followingTable);
  for (int32_t i = 0; i < written; ++i) {
    following[i][0] = easters[i].julianYear;
    following[i][1] = easters[i].date.year;
  }
  return written;
}

__attribute__((export_name("followingList"))) const int32_t* followingList() {
  return &following[0][0];
}

// Where the page writes a token, and how many bytes it may hold.
__attribute__((export_name("tokenBuffer"))) char* tokenBuffer() {
  return token;
}

__attribute__((export_name("tokenCapacity"))) int32_t tokenCapacity() {
  return console::kMaxTokenLength;
}

// Converts the first `length` bytes of the token buffer; returns where the
// four numbers of the result stand.
__attribute__((export_name("parseToken"))) const int32_t* parseToken(
    int32_t length) {
  const int32_t used = length < 0 ? 0
                       : length > console::kMaxTokenLength
                           ? console::kMaxTokenLength
                           : length;
  const console::ParsedInteger result =
      console::parseInteger(std::string_view(token, static_cast<size_t>(used)));
  parsed[0] = result.value;
  parsed[1] = result.errorPosition;
  parsed[2] = static_cast<int32_t>(result.failure);
  parsed[3] = static_cast<int32_t>(result.base);
  return parsed;
}

// Writes the table's header line and 31 day lines, CR LF after each, as the
// console program does; returns the number of bytes (see tableText for
// where they stand), 0 if they did not fit.
__attribute__((export_name("writeTableText"))) int32_t writeTableText() {
  text.used = 0;
  console::Console out = console::makeConsole(
      {noInput, writeToText, notACharDevice, noExit, &text});
  console::writeTable(out, table, ignoreStatement);
  return out.pendingIoError == 0 ? text.used : 0;
}

__attribute__((export_name("tableText"))) const char* tableText() {
  return text.bytes;
}

}  // extern "C"
