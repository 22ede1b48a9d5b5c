// The draws worked out ahead must be exactly pcg32's own, in its order,
// whichever way a block is computed and wherever a block ends.

#include "basis/zufall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <pcg_random.hpp>
#include <string>
#include <vector>

using namespace wm;

namespace {

// Generators as the program makes them: the dialogue's pcg32(seed), the
// forecast table's pcg32(seed, block), and extremes of both.
std::vector<pcg32> Generatoren() {
  return {pcg32(0),     pcg32(2006),   pcg32(4294967295u),   pcg32(20260611, 0),
          pcg32(99, 1), pcg32(4, 977), pcg32(1, 4294967295u)};
}

// Runs `pruefen` once with each way of working out blocks this machine has.
template <class Pruefen>
void InJederArt(Pruefen pruefen) {
  for (const bool vektor : {true, false}) {
    if (vektor && !CVorrat::VektorMoeglich()) continue;
    CVorrat::VektorErlauben(vektor);
    pruefen(vektor ? "vector" : "four stretches");
  }
  CVorrat::VektorErlauben(true);
}

int ZiehungVon(pcg32& rng) {
  return static_cast<int>(rng() >> 17);
}

TEST(Vorrat, GibtDiePcg32ZiehungenDerReiheNachUeberMehrereBloecke) {
  InJederArt([](const std::string& art) {
    for (const pcg32& start : Generatoren()) {
      pcg32 erwartet = start;
      CVorrat vorrat(start);
      for (int i = 0; i < 3 * CVorrat::kBlock + 77; ++i) {
        ASSERT_EQ(vorrat.Ziehe(), ZiehungVon(erwartet)) << art << ", draw " << i;
        // The generator as it stands, at the block's edges and in between.
        if (i % 509 == 0 || (i + 1) % CVorrat::kBlock == 0) {
          ASSERT_EQ(vorrat.Generator(), erwartet) << art << ", after draw " << i;
        }
      }
    }
  });
}

TEST(Vorrat, BeginntNeuAbDemUebergebenenGenerator) {
  pcg32 erwartet(5, 6);
  for (int i = 0; i < 10; ++i) erwartet();
  CVorrat vorrat(pcg32(1));
  vorrat.Ziehe();
  vorrat.Setze(erwartet);
  EXPECT_EQ(vorrat.Generator(), erwartet);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(vorrat.Ziehe(), ZiehungVon(erwartet));
}

TEST(Zieher, ZiehungenLaufenDurchDenVorratInDenNaechstenBlock) {
  // Batches of 24 draws after each Bereit, as a knockout match takes them,
  // then single draws from the supply again: one sequence throughout.
  InJederArt([](const std::string& art) {
    pcg32 erwartet(2006);
    CVorrat vorrat(erwartet);
    for (int runde = 0; runde < 3; ++runde) {
      CZieher zieher = vorrat.Zieher();
      for (int batch = 0; batch < 50; ++batch) {
        zieher.Bereit();
        for (int k = 0; k < 24; ++k) {
          ASSERT_EQ(zieher(), ZiehungVon(erwartet)) << art << ", round " << runde;
        }
      }
      vorrat.Zurueck(zieher);
      ASSERT_EQ(vorrat.Generator(), erwartet) << art << ", round " << runde;
      for (int k = 0; k < 7; ++k) ASSERT_EQ(vorrat.Ziehe(), ZiehungVon(erwartet)) << art;
    }
  });
}

TEST(Zufall, StapelUndEinzelziehungenFolgenDemSkriptDannDemStartwert) {
  CZufall zufall;
  zufall.Saeen(77);
  pcg32 erwartet(77);
  zufall.Skript({3, 32767, 0});
  std::vector<int> gezogen;
  zufall.Ziehungen([&](auto ziehe) {
    for (int i = 0; i < 5; ++i) gezogen.push_back(ziehe());
  });
  const std::vector<int> anfang = {3, 32767, 0, ZiehungVon(erwartet), ZiehungVon(erwartet)};
  EXPECT_EQ(gezogen, anfang);
  // A batch long enough to cross a block's end, then single draws.
  zufall.Ziehungen([&](auto ziehe) {
    for (int i = 0; i < CVorrat::kBlock + 40; ++i) ASSERT_EQ(ziehe(), ZiehungVon(erwartet));
  });
  EXPECT_EQ(zufall.Ziehe(), ZiehungVon(erwartet));
  EXPECT_EQ(zufall.Generator(), erwartet);
  zufall.SetGenerator(pcg32(8, 9));
  erwartet = pcg32(8, 9);
  EXPECT_EQ(zufall.Ziehe(), ZiehungVon(erwartet));
}

}  // namespace
