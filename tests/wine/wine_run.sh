#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix: the emulator through
# which the cross build's tests run. Usage: wine_run.sh PREFIX PROGRAM [ARGS...]
# The prefix is made on first use (see wine_prefix.sh), so a test started on
# its own works as well as one run by the whole suite.
set -euo pipefail
prefix=$1
shift
here=$(dirname "$0")
"$here/wine_prefix.sh" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all}
# The 64-bit loader directly: Debian's "wine" wrapper asks for 32-bit Wine,
# which a 64-bit program does not need.
exec "$(command -v wine64 || echo /usr/lib/wine/wine64)" "$@"
