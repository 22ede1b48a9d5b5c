/*
 * Works out, per entry of the plan, one flag per team index for whether that team can get there,
 * recursing backwards through place references. Kann asks VonPlatz, which narrows the flags from
 * Von where a draw is known, and Von asks VonPlatz about each earlier entry. Answers are returned
 * as references into maps, which later insertions leave valid.
 */
#include "turnier/moeglicheteams.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace wm {

bool CMoeglicheTeams::Kann(const CLink& slot, const STeam* team) {
  if (slot.GetGruppe() == nullptr) {
    // GetTeam stores its result in the link, so it needs a mutable copy.
    CLink kopie = slot;
    return kopie.GetTeam() == team;
  }
  return VonPlatz(slot.GetGruppe(), slot.GetPlatz())[plan_.TeamIndex(team)] != 0;
}

const std::vector<char>& CMoeglicheTeams::VonPlatz(const CGruppe* gruppe, std::int32_t platz) {
  const STeam* erster = gruppe->IstLos() ? gruppe->Gelost() : nullptr;
  if (erster == nullptr || (platz != 1 && platz != 2)) return Von(gruppe);
  const std::vector<char>& alle = Von(gruppe);
  const std::size_t index = plan_.TeamIndex(erster);
  // A known draw that can hold its team fixes place 1 to it, and leaves
  // place 2 to the others.
  if (index >= alle.size() || alle[index] == 0) return alle;
  const std::pair<const CGruppe*, std::int32_t> schluessel(gruppe, platz);
  auto gefunden = gelost_.find(schluessel);
  if (gefunden != gelost_.end()) return gefunden->second;
  // With flags 1 1 1 and index 1 drawn, place 1 gives 0 1 0, place 2 gives 1 0 1.
  std::vector<char> teams = alle;
  if (platz == 1) std::fill(teams.begin(), teams.end(), 0);
  teams[index] = platz == 1 ? 1 : 0;
  return gelost_.emplace(schluessel, std::move(teams)).first->second;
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
      // A slot naming this same entry is skipped: its answer is stored only after the loop, so
      // following it would recurse endlessly.
      const std::vector<char>& davor = VonPlatz(slot.GetGruppe(), slot.GetPlatz());
      for (std::size_t i = 0; i < teams.size(); ++i) teams[i] |= davor[i];
    }
  }
  return bekannt_.emplace(gruppe, std::move(teams)).first->second;
}

}  // namespace wm
