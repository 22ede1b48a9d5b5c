#ifndef WM_SICHERMODUS_H
#define WM_SICHERMODUS_H

#include "basis/meldung.h"
#include "lesen/optionen.h"

namespace wm {

// The batch mode --sicher: loads the inputs (PlanLaden), names the known
// results that fit no run (UnmoeglicheErgebnisseMelden) and prints for
// every team and column of the forecast table, of a league for every place
// too, whether it is certain, impossible or open (SicherAnalyse), as text
// or with --csv as CSV. Draws nothing that reaches its output. Returns the
// exit status: 0; that of PlanLaden; 1 when standard output cannot be
// written or an input was passed over (StatusNachMeldungen).
int SicherAusgeben(const SOptionen& optionen, CMeldungen& meldungen);

}  // namespace wm

#endif  // WM_SICHERMODUS_H
