#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>

#include "platform/byte_streams.h"

namespace platform {
namespace {

// Makes a system call that transfers bytes, again if a signal interrupted it.
template <typename Call>
TransferResult transfer(Call call) {
  for (;;) {
    const ssize_t done = call();
    if (done >= 0) {
      return {static_cast<int32_t>(done), 0};
    }
    if (errno != EINTR) {
      return {0, static_cast<uint16_t>(errno)};
    }
  }
}

TransferResult readInput(void* /*context*/, uint8_t* buffer, int32_t capacity) {
  return transfer([buffer, capacity] {
    return ::read(STDIN_FILENO, buffer, static_cast<size_t>(capacity));
  });
}

TransferResult writeOutput(void* /*context*/, const char* bytes,
                           int32_t count) {
  return transfer([bytes, count] {
    return ::write(STDOUT_FILENO, bytes, static_cast<size_t>(count));
  });
}

bool outputIsCharDevice(void* /*context*/) {
  struct stat status {};
  return ::fstat(STDOUT_FILENO, &status) == 0 && S_ISCHR(status.st_mode);
}

[[noreturn]] void exitProcess(void* /*context*/, uint16_t status) {
  ::_exit(status);
}

}  // namespace

void reportWritesToClosedPipes() {
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
}

ByteStreams systemByteStreams() {
  return ByteStreams{readInput, writeOutput, outputIsCharDevice, exitProcess,
                     nullptr};
}

}  // namespace platform
