// Known results through the real program: the file, the option, the modes
// --spiele and --bewerten, and what the dialogue and the table say.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lesen/optionen.h"
#include "testhilfe.h"

using namespace wm;

namespace {

const std::string kBeispiel = std::string(WM_TESTDATEN) + "/beispiel";

// Example lists plus an optional results file. An empty string means that ergebnisse.txt is not
// created at all, which is different from a file without content.
class CMitErgebnissen : public CTempVerzeichnis {
 public:
  explicit CMitErgebnissen(const std::string& ergebnisse) {
    Schreibe("rangliste.txt", LiesDatei(kBeispiel + "/rangliste.txt"));
    Schreibe("spielplan.txt", LiesDatei(kBeispiel + "/spielplan.txt"));
    if (!ergebnisse.empty()) Schreibe("ergebnisse.txt", ergebnisse);
  }
};

bool Enthaelt(const std::string& text, const std::string& teil) {
  return text.find(teil) != std::string::npos;
}

const char* const kZweiUndEinFehler =
    "# Spieltag 1\n"
    "A: Angola - Deutschland 1:0\n"
    "A: Deutschland - Brasilien 1:0\n"
    "B: Ghana - Brasilien 2:2\n";

TEST(ErgebnisDatei, DialogNimmtDieDateiUndKennzeichnetDieErgebnisse) {
  CMitErgebnissen verzeichnis(kZweiUndEinFehler);
  // S plays the tournament once, which is where the entered results must show up in place of
  // simulated ones.
  const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), {"--seed", "4"}, "N\nE\nN\nS\nE\n");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_TRUE(Enthaelt(lauf.aus,
                       "Spielplan 'spielplan.txt' auslesen...\n"
                       "2 Ergebnisse aus 'ergebnisse.txt' uebernommen.\n"
                       "Spielplan anzeigen? (J/N) "))
      << lauf.aus;
  // The rejected line is reported by number, but the dialogue still ends with status 0; the modes
  // without a dialogue return 1 for the same file.
  EXPECT_EQ(lauf.fehler, "ergebnisse.txt:3: 'Brasilien' spielt nicht in Gruppe A.\n");
  // The fixture has Deutschland first; Brasilien - Ghana likewise.
  EXPECT_TRUE(Enthaelt(lauf.aus, "Deutschland - Angola 0:1 (Ergebnis)\n")) << lauf.aus;
  EXPECT_TRUE(Enthaelt(lauf.aus, "Brasilien - Ghana 2:2 (Ergebnis)\n")) << lauf.aus;
}

TEST(ErgebnisDatei, GenannteDateiStattDerUeblichenUndFehlendeDateien) {
  CMitErgebnissen verzeichnis(kZweiUndEinFehler);
  verzeichnis.Schreibe("andere.txt", "B: Ghana - Brasilien 2:2\n");
  // ergebnisse.txt lies in the same directory with a faulty line. One accepted result and an empty
  // error text show that the named file replaces it and is not read in addition.
  const SLauf lauf = StarteProgramm(verzeichnis.Pfad(),
                                    {"--seed", "4", "--ergebnisse", "andere.txt"}, "N\nE\nN\nE\n");
  EXPECT_TRUE(Enthaelt(lauf.aus, "1 Ergebnis aus 'andere.txt' uebernommen.\n")) << lauf.aus;
  EXPECT_EQ(lauf.fehler, "");

  // A file named on the command line must exist, in the dialogue as well as in --spiele. Without
  // the option, a missing ergebnisse.txt is no error.
  for (const std::vector<std::string>& argumente :
       {std::vector<std::string>{"--ergebnisse", "fehlt.txt"},
        std::vector<std::string>{"--spiele", "--ergebnisse=fehlt.txt"}}) {
    const SLauf fehlt = StarteProgramm(verzeichnis.Pfad(), argumente, "N\nE\nN\nE\n");
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_TRUE(
        Enthaelt(fehlt.fehler, "Die Ergebnisse 'fehlt.txt' konnten nicht geoeffnet werden.\n"))
        << fehlt.fehler;
  }
}

TEST(ErgebnisDatei, PrognosetabelleNenntDieErgebnisseUndMeldetUnbrauchbare) {
  // 13 is A1 - B2: with Angola certain to win A, this result fits only the
  // runs in which Ghana is second of B.
  CMitErgebnissen verzeichnis(
      "A: Angola - Deutschland 1:0\nA: Costa Rica - Angola 0:2\nA: Schweden - Angola 0:3\n"
      "A: Costa Rica - Deutschland 2:1\nA: Deutschland - Schweden 2:0\n"
      "A: Schweden - Costa Rica 1:1\n13: Ghana - Angola 0:3\n");
  const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), {"--prognose", "1000", "--seed", "2"}, "");
  // A result that fit not every run: the table rests on less than the input.
  EXPECT_EQ(lauf.status, 1);
  // Seven results are the six matches of group A and match 13. Angola has 9 points from three
  // wins, ahead of Costa Rica with 4, Deutschland with 3 and Schweden with 1. Group B has no
  // results, so its second place varies from run to run.
  EXPECT_EQ(lauf.aus.rfind("Prognose aus 1000 simulierten Turnieren, Startwert 2, 7 Ergebnisse "
                           "eingetragen (Anteile in Prozent)\n",
                           0),
            0u)
      << lauf.aus;
  // The number of affected runs is not fixed here; the text before and after it is checked
  // instead.
  EXPECT_TRUE(Enthaelt(lauf.fehler, "Hinweis: In ")) << lauf.fehler;
  EXPECT_TRUE(Enthaelt(lauf.fehler,
                       " von 1000 Laeufen passte ein eingetragenes Ergebnis nicht zu den "
                       "Mannschaften, die dort aufeinandertrafen; das Spiel wurde dann "
                       "simuliert.\n"))
      << lauf.fehler;
}

TEST(ErgebnisDatei, QuotenUndBewertungOhneDialog) {
  CMitErgebnissen verzeichnis(kZweiUndEinFehler);
  // The faulty line is skipped, so both end with status 1 after their output.
  const SLauf spiele = StarteProgramm(verzeichnis.Pfad(), {"--spiele", "--csv"}, "");
  EXPECT_EQ(spiele.status, 1);
  // Twelve group matches, two of them known.
  EXPECT_EQ(spiele.aus.rfind("Spiel,Mannschaft1,Mannschaft2,Sieg1,Unentschieden,Sieg2,Tore1,"
                             "Tore2,Weiter1,Weiter2\nA,Deutschland,Costa Rica,",
                             0),
            0u)
      << spiele.aus;
  // Eleven lines are the header and the 12 - 2 = 10 group matches still open. Matches with a known
  // result get no row.
  EXPECT_EQ(std::count(spiele.aus.begin(), spiele.aus.end(), '\n'), 11);

  const SLauf text = StarteProgramm(verzeichnis.Pfad(), {"--spiele"}, "");
  EXPECT_TRUE(Enthaelt(text.aus, "Deutschland - Costa Rica")) << text.aus;

  const SLauf bewertung = StarteProgramm(verzeichnis.Pfad(), {"--bewerten", "--csv"}, "");
  EXPECT_EQ(bewertung.status, 1);
  EXPECT_EQ(bewertung.aus.rfind("Runde,Spiele,Brier,RPS,LogLoss\nGruppenphase,2,", 0), 0u)
      << bewertung.aus;
  EXPECT_TRUE(Enthaelt(bewertung.aus, "\nGesamt,2,")) << bewertung.aus;
  // The value fits a guess of 1/3 for each outcome: (1 - 1/3)^2 + 2 * (1/3)^2 = 4/9 + 2/9 =
  // 0.666..., whatever the result was. Checking six digits leaves the rounding of the last one
  // open.
  EXPECT_TRUE(Enthaelt(bewertung.aus, "\nRaten,2,0.666666")) << bewertung.aus;

  // With no results file there is nothing to score, so --bewerten ends with status 1 and a
  // message.
  CMitErgebnissen ohne("");
  const SLauf keine = StarteProgramm(ohne.Pfad(), {"--bewerten"}, "");
  EXPECT_EQ(keine.status, 1);
  EXPECT_TRUE(Enthaelt(keine.fehler, "Keine Ergebnisse eingetragen")) << keine.fehler;
}

// Builds the argument array as main would receive it, with the program name in front. Unlike
// main's array it has no closing null pointer, so the count is the sole limit. The returned string
// is empty when the command line was accepted and holds the message otherwise.
std::string Lies(std::vector<const char*> argumente, SOptionen& optionen) {
  argumente.insert(argumente.begin(), "wm-prognose");
  return OptionenLesen(static_cast<int>(argumente.size()), argumente.data(), optionen);
}

TEST(ErgebnisOptionen, AngenommeneUndAbgelehnteBefehlszeilen) {
  SOptionen a;
  ASSERT_EQ(Lies({"--spiele", "--csv", "--ergebnisse", "e.txt", "--faktor", "0"}, a), "");
  EXPECT_TRUE(a.spiele);
  EXPECT_TRUE(a.csv);
  EXPECT_EQ(a.ergebnisse, "e.txt");
  SOptionen b;
  // The value after "=" is taken whole, including a blank.
  ASSERT_EQ(Lies({"--bewerten", "--ergebnisse=x y.txt"}, b), "");
  EXPECT_TRUE(b.bewerten);
  EXPECT_EQ(b.ergebnisse, "x y.txt");
  SOptionen c;
  ASSERT_EQ(Lies({"--ergebnisse", "e.txt"}, c), "");  // the dialogue

  // Refused are two modes at once, --ergebnisse without a value or with an empty one, and --csv
  // without a mode that prints a table.
  const std::vector<std::vector<const char*>> falsch = {
      {"--spiele", "--bewerten"}, {"--prognose", "10", "--spiele"},   {"--ergebnisse"},
      {"--ergebnisse="},          {"--csv", "--ergebnisse", "e.txt"},
  };
  for (const auto& fall : falsch) {
    SOptionen optionen;
    // The index 1 % size() is 0 for a case with a single argument and 1 for the longer ones, so
    // the message never reads past the end.
    EXPECT_NE(Lies(fall, optionen), "") << fall[0] << " " << fall[1 % fall.size()];
  }
}

}  // namespace
