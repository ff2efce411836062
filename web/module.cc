// The page's way into the program's own code, built as WebAssembly: the walk,
// the sound range, the year reader's conversion and the table's text as the
// console writes it, each a function over static memory that the page's
// JavaScript calls. The module imports nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calendar/easter_lists.h"
#include "calendar/easter_search.h"
#include "calendar/pascha_drift.h"
#include "calendar/paschalion.h"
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

// Pascha by the computus, in both calendars, with the program's own Easter
// of its Julian year and the Western Easter of its Gregorian year beside it.
struct PaschaRecord {
  int32_t julianYear;
  int32_t julianMonth;  // in the Julian calendar, within julianYear
  int32_t julianDay;
  int32_t year;  // in the Gregorian calendar
  int32_t month;
  int32_t day;
  int32_t programDiffers;  // 1 when the program's arithmetic gives another
  int32_t programYear;     // date, this one (Gregorian)
  int32_t programMonth;
  int32_t programDay;
  int32_t hasWestern;  // 1 when `year` has a Western Easter (from 1583)
  int32_t westernMonth;
  int32_t westernDay;
  int32_t daysAfterWestern;  // Pascha's days after that Western Easter
  int32_t afterYear;         // the day after Pascha (Gregorian), where a
  int32_t afterMonth;        // calendar's all-day event of it ends
  int32_t afterDay;
};

// A day of the Paschal cycle: a feast, or the first or last day of the
// Apostles' Fast.
struct PaschalDayRecord {
  int32_t daysFromPascha;
  int32_t year;  // in the Gregorian calendar
  int32_t month;
  int32_t day;
  int32_t weekday;  // 0 Sunday to 6 Saturday
  int32_t julianYear;
  int32_t julianMonth;
  int32_t julianDay;
  int32_t afterYear;   // the day after (Gregorian), where a calendar's
  int32_t afterMonth;  // all-day event of it ends
  int32_t afterDay;
};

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

// How far the Julian calendar lags the Gregorian one on 1 January of a
// year, and where that changes next.
struct LagRecord {
  int32_t lag;
  int32_t changes;  // 1 when the next change is within the covered years
  int32_t year;     // the change's Gregorian date
  int32_t month;
  int32_t day;
  int32_t julianYear;  // the same day in the Julian calendar (29 February)
  int32_t julianMonth;
  int32_t julianDay;
  int32_t newLag;
};

PaschaRecord paschas[calendar::kMostPaschasInAYear];
// The twelve feasts, then the first and the last day of the fast.
constexpr int32_t kPaschalDays = calendar::kFeastCount + 2;
PaschalDayRecord paschalDays[kPaschalDays];
ProgramEasterRecord programEaster;
LagRecord lag;
// The Gregorian year of the Pascha findNextPascha found.
int32_t nextPascha = 0;
// The years in which both Easters fall together, as the page lists them; a
// search goes at most kCoincidenceReach years ahead.
constexpr int32_t kMostCoincidences = 16;
constexpr int32_t kCoincidenceReach = 1000;
int32_t coincidences[kMostCoincidences];

// The drift charts: the band of dates the Paschas of each column's years
// hold, and how often Pascha falls on each Julian and Gregorian date.
calendar::DateBand bands[calendar::kMostBandColumns];

// A column of the drift chart: the band of dates its years reach, and its
// first and last Julian years.
struct BandColumn {
  int32_t first;  // date indices, 1 January 0 to 31 December 365
  int32_t last;   // (first > last runs through the year's end)
  int32_t fromYear;
  int32_t toYear;
};
BandColumn bandColumns[calendar::kMostBandColumns];
// The year chart's tallies, kept from one drawing to the next so that a step
// of its year tallies only the years that enter and leave each column.
calendar::KeptPaschaBands keptBands;
int32_t julianCounts[calendar::kJulianPaschaDates];
int32_t gregorianCounts[calendar::kRealDates];
// The band of the Gregorian dates counted, and the years counted.
BandColumn countedDates;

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
constexpr Named kPaschaRecord[] = {
    {"size", sizeof(PaschaRecord)},
    FIRST_EASTER_FIELD(PaschaRecord, julianYear),
    FIRST_EASTER_FIELD(PaschaRecord, julianMonth),
    FIRST_EASTER_FIELD(PaschaRecord, julianDay),
    FIRST_EASTER_FIELD(PaschaRecord, year),
    FIRST_EASTER_FIELD(PaschaRecord, month),
    FIRST_EASTER_FIELD(PaschaRecord, day),
    FIRST_EASTER_FIELD(PaschaRecord, programDiffers),
    FIRST_EASTER_FIELD(PaschaRecord, programYear),
    FIRST_EASTER_FIELD(PaschaRecord, programMonth),
    FIRST_EASTER_FIELD(PaschaRecord, programDay),
    FIRST_EASTER_FIELD(PaschaRecord, hasWestern),
    FIRST_EASTER_FIELD(PaschaRecord, westernMonth),
    FIRST_EASTER_FIELD(PaschaRecord, westernDay),
    FIRST_EASTER_FIELD(PaschaRecord, daysAfterWestern),
    FIRST_EASTER_FIELD(PaschaRecord, afterYear),
    FIRST_EASTER_FIELD(PaschaRecord, afterMonth),
    FIRST_EASTER_FIELD(PaschaRecord, afterDay)};
constexpr Named kPaschalDayRecord[] = {
    {"size", sizeof(PaschalDayRecord)},
    FIRST_EASTER_FIELD(PaschalDayRecord, daysFromPascha),
    FIRST_EASTER_FIELD(PaschalDayRecord, year),
    FIRST_EASTER_FIELD(PaschalDayRecord, month),
    FIRST_EASTER_FIELD(PaschalDayRecord, day),
    FIRST_EASTER_FIELD(PaschalDayRecord, weekday),
    FIRST_EASTER_FIELD(PaschalDayRecord, julianYear),
    FIRST_EASTER_FIELD(PaschalDayRecord, julianMonth),
    FIRST_EASTER_FIELD(PaschalDayRecord, julianDay),
    FIRST_EASTER_FIELD(PaschalDayRecord, afterYear),
    FIRST_EASTER_FIELD(PaschalDayRecord, afterMonth),
    FIRST_EASTER_FIELD(PaschalDayRecord, afterDay)};
constexpr Named kProgramEasterRecord[] = {
    {"size", sizeof(ProgramEasterRecord)},
    FIRST_EASTER_FIELD(ProgramEasterRecord, differs),
    FIRST_EASTER_FIELD(ProgramEasterRecord, year),
    FIRST_EASTER_FIELD(ProgramEasterRecord, month),
    FIRST_EASTER_FIELD(ProgramEasterRecord, day),
    FIRST_EASTER_FIELD(ProgramEasterRecord, julianYear),
    FIRST_EASTER_FIELD(ProgramEasterRecord, julianMonth),
    FIRST_EASTER_FIELD(ProgramEasterRecord, julianDay)};
constexpr Named kLagRecord[] = {{"size", sizeof(LagRecord)},
                                FIRST_EASTER_FIELD(LagRecord, lag),
                                FIRST_EASTER_FIELD(LagRecord, changes),
                                FIRST_EASTER_FIELD(LagRecord, year),
                                FIRST_EASTER_FIELD(LagRecord, month),
                                FIRST_EASTER_FIELD(LagRecord, day),
                                FIRST_EASTER_FIELD(LagRecord, julianYear),
                                FIRST_EASTER_FIELD(LagRecord, julianMonth),
                                FIRST_EASTER_FIELD(LagRecord, julianDay),
                                FIRST_EASTER_FIELD(LagRecord, newLag)};
constexpr Named kBandColumn[] = {{"size", sizeof(BandColumn)},
                                 FIRST_EASTER_FIELD(BandColumn, first),
                                 FIRST_EASTER_FIELD(BandColumn, last),
                                 FIRST_EASTER_FIELD(BandColumn, fromYear),
                                 FIRST_EASTER_FIELD(BandColumn, toYear)};
#undef FIRST_EASTER_FIELD
// The feasts, by their place in the list of paschal days; the fast's first
// and last days follow them.
constexpr Named kFeast[] = {
    {"publicanAndPharisee",
     static_cast<int32_t>(calendar::Feast::kPublicanAndPharisee)},
    {"meatfareSunday", static_cast<int32_t>(calendar::Feast::kMeatfareSunday)},
    {"cheesefareSunday",
     static_cast<int32_t>(calendar::Feast::kCheesefareSunday)},
    {"cleanMonday", static_cast<int32_t>(calendar::Feast::kCleanMonday)},
    {"lazarusSaturday",
     static_cast<int32_t>(calendar::Feast::kLazarusSaturday)},
    {"palmSunday", static_cast<int32_t>(calendar::Feast::kPalmSunday)},
    {"holyFriday", static_cast<int32_t>(calendar::Feast::kHolyFriday)},
    {"thomasSunday", static_cast<int32_t>(calendar::Feast::kThomasSunday)},
    {"midPentecost", static_cast<int32_t>(calendar::Feast::kMidPentecost)},
    {"ascension", static_cast<int32_t>(calendar::Feast::kAscension)},
    {"pentecost", static_cast<int32_t>(calendar::Feast::kPentecost)},
    {"allSaints", static_cast<int32_t>(calendar::Feast::kAllSaints)},
    {"fastFirst", calendar::kFeastCount},
    {"fastLast", calendar::kFeastCount + 1},
    {"count", kPaschalDays}};
constexpr Named kPaschalion[] = {
    {"firstWesternYear", calendar::kFirstWesternYear},
    {"lastCoincidenceYear", calendar::kLastCoincidenceYear},
    {"mostCoincidences", kMostCoincidences},
    {"coincidenceReach", kCoincidenceReach},
    {"firstYear", calendar::kFirstPaschalionYear},
    {"lastYear", calendar::kLastPaschalionYear},
    {"firstGregorianYear", calendar::kFirstPaschalionGregorianYear},
    {"lastGregorianYear", calendar::kLastPaschalionGregorianYear}};
// The drift charts' sizes and limits.
constexpr Named kDrift[] = {
    {"mostColumns", calendar::kMostBandColumns},
    {"julianDates", calendar::kJulianPaschaDates},
    {"dates", calendar::kRealDates},
    {"periodYears", calendar::kPaschaPeriodYears},
    {"yearsReachingEveryDate", calendar::kYearsReachingEveryDate},
    {"mostCountedYears", calendar::kMostCountedYears},
    // Pascha's dates in the Julian calendar, and Western Easter's in the
    // Gregorian one: 22 March to 25 April.
    {"easterFirstDate", calendar::dateIndex(3, 22)},
    {"easterLastDate", calendar::dateIndex(4, 25)}};
// Where each month's first day stands among the 366 dates.
constexpr Named kMonthStart[] = {{"january", calendar::dateIndex(1, 1)},
                                 {"february", calendar::dateIndex(2, 1)},
                                 {"march", calendar::dateIndex(3, 1)},
                                 {"april", calendar::dateIndex(4, 1)},
                                 {"may", calendar::dateIndex(5, 1)},
                                 {"june", calendar::dateIndex(6, 1)},
                                 {"july", calendar::dateIndex(7, 1)},
                                 {"august", calendar::dateIndex(8, 1)},
                                 {"september", calendar::dateIndex(9, 1)},
                                 {"october", calendar::dateIndex(10, 1)},
                                 {"november", calendar::dateIndex(11, 1)},
                                 {"december", calendar::dateIndex(12, 1)}};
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
static_assert(sizeof(PaschaRecord) == 4 * (std::size(kPaschaRecord) - 1));
static_assert(sizeof(PaschalDayRecord) ==
              4 * (std::size(kPaschalDayRecord) - 1));
static_assert(sizeof(ProgramEasterRecord) ==
              4 * (std::size(kProgramEasterRecord) - 1));
static_assert(sizeof(LagRecord) == 4 * (std::size(kLagRecord) - 1));
static_assert(sizeof(BandColumn) == 4 * (std::size(kBandColumn) - 1));
static_assert(std::size(kFeast) == kPaschalDays + 1);

constexpr LayoutLine kLayout[] = {
    {"ParsedToken", kParsedToken, std::size(kParsedToken)},
    {"YearEaster", kYearEaster, std::size(kYearEaster)},
    {"FollowingEaster", kFollowingEaster, std::size(kFollowingEaster)},
    {"ParseFailure", kParseFailure, std::size(kParseFailure)},
    {"Table", kTable, std::size(kTable)},
    {"Lists", kLists, std::size(kLists)},
    {"PaschaRecord", kPaschaRecord, std::size(kPaschaRecord)},
    {"PaschalDayRecord", kPaschalDayRecord, std::size(kPaschalDayRecord)},
    {"ProgramEasterRecord", kProgramEasterRecord,
     std::size(kProgramEasterRecord)},
    {"LagRecord", kLagRecord, std::size(kLagRecord)},
    {"Feast", kFeast, std::size(kFeast)},
    {"Paschalion", kPaschalion, std::size(kPaschalion)},
    {"BandColumn", kBandColumn, std::size(kBandColumn)},
    {"MonthStart", kMonthStart, std::size(kMonthStart)},
    {"Drift", kDrift, std::size(kDrift)}};

// The layout as text, a line each: its name, then name:number pairs.
constexpr int32_t kLayoutCapacity = 4096;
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

PaschalDayRecord paschalDayRecord(int32_t y, int32_t daysFromPascha) {
  const calendar::PaschalDay day = calendar::paschalDayOf(y, daysFromPascha);
  const calendar::CalendarDate after =
      calendar::paschalDayOf(y, daysFromPascha + 1).gregorian;
  return {daysFromPascha,
          day.gregorian.year,
          day.gregorian.month,
          day.gregorian.day,
          calendar::weekdayOf(day.gregorian),
          day.julian.year,
          day.julian.month,
          day.julian.day,
          after.year,
          after.month,
          after.day};
}

// Lists the `written` bands of the Julian years firstYear to lastYear as
// the page reads them, each with its years; returns `written`.
int32_t listBandColumns(int32_t firstYear, int32_t lastYear, int32_t written) {
  const int64_t years = int64_t{lastYear} - firstYear + 1;
  for (int32_t i = 0; i < written; ++i) {
    const calendar::YearRun run =
        calendar::columnYears(firstYear, years, written, i);
    bandColumns[i] = {bands[i].first, bands[i].last, run.first, run.last};
  }
  return written;
}

}  // namespace

extern "C" {

// Fills the walk's tables; the page calls it once, before anything else.
__attribute__((export_name("prepareWalk"))) void prepareWalk() {
  calendar::prepareWalk();
}

// Writes the layout of the records and the named numbers the page shares
// with the module, and returns its length in bytes (see layoutBytes), or -1
// if it did not fit.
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
  // A layout cut short would name fewer fields than the records have.
  return layoutLength < kLayoutCapacity ? layoutLength : -1;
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

// Lists the Paschas of the computus that fall within Gregorian year g (see
// paschaList) and returns how many, 0 to 2.
__attribute__((export_name("listPaschas"))) int32_t listPaschas(int32_t g) {
  calendar::Pascha found[calendar::kMostPaschasInAYear]{};
  const int32_t count = calendar::paschasInGregorianYear(g, found);
  for (int32_t i = 0; i < count; ++i) {
    const calendar::Pascha& pascha = found[i];
    const calendar::CalendarDate after =
        calendar::paschalDayOf(pascha.julianYear, 1).gregorian;
    calendar::ProgramEaster program{};
    const bool listed =
        calendar::programEasterOf(pascha.julianYear, program) == 1;
    const bool western = pascha.gregorian.year >= calendar::kFirstWesternYear;
    const calendar::CalendarDate westernDate =
        western ? calendar::westernEasterOf(pascha.gregorian.year)
                : calendar::CalendarDate{0, 0, 0};
    paschas[i] = {pascha.julianYear,
                  pascha.julian.month,
                  pascha.julian.day,
                  pascha.gregorian.year,
                  pascha.gregorian.month,
                  pascha.gregorian.day,
                  listed ? program.differs : 0,
                  listed ? program.gregorian.year : 0,
                  listed ? program.gregorian.month : 0,
                  listed ? program.gregorian.day : 0,
                  western ? 1 : 0,
                  westernDate.month,
                  westernDate.day,
                  western ? calendar::daysAfterWesternEaster(pascha) : 0,
                  after.year,
                  after.month,
                  after.day};
  }
  return count;
}

__attribute__((export_name("paschaList"))) const PaschaRecord* paschaList() {
  return paschas;
}

// Writes the feasts of the Pascha of Julian year y and the first and last
// day of its Apostles' Fast (see paschalDayList); returns the fast's length
// in days.
__attribute__((export_name("listPaschalDays"))) int32_t listPaschalDays(
    int32_t y) {
  for (int32_t i = 0; i < calendar::kFeastCount; ++i) {
    const auto feast = static_cast<calendar::Feast>(i);
    paschalDays[i] = paschalDayRecord(y, calendar::feastOffset(feast));
  }
  // The fast begins the day after All Saints and ends on 28 June (Julian).
  const calendar::ApostlesFast fast = calendar::apostlesFastOf(y);
  const int32_t fastFirst =
      calendar::feastOffset(calendar::Feast::kAllSaints) + 1;
  paschalDays[calendar::kFeastCount] = paschalDayRecord(y, fastFirst);
  paschalDays[calendar::kFeastCount + 1] =
      paschalDayRecord(y, fastFirst + fast.days - 1);
  return fast.days;
}

__attribute__((export_name("paschalDayList"))) const PaschalDayRecord*
paschalDayList() {
  return paschalDays;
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

// Writes the years after g, up to `count` of them and at most
// kCoincidenceReach years ahead, in which Western Easter falls on a Pascha
// (see coincidenceList); returns how many.
__attribute__((export_name("listCoincidences"))) int32_t listCoincidences(
    int32_t g, int32_t count) {
  const int32_t reach =
      g > calendar::kLastPaschalionGregorianYear - kCoincidenceReach
          ? calendar::kLastPaschalionGregorianYear
          : g + kCoincidenceReach;
  return calendar::coincidenceYears(g, reach, coincidences,
                                    count < 0 ? 0
                                    : count > kMostCoincidences
                                        ? kMostCoincidences
                                        : count);
}

__attribute__((export_name("coincidenceList"))) const int32_t*
coincidenceList() {
  return coincidences;
}

// The first year after the last coincidence before the drift carries
// Pascha past every Western Easter in which both fall together again, once
// the drift has carried Pascha round the year; found when first asked.
__attribute__((export_name("nextCoincidenceAfterLast"))) int32_t
nextCoincidenceAfterLast() {
  static int32_t next = 0;
  if (next == 0) {
    calendar::coincidenceYears(calendar::kLastCoincidenceYear,
                               calendar::kLastPaschalionGregorianYear, &next,
                               1);
  }
  return next;
}

// The lag of the Julian calendar on 1 January of Gregorian year g and its
// next change (see lagRecord); returns 0 for a year outside the covered
// ones.
__attribute__((export_name("findLag"))) int32_t findLag(int32_t g) {
  const calendar::CalendarDate newYear{g, 1, 1};
  if (!calendar::isPaschalionDate(newYear)) {
    return 0;
  }
  calendar::LagChange change{};
  const bool changes = calendar::nextLagChange(newYear, change) == 1;
  lag = {calendar::julianLagOn(newYear),
         changes ? 1 : 0,
         change.gregorian.year,
         change.gregorian.month,
         change.gregorian.day,
         change.julian.year,
         change.julian.month,
         change.julian.day,
         change.lag};
  return 1;
}

__attribute__((export_name("lagRecord"))) const LagRecord* lagRecord() {
  return &lag;
}

// The first Pascha on or after a Gregorian date: returns how many days
// away it is (0 on Pascha itself), its Gregorian year kept for
// nextPaschaYear; -1 for a date that is not a real one within the
// Paschalion's years.
__attribute__((export_name("findNextPascha"))) int32_t findNextPascha(
    int32_t year, int32_t month, int32_t day) {
  const calendar::CalendarDate today{year, month, day};
  if (!calendar::isPaschalionDate(today) ||
      calendar::toJulian(today).year >= calendar::kLastPaschalionYear) {
    return -1;
  }
  const calendar::NextPascha next = calendar::nextPaschaFrom(today);
  nextPascha = next.pascha.gregorian.year;
  return next.days;
}

__attribute__((export_name("nextPaschaYear"))) int32_t nextPaschaYear() {
  return nextPascha;
}

// Writes the bands of the Julian years firstYear to lastYear cut into
// `columns` columns (see paschaBandList) and returns how many it wrote:
// columns, or one a year when the years are fewer; 0 for columns outside
// [1, kMostBandColumns] or years outside the Paschalion's.
__attribute__((export_name("fillPaschaBands"))) int32_t fillPaschaBands(
    int32_t firstYear, int32_t lastYear, int32_t columns) {
  const int32_t written =
      calendar::fillPaschaBands(firstYear, lastYear, columns, bands);
  return listBandColumns(firstYear, lastYear, written);
}

// The same bands for the year chart's columns, from its kept tallies (see
// calendar::fillKeptPaschaBands): the page asks for them at every step of
// the year, and other bands leave these tallies alone.
__attribute__((export_name("fillChartBands"))) int32_t fillChartBands(
    int32_t firstYear, int32_t lastYear, int32_t columns) {
  const int32_t written = calendar::fillKeptPaschaBands(
      firstYear, lastYear, columns, keptBands, bands);
  return listBandColumns(firstYear, lastYear, written);
}

__attribute__((export_name("paschaBandList"))) const BandColumn*
paschaBandList() {
  return bandColumns;
}

// Counts the Paschas of `years` Julian years from firstYear on each Julian
// and each Gregorian date (see julianCountList, gregorianCountList and
// countedDateBand) and
// returns `years`; 0 for more than kMostCountedYears years, fewer than one,
// or years outside the Paschalion's.
__attribute__((export_name("countPaschaDates"))) int32_t countPaschaDates(
    int32_t firstYear, int32_t years) {
  const int32_t counted = calendar::countPaschaDates(
      firstYear, years, julianCounts, gregorianCounts);
  if (counted != 0) {
    const calendar::DateBand band = calendar::countedBand(gregorianCounts);
    countedDates = {band.first, band.last, firstYear, firstYear + (years - 1)};
  }
  return counted;
}

// The shortest band that holds every Gregorian date the last counts reach,
// with the years counted.
__attribute__((export_name("countedDateBand"))) const BandColumn*
countedDateBand() {
  return &countedDates;
}

__attribute__((export_name("julianCountList"))) const int32_t*
julianCountList() {
  return julianCounts;
}

__attribute__((export_name("gregorianCountList"))) const int32_t*
gregorianCountList() {
  return gregorianCounts;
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
