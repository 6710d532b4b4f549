# Cross-builds the toolkit-free core, the form layer and muller-lyer-render for
# 64-bit ARM Linux (Raspberry Pi OS, arm64 lab PCs) on Debian with
# g++-aarch64-linux-gnu, and runs their tests under qemu-user. Use with:
#   cmake --preset arm64
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(ML_ARM64_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${ML_ARM64_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ML_ARM64_TRIPLE}-g++)

# The C and C++ run-times come with the cross compiler (/usr/aarch64-linux-gnu);
# the renderer needs no other library (its PNG writer is compiled into it).
set(CMAKE_FIND_ROOT_PATH /usr/${ML_ARM64_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Statically linked, the programs need no arm64 loader set-up to run: the
# renderer is one file to copy onto the machine, and qemu runs the tests as
# they are.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${ML_ARM64_TRIPLE})
