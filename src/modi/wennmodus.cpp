/*
 * Plays the runs through one CPrognose and prints from it what both formats need. The text form
 * also lists the missed results among its tables, while the CSV leaves them to the messages, which
 * both formats get at the end. An interrupt does not discard the work: the runs counted so far are
 * still printed, and only the exit status and an extra notice differ.
 */
#include "modi/wennmodus.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "ausgabe/wenntabelle.h"
#include "basis/abbruch.h"
#include "lesen/laden.h"
#include "modi/prognosemodus.h"
#include "prognose/prognose.h"

namespace wm {

int WennAusgeben(const SOptionen& optionen, std::uint32_t seed, CMeldungen& meldungen) {
  CSpielplan plan;
  if (const int status = PlanLaden(optionen, plan, meldungen); status != 0) return status;

  unsigned threads = optionen.threads;
  // hardware_concurrency() may return 0 when the number is unknown, so at least one thread is
  // kept.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  CPrognose prognose(plan);
  prognose.RechenspieleZaehlen();
  AbbruchAbfangen();
  // A seed the user did not give is reported here, since the CSV heading does not carry it and the
  // run could not be repeated otherwise.
  if (!optionen.mitSeed) meldungen.Hinweisen("Startwert: " + std::to_string(seed));
  const bool saison = plan.EineSaison();
  if (optionen.csv) {
    WennCsvKopfSchreiben(std::cout);
  } else {
    WennKopfSchreiben(std::cout, optionen.laeufe, seed, saison);
  }
  if (!meldungen.AusgabeGeschrieben(std::cout)) return 1;
  prognose.LaufenInBloecken(optionen.laeufe, seed, threads, Abgebrochen);
  // Asked once, so that an interrupt arriving during the output below cannot make the notice and
  // the exit status disagree.
  const bool abgebrochen = Abgebrochen();
  const CSpielplan::SVerfehlt verfehlt = plan.VerfehlteLaeufe();
  if (abgebrochen) {
    const std::string text = "Abgebrochen nach " + std::to_string(prognose.Laeufe()) + " von " +
                             std::to_string(optionen.laeufe) +
                             (saison ? " Spielzeiten" : " Turnieren");
    if (!optionen.csv) std::cout << text << "; die Tabellen zaehlen nur diese.\n\n";
    meldungen.Melden("wm-prognose: " + text + ".");
  }
  const SPunkteTabelle punkte = prognose.Punkte();
  if (optionen.csv) {
    WennCsvRumpfSchreiben(std::cout, prognose.Wenn());
    if (!punkte.zeilen.empty()) {
      std::cout << '\n';
      PunkteCsvSchreiben(std::cout, punkte);
    }
  } else {
    const std::vector<SVerfehltesErgebnis> liste = VerfehlteErgebnisse(plan, verfehlt);
    for (const SVerfehltesErgebnis& ergebnis : liste) {
      std::cout << VerfehltZeile(ergebnis, verfehlt.laeufe) << '\n';
    }
    if (!liste.empty()) std::cout << '\n';
    WennRumpfSchreiben(std::cout, prognose.Wenn());
    if (!punkte.zeilen.empty()) {
      std::cout << '\n';
      PunkteSchreiben(std::cout, punkte);
    }
  }
  // The same note as --prognose, one message a line; the counts read above
  // are handed back for it.
  plan.VerfehlteAddieren(verfehlt);
  // The text may hold several lines; an empty one yields no message.
  std::istringstream hinweis(VerfehltText(plan));
  for (std::string zeile; std::getline(hinweis, zeile);) meldungen.Melden(zeile);
  // Failed output outranks the interrupt: the status is then 1.
  if (abgebrochen) return meldungen.AusgabeGeschrieben(std::cout) ? AbbruchStatus() : 1;
  return StatusNachMeldungen(optionen, meldungen, meldungen.AusgabeGeschrieben(std::cout) ? 0 : 1);
}

}  // namespace wm
