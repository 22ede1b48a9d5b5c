// What a league's fan sees beside the forecast: the table after the known
// results, the open matches by matchday, the day the data stand at, and a
// season where a tournament would be a World Cup.

#include "prognose/ligastand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ausgabe/tabelle.h"
#include "basis/zufall.h"
#include "lesen/datum.h"
#include "lesen/ergebnisse.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// --- A league of four under the Bundesliga's rules ------------------------
//
// Alpha and Beta have played each other twice: Beta won 1:0 at home, Alpha
// 2:1 at home. Both have 3 points and 2:2 goals; the two matches between
// them add up to 2:2 as well, and then away goals in them decide: Beta
// scored one in Alpha's home, Alpha none in Beta's. So Beta stands first,
// though Alpha comes first by name and in the file.
//
// Köln and Delta have drawn 0:0 at Köln: 1 point and 0:0 goals each, the
// match back still to be played, so the matches between them do not count
// yet, and away goals over all matches are 0 for both. Nothing in the rules
// tells them apart but the entered order, and without one their names:
// Delta before Köln, though Köln comes first in the file.
//
// The fixtures are listed with their matchdays, not in matchday order:
// 1, 3, 2, 4. Open after the three results: Delta - Köln (matchday 2),
// Alpha - Köln and Delta - Beta (3), Köln - Alpha and Beta - Delta (4).

const char* const kRangliste = "1 Alpha 600\n2 Beta 550\n3 Köln 500\n4 Delta 450\n";
const char* const kSpielplan =
    "<spielplan\n<regeln bundesliga\n<gruppen 1\n<liga Liga\nAlpha\nBeta\nKöln\nDelta\n"
    "<spieltag 1\n<partie Beta - Alpha\n<partie Köln - Delta\n"
    "<spieltag 3\n<partie Alpha - Köln\n<partie Delta - Beta\n"
    "<spieltag 2\n<partie Alpha - Beta\n<partie Delta - Köln\n"
    "<spieltag 4\n<partie Köln - Alpha\n<partie Beta - Delta\n";
// The latest day comes first in the file: the page takes the latest, not
// the last.
const char* const kErgebnisse =
    "<datum 10.05.2026\nLiga: Beta - Alpha 1:0\nLiga: Köln - Delta 0:0\n"
    "<datum 03.05.2026\nLiga: Alpha - Beta 2:1\n";

class LigaStandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_.Schreibe("rangliste.txt", kRangliste);
    ordner_.Schreibe("spielplan.txt", kSpielplan);
    ordner_.Schreibe("ergebnisse.txt", kErgebnisse);
  }
  SLauf Starte(const std::vector<std::string>& argumente, const std::string& eingabe = "") {
    return StarteProgramm(ordner_.Pfad(), argumente, eingabe);
  }
  // The plan with the results of `ergebnisse`, read as the program reads
  // them.
  void Laden(CSpielplan& plan, const std::string& ergebnisse) {
    ASSERT_EQ(PlanLesen(plan, kRangliste, kSpielplan), "");
    std::istringstream ein(ergebnisse);
    const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "ergebnisse.txt");
    ASSERT_TRUE(liste.meldungen.empty()) << liste.meldungen.front();
    ErgebnisseEintragen(plan, liste);
  }
  CTempVerzeichnis ordner_;
};

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::istringstream strom(text);
  for (std::string zeile; std::getline(strom, zeile);) zeilen.push_back(zeile);
  return zeilen;
}

std::vector<std::string> Reihe(const SLigaStand& stand) {
  std::vector<std::string> reihe;
  for (const SStandZeile& zeile : stand.zeilen) reihe.push_back(zeile.team);
  return reihe;
}

TEST_F(LigaStandTest, TabelleNachDenRegelnDerLigaOhneLos) {
  // The direct encounters decide Alpha and Beta once both are played; what
  // the rules cannot decide goes by the entered order, else by name. The
  // run's generator is not touched.
  struct SFall {
    const char* mehr;
    std::vector<std::string> reihe;
  };
  const std::vector<SFall> faelle = {
      {"", {"Beta", "Alpha", "Delta", "Köln"}},
      {"<reihenfolge Liga: Köln, Delta\n", {"Beta", "Alpha", "Köln", "Delta"}},
  };
  for (const SFall& fall : faelle) {
    CSpielplan plan;
    Laden(plan, std::string(kErgebnisse) + fall.mehr);
    Zufall().Saeen(11);
    const pcg32 vorher = Zufall().Generator();
    const SLigaStand stand = LigaStand(plan);
    EXPECT_TRUE(Zufall().Generator() == vorher);
    EXPECT_EQ(Reihe(stand), fall.reihe) << fall.mehr;
    EXPECT_EQ(stand.spiele, 3u);
    EXPECT_EQ(stand.liga, "Liga");
  }

  CSpielplan plan;
  Laden(plan, kErgebnisse);
  const SLigaStand stand = LigaStand(plan);
  ASSERT_EQ(stand.zeilen.size(), 4u);
  // Place, matches, wins, draws, losses, goals, conceded, points.
  const std::vector<std::vector<int>> zahlen = {{1, 2, 1, 0, 1, 2, 2, 3},
                                                {2, 2, 1, 0, 1, 2, 2, 3},
                                                {3, 1, 0, 1, 0, 0, 0, 1},
                                                {4, 1, 0, 1, 0, 0, 0, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    const SStandZeile& z = stand.zeilen[i];
    EXPECT_EQ((std::vector<int>{z.platz, z.spiele, z.siege, z.unentschieden, z.niederlagen, z.tore,
                                z.gegentore, z.punkte}),
              zahlen[i])
        << z.team;
  }
  // The plan itself still plays every fixture.
  EXPECT_EQ(plan.Gruppen().front().Partien().size(), 8u);

  // No table without a result, and none for a schedule that is no league.
  CSpielplan ohne;
  Laden(ohne, "");
  EXPECT_TRUE(LigaStand(ohne).zeilen.empty());
  CSpielplan turnier;
  ASSERT_EQ(PlanLesen(turnier, kRangliste,
                      "<spielplan\n<gruppen 1\n<gruppe A\nAlpha\nBeta\nKöln\nDelta\n"),
            "");
  EXPECT_TRUE(LigaStand(turnier).zeilen.empty());
}

TEST_F(LigaStandTest, TextUndCsvZeigenDieTabelleVorDerPrognose) {
  const SLauf text = Starte({"--prognose", "100", "--seed", "1"});
  ASSERT_EQ(text.status, 0) << text.fehler;
  const std::vector<std::string> zeilen = Zeilen(text.aus);
  ASSERT_GT(zeilen.size(), 8u);
  // Names padded by their width on the screen: "Köln" takes four columns.
  const std::vector<std::string> erwartet = {
      "Tabelle nach den bekannten Ergebnissen (3 Spiele)",
      "",
      "Pl.  Mannschaft  Sp.   S   U   N     Tore  Diff.  Pkt.",
      "  1  Beta          2   1   0   1      2:2      0     3",
      "  2  Alpha         2   1   0   1      2:2      0     3",
      "  3  Delta         1   0   1   0      0:0      0     1",
      "  4  Köln          1   0   1   0      0:0      0     1",
      "",
  };
  EXPECT_EQ(std::vector<std::string>(zeilen.begin(), zeilen.begin() + 8), erwartet);
  EXPECT_EQ(zeilen[8].rfind("Prognose aus 100 simulierten Spielzeiten", 0), 0u) << zeilen[8];

  // The CSV is as before unless asked for the table; then it follows as a
  // block of its own after an empty line.
  const SLauf csv = Starte({"--prognose", "100", "--seed", "1", "--csv"});
  const SLauf mitStand = Starte({"--prognose", "100", "--seed", "1", "--csv", "--stand"});
  ASSERT_EQ(csv.status, 0) << csv.fehler;
  ASSERT_EQ(mitStand.status, 0) << mitStand.fehler;
  EXPECT_EQ(csv.aus.find("Platz,Mannschaft"), std::string::npos);
  EXPECT_EQ(mitStand.aus,
            csv.aus +
                "\nPlatz,Mannschaft,Spiele,Siege,Unentschieden,Niederlagen,Tore,Gegentore,"
                "Tordifferenz,Punkte\n1,Beta,2,1,0,1,2,2,0,3\n2,Alpha,2,1,0,1,2,2,0,3\n"
                "3,Delta,1,0,1,0,0,0,0,1\n4,Köln,1,0,1,0,0,0,0,1\n");
  // The forecast itself is the same with and without the table.
  const SLauf ohneTabelle =
      Starte({"--prognose", "100", "--seed", "1", "--ergebnisse", "/dev/null"});
  EXPECT_EQ(ohneTabelle.aus.find("Tabelle nach"), std::string::npos);

  // --stand asks for a CSV block of the forecast.
  for (const std::vector<std::string>& falsch :
       {std::vector<std::string>{"--prognose", "10", "--stand"},
        std::vector<std::string>{"--spiele", "--csv", "--stand"}}) {
    const SLauf lauf = Starte(falsch);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_NE(lauf.fehler.find("--stand gilt nur zusammen mit --prognose und --csv."),
              std::string::npos)
        << lauf.fehler;
  }
}

TEST_F(LigaStandTest, OffeneSpieleNachSpieltagen) {
  const SLauf spiele = Starte({"--spiele"});
  ASSERT_EQ(spiele.status, 0) << spiele.fehler;
  const std::vector<std::string> zeilen = Zeilen(spiele.aus);
  // After the three lines of the heading and an empty one: the matchdays
  // in their order, each under its heading with the column heads, the
  // matches of a matchday in the order of the file.
  std::vector<std::string> ohneZahlen;
  for (std::size_t i = 4; i < zeilen.size(); ++i) {
    ohneZahlen.push_back(zeilen[i].substr(0, zeilen[i].find("  ")));
  }
  EXPECT_EQ(ohneZahlen,
            (std::vector<std::string>{"2. Spieltag", "Spiel", "Liga", "", "3. Spieltag", "Spiel",
                                      "Liga", "Liga", "", "4. Spieltag", "Spiel", "Liga", "Liga"}));
  std::vector<std::string> paare;
  for (const std::string& z : zeilen) {
    if (z.rfind("Liga  ", 0) == 0) paare.push_back(z.substr(7, z.find("  ", 7) - 7));
  }
  EXPECT_EQ(paare, (std::vector<std::string>{"Delta - Köln", "Alpha - Köln", "Delta - Beta",
                                             "Köln - Alpha", "Beta - Delta"}));
  // Every line of a table as wide on the screen as its column heads.
  for (std::size_t i = 4; i < zeilen.size(); ++i) {
    if (zeilen[i].rfind("Liga  ", 0) == 0 || zeilen[i].rfind("Spiel  ", 0) == 0) {
      EXPECT_EQ(Breite(zeilen[i]), Breite(zeilen[5])) << zeilen[i];
    }
  }

  // The CSV has one more column, the matchday; so has --tipps.
  const SLauf csv = Starte({"--spiele", "--csv"});
  ASSERT_EQ(csv.status, 0) << csv.fehler;
  const std::vector<std::string> reihen = Zeilen(csv.aus);
  ASSERT_EQ(reihen.size(), 6u);
  EXPECT_EQ(reihen[0],
            "Spiel,Mannschaft1,Mannschaft2,Sieg1,Unentschieden,Sieg2,Tore1,Tore2,Weiter1,Weiter2,"
            "Spieltag");
  const std::vector<std::string> tage = {",2", ",3", ",3", ",4", ",4"};
  for (std::size_t i = 1; i < reihen.size(); ++i) {
    EXPECT_TRUE(reihen[i].ends_with(",," + tage[i - 1])) << reihen[i];
  }
  const SLauf tipps = Starte({"--tipps", "--csv"});
  ASSERT_EQ(tipps.status, 0) << tipps.fehler;
  const std::vector<std::string> tippReihen = Zeilen(tipps.aus);
  ASSERT_EQ(tippReihen.size(), 6u);
  EXPECT_TRUE(tippReihen[0].ends_with(",Tendenz,Spieltag"));
  EXPECT_EQ(tippReihen[1].rfind("Liga,Delta,Köln,", 0), 0u);
  EXPECT_TRUE(tippReihen[5].ends_with(",4"));
  const SLauf tippText = Starte({"--tipps"});
  EXPECT_NE(tippText.aus.find("\n2. Spieltag\nSpiel "), std::string::npos) << tippText.aus;
  EXPECT_NE(tippText.aus.find("\n\n4. Spieltag\nSpiel "), std::string::npos) << tippText.aus;

  // A group with matchdays in a schedule with more than the one league keeps
  // its order and its columns.
  ordner_.Schreibe("spielplan.txt", std::string(kSpielplan) + "<gruppe Pokal\nAlpha\nBeta\nKöln\n");
  const SLauf turnier = Starte({"--spiele", "--csv"});
  ASSERT_EQ(turnier.status, 0) << turnier.fehler;
  EXPECT_EQ(Zeilen(turnier.aus)[0],
            "Spiel,Mannschaft1,Mannschaft2,Sieg1,Unentschieden,Sieg2,Tore1,Tore2,Weiter1,Weiter2");
  EXPECT_EQ(Zeilen(turnier.aus)[1].rfind("Liga,Alpha,Köln,", 0), 0u) << turnier.aus;
}

TEST_F(LigaStandTest, SeiteZeigtTabelleSpieltageUndDatum) {
  const SLauf lauf = Starte({"--prognose", "200", "--seed", "2", "--html", "seite.html"});
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string seite = LiesDatei(ordner_.Pfad() / "seite.html");
  // The day of the latest result, not the last in the file.
  EXPECT_NE(seite.find("<span>Stand 10.05.2026</span>"), std::string::npos);
  // The table of the day first, then the forecast.
  const std::size_t stand = seite.find("<table id=\"stand\">");
  ASSERT_NE(stand, std::string::npos);
  EXPECT_LT(stand, seite.find("<table id=\"liga\">"));
  std::vector<std::string> reihe;
  const std::size_t ende = seite.find("</table>", stand);
  for (std::size_t s = seite.find("<th scope=\"row\">", stand); s < ende;
       s = seite.find("<th scope=\"row\">", s + 1)) {
    const std::size_t von = s + 16;
    reihe.push_back(seite.substr(von, seite.find('<', von) - von));
  }
  EXPECT_EQ(reihe, (std::vector<std::string>{"Beta", "Alpha", "Delta", "Köln"}));
  // The next matchday open, the others behind a closed section.
  const std::size_t zwei = seite.find("<h3>2. Spieltag</h3>");
  const std::size_t details = seite.find("<details id=\"weitere-spieltage\">");
  ASSERT_NE(zwei, std::string::npos);
  ASSERT_NE(details, std::string::npos);
  EXPECT_LT(zwei, details);
  EXPECT_LT(details, seite.find("<h3>3. Spieltag</h3>"));
  EXPECT_LT(seite.find("<h3>4. Spieltag</h3>"), seite.find("</details>"));
  EXPECT_EQ(seite.find("<script"), std::string::npos);

  // Without a day in the results: the day the page was written, called so.
  ordner_.Schreibe("ergebnisse.txt", "Liga: Beta - Alpha 1:0\n");
  const SLauf ohne =
      StarteProgramm(ordner_.Pfad(), {"--prognose", "20", "--html", "seite.html"}, "");
  ASSERT_EQ(ohne.status, 0) << ohne.fehler;
  const std::string ohneDatum = LiesDatei(ordner_.Pfad() / "seite.html");
  EXPECT_NE(ohneDatum.find("<span>Seite vom "), std::string::npos);
  EXPECT_EQ(ohneDatum.find("<span>Stand "), std::string::npos);
}

TEST(Datum, TagDesKalenders) {
  struct SFall {
    const char* text;
    std::int32_t tag;  // 0: not a day
  };
  const std::vector<SFall> faelle = {
      {"09.05.2026", 20260509},
      {"9.5.2026", 20260509},
      {"29.02.2024", 20240229},
      {"31.12.1999", 19991231},
      {"29.02.2026", 0},
      {"29.02.1900", 0},
      {"29.02.2000", 20000229},
      {"31.04.2026", 0},
      {"00.05.2026", 0},
      {"09.13.2026", 0},
      {"09.05.26", 0},
      {"09.05.2026x", 0},
      {"", 0},
      {"09-05-2026", 0},
      {"009.05.2026", 0},
  };
  for (const SFall& fall : faelle) {
    std::int32_t tag = 0;
    EXPECT_EQ(DatumLesen(fall.text, tag), fall.tag != 0) << fall.text;
    if (fall.tag != 0) {
      EXPECT_EQ(tag, fall.tag) << fall.text;
    }
  }
  EXPECT_EQ(DatumText(20260509), "09.05.2026");
}

TEST_F(LigaStandTest, DatumszeileDieNichtLesbarIst) {
  // Reported with its line; the results after it have no day, those before
  // keep theirs.
  CSpielplan plan;
  ASSERT_EQ(PlanLesen(plan, kRangliste, kSpielplan), "");
  std::istringstream ein(
      "<datum 03.05.2026\nLiga: Beta - Alpha 1:0\n<datum 31.04.2026\nLiga: Köln - Delta 0:0\n");
  const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "ergebnisse.txt");
  ASSERT_EQ(liste.meldungen.size(), 1u);
  EXPECT_EQ(liste.meldungen[0],
            "ergebnisse.txt:3: Das Datum '31.04.2026' ist nicht lesbar (erwartet z.B. "
            "'<datum 09.05.2026'); die folgenden Ergebnisse haben kein Datum.");
  ASSERT_EQ(liste.ergebnisse.size(), 2u);
  EXPECT_EQ(liste.ergebnisse[0].datum, 20260503);
  EXPECT_EQ(liste.ergebnisse[1].datum, 0);
  ErgebnisseEintragen(plan, liste);
  EXPECT_EQ(plan.LetztesDatum(), 20260503);
}

TEST_F(LigaStandTest, DialogUndBewertungSprechenVonDerSaison) {
  // The menu, the printed season and the scored forecast table of a league
  // name no World Cup, no group phase and no tournaments.
  const SLauf dialog = Starte({"--seed", "4"}, "N\nE\nJ\nS\nE\n");
  ASSERT_EQ(dialog.status, 0) << dialog.fehler;
  EXPECT_NE(dialog.aus.find("Fuer welche Liga willst du die Wahrscheinlichkeiten wissen?\n"
                            "Gib einfach ihren Namen ein!"),
            std::string::npos);
  EXPECT_NE(dialog.aus.find("um die Saison einmal zu simulieren."), std::string::npos);
  EXPECT_NE(dialog.aus.find("\nEinmalige Simulation der Saison\n" + std::string(31, '~') + "\n"),
            std::string::npos);
  EXPECT_EQ(dialog.aus.find("WM"), std::string::npos);
  EXPECT_EQ(dialog.aus.find("Gruppenphase"), std::string::npos);
  EXPECT_EQ(dialog.aus.find("Turnier"), std::string::npos);

  const SLauf bewertung = Starte({"--bewerten", "50", "--seed", "4"});
  ASSERT_EQ(bewertung.status, 0) << bewertung.fehler;
  EXPECT_NE(bewertung.aus.find("(50 simulierte Spielzeiten, Startwert 4, 4 Mannschaften)"),
            std::string::npos)
      << bewertung.aus;
  EXPECT_EQ(bewertung.aus.find("Turnier"), std::string::npos);
}

TEST(LigaStandBeispiel, Bundesliga2025NachDem31Spieltag) {
  // The example's table after matchday 31 is the real one: the places,
  // goals and points in tests/daten/wirklich/bundesliga2025.txt, worked out
  // from the collected results by the league's rules.
  CSpielplan plan;
  const std::filesystem::path ordner = std::filesystem::path(WM_BEISPIELE) / "bundesliga2025";
  ASSERT_EQ(OrdnerLesen(plan, ordner), "");
  std::istringstream ein(LiesDatei(ordner / "ergebnisse" / "spieltag31.txt"));
  const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "spieltag31.txt");
  ASSERT_TRUE(liste.meldungen.empty());
  ErgebnisseEintragen(plan, liste);
  const SLigaStand stand = LigaStand(plan);
  std::istringstream wirklich(
      LiesDatei(std::filesystem::path(WM_TESTDATEN) / "wirklich" / "bundesliga2025.txt"));
  std::size_t n = 0;
  for (std::string zeile; std::getline(wirklich, zeile);) {
    if (zeile.empty() || zeile[0] == '#') continue;
    ASSERT_LT(n, stand.zeilen.size());
    const SStandZeile& z = stand.zeilen[n++];
    std::ostringstream so;
    so << "platz " << z.platz << ": " << z.team << ", " << z.spiele << ", " << z.tore << ", "
       << z.gegentore << ", " << z.punkte;
    EXPECT_EQ(so.str(), zeile);
  }
  EXPECT_EQ(n, 18u);
}

}  // namespace
