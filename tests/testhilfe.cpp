/*
 * Builds scripted inputs for tests and isolates what they touch: the standard streams, the working
 * directory, temporary files and a child process. The capture and directory classes change
 * process-wide state in the constructor and put it back in the destructor, so nested objects must
 * end in reverse order. Program runs go through a shell command whose streams are files in a
 * temporary directory, read back as text.
 */
#include "testhilfe.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>

#include "basis/meldung.h"
#include "lesen/einlesen.h"
#include "lesen/spielplanleser.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

// Each pass adds one draw per side, ten in all. Regulaer(2, 1) gives goal, goal, goal, miss, then
// six misses; a count above 5 still yields 5 goals.
std::vector<int> Regulaer(int a, int b) {
  std::vector<int> z;
  for (int i = 0; i < 5; ++i) {
    z.push_back(i < a ? kTor : kFehl);
    z.push_back(i < b ? kTor : kFehl);
  }
  return z;
}

// rdbuf(new) returns the old buffer, which is kept for the destructor. The string streams must
// stay declared before the pointers, since their buffers are installed here.
CAusgabeFang::CAusgabeFang()
    : altAus_(std::cout.rdbuf(aus_.rdbuf())),
      altFehler_(std::cerr.rdbuf(fehler_.rdbuf())),
      meldungen_(std::cerr, &std::cout) {}

CAusgabeFang::~CAusgabeFang() {
  std::cout.rdbuf(altAus_);
  std::cerr.rdbuf(altFehler_);
}

CTempVerzeichnis::CTempVerzeichnis() {
  std::random_device zufall;
  pfad_ = std::filesystem::temp_directory_path() /
          ("wm-test-" + std::to_string(zufall()) + "-" + std::to_string(zufall()));
  std::filesystem::create_directories(pfad_);
}

CTempVerzeichnis::~CTempVerzeichnis() {
  // With an error code remove_all reports a failed deletion here instead of throwing out of the
  // destructor.
  std::error_code fehler;
  std::filesystem::remove_all(pfad_, fehler);
}

void CTempVerzeichnis::Schreibe(const std::string& datei, const std::string& inhalt) const {
  std::ofstream aus(pfad_ / datei, std::ios::binary);
  aus << inhalt;
}

CArbeitsverzeichnis::CArbeitsverzeichnis(const std::filesystem::path& pfad)
    : alt_(std::filesystem::current_path()) {
  std::filesystem::current_path(pfad);
}

CArbeitsverzeichnis::~CArbeitsverzeichnis() {
  std::filesystem::current_path(alt_);
}

std::string OhneStartwert(const std::string& fehler) {
  std::string rest;
  std::size_t anfang = 0;
  bool gefunden = false;
  while (anfang < fehler.size()) {
    // The piece keeps its newline, which the pattern requires: a last line without one stays in
    // the result, as does any second match.
    std::size_t ende = fehler.find('\n', anfang);
    ende = ende == std::string::npos ? fehler.size() : ende + 1;
    const std::string text = fehler.substr(anfang, ende - anfang);
    if (!gefunden && std::regex_match(text, std::regex("Startwert: [0-9]+\n"))) {
      gefunden = true;
    } else {
      rest += text;
    }
    anfang = ende;
  }
  return rest;
}

std::string LiesDatei(const std::filesystem::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << ein.rdbuf();
  return inhalt.str();
}

namespace {

// A single quote can't be escaped inside single quotes, so it closes the string, adds \' and
// reopens: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string ergebnis = "'";
  for (char zeichen : text) {
    if (zeichen == '\'') {
      ergebnis += "'\\''";
    } else {
      ergebnis += zeichen;
    }
  }
  return ergebnis + "'";
}

}  // namespace

SLauf StarteProgramm(const std::filesystem::path& verzeichnis,
                     const std::vector<std::string>& argumente, const std::string& eingabe,
                     const std::string& ausgabe) {
  // CTest runs the tests not labelled ende-zu-ende with WM_TESTGRUPPE=einheit
  // (tests/CMakeLists.txt): one of them that starts the program belongs on
  // that list.
  if (const char* gruppe = std::getenv("WM_TESTGRUPPE");
      gruppe != nullptr && std::string(gruppe) == "einheit") {
    // This marks the test as failed but doesn't return; the program still runs.
    ADD_FAILURE() << "Dieser Test startet das Programm, steht aber nicht in WM_ENDE_ZU_ENDE "
                     "(tests/CMakeLists.txt) und traegt so nicht das Etikett ende-zu-ende.";
  }
  CTempVerzeichnis ablage;
  ablage.Schreibe("eingabe", eingabe);
  std::string befehl = "cd ";
  befehl += Quote(verzeichnis.string());
  befehl += " && timeout 600 ";
  befehl += Quote(WM_PROGRAMM);
  for (const std::string& argument : argumente) befehl.append(" ").append(Quote(argument));
  befehl.append(" < ").append(Quote((ablage.Pfad() / "eingabe").string()));
  // A relative `ausgabe` is resolved after the cd, so it lands in `verzeichnis`. "aus" is then
  // never created and reads back as empty text.
  befehl.append(" > ").append(Quote(ausgabe.empty() ? (ablage.Pfad() / "aus").string() : ausgabe));
  befehl.append(" 2> ").append(Quote((ablage.Pfad() / "fehler").string()));
  const int roh = std::system(befehl.c_str());
  SLauf lauf;
  // -1 stands for a shell that did not exit normally, such as one ended by a signal.
  lauf.status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
  lauf.aus = LiesDatei(ablage.Pfad() / "aus");
  lauf.fehler = LiesDatei(ablage.Pfad() / "fehler");
  return lauf;
}

std::string PlanLesen(CSpielplan& plan, const std::string& rangliste,
                      const std::string& spielplan) {
  // Must come before the readers, so that the std::cout passed below already writes into the
  // capture.
  CAusgabeFang fang;
  std::istringstream r(rangliste);
  RanglisteLesen(plan, r, fang.Meldungen());
  std::istringstream s(spielplan);
  SpielplanLesen(plan, s, std::cout, fang.Meldungen());
  return fang.Fehler();
}

std::string OrdnerLesen(CSpielplan& plan, const std::filesystem::path& ordner) {
  return PlanLesen(plan, LiesDatei(ordner / "rangliste.txt"), LiesDatei(ordner / "spielplan.txt"));
}
