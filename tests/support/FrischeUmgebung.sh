# Sourced by the tests that start brantel: a fresh temporary folder "$tmp" (removed at the end),
# an empty home and configuration, and the working folder "$tmp/arbeit", which holds nothing, so
# no test passes by the folder it runs in.
#   installiere <program>   copies the program with what ships beside it (the catalogue tables in
#                           "data", the report forms, the notice of the heat-generator database,
#                           the default settings)
#                           into "$tmp/prg", as an installation; the copy is "$tmp/prg/brantel".
tmp=$(mktemp -d)
chmod 700 "$tmp"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/arbeit" "$tmp/home/.config" "$tmp/run"
chmod 700 "$tmp/run"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_RUNTIME_DIR="$tmp/run"
unset XDG_DATA_HOME XDG_CACHE_HOME
cd "$tmp/arbeit" || exit 1

installiere() {
  ordner=$(dirname "$1")
  mkdir -p "$tmp/prg"
  cp "$1" "$tmp/prg/brantel" || return 1
  cp -r "$ordner/data" "$tmp/prg/data" || return 1
  cp "$ordner"/*.LST "$tmp/prg/" || return 1
  cp "$ordner/waermedb.dat" "$tmp/prg/" || return 1
  cp "$ordner/data/Brantel5_6.INI" "$tmp/prg/brantel5_6.INI" || return 1
}

# True when the working folder is still empty: the program left nothing where it was started.
arbeitsordner_leer() {
  [ -z "$(ls -A "$tmp/arbeit")" ]
}
