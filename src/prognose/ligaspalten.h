#ifndef WM_LIGASPALTEN_H
#define WM_LIGASPALTEN_H

#include <cstdint>
#include <string>
#include <vector>

#include "turnier/spielplan.h"

namespace wm {

// A schedule that is one league has the columns of a league in its
// forecast table instead of knockout stages, for a league of N teams
//   - "Meister": place 1,
//   - for N >= 6 "Platz 1-4" (places 1 to 4), "Platz N-2" (the play-off
//     against relegation, "Platz 16" of eighteen) and "Platz N-1-N"
//     (relegated, "Platz 17-18").

// Whether the schedule is one league: exactly one entry, and that entry a
// league. Only then does the forecast table have the columns of a league.
bool EineLiga(const CSpielplan& plan);

// A column of a league's table: its name and the places it counts.
struct SLigaSpalte {
  std::string name;
  std::int32_t von = 1;
  std::int32_t bis = 1;
};
// The columns of a league of n teams, as listed above.
std::vector<SLigaSpalte> LigaSpalten(std::int32_t n);

}  // namespace wm

#endif  // WM_LIGASPALTEN_H
