#ifndef WM_ZEILENWORTE_H
#define WM_ZEILENWORTE_H

#include <cstddef>
#include <string>
#include <vector>

#include "turnier/gruppe.h"

namespace wm {

// The words of a line of the results file, split at blanks.
std::vector<std::string> Zerlege(const std::string& zeile);
// Words [von, bis) joined by one blank each.
std::string Verbinde(const std::vector<std::string>& tokens, std::size_t von, std::size_t bis);
// An entry as the messages about results name it, by its kind: "Gruppe A"
// for a group, "Spiel 49" for a tie, "Liga X" for a league.
std::string Bezeichnung(const CGruppe& gruppe);

}  // namespace wm

#endif  // WM_ZEILENWORTE_H
