#!/usr/bin/env bash
# Runs the scenario table against the Qt window on a private Xvfb, driven
# with xdotool. The window's focus, texts and error box are read through the
# accessibility bus (qt_probe.py), on a session bus of the test's own.
#
# Usage: qt_scenarios.sh <muller-lyer> <muller-lyer-render> <control_table>
set -euo pipefail
if [ -z "${ML_SCENARIO_BUS:-}" ]; then
  ML_SCENARIO_BUS=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/scenario_runner.sh"

program=$1
render=$2
controls=$3

start_xvfb
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
atspi_pid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$controls" >"$work/controls.txt"
coproc PROBE { /usr/bin/python3 "$here/qt_probe.py" "$work/controls.txt" "$caption" 2>>"$work/probe.log"; }
# The accessibility bus gives a participant line's box in Qt's own pixels.
line_units=window

# A display of more than 96 dpi: the screen scale a desktop sets for Qt.
fe_start() {
  [ "$1" = normal ] || return 1
  local factors=
  [ "$2" = 96 ] || factors=$(awk -v dpi="$2" 'BEGIN { print dpi / 96 }')
  local experiment=()
  [ -z "${3:-}" ] || experiment=(--experiment "$here/$3" --seed "$4" --record "$scenario_dir/records.csv")
  [ -z "$full_screen" ] || experiment+=(--full-screen)
  # Now and then a loaded X server turns a new client away (the program
  # stops at once, unable to open the display, or the search cannot): that
  # says nothing of the program, so its start is tried once more.
  local attempt
  for attempt in 1 2; do
    QT_SCREEN_SCALE_FACTORS=$factors timeout 600 "$program" "${experiment[@]}" >>"$work/program.log" 2>&1 &
    app_pid=$!
    wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1) && break
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    [ "$attempt" = 1 ] || return 1
    sleep 1
  done
  xdotool windowfocus --sync "$wid"
  # The accessibility bus knows the window once it answers for it (the
  # participant screen, which has no control to focus, for its first line).
  if [ -n "$full_screen" ]; then
    wait_until 30 eval '[ "$(fe_probe "line 1")" != - ]'
  else
    wait_until 30 eval '[ "$(fe_probe focus)" != - ]'
  fi
}

fe_typed() { printf '%s' "${1//\{dir\}/$scenario_dir}"; }

status=0
run_scenarios "$here/scenarios.txt" qt "$render" "$controls" || status=$?
kill "$atspi_pid" 2>/dev/null || true
exit "$status"
