#include "tests/scripted_streams.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/byte_streams.h"

namespace testing_support {
namespace {

ScriptedStreams& streamsOf(void* context) {
  return *static_cast<ScriptedStreams*>(context);
}

platform::TransferResult scriptedRead(void* context, uint8_t* buffer,
                                      int32_t capacity) {
  ScriptedStreams& s = streamsOf(context);
  ++s.readCalls;
  s.largestReadCapacity = std::max(s.largestReadCapacity, capacity);
  if (s.nextRead == s.reads.size()) {
    return {0, 0};
  }
  ScriptedRead& next = s.reads[s.nextRead];
  if (next.error != 0) {
    ++s.nextRead;
    return {0, next.error};
  }
  const size_t count =
      std::min(next.bytes.size(), static_cast<size_t>(capacity));
  std::copy_n(next.bytes.data(), count, buffer);
  next.bytes.erase(0, count);
  if (next.bytes.empty()) {
    ++s.nextRead;
  }
  return {static_cast<int32_t>(count), 0};
}

platform::TransferResult scriptedWrite(void* context, const char* bytes,
                                       int32_t count) {
  ScriptedStreams& s = streamsOf(context);
  ++s.writeCalls;
  const bool fails = s.failingWrite != 0 &&
                     (s.laterWritesSucceed ? s.writeCalls == s.failingWrite
                                           : s.writeCalls >= s.failingWrite);
  if (fails) {
    const int32_t accepted = s.writeCalls == s.failingWrite
                                 ? std::min(s.acceptedOfFailingWrite, count)
                                 : 0;
    s.output.append(bytes, static_cast<size_t>(accepted));
    return {accepted, s.failingWriteError};
  }
  s.output.append(bytes, static_cast<size_t>(count));
  return {count, 0};
}

bool scriptedIsCharDevice(void* context) {
  return streamsOf(context).outputIsCharDevice;
}

void scriptedExit(void* context, uint16_t status) {
  ScriptedStreams& s = streamsOf(context);
  s.exitStatus = status;
  if (s.exitJump == nullptr) {
    std::abort();  // the process would end: run the code in RUN_UNTIL_EXIT
  }
  std::longjmp(*s.exitJump, 1);
}

}  // namespace

platform::ByteStreams byteStreamsOf(ScriptedStreams& streams) {
  return platform::ByteStreams{scriptedRead, scriptedWrite,
                               scriptedIsCharDevice, scriptedExit, &streams};
}

std::vector<ScriptedRead> readsOfSingleBytes(const std::string& bytes) {
  std::vector<ScriptedRead> reads(bytes.size());
  std::transform(bytes.begin(), bytes.end(), reads.begin(),
                 [](char byte) { return ScriptedRead{std::string(1, byte)}; });
  return reads;
}

}  // namespace testing_support
