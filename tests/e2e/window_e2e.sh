#!/usr/bin/env bash
# Drives the real program on a bare X server: finds the window by its caption,
# checks its place and client size, types a setting and draws with the mouse,
# checks that a bad setting brings up the error box (captioned with the program
# file's name) and that a good one does not, and closes the window with Alt+C:
# the program must exit with 0. Before that, --version prints the version and
# the licence and ends the program with 0, with no display to open a window on.
#
# The program takes no arguments: it is started with Qt's own options, which
# would put the window elsewhere, retitle it, or keep it off the screen if Qt
# saw them; every check below must hold regardless.
#
# Usage: window_e2e.sh <path to muller-lyer> <project version> <path to control_table>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
load_controls "$3"

version=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$1" --version) || fail "--version ended with $?"
[ "$version" = "$(version_text "$2")" ] || fail "--version printed: $version"

start_xvfb
start_program "$1" -qwindowgeometry 300x200+50+60 -qwindowtitle other -reverse -style windows \
  -platform offscreen

# Place and client size (no frame without a window manager).
geometry=$(xwininfo -id "$wid")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
w=$(awk '/Width:/ {print $2}' <<<"$geometry")
h=$(awk '/Height:/ {print $2}' <<<"$geometry")
[ "$x,$y ${w}x$h" = "4,13 1008x698" ] || fail "window at $x,$y ${w}x$h, expected 4,13 1008x698"

# A bad setting: the draw button's pass fails and the error box appears.
type_into Edit2 'abc'
click_on Button1
dismiss_error_box "drawing with a bad setting"

# A good setting: the pass draws, and no box appears (else Alt+C would not
# close the window).
type_into Edit2 '3'
click_on Button1

close_with_alt_c
echo "PASS"
