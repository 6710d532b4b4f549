# Cross-builds the Windows program (64-bit) on Debian with MinGW-w64, the
# variant with POSIX threads, which the C++ standard library's threads and
# mutexes need. Use with:
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ML_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ML_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ML_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ML_MINGW_TRIPLE}-windres)

# Look for libraries and headers only in the MinGW tree, programs on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ML_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program links the C++ run-time, libgcc and winpthread in, so that an
# .exe needs nothing but the DLLs that Windows itself ships.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
