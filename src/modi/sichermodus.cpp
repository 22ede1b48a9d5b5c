/*
 * Carries one plan from loading through the check of known results to the certainty table, then
 * writes that table to standard output as CSV or text.
 */
#include "modi/sichermodus.h"

#include <iostream>
#include <string>

#include "ausgabe/sicherausgabe.h"
#include "lesen/laden.h"
#include "modi/prognosemodus.h"
#include "prognose/sicher.h"
#include "turnier/spielplan.h"

namespace wm {

int SicherAusgeben(const SOptionen& optionen, CMeldungen& meldungen) {
  CSpielplan plan;
  if (const int status = PlanLaden(optionen, plan, meldungen); status != 0) return status;
  UnmoeglicheErgebnisseMelden(plan, meldungen);
  const SSicherTabelle tabelle = SicherAnalyse(plan);
  if (optionen.csv) {
    SicherCsvSchreiben(std::cout, tabelle);
    // The CSV has no line of its own for it.
    if (tabelle.offenGelassen > 0) meldungen.Hinweisen(OffenGelassenText(tabelle.offenGelassen));
  } else {
    SicherSchreiben(std::cout, tabelle);
  }
  // The write check is an argument, so it runs before StatusNachMeldungen and a failed write
  // enters it as 1.
  return StatusNachMeldungen(optionen, meldungen, meldungen.AusgabeGeschrieben(std::cout) ? 0 : 1);
}

}  // namespace wm
