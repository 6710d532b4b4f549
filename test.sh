#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite twice: once as
# shipped, once under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh

jobs=$(nproc)

# The configurations are the presets in CMakePresets.json.
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

# Every sanitizer report aborts the test that triggered it. The end-to-end
# tests drive the shipped program and run in the first pass only.
# (The asan test preset sets the sanitizers' options and leaves out e2e.)
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "All tests passed (plain and sanitized)."
