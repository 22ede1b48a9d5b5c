#ifndef WM_SPIELPLAN_H
#define WM_SPIELPLAN_H

#include <cstdint>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "basis/meldung.h"
#include "basis/team.h"
#include "turnier/gruppe.h"

namespace wm {

// Ratings that learn from results: "<elo K H" at the top of the ranking
// list (see chancen/elo.h). Without it the points stay as read.
struct SEloRegel {
  bool an = false;
  double k = 20;   // how far one result moves a rating
  double h = 100;  // points the side at home gets in the expected result
  // Once the results have updated the points: how many did, and every
  // team's points before them (in the order of the teams); empty before.
  std::size_t ergebnisse = 0;
  std::vector<std::int32_t> vorher;
};

// The tournament plan: all teams in the order of the ranking list and all
// groups and knockout ties in the order of the schedule. It owns both for
// the whole run. Slot references hold raw addresses into both lists, so no
// entry ever moves: all teams are added before the schedule is read, and the
// groups and ties live in a deque, which never moves an entry it appends.
class CSpielplan {
 public:
  CSpielplan();
  CSpielplan(const CSpielplan&) = delete;
  CSpielplan& operator=(const CSpielplan&) = delete;

  // Makes this plan, which must be empty, a copy of `vorlage` that shares
  // nothing with it: the same teams in the same order, the same groups and
  // ties with their slots in their current order, every reference pointing
  // into this plan's own lists, the known results with them. Fixtures are
  // not copied; ErstelleSpielplan builds them. Copies can be played at the
  // same time as the original.
  void KopieVon(const CSpielplan& vorlage);

  // Teams. A team is added at the plan's scale. Returns false, adding
  // nothing, once the schedule is loaded: groups hold addresses of teams,
  // and the list must not move any more.
  bool AddTeam(STeam team);
  // The first team of exactly this name, or null.
  STeam* GetTeam(const std::string& name);
  // Scales one team's points to `prozent` percent (truncated toward zero)
  // and prints "<name>: <alt> -> <neu>" on `aus`. An unknown name does
  // nothing. A result outside the 32-bit range is refused with a message.
  void AendereTeam(const std::string& name, std::int32_t prozent, std::ostream& aus,
                   CMeldungen& meldungen);
  // Prints every team as "<name>: <punkte> Pkt.", after the scale when it
  // is not 100.
  void WRListeAnzeigen(std::ostream& aus) const;
  const std::vector<STeam>& Teams() const { return teams; }

  // The point scale of the match model for this plan's teams, in percent
  // (see CSpiel::kSkalaNormal); the ranking-list reader sets it. Every team
  // of the plan, read before or after, plays at it.
  // REQUIRES: CSpiel::kSkalaMin <= prozent <= CSpiel::kSkalaMax.
  void SetSkala(std::int32_t prozent);
  std::int32_t Skala() const { return skala_; }
  // Whether and how the known results update the teams' points; the
  // ranking-list reader sets it, the results reader applies it.
  void SetElo(const SEloRegel& regel) { elo_ = regel; }
  const SEloRegel& Elo() const { return elo_; }

  // Groups and ties.
  void AddGruppe(CGruppe gruppe);
  // The first group or tie of exactly this name, or null.
  CGruppe* GetGruppe(const std::string& name);
  const std::deque<CGruppe>& Gruppen() const { return gruppen; }
  // The home advantage of the first league that has one, 0 when none has.
  std::int32_t Heimvorteil() const {
    for (const CGruppe& gruppe : gruppen) {
      if (gruppe.IstLiga() && gruppe.Heimvorteil() != 0) return gruppe.Heimvorteil();
    }
    return 0;
  }
  std::deque<CGruppe>& Gruppen() { return gruppen; }

  // The schedule with its headings, as loaded.
  void Anzeigen(std::ostream& aus) const;
  // The German name of the knockout stage with this phase number.
  static std::string GetWortVonGrad(std::int32_t phase);
  // The name of the knockout stage of a tie: its own ("<ko 8 Playoff"), or
  // GetWortVonGrad of its phase.
  static std::string StufenName(const CGruppe& gruppe);

  // Whether the schedule is a season rather than a tournament: one league,
  // or a league followed only by drawn pairs and knockout ties, at least one
  // of them a drawn pair (a league phase with its knockout rounds). The
  // printed run and the dialogue then speak of the season, and the league
  // has no group-phase heading.
  bool EineSaison() const;

  // One tournament, printed in full on `aus`. (The analyses of many runs
  // are in prognose/analyse.h.)
  void Simulieren(std::ostream& aus);

  // Known results. Each is handed to its entry (CGruppe::AddBekannt).
  void ErgebnisEintragen(CGruppe& gruppe, const SBekannt& bekannt);
  std::size_t AnzahlErgebnisse() const { return anzahlErgebnisse_; }
  // The day of a known result, JJJJMMTT (0: none given); the plan keeps the
  // latest, the day its data stand at.
  void DatumEintragen(std::int32_t datum) { datum_ = datum > datum_ ? datum : datum_; }
  std::int32_t LetztesDatum() const { return datum_; }
  // Called after every run of the tournament or of part of it: counts the
  // run, and whether a known result could not be used in it because its
  // teams did not meet there. Cheap without known results.
  void LaufEnde() {
    if (mitErgebnis_.empty()) [[likely]]
      return;
    LaufZaehlen();
  }
  // Runs counted since the last call, and how many of them could not use a
  // known result, and for every known result (in the order of the
  // schedule's entries, then as entered) how many could not use it; starts
  // counting afresh.
  struct SVerfehlt {
    std::uint64_t laeufe = 0;
    std::uint64_t verfehlt = 0;
    std::vector<std::uint64_t> je;
  };
  SVerfehlt VerfehlteLaeufe();
  // Adds the counts of a copy's runs.
  void VerfehlteAddieren(const SVerfehlt& gezaehlt) {
    verfehlt_.laeufe += gezaehlt.laeufe;
    verfehlt_.verfehlt += gezaehlt.verfehlt;
    if (verfehlt_.je.size() < gezaehlt.je.size()) verfehlt_.je.resize(gezaehlt.je.size());
    for (std::size_t i = 0; i < gezaehlt.je.size(); ++i) verfehlt_.je[i] += gezaehlt.je[i];
  }

  // Marks `gruppe` and every group and tie that feeds it.
  void markiereVorgaenger(CGruppe* gruppe);

  // Index of a team record of this plan, for tallies kept in arrays.
  std::size_t TeamIndex(const STeam* team) const {
    return static_cast<std::size_t>(team - teams.data());
  }

 private:
  std::vector<STeam> teams;
  std::deque<CGruppe> gruppen;
  void LaufZaehlen();
  std::vector<CGruppe*> mitErgebnis_;  // entries with known results
  std::size_t anzahlErgebnisse_ = 0;
  std::int32_t datum_ = 0;
  SVerfehlt verfehlt_;
  std::int32_t skala_ = CSpiel::kSkalaNormal;
  SEloRegel elo_;
  // The thresholds of the scale when it is not 100, shared with the copies,
  // whose teams point into them too.
  std::shared_ptr<const std::vector<int>> grenzen_;
};

}  // namespace wm

#endif  // WM_SPIELPLAN_H
