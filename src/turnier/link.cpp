/*
 * Turns a slot into a directly named team, dropping any place.
 */
#include "turnier/link.h"

namespace wm {

void CLink::Init(STeam* team) {
  team_ = team;
  gruppe_ = nullptr;
  stand_ = nullptr;
}

}  // namespace wm
