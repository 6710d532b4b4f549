#!/usr/bin/env bash
# Remakes docs/window-web.png: the one-file page right after it starts, in
# headless Chromium at 1008 × 698 CSS pixels and device scale 1 (needs the
# web build: cmake --preset web && cmake --build --preset web).
set -euo pipefail
cd "$(dirname "$0")/.."

page=build-web/web-single/muller-lyer.html
[ -f "$page" ] || { echo "no $page: build the web preset first" >&2; exit 1; }
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile" --hide-scrollbars --force-device-scale-factor=1 \
  --window-size=1008,698 --virtual-time-budget=5000 \
  --screenshot="$PWD/docs/window-web.png" "file://$PWD/$page" 2>/dev/null
echo "wrote docs/window-web.png"
