#ifndef WM_STANDTABELLE_H
#define WM_STANDTABELLE_H

#include <ostream>

#include "prognose/standdaten.h"

namespace wm {

// Writing a league's table as it stands after the known results (see
// LigaStand): place, club, matches, wins, draws, losses, goals, goal
// difference and points. Each writes nothing for a table without rows.

// For the reader: a heading naming the number of results, then aligned
// columns, then an empty line.
void StandSchreiben(std::ostream& aus, const SLigaStand& stand);
// As CSV: "Platz,Mannschaft,Spiele,Siege,Unentschieden,Niederlagen,Tore,
// Gegentore,Tordifferenz,Punkte", one row per club in the table's order.
void StandCsvSchreiben(std::ostream& aus, const SLigaStand& stand);
// The section of the forecast page, with a note on what decides between
// clubs level on points.
void StandSeiteSchreiben(std::ostream& aus, const SLigaStand& stand);

}  // namespace wm

#endif  // WM_STANDTABELLE_H
