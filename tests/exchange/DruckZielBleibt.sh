#!/bin/sh
# The print mode (PRINT, without any display) replaces its target only by a finished export. A
# DATEI that names a project file is refused, whether named from the project's own folder or by a
# full path, and every project stays as it was; a project cut short, an empty one or one whose
# calculation finds no valid result leaves an existing target as it was; a finished export takes
# the old target's place and leaves nothing else beside it.
# Arguments: the program, the folder of the sample projects, the tool that writes a project's copy
# without its stored result.
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1" || exit 1
mkdir "$tmp/projekte" "$tmp/aus"
cp "$2/Mehrfach-2-Geschosse.bn3" "$tmp/projekte/Kunde.bn3"
cp "$2/Holzofen-Mauerwerk.bn1" "$tmp/projekte/Ofen.bn1"
head -c 4000 "$2/Holzofen-Mauerwerk.bn1" >"$tmp/projekte/Kaputt.bn1"
: >"$tmp/projekte/Leer.bn1"
# A copy whose heat generator the input check refuses: its calculation finds no valid result.
if ! "$3" "$tmp/prg/data" "$2/Holzofen-Mauerwerk.bn1" "$tmp/projekte/Offen.bn1" --fehlerhafter-waermeerzeuger \
  >"$tmp/err" 2>&1; then
  echo "the copy without a result was not written:" >&2
  cat "$tmp/err" >&2
  exit 1
fi
rm -f "$tmp/projekte/.brn_ohne_ergebnis.ini"
mkdir "$tmp/vorher"
cp -p "$tmp/projekte/"* "$tmp/vorher/"
printf '[Global]\r\nDatPfad=%s\r\n' "$tmp/projekte" >"$tmp/prg/brantel5_6.INI"
for name in Kaputt Leer Offen Ofen; do printf 'alt' >"$tmp/aus/$name.pdf"; done

fehler=0
# $1 the working folder, $2 PROJEKT, $3 DATEI, $4 the exit status expected, $5 a text stderr must hold
lauf() {
  (cd "$1" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$tmp/prg/brantel" "<PRINT PROJEKT=\"$2\" DATEI=\"$3\" FORMAT=PDF>" 2>"$tmp/err")
  status=$?
  if [ $status -ne "$4" ] || { [ -n "$5" ] && ! grep -q "$5" "$tmp/err"; }; then
    echo "PRINT PROJEKT=$2 DATEI=$3 ended with $status (not $4) or did not say \"$5\":" >&2
    cat "$tmp/err" >&2
    fehler=1
  fi
}
bleibt_alt() {
  if [ "$(cat "$tmp/aus/$1.pdf")" != alt ]; then
    echo "the old $1.pdf was not kept by a PRINT that failed" >&2
    fehler=1
  fi
}

# The project's own file, named from its folder, and another project by its full path.
lauf "$tmp/projekte" Kunde Kunde.bn3 1 "ist eine Projektdatei"
lauf "$tmp/arbeit" Kunde "$tmp/projekte/Ofen.bn1" 1 "ist eine Projektdatei"
lauf "$tmp/arbeit" Kunde "$tmp/projekte/KUNDE.BN3" 1 "ist eine Projektdatei"

# Projects that give no export: the old target stays.
lauf "$tmp/arbeit" Kaputt "$tmp/aus/Kaputt.pdf" 1 "beschädigt"
bleibt_alt Kaputt
lauf "$tmp/arbeit" Leer "$tmp/aus/Leer.pdf" 1 "beschädigt"
bleibt_alt Leer
lauf "$tmp/arbeit" Offen "$tmp/aus/Offen.pdf" 2 "no valid result"
bleibt_alt Offen

# A finished export replaces the old target, and only it is there.
lauf "$tmp/arbeit" Ofen "$tmp/aus/Ofen.pdf" 0 ""
if ! pdfinfo "$tmp/aus/Ofen.pdf" >/dev/null 2>&1; then
  echo "the export did not replace the old Ofen.pdf with a PDF" >&2
  fehler=1
fi
if [ "$(LC_ALL=C ls -A "$tmp/aus" | tr '\n' ' ')" != "Kaputt.pdf Leer.pdf Ofen.pdf Offen.pdf " ]; then
  echo "other files than the targets lie beside them:" >&2
  ls -A "$tmp/aus" >&2
  fehler=1
fi

if ! diff -r "$tmp/vorher" "$tmp/projekte" >&2; then
  echo "a PRINT changed the projects' folder" >&2
  fehler=1
fi
if ! arbeitsordner_leer; then
  echo "PRINT left files in the working folder:" >&2
  ls -A "$tmp/arbeit" >&2
  fehler=1
fi
exit $fehler
