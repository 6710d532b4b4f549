#!/usr/bin/env bash
# Runs the scenario table (tests/e2e/scenarios.txt) against the Windows
# program under Wine on a private Xvfb, driven with xdotool. The window's
# focus, texts, error box and show state are read from outside by
# scenario_probe.exe; the images come from the Linux build's renderer.
#
# Usage: wine_scenarios.sh <muller-lyer.exe> <scenario_probe.exe> <Linux muller-lyer-render>
#          <Linux control_table> <wine_run.sh> <Wine prefix>
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/../e2e/scenario_runner.sh"
source "$here/wine_lib.sh"

program=$1
probe=$2
render=$3
controls=$4
wine_run=$5
prefix=$6
for tool in "$render" "$controls"; do
  [ -x "$tool" ] || fail "no $tool: build the Linux tree first"
done

start_xvfb
# The probe starts Wine's desktop on our display; the program then shares it.
coproc PROBE { "$wine_run" --own-display "$prefix" "$probe" 2>>"$work/probe.log"; }

# Its first answer comes once Wine has started.
[ "$(fe_probe state 120)" = - ] || fail "a window of the program is already open"

# set_dpi <dpi>: the display's dots per inch, as Windows' display settings
# set it; a program takes it when it starts.
set_dpi() {
  WINEPREFIX=$prefix WINEDEBUG=-all "$(command -v wine64 || echo /usr/lib/wine/wine64)" reg add \
    'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# start /wait passes the show state on as the program's nCmdShow.
fe_start() {
  local show=
  case $1 in
  maximized) show=/max ;;
  minimized) show=/min ;;
  esac
  [ "$2" = 96 ] || set_dpi "$2"
  local experiment=() conditions
  if [ -n "${3:-}" ]; then
    conditions="Z:$(cd "$here/../e2e" && pwd)/$3"
    experiment=(--experiment "${conditions//\//\\}" --seed "$4" --record "$(fe_typed '{dir}/records.csv')")
    [ -z "$full_screen" ] || experiment+=(--full-screen)
  fi
  timeout 600 "$wine_run" "$prefix" start /wait $show /unix "$program" "${experiment[@]}" >>"$work/program.log" 2>&1 &
  app_pid=$!
  wait_until 60 eval '[ "$(fe_probe state)" != - ]' || { echo "no window: $(cat "$work/program.log")" >&2; return 1; }
  [ "$2" = 96 ] || set_dpi 96
  [ "$1" = minimized ] && return 0
  wait_until 30 eval 'wid=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1); [ -n "$wid" ]' ||
    return 1
  xdotool windowfocus --sync "$wid"
}

# The program ends with its window: close it rather than kill the launcher,
# and wait until the window has gone.
fe_stop() {
  if [ "$(fe_probe state)" != - ]; then
    fe_probe close >/dev/null
    wait_until 10 eval '[ "$(fe_probe state)" = - ]' || true
  fi
  if program_running; then wait_until 10 eval '! program_running' || true; fi
}

# A folder of ours as a Windows user types it: on Wine's drive Z:, the root.
fe_typed() {
  local text=$1
  if [[ $text == *'{dir}'* ]]; then
    text=${text//\{dir\}/Z:$scenario_dir}
    text=${text//\//\\}
  fi
  printf '%s' "$text"
}

status=0
run_scenarios "$here/../e2e/scenarios.txt" win32 "$render" "$controls" || status=$?
exec {PROBE[1]}>&-
wine_wait_desktop_gone
exit "$status"
