/*
 * Runs the forecast program through StarteProgramm in a folder holding rangliste.txt and
 * spielplan.txt, and checks its exit status, standard output and error output. Where the exact
 * table is expected, the teams' points are so far apart that chance cannot change the figures
 * shown, so the text can be written out. The example tournament has no such certainty: its tests
 * compare runs of one seed with each other and check the table's layout and sums.
 */
#include "modi/prognosemodus.h"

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

const std::filesystem::path kWm2006 = std::filesystem::path(WM_BEISPIELE) / "wm2006";

// --- Deterministic strengths -------------------------------------------------

// Points 40000 apart: the stronger side scores every chance, the weaker
// none (from a difference of 27692 on its probability is 0).
const char* const kFeste =
    "1 Alpha 400000\n2 Beta 360000\n3 Gamma 320000\n4 Delta 280000\n5 Epsilon 240000\n"
    "6 Zeta 200000\n";
// Stops after the semi-finals; whoever uses it appends the last matches. Group B is listed weakest
// first, so a program that took the listed order for the result would put Zeta on top instead of
// Beta.
const char* const kFesterPlanKopf =
    "<spielplan\n<gruppen 1\n<gruppe A\nAlpha Gamma Epsilon\n<gruppe B\nZeta Delta Beta\n"
    "<ko 2\n<spiel 1 <gp A 1 <gp B 2\n<spiel 2 <gp B 1 <gp A 2\n";

// --- The program ---------------------------------------------------------------

class CFesteVerzeichnis : public CTempVerzeichnis {
 public:
  CFesteVerzeichnis() {
    Schreibe("rangliste.txt", kFeste);
    // The semi-finals are Alpha against Delta and Beta against Gamma. Their losers go to match 3
    // (place 2 of each), their winners to match 4, which Alpha wins against Beta.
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
  // The match for third place gets no column. Delta and Gamma therefore have equal figures and
  // stand in order of name, although Gamma has more points; Epsilon and Zeta likewise.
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
  // Options are accepted as "--name=value" here and as two arguments elsewhere. The factor's team
  // and percentage form a single argument.
  const SLauf lauf = StarteProgramm(
      verzeichnis.Pfad(), {"--prognose=2", "--csv", "--faktor", "Zeta 300", "--seed=1"}, "");
  EXPECT_EQ(lauf.status, 0);
  // The factor's line belongs on the error output, so that the standard output holds nothing but
  // CSV, which has no headline and gives shares from 0 to 1.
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
  // With the preset, Brasilien is only 20000 points ahead of Deutschland, too few for a certain
  // result. That does not matter: Niederlande beats both for certain, and only the group winner is
  // counted.
  verzeichnis.Schreibe("rangliste.txt",
                       "1 Brasilien 1000000\n2 Niederlande 950000\n3 Deutschland 880000\n");
  verzeichnis.Schreibe("spielplan.txt",
                       "<spielplan\n<gruppen 1\n<gruppe A\nBrasilien Niederlande Deutschland\n");
  const SLauf ohne = StarteProgramm(verzeichnis.Pfad(), {"--prognose", "5", "--csv"}, "");
  EXPECT_EQ(ohne.aus, "Mannschaft,Gruppensieg\nBrasilien,1\nDeutschland,0\nNiederlande,0\n");
  const SLauf mit =
      StarteProgramm(verzeichnis.Pfad(), {"--prognose", "5", "--csv", "--faktor", "8"}, "");
  EXPECT_EQ(mit.status, 0);
  // No seed is given in this test, so the error output goes through OhneStartwert before it is
  // compared.
  EXPECT_EQ(OhneStartwert(mit.fehler), "Brasilien: 1000000 -> 900000\n");
  EXPECT_EQ(mit.aus, "Mannschaft,Gruppensieg\nNiederlande,1\nBrasilien,0\nDeutschland,0\n");
}

TEST(PrognoseProgramm, FehlerEndenMitEinerMeldungAufDerFehlerausgabeUndSonstNichts) {
  struct Fall {
    // Whether each input file stays in the folder for this case.
    bool rangliste, spielplan;
    std::vector<std::string> argumente;
    int status;
    const char* inMeldung;
  };
  // Status 2 stands for a bad command line, 1 for an input file that is not there. "Omega 90" is
  // well formed but names no team of the list, so the message quotes the name instead of showing
  // the usage.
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
    // A new folder for each case, so that a file removed for one is back for the next.
    CFesteVerzeichnis verzeichnis;
    if (!fall.rangliste) std::filesystem::remove(verzeichnis.Pfad() / "rangliste.txt");
    if (!fall.spielplan) std::filesystem::remove(verzeichnis.Pfad() / "spielplan.txt");
    const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), fall.argumente, "");
    EXPECT_EQ(lauf.status, fall.status) << fall.argumente[0];
    EXPECT_EQ(lauf.aus, "") << fall.argumente[0];
    EXPECT_NE(lauf.fehler.find(fall.inMeldung), std::string::npos) << lauf.fehler;
    // The first line break must be the last character. The check above has already ruled out an
    // empty output, for which both sides would be npos.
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
    // Makes sure there is a table to compare, and in the right format: a comma follows the name in
    // CSV, a space in text.
    EXPECT_NE(standard.aus.find(csv ? "Brasilien," : "Brasilien "), std::string::npos);
    // 256 is also the highest number accepted; 257 is refused above.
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
  // The same options in the other order and the other spelling must give the same bytes.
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
  // That name has 22 characters and two spaces follow the column, so the 10 of "Mannschaft" are
  // padded with 14.
  std::getline(zeilen, zeile);
  // The longest name, "Serbien und Montenegro", sets the first column.
  EXPECT_EQ(zeile, "Mannschaft" + std::string(14, ' ') +
                       "Gruppensieg  Achtelfinale  Viertelfinale  Halbfinale  Finale  Titel");
  int teams = 0;
  double titel = 0;
  while (std::getline(zeilen, zeile)) {
    ++teams;
    // 24 for the name column, then 11, 12, 13, 10, 6 and 5 for the headings with five gaps of two:
    // 91.
    EXPECT_EQ(zeile.size(), 91u) << zeile;
    titel += std::stod(zeile.substr(zeile.rfind(' ') + 1));
  }
  EXPECT_EQ(teams, 32);
  // Each run has one champion, so the exact shares add up to 100. Rounding moves each of the 32 by
  // at most 0.05, together 1.6.
  EXPECT_NEAR(titel, 100.0, 32 * 0.05) << "rounded to one decimal each";
}

}  // namespace
