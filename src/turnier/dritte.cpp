// The ranking of places across groups ("<dritte"): CGruppe's members for an
// entry that plays no match but ranks the teams of its slots by their record
// in the entries they come from.

#include <algorithm>
#include <iostream>
#include <string>

#include "basis/team.h"
#include "basis/zufall.h"
#include "turnier/drittedaten.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "wertung/regeln.h"
#include "wertung/regelweg.h"

namespace wm {

void CGruppe::SetDritte(SDritte wertung) {
  wertung.slots = links_;
  const std::size_t n = links_.size();
  dritte_ = std::move(wertung);
  rangfolge_.assign(n, 0);
  bilanzen_.assign(n, SBilanz{});
  schluesselDritte_.assign(n, 0);
  rangpunkte_.assign(n, 0);
  lose_.assign(n, 0);
  // The placed qualifiers, then the qualifier of each entry.
  plaetze_.assign(n + dritte_->herkunft.size(), 0);
  // A set of at most 16 entries finds its row in a table by the set.
  SDritte& d = *dritte_;
  d.tafel.clear();
  if (d.tabelle && d.herkunft.size() <= 16) {
    d.tafel.assign(std::size_t{1} << d.herkunft.size(), -1);
    for (const auto& [menge, index] : d.mengen) d.tafel[menge] = static_cast<std::int16_t>(index);
  }
  for (std::size_t i = 0; i < n; ++i) rangfolge_[i] = static_cast<int>(i);
  zeileZuletzt_ = 0;
  spiele_.clear();
  stillBereit_ = false;
  stillDirekt_ = false;
}

const CGruppe* CGruppe::Herkunft(const CLink& slot, std::int32_t& platz) {
  // A place of another ranking across groups stands for the place of the
  // entry the team came from there.
  const CGruppe* quelle = slot.GetGruppe();
  platz = slot.GetPlatz();
  while (quelle != nullptr && quelle->IstDritte()) {
    const CLink& weiter = quelle->Slot(platz);
    quelle = weiter.GetGruppe();
    platz = weiter.GetPlatz();
  }
  return quelle;
}

SBilanz CGruppe::BilanzIn(const CGruppe& quelle, const STeam* team) {
  // What CSpiel::PunkteVon, ToreVon and GGToreVon give, summed, written as
  // selections the compiler turns into conditional moves: results are
  // random, and branches on them would be mispredicted half the time.
  SBilanz bilanz;
  for (const CSpiel& spiel : quelle.Spiele()) {
    const bool eins = team == spiel.Link1().Aufgeloest();
    const bool zwei = team == spiel.Link2().Aufgeloest();
    const std::int64_t a = spiel.tore1;
    const std::int64_t b = spiel.tore2;
    const std::int64_t punkteEins = a > b ? 3 : static_cast<std::int64_t>(a == b);
    const std::int64_t punkteZwei = b > a ? 3 : static_cast<std::int64_t>(a == b);
    const std::int64_t ausZwei = zwei ? punkteZwei : 0;
    bilanz.punkte += (eins && punkteEins != 0) ? punkteEins : ausZwei;
    const std::int64_t tore = eins ? a : (zwei ? b : 0);
    const std::int64_t gegentore = eins ? b : (zwei ? a : 0);
    bilanz.tore += tore;
    bilanz.differenz += tore - gegentore;
  }
  return bilanz;
}

namespace {

// A record as one number that orders like it, if each figure lies in its
// field (points below 256, goal difference within ±511, goals below 512);
// `passt` tells whether they do.
std::int32_t Schluessel(const SBilanz& b, bool& passt) {
  passt = b.punkte >= 0 && b.punkte < 256 && b.differenz > -512 && b.differenz < 512 &&
          b.tore >= 0 && b.tore < 512;
  return static_cast<std::int32_t>((b.punkte * 1024 + (b.differenz + 512)) * 512 + b.tore);
}

// Slots the fast ranking takes: their number fits in four bits.
constexpr int kKurzSlots = 16;

// The slots 0 ... n - 1 by descending key, the file's order among equal
// ones, into `reihe`. Each slot's key takes its number in the last four
// bits, a lower number greater: the keys differ, and a slot's position is
// the number of greater keys, counted without a branch on the (random)
// records. REQUIRES: n <= kKurzSlots, every key as Schluessel made it.
void KurzOrdnen(const std::int32_t* schluessel, int n, int* reihe) {
  std::int32_t kurz[kKurzSlots];
  for (int i = 0; i < n; ++i) kurz[i] = schluessel[i] * 16 + (kKurzSlots - 1 - i);
  for (int i = 0; i < n; ++i) {
    int position = 0;
    for (int j = 0; j < n; ++j) position += kurz[j] > kurz[i];
    reihe[position] = i;
  }
}

// Whether record a with ranking points ra ranks before b with rb.
bool Vor(const SBilanz& a, std::int64_t ra, const SBilanz& b, std::int64_t rb) {
  if (a.punkte != b.punkte) return a.punkte > b.punkte;
  if (a.differenz != b.differenz) return a.differenz > b.differenz;
  if (a.tore != b.tore) return a.tore > b.tore;
  return ra > rb;
}

}  // namespace

inline SBilanz CGruppe::BilanzAufPlatz(const CGruppe& quelle, std::int32_t platz) {
  // The fixtures are every pair of the entry's slots, numbered when they
  // were built; the slot now at `platz` took part in those with its number.
  const CLink& slot = quelle.Slot(platz);
  const int n = quelle.AnzahlTeams();
  const int s = slot.nummer_;
  if (s < 0 || s >= n || quelle.spiele_.size() != static_cast<std::size_t>(n * (n - 1) / 2)) {
    return BilanzIn(quelle, slot.Aufgeloest());
  }
  SBilanz bilanz;
  for (int o = 0; o < n; ++o) {
    if (o == s) continue;
    const int i = s < o ? s : o;
    const int k = s < o ? o : s;
    const CSpiel& spiel = quelle.spiele_[static_cast<std::size_t>(SpielNummer(i, k, n))];
    const std::int64_t tore = s < o ? spiel.tore1 : spiel.tore2;
    const std::int64_t gegentore = s < o ? spiel.tore2 : spiel.tore1;
    bilanz.punkte += tore > gegentore ? 3 : static_cast<std::int64_t>(tore == gegentore);
    bilanz.tore += tore;
    bilanz.differenz += tore - gegentore;
  }
  return bilanz;
}

template <class Ziehe>
void CGruppe::DritteWerten(Ziehe& ziehe) {
  SDritte& w = *dritte_;
  const int n = static_cast<int>(w.slots.size());
  int* reihe = rangfolge_.data();
  losUeberSchnitt_ = false;
  std::int32_t* schluessel = schluesselDritte_.data();
  std::int64_t* rang = rangpunkte_.data();
  bool allePassen = true;
  for (int i = 0; i < n; ++i) {
    const STeam* team = w.slots[i].GetTeam();
    std::int32_t platz = 0;
    const CGruppe* quelle = Herkunft(w.slots[i], platz);
    if (team == nullptr || quelle == nullptr) return;  // the reader fills every slot
    bilanzen_[i] = BilanzAufPlatz(*quelle, platz);
    bool passt = true;
    schluessel[i] = Schluessel(bilanzen_[i], passt);
    allePassen &= passt;
    rang[i] = team->punkte;
  }

  // By record and ranking points, in the order of the file among equals.
  // Each slot's position is the number of slots before it, counted without
  // a branch on the (random) records.
  bool gleichauf = false;
  if (nachRegeln_) [[unlikely]] {
    if (weg_.dritteKurz && allePassen && n <= kKurzSlots) {
      // The rule set begins with the figures of the key: the slots by key,
      // and only runs level on it by the criteria after them.
      KurzOrdnen(schluessel, n, reihe);
      unsigned gleich = 0;
      for (int p = 0; p + 1 < n; ++p) {
        gleich |= unsigned{schluessel[reihe[p]] == schluessel[reihe[p + 1]]} << p;
      }
      if (gleich != 0) DritteNachRegeln(ZiehungVon(ziehe), gleich, 3);
    } else {
      DritteNachRegeln(ZiehungVon(ziehe), 0, 0);
    }
  } else if (allePassen && n <= kKurzSlots) [[likely]] {
    KurzOrdnen(schluessel, n, reihe);
    // Level records go by ranking points, the file's order among equal ones.
    for (int anfang = 0; anfang < n;) {
      int ende = anfang + 1;
      while (ende < n && schluessel[reihe[ende]] == schluessel[reihe[anfang]]) ++ende;
      for (int k = anfang + 1; k < ende; ++k) {
        const int slot = reihe[k];
        int p = k;
        while (p > anfang && rang[slot] > rang[reihe[p - 1]]) {
          reihe[p] = reihe[p - 1];
          --p;
        }
        reihe[p] = slot;
        gleichauf |= p > anfang && rang[slot] == rang[reihe[p - 1]];
      }
      anfang = ende;
    }
  } else {
    for (int i = 0; i < n; ++i) {
      int position = 0;
      for (int j = 0; j < n; ++j) {
        const bool besser = Vor(bilanzen_[j], rang[j], bilanzen_[i], rang[i]);
        const bool gleich = !besser && !Vor(bilanzen_[i], rang[i], bilanzen_[j], rang[j]);
        position += besser | (gleich & (j < i));
        gleichauf |= gleich & (j != i);
      }
      reihe[position] = i;
    }
  }

  // Slots level on everything go by lot: each draws 0 ... 3 as the group
  // ranking's last criterion does; those still level draw again.
  if (gleichauf) [[unlikely]] {
    for (int anfang = 0; anfang < n;) {
      int ende = anfang + 1;
      while (ende < n && !Vor(bilanzen_[reihe[anfang]], rang[reihe[anfang]], bilanzen_[reihe[ende]],
                              rang[reihe[ende]])) {
        ++ende;
      }
      if (ende - anfang > 1) Losen(anfang, ende, ziehe);
      anfang = ende;
    }
  }

  // The first N go through; a row of the allocation table puts them on
  // their places.
  const int weiter = w.weiter;
  zeileZuletzt_ = 0;
  const int* vorn = reihe;
  if (w.tabelle) {
    std::uint64_t menge = 0;
    for (int k = 0; k < weiter; ++k) menge |= std::uint64_t{1} << w.herkunftVon[reihe[k]];
    int index = -1;
    if (!w.tafel.empty()) {
      index = w.tafel[menge];
    } else {
      const auto treffer = std::lower_bound(w.mengen.begin(), w.mengen.end(),
                                            std::pair<std::uint64_t, int>{menge, -1});
      if (treffer != w.mengen.end() && treffer->first == menge) index = treffer->second;
    }
    if (index >= 0) {
      // The qualifier of each entry, then the row's order of entries.
      int* vonHerkunft = plaetze_.data() + n;
      for (int k = 0; k < weiter; ++k) vonHerkunft[w.herkunftVon[reihe[k]]] = reihe[k];
      const std::vector<int>& zeile = w.zeilen[static_cast<std::size_t>(index)];
      int* platz = plaetze_.data();
      for (int k = 0; k < weiter; ++k) platz[k] = vonHerkunft[zeile[static_cast<std::size_t>(k)]];
      zeileZuletzt_ = w.zeilenNummer[static_cast<std::size_t>(index)];
      vorn = platz;
    } else {
      zeileZuletzt_ = -1;
    }
  }
  for (int k = 0; k < n; ++k) {
    links_[static_cast<std::size_t>(k)] = w.slots[k < weiter ? vorn[k] : reihe[k]];
  }
}

template <class Ziehe>
void CGruppe::Losen(int anfang, int ende, Ziehe& ziehe) {
  int* reihe = rangfolge_.data();
  losUeberSchnitt_ |= anfang < dritte_->weiter && ende > dritte_->weiter;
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

void CGruppe::DritteStill(CVorrat& vorrat) {
  auto ziehe = [&vorrat] { return vorrat.Ziehe(); };
  DritteWerten(ziehe);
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

std::string CGruppe::WeitereKriterien(const CGruppe& quelle, const STeam* team) const {
  // The figures of the rule set's further criteria that the team has.
  std::string text;
  for (const SKriterium& kriterium : regeln_.dritte) {
    std::int64_t wert = 0;
    if (kriterium.art == EKriterium::kSiege) {
      for (const CSpiel& spiel : quelle.Spiele()) {
        wert += (spiel.Link1().Aufgeloest() == team && spiel.tore1 > spiel.tore2) ||
                (spiel.Link2().Aufgeloest() == team && spiel.tore2 > spiel.tore1);
      }
      text += ", " + Wort(wert, "Sieg", "Siege");
    } else if ((kriterium.art == EKriterium::kFairplay ||
                kriterium.art == EKriterium::kStrafpunkte) &&
               quelle.Fakten().Fairplay(team, wert)) {
      text += (kriterium.art == EKriterium::kFairplay ? ", Fairplay " : ", Strafpunkte ") +
              std::to_string(wert);
    } else if (kriterium.art == EKriterium::kReihenfolge && fakten_.Rang(team, wert)) {
      text += ", Reihenfolge " +
              std::to_string(static_cast<std::int64_t>(fakten_.reihenfolge.size()) - wert + 1);
    }
  }
  return text;
}

void CGruppe::DruckeDritte() const {
  const SDritte& w = *dritte_;
  std::cout << std::endl << "Wertung " << name_ << std::endl << "~~~~~~~~" << std::endl;
  for (std::size_t k = 0; k < rangfolge_.size(); ++k) {
    const std::size_t i = static_cast<std::size_t>(rangfolge_[k]);
    const STeam* team = w.slots[i].Aufgeloest();
    std::int32_t platz = 0;
    const CGruppe* quelle = Herkunft(w.slots[i], platz);
    if (team == nullptr || quelle == nullptr) return;
    const SBilanz& bilanz = bilanzen_[i];
    std::cout << "  " << k + 1 << ". " << team->name << " ("
              << (quelle->IstKoSpiel() ? "Spiel " : "Gruppe ") << quelle->Name()
              << "): " << Wort(bilanz.punkte, "Punkt", "Punkte") << ", Tordifferenz "
              << SMitVorzeichen{bilanz.differenz} << ", " << Wort(bilanz.tore, "Tor", "Tore")
              << (nachRegeln_ ? WeitereKriterien(*quelle, team) : std::string())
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

}  // namespace wm
