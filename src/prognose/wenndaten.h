#ifndef WM_WENNDATEN_H
#define WM_WENNDATEN_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wm {

// What the forecast counted beside its table for the "Rechenspiele" of a
// journalist, as plain data for whoever writes it out (--wenn, the page).
// Every count is a number of runs, of the same runs as the table.

// One team of a match under one outcome of it: in how many of the runs
// with that outcome it reached each column of the table; of a league also
// its final points and places of those runs added up.
struct SWennSeite {
  std::vector<std::uint64_t> anzahl;  // one count per column of the table
  std::uint64_t punkte = 0;
  std::uint64_t platz = 0;
};

// One outcome of a match: 1 (side 1 wins), X (a draw), 2 (side 2 wins); in
// a knockout tie the side that goes on, so that it has no X.
struct SWennAusgang {
  std::uint64_t laeufe = 0;  // runs with this outcome
  std::array<SWennSeite, 2> seite;
};

// The next open match of a team, whose two teams are certain.
struct SWennSpiel {
  std::string spiel;        // the group or tie, as --spiele names it
  std::string bezeichnung;  // the same for the reader: "Gruppe A", "Spiel 49", "Liga X"
  std::string mannschaft1;
  std::string mannschaft2;
  bool ko = false;
  std::int32_t spieltag = 0;            // of a league's fixture with a matchday; else 0
  std::array<SWennAusgang, 3> ausgang;  // 1, X, 2
};

struct SWennTabelle {
  std::uint64_t laeufe = 0;
  std::vector<std::string> spalten;  // as the table's (SPrognoseTabelle::spalten)
  // A league: after the columns the two means "Punkte" and "Platz".
  bool liga = false;
  // A season (a league, or a league phase with its knockout rounds): the
  // runs are seasons, not tournaments.
  bool saison = false;
  std::vector<SWennSpiel> spiele;  // in the order they are played
};

// The letters of the outcomes, as the CSV writes them.
inline constexpr std::array<const char*, 3> kAusgaenge = {"1", "X", "2"};

// How many points are enough in a league: per final points total, in how
// many club seasons a club ended with it, and of those how many reached
// each cut line of the table.
struct SPunkteZeile {
  std::int32_t punkte = 0;
  std::uint64_t anzahl = 0;             // club seasons with this total
  std::vector<std::uint64_t> erreicht;  // one count per cut line
};

struct SPunkteTabelle {
  std::uint64_t laeufe = 0;
  // "Meister"; with at least six clubs also "Platz 1-4" and the places
  // safe from the play-off and relegation, "Platz 1-15" of eighteen.
  std::vector<std::string> spalten;
  std::vector<SPunkteZeile> zeilen;  // every total that occurred, the most first
  // Of a league phase followed by knockout rounds: the cut lines are its
  // zones that go on, "Platz 1-8", "Platz 1-24".
  bool ligaphase = false;
};

}  // namespace wm

#endif  // WM_WENNDATEN_H
