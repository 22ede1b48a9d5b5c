// The Champions League 2024/25 with the real program: with all 144 results
// of the league phase every club is certain of its place, and the table is
// the real one, down to the places that the later criteria of the UEFA
// order decide (Real Madrid before Bayern on away wins); with every result
// of the season, the draws and both legs of every tie, the real champion
// wins every run. What really happened is in
// tests/daten/wirklich/cl2024.txt, taken from the collected facts by
// scripts/beispiel-cl.py independently of the program.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "lesen/ergebnisse.h"
#include "prognose/analyse.h"
#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

constexpr int kVereine = 36;

struct SVerein {
  int platz = 0;
  int tore = 0;
  int gegentore = 0;
  int punkte = 0;
};

// "platz N: Verein, Spiele, Tore, Gegentore, Punkte", by club.
std::map<std::string, SVerein> LiesTabelle() {
  std::map<std::string, SVerein> tabelle;
  std::istringstream zeilen(LiesDatei(std::string(WM_TESTDATEN) + "/wirklich/cl2024.txt"));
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
    v.tore = std::stoi(felder.at(2));
    v.gegentore = std::stoi(felder.at(3));
    v.punkte = std::stoi(felder.at(4));
    tabelle[felder.at(0)] = v;
  }
  return tabelle;
}

std::string Beispiel() {
  return std::string(WM_BEISPIELE) + "/cl2024";
}

}  // namespace

TEST(Cl2024Ligaphase, MitAllenErgebnissenJederPlatzSicherUndDieWirklicheTabelle) {
  const std::map<std::string, SVerein> wirklich = LiesTabelle();
  ASSERT_EQ(wirklich.size(), static_cast<std::size_t>(kVereine));
  // What the published table says, before the file is trusted.
  EXPECT_EQ(wirklich.at("Liverpool").platz, 1);
  EXPECT_EQ(wirklich.at("Liverpool").punkte, 21);
  EXPECT_EQ(wirklich.at("Real Madrid").platz, 11);
  EXPECT_EQ(wirklich.at("Bayern").platz, 12);
  EXPECT_EQ(wirklich.at("Real Madrid").punkte, wirklich.at("Bayern").punkte);

  CSpielplan plan;
  EXPECT_EQ(OrdnerLesen(plan, Beispiel()), "");
  // The league phase, twelve drawn pairs, 8 + 8 + 4 + 2 two-legged ties and
  // the final.
  ASSERT_EQ(plan.Gruppen().size(), 1u + 12u + 22u + 1u);
  ASSERT_TRUE(plan.Gruppen().front().IstLiga());
  EXPECT_EQ(plan.Gruppen().front().Regeln().name, "cl2024");
  SErgebnisListe ergebnisse;
  {
    CAusgabeFang fang;
    std::istringstream text(LiesDatei(Beispiel() + "/ergebnisse/ligaphase.txt"));
    ergebnisse = ErgebnisseLesen(plan, text, "ligaphase.txt");
    ErgebnisseEintragen(plan, ergebnisse);
  }
  EXPECT_EQ(ergebnisse.meldungen, std::vector<std::string>{});
  EXPECT_EQ(ergebnisse.ergebnisse.size(), 144u);

  // Every place, asked as the dialogue asks it: one club in all 100 runs.
  Zufall().Saeen(5);
  CMeldungenText meldungen;
  for (const auto& [verein, v] : wirklich) {
    SCOPED_TRACE(verein);
    const std::vector<STeam> teams =
        PlatzAnalyse(plan, "Ligaphase", v.platz, 100, nullptr, meldungen.Meldungen());
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0].name, verein);
    EXPECT_EQ(teams[0].zaehler, 100);
  }

  // The table itself, ranked once and printed: every club in its place,
  // and the printout names the away wins that part Real Madrid and Bayern.
  CGruppe& liga = plan.Gruppen().front();
  liga.ErstelleSpielplan();
  CAusgabeFang fang;
  liga.Simulieren(&std::cout);
  for (const auto& [verein, v] : wirklich) {
    EXPECT_EQ(liga.GetLink(v.platz).GetTeam()->name, verein);
  }
  EXPECT_NE(fang.Aus().find("Rangliste nach Auswaertssiege gesamt:"), std::string::npos);
}

// The forecast table of the program, with every result: each club's mean
// place is its real place, and its points are its real points.
TEST(Cl2024Programm, PrognoseMitAllenErgebnissenIstDieWirklicheTabelle) {
  const std::map<std::string, SVerein> wirklich = LiesTabelle();
  const SLauf lauf = StarteProgramm(Beispiel(),
                                    {"--prognose", "50", "--seed", "1", "--threads", "2", "--csv",
                                     "--ergebnisse", "ergebnisse/ligaphase.txt"},
                                    "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.fehler, "");
  std::istringstream zeilen(lauf.aus);
  std::string zeile;
  std::getline(zeilen, zeile);
  std::vector<std::string> spalten;
  std::istringstream kopf(zeile);
  for (std::string name; std::getline(kopf, name, ',');) spalten.push_back(name);
  int reihe = 0;
  // The table, up to the empty line before the points that are enough.
  while (std::getline(zeilen, zeile) && !zeile.empty()) {
    ++reihe;
    std::istringstream felder(zeile);
    std::map<std::string, std::string> wert;
    for (std::size_t i = 0; i < spalten.size(); ++i) std::getline(felder, wert[spalten[i]], ',');
    const std::string verein = wert[spalten[0]];
    SCOPED_TRACE(verein);
    ASSERT_EQ(wirklich.count(verein), 1u);
    EXPECT_EQ(reihe, wirklich.at(verein).platz);
    EXPECT_EQ(std::stod(wert.at("Platz")), wirklich.at(verein).platz);
    EXPECT_EQ(std::stod(wert.at("Punkte")), wirklich.at(verein).punkte);
  }
  EXPECT_EQ(reihe, kVereine) << lauf.aus;
}

// With every result of the season (the draws entered as facts, both legs
// of every tie, the final) the real champion wins in every run: Paris SG,
// the 15th of the league phase, through the play-off, Liverpool, Aston
// Villa, Arsenal and Inter Mailand; the real finalist is second in every
// run; and each club that went out in a round reached exactly the rounds
// it really did.
TEST(Cl2024Programm, MitAllenErgebnissenGewinntDerWirklicheSieger) {
  const SLauf lauf = StarteProgramm(
      Beispiel(),
      {"--prognose", "200", "--seed", "7", "--csv", "--ergebnisse", "ergebnisse/komplett.txt"}, "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.fehler, "");
  std::istringstream zeilen(lauf.aus);
  std::string zeile;
  std::getline(zeilen, zeile);
  EXPECT_EQ(zeile,
            "Mannschaft,Platz 1-8,Platz 9-24,Ausgeschieden,Achtelfinale,Viertelfinale,"
            "Halbfinale,Finale,Titel,Punkte,Platz");
  // From the bracket as it was played (ko_2024-25.csv): the last round each
  // club reached, 0 for none (out in the league phase or in the play-off),
  // 1 round of 16, 2 quarter-final, 3 semi-final, 4 final, 5 champion.
  const std::map<std::string, int> bisRunde = {
      {"Paris SG", 5},      {"Inter Mailand", 4},   {"Arsenal", 3},    {"Barcelona", 3},
      {"Aston Villa", 2},   {"Real Madrid", 2},     {"Dortmund", 2},   {"Bayern", 2},
      {"Liverpool", 1},     {"Atletico Madrid", 1}, {"Leverkusen", 1}, {"Lille", 1},
      {"PSV Eindhoven", 1}, {"Brugge", 1},          {"Benfica", 1},    {"Feyenoord", 1}};
  int vereine = 0;
  while (std::getline(zeilen, zeile) && !zeile.empty()) {
    ++vereine;
    std::vector<std::string> feld;
    std::istringstream felder(zeile);
    for (std::string f; std::getline(felder, f, ',');) feld.push_back(f);
    ASSERT_EQ(feld.size(), 11u) << zeile;
    SCOPED_TRACE(feld[0]);
    const auto bis = bisRunde.find(feld[0]);
    const int runde = bis == bisRunde.end() ? 0 : bis->second;
    // Achtelfinale .. Titel are the fields 4 .. 8: 1 up to the last round
    // reached, 0 after it, in every run.
    for (int r = 1; r <= 5; ++r) {
      EXPECT_EQ(feld[3 + r], r <= runde ? "1" : "0") << "Runde " << r;
    }
  }
  EXPECT_EQ(vereine, kVereine);
}

// A criterion written wrong in the league phase's list: one line naming
// the file and the line, the documented ranking instead, and status 1 in a
// batch mode.
TEST(Cl2024Programm, FalschGeschriebenesKriteriumMitDateiUndZeile) {
  CTempVerzeichnis ordner;
  ordner.Schreibe("rangliste.txt", LiesDatei(Beispiel() + "/rangliste.txt"));
  std::string plan = LiesDatei(Beispiel() + "/spielplan.txt");
  const std::string regeln = "<regeln cl2024\n";
  ASSERT_NE(plan.find(regeln), std::string::npos);
  plan.replace(plan.find(regeln), regeln.size(), "<regeln eigene punkte gegner-punkt\n");
  ordner.Schreibe("spielplan.txt", plan);
  const SLauf lauf = StarteProgramm(ordner.Pfad(), {"--prognose", "10", "--seed", "1"}, "");
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.fehler,
            "spielplan.txt:3: Unbekanntes Kriterium 'gegner-punkt' in '<regeln eigene' (bekannt: "
            "punkte, direkt-punkte, direkt-tordifferenz, direkt-tore, direkt, direkt-erneut, "
            "tordifferenz, tore, siege, fairplay, strafpunkte, reihenfolge, rangliste, los, "
            "direkt-gesamt, direkt-auswaertstore, auswaertstore, auswaertssiege, gegner-punkte, "
            "gegner-tordifferenz, gegner-tore); die Liste wird nicht verwendet; es gelten weiter "
            "die Regeln 'standard'.\n");
}

// 2025/26 after the play-offs, with the real draw of the round of 16 entered
// as facts: the open matches are the sixteen legs of the real round of 16
// (ko_2025-26.csv), the play-off winner at home first, the club of the top
// eight at home in the second leg.
TEST(Cl2025Programm, NachDenPlayoffsDieWirklichenAchtelfinals) {
  const SLauf lauf = StarteProgramm(
      std::string(WM_BEISPIELE) + "/cl2025",
      {"--spiele", "--csv", "--seed", "1", "--ergebnisse", "ergebnisse/playoff.txt"}, "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.fehler, "");
  const std::vector<std::array<std::string, 3>> achtelfinale = {
      {"A1", "Paris SG", "Chelsea"},
      {"A2", "Galatasaray", "Liverpool"},
      {"A3", "Real Madrid", "Manchester City"},
      {"A4", "Atalanta", "Bayern"},
      {"A5", "Newcastle", "Barcelona"},
      {"A6", "Atletico Madrid", "Tottenham"},
      {"A7", "Bodoe/Glimt", "Sporting Lissabon"},
      {"A8", "Leverkusen", "Arsenal"}};
  std::vector<std::string> erwartet;
  for (const auto& [spiel, hin, rueck] : achtelfinale) {
    erwartet.push_back(spiel + "," + hin + "," + rueck + ",Hinspiel");
    erwartet.push_back(spiel + "," + rueck + "," + hin + ",Rueckspiel");
  }
  std::vector<std::string> gelistet;
  std::istringstream zeilen(lauf.aus);
  std::string zeile;
  std::getline(zeilen, zeile);
  ASSERT_EQ(zeile.rfind("Spiel,Mannschaft1,Mannschaft2,", 0), 0u) << zeile;
  while (std::getline(zeilen, zeile)) {
    std::vector<std::string> feld;
    std::istringstream felder(zeile);
    for (std::string f; std::getline(felder, f, ',');) feld.push_back(f);
    ASSERT_EQ(feld.size(), 11u) << zeile;
    gelistet.push_back(feld[0] + "," + feld[1] + "," + feld[2] + "," + feld[10]);
  }
  EXPECT_EQ(gelistet, erwartet);
}

// The dialogue of a league phase with its knockout rounds speaks of the
// season: its menu asks for a match or the league, and the printed run has
// no World Cup and no group phase, nor has the schedule shown. Asked for a
// place of the league, with every league-phase result, it names the real
// club of that place.
TEST(Cl2024Programm, DialogSprichtVonDerSaison) {
  const std::map<std::string, SVerein> wirklich = LiesTabelle();
  std::string achter;
  for (const auto& [verein, v] : wirklich) {
    if (v.platz == 8) achter = verein;
  }
  ASSERT_FALSE(achter.empty());
  const SLauf lauf =
      StarteProgramm(Beispiel(), {"--seed", "3", "--ergebnisse", "ergebnisse/ligaphase.txt"},
                     "N\nE\nJ\nS\nLigaphase\n8\n200\nE\n");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_NE(lauf.aus.find("Fuer welches Spiel oder welche Liga willst du die "
                          "Wahrscheinlichkeiten wissen?\n"
                          "Gib einfach die Spielnummer oder den Namen der Liga ein!\n"),
            std::string::npos)
      << lauf.aus;
  EXPECT_NE(lauf.aus.find("um die Saison einmal zu simulieren."), std::string::npos);
  EXPECT_NE(lauf.aus.find("\nEinmalige Simulation der Saison\n" + std::string(31, '~') + "\n"),
            std::string::npos);
  EXPECT_EQ(lauf.aus.find("WM"), std::string::npos);
  EXPECT_EQ(lauf.aus.find("Gruppenphase"), std::string::npos);
  // The schedule shown names the drawn pair of places 11 and 12 by their
  // numbers.
  EXPECT_NE(lauf.aus.find("\nLos L6: 11. Ligaphase / 12. Ligaphase\n"), std::string::npos);
  // The printed run still goes on to the knockout rounds.
  EXPECT_NE(lauf.aus.find("\nAchtelfinale:\n"), std::string::npos);
  EXPECT_NE(lauf.aus.find("    " + achter + ": 100 Prozent\n"), std::string::npos) << lauf.aus;
}
