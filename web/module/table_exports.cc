// The table's part of the module: the walk's table for a start year, its
// text as the console writes it, the Easters within a year and those on a
// date after a start year, and the program's arithmetic's Easter of a year.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "calendar/easter_lists.h"
#include "calendar/easter_search.h"
#include "calendar/paschalion.h"
#include "console/error_stop.h"
#include "console/table_text.h"
#include "console/text_io.h"
#include "platform/byte_streams.h"
#include "web/module/module_layout.h"

namespace {

// The table the page shows, and whether it belongs to a sound start year.
calendar::FirstEasterTable table;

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

// The program's arithmetic's Easter of a Julian year, as a cell of the
// table holds it, with its date in the Julian calendar.
struct ProgramEasterRecord {
  int32_t differs;  // 1 when the computus gives another date
  int32_t year;
  int32_t month;
  int32_t day;
  int32_t julianYear;
  int32_t julianMonth;
  int32_t julianDay;
};

ProgramEasterRecord programEaster;

constexpr module_layout::Named kYearEaster[] = {
    {"size", sizeof(YearEaster)},
    FIRST_EASTER_FIELD(YearEaster, julianYear),
    FIRST_EASTER_FIELD(YearEaster, year),
    FIRST_EASTER_FIELD(YearEaster, month),
    FIRST_EASTER_FIELD(YearEaster, day)};
constexpr module_layout::Named kFollowingEaster[] = {
    {"size", sizeof(FollowingEaster)},
    FIRST_EASTER_FIELD(FollowingEaster, julianYear),
    FIRST_EASTER_FIELD(FollowingEaster, year)};
constexpr module_layout::Named kProgramEasterRecord[] = {
    {"size", sizeof(ProgramEasterRecord)},
    FIRST_EASTER_FIELD(ProgramEasterRecord, differs),
    FIRST_EASTER_FIELD(ProgramEasterRecord, year),
    FIRST_EASTER_FIELD(ProgramEasterRecord, month),
    FIRST_EASTER_FIELD(ProgramEasterRecord, day),
    FIRST_EASTER_FIELD(ProgramEasterRecord, julianYear),
    FIRST_EASTER_FIELD(ProgramEasterRecord, julianMonth),
    FIRST_EASTER_FIELD(ProgramEasterRecord, julianDay)};
// The table's arrays hold a cell each, day outermost.
constexpr module_layout::Named kTable[] = {
    {"cells", calendar::kTableCells},
    {"days", calendar::kTableDays},
    {"months", calendar::kTableMonths},
    {"yearBytes", sizeof(calendar::FirstEasterTable::year[0])},
    {"foundBytes", sizeof(calendar::FirstEasterTable::found[0])}};
constexpr module_layout::Named kLists[] = {
    {"mostFollowing", kMostFollowing},
    {"mostYearEasters", calendar::kMostEastersInAYear}};

static_assert(module_layout::namesEveryField<YearEaster>(kYearEaster));
static_assert(
    module_layout::namesEveryField<FollowingEaster>(kFollowingEaster));
static_assert(
    module_layout::namesEveryField<ProgramEasterRecord>(kProgramEasterRecord));

constexpr module_layout::LayoutLine kLayout[] = {
    module_layout::layoutLine("YearEaster", kYearEaster),
    module_layout::layoutLine("FollowingEaster", kFollowingEaster),
    module_layout::layoutLine("Table", kTable),
    module_layout::layoutLine("Lists", kLists),
    module_layout::layoutLine("ProgramEasterRecord", kProgramEasterRecord)};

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

module_layout::LayoutPart module_layout::tableLayout() {
  return {kLayout, static_cast<int32_t>(std::size(kLayout))};
}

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
  const int32_t written = calendar::followingEastersOnDate(
      startYear, day, month, easters,
      module_layout::clampCount(count, kMostFollowing), followingTable);
  for (int32_t i = 0; i < written; ++i) {
    following[i] = {easters[i].julianYear, easters[i].date.year};
  }
  return written;
}

__attribute__((export_name("followingList"))) const FollowingEaster*
followingList() {
  return following;
}

// The program's arithmetic's Easter of Julian year y, as the table holds it
// (see programEasterRecord); returns 0 outside the table's Julian years.
__attribute__((export_name("findProgramEaster"))) int32_t findProgramEaster(
    int32_t y) {
  calendar::ProgramEaster easter{};
  if (calendar::programEasterOf(y, easter) == 0) {
    return 0;
  }
  programEaster = {easter.differs,         easter.gregorian.year,
                   easter.gregorian.month, easter.gregorian.day,
                   easter.julian.year,     easter.julian.month,
                   easter.julian.day};
  return 1;
}

__attribute__((export_name("programEasterRecord"))) const ProgramEasterRecord*
programEasterRecord() {
  return &programEaster;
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
