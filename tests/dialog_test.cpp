/*
 * Drives the two console dialogues, the choice of factors for teams and the query loop, with
 * scripted input and compares every character they print. A case builds a plan from the same eight
 * ranked teams, feeds a string through a token reader and catches standard output and standard
 * error while the dialogue runs. The expected text is put together from the prompt constants the
 * dialogues share with these tests, so a missing or extra prompt shows up as a difference. The
 * returned flag tells an end by "E" (true) from an end of the input (false).
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "basis/token.h"
#include "dialogtexte.h"
#include "lesen/faktoren.h"
#include "modi/treiber.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// The preset lines of the factor heading: those that begin with a digit and " - ".
std::vector<std::string> Menuezeilen() {
  std::vector<std::string> zeilen;
  std::istringstream ein(kFaktorenKopf);
  for (std::string zeile; std::getline(ein, zeile);) {
    // The length test comes first because compare() throws when its start lies past the end of the
    // string, as it would for an empty line. One digit is allowed for: a line starting "10 - "
    // fails, since its characters from index 1 are "0 -".
    if (zeile.size() >= 4 && zeile[0] >= '0' && zeile[0] <= '9' &&
        zeile.compare(1, 3, " - ") == 0) {
      zeilen.push_back(zeile);
    }
  }
  return zeilen;
}

// The ranking list of the example tournament.
const std::vector<std::pair<std::string, std::int32_t>> kBeispiel = {
    {"Brasilien", 820}, {"Deutschland", 735}, {"Niederlande", 700},         {"Schweden", 650},
    {"Ghana", 600},     {"Costa Rica", 590},  {"Trinidad und Tobago", 405}, {"Angola", 380}};

// Adds the teams in the order of kBeispiel. The tests rely on this when they compare
// plan.Teams()[i] with kBeispiel[i].
void BeispielTeams(CSpielplan& plan) {
  for (const auto& [name, punkte] : kBeispiel) plan.AddTeam(STeam{name, punkte, 0});
}

// What one run of a dialogue left behind: standard output, standard error and the returned flag.
struct SDialog {
  std::string aus;
  std::string fehler;
  bool ergebnis = false;
};

// Runs the factor dialogue once on the given input. The capture exists before the call so that the
// first heading is caught too, and both texts are copied out while it still lives. The plan is
// taken by reference, so the changed points can be checked afterwards.
SDialog Faktoren(CSpielplan& plan, const std::string& eingabe) {
  std::istringstream ein(eingabe);
  CTokenLeser konsole(ein);
  CAusgabeFang fang;
  SDialog dialog;
  dialog.ergebnis = FaktorenAuswaehlen(plan, konsole, fang.Meldungen());
  dialog.aus = fang.Aus();
  dialog.fehler = fang.Fehler();
  return dialog;
}

TEST(FaktorenAuswaehlen, UeberschriftUndMenueDerVorgaben) {
  // The end word without a line break, in lower case, and between blank lines with carriage
  // returns must all count as the same answer.
  for (const char* ende : {"E", "e\n", "  \r\nE\r\n"}) {
    CSpielplan plan;
    BeispielTeams(plan);
    const SDialog dialog = Faktoren(plan, ende);
    EXPECT_TRUE(dialog.ergebnis);
    EXPECT_EQ(dialog.aus, kFaktorenKopf) << "nothing follows the first prompt";
    EXPECT_EQ(dialog.fehler, "");
    for (std::size_t i = 0; i < kBeispiel.size(); ++i) {
      EXPECT_EQ(plan.Teams()[i].punkte, kBeispiel[i].second);
    }
  }
  const std::vector<std::string> zeilen = Menuezeilen();
  // This has to be an ASSERT: the loop below indexes ten entries and would read past the vector if
  // there were fewer.
  ASSERT_EQ(zeilen.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const std::string& zeile = zeilen[i];
    EXPECT_EQ(kFaktoren[i].menue, zeile) << i;
    // Presets 6 and 7 carry no team and 100 percent, as the next test checks, so their lines are
    // exempt from the column layout.
    if (i == 6 || i == 7) continue;
    EXPECT_EQ(zeile.size(), 64u) << zeile;
    // The word starts at column 57 and has 7 letters, which gives the 64 characters checked above.
    EXPECT_EQ(zeile.substr(57), "Prozent") << zeile;
  }
}

TEST(FaktorenAuswaehlen, VorgabenTragenIhreMannschaftenUndProzente) {
  struct Preset {
    const char* team;
    int prozent;
  };
  // The index is the digit typed in the dialogue, so the order of the rows matters: "8" must
  // weaken Brasilien to 90 percent.
  const Preset presets[10] = {
      {"Deutschland", 105}, {"Deutschland", 110}, {"Ghana", 115}, {"Trinidad und Tobago", 115},
      {"Togo", 115},        {"Angola", 115},      {"", 100},      {"", 100},
      {"Brasilien", 90},    {"Niederlande", 90}};
  for (int i = 0; i < 10; ++i) {
    // Making a std::string forces a comparison of the text; two char pointers would be compared by
    // address.
    EXPECT_EQ(std::string(kFaktoren[i].team), presets[i].team) << i;
    EXPECT_EQ(kFaktoren[i].prozent, presets[i].prozent) << i;
  }
}

// The lines of a factor that is not applied.
std::string KeineMannschaft(const std::string& name, int prozent) {
  return "Faktor '" + name + " " + std::to_string(prozent) +
         "' nicht angewendet: eine Mannschaft '" + name + "' gibt es in der Rangliste nicht.\n";
}
std::string UnterEins(const std::string& name, int prozent) {
  return "Faktor '" + name + " " + std::to_string(prozent) +
         "' nicht angewendet: die Prozentzahl ist kleiner als 1 (90 schwaecht um 10 Prozent).\n";
}

TEST(FaktorenAuswaehlen, EintraegeSkalierenDieGenanntenMannschaften) {
  struct Fall {
    const char* eingabe;
    std::string aus;  // after the heading
    bool ergebnis;
    std::map<std::string, std::int32_t> neu;  // points that changed
    std::string fehler = "";                  // on standard error
  };
  const Fall faelle[] = {
      {"0\n1\nE\n",
       "Deutschland: 735 -> 771\n>>Deutschland: 771 -> 848\n>>",
       true,
       {{"Deutschland", 848}}},
      {"Brasilien 90\nE\n", "Brasilien: 820 -> 738\n>>", true, {{"Brasilien", 738}}},
      {"Costa Rica 110\ne\n", "Costa Rica: 590 -> 649\n>>", true, {{"Costa Rica", 649}}},
      // A name alone on a line waits for its percentage without a prompt.
      {"Costa\nRica\n\n110 E", "Costa Rica: 590 -> 649\n>>", true, {{"Costa Rica", 649}}},
      {"8 8 E", "Brasilien: 820 -> 738\n>>Brasilien: 738 -> 664\n>>", true, {{"Brasilien", 664}}},
      {"12 E", ">>", true, {}},
      {"5x E", "Angola: 380 -> 437\n>>", true, {{"Angola", 437}}},
      // 0 is a word of the name: "Brasilien 0" is no team.
      {"Brasilien 0 90 E", ">>", true, {}, KeineMannschaft("Brasilien 0", 90)},
      // "e" inside a name does not end the dialogue.
      {"Brasilien e 90 Ghana 110 E",
       ">>Ghana: 600 -> 660\n>>",
       true,
       {{"Ghana", 660}},
       KeineMannschaft("Brasilien e", 90)},
      // Minus ten percent is 90; -10 would make the points negative.
      {"Brasilien -10 E", ">>", true, {}, UnterEins("Brasilien", -10)},
      {"Brasilien 90% E", "Brasilien: 820 -> 738\n>>", true, {{"Brasilien", 738}}},
      {"brasilien 90 E", ">>", true, {}, KeineMannschaft("brasilien", 90)},
      {"6 7 E", ">>>>", true, {}},
      // Togo is not in the list: preset 4 changes nothing.
      {"9 2 3 4 E",
       "Niederlande: 700 -> 630\n>>Ghana: 600 -> 690\n>>Trinidad und Tobago: 405 -> 465\n>>>>",
       true,
       {{"Niederlande", 630}, {"Ghana", 690}, {"Trinidad und Tobago", 465}}},
      // The end of the input ends the dialogue wherever it comes.
      {"", "", false, {}},
      {"Brasilien", "", false, {}},
      {"Brasilien 0\n", "", false, {}},
      {"0", "Deutschland: 735 -> 771\n>>", false, {{"Deutschland", 771}}},
  };
  for (const Fall& fall : faelle) {
    // Factors change the points in the plan for good, so each case needs a new one.
    CSpielplan plan;
    BeispielTeams(plan);
    const SDialog dialog = Faktoren(plan, fall.eingabe);
    EXPECT_EQ(dialog.ergebnis, fall.ergebnis) << fall.eingabe;
    EXPECT_EQ(dialog.aus, kFaktorenKopf + fall.aus) << fall.eingabe;
    EXPECT_EQ(dialog.fehler, fall.fehler) << fall.eingabe;
    for (std::size_t i = 0; i < kBeispiel.size(); ++i) {
      const auto& [name, punkte] = kBeispiel[i];
      // A team absent from the map must still have its points from the list, so a factor that hits
      // the wrong team fails here as well.
      const auto neu = fall.neu.find(name);
      EXPECT_EQ(plan.Teams()[i].punkte, neu == fall.neu.end() ? punkte : neu->second)
          << fall.eingabe << ": " << name;
    }
  }
}

// The dialogue must not read beyond its end word, because the same reader goes on to serve the
// next question. Here "J" has to be the very next token after "E".
TEST(FaktorenAuswaehlen, WortNachDemEndeBleibtFuerDieNaechsteFrage) {
  CSpielplan plan;
  BeispielTeams(plan);
  std::istringstream ein("Ghana 110 E J weiter");
  CTokenLeser konsole(ein);
  CAusgabeFang fang;
  ASSERT_TRUE(FaktorenAuswaehlen(plan, konsole, fang.Meldungen()));
  ASSERT_TRUE(konsole.Lies());
  EXPECT_EQ(konsole.Token(), "J");
}

// --- The query loop ---------------------------------------------------------

const std::string kWarten = "Bitte Warten...\n";
// The pairing analysis of a group whose slots all name teams: its two
// headings and nothing else.
const std::string kPaarung = "Wahrscheinlichste Zusammensetzung:\n" + std::string(34, '~') +
                             "\nWahrscheinlichkeiten fuer alle Teams:\n" + std::string(37, '~') +
                             "\n";

// Gives each test a new plan with the example teams and one group A of three. Several queries
// within one test share that plan.
class Abfrageschleife : public ::testing::Test {
 protected:
  // The teams go in first because the links are made from what GetTeam finds by name.
  void SetUp() override {
    BeispielTeams(plan);
    CGruppe gruppe(EArt::kGruppe);
    gruppe.SetName("A", 1);
    for (const char* name : {"Deutschland", "Ghana", "Angola"}) {
      gruppe.AddLink(CLink(plan.GetTeam(name)));
    }
    plan.AddGruppe(gruppe);
  }

  // The counterpart of Faktoren for the query loop, working on the fixture's plan.
  SDialog Abfrage(const std::string& eingabe) {
    std::istringstream ein(eingabe);
    CTokenLeser konsole(ein);
    CAusgabeFang fang;
    SDialog dialog;
    dialog.ergebnis = Abfragen(plan, konsole, fang.Meldungen());
    dialog.aus = fang.Aus();
    dialog.fehler = fang.Fehler();
    return dialog;
  }

  CSpielplan plan;
};

TEST_F(Abfrageschleife, AntwortenAufDieFragenNachPlatzUndLaufzahl) {
  struct Fall {
    const char* eingabe;
    std::string aus;
  };
  // What one fully answered query prints before its result. The loop then shows the menu again,
  // which is why the expected texts below end with kMenue.
  const std::string abfrage = kMenue + kPlatzFrage + kLaeufeFrage + kWarten;
  const Fall faelle[] = {
      {"E", kMenue},
      {"e", kMenue},
      // Places above 9 or below 0 become 0, the pairing analysis.
      {"A 12 10 E", abfrage + kPaarung + kMenue},
      {"A\n-3\n10\nE\n", abfrage + kPaarung + kMenue},
      {"A 0 10 E", abfrage + kPaarung + kMenue},
      // Place 3; the x left behind is the run count, 0 runs print nothing.
      {"A\n3x\nE\n", abfrage + kMenue},
      // "E" as the run count is a count of 0 and does not end the loop.
      {"A 12 E E", abfrage + kPaarung + kMenue},
  };
  for (const Fall& fall : faelle) {
    const SDialog dialog = Abfrage(fall.eingabe);
    EXPECT_TRUE(dialog.ergebnis) << fall.eingabe;
    EXPECT_EQ(dialog.aus, fall.aus) << fall.eingabe;
    EXPECT_EQ(dialog.fehler, "") << fall.eingabe;
  }
}

TEST(Abfrageschleife18, JederPlatzDerGruppeZaehlt) {
  // A group of eighteen: places 10 to 18 go to the placement analysis (0
  // runs print nothing), 19 and a negative place to the line-up, as does a
  // place above 9 with a name that is no entry, which the line-up names.
  CSpielplan plan;
  for (int i = 1; i <= 18; ++i) plan.AddTeam(STeam{"Club" + std::to_string(i), 500, 0});
  CGruppe liga(EArt::kGruppe);
  liga.SetName("L", 1);
  // With eighteen entries place 10 is a real place of the group, whereas in the fixture's group of
  // three a 12 leads to the pairing analysis.
  for (int i = 1; i <= 18; ++i) liga.AddLink(CLink(plan.GetTeam("Club" + std::to_string(i))));
  plan.AddGruppe(liga);
  struct Fall {
    const char* eingabe;
    std::string aus;
    std::string fehler;
  };
  const std::string abfrage = kMenue + kPlatzFrage + kLaeufeFrage + kWarten;
  // With 0 runs the two analyses can still be told apart: the pairing analysis prints its
  // headings, the placement analysis prints nothing. The unknown name X is reported after both
  // questions and the waiting line, and the loop carries on to the menu.
  const Fall faelle[] = {
      {"L 10 0 E", abfrage + kMenue, ""},
      {"L 18 0 E", abfrage + kMenue, ""},
      {"L 19 0 E", abfrage + kPaarung + kMenue, ""},
      {"L -1 0 E", abfrage + kPaarung + kMenue, ""},
      {"X 12 0 E", abfrage + kMenue, "Kein Spiel mit dem Namen 'X' im Spielplan.\n"},
  };
  for (const Fall& fall : faelle) {
    std::istringstream ein(fall.eingabe);
    CTokenLeser konsole(ein);
    CAusgabeFang fang;
    EXPECT_TRUE(Abfragen(plan, konsole, fang.Meldungen())) << fall.eingabe;
    EXPECT_EQ(fang.Aus(), fall.aus) << fall.eingabe;
    EXPECT_EQ(fang.Fehler(), fall.fehler) << fall.eingabe;
  }
}

// Each row gives one answer more than the row before, and the output must stop at the question
// left open. In the last row the query is complete, so the menu appears once more before the input
// runs out. All of them return false, since no "E" was read.
TEST_F(Abfrageschleife, EingabeendeBeendetDieSchleifeBeiJederFrage) {
  struct Fall {
    const char* eingabe;
    std::string aus;
  };
  const Fall faelle[] = {
      {"", kMenue},
      {"A", kMenue + kPlatzFrage},
      {"A 2", kMenue + kPlatzFrage + kLaeufeFrage},
      {"A 2\n0\n", kMenue + kPlatzFrage + kLaeufeFrage + kWarten + kMenue},
  };
  for (const Fall& fall : faelle) {
    const SDialog dialog = Abfrage(fall.eingabe);
    EXPECT_FALSE(dialog.ergebnis) << fall.eingabe;
    EXPECT_EQ(dialog.aus, fall.aus) << fall.eingabe;
  }
}

// Counts the places where the part begins. The search resumes one character further on, so
// overlapping hits count too: "aa" occurs twice in "aaa".
std::size_t Anzahl(const std::string& text, const std::string& teil) {
  std::size_t anzahl = 0;
  for (std::size_t pos = text.find(teil); pos != std::string::npos;
       pos = text.find(teil, pos + 1)) {
    ++anzahl;
  }
  return anzahl;
}

TEST_F(Abfrageschleife, GrossesOderKleinesSSpieltJeEinTurnier) {
  const SDialog dialog = Abfrage("s\nS\nE\n");
  EXPECT_TRUE(dialog.ergebnis);
  // One menu each before "s", "S" and "E". The tournament line appears twice, once per simulation,
  // and the question for a place not at all, because this choice skips the questions of a query.
  EXPECT_EQ(Anzahl(dialog.aus, kMenue), 3u);
  EXPECT_EQ(Anzahl(dialog.aus, "Einmalige Simulation der WM\n"), 2u);
  EXPECT_EQ(Anzahl(dialog.aus, "Platz eingeben"), 0u);
  EXPECT_EQ(dialog.aus.substr(0, kMenue.size()), kMenue);
  EXPECT_EQ(dialog.aus.substr(dialog.aus.size() - kMenue.size()), kMenue);
}

}  // namespace
