#!/usr/bin/env bash
# A cross-built renderer's summary (arm64, under qemu-user) against the host's
# x86-64 one: the same record file must give the same picture, PNG and SVG,
# byte for byte, and the same table.
# Usage: cross_summary_match.sh HOST_RENDER RECORDS.csv TARGET_RENDER EMULATOR...
set -euo pipefail
host=$1 records=$2 target=$3
shift 3

[ -x "$host" ] || { echo "no host renderer at $host: build the default preset first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for format in png svg; do
  "$host" --summary "$records" -o "$work/host.$format" >"$work/host.$format.txt"
  "$@" "$target" --summary "$records" -o "$work/target.$format" >"$work/target.$format.txt"
  cmp "$work/host.$format" "$work/target.$format"
  cmp "$work/host.$format.txt" "$work/target.$format.txt"
done
echo "summary pictures and tables identical"
