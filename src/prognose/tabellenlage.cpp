#include "prognose/tabellenlage.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <unordered_set>

namespace wm {

namespace {

// The points of a win, a draw and a loss for side 1 and side 2, in this
// order.
constexpr std::int32_t kPunkte1[3] = {3, 1, 0};
constexpr std::int32_t kPunkte2[3] = {0, 1, 3};

std::uint64_t Bit(std::int32_t platz) {
  return std::uint64_t{1} << (platz - 1);
}

// Whether some completion of the open matches leaves at most `a` other
// teams above team x on points and at least `b` other teams at or above
// it: then every place from a + 1 to b + 1 is x's in some order of the
// teams level on points. The matches of x are tried first, each way; once
// x's points are fixed, the other matches go depth first, the side with
// fewer points winning first, and a state of the others that failed once
// (their points, capped where they no longer matter) is not tried again.
class CSuche {
 public:
  CSuche(const STabellenLage& lage, std::uint64_t& budget) : lage_(lage), budget_(budget) {}

  bool Existiert(int x, int a, int b, bool& abgebrochen) {
    x_ = x;
    a_ = a;
    b_ = b;
    punkte_ = lage_.punkte;
    rest_.assign(punkte_.size(), 0);
    folge_.clear();
    for (const auto& spiel : lage_.offen) {
      ++rest_[spiel.first];
      ++rest_[spiel.second];
      if (spiel.first == x || spiel.second == x) folge_.push_back(spiel);
    }
    vonX_ = folge_.size();
    for (const auto& spiel : lage_.offen) {
      if (spiel.first != x && spiel.second != x) folge_.push_back(spiel);
    }
    gescheitert_.clear();
    knoten_ = 0;
    grenze_ = std::min(kKnotenJeFrage, budget_);
    abgebrochen_ = false;
    const bool gefunden = Schritt(0);
    budget_ -= std::min(knoten_, budget_);
    abgebrochen = abgebrochen_;
    return gefunden;
  }

 private:
  bool Schritt(std::size_t k) {
    if (++knoten_ > grenze_) {
      abgebrochen_ = true;
      return true;
    }
    if (k < vonX_) {
      const auto [i, j] = folge_[k];
      --rest_[i];
      --rest_[j];
      // x's win first: most questions ask for a place near the top.
      const bool xErster = i == x_;
      bool gefunden = false;
      for (int ausgang = 0; ausgang < 3 && !gefunden; ++ausgang) {
        const int a = xErster ? ausgang : 2 - ausgang;
        punkte_[i] += kPunkte1[a];
        punkte_[j] += kPunkte2[a];
        gefunden = Schritt(k + 1);
        punkte_[i] -= kPunkte1[a];
        punkte_[j] -= kPunkte2[a];
      }
      ++rest_[i];
      ++rest_[j];
      return gefunden;
    }
    const std::int32_t px = punkte_[x_];
    int ueber = 0, ueberHoechstens = 0, mindestens = 0, mindestensHoechstens = 0;
    for (std::size_t t = 0; t < punkte_.size(); ++t) {
      if (static_cast<int>(t) == x_) continue;
      const std::int32_t hoch = punkte_[t] + 3 * rest_[t];
      ueber += punkte_[t] > px;
      ueberHoechstens += hoch > px;
      mindestens += punkte_[t] >= px;
      mindestensHoechstens += hoch >= px;
    }
    if (ueber > a_ || mindestensHoechstens < b_) return false;
    if (ueberHoechstens <= a_ && mindestens >= b_) return true;
    Schluessel(k);
    if (gescheitert_.count(schluessel_) > 0) return false;
    const auto [i, j] = folge_[k];
    --rest_[i];
    --rest_[j];
    const bool erstI = punkte_[i] <= punkte_[j];
    bool gefunden = false;
    for (int ausgang = 0; ausgang < 3 && !gefunden; ++ausgang) {
      const int a = erstI ? ausgang : 2 - ausgang;
      punkte_[i] += kPunkte1[a];
      punkte_[j] += kPunkte2[a];
      gefunden = Schritt(k + 1);
      punkte_[i] -= kPunkte1[a];
      punkte_[j] -= kPunkte2[a];
    }
    ++rest_[i];
    ++rest_[j];
    if (!gefunden) {
      Schluessel(k);
      gescheitert_.insert(schluessel_);
    }
    return gefunden;
  }

  // The state after the first k matches as far as it matters: x's points,
  // and each other team's points, capped above x's (such a team stays
  // above) and marked when it can no longer reach x's. The rest of the
  // matches follows from k.
  void Schluessel(std::size_t k) {
    const std::int32_t px = punkte_[x_];
    schluessel_.clear();
    auto zwei = [this](std::int32_t wert) {
      schluessel_.push_back(static_cast<char>(wert & 0xFF));
      schluessel_.push_back(static_cast<char>((wert >> 8) & 0xFF));
    };
    zwei(static_cast<std::int32_t>(k));
    zwei(px);
    for (std::size_t t = 0; t < punkte_.size(); ++t) {
      if (static_cast<int>(t) == x_) continue;
      std::int32_t wert = punkte_[t];
      if (wert > px) wert = px + 1;
      if (punkte_[t] + 3 * rest_[t] < px) wert = -1;
      zwei(wert);
    }
  }

  const STabellenLage& lage_;
  std::uint64_t& budget_;
  int x_ = 0;
  int a_ = 0;
  int b_ = 0;
  std::vector<std::int32_t> punkte_;
  std::vector<std::int32_t> rest_;
  std::vector<std::pair<int, int>> folge_;
  std::size_t vonX_ = 0;
  std::uint64_t knoten_ = 0;
  std::uint64_t grenze_ = 0;
  bool abgebrochen_ = false;
  std::unordered_set<std::string> gescheitert_;
  std::string schluessel_;
};

// Of one completion (`ausgang` per open match: 0 side 1 wins, 1 draw, 2
// side 2 wins): each team's points from the matches against the teams
// level with it on points.
void DirektPunkte(const STabellenLage& lage, const std::vector<std::int32_t>& punkte,
                  const std::vector<int>& ausgang, std::vector<std::int32_t>& direkt) {
  std::fill(direkt.begin(), direkt.end(), 0);
  for (const auto& spiel : lage.bekannt) {
    const auto i = static_cast<std::size_t>(spiel[0]);
    const auto j = static_cast<std::size_t>(spiel[1]);
    if (punkte[i] != punkte[j]) continue;
    direkt[i] += spiel[2];
    direkt[j] += spiel[3];
  }
  for (std::size_t m = 0; m < lage.offen.size(); ++m) {
    const auto i = static_cast<std::size_t>(lage.offen[m].first);
    const auto j = static_cast<std::size_t>(lage.offen[m].second);
    if (punkte[i] != punkte[j]) continue;
    direkt[i] += kPunkte1[ausgang[m]];
    direkt[j] += kPunkte2[ausgang[m]];
  }
}

}  // namespace

SPlatzLage PlaetzeAufgezaehlt(const STabellenLage& lage) {
  const std::size_t n = lage.punkte.size();
  SPlatzLage ergebnis;
  ergebnis.plaetze.assign(n, 0);
  ergebnis.mitPunkten = true;
  ergebnis.platzMin.assign(n, std::numeric_limits<std::int32_t>::max());
  ergebnis.platzMax.assign(n, -1);
  ergebnis.teamMin.assign(n * n, std::numeric_limits<std::int32_t>::max());
  ergebnis.teamMax.assign(n * n, -1);

  // Every completion in turn, like an odometer: digit m is the outcome of
  // open match m, all starting as wins of side 1.
  std::vector<std::int32_t> punkte = lage.punkte;
  std::vector<int> ausgang(lage.offen.size(), 0);
  for (const auto& [i, j] : lage.offen) punkte[i] += 3;
  std::vector<std::int32_t> sortiert(n);
  std::vector<std::int32_t> direkt(n, 0);
  for (;;) {
    sortiert = punkte;
    std::sort(sortiert.begin(), sortiert.end(), std::greater<>());
    for (std::size_t p = 0; p < n; ++p) {
      ergebnis.platzMin[p] = std::min(ergebnis.platzMin[p], sortiert[p]);
      ergebnis.platzMax[p] = std::max(ergebnis.platzMax[p], sortiert[p]);
    }
    if (lage.direktPunkte) DirektPunkte(lage, punkte, ausgang, direkt);
    for (std::size_t t = 0; t < n; ++t) {
      std::int32_t ueber = 0, mindestens = 0;
      for (std::size_t u = 0; u < n; ++u) {
        if (u == t) continue;
        const bool vorn = punkte[u] > punkte[t] ||
                          (lage.direktPunkte && punkte[u] == punkte[t] && direkt[u] > direkt[t]);
        const bool gleich =
            punkte[u] == punkte[t] && (!lage.direktPunkte || direkt[u] == direkt[t]);
        ueber += vorn;
        mindestens += vorn || gleich;
      }
      for (std::int32_t platz = ueber + 1; platz <= mindestens + 1; ++platz) {
        ergebnis.plaetze[t] |= Bit(platz);
        const std::size_t stelle = t * n + static_cast<std::size_t>(platz - 1);
        ergebnis.teamMin[stelle] = std::min(ergebnis.teamMin[stelle], punkte[t]);
        ergebnis.teamMax[stelle] = std::max(ergebnis.teamMax[stelle], punkte[t]);
      }
    }
    std::size_t m = 0;
    for (; m < ausgang.size(); ++m) {
      const auto [i, j] = lage.offen[m];
      punkte[i] -= kPunkte1[ausgang[m]];
      punkte[j] -= kPunkte2[ausgang[m]];
      ausgang[m] = (ausgang[m] + 1) % 3;
      punkte[i] += kPunkte1[ausgang[m]];
      punkte[j] += kPunkte2[ausgang[m]];
      if (ausgang[m] != 0) break;
    }
    if (m == ausgang.size()) break;
  }
  for (std::size_t i = 0; i < n * n; ++i) {
    if (ergebnis.teamMax[i] < 0) ergebnis.teamMin[i] = -1;
  }
  return ergebnis;
}

SPlatzLage PlaetzeGesucht(const STabellenLage& lage, std::uint64_t& budget) {
  const std::size_t n = lage.punkte.size();
  SPlatzLage ergebnis;
  ergebnis.plaetze.assign(n, 0);
  CSuche suche(lage, budget);
  for (std::size_t x = 0; x < n; ++x) {
    for (std::size_t platz = 1; platz <= n; ++platz) {
      bool abgebrochen = false;
      const int vor = static_cast<int>(platz) - 1;
      if (suche.Existiert(static_cast<int>(x), vor, vor, abgebrochen)) {
        ergebnis.plaetze[x] |= Bit(static_cast<std::int32_t>(platz));
      }
      ergebnis.offenGelassen += abgebrochen;
    }
  }
  return ergebnis;
}

SPlatzLage MoeglichePlaetze(const STabellenLage& lage, std::uint64_t& budget) {
  if (lage.offen.size() <= kAufzaehlenMax) return PlaetzeAufgezaehlt(lage);
  return PlaetzeGesucht(lage, budget);
}

}  // namespace wm
