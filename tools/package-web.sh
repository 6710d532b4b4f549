#!/usr/bin/env bash
# Writes dist/muller-lyer-<version>-web.zip: the page as a folder of static
# files (index.html, index.js, index.wasm) for any web server, the same page
# as one file (muller-lyer.html) that also opens from disk, the summary page
# of a class's record files (summary.html, one file too), an example study
# page that collects the trial records (record-host.html), the jsPsych trial
# type under jspsych/ (tools/stage-jspsych.sh), and a short read-me in
# Japanese. Also writes dist/muller-lyer-<version>-jatos.jzip, the trial
# type's example as a JATOS study (tools/package-jatos.sh). The version is the
# CMake project's. Installs what is missing; jsPsych for the example comes
# from npm, the version packaging/jspsych pins.
#
# Usage: tools/package-web.sh   (prints the paths of the files it wrote)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh package >&2

build=build-web-release
# (the web-release preset in CMakePresets.json)
cmake --preset web-release >&2
cmake --build --preset web-release -j "$(nproc)" --target muller_lyer_page muller_lyer_page_single muller_lyer_jspsych ml_summary_page_single >&2
mkdir -p "$build/npm"
cp packaging/jspsych/package.json packaging/jspsych/package-lock.json "$build/npm/"
npm ci --prefix "$build/npm" --no-audit --no-fund --prefer-offline >&2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }
name=muller-lyer-$version-web

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
cp "$build"/web/index.html "$build"/web/index.js "$build"/web/index.wasm "$stage/$name/"
cp "$build"/web-single/muller-lyer.html "$stage/$name/"
cp "$build"/summary-single/summary.html "$stage/$name/"
cp docs/record-host.html "$stage/$name/"
sed "s/@VERSION@/$version/g" tools/web-readme.txt >"$stage/$name/readme.txt"
cp LICENSE "$stage/$name/LICENSE.txt"
tools/stage-jspsych.sh "$build" "$build/npm" "$stage/$name/jspsych"

mkdir -p dist
zip=$PWD/dist/$name.zip
rm -f "$zip"
# A fixed time stamp: the same sources give the same zip.
(cd "$stage" && cmake -E tar cf "$zip" --format=zip --mtime="2000-01-01 00:00:00 UTC" "$name")
echo "$zip"
jzip=$PWD/dist/muller-lyer-$version-jatos.jzip
tools/package-jatos.sh "$stage/$name/jspsych" "$version" "$jzip"
echo "$jzip"
