// Known results in play: a known match keeps its score and takes no draw, a
// known tie is used only where its teams meet, and the printed and the
// silent play still agree.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "lesen/ergebnisse.h"
#include "modi/auswertung.h"
#include "prognose/analyse.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

const std::string kBeispiel = std::string(WM_TESTDATEN) + "/beispiel";

// The example tournament: groups A (Deutschland, Costa Rica, Schweden,
// Angola) and B (Brasilien, Niederlande, Ghana, Trinidad und Tobago); 13 is
// A1 - B2, 14 B1 - A2, 15 the match for third place, 16 the final.
struct SBeispiel {
  CSpielplan plan;
  SErgebnisListe ergebnisse;

  explicit SBeispiel(const std::string& ergebnisText) {
    OrdnerLesen(plan, kBeispiel);
    CAusgabeFang fang;
    std::istringstream text(ergebnisText);
    ergebnisse = ErgebnisseLesen(plan, text, "ergebnisse.txt");
    ErgebnisseEintragen(plan, ergebnisse);
  }

  CGruppe& Gruppe(const std::string& name) { return *plan.GetGruppe(name); }

  std::vector<std::string> Stand(const std::string& name) {
    std::vector<std::string> stand;
    CGruppe& gruppe = Gruppe(name);
    for (int platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
      stand.push_back(gruppe.GetLink(platz).GetTeam()->name);
    }
    return stand;
  }
};

// Angola, the weakest team, wins every match; then Costa Rica with 4
// points, Deutschland with 3 and Schweden with 1.
const char* const kGruppeA =
    "A: Angola - Deutschland 1:0\n"
    "A: Costa Rica - Angola 0:2\n"
    "A: Schweden - Angola 0:3\n"
    "A: Costa Rica - Deutschland 2:1\n"
    "A: Deutschland - Schweden 2:0\n"
    "A: Schweden - Costa Rica 1:1\n";

TEST(BekannteErgebnisse, GanzBekannteGruppeZiehtNichtsUndWertetNachDenErgebnissen) {
  SBeispiel beispiel(kGruppeA);
  ASSERT_TRUE(beispiel.ergebnisse.meldungen.empty());
  CGruppe& a = beispiel.Gruppe("A");
  for (bool drucken : {false, true}) {
    Zufall().Saeen(7);
    const pcg32 vorher = Zufall().Generator();
    CAusgabeFang fang;
    a.ErstelleSpielplan();
    a.Simulieren(drucken ? &std::cout : nullptr);
    EXPECT_EQ(Zufall().Generator(), vorher);
    EXPECT_EQ(beispiel.Stand("A"),
              (std::vector<std::string>{"Angola", "Costa Rica", "Deutschland", "Schweden"}));
    if (drucken) {
      // Each match line as the fixture has it (built from the standing of
      // the first play), whatever order was entered.
      const std::string aus = fang.Aus();
      EXPECT_NE(aus.find("Costa Rica - Deutschland 2:1 (Ergebnis)\n"), std::string::npos) << aus;
      EXPECT_NE(aus.find("Angola - Costa Rica 2:0 (Ergebnis)\n"), std::string::npos) << aus;
    }
  }
}

// Two of six matches known: the other four take ten draws each, exactly as
// many as four matches played. With every open chance missed they end 0:0,
// which puts Trinidad und Tobago (beat Brasilien 2:0, two draws) ahead of
// Ghana (beat Niederlande 1:0, two draws) on goal difference after the
// level direct match, and Niederlande ahead of Brasilien likewise.
TEST(BekannteErgebnisse, TeilsBekannteGruppeZiehtNurFuerIhreOffenenSpiele) {
  SBeispiel beispiel("B: Trinidad und Tobago - Brasilien 2:0\nB: Ghana - Niederlande 1:0\n");
  CGruppe& b = beispiel.Gruppe("B");
  b.ErstelleSpielplan();
  std::vector<int> ziehungen(40, kFehl);
  ziehungen.insert(ziehungen.end(), {1, 2, 3});
  Zufall().Skript(ziehungen);
  b.Simulieren(nullptr);
  EXPECT_EQ(Zufall().SkriptRest(), 3u);
  EXPECT_EQ(beispiel.Stand("B"),
            (std::vector<std::string>{"Trinidad und Tobago", "Ghana", "Niederlande", "Brasilien"}));
  int bekannt = 0;
  for (const CSpiel& spiel : b.Spiele()) {
    const std::string eins = spiel.Link1().Aufgeloest()->name;
    const std::string zwei = spiel.Link2().Aufgeloest()->name;
    if (eins == "Brasilien" && zwei == "Trinidad und Tobago") {
      EXPECT_EQ(spiel.tore1, 0);
      EXPECT_EQ(spiel.tore2, 2);
      ++bekannt;
    } else if (eins == "Niederlande" && zwei == "Ghana") {
      EXPECT_EQ(spiel.tore1, 0);
      EXPECT_EQ(spiel.tore2, 1);
      ++bekannt;
    } else {
      EXPECT_EQ(spiel.tore1 + spiel.tore2, 0) << eins << " - " << zwei;
    }
  }
  EXPECT_EQ(bekannt, 2);
  Zufall().Saeen(1);
}

// 13 is A1 - B2. Angola is certain to win A; Ghana is second of B only in
// some runs. In those the entered result is used and Ghana loses 13; in all
// others it is played, and the run is counted as one that could not use it.
TEST(BekannteErgebnisse, BekanntesKoSpielGiltGenauWoSeineMannschaftenAufeinandertreffen) {
  SBeispiel beispiel(std::string(kGruppeA) + "13: Ghana - Angola 0:3\n");
  ASSERT_TRUE(beispiel.ergebnisse.meldungen.empty());
  constexpr std::uint32_t kLaeufe = 4000;
  Zufall().Saeen(13);
  beispiel.plan.VerfehlteLaeufe();
  CMeldungenText meldungen;
  const std::vector<STeam> verlierer =
      PlatzAnalyse(beispiel.plan, "13", 2, kLaeufe, nullptr, meldungen.Meldungen());
  const CSpielplan::SVerfehlt verfehlt = beispiel.plan.VerfehlteLaeufe();
  std::int64_t ghana = 0;
  for (const STeam& team : verlierer) {
    if (team.name == "Ghana") ghana = team.zaehler;
  }
  EXPECT_EQ(verfehlt.laeufe, kLaeufe);
  EXPECT_GT(ghana, 0);
  EXPECT_GT(verfehlt.verfehlt, 0u);
  EXPECT_EQ(static_cast<std::uint64_t>(ghana) + verfehlt.verfehlt, kLaeufe);
}

// Every result of the tournament known: every run ends the same way, takes
// no draw and uses every result.
TEST(BekannteErgebnisse, AlleErgebnisseBekanntEntscheidenDenTitelInJedemLauf) {
  SBeispiel beispiel(
      std::string(kGruppeA) +
      "B: Brasilien - Niederlande 1:0\nB: Brasilien - Ghana 2:0\n"
      "B: Brasilien - Trinidad und Tobago 3:0\nB: Niederlande - Ghana 1:0\n"
      "B: Niederlande - Trinidad und Tobago 1:0\nB: Ghana - Trinidad und Tobago 0:0\n"
      "13: Angola - Niederlande 1:1 -> 1:1 n.V. -> 5:4 n.E.\n"
      "14: Brasilien - Costa Rica 0:0 -> 0:1 n.V.\n"
      "15: Niederlande - Brasilien 2:2 -> 3:2 n.V.\n"
      "16: Costa Rica - Angola 0:1\n");
  ASSERT_EQ(beispiel.ergebnisse.ergebnisse.size(), 16u);
  Zufall().Saeen(3);
  const pcg32 vorher = Zufall().Generator();
  CMeldungenText meldungen;
  const std::vector<STeam> titel =
      PlatzAnalyse(beispiel.plan, "16", 1, 500, nullptr, meldungen.Meldungen());
  ASSERT_EQ(titel.size(), 1u);
  EXPECT_EQ(titel[0].name, "Angola");
  EXPECT_EQ(titel[0].zaehler, 500);
  EXPECT_EQ(beispiel.plan.VerfehlteLaeufe().verfehlt, 0u);
  EXPECT_EQ(Zufall().Generator(), vorher);
}

// The printed play and the silent play of the analyses give the same
// standings and leave the generator at the same place, with known results
// in a group, partly known groups and a tie that is known in some runs.
TEST(BekannteErgebnisse, GedrucktUndStillGespieltStimmenUeberein) {
  const std::string ergebnisse =
      "A: Angola - Deutschland 1:0\nA: Schweden - Costa Rica 1:1\n"
      "B: Ghana - Brasilien 2:2\n"
      "13: Deutschland - Niederlande 1:2\n14: Brasilien - Costa Rica 1:1 -> 1:1 n.V. -> 3:4 n.E.\n";
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SBeispiel gedruckt(ergebnisse);
    SBeispiel still(ergebnisse);
    ASSERT_EQ(gedruckt.ergebnisse.ergebnisse.size(), 5u);
    Zufall().Saeen(seed);
    {
      CAusgabeFang fang;
      for (CGruppe& gruppe : gedruckt.plan.Gruppen()) {
        gruppe.ErstelleSpielplan();
        gruppe.Simulieren(&std::cout);
      }
    }
    const int naechsteGedruckt = Zufall().Ziehe();
    Zufall().Saeen(seed);
    for (CGruppe& gruppe : still.plan.Gruppen()) {
      gruppe.ErstelleSpielplan();
      gruppe.SpieleStill(Zufall().Vorrat());
    }
    EXPECT_EQ(Zufall().Ziehe(), naechsteGedruckt) << "seed " << seed;
    for (const std::string name : {"A", "B", "13", "14", "15", "16"}) {
      EXPECT_EQ(gedruckt.Stand(name), still.Stand(name)) << "seed " << seed << ", " << name;
    }
  }
}

std::vector<std::string> Paarungen(const std::vector<SOffenesSpiel>& spiele) {
  std::vector<std::string> paare;
  for (const SOffenesSpiel& s : spiele) {
    paare.push_back(s.spiel + ": " + s.mannschaft1 + " - " + s.mannschaft2);
  }
  return paare;
}

// Open matches are those whose teams are certain and that have no result:
// at the start the twelve group matches; once both groups are known, the
// ties 13 and 14.
TEST(QuotenOffenerSpiele, NurSpieleMitFeststehendenMannschaften) {
  {
    SBeispiel beispiel("");
    Zufall().Saeen(1);
    const std::vector<SOffenesSpiel> spiele = QuotenOffenerSpiele(beispiel.plan);
    ASSERT_EQ(spiele.size(), 12u);
    EXPECT_EQ(Paarungen(spiele)[0], "A: Deutschland - Costa Rica");
    EXPECT_EQ(Paarungen(spiele)[11], "B: Ghana - Trinidad und Tobago");
    EXPECT_FALSE(spiele[0].ko);
  }
  const std::string gruppeB =
      "B: Brasilien - Niederlande 1:0\nB: Brasilien - Ghana 2:0\n"
      "B: Brasilien - Trinidad und Tobago 3:0\nB: Niederlande - Ghana 1:0\n"
      "B: Niederlande - Trinidad und Tobago 1:0\n";
  {
    SBeispiel beispiel(kGruppeA + gruppeB + "B: Ghana - Trinidad und Tobago 0:0\n");
    Zufall().Saeen(1);
    const std::vector<SOffenesSpiel> spiele = QuotenOffenerSpiele(beispiel.plan);
    EXPECT_EQ(Paarungen(spiele),
              (std::vector<std::string>{"13: Angola - Niederlande", "14: Brasilien - Costa Rica"}));
    EXPECT_TRUE(spiele[0].ko);
    EXPECT_NEAR(spiele[0].quote.weiter1 + spiele[0].quote.weiter2, 1.0, 1e-12);
  }
  {
    // One match of B open: B is still played, so its places do not count as
    // certain, even though this match cannot change them.
    SBeispiel beispiel(kGruppeA + gruppeB);
    Zufall().Saeen(1);
    EXPECT_EQ(Paarungen(QuotenOffenerSpiele(beispiel.plan)),
              (std::vector<std::string>{"B: Ghana - Trinidad und Tobago"}));
  }
  {
    // All of B level: the places go by lot, so no tie's teams are certain.
    SBeispiel beispiel(
        std::string(kGruppeA) +
        "B: Brasilien - Niederlande 0:0\nB: Brasilien - Ghana 0:0\n"
        "B: Brasilien - Trinidad und Tobago 0:0\nB: Niederlande - Ghana 0:0\n"
        "B: Niederlande - Trinidad und Tobago 0:0\nB: Ghana - Trinidad und Tobago 0:0\n");
    Zufall().Saeen(1);
    EXPECT_TRUE(QuotenOffenerSpiele(beispiel.plan).empty());
  }
}

// Three groups of three; the two best seconds go through, and the
// allocation table places them by the set of their groups. Axel (A) and Ben
// (B) finish second with the same record and the same ranking points.
const char* const kZweiteRangliste =
    "1 Anna 900\n2 Bea 890\n3 Cora 880\n4 Axel 800\n5 Ben 800\n6 Carl 800\n"
    "7 Arne 700\n8 Bert 690\n9 Chris 680\n";
const char* const kZweiteSpielplan =
    "<spielplan\n<gruppen 1\n<gruppe A\nAnna\nAxel\nArne\n<gruppe B\nBea\nBen\nBert\n"
    "<gruppe C\nCora\nCarl\nChris\n"
    "<dritte Z 2\n<gp A 2 <gp B 2 <gp C 2\n<zeile B A\n<zeile C A\n<zeile B C\n"
    "<ko 2\n<spiel 1 <gp A 1 <gp Z 1\n<spiel 2 <gp B 1 <gp Z 2\n";
const char* const kZweiteAB =
    "A: Anna - Axel 1:0\nA: Anna - Arne 1:0\nA: Axel - Arne 1:0\n"
    "B: Bea - Ben 1:0\nB: Bea - Bert 1:0\nB: Ben - Bert 1:0\n";

std::vector<std::string> OffeneNachZweiten(const std::string& gruppeC) {
  CSpielplan plan;
  EXPECT_EQ(PlanLesen(plan, kZweiteRangliste, kZweiteSpielplan), "");
  std::istringstream text(kZweiteAB + gruppeC);
  CAusgabeFang fang;
  const SErgebnisListe ergebnisse = ErgebnisseLesen(plan, text, "ergebnisse.txt");
  EXPECT_EQ(ergebnisse.meldungen, std::vector<std::string>{});
  ErgebnisseEintragen(plan, ergebnisse);
  Zufall().Saeen(1);
  return Paarungen(QuotenOffenerSpiele(plan));
}

// A lot between two seconds that both go through changes no pairing: the
// table's row for groups A and B puts Ben first and Axel second, whoever
// drew the better lot. A lot that decides who goes through leaves both
// ties open.
TEST(QuotenOffenerSpiele, LosZwischenZweiWeiterkommendenLaesstDiePaarungenSicher) {
  // Chris second of C with 1 point: Axel and Ben go through.
  EXPECT_EQ(OffeneNachZweiten("C: Cora - Carl 2:0\nC: Cora - Chris 1:0\nC: Carl - Chris 0:0\n"),
            (std::vector<std::string>{"1: Anna - Ben", "2: Bea - Axel"}));
  // Carl second of C with 3 points and 1:1 goals, like Axel and Ben: three
  // level seconds for two places.
  EXPECT_EQ(OffeneNachZweiten("C: Cora - Carl 1:0\nC: Cora - Chris 1:0\nC: Carl - Chris 1:0\n"),
            std::vector<std::string>{});
}

TEST(QuotenOffenerSpiele, CsvMitLeeremWeiterkommenBeiGruppenspielen) {
  std::vector<SOffenesSpiel> spiele(2);
  spiele[0] = {"A", "Deutschland", "Costa Rica", false, {}};
  spiele[0].quote.sieg1 = 0.5;
  spiele[0].quote.unentschieden = 0.25;
  spiele[0].quote.sieg2 = 0.25;
  spiele[0].quote.tore1 = 1.5;
  spiele[0].quote.tore2 = 0.75;
  spiele[1] = {"13", "A, B", "C", true, spiele[0].quote};
  spiele[1].quote.weiter1 = 0.625;
  spiele[1].quote.weiter2 = 0.375;
  std::ostringstream aus;
  SpieleCsvSchreiben(aus, spiele);
  EXPECT_EQ(aus.str(),
            "Spiel,Mannschaft1,Mannschaft2,Sieg1,Unentschieden,Sieg2,Tore1,Tore2,Weiter1,Weiter2\n"
            "A,Deutschland,Costa Rica,0.5,0.25,0.25,1.5,0.75,,\n"
            "13,\"A, B\",C,0.5,0.25,0.25,1.5,0.75,0.625,0.375\n");
}

// The scores of the forecasts of the known results, by round.
TEST(BewerteteSpiele, RundenInSpielplanreihenfolgeUndAusgangNach90Minuten) {
  SBeispiel beispiel("16: Costa Rica - Angola 0:0 -> 0:1 n.V.\n" + std::string(kGruppeA));
  const std::vector<SBewertetesSpiel> spiele = BewerteteSpiele(beispiel.plan);
  ASSERT_EQ(spiele.size(), 7u);
  EXPECT_EQ(spiele[0].runde, "Gruppenphase");
  EXPECT_EQ(spiele[0].ausgang, EAusgang::kSieg1);  // Angola - Deutschland 1:0
  EXPECT_EQ(spiele[0].differenz, 380 - 735);
  EXPECT_EQ(spiele[6].runde, "Finale");
  EXPECT_EQ(spiele[6].ausgang, EAusgang::kUnentschieden);  // level after 90 minutes
  EXPECT_EQ(spiele[6].differenz, 590 - 380);
  EXPECT_NEAR(spiele[6].quote.sieg1 + spiele[6].quote.unentschieden + spiele[6].quote.sieg2, 1.0,
              1e-12);
}

// Ties entered as newspapers write them: the printed tournament shows each
// in the program's notation, leaving out a 90-minute score that is not
// known, and scoring counts the 90 minutes of each as a draw.
TEST(BekannteErgebnisse, ZeitungsschreibweiseImAusgegebenenTurnierUndInDerBewertung) {
  SBeispiel beispiel(
      std::string(kGruppeA) +
      "B: Brasilien - Niederlande 1:0\nB: Brasilien - Ghana 2:0\n"
      "B: Brasilien - Trinidad und Tobago 3:0\nB: Niederlande - Ghana 1:0\n"
      "B: Niederlande - Trinidad und Tobago 1:0\nB: Ghana - Trinidad und Tobago 0:0\n"
      "13: Angola - Niederlande 1:1 n.V., 4:3 i.E.\n"
      "14: Brasilien - Costa Rica 0:1 n.V.\n"
      "15: Niederlande - Brasilien 2:2, 3:2 n.V.\n"
      "16: Costa Rica - Angola 1:2 n.V.\n");
  ASSERT_EQ(beispiel.ergebnisse.meldungen, std::vector<std::string>{});
  ASSERT_EQ(beispiel.ergebnisse.ergebnisse.size(), 16u);
  CAusgabeFang fang;
  beispiel.plan.Simulieren(std::cout);
  const std::string aus = fang.Aus();
  for (const char* zeile : {"Angola - Niederlande 1:1 n.V. -> 5:4 n.E. (Ergebnis)\n",
                            "Brasilien - Costa Rica 0:0 -> 0:1 n.V. (Ergebnis)\n",
                            "Niederlande - Brasilien 2:2 -> 3:2 n.V. (Ergebnis)\n",
                            "Angola - Costa Rica 2:1 n.V. (Ergebnis)\n"}) {
    EXPECT_NE(aus.find(zeile), std::string::npos) << zeile << aus;
  }

  const std::vector<SBewertetesSpiel> spiele = BewerteteSpiele(beispiel.plan);
  ASSERT_EQ(spiele.size(), 16u);
  for (std::size_t i = 12; i < 16; ++i) EXPECT_EQ(spiele[i].ausgang, EAusgang::kUnentschieden);
}

}  // namespace
