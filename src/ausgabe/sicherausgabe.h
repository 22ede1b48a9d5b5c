#ifndef WM_SICHERAUSGABE_H
#define WM_SICHERAUSGABE_H

#include <cstdint>
#include <ostream>
#include <string>

#include "prognose/sicherdaten.h"

namespace wm {

// Writing what is already decided (--sicher, see sicher.h), from its plain
// data.

// The places of a mask as text: "1", "2-4", "1, 3-4"; "-" for none.
std::string PlaetzeText(std::uint64_t plaetze);

// The line on the questions the search gave up at its bound (offenGelassen):
// "Hinweis: 12 Fragen nach einem Platz brauchten zu lange; sie zaehlen als
// offen."
std::string OffenGelassenText(std::size_t anzahl);

// For the reader: a heading with the known results and the matches still
// open, then a row per team with the word of each column's status and the
// places it can still reach (of a league; of a tournament in its group),
// and a line on what the words mean; a line on the questions the search
// gave up, when it gave some up.
void SicherSchreiben(std::ostream& aus, const SSicherTabelle& tabelle);

// The same as CSV in long form: "Mannschaft,Spalte,Status", a row per team
// and column, the columns headed as in the forecast table, of a league
// then every place ("Platz 7") not named by a column already; the status
// "sicher", "unmoeglich" or "offen".
void SicherCsvSchreiben(std::ostream& aus, const SSicherTabelle& tabelle);

}  // namespace wm

#endif  // WM_SICHERAUSGABE_H
