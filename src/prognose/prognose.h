#ifndef WM_PROGNOSE_H
#define WM_PROGNOSE_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "prognose/ligaphase.h"
#include "prognose/prognosedaten.h"
#include "prognose/wenndaten.h"
#include "turnier/spielplan.h"

namespace wm {

// The engine of the forecast table: complete tournaments are played
// silently, every group and tie of the schedule in its order, and for every
// team of the schedule it is counted in how many of them it
//   - won its group in the first group phase ("Gruppensieg"),
//   - played a tie of each knockout stage (one column per stage, named as
//     in the schedule display), and
//   - won the title ("Titel": place 1 of the final).
// The match for third place has no column: a team that plays it has reached
// the semi-finals and no later stage, and the title goes to the winner of
// the last tie that is not the match for third place.
//
// A schedule that is one league (EineLiga) has no knockout stage: its table
// has the columns of a league instead (ligaspalten.h), each counted from the
// runs per team and place; beside them the points of every run are added up
// per team, for the means "Punkte" and "Platz".
//
// A league phase followed by knockout rounds (ligaphase.h) has the zones of
// its places, the later stages and "Titel" as columns, and the two means of
// a league; its rows are sorted as a league's. Beside them it counts per
// final points total in the league how many club seasons ended with it and
// how many of those reached each zone that goes on (Punkte).
//
// Beside the table it counts, for the forecast page, each team's places in
// every group and whether it went on from there, and the pairings of the
// final. What it has counted it hands out as plain data (prognosedaten.h)
// for the writers (tabelle.h, bericht.h).
//
// The runs of the batch mode are played in blocks of kBlock runs (the last
// one shorter). Block b draws from its own generator, stream b of pcg32
// seeded with the run's seed (`pcg32(seed, b)`), and starts from the
// standing as loaded; so every block plays the same tournaments whoever
// plays it, and the counts, whole numbers added up, depend only on the seed
// and the number of runs: any number of threads gives the same results.
//
// The members are defined in four files: the runs in prognose.cpp, the
// columns and places counted and the counting of a run in zaehlstellen.cpp,
// the handing out of what was counted in gezaehltes.cpp, and the
// Rechenspiele, their counting and handing out, in wenn.cpp.
class CPrognose {
 public:
  static constexpr std::uint32_t kBlock = 1024;

  // Works out the columns from the loaded schedule and builds every
  // entry's fixtures once, from the current slot order.
  explicit CPrognose(CSpielplan& plan);

  // Plays `laeufe` further tournaments on the plan itself, one after the
  // other, drawing from the run's generator (Zufall(), scripted draws
  // included), and counts them. Shows its progress on a terminal (see
  // CFortschritt).
  void Laufen(std::uint32_t laeufe);

  // Plays `laeufe` further tournaments in blocks as described above, on
  // `threads` threads (1 to kThreadsMax; never more than there are blocks),
  // each with a copy of the plan of its own, and counts them. The plan and
  // the run's generator are left as they are. Shows the progress of all
  // threads together on one line on a terminal (see CFortschritt). Memory
  // grows with the threads, not with the runs. When `halt` is given and
  // returns true, no further block is started: the blocks counted are then
  // the first ones, whole, the same whatever the number of threads.
  void LaufenInBloecken(std::uint64_t laeufe, std::uint32_t seed, unsigned threads,
                        bool (*halt)() = nullptr);
  // Runs counted so far.
  std::uint64_t Laeufe() const { return gesamt_.laeufe; }

  // Every team that appears in the schedule, sorted by the share of titles,
  // then of the last stage, and so on back to "Gruppensieg", then by name.
  // A league's teams (and those of a league phase) are sorted by their mean
  // place, the better first, then by their points, the more first, then by
  // name.
  SPrognoseTabelle Tabelle() const;

  // Every group (an entry of more than two slots) in schedule order, its
  // rows every team that stood in it, sorted by the share of going on, then
  // of place 1, 2, ..., then by name.
  std::vector<SGruppenPrognose> Gruppen() const;

  // The `hoechstens` most frequent pairings of the final, most frequent
  // first, then by the teams' order in the ranking list. Within a pairing
  // the team listed first in the ranking list stands first.
  std::vector<SEndspiel> Endspiele(std::size_t hoechstens) const;

  // Counts beside the table, in the same runs and without a draw of its
  // own, the "Rechenspiele" (wenn.cpp): for the next open match of every
  // team whose two teams are certain, each outcome and the table's columns
  // of both its teams under it (Wenn); of a league, per final points total
  // how often it was enough for each cut line of the table (Punkte). Call
  // before the first run; the run's generator is left as it is. A league
  // phase followed by knockout rounds counts its points table always, and
  // Punkte gives it without this call.
  void RechenspieleZaehlen();
  SWennTabelle Wenn() const;
  SPunkteTabelle Punkte() const;

 private:
  // One place of one group or tie (by its position in the schedule) whose
  // holder is counted in a column.
  struct SZaehlstelle {
    std::size_t eintrag;
    std::int32_t platz;
    std::size_t spalte;
  };

  // One place of a group, counted for the forecast page.
  struct SGruppenPlatz {
    std::size_t eintrag;  // its position in the schedule
    std::size_t nummer;   // of the group in gruppen_
    std::int32_t platz;
    bool weiter;  // a later entry refers to it
  };

  // What one player of runs has counted. Per column and team: runs
  // counted, and the latest run that counted, so that a team meeting one
  // stage twice in a run is counted once. For the forecast page, by the rows
  // of teams_: per group place and team the runs with that team there (group
  // places as in gruppenPlaetze_); per group and team the runs in which the
  // team went on from it, all of them and as one of the best thirds; per
  // pair of teams the finals between them (the lower row first). Of a
  // league, per team the points of all its runs.
  struct SZaehlung {
    std::vector<std::uint64_t> anzahl;
    std::vector<std::uint64_t> zuletzt;
    std::vector<std::uint64_t> platz;
    std::vector<std::uint64_t> weiter;
    std::vector<std::uint64_t> dritter;
    std::vector<std::uint64_t> endspiel;
    std::vector<std::uint64_t> punkte;
    // The Rechenspiele: per match of wennStellen_ and outcome the runs
    // (wennLaeufe); per match, outcome, side and column the runs that side
    // reached the column in (wennAnzahl); of a league per match, outcome
    // and side its points and places added up. The points table (of a
    // league with the Rechenspiele, of a league phase always): per final
    // points total the club seasons (punkteAnzahl), and per total and cut
    // line those that reached it (punkteErreicht). The points and places of
    // the run being counted, by the rows of teams_, are working memory.
    std::vector<std::uint64_t> wennLaeufe;
    std::vector<std::uint64_t> wennAnzahl;
    std::vector<std::uint64_t> wennPunkte;
    std::vector<std::uint64_t> wennPlatz;
    std::vector<std::uint64_t> punkteAnzahl;
    std::vector<std::uint64_t> punkteErreicht;
    std::vector<std::int32_t> laufPunkte;
    std::vector<std::int32_t> laufPlatz;
    std::uint64_t laeufe = 0;
  };

  // Whether the points table is counted: of a league phase always, of a
  // league with the Rechenspiele.
  bool MitPunkteTabelle() const { return ligaphase_.gilt || (rechenspiele_ && liga_); }
  // The table of a league, from the counts of its places and points.
  SPrognoseTabelle LigaTabelle(SPrognoseTabelle tabelle) const;
  // A tally of nothing yet, of the sizes for this schedule.
  SZaehlung LeereZaehlung() const;
  // Counts the run just played on the entries `eintraege` (those of the plan
  // or of a copy of it, in schedule order) as run number `z.laeufe` of `z`.
  void Zaehlen(const std::vector<CGruppe*>& eintraege, const CSpielplan& plan, SZaehlung& z) const;
  // The Rechenspiele of the same run, after Zaehlen (wenn.cpp).
  void WennZaehlen(const std::vector<CGruppe*>& eintraege, const CSpielplan& plan,
                   SZaehlung& z) const;
  // The points and zones of a league phase of the same run, in Zaehlen.
  void ZonenZaehlen(const std::vector<CGruppe*>& eintraege, const CSpielplan& plan,
                    SZaehlung& z) const;
  // Of the same run: every club's points in the league `liga` (laufPunkte)
  // and the points table (wenn.cpp).
  void PunkteZaehlen(const CGruppe& liga, const CSpielplan& plan, SZaehlung& z) const;
  // Sizes the Rechenspiele's counts of `z`.
  void WennLeer(SZaehlung& z) const;

  CSpielplan& plan_;
  std::vector<CGruppe*> eintraege_;  // all of them, in schedule order
  std::vector<std::string> spalten_;
  std::vector<SZaehlstelle> stellen_;
  std::vector<std::size_t> teams_;  // indices of the schedule's teams
  std::size_t anzahlTeams_;
  // For the forecast page: every place of every group, in schedule order,
  // a group's places one after the other; the groups; the row of every team
  // of the ranking list; the final's position in the schedule, if any.
  std::vector<SGruppenPlatz> gruppenPlaetze_;
  // A ranking of third-placed teams across groups: its position in the
  // schedule, how many of it go on, and the group places its slots name.
  struct SDrittenHerkunft {
    std::size_t eintrag;  // of the group, in the schedule
    std::size_t nummer;   // of the group in gruppen_
    std::int32_t platz;
  };
  struct SDrittenWertung {
    std::size_t eintrag;
    std::int32_t weiter;
    std::vector<SDrittenHerkunft> herkunft;
  };
  std::vector<SDrittenWertung> dritten_;
  std::vector<const CGruppe*> gruppen_;
  std::vector<std::size_t> zeileVonTeam_;
  // A league (EineLiga): the places of each column, first to last.
  bool liga_ = false;
  std::vector<std::pair<std::int32_t, std::int32_t>> ligaSpalten_;
  bool mitFinale_ = false;
  std::size_t finale_ = 0;
  // A league phase followed by knockout rounds.
  SLigaphase ligaphase_;
  // The Rechenspiele, when counted: each match by its entry and fixture in
  // the schedule and both its teams (indices of the ranking list), the
  // matches as handed out (counts empty).
  struct SWennStelle {
    std::size_t eintrag;
    std::size_t spiel;
    std::size_t team1;
    std::size_t team2;
    bool ko;
  };
  bool rechenspiele_ = false;
  std::vector<SWennStelle> wennStellen_;
  std::vector<SWennSpiel> wennSpiele_;
  // The points table: its cut lines, for every league place (from 0) and
  // cut line whether the place is within it (at place * lines + line), and
  // the most points a club can have.
  std::vector<std::string> punkteGrenzen_;
  std::vector<std::uint8_t> innerhalb_;
  std::size_t punkteMax_ = 0;
  SZaehlung gesamt_;
};

}  // namespace wm

#endif  // WM_PROGNOSE_H
