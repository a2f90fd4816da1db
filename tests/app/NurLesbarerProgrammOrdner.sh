#!/bin/sh
# A packaged install: the program folder cannot be written. Two starts of the program as main()
# wires it (the test NurLesbarerProgrammOrdner.* of the application's test program, on the
# installed folder) show no message box and keep an address and the user data in the user's own
# folder, the address table starting as a copy of the one the install ships. Then the windowless
# PRINT of a sample, once by a user without any folder of the program yet and once more, writes
# nothing to standard error but its own result line.
# Arguments: the program, the application's test program, the samples' folder, the table tool.
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1" || exit 1
mkdir "$tmp/projekte" "$tmp/aus"
cp "$3/Holzofen-Mauerwerk.bn1" "$tmp/projekte/" || exit 1
mkdir "$tmp/adressen"
printf 'MATCH,NAME1,ORT\nMUSTER,Musterkunde GmbH,Ortingen\n' >"$tmp/adressen/ADRESSE.csv"
if ! "$4" "$tmp/adressen" "$tmp/prg/data" >"$tmp/tabellen" 2>&1; then
  echo "the shipped address table could not be written" >&2
  cat "$tmp/tabellen" >&2
  exit 1
fi
printf '\r\n[Global]\r\nDatPfad=%s\r\n' "$tmp/projekte" >>"$tmp/prg/brantel5_6.INI"
if ! nur_lesbar_moeglich; then
  echo "SKIPPED: the read-only program folder (running as root, and no read-only mount can be made here)"
  exit 0
fi

fehler=0
nur_lesbar env BRN_TEST_NUR_LESBAR="$tmp/prg" QT_QPA_PLATFORM=offscreen \
  "$2" --gtest_filter='NurLesbarerProgrammOrdner.*' >"$tmp/gtest" 2>&1
status=$?
if [ $status -ne 0 ] || ! grep -q '^\[       OK \] NurLesbarerProgrammOrdner\.' "$tmp/gtest"; then
  echo "two starts on the read-only program folder failed ($status):" >&2
  cat "$tmp/gtest" >&2
  fehler=1
fi

name=Holzofen-Mauerwerk
rm -rf "$tmp/home/.config/brantel"
for lauf in erster zweiter; do
  rm -f "$tmp/aus/$name.pdf"
  nur_lesbar env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$tmp/prg/brantel" "<PRINT PROJEKT=\"$name\" DATEI=\"$tmp/aus/$name.pdf\" FORMAT=PDF>" 2>"$tmp/err"
  status=$?
  if [ $status -ne 0 ] || [ ! -s "$tmp/aus/$name.pdf" ]; then
    echo "$lauf PRINT from the read-only program folder ended with $status or wrote no PDF:" >&2
    cat "$tmp/err" >&2
    fehler=1
  fi
  # At most the run's own line about its result, nothing about folders or tables.
  if [ "$(grep -cv '^brantel: ' "$tmp/err")" -ne 0 ] || [ "$(wc -l <"$tmp/err")" -gt 1 ]; then
    echo "$lauf PRINT from the read-only program folder wrote to standard error:" >&2
    cat "$tmp/err" >&2
    fehler=1
  fi
done
for t in ADRESSE BEMERKUN VARIANTE BRNANWENDER; do
  if [ ! -f "$tmp/home/.config/brantel/$t.DBF" ]; then
    echo "PRINT left no table $t in the user's folder" >&2
    ls -A "$tmp/home/.config/brantel" >&2
    fehler=1
  fi
done
exit $fehler
