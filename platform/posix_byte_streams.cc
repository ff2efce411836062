#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>

#include "platform/byte_streams.h"

namespace platform {
namespace {

TransferResult readInput(void* /*context*/, uint8_t* buffer, int32_t capacity) {
  for (;;) {
    const ssize_t got =
        ::read(STDIN_FILENO, buffer, static_cast<size_t>(capacity));
    if (got >= 0) {
      return {static_cast<int32_t>(got), 0};
    }
    if (errno != EINTR) {
      return {0, static_cast<uint16_t>(errno)};
    }
  }
}

TransferResult writeOutput(void* /*context*/, const char* bytes,
                           int32_t count) {
  for (;;) {
    const ssize_t put =
        ::write(STDOUT_FILENO, bytes, static_cast<size_t>(count));
    if (put >= 0) {
      return {static_cast<int32_t>(put), 0};
    }
    if (errno != EINTR) {
      return {0, static_cast<uint16_t>(errno)};
    }
  }
}

bool outputIsCharDevice(void* /*context*/) {
  struct stat status {};
  return ::fstat(STDOUT_FILENO, &status) == 0 && S_ISCHR(status.st_mode);
}

[[noreturn]] void exitProcess(void* /*context*/, uint16_t status) {
  ::_exit(status);
}

}  // namespace

ByteStreams systemByteStreams() {
  // Without this a write to a pipe whose reader has gone kills the process
  // by SIGPIPE before the failed write can be reported.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  return ByteStreams{readInput, writeOutput, outputIsCharDevice, exitProcess,
                     nullptr};
}

}  // namespace platform
