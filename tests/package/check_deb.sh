#!/usr/bin/env bash
# Makes the Debian package from the build's install rules and checks it as a
# technician meets it: its fields and dependencies; that it holds the program,
# the menu entry, the icons the entry names and the metadata, all valid; that
# lintian finds no error and apt can resolve its installation; and that the
# program unpacked from it starts on a bare X server, opens the window font
# from the package it depends on and draws and saves trials exactly (the
# trial e2e script run against it).
#
# Usage: check_deb.sh <CPackConfig.cmake> <project version> <replay_window> <control_table>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cpack_config=$1
version=$2
replay=$3
controls=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$cpack_config" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$tmp/cpack.log")"
deb=$tmp/cpack/muller-lyer_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") made, only: $(ls "$tmp/cpack")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
for expected in Package=muller-lyer Version="$version" Section=science; do
  name=${expected%%=*}
  [ "$(field "$name")" = "${expected#*=}" ] || fail "$name is '$(field "$name")', expected '${expected#*=}'"
done
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
for needed in fonts-ipafont-gothic libqt6widgets6; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
! grep -q -- '-dev\b' <<<"$depends" || fail "Depends names a development package: $depends"
# The renderer's PNG writer is compiled into it.
! grep -q 'libpng' <<<"$depends" || fail "Depends names libpng: $depends"

# Contents: the menu entry names the program and the icons, the metadata the
# entry; each must be in the package.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/files"
has() { grep -qxF "$1" "$tmp/files" || fail "the package lacks $1"; }
root=$tmp/root
dpkg-deb -x "$deb" "$root"

entries=$(grep -E '^/usr/share/applications/[^/]+\.desktop$' "$tmp/files" || true)
[ "$(wc -w <<<"$entries")" -eq 1 ] || fail "expected one desktop entry, found: $entries"
id=$(basename "$entries" .desktop)
# A key of the main group; the actions' groups below it have keys of their own.
entry_key() { sed -n '/^\[Desktop Entry\]/,/^\[/'"s/^$1=//p" "$root$entries"; }
[ "$(entry_key Exec)" = muller-lyer ] || fail "Exec is '$(entry_key Exec)', expected muller-lyer"
action_exec() { sed -n "/^\[Desktop Action $1\]/,/^\[/s/^Exec=//p" "$root$entries"; }
[ "$(action_exec record)" = "muller-lyer --record" ] || fail "the record action runs '$(action_exec record)'"
example=/usr/share/muller-lyer/experiment-example.csv
[ "$(action_exec experiment)" = "muller-lyer --experiment $example" ] \
  || fail "the experiment action runs '$(action_exec experiment)'"
[ -f "$root$example" ] || fail "the experiment action's conditions file is not in the package"
has /usr/share/muller-lyer/constant-example.csv
has /usr/bin/muller-lyer
[ -x "$root/usr/bin/muller-lyer" ] || fail "the program is not executable"
has /usr/bin/muller-lyer-render
"$root/usr/bin/muller-lyer-render" --version >/dev/null || fail "the packaged renderer does not run"
icon=$(entry_key Icon)
has "/usr/share/icons/hicolor/scalable/apps/$icon.svg"
for size in 48 128 256; do
  png=/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
  has "$png"
  file "$root$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$root$png")"
done
metainfo=/usr/share/metainfo/$id.metainfo.xml
has "$metainfo"
grep -qF "<release version=\"$version\"" "$root$metainfo" || fail "the metadata's release is not $version"
has /usr/share/doc/muller-lyer/copyright
has /usr/share/doc/muller-lyer/README.md

desktop-file-validate "$root$entries" || fail "desktop-file-validate rejects $entries"
appstreamcli validate --no-net "$root$metainfo" >"$tmp/appstream.log" 2>&1 ||
  fail "appstreamcli rejects $metainfo: $(cat "$tmp/appstream.log")"
lintian --fail-on error "$deb" >"$tmp/lintian.log" 2>&1 || fail "lintian: $(cat "$tmp/lintian.log")"
# The licence must be stated so that lintian has nothing to say about it.
! grep -Ei 'copyright|licen[cs]e' "$tmp/lintian.log" || fail "lintian on the licence: see above"
grep -qF '<project_license>MIT</project_license>' "$root$metainfo" || fail "the metadata names no MIT licence"
grep -qx 'License: Expat' "$root/usr/share/doc/muller-lyer/copyright" || fail "the copyright file names no MIT licence"
apt-get install --simulate "$deb" >"$tmp/apt.log" 2>&1 || fail "apt cannot install it: $(cat "$tmp/apt.log")"

program=$root/usr/bin/muller-lyer

# The window's font comes from fonts-ipafont-gothic: the running program must
# have one of its files open. In a subshell, as lib.sh sets its own exit trap.
(
  source "$here/../e2e/lib.sh"
  start_xvfb
  start_program "$program"
  pid=$(xdotool getwindowpid "$wid")
  fonts=$(dpkg -L fonts-ipafont-gothic | grep -E '\.(ttf|otf)$' | xargs -r realpath | sort -u)
  mapped=$(awk '{print $6}' "/proc/$pid/maps" | sort -u)
  [ -n "$(comm -12 <(echo "$fonts") <(echo "$mapped"))" ] ||
    fail "the program opened no file of fonts-ipafont-gothic; its fonts: $(grep -E '\.(ttf|otf|ttc)$' <<<"$mapped" | tr '\n' ' ')"
  close_with_alt_c
)

"$here/../e2e/trial_save_e2e.sh" "$program" "$replay" "$controls" >"$tmp/e2e.log" 2>&1 ||
  fail "the unpacked program: $(cat "$tmp/e2e.log")"

echo "PASS $(basename "$deb") ($id)"
