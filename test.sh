#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite twice: once as
# shipped, once under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The Windows build, cross-compiled with MinGW-w64: its unit tests and its
# end-to-end tests run under Wine, the latter comparing its pixels and files
# with the Linux build's render_stimulus from the build above. The code is
# that of the shipped build; its debug information, a quarter of the compile
# time, is left out.
cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  -DML_BUILD_BENCHMARKS=OFF \
  -DML_HOST_RENDER_STIMULUS="$PWD/build/tests/e2e/render_stimulus"
cmake --build build-win -j "$jobs"
ctest --test-dir build-win --output-on-failure -j "$jobs"

# Every sanitizer report aborts the test that triggered it. The end-to-end
# tests drive the shipped program and run in the first pass only.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DML_SANITIZE=ON -DML_BUILD_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS="abort_on_error=1:detect_leaks=1" \
LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE e2e

echo "All tests passed (plain, Windows under Wine, and sanitized)."
