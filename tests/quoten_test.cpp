#include "chancen/quoten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "basis/zufall.h"
#include "turnier/spiel.h"

using namespace wm;

namespace {

void ErwarteSummeEins(const SQuote& q, bool ko) {
  EXPECT_NEAR(q.sieg1 + q.unentschieden + q.sieg2, 1.0, 1e-12);
  if (ko) {
    EXPECT_NEAR(q.weiter1 + q.weiter2, 1.0, 1e-12);
  }
}

// A chance converted with probability 1/2: goals of a side ~ Bin(5, 1/2).
// A draw needs the same count on both sides: sum C(5,k)^2 / 1024 =
// C(10,5) / 1024 = 252/1024; the rest splits evenly. A tie between equal
// sides is a coin toss.
TEST(QuoteAusGrenzen, HalbeChancenAufBeidenSeiten) {
  const SQuote q = QuoteAusGrenzen(16384, 16384, true);
  EXPECT_DOUBLE_EQ(q.unentschieden, 252.0 / 1024);
  EXPECT_DOUBLE_EQ(q.sieg1, 386.0 / 1024);
  EXPECT_DOUBLE_EQ(q.sieg2, 386.0 / 1024);
  EXPECT_DOUBLE_EQ(q.tore1, 2.5);
  EXPECT_DOUBLE_EQ(q.tore2, 2.5);
  EXPECT_DOUBLE_EQ(q.weiter1, 0.5);
  EXPECT_DOUBLE_EQ(q.weiter2, 0.5);
}

// Side 1 converts every chance, side 2 half of them. After 90 minutes side 1
// has 5 goals; side 2 draws level only with 5 of 5 (1/32). Extra time: side
// 1 scores 2, side 2 draws level only with 2 of 2 (1/4); then the shoot-out
// is even. Side 2 goes through with 1/32 * 1/4 * 1/2 = 1/256.
TEST(QuoteAusGrenzen, VerlaengerungHatZweiChancenUndElfmeterschiessenIstAusgeglichen) {
  const SQuote q = QuoteAusGrenzen(32768, 16384, true);
  EXPECT_DOUBLE_EQ(q.sieg1, 31.0 / 32);
  EXPECT_DOUBLE_EQ(q.unentschieden, 1.0 / 32);
  EXPECT_DOUBLE_EQ(q.sieg2, 0.0);
  EXPECT_DOUBLE_EQ(q.tore1, 5.0);
  EXPECT_DOUBLE_EQ(q.weiter1, 255.0 / 256);
  EXPECT_DOUBLE_EQ(q.weiter2, 1.0 / 256);

  // The other way round, and without knockout no one goes through.
  const SQuote umgekehrt = QuoteAusGrenzen(16384, 32768, true);
  EXPECT_DOUBLE_EQ(umgekehrt.sieg2, 31.0 / 32);
  EXPECT_DOUBLE_EQ(umgekehrt.weiter1, 1.0 / 256);
  const SQuote gruppe = QuoteAusGrenzen(32768, 16384, false);
  EXPECT_DOUBLE_EQ(gruppe.sieg1, 31.0 / 32);
  EXPECT_EQ(gruppe.weiter1, 0.0);
  EXPECT_EQ(gruppe.weiter2, 0.0);
}

TEST(QuoteAusGrenzen, SeitenOhneTreffermoeglichkeitSpielenRemisUndGehenInsElfmeterschiessen) {
  const SQuote q = QuoteAusGrenzen(0, 0, true);
  EXPECT_EQ(q.unentschieden, 1.0);
  EXPECT_EQ(q.tore1, 0.0);
  EXPECT_DOUBLE_EQ(q.weiter1, 0.5);
  ErwarteSummeEins(q, true);
}

// Equal teams convert a chance with 7219/32768 (draws 0 to 7218). With
// p = 7219/32768 and q = 1 - p a draw is
//   q^10 + 25 p^2 q^8 + 100 p^4 q^6 + 100 p^6 q^4 + 25 p^8 q^2 + p^10
// (the squares of 1, 5, 10, 10, 5, 1), a win either way half the rest, and
// each side expects 5p = 1.1015 goals.
TEST(QuoteZwischen, GleicheMannschaftenVonHand) {
  const STeam a{"A", 700, 0};
  const STeam b{"B", 700, 0};
  const SQuote q = QuoteZwischen(a, b, true);
  const double p = 7219.0 / 32768;
  const double r = 1 - p;
  const double unentschieden = std::pow(r, 10) + 25 * std::pow(p, 2) * std::pow(r, 8) +
                               100 * std::pow(p, 4) * std::pow(r, 6) +
                               100 * std::pow(p, 6) * std::pow(r, 4) +
                               25 * std::pow(p, 8) * std::pow(r, 2) + std::pow(p, 10);
  EXPECT_NEAR(q.unentschieden, unentschieden, 1e-14);
  EXPECT_NEAR(q.sieg1, (1 - unentschieden) / 2, 1e-14);
  EXPECT_NEAR(q.sieg2, (1 - unentschieden) / 2, 1e-14);
  EXPECT_NEAR(q.tore1, 1.1015, 1e-4);
  EXPECT_DOUBLE_EQ(q.tore1, q.tore2);
  EXPECT_NEAR(q.weiter1, 0.5, 1e-14);
}

// The counted odds against the match as it is played: 400000 knockout
// matches with a difference of 100 points, drawn from a fixed seed. The
// standard error of each share is below 0.001.
TEST(QuoteZwischen, StimmtMitGespieltenSpielenUeberein) {
  STeam stark{"Stark", 800, 0};
  STeam schwach{"Schwach", 700, 0};
  CSpiel spiel;
  spiel.SetLinks(CLink(&stark), CLink(&schwach), true);
  pcg32 rng(2026);
  auto ziehe = [&rng] { return CZufall::ZiehungAus(rng); };
  constexpr int kSpiele = 400000;
  double sieg1 = 0;
  double unentschieden = 0;
  double weiter1 = 0;
  double tore1 = 0;
  double tore2 = 0;
  for (int i = 0; i < kSpiele; ++i) {
    spiel.Spielen(ziehe);
    weiter1 += spiel.tore1 > spiel.tore2;
  }
  // Regular time alone, from a group match with the same teams.
  spiel.SetLinks(CLink(&stark), CLink(&schwach), false);
  for (int i = 0; i < kSpiele; ++i) {
    spiel.Spielen(ziehe);
    sieg1 += spiel.tore1 > spiel.tore2;
    unentschieden += spiel.tore1 == spiel.tore2;
    tore1 += spiel.tore1;
    tore2 += spiel.tore2;
  }
  const SQuote q = QuoteZwischen(stark, schwach, true);
  EXPECT_NEAR(sieg1 / kSpiele, q.sieg1, 0.003);
  EXPECT_NEAR(unentschieden / kSpiele, q.unentschieden, 0.003);
  EXPECT_NEAR(weiter1 / kSpiele, q.weiter1, 0.003);
  EXPECT_NEAR(tore1 / kSpiele, q.tore1, 0.01);
  EXPECT_NEAR(tore2 / kSpiele, q.tore2, 0.01);
  EXPECT_GT(q.weiter1, q.sieg1 + 0.1);  // extra time and penalties add a lot
  ErwarteSummeEins(q, true);
}

}  // namespace
