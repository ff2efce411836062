#include "console/dialogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "calendar/easter_search.h"
#include "console/error_stop.h"
#include "console/text_io.h"
#include "tests/fixtures.h"
#include "tests/scripted_streams.h"

namespace console {
namespace {

using testing_support::ScriptedRead;
using testing_support::ScriptedStreams;

constexpr CallFrame kCaller{0x00020099, nullptr};

// The streams after one run of the dialogue over these reads.
struct DialogueRun {
  ScriptedStreams streams;
  int32_t status = -1;
};

void runOver(DialogueRun& run, const CallFrame& caller = kCaller) {
  Console console = makeConsole(testing_support::byteStreamsOf(run.streams));
  RUN_UNTIL_EXIT(run.streams, run.status = runDialogue(console, caller));
  if (run.streams.exitStatus >= 0) {
    run.status = run.streams.exitStatus;
  }
}

// The location named by the first line of a report.
uint32_t reportedLocation(const std::string& output) {
  const size_t at = output.find("Runtime error ");
  EXPECT_NE(at, std::string::npos) << output;
  const size_t hex = output.find(" at 0x", at);
  return static_cast<uint32_t>(
      std::stoul(output.substr(hex + 6, 8), nullptr, 16));
}

TEST(DialogueTest, PrintsTheTableAfter2000) {
  DialogueRun run;
  run.streams.reads = {{"2000\r\n"}, {"\r\n"}};
  runOver(run);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.streams.output,
            testing_support::fixture("start_year_2000.txt"));
  EXPECT_EQ(run.streams.nextRead, 2U);
}

TEST(DialogueTest, EndOfInputAtTheClosingPromptEndsNormally) {
  DialogueRun run;
  run.streams.reads = {{"2000"}};
  runOver(run);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.streams.output,
            testing_support::fixture("start_year_2000.txt"));
}

TEST(DialogueTest, PromptGoesOutBeforeTheFirstRead) {
  DialogueRun run;
  runOver(run);
  EXPECT_EQ(run.status, kInvalidNumber);
  EXPECT_EQ(run.streams.output.substr(0, kYearPrompt.size()), kYearPrompt);
  EXPECT_EQ(run.streams.writeCalls, 1 + 4);  // prompt, then the report
}

struct FailureCase {
  const char* name;
  std::vector<ScriptedRead> reads;
  uint16_t status;
  bool tablePrinted;
};

TEST(DialogueTest, FailuresStopTheDialogueWithTheirNumber) {
  const FailureCase cases[] = {
      {"no number", {{"2000abc\n"}}, kInvalidNumber, false},
      {"read fails at the year", {{"", 21}}, kInvalidNumber, false},
      {"read fails at the closing prompt", {{"2000\n"}, {"", 5}}, 5, true},
      {"below the sound range", {{"-46729\n"}}, kYearOutOfRange, false},
      {"above the sound range", {{"5835143\n"}}, kYearOutOfRange, false},
      {"most negative", {{"-2147483648\n"}}, kYearOutOfRange, false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    DialogueRun run;
    run.streams.reads = c.reads;
    runOver(run);
    EXPECT_EQ(run.status, c.status);
    const std::string& out = run.streams.output;
    EXPECT_EQ(out.find(kExitPrompt) != std::string::npos, c.tablePrinted);
    const std::string firstLine =
        "Runtime error " + std::to_string(c.status) + " at 0x";
    EXPECT_NE(out.find(firstLine), std::string::npos) << out;
    // The trace names the dialogue's caller, then the report ends.
    EXPECT_EQ(out.substr(out.size() - 16), "  0x00020099\r\n\r\n");
  }
}

TEST(DialogueTest, BoundsOfTheSoundRangeAreWalked) {
  for (const char* year : {"-46728\n", "5835142\n"}) {
    SCOPED_TRACE(year);
    DialogueRun run;
    run.streams.reads = {{year}};
    runOver(run);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.streams.output.find("Runtime error"), std::string::npos);
  }
}

TEST(DialogueTest, EveryWriteStatementReportsAtItsOwnLocation) {
  DialogueRun complete;
  complete.streams.reads = {{"2000\n"}};
  runOver(complete);
  const int32_t writes = complete.streams.writeCalls;
  ASSERT_GT(writes, 400);

  std::set<uint32_t> locations;
  for (int32_t failing = 1; failing <= writes; ++failing) {
    DialogueRun run;
    run.streams.reads = {{"2000\n"}};
    run.streams.failingWrite = failing;
    run.streams.failingWriteError = 28;
    run.streams.laterWritesSucceed = true;
    runOver(run);
    ASSERT_EQ(run.status, kWriteFailed) << failing;
    locations.insert(reportedLocation(run.streams.output));
  }
  // Prompt; header space, month, line end; day, year, empty cell, line end;
  // closing prompt.
  EXPECT_EQ(locations.size(), 9U);
  for (const uint32_t location : locations) {
    EXPECT_EQ(location >> 16U, 1U) << std::hex << location;
  }
}

// Writes of a run for 2000 before each statement: the prompt, the header's
// space, 12 month numbers and its line end, then per day line its number,
// 12 cells and its line end.
constexpr int32_t kHeaderWrites = 1 + 1 + calendar::kTableMonths + 1;
constexpr int32_t kDayLineWrites = 1 + calendar::kTableMonths + 1;

// The write (counted from 1) of a cell of the table.
constexpr int32_t writeOfCell(int32_t day, int32_t month) {
  return kHeaderWrites + (day - 1) * kDayLineWrites + 1 + month;
}

struct LocationCase {
  Location location;
  std::vector<ScriptedRead> reads;
  int32_t failingWrite;  // 0: every write succeeds
  uint16_t status;
};

TEST(DialogueTest, EachCheckedStatementReportsItsOwnLocation) {
  const std::vector<ScriptedRead> year2000 = {{"2000\n"}};
  const LocationCase cases[] = {
      {Location::kWriteYearPrompt, year2000, 1, kWriteFailed},
      {Location::kReadYear, {{"2000abc\n"}}, 0, kInvalidNumber},
      // The blank after the year is left for skipLine, whose refill fails.
      {Location::kSkipYearLine, {{"2000 "}, {"", 5}}, 0, 5},
      {Location::kYearRange, {{"5835143\n"}}, 0, kYearOutOfRange},
      {Location::kHeaderSpace, year2000, 2, kWriteFailed},
      {Location::kHeaderMonth, year2000, 3, kWriteFailed},
      {Location::kHeaderMonth, year2000, 14, kWriteFailed},
      {Location::kHeaderEnd, year2000, kHeaderWrites, kWriteFailed},
      {Location::kDayNumber, year2000, kHeaderWrites + 1, kWriteFailed},
      {Location::kYearCell, year2000, writeOfCell(1, 1), kWriteFailed},
      // 30 February, a date that never has a year.
      {Location::kEmptyCell, year2000, writeOfCell(30, 2), kWriteFailed},
      {Location::kDayEnd, year2000, writeOfCell(1, 12) + 1, kWriteFailed},
      {Location::kWriteExitPrompt, year2000,
       kHeaderWrites + calendar::kTableDays * kDayLineWrites + 1, kWriteFailed},
      {Location::kWaitForEnter, {{"2000\n"}, {"", 5}}, 0, 5},
  };
  constexpr CallFrame kStartUp{locationNumber(Location::kStartUp), nullptr};
  for (const LocationCase& c : cases) {
    char location[9];
    ASSERT_EQ(std::snprintf(location, sizeof location, "%08X",
                            locationNumber(c.location)),
              8);
    SCOPED_TRACE(location);
    DialogueRun run;
    run.streams.reads = c.reads;
    run.streams.failingWrite = c.failingWrite;
    run.streams.failingWriteError = 28;
    run.streams.laterWritesSucceed = true;
    runOver(run, kStartUp);
    EXPECT_EQ(run.status, c.status);
    const std::string report = "Runtime error " + std::to_string(c.status) +
                               " at 0x" + location + "\r\n  0x" + location +
                               "\r\n  0x00020001\r\n\r\n";
    const std::string& out = run.streams.output;
    ASSERT_GE(out.size(), report.size()) << out;
    EXPECT_EQ(out.substr(out.size() - report.size()), report);
  }
}

}  // namespace
}  // namespace console
