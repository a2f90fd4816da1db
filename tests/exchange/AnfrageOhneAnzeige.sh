#!/bin/sh
# brantel in the request mode (SOVRENA) without any display: a request whose second heat generator
# has no defined fuel ends non-zero, with the no-solution warning in OUT and the request unchanged;
# a missing request ends non-zero with its name on stderr and writes nothing; a complete request
# ends with status 0 and the answer lines appended to the request, and OUT says that the quotation
# program could not be started, or, with one beside the program, it is started with the program's
# own arguments and OUT is not written. A warning that cannot be written to OUT ends with 1 and the
# reason on stderr.
set -u
. "$(dirname "$0")/../support/FrischeUmgebung.sh"
installiere "$1" || exit 1
# $1 the program, $2 IN, $3 OUT (default "$tmp/out.txt")
lauf() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$tmp/prg/brantel" "<SOVRENA IN=\"$2\" OUT=\"${3:-$tmp/out.txt}\">" 2>"$tmp/err"
}
printf 'x\tBRST1_TYPNR\t2\r\nx\tBRST1_MassVL\t0.01\r\nx\tBRST1_TWVL\t160\r\nx\tBRST2_TYPNR\t4\r\nx\tBRST2_SG\t4.0\r\nx\tdHw\t8\r\n' >"$tmp/in.txt"
cp "$tmp/in.txt" "$tmp/in0.txt"
lauf "$1" "$tmp/in.txt"
if [ $? -eq 0 ]; then
  echo "brantel ended with status 0 on a request without solution" >&2
  exit 1
fi
printf '*\tWARNING\tEs wurde keine rechnerische L\366sung gefunden! No solution was found!\r\ni\tlieferbar\t0\r\n' >"$tmp/erwartet"
if ! cmp -s "$tmp/out.txt" "$tmp/erwartet"; then
  echo "OUT does not hold the no-solution warning:" >&2
  cat "$tmp/out.txt" "$tmp/err" >&2
  exit 1
fi
if ! cmp -s "$tmp/in.txt" "$tmp/in0.txt"; then
  echo "the request file was changed" >&2
  exit 1
fi
rm -f "$tmp/out.txt"
lauf "$1" "$tmp/fehlt.txt"
if [ $? -eq 0 ] || ! grep -q "fehlt.txt" "$tmp/err" || [ -e "$tmp/out.txt" ]; then
  echo "brantel on a missing request did not end non-zero with its name and without OUT" >&2
  cat "$tmp/err" >&2
  exit 1
fi
printf 'x\tBRST1_TYPNR\t2\r\nx\tBRST1_MassVL\t0.01\r\nx\tBRST1_TWVL\t160\r\nx\tBRST2_TYPNR\t2\r\nx\tBRST2_MassVL\t0.01\r\nx\tBRST2_TWVL\t140\r\nx\tDABGAS\t0.13\r\nx\tVERB_Laenge\t1\r\nx\tdHw\t8\r\nx\tdHges\t9\r\n' >"$tmp/in.txt"
cp "$tmp/in.txt" "$tmp/in0.txt"
lauf "$1" "$tmp/in.txt"
status=$?
if [ $status -ne 0 ]; then
  echo "brantel ended with status $status on a complete request" >&2
  cat "$tmp/err" "$tmp/out.txt" 2>/dev/null >&2
  exit 1
fi
if ! head -c "$(wc -c <"$tmp/in0.txt")" "$tmp/in.txt" | cmp -s - "$tmp/in0.txt"; then
  echo "the answer did not keep the request in front of it" >&2
  exit 1
fi
for zeile in 'R	VERB_Temp	160.000' 'R	sH	8.000' 'R	dDhcalc	' 'R	dDicke	' 'R	sDha	' 'r	V_MUEND	'; do
  if ! grep -q "^$zeile" "$tmp/in.txt"; then
    echo "the answer lacks the line '$zeile':" >&2
    cat "$tmp/in.txt" >&2
    exit 1
  fi
done
# No quotation program beside the program: the answer stands, OUT says that no quotation follows.
printf '*\tWARNING\tStarten Angebotsmodul fehlgeschlagen.\r\ni\tlieferbar\t0\r\n' >"$tmp/erwartet"
if ! cmp -s "$tmp/out.txt" "$tmp/erwartet"; then
  echo "OUT does not say that the quotation program was not started:" >&2
  cat "$tmp/out.txt" "$tmp/err" >&2
  exit 1
fi

# The same warning where it cannot be written: a folder that is not there, a path through a file,
# and (not for root, whom no permission stops) a folder that may not be written.
mkdir "$tmp/gesperrt"
chmod 555 "$tmp/gesperrt"
for out in "$tmp/fehlt/out.txt" "$tmp/in0.txt/out.txt" "$tmp/gesperrt/out.txt"; do
  if [ "$out" = "$tmp/gesperrt/out.txt" ] && [ "$(id -u)" -eq 0 ]; then
    echo "skipped: OUT in a read-only folder, which root may write"
    continue
  fi
  cp "$tmp/in0.txt" "$tmp/in.txt"
  lauf "$1" "$tmp/in.txt" "$out"
  status=$?
  if [ $status -ne 1 ] || ! grep -q "$(dirname "$out")" "$tmp/err" || [ -e "$out" ]; then
    echo "a warning that could not be written to $out ended with $status (not 1) or without its reason:" >&2
    cat "$tmp/err" >&2
    exit 1
  fi
done

# A quotation program beside the program is started with the program's own arguments; there is
# nothing to warn of, and OUT is not written.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/zep.tmp" && mv "%s/zep.tmp" "%s/zep.args"\n' "$tmp" "$tmp" "$tmp" >"$tmp/prg/ZEP.exe"
chmod 755 "$tmp/prg/ZEP.exe"
cp "$tmp/in0.txt" "$tmp/in.txt"
rm -f "$tmp/out.txt"
lauf "$1" "$tmp/in.txt"
status=$?
i=0
while [ ! -e "$tmp/zep.args" ] && [ $i -lt 100 ]; do
  sleep 0.1
  i=$((i + 1))
done
if [ $status -ne 0 ] || [ -e "$tmp/out.txt" ] || ! grep -q "<SOVRENA IN=" "$tmp/zep.args" 2>/dev/null; then
  echo "with a quotation program the request ended with $status, wrote OUT or did not start it with its arguments:" >&2
  cat "$tmp/err" "$tmp/out.txt" "$tmp/zep.args" 2>/dev/null >&2
  exit 1
fi
exit 0
