#!/usr/bin/env bash
# Makes docs/window.png: the whole window, as the program shows it right after
# start, on a bare X server (Xvfb without a window manager, so the picture is
# the client area without a frame). Run by hand after changing the window;
# needs ImageMagick's `import` besides what tools/install-deps.sh installs.
#
# Usage: tools/window_screenshot.sh [program [output]]
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/muller-lyer}
output=${2:-docs/window.png}
caption='基礎実験・ミュラー・リヤー錯視の測定（キャンセル法による調整法）'
command -v import >/dev/null || { echo "needs ImageMagick's import" >&2; exit 1; }

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
read -r -t 10 display <"$work/display"
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

"$program" &
pids+=($!)
wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1)
xdotool windowfocus --sync "$wid"
sleep 1 # let the first paint land
import -window "$wid" "$output"
echo "wrote $output"
