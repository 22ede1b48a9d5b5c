// The seed the clock chose is named on standard error, so that --seed plays
// the same again; the forecast table names it in its heading too.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "testhilfe.h"

namespace {

const std::filesystem::path kWm2006 = std::filesystem::path(WM_BEISPIELE) / "wm2006";

// No factors, no lists shown, one printed tournament: every match of it
// depends on the seed.
const char* const kTurnier = "N\nE\nN\nS\nE\n";

TEST(Startwert, DialogNenntDenStartwertDerUhrEinmalUndSpieltDamitGleich) {
  const SLauf uhr = StarteProgramm(kWm2006, {}, kTurnier);
  ASSERT_EQ(uhr.status, 0);
  std::smatch treffer;
  ASSERT_TRUE(std::regex_match(uhr.fehler, treffer, std::regex("Startwert: ([0-9]+)\n")))
      << uhr.fehler;
  const std::string seed = treffer[1];

  const SLauf wieder = StarteProgramm(kWm2006, {"--seed", seed}, kTurnier);
  EXPECT_EQ(wieder.status, 0);
  EXPECT_EQ(wieder.fehler, "") << "a seed given is not named again";
  EXPECT_EQ(wieder.aus, uhr.aus);
  EXPECT_NE(uhr.aus.find("Finale"), std::string::npos) << "a whole tournament was printed";
}

TEST(Startwert, PrognoseNenntDenStartwertDerUhrAufDerFehlerausgabeUndImKopf) {
  const SLauf uhr = StarteProgramm(kWm2006, {"--prognose", "300"}, "");
  ASSERT_EQ(uhr.status, 0);
  std::smatch gemeldet;
  ASSERT_TRUE(std::regex_match(uhr.fehler, gemeldet, std::regex("Startwert: ([0-9]+)\n")))
      << uhr.fehler;
  const std::string seed = gemeldet[1];
  EXPECT_EQ(uhr.aus.rfind("Prognose aus 300 simulierten Turnieren, Startwert " + seed + " ", 0), 0u)
      << uhr.aus;
  const SLauf wieder = StarteProgramm(kWm2006, {"--prognose", "300", "--seed", seed}, "");
  EXPECT_EQ(wieder.fehler, "");
  EXPECT_EQ(wieder.aus, uhr.aus);

  // The CSV has no heading: standard error is the only place that names it.
  const SLauf csv = StarteProgramm(kWm2006, {"--prognose", "300", "--csv"}, "");
  ASSERT_TRUE(std::regex_match(csv.fehler, gemeldet, std::regex("Startwert: ([0-9]+)\n")))
      << csv.fehler;
  const SLauf csvWieder =
      StarteProgramm(kWm2006, {"--prognose", "300", "--csv", "--seed", gemeldet[1]}, "");
  EXPECT_EQ(csvWieder.aus, csv.aus);
}

}  // namespace
