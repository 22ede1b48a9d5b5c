#ifndef WM_SICHERANALYSE_H
#define WM_SICHERANALYSE_H

// The analysis of what is certain (sicher.h) as a class, for the files that
// define its members: sicheranalyse.cpp (entry by entry through the
// schedule, the places each team can still reach) and sicher.cpp (the
// columns of the forecast table from them). Use it through sicher.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "prognose/sicherdaten.h"
#include "prognose/tabellenlage.h"
#include "turnier/spielplan.h"

namespace wm {

// No team, no entry.
inline constexpr std::size_t kKeins = static_cast<std::size_t>(-1);

// What one entry of the schedule can still give each team of the plan.
struct SEintragLage {
  std::vector<std::uint64_t> plaetze;  // per team: the places it can reach
  std::vector<bool> drin;              // per team: certain to stand in the entry
  // Of a ranking across groups: the team goes through whenever it stands
  // on the place its slot names.
  std::vector<bool> weiterWennDort;
  // Of a group whose completions were all counted: the places' points, and
  // the teams in the order of the table counted.
  bool gezaehlt = false;
  SPlatzLage lage;
  std::vector<std::size_t> teams;
  // Of a group whose matches are all known: each team's record there (by
  // the order of `teams`): points, goal difference, goals, wins.
  bool komplett = false;
  std::vector<std::array<std::int64_t, 4>> bilanz;
};

class CAnalyse {
 public:
  // Works out every entry of the plan, in the order of the schedule, with
  // at most `knoten` nodes of search in all.
  CAnalyse(const CSpielplan& plan, std::uint64_t knoten);

  // The statuses of every team and column of the forecast table (of a
  // league, also its places), from the places worked out (sicher.cpp).
  SSicherTabelle Ergebnis() const;

 private:
  std::size_t Index(const CGruppe* eintrag) const;
  void Quelle(const CLink& slot, std::vector<bool>& moeglich, std::size_t& sicher) const;
  void Unbekannt(const CGruppe& eintrag, SEintragLage& lage) const;
  void KoSpiel(const CGruppe& spiel, SEintragLage& lage) const;
  void Los(const CGruppe& los, SEintragLage& lage) const;
  void Tabelle(const CGruppe& gruppe, SEintragLage& lage);
  void Dritte(const CGruppe& wertung, SEintragLage& lage) const;
  bool DritteGespielt(const CGruppe& wertung, const std::vector<std::size_t>& sicher,
                      const std::vector<std::size_t>& herkunft, SEintragLage& lage) const;
  // Whether `team` on place q of entry e plays a tie of the knockout stage
  // `stufe` (its ties, by position in the schedule): the entry is one of
  // them, or one of them takes that place, directly, through drawn pairs
  // that send both their places on to them, or through a ranking across
  // groups that lets the team through and all of whose places go on to
  // them.
  bool Gedeckt(std::size_t e, std::int32_t q, std::size_t team,
               const std::vector<std::size_t>& stufe) const;
  // The status of `team` in the column of the knockout stage `stufe`.
  EStatus StufeStatus(std::size_t team, const std::vector<std::size_t>& stufe) const;
  // The columns of a league phase followed by knockout rounds (ligaphase.h).
  SSicherTabelle LigaphaseErgebnis(SSicherTabelle tabelle) const;
  // The rows of a league's table, by team index: in the order of its table
  // of the day, then every other team that can reach a place of it.
  std::vector<std::size_t> LigaZeilen(const SEintragLage& lage) const;

  const CSpielplan& plan_;
  std::size_t anzahl_;
  std::uint64_t budget_;
  std::vector<const CGruppe*> eintraege_;
  std::vector<SEintragLage> lagen_;
  std::size_t offen_ = 0;
  std::size_t offenGelassen_ = 0;
};

}  // namespace wm

#endif  // WM_SICHERANALYSE_H
