#!/usr/bin/env bash
# Drives the Windows program under Wine on a bare X server, against what the
# Linux build's screenless window saves after the same steps. --version,
# started with its standard output in a pipe, writes the version and the
# licence there and ends the program with 0, with no window; started with
# none, it shows them in a message box. Then the window is
# found by its caption with a 1008 × 698 client area; the first trial shows
# exactly the stacked pair at 50 or 250 on screen and saves it, under the
# default path c:\stimulus.bmp as typed, as the very file the Linux build
# writes; ↑ and the upper arrow add exactly 1 each; a bad setting text brings
# up the error box and the program goes on; choosing the Brentano form starts
# a new trial at 50 or 250; a fin angle of two turns and 30° draws and saves
# what the Linux build writes; Tab, Shift+Tab, Enter and Esc move and press as
# in a dialog, the arrow keys choose in the figure-type group; Alt+C ends the
# program with 0.
#
# Usage: wine_e2e.sh <muller-lyer.exe> <Linux replay_window> <wine_run.sh> <Wine prefix> <project version>
#          <Linux control_table>
#
# Every click lands where the control table puts its control or part.
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine_lib.sh"

program=$1
replay=$2
[ -x "$replay" ] || fail "no Linux replay_window at $replay: build the Linux tree first"
[ -x "$6" ] || fail "no Linux control_table at $6: build the Linux tree first"
load_controls "$6"

# The expected files, saved by the Linux build's screenless window after the
# steps taken here up to each save (saves and the clicks that only move the
# focus change no pixel). A trial starts at 50 or 250 by the coin; the steps
# after a trial start are given once its start is known.
expected=$work/expected
mkdir "$expected"
ups=(Up Up Up Up Up)
for n in 50 250; do
  "$replay" "$expected/stacked_$n.bmp" "$(coin "$n")"
  "$replay" "$expected/stacked_$((n + 5)).bmp" "$(coin "$n")" "${ups[@]}"
done
# expect_brentano <first trial's start>: after ↑ five times, a bad setting
# text drawn and mended, the Brentano form chosen, and then the fin angle of
# two turns drawn.
expect_brentano() {
  local n steps=("${ups[@]}" Edit1=abc Button1! Edit1=150 RadioGroup1=1)
  for n in 50 250; do
    "$replay" "$expected/brentano_$n.bmp" "$(coin "$1")$(coin "$n")" "${steps[@]}"
    "$replay" "$expected/brentano_${n}_turns.bmp" "$(coin "$1")$(coin "$n")" "${steps[@]}" \
      Edit10=49 Edit11=750 Button1
  done
}
# expect_stacked_again <first trial's start> <Brentano trial's start>: the
# fin settings typed back, and the stacked pair chosen again.
expect_stacked_again() {
  local n
  for n in 50 250; do
    "$replay" "$expected/again_$n.bmp" "$(coin "$1")$(coin "$2")$(coin "$n")" "${ups[@]}" \
      Edit1=abc Button1! Edit1=150 RadioGroup1=1 Edit10=49 Edit11=750 Button1 \
      Edit10=50 Edit11=30 RadioGroup1=0
  done
}

# screen_shows <name>: the image area on screen has exactly the expected file's pixels.
screen_shows() {
  import -window "$wid" -crop "$(control_area Image1)" +repage "$work/screen.png"
  local differing
  differing=$(compare -metric AE "$work/screen.png" "$expected/$1.bmp" null: 2>&1) || true
  [ "$differing" = 0 ]
}

# wine_dismiss_error_box <what brought it up>: as dismiss_error_box, with
# the polling search.
wine_dismiss_error_box() {
  local box
  box=$(find_window '^muller-lyer$' 10) || fail "no error box after $1"
  xdotool windowfocus --sync "$box" key Return
  wait_until 5 no_error_box || fail "the error box did not close"
  xdotool windowfocus --sync "$wid"
}

# A Windows path for a file in our folder (Wine's drive Z: is the root).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

save_to() {
  type_into Edit3 "$(windows_path "$1")"
  click_on Button3
}

wine_prepare "$3" "$4"
default_file=$prefix/drive_c/stimulus.bmp
rm -f "$default_file"

start_xvfb
version=$(timeout 60 "$wine_run" "$prefix" "$program" --version) || fail "--version ended with $?"
[ "${version//$'\r'/}" = "$(version_text "$5")" ] || fail "--version printed: $version"
error_box_shown && fail "--version showed a window"
# Started with no standard output and no console, as from a shortcut, it
# shows them in a message box, and ends with 0 once that is closed.
timeout 60 "$wine_run" "$prefix" "$program" --version >&- &
box_pid=$!
box=$(find_window '^muller-lyer$' 30) || fail "--version with no output showed no box"
xdotool windowfocus --sync "$box" key Return
wait "$box_pid" || fail "--version with a box ended with $?"
wine_start "$program"

# Without a window manager, Wine's top-level X window is the client area.
geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 1008x698 ] || fail "client area $geometry, not 1008x698"

# The first trial, on screen and saved under the default path as typed.
first_shown() { screen_shows stacked_50 || screen_shows stacked_250; }
wait_until 10 first_shown || fail "the image area shows neither first trial"
click_on Button3
wait_until 10 test -f "$default_file" || fail "nothing saved at c:\\stimulus.bmp"
first=$(expect_one_of "$default_file" stacked_50 stacked_250) || exit 1
start=${first#stacked_}
expect_brentano "$start"
screen_shows "$first" || fail "the screen and the saved file show different trials"

# ↑ four times in the length control and a click on its upper arrow:
# exactly +5, on screen and in the file.
saved=$work/saved
mkdir "$saved"
click_on SpinEdit1
xdotool key Up Up Up Up
click_on SpinEdit1.up
save_to "$saved/up.bmp"
wait_until 10 test -f "$saved/up.bmp" || fail "no file saved after ↑"
expect_one_of "$saved/up.bmp" "stacked_$((start + 5))" >/dev/null
screen_shows "stacked_$((start + 5))" || fail "the screen does not show the length $((start + 5))"

# A setting that is not an integer: the error box, then the program goes on.
type_into Edit1 abc
click_on Button1
wine_dismiss_error_box "drawing with Edit1 = abc"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after the error box"
type_into Edit1 150

# The Brentano form starts a new trial.
click_on RadioGroup1.1
save_to "$saved/brentano.bmp"
wait_until 10 test -f "$saved/brentano.bmp" || fail "no file saved after choosing the Brentano form"
brentano=$(expect_one_of "$saved/brentano.bmp" brentano_50 brentano_250) || exit 1
brentano=${brentano#brentano_}
expect_stacked_again "$start" "$brentano"

# A fin angle of two turns and 30°: the fins' ends lie on halves, which both
# builds round as the x87 instructions do (a C library's sine, which reduces
# by the true pi, rounds them the other way at fin length 49).
type_into Edit10 49
type_into Edit11 750
click_on Button1
save_to "$saved/turns.bmp"
wait_until 10 test -f "$saved/turns.bmp" || fail "no file saved with the fin angle 750"
expect_one_of "$saved/turns.bmp" "brentano_${brentano}_turns" >/dev/null
type_into Edit10 50
type_into Edit11 30

listing=$(shopt -s dotglob nullglob && cd "$saved" && echo *)
[ "$listing" = "brentano.bmp turns.bmp up.bmp" ] || fail "the save folder holds: $listing"

# The keyboard: after a trial the focus is in the length control, and Tab
# goes on to the save button, which Enter presses. The save leaves the focus
# on the draw button; Esc presses nothing; Shift+Tab goes back along the tab
# order through the close button, wraps to the next-trial button and reaches
# the save button again after six steps.
keyed=$saved/keyed.bmp
type_into Edit3 "$(windows_path "$keyed")"
click_on SpinEdit1
xdotool key Tab Return
wait_until 10 test -f "$keyed" || fail "Tab from the length control and Enter did not save"
rm "$keyed"
xdotool key Escape
sleep 0.5
[ ! -e "$keyed" ] || fail "Esc pressed a button"
error_box_shown && fail "Esc brought up a message"
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return
wait_until 10 test -f "$keyed" || fail "six Shift+Tabs from the draw button and Enter did not save"

# Shift+Tab twice from the length control reaches the figure-type group, on
# its selected item (the Brentano form); ↑ there selects the stacked pair,
# which starts a trial.
click_on SpinEdit1
xdotool key shift+Tab shift+Tab Up
again_shown() { screen_shows again_50 || screen_shows again_250; }
wait_until 10 again_shown || fail "↑ in the figure-type group did not start a stacked-pair trial"

close_with_alt_c
wine_wait_desktop_gone # the desktop goes while its display is there
rm -f "$default_file"
echo "PASS (first trial at $start)"
