#ifndef WM_SICHERDATEN_H
#define WM_SICHERDATEN_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wm {

// What is already decided, as plain data for whoever writes it out (the
// table of --sicher, its CSV, the marks of the forecast table and page).

// Whether an outcome holds whatever the open matches bring (certain), holds
// for none of their completions (impossible), or is still open.
enum class EStatus : std::uint8_t { kOffen, kSicher, kUnmoeglich };

// The word of a status: "sicher", "unmoeglich", "offen".
inline const char* StatusWort(EStatus status) {
  switch (status) {
    case EStatus::kSicher:
      return "sicher";
    case EStatus::kUnmoeglich:
      return "unmoeglich";
    case EStatus::kOffen:
      break;
  }
  return "offen";
}

struct SSicherZeile {
  std::string team;
  std::vector<EStatus> status;  // one per column
  // The places still possible: of a league, or of the team's group in the
  // first group phase; bit p - 1 for place p. 0 for a team in no such
  // table.
  std::uint64_t plaetze = 0;
};

struct SSicherTabelle {
  // The columns as the forecast table heads them ("Gruppensieg", the
  // stages, "Titel"; of a league "Meister", "Platz 1-4", ...).
  std::vector<std::string> spalten;
  bool liga = false;
  bool ligaphase = false;            // a league phase followed by knockout rounds
  std::int32_t ligaPlaetze = 0;      // of a league: its number of teams
  std::size_t ergebnisse = 0;        // known results taken
  std::size_t offen = 0;             // matches still to play in the tables decided
  std::size_t offenGelassen = 0;     // questions the search gave up at its bound
  std::vector<SSicherZeile> zeilen;  // in the order of the schedule, a league by its table
};

// Of a league: the status of place p (1 ... N) from the places possible.
inline EStatus PlatzStatus(std::uint64_t plaetze, std::int32_t platz) {
  const std::uint64_t bit = std::uint64_t{1} << (platz - 1);
  if ((plaetze & bit) == 0) return EStatus::kUnmoeglich;
  return plaetze == bit ? EStatus::kSicher : EStatus::kOffen;
}

}  // namespace wm

#endif  // WM_SICHERDATEN_H
