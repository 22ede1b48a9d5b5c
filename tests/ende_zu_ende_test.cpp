/*
 * Runs the program from outside: a test fills a temporary directory, passes StarteProgramm the
 * arguments and the text for standard input, and checks the output, error text and status returned
 * in SLauf. Answers are consumed in dialogue order: show the ranking list, factors until E, show
 * the schedule, menu choices until E. The tests fix three statuses: 0 for a finished dialogue,
 * even with missing files or input that ends early; 1 for unusable table input or unwritable
 * output; 2 for a bad command line. A fixed seed makes simulated output comparable between two
 * runs.
 */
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
  // Each instance gets its own copies, so a test may delete or replace a file without changing the
  // fixtures that the other tests read.
  CBeispielVerzeichnis() {
    Schreibe("rangliste.txt", LiesDatei(kBeispiel + "/rangliste.txt"));
    Schreibe("spielplan.txt", LiesDatei(kBeispiel + "/spielplan.txt"));
  }
};

TEST(Programm, GanzerAblaufMitBeidenAngezeigtenListen) {
  CBeispielVerzeichnis verzeichnis;
  // The four answers are: J shows the ranking list, E leaves the factor input, J shows the
  // schedule, E leaves the menu.
  const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), {"--seed", "1"}, "J\nE\nJ\nE\n");
  // The input is not echoed, so whatever follows a question continues on the line of the prompt.
  // The whole text is compared, which makes every blank and empty line part of the expectation.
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

// A word such as "ja" and a "y" both count as no, so neither list is printed, while a lower-case
// "e" still ends the factor input. Brasilien with 90 percent goes from 820 to 820 * 90 / 100 =
// 738. Deutschland is not named in the input, yet its line, 735 to 771, comes first.
TEST(Programm, AntwortenAusserJHeissenNein) {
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

TEST(Programm, EingabeendeBeendetDenLaufMitStatusNull) {
  CBeispielVerzeichnis verzeichnis;
  // The inputs break off at different places: before the first answer, after the first answer,
  // before the schedule question is answered, and after menu choice A, which the other tests
  // follow with two numbers.
  for (const char* eingabe : {"", "J\n", "N\nE\n", "N\nE\nN\nA\n"}) {
    const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), {"--seed", "1"}, eingabe);
    EXPECT_EQ(lauf.status, 0) << eingabe;
    // Searching backwards from position 0 can match at the very start alone, so this tests that
    // the output begins with the text. What follows depends on how far the input reached.
    EXPECT_EQ(
        lauf.aus.rfind("Rangliste 'rangliste.txt' auslesen...\nRangliste anzeigen? (J/N) ", 0), 0u)
        << eingabe;
    EXPECT_EQ(lauf.fehler, "") << eingabe;
  }
}

TEST(Programm, FehlendeDateienWerdenGemeldetUndDerDialogGehtWeiter) {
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
  // The error text must begin with the ranking list message and end with the schedule message.
  // What stands between them is left open, except that it may not contain a line break.
  EXPECT_EQ(lauf.fehler.rfind(rangliste, 0), 0u) << lauf.fehler;
  // This has to stop the test when it fails: with a text shorter than the ending, the subtraction
  // below would wrap around and substr would throw. Being strictly greater, it also demands at
  // least one character between the two messages.
  ASSERT_GT(lauf.fehler.size(), rangliste.size() + kopf.size());
  EXPECT_EQ(lauf.fehler.substr(lauf.fehler.size() - kopf.size()), kopf);
  EXPECT_EQ(lauf.fehler.find('\n'), std::string::npos);
}

// A folder in place of an input file cannot be read: in the dialogue it
// counts as a missing file, with one line naming the reason before the
// missing file's messages; the table ends with status 1.
TEST(Programm, OrdnerStattEingabedateiWirdWieFehlendeDateiGemeldet) {
  struct SFall {
    std::string datei;
    std::string grund;     // the dialogue's line
    std::string prognose;  // the table's only line
  };
  const std::vector<SFall> faelle = {
      {"rangliste.txt",
       "rangliste.txt: die Datei kann nicht gelesen werden (ist ein Verzeichnis).\n",
       "wm-prognose: Die Rangliste 'rangliste.txt' im aktuellen Verzeichnis kann nicht gelesen "
       "werden (ist ein Verzeichnis).\n"},
      {"spielplan.txt",
       "spielplan.txt: die Datei kann nicht gelesen werden (ist ein Verzeichnis).\n",
       "wm-prognose: Der Spielplan 'spielplan.txt' im aktuellen Verzeichnis kann nicht gelesen "
       "werden (ist ein Verzeichnis).\n"},
  };
  // After both lists are shown, menu choice A with 1 and 100 runs a simulation on whatever could
  // be read. Both runs use seed 1, so their outputs can be compared character by character.
  const std::string eingabe = "J E J A 1 100 E";
  for (const SFall& fall : faelle) {
    // Two directories differ in one entry: in the first a folder has the file's name, in the
    // second the name is absent. The second run supplies the expected text, so the missing-file
    // messages need not be repeated here.
    CBeispielVerzeichnis ordner;
    // The file must go first, because a folder cannot be created under a name that a file still
    // holds.
    std::filesystem::remove(ordner.Pfad() / fall.datei);
    std::filesystem::create_directory(ordner.Pfad() / fall.datei);
    CBeispielVerzeichnis fehlend;
    std::filesystem::remove(fehlend.Pfad() / fall.datei);

    const SLauf dialog = StarteProgramm(ordner.Pfad(), {"--seed", "1"}, eingabe);
    const SLauf ohne = StarteProgramm(fehlend.Pfad(), {"--seed", "1"}, eingabe);
    EXPECT_EQ(dialog.status, 0) << fall.datei;
    EXPECT_NE(dialog.aus.find(kMenue), std::string::npos) << fall.datei << ": the dialogue goes on";
    EXPECT_EQ(dialog.aus, ohne.aus) << fall.datei;
    // The reason line comes first and the missing file's messages follow unchanged. A reason
    // printed after them would fail here.
    EXPECT_EQ(dialog.fehler, fall.grund + ohne.fehler) << fall.datei;

    const SLauf tabelle = StarteProgramm(ordner.Pfad(), {"--prognose", "10"}, "");
    EXPECT_EQ(tabelle.status, 1) << fall.datei;
    EXPECT_EQ(tabelle.aus, "") << fall.datei;
    EXPECT_EQ(tabelle.fehler, fall.prognose) << fall.datei;
  }
}

// Standard output on a full device: one line on standard error, status 1.
// The table is asked for with the largest run count, hours of runs: it can
// only end at once when the output is found unwritable before the runs.
TEST(Programm, NichtSchreibbareAusgabeWirdMitStatusEinsGemeldet) {
  // /dev/full is a Linux device on which every write fails with "no space left"; on systems
  // without it the test is skipped, not failed.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  CBeispielVerzeichnis verzeichnis;
  const std::string meldung =
      "wm-prognose: Die Ausgabe konnte nicht geschrieben werden (kein Platz mehr auf dem "
      "Geraet).\n";
  // The dialogue, the table as text and as CSV, and the help all have to notice the failed write.
  // The run count 4294967295 is 2^32 - 1.
  const std::vector<std::vector<std::string>> faelle = {
      {"--seed", "1"},
      {"--prognose", "4294967295"},
      {"--prognose", "4294967295", "--csv"},
      {"--help"},
  };
  for (const std::vector<std::string>& argumente : faelle) {
    // The fourth argument sends standard output to the device, so the result is judged by status
    // and standard error alone. The answers matter to the dialogue case; the same input is simply
    // handed to the others too.
    const SLauf lauf =
        StarteProgramm(verzeichnis.Pfad(), argumente, "N E N A 1 100 S E", "/dev/full");
    EXPECT_EQ(lauf.status, 1) << argumente[0];
    EXPECT_EQ(OhneStartwert(lauf.fehler), meldung) << argumente[0];
  }
}

// The dialogue's fixed texts "Rangliste konnte nicht geoeffnet werden" and
// "Fehler in Spielplan-Datei!" end without a line break; a message of the
// program's own after them starts on a new line, and one own message after
// another adds no empty line.
TEST(Programm, EigeneMeldungenBeginnenAufEigenerZeile) {
  struct SFall {
    const char* wie;
    // If false, rangliste.txt is not created, which brings up the first of the two fixed texts.
    bool mitRangliste;
    std::string spielplan;
    std::vector<std::string> argumente;
    std::string eingabe;
    std::string fehler;
    int status;
  };
  // This schedule has two faults: it lacks the opening <spielplan, and it ends right after <spiel.
  // One input thus yields a fixed text followed by one of the program's own messages.
  const std::string ohneKopf = "kopf <ko 1 <spiel\n";
  const std::string dateiende =
      "Fehler in Spielplan-Datei!\n"
      "spielplan.txt:1: die Datei endet nach '<spiel' ohne den Namen des Spiels.\n";
  // The second case chains three messages: the fixed text gets its line break from the message
  // after it, while the next message follows a finished line and must not add another break. The
  // last case reaches the same rule from the menu, where X is a match name that the schedule does
  // not have.
  const std::vector<SFall> faelle = {
      {"dialogue, schedule without header",
       true,
       ohneKopf,
       {"--seed", "1"},
       "N E N E",
       dateiende,
       0},
      {"table, schedule without header",
       true,
       ohneKopf,
       {"--prognose", "10"},
       "",
       dateiende + "wm-prognose: Der Spielplan enthaelt keine Gruppe und kein Spiel.\n",
       1},
      {"table, syntax error after the header error",
       true,
       "<gruppen 1\n<gruppe A\nDeutschland Ghana Angola\n",
       {"--prognose", "10"},
       "",
       "Fehler in Spielplan-Datei!\nSYNTAX ERROR!!! Achtung: Keine Entsprechung bei 1\n",
       1},
      {"dialogue, ranking list missing",
       false,
       "<spielplan\n",
       {"--seed", "1"},
       "N E N X 1 10 E",
       "Rangliste konnte nicht geoeffnet werden\nKein Spiel mit dem Namen 'X' im Spielplan.\n",
       0},
  };
  for (const SFall& fall : faelle) {
    // A new directory for each case keeps an earlier case's ranking list from turning up where it
    // is meant to be missing.
    CTempVerzeichnis verzeichnis;
    if (fall.mitRangliste) {
      verzeichnis.Schreibe("rangliste.txt", LiesDatei(kBeispiel + "/rangliste.txt"));
    }
    verzeichnis.Schreibe("spielplan.txt", fall.spielplan);
    const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), fall.argumente, fall.eingabe);
    EXPECT_EQ(OhneStartwert(lauf.fehler), fall.fehler) << fall.wie;
    EXPECT_EQ(lauf.status, fall.status) << fall.wie;
  }
}

TEST(Programm, GleicherStartwertGleichesTurnier) {
  CBeispielVerzeichnis verzeichnis;
  // S plays the tournament once and A 1 500 gives percentages, so both kinds of simulation depend
  // on the seed. The two runs also spell the option differently, "--seed 1" and "--seed=1".
  const std::string eingabe = "N E N S A 1 500 E";
  const SLauf erster = StarteProgramm(verzeichnis.Pfad(), {"--seed", "1"}, eingabe);
  const SLauf zweiter = StarteProgramm(verzeichnis.Pfad(), {"--seed=1"}, eingabe);
  EXPECT_EQ(erster.status, 0);
  // Two runs that stopped early would also be equal, so these checks first make sure that both
  // simulations really printed something.
  EXPECT_NE(erster.aus.find("Einmalige Simulation der WM"), std::string::npos);
  EXPECT_NE(erster.aus.find(" Prozent\n"), std::string::npos);
  EXPECT_EQ(erster.aus, zweiter.aus);
}

TEST(Programm, HilfeIstDeutscherTextAufDerStandardausgabe) {
  CTempVerzeichnis leer;
  // The directory is empty on purpose: the help must not need the input files or complain about
  // them.
  const SLauf lauf = StarteProgramm(leer.Pfad(), {"--help"}, "");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_NE(lauf.aus.find("Aufruf: wm-prognose"), std::string::npos) << lauf.aus;
  EXPECT_NE(lauf.aus.find("--seed"), std::string::npos);
  EXPECT_EQ(lauf.aus.find("Rangliste"), std::string::npos) << "no dialogue";
}

TEST(Programm, FehlerhafteArgumenteEndenMitStatusZweiUndEinerZeileAufDerFehlerausgabe) {
  CBeispielVerzeichnis verzeichnis;
  // 4294967296 is 2^32, one more than the largest seed. The other cases cover a misspelt option, a
  // missing, empty, negative or non-numeric value, trailing letters, a stray word, and a mistake
  // after a valid option.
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
    // For an empty text the next check would pass by accident: size() - 1 wraps around to the same
    // value as npos, which find returns when there is no line break.
    ASSERT_FALSE(lauf.fehler.empty()) << text;
    // If the first line break is also the last character, the text is exactly one complete line.
    EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << text << ": " << lauf.fehler;
  }
}

TEST(Programm, StartwerteWerdenBisZumGroesstenAngenommen) {
  CBeispielVerzeichnis verzeichnis;
  // Covers both ends of the range, 0 and 4294967295; the next higher number is refused in the test
  // above.
  for (const std::vector<std::string>& argumente : std::vector<std::vector<std::string>>{
           {"--seed=7"}, {"--seed", "0"}, {"--seed", "4294967295"}}) {
    const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), argumente, "N E N E");
    EXPECT_EQ(lauf.status, 0) << argumente[0];
    EXPECT_EQ(lauf.fehler, "") << argumente[0];
    EXPECT_EQ(lauf.aus.rfind("Rangliste 'rangliste.txt' auslesen...\n", 0), 0u) << argumente[0];
  }
}

TEST(Programm, BeispielturnierLaedtSauberMitAllenGruppenUndKoSpielen) {
  const std::filesystem::path wm2006 = std::filesystem::path(WM_BEISPIELE) / "wm2006";
  // This run works in the example directory itself, not in a copy.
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
    // zeile is the index at which a line starts. A line break found beyond it means that the line
    // has text; an empty team line would give ende == zeile.
    for (int k = 0; k < 4; ++k) {
      const auto ende = lauf.aus.find('\n', zeile);
      ASSERT_NE(ende, std::string::npos);
      EXPECT_GT(ende, zeile) << "team line " << k + 1 << " of group " << gruppe;
      zeile = ende + 1;
    }
    // If the output ended here, zeile would equal size(), for which operator[] yields a null
    // character, so the check fails without reading out of bounds.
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
  // Guards the subtraction in the next line, which would wrap around for an output shorter than
  // the expected ending.
  ASSERT_GE(lauf.aus.size(), ko.size());
  EXPECT_EQ(lauf.aus.substr(lauf.aus.size() - ko.size()), ko);
  const std::string phase = "\n\nGruppenphase 1:\n\nGruppe A:\n";
  EXPECT_NE(lauf.aus.find(phase), std::string::npos);
  // First and last occurrence coincide, so the heading is printed once and all eight groups stand
  // in a single phase.
  EXPECT_EQ(lauf.aus.find("Gruppenphase"), lauf.aus.rfind("Gruppenphase"));
}

}  // namespace
