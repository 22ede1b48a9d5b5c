#ifndef WM_TESTHILFE_H
#define WM_TESTHILFE_H

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "basis/meldung.h"

// Draws for scripted matches at equal strength: a chance is converted for
// draws 0 to 7218, a penalty for draws 0 to 26213.
constexpr int kTor = 0;
constexpr int kFehl = 32767;
constexpr int kElfTor = 26213;
constexpr int kElfFehl = 26214;

// Draws for regular time at equal strength that give `a`:`b`: the chances
// alternate, side 1 first.
std::vector<int> Regulaer(int a, int b);

// Captures everything written to std::cout and std::cerr while it lives,
// and has the messages of the dialogue for them: messages on std::cerr,
// the schedule reader's "SYNTAX ERROR!!!" lines on std::cout.
class CAusgabeFang {
 public:
  CAusgabeFang();
  ~CAusgabeFang();
  std::string Aus() const { return aus_.str(); }
  std::string Fehler() const { return fehler_.str(); }
  wm::CMeldungen& Meldungen() { return meldungen_; }

 private:
  std::ostringstream aus_;
  std::ostringstream fehler_;
  std::streambuf* altAus_;
  std::streambuf* altFehler_;
  wm::CMeldungen meldungen_;
};

// Messages kept in a string, for code whose messages a test does not look
// at or expects none of.
class CMeldungenText {
 public:
  CMeldungenText() : meldungen_(text_) {}
  CMeldungenText(const CMeldungenText&) = delete;
  CMeldungenText& operator=(const CMeldungenText&) = delete;
  wm::CMeldungen& Meldungen() { return meldungen_; }
  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  wm::CMeldungen meldungen_;
};

// A fresh directory under the system's temporary directory, removed again
// at the end of the test.
class CTempVerzeichnis {
 public:
  CTempVerzeichnis();
  ~CTempVerzeichnis();
  const std::filesystem::path& Pfad() const { return pfad_; }
  void Schreibe(const std::string& datei, const std::string& inhalt) const;

 private:
  std::filesystem::path pfad_;
};

// Changes the working directory for the lifetime of the object.
class CArbeitsverzeichnis {
 public:
  explicit CArbeitsverzeichnis(const std::filesystem::path& pfad);
  ~CArbeitsverzeichnis();

 private:
  std::filesystem::path alt_;
};

// What one run of the real program gave.
struct SLauf {
  std::string aus;
  std::string fehler;
  int status = -1;
};

// Runs the wm-prognose binary in `verzeichnis` with the given arguments and
// standard input. Standard output goes to the file `ausgabe` when one is
// given (then `aus` stays empty). A run that has not ended after ten
// minutes is stopped and gives status 124.
SLauf StarteProgramm(const std::filesystem::path& verzeichnis,
                     const std::vector<std::string>& argumente, const std::string& eingabe,
                     const std::string& ausgabe = "");

// Standard error of a run without --seed, without its line "Startwert: N"
// (N the seed the clock chose); unchanged when it has none.
std::string OhneStartwert(const std::string& fehler);

// The text of a file.
std::string LiesDatei(const std::filesystem::path& pfad);

namespace wm {
class CSpielplan;
}  // namespace wm
using wm::CSpielplan;

// Reads a ranking list and a schedule, given as texts, into `plan`. What the
// readers print is kept out of the test's output; returns what they wrote
// to standard error (their messages).
std::string PlanLesen(CSpielplan& plan, const std::string& rangliste, const std::string& spielplan);
// The same for the rangliste.txt and spielplan.txt of a folder.
std::string OrdnerLesen(CSpielplan& plan, const std::filesystem::path& ordner);

#endif  // WM_TESTHILFE_H
