#ifndef WM_TREIBER_H
#define WM_TREIBER_H

#include <istream>
#include <string>

#include "basis/meldung.h"
#include "basis/token.h"
#include "lesen/faktoren.h"
#include "turnier/spielplan.h"

namespace wm {

// The interactive course of a run: read the ranking list, offer to show it,
// let the user scale team strengths, read the schedule, offer to show it,
// then answer queries until the user ends. Answers come token by token from
// `eingabe`. The end of the input ends the course at once. Known results
// come from `ergebnisDatei`, or from "ergebnisse.txt" when it is empty and
// that file exists; they are read after the schedule. Returns 1 at once
// when the named results file cannot be opened. Prints on standard output;
// says everything about the input through `meldungen`.
int Ablauf(std::istream& eingabe, CMeldungen& meldungen,
           const std::string& ergebnisDatei = std::string());

// The strength-factor dialogue; a digit picks one of `vorgaben`. Returns
// false when the input has ended.
bool FaktorenAuswaehlen(CSpielplan& plan, CTokenLeser& konsole, CMeldungen& meldungen,
                        const SVorgaben& vorgaben = EingebauteVorgaben());

// The query loop. Returns true when the user typed "E" or "e", false when
// the input ended.
bool Abfragen(CSpielplan& plan, CTokenLeser& konsole, CMeldungen& meldungen);

}  // namespace wm

#endif  // WM_TREIBER_H
