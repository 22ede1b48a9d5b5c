#ifndef WM_SPIEL_H
#define WM_SPIEL_H

#include <cstdint>

#include "link.h"
#include "spielplan.h"

// One match between the teams behind two slot references. A side's chance
// is converted with a probability that depends only on the difference of the
// two teams' ranking points; a knockout match that is level after regular
// time goes to extra time and then to penalties, so it never ends level.
class CSpiel {
 public:
  CSpiel() = default;

  void SetLinks(CLink seite1, CLink seite2, bool ko);

  // Probability that one chance is converted by a side that is `differenz`
  // ranking points stronger than its opponent (negative for the weaker one).
  static float GetP(std::int32_t differenz);
  // The number of draws (0 ... 32767) below which a chance with that
  // difference is converted: a draw scores exactly when it is below this.
  static int Grenze(std::int64_t differenz);

  // Plays the match from 0:0 and, with `drucken`, prints its line.
  void Simulieren(bool drucken);

  // Per-team results; the given reference is resolved, as are the sides.
  std::int32_t Punkte(CLink link);
  std::int32_t Tore(CLink link);
  std::int32_t GGTore(CLink link);
  bool Dabei(CLink link);

  // The same for a team known already, against the sides as resolved by the
  // latest Simulieren. Teams are the same exactly when they are the same
  // record: lookups by name always give the first record of a name, so equal
  // names never reach a match through two records.
  std::int32_t PunkteVon(const STeam* team) const {
    if (team == team1()) {
      if (tore1 > tore2) return 3;
      if (tore1 == tore2) return 1;
    }
    if (team == team2()) {
      if (tore2 > tore1) return 3;
      if (tore2 == tore1) return 1;
    }
    return 0;
  }
  std::int32_t ToreVon(const STeam* team) const {
    if (team == team1()) return tore1;
    if (team == team2()) return tore2;
    return 0;
  }
  std::int32_t GGToreVon(const STeam* team) const {
    if (team == team1()) return tore2;
    if (team == team2()) return tore1;
    return 0;
  }
  bool DabeiVon(const STeam* team) const { return team == team1() || team == team2(); }

  const CLink& Link1() const { return link1; }
  const CLink& Link2() const { return link2; }
  bool IstKo() const { return ko; }

  std::int32_t tore1 = 0;
  std::int32_t tore2 = 0;

 private:
  const STeam* team1() const { return link1.Aufgeloest(); }
  const STeam* team2() const { return link2.Aufgeloest(); }

  CLink link1;
  CLink link2;
  bool ko = false;
};

#endif  // WM_SPIEL_H
