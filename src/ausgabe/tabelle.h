#ifndef WM_TABELLE_H
#define WM_TABELLE_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "prognose/prognosedaten.h"

namespace wm {

// Writing the forecast table (see CPrognose for what it counts), as text for
// the reader and as CSV, from its plain data.

// The columns a text takes on the screen: UTF-8 continuation bytes take
// none.
std::size_t Breite(const std::string& text);
// A text padded with blanks to `breite` columns on the screen, on the right
// (Links) or on the left (Rechts). A longer text stays as it is.
std::string Links(const std::string& text, std::size_t breite);
std::string Rechts(const std::string& text, std::size_t breite);

// The mark of a value of the table: '*' certain, 'x' impossible, a blank
// when open.
char Marke(EStatus status);

// The table for the reader: a heading with the number of runs and the seed,
// then aligned columns of percentages with one decimal; a league's two
// means (points, place) with one decimal too. When a row holds a certain
// or impossible value (see sicher.h), every counted value is followed by
// its mark (Marke) and a line under the table explains the marks.
void TabelleSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle, std::uint32_t seed);
// The same as CSV: a header row, then one row per team, the shares as
// fractions from 0 to 1, unrounded (the shortest text that reads back as
// the same double); a league's two means unrounded as well.
void CsvSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle);

// The two in parts: the first part depends only on the number of runs, the
// seed, the columns and the plan's point scale (`skala`, named when it is
// not 100), so it can be written before the runs; the second
// part is the rest. Both parts together give the whole table. The heading
// names the number of known results when there are any, a league's runs
// as seasons ("Spielzeiten"), and on a line of its own the home advantage
// when one is set ("Heimvorteil: 60 Punkte"), then `zusatz` on a line of its
// own when it is not empty (how the results updated the points).
void TabellenKopfSchreiben(std::ostream& aus, std::uint64_t laeufe, std::uint32_t seed,
                           std::size_t ergebnisse = 0, bool liga = false,
                           std::int32_t heimvorteil = 0, std::int32_t skala = 100,
                           const std::string& zusatz = std::string());
void TabellenRumpfSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle);
void CsvKopfSchreiben(std::ostream& aus, const std::vector<std::string>& spalten,
                      bool liga = false);
void CsvRumpfSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle);

}  // namespace wm

#endif  // WM_TABELLE_H
