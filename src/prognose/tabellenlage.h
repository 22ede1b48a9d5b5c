#ifndef WM_TABELLENLAGE_H
#define WM_TABELLENLAGE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace wm {

// Which final places of a group or league are still possible for each of
// its teams, decided exactly from the points of the known results and the
// open matches (a win 3, a draw 1, a loss 0 points), not by sampling.
//
// Teams level on points are taken as able to stand in either order: goal
// difference, goals and every criterion after points can still go either
// way. So a team's place in one completion of the results is any place
// from 1 + (teams with more points) to 1 + (other teams with at least as
// many points), and a place is possible when some completion allows it.
// A place that is not possible can be reached by no completion and no
// tie-breaker; a team with one possible place is certain to end there.

// The matches of a table still to play and the points of the known ones.
struct STabellenLage {
  std::vector<std::int32_t> punkte;        // per team, from the known results
  std::vector<std::pair<int, int>> offen;  // open matches, as team indices
  // When the rules rank teams level on points next by the points of the
  // matches among them (a direct block right after points): the known
  // matches as (team, team, its points, the other's points). Counting every
  // completion then ranks by those points too, which the outcomes decide;
  // only teams level on both may stand in either order. The search does
  // not use them (it stays sound, it may leave more open).
  bool direktPunkte = false;
  std::vector<std::array<std::int32_t, 4>> bekannt;
};

// What the places of a table can still be.
struct SPlatzLage {
  // Per team: bit p - 1 set when place p is possible.
  std::vector<std::uint64_t> plaetze;
  // Only when every completion was counted (mitPunkten): per place p the
  // least and most points of whoever ends there (at p - 1), and per team t
  // and place p the least and most points t has in the completions that
  // allow it place p (at t * n + p - 1; -1 when none does).
  bool mitPunkten = false;
  std::vector<std::int32_t> platzMin;
  std::vector<std::int32_t> platzMax;
  std::vector<std::int32_t> teamMin;
  std::vector<std::int32_t> teamMax;
  // Questions the search gave up at its bound; their places count as
  // possible.
  std::size_t offenGelassen = 0;
};

// The most teams a table may have to be decided (one bit per place).
inline constexpr std::size_t kPlaetzeMax = 64;
// Up to this many open matches every completion is counted.
inline constexpr std::size_t kAufzaehlenMax = 10;

// Counts every completion of the open matches (3 to the power of their
// number). REQUIRES: at most kPlaetzeMax teams, at most kAufzaehlenMax open
// matches.
SPlatzLage PlaetzeAufgezaehlt(const STabellenLage& lage);

// The same places by a search with pruning, for each team and place
// whether some completion allows it; the points of the places are not
// worked out. Every question may visit at most kKnotenJeFrage nodes, and
// all of them together take at most `budget` (counted down); a question
// stopped there counts as possible (offenGelassen). So the answer depends
// only on the inputs, never on the machine's speed. REQUIRES: at most
// kPlaetzeMax teams.
inline constexpr std::uint64_t kKnotenJeFrage = 50000;
SPlatzLage PlaetzeGesucht(const STabellenLage& lage, std::uint64_t& budget);

// PlaetzeAufgezaehlt for few open matches, else PlaetzeGesucht.
SPlatzLage MoeglichePlaetze(const STabellenLage& lage, std::uint64_t& budget);

}  // namespace wm

#endif  // WM_TABELLENLAGE_H
