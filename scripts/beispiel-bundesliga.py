#!/usr/bin/env python3
"""Writes the two Bundesliga examples from the collected facts, and what the
tests compare the program with.

    scripts/beispiel-bundesliga.py DATEN [WURZEL]

DATEN is the folder of the collected facts; its bundesliga/ holds
ergebnisse_2024-25.csv and ergebnisse_2025-26.csv (matchday, home club,
away club, goals) and elo_2025-05.csv (the Club Elo rating of the clubs of
2025/26 at the end of May 2025). WURZEL is the repository (default: the one
of this script). Written there:

  examples/bundesliga2025   rangliste.txt (the 18 clubs of 2025/26 by their
      rating), spielplan.txt, ergebnisse/spieltag31.txt (matchdays 1 to 31)
  examples/bundesliga2024   the same for 2024/25, ergebnisse/komplett.txt
      (all 306 matches; Union Berlin - Bochum as awarded, 0:2)
  tests/daten/wirklich/bundesliga2024.txt   the final table of 2024/25
  tests/daten/wirklich/bundesliga2025.txt   points and matches of every
      club after matchday 31 of 2025/26

The READMEs of the examples are written by hand. The final table is worked
out here by the league's own rules, independently of the program, and
checked against the published one (2024/25: Bayern 82 points, Leverkusen
69, Frankfurt 60; Kiel and Bochum relegated; 2023/24: Leverkusen 90,
Stuttgart 73, Bayern 72). The script stops with a message when a check
fails.

The scale and the home advantage below were chosen by "wm-prognose
--bewerten" on the complete season 2024/25 (see docs/ligen.md).
"""

import csv
import os
import sys

SKALA = 60
HEIMVORTEIL = 10

# Relegated in 2025, so not in the rating of May 2025: they get the rating
# of the weakest club rated, the promoted Koeln.
OHNE_WERTUNG = ("Kiel", "Bochum")


def pruefe(bedingung, text):
    if not bedingung:
        sys.exit("beispiel-bundesliga: " + text)


def lies(pfad):
    with open(pfad, newline="", encoding="utf-8") as datei:
        return list(csv.DictReader(datei))


def spiele_lesen(pfad):
    """(matchday, home, away, goals home, goals away); the goals None where
    the match is still to be played."""
    spiele = []
    for z in lies(pfad):
        tore = None if z["tore_heim"] == "" else (int(z["tore_heim"]), int(z["tore_gast"]))
        spiele.append((int(z["spieltag"]), z["heim"], z["gast"], tore))
    return spiele


def pruefe_saison(name, vereine, spiele):
    """18 clubs, every pair twice with each at home once, 9 matches on each
    of the 34 matchdays, every club once on each."""
    pruefe(len(vereine) == 18, "%s: %d Vereine" % (name, len(vereine)))
    paare = {(h, g) for _, h, g, _ in spiele}
    pruefe(len(spiele) == 306 and len(paare) == 306,
           "%s: %d Spiele, %d Paare" % (name, len(spiele), len(paare)))
    pruefe(all(h != g and h in vereine and g in vereine for h, g in paare),
           "%s: ein Spiel mit einem fremden Verein" % name)
    for tag in range(1, 35):
        dabei = [v for t, h, g, _ in spiele if t == tag for v in (h, g)]
        pruefe(sorted(dabei) == sorted(vereine), "%s: Spieltag %d" % (name, tag))


# --- The table -------------------------------------------------------------

def bilanz(vereine, spiele):
    """Points, goal difference, goals and away goals of `vereine` in the
    played matches among `spiele` between two of them."""
    b = {v: [0, 0, 0, 0] for v in vereine}
    for _, heim, gast, tore in spiele:
        if tore is None or heim not in b or gast not in b:
            continue
        for verein, eigene, gegner, auswaerts in ((heim, tore[0], tore[1], False),
                                                  (gast, tore[1], tore[0], True)):
            b[verein][0] += 3 if eigene > gegner else 1 if eigene == gegner else 0
            b[verein][1] += eigene - gegner
            b[verein][2] += eigene
            b[verein][3] += eigene if auswaerts else 0
    return b


def trenne(klasse, schluessel):
    werte = sorted({schluessel(v) for v in klasse}, reverse=True)
    return [[v for v in klasse if schluessel(v) == w] for w in werte]


def tabelle(vereine, spiele):
    """The clubs in the order of the league: points, goal difference,
    goals; then, once the matches between the clubs still level are all
    played, points, goal difference and away goals in those; then all away
    goals. A tie beyond that would need the lot and stops the script."""
    gesamt = bilanz(vereine, spiele)
    klassen = trenne(vereine, lambda v: tuple(gesamt[v][:3]))
    fertig = []
    for klasse in klassen:
        if len(klasse) > 1:
            unter = [s for s in spiele if s[1] in klasse and s[2] in klasse]
            if all(s[3] is not None for s in unter):
                direkt = bilanz(klasse, unter)
                klasse = [k for teil in trenne(klasse, lambda v: (direkt[v][0], direkt[v][1],
                                                                   direkt[v][3]))
                          for k in (trenne(teil, lambda v: gesamt[v][3])
                                    if len(teil) > 1 else [teil])]
            else:
                klasse = [k for k in trenne(klasse, lambda v: gesamt[v][3])]
            pruefe(all(len(k) == 1 for k in klasse), "ein Gleichstand braucht ein Los: %s"
                   % klasse)
            fertig += [k[0] for k in klasse]
        else:
            fertig.append(klasse[0])
    return fertig, gesamt


def pruefe_endstand(name, reihe, gesamt, erwartet):
    """The published top of the table, and who went down."""
    for platz, (verein, punkte) in enumerate(erwartet["oben"], 1):
        pruefe(reihe[platz - 1] == verein and gesamt[verein][0] == punkte,
               "%s: Platz %d ist %s mit %d Punkten, veroeffentlicht %s mit %d"
               % (name, platz, reihe[platz - 1], gesamt[reihe[platz - 1]][0], verein, punkte))
    if "unten" in erwartet:
        pruefe(reihe[-2:] == erwartet["unten"], "%s: abgestiegen %s" % (name, reihe[-2:]))


# --- Writing ---------------------------------------------------------------

def schreibe(pfad, zeilen):
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "w", encoding="ascii", newline="\n") as datei:
        datei.write("".join(z + "\n" for z in zeilen))


def partien(reihe, spiele):
    """Every match of the league as a "<partie" line with its matchday, in
    the order the program builds a league's fixtures without them (every
    pair i, j with i before j at home, then the return matches), so that
    the matchdays change nothing in the runs."""
    tag = {(h, g): t for t, h, g, _ in spiele}
    paare = [(reihe[i], reihe[j]) for i in range(len(reihe)) for j in range(i + 1, len(reihe))]
    zeilen = []
    zuletzt = None
    for heim, gast in paare + [(g, h) for h, g in paare]:
        pruefe((heim, gast) in tag, "Spiel %s - %s fehlt" % (heim, gast))
        if tag[(heim, gast)] != zuletzt:
            zuletzt = tag[(heim, gast)]
            zeilen.append("<spieltag %d" % zuletzt)
        zeilen.append("<partie %s - %s" % (heim, gast))
    return zeilen


def beispiel_schreiben(ziel, wertung, spiele, mit_spieltagen=False):
    """rangliste.txt (the clubs by rating, rank, name, rating) and
    spielplan.txt (one league of them in that order; with its matchdays,
    every match a "<partie" line)."""
    reihe = sorted(wertung, key=lambda v: -wertung[v])
    kopf = ["<skala %d" % SKALA] if SKALA != 100 else []
    schreibe(os.path.join(ziel, "rangliste.txt"),
             kopf + ["%d %s %.1f" % (i, v, wertung[v]) for i, v in enumerate(reihe, 1)])
    schreibe(os.path.join(ziel, "spielplan.txt"),
             ["<spielplan", "<heimvorteil %d" % HEIMVORTEIL, "<regeln bundesliga", "<gruppen 1",
              "<liga Bundesliga"] + reihe + (partien(reihe, spiele) if mit_spieltagen else []))


def ergebnisse_schreiben(pfad, kopf, spiele):
    zeilen = list(kopf)
    tag = None
    for t, heim, gast, tore in spiele:
        if tore is None:
            continue
        if t != tag:
            zeilen.append("# Spieltag %d" % t)
            tag = t
        zeilen.append("Bundesliga: %s - %s %d:%d" % (heim, gast, tore[0], tore[1]))
    schreibe(pfad, zeilen)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    daten = os.path.join(sys.argv[1], "bundesliga")
    wurzel = sys.argv[2] if len(sys.argv) == 3 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..")
    beispiele = os.path.join(wurzel, "examples")
    wirklich = os.path.join(wurzel, "tests", "daten", "wirklich")

    elo = {z["mannschaft"]: float(z["elo"]) for z in lies(os.path.join(daten, "elo_2025-05.csv"))}
    saisons = {}
    for saison in ("2023-24", "2024-25", "2025-26"):
        spiele = spiele_lesen(os.path.join(daten, "ergebnisse_%s.csv" % saison))
        vereine = sorted({v for _, h, g, _ in spiele for v in (h, g)})
        pruefe_saison(saison, vereine, spiele)
        saisons[saison] = (vereine, spiele)

    # 2023/24 only shows that the table is worked out as the league does.
    reihe, gesamt = tabelle(*saisons["2023-24"])
    pruefe_endstand("2023/24", reihe, gesamt,
                    {"oben": [("Leverkusen", 90), ("Stuttgart", 73), ("Bayern", 72)]})

    # 2024/25, complete.
    vereine, spiele = saisons["2024-25"]
    pruefe(all(s[3] is not None for s in spiele), "2024/25: ein Spiel ohne Ergebnis")
    pruefe(("Union Berlin", "Bochum", (0, 2)) in [(h, g, t) for _, h, g, t in spiele],
           "2024/25: Union Berlin - Bochum steht nicht als 0:2")
    reihe, gesamt = tabelle(vereine, spiele)
    pruefe_endstand("2024/25", reihe, gesamt,
                    {"oben": [("Bayern", 82), ("Leverkusen", 69), ("Frankfurt", 60)],
                     "unten": ["Kiel", "Bochum"]})
    ersatz = min(elo.values())
    wertung = {v: elo.get(v, ersatz) for v in vereine}
    pruefe(sorted(v for v in vereine if v not in elo) == sorted(OHNE_WERTUNG),
           "2024/25: ohne Wertung sind %s" % [v for v in vereine if v not in elo])
    ziel = os.path.join(beispiele, "bundesliga2024")
    beispiel_schreiben(ziel, wertung, spiele)
    ergebnisse_schreiben(os.path.join(ziel, "ergebnisse", "komplett.txt"),
                         ["# Bundesliga 2024/25, alle 306 Spiele, der Heimverein zuerst.",
                          "# Union Berlin - Bochum (1:1 gespielt) steht 0:2, wie gewertet."],
                         spiele)
    schreibe(os.path.join(wirklich, "bundesliga2024.txt"),
             ["# Bundesliga 2024/25, die Abschlusstabelle (aus den gesammelten Daten",
              "# nach den Regeln der Liga): Platz, Verein, Spiele, Tore, Gegentore, Punkte."]
             + ["platz %d: %s, %d, %d, %d, %d" % (
                 i, v, 34, gesamt[v][2], gesamt[v][2] - gesamt[v][1], gesamt[v][0])
                for i, v in enumerate(reihe, 1)])

    # 2025/26 after matchday 31.
    vereine, spiele = saisons["2025-26"]
    pruefe(sorted(vereine) == sorted(elo), "2025/26: andere Vereine als in der Wertung")
    pruefe(all((s[3] is not None) == (s[0] <= 31) for s in spiele),
           "2025/26: Ergebnisse genau bis zum 31. Spieltag")
    ziel = os.path.join(beispiele, "bundesliga2025")
    beispiel_schreiben(ziel, elo, spiele, mit_spieltagen=True)
    ergebnisse_schreiben(os.path.join(ziel, "ergebnisse", "spieltag31.txt"),
                         ["# Bundesliga 2025/26, die 279 Spiele der Spieltage 1 bis 31,",
                          "# der Heimverein zuerst."], spiele)
    reihe, gesamt = tabelle(vereine, spiele)
    gespielt = {v: sum(1 for _, h, g, t in spiele if t is not None and v in (h, g))
                for v in vereine}
    schreibe(os.path.join(wirklich, "bundesliga2025.txt"),
             ["# Bundesliga 2025/26 nach dem 31. Spieltag (aus den gesammelten Daten):",
              "# Platz, Verein, Spiele, Tore, Gegentore, Punkte."]
             + ["platz %d: %s, %d, %d, %d, %d" % (
                 i, v, gespielt[v], gesamt[v][2], gesamt[v][2] - gesamt[v][1], gesamt[v][0])
                for i, v in enumerate(reihe, 1)])


if __name__ == "__main__":
    main()
