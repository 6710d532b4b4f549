#!/usr/bin/env bash
# Records trials with the real program on a bare X server: `--record
# --participant P01` writes into the documents folder's muller-lyer folder;
# two ↑ and the next-trial button give the first row at once, which survives
# kill -9 straight after; a second run given that file appends to it and
# writes its trial on close; a file that is not a record file is refused with
# exit status 2 and left as it was.
#
# Usage: record_e2e.sh <path to muller-lyer> <path to control_table>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
load_controls "$2"

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
folder=$HOME/Documents/muller-lyer

start_xvfb
start_program "$program" --record --participant P01
click_on SpinEdit1
xdotool key Up Up
click_on Button2
record=$(ls "$folder"/muller-lyer-P01-*.csv 2>/dev/null | head -n 1) || true
[ -n "$record" ] || fail "no record file in $folder: $(ls -R "$HOME")"
has_rows() { [ "$(record_rows "$record")" -ge "$1" ]; }
wait_until 10 has_rows 1 || fail "no row after the next trial began"
# The program itself, not the timeout that started it.
kill -9 "$(xdotool getwindowpid "$wid")"
wait "$app_pid" 2>/dev/null || true
app_pid=

[ "$(record_rows "$record")" -eq 1 ] || fail "killed run left $(record_rows "$record") rows"
initial=$(record_cell "$record" 1 initial_length)
[ "$(record_cell "$record" 1 participant)" = P01 ] || fail "participant $(record_cell "$record" 1 participant)"
[ "$(record_cell "$record" 1 final_length)" = "$((initial + 2))" ] || fail "final $(record_cell "$record" 1 final_length) from $initial"
[ "$(record_cell "$record" 1 steps_up)" = 2 ] || fail "steps up $(record_cell "$record" 1 steps_up)"
[ "$(record_cell "$record" 1 ended_by)" = next_trial ] || fail "ended by $(record_cell "$record" 1 ended_by)"
[ "$(record_cell "$record" 1 build)" = linux ] || fail "build $(record_cell "$record" 1 build)"

# The same file again: appended to, the trial written on close.
start_program "$program" --record "$record"
click_on SpinEdit1
xdotool key Down
close_with_alt_c
[ "$(record_rows "$record")" -eq 2 ] || fail "second run left $(record_rows "$record") rows"
[ "$(record_cell "$record" 2 trial)" = 1 ] || fail "second run's trial $(record_cell "$record" 2 trial)"
[ "$(record_cell "$record" 2 steps_down)" = 1 ] || fail "steps down $(record_cell "$record" 2 steps_down)"
[ "$(record_cell "$record" 2 ended_by)" = closed ] || fail "ended by $(record_cell "$record" 2 ended_by)"

# A file that is not a record file: the error box, exit status 2, untouched.
printf 'name,score\r\nA,1\r\n' >"$work/foreign.csv"
cp "$work/foreign.csv" "$work/foreign.orig"
timeout 20 "$program" --record "$work/foreign.csv" >"$work/program.log" 2>&1 &
app_pid=$!
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^muller-lyer$' | head -n 1) ||
  fail "no error box for a foreign file"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 2 ] || fail "a foreign file gave exit status $status"
grep -q "は試行の記録ファイルではありません" "$work/program.log" || fail "no message: $(cat "$work/program.log")"
cmp -s "$work/foreign.csv" "$work/foreign.orig" || fail "the foreign file was changed"
echo "PASS (first trial at $initial)"
