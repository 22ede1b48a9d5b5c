#ifndef WM_PROGNOSE_H
#define WM_PROGNOSE_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "optionen.h"
#include "prognosedaten.h"
#include "spielplan.h"

// The forecast table: complete tournaments are played silently, every group
// and tie of the schedule in its order, and for every team of the schedule
// it is counted in how many of them it
//   - won its group in the first group phase ("Gruppensieg"),
//   - played a tie of each knockout stage (one column per stage, named as
//     in the schedule display), and
//   - won the title ("Titel": place 1 of the final).
// The match for third place has no column: a team that plays it has reached
// the semi-finals and no later stage, and the title goes to the winner of
// the last tie that is not the match for third place.

//
// Beside the table it counts, for the forecast page, each team's places in
// every group and whether it went on from there, and the pairings of the
// final.

class CPrognose {
 public:
  // Works out the columns from the loaded schedule and builds every
  // entry's fixtures once, from the current slot order.
  explicit CPrognose(CSpielplan& plan);

  // Plays `laeufe` further tournaments and counts them. Shows its progress
  // on a terminal (see CFortschritt).
  void Laufen(std::uint32_t laeufe);

  // Every team that appears in the schedule, sorted by the share of titles,
  // then of the last stage, and so on back to "Gruppensieg", then by name.
  SPrognoseTabelle Tabelle() const;

  // Every group (an entry of more than two slots) in schedule order, its
  // rows every team that stood in it, sorted by the share of going on, then
  // of place 1, 2, ..., then by name.
  std::vector<SGruppenPrognose> Gruppen() const;

  // The `hoechstens` most frequent pairings of the final, most frequent
  // first, then by the teams' order in the ranking list. Within a pairing
  // the team listed first in the ranking list stands first.
  std::vector<SEndspiel> Endspiele(std::size_t hoechstens) const;

 private:
  // One place of one group or tie whose holder is counted in a column.
  struct SZaehlstelle {
    const CGruppe* gruppe;
    std::int32_t platz;
    std::size_t spalte;
  };

  // One place of a group, counted for the forecast page.
  struct SGruppenPlatz {
    const CGruppe* gruppe;
    std::size_t nummer;  // of the group in gruppen_
    std::int32_t platz;
    bool weiter;  // a later entry refers to it
  };

  void Zaehlen();
  // A team's row in the counts below, from its index in the ranking list.
  std::size_t Zeile(const STeam* team) const { return zeileVonTeam_[plan_.TeamIndex(team)]; }

  CSpielplan& plan_;
  std::vector<CGruppe*> eintraege_;  // all of them, in schedule order
  std::vector<std::string> spalten_;
  std::vector<SZaehlstelle> stellen_;
  std::vector<std::size_t> teams_;  // indices of the schedule's teams
  std::size_t anzahlTeams_;
  // Per column and team: runs counted, and the latest run that counted, so
  // that a team meeting one stage twice in a run is counted once.
  std::vector<std::uint64_t> anzahl_;
  std::vector<std::uint64_t> zuletzt_;
  // For the forecast page, by the rows of teams_: per group place and team
  // the runs with that team there (group places in schedule order, a group's
  // places one after the other); per group and team the runs in which the
  // team went on from it, all of them and as one of the best thirds; per
  // pair of teams the finals between them (the lower row first).
  std::vector<SGruppenPlatz> gruppenPlaetze_;
  std::vector<const CGruppe*> gruppen_;
  std::vector<std::size_t> zeileVonTeam_;
  std::vector<std::uint64_t> platzAnzahl_;
  std::vector<std::uint64_t> weiterAnzahl_;
  std::vector<std::uint64_t> dritterAnzahl_;
  std::vector<std::uint64_t> endspielAnzahl_;
  const CGruppe* finale_ = nullptr;
  std::uint64_t laeufe_ = 0;
};

// The table for the reader: a heading with the number of runs and the seed,
// then aligned columns of percentages with one decimal.
void TabelleSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle, std::uint32_t seed);
// The same as CSV: a header row, then one row per team, the shares as
// fractions from 0 to 1, unrounded (the shortest text that reads back as
// the same double).
void CsvSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle);

// The two in parts: the first part depends only on the number of runs, the
// seed and the columns, so it can be written before the runs; the second
// part is the rest. Both parts together give the whole table.
void TabellenKopfSchreiben(std::ostream& aus, std::uint64_t laeufe, std::uint32_t seed);
void TabellenRumpfSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle);
void CsvKopfSchreiben(std::ostream& aus, const std::vector<std::string>& spalten);
void CsvRumpfSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle);

// The batch mode as a whole: reads "rangliste.txt", applies the factors of
// the options, reads "spielplan.txt", plays the tournaments with the
// generator as seeded and prints the table. Only the table goes to standard
// output; its first part is written before the runs, so that output that
// cannot be written ends the program before they start. Returns the exit
// status: 0; 1 when a file is missing or cannot be read in full, when it
// holds no schedule, or when standard output cannot be written; 2 when a
// factor names no team of the ranking list.
int PrognoseAusgeben(const SOptionen& optionen, std::uint32_t seed);

#endif  // WM_PROGNOSE_H
