#!/usr/bin/env bash
# Drives the real program on a bare X server (Xvfb, no window manager, so the
# window has no frame and its client area sits where the frame would):
# finds the window by its caption, checks its place and client size, types a
# setting and draws with the mouse, checks that a bad setting brings up the
# error box (captioned with the program file's name) and that a good one does
# not, and closes the window with Alt+C: the program must exit with 0.
#
# Usage: window_e2e.sh <path to muller-lyer>
set -euo pipefail

program=$1
caption='基礎実験・ミュラー・リヤー錯視の測定（キャンセル法による調整法）'
work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Xvfb picks a free display itself and names it once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 10 display <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

timeout 20 "$program" >"$work/program.log" 2>&1 &
app_pid=$!

wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1) ||
  fail "no window captioned $caption"

# Place and client size (no frame without a window manager).
geometry=$(xwininfo -id "$wid")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
w=$(awk '/Width:/ {print $2}' <<<"$geometry")
h=$(awk '/Height:/ {print $2}' <<<"$geometry")
[ "$x,$y ${w}x$h" = "4,13 1008x698" ] || fail "window at $x,$y ${w}x$h, expected 4,13 1008x698"

# The window manager's part: give the window the keyboard focus.
xdotool windowfocus --sync "$wid"

# Client coordinates of the controls used, from the window definition.
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
edit2=(308 557)   # Edit2 (main-line thickness) at 280, 544, 57 × 27
button1=(952 524) # Button1 (draw) at 908, 504, 89 × 41

error_box_shown() { xdotool search --onlyvisible --name '^muller-lyer$' >/dev/null 2>&1; }

# A bad setting: the draw button's pass fails and the error box appears.
click "${edit2[@]}"
xdotool key ctrl+a type 'abc'
click "${button1[@]}"
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^muller-lyer$' | head -n 1) ||
  fail "no error box after drawing with a bad setting"
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 50); do
  error_box_shown || break
  sleep 0.1
done
! error_box_shown || fail "the error box did not close"

# A good setting: the pass draws, and no box appears.
xdotool windowfocus --sync "$wid"
click "${edit2[@]}"
xdotool key ctrl+a type '3'
click "${button1[@]}"

# Alt+C closes the window, which ends the program. Had an error box come up,
# it would block the key, and the program would not end.
xdotool key alt+c
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "program exited with $status: $(cat "$work/program.log")"
echo "PASS"
