#!/bin/sh
# The print verbs of the shell on the real program under a virtual display: "-p FILE" calculates
# the project and prints it on the default printer, "-pt FILE PRINTER DRIVER PORT" on the named
# one; both end with 0 once the pages are out. Without any printer the program says so and ends
# non-zero. The printers are the program's PDF-writing test printers.
# Arguments: the program, the folder of the sample projects.
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1" || exit 1
mkdir "$tmp/aus"
cp "$2/Holzofen-Mauerwerk.bn1" "$tmp/Holzofen.bn1"
export BRN_TEST_DRUCKAUSGABE="$tmp/aus"
lauf() {
  xvfb-run -a -s "-screen 0 1280x1024x24" "$tmp/prg/brantel" "$@" 2>"$tmp/err"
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
if [ $status -eq 0 ] || [ -n "$(ls -A "$tmp/aus")" ]; then
  echo "without a printer the print verb ended with 0 or printed" >&2
  cat "$tmp/err" >&2
  exit 1
fi
if ! grep -q "kein Drucker installiert" "$tmp/err"; then
  echo "without a printer the program did not say so:" >&2
  cat "$tmp/err" >&2
  exit 1
fi
if ! arbeitsordner_leer; then
  echo "the print verbs left files in the working folder:" >&2
  ls -A "$tmp/arbeit" >&2
  exit 1
fi
exit 0
