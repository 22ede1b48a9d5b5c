#include "turnier/link.h"

namespace wm {

void CLink::Init(CGruppe* gruppe, std::int32_t platz) {
  gruppe_ = gruppe;
  platz_ = platz;
  team_ = nullptr;
}

void CLink::Init(STeam* team) {
  team_ = team;
  gruppe_ = nullptr;
}

}  // namespace wm
