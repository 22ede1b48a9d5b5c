#!/usr/bin/env python3
"""Writes the example of the Champions League league phase 2024/25 from the
collected facts.

    scripts/beispiel-cl.py DATEN [WURZEL]

DATEN is the folder of the collected facts; its champions-league/ holds
spiele_2024-25.csv (every match, the league phase as runde "Ligaphase") and
elo_2025-11.csv (the Club Elo rating of the clubs of 2025/26 on 23 November
2025). WURZEL is the repository (default: the one of this script). Written
there, in examples/cl2024/: rangliste.txt, spielplan.txt and
ergebnisse/ligaphase.txt; and in tests/daten/wirklich/cl2024.txt the real
league-phase table of ligaphase_2024-25.csv, which the tests compare the
program with.

No rating of 2024/25 exists in the facts: the file of November 2025 stands
in for it, and a club of 2024/25 it does not list gets the figure of the
weakest club it lists.
"""

import csv
import sys
from pathlib import Path

SKALA = 60
HEIMVORTEIL = 10


def main():
    daten = Path(sys.argv[1]) / "champions-league"
    wurzel = Path(sys.argv[2]) if len(sys.argv) > 2 else Path(__file__).resolve().parent.parent
    ziel = wurzel / "examples" / "cl2024"
    (ziel / "ergebnisse").mkdir(parents=True, exist_ok=True)

    with open(daten / "spiele_2024-25.csv", encoding="utf-8") as f:
        spiele = [z for z in csv.DictReader(f) if z["runde"] == "Ligaphase"]
    assert len(spiele) == 144
    with open(daten / "elo_2025-11.csv", encoding="utf-8") as f:
        elo = {z["mannschaft"]: float(z["elo"]) for z in csv.DictReader(f)}
    with open(daten / "ligaphase_2024-25.csv", encoding="utf-8") as f:
        zeilen = list(csv.DictReader(f))
    tabelle = [z["mannschaft"] for z in zeilen]

    vereine = sorted({z["heim"] for z in spiele} | {z["gast"] for z in spiele})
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
            for z in spiele:
                if int(z["spieltag"]) == tag:
                    f.write(f"<partie {z['heim']} - {z['gast']}\n")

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


if __name__ == "__main__":
    main()
