#ifndef WM_ELO_H
#define WM_ELO_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "basis/team.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

namespace wm {

// Ratings that learn from results ("<elo K H" in the ranking list): the
// ranking points are ratings on the Elo scale, and every known result, in
// the order of the results file, moves both sides' ratings before anything
// is played:
//
//   E = 1 / (1 + 10^(-d / 400)), d = rating 1 + H (side 1 at home) - rating 2
//   S = 1, 1/2 or 0 for side 1
//   change = K * F * (S - E) for side 1, the opposite for side 2,
//   F = sqrt(goal difference) for a win, 1 for a draw.
//
// The ratings are carried with their fractions; the teams' points are the
// ratings rounded to whole points (halves away from zero).

// The expected result of a side whose rating, with the home advantage,
// exceeds its opponent's by `differenz`.
double EloErwartung(double differenz);

// What a known result counts as for side 1: S (1, 0.5 or 0) and the goal
// difference behind F. After 90 minutes; a knockout match decided in extra
// time counts after it; a shoot-out counts as a draw.
struct SEloAusgang {
  double s = 0.5;
  std::int32_t tordifferenz = 0;
};
SEloAusgang EloAusgang(const SStand& stand);

// The change of side 1's rating: K * F * (S - E).
double EloAenderung(double k, double differenz, const SStand& stand);

// One known result to update by: the teams as entered, side 1 at home or
// not (a league's matches have a home side, a tournament's do not).
struct SEloSpiel {
  const STeam* team1 = nullptr;
  const STeam* team2 = nullptr;
  SStand stand;
  bool heim = false;
};

// One update: both ratings before and after it.
struct SEloSchritt {
  double vor1 = 0;
  double vor2 = 0;
  double nach1 = 0;
  double nach2 = 0;
};

// The ratings updated by `spiele` in this order under `regel`, starting
// from the teams' points as they stand: one step per match. The teams are
// not changed; a team's new points are EloPunkte of its last step's rating.
std::vector<SEloSchritt> EloFortschreiben(const SEloRegel& regel,
                                          const std::vector<SEloSpiel>& spiele);

// A rating as whole points: rounded, halves away from zero, held within the
// 32-bit range.
std::int32_t EloPunkte(double wertung);

// A team of the ranking list with its points before and after the update.
struct SRanglistenZeile {
  std::string name;
  std::int32_t vorher = 0;
  std::int32_t nachher = 0;
};
// Every team of the plan, by its points now (most first), of equal points
// by its points before, then in the order of the list. Before the update
// (or without "<elo") both points are the same.
std::vector<SRanglistenZeile> Rangliste(const CSpielplan& plan);

// "K 20, Heimvorteil 100" with the figures as written, at most two decimals.
std::string EloRegelText(const SEloRegel& regel);
// The line of a forecast: "Ranglistenpunkte durch N Ergebnisse
// fortgeschrieben (Elo: K 20, Heimvorteil 100)".
std::string EloZeile(const SEloRegel& regel, std::size_t ergebnisse);
// EloZeile of the plan's rule and results; empty without "<elo".
std::string EloText(const CSpielplan& plan);

}  // namespace wm

#endif  // WM_ELO_H
