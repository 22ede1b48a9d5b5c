#ifndef WM_ERGEBNISSE_H
#define WM_ERGEBNISSE_H

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "chancen/elo.h"
#include "lesen/ergebnisdaten.h"
#include "turnier/spielplan.h"

namespace wm {

// Known results of a tournament under way, one a line:
//
//   NAME: MANNSCHAFT1 - MANNSCHAFT2 STAND
//
// NAME is the group or tie, STAND the score as the program prints a match:
// "2:0", "0:0 -> 1:0 n.V." or "1:1 -> 1:1 n.V. -> 4:5 n.E." (the shoot-out
// counted into the total). A printed match line with its group or tie name
// in front is valid, its mark " (Ergebnis)" included. Empty lines and lines
// whose first character other than a blank is '#' are ignored. The teams may
// stand in either order.
//
// Beside results, what a simulation cannot decide, for the teams of a group
// (or, for an order, of a ranking across groups):
//
//   <fairplay NAME: MANNSCHAFT ZAHL, MANNSCHAFT ZAHL, ...
//   <reihenfolge NAME: MANNSCHAFT, MANNSCHAFT, ...
//
// the fair-play figures as the competition counts them (the rule set's
// criterion says whether higher or lower is better), and the order, best
// first, that a lot, a shoot-out or a qualifying ranking gave.
//
// And the day of the results that follow, up to the next such line (a
// matchday's results under its day):
//
//   <datum TT.MM.JJJJ
//
// The latest day of an accepted result is the day the data stand at.

// Reads results for the loaded plan (ranking list and schedule). A line is
// accepted when its group or tie exists and has matches (a ranking across
// groups has none), both teams are in
// the ranking list and can meet in a fixture of that entry (for a tie: one
// can fill each of its slots, following the slots back through the entries
// that feed them), the score is well formed, a group match has neither
// extra time nor penalties, a tie has a winner, and the match has not been
// accepted before. Every other line is skipped with a message
// "<datei>:<zeile>: <what is wrong>"; reading goes on with the next line.
// A fact line is accepted when its entry exists (fair play: a group), every
// team of it can stand there, once, and, for an order of a group all of
// whose matches are known, no team stands before one with more points.
SErgebnisListe ErgebnisseLesen(CSpielplan& plan, std::istream& ein, const std::string& datei);

// Hands every result of the list to the plan (CSpielplan::ErgebnisEintragen),
// and every fact line to its entry (CGruppe::AddFakten).
void ErgebnisseEintragen(CSpielplan& plan, const SErgebnisListe& liste);

// The results file of a run: `datei` when it is not empty, otherwise
// "ergebnisse.txt" of the working directory when that exists. It is opened
// and read once (a named pipe or "<(...)" works like a file). A file that
// cannot be read, or only in part, is reported and gives no results at all
// (`fehlt`): a forecast from some of them would look right and be wrong.
struct SErgebnisDatei {
  bool gelesen = false;    // a file was read in full
  bool fehlt = false;      // the file could not be read in full (reported)
  std::string name;        // as given, or "ergebnisse.txt"
  std::string text;        // its text, as the readers take it
  std::size_t anzahl = 0;  // results entered
  // With "<elo" in the ranking list: the results entered, in the order of
  // the file, and the update of the ratings by each (see chancen/elo.h).
  std::vector<SErgebnis> ergebnisse;
  std::vector<SEloSchritt> elo;
};
SErgebnisDatei ErgebnisDateiLesen(const std::string& datei, CMeldungen& meldungen);
// Reads the results of a file read in full (`gelesen`) for the loaded plan,
// reports each faulty line and enters the rest into the plan; sets
// `anzahl`. With "<elo" in the ranking list (CSpielplan::Elo) the results
// then update the teams' points, in the order of the file. Does nothing for
// a file not read.
void ErgebnisseUebernehmen(CSpielplan& plan, SErgebnisDatei& datei, CMeldungen& meldungen);
// Both in one.
SErgebnisDatei ErgebnisseAuslesen(CSpielplan& plan, const std::string& datei,
                                  CMeldungen& meldungen);

}  // namespace wm

#endif  // WM_ERGEBNISSE_H
