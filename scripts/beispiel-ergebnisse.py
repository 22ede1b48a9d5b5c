#!/usr/bin/env python3
"""Writes the real tournaments of the examples and of the tests from the
collected facts, with their real rules and results.

  scripts/beispiel-ergebnisse.py DATEN [WURZEL]
      every real tournament, into the repository WURZEL (default: the one of
      this script), and examples/wm2022/ergebnisse.txt, read there by default:
        examples/wm2018, examples/wm2022, examples/em2024   rangliste.txt,
            spielplan.txt, ergebnisse/gruppenphase.txt, ergebnisse/komplett.txt
        examples/wm2026/ergebnisse   spieltag1.txt, gruppenphase.txt,
            komplett.txt (rangliste.txt and spielplan.txt: beispiel-wm2026.py)
        tests/daten/wm2006, wm2010, wm2014   as the examples
        tests/daten/wirklich/NAME.txt   how each of the seven really ended
  scripts/beispiel-ergebnisse.py JAHR DATEN ZIEL [SKALA]
      one world championship of 2006 to 2022 into ZIEL (for the calibration);
      SKALA, when given, becomes the first line "<skala SKALA" of the
      ranking list.

DATEN is the folder of the collected facts. Group results are written as
"2:0"; knockout results as newspapers write them: "1:1, 2:1 n.V.",
"1:1, 1:1 n.V., 4:3 i.E." (the shoot-out on its own), without the 90-minute
score where it is 0:0 of necessity ("0:1 n.V.") or not known ("2:1 n.V.").
Facts a simulation cannot decide go in as "<fairplay" lines.

The real order of every group is worked out here from the results by the
competition's own rules (written down independently of the program) and
checked against the real knockout pairings; it goes into
tests/daten/wirklich with the real ties of the first knockout round and the
real champion, which the tests compare with the program's runs. The script
stops with a message when a check fails or a tie needs a fact it lacks.
"""

import csv
import itertools
import os
import sys


def pruefe(bedingung, text):
    if not bedingung:
        sys.exit("beispiel-ergebnisse: " + text)


def lies(pfad):
    with open(pfad, newline="", encoding="utf-8") as datei:
        return list(csv.DictReader(datei))


def paar(text):
    return tuple(int(x) for x in text.split(":"))


# --- The ranking of a group ----------------------------------------------

def bilanz(teams, spiele):
    """Points, goal difference, goals and wins of `teams` in the matches
    among `spiele` that only they play."""
    b = {t: [0, 0, 0, 0] for t in teams}
    for s in spiele:
        if s["m1"] not in b or s["m2"] not in b:
            continue
        for team, eigene, gegner in ((s["m1"], s["a"], s["b"]), (s["m2"], s["b"], s["a"])):
            b[team][0] += 3 if eigene > gegner else 1 if eigene == gegner else 0
            b[team][1] += eigene - gegner
            b[team][2] += eigene
            b[team][3] += eigene > gegner
    return b


def trenne(klasse, schluessel):
    """The teams of `klasse` in classes of equal key, the highest first."""
    werte = sorted({schluessel(t) for t in klasse}, reverse=True)
    return [[t for t in klasse if schluessel(t) == w] for w in werte]


def verfeinere(klassen, schluessel):
    return [k2 for k in klassen for k2 in (trenne(k, schluessel) if len(k) > 1 else [k])]


def direkt(klasse, spiele, erneut):
    """Head-to-head points, goal difference and goals among `klasse`; with
    `erneut`, again among the teams of a smaller set still level."""
    b = bilanz(klasse, spiele)
    klassen = trenne(klasse, lambda t: tuple(b[t][:3]))
    if not erneut or len(klassen) == 1:
        return klassen
    return [k2 for k in klassen for k2 in (direkt(k, spiele, True) if len(k) > 1 else [k])]


def rangfolge(teams, spiele, regeln, fairplay, rangliste):
    """The order of a group under the rules: "fifa" (world championships
    2006 to 2022: goal difference and goals before head-to-head, then fair
    play where entered), "wm2026" (head-to-head of all level on points
    first, reapplied; then goal difference, goals, fair play, the world
    ranking) or "uefa" (the same head-to-head; goal difference, goals, wins,
    disciplinary points, lower better)."""
    gesamt = bilanz(teams, spiele)
    if regeln == "fifa":
        klassen = trenne(teams, lambda t: tuple(gesamt[t][:3]))
        klassen = [k2 for k in klassen for k2 in (direkt(k, spiele, False) if len(k) > 1 else [k])]
        klassen = verfeinere(klassen, lambda t: fairplay.get(t, 0))
    else:
        klassen = trenne(teams, lambda t: gesamt[t][0])
        klassen = [k2 for k in klassen for k2 in (direkt(k, spiele, True) if len(k) > 1 else [k])]
        klassen = verfeinere(klassen, lambda t: tuple(gesamt[t][1:3]))
        if regeln == "wm2026":
            klassen = verfeinere(klassen, lambda t: fairplay.get(t, 0))
            klassen = verfeinere(klassen, lambda t: -rangliste[t])
        else:
            klassen = verfeinere(klassen, lambda t: gesamt[t][3])
            klassen = verfeinere(klassen, lambda t: -fairplay.get(t, 0))
    pruefe(all(len(k) == 1 for k in klassen), "ein Gleichstand braucht ein Los: %s" % klassen)
    return [k[0] for k in klassen]


def beste_dritte(dritte, gesamt, regeln, weiter):
    """The `weiter` best thirds: points, goal difference, goals (UEFA then
    wins). Thirds level beyond these do not fall on both sides of the cut
    in the tournaments here; their order among themselves decides nothing."""
    laenge = 4 if regeln == "uefa" else 3
    beste = []
    for klasse in trenne(dritte, lambda t: tuple(gesamt[t][:laenge])):
        if len(beste) < weiter:
            beste += klasse
    pruefe(len(beste) == weiter, "Dritte gleichauf am Schnitt: %s" % beste)
    return beste


# --- A tournament ----------------------------------------------------------

class Turnier:
    """One real tournament: teams, groups, schedule, results and facts."""

    def __init__(self, name, kurz, titel, regeln, preset, skala):
        self.name, self.kurz, self.titel = name, kurz, titel
        self.regeln, self.preset, self.skala = regeln, preset, skala
        self.rangliste = []        # (rank, team, points)
        self.gruppen = {}          # group -> teams in drawn order
        self.gruppenspiele = []    # dict gruppe, m1, m2, a, b
        self.dritte = None         # (name, how many go on, column matches, rows)
        self.stufen = []           # (heading, [(match, slot 1, slot 2)])
        self.ko = {}               # match -> dict m1, m2, neunzig, verl, elf
        self.fakten = {}           # group -> "<fairplay" line
        self.fairplay = {}         # team -> entered figure
        self.finale = None

    def ordnungen(self):
        rang = {t: int(r) for r, t, _ in self.rangliste}
        return {g: rangfolge(ts, [s for s in self.gruppenspiele if s["gruppe"] == g],
                             self.regeln, self.fairplay, rang)
                for g, ts in self.gruppen.items()}

    def plaetze(self, ordnung):
        """The team in every slot of the first knockout round."""
        platz = {}
        for g, reihe in ordnung.items():
            for i, team in enumerate(reihe):
                platz["<gp %s %d" % (g, i + 1)] = team
        if self.dritte:
            name, weiter, spalten, zeilen = self.dritte
            gesamt = bilanz([t for ts in self.gruppen.values() for t in ts], self.gruppenspiele)
            beste = beste_dritte([r[2] for r in ordnung.values()], gesamt, self.regeln, weiter)
            gruppe_von = {t: g for g, ts in self.gruppen.items() for t in ts}
            menge = "".join(sorted(gruppe_von[t] for t in beste))
            zeile = [z for m, z in zeilen if m == menge]
            pruefe(len(zeile) == 1, "%s: keine Zeile fuer die Dritten %s" % (self.name, menge))
            for i, g in enumerate(zeile[0]):
                platz["<gp %s %d" % (name, i + 1)] = ordnung[g][2]
        return platz

    def erste_runde(self, ordnung):
        """The ties of the first knockout round as (match, team 1, team 2)."""
        platz = self.plaetze(ordnung)
        return [(n, platz[s1], platz[s2]) for n, s1, s2 in self.stufen[0][1]]

    def pruefen(self):
        """The orders worked out give the real first knockout round."""
        ordnung = self.ordnungen()
        for n, t1, t2 in self.erste_runde(ordnung):
            echt = self.ko[n]
            pruefe((echt["m1"], echt["m2"]) in ((t1, t2), (t2, t1)),
                   "%s, Spiel %s: %s - %s nach den Regeln, %s - %s in Wirklichkeit"
                   % (self.name, n, t1, t2, echt["m1"], echt["m2"]))
        return ordnung

    def sieger(self):
        s = self.ko[self.finale]
        ende = paar(s["elf"] or s["verl"] or s["neunzig"])
        return s["m1"] if ende[0] > ende[1] else s["m2"]


def ko_stand(s):
    """A knockout score as newspapers write it."""
    if not s["verl"]:
        return s["neunzig"]
    verl = paar(s["verl"])
    # The 90 minutes were level and at most the score after extra time: a
    # side without a goal makes them 0:0, which the reader works out itself.
    text = "%d:%d n.V." % verl
    if s["neunzig"] and min(verl) > 0:
        text = s["neunzig"] + ", " + text
    if s["elf"]:
        text += ", %s i.E." % s["elf"]
    return text


# --- Reading the facts -----------------------------------------------------

# The bracket of the world championships 2006 to 2022.
ACHTEL = [(49, "A", "B"), (50, "C", "D"), (51, "B", "A"), (52, "D", "C"),
          (53, "E", "F"), (54, "G", "H"), (55, "F", "E"), (56, "H", "G")]
VIERTEL = [(57, 49, 50), (58, 53, 54), (59, 51, 52), (60, 55, 56)]
HALB = [(61, 57, 58), (62, 59, 60)]

# What the results cannot decide, as regeln.md of the facts gives it.
FAIRPLAY = {
    "wm2018": {"H": [("Japan", -4), ("Senegal", -6)]},
    "em2024": {"C": [("Daenemark", 6), ("Slowenien", 7)]},
}


def fakten_setzen(turnier):
    for g, liste in FAIRPLAY.get(turnier.kurz, {}).items():
        turnier.fakten[g] = "<fairplay %s: " % g + ", ".join("%s %d" % e for e in liste)
        turnier.fairplay.update(dict(liste))


def historie(daten, jahr, skala):
    preset = "wm2006" if int(jahr) <= 2014 else "wm2018"
    t = Turnier("WM %s" % jahr, "wm%s" % jahr, "Weltmeister", "fifa", preset, skala)
    t.rangliste = [(z["rang"], z["mannschaft"], z["punkte"])
                   for z in lies(os.path.join(daten, "historie", "rangliste_%s.csv" % jahr))]
    ergebnisse = lies(os.path.join(daten, "historie", "ergebnisse_%s.csv" % jahr))
    for z in ergebnisse:
        if z["runde"] != "Gruppe":
            continue
        for m in (z["mannschaft1"], z["mannschaft2"]):
            if m not in t.gruppen.setdefault(z["gruppe"], []):
                t.gruppen[z["gruppe"]].append(m)
        a, b = paar(z["nach_90_min"])
        t.gruppenspiele.append({"gruppe": z["gruppe"], "m1": z["mannschaft1"],
                                "m2": z["mannschaft2"], "a": a, "b": b})
    pruefe(sorted(t.gruppen) == list("ABCDEFGH")
           and all(len(m) == 4 for m in t.gruppen.values()), "%s: acht Gruppen zu vier" % jahr)
    fakten_setzen(t)
    t.stufen = [
        ("<ko 8", [(n, "<gp %s 1" % a, "<gp %s 2" % b) for n, a, b in ACHTEL]),
        ("<ko 4", [(n, "<se %d 1" % a, "<se %d 1" % b) for n, a, b in VIERTEL]),
        ("<ko 2", [(n, "<se %d 1" % a, "<se %d 1" % b) for n, a, b in HALB]),
        ("<finale 3", [(63, "<se 61 2", "<se 62 2")]),
        ("<finale 1", [(64, "<se 61 1", "<se 62 1")]),
    ]
    t.finale = 64

    # The knockout matches of the facts have no numbers: the bracket gives
    # them, from the group orders for the round of 16 and from the winners
    # after it.
    def eintrag(z):
        return {"m1": z["mannschaft1"], "m2": z["mannschaft2"], "neunzig": z["nach_90_min"],
                "verl": z["nach_verlaengerung"], "elf": z["elfmeterschiessen"]}

    ordnung = t.ordnungen()
    achtel = [z for z in ergebnisse if z["runde"] == "Achtelfinale"]
    for n, a, b in ACHTEL:
        paar_ = {ordnung[a][0], ordnung[b][1]}
        treffer = [z for z in achtel if {z["mannschaft1"], z["mannschaft2"]} == paar_]
        pruefe(len(treffer) == 1, "%s: Spiel %d %s gibt es nicht" % (jahr, n, paar_))
        t.ko[n] = eintrag(treffer[0])

    def weiter(n, verlierer=False):
        s = t.ko[n]
        ende = paar(s["elf"] or s["verl"] or s["neunzig"])
        return s["m1"] if (ende[0] > ende[1]) != verlierer else s["m2"]

    for runde, liste in (("Viertelfinale", VIERTEL), ("Halbfinale", HALB),
                         ("Spiel um Platz Drei", [(63, 61, 62)]), ("Finale", [(64, 61, 62)])):
        spiele = [z for z in ergebnisse if z["runde"] == runde]
        for n, a, b in liste:
            paar_ = {weiter(a, n == 63), weiter(b, n == 63)}
            treffer = [z for z in spiele if {z["mannschaft1"], z["mannschaft2"]} == paar_]
            pruefe(len(treffer) == 1, "%s: Spiel %d %s gibt es nicht" % (jahr, n, paar_))
            t.ko[n] = eintrag(treffer[0])
    return t


def mit_dritten(daten, ordner, name, kurz, titel, regeln, preset, skala, stufen):
    """A tournament of the facts' format with best thirds (2026, Euro 2024)."""
    t = Turnier(name, kurz, titel, regeln, preset, skala)
    pfad = os.path.join(daten, ordner)
    t.rangliste = [(z["rang"], z["mannschaft"], z["punkte"])
                   for z in lies(os.path.join(pfad, "rangliste.csv"))]
    for z in sorted(lies(os.path.join(pfad, "gruppen.csv")),
                    key=lambda z: (z["gruppe"], int(z["position"]))):
        t.gruppen.setdefault(z["gruppe"], []).append(z["mannschaft"])
    # dritte.csv: the set of groups, then one column per match; 2026 has the
    # official option number in front.
    with open(os.path.join(pfad, "dritte.csv"), newline="", encoding="utf-8") as datei:
        kopf, *zeilen = list(csv.reader(datei))
    vorn = kopf.index("gruppen_der_besten_dritten")
    spalten = kopf[vorn + 1:]
    t.dritte = ("D3", len(spalten), spalten, [(z[vorn], z[vorn + 1:]) for z in zeilen])
    ko = lies(os.path.join(pfad, "ko.csv"))

    def verweis(slot, spiel):
        if slot[0] in "12":
            return "<gp %s %s" % (slot[1:], slot[0])
        if slot[0] == "3":
            return "<gp D3 %d" % (spalten.index(spiel) + 1)
        return "<se %s %d" % (slot[1:], 1 if slot[0] == "W" else 2)

    for runde, kopf_ in stufen:
        t.stufen.append((kopf_, [(z["spiel"], verweis(z["seite1"], z["spiel"]),
                                  verweis(z["seite2"], z["spiel"]))
                                 for z in ko if z["runde"] == runde]))
    t.finale = [z["spiel"] for z in ko if z["runde"] == "Finale"][0]
    for z in lies(os.path.join(pfad, "ergebnisse.csv")):
        if z["gruppe"]:
            stand = z.get("nach_90_min") or z.get("endstand")
            a, b = paar(stand)
            t.gruppenspiele.append({"gruppe": z["gruppe"], "m1": z["mannschaft1"],
                                    "m2": z["mannschaft2"], "a": a, "b": b})
        else:
            # The Euro 2024 facts give the final score and mark extra time;
            # the 90-minute score of those matches is not in them.
            if "endstand" in z:
                verl = z["endstand"] if z["nach_verlaengerung"] == "yes" else ""
                neunzig = "" if verl else z["endstand"]
            else:
                verl, neunzig = z["nach_verlaengerung"], z["nach_90_min"]
            t.ko[z["spiel"]] = {"m1": z["mannschaft1"], "m2": z["mannschaft2"],
                                "neunzig": neunzig, "verl": verl, "elf": z["elfmeterschiessen"]}
    fakten_setzen(t)
    return t


# --- Writing ---------------------------------------------------------------

def schreibe(pfad, zeilen):
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "w", encoding="ascii", newline="\n") as datei:
        datei.write("".join(z + "\n" for z in zeilen))


def plan_schreiben(t, ziel):
    kopf = ["<skala %s" % t.skala] if t.skala else []
    schreibe(os.path.join(ziel, "rangliste.txt"),
             kopf + ["%s %s %s" % z for z in t.rangliste])
    zeilen = ["<spielplan", "<regeln %s" % t.preset, "<gruppen 1"]
    for g, teams in t.gruppen.items():
        zeilen += ["<gruppe %s" % g] + teams
    if t.dritte:
        name, weiter, _, reihen = t.dritte
        zeilen += ["<dritte %s %d" % (name, weiter), " ".join("<gp %s 3" % g for g in t.gruppen)]
        zeilen += ["<zeile " + " ".join(z) for _, z in reihen]
    for kopf_, spiele in t.stufen:
        zeilen += [kopf_] + ["<spiel %s %s %s" % s for s in spiele]
    schreibe(os.path.join(ziel, "spielplan.txt"), zeilen)


def gruppenzeilen(t, spiele=None):
    zeilen = ["%s: %s - %s %d:%d" % (s["gruppe"], s["m1"], s["m2"], s["a"], s["b"])
              for s in (t.gruppenspiele if spiele is None else spiele)]
    return zeilen + [t.fakten[g] for g in sorted(t.fakten)]


def ergebnisse_schreiben(t, ziel):
    fakten = ""
    if t.fakten:
        fakten = "; dazu die %s, die eine Gruppe entschieden" % (
            "Strafpunkte" if t.regeln == "uefa" else "Fairplay-Punkte")
    anzahl = len(t.gruppenspiele)
    schreibe(os.path.join(ziel, "ergebnisse", "gruppenphase.txt"),
             ["# %s, die %d Spiele der Gruppenphase%s." % (t.name, anzahl, fakten)]
             + gruppenzeilen(t))
    ko = ["%s: %s - %s %s" % (n, s["m1"], s["m2"], ko_stand(s)) for n, s in sorted(
        t.ko.items(), key=lambda e: int(e[0]))]
    schreibe(os.path.join(ziel, "ergebnisse", "komplett.txt"),
             ["# %s, alle %d Spiele%s." % (t.name, anzahl + len(ko), fakten),
              "# Die K.-o.-Spiele wie in der Zeitung: '1:1, 2:1 n.V.', '1:1 n.V., 4:3 i.E.'."]
             + gruppenzeilen(t) + ko)


def programm_stand(s):
    """A score as the program prints it: the shoot-out counted into the total."""
    text = s["neunzig"]
    if s["verl"]:
        a, b = paar(s["verl"])
        text += " -> %d:%d n.V." % (a, b)
        if s["elf"]:
            ea, eb = paar(s["elf"])
            text += " -> %d:%d n.E." % (a + ea, b + eb)
    return text


def alte_ergebnisdatei(t, ziel):
    """ergebnisse.txt of the 2022 example, which is read there without
    --ergebnisse: every result in the program's own notation."""
    ko = ["%s: %s - %s %s" % (n, s["m1"], s["m2"], programm_stand(s)) for n, s in sorted(
        t.ko.items(), key=lambda e: int(e[0]))]
    schreibe(os.path.join(ziel, "ergebnisse.txt"),
             ["# %s, alle %d Ergebnisse; Stand wie ausgegeben," % (t.name, len(t.gruppenspiele)
                                                                   + len(ko)),
              "# das Elfmeterschiessen zum Stand gezaehlt."]
             + gruppenzeilen(t)[:len(t.gruppenspiele)] + ko)


def wirklich_schreiben(t, ordnung, ziel):
    zeilen = ["# %s, wie sie ausging (aus den gesammelten Daten): die Reihenfolge" % t.name,
              "# jeder Gruppe nach den Regeln des Turniers, die Spiele der ersten",
              "# K.-o.-Runde und der %s." % t.titel]
    zeilen += ["gruppe %s: %s" % (g, ", ".join(r)) for g, r in ordnung.items()]
    zeilen += ["spiel %s: %s - %s" % s for s in t.erste_runde(ordnung)]
    zeilen.append("sieger %s: %s" % (t.finale, t.sieger()))
    schreibe(os.path.join(ziel, "%s.txt" % t.kurz), zeilen)


def wm2026_spieltag1(t, ziel):
    """The first match day: in each group its first two matches, in which
    every team of the group plays once."""
    spiele = []
    for g in t.gruppen:
        erste = [s for s in t.gruppenspiele if s["gruppe"] == g][:2]
        pruefe(len({s["m1"] for s in erste} | {s["m2"] for s in erste}) == 4,
               "2026, Gruppe %s: der erste Spieltag" % g)
        spiele += erste
    schreibe(os.path.join(ziel, "ergebnisse", "spieltag1.txt"),
             ["# WM 2026, die %d Spiele des ersten Spieltags." % len(spiele)]
             + gruppenzeilen(t, spiele))


STUFEN_2026 = [("Sechzehntelfinale", "<ko 16"), ("Achtelfinale", "<ko 8"),
               ("Viertelfinale", "<ko 4"), ("Halbfinale", "<ko 2"),
               ("Spiel um Platz Drei", "<finale 3"), ("Finale", "<finale 1")]
STUFEN_2024 = [("Achtelfinale", "<ko 8"), ("Viertelfinale", "<ko 4"),
               ("Halbfinale", "<ko 2"), ("Finale", "<finale 1")]


def alle(daten, wurzel):
    beispiele = os.path.join(wurzel, "examples")
    testdaten = os.path.join(wurzel, "tests", "daten")
    wirklich = os.path.join(testdaten, "wirklich")
    for jahr, skala, ziel in (("2006", None, testdaten), ("2010", "20", testdaten),
                              ("2014", "20", testdaten), ("2018", "20", beispiele),
                              ("2022", "50", beispiele)):
        t = historie(daten, jahr, skala)
        ordnung = t.pruefen()
        plan_schreiben(t, os.path.join(ziel, t.kurz))
        ergebnisse_schreiben(t, os.path.join(ziel, t.kurz))
        wirklich_schreiben(t, ordnung, wirklich)
        if jahr == "2022":
            alte_ergebnisdatei(t, os.path.join(ziel, t.kurz))
    em = mit_dritten(daten, "em2024", "EM 2024", "em2024", "Europameister", "uefa", "em2024",
                     "50", STUFEN_2024)
    ordnung = em.pruefen()
    plan_schreiben(em, os.path.join(beispiele, "em2024"))
    ergebnisse_schreiben(em, os.path.join(beispiele, "em2024"))
    wirklich_schreiben(em, ordnung, wirklich)
    wm = mit_dritten(daten, "wm2026", "WM 2026", "wm2026", "Weltmeister", "wm2026", "wm2026",
                     "50", STUFEN_2026)
    ordnung = wm.pruefen()
    ergebnisse_schreiben(wm, os.path.join(beispiele, "wm2026"))
    wm2026_spieltag1(wm, os.path.join(beispiele, "wm2026"))
    wirklich_schreiben(wm, ordnung, wirklich)


def main():
    if len(sys.argv) in (2, 3):
        wurzel = sys.argv[2] if len(sys.argv) == 3 else os.path.join(
            os.path.dirname(os.path.abspath(__file__)), "..")
        alle(sys.argv[1], wurzel)
    elif len(sys.argv) in (4, 5) and sys.argv[1].isdigit():
        jahr, daten, ziel = sys.argv[1:4]
        t = historie(daten, jahr, sys.argv[4] if len(sys.argv) == 5 else None)
        t.pruefen()
        plan_schreiben(t, ziel)
        ergebnisse_schreiben(t, ziel)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
