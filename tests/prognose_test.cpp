#include "prognose/prognose.h"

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
#include "prognosehilfe.h"
#include "testhilfe.h"

using namespace wm;
using namespace prognosehilfe;

namespace {

// The draws of one match that the given side wins 5:0: five chances each,
// side 1's draw before side 2's.
void Sieg(std::vector<int>& skript, int seite) {
  for (int chance = 0; chance < 5; ++chance) {
    skript.push_back(seite == 1 ? 0 : 32767);
    skript.push_back(seite == 1 ? 32767 : 0);
  }
}

std::vector<int> ZweiLaeufe() {
  std::vector<int> s;
  // Run 1. Group A, fixtures Alpha-Beta, Alpha-Gamma, Beta-Gamma: the first
  // side always wins, so Alpha 6, Beta 3, Gamma 0 points.
  for (int i = 0; i < 3; ++i) Sieg(s, 1);
  // Group B, six fixtures in the order of the file: Delta 9, Epsilon 6,
  // Zeta 3, Eta 0.
  for (int i = 0; i < 6; ++i) Sieg(s, 1);
  Sieg(s, 2);  // 1: Alpha - Epsilon, Epsilon wins
  Sieg(s, 1);  // 2: Delta - Beta, Delta wins
  Sieg(s, 1);  // 3: Alpha - Beta
  Sieg(s, 1);  // 4: Epsilon - Delta, Epsilon champion
  // Run 2. Group A, the second side always wins: Gamma 6, Beta 3, Alpha 0.
  for (int i = 0; i < 3; ++i) Sieg(s, 2);
  for (int i = 0; i < 6; ++i) Sieg(s, 1);  // group B as before
  Sieg(s, 1);                              // 1: Gamma - Epsilon, Gamma wins
  Sieg(s, 1);                              // 2: Delta - Beta, Delta wins
  Sieg(s, 2);                              // 3: Epsilon - Beta
  Sieg(s, 1);                              // 4: Gamma - Delta, Gamma champion
  return s;
}

// Over the two runs:
//            Gruppensieg  Halbfinale  Finale  Titel
//   Epsilon       0           2         1       1
//   Gamma         1           1         1       1
//   Delta         2           2         2       0
//   Beta          0           2         0       0
//   Alpha         1           1         0       0
//   Eta, Zeta     0           0         0       0
// Epsilon and Gamma share the titles and the finals; Epsilon played more
// semi-finals. Alpha's match for third place counts for no later stage.
SPrognoseTabelle KleinesTurnier() {
  CSpielplan plan;
  Laden(plan, kGleichStark, kKleinerPlan);
  Zufall().Saeen(1);
  Zufall().Skript(ZweiLaeufe());
  CPrognose prognose(plan);
  prognose.Laufen(2);
  EXPECT_EQ(Zufall().SkriptRest(), 0u) << "every entry, third place included, is played per run";
  return prognose.Tabelle();
}

TEST(Prognose, ZaehltGruppensiegeRundenUndTitelJedesLaufs) {
  const SPrognoseTabelle tabelle = KleinesTurnier();
  EXPECT_EQ(tabelle.laeufe, 2u);
  EXPECT_EQ(tabelle.spalten,
            (std::vector<std::string>{"Gruppensieg", "Halbfinale", "Finale", "Titel"}));
  using Z = std::vector<std::uint64_t>;
  const std::map<std::string, Z> erwartet = {{"Epsilon", Z{0, 2, 1, 1}}, {"Gamma", Z{1, 1, 1, 1}},
                                             {"Delta", Z{2, 2, 2, 0}},   {"Beta", Z{0, 2, 0, 0}},
                                             {"Alpha", Z{1, 1, 0, 0}},   {"Eta", Z{0, 0, 0, 0}},
                                             {"Zeta", Z{0, 0, 0, 0}}};
  EXPECT_EQ(NachTeam(tabelle), erwartet);
  EXPECT_EQ(Reihenfolge(tabelle),
            (std::vector<std::string>{"Epsilon", "Gamma", "Delta", "Beta", "Alpha", "Eta", "Zeta"}))
      << "title, then the last stage and back, then the name";
}

TEST(Prognose, GruppenplaetzeWeiterkommenUndEndspiele) {
  CSpielplan plan;
  Laden(plan, kGleichStark, kKleinerPlan);
  Zufall().Saeen(1);
  Zufall().Skript(ZweiLaeufe());
  CPrognose prognose(plan);
  prognose.Laufen(2);

  // Group A: Alpha, Beta, Gamma in run 1, Gamma, Beta, Alpha in run 2;
  // group B: Delta, Epsilon, Zeta, Eta both times. The semi-finals take
  // places 1 and 2 of each group. Rows by going on, then place 1, 2, ...,
  // then name.
  using Z = std::vector<std::uint64_t>;
  const std::vector<SGruppenPrognose> gruppen = prognose.Gruppen();
  ASSERT_EQ(gruppen.size(), 2u);
  const auto zeilen = [](const SGruppenPrognose& gruppe) {
    std::vector<std::tuple<std::string, Z, std::uint64_t, std::uint64_t>> z;
    for (const SGruppenZeile& zeile : gruppe.zeilen) {
      z.emplace_back(zeile.team, zeile.platz, zeile.weiter, zeile.alsDritter);
    }
    return z;
  };
  EXPECT_EQ(gruppen[0].name, "A");
  EXPECT_TRUE(gruppen[0].mitWeiter);
  EXPECT_FALSE(gruppen[0].mitDritten);
  EXPECT_EQ(zeilen(gruppen[0]), (decltype(zeilen(gruppen[0])){{"Beta", Z{0, 2, 0}, 2, 0},
                                                              {"Alpha", Z{1, 0, 1}, 1, 0},
                                                              {"Gamma", Z{1, 0, 1}, 1, 0}}));
  EXPECT_EQ(gruppen[1].name, "B");
  EXPECT_EQ(zeilen(gruppen[1]), (decltype(zeilen(gruppen[1])){{"Delta", Z{2, 0, 0, 0}, 2, 0},
                                                              {"Epsilon", Z{0, 2, 0, 0}, 2, 0},
                                                              {"Zeta", Z{0, 0, 2, 0}, 0, 0},
                                                              {"Eta", Z{0, 0, 0, 2}, 0, 0}}));

  // Finals Epsilon - Delta and Gamma - Delta, once each: the teams in the
  // order of the ranking list, equal counts in that order too.
  const auto endspiele = [](const std::vector<SEndspiel>& liste) {
    std::vector<std::tuple<std::string, std::string, std::uint64_t>> z;
    for (const SEndspiel& e : liste) z.emplace_back(e.team1, e.team2, e.anzahl);
    return z;
  };
  EXPECT_EQ(endspiele(prognose.Endspiele(10)),
            (decltype(endspiele({})){{"Gamma", "Delta", 1}, {"Delta", "Epsilon", 1}}));
  EXPECT_EQ(endspiele(prognose.Endspiele(1)), (decltype(endspiele({})){{"Gamma", "Delta", 1}}));
}

TEST(Prognose, GruppeOhneSpaeterenVerweisUndVorDemErstenLauf) {
  // A final round played as a group: nothing goes on from it. Before any
  // run every team named in it has its row, with nothing counted.
  CSpielplan plan;
  Laden(plan, kGleichStark, "<spielplan\n<gruppen 1\n<gruppe F\nAlpha Beta Gamma Delta\n");
  CPrognose prognose(plan);
  const std::vector<SGruppenPrognose> vorher = prognose.Gruppen();
  ASSERT_EQ(vorher.size(), 1u);
  EXPECT_FALSE(vorher[0].mitWeiter);
  ASSERT_EQ(vorher[0].zeilen.size(), 4u);
  for (const SGruppenZeile& zeile : vorher[0].zeilen) {
    EXPECT_EQ(zeile.platz, std::vector<std::uint64_t>(4, 0)) << zeile.team;
  }
  EXPECT_TRUE(prognose.Endspiele(5).empty());
}

TEST(Prognose, TabelleHatUeberschriftUndBuendigeProzente) {
  std::ostringstream aus;
  TabelleSchreiben(aus, KleinesTurnier(), 7);
  EXPECT_EQ(aus.str(),
            "Prognose aus 2 simulierten Turnieren, Startwert 7 (Anteile in Prozent)\n"
            "\n"
            "Mannschaft  Gruppensieg  Halbfinale  Finale  Titel\n"
            "Epsilon             0.0       100.0    50.0   50.0\n"
            "Gamma              50.0        50.0    50.0   50.0\n"
            "Delta             100.0       100.0   100.0    0.0\n"
            "Beta                0.0       100.0     0.0    0.0\n"
            "Alpha              50.0        50.0     0.0    0.0\n"
            "Eta                 0.0         0.0     0.0    0.0\n"
            "Zeta                0.0         0.0     0.0    0.0\n");
}

TEST(Prognose, CsvHatKopfzeileUndUngerundeteAnteile) {
  std::ostringstream aus;
  CsvSchreiben(aus, KleinesTurnier());
  EXPECT_EQ(aus.str(),
            "Mannschaft,Gruppensieg,Halbfinale,Finale,Titel\n"
            "Epsilon,0,1,0.5,0.5\n"
            "Gamma,0.5,0.5,0.5,0.5\n"
            "Delta,1,1,1,0\n"
            "Beta,0,1,0,0\n"
            "Alpha,0.5,0.5,0,0\n"
            "Eta,0,0,0,0\n"
            "Zeta,0,0,0,0\n");
}

TEST(Prognose, FormateRundenAufEineStelleUndCsvBehaeltVolleGenauigkeit) {
  // Three runs give thirds: 33.3 and 66.7 in the table, the shortest text
  // of the double in the CSV. A name with a comma is quoted there, and a
  // wide name widens the first column.
  SPrognoseTabelle tabelle;
  tabelle.laeufe = 3;
  tabelle.spalten = {"Titel"};
  tabelle.zeilen = {{"Bosnien, Herzegowina", {2}}, {"X", {1}}};
  std::ostringstream text;
  TabelleSchreiben(text, tabelle, 4294967295u);
  EXPECT_EQ(text.str(),
            "Prognose aus 3 simulierten Turnieren, Startwert 4294967295 (Anteile in Prozent)\n"
            "\n"
            "Mannschaft            Titel\n"
            "Bosnien, Herzegowina   66.7\n"
            "X                      33.3\n");
  std::ostringstream csv;
  CsvSchreiben(csv, tabelle);
  EXPECT_EQ(csv.str(),
            "Mannschaft,Titel\n\"Bosnien, Herzegowina\",0.6666666666666666\nX,"
            "0.3333333333333333\n");

  tabelle.laeufe = 1;
  std::ostringstream einzeln;
  TabelleSchreiben(einzeln, tabelle, 0);
  EXPECT_EQ(einzeln.str().substr(0, einzeln.str().find('\n')),
            "Prognose aus 1 simulierten Turnier, Startwert 0 (Anteile in Prozent)");
}

// --- Deterministic strengths -------------------------------------------------

// Points 40000 apart: the stronger side scores every chance, the weaker
// none (from a difference of 27692 on its probability is 0).
const char* const kFeste =
    "1 Alpha 400000\n2 Beta 360000\n3 Gamma 320000\n4 Delta 280000\n5 Epsilon 240000\n"
    "6 Zeta 200000\n";
const char* const kFesterPlanKopf =
    "<spielplan\n<gruppen 1\n<gruppe A\nAlpha Gamma Epsilon\n<gruppe B\nZeta Delta Beta\n"
    "<ko 2\n<spiel 1 <gp A 1 <gp B 2\n<spiel 2 <gp B 1 <gp A 2\n";

TEST(Prognose, TitelIstDasFinaleAuchWennDasSpielUmPlatzDreiZuletztKommt) {
  // A: Alpha, Gamma, Epsilon. B: Beta, Delta, Zeta. Semi-finals Alpha-Delta
  // and Beta-Gamma, final Alpha-Beta, match for third place Delta-Gamma,
  // which Gamma wins.
  for (const std::string schluss :
       {"<finale 3\n<spiel 3 <se 1 2 <se 2 2\n<finale 1\n<spiel 4 <se 1 1 <se 2 1\n",
        "<finale 1\n<spiel 4 <se 1 1 <se 2 1\n<finale 3\n<spiel 3 <se 1 2 <se 2 2\n"}) {
    CSpielplan plan;
    Laden(plan, kFeste, kFesterPlanKopf + schluss);
    Zufall().Saeen(5);
    CPrognose prognose(plan);
    prognose.Laufen(4);
    const SPrognoseTabelle tabelle = prognose.Tabelle();
    EXPECT_EQ(tabelle.spalten,
              (std::vector<std::string>{"Gruppensieg", "Halbfinale", "Finale", "Titel"}));
    using Z = std::vector<std::uint64_t>;
    const std::map<std::string, Z> erwartet = {{"Alpha", Z{4, 4, 4, 4}},   {"Beta", Z{4, 4, 4, 0}},
                                               {"Gamma", Z{0, 4, 0, 0}},   {"Delta", Z{0, 4, 0, 0}},
                                               {"Epsilon", Z{0, 0, 0, 0}}, {"Zeta", Z{0, 0, 0, 0}}};
    EXPECT_EQ(NachTeam(tabelle), erwartet) << schluss;
    EXPECT_EQ(Reihenfolge(tabelle),
              (std::vector<std::string>{"Alpha", "Beta", "Delta", "Gamma", "Epsilon", "Zeta"}));
  }
}

TEST(Prognose, NurDieErsteGruppenphaseZaehltUndOhneKoSpieleKeineRunden) {
  // A second group phase of the runners-up and the thirds, which Gamma
  // wins: winning there is no "Gruppensieg". Without ties there is no stage
  // and no title either.
  CSpielplan plan;
  Laden(plan, kFeste,
        "<spielplan\n<gruppen 1\n<gruppe A\nAlpha Gamma Epsilon\n<gruppe B\nZeta Delta Beta\n"
        "<gruppen 2\n<gruppe C\n<gp A 2 <gp B 2 <gp A 3 <gp B 3\n");
  Zufall().Saeen(5);
  CPrognose prognose(plan);
  prognose.Laufen(3);
  const SPrognoseTabelle tabelle = prognose.Tabelle();
  EXPECT_EQ(tabelle.spalten, std::vector<std::string>{"Gruppensieg"});
  using Z = std::vector<std::uint64_t>;
  EXPECT_EQ(NachTeam(tabelle), (std::map<std::string, Z>{{"Alpha", Z{3}},
                                                         {"Beta", Z{3}},
                                                         {"Gamma", Z{0}},
                                                         {"Delta", Z{0}},
                                                         {"Epsilon", Z{0}},
                                                         {"Zeta", Z{0}}}));
}

TEST(Prognose, MannschaftMitZweiSpielenEinerRundeZaehltEinmal) {
  // Tie 2 takes the winner of tie 1 of the same stage: Alpha beats Gamma,
  // then Epsilon, and has played in that stage in each run, not twice.
  CSpielplan plan;
  Laden(plan, kFeste,
        "<spielplan\n<gruppen 1\n<gruppe A\nAlpha Gamma Epsilon\n"
        "<ko 2\n<spiel 1 <gp A 1 <gp A 2\n<spiel 2 <se 1 1 <gp A 3\n");
  Zufall().Saeen(5);
  CPrognose prognose(plan);
  prognose.Laufen(3);
  const SPrognoseTabelle tabelle = prognose.Tabelle();
  EXPECT_EQ(tabelle.spalten, (std::vector<std::string>{"Gruppensieg", "Halbfinale", "Titel"}));
  using Z = std::vector<std::uint64_t>;
  EXPECT_EQ(NachTeam(tabelle),
            (std::map<std::string, Z>{
                {"Alpha", Z{3, 3, 3}}, {"Gamma", Z{0, 3, 0}}, {"Epsilon", Z{0, 3, 0}}}));
}

// --- The example tournament --------------------------------------------------

const std::filesystem::path kWm2006 = std::filesystem::path(WM_BEISPIELE) / "wm2006";

void LadeWm2006(CSpielplan& plan) {
  ASSERT_EQ(OrdnerLesen(plan, kWm2006), "");
}

TEST(Prognose, BeispielspaltenErgebenIhrePlaetzeUndChancenSinkenNurZumTitelHin) {
  CSpielplan plan;
  LadeWm2006(plan);
  Zufall().Saeen(11);
  CPrognose prognose(plan);
  const std::uint32_t laeufe = 3000;
  prognose.Laufen(laeufe);
  const SPrognoseTabelle tabelle = prognose.Tabelle();

  ASSERT_EQ(tabelle.spalten,
            (std::vector<std::string>{"Gruppensieg", "Achtelfinale", "Viertelfinale", "Halbfinale",
                                      "Finale", "Titel"}));
  // 8 groups, 16 slots of the last sixteen, 8, 4 and 2 slots, one title.
  const std::vector<std::uint64_t> plaetze = {8, 16, 8, 4, 2, 1};
  ASSERT_EQ(tabelle.zeilen.size(), 32u);
  std::vector<std::uint64_t> summen(plaetze.size(), 0);
  std::set<std::string> namen;
  for (const SPrognoseZeile& zeile : tabelle.zeilen) {
    namen.insert(zeile.team);
    for (std::size_t s = 0; s < plaetze.size(); ++s) summen[s] += zeile.anzahl[s];
    // A group winner reaches the last sixteen; every later stage needs the
    // one before it, and the title needs the final.
    EXPECT_LE(zeile.anzahl[0], zeile.anzahl[1]) << zeile.team;
    for (std::size_t s = 2; s < plaetze.size(); ++s) {
      EXPECT_LE(zeile.anzahl[s], zeile.anzahl[s - 1]) << zeile.team;
    }
  }
  EXPECT_EQ(namen.size(), 32u);
  for (std::size_t s = 0; s < plaetze.size(); ++s) {
    EXPECT_EQ(summen[s], plaetze[s] * laeufe) << tabelle.spalten[s];
  }
  for (std::size_t i = 1; i < tabelle.zeilen.size(); ++i) {
    const auto& a = tabelle.zeilen[i - 1];
    const auto& b = tabelle.zeilen[i];
    EXPECT_TRUE(std::lexicographical_compare(b.anzahl.rbegin(), b.anzahl.rend(), a.anzahl.rbegin(),
                                             a.anzahl.rend()) ||
                (a.anzahl == b.anzahl && a.team < b.team))
        << a.team << " before " << b.team;
  }
}

TEST(Prognose, BeispielGruppenUndEndspieleGehenAuf) {
  // Every place of a group is held once a run, two of each group go on,
  // and there is one final a run.
  CSpielplan plan;
  LadeWm2006(plan);
  Zufall().Saeen(12);
  CPrognose prognose(plan);
  const std::uint64_t laeufe = 2000;
  prognose.Laufen(laeufe);
  const std::vector<SGruppenPrognose> gruppen = prognose.Gruppen();
  ASSERT_EQ(gruppen.size(), 8u);
  std::set<std::string> namen;
  for (const SGruppenPrognose& gruppe : gruppen) {
    SCOPED_TRACE("Gruppe " + gruppe.name);
    EXPECT_TRUE(gruppe.mitWeiter);
    ASSERT_EQ(gruppe.zeilen.size(), 4u);
    std::vector<std::uint64_t> plaetze(4, 0);
    std::uint64_t weiter = 0;
    for (const SGruppenZeile& zeile : gruppe.zeilen) {
      namen.insert(zeile.team);
      ASSERT_EQ(zeile.platz.size(), 4u);
      for (std::size_t p = 0; p < 4; ++p) plaetze[p] += zeile.platz[p];
      EXPECT_EQ(zeile.weiter, zeile.platz[0] + zeile.platz[1]) << zeile.team;
      weiter += zeile.weiter;
    }
    EXPECT_EQ(plaetze, std::vector<std::uint64_t>(4, laeufe));
    EXPECT_EQ(weiter, 2 * laeufe);
  }
  EXPECT_EQ(namen.size(), 32u);
  const std::vector<SEndspiel> endspiele = prognose.Endspiele(1000);
  std::uint64_t summe = 0;
  for (std::size_t i = 0; i < endspiele.size(); ++i) {
    summe += endspiele[i].anzahl;
    EXPECT_NE(endspiele[i].team1, endspiele[i].team2);
    if (i > 0) {
      EXPECT_GE(endspiele[i - 1].anzahl, endspiele[i].anzahl);
    }
  }
  EXPECT_EQ(summe, laeufe);
  // The finals of a team add up to its share of the column "Finale".
  const SPrognoseTabelle tabelle = prognose.Tabelle();
  for (const SPrognoseZeile& zeile : tabelle.zeilen) {
    std::uint64_t finals = 0;
    for (const SEndspiel& e : endspiele)
      finals += (e.team1 == zeile.team || e.team2 == zeile.team) ? e.anzahl : 0;
    EXPECT_EQ(finals, zeile.anzahl[4]) << zeile.team;
  }
}

TEST(Prognose, Beispiel2026DieBestenDrittenKommenAusIhrerGruppeWeiter) {
  // Twelve groups: the first two of each and eight of the twelve thirds go
  // on. A team goes on as a third only from place 3, and its going on is its
  // places 1 and 2 and its going on as a third.
  CSpielplan plan;
  const std::filesystem::path wm2026 = std::filesystem::path(WM_BEISPIELE) / "wm2026";
  Laden(plan, LiesDatei(wm2026 / "rangliste.txt"), LiesDatei(wm2026 / "spielplan.txt"));
  Zufall().Saeen(26);
  CPrognose prognose(plan);
  const std::uint64_t laeufe = 1000;
  prognose.Laufen(laeufe);
  const std::vector<SGruppenPrognose> gruppen = prognose.Gruppen();
  ASSERT_EQ(gruppen.size(), 12u) << "the ranking of the thirds is no group";
  std::uint64_t weiter = 0;
  std::uint64_t alsDritter = 0;
  for (const SGruppenPrognose& gruppe : gruppen) {
    SCOPED_TRACE("Gruppe " + gruppe.name);
    EXPECT_TRUE(gruppe.mitWeiter);
    EXPECT_TRUE(gruppe.mitDritten);
    ASSERT_EQ(gruppe.zeilen.size(), 4u);
    std::vector<std::uint64_t> plaetze(4, 0);
    for (const SGruppenZeile& zeile : gruppe.zeilen) {
      for (std::size_t p = 0; p < 4; ++p) plaetze[p] += zeile.platz[p];
      EXPECT_EQ(zeile.weiter, zeile.platz[0] + zeile.platz[1] + zeile.alsDritter) << zeile.team;
      EXPECT_LE(zeile.alsDritter, zeile.platz[2]) << zeile.team;
      weiter += zeile.weiter;
      alsDritter += zeile.alsDritter;
    }
    EXPECT_EQ(plaetze, std::vector<std::uint64_t>(4, laeufe));
  }
  EXPECT_EQ(alsDritter, 8 * laeufe);
  EXPECT_EQ(weiter, 32 * laeufe);
}

// Who holds place `platz` of `name` in the plan as it stands.
std::string Inhaber(CSpielplan& plan, const std::string& name, std::int32_t platz) {
  return plan.GetGruppe(name)->GetLink(platz).GetTeam()->name;
}

TEST(Prognose, EinLaufIstDasTurnierDerEinzelsimulation) {
  // Same seed, same engine, same order of entries: a forecast of one run
  // counts exactly the group winners, stage teams and champion of the
  // printed tournament.
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    CSpielplan gedruckt;
    LadeWm2006(gedruckt);
    Zufall().Saeen(seed);
    {
      CAusgabeFang fang;
      gedruckt.Simulieren(std::cout);
    }
    std::vector<std::set<std::string>> erwartet(6);
    for (const char* gruppe : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
      erwartet[0].insert(Inhaber(gedruckt, gruppe, 1));
    }
    const std::vector<std::pair<int, int>> stufen = {{49, 56}, {57, 60}, {61, 62}, {64, 64}};
    for (std::size_t s = 0; s < stufen.size(); ++s) {
      for (int spiel = stufen[s].first; spiel <= stufen[s].second; ++spiel) {
        erwartet[s + 1].insert(Inhaber(gedruckt, std::to_string(spiel), 1));
        erwartet[s + 1].insert(Inhaber(gedruckt, std::to_string(spiel), 2));
      }
    }
    erwartet[5].insert(Inhaber(gedruckt, "64", 1));

    CSpielplan plan;
    LadeWm2006(plan);
    Zufall().Saeen(seed);
    CPrognose prognose(plan);
    prognose.Laufen(1);
    std::vector<std::set<std::string>> gezaehlt(6);
    for (const SPrognoseZeile& zeile : prognose.Tabelle().zeilen) {
      for (std::size_t s = 0; s < 6; ++s) {
        if (zeile.anzahl[s] == 1) gezaehlt[s].insert(zeile.team);
        EXPECT_LE(zeile.anzahl[s], 1u);
      }
    }
    EXPECT_EQ(gezaehlt, erwartet) << "seed " << seed;
  }
}

}  // namespace
