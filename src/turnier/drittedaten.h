#ifndef WM_DRITTEDATEN_H
#define WM_DRITTEDATEN_H

#include <cstdint>
#include <utility>
#include <vector>

#include "turnier/link.h"

namespace wm {

class CGruppe;

// What makes an entry a ranking of places across groups ("<dritte NAME N",
// the best third-placed teams). Such an entry plays no match: it ranks the
// teams of its slots by their record in the entry each comes from, and the
// first `weiter` of that ranking go through. An allocation table may then
// put the qualifiers on places 1 ... N by the set of their entries, so that
// a group winner never meets a team of its own group. The members of
// CGruppe that play it are in dritte.cpp.
struct SDritte {
  // N: how many of the ranking go through; 1 <= N <= number of slots.
  std::int32_t weiter = 0;
  // The slots in the order of the schedule file; each refers to a place of
  // an earlier entry. The ranking starts from this order every time.
  std::vector<CLink> slots;
  // The entries the slots refer to, each once, in order of first reference;
  // and for each slot the index of its entry there.
  std::vector<const CGruppe*> herkunft;
  std::vector<int> herkunftVon;
  // Whether the schedule gave an allocation table ("<zeile" rows), even if
  // every row of it was faulty.
  bool tabelle = false;
  // The valid rows: for places 1 ... N the index in `herkunft` of the entry
  // whose qualifier takes the place; and each row's number among all rows
  // of the entry in the file (from 1, faulty rows counted too).
  std::vector<std::vector<int>> zeilen;
  std::vector<std::int32_t> zeilenNummer;
  // Each valid row's set of entries, as bits of `herkunft`, with the row's
  // index in `zeilen`; sorted by the set.
  std::vector<std::pair<std::uint64_t, int>> mengen;
  // For at most 16 entries: each set's row index, -1 for none, by the set
  // (made by CGruppe::SetDritte).
  std::vector<std::int16_t> tafel;
};

// One team's record in the fixtures of the entry it comes from.
struct SBilanz {
  std::int64_t punkte = 0;
  std::int64_t differenz = 0;  // goals scored minus goals conceded
  std::int64_t tore = 0;
};

}  // namespace wm

#endif  // WM_DRITTEDATEN_H
