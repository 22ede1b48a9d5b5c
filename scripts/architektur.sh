#!/bin/sh
# Checks docs/architektur.md against the includes of src/: every module of
# src/ (x.h with x.cpp in a folder) has a row in one of its tables, named
# `ordner/modul` in the first column, and the last column of that row lists
# exactly the modules its files include (`ordner/modul`, comma-separated, in
# alphabetical order; "–" for none). Exits 1 and names every difference.
#
#   scripts/architektur.sh [--schreiben] [SRC-DIR] [DOC]
#
# With --schreiben the last column is rewritten from the includes instead;
# rows for new modules still have to be written by hand.
set -eu
schreiben=0
if [ "${1:-}" = "--schreiben" ]; then
  schreiben=1
  shift
fi
wurzel=$(dirname "$0")/..
src=${1:-$wurzel/src}
doc=${2:-$wurzel/docs/architektur.md}

# One line per module: "ordner/modul<TAB>`a/b`, `c/d`" (or "–").
soll=$(
  for datei in "$src"/*/*.h "$src"/*/*.cpp; do
    [ -e "$datei" ] || continue
    ordner=$(basename "$(dirname "$datei")")
    modul=$ordner/$(basename "$datei" | sed 's/\.[^.]*$//')
    echo "$modul -"
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)\.h".*/\1/p' "$datei" |
      while read -r ziel; do
        if [ -f "$src/$ziel.h" ] && [ "$ziel" != "$modul" ]; then echo "$modul $ziel"; fi
      done
  done | sort -u | awk '
    { if (!($1 in liste)) { liste[$1] = ""; reihe[++n] = $1 }
      if ($2 != "-") liste[$1] = liste[$1] (liste[$1] == "" ? "" : ", ") "`" $2 "`" }
    END { for (i = 1; i <= n; ++i) printf "%s\t%s\n", reihe[i], liste[reihe[i]] == "" ? "–" : liste[reihe[i]] }'
)

tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
printf '%s\n' "$soll" >"$tmp"

# Rows of the document whose first cell is `ordner/modul`.
awk -F'\t' -v soll="$tmp" -v schreiben="$schreiben" -v doc="$doc" '
  BEGIN {
    while ((getline zeile < soll) > 0) {
      split(zeile, teil, "\t"); erwartet[teil[1]] = teil[2]
    }
    fehler = 0
  }
  {
    text = $0
    if (match(text, /^\| `[a-z0-9_]+\/[a-z0-9_]+` \|/)) {
      modul = substr(text, 4, RLENGTH - 6)
      letzte = text; sub(/ \|[^|]*\|[[:space:]]*$/, " | ", letzte)
      ist = text; sub(/^.*\| /, "", ist); sub(/ \|[[:space:]]*$/, "", ist)
      gesehen[modul] = 1
      if (!(modul in erwartet)) {
        print doc ": Zeile " NR ": das Modul `" modul "` gibt es in src/ nicht." | "cat 1>&2"
        fehler = 1
      } else if (ist != erwartet[modul]) {
        if (schreiben) {
          text = letzte erwartet[modul] " |"
        } else {
          print doc ": Zeile " NR ": `" modul "` bindet " erwartet[modul] " ein, nicht " ist "." | "cat 1>&2"
          fehler = 1
        }
      }
    }
    ausgabe[NR] = text
  }
  END {
    for (modul in erwartet) {
      if (!(modul in gesehen)) {
        print doc ": das Modul `" modul "` hat keine Zeile in der Tabelle." | "cat 1>&2"
        fehler = 1
      }
    }
    if (schreiben) { for (i = 1; i <= NR; ++i) print ausgabe[i] > doc }
    exit fehler
  }' "$doc"
