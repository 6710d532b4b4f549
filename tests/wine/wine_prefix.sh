#!/usr/bin/env bash
# Makes a Wine prefix for the tests once: booted, with one Japanese UI face
# installed under its Windows name as the IPA P Gothic font that Debian ships
# (fonts-ipafont-gothic), as no such face is part of Wine.
# Usage: wine_prefix.sh PREFIX [FACE]. FACE is the name installed, by default
# the window's own "ＭＳ Ｐゴシック"; a prefix with only "Meiryo UI", say,
# is a Windows without the Japanese supplemental fonts. Without FACE any
# prepared prefix serves. Safe to run from several tests at once.
set -euo pipefail
prefix=$1
face=${2:-}
ready=$prefix/.ml-face
is_ready() { [ -f "$ready" ] && { [ -z "$face" ] || [ "$(cat "$ready")" = "$face" ]; }; }
is_ready && exit 0
mkdir -p "$(dirname "$prefix")"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)

# One maker at a time; the others wait and then find the prefix ready.
exec 9>"$prefix.lock"
flock 9
is_ready && exit 0
face=${face:-ＭＳ Ｐゴシック}

export WINEPREFIX=$prefix WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or a browser, and asking would
# download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$prefix/drive_c" ] || env -u DISPLAY "$wine" wineboot --init >/dev/null 2>&1
reg_file=$(mktemp --suffix=.reg)
trap 'rm -f "$reg_file"' EXIT
# A replacement is a family of its own, listed by EnumFontFamiliesExW as
# installed; the Latin name of the window's face goes with it.
entries=("\"$face\"=\"IPAPGothic\"")
[ "$face" = 'ＭＳ Ｐゴシック' ] && entries+=('"MS PGothic"="IPAPGothic"')
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
  '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]' \
  '"ＭＳ Ｐゴシック"=-' '"MS PGothic"=-' '' \
  '[-HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' '' \
  '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' "${entries[@]}" '' |
  iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg_file"
"$wine" regedit /S "$(WINEPREFIX=$prefix "$wine" winepath -w "$reg_file" 2>/dev/null)" >/dev/null 2>&1
"$wineserver" -w
printf '%s' "$face" >"$ready"
