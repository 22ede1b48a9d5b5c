// Playing and ranking a group or tie: the tie-break chain, the printed
// intermediate lists and the order the selection procedure gives.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "basis/zufall.h"
#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

using Ergebnis = std::pair<int, int>;

// An entry of directly named teams of equal strength, in the given order,
// with its fixtures built.
struct SGruppe {
  std::vector<STeam> teams;
  CGruppe gruppe;

  explicit SGruppe(const std::vector<std::string>& namen, EArt art = EArt::kGruppe) : gruppe(art) {
    teams.reserve(namen.size());
    for (const std::string& name : namen) teams.push_back(STeam{name, 1000, 0});
    gruppe.SetName("G", 1);
    for (STeam& team : teams) gruppe.AddLink(CLink(&team));
    gruppe.ErstelleSpielplan();
  }

  // The teams in the current slot order.
  std::vector<std::string> Stand() const {
    std::vector<std::string> stand;
    for (int i = 1; i <= gruppe.AnzahlTeams(); ++i)
      stand.push_back(gruppe.GetLink(i).GetTeam()->name);
    return stand;
  }

  // Plays and ranks with draws that give these results in fixture order,
  // then `zufall`, then one sentinel draw; returns what was printed.
  std::string Spiele(const std::vector<Ergebnis>& ergebnisse, const std::vector<int>& zufall,
                     bool drucken) {
    std::vector<int> ziehungen;
    for (const Ergebnis& e : ergebnisse) {
      const std::vector<int> z = Regulaer(e.first, e.second);
      ziehungen.insert(ziehungen.end(), z.begin(), z.end());
    }
    ziehungen.insert(ziehungen.end(), zufall.begin(), zufall.end());
    ziehungen.push_back(kTor);
    Zufall().Skript(ziehungen);
    CAusgabeFang fang;
    gruppe.Simulieren(drucken ? &std::cout : nullptr);
    return fang.Aus();
  }
};

// The match lines of a group whose fixtures were built from `namen`.
std::string Spielzeilen(const std::vector<std::string>& namen,
                        const std::vector<Ergebnis>& ergebnisse) {
  std::string text;
  std::size_t k = 0;
  for (std::size_t i = 0; i < namen.size(); ++i) {
    for (std::size_t j = i + 1; j < namen.size(); ++j, ++k) {
      text += namen[i] + " - " + namen[j] + " " + std::to_string(ergebnisse[k].first) + ":" +
              std::to_string(ergebnisse[k].second) + "\n";
    }
  }
  return text;
}

struct SRangFall {
  const char* name;
  std::vector<std::string> teams;
  std::vector<Ergebnis> ergebnisse;  // in fixture order
  std::vector<int> zufall;           // draws of the random criterion
  std::string listen;                // the intermediate lists
  std::vector<std::string> stand;
};

void PrintTo(const SRangFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class Rangfolge : public testing::TestWithParam<SRangFall> {};

TEST_P(Rangfolge, GedruckteListenUndStand) {
  const SRangFall& fall = GetParam();
  SGruppe gedruckt(fall.teams);
  EXPECT_EQ(gedruckt.Spiele(fall.ergebnisse, fall.zufall, true),
            Spielzeilen(fall.teams, fall.ergebnisse) + fall.listen);
  EXPECT_EQ(gedruckt.Stand(), fall.stand);
  EXPECT_EQ(Zufall().SkriptRest(), 1u);

  // Silently: nothing written, the same draws, the same standing.
  SGruppe still(fall.teams);
  EXPECT_EQ(still.Spiele(fall.ergebnisse, fall.zufall, false), "");
  EXPECT_EQ(still.Stand(), fall.stand);
  EXPECT_EQ(Zufall().SkriptRest(), 1u);
}

const std::vector<std::string> kVier = {"Angola", "Brasilien", "Costa Rica", "Deutschland"};

INSTANTIATE_TEST_SUITE_P(
    Kriterien, Rangfolge,
    testing::Values(
        // Points 4, 3, 2, 7: one list, the standing by points.
        SRangFall{"AllePunkteVerschieden",
                  kVier,
                  {{2, 1}, {0, 0}, {0, 2}, {1, 0}, {0, 1}, {1, 1}},
                  {},
                  "\nRangliste nach Punkte aus allen Spielen:\n"
                  "Deutschland 7\nAngola 4\nBrasilien 3\nCosta Rica 2\n",
                  {"Deutschland", "Angola", "Brasilien", "Costa Rica"}},
        // Points 7, 4, 4, 1; Costa Rica beat Brasilien. The second list
        // shows the two on 4 points with their points from that match, the
        // others still with 7 and 1.
        SRangFall{"DirektbegegnungTrenntZwei",
                  kVier,
                  {{0, 1}, {1, 1}, {0, 2}, {0, 1}, {1, 1}, {0, 1}},
                  {},
                  "\nRangliste nach Punkte aus allen Spielen:\n"
                  "Deutschland 7\nBrasilien 4\nCosta Rica 4\nAngola 1\n"
                  "\nRangliste nach Punkte aus Direktbegegnungen:\n"
                  "Deutschland 7\nCosta Rica 3\nBrasilien 0\nAngola 1\n",
                  {"Deutschland", "Costa Rica", "Brasilien", "Angola"}},
        // A, B and C on 6 points. Among the three, A lost to both (B 1:0,
        // C 3:0) and B drew C 2:2, so A falls behind; for B and C only
        // their own match counts from then on (0 and 2 each), and the
        // overall goal difference (B +1, C +3) decides.
        SRangFall{"DreiGleichDannNurIhrSpielGegeneinander",
                  {"A", "B", "C", "D", "E"},
                  {{0, 1}, {0, 3}, {1, 0}, {1, 0}, {2, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 0}},
                  {},
                  "\nRangliste nach Punkte aus allen Spielen:\nA 6\nB 6\nC 6\nD 5\nE 2\n"
                  "\nRangliste nach Punkte aus Direktbegegnungen:\nB 4\nC 4\nA 0\nD 5\nE 2\n"
                  "\nRangliste nach Tordiff. aus Dir.-Beg.:\nB 0\nC 0\nA 0\nD 5\nE 2\n"
                  "\nRangliste nach erz. Tore aus Dir.-Beg.:\nB 2\nC 2\nA 0\nD 5\nE 2\n"
                  "\nRangliste nach Tordiff. gesamt:\nC 3\nB 1\nA 0\nD 5\nE 2\n",
                  {"C", "B", "A", "D", "E"}},
        // A and B drew 1:1 and both beat C by one goal; B scored 4, A 2.
        SRangFall{"ErzielteToreTrennenBeiGleicherTordifferenz",
                  {"A", "B", "C"},
                  {{1, 1}, {1, 0}, {3, 2}},
                  {},
                  "\nRangliste nach Punkte aus allen Spielen:\nA 4\nB 4\nC 0\n"
                  "\nRangliste nach Punkte aus Direktbegegnungen:\nA 1\nB 1\nC 0\n"
                  "\nRangliste nach Tordiff. aus Dir.-Beg.:\nA 0\nB 0\nC 0\n"
                  "\nRangliste nach erz. Tore aus Dir.-Beg.:\nA 1\nB 1\nC 0\n"
                  "\nRangliste nach Tordiff. gesamt:\nA 1\nB 1\nC 0\n"
                  "\nRangliste nach erz. Tore gesamt:\nB 4\nA 2\nC 0\n",
                  {"B", "A", "C"}},
        // A and B level on everything. Each random level draws three values
        // per position (one per fixture) and keeps the last: draw * 3 / 32767
        // gives 0 for 10922, 1 for 10923 and 21844, 2 for 21845 and 32766,
        // and 3 for 32767. Three collisions, then B draws the 3.
        SRangFall{"ZufallBisDieWerteVerschiedenSind",
                  {"A", "B", "C"},
                  {{1, 1}, {1, 0}, {1, 0}},
                  {kFehl, kFehl, 10922, kFehl, kFehl, 0,       // 0 and 0
                   kFehl, kFehl, 10923, kFehl, kFehl, 21844,   // 1 and 1
                   kFehl, kFehl, 32766, kFehl, kFehl, 21845,   // 2 and 2
                   kFehl, kFehl, 32766, 0,     0,     32767},  // 2 and 3
                  "\nRangliste nach Punkte aus allen Spielen:\nA 4\nB 4\nC 0\n"
                  "\nRangliste nach Punkte aus Direktbegegnungen:\nA 1\nB 1\nC 0\n"
                  "\nRangliste nach Tordiff. aus Dir.-Beg.:\nA 0\nB 0\nC 0\n"
                  "\nRangliste nach erz. Tore aus Dir.-Beg.:\nA 1\nB 1\nC 0\n"
                  "\nRangliste nach Tordiff. gesamt:\nA 1\nB 1\nC 0\n"
                  "\nRangliste nach erz. Tore gesamt:\nA 2\nB 2\nC 0\n"
                  "\nRangliste nach Zufall:\nA 0\nB 0\nC 0\n"
                  "\nRangliste nach Zufall:\nA 1\nB 1\nC 0\n"
                  "\nRangliste nach Zufall:\nA 2\nB 2\nC 0\n"
                  "\nRangliste nach Zufall:\nB 3\nA 2\nC 0\n",
                  {"B", "A", "C"}}),
    [](const testing::TestParamInfo<SRangFall>& info) { return std::string(info.param.name); });

struct SSortFall {
  std::vector<int> schluessel;
  int erster;
  int letzter;
  std::vector<std::string> ordnung;
};

// "Schluessel5_5_5Bereich0bis2": the keys and the range sorted.
std::string Name(const SSortFall& fall) {
  std::string name = "Schluessel";
  for (std::size_t i = 0; i < fall.schluessel.size(); ++i) {
    if (i > 0) name += '_';
    name += std::to_string(fall.schluessel[i]);
  }
  return name + "Bereich" + std::to_string(fall.erster) + "bis" + std::to_string(fall.letzter);
}

void PrintTo(const SSortFall& fall, std::ostream* aus) {
  *aus << Name(fall);
}

class Auswahlsortierung : public testing::TestWithParam<SSortFall> {};

TEST_P(Auswahlsortierung, ReihenfolgeGleicherSchluessel) {
  const SSortFall& fall = GetParam();
  std::vector<std::string> namen;
  for (std::size_t i = 0; i < fall.schluessel.size(); ++i) namen.push_back(std::string(1, 'A' + i));
  SGruppe g(namen);
  for (std::size_t i = 0; i < fall.schluessel.size(); ++i) g.teams[i].zaehler = fall.schluessel[i];
  g.gruppe.isort(fall.erster, fall.letzter);
  EXPECT_EQ(g.Stand(), fall.ordnung);
}

// The first greatest key is taken, and the working list's last entry moves
// into its place.
INSTANTIATE_TEST_SUITE_P(
    Schluessel, Auswahlsortierung,
    testing::Values(SSortFall{{5, 5, 5}, 0, 2, {"A", "C", "B"}},
                    SSortFall{{1, 5, 5, 5}, 0, 3, {"B", "D", "C", "A"}},
                    SSortFall{{3, 1, 2}, 0, 2, {"A", "C", "B"}},
                    SSortFall{{0, 5, 5, 5, 9}, 1, 3, {"A", "B", "D", "C", "E"}},
                    SSortFall{{7, 7}, 0, 1, {"A", "B"}}),
    [](const testing::TestParamInfo<SSortFall>& info) { return Name(info.param); });

TEST(GruppeSimulieren, ImElfmeterschiessenGewonnenesSpielSetztSiegerNachVorneOhneListe) {
  SGruppe tie({"Angola", "Brasilien"}, EArt::kKoSpiel);
  ASSERT_EQ(tie.gruppe.Spiele().size(), 1u);
  ASSERT_TRUE(tie.gruppe.Spiele()[0].IstKo());
  std::vector<int> ziehungen = Regulaer(0, 0);
  ziehungen.insert(ziehungen.end(), {kFehl, kFehl, kFehl, kFehl});
  ziehungen.insert(ziehungen.end(), {kElfTor, kElfTor, kElfTor, kElfTor, kElfTor, kElfTor, kElfFehl,
                                     kElfTor, kElfFehl, kElfFehl});
  ziehungen.push_back(kTor);
  Zufall().Skript(ziehungen);
  CAusgabeFang fang;
  tie.gruppe.Simulieren(&std::cout);
  EXPECT_EQ(fang.Aus(), "Angola - Brasilien 0:0 -> 0:0 n.V. -> 3:4 n.E.\n");
  EXPECT_EQ(tie.Stand(), (std::vector<std::string>{"Brasilien", "Angola"}));
  EXPECT_EQ(tie.teams[1].zaehler, 3);
  EXPECT_EQ(tie.teams[0].zaehler, 0);
  EXPECT_EQ(Zufall().SkriptRest(), 1u);
}

TEST(GruppeSimulieren, EinPlatzSetztNurSeinenSchluesselZurueckUndOhnePlaetzeGeschiehtNichts) {
  SGruppe eins({"Angola"}, EArt::kKoSpiel);  // a tie left with one side
  EXPECT_TRUE(eins.gruppe.Spiele().empty());
  eins.teams[0].zaehler = 42;
  Zufall().Skript({kTor});
  {
    CAusgabeFang fang;
    eins.gruppe.Simulieren(&std::cout);
    EXPECT_EQ(fang.Aus(), "");
  }
  EXPECT_EQ(eins.teams[0].zaehler, 0);
  EXPECT_EQ(Zufall().SkriptRest(), 1u);

  CGruppe leer(EArt::kGruppe);
  leer.ErstelleSpielplan();
  CAusgabeFang fang;
  leer.Simulieren(&std::cout);
  EXPECT_EQ(fang.Aus(), "");
  EXPECT_EQ(Zufall().SkriptRest(), 1u);
}

// Entries that could never be separated: the ranking must still end, and
// rank apart whatever can be told apart.
TEST(GruppeSimulieren, WertungEndetWennPlaetzeNichtUnterscheidbarSind) {
  STeam x{"X", 1000, 0};
  STeam y{"Y", 1000, 0};

  CGruppe doppelt(EArt::kKoSpiel);  // one team in both slots of a tie
  doppelt.AddLink(CLink(&x));
  doppelt.AddLink(CLink(&x));
  doppelt.ErstelleSpielplan();
  Zufall().Saeen(7);
  doppelt.Simulieren(nullptr);
  EXPECT_EQ(doppelt.GetLink(1).GetTeam(), &x);
  EXPECT_EQ(doppelt.GetLink(2).GetTeam(), &x);

  CGruppe dreier(EArt::kGruppe);  // X twice beside Y, and X beats Y both times
  dreier.AddLink(CLink(&x));
  dreier.AddLink(CLink(&y));
  dreier.AddLink(CLink(&x));
  dreier.ErstelleSpielplan();
  std::vector<int> ziehungen = Regulaer(1, 0);  // X - Y
  const std::vector<int> xx = Regulaer(0, 0), xy = Regulaer(0, 1);
  ziehungen.insert(ziehungen.end(), xx.begin(), xx.end());  // X - X
  ziehungen.insert(ziehungen.end(), xy.begin(), xy.end());  // Y - X
  Zufall().Skript(ziehungen);
  dreier.Simulieren(nullptr);
  EXPECT_EQ(dreier.GetLink(3).GetTeam(), &y);

  CGruppe ohneSpiele(EArt::kGruppe);  // fixtures never built
  ohneSpiele.AddLink(CLink(&x));
  ohneSpiele.AddLink(CLink(&y));
  ohneSpiele.AddLink(CLink(&x));
  ohneSpiele.Simulieren(nullptr);
  int malY = 0;
  for (int i = 1; i <= 3; ++i) malY += ohneSpiele.GetLink(i).GetTeam() == &y;
  EXPECT_EQ(malY, 1);
}

}  // namespace
