#include <ctime>
#include <iostream>
#include <string>

#include "basis/meldung.h"
#include "basis/zufall.h"
#include "lesen/optionen.h"
#include "modi/auswertung.h"
#include "modi/prognosemodus.h"
#include "modi/tippspiel.h"
#include "modi/treiber.h"

using namespace wm;

int main(int argc, char** argv) {
  SOptionen optionen;
  const std::string fehler = OptionenLesen(argc, argv, optionen);
  if (!fehler.empty()) {
    Melden("wm-prognose: " + fehler + " Aufruf: " + kAufruf);
    return 2;
  }
  if (optionen.hilfe) {
    std::cout << kHilfe;
    return AusgabeGeschrieben() ? 0 : 1;
  }
  if (optionen.version) {
    std::cout << "wm-prognose " WM_VERSION "\n";
    return AusgabeGeschrieben() ? 0 : 1;
  }
  const std::uint32_t seed =
      optionen.mitSeed ? optionen.seed : static_cast<std::uint32_t>(std::time(nullptr));
  Zufall().Saeen(seed);
  if (optionen.spiele) return SpieleAusgeben(optionen);
  if (optionen.tipps) return TippsAusgeben(optionen);
  if (optionen.prognose) return PrognoseAusgeben(optionen, seed);
  if (optionen.bewerten) return BewertungAusgeben(optionen, seed);
  // A seed from the clock is named, so that a tournament worth keeping can
  // be played again with --seed. --prognose and --bewerten name it before
  // their runs; --spiele and --tipps draw nothing that reaches their output.
  if (!optionen.mitSeed) Hinweisen("Startwert: " + std::to_string(seed));
  return Ablauf(std::cin, optionen.ergebnisse);
}
