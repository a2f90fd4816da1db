#!/bin/sh
# Starts the real program on a virtual display and waits until its main window is there.
set -eu
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1"
# On the virtual display, whatever platform the caller's environment names (offscreen for the other tests).
unset QT_QPA_PLATFORM
starte_anzeige
"$tmp/prg/brantel" &
pid=$!
i=0
while [ $i -lt 300 ]; do
  if xwininfo -root -tree 2>/dev/null | grep -q "\"Brantel"; then
    kill $pid
    exit 0
  fi
  if ! kill -0 $pid 2>/dev/null; then
    echo "brantel ended before its main window appeared; the virtual display said:" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
  i=$((i + 1))
done
echo "brantel showed no main window within 30 seconds" >&2
kill $pid
exit 1
