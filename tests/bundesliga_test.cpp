// The Bundesliga examples with the real program: the complete season
// 2024/25 ends as it really did, in every run, and the season 2025/26 after
// its 31st matchday is forecast within what its last three matchdays can
// still change. What really happened is in tests/daten/wirklich, worked out
// from the collected facts by scripts/beispiel-bundesliga.py independently
// of the program.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "lesen/ergebnisse.h"
#include "prognose/analyse.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

constexpr int kVereine = 18;

struct SVerein {
  int platz = 0;
  int spiele = 0;
  int tore = 0;
  int gegentore = 0;
  int punkte = 0;
};

// "platz N: Verein, Spiele, Tore, Gegentore, Punkte", by club.
std::map<std::string, SVerein> LiesTabelle(const std::string& name) {
  std::map<std::string, SVerein> tabelle;
  std::istringstream zeilen(LiesDatei(std::string(WM_TESTDATEN) + "/wirklich/" + name + ".txt"));
  for (std::string zeile; std::getline(zeilen, zeile);) {
    if (zeile.empty() || zeile[0] == '#') continue;
    const std::size_t doppelpunkt = zeile.find(": ");
    std::vector<std::string> felder;
    std::istringstream rest(zeile.substr(doppelpunkt + 2));
    for (std::string feld; std::getline(rest, feld, ',');) {
      felder.push_back(feld.substr(feld[0] == ' ' ? 1 : 0));
    }
    SVerein v;
    v.platz = std::stoi(zeile.substr(6, doppelpunkt - 6));
    v.spiele = std::stoi(felder.at(1));
    v.tore = std::stoi(felder.at(2));
    v.gegentore = std::stoi(felder.at(3));
    v.punkte = std::stoi(felder.at(4));
    tabelle[felder.at(0)] = v;
  }
  return tabelle;
}

std::string Beispiel(const char* name) {
  return std::string(WM_BEISPIELE) + "/" + name;
}

// The forecast table as CSV: the header's names, then per club its values.
struct SCsv {
  std::vector<std::string> spalten;
  std::map<std::string, std::map<std::string, double>> werte;
  std::vector<std::string> reihe;  // the clubs in the order of the rows
};

SCsv LiesCsv(const std::string& text) {
  SCsv csv;
  std::istringstream zeilen(text);
  std::string zeile;
  std::getline(zeilen, zeile);
  std::istringstream kopf(zeile);
  for (std::string name; std::getline(kopf, name, ',');) csv.spalten.push_back(name);
  while (std::getline(zeilen, zeile)) {
    std::istringstream felder(zeile);
    std::string verein;
    std::getline(felder, verein, ',');
    csv.reihe.push_back(verein);
    std::string feld;
    for (std::size_t i = 1; i < csv.spalten.size() && std::getline(felder, feld, ','); ++i) {
      csv.werte[verein][csv.spalten[i]] = std::stod(feld);
    }
  }
  return csv;
}

// The league's columns with the places each counts.
const std::map<std::string, int> kPlatzSpalten = {
    {"Meister", 1}, {"Platz 1-4", 4}, {"Platz 16", 1}, {"Platz 17-18", 2}};

SLauf Prognose(const char* beispiel, const char* ergebnisse, const char* laeufe, const char* seed) {
  return StarteProgramm(
      Beispiel(beispiel),
      {"--prognose", laeufe, "--seed", seed, "--threads", "2", "--csv", "--ergebnisse", ergebnisse},
      "");
}

// The plan of an example with one of its results files, as the program
// reads them.
struct SLiga {
  CSpielplan plan;
  std::string planMeldungen;
  SErgebnisListe ergebnisse;

  SLiga(const char* beispiel, const char* datei) {
    planMeldungen = OrdnerLesen(plan, Beispiel(beispiel));
    CAusgabeFang fang;
    std::istringstream text(LiesDatei(Beispiel(beispiel) + "/ergebnisse/" + datei));
    ergebnisse = ErgebnisseLesen(plan, text, datei);
    ErgebnisseEintragen(plan, ergebnisse);
  }
};

TEST(Bundesliga2024, MitAllenErgebnissenJederPlatzSicherUndDieWirklicheAbschlusstabelle) {
  const std::map<std::string, SVerein> wirklich = LiesTabelle("bundesliga2024");
  ASSERT_EQ(wirklich.size(), static_cast<std::size_t>(kVereine));
  // What the published table says, before the file is trusted.
  EXPECT_EQ(wirklich.at("Bayern").platz, 1);
  EXPECT_EQ(wirklich.at("Bayern").punkte, 82);
  EXPECT_EQ(wirklich.at("Leverkusen").punkte, 69);
  EXPECT_EQ(wirklich.at("Frankfurt").punkte, 60);
  EXPECT_EQ(wirklich.at("Kiel").platz, 17);
  EXPECT_EQ(wirklich.at("Bochum").platz, 18);

  // Every place of the league, asked as the dialogue asks it.
  {
    SLiga liga("bundesliga2024", "komplett.txt");
    EXPECT_EQ(liga.planMeldungen, "");
    EXPECT_EQ(liga.ergebnisse.meldungen, std::vector<std::string>{});
    EXPECT_EQ(liga.ergebnisse.ergebnisse.size(), 306u);
    Zufall().Saeen(3);
    CMeldungenText meldungen;
    for (const auto& [verein, v] : wirklich) {
      SCOPED_TRACE(verein);
      const std::vector<STeam> teams =
          PlatzAnalyse(liga.plan, "Bundesliga", v.platz, 100, nullptr, meldungen.Meldungen());
      ASSERT_EQ(teams.size(), 1u);
      EXPECT_EQ(teams[0].name, verein);
      EXPECT_EQ(teams[0].zaehler, 100);
    }
  }

  // The forecast table: every club certain of its place, its real points.
  const SLauf lauf = Prognose("bundesliga2024", "ergebnisse/komplett.txt", "300", "1");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.fehler, "");
  const SCsv csv = LiesCsv(lauf.aus);
  ASSERT_EQ(csv.reihe.size(), static_cast<std::size_t>(kVereine)) << lauf.aus;
  for (const auto& [spalte, plaetze] : kPlatzSpalten) {
    EXPECT_NE(std::find(csv.spalten.begin(), csv.spalten.end(), spalte), csv.spalten.end())
        << spalte;
  }
  for (std::size_t zeile = 0; zeile < csv.reihe.size(); ++zeile) {
    const std::string& verein = csv.reihe[zeile];
    SCOPED_TRACE(verein);
    ASSERT_EQ(wirklich.count(verein), 1u);
    const SVerein& v = wirklich.at(verein);
    const std::map<std::string, double>& werte = csv.werte.at(verein);
    EXPECT_EQ(static_cast<int>(zeile) + 1, v.platz);  // rows by mean place
    EXPECT_EQ(werte.at("Punkte"), v.punkte);
    EXPECT_EQ(werte.at("Platz"), v.platz);
    EXPECT_EQ(werte.at("Meister"), v.platz == 1 ? 1 : 0);
    EXPECT_EQ(werte.at("Platz 1-4"), v.platz <= 4 ? 1 : 0);
    EXPECT_EQ(werte.at("Platz 16"), v.platz == 16 ? 1 : 0);
    EXPECT_EQ(werte.at("Platz 17-18"), v.platz >= 17 ? 1 : 0);
  }
}

TEST(Bundesliga2025, NachDem31SpieltagBleibtOffenNurWasDreiSpieltageAendernKoennen) {
  const std::map<std::string, SVerein> stand = LiesTabelle("bundesliga2025");
  ASSERT_EQ(stand.size(), static_cast<std::size_t>(kVereine));
  // Bayern 15 points clear of the second with three matchdays, nine points,
  // to play.
  EXPECT_EQ(stand.at("Bayern").platz, 1);
  for (const auto& [verein, v] : stand) {
    if (verein != "Bayern") {
      EXPECT_GE(stand.at("Bayern").punkte - v.punkte, 15) << verein;
    }
  }

  // Every place is taken in every run, by one club each.
  {
    SLiga liga("bundesliga2025", "spieltag31.txt");
    EXPECT_EQ(liga.planMeldungen, "");
    EXPECT_EQ(liga.ergebnisse.meldungen, std::vector<std::string>{});
    EXPECT_EQ(liga.ergebnisse.ergebnisse.size(), 279u);
    Zufall().Saeen(4);
    CMeldungenText meldungen;
    for (int platz = 1; platz <= kVereine; ++platz) {
      int summe = 0;
      for (const STeam& team :
           PlatzAnalyse(liga.plan, "Bundesliga", platz, 200, nullptr, meldungen.Meldungen())) {
        EXPECT_EQ(stand.count(team.name), 1u) << team.name;
        summe += team.zaehler;
      }
      EXPECT_EQ(summe, 200) << platz;
    }
    // The first place is Bayern's in every run.
    const std::vector<STeam> meister =
        PlatzAnalyse(liga.plan, "Bundesliga", 1, 200, nullptr, meldungen.Meldungen());
    ASSERT_EQ(meister.size(), 1u);
    EXPECT_EQ(meister[0].name, "Bayern");
  }

  const SLauf lauf = Prognose("bundesliga2025", "ergebnisse/spieltag31.txt", "5000", "2025");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.fehler, "");
  const SCsv csv = LiesCsv(lauf.aus);
  ASSERT_EQ(csv.reihe.size(), static_cast<std::size_t>(kVereine)) << lauf.aus;
  EXPECT_EQ(std::set<std::string>(csv.reihe.begin(), csv.reihe.end()).size(), csv.reihe.size());

  // Each column of places adds up to its number of places; a share is one
  // of the 5000 runs counted.
  for (const auto& [spalte, plaetze] : kPlatzSpalten) {
    double summe = 0;
    for (const auto& [verein, werte] : csv.werte) summe += werte.at(spalte);
    EXPECT_NEAR(summe, plaetze, 1e-9) << spalte;
  }
  double platzSumme = 0;
  for (const auto& [verein, werte] : csv.werte) {
    SCOPED_TRACE(verein);
    ASSERT_EQ(stand.count(verein), 1u);
    const SVerein& v = stand.at(verein);
    const int offen = 34 - v.spiele;
    EXPECT_EQ(offen, 3);
    EXPECT_GE(werte.at("Punkte"), v.punkte);
    EXPECT_LE(werte.at("Punkte"), v.punkte + 3 * offen);
    EXPECT_GE(werte.at("Platz"), 1);
    EXPECT_LE(werte.at("Platz"), kVereine);
    EXPECT_EQ(werte.at("Meister"), verein == "Bayern" ? 1 : 0);
    if (verein == "Bayern") {
      EXPECT_EQ(werte.at("Platz"), 1);
    }
    platzSumme += werte.at("Platz");
  }
  // The mean places are those of the places 1 to 18 once each.
  EXPECT_NEAR(platzSumme, kVereine * (kVereine + 1) / 2.0, 1e-9);
}

// --bewerten on a small league of three clubs of equal points, through the
// program: when the home side won every match, the scan ends at the top of
// both ranges; when home and away wins balance (and the rest are draws), no
// home advantage is best, and with no difference left the smallest scale.
TEST(LigaBewerten, HeimvorteilAusDenErgebnissen) {
  struct SFall {
    const char* name;
    const char* ergebnisse;
    const char* beste;
  };
  const SFall faelle[] = {
      {"immer Heimsieg",
       "L: A - B 1:0\nL: B - A 2:1\nL: A - C 3:0\nL: C - A 1:0\nL: B - C 2:0\nL: C - B 1:0\n",
       "\n150 Prozent, Heimvorteil 150 Punkte mit Brier "},
      {"ausgeglichen",
       "L: A - B 2:0\nL: B - A 0:2\nL: A - C 1:1\nL: C - A 1:1\nL: B - C 0:0\nL: C - B 0:0\n",
       "\n10 Prozent, Heimvorteil 0 Punkte mit Brier "},
  };
  for (const SFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    CTempVerzeichnis ordner;
    ordner.Schreibe("rangliste.txt", "1 A 700\n2 B 700\n3 C 700\n");
    ordner.Schreibe("spielplan.txt", "<spielplan\n<gruppen 1\n<liga L\nA\nB\nC\n");
    ordner.Schreibe("ergebnisse.txt", fall.ergebnisse);
    const SLauf lauf = StarteProgramm(ordner.Pfad(), {"--bewerten", "100", "--seed", "1"}, "");
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_NE(lauf.aus.find("Bewertung der Prognosen: 6 Ergebnisse"), std::string::npos)
        << lauf.aus;
    EXPECT_NE(lauf.aus.find("\nBeste Skala und bester Heimvorteil fuer diese Ergebnisse"),
              std::string::npos)
        << lauf.aus;
    EXPECT_NE(lauf.aus.find(fall.beste), std::string::npos) << lauf.aus;
    EXPECT_NE(lauf.aus.find("\nOhne Heimvorteil: 10 Prozent mit Brier "), std::string::npos)
        << lauf.aus;
  }
}

}  // namespace
