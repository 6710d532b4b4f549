#!/usr/bin/env bash
# Makes the launcher's PNG icons (48, 128 and 256 px) from the scalable one,
# which draws the program's own first stimulus. Run by hand after changing the
# SVG; the PNGs are committed, so building the package needs no SVG renderer.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../packaging/linux/icons"
command -v rsvg-convert >/dev/null || { echo "needs rsvg-convert (librsvg2-bin)" >&2; exit 1; }

for size in 48 128 256; do
  rsvg-convert --width "$size" --height "$size" --output "muller-lyer-$size.png" muller-lyer.svg
  echo "wrote packaging/linux/icons/muller-lyer-$size.png"
done
