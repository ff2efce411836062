// The page's way into the program's own code, built as WebAssembly: the walk,
// the sound range, the year reader's conversion and the table's text as the
// console writes it, each a function over static memory that the page's
// JavaScript calls. The module imports nothing.
#include <cstddef>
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

// The records the page reads from the module's memory. The page takes their
// sizes, the places of their fields and the numbers that name things from
// the layout text below (writeLayout), never from numbers of its own.

// What parseInteger made of a token.
struct ParsedToken {
  int32_t value;
  int32_t errorPosition;  // 1-based; 0 when the token converted
  int32_t failure;        // console::ParseFailure
  int32_t base;           // 10, 16 or 2
};

// One Easter within a Gregorian year.
struct YearEaster {
  int32_t julianYear;
  int32_t year;
  int32_t month;
  int32_t day;
};

// One Easter on a date after a start year.
struct FollowingEaster {
  int32_t julianYear;
  int32_t year;
};

YearEaster yearEasters[calendar::kMostEastersInAYear];

// The Easters on one date after a start year, and the table their walks
// fill.
constexpr int32_t kMostFollowing = 16;
FollowingEaster following[kMostFollowing];
calendar::FirstEasterTable followingTable;

// The page writes a year token here.
char token[console::kMaxTokenLength];

ParsedToken parsed;

// A named number of the layout: a field's byte offset, a record's size, or
// a constant.
struct Named {
  std::string_view name;
  int32_t value;
};

// A line of the layout: a record or a group of constants, and its numbers.
struct LayoutLine {
  std::string_view name;
  const Named* numbers;
  int32_t count;
};

#define FIRST_EASTER_FIELD(Record, member) \
  Named { #member, static_cast < int32_t>(offsetof(Record, member)) }

constexpr Named kParsedToken[] = {
    {"size", sizeof(ParsedToken)},
    FIRST_EASTER_FIELD(ParsedToken, value),
    FIRST_EASTER_FIELD(ParsedToken, errorPosition),
    FIRST_EASTER_FIELD(ParsedToken, failure),
    FIRST_EASTER_FIELD(ParsedToken, base)};
constexpr Named kYearEaster[] = {{"size", sizeof(YearEaster)},
                                 FIRST_EASTER_FIELD(YearEaster, julianYear),
                                 FIRST_EASTER_FIELD(YearEaster, year),
                                 FIRST_EASTER_FIELD(YearEaster, month),
                                 FIRST_EASTER_FIELD(YearEaster, day)};
constexpr Named kFollowingEaster[] = {
    {"size", sizeof(FollowingEaster)},
    FIRST_EASTER_FIELD(FollowingEaster, julianYear),
    FIRST_EASTER_FIELD(FollowingEaster, year)};
#undef FIRST_EASTER_FIELD
constexpr Named kParseFailure[] = {
    {"none", static_cast<int32_t>(console::ParseFailure::kNone)},
    {"noDigits", static_cast<int32_t>(console::ParseFailure::kNoDigits)},
    {"notADigit", static_cast<int32_t>(console::ParseFailure::kNotADigit)},
    {"tooLarge", static_cast<int32_t>(console::ParseFailure::kTooLarge)}};
// The table's arrays hold a cell each, day outermost.
constexpr Named kTable[] = {
    {"cells", calendar::kTableCells},
    {"days", calendar::kTableDays},
    {"months", calendar::kTableMonths},
    {"yearBytes", sizeof(calendar::FirstEasterTable::year[0])},
    {"foundBytes", sizeof(calendar::FirstEasterTable::found[0])}};
constexpr Named kLists[] = {{"mostFollowing", kMostFollowing},
                            {"mostYearEasters", calendar::kMostEastersInAYear}};

// Every field of a record is named: its fields fill its size.
static_assert(sizeof(ParsedToken) == 4 * (std::size(kParsedToken) - 1));
static_assert(sizeof(YearEaster) == 4 * (std::size(kYearEaster) - 1));
static_assert(sizeof(FollowingEaster) == 4 * (std::size(kFollowingEaster) - 1));

constexpr LayoutLine kLayout[] = {
    {"ParsedToken", kParsedToken, std::size(kParsedToken)},
    {"YearEaster", kYearEaster, std::size(kYearEaster)},
    {"FollowingEaster", kFollowingEaster, std::size(kFollowingEaster)},
    {"ParseFailure", kParseFailure, std::size(kParseFailure)},
    {"Table", kTable, std::size(kTable)},
    {"Lists", kLists, std::size(kLists)}};

// The layout as text, a line each: its name, then name:number pairs.
constexpr int32_t kLayoutCapacity = 1024;
char layout[kLayoutCapacity];
int32_t layoutLength = 0;

void appendText(std::string_view text) {
  for (const char ch : text) {
    if (layoutLength < kLayoutCapacity) {
      layout[layoutLength++] = ch;
    }
  }
}

void appendNumber(int32_t n) {
  char digits[12];
  int32_t count = 0;
  const bool negative = n < 0;
  // The magnitude as unsigned, so that the lowest int32_t has one too.
  uint32_t magnitude =
      negative ? 0U - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) {
    appendText("-");
  }
  while (count > 0) {
    appendText(std::string_view(&digits[--count], 1));
  }
}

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

// Writes the layout of the records and the named numbers the page shares
// with the module, and returns its length in bytes (see layoutBytes).
__attribute__((export_name("writeLayout"))) int32_t writeLayout() {
  layoutLength = 0;
  for (const LayoutLine& line : kLayout) {
    appendText(line.name);
    for (int32_t i = 0; i < line.count; ++i) {
      appendText(" ");
      appendText(line.numbers[i].name);
      appendText(":");
      appendNumber(line.numbers[i].value);
    }
    appendText("\n");
  }
  return layoutLength;
}

__attribute__((export_name("layoutBytes"))) const char* layoutBytes() {
  return layout;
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
    yearEasters[i] = {easters[i].julianYear, easters[i].date.year,
                      easters[i].date.month, easters[i].date.day};
  }
  return count;
}

__attribute__((export_name("yearEasterList"))) const YearEaster*
yearEasterList() {
  return yearEasters;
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
    following[i] = {easters[i].julianYear, easters[i].date.year};
  }
  return written;
}

__attribute__((export_name("followingList"))) const FollowingEaster*
followingList() {
  return following;
}

// Where the page writes a token, and how many bytes it may hold.
__attribute__((export_name("tokenBuffer"))) char* tokenBuffer() {
  return token;
}

__attribute__((export_name("tokenCapacity"))) int32_t tokenCapacity() {
  return console::kMaxTokenLength;
}

// Converts the first `length` bytes of the token buffer; returns where its
// ParsedToken stands.
__attribute__((export_name("parseToken"))) const ParsedToken* parseToken(
    int32_t length) {
  const int32_t used = length < 0 ? 0
                       : length > console::kMaxTokenLength
                           ? console::kMaxTokenLength
                           : length;
  const console::ParsedInteger result =
      console::parseInteger(std::string_view(token, static_cast<size_t>(used)));
  parsed = {result.value, result.errorPosition,
            static_cast<int32_t>(result.failure),
            static_cast<int32_t>(result.base)};
  return &parsed;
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
