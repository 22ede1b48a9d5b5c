// The 2026 world championship with its real results: after the group stage
// the round of 32 is the real one; with every result the title is decided.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "lesen/ergebnisse.h"
#include "modi/auswertung.h"
#include "prognose/analyse.h"
#include "testhilfe.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

const std::string kWm2026 = std::string(WM_BEISPIELE) + "/wm2026";

// The example with one of its results files. Its ranking list sets the
// point scale, which holds for every match afterwards; it is reset at the
// end.
struct SWm2026 {
  CSpielplan plan;
  SErgebnisListe ergebnisse;

  explicit SWm2026(const std::string& datei) {
    OrdnerLesen(plan, kWm2026);
    CAusgabeFang fang;
    std::istringstream text(LiesDatei(kWm2026 + "/ergebnisse/" + datei));
    ergebnisse = ErgebnisseLesen(plan, text, datei);
    ErgebnisseEintragen(plan, ergebnisse);
  }
  std::string GruppeVon(const STeam* team) {
    for (const CGruppe& gruppe : plan.Gruppen()) {
      if (gruppe.AnzahlTeams() != 4) continue;
      for (int platz = 1; platz <= 4; ++platz) {
        if (gruppe.Slot(platz).Aufgeloest() == team) return gruppe.Name();
      }
    }
    return "?";
  }
};

// The knockout results of the file as pairs "NAME: TEAM - TEAM", the teams
// in alphabetical order.
std::set<std::string> KoPaare(const std::string& text, int von, int bis) {
  std::set<std::string> paare;
  std::istringstream zeilen(text);
  for (std::string zeile; std::getline(zeilen, zeile);) {
    const std::size_t doppelpunkt = zeile.find(':');
    if (zeile.empty() || zeile[0] == '#' || doppelpunkt == std::string::npos) continue;
    const std::string name = zeile.substr(0, doppelpunkt);
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const int nummer = std::stoi(name);
    if (nummer < von || nummer > bis) continue;
    const std::size_t trenner = zeile.find(" - ");
    std::string eins = zeile.substr(doppelpunkt + 2, trenner - doppelpunkt - 2);
    std::string zwei = zeile.substr(trenner + 3);
    zwei = zwei.substr(0, zwei.rfind(' ', zwei.find(':')));
    if (zwei > eins) std::swap(eins, zwei);
    paare.insert(name + ": " + zwei + " - " + eins);
  }
  return paare;
}

TEST(Wm2026Ergebnisse, NachDerGruppenphaseIstDasSechzehntelfinaleDasEchte) {
  SWm2026 wm("gruppenphase.txt");
  EXPECT_EQ(wm.ergebnisse.meldungen, std::vector<std::string>{});
  ASSERT_EQ(wm.ergebnisse.ergebnisse.size(), 72u);

  // Every group and the thirds are decided, so the 16 ties of the round of
  // 32 are the open matches whose teams are certain, and no other.
  Zufall().Saeen(2026);
  const std::vector<SOffenesSpiel> spiele = QuotenOffenerSpiele(wm.plan);
  std::set<std::string> paare;
  for (const SOffenesSpiel& s : spiele) {
    EXPECT_TRUE(s.ko) << s.spiel;
    paare.insert(s.spiel + ": " + std::min(s.mannschaft1, s.mannschaft2) + " - " +
                 std::max(s.mannschaft1, s.mannschaft2));
  }
  EXPECT_EQ(spiele.size(), 16u);
  EXPECT_EQ(paare, KoPaare(LiesDatei(kWm2026 + "/ergebnisse/komplett.txt"), 73, 88));
  EXPECT_EQ(paare.count("74: Deutschland - Paraguay"), 1u);

  // The eight best thirds, as played out once by the search above.
  std::set<std::string> gruppen;
  CGruppe* dritte = wm.plan.GetGruppe("D3");
  ASSERT_NE(dritte, nullptr);
  for (int platz = 1; platz <= 8; ++platz) {
    gruppen.insert(wm.GruppeVon(dritte->GetLink(platz).GetTeam()));
  }
  EXPECT_EQ(gruppen, (std::set<std::string>{"B", "D", "E", "F", "I", "J", "K", "L"}));
}

// The forecast table's runs play copies of the plan on their threads; the
// copies rank the thirds as the plan does, so after the group stage every
// team's place in the round of 32 is as certain there as in the dialogue.
TEST(Wm2026Ergebnisse, PrognosetabelleNachDerGruppenphaseHatEinSicheresSechzehntelfinale) {
  const SLauf lauf = StarteProgramm(kWm2026,
                                    {"--prognose", "300", "--threads", "2", "--seed", "5", "--csv",
                                     "--ergebnisse", "ergebnisse/gruppenphase.txt"},
                                    "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  std::istringstream zeilen(lauf.aus);
  std::string zeile;
  std::getline(zeilen, zeile);
  ASSERT_EQ(zeile.rfind("Mannschaft,Gruppensieg,Sechzehntelfinale,", 0), 0u) << zeile;
  int sieger = 0;
  int dabei = 0;
  while (std::getline(zeilen, zeile)) {
    std::istringstream felder(zeile);
    std::string name, gruppensieg, sechzehntel;
    std::getline(felder, name, ',');
    std::getline(felder, gruppensieg, ',');
    std::getline(felder, sechzehntel, ',');
    EXPECT_TRUE(gruppensieg == "0" || gruppensieg == "1") << zeile;
    EXPECT_TRUE(sechzehntel == "0" || sechzehntel == "1") << zeile;
    sieger += gruppensieg == "1";
    dabei += sechzehntel == "1";
  }
  EXPECT_EQ(sieger, 12);
  EXPECT_EQ(dabei, 32);
}

TEST(Wm2026Ergebnisse, MitAllen104ErgebnissenGewinntSpanienJedenLauf) {
  SWm2026 wm("komplett.txt");
  EXPECT_EQ(wm.ergebnisse.meldungen, std::vector<std::string>{});
  ASSERT_EQ(wm.ergebnisse.ergebnisse.size(), 104u);
  Zufall().Saeen(1);
  wm.plan.VerfehlteLaeufe();
  CMeldungenText meldungen;
  const std::vector<STeam> titel =
      PlatzAnalyse(wm.plan, "104", 1, 2000, nullptr, meldungen.Meldungen());
  ASSERT_EQ(titel.size(), 1u);
  EXPECT_EQ(titel[0].name, "Spanien");
  EXPECT_EQ(titel[0].zaehler, 2000);
  EXPECT_EQ(wm.plan.VerfehlteLaeufe().verfehlt, 0u);
}

TEST(Wm2026Ergebnisse, NachDemErstenSpieltagWirdJedesErgebnisUebernommen) {
  SWm2026 wm("spieltag1.txt");
  EXPECT_EQ(wm.ergebnisse.meldungen, std::vector<std::string>{});
  EXPECT_EQ(wm.ergebnisse.ergebnisse.size(), 24u);

  // The ranking of the thirds plays no match of its own.
  std::istringstream text("D3: Deutschland - Paraguay 1:0\n");
  EXPECT_EQ(ErgebnisseLesen(wm.plan, text, "ergebnisse.txt").meldungen,
            std::vector<std::string>{
                "ergebnisse.txt:1: 'D3' ist eine Wertung ueber Gruppen und hat keine Spiele."});
}

}  // namespace

namespace {

// The finished 2022 tournament: its results are read from the folder, the
// scores cover all 64 matches, and Argentinien wins every run.
TEST(Wm2022Ergebnisse, BeendetesTurnierBewertetUndEntschieden) {
  const std::string ordner = std::string(WM_BEISPIELE) + "/wm2022";
  const SLauf bewertung = StarteProgramm(ordner, {"--bewerten", "--csv"}, "");
  ASSERT_EQ(bewertung.status, 0) << bewertung.fehler;
  EXPECT_EQ(OhneStartwert(bewertung.fehler), "");
  EXPECT_NE(bewertung.aus.find("\nGesamt,64,"), std::string::npos) << bewertung.aus;
  const SLauf prognose =
      StarteProgramm(ordner, {"--prognose", "200", "--seed", "1", "--csv", "--threads", "2"}, "");
  ASSERT_EQ(prognose.status, 0) << prognose.fehler;
  EXPECT_EQ(prognose.fehler, "");
  EXPECT_NE(prognose.aus.find("\nArgentinien,1,1,1,1,1,1\n"), std::string::npos) << prognose.aus;
}

}  // namespace
