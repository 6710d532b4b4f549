#!/usr/bin/env bash
# with_xvfb.sh <command>...: runs the command on a private Xvfb (no window
# manager) and exits with its status.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
start_xvfb
status=0
"$@" || status=$?
exit "$status"
