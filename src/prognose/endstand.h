#ifndef WM_ENDSTAND_H
#define WM_ENDSTAND_H

// The final places of a table whose matches are all played, as far as its
// own rules decide them: what the points leave level may still be ranked
// by goals, the matches among those level and the other criteria, all but
// a lot. Part of what is certain (sicher.h).

#include <cstdint>
#include <vector>

#include "basis/team.h"
#include "turnier/gruppe.h"

namespace wm {

// One fixture of a table: its two sides (slot numbers) and, when known,
// their goals.
struct SPaarung {
  int eins = 0;
  int zwei = 0;
  bool bekannt = false;
  std::int32_t tore1 = 0;
  std::int32_t tore2 = 0;
};

// The draws of a lot: any will do, only whether one was needed counts.
struct SZaehler {
  int stand = 0;
  int operator()() { return stand++ % 32768; }
};

// Of a table whose matches are all known: the places each of its teams
// (by slot) can end on, ranked by the table's own rules on its figures. A
// place is certain unless a lot decides between it and a neighbour; then
// the team may end anywhere in the run the lot decides.
std::vector<std::uint64_t> PlaetzeGespielt(const CGruppe& gruppe,
                                           const std::vector<const STeam*>& teams,
                                           const std::vector<SPaarung>& spiele);

}  // namespace wm

#endif  // WM_ENDSTAND_H
