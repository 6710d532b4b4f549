#!/usr/bin/env bash
# Drives trials and saving in the real program on a bare X server and compares
# every saved file, byte for byte, with what replay_window saves after the same
# steps: the first trial saved right after start is the stacked pair at 50
# or 250 (nothing else); ↑ in the length control adds exactly 1; a path in a
# missing folder brings up the error box and the program goes on; choosing the
# Brentano form starts a new trial at 50 or 250, and saving it over the first
# file leaves the new image. Alt+C then ends the program with 0.
#
# Usage: trial_save_e2e.sh <path to muller-lyer> <path to replay_window> <path to control_table>
#
# Every click lands where the control table puts its control or part.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
replay=$2
load_controls "$3"

# The expected files, saved by the screenless window after the steps taken
# here (the saves, the clicks that only move the focus and the failed save
# change no pixel). A trial starts at 50 or 250 by the coin.
expected=$work/expected
mkdir "$expected"
for n in 50 250; do
  "$replay" "$expected/stacked_$n.bmp" "$(coin "$n")"
  "$replay" "$expected/stacked_$((n + 1)).bmp" "$(coin "$n")" Up
done
# The Brentano trial's, after the first trial and its ↑: called once that
# trial's start is known.
expect_brentano() {
  local n
  for n in 50 250; do
    "$replay" "$expected/brentano_$n.bmp" "$(coin "$1")$(coin "$n")" Up RadioGroup1=1
  done
  # The comparisons tell these apart only if they differ.
  local pair
  for pair in stacked_50:stacked_250 stacked_50:stacked_51 stacked_250:stacked_251 \
    stacked_50:brentano_50 stacked_250:brentano_250 brentano_50:brentano_250; do
    ! cmp -s "$expected/${pair%:*}.bmp" "$expected/${pair#*:}.bmp" ||
      fail "the expected files ${pair%:*} and ${pair#*:} are equal: the window draws no difference"
  done
}

# save_to <path>: types the path into Edit3 and presses the save button.
save_to() {
  type_into Edit3 "$1"
  click_on Button3
}

saved=$work/saved
mkdir "$saved"
first=$saved/stimulus.bmp
up=$saved/up.bmp

start_xvfb
start_program "$program"

# The first trial, saved right after start.
save_to "$first"
wait_until 10 test -f "$first" || fail "no file saved at $first"
first_trial=$(expect_one_of "$first" stacked_50 stacked_250) || exit 1
start=${first_trial#stacked_}
expect_brentano "$start"

# ↑ in the length control: a click into its text gives it the focus (the
# save left it on the draw button).
click_on SpinEdit1
xdotool key Up
save_to "$up"
wait_until 10 test -f "$up" || fail "no file saved at $up"
expect_one_of "$up" "stacked_$((start + 1))" >/dev/null

# A path in a missing folder: the error box, and nothing written.
save_to "$work/missing/stimulus.bmp"
dismiss_error_box "saving into a missing folder"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after the error box"
[ ! -e "$work/missing" ] || fail "saving into a missing folder created something"

# The Brentano form starts a new trial; saved over the first file, which must
# then hold the new image.
cp "$first" "$work/first.bmp"
first_replaced() { ! cmp -s "$first" "$work/first.bmp"; }
click_on RadioGroup1.1
save_to "$first"
wait_until 10 first_replaced || fail "saving again left $first unchanged"
expect_one_of "$first" brentano_50 brentano_250 >/dev/null

# Only the saved files, no temporary left behind.
listing=$(shopt -s dotglob nullglob && cd "$saved" && echo *)
[ "$listing" = "stimulus.bmp up.bmp" ] || fail "the save folder holds: $listing"

close_with_alt_c
echo "PASS (first trial at $start)"
