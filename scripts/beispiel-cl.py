#!/usr/bin/env python3
"""Writes the examples of the Champions League 2024/25 and 2025/26 from the
collected facts: the league phase, the drawn pairs of places, the knockout
rounds as the bracket of each season fixes them.

    scripts/beispiel-cl.py DATEN [WURZEL]

DATEN is the folder of the collected facts; its champions-league/ holds
spiele_2024-25.csv (every match, the league phase as runde "Ligaphase") and
elo_2025-11.csv (the Club Elo rating of the clubs of 2025/26 on 23 November
2025). WURZEL is the repository (default: the one of this script). Written
there, in examples/cl2024/: rangliste.txt, spielplan.txt (the whole season
2024/25), ergebnisse/ligaphase.txt (the 144 league-phase results alone) and
ergebnisse/komplett.txt (every match and the real draws); in
tests/daten/wirklich/cl2024.txt the real league-phase table of
ligaphase_2024-25.csv, which the tests compare the program with; in
examples/cl2025/ the season 2025/26 with ergebnisse/playoff.txt (league
phase, play-offs, the draws) and ergebnisse/halbfinale.txt (every result
known, up to the semi-finals).

The bracket: twelve drawn pairs of league places (1/2, 3/4, 5/6, 7/8 and
9/10 ... 23/24), the first drawn of each on the silver side; the play-off
ties P1-P8 between the pairs of 9/10 and 23/24, 11/12 and 21/22, 13/14 and
19/20, 15/16 and 17/18, the unseeded club at home first; the round of 16
A1-A8, its top-8 club at home in the second leg; quarter-finals V1-V4,
semi-finals H1-H2 and the final F as in ko_*.csv. Who hosts a quarter- or
semi-final second leg was drawn in 2024/25 and is the better seed from
2025/26 on.

No rating of 2024/25 exists in the facts: the file of November 2025 stands
in for it, and a club of 2024/25 it does not list gets the figure of the
weakest club it lists.
"""

import csv
import sys
from pathlib import Path

SKALA = 25
HEIMVORTEIL = 145


def ligaphase_2024(daten, wurzel):
    """The league-phase results of 2024/25 alone and the real table."""
    ziel = wurzel / "examples" / "cl2024"
    (ziel / "ergebnisse").mkdir(parents=True, exist_ok=True)

    with open(daten / "spiele_2024-25.csv", encoding="utf-8") as f:
        spiele = [z for z in csv.DictReader(f) if z["runde"] == "Ligaphase"]
    assert len(spiele) == 144
    with open(daten / "ligaphase_2024-25.csv", encoding="utf-8") as f:
        zeilen = list(csv.DictReader(f))
    tabelle = [z["mannschaft"] for z in zeilen]

    vereine = {z["heim"] for z in spiele} | {z["gast"] for z in spiele}
    assert len(vereine) == 36 and vereine == set(tabelle)

    with open(ziel / "ergebnisse" / "ligaphase.txt", "w", encoding="utf-8") as f:
        f.write("# Champions League 2024/25, alle 144 Spiele der Ligaphase, der Gastgeber zuerst.\n")
        for tag in range(1, 9):
            f.write(f"# Spieltag {tag}\n")
            for z in spiele:
                if int(z["spieltag"]) == tag:
                    f.write(f"Ligaphase: {z['heim']} - {z['gast']} "
                            f"{z['tore_heim']}:{z['tore_gast']}\n")

    with open(wurzel / "tests" / "daten" / "wirklich" / "cl2024.txt", "w", encoding="utf-8") as f:
        f.write("# Champions League 2024/25, die Tabelle der Ligaphase (aus den gesammelten\n"
                "# Daten, nach den Regeln der UEFA): Platz, Verein, Spiele, Tore, Gegentore,\n"
                "# Punkte.\n")
        for z in zeilen:
            f.write(f"platz {z['platz']}: {z['mannschaft']}, {z['spiele']}, {z['tore']}, "
                    f"{z['gegentore']}, {z['punkte']}\n")


def los_paare():
    """The twelve drawn pairs: name, and the two league places."""
    paare = [(1, 2), (3, 4), (5, 6), (7, 8)] + [(p, p + 1) for p in range(9, 25, 2)]
    return [(f"L{i}", a, b) for i, (a, b) in enumerate(paare, 1)]


def paar_von(platz):
    for name, a, b in los_paare():
        if platz in (a, b):
            return name
    raise ValueError(platz)


def verweis(herkunft, seite):
    """'Platz 15' on the silver side: the first drawn of the pair of 15."""
    art, zahl = herkunft.split()
    if art == "Platz":
        return f"<gp {paar_von(int(zahl))} {1 if seite == 'silber' else 2}"
    return f"<se {zahl} 1"


def stand(z):
    """A leg in the notation of ergebnisse.txt."""
    h, g = z["tore_heim"], z["tore_gast"]
    if z["nach_verlaengerung"] != "yes":
        return f"{h}:{g}"
    text = f"{z['tore_heim_90']}:{z['tore_gast_90']} -> {h}:{g} n.V."
    if z["elfmeter"]:
        eh, eg = (int(x) for x in z["elfmeter"].split(":"))
        text += f" -> {int(h) + eh}:{int(g) + eg} n.E."
    return text


def ko_saison(daten, jahr, heimrecht):
    with open(daten / f"ko_{jahr}.csv", encoding="utf-8") as f:
        ko = list(csv.DictReader(f))
    with open(daten / f"spiele_{jahr}.csv", encoding="utf-8") as f:
        spiele = [z for z in csv.DictReader(f) if z["runde"] != "Ligaphase"]
    return ko, spiele


def ko_spielplan(f, ko, heimrecht):
    for name, a, b in los_paare():
        f.write(f"<los {name} <gp Ligaphase {a} <gp Ligaphase {b}\n")
    runden = [("Playoff", "<ko 8 Playoff"), ("Achtelfinale", "<ko 8"),
              ("Viertelfinale", "<ko 4"), ("Halbfinale", "<ko 2")]
    for runde, kopf in runden:
        if runde == "Viertelfinale":
            f.write(f"<heimrecht {heimrecht}\n")
        f.write(kopf + "\n")
        for z in ko:
            if z["runde"] == runde:
                f.write(f"<hinrueck {z['spiel']} {verweis(z['herkunft1'], z['seite'])} "
                        f"{verweis(z['herkunft2'], z['seite'])}\n")
    f.write("<finale 1\n")
    for z in ko:
        if z["runde"] == "Finale":
            f.write(f"<spiel F {verweis(z['herkunft1'], '')} {verweis(z['herkunft2'], '')}\n")


def los_fakten(f, ko, tabelle):
    """The real draws: who of each pair went to the silver side."""
    platz = {v: i for i, v in enumerate(tabelle, 1)}
    for name, a, b in los_paare():
        for z in ko:
            if z["seite"] != "silber" or z["runde"] not in ("Playoff", "Achtelfinale"):
                continue
            for v in (z["mannschaft1"], z["mannschaft2"]):
                if platz.get(v) in (a, b) and z[("herkunft1" if v == z["mannschaft1"]
                                                 else "herkunft2")].startswith("Platz"):
                    f.write(f"<los {name}: {v}\n")


def ko_ergebnisse(f, ko, spiele, runden):
    for z in spiele:
        if z["runde"] not in runden or not z["tore_heim"]:
            continue
        paar = {z["heim"], z["gast"]}
        spiel = next(k["spiel"] for k in ko if k["runde"] == z["runde"]
                     and {k["mannschaft1"], k["mannschaft2"]} == paar)
        f.write(f"{spiel}: {z['heim']} - {z['gast']} {stand(z)}\n")


def saison_schreiben(daten, wurzel, jahr, ordner, heimrecht, dateien):
    """An example of a whole season: rangliste.txt, spielplan.txt and the
    results files `dateien` (name -> the rounds whose results it holds)."""
    ziel = wurzel / "examples" / ordner
    (ziel / "ergebnisse").mkdir(parents=True, exist_ok=True)
    with open(daten / f"spiele_{jahr}.csv", encoding="utf-8") as f:
        liga = [z for z in csv.DictReader(f) if z["runde"] == "Ligaphase"]
    with open(daten / "elo_2025-11.csv", encoding="utf-8") as f:
        elo = {z["mannschaft"]: float(z["elo"]) for z in csv.DictReader(f)}
    with open(daten / f"ligaphase_{jahr}.csv", encoding="utf-8") as f:
        tabelle = [z["mannschaft"] for z in csv.DictReader(f)]
    ko, spiele = ko_saison(daten, jahr, heimrecht)
    vereine = sorted({z["heim"] for z in liga} | {z["gast"] for z in liga})
    assert len(vereine) == 36 and set(vereine) == set(tabelle)
    schwaechster = min(elo.values())
    wertung = {v: elo.get(v, schwaechster) for v in vereine}
    reihe = sorted(vereine, key=lambda v: (-wertung[v], v))
    with open(ziel / "rangliste.txt", "w", encoding="utf-8") as f:
        f.write(f"<skala {SKALA}\n")
        for i, v in enumerate(reihe, 1):
            f.write(f"{i} {v} {wertung[v]:.1f}\n")
    with open(ziel / "spielplan.txt", "w", encoding="utf-8") as f:
        f.write(f"<spielplan\n<heimvorteil {HEIMVORTEIL}\n<regeln cl2024\n<gruppen 1\n")
        f.write("<liga Ligaphase\n")
        for v in reihe:
            f.write(v + "\n")
        for tag in range(1, 9):
            f.write(f"<spieltag {tag}\n")
            for z in liga:
                if int(z["spieltag"]) == tag:
                    f.write(f"<partie {z['heim']} - {z['gast']}\n")
        ko_spielplan(f, ko, heimrecht)
    for datei, (kopf, runden) in dateien.items():
        with open(ziel / "ergebnisse" / datei, "w", encoding="utf-8") as f:
            f.write(kopf)
            for z in liga:
                if z["tore_heim"]:
                    f.write(f"Ligaphase: {z['heim']} - {z['gast']} "
                            f"{z['tore_heim']}:{z['tore_gast']}\n")
            f.write("# Die Lose: wer von zwei Plaetzen auf die silberne Seite kam.\n")
            los_fakten(f, ko, tabelle)
            f.write("# Die K.-o.-Runden, beide Spiele jedes Paares, der Gastgeber zuerst.\n")
            ko_ergebnisse(f, ko, spiele, runden)


def alle_saisons(daten, wurzel):
    ko_runden = ("Playoff", "Achtelfinale", "Viertelfinale", "Halbfinale", "Finale")
    saison_schreiben(daten, wurzel, "2024-25", "cl2024", "los", {
        "komplett.txt": ("# Champions League 2024/25, alle Spiele und die Lose.\n", ko_runden)})
    saison_schreiben(daten, wurzel, "2025-26", "cl2025", "setzplatz", {
        "playoff.txt": ("# Champions League 2025/26: Ligaphase, Playoffs und die Lose.\n",
                        ("Playoff",)),
        "halbfinale.txt": ("# Champions League 2025/26: alle bekannten Ergebnisse bis zum "
                           "Halbfinale.\n", ko_runden)})


def wurzel_aus(argumente):
    """WURZEL from the command line, else the repository of this script."""
    namen = [a for a in argumente[2:] if not a.startswith("--")]
    return Path(namen[0]) if namen else Path(__file__).resolve().parent.parent


if __name__ == "__main__":
    DATEN = Path(sys.argv[1]) / "champions-league"
    WURZEL = wurzel_aus(sys.argv)
    ligaphase_2024(DATEN, WURZEL)
    alle_saisons(DATEN, WURZEL)
