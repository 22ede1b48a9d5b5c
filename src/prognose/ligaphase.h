#ifndef WM_LIGAPHASE_H
#define WM_LIGAPHASE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "turnier/spielplan.h"

namespace wm {

// A schedule that is a league phase followed by knockout rounds: its first
// entry a league, every later one a drawn pair or a knockout tie, at least
// one drawn pair, and a final. Its forecast table has, instead of the stages of a tournament,
//   - one zone of places for every knockout stage that league places feed
//     first (directly or through drawn pairs): "Platz 1-8" for the places
//     that go straight to the round of 16, "Platz 9-24" for those of the
//     play-off, and "Ausgeschieden" for the places that feed none;
//   - one column for every later stage, "reached it" (a stage that only
//     league places feed has none: it is its zone), and "Titel".
// Stages are told apart by their distance from the final (the final 0, the
// ties whose winners meet in it 1, ...), not by the number of ties, so
// that a play-off and a round of 16 of eight ties each are two stages.

struct SLigaphaseZone {
  std::string name;     // "Platz 1-8", "Ausgeschieden"
  bool weiter = false;  // its places go on to a knockout stage
};

struct SLigaphaseStufe {
  std::string name;                    // as the schedule display names its stage
  std::vector<std::size_t> eintraege;  // its ties, by position in the schedule
};

struct SLigaphase {
  bool gilt = false;
  std::vector<SLigaphaseZone> zonen;      // in the order of their first place, "Ausgeschieden" last
  std::vector<std::size_t> zoneVonPlatz;  // per league place (from 0) its zone
  // Per zone that goes on, the cut line of the points table, "Platz 1-8",
  // "Platz 1-24": a club reaches cut g when its place's zone is g or before.
  std::vector<std::string> grenzen;
  std::vector<SLigaphaseStufe> stufen;  // the stages with a column, first to last
  std::size_t finale = 0;               // by position in the schedule
};

// The zones and stages of `plan`; `gilt` false when it is no league phase
// followed by knockout rounds (and the rest empty).
SLigaphase LigaphaseSpalten(const CSpielplan& plan);

}  // namespace wm

#endif  // WM_LIGAPHASE_H
