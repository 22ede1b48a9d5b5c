#ifndef WM_TABELLENWERTUNG_H
#define WM_TABELLENWERTUNG_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "prognose/prognosedaten.h"
#include "turnier/spielplan.h"

namespace wm {

// How good a forecast table was: every column of it (group win, each
// knockout stage, title) against the teams that really got there, by the
// Brier score: the mean over all teams of the table of (share - reached)^2,
// reached being 1 or 0. Beside it the same score for a table that gives
// every team the same share, the column's shares added up and divided by
// the number of teams (for k of n teams that is k/n (1 - k/n)).

// What the known results of a plan decide about the table's columns.
struct SWirklicheSpalte {
  std::string name;  // as the forecast table names it
  // Whether the results decide it: for "Gruppensieg" every group of the
  // first group phase, for a stage both teams of each of its ties, for
  // "Titel" the final, for the columns of a league (EineLiga) every place
  // of its table, for the zones of a league phase (ligaphase.h) every place
  // of the league and for its stages both teams of each of their ties;
  // certain as QuotenOffenerSpiele tells it.
  bool entschieden = false;
  std::vector<std::string> teams;  // who got there, when decided
};

// The columns of the forecast table (as CPrognose forms them) with the
// teams the known results put there. Builds every entry's fixtures and plays
// each entry once, drawing from the run's generator (Zufall()), and leaves
// the plan in the standing of that play.
std::vector<SWirklicheSpalte> WirklicheSpalten(CSpielplan& plan);

struct SSpaltenWertung {
  std::string name;
  bool entschieden = false;
  std::size_t erreicht = 0;  // teams that got there
  double brier = 0;
  double gleich = 0;  // of the same share for every team
};

struct STabellenWertung {
  std::uint64_t laeufe = 0;
  bool liga = false;  // the runs are seasons of a league
  std::size_t mannschaften = 0;
  std::vector<SSpaltenWertung> spalten;  // in the table's order
  // Means over the decided columns; 0 when there is none.
  std::size_t entschieden = 0;
  double brier = 0;
  double gleich = 0;
};

// Scores `tabelle` (with at least one run) against `wirklich`; a column
// of the table that `wirklich` does not decide is left open.
STabellenWertung TabelleWerten(const SPrognoseTabelle& tabelle,
                               const std::vector<SWirklicheSpalte>& wirklich);

// A table for the reader after a heading with the runs and the seed, the
// figures with three decimals, "offen" for a column not yet decided.
void TabellenWertungSchreiben(std::ostream& aus, const STabellenWertung& wertung,
                              std::uint32_t seed);
// CSV "Spalte,Erreicht,Brier,Gleich": a row per column (Erreicht, Brier and
// Gleich empty when it is open), then "Mittel" with Erreicht empty; figures
// unrounded.
void TabellenWertungCsvSchreiben(std::ostream& aus, const STabellenWertung& wertung);

}  // namespace wm

#endif  // WM_TABELLENWERTUNG_H
