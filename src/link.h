#ifndef WM_LINK_H
#define WM_LINK_H

#include <cstdint>
#include <string>
#include <vector>

#include "zufall.h"

struct STeam;
class CGruppe;
class CSpiel;

// Who fills one slot of a group, a tie or a match: either a team named
// directly, or place N of an earlier group or tie. A place reference is
// resolved afresh on every GetTeam, through the current standing of the
// group or tie it names, so a tie slot "winner of group A" always meets
// whoever won A in the current run.
//
// The addresses are non-owning; they point into the plan's lists, whose
// entries never move.
class CLink {
 public:
  CLink() = default;
  CLink(CGruppe* gruppe, std::int32_t platz) { Init(gruppe, platz); }
  explicit CLink(STeam* team) { Init(team); }

  void Init(CGruppe* gruppe, std::int32_t platz);
  void Init(STeam* team);

  CGruppe* GetGruppe() const { return gruppe_; }
  std::int32_t GetPlatz() const { return platz_; }

  // The team the slot stands for now, or null for an empty reference or a
  // place the referenced entry does not have. Remembers the result in this
  // object only.
  STeam* GetTeam() {
    if (gruppe_ == nullptr) return team_;
    return Verfolge();
  }
  // The team found by the latest GetTeam on this object (a direct team's own
  // team). Valid only as long as no standing on the way has changed.
  STeam* Aufgeloest() const { return team_; }

  // "Erster A", "Zweiter 49" ..., or a direct team's name; names the place,
  // not whoever holds it.
  std::string Beschreibung() const;

 private:
  friend class CGruppe;

  // GetTeam for a place reference.
  STeam* Verfolge();

  CGruppe* gruppe_ = nullptr;
  std::int32_t platz_ = 0;
  // For the group that holds this slot: the slot's position when the
  // group's fixtures were built (CGruppe::ErstelleSpielplan), carried along
  // by every copy, so that a fixture's sides are known as slots of the group
  // whatever the standing has become since; -1 when not set.
  std::int32_t nummer_ = -1;
  STeam* team_ = nullptr;
};

// One group or one knockout tie: a name, a phase number, the slots in their
// current order and the fixtures between them. The slot order is the
// standing: every ranking reorders it, and place references read it. An
// entry with two slots is a tie; its single match must produce a winner,
// who then stands first.
class CGruppe {
 public:
  CGruppe();
  CGruppe(const CGruppe&);
  CGruppe& operator=(const CGruppe&);
  ~CGruppe();

  void SetName(std::string name, std::int32_t phase);
  void AddLink(CLink link) {
    link.nummer_ = -1;
    links_.push_back(link);
    stillBereit_ = false;
    stillDirekt_ = false;
  }
  // A copy of the slot at place k (1-based) of the current order.
  CLink GetLink(std::int32_t platz) const { return links_[platz - 1]; }
  // The same slot, without a copy.
  const CLink& Slot(std::int32_t platz) const { return links_[platz - 1]; }
  std::int32_t AnzahlTeams() const { return static_cast<std::int32_t>(links_.size()); }
  std::string GetName() const { return name_; }
  const std::string& Name() const { return name_; }
  std::int32_t GetPhase() const { return phase_; }

  // Rebuilds the fixtures from the current slot order: every pair (i, j)
  // with i before j, knockout matches when there are exactly two slots.
  void ErstelleSpielplan();
  const std::vector<CSpiel>& Spiele() const { return spiele_; }

  // Plays every fixture, then ranks all slots. Prints the match lines and the
  // intermediate rankings when `drucken` is set; the draws and the result do
  // not depend on it.
  void Simulieren(bool drucken);
  // The same silent play (Simulieren(false)) drawing from `rng`, a copy of
  // the generator that the caller holds (see CZufall::Generator); returns
  // the generator after the play. The analyses' runs use it, so that the
  // generator stays in registers from one entry to the next.
  pcg32 SpieleStill(pcg32 rng);
  // Ranks positions erster..letzter (0-based, inclusive) by criterion
  // `kriterium`, and every run still level by the criteria after it.
  void Sortiere(int erster, int letzter, int kriterium, bool drucken);
  // Orders positions erster..letzter by descending key; see link.cpp for the
  // exact order of equal keys.
  void isort(int erster, int letzter);

  bool markiert = false;

 private:
  void DruckeZwischenstand(int kriterium) const;
  // Ranks all slots after a silent play, with the same result as resolving
  // them and Sortiere(0, last, 0, false), drawing from `rng`, and returns
  // the generator. Goes the short way where it can.
  pcg32 RangiereStill(pcg32 rng);
  // Resolves every slot; false when one resolves to no team.
  bool SlotsAufloesen();
  // The short ways for a tie, for four slots that name four different
  // teams, and for any other entry. Those that return false could not rank
  // the entry and have changed nothing but keys.
  bool RangStillZwei();
  pcg32 RangStillVier(pcg32 rng);
  bool RangStillTafel(pcg32& rng);

  std::int32_t phase_ = 0;
  std::string name_;
  std::vector<CLink> links_;
  std::vector<CSpiel> spiele_;
  // Set by ErstelleSpielplan when the fixtures are every pair of the current
  // slots, numbered, and few enough for RangStill; cleared by AddLink.
  bool stillBereit_ = false;
  // Also set when every slot names a team directly, each a different one.
  bool stillDirekt_ = false;
  // Working memory of the ranking, kept so that a run allocates nothing.
  std::vector<CLink> arbeit_;
  std::vector<std::int64_t> schluessel_;
  std::vector<STeam*> teams_;
  std::vector<std::int64_t> summen_;
};

#endif  // WM_LINK_H
