#include <ctime>
#include <iostream>
#include <string>

#include "basis/meldung.h"
#include "basis/zufall.h"
#include "lesen/optionen.h"
#include "modi/auswertung.h"
#include "modi/prognosemodus.h"
#include "modi/ranglistenmodus.h"
#include "modi/sichermodus.h"
#include "modi/tippspiel.h"
#include "modi/treiber.h"
#include "modi/wennmodus.h"

using namespace wm;

int main(int argc, char** argv) {
  SOptionen optionen;
  const std::string fehler = OptionenLesen(argc, argv, optionen);
  // The dialogue shows the schedule reader's lines about words it has no
  // use for among its output; the other modes keep standard output for
  // their own and say them on standard error.
  const bool dialog = !optionen.spiele && !optionen.tipps && !optionen.prognose && !optionen.wenn &&
                      !optionen.bewerten && !optionen.sicher && !optionen.rangliste &&
                      !optionen.hilfe &&
                      !optionen.version;
  CMeldungen meldungen(std::cerr, dialog ? &std::cout : nullptr);
  if (!fehler.empty()) {
    meldungen.Melden("wm-prognose: " + fehler + " Aufruf: " + kAufruf);
    return 2;
  }
  if (optionen.hilfe) {
    std::cout << kHilfe;
    return meldungen.AusgabeGeschrieben(std::cout) ? 0 : 1;
  }
  if (optionen.version) {
    std::cout << "wm-prognose " WM_VERSION "\n";
    return meldungen.AusgabeGeschrieben(std::cout) ? 0 : 1;
  }
  const std::uint32_t seed =
      optionen.mitSeed ? optionen.seed : static_cast<std::uint32_t>(std::time(nullptr));
  Zufall().Saeen(seed);
  if (optionen.spiele) return SpieleAusgeben(optionen, meldungen);
  if (optionen.rangliste) return RanglisteAusgeben(optionen, meldungen);
  if (optionen.tipps) return TippsAusgeben(optionen, meldungen);
  if (optionen.prognose) return PrognoseAusgeben(optionen, seed, meldungen);
  if (optionen.sicher) return SicherAusgeben(optionen, meldungen);
  if (optionen.wenn) return WennAusgeben(optionen, seed, meldungen);
  if (optionen.bewerten) return BewertungAusgeben(optionen, seed, meldungen);
  // A seed from the clock is named, so that a tournament worth keeping can
  // be played again with --seed. --prognose and --bewerten name it before
  // their runs; --spiele and --tipps draw nothing that reaches their output.
  if (!optionen.mitSeed) meldungen.Hinweisen("Startwert: " + std::to_string(seed));
  return Ablauf(std::cin, meldungen, optionen.ergebnisse);
}
