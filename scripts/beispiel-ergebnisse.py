#!/usr/bin/env python3
"""Writes the results files of the examples from the collected facts.

  scripts/beispiel-ergebnisse.py wm2026 DATEN ZIEL
      DATEN/wm2026/ergebnisse.csv -> ZIEL/{spieltag1,gruppenphase,komplett}.txt
  scripts/beispiel-ergebnisse.py JAHR DATEN ZIEL [SKALA]
      DATEN/historie/{rangliste,ergebnisse}_JAHR.csv -> ZIEL/{rangliste,spielplan,
      ergebnisse}.txt: a tournament of 32 teams with the bracket of the 2006
      example (matches 49 to 64); SKALA, when given, becomes the first line
      "<skala SKALA" of the ranking list.

DATEN is the folder of the collected facts (shared/data). Each result line is
written as the program prints a match: the shoot-out counted into the total.
"""

import csv
import os
import sys


def stand(m1, m2, neunzig, verlaengerung, elfmeter):
    """The score as the program prints it, for teams m1 - m2."""
    a, b = (int(x) for x in neunzig.split(":"))
    text = f"{a}:{b}"
    if verlaengerung:
        a, b = (int(x) for x in verlaengerung.split(":"))
        text += f" -> {a}:{b} n.V."
        if elfmeter:
            ea, eb = (int(x) for x in elfmeter.split(":"))
            text += f" -> {a + ea}:{b + eb} n.E."
    return f"{m1} - {m2} {text}"


def wm2026(daten, ziel):
    with open(os.path.join(daten, "wm2026", "ergebnisse.csv"), newline="") as f:
        zeilen = list(csv.DictReader(f))
    gruppen = [z for z in zeilen if z["gruppe"]]
    ko = [z for z in zeilen if z["spiel"]]
    assert len(gruppen) == 72 and len(ko) == 32

    def zeile(z):
        name = z["gruppe"] or z["spiel"]
        return f"{name}: " + stand(z["mannschaft1"], z["mannschaft2"], z["nach_90_min"],
                                   z["nach_verlaengerung"], z["elfmeterschiessen"])

    # The first match day: in each group the first two matches, in which
    # every team of the group plays once.
    spieltag1 = []
    for g in sorted({z["gruppe"] for z in gruppen}):
        erste = [z for z in gruppen if z["gruppe"] == g][:2]
        assert len({z["mannschaft1"] for z in erste} | {z["mannschaft2"] for z in erste}) == 4
        spieltag1 += erste
    os.makedirs(ziel, exist_ok=True)
    teile = [
        ("spieltag1.txt", "nach dem ersten Spieltag (24 Spiele)", spieltag1),
        ("gruppenphase.txt", "nach der Gruppenphase (72 Spiele)", gruppen),
        ("komplett.txt", "alle 104 Spiele", gruppen + ko),
    ]
    for datei, was, liste in teile:
        with open(os.path.join(ziel, datei), "w") as f:
            f.write(f"# WM 2026, Ergebnisse {was}; Stand wie ausgegeben,\n")
            f.write("# das Elfmeterschiessen zum Stand gezaehlt.\n")
            for z in liste:
                f.write(zeile(z) + "\n")


# The bracket of the 2006 example.
ACHTEL = [(49, "A", "B"), (50, "C", "D"), (51, "B", "A"), (52, "D", "C"),
          (53, "E", "F"), (54, "G", "H"), (55, "F", "E"), (56, "H", "G")]
VIERTEL = [(57, 49, 50), (58, 53, 54), (59, 51, 52), (60, 55, 56)]
HALB = [(61, 57, 58), (62, 59, 60)]


def historie(jahr, daten, ziel, skala):
    with open(os.path.join(daten, "historie", f"rangliste_{jahr}.csv"), newline="") as f:
        rangliste = list(csv.DictReader(f))
    with open(os.path.join(daten, "historie", f"ergebnisse_{jahr}.csv"), newline="") as f:
        ergebnisse = list(csv.DictReader(f))
    gruppenspiele = [z for z in ergebnisse if z["runde"] == "Gruppe"]
    gruppen = {}
    for z in gruppenspiele:
        for m in (z["mannschaft1"], z["mannschaft2"]):
            gruppen.setdefault(z["gruppe"], [])
            if m not in gruppen[z["gruppe"]]:
                gruppen[z["gruppe"]].append(m)
    gruppe_von = {m: g for g, ms in gruppen.items() for m in ms}
    assert sorted(gruppen) == list("ABCDEFGH") and all(len(m) == 4 for m in gruppen.values())

    # Winner and runner-up of each group: the two teams of the group that
    # reached the round of 16; the winner is the one with more points, goal
    # difference and goals, else the one whose pairing says so.
    tabelle = {m: [0, 0, 0] for m in gruppe_von}
    for z in gruppenspiele:
        a, b = (int(x) for x in z["nach_90_min"].split(":"))
        for m, t, g in ((z["mannschaft1"], a, b), (z["mannschaft2"], b, a)):
            tabelle[m][0] += 3 if t > g else (1 if t == g else 0)
            tabelle[m][1] += t - g
            tabelle[m][2] += t
    achtel = [z for z in ergebnisse if z["runde"] == "Achtelfinale"]
    weiter = {m for z in achtel for m in (z["mannschaft1"], z["mannschaft2"])}
    erster = {}
    for g, ms in gruppen.items():
        a, b = [m for m in ms if m in weiter]
        if tabelle[a] != tabelle[b]:
            erster[g] = a if tabelle[a] > tabelle[b] else b
    # Groups level at the top: the pairing with the other group decides.
    for _ in range(2):
        for z in achtel:
            x, y = z["mannschaft1"], z["mannschaft2"]
            gx, gy = gruppe_von[x], gruppe_von[y]
            if gx in erster and gy not in erster:
                erster[gy] = [m for m in gruppen[gy] if m in weiter and m != y][0] \
                    if erster[gx] == x else y
            elif gy in erster and gx not in erster:
                erster[gx] = [m for m in gruppen[gx] if m in weiter and m != x][0] \
                    if erster[gy] == y else x
    assert len(erster) == 8, erster

    def platz(m):
        return 1 if erster[gruppe_von[m]] == m else 2

    nummer = {}
    for z in achtel:
        x, y = z["mannschaft1"], z["mannschaft2"]
        slots = {(gruppe_von[x], platz(x)), (gruppe_von[y], platz(y))}
        treffer = [n for n, g1, g2 in ACHTEL if {(g1, 1), (g2, 2)} == slots]
        assert len(treffer) == 1, (x, y)
        nummer[id(z)] = treffer[0]

    def sieger(z):
        letzter = z["elfmeterschiessen"] or z["nach_verlaengerung"] or z["nach_90_min"]
        a, b = (int(x) for x in letzter.split(":"))
        return z["mannschaft1"] if a > b else z["mannschaft2"]

    def verlierer(z):
        return z["mannschaft2"] if sieger(z) == z["mannschaft1"] else z["mannschaft1"]

    spiel = {nummer[id(z)]: z for z in achtel}
    for runde, tabelle_ko in (("Viertelfinale", VIERTEL), ("Halbfinale", HALB)):
        for z in (z for z in ergebnisse if z["runde"] == runde):
            teams = {z["mannschaft1"], z["mannschaft2"]}
            treffer = [n for n, s1, s2 in tabelle_ko if {sieger(spiel[s1]), sieger(spiel[s2])} == teams]
            assert len(treffer) == 1, teams
            spiel[treffer[0]] = z
    for runde, n in (("Spiel um Platz Drei", 63), ("Finale", 64)):
        z = [z for z in ergebnisse if z["runde"] == runde][0]
        erwartet = {verlierer(spiel[61]), verlierer(spiel[62])} if n == 63 else \
            {sieger(spiel[61]), sieger(spiel[62])}
        assert {z["mannschaft1"], z["mannschaft2"]} == erwartet
        spiel[n] = z

    os.makedirs(ziel, exist_ok=True)
    with open(os.path.join(ziel, "rangliste.txt"), "w") as f:
        if skala:
            f.write(f"<skala {skala}\n")
        for z in rangliste:
            f.write(f"{z['rang']} {z['mannschaft']} {z['punkte']}\n")
    with open(os.path.join(ziel, "spielplan.txt"), "w") as f:
        f.write("<spielplan\n<gruppen 1\n")
        for g in sorted(gruppen):
            f.write(f"<gruppe {g}\n" + "\n".join(gruppen[g]) + "\n")
        f.write("<ko 8\n")
        for n, g1, g2 in ACHTEL:
            f.write(f"<spiel {n} <gp {g1} 1 <gp {g2} 2\n")
        f.write("<ko 4\n")
        for n, s1, s2 in VIERTEL:
            f.write(f"<spiel {n} <se {s1} 1 <se {s2} 1\n")
        f.write("<ko 2\n")
        for n, s1, s2 in HALB:
            f.write(f"<spiel {n} <se {s1} 1 <se {s2} 1\n")
        f.write("<finale 3\n<spiel 63 <se 61 2 <se 62 2\n<finale 1\n<spiel 64 <se 61 1 <se 62 1\n")
    with open(os.path.join(ziel, "ergebnisse.txt"), "w") as f:
        f.write(f"# WM {jahr}, alle 64 Ergebnisse; Stand wie ausgegeben,\n")
        f.write("# das Elfmeterschiessen zum Stand gezaehlt.\n")
        for z in gruppenspiele:
            f.write(f"{z['gruppe']}: " + stand(z["mannschaft1"], z["mannschaft2"], z["nach_90_min"],
                                              "", "") + "\n")
        for n in sorted(spiel):
            z = spiel[n]
            f.write(f"{n}: " + stand(z["mannschaft1"], z["mannschaft2"], z["nach_90_min"],
                                     z["nach_verlaengerung"], z["elfmeterschiessen"]) + "\n")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    was, daten, ziel = sys.argv[1:4]
    if was == "wm2026":
        wm2026(daten, ziel)
    else:
        historie(was, daten, ziel, sys.argv[4] if len(sys.argv) > 4 else None)


if __name__ == "__main__":
    main()
