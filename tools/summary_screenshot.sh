#!/usr/bin/env bash
# Makes docs/summary-page.png: the summary page (build-web/summary-page, the
# web preset built first) with docs/summary-example.csv chosen, photographed
# in headless Chromium down to its magnitude plot.
# Usage: tools/summary_screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/summary-page.png}
node tests/web/summary_e2e.mjs --page build-web/summary-page --single build-web/summary-single/summary.html \
  --source . --scenario shot --shot "$PWD/$output"
echo "wrote $output"
