#ifndef WM_OPTIONEN_H
#define WM_OPTIONEN_H

#include <cstdint>
#include <string>
#include <vector>

#include "chancen/tipp.h"
#include "lesen/faktoren.h"

namespace wm {

// The most threads --threads accepts.
inline constexpr std::uint32_t kThreadsMax = 256;
// The runs of the forecast table --bewerten scores when it is given none.
inline constexpr std::uint32_t kBewertungsLaeufe = 100000;

// The command line. Without options the program starts its dialogue with a
// seed taken from the clock; every option it does not know is an error, so
// that a mistyped option cannot silently cost the user reproducibility.
//
// With --prognose the program asks nothing: it plays the given number of
// tournaments and prints one forecast table (as CSV with --csv), the
// strength factors coming from --faktor instead of the dialogue; --html
// also writes the forecast page to a file, --titel names the tournament on it.
// --threads says on how many threads the tournaments are played; the
// results do not depend on it.
struct SOptionen {
  bool hilfe = false;
  bool version = false;  // --version: print the version, do nothing else
  bool mitSeed = false;
  std::uint32_t seed = 0;
  bool prognose = false;
  std::uint32_t laeufe = 0;  // runs of the forecast table (or of --wenn), at least 1
  // --wenn N: the runs of --prognose N, and for the next open match of every
  // team the table's columns of both its teams under each outcome; of a
  // league also how many points were enough.
  bool wenn = false;
  bool csv = false;
  // --stand: with --prognose and --csv, a league's table after the known
  // results as a second CSV block after the forecast.
  bool stand = false;
  std::uint32_t threads = 0;             // threads of the forecast table; 0: every hardware thread
  std::vector<std::string> faktorTexte;  // as given, for messages
  std::vector<SFaktorEintrag> faktoren;  // in the order given
  std::string html;                      // file of the forecast page, empty for none
  bool mitTitel = false;
  std::string titel;  // the page's name of the tournament
  // --ergebnisse DATEI; empty: "ergebnisse.txt" when it exists.
  std::string ergebnisse;
  // --spiele: the exact odds of the open matches; --bewerten: the scores of
  // the forecasts of the known results. Like --prognose, without dialogue.
  bool spiele = false;
  bool bewerten = false;
  // --bewerten N: the runs of the forecast table it scores the stages of.
  std::uint32_t bewertungsLaeufe = kBewertungsLaeufe;
  // --tipps [E:D:T]: the best tips of the open matches under the pool's
  // rule; --tipps-nach 120: a knockout match counts after extra time.
  bool tipps = false;
  SRegel regel;
  // --rangliste: the ranking list as the forecast uses it, the points
  // before and after the known results updated them ("<elo").
  bool rangliste = false;
  bool tippsNach120 = false;
  // --sicher: what is already certain and what impossible (sicher.h); alone
  // a mode without dialogue of its own, with --prognose and --csv a second
  // CSV block after the forecast.
  bool sicher = false;
  // --trotzdem: a mode without dialogue ends with status 0 also when input
  // was skipped, changed or not used (see Abweichungen in meldung.h).
  bool trotzdem = false;
};

// Fills `optionen` from the arguments. Returns an empty text on success,
// otherwise a German description of the first fault.
std::string OptionenLesen(int argc, const char* const* argv, SOptionen& optionen);

// One --faktor text, in the syntax of the strength-factor dialogue: a preset
// 0 to 9, or a team name and a percentage. Returns an empty text on success,
// otherwise a German description of the fault.
std::string FaktorOptionLesen(const std::string& text, SFaktorEintrag& eintrag);

// The one-line usage, and the full help text.
extern const char* const kAufruf;
extern const char* const kHilfe;

}  // namespace wm

#endif  // WM_OPTIONEN_H
