#!/bin/sh
# The windowless runs of the real program, as the command-line table of the README gives them, each
# from a fresh working folder with an empty home: the exit status and what standard error says.
#
# | run                                            | status | standard error says           | and not              |
# |------------------------------------------------|--------|-------------------------------|----------------------|
# | PRINT of a project saved without a result      | 0      | (the export is written, dated) | "Bitte berechnen"   |
# | -p of the same project                         | 0      | (the page is printed)         | "Bitte berechnen"    |
# | PRINT of a result the settings do not give     | 0      | "Das Projekt wird neu berechnet" | "Bitte berechnen" |
# | -p of the same project                         | 0      | "Das Projekt wird neu berechnet" | "Bitte berechnen" |
# | PRINT of a project whose run finds no result   | 2      | "its calculation found none"  |                      |
# | PRINT into a named pipe                        | 1      | "keine gewöhnliche Datei"     |                      |
# | PRINT of a project that is a named pipe        | 1      | "keine gewöhnliche Datei"     |                      |
# | SOVRENA with a named pipe as IN                | 1      | "keine gewöhnliche Datei"     |                      |
# | -p of a named pipe                             | 1      | "not a regular file"          |                      |
#
# A run that waited on a pipe would end by the time limit (status 124), not by itself. The settings:
# the ring gap's simple method ("RSVariante" 0), which the air-flue sample's stored result was not
# made with. The printers are the program's PDF-writing test printers.
# Arguments: the program, the folder of the sample projects, the tool that writes a project's copy
# without its stored result.
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1" || exit 1
beispiele=$2 ohne=$3
mkdir "$tmp/projekte" "$tmp/aus" "$tmp/drucker"
cp "$2/Luft-Abgas-konzentrisch.bn1" "$tmp/projekte/LAS.bn1" || exit 1
kopie() {
  if ! "$ohne" "$tmp/prg/data" "$beispiele/Holzofen-Mauerwerk.bn1" "$tmp/projekte/$1.bn1" ${2:-} >"$tmp/err" 2>&1; then
    echo "the copy $1 without a result was not written:" >&2
    cat "$tmp/err" >&2
    exit 1
  fi
}
kopie Offen
kopie Fehlerhaft --fehlerhafter-waermeerzeuger
rm -f "$tmp/projekte/.brn_ohne_ergebnis.ini"
mkfifo "$tmp/aus/pipe.pdf" "$tmp/projekte/Pipe.bn1" "$tmp/in.txt" || exit 1
printf '[Global]\r\nDatPfad=%s\r\n1stemal=0\r\nRSVariante=0\r\nLASInfo=1\r\n[WRZ]\r\nHaftung=1\r\n' "$tmp/projekte" \
  >"$tmp/prg/brantel5_6.INI"
export BRN_TEST_DRUCKER="Laser" BRN_TEST_DRUCKAUSGABE="$tmp/drucker"

fehler=0
# $1 the status expected, $2 a text standard error must hold (or ""), $3 one it must not hold (or
# ""), then the program's arguments.
lauf() {
  erwartet=$1 muss=$2 nicht=$3
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 300 "$tmp/prg/brantel" "$@" 2>"$tmp/err"
  status=$?
  if [ $status -ne "$erwartet" ] || { [ -n "$muss" ] && ! grep -q "$muss" "$tmp/err"; } ||
    { [ -n "$nicht" ] && grep -q "$nicht" "$tmp/err"; }; then
    echo "brantel $* ended with $status (not $erwartet), or standard error did not say \"$muss\" or said \"$nicht\":" >&2
    cat "$tmp/err" >&2
    fehler=1
  fi
}
# $1 the PDF file that must hold a report
geschrieben() {
  if ! pdfinfo "$1" >/dev/null 2>&1; then
    echo "$(basename "$1") was not written" >&2
    fehler=1
  fi
  rm -f "$1"
}

lauf 0 "" "Bitte berechnen" "<PRINT PROJEKT=\"Offen\" DATEI=\"$tmp/aus/offen.pdf\" FORMAT=PDF>"
# The sample has neither a project number nor a date: its report is dated the day it is made.
if ! pdftotext -layout "$tmp/aus/offen.pdf" - 2>/dev/null | grep -q "Datum:.*$(date +%d.%m.%Y)"; then
  echo "the report of a project without a number and date carries no date" >&2
  fehler=1
fi
geschrieben "$tmp/aus/offen.pdf"
lauf 0 "" "Bitte berechnen" -p "$tmp/projekte/Offen.bn1"
geschrieben "$tmp/drucker/Laser.pdf"
lauf 0 "Das Projekt wird neu berechnet" "Bitte berechnen" "<PRINT PROJEKT=\"LAS\" DATEI=\"$tmp/aus/las.pdf\" FORMAT=PDF>"
geschrieben "$tmp/aus/las.pdf"
lauf 0 "Das Projekt wird neu berechnet" "Bitte berechnen" -p "$tmp/projekte/LAS.bn1"
geschrieben "$tmp/drucker/Laser.pdf"

lauf 2 "its calculation found none" "" "<PRINT PROJEKT=\"Fehlerhaft\" DATEI=\"$tmp/aus/fehlerhaft.pdf\" FORMAT=PDF>"
if [ -e "$tmp/aus/fehlerhaft.pdf" ]; then
  echo "a project without a valid result was exported" >&2
  fehler=1
fi

lauf 1 "keine gewöhnliche Datei" "" "<PRINT PROJEKT=\"Offen\" DATEI=\"$tmp/aus/pipe.pdf\" FORMAT=PDF>"
lauf 1 "keine gewöhnliche Datei" "" "<PRINT PROJEKT=\"Pipe\" DATEI=\"$tmp/aus/pipe-projekt.pdf\" FORMAT=PDF>"
lauf 1 "keine gewöhnliche Datei" "" "<SOVRENA IN=\"$tmp/in.txt\" OUT=\"$tmp/aus/out.txt\">"
lauf 1 "not a regular file" "" -p "$tmp/projekte/Pipe.bn1"
if [ ! -p "$tmp/aus/pipe.pdf" ] || [ ! -p "$tmp/in.txt" ] || [ -e "$tmp/aus/out.txt" ]; then
  echo "a refused run changed its pipe or wrote a warning" >&2
  fehler=1
fi
if ! arbeitsordner_leer; then
  echo "the runs left files in the working folder:" >&2
  ls -A "$tmp/arbeit" >&2
  fehler=1
fi
exit $fehler
