#ifndef WM_AUSWERTUNG_H
#define WM_AUSWERTUNG_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "basis/meldung.h"
#include "chancen/bewertung.h"
#include "chancen/elo.h"
#include "chancen/quoten.h"
#include "lesen/ergebnisdaten.h"
#include "lesen/optionen.h"
#include "turnier/spielplan.h"

namespace wm {

// The two modes about single matches: the exact odds of the matches still
// open (--spiele) and how good the forecasts of the known results were
// (--bewerten).

// A table in percent (goals with two decimals), or a line that there is no
// such match.
void SpieleSchreiben(std::ostream& aus, const std::vector<SOffenesSpiel>& spiele);
// CSV "Spiel,Mannschaft1,Mannschaft2,Sieg1,Unentschieden,Sieg2,Tore1,Tore2,
// Weiter1,Weiter2", fractions unrounded, Weiter empty for group matches.
void SpieleCsvSchreiben(std::ostream& aus, const std::vector<SOffenesSpiel>& spiele);

// Every known result with the model's forecast before it (the teams' points
// as they stand, the loaded scale), in the order of the schedule. The round
// is "Gruppenphase" (with its number when the schedule has several group
// phases) or the name of the knockout stage.
std::vector<SBewertetesSpiel> BewerteteSpiele(const CSpielplan& plan);
// With updating ratings ("<elo"): the results of the file as entered (of
// SErgebnisDatei), in its order, each forecast with the ratings as they
// stood before it (`schritte`), or with `fest` with the points of the
// ranking list (CSpielplan::Elo().vorher).
std::vector<SBewertetesSpiel> BewerteteSpieleFortgeschrieben(
    const CSpielplan& plan, const std::vector<SErgebnis>& ergebnisse,
    const std::vector<SEloSchritt>& schritte, bool fest);

// The two modes as a whole, after PlanLaden. Return the exit status: that of
// PlanLaden, 1 for --bewerten without any known result, otherwise 0.
// --bewerten then scores the forecast table of the plan without its
// results, from `optionen.bewertungsLaeufe` runs from `seed` on
// `optionen.threads` threads (0: every hardware thread), against what the
// results decide (see tabellenwertung.h).
int SpieleAusgeben(const SOptionen& optionen, CMeldungen& meldungen);
int BewertungAusgeben(const SOptionen& optionen, std::uint32_t seed, CMeldungen& meldungen);

}  // namespace wm

#endif  // WM_AUSWERTUNG_H
