#!/usr/bin/env bash
# Installs what is missing, builds, and runs the test stages named, or with no
# name all of them in this order: as shipped (default), the web page (web),
# the Windows build under Wine (windows), the arm64 build under qemu-user
# (arm64), and last under AddressSanitizer + UndefinedBehaviorSanitizer (asan).
#
# Usage: ./test.sh [STAGE…]    e.g. ./test.sh default asan
set -euo pipefail
cd "$(dirname "$0")"

all_stages=(default web windows arm64 asan)
usage() {
  echo "usage: $0 [STAGE…]   stages: ${all_stages[*]} (none named: all, in that order)" >&2
  exit 2
}
# Every name is checked before anything is installed or built.
for stage in "$@"; do
  [[ " ${all_stages[*]} " == *" $stage "* ]] || { echo "unknown stage: $stage" >&2; usage; }
done
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=("${all_stages[@]}")

tools/install-deps.sh test

jobs=$(nproc)

# With a compiler cache, every stage and every later run reuses the objects
# already compiled with the same flags (the Windows and sanitized stages
# share the core's sources with the first). The web stage's compiler is left
# without it.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# The cross builds' tests compare with programs of the default build, the
# host build (cmake/HostBuild.cmake): before each, those programs are built
# there, which costs nothing once the default stage has run.
host_tools() {
  cmake --preset default "${launcher[@]}"
  cmake --build --preset default -j "$jobs" --target ml_host_tools
}

# The configurations are the presets in CMakePresets.json.
stage_default() {
  cmake --preset default "${launcher[@]}"
  cmake --build --preset default -j "$jobs"
  ctest --preset default -j "$jobs"
}

# The web page, compiled to WebAssembly: the toolkit-free tests under Node.js,
# then the page in headless Chromium, its pixels and files compared with the
# host build's renderer.
stage_web() {
  host_tools
  cmake --preset web
  cmake --build --preset web -j "$jobs"
  ctest --preset web -j "$jobs"
}

# The Windows build, cross-compiled with MinGW-w64: its unit tests and its
# end-to-end tests run under Wine, the latter comparing its pixels and files
# with the host build's replay_window and renderer. The code is that of the
# shipped build; its debug information, a quarter of the compile time, is
# left out.
stage_windows() {
  host_tools
  cmake --preset windows "${launcher[@]}"
  cmake --build --preset windows -j "$jobs"
  ctest --preset windows -j "$jobs"
}

# The arm64 build, cross-compiled: the core, the form layer and the renderer
# with their tests, run under qemu-user; its renderer must write the same
# files, byte for byte, as the host build's.
stage_arm64() {
  host_tools
  cmake --preset arm64 "${launcher[@]}"
  cmake --build --preset arm64 -j "$jobs"
  ctest --preset arm64 -j "$jobs"
}

# Every sanitizer report aborts the test that triggered it. The end-to-end
# tests drive the shipped program and run in the default stage only, and
# the programs only they start are not built here.
# (The asan test preset sets the sanitizers' options and leaves out e2e.)
# Its code is compiled at -O1, as the sanitizers' own documentation advises,
# with line tables only (-g1), all a report's stack needs to name file and
# line: -O2 with full debug information made this stage, the slowest to
# compile, take about three quarters more compile time for the same checks.
stage_asan() {
  cmake --preset asan "${launcher[@]}"
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"
}

# In the order of all_stages, however they were named, each once; each
# stage's time (its installs not included) printed at its end, and all of
# them again at the end.
ran=()
stage_times=()
for stage in "${all_stages[@]}"; do
  if [[ " ${stages[*]} " == *" $stage "* ]]; then
    started=$SECONDS
    "stage_$stage"
    took=$((SECONDS - started))
    stage_times+=("$stage $((took / 60))m$((took % 60))s")
    echo "Stage $stage took $((took / 60)) min $((took % 60)) s."
    ran+=("$stage")
  fi
done

echo "All tests passed (${ran[*]})."
echo "Times: ${stage_times[*]}; $((SECONDS / 60)) min $((SECONDS % 60)) s in all, installs included."
