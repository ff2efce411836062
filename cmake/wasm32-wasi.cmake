# WebAssembly for the page: Debian's clang 14 for wasm32-wasi, with wasi-libc
# and the wasm32 libc++ (packages lld-14, wasi-libc, libc++-14-dev-wasm32,
# libc++abi-14-dev-wasm32). No start files and no entry: the module is a
# library of exported functions that imports nothing.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# The module's bytes travel inside the page, so it is built for size: -Oz
# with link-time optimisation, and bulk memory instructions (memory.copy,
# memory.fill) in place of the C library's memcpy and memset. Each took
# kilobytes off without slowing the walk (-Oz some 900 bytes off -Os).
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti -mbulk-memory -flto")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "Flags of the web build")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-nostartfiles -Wl,--no-entry -Wl,--gc-sections -Wl,--strip-all")
