#ifndef WM_TEAM_H
#define WM_TEAM_H

#include <cstdint>
#include <string>

namespace wm {

// A team of the ranking list. Its strength is nothing but its ranking points.
// `zaehler` is working storage: the group ranking keeps its key there, and
// the analyses use copies of team records as counters (64 bits wide, so that
// no tally over a huge number of runs can overflow).
//
// `skala` is the point scale of the ranking list the team was read from,
// in percent (its plan's, CSpielplan::SetSkala): a match scales the
// difference of its teams' points by it. `grenzen` are the thresholds of
// the match model at that scale (see CSpiel::Grenze), set by the plan; a
// team of no plan has none, and plays at its scale the slow way.
struct STeam {
  std::string name;
  std::int32_t punkte = 0;
  std::int64_t zaehler = 0;
  std::int32_t skala = 100;
  const int* grenzen = nullptr;
};

}  // namespace wm

#endif  // WM_TEAM_H
