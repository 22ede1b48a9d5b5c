#ifndef WM_LIGASEITE_H
#define WM_LIGASEITE_H

#include <ostream>

#include "prognose/prognosedaten.h"

namespace wm {

// The part of the forecast page that a league has instead of the stage
// table and the groups: the forecast of the final table (the league's
// columns as a heat map, beside them the expected points and the mean
// place, the rows in the table's order) and the distribution of every
// team's places, teams by places 1 ... N, each cell the share of the runs
// with the team there, its background by that share.
// REQUIRES: `tabelle.liga`.
void LigaSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle);

}  // namespace wm

#endif  // WM_LIGASEITE_H
