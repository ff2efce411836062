# What both Windows toolchains share: Debian's mingw-w64 for the processor
# named by mingw_triple, and what it builds (tests included) run under the
# wine loader named by mingw_wine.
set(CMAKE_SYSTEM_NAME Windows)
# The posix thread model: GoogleTest needs std::mutex.
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# FIRST_EASTER_WINDOWS_EMULATOR names another loader: tools/check gives
# tools/qemu-wine32 where the kernel runs no 32-bit code.
if(FIRST_EASTER_WINDOWS_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${FIRST_EASTER_WINDOWS_EMULATOR})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${mingw_wine})
endif()
# No DLLs beyond the system's: the C++ and GCC runtimes go into the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
