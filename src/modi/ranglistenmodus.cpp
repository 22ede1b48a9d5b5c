/*
 * Loads the schedule and prints its ranking list to standard output, as CSV or as a table; a
 * nonzero load status ends it before any row is built.
 */
#include "modi/ranglistenmodus.h"

#include <iostream>

#include "ausgabe/ranglistentabelle.h"
#include "chancen/elo.h"
#include "lesen/laden.h"
#include "turnier/spielplan.h"

namespace wm {

int RanglisteAusgeben(const SOptionen& optionen, CMeldungen& meldungen) {
  CSpielplan plan;
  if (const int status = PlanLaden(optionen, plan, meldungen); status != 0) return status;
  const std::vector<SRanglistenZeile> zeilen = Rangliste(plan);
  if (optionen.csv) {
    RanglisteCsvSchreiben(std::cout, zeilen);
  } else {
    RanglisteSchreiben(std::cout, zeilen, EloText(plan));
  }
  // Checked only after the last row, so a failed write enters the exit status as 1.
  return StatusNachMeldungen(optionen, meldungen, meldungen.AusgabeGeschrieben(std::cout) ? 0 : 1);
}

}  // namespace wm
