// An in-memory stand-in for the console's byte streams: scripted reads,
// captured writes that can be cut short or refused, and an end of the
// process that jumps back to the test.
#ifndef TESTS_SCRIPTED_STREAMS_H_
#define TESTS_SCRIPTED_STREAMS_H_

#include <csetjmp>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/byte_streams.h"

namespace testing_support {

// What one system read gives: these bytes, or this error number.
struct ScriptedRead {
  std::string bytes;
  uint16_t error = 0;
};

struct ScriptedStreams {
  // Reads in order; a read longer than the reader's capacity leaves the rest
  // for the next. After the last one, every read is the end of input.
  std::vector<ScriptedRead> reads;
  size_t nextRead = 0;
  int32_t readCalls = 0;
  // The most bytes any read asked for.
  int32_t largestReadCapacity = 0;

  // Everything written and accepted.
  std::string output;
  int32_t writeCalls = 0;
  // The write (counted from 1) that falls short: it accepts only
  // `acceptedOfFailingWrite` bytes and reports `failingWriteError`. Every
  // later write fails outright with that error too, unless
  // `laterWritesSucceed`.
  int32_t failingWrite = 0;
  bool laterWritesSucceed = false;
  int32_t acceptedOfFailingWrite = 0;
  uint16_t failingWriteError = 0;

  bool outputIsCharDevice = false;

  // Where the end of the process jumps to, and the status it ended with.
  std::jmp_buf* exitJump = nullptr;
  int32_t exitStatus = -1;
};

// The stand-in's streams.
platform::ByteStreams byteStreamsOf(ScriptedStreams& streams);

// The bytes, one read per byte.
std::vector<ScriptedRead> readsOfSingleBytes(const std::string& bytes);

}  // namespace testing_support

// Runs `statement`, which may end the process through the stand-in; after
// this, `streams.exitStatus` holds the status or -1 if it returned.
#define RUN_UNTIL_EXIT(streams, statement) \
  do {                                     \
    std::jmp_buf exitJumpBuffer;           \
    (streams).exitJump = &exitJumpBuffer;  \
    if (setjmp(exitJumpBuffer) == 0) {     \
      statement;                           \
    }                                      \
    (streams).exitJump = nullptr;          \
  } while (false)

#endif  // TESTS_SCRIPTED_STREAMS_H_
