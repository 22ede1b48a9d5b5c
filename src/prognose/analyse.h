#ifndef WM_ANALYSE_H
#define WM_ANALYSE_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "basis/meldung.h"
#include "basis/team.h"
#include "turnier/spielplan.h"

namespace wm {

// The two Monte-Carlo analyses of the dialog on a loaded plan: where a team
// finishes in one group or tie, and who is likely to play in it. Both play
// the plan itself, only the target and every entry that feeds it, in the
// order of the schedule, once a run.

// Placement analysis: how often each team finishes at `platz` of the group
// or tie `name` over `laeufe` runs of it and of everything feeding it.
// Returns the tallies, rare ones folded into "Sonstige", greatest first;
// prints them on `aus` unless it is null. A name or place the plan does not
// have is a message.
std::vector<STeam> PlatzAnalyse(CSpielplan& plan, const std::string& name, std::int32_t platz,
                                std::uint32_t laeufe, std::ostream* aus, CMeldungen& meldungen);

// Pairing analysis: the most likely team for each slot of `name` that
// refers to a group or tie, and every team's chance of taking part,
// printed on `aus`.
void TeilnehmerAnalyse(CSpielplan& plan, const std::string& name, std::uint32_t laeufe,
                       std::ostream& aus, CMeldungen& meldungen);

}  // namespace wm

#endif  // WM_ANALYSE_H
