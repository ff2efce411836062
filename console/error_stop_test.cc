#include "console/error_stop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/text_io.h"
#include "tests/scripted_streams.h"

namespace console {
namespace {

using testing_support::ScriptedStreams;

static_assert(locationNumber(Location::kReadYear) == 0x00010002U);
static_assert(locationNumber(Location::kStartUp) == 0x00020001U);

class ErrorStopTest : public ::testing::Test {
 protected:
  // A chain of `depth` calling routines, innermost first, at locations
  // 0x100, 0x101, ...
  void callersOfDepth(int32_t depth) {
    frames_.resize(static_cast<size_t>(depth));
    for (int32_t i = depth - 1; i >= 0; --i) {
      const auto at = static_cast<size_t>(i);
      frames_[at].location = 0x100U + static_cast<uint32_t>(i);
      frames_[at].caller = i + 1 < depth ? &frames_[at + 1] : nullptr;
    }
    console_.callers = depth > 0 ? frames_.data() : nullptr;
  }

  // How many lines the output holds, each ended by CR LF.
  [[nodiscard]] int32_t lineCount() const {
    int32_t count = 0;
    for (size_t at = streams_.output.find("\r\n"); at != std::string::npos;
         at = streams_.output.find("\r\n", at + 2)) {
      ++count;
    }
    return count;
  }

  ScriptedStreams streams_;
  Console console_ = makeConsole(testing_support::byteStreamsOf(streams_));
  std::vector<CallFrame> frames_;
};

TEST_F(ErrorStopTest, NothingPendingIsNoStop) {
  callersOfDepth(1);
  RUN_UNTIL_EXIT(streams_, checkIo(console_, Location::kWriteYearPrompt));
  EXPECT_EQ(streams_.exitStatus, -1);
  EXPECT_EQ(streams_.output, "");
}

TEST_F(ErrorStopTest, PendingFailureBecomesTheReportAndTheExitStatus) {
  callersOfDepth(1);
  console_.pendingIoError = kInvalidNumber;
  RUN_UNTIL_EXIT(streams_, checkIo(console_, Location::kReadYear));
  EXPECT_EQ(streams_.exitStatus, 106);
  EXPECT_EQ(console_.exitCode, 106);
  EXPECT_EQ(console_.pendingIoError, 0);
  EXPECT_EQ(streams_.output,
            "Runtime error 106 at 0x00010002\r\n"
            "  0x00010002\r\n"
            "  0x00000100\r\n"
            "\r\n");
}

TEST_F(ErrorStopTest, LocationIsEightUpperCaseHexDigits) {
  callersOfDepth(0);
  RUN_UNTIL_EXIT(streams_, runtimeErrorStop(console_, 65535,
                                            static_cast<Location>(0xABCDEF01)));
  EXPECT_EQ(streams_.exitStatus, 65535);
  EXPECT_EQ(streams_.output,
            "Runtime error 65535 at 0xABCDEF01\r\n  0xABCDEF01\r\n\r\n");
}

TEST_F(ErrorStopTest, TraceStopsAfterTheNinthRoutineOnATerminal) {
  callersOfDepth(300);
  streams_.outputIsCharDevice = true;
  RUN_UNTIL_EXIT(streams_,
                 runtimeErrorStop(console_, 101, Location::kWriteYearPrompt));
  EXPECT_EQ(lineCount(), 2 + 9 + 1);
  EXPECT_NE(streams_.output.find("  0x00000108\r\n\r\n"), std::string::npos);
}

TEST_F(ErrorStopTest, TraceStopsAfterThe257thRoutineElsewhere) {
  callersOfDepth(300);
  RUN_UNTIL_EXIT(streams_,
                 runtimeErrorStop(console_, 101, Location::kWriteYearPrompt));
  EXPECT_EQ(lineCount(), 2 + 257 + 1);
  EXPECT_NE(streams_.output.find("  0x00000200\r\n\r\n"), std::string::npos);
}

TEST_F(ErrorStopTest, ShortTraceIsWrittenWhole) {
  callersOfDepth(5);
  streams_.outputIsCharDevice = true;
  RUN_UNTIL_EXIT(streams_,
                 runtimeErrorStop(console_, 101, Location::kWriteYearPrompt));
  EXPECT_EQ(lineCount(), 2 + 5 + 1);
}

TEST_F(ErrorStopTest, FailedReportWriteDropsTheRestButKeepsTheStatus) {
  callersOfDepth(1);
  streams_.failingWrite = 2;
  streams_.acceptedOfFailingWrite = 4;
  console_.pendingIoError = 5;
  RUN_UNTIL_EXIT(streams_, checkIo(console_, Location::kWaitForEnter));
  EXPECT_EQ(streams_.exitStatus, 5);
  EXPECT_EQ(streams_.output, "Runtime error 5 at 0x0001000D\r\n  0x");
  EXPECT_EQ(streams_.writeCalls, 2);
}

TEST(LocationTest, EachLocationHasItsOwnNumberAndName) {
  std::set<uint32_t> numbers;
  std::set<std::string_view> names;
  for (const LocationName& entry : kLocationNames) {
    const uint32_t number = locationNumber(entry.location);
    EXPECT_TRUE(numbers.insert(number).second) << std::hex << number;
    EXPECT_TRUE(names.insert(entry.statement).second) << entry.statement;
    // Routine 1 is the dialogue, 2 the start-up.
    EXPECT_TRUE(number >> 16U == 1U || number >> 16U == 2U)
        << std::hex << number;
  }
}

// The README's table of locations: its rows "| `0x00010002` | reading the
// year |", in order.
std::vector<std::pair<std::string, std::string>> readmeLocations() {
  std::ifstream file(std::string(FIRST_EASTER_TEST_DATA) + "/../../README.md");
  const std::regex row(R"(^\| `(0x[0-9A-F]{8})` \| (.*) \|$)");
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::string line; std::getline(file, line);) {
    std::smatch match;
    if (std::regex_match(line, match, row)) {
      rows.emplace_back(match[1], match[2]);
    }
  }
  return rows;
}

TEST(LocationTest, TheReadmeListsEveryLocationAsTheCodeNamesIt) {
  const auto rows = readmeLocations();
  ASSERT_EQ(rows.size(), std::size(kLocationNames));
  for (size_t i = 0; i < rows.size(); ++i) {
    const LocationName& entry = kLocationNames[i];
    char number[11];
    ASSERT_EQ(std::snprintf(number, sizeof number, "0x%08X",
                            locationNumber(entry.location)),
              10);
    EXPECT_EQ(rows[i].first, number);
    EXPECT_EQ(rows[i].second, entry.statement);
  }
}

}  // namespace
}  // namespace console
