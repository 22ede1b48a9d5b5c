#ifndef WM_RANGLISTENMODUS_H
#define WM_RANGLISTENMODUS_H

#include "basis/meldung.h"
#include "lesen/optionen.h"

namespace wm {

// --rangliste: the ranking list as the forecast uses it, after the factors
// of the options and, with "<elo", after the known results updated it, as
// a table or CSV. Returns the exit status: that of PlanLaden, else 0 (1
// when a message said that input was not used, see StatusNachMeldungen).
int RanglisteAusgeben(const SOptionen& optionen, CMeldungen& meldungen);

}  // namespace wm

#endif  // WM_RANGLISTENMODUS_H
