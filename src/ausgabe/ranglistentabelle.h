#ifndef WM_RANGLISTENTABELLE_H
#define WM_RANGLISTENTABELLE_H

#include <ostream>
#include <string>
#include <vector>

#include "chancen/elo.h"

namespace wm {

// The ranking list as the forecast uses it (--rangliste, and on the page):
// every team with its points before and after the known results updated
// them ("<elo"), best first.

// `elo`: the line that says how the points were updated (EloZeile), empty
// when they were not; then only one column of points.
void RanglisteSchreiben(std::ostream& aus, const std::vector<SRanglistenZeile>& zeilen,
                        const std::string& elo);
// CSV "Platz,Mannschaft,Vorher,Nachher"; without updating both the same.
void RanglisteCsvSchreiben(std::ostream& aus, const std::vector<SRanglistenZeile>& zeilen);
// A section of the page: the list with both points and the change.
void RanglisteSeiteSchreiben(std::ostream& aus, const std::vector<SRanglistenZeile>& zeilen,
                             const std::string& elo);

}  // namespace wm

#endif  // WM_RANGLISTENTABELLE_H
