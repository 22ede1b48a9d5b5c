#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "testhilfe.h"

namespace fs = std::filesystem;

namespace {

const fs::path kWm2022 = fs::path(WM_BEISPIELE) / "wm2022";

// The first `anzahl` lines of the WM 2022 results (two comment lines, then
// one result a line): a tournament with matches still open.
std::string ErsteErgebnisse(std::size_t anzahl) {
  std::ifstream datei(kWm2022 / "ergebnisse.txt");
  std::string text;
  std::string zeile;
  for (std::size_t i = 0; i < anzahl + 2 && std::getline(datei, zeile); ++i) text += zeile + '\n';
  return text;
}

// The WM 2022 with its first ten results.
class CWm2022 : public CTempVerzeichnis {
 public:
  CWm2022() {
    Schreibe("rangliste.txt", LiesDatei(kWm2022 / "rangliste.txt"));
    Schreibe("spielplan.txt", LiesDatei(kWm2022 / "spielplan.txt"));
    Schreibe("ergebnisse.txt", ErsteErgebnisse(10));
  }
};

std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
  text.replace(text.find(alt), alt.size(), neu);
  return text;
}

const std::vector<std::vector<std::string>> kStapelModi = {
    {"--prognose", "50", "--seed", "3"},
    {"--spiele"},
    {"--bewerten", "50", "--seed", "3"},
    {"--tipps"},
};

}  // namespace

// Input that was skipped gives the whole output, then status 1; --trotzdem
// gives the same output with status 0. Without a fault, status 0.
TEST(Stapelmodus, UebersprungeneEingabeEndetNachDerAusgabeMitStatusEins) {
  struct SFehler {
    const char* wie;
    const char* datei;
    std::string inhalt;
    const char* meldung;
  };
  const std::vector<SFehler> fehler = {
      {"misspelt team in the schedule", "spielplan.txt",
       Ersetzt(LiesDatei(kWm2022 / "spielplan.txt"), "Wales", "Walse"), "'Walse'"},
      {"results line skipped", "ergebnisse.txt", ErsteErgebnisse(10) + "A: Katar - Atlantis 1:0\n",
       "Atlantis"},
      {"knockout tie with the wrong stage number", "spielplan.txt",
       Ersetzt(LiesDatei(kWm2022 / "spielplan.txt"), "<ko 8", "<ko 3"), "Spielplan"},
  };
  for (const std::vector<std::string>& modus : kStapelModi) {
    CWm2022 sauber;
    const SLauf ohne = StarteProgramm(sauber.Pfad(), modus, "");
    EXPECT_EQ(ohne.status, 0) << modus[0] << '\n' << ohne.fehler;
    for (const SFehler& f : fehler) {
      CWm2022 verzeichnis;
      verzeichnis.Schreibe(f.datei, f.inhalt);
      const SLauf streng = StarteProgramm(verzeichnis.Pfad(), modus, "");
      EXPECT_EQ(streng.status, 1) << modus[0] << ", " << f.wie;
      EXPECT_NE(streng.fehler.find(f.meldung), std::string::npos) << f.wie << '\n' << streng.fehler;
      std::vector<std::string> trotzdem = modus;
      trotzdem.push_back("--trotzdem");
      const SLauf nachsichtig = StarteProgramm(verzeichnis.Pfad(), trotzdem, "");
      EXPECT_EQ(nachsichtig.status, 0) << modus[0] << ", " << f.wie;
      // The output is written in full either way.
      EXPECT_FALSE(streng.aus.empty()) << modus[0] << ", " << f.wie;
      EXPECT_EQ(streng.aus, nachsichtig.aus) << modus[0] << ", " << f.wie;
    }
  }
  // A seed from the clock is named, but changes nothing: status 0.
  CWm2022 verzeichnis;
  const SLauf ohneSeed = StarteProgramm(verzeichnis.Pfad(), {"--prognose", "20"}, "");
  EXPECT_EQ(ohneSeed.status, 0) << ohneSeed.fehler;
  EXPECT_EQ(ohneSeed.fehler.rfind("Startwert: ", 0), 0u) << ohneSeed.fehler;
}

// Every mode on a full device: one message, status 1.
TEST(Stapelmodus, VolleAusgabeEndetMitStatusEins) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  CWm2022 verzeichnis;
  for (const std::vector<std::string>& modus : kStapelModi) {
    for (const bool csv : {false, true}) {
      std::vector<std::string> argumente = modus;
      if (csv) argumente.push_back("--csv");
      const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), argumente, "", "/dev/full");
      EXPECT_EQ(lauf.status, 1) << modus[0] << (csv ? " --csv" : "");
      EXPECT_EQ(lauf.fehler,
                "wm-prognose: Die Ausgabe konnte nicht geschrieben werden (kein Platz mehr auf "
                "dem Geraet).\n")
          << modus[0] << (csv ? " --csv" : "");
    }
  }
}

// A page that would be one of the inputs is refused before anything is
// read or run; the file stays as it was.
TEST(Stapelmodus, SeiteUeberschreibtKeineEingabe) {
  struct SFall {
    std::string seite;
    std::vector<std::string> mehr;
    std::string eingabe;
  };
  const std::vector<SFall> faelle = {
      {"rangliste.txt", {}, "rangliste.txt"},   {"./unter/../spielplan.txt", {}, "spielplan.txt"},
      {"ergebnisse.txt", {}, "ergebnisse.txt"}, {"alt.txt", {"--ergebnisse", "alt.txt"}, "alt.txt"},
      {"verweis.html", {}, "rangliste.txt"},    // a link to the ranking list
      {"zweitname.html", {}, "rangliste.txt"},  // another name of it (a hard link)
      {"faktoren.txt", {}, "faktoren.txt"},     // not there: compared by its path
  };
  for (const SFall& fall : faelle) {
    CWm2022 verzeichnis;
    verzeichnis.Schreibe("alt.txt", ErsteErgebnisse(3));
    fs::create_directory(verzeichnis.Pfad() / "unter");
    fs::create_symlink("rangliste.txt", verzeichnis.Pfad() / "verweis.html");
    fs::create_hard_link(verzeichnis.Pfad() / "rangliste.txt",
                         verzeichnis.Pfad() / "zweitname.html");
    const bool vorhanden = fs::exists(verzeichnis.Pfad() / fall.eingabe);
    const std::string vorher = vorhanden ? LiesDatei(verzeichnis.Pfad() / fall.eingabe) : "";
    std::vector<std::string> argumente = {"--prognose", "1000",   "--seed",
                                          "1",          "--html", fall.seite};
    argumente.insert(argumente.end(), fall.mehr.begin(), fall.mehr.end());
    const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), argumente, "");
    EXPECT_EQ(lauf.status, 2) << fall.seite;
    EXPECT_EQ(lauf.aus, "") << fall.seite;
    EXPECT_EQ(lauf.fehler, "wm-prognose: Die Seite '" + fall.seite + "' ist die Eingabedatei '" +
                               fall.eingabe + "'; sie wird nicht ueberschrieben.\n");
    EXPECT_EQ(fs::exists(verzeichnis.Pfad() / fall.eingabe), vorhanden) << fall.seite;
    if (vorhanden) {
      EXPECT_EQ(LiesDatei(verzeichnis.Pfad() / fall.eingabe), vorher) << fall.seite;
    }
  }
}

// Ctrl-C during a long --prognose --html: the table of the whole blocks
// played, said in its heading and on standard error, status 130, and the
// page of an earlier run stays as it was, with no temporary file beside it.
TEST(Stapelmodus, StrgCZeigtDieFertigenLaeufeUndLaesstDieSeite) {
  CWm2022 verzeichnis;
  const fs::path ordner = verzeichnis.Pfad();
  verzeichnis.Schreibe("seite.html", "die Seite des letzten Laufs\n");
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    if (chdir(ordner.c_str()) != 0) _exit(127);
    if (!freopen("aus.txt", "w", stdout) || !freopen("fehler.txt", "w", stderr)) _exit(127);
    execl(WM_PROGRAMM, WM_PROGRAMM, "--prognose", "4294967295", "--seed", "1", "--threads", "2",
          "--html", "seite.html", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The heading is written before the runs start.
  for (int i = 0; i < 100 && LiesDatei(ordner / "aus.txt").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_EQ(kill(kind, SIGINT), 0);
  // It has to end within a second.
  int status = 0;
  pid_t beendet = 0;
  for (int i = 0; i < 100 && beendet == 0; ++i) {
    beendet = waitpid(kind, &status, WNOHANG);
    if (beendet == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (beendet == 0) {
    kill(kind, SIGKILL);
    waitpid(kind, &status, 0);
    FAIL() << "no end within a second of Ctrl-C";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 130);

  const std::string aus = LiesDatei(ordner / "aus.txt");
  const std::string kopf =
      "Prognose aus 4294967295 simulierten Turnieren, Startwert 1, 10 Ergebnisse eingetragen, "
      "Punkteskala 50 Prozent (Anteile in Prozent)\n\nAbgebrochen nach ";
  ASSERT_EQ(aus.rfind(kopf, 0), 0u) << aus;
  const std::size_t laeufe = std::stoull(aus.substr(kopf.size()));
  EXPECT_GT(laeufe, 0u);
  EXPECT_EQ(laeufe % 1024, 0u) << laeufe;
  const std::string abgebrochen =
      "Abgebrochen nach " + std::to_string(laeufe) + " von 4294967295 Turnieren";
  EXPECT_EQ(aus.find(abgebrochen + "; die Tabelle zaehlt nur diese.\n\n"), kopf.size() - 17);
  EXPECT_EQ(LiesDatei(ordner / "fehler.txt"),
            "wm-prognose: " + abgebrochen + "; keine Seite geschrieben.\n");

  // The table is that of the first blocks, as one thread plays them.
  const SLauf ganz = StarteProgramm(
      ordner, {"--prognose", std::to_string(laeufe), "--seed", "1", "--threads", "1"}, "");
  ASSERT_EQ(ganz.status, 0) << ganz.fehler;
  const std::string rumpf = aus.substr(aus.find("\n\n", kopf.size()) + 2);
  EXPECT_EQ(ganz.aus.substr(ganz.aus.find("\n\n") + 2), rumpf);

  EXPECT_EQ(LiesDatei(ordner / "seite.html"), "die Seite des letzten Laufs\n");
  std::vector<std::string> dateien;
  for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner)) {
    dateien.push_back(eintrag.path().filename().string());
  }
  std::sort(dateien.begin(), dateien.end());
  EXPECT_EQ(dateien, (std::vector<std::string>{"aus.txt", "ergebnisse.txt", "fehler.txt",
                                               "rangliste.txt", "seite.html", "spielplan.txt"}));
}

// Ctrl-C during the runs of a league: the heading, the line above the table
// and standard error speak of seasons.
TEST(Stapelmodus, StrgCBeiEinerLigaNenntSpielzeiten) {
  CTempVerzeichnis verzeichnis;
  const fs::path ordner = verzeichnis.Pfad();
  verzeichnis.Schreibe("rangliste.txt", "1 Alpha 1000\n2 Beta 900\n3 Gamma 800\n");
  verzeichnis.Schreibe("spielplan.txt",
                       "<spielplan\n<heimvorteil 50\n<gruppen 1\n<liga L\nAlpha\nBeta\nGamma\n");
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    if (chdir(ordner.c_str()) != 0) _exit(127);
    if (!freopen("aus.txt", "w", stdout) || !freopen("fehler.txt", "w", stderr)) _exit(127);
    execl(WM_PROGRAMM, WM_PROGRAMM, "--prognose", "4294967295", "--seed", "1", "--threads", "2",
          "--html", "seite.html", static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int i = 0; i < 100 && LiesDatei(ordner / "aus.txt").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(kill(kind, SIGINT), 0);
  int status = 0;
  ASSERT_EQ(waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 130);

  const std::string aus = LiesDatei(ordner / "aus.txt");
  const std::string kopf =
      "Prognose aus 4294967295 simulierten Spielzeiten, Startwert 1 (Anteile in Prozent)\n"
      "Heimvorteil: 50 Punkte\n\nAbgebrochen nach ";
  ASSERT_EQ(aus.rfind(kopf, 0), 0u) << aus;
  const std::size_t laeufe = std::stoull(aus.substr(kopf.size()));
  EXPECT_GT(laeufe, 0u);
  const std::string abgebrochen =
      "Abgebrochen nach " + std::to_string(laeufe) + " von 4294967295 Spielzeiten";
  EXPECT_EQ(aus.find(abgebrochen + "; die Tabelle zaehlt nur diese.\n\n"), kopf.size() - 17);
  EXPECT_EQ(aus.find("Turnier"), std::string::npos);
  EXPECT_EQ(LiesDatei(ordner / "fehler.txt"),
            "wm-prognose: " + abgebrochen + "; keine Seite geschrieben.\n");
  EXPECT_FALSE(fs::exists(ordner / "seite.html"));
}

// A complete page replaces the old one and leaves no temporary file.
TEST(Stapelmodus, SeiteErsetztDieAlteGanz) {
  CWm2022 verzeichnis;
  verzeichnis.Schreibe("seite.html", "alt\n");
  const SLauf lauf = StarteProgramm(
      verzeichnis.Pfad(), {"--prognose", "100", "--seed", "1", "--html", "seite.html"}, "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string seite = LiesDatei(verzeichnis.Pfad() / "seite.html");
  EXPECT_EQ(seite.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(seite.find("</html>"), std::string::npos);
  std::size_t dateien = 0;
  for ([[maybe_unused]] const fs::directory_entry& e : fs::directory_iterator(verzeichnis.Pfad())) {
    ++dateien;
  }
  EXPECT_EQ(dateien, 4u);  // ranking list, schedule, results, page
}

// A knockout result whose teams meet only in some runs is named with the
// runs it could not be used in: on standard error, above the table and on
// the page. With one such result these are the runs the summary counts.
TEST(Stapelmodus, NichtPassendesErgebnisWirdGenannt) {
  CWm2022 verzeichnis;
  verzeichnis.Schreibe("ergebnisse.txt", "A: Katar - Ecuador 0:2\n49: Niederlande - Wales 2:0\n");
  const SLauf lauf = StarteProgramm(
      verzeichnis.Pfad(), {"--prognose", "1000", "--seed", "1", "--html", "seite.html"}, "");
  EXPECT_EQ(lauf.status, 1);
  const std::string summe = "Hinweis: In ";
  ASSERT_EQ(lauf.fehler.rfind(summe, 0), 0u) << lauf.fehler;
  const std::string n = std::to_string(std::stoull(lauf.fehler.substr(summe.size())));
  const std::string zeile =
      "Nicht verwendet in " + n + " von 1000 Laeufen: '49: Niederlande - Wales 2:0'\n";
  EXPECT_TRUE(lauf.fehler.ends_with(".\n" + zeile)) << lauf.fehler;
  EXPECT_NE(lauf.aus.find("(Anteile in Prozent)\n\n" + zeile + "\nMannschaft"), std::string::npos)
      << lauf.aus;
  EXPECT_NE(LiesDatei(verzeichnis.Pfad() / "seite.html")
                .find("49: Niederlande \xE2\x80\x93 Wales 2:0 in " + n + " von 1000 Turnieren."),
            std::string::npos);
}

// A group of three and a final of its first two. Katar has lost both of its
// matches, so that Brasilien and Belgien, with at least three points each,
// are certain to play the final: a final result with Katar cannot have
// happened. The modes that play no forecast name it all the same, and end
// with status 1 for it (0 with --trotzdem); a final result of the two that
// can meet is no message.
TEST(Stapelmodus, UnmoeglichesErgebnisWirdInJedemModusGenannt) {
  CTempVerzeichnis verzeichnis;
  verzeichnis.Schreibe("rangliste.txt",
                       "<skala 50\n1 Brasilien 1841.3\n2 Belgien 1816.71\n3 Katar 1441.41\n");
  verzeichnis.Schreibe("spielplan.txt",
                       "<spielplan\n<regeln wm2018\n<gruppen 1\n<gruppe A\nBrasilien\nBelgien\n"
                       "Katar\n<finale 1\n<spiel F <gp A 1 <gp A 2\n");
  const std::string gruppe = "A: Katar - Brasilien 0:3\nA: Belgien - Katar 2:0\n";
  const std::string meldung =
      "Ergebnis passt nicht: 'F: Katar - Brasilien 1:0' passte in keinem von 1024 Laeufen "
      "zu den Mannschaften, die dort aufeinandertrafen.\n";
  struct SFall {
    std::string finale;
    std::string fehler;
  };
  const std::vector<SFall> faelle = {
      {"F: Katar - Brasilien 1:0\n", meldung},
      {"F: Belgien - Brasilien 1:0\n", ""},
  };
  for (const SFall& fall : faelle) {
    verzeichnis.Schreibe("ergebnisse.txt", gruppe + fall.finale);
    for (const std::vector<std::string>& modus :
         {std::vector<std::string>{"--spiele"}, std::vector<std::string>{"--tipps"},
          std::vector<std::string>{"--bewerten", "50", "--seed", "3"}}) {
      SCOPED_TRACE(modus[0] + " " + fall.finale);
      const SLauf streng = StarteProgramm(verzeichnis.Pfad(), modus, "");
      EXPECT_EQ(streng.fehler, fall.fehler);
      EXPECT_EQ(streng.status, fall.fehler.empty() ? 0 : 1);
      EXPECT_FALSE(streng.aus.empty());
      std::vector<std::string> trotzdem = modus;
      trotzdem.push_back("--trotzdem");
      const SLauf nachsichtig = StarteProgramm(verzeichnis.Pfad(), trotzdem, "");
      EXPECT_EQ(nachsichtig.fehler, fall.fehler);
      EXPECT_EQ(nachsichtig.status, 0);
      EXPECT_EQ(nachsichtig.aus, streng.aus);
    }
  }
}
