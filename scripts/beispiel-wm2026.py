#!/usr/bin/env python3
"""Writes examples/wm2026/rangliste.txt and spielplan.txt from the CSV files
of the 2026 world championship, and checks the rules the files must keep.

    scripts/beispiel-wm2026.py DATEN [ZIEL]

DATEN is the folder with rangliste.csv, gruppen.csv, ko.csv, dritte.csv and
ergebnisse.csv; ZIEL defaults to examples/wm2026. faktoren.txt is written by
hand and not touched; the results are written by beispiel-ergebnisse.py. The
schedule ranks its groups and thirds by the real rules ("<regeln wm2026").
Run it again after a change of the CSV files; it stops
with a message when a check fails.

Checks:
  - 48 teams, 12 groups of four, every team of the groups in the ranking list;
  - the allocation table holds each of the 495 sets of 8 of the 12 groups
    exactly once;
  - every third goes to a match whose slot allows its group, and no group
    winner meets the third of its own group;
  - ranking the real thirds (points, goal difference, goals) gives the set
    BDEFIJKL, row 67 of the table.
"""

import csv
import itertools
import os
import sys


def lies(pfad):
    with open(pfad, newline="", encoding="utf-8") as datei:
        return list(csv.DictReader(datei))


def pruefe(bedingung, text):
    if not bedingung:
        sys.exit("beispiel-wm2026: " + text)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    daten = sys.argv[1]
    ziel = sys.argv[2] if len(sys.argv) == 3 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "examples", "wm2026")

    rangliste = lies(os.path.join(daten, "rangliste.csv"))
    gruppen_csv = lies(os.path.join(daten, "gruppen.csv"))
    ko = lies(os.path.join(daten, "ko.csv"))
    dritte_csv = os.path.join(daten, "dritte.csv")
    with open(dritte_csv, newline="", encoding="utf-8") as datei:
        dritte_zeilen = list(csv.reader(datei))
    dritte_kopf, dritte = dritte_zeilen[0], dritte_zeilen[1:]
    ergebnisse = lies(os.path.join(daten, "ergebnisse.csv"))

    # --- Groups ---------------------------------------------------------
    gruppen = {}
    for zeile in sorted(gruppen_csv, key=lambda z: (z["gruppe"], int(z["position"]))):
        gruppen.setdefault(zeile["gruppe"], []).append(zeile["mannschaft"])
    namen = sorted(gruppen)
    pruefe(namen == list("ABCDEFGHIJKL"), "Gruppen A bis L erwartet")
    pruefe(all(len(t) == 4 for t in gruppen.values()), "jede Gruppe braucht vier Teams")
    punkte = {z["mannschaft"]: z["punkte"] for z in rangliste}
    pruefe(len(punkte) == 48, "48 Teams in der Rangliste erwartet")
    for team in itertools.chain(*gruppen.values()):
        pruefe(team in punkte, "'%s' fehlt in der Rangliste" % team)
    gruppe_von = {t: g for g, teams in gruppen.items() for t in teams}

    # --- Allocation table -------------------------------------------------
    spalten = dritte_kopf[2:]  # the matches whose slot takes a third, in column order
    pruefe(len(spalten) == 8, "acht Spalten in dritte.csv erwartet")
    mengen = set()
    for zeile in dritte:
        menge, zuordnung = zeile[1], zeile[2:]
        pruefe(sorted(zuordnung) == sorted(menge), "Zeile %s: Zuordnung passt nicht zur Menge" % zeile[0])
        mengen.add(frozenset(menge))
    pruefe(len(dritte) == 495 and len(mengen) == 495, "495 verschiedene Mengen erwartet")
    pruefe(mengen == {frozenset(k) for k in itertools.combinations(namen, 8)},
           "nicht jede Menge von 8 der 12 Gruppen steht in der Tabelle")

    spiele = {z["spiel"]: z for z in ko}
    for spalte_nr, spiel in enumerate(spalten):
        z = spiele[spiel]
        pruefe(z["seite1"].startswith("1") and z["seite2"].startswith("3"),
               "Spiel %s: Sieger gegen Dritten erwartet" % spiel)
        erlaubt = set(z["seite2"][1:])
        sieger = z["seite1"][1]
        for zeile in dritte:
            g = zeile[2 + spalte_nr]
            pruefe(g in erlaubt, "Zeile %s: Gruppe %s in Spiel %s nicht erlaubt" % (zeile[0], g, spiel))
            pruefe(g != sieger, "Zeile %s: Sieger %s trifft eigenen Dritten" % (zeile[0], sieger))

    # --- The real thirds give row 67 -------------------------------------
    bilanz = {t: [0, 0, 0] for t in gruppe_von}  # points, goal difference, goals
    for z in ergebnisse:
        if not z["gruppe"]:
            continue
        a, b = (int(x) for x in z["nach_90_min"].split(":"))
        for team, eigene, gegner in ((z["mannschaft1"], a, b), (z["mannschaft2"], b, a)):
            bilanz[team][0] += 3 if eigene > gegner else 1 if eigene == gegner else 0
            bilanz[team][1] += eigene - gegner
            bilanz[team][2] += eigene
    dritte_teams = []
    for g in namen:
        # Tie-breaks among teams level on every overall figure do not occur
        # for the third places of 2026; the sort by points, goal difference
        # and goals is enough for this check.
        stand = sorted(gruppen[g], key=lambda t: bilanz[t], reverse=True)
        dritte_teams.append(stand[2])
    beste = sorted(dritte_teams, key=lambda t: bilanz[t], reverse=True)[:8]
    menge = "".join(sorted(gruppe_von[t] for t in beste))
    pruefe(menge == "BDEFIJKL", "die besten Dritten 2026 ergeben %s statt BDEFIJKL" % menge)
    zeile67 = [z for z in dritte if z[1] == menge][0]
    pruefe(zeile67[0] == "67", "BDEFIJKL steht nicht in Zeile 67")

    # --- Files ------------------------------------------------------------
    os.makedirs(ziel, exist_ok=True)
    with open(os.path.join(ziel, "rangliste.txt"), "w", encoding="ascii", newline="\n") as aus:
        aus.write("<skala 50\n")
        for z in rangliste:
            aus.write("%s %s %s\n" % (z["rang"], z["mannschaft"], z["punkte"]))

    stufen = [("Sechzehntelfinale", "<ko 16"), ("Achtelfinale", "<ko 8"),
              ("Viertelfinale", "<ko 4"), ("Halbfinale", "<ko 2"),
              ("Spiel um Platz Drei", "<finale 3"), ("Finale", "<finale 1")]

    def verweis(slot):
        if slot[0] in "12" and slot[1:] in gruppen:
            return "<gp %s %s" % (slot[1:], slot[0])
        if slot[0] == "3":
            return None
        if slot[0] == "W":
            return "<se %s 1" % slot[1:]
        if slot[0] == "L":
            return "<se %s 2" % slot[1:]
        sys.exit("beispiel-wm2026: unbekannter Platz '%s'" % slot)

    with open(os.path.join(ziel, "spielplan.txt"), "w", encoding="ascii", newline="\n") as aus:
        aus.write("<spielplan\n<regeln wm2026\n<gruppen 1\n")
        for g in namen:
            aus.write("<gruppe %s\n" % g)
            for team in gruppen[g]:
                aus.write(team + "\n")
        aus.write("<dritte D3 8\n")
        aus.write(" ".join("<gp %s 3" % g for g in namen) + "\n")
        for zeile in dritte:  # in the order of the official option numbers 1 to 495
            aus.write("<zeile " + " ".join(zeile[2:]) + "\n")
        for runde, kopf in stufen:
            aus.write(kopf + "\n")
            for z in ko:
                if z["runde"] != runde:
                    continue
                seiten = []
                for slot in (z["seite1"], z["seite2"]):
                    v = verweis(slot)
                    if v is None:
                        v = "<gp D3 %d" % (spalten.index(z["spiel"]) + 1)
                    seiten.append(v)
                aus.write("<spiel %s %s %s\n" % (z["spiel"], seiten[0], seiten[1]))


if __name__ == "__main__":
    main()
