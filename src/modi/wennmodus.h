#ifndef WM_WENNMODUS_H
#define WM_WENNMODUS_H

#include <cstdint>

#include "basis/meldung.h"
#include "lesen/optionen.h"

namespace wm {

// The batch mode of the Rechenspiele (--wenn N): loads the inputs like
// --prognose N, plays the same N runs from the seed (the same blocks and
// draws, see CPrognose) and prints for the next open match of every team
// whose teams are certain what each outcome would change for both teams
// (text, or CSV with --csv); of a league after it how many points were
// enough (a second CSV block after an empty line). The heading (the CSV's
// header row) is written before the runs. Returns the exit status as
// PrognoseAusgeben does.
int WennAusgeben(const SOptionen& optionen, std::uint32_t seed, CMeldungen& meldungen);

}  // namespace wm

#endif  // WM_WENNMODUS_H
