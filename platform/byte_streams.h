// The console's byte streams: the one interface through which the program
// touches the operating system. The build picks the POSIX or the Win32
// implementation of systemByteStreams(); tests pass stand-ins of their own.
#ifndef PLATFORM_BYTE_STREAMS_H_
#define PLATFORM_BYTE_STREAMS_H_

#include <cstdint>

namespace platform {

// What one system read or write did: a byte count, or an error number (0 when
// the call succeeded). A read of 0 bytes with no error is the end of input.
struct TransferResult {
  int32_t bytes;
  uint16_t error;
};

// Standard input, standard output and the end of the process. `context` is
// handed back to every function unchanged.
struct ByteStreams {
  // One read of up to `capacity` bytes from standard input.
  TransferResult (*read)(void* context, uint8_t* buffer, int32_t capacity);
  // One write of `count` bytes to standard output.
  TransferResult (*write)(void* context, const char* bytes, int32_t count);
  // Whether standard output is a character device (a terminal).
  bool (*outputIsCharDevice)(void* context);
  // Ends the process with an exit status; must never return.
  void (*exitProcess)(void* context, uint16_t status);
  void* context;
};

// Makes a write to a pipe whose reader has gone fail with an error, which the
// program reports, instead of ending the process by a signal (SIGPIPE on
// POSIX; Windows sends none). Called once, at start-up.
void reportWritesToClosedPipes();

// The streams of this process.
ByteStreams systemByteStreams();

}  // namespace platform

#endif  // PLATFORM_BYTE_STREAMS_H_
