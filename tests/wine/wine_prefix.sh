#!/usr/bin/env bash
# Makes a Wine prefix for the tests once: booted, with the window's font
# mapped to the IPA P Gothic font that Debian ships (fonts-ipafont-gothic), as
# the Japanese font the window asks for is not part of Wine.
# Usage: wine_prefix.sh PREFIX. Safe to run from several tests at once.
set -euo pipefail
prefix=$1
[ -f "$prefix/.ml-ready" ] && exit 0
mkdir -p "$(dirname "$prefix")"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)

# One maker at a time; the others wait and then find the prefix ready.
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.ml-ready" ] && exit 0

export WINEPREFIX=$prefix WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or a browser, and asking would
# download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
env -u DISPLAY "$wine" wineboot --init >/dev/null 2>&1
reg_file=$(mktemp --suffix=.reg)
trap 'rm -f "$reg_file"' EXIT
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
  '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]' \
  '"ＭＳ Ｐゴシック"="IPAPGothic"' \
  '"MS PGothic"="IPAPGothic"' '' | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg_file"
"$wine" regedit /S "$(WINEPREFIX=$prefix "$wine" winepath -w "$reg_file" 2>/dev/null)" >/dev/null 2>&1
"$wineserver" -w
touch "$prefix/.ml-ready"
