#ifndef WM_GRUPPE_H
#define WM_GRUPPE_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basis/team.h"
#include "basis/zufall.h"
#include "turnier/drittedaten.h"
#include "turnier/hinrueckdaten.h"
#include "turnier/link.h"
#include "turnier/spiel.h"
#include "wertung/regeln.h"
#include "wertung/regelweg.h"

namespace wm {

// One fixture of a league: the slot numbers of the home and the away side
// (in the order of the file) and the matchday, 0 when none was given.
struct SPartie {
  int heim = 0;
  int gast = 0;
  std::int32_t spieltag = 0;
  bool operator==(const SPartie&) const = default;
};

// What an entry of the schedule is. The schedule reader decides it from the
// file, and every decision that depends on it (how the entry plays, ranks,
// is printed, counted or takes results) asks it, never the number of slots.
// Kinds from kDritte on may play in a way of their own (one test in the
// silent play).
enum class EArt : std::uint8_t {
  kGruppe,    // a group: every two slots meet once, no home side
  kLiga,      // a league: its fixtures have a home side (see LigaSetzen)
  kKoSpiel,   // a knockout tie: one match that must produce a winner
  kDritte,    // a ranking of places across groups (see SetDritte)
  kHinRueck,  // a two-legged tie: each side at home once, on aggregate (hinrueckdaten.h)
  kLos,       // a drawn pair: no match, its two slots in a drawn order (see SetGelost)
};

// One group or one knockout tie: a name, a phase number, its kind, the
// slots in their current order and the fixtures between them. The slot
// order is the standing: every ranking reorders it, and place references
// read it. A tie has two slots; its single match must produce a winner,
// who then stands first.
//
// An entry may instead be a ranking of places across groups ("<dritte",
// see SDritte): it has no fixtures, and playing it ranks the teams of its
// slots by their records in the entries they come from.
//
// Or it may be a drawn pair ("<los", EArt::kLos): two slots and no fixture.
// Playing it puts its slots in the order of the file and takes one draw r
// (0 ... 32767): r < 16384 keeps that order, any other r swaps the two, so
// that each stands first with the same chance. A known draw (SetGelost)
// that names the team of one of its slots puts that team first and takes
// no draw.
//
// The members are defined in three files: the fixtures and the play in
// gruppe.cpp, the ranking of a group, league or tie in gruppenwertung.cpp,
// and the ranking across groups in dritte.cpp. Every ranking goes through
// the ranking by a list of criteria (wertung/regelwertung.h).
class CGruppe {
 public:
  explicit CGruppe(EArt art);
  CGruppe(const CGruppe&);
  CGruppe& operator=(const CGruppe&);
  ~CGruppe();

  void SetName(std::string name, std::int32_t phase);
  void AddLink(CLink link) {
    link.nummer_ = -1;
    links_.push_back(link);
    gebaut_ = false;
    direkt_ = false;
    if (art_ == EArt::kLos) ligaSlots_ = links_;
  }
  // A reference to place `platz` (1-based) of this entry, for a slot of a
  // later entry: whoever stands there in the current standing.
  CLink Platz(std::int32_t platz) { return CLink(this, &links_, platz); }
  // A copy of the slot at place k (1-based) of the current order.
  CLink GetLink(std::int32_t platz) const { return links_[platz - 1]; }
  // The same slot, without a copy.
  const CLink& Slot(std::int32_t platz) const { return links_[platz - 1]; }
  std::int32_t AnzahlTeams() const { return static_cast<std::int32_t>(links_.size()); }
  std::string GetName() const { return name_; }
  const std::string& Name() const { return name_; }
  std::int32_t GetPhase() const { return phase_; }

  EArt Art() const { return art_; }
  // The kind is given when the entry is made; a reader that learns it only
  // from the whole entry sets it once that is read.
  void SetArt(EArt art) { art_ = art; }
  bool IstKoSpiel() const { return art_ == EArt::kKoSpiel; }
  // A drawn pair (EArt::kLos).
  bool IstLos() const { return art_ == EArt::kLos; }
  // A two-legged tie (EArt::kHinRueck): its fixtures are the first leg and
  // the second, slot 1 at home in match 0 and slot 2 in match 1 (both in
  // the order of the file); its winner stands first.
  bool IstHinRueck() const { return art_ == EArt::kHinRueck; }
  // A knockout stage entry: a single tie or a two-legged one.
  bool IstKoRunde() const { return art_ == EArt::kKoSpiel || art_ == EArt::kHinRueck; }
  // The name of its knockout stage as given after the number ("<ko 8
  // Playoff"); empty when none was given.
  void SetStufe(std::string stufe) { stufe_ = std::move(stufe); }
  const std::string& Stufe() const { return stufe_; }
  // Whether this entry belongs to the same knockout stage as `andere`:
  // the same phase and the same own name (or none).
  bool GleicheStufe(const CGruppe& andere) const {
    return phase_ == andere.phase_ && stufe_ == andere.stufe_;
  }
  // Of a two-legged tie: who hosts, the away-goals rule, and the latest
  // play (see SHinRueck).
  void SetHinRueck(const SHinRueckRegeln& regeln) { hinrueck_.regeln = regeln; }
  const SHinRueckRegeln& HinRueckRegeln() const { return hinrueck_.regeln; }
  const SHinRueck& HinRueck() const { return hinrueck_; }
  // A drawn outcome entered as a fact ("<los NAME: MANNSCHAFT"): the draw
  // of this entry put `erster` first; for a two-legged tie drawing who
  // hosts, `erster` hosts the first leg. Null when none is entered. Set it
  // before the first play; a team that stands in neither slot in a play
  // leaves that play to the draw.
  void SetGelost(const STeam* erster) { gelost_ = erster; }
  const STeam* Gelost() const { return gelost_; }
  // Whether a draw of this entry decides something a fact can fix: a
  // drawn pair, or a two-legged tie drawing who hosts.
  bool Lost() const {
    return IstLos() || (IstHinRueck() && hinrueck_.regeln.heimrecht == EHeimrecht::kLos);
  }
  // A slot of this entry in the order of the file (a two-legged tie's
  // first-leg host first), whatever the latest standing.
  const CLink& DateiSlot(std::int32_t platz) const;
  // The seed of whoever fills `slot`: place k of a group or league is
  // seed k; a tie (single or two-legged) carries the better seed of its
  // two slots; a place of any other entry has the seed of the slot now
  // standing there. kOhneSetzplatz for a team named directly.
  static std::int32_t Setzplatz(const CLink& slot);
  // Of a two-legged tie between the teams `a` and `b`, in either order: the
  // known result of its first leg, the first known result between them; and
  // of its second leg, the first known result with the other side of `hin`
  // at home. Null when there is none.
  const SBekannt* BekanntesHinspiel(const STeam* a, const STeam* b) const;
  const SBekannt* BekanntesRueckspiel(const SBekannt& hin) const;
  // Who hosts the first leg of this two-legged tie between the teams now
  // behind `eins` and `zwei`, its slots in the order of the file, both
  // resolved: the home side of `hin`, its known first leg, when there is
  // one; else the rule: slot 1 (fest), the known draw (los), the slot of the
  // worse seed (setzplatz). 1 or 2 for the slot, 0 while a draw is to
  // decide it.
  int HinspielGastgeber(const CLink& eins, const CLink& zwei, const SBekannt* hin) const;
  // A group or a league: ranked by a table of its matches.
  bool MitTabelle() const { return art_ == EArt::kGruppe || art_ == EArt::kLiga; }

  // Rebuilds the fixtures from the current slot order: every pair (i, j)
  // with i before j, a knockout match for a tie. A league first puts its
  // slots back into the order of the file and builds its own fixtures (see
  // LigaSetzen).
  void ErstelleSpielplan();

  // The fixtures of a league (EArt::kLiga). Call after the last AddLink:
  // the slots keep the order they have then (the order of the file).
  // `partien` are the fixtures, home side first, as slot numbers in that
  // order; without any, the league plays every pair (i, j), i before j, with i at home, then
  // every return match with j at home.
  void LigaSetzen(std::vector<SPartie> partien);
  // A "<liga" or a group with listed fixtures: its fixtures have a home
  // side (side 1) and no knockout match.
  bool IstLiga() const { return art_ == EArt::kLiga; }
  const std::vector<SPartie>& Partien() const { return partien_; }
  // A league's slots in the order of the file.
  const std::vector<CLink>& LigaSlots() const { return ligaSlots_; }
  // The same for a drawn pair: the order its draw starts from.
  const std::vector<CLink>& LosSlots() const { return ligaSlots_; }
  // The number of matches this group or tie plays.
  std::size_t AnzahlSpiele() const {
    const std::size_t n = links_.size();
    if (IstDritte() || IstLos()) return 0;
    if (IstHinRueck()) return 2;
    if (!partien_.empty()) return partien_.size();
    return IstLiga() ? n * (n - 1) : n * (n - 1) / 2;
  }
  // Whether a league has a fixture with the team of home slot `heim` at
  // home against the team of slot `gast` (0-based, in the order of the
  // file).
  bool HatPartie(int heim, int gast) const {
    if (partien_.empty()) return heim != gast;
    for (const SPartie& p : partien_) {
      if (p.heim == heim && p.gast == gast) return true;
    }
    return false;
  }
  // Ranking points added to the home side's difference in every match of
  // this group that has a home side; 0 by default.
  void SetHeimvorteil(std::int32_t punkte) { heimvorteil_ = punkte; }
  std::int32_t Heimvorteil() const { return heimvorteil_; }
  const std::vector<CSpiel>& Spiele() const { return spiele_; }

  // Plays every fixture, then ranks all slots. Prints the match lines and the
  // intermediate rankings to `drucken` when it is set; the draws and the
  // result do not depend on it.
  void Simulieren(std::ostream* drucken);
  // The same silent play (Simulieren(nullptr)) drawing from `vorrat`, for
  // the analyses' runs. REQUIRES: `vorrat` is the calling thread's
  // Zufall().Vorrat() and no script is pending. So plays on different
  // threads never meet.
  void SpieleStill(CVorrat& vorrat);
  // Orders positions erster..letzter (0-based, inclusive) by the keys in
  // their teams' records (STeam::zaehler), greatest first, equal keys in
  // the order of AuswahlAbsteigend.
  void isort(int erster, int letzter);

  // Known results of this entry's matches: a match between the two teams
  // of one of them takes its score instead of being played, and takes no
  // draw; in a league only the match with team1 at home. Add them before
  // the first play.
  void AddBekannt(const SBekannt& bekannt) { bekannt_.push_back(bekannt); }
  const std::vector<SBekannt>& Bekannt() const { return bekannt_; }
  // Whether a play since the last call left one of them unused, because its
  // two teams did not meet here; clears the mark.
  bool Verfehlt() {
    const bool verfehlt = verfehlt_;
    verfehlt_ = false;
    return verfehlt;
  }
  // Whether the two teams of `bekannt` met in a match of the latest play;
  // in a league, with team1 at home.
  bool Getroffen(const SBekannt& bekannt) const {
    for (const CSpiel& spiel : spiele_) {
      if (IstLiga() ? spiel.Link1().Aufgeloest() == bekannt.team1 &&
                          spiel.Link2().Aufgeloest() == bekannt.team2
                    : spiel.DabeiVon(bekannt.team1) && spiel.DabeiVon(bekannt.team2)) {
        return true;
      }
    }
    return false;
  }
  // The data of a ranking across groups (EArt::kDritte). Call after the
  // last AddLink: the slots keep the order they have then as
  // SDritte::slots, and the entry gets no fixtures.
  void SetDritte(SDritte wertung);
  bool IstDritte() const { return art_ == EArt::kDritte; }
  // The ranking's data; null for a group or tie.
  const SDritte* Dritte() const { return dritte_ ? &*dritte_ : nullptr; }
  // Of the latest play of a ranking across groups: the slots (indices into
  // SDritte::slots) in ranking order, before the allocation table placed
  // the qualifiers; and the number of the table's row that placed them, 0
  // without a table, -1 when the table has no row for their set (they then
  // stand in ranking order).
  const std::vector<int>& Rangfolge() const { return rangfolge_; }
  std::int32_t ZeileZuletzt() const { return zeileZuletzt_; }
  // Of the same play: whether a lot decided between a slot that went
  // through and one that did not. Without that, which teams go through did
  // not depend on any draw.
  bool LosUeberSchnitt() const { return losUeberSchnitt_; }
  // For a slot of a ranking across groups: the entry whose fixtures give the
  // record of its team (for a place of another such ranking, the entry the
  // team came from there); null for a slot that names a team.
  // `platz` is set to the place in that entry.
  static const CGruppe* Herkunft(const CLink& slot, std::int32_t& platz);
  // A team's points, goal difference and goals over the fixtures of
  // `quelle` as last played.
  static SBilanz BilanzIn(const CGruppe& quelle, const STeam* team);
  // The same for the team now at `platz` of `quelle`.
  static SBilanz BilanzAufPlatz(const CGruppe& quelle, std::int32_t platz);

  // The rules this group or ranking across groups is ranked by; the
  // documented ranking unless set. A tie always puts its winner first.
  void SetRegeln(SRegeln regeln) {
    nachRegeln_ = !regeln.dokumentiert;
    regeln_ = std::move(regeln);
    weg_ = RegelWeg(regeln_);
  }
  const SRegeln& Regeln() const { return regeln_; }
  // What the simulation cannot decide, entered for this entry's teams:
  // fair-play figures and an order, used only where a tie reaches their
  // criterion. Those given replace the ones entered before.
  void AddFakten(const SFakten& fakten);
  const SFakten& Fakten() const { return fakten_; }

  bool markiert = false;

 private:
  // Plays a drawn pair: the file's order, then the known draw or `ziehe()`.
  template <class Ziehe>
  void LosSpielen(Ziehe&& ziehe);
  // The play of a two-legged tie (hinrueck.cpp): printed or with scripted
  // draws through the generator object, or silently from `vorrat`; both
  // take the same draws. Its winner then stands first.
  void ErstelleHinRueckSpielplan();
  void HinRueckSpielen(std::ostream* drucken);
  void HinRueckStill(CVorrat& vorrat);
  template <class Ziehe>
  void HinRueckBegegnungen(Ziehe& ziehe);
  void HinRueckWerten();
  void HinRueckDrucken(std::ostream& aus) const;
  // The fixtures of a league (ErstelleSpielplan).
  void ErstelleLigaSpielplan();
  // Plays every fixture, taking known results where they fit.
  template <class Ziehe>
  void SpieleBegegnungen(Ziehe& ziehe);
  // Resolves every slot; false when one resolves to no team.
  bool SlotsAufloesen();
  // Ranks all slots after a play, every slot resolved: a tie puts its
  // winner first, anything else ranks by its list of criteria (a tie by the
  // documented one), printing every intermediate ranking of a group or
  // league to `drucken` when set; the lot draws from `ziehe`.
  void Rangieren(std::ostream* drucken, SZiehung ziehe);
  // Everything of Rangieren but the group of four: kept out of line, so
  // that the group of four, which a run ranks most, needs no frame.
  [[gnu::noinline]] void RangierenNachListe(std::ostream* drucken, SZiehung ziehe);
  // The short ways: a tie whose match found a winner (false, having changed
  // nothing, otherwise), and four named teams under a list that begins with
  // points (weg_.vier).
  bool SiegerVorn();
  void VierRangieren(SZiehung ziehe);
  // The standing from a ranking by slot numbers: `reihe` the numbers in
  // their new order, `team` and `schluessel` by number the team each slot
  // stood for in the fixtures and its last key, which goes into the team's
  // record.
  void StandSetzen(const int* reihe, STeam* const* team, const std::int64_t* schluessel);
  // The same for slots that name different teams directly.
  void StandDirektSetzen(const int* reihe, STeam* const* team, const std::int64_t* schluessel);
  // Plays a ranking across groups: printed or with scripted draws through
  // the generator object, like a group; or silently drawing from `vorrat`.
  void DritteSpielen(std::ostream* drucken);
  void DritteStill(CVorrat& vorrat);
  template <class Ziehe>
  void DritteWerten(Ziehe& ziehe);
  // Ranks the slots of a ranking across groups by its rule set, from the
  // records in bilanzen_, into rangfolge_.
  void DritteRangieren(SZiehung ziehe);
  void DruckeDritte(std::ostream& aus) const;
  // ", 1 Sieg, Strafpunkte 6" ...: the team's figures for the criteria of
  // the rule set after goals, as far as it has them.
  std::string WeitereKriterien(const CGruppe& quelle, const STeam* team) const;

  std::int32_t phase_ = 0;
  std::string name_;
  std::string stufe_;
  EArt art_;
  SHinRueck hinrueck_;
  const STeam* gelost_ = nullptr;
  std::vector<SPartie> partien_;
  std::vector<CLink> ligaSlots_;  // of a league or a drawn pair
  std::int32_t heimvorteil_ = 0;
  // Of a league, set when its fixtures are built: for each fixture the
  // slot numbers of both sides and (after a play) their goals; for each
  // two slots a, b whether a meets b at home (at a * n + b).
  std::vector<std::int32_t> ligaDaten_;
  std::vector<std::uint8_t> heimGegen_;
  std::vector<CLink> links_;
  std::vector<CSpiel> spiele_;
  std::vector<SBekannt> bekannt_;
  bool verfehlt_ = false;
  SRegeln regeln_ = StandardRegeln();
  bool nachRegeln_ = false;            // not the documented rules
  SRegelWeg weg_ = RegelWeg(regeln_);  // the short ways regeln_ allows
  SFakten fakten_;
  // Set by ErstelleSpielplan when the fixtures are those of the current
  // slots, which it has numbered; cleared by AddLink.
  bool gebaut_ = false;
  // Also set, for a group or tie, when every slot names a team directly,
  // each a different one.
  bool direkt_ = false;
  // Of a ranking across groups: its data, and the working memory of its
  // play (the ranking order, each slot's record and lot, the placed
  // qualifiers), sized once by SetDritte.
  std::optional<SDritte> dritte_;
  std::vector<int> rangfolge_;
  std::vector<SBilanz> bilanzen_;
  std::vector<int> plaetze_;
  std::int32_t zeileZuletzt_ = 0;
  bool losUeberSchnitt_ = false;
  // Working memory of the ranking, kept so that a run allocates nothing.
  std::vector<CLink> arbeit_;
};

// "Erster A", "Zweiter 49" ... "Zehnter A", any other place "sonst.
// Platzierung A"; but from the eleventh place of a league that has it
// "11. Ligaphase"; or a direct team's name: names the place, not whoever
// holds it.
std::string Beschreibung(const CLink& slot);

}  // namespace wm

#endif  // WM_GRUPPE_H
