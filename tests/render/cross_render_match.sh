#!/usr/bin/env bash
# A cross-built renderer (arm64, under qemu-user) against the host's x86-64
# one: every image of one table of settings must be the same file, byte for
# byte, BMP and PNG alike.
# Usage: cross_render_match.sh HOST_RENDER TABLE.csv TARGET_RENDER EMULATOR...
set -euo pipefail
host=$1 table=$2 target=$3
shift 3

[ -x "$host" ] || { echo "no host renderer at $host: build the default preset first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/host" "$work/target"
(cd "$work/host" && "$host" --batch "$table")
(cd "$work/target" && "$@" "$target" --batch "$table")

images=$(($(wc -l <"$table") - 1))
written=$(ls "$work/host" | wc -l)
[ "$written" -eq "$images" ] || { echo "the host wrote $written of $images images" >&2; exit 1; }
if ! diff <(ls "$work/host") <(ls "$work/target"); then
  echo "the two renderers wrote different sets of files" >&2
  exit 1
fi
status=0
for file in $(ls "$work/host"); do
  if ! cmp "$work/host/$file" "$work/target/$file"; then
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "$images images identical"
exit "$status"
