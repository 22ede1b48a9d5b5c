// The Rechenspiele (--wenn N) with the real program: what the next result
// of every team would change, counted in the same runs as --prognose N, and
// how many points were enough in a league.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "testhilfe.h"

namespace fs = std::filesystem;

namespace {

std::string Beispiel(const char* name) {
  return std::string(WM_BEISPIELE) + "/" + name;
}

// The rows of a CSV block without quoted fields (no name in these examples
// has a comma), up to the first empty line.
std::vector<std::vector<std::string>> CsvBlock(const std::string& text) {
  std::vector<std::vector<std::string>> zeilen;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile) && !zeile.empty();) {
    std::vector<std::string> felder;
    std::istringstream teile(zeile);
    for (std::string feld; std::getline(teile, feld, ',');) felder.push_back(feld);
    if (!zeile.empty() && zeile.back() == ',') felder.emplace_back();
    zeilen.push_back(felder);
  }
  return zeilen;
}

struct SFall {
  const char* beispiel;
  const char* ergebnisse;
  std::size_t spiele;  // the next matches
  std::size_t teams;   // the teams playing them
  bool ko;             // knockout ties: no draw
};

// For every team and column, the share --prognose N gives equals the sum
// over the outcomes of the team's next match of Haeufigkeit times Anteil,
// with the same seed (and another number of threads). The Bundesliga after
// matchday 31 has the nine matches of matchday 32 next; the World Cup 2026
// after its first matchday the second round of every group (two of the
// four open matches of each of the twelve groups, all 48 teams); after the
// group phase the sixteen ties of the round of 32, whose winners go on, no
// draw, and whose 32 teams are all that still play.
TEST(WennProgramm, JederWertIstDieSummeUeberDieAusgaengeDesNaechstenSpiels) {
  const std::vector<SFall> faelle = {{"bundesliga2025", "spieltag31.txt", 9, 18, false},
                                     {"wm2026", "spieltag1.txt", 24, 48, false},
                                     {"wm2026", "gruppenphase.txt", 16, 32, true}};
  for (const SFall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.beispiel) + " " + fall.ergebnisse);
    const std::string ergebnisse = std::string("ergebnisse/") + fall.ergebnisse;
    const SLauf prognose = StarteProgramm(Beispiel(fall.beispiel),
                                          {"--prognose", "3000", "--seed", "11", "--csv",
                                           "--threads", "1", "--ergebnisse", ergebnisse},
                                          "");
    const SLauf wenn = StarteProgramm(
        Beispiel(fall.beispiel),
        {"--wenn", "3000", "--seed", "11", "--csv", "--threads", "2", "--ergebnisse", ergebnisse},
        "");
    ASSERT_EQ(prognose.status, 0) << prognose.fehler;
    ASSERT_EQ(wenn.status, 0) << wenn.fehler;

    const auto tabelle = CsvBlock(prognose.aus);
    ASSERT_GT(tabelle.size(), 1u);
    const std::vector<std::string>& spalten = tabelle.front();
    std::map<std::pair<std::string, std::string>, double> wert;
    for (std::size_t z = 1; z < tabelle.size(); ++z) {
      for (std::size_t s = 1; s < spalten.size(); ++s) {
        wert[{tabelle[z][0], spalten[s]}] = std::stod(tabelle[z][s]);
      }
    }

    const auto zeilen = CsvBlock(wenn.aus);
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.front(),
              std::vector<std::string>({"Spiel", "Mannschaft1", "Mannschaft2", "Ausgang",
                                        "Haeufigkeit", "Mannschaft", "Spalte", "Anteil"}));
    // Per team and column the sum; per match and outcome its frequency.
    std::map<std::pair<std::string, std::string>, double> summe;
    std::map<std::tuple<std::string, std::string, std::string>, double> haeufigkeit;
    std::set<std::string> spiele;
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
      const std::vector<std::string>& r = zeilen[z];
      ASSERT_EQ(r.size(), 8u);
      ASSERT_TRUE(r[5] == r[1] || r[5] == r[2]) << r[5];
      ASSERT_TRUE(r[3] == "1" || r[3] == "X" || r[3] == "2") << r[3];
      if (fall.ko) {
        EXPECT_NE(r[3], "X");
      }
      const double h = std::stod(r[4]);
      haeufigkeit[{r[1], r[2], r[3]}] = h;
      spiele.insert(r[1] + " - " + r[2]);
      // No share where no run had the outcome.
      ASSERT_EQ(r[7].empty(), h == 0.0);
      if (h > 0) summe[{r[5], r[6]}] += h * std::stod(r[7]);
    }
    EXPECT_EQ(spiele.size(), fall.spiele);
    std::map<std::pair<std::string, std::string>, double> jeSpiel;
    for (const auto& [schluessel, h] : haeufigkeit) {
      jeSpiel[{std::get<0>(schluessel), std::get<1>(schluessel)}] += h;
    }
    for (const auto& [spiel, h] : jeSpiel) EXPECT_NEAR(h, 1.0, 1e-12) << spiel.first;

    std::set<std::string> teams;
    for (const auto& [schluessel, s] : summe) {
      teams.insert(schluessel.first);
      const auto gefunden = wert.find(schluessel);
      ASSERT_NE(gefunden, wert.end()) << schluessel.first << " " << schluessel.second;
      EXPECT_NEAR(s, gefunden->second, 1e-9) << schluessel.first << " " << schluessel.second;
    }
    EXPECT_EQ(teams.size(), fall.teams);
    // Every column of the table, for each of them.
    EXPECT_EQ(summe.size(), fall.teams * (spalten.size() - 1));
  }
}

// A league of four, each pair once, with two matchdays played: Alpha 6
// points (5:0 goals), Beta and Gamma 3 (2:2), Delta 0. Matchday 3 is open,
// each match between a side of 30000 ranking points and one of 1: the
// strong side converts every one of its five chances, the weak one none,
// so Alpha beats Beta and Gamma beats Delta 5:0 in every run. At the end
// Alpha has 9 points, Gamma 6, Beta 3, Delta 0, in this order; a draw or a
// win of the weak side never happens ("-": no run to count). Of four clubs
// the table has only "Meister", "Punkte" and "Platz", and the points table
// only "Meister": each total belongs to one club in each of the 100 runs.
void KleineLigaAnlegen(const fs::path& ordner) {
  fs::create_directories(ordner);
  std::ofstream(ordner / "rangliste.txt") << "1 Alpha 30000\n2 Gamma 30000\n3 Beta 1\n4 Delta 1\n";
  std::ofstream(ordner / "spielplan.txt")
      << "<spielplan\n<gruppen 1\n<gruppe Liga\nAlpha\nBeta\nGamma\nDelta\n"
         "<spieltag 1\n<partie Alpha - Gamma\n<partie Beta - Delta\n"
         "<spieltag 2\n<partie Gamma - Beta\n<partie Delta - Alpha\n"
         "<spieltag 3\n<partie Alpha - Beta\n<partie Gamma - Delta\n";
  std::ofstream(ordner / "ergebnisse.txt")
      << "Liga: Alpha - Gamma 2:0\nLiga: Beta - Delta 2:0\nLiga: Gamma - Beta 2:0\n"
         "Liga: Delta - Alpha 0:3\n";
}

TEST(WennProgramm, KleineLigaMitSicherenAusgaengenGanzeAusgabe) {
  CTempVerzeichnis ablage;
  KleineLigaAnlegen(ablage.Pfad());
  const SLauf text = StarteProgramm(ablage.Pfad(), {"--wenn", "100", "--seed", "1"}, "");
  ASSERT_EQ(text.status, 0) << text.fehler;
  EXPECT_EQ(text.fehler, "");
  EXPECT_EQ(text.aus,
            "Was waere, wenn: das naechste Spiel jeder Mannschaft, aus 100 simulierten "
            "Spielzeiten, Startwert 1 (Anteile in Prozent)\n"
            "\n"
            "Liga, 3. Spieltag: Alpha - Beta\n"
            "\n"
            "Mannschaft  Ausgang        Haeufigkeit  Meister  Punkte  Platz\n"
            "Alpha       Sieg Alpha           100.0    100.0     9.0    1.0\n"
            "Alpha       Unentschieden          0.0        -       -      -\n"
            "Alpha       Sieg Beta              0.0        -       -      -\n"
            "Alpha       zusammen             100.0    100.0     9.0    1.0\n"
            "Beta        Sieg Alpha           100.0      0.0     3.0    3.0\n"
            "Beta        Unentschieden          0.0        -       -      -\n"
            "Beta        Sieg Beta              0.0        -       -      -\n"
            "Beta        zusammen             100.0      0.0     3.0    3.0\n"
            "\n"
            "Liga, 3. Spieltag: Gamma - Delta\n"
            "\n"
            "Mannschaft  Ausgang        Haeufigkeit  Meister  Punkte  Platz\n"
            "Gamma       Sieg Gamma           100.0      0.0     6.0    2.0\n"
            "Gamma       Unentschieden          0.0        -       -      -\n"
            "Gamma       Sieg Delta             0.0        -       -      -\n"
            "Gamma       zusammen             100.0      0.0     6.0    2.0\n"
            "Delta       Sieg Gamma           100.0      0.0     0.0    4.0\n"
            "Delta       Unentschieden          0.0        -       -      -\n"
            "Delta       Sieg Delta             0.0        -       -      -\n"
            "Delta       zusammen             100.0      0.0     0.0    4.0\n"
            "\n"
            "Wie viele Punkte reichen: Vereine mit diesen Punkten am Ende der Spielzeit, wie "
            "oft sie die Plaetze erreichten (Anteile in Prozent)\n"
            "\n"
            "Punkte  Anzahl  Meister\n"
            "     9     100    100.0\n"
            "     6     100      0.0\n"
            "     3     100      0.0\n"
            "     0     100      0.0\n");

  const SLauf csv = StarteProgramm(ablage.Pfad(), {"--wenn", "100", "--seed", "1", "--csv"}, "");
  ASSERT_EQ(csv.status, 0) << csv.fehler;
  std::string erwartet =
      "Spiel,Mannschaft1,Mannschaft2,Ausgang,Haeufigkeit,Mannschaft,Spalte,Anteil\n";
  // Per match: the outcomes, both teams, the three columns; only outcome 1
  // happened.
  struct SSeite {
    const char* team;
    const char* meister;
    const char* punkte;
    const char* platz;
  };
  const std::vector<std::tuple<std::string, SSeite, SSeite>> spiele = {
      {"Alpha,Beta", {"Alpha", "1", "9", "1"}, {"Beta", "0", "3", "3"}},
      {"Gamma,Delta", {"Gamma", "0", "6", "2"}, {"Delta", "0", "0", "4"}}};
  for (const auto& [paar, eins, zwei] : spiele) {
    for (const char* ausgang : {"1", "X", "2"}) {
      const bool gespielt = std::string(ausgang) == "1";
      for (const SSeite& seite : {eins, zwei}) {
        const std::string vorn =
            "Liga," + paar + "," + ausgang + "," + (gespielt ? "1" : "0") + "," + seite.team + ",";
        erwartet += vorn + "Meister," + (gespielt ? seite.meister : "") + "\n";
        erwartet += vorn + "Punkte," + (gespielt ? seite.punkte : "") + "\n";
        erwartet += vorn + "Platz," + (gespielt ? seite.platz : "") + "\n";
      }
    }
  }
  erwartet += "\nPunkte,Anzahl,Meister\n9,100,1\n6,100,0\n3,100,0\n0,100,0\n";
  EXPECT_EQ(csv.aus, erwartet);
}

// A group of four fully known (Alpha 9 points, Gamma 6, Beta 3, Delta 0)
// and a final between its first two: Alpha (30000 ranking points) beats
// Gamma (1) in every run. A knockout tie's outcomes are who goes on, no
// draw; Beta and Delta have no match left and no rows. The columns are
// those of a tournament: group win, the final's stage, the title.
TEST(WennProgramm, KoSpielKenntNurWerWeiterkommt) {
  CTempVerzeichnis ablage;
  std::ofstream(ablage.Pfad() / "rangliste.txt")
      << "1 Alpha 30000\n2 Gamma 1\n3 Beta 1\n4 Delta 1\n";
  std::ofstream(ablage.Pfad() / "spielplan.txt")
      << "<spielplan\n<gruppen 1\n<gruppe A\nAlpha\nBeta\nGamma\nDelta\n<ko 1\n"
         "<spiel 7 <gp A 1 <gp A 2\n";
  std::ofstream(ablage.Pfad() / "ergebnisse.txt")
      << "A: Alpha - Beta 1:0\nA: Alpha - Gamma 1:0\nA: Alpha - Delta 1:0\n"
         "A: Gamma - Beta 1:0\nA: Gamma - Delta 1:0\nA: Beta - Delta 1:0\n";
  const SLauf lauf = StarteProgramm(ablage.Pfad(), {"--wenn", "100", "--seed", "1"}, "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.aus,
            "Was waere, wenn: das naechste Spiel jeder Mannschaft, aus 100 simulierten "
            "Turnieren, Startwert 1 (Anteile in Prozent)\n"
            "\n"
            "Spiel 7: Alpha - Gamma\n"
            "\n"
            "Mannschaft  Ausgang       Haeufigkeit  Gruppensieg  Finale  Titel\n"
            "Alpha       Alpha weiter        100.0        100.0   100.0  100.0\n"
            "Alpha       Gamma weiter          0.0            -       -      -\n"
            "Alpha       zusammen            100.0        100.0   100.0  100.0\n"
            "Gamma       Alpha weiter        100.0          0.0   100.0    0.0\n"
            "Gamma       Gamma weiter          0.0            -       -      -\n"
            "Gamma       zusammen            100.0          0.0   100.0    0.0\n");
}

// A league with no open match says so and keeps its points table. A
// tournament's next matches are known only where their teams are: before
// any result the knockout ties have none; and it has no points table.
TEST(WennProgramm, OhneOffenesSpielEinSatzUndKeinePunktetabelle) {
  CTempVerzeichnis ablage;
  KleineLigaAnlegen(ablage.Pfad());
  std::ofstream(ablage.Pfad() / "ergebnisse.txt", std::ios::app)
      << "Liga: Alpha - Beta 1:1\nLiga: Gamma - Delta 0:1\n";
  const SLauf lauf = StarteProgramm(ablage.Pfad(), {"--wenn", "10", "--seed", "1"}, "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  // Alpha 7, Beta 4, Gamma and Delta 3: the points table stays, the
  // matches are gone.
  EXPECT_EQ(lauf.aus.substr(0, lauf.aus.find("Wie viele")),
            "Was waere, wenn: das naechste Spiel jeder Mannschaft, aus 10 simulierten "
            "Spielzeiten, Startwert 1 (Anteile in Prozent)\n\n"
            "Kein offenes Spiel, dessen Mannschaften feststehen.\n\n");
  EXPECT_NE(lauf.aus.find("     7      10    100.0\n"), std::string::npos) << lauf.aus;

  const SLauf csv =
      StarteProgramm(Beispiel("wm2006"), {"--wenn", "10", "--seed", "1", "--csv"}, "");
  ASSERT_EQ(csv.status, 0) << csv.fehler;
  EXPECT_EQ(csv.aus.find("Punkte,Anzahl"), std::string::npos);
  // The first round of each of the eight groups, two matches each.
  std::set<std::string> spiele;
  for (const auto& r : CsvBlock(csv.aus)) spiele.insert(r[0] + ":" + r[1] + "-" + r[2]);
  spiele.erase("Spiel:Mannschaft1-Mannschaft2");
  EXPECT_EQ(spiele.size(), 16u);
}

}  // namespace
