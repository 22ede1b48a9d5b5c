#ifndef WM_PROGNOSEDATEN_H
#define WM_PROGNOSEDATEN_H

#include <cstdint>
#include <string>
#include <vector>

// What the forecast of a whole tournament has counted, as plain data for
// whoever writes it out (the table, its CSV, the forecast page). Every count
// is a number of runs.

struct SPrognoseZeile {
  std::string team;
  std::vector<std::uint64_t> anzahl;  // one count of runs per column
};

struct SPrognoseTabelle {
  std::uint64_t laeufe = 0;
  std::size_t ergebnisse = 0;          // known results the runs took
  std::int32_t heimvorteil = 0;        // of the leagues, 0 when none is set
  std::vector<std::string> spalten;    // "Gruppensieg", the stages, "Titel"
  std::vector<SPrognoseZeile> zeilen;  // best chances first
};

// One team of a group: how many runs ended with it at each place, and in
// how many it went on from the group.
struct SGruppenZeile {
  std::string team;
  std::vector<std::uint64_t> platz;  // runs at place 1, 2, ...
  std::uint64_t weiter = 0;          // went on, as one of the best thirds too
  std::uint64_t alsDritter = 0;      // of those: as one of the best thirds
};

struct SGruppenPrognose {
  std::string name;
  bool mitWeiter = false;   // a later entry draws on one of its places
  bool mitDritten = false;  // a ranking of third-placed teams draws on it
  std::vector<SGruppenZeile> zeilen;
};

// One pairing of the final.
struct SEndspiel {
  std::string team1;
  std::string team2;
  std::uint64_t anzahl = 0;
};

#endif  // WM_PROGNOSEDATEN_H
