// The built program as a separate process: bytes on standard input, every
// byte of standard output and the exit status checked. The command that
// starts the program is this test's own arguments (after GoogleTest's): the
// program, or a launcher and the program ("wine first-easter.exe"), so that
// the same cases run against the Windows build. They arrive as a real
// argument list, so paths may hold spaces.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fixtures.h"

namespace {

enum class Input { kBytes, kDirectory, kClosed };
enum class Output { kPipe, kDeviceFull, kClosed, kPipeWithoutReader };

struct Outcome {
  std::string output;
  bool exited = false;
  int status = -1;  // the exit status, or the signal that ended it
};

// The command that starts the program, from main's arguments.
std::vector<std::string>& programCommand() {
  static std::vector<std::string> words;
  return words;
}

void closeIfOpen(int& fd) {
  if (fd >= 0) {
    close(fd);
    fd = -1;
  }
}

// Runs the program once over the given input and output.
Outcome runProgram(const std::string& bytes, Input input = Input::kBytes,
                   Output output = Output::kPipe) {
  const std::vector<std::string>& words = programCommand();
  if (words.empty()) {
    ADD_FAILURE() << "no program to run: pass its command as arguments";
    return {};
  }
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  std::transform(
      words.begin(), words.end(), std::back_inserter(argv),
      [](const std::string& word) { return const_cast<char*>(word.c_str()); });
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int inputPipe[2] = {-1, -1};
  int outputPipe[2] = {-1, -1};
  int inputFd = -1;
  int outputFd = -1;
  switch (input) {
    case Input::kBytes:
      EXPECT_EQ(pipe(inputPipe), 0);
      posix_spawn_file_actions_adddup2(&actions, inputPipe[0], 0);
      posix_spawn_file_actions_addclose(&actions, inputPipe[1]);
      break;
    case Input::kDirectory:
      inputFd = open(FIRST_EASTER_TEST_DATA, O_RDONLY | O_DIRECTORY);
      EXPECT_GE(inputFd, 0);
      posix_spawn_file_actions_adddup2(&actions, inputFd, 0);
      break;
    case Input::kClosed:
      posix_spawn_file_actions_addclose(&actions, 0);
      break;
  }
  switch (output) {
    case Output::kPipe:
    case Output::kPipeWithoutReader:
      EXPECT_EQ(pipe(outputPipe), 0);
      posix_spawn_file_actions_adddup2(&actions, outputPipe[1], 1);
      posix_spawn_file_actions_addclose(&actions, outputPipe[0]);
      break;
    case Output::kDeviceFull:
      outputFd = open("/dev/full", O_WRONLY);
      EXPECT_GE(outputFd, 0);
      posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
      break;
    case Output::kClosed:
      posix_spawn_file_actions_addclose(&actions, 1);
      break;
  }
  if (output == Output::kPipeWithoutReader) {
    closeIfOpen(outputPipe[0]);
  }
  // The program must meet SIGPIPE in its default state, as from a shell.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  pid_t child = -1;
  const int spawned = posix_spawnp(&child, argv[0], &actions, &attributes,
                                   argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  EXPECT_EQ(spawned, 0) << words[0];
  closeIfOpen(inputPipe[0]);
  closeIfOpen(outputPipe[1]);
  closeIfOpen(inputFd);
  closeIfOpen(outputFd);

  // The test ignores SIGPIPE: a program that stops reading early only
  // makes this write fail.
  if (inputPipe[1] >= 0) {
    size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t put =
          write(inputPipe[1], bytes.data() + written, bytes.size() - written);
      if (put < 0) {
        break;
      }
      written += static_cast<size_t>(put);
    }
    closeIfOpen(inputPipe[1]);
  }
  Outcome outcome;
  if (outputPipe[0] >= 0) {
    char buffer[4096];
    for (;;) {
      const ssize_t got = read(outputPipe[0], buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) {
        continue;
      }
      if (got <= 0) {
        break;
      }
      outcome.output.append(buffer, static_cast<size_t>(got));
    }
    closeIfOpen(outputPipe[0]);
  }
  int waitStatus = 0;
  while (waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
  }
  outcome.exited = WIFEXITED(waitStatus);
  outcome.status =
      outcome.exited ? WEXITSTATUS(waitStatus) : WTERMSIG(waitStatus);
  return outcome;
}

constexpr const char* kPrompt = "First time Easter dates after which year? ";

// The report for an error number, '#' standing for each location digit.
std::string reportPattern(int number) {
  return std::string(kPrompt) + "Runtime error " + std::to_string(number) +
         " at 0x########\r\n  0x########\r\n  0x########\r\n\r\n";
}

// Whether text matches pattern, where each '#' in the pattern stands for an
// upper-case hexadecimal digit; and the report's first two locations agree.
::testing::AssertionResult matchesReport(const std::string& text,
                                         const std::string& pattern) {
  if (text.size() != pattern.size()) {
    return ::testing::AssertionFailure() << "output \"" << text << "\"";
  }
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    const bool hex = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F');
    if (pattern[i] == '#' ? !hex : ch != pattern[i]) {
      return ::testing::AssertionFailure()
             << "output \"" << text << "\" differs at " << i;
    }
  }
  const size_t first = text.find(" at 0x") + 6;
  const size_t second = text.find("\r\n  0x") + 6;
  if (text.compare(first, 8, text, second, 8) != 0) {
    return ::testing::AssertionFailure() << "locations differ: " << text;
  }
  return ::testing::AssertionSuccess();
}

using EndToEndTest = ::testing::Test;

struct TranscriptCase {
  const char* name;
  std::string input;
};

TEST_F(EndToEndTest, TableAfter2000ByteForByte) {
  const std::string expected = testing_support::fixture("start_year_2000.txt");
  ASSERT_FALSE(expected.empty());
  const TranscriptCase cases[] = {
      {"Enter twice, CR LF", "2000\r\n\r\n"},
      {"Enter twice, LF", "2000\n\n"},
      {"input ends after the year", "2000"},
      {"input ends after the year's line", "2000\n"},
      {"blanks and further words", "  2000 and further words\n\n"},
      {"blank lines first", "\n\r\n   \n\t\n2000\n\n"},
      {"plus sign", "+2000\n\n"},
      {"hexadecimal", "$7D0\n\n"},
      {"binary", "%11111010000\n\n"},
  };
  for (const TranscriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = runProgram(c.input);
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, expected);
  }
}

TEST_F(EndToEndTest, SevenDigitYearsRunTogether) {
  const Outcome outcome = runProgram("5835142\n\n");
  EXPECT_EQ(outcome.status, 0);
  // Header, then day 1: three characters and twelve seven-digit years.
  const size_t dayOne = outcome.output.find("\r\n") + 2;
  const size_t dayOneEnd = outcome.output.find("\r\n", dayOne);
  ASSERT_NE(dayOneEnd, std::string::npos);
  const std::string dayOneLine =
      outcome.output.substr(dayOne, dayOneEnd - dayOne);
  EXPECT_EQ(dayOneLine.size(), 3U + 12U * 7U) << dayOneLine;
  EXPECT_EQ(dayOneLine.find(' ', 3), std::string::npos) << dayOneLine;
}

struct ReportCase {
  const char* name;
  std::string input;
  int number;
};

TEST_F(EndToEndTest, BadYearsAreReported) {
  const ReportCase cases[] = {
      {"letters after the number", "2000abc\n", 106},
      {"letters", "abc\n", 106},
      {"lone dollar", "$\n", 106},
      {"binary digit 2", "%2\n", 106},
      {"past the largest number", "2147483648\n", 106},
      {"300-byte token", std::string(300, '1') + "\n", 106},
      {"empty input", "", 106},
      {"only blanks", "  \n\n\t\r\n", 106},
      {"most negative number", "-2147483648\n", 201},
      {"below the sound range", "-46729\n", 201},
      {"above the sound range", "5835143\n", 201},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = runProgram(c.input);
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, c.number);
    EXPECT_TRUE(matchesReport(outcome.output, reportPattern(c.number)));
  }
}

TEST_F(EndToEndTest, BoundsOfTheSoundRangePrintATable) {
  for (const char* year : {"-46728\n", "5835142\n"}) {
    SCOPED_TRACE(year);
    const Outcome outcome = runProgram(year);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output.substr(outcome.output.size() - 22),
              "Press \"Enter\" to exit!");
  }
}

TEST_F(EndToEndTest, OutputToAFullDeviceIs101) {
  const Outcome outcome =
      runProgram("2000\n", Input::kBytes, Output::kDeviceFull);
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.status, 101);
}

TEST_F(EndToEndTest, ClosedOutputIs101) {
  const Outcome outcome = runProgram("2000\n", Input::kBytes, Output::kClosed);
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.status, 101);
}

TEST_F(EndToEndTest, OutputPipeWithoutReaderIs101NotSigpipe) {
  const Outcome outcome =
      runProgram("2000\n", Input::kBytes, Output::kPipeWithoutReader);
  EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.status;
  EXPECT_EQ(outcome.status, 101);
}

TEST_F(EndToEndTest, DirectoryAsInputIs106) {
  const Outcome outcome = runProgram("", Input::kDirectory);
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.status, 106);
  EXPECT_TRUE(matchesReport(outcome.output, reportPattern(106)));
}

TEST_F(EndToEndTest, ClosedInputIs106) {
  const Outcome outcome = runProgram("", Input::kClosed);
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.status, 106);
  EXPECT_TRUE(matchesReport(outcome.output, reportPattern(106)));
}

}  // namespace

int main(int argc, char** argv) {
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  ::testing::InitGoogleTest(&argc, argv);
  programCommand().assign(argv + 1, argv + argc);
  return RUN_ALL_TESTS();
}
