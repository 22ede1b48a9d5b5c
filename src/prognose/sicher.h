#ifndef WM_SICHER_H
#define WM_SICHER_H

#include <cstdint>

#include "prognose/prognosedaten.h"
#include "prognose/sicherdaten.h"
#include "turnier/spielplan.h"

namespace wm {

// What is already certain and what impossible, for every team and every
// column of the forecast table (and, of a league, every place), decided
// from the known results and the open matches of the plan, exactly
// (tabellenlage.h), never by sampling.
//
// Through the schedule, entry by entry, it works out for each team the
// places of each entry it can still reach, and whether it is certain to
// stand in the entry at all:
//   - a group or league whose teams are all known: the places its table
//     can still give (tabellenlage.h), when its rules rank by points
//     first; else every place;
//   - a tie: a known result between its two known teams decides it; else
//     both its places for each team that can reach it;
//   - a ranking across groups ("<dritte"): the places that go through for
//     a team that some completion lets through, the others for one that
//     some completion keeps out, compared by points only (level points
//     either way), when each of its places comes from a group of its own
//     whose completions were all counted; else every place;
//   - an entry whose teams are not all known yet: every place for each
//     team that can reach one of its slots.
// A stage's column is certain for a team certain to stand, in every
// completion, on a place that leads to a tie of that stage; impossible for
// a team that can reach no such tie. The answer is sound: nothing is called
// certain or impossible that a completion of the results (with any
// tie-breaker) contradicts. What stays open may still be decided by goals.
//
// Draws nothing and changes nothing of the plan. Bounded work
// (kSicherKnoten nodes of search in all, see tabellenlage.h): what is left
// then counts as open and is counted in `offenGelassen`.
inline constexpr std::uint64_t kSicherKnoten = 1000000;
SSicherTabelle SicherAnalyse(const CSpielplan& plan, std::uint64_t knoten = kSicherKnoten);

// Enters the statuses in the forecast table's rows (SPrognoseZeile::status,
// and of a league platzStatus), by team name and column heading.
void StatusEintragen(SPrognoseTabelle& tabelle, const SSicherTabelle& sicher);

}  // namespace wm

#endif  // WM_SICHER_H
