#!/usr/bin/env bash
# A cross-built renderer's summary (arm64, under qemu-user) against the host's
# x86-64 one: the same record file must give the same picture, PNG and SVG,
# byte for byte, and the same table; for judgments, the psychometric picture
# and the levels table too.
# Usage: cross_summary_match.sh HOST_RENDER RECORDS.csv TARGET_RENDER EMULATOR...
set -euo pipefail
host=$1 records=$2 target=$3
shift 3

[ -x "$host" ] || { echo "no host renderer at $host: build the default preset first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# summarise SIDE FORMAT PROGRAM...: every file --summary writes, named by side.
summarise() {
  local side=$1 format=$2
  shift 2
  "$@" --summary "$records" -o "$work/$side.$format" --psychometric "$work/$side-p.$format" \
    --levels "$work/$side.levels.csv" >"$work/$side.$format.txt"
}
for format in png svg; do
  summarise host "$format" "$host"
  summarise target "$format" "$@" "$target"
  cmp "$work/host.$format" "$work/target.$format"
  # Only judgments have a psychometric picture.
  if [ -e "$work/host-p.$format" ]; then cmp "$work/host-p.$format" "$work/target-p.$format"; fi
  cmp "$work/host.levels.csv" "$work/target.levels.csv"
  cmp "$work/host.$format.txt" "$work/target.$format.txt"
done
echo "summary pictures and tables identical"
