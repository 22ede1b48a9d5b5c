#ifndef WM_LINK_H
#define WM_LINK_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wm {

struct STeam;
class CGruppe;

// Who fills one slot of a group, a tie or a match: either a team named
// directly, or place N of an earlier group or tie. A place reference is
// resolved afresh on every GetTeam, through the current standing of the
// group or tie it names, so a tie slot "winner of group A" always meets
// whoever won A in the current run.
//
// The addresses are non-owning; they point into the plan's lists, whose
// entries never move.
//
// Following a place reads the standing of the entry named: its slots in
// their current order, which the slot holds a pointer to beside the entry
// itself; the entry is only named here, never read. Describing a place
// reads the entry's name and belongs to the entry (Beschreibung in
// gruppe.h).
class CLink {
 public:
  CLink() = default;
  explicit CLink(STeam* team) { Init(team); }
  // A place of an entry is made by the entry: CGruppe::Platz.

  void Init(STeam* team);

  CGruppe* GetGruppe() const { return gruppe_; }
  std::int32_t GetPlatz() const { return platz_; }

  // The team the slot stands for now, or null for an empty reference or a
  // place the referenced entry does not have. Remembers the result in this
  // object only.
  STeam* GetTeam() {
    if (gruppe_ == nullptr) return team_;
    return Verfolge();
  }
  // The team found by the latest GetTeam on this object (a direct team's own
  // team). Valid only as long as no standing on the way has changed.
  STeam* Aufgeloest() const { return team_; }

 private:
  friend class CGruppe;

  CLink(CGruppe* gruppe, const std::vector<CLink>* stand, std::int32_t platz)
      : gruppe_(gruppe), stand_(stand), platz_(platz) {}

  // GetTeam for a place reference: follows the chain of places through the
  // current standings; every chain ends at a team named directly, since
  // references only point backwards.
  STeam* Verfolge() {
    const std::vector<CLink>* stand = stand_;
    std::int32_t platz = platz_;
    for (;;) {
      if (platz < 1 || platz > static_cast<std::int32_t>(stand->size())) {
        team_ = nullptr;
        break;
      }
      const CLink& slot = (*stand)[static_cast<std::size_t>(platz - 1)];
      if (slot.stand_ == nullptr) {
        team_ = slot.team_;
        break;
      }
      stand = slot.stand_;
      platz = slot.platz_;
    }
    return team_;
  }

  CGruppe* gruppe_ = nullptr;
  // The slots of that entry in its current standing, which a place
  // reference reads; null for a team named directly.
  const std::vector<CLink>* stand_ = nullptr;
  std::int32_t platz_ = 0;
  // For the group that holds this slot: the slot's position when the
  // group's fixtures were built (CGruppe::ErstelleSpielplan), carried along
  // by every copy, so that a fixture's sides are known as slots of the group
  // whatever the standing has become since; -1 when not set.
  std::int32_t nummer_ = -1;
  STeam* team_ = nullptr;
};

}  // namespace wm

#endif  // WM_LINK_H
