#ifndef WM_ZUORDNUNGSLESER_H
#define WM_ZUORDNUNGSLESER_H

#include <cstdint>
#include <string>
#include <vector>

#include "basis/meldung.h"
#include "turnier/drittedaten.h"
#include "turnier/gruppe.h"

namespace wm {

// A "<zeile" row of an allocation table: the line of its tag in the
// schedule and the names of the groups it lists.
struct SZuordnungsZeile {
  std::int32_t zeile = 0;
  std::vector<std::string> namen;
};

// The data of a ranking across groups ("<dritte") as the schedule gives
// them: the entries its slots refer to, and the allocation table from its
// "<zeile" rows. Faulty rows are reported as "DATEI:ZEILE: ..." (`datei`
// names the schedule, `wo` the ranking) and left out; so is the whole
// table when it would span more than 64 groups (reported at its first row).
SDritte DritteBauen(const CGruppe& wertung, std::int32_t weiter,
                    const std::vector<SZuordnungsZeile>& zeilen, const std::string& datei,
                    const std::string& wo, CMeldungen& meldungen);

}  // namespace wm

#endif  // WM_ZUORDNUNGSLESER_H
