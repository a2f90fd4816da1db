#!/bin/sh
# brantel in the request mode (SOVRENA) without any display: a request whose second heat generator
# has no defined fuel ends non-zero, with the no-solution warning in OUT and the request unchanged;
# a missing request ends non-zero with its name on stderr and writes nothing.
set -u
tmp=$(mktemp -d)
chmod 700 "$tmp"
trap 'rm -rf "$tmp"' EXIT
lauf() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp" HOME="$tmp" \
    XDG_CONFIG_HOME="$tmp/cfg" "$1" "<SOVRENA IN=\"$2\" OUT=\"$tmp/out.txt\">" 2>"$tmp/err"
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
exit 0
