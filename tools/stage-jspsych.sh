#!/usr/bin/env bash
# Lays out the jsPsych trial type as the web zip's jspsych/ folder carries it:
# the plain script and the ES module with their package.json and read-me,
# the example timeline (example.html) and, for the example, jsPsych's own
# browser build and style under lib/, so that it runs from disk or any server
# and asks no other site for anything.
#
# Usage: tools/stage-jspsych.sh BUILD NPM OUT
#   BUILD  a web build folder (its jspsych/ holds the built trial type)
#   NPM    a folder where packaging/jspsych is installed (node_modules/jspsych)
#   OUT    the folder to write (made, or replaced)
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 BUILD NPM OUT" >&2; exit 2; }
source=$(cd "$(dirname "$0")/.." && pwd)
build=$1 npm=$2 out=$3
jspsych=$npm/node_modules/jspsych

rm -rf "$out"
mkdir -p "$out/lib"
cp "$build"/jspsych/index.browser.js "$build"/jspsych/index.js "$build"/jspsych/package.json "$out/"
cp "$source"/src/web/jspsych/README.md "$out/README.md"
cp "$source"/LICENSE "$out/LICENSE"
cp "$source"/src/web/jspsych/example/example.html "$source"/src/web/jspsych/example/example-timeline.js "$out/"
cp "$jspsych"/dist/index.browser.min.js "$out/lib/jspsych.js"
cp "$jspsych"/css/jspsych.css "$out/lib/jspsych.css"
version=$(sed -n 's/^ *"version": "\(.*\)",$/\1/p' "$jspsych/package.json" | head -1)
cat >"$out/lib/README.txt" <<TEXT
jsPsych $version (https://www.jspsych.org), its browser build and style as
its npm package ships them; MIT License, as its package.json states.
TEXT
