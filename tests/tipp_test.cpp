// The best tip of a prediction pool from the exact distribution of scores,
// and the pool's rule as the command line gives it.

#include "chancen/tipp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chancen/quoten.h"

using namespace wm;

namespace {

constexpr double kGenau = 1e-6;

// The points a tip earns for one outcome under a rule, as a pool counts
// them: the best hit counts.
int PunkteFuer(int tipp1, int tipp2, int tore1, int tore2, const SRegel& regel) {
  if (tipp1 == tore1 && tipp2 == tore2) return regel.exakt;
  if (tipp1 - tipp2 == tore1 - tore2) return regel.differenz;
  auto tendenz = [](int a, int b) { return (a > b) - (a < b); };
  if (tendenz(tipp1, tipp2) == tendenz(tore1, tore2)) return regel.tendenz;
  return 0;
}

// Two equal teams after 90 minutes: each converts a chance with
// q = 7219 / 32768 = 0.220306, so each side's goals are binomial(5, q):
//   P(0) = 0.288151, P(1) = 0.407092, P(2) = 0.230052, P(3) = 0.065002 ...
// 1:1: exact P(1)^2 = 0.165724; right difference = any draw, the sum of the
// P(k)^2, 0.305989; points 4 * 0.165724 + 3 * (0.305989 - 0.165724) =
// 1.083691. 1:0: exact P(1) P(0) = 0.117304; difference 1 = the sum of
// P(k+1) P(k), 0.226512; tendency (1 - 0.305989) / 2 = 0.347006; points
// 4 * 0.117304 + 3 * 0.109208 + 2 * 0.120493 = 1.037827, the same for 0:1.
TEST(Tipp, GleicheMannschaftenTippenEinsZuEinsWieVonHandGerechnet) {
  const std::vector<STipp> tipps = Tipps(VerteilungAusGrenzen(7219, 7219, false), SRegel{});
  ASSERT_EQ(tipps.size(), 36u);
  EXPECT_EQ(TippText(tipps[0]), "1:1");
  EXPECT_NEAR(tipps[0].punkte, 1.083691, kGenau);
  EXPECT_NEAR(tipps[0].exakt, 0.165724, kGenau);
  EXPECT_NEAR(tipps[0].differenz, 0.305989, kGenau);
  EXPECT_NEAR(tipps[0].tendenz, 0.305989, kGenau);
  // 1:0 and 0:1 earn exactly the same; side 1's win stands first.
  EXPECT_EQ(TippText(tipps[1]), "1:0");
  EXPECT_EQ(TippText(tipps[2]), "0:1");
  EXPECT_NEAR(tipps[1].punkte, 1.037827, kGenau);
  EXPECT_EQ(tipps[1].punkte, tipps[2].punkte);
  EXPECT_NEAR(tipps[1].differenz, 0.226512, kGenau);
  EXPECT_NEAR(tipps[1].tendenz, 0.347006, kGenau);
}

// A clear favourite, q1 = 21000 / 32768 = 0.640869 against q2 = 3000 / 32768
// = 0.091553: side 1 scores 3 with 10 q1^3 (1 - q1)^2 = 0.339479, side 2
// none with (1 - q2)^5 = 0.618726, so 3:0 is exact with 0.210045; a
// difference of 3 comes with 0.311275, a win with 0.958122; points
// 4 * 0.210045 + 3 * 0.101230 + 2 * 0.646847 = 2.437564. Then 4:0
// (2.324773) and 4:1 (2.321955). The mirrored match tips 0:3.
TEST(Tipp, KlarerFavoritGewinntDreiZuNullWieVonHandGerechnet) {
  const std::vector<STipp> tipps = Tipps(VerteilungAusGrenzen(21000, 3000, false), SRegel{});
  EXPECT_EQ(TippText(tipps[0]), "3:0");
  EXPECT_NEAR(tipps[0].punkte, 2.437564, kGenau);
  EXPECT_NEAR(tipps[0].exakt, 0.210045, kGenau);
  EXPECT_NEAR(tipps[0].differenz, 0.311275, kGenau);
  EXPECT_NEAR(tipps[0].tendenz, 0.958122, kGenau);
  EXPECT_EQ(TippText(tipps[1]), "4:0");
  EXPECT_NEAR(tipps[1].punkte, 2.324773, kGenau);
  EXPECT_EQ(TippText(tipps[2]), "4:1");
  EXPECT_NEAR(tipps[2].punkte, 2.321955, kGenau);

  const std::vector<STipp> gespiegelt = Tipps(VerteilungAusGrenzen(3000, 21000, false), SRegel{});
  EXPECT_EQ(TippText(gespiegelt[0]), "0:3");
  EXPECT_NEAR(gespiegelt[0].punkte, 2.437564, kGenau);
}

// After extra time a level score after 90 minutes gets two more chances a
// side: for equal teams draws get rarer, so a one-goal win is tipped (1:0
// before 0:1, then 2:1); a favourite's 3:0 keeps its chance, but its
// tendency grows, 2.491904 points.
TEST(Tipp, NachVerlaengerungZaehltDerStandNach120Minuten) {
  const SVerteilung gleich = VerteilungAusGrenzen(7219, 7219, true);
  EXPECT_EQ(gleich.hoechstens, 7);
  const std::vector<STipp> tipps = Tipps(gleich, SRegel{});
  ASSERT_EQ(tipps.size(), 64u);
  EXPECT_EQ(TippText(tipps[0]), "1:0");
  EXPECT_EQ(TippText(tipps[1]), "0:1");
  EXPECT_EQ(TippText(tipps[2]), "2:1");
  EXPECT_NEAR(tipps[0].punkte, 1.280246, kGenau);
  EXPECT_NEAR(tipps[2].punkte, 1.275249, kGenau);

  const std::vector<STipp> favorit = Tipps(VerteilungAusGrenzen(21000, 3000, true), SRegel{});
  EXPECT_EQ(TippText(favorit[0]), "3:0");
  EXPECT_NEAR(favorit[0].exakt, 0.210045, kGenau);
  EXPECT_NEAR(favorit[0].punkte, 2.491904, kGenau);
}

// No chance converts (threshold 0): every match ends 0:0; every chance
// converts: 5:0, or 7:0 after extra time cannot happen, since 5:0 is no
// draw.
TEST(Tipp, SichereErgebnisseBringenDiePunkteDerRegel) {
  const SRegel regel{5, 3, 1};
  const std::vector<STipp> null = Tipps(VerteilungAusGrenzen(0, 0, true), regel);
  EXPECT_EQ(TippText(null[0]), "0:0");
  EXPECT_EQ(null[0].punkte, 5.0);
  EXPECT_EQ(TippText(null[1]), "1:1");  // another draw: the right difference
  EXPECT_EQ(null[1].punkte, 3.0);
  const std::vector<STipp> alle = Tipps(VerteilungAusGrenzen(32768, 0, true), regel);
  EXPECT_EQ(TippText(alle[0]), "5:0");
  EXPECT_EQ(alle[0].punkte, 5.0);
  EXPECT_EQ(TippText(alle[1]), "6:1");
  EXPECT_EQ(alle[1].punkte, 3.0);
}

// Which matches --tipps counts after extra time: only a knockout match, and
// only when asked. Two equal teams (difference 0, both thresholds 7219 at
// the default scale) tip 1:1 at 1.083691 points after 90 minutes (see
// above) and 1:0 at 1.280246 after 120; a group match has no extra time,
// so asking for 120 minutes changes nothing there.
TEST(Tipp, NurEinKoSpielWirdAufWunschNach120MinutenGetippt) {
  struct SArt {
    bool ko;
    bool nach120;
    const char* tipp;
    double punkte;
  };
  const std::vector<SArt> arten = {
      {true, false, "1:1", 1.083691},
      {true, true, "1:0", 1.280246},
      {false, false, "1:1", 1.083691},
      {false, true, "1:1", 1.083691},
  };
  for (const SArt& art : arten) {
    SCOPED_TRACE(std::string(art.ko ? "K.-o.-Spiel" : "Gruppenspiel") +
                 (art.nach120 ? " nach 120" : " nach 90"));
    SOffenesSpiel spiel;
    spiel.mannschaft1 = "Nord";
    spiel.mannschaft2 = "Sued";
    spiel.ko = art.ko;
    spiel.differenz = 0;
    const std::vector<STipp> tipps = TippsFuer(spiel, SRegel{}, art.nach120);
    ASSERT_FALSE(tipps.empty());
    EXPECT_EQ(TippText(tipps[0]), art.tipp);
    EXPECT_NEAR(tipps[0].punkte, art.punkte, kGenau);
  }
}

struct SFall {
  int grenze1;
  int grenze2;
  bool nachVerlaengerung;
  SRegel regel;
};

// For every tip the expected points are the points of each score weighted
// with its chance, the three chances are nested, and the list is ordered.
TEST(Tipp, PunkteSummierenSichUeberAlleErgebnisseUndChancenSindGeschachtelt) {
  const std::vector<SFall> faelle = {
      {7219, 7219, false, {4, 3, 2}},   {21000, 3000, false, {4, 3, 2}},
      {21000, 3000, true, {3, 2, 1}},   {1234, 9876, true, {5, 3, 0}},
      {32768, 32768, false, {2, 2, 2}}, {16384, 100, true, {1, 0, 0}},
  };
  for (const SFall& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.grenze1) + ":" + std::to_string(fall.grenze2) +
                 (fall.nachVerlaengerung ? " nach 120" : " nach 90"));
    const SVerteilung verteilung =
        VerteilungAusGrenzen(fall.grenze1, fall.grenze2, fall.nachVerlaengerung);
    double summe = 0;
    for (int a = 0; a <= verteilung.hoechstens; ++a) {
      for (int b = 0; b <= verteilung.hoechstens; ++b) summe += verteilung.chance[a][b];
    }
    EXPECT_NEAR(summe, 1.0, 1e-12);
    const std::vector<STipp> tipps = Tipps(verteilung, fall.regel);
    const int anzahl = verteilung.hoechstens + 1;
    ASSERT_EQ(tipps.size(), static_cast<std::size_t>(anzahl * anzahl));
    for (std::size_t i = 0; i < tipps.size(); ++i) {
      const STipp& tipp = tipps[i];
      double erwartet = 0;
      for (int a = 0; a <= verteilung.hoechstens; ++a) {
        for (int b = 0; b <= verteilung.hoechstens; ++b) {
          erwartet +=
              verteilung.chance[a][b] * PunkteFuer(tipp.tore1, tipp.tore2, a, b, fall.regel);
        }
      }
      EXPECT_NEAR(tipp.punkte, erwartet, 1e-12) << TippText(tipp);
      EXPECT_LE(tipp.exakt, tipp.differenz + 1e-15) << TippText(tipp);
      EXPECT_LE(tipp.differenz, tipp.tendenz + 1e-15) << TippText(tipp);
      EXPECT_EQ(tipp.exakt, verteilung.chance[tipp.tore1][tipp.tore2]);
      if (i > 0) {
        EXPECT_GE(tipps[i - 1].punkte, tipp.punkte);
      }
    }
  }
}

TEST(TippRegel, GueltigeRegelnWerdenGelesen) {
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"4:3:2", "4:3:2"}, {"3:2:1", "3:2:1"},       {"1:0:0", "1:0:0"},
      {"5:5:5", "5:5:5"}, {"1000:0:0", "1000:0:0"}, {"04:03:02", "4:3:2"},
  };
  for (const auto& [text, gelesen] : faelle) {
    SRegel regel{9, 9, 9};
    EXPECT_EQ(RegelLesen(text, regel), "") << text;
    EXPECT_EQ(RegelText(regel), gelesen);
  }
}

TEST(TippRegel, FehlerhafteRegelnWerdenMitGrundAbgewiesen) {
  SRegel regel{9, 8, 7};
  EXPECT_EQ(RegelLesen("4:3", regel),
            "Ungueltige Tippregel '4:3' (erlaubt: E:D:T, drei ganze Zahlen von 0 bis 1000, z.B. "
            "4:3:2).");
  EXPECT_EQ(RegelLesen("2:3:4", regel),
            "Ungueltige Tippregel '2:3:4': ein genauerer Treffer darf nicht weniger Punkte geben "
            "(erlaubt: E >= D >= T, E > 0, z.B. 4:3:2).");
  for (const char* text :
       {"", "4", "4:3:", ":3:2", "4::2", "4:3:2:1", "a:b:c", "4:3:x", "-1:0:0", "4:-3:2", "+4:3:2",
        " 4:3:2", "4,3,2", "1001:0:0", "4:2:3", "0:0:0", "3:4:2"}) {
    EXPECT_NE(RegelLesen(text, regel), "") << text;
  }
  EXPECT_EQ(RegelText(regel), "9:8:7");  // unchanged by every refusal
}

}  // namespace
