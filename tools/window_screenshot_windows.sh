#!/usr/bin/env bash
# Makes docs/window-windows.png: the Windows program's window right after
# start, run under Wine on a bare X server (no window manager, so the picture
# is the client area without a frame). Run by hand after changing the window;
# needs a cross build (build-win, see the README) and ImageMagick's `import`.
#
# Usage: tools/window_screenshot_windows.sh [program.exe [output]]
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build-win/src/win32/muller-lyer.exe}
output=${2:-docs/window-windows.png}
prefix=$PWD/build-win/wineprefix
caption='基礎実験・ミュラー・リヤー錯視の測定（キャンセル法による調整法）'
command -v import >/dev/null || { echo "needs ImageMagick's import" >&2; exit 1; }

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

tests/wine/wine_prefix.sh "$prefix"
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
read -r -t 10 display <"$work/display"
export DISPLAY=":$display"

tests/wine/wine_run.sh "$prefix" "$program" &
pids+=($!)
wid=""
for _ in $(seq 300); do
  wid=$(xdotool search --onlyvisible --name "^${caption}$" 2>/dev/null | head -n 1) || true
  [ -n "$wid" ] && break
  sleep 0.1
done
xdotool windowfocus --sync "$wid"
sleep 1 # let the first paint land
import -window "$wid" "$output"
xdotool key alt+c
wait "${pids[1]}" || true
echo "wrote $output"
