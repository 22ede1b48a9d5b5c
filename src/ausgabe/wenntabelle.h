#ifndef WM_WENNTABELLE_H
#define WM_WENNTABELLE_H

#include <cstdint>
#include <ostream>

#include "prognose/wenndaten.h"

namespace wm {

// Writing the Rechenspiele (see CPrognose::RechenspieleZaehlen) from their
// plain data: what the next result of every team would change, as text,
// as CSV and as a section of the forecast page; how many points are enough
// in a league, the same three ways.

// The heading of the text, "Was waere, wenn: ... aus N simulierten
// Turnieren, Startwert S (Anteile in Prozent)", before the runs; of a
// season (a league, or a league phase with its knockout rounds)
// "Spielzeiten".
void WennKopfSchreiben(std::ostream& aus, std::uint64_t laeufe, std::uint32_t seed, bool saison);
// Per match a line naming it, then a table: for each of its two teams and
// each outcome the share of the runs with that outcome ("Haeufigkeit") and
// the table's columns among them; a row "zusammen" under each team gives
// its columns over all runs, the values of the forecast table.
void WennRumpfSchreiben(std::ostream& aus, const SWennTabelle& tabelle);

// The CSV in long form: the header row, then one row per match, outcome,
// team and column, "Spiel,Mannschaft1,Mannschaft2,Ausgang,Haeufigkeit,
// Mannschaft,Spalte,Anteil", shares unrounded as fractions; a league's
// "Punkte" and "Platz" as means among the runs of the outcome.
void WennCsvKopfSchreiben(std::ostream& aus);
void WennCsvRumpfSchreiben(std::ostream& aus, const SWennTabelle& tabelle);

// The points table of a league as text, with its heading; nothing for a
// table without rows.
void PunkteSchreiben(std::ostream& aus, const SPunkteTabelle& tabelle);
// The same as CSV, "Punkte,Anzahl," and the cut lines.
void PunkteCsvSchreiben(std::ostream& aus, const SPunkteTabelle& tabelle);

// The sections of the forecast page, "Was wäre, wenn" and "Wie viele Punkte
// reichen"; nothing for a table without matches or rows.
void WennSeiteSchreiben(std::ostream& aus, const SWennTabelle& tabelle);
void PunkteSeiteSchreiben(std::ostream& aus, const SPunkteTabelle& tabelle);

}  // namespace wm

#endif  // WM_WENNTABELLE_H
