#!/usr/bin/env bash
# Fails unless the program imports only DLLs that every Windows 10/11 has.
# Usage: imports_check.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
program=$2
dlls=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
[ -n "$dlls" ] || { echo "FAIL: no imports found in $program" >&2; exit 1; }
status=0
while read -r dll; do
  case "${dll,,}" in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | msvcrt.dll | advapi32.dll | shell32.dll | \
      ole32.dll | uxtheme.dll | api-ms-win-*.dll) echo "ok: $dll" ;;
    *) echo "FAIL: $program imports $dll, which Windows does not ship" >&2; status=1 ;;
  esac
done <<<"$dlls"
exit $status
