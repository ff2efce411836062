#include "console/error_stop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/text_io.h"
#include "tests/scripted_streams.h"

namespace console {
namespace {

using testing_support::ScriptedStreams;

static_assert(codeLocation(SourceFile::kDialogue, 42) == 0x0001002AU);
static_assert(codeLocation(SourceFile::kMain, 7) == 0x00020007U);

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
  RUN_UNTIL_EXIT(streams_, checkIo(console_, 0x10001));
  EXPECT_EQ(streams_.exitStatus, -1);
  EXPECT_EQ(streams_.output, "");
}

TEST_F(ErrorStopTest, PendingFailureBecomesTheReportAndTheExitStatus) {
  callersOfDepth(1);
  console_.pendingIoError = kInvalidNumber;
  RUN_UNTIL_EXIT(streams_, checkIo(console_, 0x0001002A));
  EXPECT_EQ(streams_.exitStatus, 106);
  EXPECT_EQ(console_.exitCode, 106);
  EXPECT_EQ(console_.pendingIoError, 0);
  EXPECT_EQ(streams_.output,
            "Runtime error 106 at 0x0001002A\r\n"
            "  0x0001002A\r\n"
            "  0x00000100\r\n"
            "\r\n");
}

TEST_F(ErrorStopTest, LocationIsEightUpperCaseHexDigits) {
  callersOfDepth(0);
  RUN_UNTIL_EXIT(streams_, runtimeErrorStop(console_, 65535, 0xABCDEF01));
  EXPECT_EQ(streams_.exitStatus, 65535);
  EXPECT_EQ(streams_.output,
            "Runtime error 65535 at 0xABCDEF01\r\n  0xABCDEF01\r\n\r\n");
}

TEST_F(ErrorStopTest, TraceStopsAfterTheNinthRoutineOnATerminal) {
  callersOfDepth(300);
  streams_.outputIsCharDevice = true;
  RUN_UNTIL_EXIT(streams_, runtimeErrorStop(console_, 101, 1));
  EXPECT_EQ(lineCount(), 2 + 9 + 1);
  EXPECT_NE(streams_.output.find("  0x00000108\r\n\r\n"), std::string::npos);
}

TEST_F(ErrorStopTest, TraceStopsAfterThe257thRoutineElsewhere) {
  callersOfDepth(300);
  RUN_UNTIL_EXIT(streams_, runtimeErrorStop(console_, 101, 1));
  EXPECT_EQ(lineCount(), 2 + 257 + 1);
  EXPECT_NE(streams_.output.find("  0x00000200\r\n\r\n"), std::string::npos);
}

TEST_F(ErrorStopTest, ShortTraceIsWrittenWhole) {
  callersOfDepth(5);
  streams_.outputIsCharDevice = true;
  RUN_UNTIL_EXIT(streams_, runtimeErrorStop(console_, 101, 1));
  EXPECT_EQ(lineCount(), 2 + 5 + 1);
}

TEST_F(ErrorStopTest, FailedReportWriteDropsTheRestButKeepsTheStatus) {
  callersOfDepth(1);
  streams_.failingWrite = 2;
  streams_.acceptedOfFailingWrite = 4;
  console_.pendingIoError = 5;
  RUN_UNTIL_EXIT(streams_, checkIo(console_, 0x10));
  EXPECT_EQ(streams_.exitStatus, 5);
  EXPECT_EQ(streams_.output, "Runtime error 5 at 0x00000010\r\n  0x");
  EXPECT_EQ(streams_.writeCalls, 2);
}

}  // namespace
}  // namespace console
