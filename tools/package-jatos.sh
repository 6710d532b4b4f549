#!/usr/bin/env bash
# Writes a JATOS study archive (.jzip) of the example timeline: a zip holding
# the study's description (muller-lyer.jas, JSON as JATOS exports it: version
# and data with uuid, title, dirName and one component whose htmlFilePath
# names the study page) and the study assets folder (dirName) with that page,
# the trial type, jsPsych and the example timeline. The page sends each trial
# with jatos.appendResultData and ends with jatos.endStudy.
#
# Usage: tools/package-jatos.sh STAGED VERSION OUT.jzip
#   STAGED  the jspsych/ folder tools/stage-jspsych.sh wrote
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 STAGED VERSION OUT.jzip" >&2; exit 2; }
source=$(cd "$(dirname "$0")/.." && pwd)
staged=$1 version=$2 out=$(realpath -m "$3")

# Fixed identities: JATOS knows a study and its component again by these when
# a newer archive of the same study is imported (it offers to update it).
study_uuid=5f0c6b7e-3d2a-4c1e-9b8f-6a7d2e4c1b90
component_uuid=8e1d4a2c-7b6f-4e3d-a5c9-2f1b0d7e6a43
dir=muller-lyer

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/$dir/lib"
cp "$staged"/index.browser.js "$staged"/example-timeline.js "$staged"/LICENSE "$stage/$dir/"
cp "$staged"/lib/* "$stage/$dir/lib/"
cp "$source"/src/web/jspsych/example/jatos-index.html "$stage/$dir/index.html"
cat >"$stage/$dir.jas" <<JSON
{
  "version": "3",
  "data": {
    "uuid": "$study_uuid",
    "title": "ミュラー・リヤー錯視 (調整法) $version",
    "description": "The example timeline of the muller-lyer jsPsych trial type: fin angles 15, 30, 45 and 60 degrees from both series, twice each, in random order. Each trial's row is appended to the result data as CSV.",
    "groupStudy": false,
    "linearStudy": false,
    "allowPreview": false,
    "dirName": "$dir",
    "comments": "",
    "jsonData": null,
    "endRedirectUrl": "",
    "componentList": [
      {
        "uuid": "$component_uuid",
        "title": "調整法",
        "htmlFilePath": "index.html",
        "reloadable": false,
        "active": true,
        "comments": "",
        "jsonData": null
      }
    ]
  }
}
JSON
mkdir -p "$(dirname "$out")"
rm -f "$out"
# A fixed time stamp: the same sources give the same archive.
(cd "$stage" && cmake -E tar cf "$out" --format=zip --mtime="2000-01-01 00:00:00 UTC" "$dir.jas" "$dir")
