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
#include "testhilfe.h"

using namespace wm;

namespace {

// Reads a ranking list and a schedule from texts, keeping the readers'
// announcements out of the test's output.
void Laden(CSpielplan& plan, const std::string& rangliste, const std::string& spielplan) {
  ASSERT_EQ(PlanLesen(plan, rangliste, spielplan), "");
}

std::map<std::string, std::vector<std::uint64_t>> NachTeam(const SPrognoseTabelle& tabelle) {
  std::map<std::string, std::vector<std::uint64_t>> zeilen;
  for (const SPrognoseZeile& zeile : tabelle.zeilen) zeilen[zeile.team] = zeile.anzahl;
  return zeilen;
}

std::vector<std::string> Reihenfolge(const SPrognoseTabelle& tabelle) {
  std::vector<std::string> namen;
  for (const SPrognoseZeile& zeile : tabelle.zeilen) namen.push_back(zeile.team);
  return namen;
}

// --- A small tournament with scripted matches ------------------------------

// Seven teams of equal strength: a side scores a chance exactly when its
// draw is below p(0) * 32767 = 0.2203 * 32767 = 7218.6, so draw 0 scores and
// 32767 misses. Two groups, two semi-finals, the match for third place and
// the final.
const char* const kGleichStark =
    "1 Alpha 500\n2 Beta 500\n3 Gamma 500\n4 Delta 500\n5 Epsilon 500\n6 Zeta 500\n7 Eta 500\n";
const char* const kKleinerPlan =
    "<spielplan\n"
    "<gruppen 1\n"
    "<gruppe A\nAlpha Beta Gamma\n"
    "<gruppe B\nDelta Epsilon Zeta Eta\n"
    "<ko 2\n"
    "<spiel 1 <gp A 1 <gp B 2\n"
    "<spiel 2 <gp B 1 <gp A 2\n"
    "<finale 3\n"
    "<spiel 3 <se 1 2 <se 2 2\n"
    "<finale 1\n"
    "<spiel 4 <se 1 1 <se 2 1\n";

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

// --- Blocks and threads ------------------------------------------------------

// The standing of every entry of a plan: its slots in their current order.
std::vector<std::string> Stand(const CSpielplan& plan) {
  std::vector<std::string> stand;
  for (const CGruppe& gruppe : plan.Gruppen()) {
    for (std::int32_t platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
      stand.push_back(gruppe.Slot(platz).Beschreibung());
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

// --- Options -----------------------------------------------------------------

std::string Lies(std::vector<const char*> argumente, SOptionen& optionen) {
  argumente.insert(argumente.begin(), "wm-prognose");
  return OptionenLesen(static_cast<int>(argumente.size()), argumente.data(), optionen);
}

TEST(PrognoseOptionen, AngenommeneBefehlszeilen) {
  SOptionen a;
  ASSERT_EQ(Lies({"--prognose", "100"}, a), "");
  EXPECT_TRUE(a.prognose);
  EXPECT_EQ(a.laeufe, 100u);
  EXPECT_FALSE(a.csv);
  EXPECT_FALSE(a.mitSeed);
  EXPECT_EQ(a.threads, 0u) << "every hardware thread";

  SOptionen b;
  ASSERT_EQ(Lies({"--csv", "--prognose=4294967295", "--seed=9", "--threads", "1"}, b), "");
  EXPECT_EQ(b.threads, 1u);
  EXPECT_TRUE(b.csv);
  EXPECT_EQ(b.laeufe, 4294967295u);
  EXPECT_EQ(b.seed, 9u);

  SOptionen c;
  ASSERT_EQ(Lies({"--faktor", "Costa Rica 110", "--prognose", "1", "--faktor=0", "--faktor",
                  "Trinidad und Tobago 90%", "--faktor", "5x"},
                 c),
            "");
  ASSERT_EQ(c.faktoren.size(), 4u);
  EXPECT_FALSE(c.faktoren[0].vorgabe);
  EXPECT_EQ(c.faktoren[0].name, "Costa Rica");
  EXPECT_EQ(c.faktoren[0].prozent, 110);
  EXPECT_TRUE(c.faktoren[1].vorgabe);
  EXPECT_EQ(c.faktoren[1].nummer, 0);
  EXPECT_EQ(c.faktoren[2].name, "Trinidad und Tobago");
  EXPECT_EQ(c.faktoren[2].prozent, 90);
  EXPECT_TRUE(c.faktoren[3].vorgabe);
  EXPECT_EQ(c.faktoren[3].nummer, 5);
  EXPECT_EQ(c.faktorTexte[2], "Trinidad und Tobago 90%");
  EXPECT_EQ(c.html, "");
  EXPECT_FALSE(c.mitTitel);

  SOptionen d;
  ASSERT_EQ(Lies({"--titel=", "--html", "a b.html", "--prognose", "3"}, d), "");
  EXPECT_EQ(d.html, "a b.html");
  EXPECT_TRUE(d.mitTitel);
  EXPECT_EQ(d.titel, "");
  SOptionen e;
  ASSERT_EQ(Lies({"--prognose", "3", "--html=seite.html", "--titel", "WM 2026"}, e), "");
  EXPECT_EQ(e.html, "seite.html");
  EXPECT_EQ(e.titel, "WM 2026");

  SOptionen f;
  ASSERT_EQ(Lies({"--threads=256", "--prognose", "1"}, f), "");
  EXPECT_EQ(f.threads, 256u);
}

TEST(PrognoseOptionen, FehlerhafteBefehlszeilenWerdenAbgelehnt) {
  const std::vector<std::vector<const char*>> faelle = {
      {"--prognose"},
      {"--prognose", "abc"},
      {"--prognose", "0"},
      {"--prognose", "-5"},
      {"--prognose", "12x"},
      {"--prognose", "4294967296"},
      {"--prognose="},
      {"--csv"},
      {"--csv", "--seed", "3"},
      {"--faktor", "Brasilien 90"},
      {"--prognose", "5", "--faktor"},
      {"--prognose", "5", "--faktor", ""},
      {"--prognose", "5", "--faktor", "Brasilien"},
      {"--prognose", "5", "--faktor", "Brasilien 0"},
      {"--prognose", "5", "--faktor", "Brasilien -10"},
      {"--prognose", "5", "--faktor", "12"},
      {"--prognose", "5", "--faktor", "Brasilien 90 Argentinien 110"},
      {"--prognose", "5", "--tabelle"},
      {"--html", "seite.html"},
      {"--prognose", "5", "--html"},
      {"--prognose", "5", "--html="},
      {"--prognose", "5", "--titel", "WM"},
      {"--prognose", "5", "--html", "seite.html", "--titel"},
      {"--prognose", "5", "--threads"},
      {"--prognose", "5", "--threads="},
      {"--prognose", "5", "--threads", "0"},
      {"--prognose", "5", "--threads", "257"},
      {"--prognose", "5", "--threads", "4294967297"},
      {"--prognose", "5", "--threads", "-2"},
      {"--prognose", "5", "--threads", "2x"},
      {"--threads", "2"},
  };
  for (const auto& fall : faelle) {
    SOptionen optionen;
    std::string text;
    for (const char* a : fall) text += std::string(a) + " ";
    EXPECT_NE(Lies(fall, optionen), "") << text;
  }
}

TEST(PrognoseOptionen, FaktoroptionUndDialogAendernDieselbenPunkte) {
  // Each text once through the dialogue, once as --faktor.
  const char* const rangliste =
      "1 Brasilien 827\n2 Deutschland 735\n3 Costa Rica 500\n4 Angola 400\n";
  for (const std::string text :
       {"Brasilien 90", "Costa Rica 110", "0", "5x", "Brasilien 0 90", "Brasilien 90%", "6"}) {
    CSpielplan dialog;
    CSpielplan option;
    std::string dialogAus;
    {
      CAusgabeFang fang;
      std::istringstream r1(rangliste);
      RanglisteLesen(dialog, r1, fang.Meldungen());
      std::istringstream r2(rangliste);
      RanglisteLesen(option, r2, fang.Meldungen());
      std::istringstream eingabe(text + "\ne\n");
      CTokenLeser konsole(eingabe);
      ASSERT_TRUE(FaktorenAuswaehlen(dialog, konsole, fang.Meldungen()));
      dialogAus = fang.Aus();
    }
    SFaktorEintrag eintrag;
    ASSERT_EQ(FaktorOptionLesen(text, eintrag), "") << text;
    std::string optionAus;
    {
      CAusgabeFang fang;
      FaktorAnwenden(option, eintrag, std::cout, fang.Meldungen());
      optionAus = fang.Aus();
    }
    for (std::size_t i = 0; i < dialog.Teams().size(); ++i) {
      EXPECT_EQ(option.Teams()[i].punkte, dialog.Teams()[i].punkte) << text;
    }
    // The dialogue's change lines stand between its prompts.
    EXPECT_NE(dialogAus.find(">>" + optionAus + ">>"), std::string::npos) << text;
  }
}

// --- Progress ----------------------------------------------------------------

const std::string kZeile = "Berechnung laeuft: ";

// A line as written: back to the start of the line, then the text.
std::string Zeile(const std::string& text) {
  return "\r" + kZeile + text;
}
// The wiping of a line of `breite` characters.
std::string Wischen(std::size_t breite) {
  std::string leer(breite + 2, ' ');
  leer.front() = '\r';
  leer.back() = '\r';
  return leer;
}

TEST(Fortschritt, TextNenntErledigteProzenteUndRestzeit) {
  struct Fall {
    std::uint64_t erledigt, gesamt;
    double vergangen;
    const char* text;
  };
  const Fall faelle[] = {
      {20, 100, 1.0, "20 % erledigt, noch ca. 4 s"},     // 1 s for 20, 4 s for 80
      {1, 3, 0.6, "33 % erledigt, noch ca. 2 s"},        // 1.2 s, rounded up
      {999, 1000, 0.9, "99 % erledigt, noch ca. 1 s"},   // 0.0009 s still shows 1 s
      {10, 100, 13.0, "10 % erledigt, noch ca. 117 s"},  // below two minutes in seconds
      {10, 100, 14.0, "10 % erledigt, noch ca. 3 min"},  // 126 s
      {0, 100, 1.0, "0 % erledigt"},                     // nothing to estimate from
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(CFortschritt::Text(f.erledigt, f.gesamt, f.vergangen), kZeile + f.text);
  }
}

TEST(Fortschritt, ZeigtNachHalberSekundeHoechstensZehnmalProSekundeUndLoeschtAmEnde) {
  double jetzt = 0;
  int ablesungen = 0;
  std::ostringstream aus;
  const auto uhr = [&] {
    ++ablesungen;
    return jetzt;
  };
  {
    CFortschritt f(100, true, uhr, &aus, 10);
    auto schritte = [&](int n) {
      for (int i = 0; i < n; ++i) f.Schritt();
    };
    jetzt = 0.4;
    schritte(10);  // 10 done, not yet half a second
    EXPECT_EQ(aus.str(), "");
    jetzt = 1.0;
    schritte(10);  // 20 done after 1 s: 4 s to go
    const std::string erste = Zeile("20 % erledigt, noch ca. 4 s");
    EXPECT_EQ(aus.str(), erste);
    jetzt = 1.05;
    schritte(10);  // too soon after the last line
    EXPECT_EQ(aus.str(), erste);
    jetzt = 9.0;
    schritte(9);  // the clock is read only every tenth step
    EXPECT_EQ(aus.str(), erste);
    EXPECT_EQ(ablesungen, 4);
    schritte(1);  // 40 done after 9 s: 13.5 s to go, a longer line
    const std::string zweite = Zeile("40 % erledigt, noch ca. 14 s");
    EXPECT_EQ(aus.str(), erste + zweite);
    jetzt = 30.0;
    schritte(10);  // 50 done after 30 s: 30 s to go, as long as the line before
    const std::string dritte = Zeile("50 % erledigt, noch ca. 30 s");
    EXPECT_EQ(aus.str(), erste + zweite + dritte);
    jetzt = 35.0;
    schritte(10);  // 60 done after 35 s: 23.3 s, the same length again
    jetzt = 90.0;
    schritte(10);  // 70 done after 90 s: 38.6 s
    jetzt = 90.05;
    schritte(10);  // too soon again
    const std::string vierte = Zeile("60 % erledigt, noch ca. 24 s");
    const std::string fuenfte = Zeile("70 % erledigt, noch ca. 39 s");
    EXPECT_EQ(aus.str(), erste + zweite + dritte + vierte + fuenfte);
  }
  // The destructor wipes the widest line shown.
  const std::size_t breite = kZeile.size() + std::string("40 % erledigt, noch ca. 14 s").size();
  const std::string ende = aus.str().substr(aus.str().rfind("39 s") + 4);
  EXPECT_EQ(ende, Wischen(breite));
}

TEST(Fortschritt, KuerzereZeileUeberdecktDenRestDerLaengeren) {
  double jetzt = 0;
  std::ostringstream aus;
  CFortschritt f(
      1000, true, [&] { return jetzt; }, &aus, 100);
  jetzt = 2.0;
  for (int i = 0; i < 100; ++i) f.Schritt();  // 100 done after 2 s: 18 s to go
  for (int i = 0; i < 300; ++i) f.Schritt();  // no time has passed
  jetzt = 2.5;
  for (int i = 0; i < 100; ++i) f.Schritt();  // 500 done after 2.5 s: 2.5 s, 3 s
  const std::string zeilen =
      Zeile("10 % erledigt, noch ca. 18 s") + Zeile("50 % erledigt, noch ca. 3 s ");
  EXPECT_EQ(aus.str(), zeilen);
  f.Ende();
  f.Ende();  // once wiped, nothing more
  EXPECT_EQ(aus.str(), zeilen + Wischen(kZeile.size() + 28));
}

TEST(Fortschritt, NichtsOhneTerminalOderBeiKurzerArbeit) {
  double jetzt = 0;
  int ablesungen = 0;
  const auto uhr = [&] {
    ++ablesungen;
    return jetzt;
  };
  std::ostringstream aus;
  {
    CFortschritt f(1000, false, uhr, &aus, 1);
    jetzt = 100;
    for (int i = 0; i < 500; ++i) f.Schritt();
    f.Ende();
  }
  EXPECT_EQ(aus.str(), "");
  EXPECT_EQ(ablesungen, 0) << "off a terminal the clock is not even read";

  {
    jetzt = 0;
    CFortschritt f(1000, true, uhr, &aus, 1);
    jetzt = 0.5;  // not more than half a second yet
    for (int i = 0; i < 999; ++i) f.Schritt();
  }
  EXPECT_EQ(aus.str(), "");
}

TEST(Fortschritt, AnderswoGemeldeteSummenZeigenDieselbeZeile) {
  // The threads' total, reported now and then: the same rules as for steps
  // counted here. Off a terminal the clock is not read.
  double jetzt = 0;
  int ablesungen = 0;
  const auto uhr = [&] {
    ++ablesungen;
    return jetzt;
  };
  std::ostringstream aus;
  {
    CFortschritt f(1000, false, uhr, &aus, 1);
    EXPECT_FALSE(f.AufTerminal());
    jetzt = 5;
    f.Stand(500);
  }
  EXPECT_EQ(aus.str(), "");
  EXPECT_EQ(ablesungen, 0);

  jetzt = 0;
  CFortschritt f(1000, true, uhr, &aus, 1);
  EXPECT_TRUE(f.AufTerminal());
  jetzt = 0.3;
  f.Stand(100);  // not yet half a second
  jetzt = 1.0;
  f.Stand(200);  // 200 after 1 s: 4 s to go
  jetzt = 1.05;
  f.Stand(300);  // too soon after the last line
  jetzt = 2.0;
  f.Stand(800);  // 800 after 2 s: 0.5 s, shown as 1 s
  jetzt = 3.0;
  f.Stand(1000);  // all done: the line stays until it is wiped
  const std::string zeilen =
      Zeile("20 % erledigt, noch ca. 4 s") + Zeile("80 % erledigt, noch ca. 1 s");
  EXPECT_EQ(aus.str(), zeilen);
  f.Ende();
  EXPECT_EQ(aus.str(), zeilen + Wischen(kZeile.size() + 27));
}

// --- The program ---------------------------------------------------------------

class CFesteVerzeichnis : public CTempVerzeichnis {
 public:
  CFesteVerzeichnis() {
    Schreibe("rangliste.txt", kFeste);
    Schreibe("spielplan.txt", std::string(kFesterPlanKopf) +
                                  "<finale 3\n<spiel 3 <se 1 2 <se 2 2\n"
                                  "<finale 1\n<spiel 4 <se 1 1 <se 2 1\n");
  }
};

TEST(PrognoseProgramm, DrucktNurDieTabelleUndFragtNichts) {
  CFesteVerzeichnis verzeichnis;
  const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), {"--prognose", "3", "--seed", "8"}, "");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_EQ(lauf.aus,
            "Prognose aus 3 simulierten Turnieren, Startwert 8 (Anteile in Prozent)\n"
            "\n"
            "Mannschaft  Gruppensieg  Halbfinale  Finale  Titel\n"
            "Alpha             100.0       100.0   100.0  100.0\n"
            "Beta              100.0       100.0   100.0    0.0\n"
            "Delta               0.0       100.0     0.0    0.0\n"
            "Gamma               0.0       100.0     0.0    0.0\n"
            "Epsilon             0.0         0.0     0.0    0.0\n"
            "Zeta                0.0         0.0     0.0    0.0\n");
}

TEST(PrognoseProgramm, FaktorenWirkenVorDemSpielplanUndIhreZeilenGehenAufDieFehlerausgabe) {
  // Zeta at 300 percent: 600000 points, the strongest team. It wins group
  // B, beats Gamma in the semi-final and Alpha in the final; Beta, second
  // in B, loses to Alpha.
  CFesteVerzeichnis verzeichnis;
  const SLauf lauf = StarteProgramm(
      verzeichnis.Pfad(), {"--prognose=2", "--csv", "--faktor", "Zeta 300", "--seed=1"}, "");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler, "Zeta: 200000 -> 600000\n");
  EXPECT_EQ(lauf.aus,
            "Mannschaft,Gruppensieg,Halbfinale,Finale,Titel\n"
            "Zeta,1,1,1,1\n"
            "Alpha,1,1,1,0\n"
            "Beta,0,1,0,0\n"
            "Gamma,0,1,0,0\n"
            "Delta,0,0,0,0\n"
            "Epsilon,0,0,0,0\n");
}

TEST(PrognoseProgramm, VorgegebeneFaktorenSindDieVorgabenDesDialogs) {
  // Preset 8 takes Brasilien to 90 percent, 900000 points: Niederlande,
  // 50000 stronger now, wins both its matches and the group. A schedule
  // without ties has only the one column.
  CTempVerzeichnis verzeichnis;
  verzeichnis.Schreibe("rangliste.txt",
                       "1 Brasilien 1000000\n2 Niederlande 950000\n3 Deutschland 880000\n");
  verzeichnis.Schreibe("spielplan.txt",
                       "<spielplan\n<gruppen 1\n<gruppe A\nBrasilien Niederlande Deutschland\n");
  const SLauf ohne = StarteProgramm(verzeichnis.Pfad(), {"--prognose", "5", "--csv"}, "");
  EXPECT_EQ(ohne.aus, "Mannschaft,Gruppensieg\nBrasilien,1\nDeutschland,0\nNiederlande,0\n");
  const SLauf mit =
      StarteProgramm(verzeichnis.Pfad(), {"--prognose", "5", "--csv", "--faktor", "8"}, "");
  EXPECT_EQ(mit.status, 0);
  EXPECT_EQ(OhneStartwert(mit.fehler), "Brasilien: 1000000 -> 900000\n");
  EXPECT_EQ(mit.aus, "Mannschaft,Gruppensieg\nNiederlande,1\nBrasilien,0\nDeutschland,0\n");
}

TEST(PrognoseProgramm, FehlerEndenMitEinerMeldungAufDerFehlerausgabeUndSonstNichts) {
  struct Fall {
    bool rangliste, spielplan;
    std::vector<std::string> argumente;
    int status;
    const char* inMeldung;
  };
  const Fall faelle[] = {
      {true, true, {"--prognose"}, 2, "Aufruf: wm-prognose"},
      {true, true, {"--prognose", "zehn"}, 2, "Aufruf: wm-prognose"},
      {true, true, {"--prognose", "0"}, 2, "Aufruf: wm-prognose"},
      {true, true, {"--prognose", "4", "--tabelle"}, 2, "Aufruf: wm-prognose"},
      {true, true, {"--csv"}, 2, "Aufruf: wm-prognose"},
      {true, true, {"--prognose", "4", "--faktor", "Zeta"}, 2, "Aufruf: wm-prognose"},
      {true, true, {"--prognose", "4", "--faktor", "Omega 90"}, 2, "'Omega'"},
      {true, true, {"--prognose", "4", "--threads", "0"}, 2, "Aufruf: wm-prognose"},
      {true, true, {"--prognose", "4", "--threads=257"}, 2, "Aufruf: wm-prognose"},
      {true, true, {"--threads", "2"}, 2, "Aufruf: wm-prognose"},
      {false, true, {"--prognose", "4"}, 1, "'rangliste.txt'"},
      {true, false, {"--prognose", "4"}, 1, "'spielplan.txt'"},
  };
  for (const Fall& fall : faelle) {
    CFesteVerzeichnis verzeichnis;
    if (!fall.rangliste) std::filesystem::remove(verzeichnis.Pfad() / "rangliste.txt");
    if (!fall.spielplan) std::filesystem::remove(verzeichnis.Pfad() / "spielplan.txt");
    const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), fall.argumente, "");
    EXPECT_EQ(lauf.status, fall.status) << fall.argumente[0];
    EXPECT_EQ(lauf.aus, "") << fall.argumente[0];
    EXPECT_NE(lauf.fehler.find(fall.inMeldung), std::string::npos) << lauf.fehler;
    EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << "one line: " << lauf.fehler;
  }
}

TEST(PrognoseProgramm, TabelleIstBeiJederZahlVonThreadsGleich) {
  // 3000 runs are three blocks: one thread, two, all of the machine's, and
  // more threads than blocks print the same bytes, as text and as CSV.
  for (const bool csv : {false, true}) {
    std::vector<std::string> basis = {"--prognose", "3000", "--seed", "12"};
    if (csv) basis.push_back("--csv");
    const SLauf standard = StarteProgramm(kWm2006, basis, "");
    EXPECT_EQ(standard.status, 0);
    EXPECT_EQ(standard.fehler, "");
    EXPECT_NE(standard.aus.find(csv ? "Brasilien," : "Brasilien "), std::string::npos);
    for (const char* threads : {"1", "2", "256"}) {
      std::vector<std::string> argumente = basis;
      argumente.insert(argumente.end(), {"--threads", threads});
      const SLauf lauf = StarteProgramm(kWm2006, argumente, "");
      EXPECT_EQ(lauf.status, 0);
      EXPECT_EQ(lauf.aus, standard.aus) << "--threads " << threads << (csv ? " --csv" : "");
    }
  }
}

TEST(PrognoseProgramm, BeispielturnierIstWiederholbarUndSeineZeilenGehenAuf) {
  const SLauf erster = StarteProgramm(kWm2006, {"--prognose", "2000", "--seed", "3"}, "");
  const SLauf zweiter = StarteProgramm(kWm2006, {"--seed=3", "--prognose=2000"}, "");
  EXPECT_EQ(erster.status, 0);
  EXPECT_EQ(erster.fehler, "");
  EXPECT_EQ(erster.aus, zweiter.aus);

  std::istringstream zeilen(erster.aus);
  std::string zeile;
  std::getline(zeilen, zeile);
  EXPECT_EQ(zeile, "Prognose aus 2000 simulierten Turnieren, Startwert 3 (Anteile in Prozent)");
  std::getline(zeilen, zeile);
  EXPECT_EQ(zeile, "");
  std::getline(zeilen, zeile);
  // The longest name, "Serbien und Montenegro", sets the first column.
  EXPECT_EQ(zeile, "Mannschaft" + std::string(14, ' ') +
                       "Gruppensieg  Achtelfinale  Viertelfinale  Halbfinale  Finale  Titel");
  int teams = 0;
  double titel = 0;
  while (std::getline(zeilen, zeile)) {
    ++teams;
    EXPECT_EQ(zeile.size(), 91u) << zeile;
    titel += std::stod(zeile.substr(zeile.rfind(' ') + 1));
  }
  EXPECT_EQ(teams, 32);
  EXPECT_NEAR(titel, 100.0, 32 * 0.05) << "rounded to one decimal each";
}

}  // namespace
