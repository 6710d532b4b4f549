#!/usr/bin/env bash
# Records trials with the Windows program under Wine: `--record c:\records.csv
# --participant P01`; ↑ twice and the next-trial button write the first row at
# once, Alt+C the second, with the build named windows.
#
# Usage: wine_record_e2e.sh <muller-lyer.exe> <wine_run.sh> <Wine prefix>
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine_lib.sh"

program=$1

spin_text=(680 474) # SpinEdit1 at 656, 456, 73 × 37
button2=(886 414)   # Button2 (next trial) at 812, 384, 149 × 61

wine_prepare "$2" "$3"
record=$prefix/drive_c/records.csv
rm -f "$record"

rows() { tail -n +2 "$record" | wc -l; }
has_rows() { [ -f "$record" ] && [ "$(rows)" -ge "$1" ]; }
cell() { # cell <row, 1 first> <column name>
  local column
  column=$(head -n 1 "$record" | tr -d '\r' | tr ',' '\n' | grep -nx "$2" | cut -d: -f1)
  sed -n "$(($1 + 1))p" "$record" | tr -d '\r' | cut -d, -f"$column"
}

start_xvfb
wine_start "$program" --record 'c:\records.csv' --participant P01
click "${spin_text[@]}"
xdotool key Up Up
click "${button2[@]}"
wait_until 10 has_rows 1 || fail "no row after the next trial began"
close_with_alt_c
wine_wait_desktop_gone

[ "$(rows)" -eq 2 ] || fail "$(rows) rows"
initial=$(cell 1 initial_length)
[ "$(cell 1 final_length)" = "$((initial + 2))" ] || fail "final $(cell 1 final_length) from $initial"
[ "$(cell 1 steps_up)" = 2 ] || fail "steps up $(cell 1 steps_up)"
[ "$(cell 1 ended_by)" = next_trial ] || fail "ended by $(cell 1 ended_by)"
[ "$(cell 2 ended_by)" = closed ] || fail "second ended by $(cell 2 ended_by)"
[ "$(cell 1 build)" = windows ] || fail "build $(cell 1 build)"
[ "$(cell 1 participant)" = P01 ] || fail "participant $(cell 1 participant)"
rm -f "$record"
echo "PASS (first trial at $initial)"
