# Cross-builds the toolkit-free core, the form layer and muller-lyer-render for
# 64-bit ARM Linux (Raspberry Pi OS, arm64 lab PCs) on Debian with
# g++-aarch64-linux-gnu, and runs their tests under qemu-user. Use with:
#   cmake --preset arm64
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(ML_ARM64_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${ML_ARM64_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ML_ARM64_TRIPLE}-g++)

# The C and C++ run-times come with the cross compiler (/usr/aarch64-linux-gnu).
# libpng and zlib are Debian's own arm64 packages, installed beside the host's
# through multiarch (tools/install-deps.sh): the libraries in
# /usr/lib/aarch64-linux-gnu, the headers shared with the host. They are named
# file by file so that no host folder comes onto the cross compiler's path:
# /usr/include also holds the host's C headers. Neither png.h nor our code
# includes zlib.h, so zlib needs no header folder of its own and borrows
# libpng's.
set(CMAKE_FIND_ROOT_PATH /usr/${ML_ARM64_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ML_ARM64_MULTIARCH_LIBS /usr/lib/${ML_ARM64_TRIPLE})
set(PNG_PNG_INCLUDE_DIR /usr/include/libpng16 CACHE PATH "libpng's headers (shared by every architecture)")
set(PNG_LIBRARY ${ML_ARM64_MULTIARCH_LIBS}/libpng16.a CACHE FILEPATH "arm64 libpng")
set(ZLIB_INCLUDE_DIR /usr/include/libpng16 CACHE PATH "no zlib header is included")
set(ZLIB_LIBRARY ${ML_ARM64_MULTIARCH_LIBS}/libz.a CACHE FILEPATH "arm64 zlib")

# Statically linked, the programs need no arm64 loader set-up to run: the
# renderer is one file to copy onto the machine, and qemu runs the tests as
# they are.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${ML_ARM64_TRIPLE})
