#ifndef WM_QUOTEN_H
#define WM_QUOTEN_H

#include <cstdint>
#include <string>
#include <vector>

#include "turnier/spiel.h"
#include "turnier/spielplan.h"

namespace wm {

// The exact odds of one match under the match model, worked out by counting
// instead of by playing: each of a side's chances is converted with
// probability grenze / 32768, where grenze is the number of draws (of the
// 32768 from 0 to 32767) that convert it; each side has 5 chances in regular
// time and 2 in extra time; a penalty is converted by 26214 of the 32768
// draws; the shoot-out has 5 kicks each, then pairs of kicks until they
// differ.
struct SQuote {
  // After 90 minutes; the three add up to 1.
  double sieg1 = 0;
  double unentschieden = 0;
  double sieg2 = 0;
  // Expected goals in the 90 minutes.
  double tore1 = 0;
  double tore2 = 0;
  // Only for a knockout match: the chance to go through, extra time and
  // penalties included; the two add up to 1. 0 for any other match.
  double weiter1 = 0;
  double weiter2 = 0;
};

// REQUIRES: 0 <= grenze1, grenze2 <= 32768.
SQuote QuoteAusGrenzen(int grenze1, int grenze2, bool ko);

// The odds of a match between two teams of the plan, with the thresholds
// the match model plays them with (their points as they stand now, and
// `heimvorteil` added to team 1's difference when it plays at home).
SQuote QuoteZwischen(const STeam& team1, const STeam& team2, bool ko, std::int32_t heimvorteil = 0);

// The chance that the host of the second leg of a two-legged tie goes
// through, exactly: `hinHeim`, `hinGast` the thresholds of the first leg's
// host G at home and of H away, `rueckHeim`, `rueckGast` those of the
// second leg with H at home; on aggregate, then (with `auswaertstore`) on
// away goals, then extra time at the end of the second leg (away goals
// count again), then the shoot-out, H kicking first. `hin`: the first
// leg's known score (G first), or null.
double HinRueckHeimWeiter(int hinHeim, int hinGast, int rueckHeim, int rueckGast,
                          bool auswaertstore, const SStand* hin = nullptr);

// Which leg of a two-legged tie an open match is.
enum class EBein : std::uint8_t {
  kKeins,  // a match of its own
  kHinspiel,
  kRueckspiel,
  kOffen,  // who hosts first is drawn: either
};

// A match still to be played whose two teams are certain, with its odds.
// A leg of a two-legged tie plays 90 minutes (`ko` false); its weiter1 and
// weiter2 are then the chances of its two sides to go through the tie.
struct SOffenesSpiel {
  std::string spiel;  // the group or tie
  std::string mannschaft1;
  std::string mannschaft2;
  bool ko = false;
  SQuote quote;
  // The teams' points, side 1 minus side 2, as the match model takes them
  // (with the home advantage of side 1).
  std::int64_t differenz = 0;
  // Of a league's fixture listed with "<spieltag N": N; otherwise 0.
  std::int32_t spieltag = 0;
  std::int32_t skala = 100;  // the point scale of the teams' plan, in percent
  EBein bein = EBein::kKeins;
  // Whether the columns of going through are given: a knockout match or a leg.
  bool MitWeiter() const { return ko || bein != EBein::kKeins; }
};

// The name of the match as the lists show it: its group or tie, and for a
// leg "P1 Hinspiel", "P1 Rueckspiel" or "P1 Hin/Rueck".
std::string SpielBezeichnung(const SOffenesSpiel& spiel);

// Every match whose two teams are certain and that has no known result, in
// the order of the schedule and, within a group, of its fixtures. A team is
// certain when its slot names it, or names a place of an entry whose
// standing is certain: one whose slots are all certain and whose play takes
// no random draw (every match known, no tie-break by lot). Of a ranking
// across groups with an allocation table, the places of the teams that go
// through are also certain when its slots are and a lot only ordered teams
// that all go through, or all do not. Builds every
// entry's fixtures and plays each entry once to find that out, drawing from
// the run's generator (Zufall()); every entry keeps the standing of that
// play.
std::vector<SOffenesSpiel> QuotenOffenerSpiele(CSpielplan& plan);

}  // namespace wm

#endif  // WM_QUOTEN_H
