#!/bin/sh
# brantel in the web-project mode (KESTRAL) without any display, against a stand-in library in its
# program folder: a heat generator that is not in the table ends non-zero with the query text on
# stderr; an unsafe project id ends non-zero before anything is loaded, and so does a line "AUTO"
# that names no project, even where a display is at hand; a complete project
# calculates, hands its results back and waits for the quotation program before it ends with 0,
# also from a read-only program folder (a packaged install), where the hand-over file goes to the
# writable program folder.
# Arguments: the program, the stand-in library, the table tool, the folder of the test's tables.
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1" || exit 1
cp "$2" "$tmp/prg/_Kestral.so"
if ! "$3" "$4" "$tmp/prg/data" >"$tmp/tabellen" 2>&1; then
  echo "the test's heat-generator table could not be written" >&2
  cat "$tmp/tabellen" >&2
  exit 1
fi
lauf() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM BRN_KESTRAL_TEXT="$tmp/projekt.txt" BRN_KESTRAL_LOG="$tmp/log" \
    "$tmp/prg/brantel" "<KESTRAL PROJEKTID=\"$1\">" 2>"$tmp/err"
}
printf '<KESTRAL NAME="Test" WRZNR=123456 HOEHE=8 HGES=9></KESTRAL>' >"$tmp/projekt.txt"
lauf 4711
if [ $? -eq 0 ] || ! grep -q "WRZNR = 123456 Finde DB nicht" "$tmp/err" || ! grep -q GetProjektDaten "$tmp/log"; then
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

# "AUTO" asks for the web project too, and names none: the program ends at once, without a window.
rm -f "$tmp/log"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen BRN_KESTRAL_TEXT="$tmp/projekt.txt" \
  BRN_KESTRAL_LOG="$tmp/log" timeout 120 "$tmp/prg/brantel" AUTO 2>"$tmp/err"
status=$?
if [ $status -ne 1 ] || [ -e "$tmp/log" ] || ! grep -q "web project" "$tmp/err"; then
  echo "AUTO without a project did not end with status 1 and a message (status $status)" >&2
  cat "$tmp/err" >&2
  exit 1
fi

# The quotation program: it notes whether the hand-over file is there and takes a moment, so an
# early end of the program would be seen.
cat >"$tmp/prg/ZEP.EXE" <<'ZEP'
#!/bin/sh
[ -e 4711.JER ] && echo "JER da" >>"$BRN_KESTRAL_LOG"
sleep 1
echo "fertig" >>"$BRN_KESTRAL_LOG"
ZEP
chmod 755 "$tmp/prg/ZEP.EXE"
printf '<KESTRAL NAME="Test" WRZNR=987654 ART=1 SYSSCHORN=100 SYSVERB=101 LV=1 HV=1 HOEHE=8 HGES=9></KESTRAL>' \
  >"$tmp/projekt.txt"
lauf 4711
status=$?
if [ $status -ne 0 ]; then
  echo "KESTRAL with a complete project ended with status $status" >&2
  cat "$tmp/err" "$tmp/log" >&2
  exit 1
fi
for zeile in "WriteBerechnug" "WriteErgebnis 00|Volllast" "WriteErgebnis 01|Druckbedingung" "JER da" "fertig"; do
  if ! grep -q "^$zeile" "$tmp/log"; then
    echo "KESTRAL with a complete project: the log lacks '$zeile'" >&2
    cat "$tmp/err" "$tmp/log" >&2
    exit 1
  fi
done
if [ -e "$tmp/prg/4711.JER" ]; then
  echo "the hand-over file was left behind" >&2
  exit 1
fi

# The same project from a program folder that cannot be written.
rm -f "$tmp/log"
rm -rf "$tmp/cfg"
if ! nur_lesbar_moeglich; then
  echo "SKIPPED: the read-only program folder (running as root, and no read-only mount can be made here)"
  exit 0
fi
nur_lesbar env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp" HOME="$tmp" \
  XDG_CONFIG_HOME="$tmp/cfg" BRN_KESTRAL_TEXT="$tmp/projekt.txt" BRN_KESTRAL_LOG="$tmp/log" \
  "$tmp/prg/brantel" '<KESTRAL PROJEKTID="4711">' 2>"$tmp/err"
status=$?
if [ $status -ne 0 ]; then
  echo "KESTRAL from a read-only program folder ended with status $status" >&2
  cat "$tmp/err" "$tmp/log" >&2
  exit 1
fi
for zeile in "WriteBerechnug" "JER da" "fertig"; do
  if ! grep -q "^$zeile" "$tmp/log"; then
    echo "KESTRAL from a read-only program folder: the log lacks '$zeile'" >&2
    cat "$tmp/err" "$tmp/log" >&2
    exit 1
  fi
done
if [ -e "$tmp/cfg/brantel/4711.JER" ] || [ -e "$tmp/prg/4711.JER" ]; then
  echo "the hand-over file was left behind" >&2
  exit 1
fi
exit 0
