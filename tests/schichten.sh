#!/bin/sh
# The two checks of the layers, on small trees made here: scripts/zyklen.sh
# refuses an include of a later folder, a cycle and a file outside the
# folders, and passes a tree that keeps the order; scripts/architektur.sh
# refuses a table whose last column does not match the includes, a module
# without a row and a row without a module.
# Usage: tests/schichten.sh SCRIPTS-DIR
set -u
skripte=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0

baum() {  # a fresh tree: basis/a (nothing), turnier/b (includes basis/a)
  rm -rf "$tmp/src" && mkdir -p "$tmp/src/basis" "$tmp/src/turnier" "$tmp/src/modi"
  printf '#include <string>\n' >"$tmp/src/basis/a.h"
  printf '#include "basis/a.h"\n' >"$tmp/src/turnier/b.h"
  printf '#include "turnier/b.h"\n' >"$tmp/src/turnier/b.cpp"
  printf '#include "turnier/b.h"\n#include "basis/a.h"\n' >"$tmp/src/modi/c.cpp"
}
erwarte() {  # expected status, what, command...
  soll=$1
  was=$2
  shift 2
  "$@" >"$tmp/aus" 2>&1
  ist=$?
  if [ "$ist" -ne "$soll" ]; then
    echo "FEHLER: $was: Status $ist statt $soll" >&2
    cat "$tmp/aus" >&2
    fehler=1
  fi
}

baum
erwarte 0 "gute Schichten" sh "$skripte/zyklen.sh" "$tmp/src"
printf '#include "modi/c.h"\n' >>"$tmp/src/basis/a.h"
printf '\n' >"$tmp/src/modi/c.h"
erwarte 1 "Include eines spaeteren Ordners" sh "$skripte/zyklen.sh" "$tmp/src"
grep -q 'basis/a bindet modi/c.h ein' "$tmp/aus" || { echo "FEHLER: Meldung fehlt" >&2; fehler=1; }
baum
printf '#include "turnier/d.h"\n' >>"$tmp/src/turnier/b.h"
printf '#include "turnier/b.h"\n' >"$tmp/src/turnier/d.h"
erwarte 1 "Zyklus in einem Ordner" sh "$skripte/zyklen.sh" "$tmp/src"
baum
printf '\n' >"$tmp/src/lose.h"
erwarte 1 "Datei ausserhalb der Ordner" sh "$skripte/zyklen.sh" "$tmp/src"
baum
mkdir -p "$tmp/src/sonstiges" && printf '\n' >"$tmp/src/sonstiges/x.h"
erwarte 1 "Ordner ohne Schicht" sh "$skripte/zyklen.sh" "$tmp/src"

baum
cat >"$tmp/doc.md" <<'DOC'
| Modul | Dateien | was | bindet ein |
|---|---|---|---|
| `basis/a` | `a.h` | A | – |
| `turnier/b` | `b.h`, `b.cpp` | B | `basis/a` |
| `modi/c` | `c.cpp` | C | `basis/a`, `turnier/b` |
DOC
erwarte 0 "passende Tabelle" sh "$skripte/architektur.sh" "$tmp/src" "$tmp/doc.md"
sed 's/| C | `basis\/a`, `turnier\/b` |/| C | `turnier\/b` |/' "$tmp/doc.md" >"$tmp/falsch.md"
erwarte 1 "falsche letzte Spalte" sh "$skripte/architektur.sh" "$tmp/src" "$tmp/falsch.md"
cp "$tmp/falsch.md" "$tmp/neu.md"
erwarte 0 "neu geschrieben" sh "$skripte/architektur.sh" --schreiben "$tmp/src" "$tmp/neu.md"
cmp -s "$tmp/neu.md" "$tmp/doc.md" || { echo "FEHLER: --schreiben ergibt nicht die passende Tabelle" >&2; fehler=1; }
grep -v 'turnier/b`' "$tmp/doc.md" >"$tmp/ohne.md"
erwarte 1 "Modul ohne Zeile" sh "$skripte/architektur.sh" "$tmp/src" "$tmp/ohne.md"
printf '| `basis/weg` | `weg.h` | W | – |\n' | cat "$tmp/doc.md" - >"$tmp/mehr.md"
erwarte 1 "Zeile ohne Modul" sh "$skripte/architektur.sh" "$tmp/src" "$tmp/mehr.md"
exit $fehler
