#!/usr/bin/env bash
# Compares two builds of the program byte for byte: every example (with each
# of its results files), every mode, two seeds. Prints each difference and
# exits 1 when there is one. Use it before and after a change that must not
# change any output:
#
#   scripts/vergleichen.sh ALTES-PROGRAMM NEUES-PROGRAMM [LAEUFE]
#
# LAEUFE is the number of runs for --prognose and --bewerten (default 2000).
set -uo pipefail
alt=$(realpath "$1")
neu=$(realpath "$2")
laeufe=${3:-2000}
beispiele=$(realpath "$(dirname "$0")/../examples")
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

unterschiede=0
vergleiche() {  # name, answers, arguments...
  local name=$1 antworten=$2
  shift 2
  for programm in alt neu; do
    local bin=$alt
    [ $programm = neu ] && bin=$neu
    (cd "$ordner" && printf "$antworten" | timeout 300 "$bin" "$@" \
      >"$arbeit/$programm.out" 2>"$arbeit/$programm.err"
     echo "status $?" >>"$arbeit/$programm.err")
    if [ -f "$arbeit/seite.html" ]; then
      mv "$arbeit/seite.html" "$arbeit/$programm.html"
    fi
  done
  for teil in out err html; do
    [ -f "$arbeit/alt.$teil" ] || continue
    if ! cmp -s "$arbeit/alt.$teil" "$arbeit/neu.$teil"; then
      echo "UNTERSCHIED ($teil): $name: $*"
      diff "$arbeit/alt.$teil" "$arbeit/neu.$teil" | head -10
      unterschiede=$((unterschiede + 1))
    fi
  done
  rm -f "$arbeit"/alt.* "$arbeit"/neu.*
  faelle=$((faelle + 1))
}

faelle=0
dialog='J\nE\nJ\nS\n1\n1\n300\n1\n0\n300\n2\n1\n300\nE\n'
for ordner in "$beispiele"/*/; do
  beispiel=$(basename "$ordner")
  ergebnisse=("")
  for datei in "$ordner"ergebnisse/*.txt; do
    [ -f "$datei" ] && ergebnisse+=("$datei")
  done
  for erg in "${ergebnisse[@]}"; do
    e=()
    [ -n "$erg" ] && e=(--ergebnisse "$erg")
    for seed in 1 3329156401; do
      s=(--seed "$seed")
      vergleiche "$beispiel dialog" "$dialog" "${s[@]}" "${e[@]}"
      vergleiche "$beispiel dialog+faktoren" 'N\n0\n1\nE\nN\nS\nE\n' "${s[@]}" "${e[@]}"
      vergleiche "$beispiel" '' "${s[@]}" "${e[@]}" --prognose "$laeufe" --threads 2
      vergleiche "$beispiel" '' "${s[@]}" "${e[@]}" --prognose "$laeufe" --csv
      vergleiche "$beispiel" '' "${s[@]}" "${e[@]}" --prognose "$laeufe" --html "$arbeit/seite.html" --titel T
      vergleiche "$beispiel" '' "${s[@]}" "${e[@]}" --bewerten "$laeufe"
      vergleiche "$beispiel" '' "${s[@]}" "${e[@]}" --bewerten "$laeufe" --csv
    done
    vergleiche "$beispiel" '' "${e[@]}" --spiele
    vergleiche "$beispiel" '' "${e[@]}" --spiele --csv
    vergleiche "$beispiel" '' "${e[@]}" --tipps
    vergleiche "$beispiel" '' "${e[@]}" --tipps 3:2:1 --tipps-nach 120 --csv
  done
done
echo "$faelle Vergleiche, $unterschiede Unterschiede."
[ "$unterschiede" -eq 0 ]
