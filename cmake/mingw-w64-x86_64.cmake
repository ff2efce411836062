# The same sources as a 64-bit Windows console program, to test the Windows
# code on machines that run no 32-bit code. /usr/bin/wine always tries the
# 32-bit loader first, so the 64-bit one is named directly.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_triple x86_64-w64-mingw32)
set(mingw_wine /usr/lib/wine/wine64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
