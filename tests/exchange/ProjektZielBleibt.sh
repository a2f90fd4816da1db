#!/bin/sh
# The windowless runs never write over a project. Each target that is a project, or leads to one,
# is refused by the request mode (as OUT and as IN) and by the print mode (as DATEI): the run ends
# with 1, says why on stderr, and every project, link and target stays byte for byte as it was;
# a target that was not there is not made.
# Arguments: the program, the folder of the sample projects.
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1" || exit 1
mkdir "$tmp/projekte" "$tmp/ziele"
cp "$2/Gas-Nebenluft.bn1" "$tmp/projekte/Gas-Nebenluft.bn1"
cp "$2/Holzofen-Mauerwerk.bn1" "$tmp/projekte/Ofen.bn1"
ln -s "../projekte/Gas-Nebenluft.bn1" "$tmp/ziele/verweis.txt"
ln -s "verweis.txt" "$tmp/ziele/verweis2.pdf"
ln "$tmp/projekte/Gas-Nebenluft.bn1" "$tmp/ziele/zweitname.txt"
cp "$tmp/projekte/Ofen.bn1" "$tmp/ziele/kopie.pdf"
printf '[Global]\r\nDatPfad=%s\r\n' "$tmp/projekte" >"$tmp/prg/brantel5_6.INI"
# A request with a solution: refused as it is, it would otherwise be answered.
printf 'x\tBRST1_TYPNR\t2\r\nx\tBRST1_MassVL\t0.01\r\nx\tBRST1_TWVL\t160\r\nx\tDABGAS\t0.13\r\nx\tVERB_Laenge\t1\r\nx\tdHw\t8\r\nx\tdHges\t9\r\n' >"$tmp/in.txt"
cp "$tmp/in.txt" "$tmp/in0.txt"
mkdir "$tmp/vorher"
cp -a "$tmp/projekte" "$tmp/ziele" "$tmp/vorher/"

fehler=0
# $1 what ran, then the program's arguments
lauf() {
  was=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/prg/brantel" "$@" 2>"$tmp/err"
  status=$?
  if [ $status -ne 1 ] || ! grep -q "ist eine Projektdatei" "$tmp/err"; then
    echo "$was ended with $status (not 1) or did not say that the target is a project:" >&2
    cat "$tmp/err" >&2
    fehler=1
  fi
  if ! diff -r --no-dereference "$tmp/vorher/projekte" "$tmp/projekte" >&2 ||
     ! diff -r --no-dereference "$tmp/vorher/ziele" "$tmp/ziele" >&2 ||
     ! cmp -s "$tmp/in.txt" "$tmp/in0.txt" || [ -e "$tmp/out.txt" ]; then
    echo "$was changed a project, a target or the request, or wrote OUT" >&2
    fehler=1
  fi
  if [ ! -L "$tmp/ziele/verweis.txt" ] || [ ! "$tmp/ziele/zweitname.txt" -ef "$tmp/projekte/Gas-Nebenluft.bn1" ]; then
    echo "$was replaced the link or the second name of the project" >&2
    fehler=1
  fi
}

# The project by its own name and in another case, projects that are not there yet (either case of
# the extension), links to the project, the project under a second name, a copy of another project.
for ziel in "$tmp/projekte/Gas-Nebenluft.bn1" "$tmp/projekte/OFEN.BN1" "$tmp/ziele/neu.bn3" "$tmp/ziele/Neu.BN1" \
            "$tmp/ziele/verweis.txt" "$tmp/ziele/verweis2.pdf" "$tmp/ziele/zweitname.txt" "$tmp/ziele/kopie.pdf"; do
  lauf "SOVRENA OUT=$ziel" "<SOVRENA IN=\"$tmp/in.txt\" OUT=\"$ziel\">"
  lauf "SOVRENA IN=$ziel" "<SOVRENA IN=\"$ziel\" OUT=\"$tmp/out.txt\">"
  lauf "PRINT DATEI=$ziel" "<PRINT PROJEKT=\"Gas-Nebenluft\" DATEI=\"$ziel\" FORMAT=PDF>"
done
exit $fehler
