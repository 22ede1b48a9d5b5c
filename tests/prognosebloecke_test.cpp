#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ausgabe/tabelle.h"
#include "basis/fortschritt.h"
#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "lesen/faktoren.h"
#include "lesen/optionen.h"
#include "modi/treiber.h"
#include "prognose/prognose.h"
#include "prognosehilfe.h"
#include "testhilfe.h"

using namespace wm;
using namespace prognosehilfe;

namespace {

// --- The example tournament --------------------------------------------------

const std::filesystem::path kWm2006 = std::filesystem::path(WM_BEISPIELE) / "wm2006";

void LadeWm2006(CSpielplan& plan) {
  ASSERT_EQ(OrdnerLesen(plan, kWm2006), "");
}

// --- Blocks and threads ------------------------------------------------------

// The standing of every entry of a plan: its slots in their current order.
std::vector<std::string> Stand(const CSpielplan& plan) {
  std::vector<std::string> stand;
  for (const CGruppe& gruppe : plan.Gruppen()) {
    for (std::int32_t platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
      stand.push_back(Beschreibung(gruppe.Slot(platz)));
    }
  }
  return stand;
}

TEST(PrognoseBloecke, JederBlockSpieltSeinenEigenenStromAbDemGeladenenStand) {
  // kBlock + 5 runs are a full block, drawn from stream 0 of the seed, and
  // five runs from stream 1, both from the plan as loaded: the same as
  // playing them one after the other on two fresh plans, each from its own
  // generator. The standing decides the order of level teams before a draw
  // settles them, so a block that went on from the standing its
  // predecessor left would differ now and then; teams of equal strength are
  // often level, and some of these seeds show it.
  const std::string wm2006[] = {LiesDatei(kWm2006 / "rangliste.txt"),
                                LiesDatei(kWm2006 / "spielplan.txt")};
  const std::string klein[] = {kGleichStark, kKleinerPlan};
  // Nine teams of one group are more than the silent ranking's table
  // takes: every run ranks them the general way, which draws through the
  // generator object; a thread must draw there from its block's generator
  // and from no other thread's.
  const std::string neun[] = {
      std::string(kGleichStark) + "8 Theta 500\n9 Iota 500\n",
      "<spielplan\n<gruppen 1\n<gruppe A\nAlpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota\n"
      "<ko 1\n<spiel 1 <gp A 1 <gp A 2\n"};
  for (const auto& [dateien, seed] : {std::pair{&wm2006, 17u},
                                      {&klein, 1u},
                                      {&klein, 2u},
                                      {&klein, 3u},
                                      {&klein, 4u},
                                      {&klein, 5u},
                                      {&klein, 6u},
                                      {&neun, 7u}}) {
    std::map<std::string, std::vector<std::uint64_t>> summe;
    for (std::uint64_t block : {0u, 1u}) {
      CSpielplan plan;
      Laden(plan, (*dateien)[0], (*dateien)[1]);
      Zufall().Saeen(0);
      Zufall().SetGenerator(pcg32(seed, block));
      CPrognose prognose(plan);
      prognose.Laufen(block == 0 ? CPrognose::kBlock : 5);
      for (const SPrognoseZeile& zeile : prognose.Tabelle().zeilen) {
        std::vector<std::uint64_t>& s = summe[zeile.team];
        s.resize(zeile.anzahl.size(), 0);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] += zeile.anzahl[i];
      }
    }

    for (unsigned threads : {1u, 2u}) {
      CSpielplan plan;
      Laden(plan, (*dateien)[0], (*dateien)[1]);
      CPrognose prognose(plan);
      prognose.LaufenInBloecken(CPrognose::kBlock + 5, seed, threads);
      const SPrognoseTabelle tabelle = prognose.Tabelle();
      EXPECT_EQ(tabelle.laeufe, CPrognose::kBlock + 5u);
      EXPECT_EQ(NachTeam(tabelle), summe) << "seed " << seed << ", threads " << threads;
    }
  }
}

// The counts for the forecast page, written out for comparing.
std::string SeitenZahlen(const CPrognose& prognose) {
  std::ostringstream text;
  for (const SGruppenPrognose& gruppe : prognose.Gruppen()) {
    text << gruppe.name << ':';
    for (const SGruppenZeile& zeile : gruppe.zeilen) {
      text << ' ' << zeile.team << '/' << zeile.weiter << '/' << zeile.alsDritter;
      for (std::uint64_t anzahl : zeile.platz) text << '/' << anzahl;
    }
    text << '\n';
  }
  for (const SEndspiel& endspiel : prognose.Endspiele(1000)) {
    text << endspiel.team1 << '-' << endspiel.team2 << ' ' << endspiel.anzahl << '\n';
  }
  return text.str();
}

TEST(PrognoseBloecke, JedeZahlVonThreadsZaehltGleichUndLaesstPlanUndGeneratorUnberuehrt) {
  // Three blocks on one thread, on two (one plays two blocks), on three and
  // on more threads than blocks: the table and the page's counts.
  const std::uint64_t laeufe = 2 * CPrognose::kBlock + 7;
  std::vector<SPrognoseTabelle> tabellen;
  std::vector<std::string> seiten;
  for (unsigned threads : {1u, 2u, 3u, 8u}) {
    CSpielplan plan;
    LadeWm2006(plan);
    Zufall().Saeen(99);
    const std::uint32_t naechsteZiehung = pcg32(Zufall().Generator())();
    CPrognose prognose(plan);
    const std::vector<std::string> vorher = Stand(plan);
    prognose.LaufenInBloecken(laeufe, 4, threads);
    EXPECT_EQ(Stand(plan), vorher) << "the threads play copies, threads " << threads;
    EXPECT_EQ(Zufall().Generator()(), naechsteZiehung) << "threads " << threads;
    tabellen.push_back(prognose.Tabelle());
    EXPECT_EQ(tabellen.back().laeufe, laeufe);
    seiten.push_back(SeitenZahlen(prognose));

    // Every thread's page counts arrive: each group has a winner in every
    // run, and there is a final in every run.
    for (const SGruppenPrognose& gruppe : prognose.Gruppen()) {
      std::uint64_t sieger = 0;
      for (const SGruppenZeile& zeile : gruppe.zeilen) sieger += zeile.platz.at(0);
      EXPECT_EQ(sieger, laeufe) << gruppe.name << ", threads " << threads;
    }
    std::uint64_t endspiele = 0;
    for (const SEndspiel& endspiel : prognose.Endspiele(1000)) endspiele += endspiel.anzahl;
    EXPECT_EQ(endspiele, laeufe) << "threads " << threads;
  }
  for (std::size_t i = 1; i < tabellen.size(); ++i) {
    EXPECT_EQ(NachTeam(tabellen[i]), NachTeam(tabellen[0])) << i;
    EXPECT_EQ(Reihenfolge(tabellen[i]), Reihenfolge(tabellen[0])) << i;
    EXPECT_EQ(seiten[i], seiten[0]) << i;
  }
}

}  // namespace
