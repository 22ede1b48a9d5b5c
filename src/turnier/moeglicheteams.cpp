/*
 * Kann compares a directly named team itself; for a place it looks the team up in flags that Von
 * merges recursively from the feeding entries and caches per entry.
 */
#include "turnier/moeglicheteams.h"

#include <cstddef>
#include <utility>

namespace wm {

bool CMoeglicheTeams::Kann(const CLink& slot, const STeam* team) {
  if (slot.GetGruppe() == nullptr) {
    // GetTeam writes its result into the object, so the const slot needs a copy.
    CLink kopie = slot;
    return kopie.GetTeam() == team;
  }
  return Von(slot.GetGruppe())[plan_.TeamIndex(team)] != 0;
}

const std::vector<char>& CMoeglicheTeams::Von(const CGruppe* gruppe) {
  auto gefunden = bekannt_.find(gruppe);
  if (gefunden != bekannt_.end()) return gefunden->second;
  std::vector<char> teams(plan_.Teams().size(), 0);
  for (std::int32_t platz = 1; platz <= gruppe->AnzahlTeams(); ++platz) {
    const CLink& slot = gruppe->Slot(platz);
    if (slot.GetGruppe() == nullptr) {
      CLink kopie = slot;
      if (const STeam* team = kopie.GetTeam()) teams[plan_.TeamIndex(team)] = 1;
    } else if (slot.GetGruppe() != gruppe) {
      const std::vector<char>& davor = Von(slot.GetGruppe());
      for (std::size_t i = 0; i < teams.size(); ++i) teams[i] |= davor[i];
    }
  }
  // Map insertion moves no existing node, so references handed out earlier stay valid.
  return bekannt_.emplace(gruppe, std::move(teams)).first->second;
}

}  // namespace wm
