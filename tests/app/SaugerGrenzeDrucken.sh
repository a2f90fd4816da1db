#!/bin/sh
# The print mode (PRINT, without any display) of fan projects with a limit of the under-pressure.
# Multiple occupancy: a project that the program saved with its result before it worked the limit's air pressure out at an
# opening: the project opens with its result valid (the proof at opening agrees with a fresh run,
# so nothing is said about a stored result that differs), is printed as stored and the run ends
# with 0. The report holds the limit's cell of 2.1 alone, 60 - 95.88 = -35,88 Pa (worked out in
# tests/calculation/BeispielAnlagenTest.cpp).
# Arguments: the program, the fixtures' folder.
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1" || exit 1
mkdir "$tmp/projekte" "$tmp/aus"
cp "$2/document/Sauger-Grenze.bn3" "$tmp/projekte/" || exit 1
printf '[Global]\r\nDatPfad=%s\r\n1stemal=0\r\n' "$tmp/projekte" >"$tmp/prg/brantel5_6.INI"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 300 \
  "$tmp/prg/brantel" "<PRINT PROJEKT=\"Sauger-Grenze\" DATEI=\"$tmp/aus/s.pdf\" FORMAT=PDF>" 2>"$tmp/err"
status=$?
if [ $status -ne 0 ] || [ ! -s "$tmp/aus/s.pdf" ]; then
  echo "PRINT ended with $status or wrote no PDF" >&2
  cat "$tmp/err" >&2
  exit 1
fi
fehler=0
if grep -q -e "stimmt mit der Berechnung" -e "neu berechnet" -e "image read differs" "$tmp/err"; then
  echo "the stored result was not taken as it was:" >&2
  cat "$tmp/err" >&2
  fehler=1
fi
pdftotext -layout "$tmp/aus/s.pdf" "$tmp/aus/s.txt"
if grep -q "Kein gültiges Berechnungsergebnis" "$tmp/aus/s.txt"; then
  echo "the report says there is no valid result" >&2
  fehler=1
fi
if ! grep -q -E -e "-35[.,]88( |$)" "$tmp/aus/s.txt"; then
  echo "the report does not show the limit's cell -35.88 Pa:" >&2
  grep -n "Pa" "$tmp/aus/s.txt" >&2
  fehler=1
fi
# Single occupancy: the wood stove with 2.5 m of chimney behind the AV 150, limited to 30 Pa. The
# limit counts the fan at its own state, 29.41 - (14.66 + 68.5) = -53.75 Pa (worked out in
# tests/calculation/BeispielAnlagenTest.cpp): the report has a line for it, and no "erfüllt" proof.
cp "$2/document/Holzofen-Sauger-Grenze.bn1" "$tmp/projekte/" || exit 1
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 300 \
  "$tmp/prg/brantel" "<PRINT PROJEKT=\"Holzofen-Sauger-Grenze\" DATEI=\"$tmp/aus/h.pdf\" FORMAT=PDF>" 2>"$tmp/err"
status=$?
if [ $status -ne 0 ] || [ ! -s "$tmp/aus/h.pdf" ]; then
  echo "PRINT of the single-occupancy project ended with $status or wrote no PDF" >&2
  cat "$tmp/err" >&2
  exit 1
fi
pdftotext -layout "$tmp/aus/h.pdf" "$tmp/aus/h.txt"
# The relation may wrap inside its column; the decimal separator follows the fresh settings.
if ! grep -q -E "Höchstzulässiger Unterdruck Volllast: +Pzmax \+ Prs = 14[.,]66 Pa \+ 68[.,]5 Pa > Pzemax = .*nicht erfüllt" "$tmp/aus/h.txt" ||
   ! grep -q -E "29[.,]41 Pa" "$tmp/aus/h.txt"; then
  echo "the report has no line for the limit with the fan:" >&2
  grep -n -e "Druck" -e "Unterdruck" "$tmp/aus/h.txt" >&2
  fehler=1
fi
if ! grep -q -E "Funktionsnachweis: +nicht erfüllt" "$tmp/aus/h.txt"; then
  echo "the report does not say that the proof fails:" >&2
  grep -n "Funktionsnachweis" "$tmp/aus/h.txt" >&2
  fehler=1
fi
if ! arbeitsordner_leer; then
  echo "PRINT left files in the working folder:" >&2
  ls -A "$tmp/arbeit" >&2
  fehler=1
fi
exit $fehler
