# shellcheck shell=bash
# Shared by the end-to-end scripts that drive the Windows program under Wine
# (source it after ../e2e/lib.sh): the prepared prefix, the program started on
# our X server and its window found, and the wait for Wine's desktop to go.
# Sets `wineserver`; wine_prepare sets `wine_run` and `prefix`.

wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)

# wine_prepare <wine_run.sh> <Wine prefix>: makes the prefix if need be.
# Programs of one prefix share Wine's desktop, which lives on the display of
# the program that started it: waits until an earlier test's has gone, so that
# ours opens on our X server.
wine_prepare() {
  wine_run=$1
  prefix=$2
  "$(dirname "$wine_run")/wine_prefix.sh" "$prefix"
  wine_wait_desktop_gone
}

wine_wait_desktop_gone() { WINEPREFIX=$prefix "$wineserver" -w; }

# find_window <name pattern> <seconds>: prints the first visible window so
# named once there is one. Polls: a search that waits (--sync) gives up when
# one of the windows Wine makes and drops while starting goes mid-search.
find_window() {
  local tries=$(($2 * 10)) found
  while [ "$tries" -gt 0 ]; do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    if [ -n "$found" ]; then
      echo "$found"
      return
    fi
    tries=$((tries - 1))
    sleep 0.1
  done
  return 1
}

# wine_start <muller-lyer.exe> [argument...]: starts it under Wine on our X
# server (killed after 60 s at the latest), waits for its window and gives
# that the keyboard focus; sets app_pid and wid.
wine_start() {
  timeout 60 "$wine_run" "$prefix" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  wid=$(find_window "^${caption}\$" 30) || fail "no window captioned $caption: $(cat "$work/program.log")"
  xdotool windowfocus --sync "$wid"
}
