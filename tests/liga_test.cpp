// What the forecast shows for a schedule that is one league: the columns
// of a league in the table, its CSV and on the page, the heat map of every
// team's places; and the dialogue's places up to the number of teams.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "prognose/ligaspalten.h"
#include "prognose/prognose.h"
#include "testhilfe.h"

using namespace wm;

namespace fs = std::filesystem;

namespace {

// --- A league of six whose known results settle most places ----------------
//
// Alpha has beaten everyone: 15 points, which no one else can reach, having
// lost to Alpha; first in every run. Zeta has lost to everyone: 0 points,
// and every other team has beaten it; last in every run. Eps<&>ilon (a name
// the page must escape) has beaten only Zeta: 3 points, while Beta, Gamma
// and Delta have beaten both it and Zeta (at least 6); fifth in every run.
// Beta, Gamma and Delta have still to play each other, so they share places
// 2 to 4 among them, with 6 to 12 points each. Each pair meets once, at
// the home of the team named first: the fixtures are listed, which makes
// the group a league.

const char* const kRangliste =
    "1 Alpha 600\n2 Beta 500\n3 Gamma 500\n4 Delta 500\n5 Eps<&>ilon 400\n6 Zeta 300\n";
// A group of `teams` playing each pair once, the team named first at home,
// as "<partie" lines.
std::string EinmalJedePaarung(const std::string& name, const std::vector<std::string>& teams) {
  std::string text = "<spielplan\n<gruppen 1\n<gruppe " + name + "\n";
  for (const std::string& team : teams) text += team + "\n";
  for (std::size_t i = 0; i < teams.size(); ++i) {
    for (std::size_t j = i + 1; j < teams.size(); ++j) {
      text += "<partie " + teams[i] + " - " + teams[j] + "\n";
    }
  }
  return text;
}

const std::string kSpielplan =
    EinmalJedePaarung("Liga", {"Alpha", "Beta", "Gamma", "Delta", "Eps<&>ilon", "Zeta"});
const char* const kErgebnisse =
    "Liga: Alpha - Beta 1:0\nLiga: Alpha - Gamma 2:0\nLiga: Alpha - Delta 1:0\n"
    "Liga: Alpha - Eps<&>ilon 3:1\nLiga: Alpha - Zeta 1:0\n"
    "Liga: Beta - Eps<&>ilon 1:0\nLiga: Beta - Zeta 2:1\n"
    "Liga: Gamma - Eps<&>ilon 1:0\nLiga: Gamma - Zeta 1:0\n"
    "Liga: Delta - Eps<&>ilon 4:0\nLiga: Delta - Zeta 1:0\n"
    "Liga: Eps<&>ilon - Zeta 1:0\n";
constexpr int kErgebnisseAnzahl = 12;
// The line under a text table with certain or impossible values.
const std::string kMarkenZeile =
    "* sicher: so kommt es, wie auch immer die offenen Spiele ausgehen; x unmoeglich: so kommt es "
    "in keinem ihrer Ausgaenge.";
constexpr std::uint64_t kLaeufe = 3000;
const std::vector<std::string> kMitte = {"Beta", "Gamma", "Delta"};

class LigaAusgabe : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_.Schreibe("rangliste.txt", kRangliste);
    ordner_.Schreibe("spielplan.txt", kSpielplan);
    ordner_.Schreibe("ergebnisse.txt", kErgebnisse);
  }
  SLauf Starte(std::vector<std::string> mehr) {
    std::vector<std::string> argumente = {"--seed", "7", "--prognose", std::to_string(kLaeufe)};
    argumente.insert(argumente.end(), mehr.begin(), mehr.end());
    return StarteProgramm(ordner_.Pfad(), argumente, "");
  }
  CTempVerzeichnis ordner_;
};

// The fields of a line of the text table: separated by two blanks or more.
std::vector<std::string> Felder(const std::string& zeile) {
  std::vector<std::string> felder;
  const std::regex trenner(" {2,}");
  for (std::sregex_token_iterator i(zeile.begin(), zeile.end(), trenner, -1), ende; i != ende;
       ++i) {
    felder.push_back(*i);
  }
  return felder;
}

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::istringstream strom(text);
  for (std::string zeile; std::getline(strom, zeile);) zeilen.push_back(zeile);
  return zeilen;
}

TEST_F(LigaAusgabe, TextTabelleHatDieSpaltenDerLiga) {
  const SLauf lauf = Starte({});
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  // The table after the twelve results stands first: a heading, an empty
  // line, the column heads, six clubs, an empty line (see
  // ligastand_test.cpp); the forecast follows.
  std::vector<std::string> zeilen = Zeilen(lauf.aus);
  ASSERT_GT(zeilen.size(), 10u) << lauf.aus;
  EXPECT_EQ(zeilen[0], "Tabelle nach den bekannten Ergebnissen (12 Spiele)");
  zeilen.erase(zeilen.begin(), zeilen.begin() + 10);
  // Six clubs, then under an empty line what the marks mean.
  ASSERT_EQ(zeilen.size(), 11u) << lauf.aus;
  EXPECT_EQ(zeilen[9], "");
  EXPECT_EQ(zeilen[10], kMarkenZeile);
  EXPECT_EQ(zeilen[0], "Prognose aus 3000 simulierten Spielzeiten, Startwert 7, " +
                           std::to_string(kErgebnisseAnzahl) +
                           " Ergebnisse eingetragen (Anteile in Prozent)");
  EXPECT_EQ(zeilen[1], "");
  // Six teams: the top four, place N-2 = 4 and N-1 to N = 5-6.
  EXPECT_EQ(Felder(zeilen[2]),
            (std::vector<std::string>{"Mannschaft", "Meister", "Platz 1-4", "Platz 4", "Platz 5-6",
                                      "Punkte", "Platz"}));
  std::map<std::string, std::vector<double>> werte;
  std::vector<std::string> reihe;
  // The marks of the four shares: Alpha has won everything and is champion,
  // Eps<&>ilon and Zeta have played all their matches and cannot pass the
  // three in the middle (6 points at least), which are certain of the
  // first four and can be champion no more; only place 4 is open.
  std::map<std::string, std::string> marken;
  for (std::size_t i = 3; i < 9; ++i) {
    std::vector<std::string> felder = Felder(zeilen[i]);
    ASSERT_EQ(felder.size(), 7u) << zeilen[i];
    reihe.push_back(felder[0]);
    for (std::size_t f = 1; f <= 4; ++f) {
      const char letztes = felder[f].back();
      marken[felder[0]] += letztes == '*' || letztes == 'x' ? letztes : ' ';
    }
    for (std::size_t f = 1; f < felder.size(); ++f)
      werte[felder[0]].push_back(std::stod(felder[f]));
  }
  // Sorted by mean place: the certain first and last, the three open ones
  // between them.
  EXPECT_EQ(reihe.front(), "Alpha");
  EXPECT_EQ(std::vector<std::string>(reihe.end() - 2, reihe.end()),
            (std::vector<std::string>{"Eps<&>ilon", "Zeta"}));
  EXPECT_TRUE(std::is_permutation(reihe.begin() + 1, reihe.begin() + 4, kMitte.begin()));

  EXPECT_EQ(marken["Alpha"], "**xx");
  EXPECT_EQ(marken["Eps<&>ilon"], "xxx*");
  EXPECT_EQ(marken["Zeta"], "xxx*");
  for (const std::string& team : kMitte) EXPECT_EQ(marken[team], "x* x") << team;

  using W = std::vector<double>;
  EXPECT_EQ(werte["Alpha"], (W{100.0, 100.0, 0.0, 0.0, 15.0, 1.0}));
  EXPECT_EQ(werte["Eps<&>ilon"], (W{0.0, 0.0, 0.0, 100.0, 3.0, 5.0}));
  EXPECT_EQ(werte["Zeta"], (W{0.0, 0.0, 0.0, 100.0, 0.0, 6.0}));
  double platzVier = 0;
  double punkte = 0;
  double plaetze = 0;
  for (const std::string& team : kMitte) {
    const W& w = werte[team];
    EXPECT_EQ(w[0], 0.0) << team;
    EXPECT_EQ(w[1], 100.0) << team;
    EXPECT_EQ(w[3], 0.0) << team;
    // Six points from Eps<&>ilon and Zeta, at most six more from the other two.
    EXPECT_GE(w[4], 6.0) << team;
    EXPECT_LE(w[4], 12.0) << team;
    EXPECT_GE(w[5], 2.0) << team;
    EXPECT_LE(w[5], 4.0) << team;
    platzVier += w[2];
    punkte += w[4];
    plaetze += w[5];
  }
  // Place 4 goes to one of the three in every run: 100 % apart from the
  // rounding of three shares. Their points: 18 from the bottom two, and 3
  // for each of their three matches with a winner, 2 for a draw. Their
  // places: 2 + 3 + 4.
  EXPECT_NEAR(platzVier, 100.0, 0.15);
  EXPECT_GE(punkte, 24.0 - 0.15);
  EXPECT_LE(punkte, 27.0 + 0.15);
  EXPECT_NEAR(plaetze, 9.0, 0.15);
}

TEST_F(LigaAusgabe, CsvSpaltenErgebenJeHundertProzent) {
  const SLauf lauf = Starte({"--csv"});
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::vector<std::string> zeilen = Zeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 7u) << lauf.aus;
  EXPECT_EQ(zeilen[0], "Mannschaft,Meister,Platz 1-4,Platz 4,Platz 5-6,Punkte,Platz");
  EXPECT_EQ(zeilen[1], "Alpha,1,1,0,0,15,1");
  EXPECT_EQ(zeilen[5], "Eps<&>ilon,0,0,0,1,3,5");
  EXPECT_EQ(zeilen[6], "Zeta,0,0,0,1,0,6");
  std::vector<double> summe(6, 0.0);
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    std::istringstream felder(zeilen[i]);
    std::string feld;
    std::getline(felder, feld, ',');
    for (std::size_t s = 0; std::getline(felder, feld, ','); ++s) {
      ASSERT_LT(s, summe.size()) << zeilen[i];
      summe[s] += std::stod(feld);
    }
  }
  // One champion, four in the top four, one at place 4, two at 5-6 in
  // every run; the mean places are 1 + ... + 6. The points: 12 known wins,
  // and 2 or 3 for each of the three open matches.
  EXPECT_NEAR(summe[0], 1.0, 1e-12);
  EXPECT_NEAR(summe[1], 4.0, 1e-12);
  EXPECT_NEAR(summe[2], 1.0, 1e-12);
  EXPECT_NEAR(summe[3], 2.0, 1e-12);
  EXPECT_GE(summe[4], 36.0 + 6.0 - 1e-9);
  EXPECT_LE(summe[4], 36.0 + 9.0 + 1e-9);
  EXPECT_NEAR(summe[5], 21.0, 1e-12);
}

// The cells (td) of the row of `team` in the table with id `id`.
std::vector<std::string> ZellenVon(const std::string& seite, const std::string& id,
                                   const std::string& team) {
  const std::size_t tabelle = seite.find("<table id=\"" + id + "\">");
  if (tabelle == std::string::npos) return {};
  const std::size_t ende = seite.find("</table>", tabelle);
  const std::size_t zeile = seite.find("<th scope=\"row\">" + team + "</th>", tabelle);
  if (zeile == std::string::npos || zeile > ende) return {};
  const std::size_t zeilenEnde = seite.find("</tr>", zeile);
  std::vector<std::string> zellen;
  for (std::size_t z = seite.find("<td", zeile); z < zeilenEnde; z = seite.find("<td", z + 1)) {
    const std::size_t von = seite.find('>', z) + 1;
    zellen.push_back(seite.substr(von, seite.find("</td>", von) - von));
  }
  return zellen;
}

TEST_F(LigaAusgabe, SeiteZeigtTabelleUndAllePlaetze) {
  ASSERT_EQ(Starte({"--html", "seite.html"}).status, 0);
  const std::string seite = LiesDatei(ordner_.Pfad() / "seite.html");
  // The name is escaped wherever it stands; the tournament's tables are not
  // there.
  EXPECT_EQ(seite.find("Eps<&>ilon"), std::string::npos);
  EXPECT_NE(seite.find("<th scope=\"row\">Eps&lt;&amp;&gt;ilon</th>"), std::string::npos);
  EXPECT_EQ(seite.find("id=\"stufen\""), std::string::npos);
  EXPECT_EQ(seite.find("<h2>Gruppen</h2>"), std::string::npos);
  EXPECT_NE(seite.find("3.000 simulierte Spielzeiten"), std::string::npos);

  using Z = std::vector<std::string>;
  // The league's columns as shares in whole percent, the means with one
  // decimal and a decimal comma.
  EXPECT_EQ(ZellenVon(seite, "liga", "Alpha").size(), 6u);
  const Z alpha = ZellenVon(seite, "liga", "Alpha");
  EXPECT_EQ(Z(alpha.begin() + 4, alpha.end()), (Z{"15,0", "1,0"}));
  const Z zeta = ZellenVon(seite, "liga", "Zeta");
  EXPECT_EQ(Z(zeta.begin() + 4, zeta.end()), (Z{"0,0", "6,0"}));

  // The heat map: a cell per place, white for none of the runs, the
  // strong end of the scale for all of them; a certain place has its tick,
  // an impossible one its cross (the table above shows why).
  const std::string weiss = "<td style=\"background:#ffffff;color:#000000\">";
  const std::string stark = "<td style=\"background:#08519c;color:#ffffff\">";
  const std::string s = "100&#8239;<span class=\"marke\" title=\"sicher\">\u2713</span>";
  const std::string u = "0&#8239;<span class=\"marke\" title=\"unm\u00f6glich\">\u2717</span>";
  EXPECT_EQ(ZellenVon(seite, "plaetze", "Alpha"), (Z{s, u, u, u, u, u}));
  EXPECT_EQ(ZellenVon(seite, "plaetze", "Eps&lt;&amp;&gt;ilon"), (Z{u, u, u, u, s, u}));
  EXPECT_EQ(ZellenVon(seite, "plaetze", "Zeta"), (Z{u, u, u, u, u, s}));
  const std::size_t karte = seite.find("<table id=\"plaetze\">");
  const std::size_t alphaZeile = seite.find("<th scope=\"row\">Alpha</th>", karte);
  ASSERT_NE(alphaZeile, std::string::npos);
  EXPECT_EQ(seite.compare(alphaZeile + 26, stark.size(), stark), 0);
  EXPECT_EQ(seite.compare(alphaZeile + 26 + stark.size() + s.size() + 5, weiss.size(), weiss), 0);
  for (const std::string& team : kMitte) {
    const Z zellen = ZellenVon(seite, "plaetze", team);
    ASSERT_EQ(zellen.size(), 6u) << team;
    EXPECT_EQ(zellen[0], u) << team;
    EXPECT_EQ(Z(zellen.begin() + 4, zellen.end()), (Z{u, u})) << team;
  }
  // Under both tables the key to the marks.
  const std::string legende = "<p class=\"hinweis\">\u2713 sicher:";
  const std::size_t erste = seite.find(legende);
  ASSERT_NE(erste, std::string::npos);
  EXPECT_NE(seite.find(legende, erste + 1), std::string::npos);
}

// --- The engine ----------------------------------------------------------------

TEST(LigaZaehlung, JederPlatzJedesLaufsGenauEinmalUndPunkteUnabhaengigVonThreads) {
  // A league of six without results: every place of every run goes to one
  // team, every team has one place a run; the sums of points come out the
  // same on one thread and on three.
  const std::string rangliste =
      "1 Alpha 700\n2 Beta 650\n3 Gamma 600\n4 Delta 550\n5 Epsilon 500\n6 Zeta 450\n";
  const std::string spielplan =
      EinmalJedePaarung("L", {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"});
  std::vector<SPrognoseTabelle> tabellen;
  for (const unsigned threads : {1u, 3u}) {
    CSpielplan plan;
    ASSERT_EQ(PlanLesen(plan, rangliste, spielplan), "");
    ASSERT_TRUE(EineLiga(plan));
    CPrognose prognose(plan);
    prognose.LaufenInBloecken(5000, 11, threads);
    tabellen.push_back(prognose.Tabelle());
  }
  const SPrognoseTabelle& tabelle = tabellen[0];
  ASSERT_TRUE(tabelle.liga);
  ASSERT_EQ(tabelle.zeilen.size(), 6u);
  std::vector<std::uint64_t> jePlatz(6, 0);
  std::uint64_t punkte = 0;
  for (std::size_t z = 0; z < tabelle.zeilen.size(); ++z) {
    const SPrognoseZeile& zeile = tabelle.zeilen[z];
    ASSERT_EQ(zeile.platz.size(), 6u) << zeile.team;
    std::uint64_t summe = 0;
    for (std::size_t p = 0; p < 6; ++p) {
      jePlatz[p] += zeile.platz[p];
      summe += zeile.platz[p];
    }
    EXPECT_EQ(summe, 5000u) << zeile.team;
    EXPECT_EQ(zeile.anzahl[0], zeile.platz[0]) << zeile.team;
    EXPECT_EQ(zeile.anzahl[1], zeile.platz[0] + zeile.platz[1] + zeile.platz[2] + zeile.platz[3]);
    EXPECT_EQ(zeile.anzahl[2], zeile.platz[3]) << zeile.team;
    EXPECT_EQ(zeile.anzahl[3], zeile.platz[4] + zeile.platz[5]) << zeile.team;
    punkte += zeile.punkte;
    if (z > 0) {
      EXPECT_LE(MittelPlatz(tabelle.zeilen[z - 1], 5000), MittelPlatz(zeile, 5000)) << zeile.team;
    }
  }
  EXPECT_EQ(jePlatz, std::vector<std::uint64_t>(6, 5000u));
  // Fifteen matches a run, each worth 2 or 3 points together.
  EXPECT_GE(punkte, 5000u * 15 * 2);
  EXPECT_LE(punkte, 5000u * 15 * 3);
  EXPECT_LT(punkte, 5000u * 15 * 3) << "a run without a draw in fifteen matches, 5000 times";
  ASSERT_EQ(tabellen[1].zeilen.size(), tabelle.zeilen.size());
  for (std::size_t z = 0; z < tabelle.zeilen.size(); ++z) {
    EXPECT_EQ(tabellen[1].zeilen[z].team, tabelle.zeilen[z].team);
    EXPECT_EQ(tabellen[1].zeilen[z].platz, tabelle.zeilen[z].platz);
    EXPECT_EQ(tabellen[1].zeilen[z].punkte, tabelle.zeilen[z].punkte);
  }
}

TEST(LigaZaehlung, KeinSpielplanDerBeispieleUndTestdatenIstEineLiga) {
  // Every schedule of the examples and the test data written without
  // "<liga" and "<partie": their tables keep the columns of a tournament.
  std::vector<fs::path> ordner;
  for (const fs::path& wurzel : {fs::path(WM_BEISPIELE), fs::path(WM_TESTDATEN)}) {
    for (const fs::directory_entry& eintrag : fs::recursive_directory_iterator(wurzel)) {
      const std::string text = eintrag.path().filename() == "spielplan.txt"
                                   ? LiesDatei(eintrag.path())
                                   : std::string("<liga");
      if (text.find("<liga") == std::string::npos && text.find("<partie") == std::string::npos &&
          fs::exists(eintrag.path().parent_path() / "rangliste.txt")) {
        ordner.push_back(eintrag.path().parent_path());
      }
    }
  }
  ASSERT_GE(ordner.size(), 5u);
  for (const fs::path& pfad : ordner) {
    CSpielplan plan;
    OrdnerLesen(plan, pfad);
    EXPECT_FALSE(EineLiga(plan)) << pfad;
  }
}

// --- Eighteen clubs ------------------------------------------------------------

// T01 ... T18, each pair once at the home of the lower number, and every
// match won by the club with the lower number: the final table is T01 ...
// T18 in every run.
std::string Club(int i) {
  return (i < 10 ? "T0" : "T") + std::to_string(i);
}

class AchtzehnClubs : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string rangliste;
    std::vector<std::string> clubs;
    std::string ergebnisse;
    for (int i = 1; i <= 18; ++i) {
      rangliste += std::to_string(i) + " " + Club(i) + " 500\n";
      clubs.push_back(Club(i));
      for (int j = i + 1; j <= 18; ++j) ergebnisse += "L: " + Club(i) + " - " + Club(j) + " 1:0\n";
    }
    ordner_.Schreibe("rangliste.txt", rangliste);
    ordner_.Schreibe("spielplan.txt", EinmalJedePaarung("L", clubs));
    ordner_.Schreibe("ergebnisse.txt", ergebnisse);
  }
  CTempVerzeichnis ordner_;
};

TEST_F(AchtzehnClubs, DialogFragtJedenPlatzDerGruppe) {
  // Place 16 of the group; place 19, which it does not have, asks for the
  // line-up instead, as every place above 9 did before.
  const SLauf lauf = StarteProgramm(ordner_.Pfad(), {"--seed", "1"}, "N E N L 16 50 L 19 50 E\n");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string platz = "Bitte Warten...\n    T16: 100 Prozent\n";
  EXPECT_NE(lauf.aus.find(platz), std::string::npos) << lauf.aus;
  const std::string aufstellung = "Bitte Warten...\nWahrscheinlichste Zusammensetzung:\n";
  const std::size_t zweite = lauf.aus.find(aufstellung);
  EXPECT_NE(zweite, std::string::npos) << lauf.aus;
  EXPECT_LT(lauf.aus.find(platz), zweite);
  EXPECT_EQ(lauf.fehler, "");
}

TEST_F(AchtzehnClubs, TabelleNenntAbstiegUndRelegation) {
  const SLauf lauf =
      StarteProgramm(ordner_.Pfad(), {"--seed", "1", "--prognose", "100", "--csv"}, "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::vector<std::string> zeilen = Zeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 19u) << lauf.aus;
  EXPECT_EQ(zeilen[0], "Mannschaft,Meister,Platz 1-4,Platz 16,Platz 17-18,Punkte,Platz");
  // Club i wins its 18 - i matches, 3 points each.
  for (int i = 1; i <= 18; ++i) {
    const std::string erwartet = Club(i) + "," + (i == 1 ? "1" : "0") + "," + (i <= 4 ? "1" : "0") +
                                 "," + (i == 16 ? "1" : "0") + "," + (i >= 17 ? "1" : "0") + "," +
                                 std::to_string(3 * (18 - i)) + "," + std::to_string(i);
    EXPECT_EQ(zeilen[static_cast<std::size_t>(i)], erwartet);
  }
}

}  // namespace

namespace {

// --- A league of two clubs --------------------------------------------------
//
// Two slots make it no tie: the pair meets twice, home and away, and the
// points, the rules and the lot rank it like any league.

class ZweiClubs : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_.Schreibe("rangliste.txt", "1 Alpha 1000\n2 Beta 900\n3 Gamma 800\n");
    ordner_.Schreibe("spielplan.txt",
                     "<spielplan\n<heimvorteil 50\n<gruppen 1\n<liga L\nAlpha\nBeta\n");
  }
  CTempVerzeichnis ordner_;
};

TEST_F(ZweiClubs, SpieltHinUndRueckUndHatDieSpaltenDerLiga) {
  const SLauf lauf =
      StarteProgramm(ordner_.Pfad(), {"--seed", "1", "--prognose", "1000", "--csv"}, "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::vector<std::string> zeilen = Zeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 3u) << lauf.aus;
  EXPECT_EQ(zeilen[0], "Mannschaft,Meister,Punkte,Platz");
  double meister = 0;
  double punkte = 0;
  double platz = 0;
  for (std::size_t z = 1; z < 3; ++z) {
    double wert[3];
    const std::string zeile = zeilen[z];
    ASSERT_EQ(std::sscanf(zeile.c_str() + zeile.find(',') + 1, "%lf,%lf,%lf", &wert[0], &wert[1],
                          &wert[2]),
              3)
        << zeile;
    meister += wert[0];
    punkte += wert[1];
    platz += wert[2];
  }
  // One champion a season; places 1 and 2; two matches of 2 (a draw) or
  // 3 points, and both draws in some seasons but not in all.
  EXPECT_NEAR(meister, 1.0, 0.0015);
  EXPECT_NEAR(platz, 3.0, 0.0015);
  EXPECT_GT(punkte, 4.0);
  EXPECT_LT(punkte, 6.0);
}

TEST_F(ZweiClubs, BekannteErgebnisseEntscheiden) {
  // Alpha wins at home (3 points) and draws away (1 each): 4 and 1.
  ordner_.Schreibe("ergebnisse.txt", "L: Alpha - Beta 2:0\nL: Beta - Alpha 1:1\n");
  const SLauf lauf = StarteProgramm(ordner_.Pfad(), {"--seed", "1", "--prognose", "1000"}, "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::vector<std::string> zeilen = Zeilen(lauf.aus);
  const auto kopf = std::find_if(zeilen.begin(), zeilen.end(), [](const std::string& z) {
    return z.rfind("Mannschaft", 0) == 0;
  });
  ASSERT_NE(kopf, zeilen.end()) << lauf.aus;
  ASSERT_GE(zeilen.end() - kopf, 3) << lauf.aus;
  EXPECT_EQ(Felder(*kopf), (std::vector<std::string>{"Mannschaft", "Meister", "Punkte", "Platz"}));
  // Both matches played: the champion is certain, the other's title
  // impossible, and the table marks both.
  EXPECT_EQ(Felder(kopf[1]), (std::vector<std::string>{"Alpha", "100.0*", "4.0", "1.0"}));
  EXPECT_EQ(Felder(kopf[2]), (std::vector<std::string>{"Beta", "0.0x", "1.0", "2.0"}));
  EXPECT_EQ(kopf[4], kMarkenZeile);
}

TEST_F(ZweiClubs, AusgegebeneSpielzeitHatBeideSpieleUndEineRangliste) {
  const SLauf lauf = StarteProgramm(ordner_.Pfad(), {"--seed", "1"}, "N E N S E\n");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::regex spiele(
      "2 Spiele, die Heimmannschaft zuerst, Heimvorteil 50 Punkte\n"
      "Alpha - Beta [0-9]+:[0-9]+\nBeta - Alpha [0-9]+:[0-9]+\n");
  EXPECT_TRUE(std::regex_search(lauf.aus, spiele)) << lauf.aus;
  const std::regex rangliste("Rangliste:\n  1\\. (Alpha|Beta)\n  2\\. (Alpha|Beta)\n");
  std::smatch treffer;
  ASSERT_TRUE(std::regex_search(lauf.aus, treffer, rangliste)) << lauf.aus;
  EXPECT_NE(treffer[1].str(), treffer[2].str());
  EXPECT_EQ(lauf.aus.find("Finale"), std::string::npos);
}

}  // namespace
