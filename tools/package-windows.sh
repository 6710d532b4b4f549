#!/usr/bin/env bash
# Writes dist/muller-lyer-<version>-windows-x64.zip: the statically linked
# muller-lyer.exe and muller-lyer-render.exe, cross-built here with
# MinGW-w64, and a short read-me in Japanese. The version is the CMake project's. Installs what is missing.
#
# Usage: tools/package-windows.sh   (prints the path of the zip it wrote)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh package >&2

# The same optimisation as the tested build; the debug information is
# stripped from the copy that goes into the zip.
build=build-win-release
# (the windows-release preset in CMakePresets.json)
cmake --preset windows-release >&2
cmake --build --preset windows-release -j "$(nproc)" --target muller-lyer muller-lyer-render >&2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }
name=muller-lyer-$version-windows-x64

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
x86_64-w64-mingw32-strip -o "$stage/$name/muller-lyer.exe" "$build/src/win32/muller-lyer.exe"
x86_64-w64-mingw32-strip -o "$stage/$name/muller-lyer-render.exe" "$build/muller-lyer-render.exe"
# Notepad reads UTF-8 with a byte-order mark and Windows line ends in any locale.
{
  printf '\xef\xbb\xbf'
  sed "s/@VERSION@/$version/g; s/\$/\r/" tools/windows-readme.txt
} >"$stage/$name/readme.txt"
sed 's/$/\r/' LICENSE >"$stage/$name/LICENSE.txt"

mkdir -p dist
zip=$PWD/dist/$name.zip
rm -f "$zip"
# A fixed time stamp: the same sources give the same zip.
(cd "$stage" && cmake -E tar cf "$zip" --format=zip --mtime="2000-01-01 00:00:00 UTC" "$name")
echo "$zip"
