#ifndef WM_PROGNOSEDATEN_H
#define WM_PROGNOSEDATEN_H

#include <cstdint>
#include <string>
#include <vector>

#include "prognose/sicherdaten.h"

namespace wm {

// What the forecast of a whole tournament has counted, as plain data for
// whoever writes it out (the table, its CSV, the forecast page). Every count
// is a number of runs.

struct SPrognoseZeile {
  std::string team;
  std::vector<std::uint64_t> anzahl;  // one count of runs per column
  // Of a league only: the runs at place 1, 2, ..., N, and the points of all
  // runs added up.
  std::vector<std::uint64_t> platz = {};
  std::uint64_t punkte = 0;
  // What is already decided (sicher.h), when it was worked out: one status
  // per column, and of a league one per place; empty otherwise.
  std::vector<EStatus> status = {};
  std::vector<EStatus> platzStatus = {};
};

struct SPrognoseTabelle {
  std::uint64_t laeufe = 0;
  std::size_t ergebnisse = 0;        // known results the runs took
  std::int32_t heimvorteil = 0;      // of the leagues, 0 when none is set
  std::int32_t skala = 100;          // the plan's point scale in percent
  std::vector<std::string> spalten;  // "Gruppensieg", the stages, "Titel"
  // A schedule that is one league: `spalten` are the league's ("Meister",
  // "Platz 1-4", ...; see CPrognose), and after them every writer adds the
  // two means "Punkte" and "Platz" (MittelPunkte, MittelPlatz).
  bool liga = false;
  // A league phase followed by knockout rounds (a league as above): its
  // first `zonen` columns are the zones of its places ("Platz 1-8", ...,
  // "Ausgeschieden"), the others the stages reached and "Titel".
  std::size_t zonen = 0;
  std::vector<SPrognoseZeile> zeilen;  // best chances first; a league by its mean place
};

// The status of column (or place) i of a row, open when none was worked
// out.
inline EStatus StatusIn(const std::vector<EStatus>& status, std::size_t i) {
  return i < status.size() ? status[i] : EStatus::kOffen;
}
// Whether a value of the table, a column's or a league's place's, is
// certain or impossible: only then do the writers mark them.
inline bool MitMarken(const SPrognoseTabelle& tabelle) {
  for (const SPrognoseZeile& zeile : tabelle.zeilen) {
    for (EStatus status : zeile.status) {
      if (status != EStatus::kOffen) return true;
    }
    for (EStatus status : zeile.platzStatus) {
      if (status != EStatus::kOffen) return true;
    }
  }
  return false;
}

// The names of the two means of a league.
inline constexpr const char* kSpaltePunkte = "Punkte";
inline constexpr const char* kSpaltePlatz = "Platz";

// A league team's expected final points and its mean place over `laeufe`
// runs; 0 without runs.
inline double MittelPunkte(const SPrognoseZeile& zeile, std::uint64_t laeufe) {
  return laeufe == 0 ? 0.0 : static_cast<double>(zeile.punkte) / static_cast<double>(laeufe);
}
inline double MittelPlatz(const SPrognoseZeile& zeile, std::uint64_t laeufe) {
  if (laeufe == 0) return 0.0;
  std::uint64_t summe = 0;
  for (std::size_t i = 0; i < zeile.platz.size(); ++i) summe += (i + 1) * zeile.platz[i];
  return static_cast<double>(summe) / static_cast<double>(laeufe);
}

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

}  // namespace wm

#endif  // WM_PROGNOSEDATEN_H
