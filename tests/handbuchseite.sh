#!/usr/bin/env bash
# Every option that --help shows has an entry of its own in the manual
# page: a line after ".TP" in the roff source that names it.
# Usage: tests/handbuchseite.sh PROGRAMM HANDBUCHSEITE
set -euo pipefail
programm=$1
seite=$2

optionen=$("$programm" --help | grep -oE -- '--[a-z]+' | sort -u)
[ -n "$optionen" ] || { echo "handbuchseite.sh: --help nennt keine Option" >&2; exit 1; }
eintraege=$(awk 'nach_tp { print; nach_tp = 0 } /^\.TP/ { nach_tp = 1 }' "$seite" | sed 's/\\-/-/g')
fehlend=0
for option in $optionen; do
  if ! grep -qE -- "(^|[^a-z-])$option([^a-z]|\$)" <<<"$eintraege"; then
    echo "handbuchseite.sh: $option steht in --help, aber ohne Eintrag in $seite" >&2
    fehlend=1
  fi
done
exit $fehlend
