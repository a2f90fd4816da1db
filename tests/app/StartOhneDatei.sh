#!/bin/sh
# brantel asked to open a file that does not exist ends with a non-zero status and says why on stderr.
set -u
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp" "$1" "$tmp/fehlt.bn1" 2>"$tmp/err"
status=$?
if [ $status -eq 0 ]; then
  echo "brantel ended with status 0 on a missing file" >&2
  exit 1
fi
if ! grep -q "fehlt.bn1" "$tmp/err"; then
  echo "brantel did not name the missing file on stderr:" >&2
  cat "$tmp/err" >&2
  exit 1
fi
exit 0
