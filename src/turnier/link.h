#ifndef WM_LINK_H
#define WM_LINK_H

#include <cstdint>
#include <string>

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
// Following a place and describing it read the group or tie named, so those
// two members are defined with the group (gruppe.cpp); this header needs no
// more than the two names declared above.
class CLink {
 public:
  CLink() = default;
  CLink(CGruppe* gruppe, std::int32_t platz) { Init(gruppe, platz); }
  explicit CLink(STeam* team) { Init(team); }

  void Init(CGruppe* gruppe, std::int32_t platz);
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

  // "Erster A", "Zweiter 49" ..., or a direct team's name; names the place,
  // not whoever holds it.
  std::string Beschreibung() const;

 private:
  friend class CGruppe;

  // GetTeam for a place reference.
  STeam* Verfolge();

  CGruppe* gruppe_ = nullptr;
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
