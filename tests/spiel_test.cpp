#include "turnier/spiel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

std::vector<int> Folge(std::initializer_list<std::vector<int>> teile) {
  std::vector<int> z;
  for (const auto& teil : teile) z.insert(z.end(), teil.begin(), teil.end());
  return z;
}

// Two teams and the match between them.
struct SPaarung {
  STeam heim{"Heim", 1000, 0};
  STeam gast{"Gast", 1000, 0};
  CSpiel spiel;

  explicit SPaarung(bool ko, int punkteHeim = 1000, int punkteGast = 1000) {
    heim.punkte = punkteHeim;
    gast.punkte = punkteGast;
    spiel.SetLinks(CLink(&heim), CLink(&gast), ko);
  }

  // Plays with the given draws followed by `rest` sentinel draws and returns
  // the printed line.
  std::string Spiele(const std::vector<int>& ziehungen, bool drucken = true,
                     const std::vector<int>& rest = {kTor, kTor, kTor, kTor}) {
    Zufall().Skript(Folge({ziehungen, rest}));
    CAusgabeFang fang;
    spiel.Simulieren(drucken ? &std::cout : nullptr);
    return fang.Aus();
  }
};

TEST(SpielGetP, WerteBeiDenBeschriebenenDifferenzen) {
  EXPECT_EQ(static_cast<double>(CSpiel::GetP(0)), 0.22030000388622284);
  EXPECT_FLOAT_EQ(CSpiel::GetP(100), 0.31893593f);
  EXPECT_FLOAT_EQ(CSpiel::GetP(-100), 0.15216876f);
  EXPECT_NEAR(CSpiel::GetP(408), 0.99684, 5e-6);
  EXPECT_LT(CSpiel::GetP(408), 1.0f);
  EXPECT_GT(CSpiel::GetP(409), 1.0f);
  EXPECT_TRUE(std::isfinite(CSpiel::GetP(24388)));
  EXPECT_TRUE(std::isinf(CSpiel::GetP(24389)));
  EXPECT_GT(CSpiel::GetP(-27691), 0.0f);
  EXPECT_EQ(CSpiel::GetP(-27692), 0.0f);
  EXPECT_EQ(CSpiel::GetP(-40000), 0.0f);
}

// Side 1 is `differenz` points stronger; all five of its chances get the
// same draw, so it scores either 5 or 0.
struct SSchwelle {
  int differenz;
  int ziehung;
  bool trifft;
};

// "Differenz100Ziehung10450" ("Minus" for a negative difference), readable
// as a test name and in a failure message.
std::string Name(const SSchwelle& fall) {
  const std::string differenz = fall.differenz < 0 ? "Minus" + std::to_string(-fall.differenz)
                                                   : std::to_string(fall.differenz);
  return "Differenz" + differenz + "Ziehung" + std::to_string(fall.ziehung);
}

void PrintTo(const SSchwelle& fall, std::ostream* aus) {
  *aus << Name(fall) << (fall.trifft ? " trifft" : " trifft nicht");
}

class SpielSchwelle : public testing::TestWithParam<SSchwelle> {};

TEST_P(SpielSchwelle, ChanceTrifftGenauUnterDerSchwelle) {
  const SSchwelle& fall = GetParam();
  SPaarung paarung(false, 100000 + fall.differenz, 100000);
  std::vector<int> ziehungen;
  for (int i = 0; i < 5; ++i) ziehungen.insert(ziehungen.end(), {fall.ziehung, kFehl});
  paarung.Spiele(ziehungen, false);
  EXPECT_EQ(paarung.spiel.tore1, fall.trifft ? 5 : 0);
  EXPECT_EQ(Zufall().SkriptRest(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Grenzen, SpielSchwelle,
                         testing::Values(SSchwelle{0, 7218, true}, SSchwelle{0, 7219, false},
                                         SSchwelle{100, 10450, true}, SSchwelle{100, 10451, false},
                                         SSchwelle{-100, 4986, true}, SSchwelle{-100, 4987, false},
                                         SSchwelle{408, 32663, true}, SSchwelle{408, 32664, false},
                                         SSchwelle{409, 32767, true}, SSchwelle{24389, 32767, true},
                                         SSchwelle{60000, 32767, true}, SSchwelle{-27691, 0, true},
                                         SSchwelle{-27692, 0, false}, SSchwelle{-60000, 0, false}),
                         [](const testing::TestParamInfo<SSchwelle>& info) {
                           return Name(info.param);
                         });

TEST(SpielSimulieren, ChancenWechselnSichAbSeiteEinsZuerstJedeMitEigenerSchwelle) {
  // Heim is 100 points stronger: it scores below 10451, Gast below 4987.
  SPaarung paarung(false, 1100, 1000);
  const std::string zeile =
      paarung.Spiele({10450, 4986, 10451, 4987, 10450, 4986, 0, 4987, 10451, 4987});
  EXPECT_EQ(zeile, "Heim - Gast 3:2\n");
  EXPECT_EQ(paarung.spiel.tore1, 3);
  EXPECT_EQ(paarung.spiel.tore2, 2);
  EXPECT_EQ(Zufall().SkriptRest(), 4u);
}

TEST(SpielSimulieren, JederAufrufBeginntBeiNull) {
  SPaarung paarung(false);
  paarung.Spiele(Regulaer(4, 3), false);
  EXPECT_EQ(paarung.Spiele(Regulaer(0, 1)), "Heim - Gast 0:1\n");
  EXPECT_EQ(paarung.spiel.tore1, 0);
  EXPECT_EQ(paarung.spiel.tore2, 1);
}

TEST(SpielSimulieren, RemisOhneKoKennzeichenEndetNachDerRegulaerenZeit) {
  SPaarung paarung(false);
  EXPECT_EQ(paarung.Spiele(Regulaer(1, 1)), "Heim - Gast 1:1\n");
  EXPECT_EQ(paarung.spiel.tore1, 1);
  EXPECT_EQ(paarung.spiel.tore2, 1);
  EXPECT_EQ(Zufall().SkriptRest(), 4u);
}

TEST(SpielSimulieren, KoSpielMitEntscheidungInDerRegulaerenZeitHatKeineVerlaengerung) {
  SPaarung paarung(true);
  EXPECT_EQ(paarung.Spiele(Regulaer(2, 1)), "Heim - Gast 2:1\n");
  EXPECT_EQ(Zufall().SkriptRest(), 4u);
}

// A knockout match and the draws it takes beyond regular time.
struct SKoFall {
  const char* name;
  std::vector<int> ziehungen;
  const char* zeile;
  int tore1;
  int tore2;
};

void PrintTo(const SKoFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class SpielKo : public testing::TestWithParam<SKoFall> {};

TEST_P(SpielKo, ZeileErgebnisUndZahlDerZiehungen) {
  const SKoFall& fall = GetParam();
  SPaarung paarung(true);
  EXPECT_EQ(paarung.Spiele(fall.ziehungen), fall.zeile);
  EXPECT_EQ(paarung.spiel.tore1, fall.tore1);
  EXPECT_EQ(paarung.spiel.tore2, fall.tore2);
  EXPECT_EQ(Zufall().SkriptRest(), 4u);

  // Without printing: nothing written, the same draws, the same score.
  SPaarung still(true);
  EXPECT_EQ(still.Spiele(fall.ziehungen, false), "");
  EXPECT_EQ(still.spiel.tore1, fall.tore1);
  EXPECT_EQ(still.spiel.tore2, fall.tore2);
  EXPECT_EQ(Zufall().SkriptRest(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Verlaengerung, SpielKo,
    testing::Values(
        // Extra time: two chances each, alternating, added to the score.
        SKoFall{"InDerVerlaengerung", Folge({Regulaer(1, 1), {kTor, kFehl, kFehl, kFehl}}),
                "Heim - Gast 1:1 -> 2:1 n.V.\n", 2, 1},
        SKoFall{"InDerVerlaengerungDurchDenGast",
                Folge({Regulaer(0, 0), {kFehl, kFehl, kFehl, kTor}}),
                "Heim - Gast 0:0 -> 0:1 n.V.\n", 0, 1},
        // Five kicks each, alternating; 26213 scores, 26214 does not.
        SKoFall{"ImElfmeterschiessen",
                Folge({Regulaer(1, 1),
                       {kFehl, kFehl, kFehl, kFehl},
                       {kElfTor, kElfTor, kElfTor, kElfTor, kElfTor, kElfTor, kElfTor, kElfFehl,
                        kElfFehl, kElfFehl}}),
                "Heim - Gast 1:1 -> 1:1 n.V. -> 5:4 n.E.\n", 5, 4},
        // Decided after three kicks each, yet all ten are taken.
        SKoFall{"AlleZehnSchuesseWerdenGeschossen",
                Folge({Regulaer(0, 0),
                       {kFehl, kFehl, kFehl, kFehl},
                       {0, kElfFehl, 0, kElfFehl, 0, kElfFehl, 0, 0, 0, 0}}),
                "Heim - Gast 0:0 -> 0:0 n.V. -> 5:2 n.E.\n", 5, 2},
        // 3:3 after five kicks each, then pairs until one differs.
        SKoFall{"PaarweiseBisZurEntscheidung",
                Folge({Regulaer(2, 2),
                       {kTor, kFehl, kFehl, kTor},
                       {kElfTor, kElfFehl, kElfTor, kElfTor, kElfTor, kElfTor, kElfFehl, kElfTor,
                        kElfFehl, kElfFehl},
                       {kElfTor, kElfTor, kElfFehl, kElfFehl, kElfFehl, kElfTor}}),
                "Heim - Gast 2:2 -> 3:3 n.V. -> 7:8 n.E.\n", 7, 8}),
    [](const testing::TestParamInfo<SKoFall>& info) { return std::string(info.param.name); });

TEST(SpielSimulieren, KoSpielEndetNieUnentschieden) {
  Zufall().Saeen(20060609);
  SPaarung paarung(true);
  // At equal strength about a third of the matches are level after regular
  // time, so thousands of matches go through extra time and penalties.
  for (int i = 0; i < 3000; ++i) {
    paarung.spiel.Simulieren(nullptr);
    ASSERT_NE(paarung.spiel.tore1, paarung.spiel.tore2) << "match " << i;
  }
}

}  // namespace

namespace {

// The play from draws worked out ahead against the play draw by draw: the
// same score, and the same number of draws taken, for every start in a
// block and across its end, for equal and unequal teams, in group and
// knockout matches (extra time, kicks and sudden death among them).
TEST(SpielAusVorrat, GleichesErgebnisUndGleicheZiehungenWieZiehungFuerZiehung) {
  int elfmeterSchiessen = 0;
  for (const bool ko : {false, true}) {
    for (const int unterschied : {0, 150, -400}) {
      SPaarung zieher(ko, 1000 + unterschied, 1000);
      SPaarung einzeln(ko, 1000 + unterschied, 1000);
      CVorrat vorrat(pcg32(31, 7));
      pcg32 rng(31, 7);
      CZieher z = vorrat.Zieher();
      for (int spiel = 0; spiel < 3 * CVorrat::kBlock; ++spiel) {
        zieher.spiel.Spielen(z);
        auto ziehe = [&rng] { return CZufall::ZiehungAus(rng); };
        einzeln.spiel.Spielen(ziehe);
        ASSERT_EQ(zieher.spiel.tore1, einzeln.spiel.tore1) << "match " << spiel << ", ko " << ko;
        ASSERT_EQ(zieher.spiel.tore2, einzeln.spiel.tore2) << "match " << spiel << ", ko " << ko;
        if (ko) {
          CAusgabeFang fang;
          einzeln.spiel.Drucken(std::cout);
          elfmeterSchiessen += fang.Aus().find("n.E.") != std::string::npos;
        }
      }
      vorrat.Zurueck(z);
      EXPECT_EQ(vorrat.Generator(), rng) << "ko " << ko << ", difference " << unterschied;
    }
  }
  EXPECT_GT(elfmeterSchiessen, 0);
}

}  // namespace
