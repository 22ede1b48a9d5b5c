#!/usr/bin/env bash
# Installs the build into a fresh prefix and uses the installed tree as a
# user would: the version, the manual page, a forecast in a copy of an
# installed example.
# Usage: tests/installieren.sh CMAKE BUILD-VERZEICHNIS VERSION
set -euo pipefail
cmake_befehl=$1
build=$2
version=$3

ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
fehler() {
  echo "installieren.sh: $*" >&2
  exit 1
}

"$cmake_befehl" --install "$build" --prefix "$ziel/prefix" >/dev/null
programm=$ziel/prefix/bin/wm-prognose
seite=$ziel/prefix/share/man/man1/wm-prognose.1
[ -x "$programm" ] || fehler "bin/wm-prognose fehlt"
for datei in share/doc/wm-prognose/README.md share/doc/wm-prognose/docs/dialog.md \
  share/wm-prognose/examples/wm2006/spielplan.txt \
  share/wm-prognose/examples/bundesliga2025/ergebnisse/spieltag31.txt \
  share/wm-prognose/examples/bundesliga2024/ergebnisse/komplett.txt; do
  [ -f "$ziel/prefix/$datei" ] || fehler "$datei fehlt"
done

[ "$("$programm" --version)" = "wm-prognose $version" ] || fehler "--version: $("$programm" --version)"

# The manual page names this version in its title line and renders
# without a single warning, by groff and by man.
grep -q "^\.TH .*\"wm-prognose $version\"" "$seite" || fehler "die Handbuchseite nennt nicht Version $version"
warnungen=$(groff -man -ww -z "$seite" 2>&1)
[ -z "$warnungen" ] || fehler "groff warnt: $warnungen"
gerendert=$(MANWIDTH=80 man -l "$seite" 2>"$ziel/man.err")
[ ! -s "$ziel/man.err" ] || fehler "man warnt: $(cat "$ziel/man.err")"
grep -q "^BESCHREIBUNG" <<<"$gerendert" || fehler "man -l zeigt keine Beschreibung"

# A forecast in a copy of the installed 2026 example: the heading, the
# column line, then one row for each of the 48 teams of its ranking list.
cp -r "$ziel/prefix/share/wm-prognose/examples/wm2026" "$ziel/wm2026"
cd "$ziel/wm2026"
"$programm" --prognose 1000 --seed 1 >tabelle.txt 2>fehler.txt || fehler "--prognose: Status $?"
[ ! -s fehler.txt ] || fehler "--prognose meldet: $(cat fehler.txt)"
kopf=$(sed -n 1p tabelle.txt)
[[ $kopf == "Prognose aus 1000 simulierten Turnieren, Startwert 1,"* ]] || fehler "Kopf: $kopf"
[[ $(sed -n 3p tabelle.txt) == Mannschaft* ]] || fehler "keine Spaltenzeile"
# Team names may hold spaces: the name is what stands before the first
# number in a row, and between rank and points in the ranking list.
sed -n '4,$p' tabelle.txt | sed -E 's/ +[0-9].*$//' | sort >zeilen.txt
grep -E '^[0-9]' rangliste.txt | sed -E 's/^[0-9]+ +//; s/ +[0-9.]+$//' | sort >teams.txt
[ "$(wc -l <teams.txt)" -eq 48 ] || fehler "das Beispiel hat nicht 48 Mannschaften"
diff teams.txt zeilen.txt >&2 || fehler "die Zeilen der Tabelle sind nicht die Mannschaften"
echo "installiert, Version $version, Handbuchseite und Prognose in Ordnung"
