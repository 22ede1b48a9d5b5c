// Regression guard for the simulation's results on the example tournament.
//
// Unlike the other tests, the expected outputs here are recordings, not
// derivations: tests/daten/regression/<fall>.ausgabe is what the program
// printed for <fall>.eingabe with the seed in the case's name, recorded from
// the build whose simulation the exactness tests check (commit 261b788,
// before any work on speed). Speed work may change how a run is computed,
// never what it draws or prints; this test pins every byte of a printed
// tournament, placement analyses of a tie and of a group, and a pairing
// analysis, for several seeds. A recording may only be replaced when the
// documented behaviour itself changes, never to make a speed-up pass.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "testhilfe.h"

namespace {

struct SFall {
  const char* name;  // stem of the recorded files; the test is named after the seed
  const char* seed;
};

// seed1 and seed2006: "S", placement of the final (64, place 1, 20000 runs),
// group A place 2 (5000 runs), pairing of tie 49 (5000 runs).
// seed4294967295: preset factors 0 and 2 and a factor typed by hand, two
// printed tournaments in a row, final place 1, group A place 1, pairing of
// tie 57, whose slots are themselves ties.
// seed77: analyses first (final, group C place 3), then printed tournaments
// that start from the standings the analyses left, with a pairing analysis
// in between and a placement of a semi-final loser at the end.
const SFall kFaelle[] = {
    {"seed1", "1"},
    {"seed2006", "2006"},
    {"seed4294967295", "4294967295"},
    {"seed77", "77"},
};

void PrintTo(const SFall& fall, std::ostream* aus) {
  *aus << "Startwert" << fall.seed;
}

class Regression : public ::testing::TestWithParam<SFall> {};

TEST_P(Regression, AusgabeIstByteFuerByteDieAufgezeichnete) {
  const SFall& fall = GetParam();
  const std::string verzeichnis = std::string(WM_TESTDATEN) + "/regression/";
  const std::string eingabe = LiesDatei(verzeichnis + fall.name + ".eingabe");
  const std::string erwartet = LiesDatei(verzeichnis + fall.name + ".ausgabe");
  ASSERT_FALSE(eingabe.empty());
  ASSERT_FALSE(erwartet.empty());

  const SLauf lauf =
      StarteProgramm(std::string(WM_BEISPIELE) + "/wm2006", {"--seed", fall.seed}, eingabe);
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.aus, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Beispielturnier, Regression, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<SFall>& info) {
                           return "Startwert" + std::string(info.param.seed);
                         });

}  // namespace
