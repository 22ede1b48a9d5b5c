#ifndef WM_MOEGLICHETEAMS_H
#define WM_MOEGLICHETEAMS_H

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "basis/team.h"
#include "turnier/spielplan.h"

namespace wm {

// Which teams can fill the slots of an entry of a plan: the teams named in
// it and, for a place of an earlier entry, every team that can fill any
// slot there, following the places back through the entries that feed it.
// A drawn pair with a known draw: place 1 only its team, place 2 the
// others. Works out each entry once and keeps the answer; the plan must not change
// while the object is used.
class CMoeglicheTeams {
 public:
  explicit CMoeglicheTeams(const CSpielplan& plan) : plan_(plan) {}

  // Whether `team` can stand in `slot`.
  bool Kann(const CLink& slot, const STeam* team);
  // Forgets every answer kept, for a plan that has changed: after a known
  // draw was set (CGruppe::SetGelost), so that the places it fixes count.
  void Vergessen() {
    bekannt_.clear();
    gelost_.clear();
  }

 private:
  // Per team of the plan, whether it can fill a slot of `gruppe`.
  const std::vector<char>& Von(const CGruppe* gruppe);
  // The same for place `platz` of it.
  const std::vector<char>& VonPlatz(const CGruppe* gruppe, std::int32_t platz);

  const CSpielplan& plan_;
  std::map<const CGruppe*, std::vector<char>> bekannt_;
  std::map<std::pair<const CGruppe*, std::int32_t>, std::vector<char>> gelost_;
};

}  // namespace wm

#endif  // WM_MOEGLICHETEAMS_H
