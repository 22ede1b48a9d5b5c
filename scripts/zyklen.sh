#!/bin/sh
# Checks that the includes of src/ form layers. The folders of src/ are the
# layers, lowest first:
#
#   basis wertung turnier chancen lesen prognose ausgabe modi
#
# A file may include headers of its own folder and of earlier folders, never
# of a later one. Within the whole tree, modules (x.h with x.cpp) must not
# depend on each other in a circle. Prints every fault found and exits 1, or
# exits 0 when there is none. Usage: scripts/zyklen.sh [SRC-DIR]
set -eu
src=${1:-$(dirname "$0")/../src}
schichten="basis wertung turnier chancen lesen prognose ausgabe modi"

rang() {
  i=0
  for s in $schichten; do
    [ "$s" = "$1" ] && { echo $i; return; }
    i=$((i + 1))
  done
  echo -1
}

fehler=0
for ordner in "$src"/*/; do
  ordner=$(basename "$ordner")
  if [ "$(rang "$ordner")" -lt 0 ]; then
    echo "Ordner $ordner gehört zu keiner Schicht." >&2
    fehler=1
  fi
done
for datei in "$src"/*.h "$src"/*.cpp; do
  [ -e "$datei" ] || continue
  echo "$datei liegt in keiner Schicht." >&2
  fehler=1
done

kanten=$(
  for datei in "$src"/*/*.h "$src"/*/*.cpp; do
    ordner=$(basename "$(dirname "$datei")")
    modul=$ordner/$(basename "$datei" | sed 's/\.[^.]*$//')
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)\.h".*/\1/p' "$datei" |
      while read -r ziel; do
        # Only headers of src/; a module may include its own header.
        if [ -f "$src/$ziel.h" ] && [ "$ziel" != "$modul" ]; then
          echo "$ziel $modul"
        fi
      done
  done | sort -u
)

# Every edge must go from an earlier or the same layer to a later one.
falsch=$(printf '%s\n' "$kanten" | while read -r ziel modul; do
  [ -n "$ziel" ] || continue
  if [ "$(rang "${ziel%%/*}")" -gt "$(rang "${modul%%/*}")" ]; then
    echo "  $modul bindet $ziel.h ein"
  fi
done)
if [ -n "$falsch" ]; then
  echo "Includes gegen die Schichten in $src:" >&2
  printf '%s\n' "$falsch" >&2
  fehler=1
fi

# tsort orders the modules so that every one comes after what it includes;
# when that is impossible it names the modules of each cycle on standard
# error and fails.
if ! zyklus=$(printf '%s\n' "$kanten" | tsort 2>&1 >/dev/null) || [ -n "$zyklus" ]; then
  echo "Include-Zyklus zwischen Modulen in $src:" >&2
  printf '%s\n' "$zyklus" | sed -n 's/^tsort: //p' | grep -v 'input contains a loop' >&2
  fehler=1
fi
exit $fehler
