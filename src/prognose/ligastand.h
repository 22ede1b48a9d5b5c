#ifndef WM_LIGASTAND_H
#define WM_LIGASTAND_H

#include "prognose/standdaten.h"
#include "turnier/spielplan.h"

namespace wm {

// The table of a schedule that is one league (EineLiga) as it stands after
// its known results: every club with its matches, wins, draws, losses,
// goals and points from those results, ranked by the league's own rules
// applied to them alone. The ranking is the league's own code, run on a
// copy of the league whose only fixtures are the matches already played,
// so the criteria of the matches between level clubs count as far as
// those matches are played (in a league of home and away matches: once
// both are). What the rules would leave to the lot does not go to the lot
// in a table of the day: clubs still level after every other criterion
// stand in the order entered for them ("<reihenfolge"), the others by
// name. (A rule set that asks for the entered order before another
// criterion keeps its lot; it then draws from a generator put back as it
// was.)
//
// Empty (no rows) for a schedule that is not one league, and for a league
// without a known result. Draws nothing: the run's generator is left as it
// was, and `plan` is not changed.
SLigaStand LigaStand(const CSpielplan& plan);

}  // namespace wm

#endif  // WM_LIGASTAND_H
