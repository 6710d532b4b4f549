#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite: as shipped, the
# web page, the Windows build under Wine, the arm64 build under qemu-user, and
# last under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh

jobs=$(nproc)

# With a compiler cache, every stage and every later run reuses the objects
# already compiled with the same flags (the Windows and sanitized stages
# share the core's sources with the first). The web stage's compiler is left
# without it.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# The configurations are the presets in CMakePresets.json.
cmake --preset default "${launcher[@]}"
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

# The web page, compiled to WebAssembly: the toolkit-free tests under Node.js,
# then the page in headless Chromium, its pixels and files compared with the
# renderer from the build above.
cmake --preset web
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"

# The Windows build, cross-compiled with MinGW-w64: its unit tests and its
# end-to-end tests run under Wine, the latter comparing its pixels and files
# with the Linux build's replay_window from the build above. The code is
# that of the shipped build; its debug information, a quarter of the compile
# time, is left out.
cmake --preset windows "${launcher[@]}"
cmake --build --preset windows -j "$jobs"
ctest --preset windows -j "$jobs"

# The arm64 build, cross-compiled: the core, the form layer and the renderer
# with their tests, run under qemu-user; its renderer must write the same
# files, byte for byte, as the renderer of the first build.
cmake --preset arm64 "${launcher[@]}"
cmake --build --preset arm64 -j "$jobs"
ctest --preset arm64 -j "$jobs"

# Every sanitizer report aborts the test that triggered it. The end-to-end
# tests drive the shipped program and run in the first pass only.
# (The asan test preset sets the sanitizers' options and leaves out e2e.)
cmake --preset asan "${launcher[@]}"
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "All tests passed (plain, web, Windows under Wine, arm64 under qemu, and sanitized)."
