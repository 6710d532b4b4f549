#!/usr/bin/env bash
# Installs what building and running the window needs (only what is missing),
# builds the window, and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh run

# The running set has no GoogleTest: without it the build is configured
# without the tests (./test.sh, which installs it, configures them back in).
tests=ON
dpkg-query -W -f='${Status}' libgtest-dev 2>/dev/null | grep -q 'install ok installed' || tests=OFF
cmake --preset default -DML_BUILD_TESTS=$tests
cmake --build --preset default -j "$(nproc)" --target muller-lyer
exec build/muller-lyer
