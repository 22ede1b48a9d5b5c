// --tipps through the real program: the matches it tips, its CSV, its
// refusals; and the scores of the stage forecast that --bewerten adds.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testhilfe.h"

namespace {

const std::string kWm2026 = std::string(WM_BEISPIELE) + "/wm2026";
const std::string kWm2022 = std::string(WM_BEISPIELE) + "/wm2022";
const std::string kBeispiel = std::string(WM_TESTDATEN) + "/beispiel";

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile);) zeilen.push_back(zeile);
  return zeilen;
}

std::vector<std::string> Felder(const std::string& zeile) {
  std::vector<std::string> felder;
  std::istringstream ein(zeile);
  for (std::string feld; std::getline(ein, feld, ',');) felder.push_back(feld);
  return felder;
}

// "73: Suedafrika - Kanada" for every match of a results file whose name is
// a number from `von` to `bis`, the two teams in alphabetical order.
std::set<std::string> Paarungen(const std::string& text, int von, int bis) {
  static const std::regex kZeile(R"(^(\d+): (.+) - (.+?) \d+:\d+.*$)");
  std::set<std::string> paare;
  for (const std::string& zeile : Zeilen(text)) {
    std::smatch teile;
    if (!std::regex_match(zeile, teile, kZeile)) continue;
    const int nummer = std::stoi(teile[1]);
    if (nummer < von || nummer > bis) continue;
    std::string eins = teile[2];
    std::string zwei = teile[3];
    if (zwei < eins) std::swap(eins, zwei);
    paare.insert(std::string(teile[1]) + ": " + eins + " - " + zwei);
  }
  return paare;
}

// After the group stage of 2026 the open matches with certain teams are the
// 16 of the round of 32, with the teams that really met there (as the file
// of all results names them).
TEST(TippProgramm, SechzehntelfinaleDerWm2026MitDenEchtenMannschaften) {
  const SLauf lauf = StarteProgramm(
      kWm2026, {"--tipps", "--csv", "--ergebnisse", "ergebnisse/gruppenphase.txt"}, "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.fehler, "");
  const std::vector<std::string> zeilen = Zeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 17u) << lauf.aus;
  EXPECT_EQ(zeilen[0], "Spiel,Mannschaft1,Mannschaft2,Tipp,Punkte,Exakt,Differenz,Tendenz");

  std::set<std::string> getippt;
  const std::regex tipp(R"(\d:\d)");
  const std::regex punkte(R"(\d\.\d{4})");
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    const std::vector<std::string> f = Felder(zeilen[i]);
    ASSERT_EQ(f.size(), 8u) << zeilen[i];
    std::string eins = f[1];
    std::string zwei = f[2];
    if (zwei < eins) std::swap(eins, zwei);
    getippt.insert(f[0] + ": " + eins + " - " + zwei);
    EXPECT_TRUE(std::regex_match(f[3], tipp)) << zeilen[i];
    EXPECT_TRUE(std::regex_match(f[4], punkte)) << zeilen[i];
    const double exakt = std::stod(f[5]);
    const double differenz = std::stod(f[6]);
    const double tendenz = std::stod(f[7]);
    EXPECT_GT(exakt, 0.0) << zeilen[i];
    EXPECT_LE(exakt, differenz) << zeilen[i];
    EXPECT_LE(differenz, tendenz) << zeilen[i];
    EXPECT_LE(tendenz, 1.0) << zeilen[i];
    // Under 4:3:2 the points lie between 2 and 4 times the tendency.
    EXPECT_GE(std::stod(f[4]), 2 * tendenz - 5e-5) << zeilen[i];
    EXPECT_LE(std::stod(f[4]), 4 * tendenz + 5e-5) << zeilen[i];
  }
  EXPECT_EQ(getippt, Paarungen(LiesDatei(kWm2026 + "/ergebnisse/komplett.txt"), 73, 88));
}

// The tips are given for exactly the matches --spiele gives odds for, with
// known results and factors alike; the text shows each with its points and
// the two next tips.
TEST(TippProgramm, DieselbenSpieleWieSpieleMitErgebnissenUndFaktoren) {
  CTempVerzeichnis ordner;
  ordner.Schreibe("rangliste.txt", LiesDatei(kBeispiel + "/rangliste.txt"));
  ordner.Schreibe("spielplan.txt", LiesDatei(kBeispiel + "/spielplan.txt"));
  ordner.Schreibe("ergebnisse.txt", "A: Deutschland - Brasilien 1:0\nB: Ghana - Brasilien 2:2\n");
  const std::vector<std::string> mit = {"--csv", "--faktor", "Deutschland 150"};
  std::vector<std::string> spiele = {"--spiele"};
  std::vector<std::string> tipps = {"--tipps", "3:2:1"};
  spiele.insert(spiele.end(), mit.begin(), mit.end());
  tipps.insert(tipps.end(), mit.begin(), mit.end());
  const SLauf quoten = StarteProgramm(ordner.Pfad(), spiele, "");
  const SLauf getippt = StarteProgramm(ordner.Pfad(), tipps, "");
  // Brasilien plays in no group A: that line is skipped by both, which then
  // end with status 1.
  ASSERT_EQ(quoten.status, 1) << quoten.fehler;
  ASSERT_EQ(getippt.status, 1) << getippt.fehler;
  EXPECT_EQ(getippt.fehler, quoten.fehler);
  const std::vector<std::string> a = Zeilen(quoten.aus);
  const std::vector<std::string> b = Zeilen(getippt.aus);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 1u);
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::vector<std::string> q = Felder(a[i]);
    const std::vector<std::string> t = Felder(b[i]);
    EXPECT_EQ(std::vector<std::string>(q.begin(), q.begin() + 3),
              std::vector<std::string>(t.begin(), t.begin() + 3));
    // The tip's tendency is the chance of the outcome it names.
    const int tore1 = std::stoi(t[3]);
    const int tore2 = std::stoi(t[3].substr(t[3].find(':') + 1));
    const std::string& chance = tore1 > tore2 ? q[3] : tore1 == tore2 ? q[4] : q[5];
    EXPECT_NEAR(std::stod(t[7]), std::stod(chance), 1e-12) << b[i];
  }

  // --trotzdem: the skipped line then leaves the status at 0.
  const SLauf text =
      StarteProgramm(ordner.Pfad(), {"--tipps", "3:2:1", "--tipps-nach=120", "--trotzdem"}, "");
  ASSERT_EQ(text.status, 0) << text.fehler;
  const std::vector<std::string> zeilen = Zeilen(text.aus);
  EXPECT_EQ(zeilen[0].rfind("Tipps fuer die offenen Spiele nach der Regel 3:2:1 (3 Punkte", 0), 0u)
      << text.aus;
  EXPECT_NE(text.aus.find("im K.o.-Spiel nach Verlaengerung"), std::string::npos);
  // Heading, blank line, column heads, then one line per match, each with
  // the second and third tip and their points.
  const std::regex zeile(
      R"(\S+ +.+ - .+ +\d:\d +\d\.\d{3} +\d+\.\d +\d+\.\d +\d+\.\d  \d:\d \(\d\.\d{3}\) +\d:\d \(\d\.\d{3}\))");
  const auto kopf = std::find_if(zeilen.begin(), zeilen.end(),
                                 [](const std::string& z) { return z.rfind("Spiel ", 0) == 0; });
  ASSERT_NE(kopf, zeilen.end()) << text.aus;
  EXPECT_EQ(static_cast<std::size_t>(zeilen.end() - kopf), a.size());
  for (auto z = kopf + 1; z != zeilen.end(); ++z) EXPECT_TRUE(std::regex_match(*z, zeile)) << *z;
}

// A faulty rule or a misplaced option is refused before anything is read:
// one German line with the usage, status 2.
TEST(TippProgramm, FehlerhafteRegelnEndenMitStatusZwei) {
  const std::vector<std::vector<std::string>> faelle = {
      {"--tipps", "4:3"},      {"--tipps", "2:3:4"},
      {"--tipps=a:b:c"},       {"--tipps", "-1:2:1"},
      {"--tipps", "4:-3:2"},   {"--tipps=4:3:2.5"},
      {"--tipps-nach", "120"}, {"--tipps", "--tipps-nach", "100"},
      {"--tipps", "--spiele"}, {"--tipps", "--threads", "2"},
      {"--bewerten", "0"},     {"--bewerten=zehn"},
  };
  CTempVerzeichnis leer;
  for (const std::vector<std::string>& argumente : faelle) {
    const SLauf lauf = StarteProgramm(leer.Pfad(), argumente, "");
    std::string fall;
    for (const std::string& a : argumente) fall += a + " ";
    EXPECT_EQ(lauf.status, 2) << fall;
    EXPECT_EQ(lauf.aus, "") << fall;
    EXPECT_EQ(lauf.fehler.rfind("wm-prognose: ", 0), 0u) << fall << lauf.fehler;
    EXPECT_NE(lauf.fehler.find(" Aufruf: wm-prognose [--seed N]"), std::string::npos) << fall;
    EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), 1) << fall << lauf.fehler;
  }
}

// The stage forecast is the table before the first result: for 2022 it
// cannot know the champion, so the title column has a score above 0; a
// table that gives each of the 32 teams the same chance scores
// (1/32)(31/32) = 0.0302734375 there. The figures are the same on one
// thread and on three.
TEST(TabellenWertungProgramm, VorDemErstenErgebnisUndUnabhaengigVonDenThreads) {
  const SLauf eins =
      StarteProgramm(kWm2022, {"--bewerten", "3000", "--seed", "7", "--csv", "--threads", "1"}, "");
  const SLauf drei =
      StarteProgramm(kWm2022, {"--bewerten=3000", "--seed", "7", "--csv", "--threads=3"}, "");
  ASSERT_EQ(eins.status, 0) << eins.fehler;
  ASSERT_EQ(drei.status, 0) << drei.fehler;
  EXPECT_EQ(eins.aus, drei.aus);
  EXPECT_EQ(eins.fehler, "");

  const std::size_t teil = eins.aus.find("\n\nSpalte,Erreicht,Brier,Gleich\n");
  ASSERT_NE(teil, std::string::npos) << eins.aus;
  EXPECT_NE(eins.aus.find("\nGesamt,64,"), std::string::npos);
  const std::vector<std::string> zeilen = Zeilen(eins.aus.substr(teil + 2));
  std::vector<std::string> spalten;
  for (std::size_t i = 1; i < zeilen.size(); ++i) spalten.push_back(Felder(zeilen[i])[0]);
  EXPECT_EQ(spalten, (std::vector<std::string>{"Gruppensieg", "Achtelfinale", "Viertelfinale",
                                               "Halbfinale", "Finale", "Titel", "Mittel"}));
  const std::vector<std::string> titel = Felder(zeilen[6]);
  ASSERT_EQ(titel.size(), 4u);
  EXPECT_EQ(titel[1], "1");
  EXPECT_GT(std::stod(titel[2]), 0.0);
  EXPECT_LT(std::stod(titel[2]), std::stod(titel[3]));
  EXPECT_EQ(titel[3], "0.0302734375");

  const SLauf text =
      StarteProgramm(kWm2022, {"--bewerten", "3000", "--seed", "7", "--threads", "2"}, "");
  const SLauf textDrei =
      StarteProgramm(kWm2022, {"--bewerten", "3000", "--seed", "7", "--threads", "3"}, "");
  EXPECT_EQ(text.aus, textDrei.aus);
  EXPECT_NE(text.aus.find("\nBewertung der Prognosetabelle vor dem ersten Ergebnis\n(3000 "
                          "simulierte Turniere, Startwert 7, 32 Mannschaften)\n"),
            std::string::npos)
      << text.aus;
}

}  // namespace
