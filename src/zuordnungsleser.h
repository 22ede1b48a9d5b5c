#ifndef WM_ZUORDNUNGSLESER_H
#define WM_ZUORDNUNGSLESER_H

#include <cstdint>
#include <string>
#include <vector>

#include "drittedaten.h"
#include "gruppe.h"

// The data of a ranking across groups ("<dritte") as the schedule gives
// them: the entries its slots refer to, and the allocation table from the
// names of its "<zeile" rows. Faulty rows are reported (`wo` names the
// ranking) and left out; so is the whole table when it would span more
// than 64 groups.
SDritte DritteBauen(const CGruppe& wertung, std::int32_t weiter,
                    const std::vector<std::vector<std::string>>& zeilen, const std::string& wo);

#endif  // WM_ZUORDNUNGSLESER_H
