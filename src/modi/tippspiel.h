#ifndef WM_TIPPSPIEL_H
#define WM_TIPPSPIEL_H

#include <ostream>
#include <vector>

#include "basis/meldung.h"
#include "chancen/quoten.h"
#include "chancen/tipp.h"
#include "lesen/optionen.h"

namespace wm {

// The mode --tipps: for every open match whose teams are certain (the
// matches of --spiele) the tip with the most expected points in a
// prediction pool, and the two after it.

struct STippSpiel {
  SOffenesSpiel spiel;
  std::vector<STipp> tipps;  // the best three, best first
};

// The tips of the open matches of the plan (see QuotenOffenerSpiele, which
// plays every entry once).
std::vector<STippSpiel> TippsOffenerSpiele(CSpielplan& plan, const SRegel& regel, bool nach120);

// A table for the reader: the rule and when it counts, then per match the
// tip, its expected points (three decimals), the chances that it is exact,
// has the right difference, has the right tendency (percent, one decimal),
// and the second and third best tips with their points; or a line that
// there is no such match.
void TippsSchreiben(std::ostream& aus, const std::vector<STippSpiel>& spiele, const SRegel& regel,
                    bool nach120);
// CSV "Spiel,Mannschaft1,Mannschaft2,Tipp,Punkte,Exakt,Differenz,Tendenz",
// one row per match with the best tip, the points with four decimals, the
// chances unrounded.
void TippsCsvSchreiben(std::ostream& aus, const std::vector<STippSpiel>& spiele);

// The mode as a whole, after PlanLaden. Returns the exit status: that of
// PlanLaden, 1 when standard output cannot be written, otherwise 0.
int TippsAusgeben(const SOptionen& optionen, CMeldungen& meldungen);

}  // namespace wm

#endif  // WM_TIPPSPIEL_H
