// A league ranked by its rule set: its records from its fixtures with home
// and away sides, handed to the ranking by a list of criteria
// (regelwertung.cpp); silently, where the leading criteria are figures of
// the matches that tell every club apart, one sort instead.

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <vector>

#include "basis/team.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "wertung/regeln.h"
#include "wertung/regelwertung.h"

namespace wm {

namespace {

using K = EKriterium;

// Leading criteria packed into one key, each a field of kFeld values.
constexpr int kFelder = 6;
constexpr int kFeldBits = 10;
constexpr std::int64_t kFeld = std::int64_t{1} << kFeldBits;

// The working memory of a league's ranking, by slot number. It only grows,
// so that a run allocates nothing once the largest league of its thread
// has been ranked.
struct SLigaZahlen {
  std::vector<std::int64_t> punkte;
  std::vector<std::int64_t> differenz;
  std::vector<std::int64_t> tore;
  std::vector<std::int64_t> siege;
  std::vector<std::int64_t> auswaerts;
  std::vector<std::int64_t> schluessel;
  std::vector<std::int64_t> gepackt;
  std::vector<int> reihe;
  std::vector<int> platz;
  std::vector<STeam*> team;
  std::vector<const SFakten*> fakten;

  const std::int64_t* Von(EKriterium art) const {
    switch (art) {
      case K::kPunkte:
        return punkte.data();
      case K::kTordifferenz:
        return differenz.data();
      case K::kTore:
        return tore.data();
      case K::kSiege:
        return siege.data();
      case K::kAuswaertstore:
        return auswaerts.data();
      default:
        return nullptr;
    }
  }
};

SLigaZahlen& Zahlen(int anzahl) {
  thread_local SLigaZahlen z;
  const auto n = static_cast<std::size_t>(anzahl);
  if (z.punkte.size() < n) {
    for (auto* v :
         {&z.punkte, &z.differenz, &z.tore, &z.siege, &z.auswaerts, &z.schluessel, &z.gepackt}) {
      v->resize(n);
    }
    z.reihe.resize(n);
    z.platz.resize(n);
    z.team.resize(n);
    z.fakten.resize(n);
  }
  return z;
}

// The standing by the leading criteria that are figures of the matches,
// when they tell every slot apart: then criterion by criterion would give
// the same order whatever the order before, and each slot's key is its
// figure under the last criterion whose run it was in. False, having
// changed nothing, when they do not (two slots alike in all of them, or a
// figure beyond its field).
bool InEinemZug(const std::vector<SKriterium>& kriterien, SLigaZahlen& z, int n) {
  int* reihe = z.reihe.data();
  std::int64_t* schluessel = z.schluessel.data();
  const std::int64_t* wert[kFelder];
  int m = 0;
  while (m < kFelder && static_cast<std::size_t>(m) < kriterien.size() &&
         (wert[m] = z.Von(kriterien[static_cast<std::size_t>(m)].art)) != nullptr) {
    ++m;
  }
  if (m == 0) return false;
  std::int64_t* schluesselVon = z.gepackt.data();
  bool passt = true;
  for (int s = 0; s < n; ++s) {
    std::int64_t k = 0;
    for (int c = 0; c < m; ++c) {
      const std::int64_t feld = wert[c][s] + kFeld / 2;
      passt &= feld >= 0 && feld < kFeld;
      k = (k << kFeldBits) | (feld & (kFeld - 1));
    }
    schluesselVon[s] = k;
  }
  if (!passt) return false;
  // Each slot's place: the number of greater keys; an equal one is a tie.
  int* platz = z.platz.data();
  for (int s = 0; s < n; ++s) {
    int groesser = 0;
    int gleich = 0;
    for (int t = 0; t < n; ++t) {
      groesser += schluesselVon[t] > schluesselVon[s];
      gleich += schluesselVon[t] == schluesselVon[s];
    }
    if (gleich > 1) return false;
    platz[s] = groesser;
  }
  for (int s = 0; s < n; ++s) reihe[platz[s]] = s;
  // The criteria two neighbours share decide which run each was in last.
  auto gemeinsam = [&](int a, int b) {
    int c = 0;
    const std::int64_t x = schluesselVon[a] ^ schluesselVon[b];
    while (c + 1 < m && (x >> (kFeldBits * (m - 1 - c))) == 0) ++c;
    return c;
  };
  for (int p = 0; p < n; ++p) {
    int c = 0;
    if (p > 0) c = gemeinsam(reihe[p - 1], reihe[p]);
    if (p + 1 < n) {
      const int rechts = gemeinsam(reihe[p], reihe[p + 1]);
      c = rechts > c ? rechts : c;
    }
    schluessel[reihe[p]] = wert[c][reihe[p]];
  }
  return true;
}

}  // namespace

bool CGruppe::LigaRangieren(bool drucken, SZiehung ziehe) {
  const int n = AnzahlTeams();
  if (n < 2 || ligaDaten_.size() != 4 * spiele_.size()) return false;
  SLigaZahlen& z = Zahlen(n);
  int* reihe = z.reihe.data();
  STeam** team = z.team.data();
  std::int64_t* schluessel = z.schluessel.data();
  for (int k = 0; k < n; ++k) {
    const int s = links_[k].nummer_;
    if (s < 0 || s >= n) return false;
    reihe[k] = s;
    team[s] = links_[k].GetTeam();
    if (team[s] == nullptr) return false;
    z.punkte[s] = z.differenz[s] = z.tore[s] = z.siege[s] = z.auswaerts[s] = 0;
  }
  // One pass over the fixtures: every record, and the goals for the direct
  // criteria.
  std::int32_t* daten = ligaDaten_.data();
  for (std::size_t f = 0; f < spiele_.size(); ++f) {
    std::int32_t* d = daten + 4 * f;
    const int a = d[0];
    const int b = d[1];
    const std::int32_t ta = spiele_[f].tore1;
    const std::int32_t tb = spiele_[f].tore2;
    d[2] = ta;
    d[3] = tb;
    z.punkte[a] += PunkteFuer(ta, tb);
    z.punkte[b] += PunkteFuer(tb, ta);
    z.differenz[a] += ta - tb;
    z.differenz[b] += tb - ta;
    z.tore[a] += ta;
    z.tore[b] += tb;
    z.siege[a] += ta > tb;
    z.siege[b] += tb > ta;
    z.auswaerts[b] += tb;
  }
  if (drucken || !InEinemZug(regeln_.gruppe, z, n)) {
    const SFakten** faktenVon = z.fakten.data();
    for (int k = 0; k < n; ++k) faktenVon[k] = &fakten_;
    SRegelWertung w;
    w.anzahl = n;
    w.kriterien = &regeln_.gruppe;
    w.team = team;
    w.punkte = z.punkte.data();
    w.differenz = z.differenz.data();
    w.tore = z.tore.data();
    w.siege = z.siege.data();
    w.auswaertstore = z.auswaerts.data();
    w.partien = daten;
    w.anzahlPartien = static_cast<int>(spiele_.size());
    w.heimGegen = heimGegen_.data();
    w.reihenfolge = &fakten_;
    w.fairplay = faktenVon;
    w.ziehungenProSlot = spiele_.empty() ? 1 : static_cast<int>(spiele_.size());
    w.ziehe = ziehe;
    w.drucken = drucken ? &std::cout : nullptr;
    w.reihe = reihe;
    w.schluessel = schluessel;
    NachRegelnWerten(w);
  }
  // The standing, each slot with its team, and each team's last key. The
  // working list holds the slots by number.
  if (arbeit_.size() < static_cast<std::size_t>(n)) arbeit_.resize(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) arbeit_[static_cast<std::size_t>(links_[k].nummer_)] = links_[k];
  for (int k = 0; k < n; ++k) {
    links_[k] = arbeit_[static_cast<std::size_t>(reihe[k])];
    links_[k].team_ = team[reihe[k]];
  }
  for (int s = 0; s < n; ++s) team[s]->zaehler = schluessel[s];
  return true;
}

bool CGruppe::LigaStill() {
  const int n = AnzahlTeams();
  if (n < 2 || ligaDaten_.size() != 4 * spiele_.size() || !SlotsAufloesen()) return false;
  SLigaZahlen& z = Zahlen(n);
  STeam** team = z.team.data();
  std::int64_t* punkte = z.punkte.data();
  for (int k = 0; k < n; ++k) {
    const int s = links_[k].nummer_;
    if (s < 0 || s >= n) return false;
    team[s] = links_[k].Aufgeloest();
    punkte[s] = 0;
    for (int i = 0; i < k; ++i) {
      if (links_[i].Aufgeloest() == team[s]) return false;
    }
  }
  const std::int32_t* d = ligaDaten_.data();
  for (const CSpiel& spiel : spiele_) {
    punkte[d[0]] += PunkteFuer(spiel.tore1, spiel.tore2);
    punkte[d[1]] += PunkteFuer(spiel.tore2, spiel.tore1);
    d += 4;
  }
  // As Sortiere(0, n - 1, 0, false): the points as keys, the selection,
  // then every run of equal keys by the criteria after points.
  for (int s = 0; s < n; ++s) team[s]->zaehler = punkte[s];
  isort(0, n - 1);
  int anfang = 0;
  for (int k = 0; k + 1 < n; ++k) {
    if (links_[k].Aufgeloest()->zaehler != links_[k + 1].Aufgeloest()->zaehler) {
      if (k > anfang) Sortiere(anfang, k, 1, false);
      anfang = k + 1;
    }
  }
  if (n - 1 > anfang) Sortiere(anfang, n - 1, 1, false);
  return true;
}

}  // namespace wm
