#ifndef WM_LADEN_H
#define WM_LADEN_H

#include "basis/meldung.h"
#include "lesen/optionen.h"
#include "turnier/spielplan.h"

namespace wm {

// Loading the inputs of a mode without dialogue (--prognose, --spiele,
// --bewerten, --tipps): standard output belongs to the mode's own output, so the
// readers' announcements are dropped and everything else they say goes to
// the mode's messages (standard error), the lines "SYNTAX ERROR!!! ..." of
// the schedule reader after its other messages.

// Reads "rangliste.txt", applies the factors of the options, reads
// "spielplan.txt" and, with `mitErgebnissen`, the known results
// (--ergebnisse, or "ergebnisse.txt" when it exists). A file is used only
// when it could be read in full. Only `meldungen` is written to, the lines
// of the factors applied on its stream. Returns 0, or the exit status: 1
// when a file is missing, cannot be read in full or holds no schedule, 2
// when a factor names no team of the ranking list.
int PlanLaden(const SOptionen& optionen, CSpielplan& plan, CMeldungen& meldungen,
              bool mitErgebnissen = true);

// The exit status of a mode that would end with `status`: 1 instead of 0
// when a message said that input was skipped, changed or not used (see
// CMeldungen::Abweichungen), unless --trotzdem was given.
int StatusNachMeldungen(const SOptionen& optionen, const CMeldungen& meldungen, int status);

}  // namespace wm

#endif  // WM_LADEN_H
