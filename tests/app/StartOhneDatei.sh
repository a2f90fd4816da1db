#!/bin/sh
# brantel asked to open a file that does not exist, or started without a display, ends with a
# non-zero status and says why on stderr.
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1" || exit 1
QT_QPA_PLATFORM=offscreen "$tmp/prg/brantel" "$tmp/fehlt.bn1" 2>"$tmp/err"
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
# An interactive start without any display says so and ends non-zero.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/prg/brantel" 2>"$tmp/err2"
if [ $? -eq 0 ] || ! grep -q "no display" "$tmp/err2"; then
  echo "brantel without a display did not end with a message" >&2
  cat "$tmp/err2" >&2
  exit 1
fi
exit 0
