#!/bin/sh
# Checks that the includes of src/ form layers without cycles. A module is a
# header with its source (x.h and x.cpp are module x); every line
# `#include "y.h"` of a file of module x, for a header y.h in src/, makes x
# depend on y. Prints every cycle found and exits 1, or exits 0 when there is
# none. Usage: scripts/zyklen.sh [SRC-DIR]
set -eu
src=${1:-$(dirname "$0")/../src}

kanten=$(
  for datei in "$src"/*.h "$src"/*.cpp; do
    modul=$(basename "$datei" | sed 's/\.[^.]*$//')
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)\.h".*/\1/p' "$datei" |
      while read -r ziel; do
        # Only headers of src/; a module may include its own header.
        if [ -f "$src/$ziel.h" ] && [ "$ziel" != "$modul" ]; then
          echo "$ziel $modul"
        fi
      done
  done | sort -u
)

# tsort orders the modules so that every one comes after what it includes;
# when that is impossible it names the modules of each cycle on standard
# error and fails.
if fehler=$(printf '%s\n' "$kanten" | tsort 2>&1 >/dev/null) && [ -z "$fehler" ]; then
  exit 0
fi
echo "Include-Zyklus zwischen Modulen in $src:" >&2
printf '%s\n' "$fehler" | sed -n 's/^tsort: //p' | grep -v 'input contains a loop' >&2
exit 1
