// The real tournaments with their real rules and results: after the group
// stage every group ends as it really did, in every run and in the printed
// tournament, and the ties of the first knockout round are certain and the
// real ones; with every result the real champion wins every run and no
// result goes unused. What really happened is in tests/daten/wirklich,
// worked out from the collected facts by scripts/beispiel-ergebnisse.py
// independently of the program.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "basis/zufall.h"
#include "chancen/quoten.h"
#include "lesen/ergebnisse.h"
#include "prognose/analyse.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

struct STurnier {
  const char* name;  // the file in tests/daten/wirklich
  std::string ordner;
};

void PrintTo(const STurnier& fall, std::ostream* aus) {
  *aus << fall.name;
}

// How a tournament really ended.
struct SWirklich {
  std::map<std::string, std::vector<std::string>> gruppen;  // group -> order
  std::set<std::tuple<std::string, std::string, std::string>> ersteRunde;
  std::string finale;
  std::string sieger;
};

// "gruppe A: X, Y, Z, W", "spiel 49: X - Y", "sieger 64: X".
SWirklich LiesWirklich(const std::string& name) {
  SWirklich w;
  std::istringstream zeilen(LiesDatei(std::string(WM_TESTDATEN) + "/wirklich/" + name + ".txt"));
  for (std::string zeile; std::getline(zeilen, zeile);) {
    if (zeile.empty() || zeile[0] == '#') continue;
    const std::size_t leer = zeile.find(' ');
    const std::size_t doppelpunkt = zeile.find(": ");
    const std::string art = zeile.substr(0, leer);
    const std::string eintrag = zeile.substr(leer + 1, doppelpunkt - leer - 1);
    const std::string rest = zeile.substr(doppelpunkt + 2);
    if (art == "gruppe") {
      std::istringstream teams(rest);
      for (std::string team; std::getline(teams, team, ',');) {
        w.gruppen[eintrag].push_back(team.substr(team[0] == ' ' ? 1 : 0));
      }
    } else if (art == "spiel") {
      const std::size_t trenner = rest.find(" - ");
      w.ersteRunde.insert({eintrag, rest.substr(0, trenner), rest.substr(trenner + 3)});
    } else if (art == "sieger") {
      w.finale = eintrag;
      w.sieger = rest;
    }
  }
  return w;
}

// The tournament's plan with one of its results files.
struct SPlan {
  CSpielplan plan;
  std::string planMeldungen;
  SErgebnisListe ergebnisse;

  SPlan(const std::string& ordner, const std::string& datei) {
    planMeldungen = OrdnerLesen(plan, ordner);
    CAusgabeFang fang;
    std::istringstream text(LiesDatei(ordner + "/ergebnisse/" + datei));
    ergebnisse = ErgebnisseLesen(plan, text, datei);
    ErgebnisseEintragen(plan, ergebnisse);
  }

  std::vector<std::string> Stand(const std::string& gruppe) {
    std::vector<std::string> stand;
    CGruppe& g = *plan.GetGruppe(gruppe);
    for (int platz = 1; platz <= g.AnzahlTeams(); ++platz) {
      stand.push_back(g.GetLink(platz).GetTeam()->name);
    }
    return stand;
  }
};

class TurnierWieGespielt : public testing::TestWithParam<STurnier> {};

TEST_P(TurnierWieGespielt, NachDerGruppenphaseJedeGruppeUndDieErsteKoRundeWieWirklich) {
  const SWirklich wirklich = LiesWirklich(GetParam().name);
  ASSERT_FALSE(wirklich.gruppen.empty());
  SPlan turnier(GetParam().ordner, "gruppenphase.txt");
  EXPECT_EQ(turnier.planMeldungen, "");
  EXPECT_EQ(turnier.ergebnisse.meldungen, std::vector<std::string>{});
  ASSERT_EQ(turnier.ergebnisse.ergebnisse.size(), 6 * wirklich.gruppen.size());

  // The matches --spiele lists, on the plan as read: those of the first
  // knockout round, each with its real teams in the order of the schedule,
  // and no other.
  std::set<std::tuple<std::string, std::string, std::string>> offen;
  for (const SOffenesSpiel& spiel : QuotenOffenerSpiele(turnier.plan)) {
    EXPECT_TRUE(spiel.ko) << spiel.spiel;
    offen.insert({spiel.spiel, spiel.mannschaft1, spiel.mannschaft2});
  }
  EXPECT_EQ(offen, wirklich.ersteRunde);

  // Every place of every group, over many runs of the silent ranking.
  Zufall().Saeen(1);
  CMeldungenText meldungen;
  for (const auto& [gruppe, reihe] : wirklich.gruppen) {
    ASSERT_NE(turnier.plan.GetGruppe(gruppe), nullptr) << gruppe;
    for (int platz = 1; platz <= 4; ++platz) {
      SCOPED_TRACE(gruppe + " " + std::to_string(platz));
      const std::vector<STeam> teams =
          PlatzAnalyse(turnier.plan, gruppe, platz, 200, nullptr, meldungen.Meldungen());
      ASSERT_EQ(teams.size(), 1u);
      EXPECT_EQ(teams[0].name, reihe[platz - 1]);
      EXPECT_EQ(teams[0].zaehler, 200);
    }
  }

  // Printed tournaments rank in the same way, and in every one the first
  // knockout round is the real one.
  for (std::uint32_t lauf = 1; lauf <= 20; ++lauf) {
    Zufall().Saeen(lauf);
    {
      CAusgabeFang fang;
      turnier.plan.Simulieren(std::cout);
    }
    for (const auto& [gruppe, reihe] : wirklich.gruppen) EXPECT_EQ(turnier.Stand(gruppe), reihe);
    // A tie played puts its winner first.
    for (const auto& [spiel, team1, team2] : wirklich.ersteRunde) {
      const CGruppe& tie = *turnier.plan.GetGruppe(spiel);
      const std::set<std::string> teams = {tie.GetLink(1).GetTeam()->name,
                                           tie.GetLink(2).GetTeam()->name};
      EXPECT_EQ(teams, (std::set<std::string>{team1, team2})) << spiel;
    }
  }
}

TEST_P(TurnierWieGespielt, MitAllenErgebnissenGewinntDerWirklicheSiegerJedenLauf) {
  const SWirklich wirklich = LiesWirklich(GetParam().name);
  {
    SPlan turnier(GetParam().ordner, "komplett.txt");
    EXPECT_EQ(turnier.ergebnisse.meldungen, std::vector<std::string>{});
    Zufall().Saeen(2);
    turnier.plan.VerfehlteLaeufe();
    CMeldungenText meldungen;
    const std::vector<STeam> titel =
        PlatzAnalyse(turnier.plan, wirklich.finale, 1, 1000, nullptr, meldungen.Meldungen());
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_EQ(titel[0].name, wirklich.sieger);
    EXPECT_EQ(titel[0].zaehler, 1000);
    EXPECT_EQ(turnier.plan.VerfehlteLaeufe().verfehlt, 0u);
  }

  // The forecast table of the program: the champion's title column is 1,
  // every other team's 0, and nothing is said on standard error.
  const SLauf lauf = StarteProgramm(GetParam().ordner,
                                    {"--prognose", "200", "--seed", "1", "--threads", "2", "--csv",
                                     "--ergebnisse", "ergebnisse/komplett.txt"},
                                    "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.fehler, "");
  std::istringstream zeilen(lauf.aus);
  std::string zeile;
  std::getline(zeilen, zeile);
  ASSERT_EQ(zeile.substr(zeile.rfind(',') + 1), "Titel") << zeile;
  int zeilenAnzahl = 0;
  while (std::getline(zeilen, zeile)) {
    const std::string titel = zeile.substr(zeile.rfind(',') + 1);
    const bool sieger = zeile.rfind(wirklich.sieger + ",", 0) == 0;
    EXPECT_EQ(titel, sieger ? "1" : "0") << zeile;
    ++zeilenAnzahl;
  }
  EXPECT_EQ(zeilenAnzahl, 4 * static_cast<int>(wirklich.gruppen.size()));
}

std::string Beispiel(const char* name) {
  return std::string(WM_BEISPIELE) + "/" + name;
}
std::string Testdaten(const char* name) {
  return std::string(WM_TESTDATEN) + "/" + name;
}

INSTANTIATE_TEST_SUITE_P(
    Turniere, TurnierWieGespielt,
    testing::Values(STurnier{"wm2006", Testdaten("wm2006")},
                    STurnier{"wm2010", Testdaten("wm2010")},
                    STurnier{"wm2014", Testdaten("wm2014")}, STurnier{"wm2018", Beispiel("wm2018")},
                    STurnier{"wm2022", Beispiel("wm2022")}, STurnier{"wm2026", Beispiel("wm2026")},
                    STurnier{"em2024", Beispiel("em2024")}),
    [](const testing::TestParamInfo<STurnier>& info) { return std::string(info.param.name); });

}  // namespace
