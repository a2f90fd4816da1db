#!/bin/sh
# brantel in the print mode (PRINT) without any display: a calculated project of the data folder is
# exported as PDF and the program ends with 0; a project that is not there ends non-zero and leaves
# the file there was as it was; a project name that is a path is refused.
# Arguments: the program, a folder with a calculated project "Bericht.bn1".
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1" || exit 1
mkdir "$tmp/projekte" "$tmp/aus"
cp "$2/Bericht.bn1" "$tmp/projekte/"
printf '[Global]\r\nDatPfad=%s\r\n' "$tmp/projekte" >"$tmp/prg/brantel5_6.INI"
lauf() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$tmp/prg/brantel" "<PRINT PROJEKT=\"$1\" DATEI=\"$tmp/aus/b.pdf\" FORMAT=PDF>" 2>"$tmp/err"
}
lauf Bericht
status=$?
if [ $status -ne 0 ] || [ ! -s "$tmp/aus/b.pdf" ]; then
  echo "PRINT of a calculated project ended with $status or wrote no PDF" >&2
  cat "$tmp/err" >&2
  exit 1
fi
if ! pdftotext "$tmp/aus/b.pdf" - | grep -q "PRJ-4711"; then
  echo "the PDF does not hold the project number" >&2
  exit 1
fi
cp "$tmp/aus/b.pdf" "$tmp/vorher.pdf"
for name in Fehlt "../projekte/Bericht"; do
  lauf "$name"
  if [ $? -eq 0 ] || ! cmp -s "$tmp/aus/b.pdf" "$tmp/vorher.pdf"; then
    echo "PRINT of \"$name\" ended with 0 or did not keep the PDF there was" >&2
    cat "$tmp/err" >&2
    exit 1
  fi
done
if ! arbeitsordner_leer; then
  echo "PRINT left files in the working folder:" >&2
  ls -A "$tmp/arbeit" >&2
  exit 1
fi
exit 0
