#ifndef WM_ERGEBNISDATEN_H
#define WM_ERGEBNISDATEN_H

#include <cstdint>
#include <string>
#include <vector>

#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "wertung/regeln.h"

namespace wm {

// What the readers of a results file accept (ergebnisse.h), as plain data.

// One accepted result. The score belongs to team1 and team2 as entered.
struct SErgebnis {
  CGruppe* gruppe = nullptr;
  SBekannt bekannt;
  int zeile = 0;  // line of the file, from 1
  // The shoot-out was written as the program prints it ("-> 6:3 n.E.", the
  // goals before counted in), not as newspapers write it.
  bool elfmeterWieAusgegeben = false;
  // The day of the latest "<datum" line before it, JJJJMMTT; 0 for none.
  std::int32_t datum = 0;
};

// One accepted line of fair-play figures or of an order: its group or
// ranking across groups, and the facts with their line.
// Or a drawn outcome ("<los"): the team the draw put first, and its line.
struct SFaktEintrag {
  CGruppe* gruppe = nullptr;
  SFakten fakten;
  const STeam* gelost = nullptr;
  int losZeile = 0;
};

struct SErgebnisListe {
  std::vector<SErgebnis> ergebnisse;   // accepted lines, in file order
  std::vector<SFaktEintrag> fakten;    // accepted fact lines, in file order
  std::vector<std::string> meldungen;  // one German line per faulty line
};

}  // namespace wm

#endif  // WM_ERGEBNISDATEN_H
