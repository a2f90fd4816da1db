#!/bin/sh
# The installed program as a user starts it, from a folder of its own: the print mode (PRINT,
# without any display) calculates the wood-stove and the two-floor sample afresh and exports them as
# PDF, and the PDF's verdict and key values are the samples' stored results. It runs once from an
# empty working folder and once from one that holds empty catalogue tables (what an old fault left
# in the folders it was started from): the catalogues beside the program decide, the working folder
# never, and nothing is left in it. Last, from a program folder that cannot be written (a packaged
# install, the user's folder empty): the wood-stove sample's PDF with its verdicts, and "-pt" on a
# named printer, read the forms shipped beside the program.
# Arguments: the program, the samples' folder, the table tool, the folder of the catalogue sources.
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
pruefer="$(dirname "$0")/BerichtPruefen.py"
installiere "$1" || exit 1
mkdir "$tmp/projekte" "$tmp/aus" "$tmp/leer"
printf '[Global]\r\nDatPfad=%s\r\n1stemal=0\r\n' "$tmp/projekte" >"$tmp/prg/brantel5_6.INI"
proben="Holzofen-Mauerwerk.bn1 Mehrfach-2-Geschosse.bn3"
for p in $proben; do
  cp "$2/$p" "$tmp/projekte/" || exit 1
done
# Empty catalogue tables: the sources' header lines alone, written by the program's own table tool.
for csv in "$4"/*.csv; do
  grep -v '^#' "$csv" | head -n 1 >"$tmp/leer/$(basename "$csv")"
done
if ! "$3" "$tmp/leer" "$tmp/leere-tabellen" >"$tmp/tabellen" 2>&1; then
  echo "the empty tables could not be written" >&2
  cat "$tmp/tabellen" >&2
  exit 1
fi

fehler=0
for arbeit in leer mit-leeren-tabellen; do
  rm -rf "$tmp/arbeit"
  mkdir "$tmp/arbeit"
  [ "$arbeit" = mit-leeren-tabellen ] && cp "$tmp/leere-tabellen"/* "$tmp/arbeit/"
  vorher=$(ls -A "$tmp/arbeit")
  cd "$tmp/arbeit" || exit 1
  for p in $proben; do
    name=${p%.*}
    rm -f "$tmp/aus/$name.pdf"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM BRN_TEST_NEU_BERECHNEN=1 \
      "$tmp/prg/brantel" "<PRINT PROJEKT=\"$name\" DATEI=\"$tmp/aus/$name.pdf\" FORMAT=PDF>" 2>"$tmp/err"
    status=$?
    if [ $status -ne 0 ] || [ ! -s "$tmp/aus/$name.pdf" ]; then
      echo "$name, working folder $arbeit: PRINT ended with $status or wrote no PDF" >&2
      cat "$tmp/err" >&2
      fehler=1
      continue
    fi
    pdftotext -layout "$tmp/aus/$name.pdf" "$tmp/aus/$name.txt"
    if ! python3 "$pruefer" "$2/$name.ergebnis.txt" "$tmp/aus/$name.txt"; then
      echo "$name, working folder $arbeit: the report is not the stored result" >&2
      fehler=1
    fi
  done
  cd "$tmp" || exit 1
  if [ "$(ls -A "$tmp/arbeit")" != "$vorher" ]; then
    echo "working folder $arbeit: the program left files there:" >&2
    ls -A "$tmp/arbeit" >&2
    fehler=1
  fi
done

if ! nur_lesbar_moeglich; then
  echo "SKIPPED: the read-only program folder (running as root, and no read-only mount can be made here)"
  exit $fehler
fi
rm -rf "$tmp/arbeit" "$tmp/home/.config/brantel"
mkdir "$tmp/arbeit"
cd "$tmp/arbeit" || exit 1
name=Holzofen-Mauerwerk
rm -f "$tmp/aus/$name.pdf"
nur_lesbar env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM BRN_TEST_NEU_BERECHNEN=1 \
  "$tmp/prg/brantel" "<PRINT PROJEKT=\"$name\" DATEI=\"$tmp/aus/$name.pdf\" FORMAT=PDF>" 2>"$tmp/err"
status=$?
if [ $status -ne 0 ] || [ ! -s "$tmp/aus/$name.pdf" ]; then
  echo "$name from a read-only program folder: PRINT ended with $status or wrote no PDF" >&2
  cat "$tmp/err" >&2
  fehler=1
else
  pdftotext -layout "$tmp/aus/$name.pdf" "$tmp/aus/$name.txt"
  if ! python3 "$pruefer" "$2/$name.ergebnis.txt" "$tmp/aus/$name.txt"; then
    echo "$name from a read-only program folder: the report is not the stored result" >&2
    fehler=1
  fi
fi
mkdir "$tmp/drucker"
nur_lesbar env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM BRN_TEST_DRUCKER="Laser,Tinte" \
  BRN_TEST_DRUCKAUSGABE="$tmp/drucker" "$tmp/prg/brantel" -pt "$tmp/projekte/$name.bn1" Tinte treiber port 2>"$tmp/err"
status=$?
if [ $status -ne 0 ] || [ ! -s "$tmp/drucker/Tinte.pdf" ] || [ -e "$tmp/drucker/Laser.pdf" ]; then
  echo "$name from a read-only program folder: -pt ended with $status or did not print on the named printer" >&2
  ls -A "$tmp/drucker" >&2
  cat "$tmp/err" >&2
  fehler=1
fi
cd "$tmp" || exit 1
if [ -n "$(ls -A "$tmp/arbeit")" ]; then
  echo "the read-only install left files in the working folder:" >&2
  ls -A "$tmp/arbeit" >&2
  fehler=1
fi
exit $fehler
