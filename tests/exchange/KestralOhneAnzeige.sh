#!/bin/sh
# brantel in the web-project mode (KESTRAL) without any display, against a stand-in library in its
# program folder: a heat generator that is not in the table ends non-zero with the query text on
# stderr; an unsafe project id ends non-zero before anything is loaded.
set -u
tmp=$(mktemp -d)
chmod 700 "$tmp"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/prg"
cp "$1" "$tmp/prg/brantel"
cp "$2" "$tmp/prg/_Kestral.so"
ln -s "$(dirname "$1")/data" "$tmp/prg/data"
lauf() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp" HOME="$tmp" \
    XDG_CONFIG_HOME="$tmp/cfg" BRN_KESTRAL_TEXT="$tmp/projekt.txt" BRN_KESTRAL_LOG="$tmp/log" \
    "$tmp/prg/brantel" "<KESTRAL PROJEKTID=\"$1\">" 2>"$tmp/err"
}
printf '<KESTRAL NAME="Test" WRZNR=987654 HOEHE=8 HGES=9></KESTRAL>' >"$tmp/projekt.txt"
lauf 4711
if [ $? -eq 0 ] || ! grep -q "WRZNR = 987654 Finde DB nicht" "$tmp/err" || ! grep -q GetProjektDaten "$tmp/log"; then
  echo "KESTRAL with an unknown heat generator did not end non-zero with the query text" >&2
  cat "$tmp/err" "$tmp/log" >&2
  exit 1
fi
rm -f "$tmp/log"
lauf "../4711"
if [ $? -eq 0 ] || [ -e "$tmp/log" ]; then
  echo "KESTRAL with an unsafe project id did not end before loading the library" >&2
  exit 1
fi
exit 0
