#!/usr/bin/env bash
# Records trials with the Windows program under Wine: `--record c:\records.csv
# --participant P01`; ↑ twice and the next-trial button write the first row at
# once, Alt+C the second, with the build named windows. Two programs
# recording into one file write all their rows whole; a record file that
# cannot be made, and an unknown option, are refused with status 2 before the
# window opens.
#
# Usage: wine_record_e2e.sh <muller-lyer.exe> <wine_run.sh> <Wine prefix> <Linux control_table>
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine_lib.sh"

program=$1
[ -x "$4" ] || fail "no Linux control_table at $4: build the Linux tree first"
load_controls "$4"

wine_prepare "$2" "$3"
record=$prefix/drive_c/records.csv
rm -f "$record"

has_rows() { [ -f "$record" ] && [ "$(record_rows "$record")" -ge "$1" ]; }

start_xvfb
wine_start "$program" --record 'c:\records.csv' --participant P01
click_on SpinEdit1
xdotool key Up Up
click_on Button2
wait_until 10 has_rows 1 || fail "no row after the next trial began"
close_with_alt_c
wine_wait_desktop_gone

[ "$(record_rows "$record")" -eq 2 ] || fail "$(record_rows "$record") rows"
initial=$(record_cell "$record" 1 initial_length)
[ "$(record_cell "$record" 1 final_length)" = "$((initial + 2))" ] || fail "final $(record_cell "$record" 1 final_length) from $initial"
[ "$(record_cell "$record" 1 steps_up)" = 2 ] || fail "steps up $(record_cell "$record" 1 steps_up)"
[ "$(record_cell "$record" 1 ended_by)" = next_trial ] || fail "ended by $(record_cell "$record" 1 ended_by)"
[ "$(record_cell "$record" 2 ended_by)" = closed ] || fail "second ended by $(record_cell "$record" 2 ended_by)"
[ "$(record_cell "$record" 1 build)" = windows ] || fail "build $(record_cell "$record" 1 build)"
[ "$(record_cell "$record" 1 participant)" = P01 ] || fail "participant $(record_cell "$record" 1 participant)"
rm -f "$record"

# Two programs, one file: each writes its rows, whole, and neither shows the
# error box.
wine_start "$program" --record 'c:\records.csv' --participant A
first_pid=$app_pid first_wid=$wid
timeout 60 "$wine_run" "$prefix" "$program" --record 'c:\records.csv' --participant B >"$work/second.log" 2>&1 &
second_pid=$!
second_window() {
  second_wid=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | grep -vx "$first_wid" | head -n 1) &&
    [ -n "$second_wid" ]
}
wait_until 30 second_window || fail "no second window: $(cat "$work/second.log")"
# The two windows open in the same place: the one clicked is raised first.
for wid in "$first_wid" "$second_wid"; do
  xdotool windowraise "$wid" windowfocus --sync "$wid"
  click_on SpinEdit1
  xdotool key Up
  click_on Button2
done
wait_until 10 has_rows 2 || fail "two programs wrote $(record_rows "$record") rows"
error_box_shown && fail "an error box with two programs on one file"
app_pid=$second_pid wid=$second_wid
xdotool windowfocus --sync "$wid"
close_with_alt_c
app_pid=$first_pid wid=$first_wid
xdotool windowfocus --sync "$wid"
close_with_alt_c
wine_wait_desktop_gone
[ "$(record_rows "$record")" -eq 4 ] || fail "two programs left $(record_rows "$record") rows"
[ "$(cut -d, -f1 "$record" | tail -n +2 | sort | tr -d '\n')" = AABB ] || fail "rows: $(cat "$record")"
[ "$(awk -F, '{ print NF }' "$record" | sort -u | wc -l)" -eq 1 ] || fail "rows not whole: $(cat "$record")"
rm -f "$record"

# refused <what> <argument>...: status 2 after its error box, and no window.
refused() {
  local what=$1
  shift
  timeout 60 "$wine_run" "$prefix" "$program" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  local box
  box=$(find_window '^muller-lyer$' 30) || fail "$what: no error box"
  xdotool search --onlyvisible --name "^${caption}\$" >/dev/null 2>&1 && fail "$what: the window opened"
  xdotool windowfocus --sync "$box" key Return
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 2 ] || fail "$what: exit status $status: $(cat "$work/program.log")"
  wine_wait_desktop_gone
}
refused "a missing folder" --record 'c:\no\such\p.csv'
refused "a misspelt option" --recrod 'c:\records.csv'
[ ! -e "$record" ] || fail "a refused run wrote $record"
echo "PASS (first trial at $initial)"
