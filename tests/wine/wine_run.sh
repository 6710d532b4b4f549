#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix: the emulator through
# which the cross build's tests run.
# Usage: wine_run.sh [--own-display] [--face FACE] PREFIX PROGRAM [ARGS...]
# The prefix is made on first use (see wine_prefix.sh), so a test started on
# its own works as well as one run by the whole suite. --own-display first
# waits until the prefix's earlier programs have ended: programs of one prefix
# share Wine's desktop, which lives on the X display of the program that
# started it, and this one's windows must open on ours. --face names the one
# Japanese face the prefix has (see wine_prefix.sh).
set -euo pipefail
own_display=
face=()
while :; do
  case $1 in
  --own-display) own_display=1 ;;
  --face)
    face=("$2")
    shift
    ;;
  *) break ;;
  esac
  shift
done
prefix=$1
shift
here=$(dirname "$0")
"$here/wine_prefix.sh" "$prefix" "${face[@]}"
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all}
if [ -n "$own_display" ]; then
  "$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)" -w
fi
# The 64-bit loader directly: Debian's "wine" wrapper asks for 32-bit Wine,
# which a 64-bit program does not need.
exec "$(command -v wine64 || echo /usr/lib/wine/wine64)" "$@"
