// The ranking of places across groups ("<dritte"): CGruppe's members for an
// entry that plays no match but ranks the teams of its slots by their record
// in the entries they come from.

#include "dritte.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "gruppe.h"
#include "spiel.h"
#include "team.h"
#include "zufall.h"

void CGruppe::SetDritte(SDritte wertung) {
  wertung.slots = links_;
  const std::size_t n = links_.size();
  dritte_ = std::move(wertung);
  rangfolge_.assign(n, 0);
  bilanzen_.assign(n, SBilanz{});
  lose_.assign(n, 0);
  plaetze_.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) rangfolge_[i] = static_cast<int>(i);
  zeileZuletzt_ = 0;
  spiele_.clear();
  stillBereit_ = false;
  stillDirekt_ = false;
}

const CGruppe* CGruppe::Herkunft(const CLink& slot) {
  // A place of another ranking across groups stands for the place of the
  // entry the team came from there.
  const CGruppe* quelle = slot.GetGruppe();
  std::int32_t platz = slot.GetPlatz();
  while (quelle != nullptr && quelle->IstDritte()) {
    const CLink& weiter = quelle->Slot(platz);
    quelle = weiter.GetGruppe();
    platz = weiter.GetPlatz();
  }
  return quelle;
}

SBilanz CGruppe::BilanzIn(const CGruppe& quelle, const STeam* team) {
  SBilanz bilanz;
  for (const CSpiel& spiel : quelle.Spiele()) {
    bilanz.punkte += spiel.PunkteVon(team);
    const std::int64_t tore = spiel.ToreVon(team);
    bilanz.tore += tore;
    bilanz.differenz += tore - spiel.GGToreVon(team);
  }
  return bilanz;
}

namespace {

// Whether slot a ranks before slot b by record and ranking points.
bool Vor(const SBilanz& a, const SBilanz& b, std::int32_t punkteA, std::int32_t punkteB) {
  if (a.punkte != b.punkte) return a.punkte > b.punkte;
  if (a.differenz != b.differenz) return a.differenz > b.differenz;
  if (a.tore != b.tore) return a.tore > b.tore;
  return punkteA > punkteB;
}

bool Gleich(const SBilanz& a, const SBilanz& b, std::int32_t punkteA, std::int32_t punkteB) {
  return a.punkte == b.punkte && a.differenz == b.differenz && a.tore == b.tore &&
         punkteA == punkteB;
}

}  // namespace

template <class Ziehe>
void CGruppe::DritteWerten(Ziehe& ziehe) {
  SDritte& w = *dritte_;
  const int n = static_cast<int>(w.slots.size());
  int* reihe = rangfolge_.data();
  for (int i = 0; i < n; ++i) {
    reihe[i] = i;
    const STeam* team = w.slots[i].GetTeam();
    const CGruppe* quelle = Herkunft(w.slots[i]);
    if (team == nullptr || quelle == nullptr) return;  // the reader fills every slot
    bilanzen_[i] = BilanzIn(*quelle, team);
  }
  auto punkte = [&w](int i) { return w.slots[i].Aufgeloest()->punkte; };

  // By record and ranking points, in the order of the file among equals
  // (insertion sort: stable, and a dozen slots are few).
  for (int k = 1; k < n; ++k) {
    const int slot = reihe[k];
    int p = k;
    while (p > 0 &&
           Vor(bilanzen_[slot], bilanzen_[reihe[p - 1]], punkte(slot), punkte(reihe[p - 1]))) {
      reihe[p] = reihe[p - 1];
      --p;
    }
    reihe[p] = slot;
  }

  // Slots level on everything go by lot: each draws 0 ... 3 as the group
  // ranking's last criterion does; those still level draw again.
  auto gleich = [&](int a, int b) {
    return Gleich(bilanzen_[a], bilanzen_[b], punkte(a), punkte(b));
  };
  for (int anfang = 0; anfang < n;) {
    int ende = anfang + 1;
    while (ende < n && gleich(reihe[anfang], reihe[ende])) ++ende;
    if (ende - anfang > 1) Losen(anfang, ende, ziehe);
    anfang = ende;
  }

  // The first N go through; a row of the allocation table puts them on
  // their places.
  const int weiter = w.weiter;
  zeileZuletzt_ = 0;
  int* platz = plaetze_.data();
  const int* vorn = reihe;
  if (w.tabelle) {
    std::uint64_t menge = 0;
    for (int k = 0; k < weiter; ++k) menge |= std::uint64_t{1} << w.herkunftVon[reihe[k]];
    const auto treffer = std::lower_bound(w.mengen.begin(), w.mengen.end(),
                                          std::pair<std::uint64_t, int>{menge, -1});
    if (treffer != w.mengen.end() && treffer->first == menge) {
      const std::vector<int>& zeile = w.zeilen[static_cast<std::size_t>(treffer->second)];
      zeileZuletzt_ = w.zeilenNummer[static_cast<std::size_t>(treffer->second)];
      for (int k = 0; k < weiter; ++k) {
        for (int j = 0; j < weiter; ++j) {
          if (w.herkunftVon[reihe[j]] == zeile[static_cast<std::size_t>(k)]) platz[k] = reihe[j];
        }
      }
      vorn = platz;
    } else {
      zeileZuletzt_ = -1;
    }
  }
  for (int k = 0; k < n; ++k)
    links_[static_cast<std::size_t>(k)] = w.slots[k < weiter ? vorn[k] : reihe[k]];
}

template <class Ziehe>
void CGruppe::Losen(int anfang, int ende, Ziehe& ziehe) {
  int* reihe = rangfolge_.data();
  for (int k = anfang; k < ende; ++k) lose_[reihe[k]] = ziehe() * 3 / CZufall::kMaximum;
  for (int k = anfang + 1; k < ende; ++k) {
    const int slot = reihe[k];
    int p = k;
    while (p > anfang && lose_[slot] > lose_[reihe[p - 1]]) {
      reihe[p] = reihe[p - 1];
      --p;
    }
    reihe[p] = slot;
  }
  for (int a = anfang; a < ende;) {
    int e = a + 1;
    while (e < ende && lose_[reihe[e]] == lose_[reihe[a]]) ++e;
    if (e - a > 1) Losen(a, e, ziehe);
    a = e;
  }
}

void CGruppe::DritteSpielen(bool drucken) {
  Zufall().Ziehungen([this](auto ziehe) { DritteWerten(ziehe); });
  if (drucken) DruckeDritte();
}

pcg32 CGruppe::DritteStill(pcg32 rng) {
  auto ziehe = [&rng] { return CZufall::ZiehungAus(rng); };
  DritteWerten(ziehe);
  return rng;
}

namespace {

std::string Wort(std::int64_t anzahl, const char* eins, const char* mehr) {
  return std::to_string(anzahl) + " " + (anzahl == 1 ? eins : mehr);
}

// A goal difference with its sign: +2, 0, -1.
struct SMitVorzeichen {
  std::int64_t zahl;
};
std::ostream& operator<<(std::ostream& aus, SMitVorzeichen z) {
  if (z.zahl > 0) aus << '+';
  return aus << z.zahl;
}

}  // namespace

void CGruppe::DruckeDritte() const {
  const SDritte& w = *dritte_;
  std::cout << std::endl << "Wertung " << name_ << std::endl << "~~~~~~~~" << std::endl;
  for (std::size_t k = 0; k < rangfolge_.size(); ++k) {
    const CLink& slot = w.slots[static_cast<std::size_t>(rangfolge_[k])];
    const STeam* team = slot.Aufgeloest();
    const CGruppe* quelle = Herkunft(slot);
    if (team == nullptr || quelle == nullptr) return;
    const SBilanz bilanz = BilanzIn(*quelle, team);
    std::cout << "  " << k + 1 << ". " << team->name << " ("
              << (quelle->AnzahlTeams() > 2 ? "Gruppe " : "Spiel ") << quelle->Name()
              << "): " << Wort(bilanz.punkte, "Punkt", "Punkte") << ", Tordifferenz "
              << SMitVorzeichen{bilanz.differenz} << ", " << Wort(bilanz.tore, "Tor", "Tore")
              << (static_cast<std::int32_t>(k) < w.weiter ? ", weiter" : "") << std::endl;
  }
  if (zeileZuletzt_ > 0) {
    std::size_t r = 0;
    while (w.zeilenNummer[r] != zeileZuletzt_) ++r;
    std::cout << "Zeile " << zeileZuletzt_ << " der Zuordnung:";
    for (int h : w.zeilen[r]) std::cout << " " << w.herkunft[static_cast<std::size_t>(h)]->Name();
    std::cout << std::endl;
  } else if (zeileZuletzt_ < 0) {
    // The set of the qualifiers' entries, in the order of the slots.
    std::uint64_t menge = 0;
    for (std::int32_t k = 0; k < w.weiter; ++k) {
      menge |= std::uint64_t{1}
               << w.herkunftVon[static_cast<std::size_t>(rangfolge_[static_cast<std::size_t>(k)])];
    }
    std::cout << "Keine Zeile der Zuordnung fuer";
    for (std::size_t h = 0; h < w.herkunft.size(); ++h) {
      if (menge & (std::uint64_t{1} << h)) std::cout << " " << w.herkunft[h]->Name();
    }
    std::cout << "; die Plaetze folgen der Rangfolge." << std::endl;
  }
}
