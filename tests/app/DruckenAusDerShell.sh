#!/bin/sh
# The print verbs of the shell on the real program under a virtual display: "-p FILE" calculates
# the project and prints it on the default printer, "-pt FILE PRINTER DRIVER PORT" on the named
# one; both end with 0 once the pages are out. Without any printer, or with a printer that is not
# installed, the program says so, prints nothing and ends with 1. A project whose calculation finds
# no valid result prints the page that says so and ends with 2. Nothing on the way waits for an
# answer: the air-flue notice of a room-sealed system and the input check's message go to stderr.
# The printers are the program's PDF-writing test printers. Each run has a time limit, so a run
# that waits for an answer ends as a failure, not as a hang.
# Arguments: the program, the folder of the sample projects, the tool that writes a project's copy
# without its stored result.
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1" || exit 1
starte_anzeige || exit 1
mkdir "$tmp/aus"
cp "$2/Holzofen-Mauerwerk.bn1" "$tmp/Holzofen.bn1"
export BRN_TEST_DRUCKAUSGABE="$tmp/aus"
lauf() {
  timeout 300 "$tmp/prg/brantel" "$@" 2>"$tmp/err"
}
seiten() {
  pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'
}
pruefe_druck() {
  # $1: status, $2: the printer's file that must hold the pages, $3: the file that must not exist
  if [ "$1" -ne 0 ] || [ ! -s "$2" ]; then
    echo "the print verb ended with $1 or printed nothing into $(basename "$2")" >&2
    cat "$tmp/err" >&2
    exit 1
  fi
  n=$(seiten "$2")
  if [ -z "$n" ] || [ "$n" -lt 2 ]; then
    echo "$(basename "$2") holds ${n:-no} pages, not the cover and the function check" >&2
    exit 1
  fi
  if [ -e "$3" ]; then
    echo "the print went to $(basename "$3") too" >&2
    exit 1
  fi
}

BRN_TEST_DRUCKER="Laser,Tinte" lauf -p "$tmp/Holzofen.bn1"
pruefe_druck $? "$tmp/aus/Laser.pdf" "$tmp/aus/Tinte.pdf"
rm -f "$tmp/aus/"*.pdf

BRN_TEST_DRUCKER="Laser,Tinte" lauf -pt "$tmp/Holzofen.bn1" Tinte treiber port
pruefe_druck $? "$tmp/aus/Tinte.pdf" "$tmp/aus/Laser.pdf"
rm -f "$tmp/aus/"*.pdf

BRN_TEST_DRUCKER="" lauf -p "$tmp/Holzofen.bn1"
status=$?
if [ $status -ne 1 ] || [ -n "$(ls -A "$tmp/aus")" ]; then
  echo "without a printer the print verb ended with $status (not 1) or printed" >&2
  cat "$tmp/err" >&2
  exit 1
fi
if ! grep -q "kein Drucker installiert" "$tmp/err"; then
  echo "without a printer the program did not say so:" >&2
  cat "$tmp/err" >&2
  exit 1
fi

# A printer that is not installed: nothing goes to the default printer instead.
BRN_TEST_DRUCKER="Laser,Tinte" lauf -pt "$tmp/Holzofen.bn1" Fehlt treiber port
status=$?
if [ $status -ne 1 ] || [ -n "$(ls -A "$tmp/aus")" ] || ! grep -q '"Fehlt" ist nicht installiert' "$tmp/err"; then
  echo "-pt with a printer that is not installed ended with $status (not 1), printed or did not say so:" >&2
  ls -A "$tmp/aus" >&2
  cat "$tmp/err" >&2
  exit 1
fi

# The room-sealed sample without its stored result: the calculation shows its air-flue notice,
# which nobody could close without a window; the run ends by itself with the report.
if ! "$3" "$tmp/prg/data" "$2/Luft-Abgas-konzentrisch.bn1" "$tmp/LAS.bn1" >"$tmp/err" 2>&1; then
  echo "the copy of the room-sealed sample without its result was not written:" >&2
  cat "$tmp/err" >&2
  exit 1
fi
BRN_TEST_DRUCKER="Laser" lauf -p "$tmp/LAS.bn1"
status=$?
[ $status -eq 124 ] && echo "-p on the room-sealed sample did not end by itself" >&2
pruefe_druck $status "$tmp/aus/Laser.pdf" "$tmp/aus/Tinte.pdf"
if pdftotext "$tmp/aus/Laser.pdf" - | grep -q "Kein gültiges Berechnungsergebnis"; then
  echo "the room-sealed sample was printed without a valid result" >&2
  cat "$tmp/err" >&2
  exit 1
fi
if ! grep -q "LAS - Berechnung" "$tmp/err"; then
  echo "the air-flue notice did not go to stderr:" >&2
  cat "$tmp/err" >&2
  exit 1
fi
rm -f "$tmp/aus/"*.pdf

# A heat generator the input check refuses: in a window its page would open (with the makers' data
# notice before it); here the message goes to stderr, the report says there is no valid result,
# and the status says so too.
if ! "$3" "$tmp/prg/data" "$2/Holzofen-Mauerwerk.bn1" "$tmp/Fehlerhaft.bn1" --fehlerhafter-waermeerzeuger \
  >"$tmp/err" 2>&1; then
  echo "the copy with a faulty heat generator was not written:" >&2
  cat "$tmp/err" >&2
  exit 1
fi
BRN_TEST_DRUCKER="Laser" lauf -p "$tmp/Fehlerhaft.bn1"
status=$?
if [ $status -ne 2 ] || [ ! -s "$tmp/aus/Laser.pdf" ]; then
  [ $status -eq 124 ] && echo "-p on the faulty project did not end by itself" >&2
  echo "-p on a project without a valid result ended with $status (not 2) or printed nothing" >&2
  cat "$tmp/err" >&2
  exit 1
fi
if ! pdftotext "$tmp/aus/Laser.pdf" - | grep -q "Kein gültiges Berechnungsergebnis"; then
  echo "the report of the project without a valid result does not say so" >&2
  exit 1
fi
if ! grep -q "no valid result" "$tmp/err"; then
  echo "the run without a valid result did not say so on stderr:" >&2
  cat "$tmp/err" >&2
  exit 1
fi
rm -f "$tmp/aus/"*.pdf
if ! arbeitsordner_leer; then
  echo "the print verbs left files in the working folder:" >&2
  ls -A "$tmp/arbeit" >&2
  exit 1
fi
exit 0
