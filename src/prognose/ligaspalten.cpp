/*
 * Tells whether a schedule is a single league and derives its table columns from the number of
 * teams alone.
 */
#include "prognose/ligaspalten.h"

namespace wm {

bool EineLiga(const CSpielplan& plan) {
  if (plan.Gruppen().size() != 1) return false;
  const CGruppe& eintrag = plan.Gruppen().front();
  return eintrag.IstLiga();
}

std::vector<SLigaSpalte> LigaSpalten(std::int32_t n) {
  std::vector<SLigaSpalte> spalten{{"Meister", 1, 1}};
  // The ranges may overlap: with six teams, place 4 counts for both "Platz 1-4" and "Platz 4".
  if (n >= 6) {
    spalten.push_back({"Platz 1-4", 1, 4});
    spalten.push_back({"Platz " + std::to_string(n - 2), n - 2, n - 2});
    spalten.push_back({"Platz " + std::to_string(n - 1) + "-" + std::to_string(n), n - 1, n});
  }
  return spalten;
}

}  // namespace wm
