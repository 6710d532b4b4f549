# shellcheck shell=bash
# Shared by the end-to-end scripts (source it): a private Xvfb, the program
# under test, its window, and bounded waits. A bare X server has no window
# manager, so windows have no frame and a client area sits where the frame
# would. Sets `work` (a temporary folder, removed on exit), `wid` (the main
# window) and `app_pid`.

caption='基礎実験・ミュラー・リヤー錯視の測定（キャンセル法による調整法）'
work=$(mktemp -d)
xvfb_pid=
app_pid=
wid=

e2e_cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_until <seconds> <command>...: polls the command every 50 ms until it
# succeeds; fails (returns 1) once the time is up.
wait_until() {
  local tries=$(($1 * 20))
  shift
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}

# Xvfb picks a free display itself and names it once it accepts clients.
# The screen is xvfb_screen (default 1280x1024x24).
start_xvfb() {
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  local display
  read -r -t 10 display <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$display"
  # On a loaded machine a client may still be turned away just after the
  # server names its display: the tests start once it answers one.
  wait_until 10 xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer: $(cat "$work/xvfb.log")"
  unset QT_QPA_PLATFORM
}

# start_program <path> [argument...]: starts it (killed after 20 s at the
# latest), waits for its window and gives that the keyboard focus, the window
# manager's part.
start_program() {
  local program=$1
  shift
  timeout 20 "$program" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1) ||
    fail "no window captioned $caption"
  xdotool windowfocus --sync "$wid"
}

# The window's controls and their parts ("SpinEdit1.up"), as control_table
# prints them: kind and box in client pixels at 96 dpi, by name.
declare -A ctl_kind ctl_left ctl_top ctl_width ctl_height
load_controls() {
  local name kind left top width height table
  table=$("$1") || fail "no control table from $1"
  while read -r name kind left top width height _; do
    ctl_kind[$name]=$kind ctl_left[$name]=$left ctl_top[$name]=$top
    ctl_width[$name]=$width ctl_height[$name]=$height
  done <<<"$table"
}

# control_point <name>: "x y", the client point at 96 dpi where a person
# clicks a control or part: its middle; for a spin edit itself, its field's.
# Fails when the table has no such name.
control_point() {
  local name=$1
  if [ "${ctl_kind[$name]:-}" = spin-edit ]; then name=$name.field; fi
  [ -n "${ctl_kind[$name]:-}" ] || return 1
  echo "$((ctl_left[$name] + ctl_width[$name] / 2)) $((ctl_top[$name] + ctl_height[$name] / 2))"
}

# control_area <name>: the control's box as an ImageMagick geometry, WxH+X+Y,
# enlarged by the whole factor <scale> (1).
control_area() {
  local s=${2:-1}
  echo "$((ctl_width[$1] * s))x$((ctl_height[$1] * s))+$((ctl_left[$1] * s))+$((ctl_top[$1] * s))"
}

# click <x> <y>: a left click at client coordinates of the main window.
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

# click_on <name>: a left click where a person clicks that control or part.
click_on() {
  local point
  point=$(control_point "$1") || fail "no control $1 in the control table"
  # shellcheck disable=SC2086 # "x y"
  click $point
}

# type_into <name> <text>: replaces the text of that edit.
type_into() {
  click_on "$1"
  xdotool key ctrl+a type --delay 2 "$2"
}

# The error box is captioned with the program file's name.
error_box_shown() { xdotool search --onlyvisible --name '^muller-lyer$' >/dev/null 2>&1; }
no_error_box() { ! error_box_shown; }

# dismiss_error_box <what brought it up>: waits for the box, closes it with
# Return and gives the main window the focus back.
dismiss_error_box() {
  local box
  box=$(timeout 10 xdotool search --sync --onlyvisible --name '^muller-lyer$' | head -n 1) ||
    fail "no error box after $1"
  xdotool windowfocus --sync "$box" key Return
  wait_until 5 no_error_box || fail "the error box did not close"
  xdotool windowfocus --sync "$wid"
}

# Alt+C closes the window, which ends the program with 0. Had an error box
# come up, it would block the key, and the program would not end.
close_with_alt_c() {
  xdotool key alt+c
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "program exited with $status: $(cat "$work/program.log")"
}

# coin <initial length>: the coin's result that starts a trial at it, for
# replay_window (0: Edit4's 50, 1: Edit13's 250).
coin() { [ "$1" = 50 ] && echo 0 || echo 1; }

# version_text <project version>: what --version prints, without the last
# line end.
version_text() {
  printf '%s\n' "muller-lyer $1" "Copyright (c) 2026 The muller-lyer developers" \
    "MIT License: free to use, copy, modify and distribute; no warranty."
}

# expect_one_of <file> <name>...: prints the name of the render in $expected
# (a folder of <name>.bmp files) that the file equals byte for byte; fails the
# test when it equals none.
expect_one_of() {
  local file=$1 name
  shift
  for name in "$@"; do
    if cmp -s "$file" "$expected/$name.bmp"; then
      echo "$name"
      return
    fi
  done
  echo "FAIL: $file equals none of $*: $(cmp "$file" "$expected/$1.bmp" 2>&1 || true)" >&2
  return 1
}

# What a record file holds (these tests write no quoted cells): its rows
# below the header (0 when there is no file yet), and one cell, by its row
# (1 the first) and its column's name.
record_rows() { tail -n +2 "$1" 2>/dev/null | wc -l; }
record_cell() {
  local column
  column=$(head -n 1 "$1" | tr -d '\r' | tr ',' '\n' | grep -nx "$3" | cut -d: -f1)
  sed -n "$(($2 + 1))p" "$1" | tr -d '\r' | cut -d, -f"$column"
}
