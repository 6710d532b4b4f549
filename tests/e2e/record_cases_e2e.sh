#!/usr/bin/env bash
# What the real program does with a recording's command line and its record
# file, one row of the table each: a destination it cannot append to is
# refused before the first trial (status 2, the system's reason on standard
# error, no main window); options are read strictly; the file name is taken
# byte for byte; the row tells the display the stimulus was shown on; a
# trial in progress when the program is told to end is written as closed; an
# experiment run again after it stopped short goes on where it stopped; rows
# still unwritten when the window closes are told, with a status other than 0.
#
# Usage: record_cases_e2e.sh <path to muller-lyer> <path to control_table>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

program=$1
load_controls "$2"

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Documents"

# A row that fails is told and the next row runs: the table shows every
# case that fails at once.
failures=0
miss() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# refused <what> <stderr pattern> <argument>...: the program ends with 2 and
# the pattern on standard error, its error box (if any) dismissed, and no main
# window ever shows.
refused() {
  local what=$1 pattern=$2
  shift 2
  refused_run "$what" "$@"
  # On a loaded machine Xvfb now and then turns a connection away; that says
  # nothing of the program's answer, so the case runs once more.
  if [ "$status" != 2 ] && grep -q 'could not connect to display' "$work/program.log"; then
    refused_run "$what" "$@"
  fi
  [ "$status" != opened ] || return 0
  [ "$status" = 2 ] || miss "$what: exit status $status: $(cat "$work/program.log")"
  grep -Eq -e "$pattern" "$work/program.log" || miss "$what: no '$pattern' in: $(cat "$work/program.log")"
}

# refused_run <what> <argument>...: runs the program until it ends, its error
# box dismissed, and sets status to its exit status, or to "opened" (a miss)
# when its main window showed.
refused_run() {
  local what=$1
  shift
  status=
  timeout 20 "$program" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  local tries=200
  while [ -z "$status" ]; do
    if xdotool search --onlyvisible --name "^${caption}\$" >/dev/null 2>&1; then
      kill "$app_pid"
      wait "$app_pid" || true
      app_pid=
      miss "$what: the window opened"
      status=opened
      return
    fi
    local box
    box=$(xdotool search --onlyvisible --name '^muller-lyer$' 2>/dev/null | head -n 1) || true
    [ -z "$box" ] || xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    if ! kill -0 "$app_pid" 2>/dev/null; then
      status=0
      wait "$app_pid" || status=$?
    fi
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "$what: still running"
    sleep 0.05
  done
  app_pid=
}

# one_trial <argument>...: records one trial ended by closing the window.
one_trial() {
  start_program "$program" "$@"
  click_on SpinEdit1
  xdotool key Up
  close_with_alt_c
}

start_xvfb

# A destination that cannot take the file.
long=$(printf 'p%.0s' $(seq 300))
# clang-format off
refused "a folder"         'Is a directory'             --record "$work"
refused "a missing folder" 'No such file or directory'  --record "$work/no/such/p.csv"
refused "a read-only place" 'Permission denied|Read-only file system' --record /sys/p.csv
refused "a name too long"  'File name too long'         --record --participant "$long"
# clang-format on
# No space left: a small file system of its own, where one may be mounted.
full=$work/full
mkdir "$full"
if mount -t tmpfs -o size=4k tmpfs "$full" 2>/dev/null; then
  trap 'umount "$full"; e2e_cleanup' EXIT
  head -c 4096 /dev/zero >"$full/filler" 2>/dev/null || true
  refused "no space left" 'No space left on device' --record "$full/p.csv"
else
  echo "no space left: skipped (cannot mount a file system here)"
fi

# Options read strictly.
refused "a misspelt option" "unknown option '--recrod'" --recrod "$work/r.csv"
refused "a misspelt option with =" "unknown option '--partcipant'" --record "$work/r.csv" --partcipant=P1
refused "a file name after --participant's ID" "p2.csv" --record --participant P2 "$work/p2.csv"
refused "an option as the ID" "--participant needs an ID" --record "$work/r.csv" --participant --version
refused "a control character in the ID" 'control character' --record "$work/r.csv" --participant $'P\e[2J'
refused "bytes that are not UTF-8 in the ID" 'not UTF-8' --record "$work/r.csv" --participant $'P\xff1'
[ -z "$(ls -A "$HOME/Documents/muller-lyer" 2>/dev/null)" ] || miss "a refused run recorded: $(ls "$HOME/Documents/muller-lyer")"
[ ! -e "$work/r.csv" ] || miss "a refused run wrote $work/r.csv"

one_trial --record="$work/eq.csv" --participant=P1 -style fusion
[ "$(record_rows "$work/eq.csv")" -eq 1 ] || miss "--record=FILE left $(record_rows "$work/eq.csv") rows"
[ "$(record_cell "$work/eq.csv" 1 participant 2>/dev/null)" = P1 ] || miss "--participant=P1 gave $(record_cell "$work/eq.csv" 1 participant)"

# File names that are not UTF-8: each its own file, named byte for byte.
one_trial --record "$work/"$'\xff.csv'
one_trial --record "$work/"$'\xfe.csv'
[ "$(record_rows "$work/"$'\xff.csv')" -eq 1 ] || miss "the first name's file: $(ls "$work" | od -c | head)"
[ "$(record_rows "$work/"$'\xfe.csv')" -eq 1 ] || miss "the second name's file: $(ls "$work" | od -c | head)"

# The display the stimulus was shown on: a scale forced past a whole one
# still shows it 1 : 1 on the 1280 × 1024 screen, which stays 1280 × 1024
# in device pixels (at 1.5 Qt's own units, 853 × 683, would round to 1025).
for factor in 1 1.25 1.5; do
  rm -f "$work/scale.csv"
  QT_SCALE_FACTOR=$factor one_trial --record "$work/scale.csv"
  shown="$(record_cell "$work/scale.csv" 1 display_scale) $(record_cell "$work/scale.csv" 1 screen_width)"
  shown+=" $(record_cell "$work/scale.csv" 1 screen_height)"
  [ "$shown" = "1 1280 1024" ] || miss "QT_SCALE_FACTOR=$factor: display_scale, screen $shown"
done

# Ended from outside (a logout, a shutdown, kill): the trial in progress
# ends as closed and its row is written, as closing the window writes it.
start_program "$program" --record "$work/term.csv"
click_on SpinEdit1
xdotool key Up
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || miss "SIGTERM gave status $status"
[ "$(record_rows "$work/term.csv")" -eq 1 ] || miss "SIGTERM left $(record_rows "$work/term.csv") rows"
[ "$(record_cell "$work/term.csv" 1 ended_by 2>/dev/null)" = closed ] ||
  miss "SIGTERM's trial ended by '$(record_cell "$work/term.csv" 1 ended_by)'"

# An experiment stopped short and run again with the same participant,
# conditions and seed into the same file goes on where it stopped: the
# second run's first trial is the schedule's second, not a second schedule.
conditions=$(dirname "$0")/experiment-scenario.csv
experiment=(--experiment "$conditions" --seed 11 --participant P1 --record "$work/resume.csv")
start_program "$program" "${experiment[@]}"
click_on Button2
close_with_alt_c
start_program "$program" "${experiment[@]}"
click_on Button2
click_on Button2
click_on Button2
dismiss_error_box "the experiment's end"
close_with_alt_c
resumed=""
for r in 1 2 3 4 5; do
  resumed+="$(record_cell "$work/resume.csv" "$r" scheduled 2>/dev/null):$(record_cell "$work/resume.csv" "$r" ended_by 2>/dev/null) "
done
[ "$resumed" = "1:next_trial 2:closed 2:next_trial 3:next_trial 4:next_trial " ] ||
  miss "the resumed experiment's rows (scheduled:ended_by): $resumed"

# A file that stops taking rows during the run: one box when the row fails,
# and at the end the rows still unwritten are told, with status 1.
record=$work/late.csv
start_program "$program" --record "$record"
prlimit --pid "$(xdotool getwindowpid "$wid")" --fsize="$(stat -c %s "$record")"
click_on SpinEdit1
click_on Button2
dismiss_error_box "a row that could not be written"
xdotool key alt+c
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^muller-lyer$' | head -n 1) ||
  fail "no error box when closing with rows unwritten"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 1 ] || miss "closing with rows unwritten gave status $status"
grep -q "試行の記録 2 行を '$record' に書き込めませんでした: File too large" "$work/program.log" ||
  miss "no message at the end: $(cat "$work/program.log")"
[ "$(record_rows "$record")" -eq 0 ] || miss "$(record_rows "$record") rows written past the limit"
[ "$failures" -eq 0 ] || fail "$failures cases"
echo PASS
