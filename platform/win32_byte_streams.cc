#include <windows.h>

#include <cstdint>

#include "platform/byte_streams.h"
#include "platform/read_error_number.h"

namespace platform {
namespace {

static_assert(kWindowsBrokenPipe == ERROR_BROKEN_PIPE);

struct StandardHandles {
  HANDLE input;
  HANDLE output;
};

StandardHandles& handlesOf(void* context) {
  return *static_cast<StandardHandles*>(context);
}

TransferResult readInput(void* context, uint8_t* buffer, int32_t capacity) {
  DWORD got = 0;
  if (ReadFile(handlesOf(context).input, buffer, static_cast<DWORD>(capacity),
               &got, nullptr) != 0) {
    return {static_cast<int32_t>(got), 0};
  }
  return readResultOfWindowsError(GetLastError());
}

TransferResult writeOutput(void* context, const char* bytes, int32_t count) {
  DWORD put = 0;
  if (WriteFile(handlesOf(context).output, bytes, static_cast<DWORD>(count),
                &put, nullptr) != 0) {
    return {static_cast<int32_t>(put), 0};
  }
  // Any number but 0 will do: the text operations record a failed write as
  // 101 whatever the system says.
  return {static_cast<int32_t>(put),
          readErrorNumberOfWindowsError(GetLastError())};
}

bool outputIsCharDevice(void* context) {
  return GetFileType(handlesOf(context).output) == FILE_TYPE_CHAR;
}

void exitProcess(void* /*context*/, uint16_t status) { ExitProcess(status); }

StandardHandles handles;

}  // namespace

void reportWritesToClosedPipes() {
  // WriteFile to a closed pipe fails with ERROR_NO_DATA; no signal to stop.
}

ByteStreams systemByteStreams() {
  handles = {GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE)};
  return ByteStreams{readInput, writeOutput, outputIsCharDevice, exitProcess,
                     &handles};
}

}  // namespace platform
