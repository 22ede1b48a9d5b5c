#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogtexte.h"
#include "testhilfe.h"

namespace {

const std::string kBeispiel = std::string(WM_TESTDATEN) + "/beispiel";

// A directory holding the example ranking list and schedule.
class CBeispielVerzeichnis : public CTempVerzeichnis {
 public:
  CBeispielVerzeichnis() {
    Schreibe("rangliste.txt", LiesDatei(kBeispiel + "/rangliste.txt"));
    Schreibe("spielplan.txt", LiesDatei(kBeispiel + "/spielplan.txt"));
  }
};

TEST(Programm, WholeCourseWithBothListsShown) {
  CBeispielVerzeichnis verzeichnis;
  const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), {"--seed", "1"}, "J\nE\nJ\nE\n");
  const std::string erwartet =
      "Rangliste 'rangliste.txt' auslesen...\n"
      "Rangliste anzeigen? (J/N) "
      "Brasilien: 820 Pkt.\n"
      "Deutschland: 735 Pkt.\n"
      "Niederlande: 700 Pkt.\n"
      "Schweden: 650 Pkt.\n"
      "Ghana: 600 Pkt.\n"
      "Costa Rica: 590 Pkt.\n"
      "Trinidad und Tobago: 405 Pkt.\n"
      "Angola: 380 Pkt.\n" +
      kFaktorenKopf +
      "\n"
      "Spielplan 'spielplan.txt' auslesen...\n"
      "Spielplan anzeigen? (J/N) "
      "\n\n"
      "S P I E L P L A N:\n"
      "~~~~~~~~~~~~~~~~~~\n"
      "\n"
      "Gruppenphase 1:\n"
      "\n"
      "Gruppe A:\n"
      "~~~~~~~~\n"
      "Deutschland\n"
      "Costa Rica\n"
      "Schweden\n"
      "Angola\n"
      "\n"
      "Gruppe B:\n"
      "~~~~~~~~\n"
      "Brasilien\n"
      "Niederlande\n"
      "Ghana\n"
      "Trinidad und Tobago\n"
      "\n"
      "Halbfinale:\n"
      "~~~~~~~~~~~\n"
      "13: Erster A - Zweiter B\n"
      "14: Erster B - Zweiter A\n"
      "\n"
      "Spiel um Platz Drei:\n"
      "~~~~~~~~~~~~~~~~~~~~\n"
      "15: Zweiter 13 - Zweiter 14\n"
      "\n"
      "Finale:\n"
      "~~~~~~~\n"
      "16: Erster 13 - Erster 14\n" +
      kMenue;  // "E" at the menu: nothing more is written
  EXPECT_EQ(lauf.aus, erwartet);
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_EQ(lauf.status, 0);
}

TEST(Programm, AnswersOtherThanJMeanNo) {
  CBeispielVerzeichnis verzeichnis;
  const SLauf lauf =
      StarteProgramm(verzeichnis.Pfad(), {"--seed", "1"}, "ja 0 Brasilien 90 e y\ne\n");
  const std::string erwartet =
      "Rangliste 'rangliste.txt' auslesen...\n"
      "Rangliste anzeigen? (J/N) " +
      kFaktorenKopf +
      "Deutschland: 735 -> 771\n>>"
      "Brasilien: 820 -> 738\n>>"
      "\nSpielplan 'spielplan.txt' auslesen...\n"
      "Spielplan anzeigen? (J/N) " +
      kMenue;
  EXPECT_EQ(lauf.aus, erwartet);
  EXPECT_EQ(lauf.status, 0);
}

TEST(Programm, EndOfInputEndsTheRunWithStatusZero) {
  CBeispielVerzeichnis verzeichnis;
  for (const char* eingabe : {"", "J\n", "N\nE\n", "N\nE\nN\nA\n"}) {
    const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), {"--seed", "1"}, eingabe);
    EXPECT_EQ(lauf.status, 0) << eingabe;
    EXPECT_EQ(
        lauf.aus.rfind("Rangliste 'rangliste.txt' auslesen...\nRangliste anzeigen? (J/N) ", 0), 0u)
        << eingabe;
    EXPECT_EQ(lauf.fehler, "") << eingabe;
  }
}

TEST(Programm, MissingFilesAreReportedAndTheDialogueGoesOn) {
  CTempVerzeichnis leer;
  const SLauf lauf = StarteProgramm(leer.Pfad(), {"--seed", "1"}, "J E J E");
  EXPECT_EQ(lauf.status, 0);
  // Nothing was read: the ranking list and the schedule are empty.
  EXPECT_EQ(lauf.aus,
            "Rangliste 'rangliste.txt' auslesen...\n"
            "Rangliste anzeigen? (J/N) " +
                kFaktorenKopf +
                "\nSpielplan 'spielplan.txt' auslesen...\n"
                "Spielplan anzeigen? (J/N) "
                "\n\nS P I E L P L A N:\n~~~~~~~~~~~~~~~~~~\n\n" +
                kMenue);
  const std::string rangliste = "Rangliste konnte nicht geoeffnet werden";
  const std::string kopf = "Fehler in Spielplan-Datei!";
  EXPECT_EQ(lauf.fehler.rfind(rangliste, 0), 0u) << lauf.fehler;
  ASSERT_GT(lauf.fehler.size(), rangliste.size() + kopf.size());
  EXPECT_EQ(lauf.fehler.substr(lauf.fehler.size() - kopf.size()), kopf);
  EXPECT_EQ(lauf.fehler.find('\n'), std::string::npos);
}

TEST(Programm, SameSeedSameTournament) {
  CBeispielVerzeichnis verzeichnis;
  const std::string eingabe = "N E N S A 1 500 E";
  const SLauf erster = StarteProgramm(verzeichnis.Pfad(), {"--seed", "1"}, eingabe);
  const SLauf zweiter = StarteProgramm(verzeichnis.Pfad(), {"--seed=1"}, eingabe);
  EXPECT_EQ(erster.status, 0);
  EXPECT_NE(erster.aus.find("Einmalige Simulation der WM"), std::string::npos);
  EXPECT_NE(erster.aus.find(" Prozent\n"), std::string::npos);
  EXPECT_EQ(erster.aus, zweiter.aus);
}

TEST(Programm, HelpIsGermanTextOnStandardOutput) {
  CTempVerzeichnis leer;
  const SLauf lauf = StarteProgramm(leer.Pfad(), {"--help"}, "");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_NE(lauf.aus.find("Aufruf: wm-prognose"), std::string::npos) << lauf.aus;
  EXPECT_NE(lauf.aus.find("--seed"), std::string::npos);
  EXPECT_EQ(lauf.aus.find("Rangliste"), std::string::npos) << "no dialogue";
}

TEST(Programm, FaultyArgumentsEndWithStatusTwoAndOneLineOnStandardError) {
  CBeispielVerzeichnis verzeichnis;
  const std::vector<std::vector<std::string>> faelle = {
      {"--sed", "5"},    {"--seed", "abc"}, {"--seed", "4294967296"},
      {"--seed"},        {"--seed", "-1"},  {"--seed="},
      {"--seed", "12x"}, {"extra"},         {"--seed", "1", "--sed"}};
  for (const auto& argumente : faelle) {
    const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), argumente, "N E N E");
    std::string text;
    for (const std::string& a : argumente) text += a + " ";
    EXPECT_EQ(lauf.status, 2) << text;
    EXPECT_EQ(lauf.aus, "") << text;
    ASSERT_FALSE(lauf.fehler.empty()) << text;
    EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << text << ": " << lauf.fehler;
  }
}

TEST(Programm, SeedValuesAreAcceptedUpToTheLargest) {
  CBeispielVerzeichnis verzeichnis;
  for (const std::vector<std::string>& argumente : std::vector<std::vector<std::string>>{
           {"--seed=7"}, {"--seed", "0"}, {"--seed", "4294967295"}}) {
    const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), argumente, "N E N E");
    EXPECT_EQ(lauf.status, 0) << argumente[0];
    EXPECT_EQ(lauf.fehler, "") << argumente[0];
    EXPECT_EQ(lauf.aus.rfind("Rangliste 'rangliste.txt' auslesen...\n", 0), 0u) << argumente[0];
  }
}

TEST(Programm, ExampleTournamentLoadsCleanlyWithAllGroupsAndTies) {
  const std::filesystem::path wm2006 = std::filesystem::path(WM_BEISPIELE) / "wm2006";
  const SLauf lauf = StarteProgramm(wm2006, {"--seed", "1"}, "N E J E");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_EQ(lauf.aus.find("SYNTAX ERROR"), std::string::npos);
  for (char gruppe = 'A'; gruppe <= 'H'; ++gruppe) {
    const std::string kopf = std::string("\nGruppe ") + gruppe + ":\n~~~~~~~~\n";
    const auto pos = lauf.aus.find(kopf);
    ASSERT_NE(pos, std::string::npos) << gruppe;
    // Four team lines, then an empty line or a heading.
    std::size_t zeile = pos + kopf.size();
    for (int k = 0; k < 4; ++k) {
      const auto ende = lauf.aus.find('\n', zeile);
      ASSERT_NE(ende, std::string::npos);
      EXPECT_GT(ende, zeile) << "team line " << k + 1 << " of group " << gruppe;
      zeile = ende + 1;
    }
    EXPECT_EQ(lauf.aus[zeile], '\n') << gruppe;
  }
  // The knockout stages close the display, right before the menu.
  const std::string ko =
      "\nAchtelfinale:\n~~~~~~~~~~~~~\n"
      "49: Erster A - Zweiter B\n50: Erster C - Zweiter D\n"
      "51: Erster B - Zweiter A\n52: Erster D - Zweiter C\n"
      "53: Erster E - Zweiter F\n54: Erster G - Zweiter H\n"
      "55: Erster F - Zweiter E\n56: Erster H - Zweiter G\n"
      "\nViertelfinale:\n~~~~~~~~~~~~~~\n"
      "57: Erster 49 - Erster 50\n58: Erster 53 - Erster 54\n"
      "59: Erster 51 - Erster 52\n60: Erster 55 - Erster 56\n"
      "\nHalbfinale:\n~~~~~~~~~~~\n"
      "61: Erster 57 - Erster 58\n62: Erster 59 - Erster 60\n"
      "\nSpiel um Platz Drei:\n~~~~~~~~~~~~~~~~~~~~\n"
      "63: Zweiter 61 - Zweiter 62\n"
      "\nFinale:\n~~~~~~~\n"
      "64: Erster 61 - Erster 62\n" +
      kMenue;
  ASSERT_GE(lauf.aus.size(), ko.size());
  EXPECT_EQ(lauf.aus.substr(lauf.aus.size() - ko.size()), ko);
  const std::string phase = "\n\nGruppenphase 1:\n\nGruppe A:\n";
  EXPECT_NE(lauf.aus.find(phase), std::string::npos);
  EXPECT_EQ(lauf.aus.find("Gruppenphase"), lauf.aus.rfind("Gruppenphase"));
}

}  // namespace
