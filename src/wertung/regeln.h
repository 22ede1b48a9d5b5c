#ifndef WM_REGELN_H
#define WM_REGELN_H

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wm {

struct STeam;

// The rules of a ranking as data: a list of criteria, applied one after the
// other, each to the teams still level after the ones before it. Teams still
// level after the last criterion are ordered by lot. A competition is
// nothing but such a list; the named rule sets ("<regeln NAME" in the
// schedule) are lists given here.

enum class EKriterium : std::uint8_t {
  kPunkte,              // points from all matches
  kDirektPunkte,        // points from the direct encounters
  kDirektTordifferenz,  // goal difference from the direct encounters
  kDirektTore,          // goals scored in the direct encounters
  kTordifferenz,        // goal difference from all matches
  kTore,                // goals scored in all matches
  kSiege,               // wins in all matches
  kFairplay,            // entered fair-play figure, higher is better
  kStrafpunkte,         // entered fair-play figure as disciplinary points, lower is better
  kReihenfolge,         // entered order (a lot, a shoot-out, a qualifying ranking)
  kRangliste,           // ranking points of the ranking list (as after strength factors)
  kLos,                 // a draw per team, as often as needed
  // Goal difference from the direct encounters as a whole (their aggregate
  // score), and the goals scored away in them: both count only when the
  // direct encounters are complete (in a league every two of the teams
  // have met at home and away), else they give every team 0.
  kDirektGesamt,
  kDirektAuswaertstore,
  kAuswaertstore,  // goals scored away in all matches (0 without home sides)
  // The league phase of a competition in which each club meets only some
  // of the others: wins away from home, and the points, goal difference and
  // goals of all of a club's opponents in the fixtures, each opponent
  // counted once per fixture against it, over all fixtures played. Without
  // fixtures (a ranking across groups) they give every team 0; a group
  // without home sides has no away wins.
  kAuswaertssiege,
  kGegnerPunkte,
  kGegnerTordifferenz,
  kGegnerTore,
};

// One criterion of a list. The direct encounters of a direct criterion are
// the matches among a set of teams: a criterion that begins a block takes
// the teams level when it is reached, the others of the block keep that set.
// After the last criterion of a block marked `erneut`, teams still level
// that are fewer than the block's set go through the block again, among
// themselves alone.
struct SKriterium {
  EKriterium art = EKriterium::kLos;
  bool blockAnfang = true;
  bool erneut = false;

  bool operator==(const SKriterium&) const = default;
};

inline bool IstDirekt(EKriterium art) {
  return art == EKriterium::kDirektPunkte || art == EKriterium::kDirektTordifferenz ||
         art == EKriterium::kDirektTore || art == EKriterium::kDirektGesamt ||
         art == EKriterium::kDirektAuswaertstore;
}

struct SRegeln {
  // The name as written after "<regeln" ("eigene" for a list of one's own).
  std::string name = "standard";
  // The documented ranking, whose lists are those of StandardRegeln. Its
  // ranking across groups keeps the order of the file among equal records
  // (a rule set's orders them as its groups do), and its printout names
  // no figure beyond goals.
  bool dokumentiert = true;
  // The group ranking, and the ranking across groups ("<dritte").
  std::vector<SKriterium> gruppe;
  std::vector<SKriterium> dritte;
};

// The documented ranking: "standard".
SRegeln StandardRegeln();
// The named rule set, or nothing for an unknown name: standard, wm2006,
// wm2018, wm2026, em2016, em2024, bundesliga, cl2024.
std::optional<SRegeln> VorgabeRegeln(const std::string& name);
// The names of the rule sets, comma-separated, for messages.
std::string RegelNamen();

// Appends the criteria a word of a list of one's own stands for (see
// KriteriumWorte); false for an unknown word.
bool KriteriumAnhaengen(const std::string& wort, std::vector<SKriterium>& liste);
// The words of such a list, comma-separated, for messages.
std::string KriteriumWorte();
// A rule set from a list of one's own: the group ranking as given, the
// ranking across groups the same without the direct criteria.
SRegeln EigeneRegeln(std::vector<SKriterium> liste);

// The criterion's name as printed over an intermediate ranking.
const char* KriteriumText(EKriterium art);

// Where the lot draws from: a draw 0 ... 32767 per call.
struct SZiehung {
  int (*ziehe)(void*) = nullptr;
  void* quelle = nullptr;
  int operator()() const { return ziehe(quelle); }
};
template <class Ziehe>
SZiehung ZiehungVon(Ziehe& ziehe) {
  return {[](void* z) { return static_cast<int>((*static_cast<Ziehe*>(z))()); }, &ziehe};
}

// What a simulation cannot decide, entered for the teams of one group or of
// one ranking across groups: fair-play figures as the competition counts
// them, and an order, best first.
struct SFakten {
  std::vector<std::pair<const STeam*, std::int32_t>> fairplay;
  std::vector<const STeam*> reihenfolge;
  int fairplayZeile = 0;  // line of the results file, 0 when none was entered
  int reihenfolgeZeile = 0;

  // The entered figure of `team`; false when it has none.
  bool Fairplay(const STeam* team, std::int64_t& wert) const;
  // The team's rank in the entered order as a key, the best the highest;
  // false when it is not in the order.
  bool Rang(const STeam* team, std::int64_t& wert) const;
};

// The points of a match for the side that scored `tore` and conceded
// `gegentore`: 3, 1 or 0 for a win, a draw or a loss, written with sign
// masks: results are random, and branches on them would miss half the time.
inline std::int64_t PunkteFuer(std::int64_t tore, std::int64_t gegentore) {
  const std::int64_t differenz = tore - gegentore;
  const std::int64_t verloren = differenz >> 63;     // all ones when behind
  const std::int64_t gewonnen = (-differenz) >> 63;  // all ones when ahead
  return (gewonnen & 3) | (~(verloren | gewonnen) & 1);
}

// The number of the fixture between slots a < b of an entry of n slots
// whose fixtures are every pair (i, k), i < k, in that order.
constexpr int SpielNummer(int a, int b, int n) {
  return a * (2 * n - a - 1) / 2 + (b - a - 1);
}

}  // namespace wm

#endif  // WM_REGELN_H
