#!/usr/bin/env python3
"""The log loss of the match model over real results, for a range of point
scales: how well the model's chances of win, draw and loss after regular
time fit what happened.

    scripts/skala-logloss.py RANGLISTE.csv ERGEBNISSE.csv [VON BIS]

RANGLISTE.csv has the columns mannschaft and punkte, ERGEBNISSE.csv the
columns mannschaft1, mannschaft2 and nach_90_min ("2:1"). For every scale P
from VON to BIS percent (default 10 to 150, in steps of 5) it prints the
mean of -ln(chance of the result) over all matches. The points are read as
the program reads them (the integer part); every difference is scaled to
P percent and rounded half away from zero, as the program does with
"<skala P". Guessing one third for each outcome gives ln 3 = 1.0986.
"""

import csv
import math
import struct
import sys


def grenze(differenz):
    # The program's threshold: a chance converts when the draw (0 ... 32767)
    # is below ceil(p * 32767), p rounded to single precision first.
    p = math.exp(differenz * 0.0037) * 1.1015 / 5.0
    try:
        p = struct.unpack("f", struct.pack("f", p))[0]
    except OverflowError:
        return 32768
    return min(32768, math.ceil(p * 32767.0))


def skaliert(differenz, prozent):
    betrag = (abs(differenz) * prozent + 50) // 100
    return betrag if differenz >= 0 else -betrag


def verteilung(q, n=5):
    return [math.comb(n, k) * q ** k * (1 - q) ** (n - k) for k in range(n + 1)]


def ausgaenge(d):
    a = verteilung(grenze(d) / 32768)
    b = verteilung(grenze(-d) / 32768)
    sieg = sum(a[i] * b[j] for i in range(6) for j in range(6) if i > j)
    remis = sum(a[i] * b[i] for i in range(6))
    return sieg, remis, 1 - sieg - remis


def main():
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    with open(sys.argv[1], newline="", encoding="utf-8") as datei:
        punkte = {z["mannschaft"]: int(float(z["punkte"])) for z in csv.DictReader(datei)}
    with open(sys.argv[2], newline="", encoding="utf-8") as datei:
        spiele = list(csv.DictReader(datei))
    von, bis = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) == 5 else (10, 150)
    for prozent in range(von, bis + 1, 5):
        summe = 0.0
        for s in spiele:
            a, b = (int(x) for x in s["nach_90_min"].split(":"))
            d = skaliert(punkte[s["mannschaft1"]] - punkte[s["mannschaft2"]], prozent)
            sieg, remis, niederlage = ausgaenge(d)
            chance = sieg if a > b else remis if a == b else niederlage
            # A result the model holds impossible costs without bound.
            summe -= math.log(chance) if chance > 0 else -math.inf
        print("%4d %%  %.5f" % (prozent, summe / len(spiele)))


if __name__ == "__main__":
    main()
