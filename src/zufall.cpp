/*
 * Saeen drops a pending script, while Skript leaves the generator's state alone.
 */
#include "zufall.h"

#include <utility>

void CZufall::Saeen(std::uint32_t seed) {
  rng_ = pcg32(seed);
  skript_.clear();
  skriptPos_ = 0;
}

void CZufall::Skript(std::vector<int> ziehungen) {
  skript_ = std::move(ziehungen);
  skriptPos_ = 0;
}
