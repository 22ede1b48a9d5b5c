// Two-legged ties from the outside: the schedule's syntax, the faulty
// lines of a results file, and the real program's --spiele against the
// chance of going through worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "lesen/ergebnisse.h"
#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/hinrueckdaten.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// The schedule: a stage's own name, the kind of its ties, the settings
// and their faulty forms.
TEST(HinRueckSpielplan, StufenNameArtUndEinstellungen) {
  CSpielplan plan;
  const std::string fehler = PlanLesen(
      plan, "1 A 700\n2 B 700\n3 C 700\n4 D 700\n",
      "<spielplan\n<gruppen 1\n<gruppe G\nA\nB\nC\nD\n<heimvorteil 60\n"
      "<auswaertstorregel an\n<heimrecht gelost\n<ko 1 Playoff\n<heimrecht los\n"
      "<hinrueck P <gp G 1 <gp G 4\n<auswaertstorregel\n<ko 1\n<hinrueck Q <gp G 2 <gp G 3\n"
      "<finale 1\n<spiel F <gp P 1 <gp Q 1\n");
  EXPECT_EQ(fehler,
            "spielplan.txt:10: '<heimrecht gelost' ist unbekannt (bekannt: fest, los oder "
            "setzplatz); es gilt weiter 'fest'.\n"
            "spielplan.txt:14: nach '<auswaertstorregel' fehlt an oder aus; es gilt weiter "
            "'an'.\n");
  const CGruppe* p = plan.GetGruppe("P");
  const CGruppe* q = plan.GetGruppe("Q");
  ASSERT_NE(p, nullptr);
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(p->IstHinRueck() && p->IstKoRunde() && !p->IstKoSpiel());
  EXPECT_TRUE(plan.GetGruppe("F")->IstKoRunde() && !plan.GetGruppe("F")->IstHinRueck());
  EXPECT_EQ(p->Stufe(), "Playoff");
  EXPECT_EQ(q->Stufe(), "");
  EXPECT_EQ(p->HinRueckRegeln().heimrecht, EHeimrecht::kLos);
  EXPECT_TRUE(q->HinRueckRegeln().auswaertstore);
  EXPECT_EQ(p->Heimvorteil(), 60);
  EXPECT_EQ(CSpielplan::StufenName(*p), "Playoff");
  EXPECT_EQ(CSpielplan::StufenName(*q), "Finale");
  std::ostringstream aus;
  plan.Anzeigen(aus);
  EXPECT_NE(aus.str().find("\nPlayoff:\n~~~~~~~~\nP: Erster G - Vierter G (Hin- und Rueckspiel)\n"
                           "\nFinale:\n~~~~~~~\nQ: Zweiter G - Dritter G (Hin- und Rueckspiel)\n"
                           "F: Erster P - Erster Q\n"),
            std::string::npos)
      << aus.str();
}

// The results file: legs, draws and their faults, one line each.
class HinRueckErgebnisse : public testing::Test {
 protected:
  HinRueckErgebnisse() {
    EXPECT_EQ(PlanLesen(plan_, "1 A 700\n2 B 700\n3 C 700\n4 D 700\n5 E 700\n",
                        "<spielplan\n<gruppen 1\n<gruppe L\nA\nB\nC\nD\n"
                        "<auswaertstorregel an\n<ko 2\n<hinrueck P <gp L 1 <gp L 2\n"
                        "<heimrecht los\n<hinrueck Q <gp L 3 <gp L 4\n"),
              "");
  }
  std::vector<std::string> Meldungen(const std::string& text) {
    std::istringstream ein(text);
    return ErgebnisseLesen(plan_, ein, "ergebnisse.txt").meldungen;
  }
  CSpielplan plan_;
};

TEST_F(HinRueckErgebnisse, FehlerhafteZeilen) {
  struct SFall {
    const char* text;
    const char* meldung;  // of the last line; empty: accepted
  };
  const SFall faelle[] = {
      // B's away goal decides: no extra time needed.
      {"P: A - B 2:1\nP: B - A 1:0\n", ""},
      // 2:2 after extra time, 90 minutes unknown: A has no away goal.
      {"P: A - B 2:1\nP: B - A 1:0 n.V.\n", ""},
      {"P: A - B 0:0\nP: B - A 0:0, 1:1 n.V., 4:3 i.E.\n",
       "ergebnisse.txt:2: Elfmeterschiessen im Rueckspiel von Spiel P, obwohl es nach "
       "Verlaengerung gesamt 1:1 steht und die Auswaertstore entscheiden; es folgt nur auf ein "
       "offenes Gesamtergebnis."},
      {"Q: C - D 0:0\nQ: D - C 0:0, 0:0 n.V., 4:3 i.E.\n", ""},
      {"P: A - B 2:1\nP: A - B 0:0\n",
       "ergebnisse.txt:2: Das Spiel A - B in Spiel P ist schon in Zeile 1 eingetragen."},
      {"P: A - B 2:1\nP: C - A 1:0\n",
       "ergebnisse.txt:2: Das Rueckspiel von Spiel P muss zwischen denselben Mannschaften "
       "stattfinden wie das Hinspiel in Zeile 1 (A - B), mit der anderen Mannschaft zu Hause."},
      {"P: A - B 2:1\nP: B - A 1:0\nP: C - D 1:0\n",
       "ergebnisse.txt:3: Das Rueckspiel von Spiel P muss zwischen denselben Mannschaften "
       "stattfinden wie das Hinspiel in Zeile 1 (A - B), mit der anderen Mannschaft zu Hause."},
      {"P: A - B 2:0\nP: B - A 1:0, 1:1 n.V.\n",
       "ergebnisse.txt:2: Verlaengerung im Rueckspiel von Spiel P, obwohl es nach 90 Minuten "
       "gesamt 1:2 steht; sie folgt nur auf ein offenes Gesamtergebnis."},
      {"P: A - B 2:1\nP: B - A 1:0, 2:0 n.V.\n",
       "ergebnisse.txt:2: Verlaengerung im Rueckspiel von Spiel P, obwohl es nach 90 Minuten "
       "gesamt 2:2 steht und die Auswaertstore entscheiden; sie folgt nur auf ein offenes "
       "Gesamtergebnis."},
      {"P: A - B 0:0\nP: B - A 0:0, 1:0 n.V., 4:3 i.E.\n",
       "ergebnisse.txt:2: Elfmeterschiessen im Rueckspiel von Spiel P, obwohl es nach "
       "Verlaengerung gesamt 1:0 steht; es folgt nur auf ein offenes Gesamtergebnis."},
      {"P: A - B 1:1, 2:1 n.V.\n",
       "ergebnisse.txt:1: Das erste Ergebnis von Spiel P ist das Hinspiel; es hat keine "
       "Verlaengerung und kein Elfmeterschiessen (die gibt es nur am Ende des Rueckspiels)."},
      {"P: A - B 0:0\nP: B - A 0:0\n",
       "ergebnisse.txt:2: Nach dem Rueckspiel von Spiel P steht es gesamt 0:0; es fehlt die "
       "Verlaengerung (z.B. '1:0, 1:1 n.V., 4:3 i.E.')."},
      {"P: A - E 1:0\n", "ergebnisse.txt:1: 'E' kann Spiel P nicht erreichen."},
      {"<los Q: C\n", ""},
      {"<los P: A\n",
       "ergebnisse.txt:1: Spiel P lost nichts aus (ein Los gibt es bei '<los' und bei '<heimrecht "
       "los' "
       "vor einem Hin- und Rueckspiel)."},
      {"<los L: A\n",
       "ergebnisse.txt:1: Gruppe L lost nichts aus (ein Los gibt es bei '<los' und bei '<heimrecht "
       "los' "
       "vor einem Hin- und Rueckspiel)."},
      {"<los Q: E\n", "ergebnisse.txt:1: 'E' kann Spiel Q nicht erreichen."},
      {"<los Q: Z\n", "ergebnisse.txt:1: Eine Mannschaft 'Z' gibt es in der Rangliste nicht."},
      {"<los Q: C\n<los Q: D\n", "ergebnisse.txt:2: Das Los fuer Spiel Q steht schon in Zeile 1."},
  };
  for (const SFall& fall : faelle) {
    const std::vector<std::string> meldungen = Meldungen(fall.text);
    if (std::string(fall.meldung).empty()) {
      EXPECT_EQ(meldungen, std::vector<std::string>{}) << fall.text;
    } else {
      EXPECT_EQ(meldungen, std::vector<std::string>{fall.meldung}) << fall.text;
    }
  }
}

// The real program: each faulty line of a two-legged tie or a draw is
// reported with its file and line, and every mode without dialogue ends
// with status 1 after its output.
TEST(HinRueckProgramm, FehlerhafteZeilenGebenStatusEins) {
  struct SFall {
    const char* ergebnisse;
    const char* meldung;
  };
  const SFall faelle[] = {
      {"P: A - B 1:0\nP: A - B 0:1\n",
       "ergebnisse.txt:2: Das Spiel A - B in Spiel P ist schon in Zeile 1 eingetragen.\n"},
      {"P: A - B 1:0\nP: C - A 0:1\n",
       "ergebnisse.txt:2: Das Rueckspiel von Spiel P muss zwischen denselben Mannschaften "
       "stattfinden wie das Hinspiel in Zeile 1 (A - B), mit der anderen Mannschaft zu Hause.\n"},
      {"P: A - B 1:0\nP: B - A 1:0, 2:0 n.V., 4:3 i.E.\n",
       "ergebnisse.txt:2: Elfmeterschiessen im Rueckspiel von Spiel P, obwohl es nach "
       "Verlaengerung gesamt 2:1 steht; es folgt nur auf ein offenes Gesamtergebnis.\n"},
      {"P: A - B 1:1, 1:1 n.V., 5:4 i.E.\n",
       "ergebnisse.txt:1: Das erste Ergebnis von Spiel P ist das Hinspiel; es hat keine "
       "Verlaengerung und kein Elfmeterschiessen (die gibt es nur am Ende des Rueckspiels).\n"},
      {"<los P: D\n", "ergebnisse.txt:1: 'D' kann Spiel P nicht erreichen.\n"},
  };
  for (const SFall& fall : faelle) {
    CTempVerzeichnis dir;
    dir.Schreibe("rangliste.txt", "1 A 700\n2 B 700\n3 C 700\n4 D 700\n");
    dir.Schreibe("spielplan.txt",
                 "<spielplan\n<gruppen 1\n<gruppe L\nA\nB\nC\n<heimrecht los\n<ko 1\n"
                 "<hinrueck P <gp L 1 <gp L 2\n");
    dir.Schreibe("ergebnisse.txt", fall.ergebnisse);
    for (const char* modus : {"--spiele", "--tipps"}) {
      const SLauf lauf = StarteProgramm(dir.Pfad(), {"--seed", "1", modus}, "");
      EXPECT_EQ(lauf.status, 1) << modus << " " << fall.ergebnisse;
      EXPECT_EQ(lauf.fehler, fall.meldung) << modus;
    }
  }
}

}  // namespace

namespace {

// The CSV rows of --spiele or --tipps as fields, without the header.
std::vector<std::vector<std::string>> CsvZeilen(const std::string& text) {
  std::vector<std::vector<std::string>> zeilen;
  std::istringstream ein(text);
  std::string zeile;
  std::getline(ein, zeile);
  while (std::getline(ein, zeile)) {
    std::vector<std::string> felder;
    std::string feld;
    std::istringstream teile(zeile);
    while (std::getline(teile, feld, ',')) felder.push_back(feld);
    zeilen.push_back(felder);
  }
  return zeilen;
}

// Binomial(n, p) at k, written out.
double Bin(int n, int k, double p) {
  double c = 1;
  for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
  return c * std::pow(p, k) * std::pow(1 - p, n - k);
}

}  // namespace

// Two clubs of equal strength, no home advantage: A won the group, B was
// second and hosts the first leg. Every chance converts with p = 7219 /
// 32768, five a side in 90 minutes, two in extra time. With q(k) the
// chance of k goals in 90 minutes and r(k) in extra time:
// - without the away-goals rule the tie is alike for both: 50 %;
// - with it, the 90 minutes are alike for both unless A's goals in the
//   first leg equal B's in the second and B's in the first A's in the
//   second (chance S = (sum q(k)^2)^2); then A at home goes through by
//   scoring more in extra time, (1 - sum r(k)^2) / 2, or on penalties
//   after 0:0, r(0)^2 / 2, and B by more goals or any level score but
//   0:0: A's chance is (1 - S) / 2 + S ((1 - sum r^2) / 2 + r(0)^2 / 2);
// - after B - A 1:0, A needs a second leg won by two, or by one for extra
//   time, which is even: P(d >= 2) + P(d = 1) / 2 with d A's goals minus
//   B's; with the rule a win by one is 1:0 or nothing (B's away goal),
//   and after 1:0 extra time is A's only by scoring more:
//   P(d >= 2) + q(1) q(0) ((1 - sum r^2) / 2 + r(0)^2 / 2).
TEST(HinRueckProgramm, ChanceWeiterzukommenWieVonHandGerechnet) {
  const double p = 7219.0 / 32768.0;
  double q[6], r[3];
  for (int k = 0; k <= 5; ++k) q[k] = Bin(5, k, p);
  for (int k = 0; k <= 2; ++k) r[k] = Bin(2, k, p);
  double qq = 0, rr = 0, d1 = 0, d2 = 0;
  for (int k = 0; k <= 5; ++k) qq += q[k] * q[k];
  for (int k = 0; k <= 2; ++k) rr += r[k] * r[k];
  for (int a = 0; a <= 5; ++a) {
    for (int b = 0; b <= 5; ++b) {
      if (a - b == 1) d1 += q[a] * q[b];
      if (a - b >= 2) d2 += q[a] * q[b];
    }
  }
  const double verlaengerungA = (1 - rr) / 2 + r[0] * r[0] / 2;
  const double s = qq * qq;
  struct SFall {
    const char* name;
    const char* regel;
    const char* ergebnisse;
    double weiterA;
  };
  const SFall faelle[] = {
      {"OhneRegel", "aus", "", 0.5},
      {"MitRegel", "an", "", (1 - s) / 2 + s * verlaengerungA},
      {"NachHinspielOhneRegel", "aus", "P: B - A 1:0\n", d2 + d1 / 2},
      {"NachHinspielMitRegel", "an", "P: B - A 1:0\n", d2 + q[1] * q[0] * verlaengerungA},
  };
  for (const SFall& fall : faelle) {
    CTempVerzeichnis dir;
    dir.Schreibe("rangliste.txt", "1 A 700\n2 B 700\n3 C 600\n");
    dir.Schreibe("spielplan.txt", std::string("<spielplan\n<gruppen 1\n<gruppe L\nA\nB\nC\n"
                                              "<auswaertstorregel ") +
                                      fall.regel + "\n<ko 1\n<hinrueck P <gp L 2 <gp L 1\n");
    dir.Schreibe("ergebnisse.txt",
                 std::string("L: A - B 1:0\nL: A - C 1:0\nL: B - C 1:0\n") + fall.ergebnisse);
    const SLauf lauf = StarteProgramm(dir.Pfad(), {"--seed", "1", "--spiele", "--csv"}, "");
    ASSERT_EQ(lauf.status, 0) << fall.name << lauf.fehler;
    const auto zeilen = CsvZeilen(lauf.aus);
    const bool hinOffen = std::string(fall.ergebnisse).empty();
    ASSERT_EQ(zeilen.size(), hinOffen ? 2u : 1u) << fall.name << "\n" << lauf.aus;
    // The second leg, A at home, always last; the first, B at home, before.
    const std::vector<std::string>& rueck = zeilen.back();
    ASSERT_EQ(rueck.size(), 11u) << lauf.aus;
    EXPECT_EQ(rueck[1] + " - " + rueck[2], "A - B");
    EXPECT_EQ(rueck[10], "Rueckspiel");
    EXPECT_NEAR(std::stod(rueck[8]), fall.weiterA, 1e-12) << fall.name;
    EXPECT_NEAR(std::stod(rueck[9]), 1 - fall.weiterA, 1e-12) << fall.name;
    // A leg on its own: 90 minutes between equals.
    EXPECT_NEAR(std::stod(rueck[3]), (1 - qq) / 2, 1e-12);
    EXPECT_NEAR(std::stod(rueck[4]), qq, 1e-12);
    if (hinOffen) {
      EXPECT_EQ(zeilen[0][1] + " - " + zeilen[0][2] + " " + zeilen[0][10], "B - A Hinspiel");
      EXPECT_NEAR(std::stod(zeilen[0][8]), 1 - fall.weiterA, 1e-12) << fall.name;
    }
    // --tipps: one tip for each open leg, in the same order, named by its leg.
    const SLauf tipps = StarteProgramm(dir.Pfad(), {"--seed", "1", "--tipps", "--csv"}, "");
    ASSERT_EQ(tipps.status, 0) << tipps.fehler;
    std::vector<std::string> beine;
    for (const std::vector<std::string>& z : CsvZeilen(tipps.aus)) {
      ASSERT_GE(z.size(), 3u) << tipps.aus;
      beine.push_back(z[0] + ": " + z[1] + " - " + z[2]);
    }
    const std::vector<std::string> erwartet =
        hinOffen ? std::vector<std::string>{"P Hinspiel: B - A", "P Rueckspiel: A - B"}
                 : std::vector<std::string>{"P Rueckspiel: A - B"};
    EXPECT_EQ(beine, erwartet) << fall.name;
  }
}
